#pragma once
// The slip-layout window: the geometry of one paper slip layout of the current federal state,
// its print positions (computed or typed), the extra boxes, the print settings and the
// fine-tuning, a test print, and saving the layout or making it the state's standard.
// A frame that places its panels and wires their signals; the rules are in slip_layout_editor.
#include "printing/slip_layout.h"

#include <QDialog>

namespace printing {
class SlipLayoutPanel;
class SlipPrinterPanel;
class SlipFineTuningPanel;
class SlipGeometryPanel;
class SlipCoordinatesPanel;
class SlipBoxesPanel;
class SlipLayoutCommands;
} // namespace printing

class frm3Scheinparameter : public QDialog {
    Q_OBJECT
public:
    explicit frm3Scheinparameter(QWidget* owner = nullptr);
    ~frm3Scheinparameter() override;

    // Shows the current layout of the current state afresh (also the window's reload).
    void Form_Activate();

    int layoutNumber() const { return layoutNr_; }
    bool unsavedChanges() const;
    printing::tScheinLayout shownLayout() const;
    printing::SlipPositions shownPositions() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SCHEINPARAMETER_Layout_Laden();
    void SCHEINPARAMETER_Standardlayout_Merken();
    void showStored(const printing::StoredSlipLayout& stored);
    void SCHEINPARAMETER_Änderungen_Anzeigen();
    QString SCHEINPARAMETER_FUNC_sEingabenStand() const;
    QString SCHEINPARAMETER_FUNC_sParameterStand() const;
    bool SCHEINPARAMETER_Druckpositionen_Errechnen(bool tell);
    void SCHEINPARAMETER_Manuelle_Eingabe_Freigeben();
    printing::StoredSlipLayout shownStored() const;
    void SCHEINPARAMETER_Layout_Speichern();
    void SCHEINPARAMETER_Standardlayout_Speichern();
    void fillMissingLabel();
    bool SCHEINPARAMETER_FUNC_logDruckpositionenPrüfen();
    bool SCHEINPARAMETER_FUNC_logÄnderungenSpeichern();
    bool SCHEINPARAMETER_FUNC_logFeinjustierung_Übernehmen(bool ask);
    bool tipFieldsConfirmed(int fields);
    void saveItem(int item);
    void markerClicked(bool changed);
    void chooseState(const QString& text);
    void chooseLayout(int n);
    void testPrint();
    bool leaveAsks();

    printing::SlipLayoutPanel* layout_;
    printing::SlipGeometryPanel* geometry_;
    printing::SlipCoordinatesPanel* coordinates_;
    printing::SlipBoxesPanel* boxes_;
    printing::SlipPrinterPanel* printer_;
    printing::SlipFineTuningPanel* fineTuning_;
    printing::SlipLayoutCommands* commands_;

    QString m_sStandardStand;
    QString m_sEingabenStand;
    QString m_sParameterStand;
    int layoutNr_ = 1;
    bool activated_ = false;
    // The slip sections could not be set up at load: the window says so and closes.
    bool m_logKeinDrucker = false;
};
