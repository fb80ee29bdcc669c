#pragma once
// "Import von Text- und CSV-Dateien": tip rows from TXT/CSV files or the clipboard, checked
// into the preview table, collected once each in the import table, saved as a new tip, as a
// TXT or CSV file or as clipboard text.
#include "tipfiles/file_markers.h"
#include "tipfiles/tip_import.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/data_grid.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace tipfiles {
class ImportTablePanel;
}

class frm3TippImport : public QDialog {
    Q_OBJECT
public:
    explicit frm3TippImport(QWidget* parent = nullptr);
    ~frm3TippImport() override;

    // Lists the files of the chosen kind in the read folder again, the one shown last selected.
    void TIPPIMPORT_Textdateien_Auflisten();
    // The preview and import tables the window collects rows in.
    const tipfiles::ImportTables& importTables() const { return tables_; }
    // The file whose content the preview shows (the first of several chosen).
    QString lastShownFile() const { return m_sLetzteTextdatei_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TIPPIMPORT_Dateiinhalt_Anzeigen();
    void TIPPIMPORT_Dateimarkierungen_Anzeigen(bool logAnzeigen);
    void TIPPIMPORT_Textdateien_Löschen();
    void cmdAuswahl_Click();
    void pasteFromClipboard();
    void TIPPIMPORT_Vorschau_Füllen();
    void TIPPIMPORT_Vorschau_In_Import_Übertragen();
    void cmdTippreihenImportLöschen_Click();
    void saveImportedRows(const QString& sKey);
    void cmdBeenden_Click();
    void activate();
    void showTables();
    QString readFolder() const;
    std::vector<int> selectedFiles() const;
    bool fromClipboard_ = false;
    bool activated_ = false;

    widgets::ControlArray<widgets::OptionButton> optTippArt_;
    QPushButton* cmdVerzeichnisWechseln_ = nullptr;
    QLineEdit* txtAktuelleTextDatei_ = nullptr;
    QLineEdit* txtPfadFürTxtoderCSVEinlesen_ = nullptr;
    QLabel* lblHinweis_ = nullptr;
    QPushButton* cmdAbbrechen_ = nullptr;
    widgets::ProgressBar* progBar_ = nullptr;
    widgets::DataGrid* gridTextdateien_ = nullptr;
    QPushButton* cmdDateiLöschen_ = nullptr;
    QPushButton* cmdAuswahl_ = nullptr;
    QPushButton* cmdTextAusZwischenAblage_ = nullptr;
    tipfiles::FileMarkerStrip* LineGridZeile_ = nullptr;
    QPushButton* cmdVorschauDateiInhalt_ = nullptr;
    QPlainTextEdit* txtVorschauDateiInhalt_ = nullptr;
    QPushButton* cmdÜbertragenInVorschauTabelle_ = nullptr;
    QPushButton* cmdVorschauDateiInhaltLöschen_ = nullptr;
    widgets::DataGrid* gridTippreihenVorschau_ = nullptr;
    QLineEdit* txtTippreihenVorschauAnzahlReihen_ = nullptr;
    QPushButton* cmdTippreihenVorschauLöschen_ = nullptr;
    QPushButton* cmdVorschauNachImportÜbertragen_ = nullptr;
    tipfiles::ImportTablePanel* importTable_ = nullptr;

    QString m_sOrdnerTxtEinlesen_, m_sOrdnerCsvEinlesen_;
    QString m_sOrdnerTippSpeichern_, m_sOrdnerTxtSpeichern_, m_sOrdnerCsvSpeichern_;
    QString m_sLetzteTextdatei_;
    bool m_logGespeichert_ = false;
    bool m_logAbbruch_ = false;
    tipfiles::ImportTables tables_;
};

// The first free export name "<folder>JJJJ-WW-<initials>-IMPORT-nnn<ext>"; empty when all
// 1,000 exist.
QString TIPPIMPORT_FUNC_sNamensvorschlag(const QString& sOrdner, const QString& sEndung);
