#pragma once
// The prize area of the fixture-list window: stake per tip, total stake, payout, rows played,
// per rank the carried jackpot, hits needed, winners and quote, the forced-payout switch, the
// prize-data menu and the odds-level buttons with the rating of the event.
#include "fixturewindow/odds_level.h"
#include "fixtures/fixture_list.h"
#include "fixturewindow/prize_quotes.h"
#include "printing/prize_block.h"
#include "widgets/control_array.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class OddsLevelButtons;
namespace widgets {
class DropDownButton;
class TextBox;
} // namespace widgets

namespace fixturewindow {

class StakesFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit StakesFrame(QWidget* parent = nullptr);

    // The fixture-list file shown (the jackpot counts of "GE" and the original list's quotes).
    void setShownPath(std::function<QString()> path) { shownPath_ = std::move(path); }

    // At window load: the odds-level tables of a German bet type and the automatic-quote switch;
    // tables missing or too short ask for a newer bet-type file.
    void Form_Load();
    // The odds-level tables read again (after they were built), without the question.
    void readLevelTables();
    // Fills the boxes from the fixture list and chooses the payout rule of the event.
    void showList();
    // The odds level of the event from the stake and the winners, shown on the buttons.
    void SPIELPLAN_Quotenniveau_Ermitteln();
    void SPIELPLAN_Gewinnquote_Errechnen(int iRang);
    void SPIELPLAN_Ausschüttung_Errechnen();
    // An item 1..9 of the prize-data menu.
    void cmdGewinndaten_MenuClick(int item);
    void chkZwangsausschüttung_Click();
    void cmdEinsatzJeTipp_Click();

    int rule() const { return iAktRegelung_; }
    // The boxes as shown, with the payout percentage of the rule in force, for the printout.
    printing::PrizeBlockInput prizeBlock() const;
    double stakePerTip() const;
    bool automaticQuotes() const { return logQuotenautomatik_; }
    // The odds-level tables read at load, and the ranks that have winner and quote boxes.
    const OddsLevelTables& levelTables() const { return tables_; }
    int prizeRanks() const;

signals:
    void rowUnmarked(); // the highlighted fixture row is to be cleared
    void uploadRequested(); // item 8: store and publish the lists, as the window's upload button

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void boxEntered(QWidget* box);
    void boxLeft(QWidget* box);
    void winnersLeft(int n);
    void storeBox(QWidget* box);
    fixtures::RankValues& shownWinners();
    fixtures::RankValues& shownQuotes();
    // SPIELPLAN_Quotenniveau_Anzeigen: the pictures of a level on the three buttons.
    void showLevel(int level);
    void cmdQuotenNiveau_Click();
    int ranksComputed() const;
    PrizeFigures figures() const;

    widgets::TextBox* txtEinsatzJeTipp_;
    QPushButton* cmdEinsatzJeTipp_;
    widgets::TextBox* txtEinsGesamt_;
    widgets::TextBox* txtAusschüttung_;
    widgets::TextBox* txtAnzGesTipps_;
    QCheckBox* chkZwangsausschüttung_;
    QLabel* lblZwangsausschüttung_;
    widgets::DropDownButton* cmdGewinndaten1_;
    widgets::ControlArray<QPushButton> cmdGewinndaten_; // 2, 3
    widgets::ControlArray<widgets::TextBox> txtJPVorwoche_, txtAnzRichtigeSU_, txtAnzGew_, txtQuote_;
    widgets::ControlArray<QLabel> lblAnzGew_;
    OddsLevelButtons* oddsLevel_;

    std::function<QString()> shownPath_;
    OddsLevelTables tables_;
    bool logQuotenautomatik_ = false;
    int iAktRegelung_ = 0;
    bool filling_ = false;
    bool halfShown_ = false; // the boxes show the figures per 50 cent
};

} // namespace fixturewindow
