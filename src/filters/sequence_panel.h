#pragma once
// The sequence panel of the tip window: the shown SQ block's length, counting method,
// separation and base-tip switches, the sequence table, the analysis button and the rule
// sentence under the table. The condition itself is criterion row 13 of the block frame
// (BlockFilterPanel), which this panel fills and switches through the frame's methods.
#include "filters/block_filter_panel.h"
#include "filters/sequence_filter.h"
#include "filters/sequence_grid.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/text_box.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

namespace filters {

// What the rule sentence under the table depends on.
struct SequenceRule {
    int games = 0;          // G, the selected games of the block
    bool noLength = false;  // option "keine"
    int sequences = 0;      // S, selected sequences over the lengths 2..6
    int method = 0;         // 0 mix, 1 all, 2 any one
    bool faulty = false;    // a bound marked faulty by the limit check
    QString min, max;       // the texts of txtMin(13) / txtMax(13)
};
QString sequenceRuleSentence(const SequenceRule& r);

class SequencePanel : public QWidget {
    Q_OBJECT
public:
    explicit SequencePanel(BlockFilterPanel& frame, QWidget* parent = nullptr);

    // The table's caption names the nine-sequence files the block's sequences come from.
    void showNineSequenceFiles(const QString& letters) { cmdSequenzenCaption_->setText(QStringLiteral("Neuner-Sequenzen ") + letters); }

    void SQ_Filterblock_Anzeigen(int iBlockNr);
    void SQ_Spielauswahl_Übernehmen(int iBlockNr);
    void SQ_Sequenzengrösse_Wählen(int iLänge);
    void SQ_Filtermethode_Wählen(int iMethode);
    void SQ_Separierung_Umschalten();
    void SQ_Filterblöcke_Löschen(int iVonBlock, int iBisBlock);
    void SQ_GridSequenzen_Aktualisieren(int iBlockNr, bool logZurücksetzen);
    void SQ_Eingabewerte_Anzeigen(int iBlockNr);
    void SQ_Filtermethode_Anzeigen(int iBlockNr);
    void SQ_Filtererfolg_Anzeigen(int iBlockNr);
    void SQ_Bereich_Anzeigen(int iBlockNr);
    void SQ_Text_unter_Sequenzentabelle_Anzeigen(int iBlockNr);
    void SQ_Steuerelemente_Freigeben(int iBlockNr);
    void SQ_Sequenzengrösse_Belegung_Anzeigen(int iBlockNr);

    // The sequence menu: the six alternating sequences toggled with one click, the menu's
    // captions and states, and its items (1/2 alternating on/off, 4/5 all of the length
    // on/off, 6 every length off, 8 load a sequence file, 9 save the selection as a sequence
    // file).
    void SQ_Standard_Wechselsequenzen_Umschalten();
    void SQ_Sequenzenmenü_Aufbauen();
    void SQ_Sequenzenmenü_Ausführen(int iAktion, const QString& sDatei);
    // Ticks the sequences a text file of sign rows holds (the button of txtFileSequenzen;
    // logAbbruch, the event's cancel flag, is set).
    void SQ_Sequenzen_Aus_Textdatei_Ankreuzen(bool& logAbbruch);

    // Shows the table's analysis columns up to iMaxH positions (-1 hides them).
    void showAnalysisColumns(int iMaxH);

signals:
    // The table's caption was clicked (the window runs the nine-sequence test series).
    void captionClicked();
    // Row iZeile of the sequence table was double-clicked.
    void sequenceDoubleClicked(int iZeile);
    // A new game selection makes the window's range preview (if open) give way.
    void previewCloseWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int currentBlock() const;
    void resetFrom(int b);
    // After the selection flags changed: counts, rule sentence, marks, reset and refill.
    void refreshSelection(int b);
    int alternatingSelected(int b) const;
    void saveSequenceFile(int b, int l);
    void loadSequenceFile(int b, int l, const QString& sDatei);

    BlockFilterPanel& frame_;
    widgets::ControlArray<widgets::OptionButton> optSequenzenGroesse_; // 0, 2..6
    widgets::ControlArray<widgets::OptionButton> optSQFilterMethode_;  // 0..2
    widgets::CheckBox* chkSeparierung_;
    widgets::CheckBox* chkSQGTSequenzen_;
    SequenceGrid* table_;
    QLabel* lblEineMixAlle_;
    QLabel* lblSeqHinweis_;
    QPushButton* cmdAnalyseSQ_;
    QPushButton* cmdWechselSeq_;
    QMenu* mnuWechselSeq_; // items 1..9 (actions(), 3 and 7 separators)
    QPushButton* cmdDelBereich13_;
    QPushButton* cmdSequenzenCaption_; // the clickable caption of gridSequenzen
    widgets::TextBox* txtFileSequenzen_;
    QPushButton* cmdFileSequenzen_;    // the button of txtFileSequenzen
};

} // namespace filters
