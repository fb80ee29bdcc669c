#pragma once
// The slip-printing window: the played rows of a tip crossed onto the pool's paper slips of
// the chosen federal state and layout, one slip or a series, to a printer or a PDF file.
// A frame that places its panels and wires their signals; the slip logic is in slip_deck.
#include "printing/slip_deck.h"
#include "printing/slip_print_run.h"

#include <QDialog>

#include <memory>

// The printer entry that writes the slips into a PDF file instead.
extern const QString kSlipPdfPrinter;

class frm3ScheinDruck : public QDialog {
    Q_OBJECT
public:
    explicit frm3ScheinDruck(QWidget* owner = nullptr);
    ~frm3ScheinDruck() override;

    // Reads layout and tip again (the window's activation).
    void Form_Activate();

    printing::SlipTipPanel* tipPanel() const { return tip_; }
    printing::SlipPreviewPanel* previewPanel() const { return preview_; }
    printing::SlipPrintPanel* printPanel() const { return print_; }
    printing::SlipLotteryPanel* lotteryPanel() const { return lotteries_; }
    printing::SlipLayoutPanel* layoutPanel() const { return layout_; }
    printing::SlipPrinterPanel* printerPanel() const { return printer_; }
    printing::SlipFineTuningPanel* fineTuningPanel() const { return fineTuning_; }
    int rows() const { return split_.rows; }
    int slips() const { return split_.slips(); }
    QString tipPath() const { return tipPath_; }
    bool manualMode() const { return manual_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SCHEINDRUCK_Layout_Einlesen();
    void SCHEINDRUCK_Tipp_Einlesen();
    void SCHEINDRUCK_Anzahlen_Setzen();
    void SCHEINDRUCK_AktuellerSchein_Setzen(int slip);
    void SCHEINDRUCK_Tippschein_Anzeigen();
    void SCHEINDRUCK_Scheinaufteilung_Aktualisieren();
    void SCHEINDRUCK_Speicherzustand_Anzeigen();
    bool SCHEINDRUCK_FUNC_logFeinjustierungen_Speichern();
    bool SCHEINDRUCK_FUNC_logDruckereinstellungen_Speichern();
    void SCHEINDRUCK_Feinjustierung_Übernehmen();
    QString SCHEINDRUCK_FUNC_sEingabenStand() const;
    bool leaveAsks();

    // 1 file dialog, 2 tip overview, 3 the recent tip `recent`.
    void loadTip(int item, const QString& recent);
    void chooseState(const QString& text);
    void chooseLayout(int n);
    void saveOrReset(bool changed);
    void clickBox(int game, int column);
    void slipNumberTicked(bool on);
    void rangeLeft(bool fromField);


    printing::SlipTipPanel* tip_;
    printing::SlipPreviewPanel* preview_;
    printing::SlipPrintPanel* print_;
    printing::SlipLotteryPanel* lotteries_;
    printing::SlipLayoutPanel* layout_;
    printing::SlipPrinterPanel* printer_;
    printing::SlipFineTuningPanel* fineTuning_;
    std::unique_ptr<printing::SlipPrintRun> run_; // single, serial and test print

    printing::StoredSlipLayout stored_;
    printing::StoredSlipLayout loaded_; // stored_ as read, before any fine-tuning was taken over
    printing::SlipDeck deck_;
    printing::SlipSplit split_;
    QString tipPath_;
    QString inputState_;
    int layoutNr_ = 1;
    bool manual_ = false;
    bool activated_ = false;
    // The slip sections could not be set up at load: the window says so and closes.
    bool m_logKeinDrucker = false;
};
