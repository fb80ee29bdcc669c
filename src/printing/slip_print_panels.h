#pragma once
// The panels of the slip-printing window that show the tip and its slips: the tip data, the
// fixture grid with the slip preview and its navigation, the single and serial print, and
// the extra-lottery crosses of the printed slips. The window places them and wires their
// signals; none of them looks at another.
#include "core/recent_tips.h"
#include "printing/slip_deck.h"
#include "widgets/basic_controls.h"

#include <QString>

class QLabel;
class QPushButton;
class QToolButton;

namespace widgets {
class DataGrid;
class DropDownButton;
class TextBox;
} // namespace widgets

namespace printing {

// frameTippdatei: which tip is shown, its rows and slips, and the loading of another tip.
class SlipTipPanel : public widgets::Frame {
    Q_OBJECT
public:
    explicit SlipTipPanel(QWidget* parent = nullptr);
    void showTip(const QString& path, const QString& event);
    void showCounts(int rows, int slips);
    // Items 3.. of the load menu: the recent tips by name, each keyed by its path.
    void setRecentTips(const std::vector<RecentTipItem>& tips);
    QString tipName() const { return tipName_; }

signals:
    void loadChosen(int item); // 1 file dialog, 2 tip overview
    void recentChosen(const QString& path);
    // The load menu is about to open: the recent tips are listed afresh now.
    void loadMenuOpening();
    void whereAsked(); // a click on one of the labels "Datei:", "Ordner:", "Datum:"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::DropDownButton* cmdTippLaden;
    QPushButton* cmdTippDateiName;
    QLabel* lblSpeicherort;
    QLabel* lblVeranstaltung;
    widgets::TextBox* txtTippreihenGesamt;
    widgets::TextBox* txtTippscheineGesamt;
    widgets::ProgressBar* progBar;
    QLabel* lblHinweis;
    QString tipName_;
    QString folder_;
};

// The fixture grid and the slip grid side by side, with the current slip number.
class SlipPreviewPanel : public QWidget {
    Q_OBJECT
public:
    explicit SlipPreviewPanel(QWidget* parent = nullptr);
    // Rebuilds both grids for a slip of `fields` tip fields (0: 12) and the bet type's games.
    void build(int fields, const SlipSigns& signs);
    void fillFixtures();
    // Shows slip `slip` of `slips`; only the cells whose state changed are repainted.
    void showSlip(const SlipPreview& preview, const QString& caption);
    void setSlipLimits(int minimum, int maximum, int value);
    int currentSlip() const;
    const SlipPreview& preview() const { return shown_; }
    SlipPreview& preview() { return shown_; }
    // The height the grids need beyond their least one to show every game without scrolling.
    int scrolledGamesHeight() const;
    widgets::DataGrid* slipGrid() const { return gridTippschein; }
    widgets::DataGrid* fixtureGrid() const { return gridSpielplan; }

signals:
    void slipChosen(int slip);              // minus, plus or a typed number
    void slipNumberEntered();               // Enter in the slip number: print that slip
    void boxClicked(int game, int column);

private:
    void paintCell(int game, int column);

    widgets::DataGrid* gridSpielplan;
    widgets::DataGrid* gridTippschein;
    QLabel* lblTippschein;
    QPushButton* cmdMinus;
    QPushButton* cmdPlus;
    widgets::TextBox* txtAktuellerScheinNr;
    SlipPreview shown_;
    SlipSigns signs_;
    bool enter_ = false;
    bool scrolling_ = false; // one grid follows the other's scrolling
};

// frameEinzeldruck, frameSeriendruck and the buttons that leave the window.
class SlipPrintPanel : public QWidget {
    Q_OBJECT
public:
    explicit SlipPrintPanel(QWidget* parent = nullptr);
    void setRange(int maximum, int from, int to);
    int from() const;
    int to() const;
    void setFrom(int v);
    void setTo(int v);
    void setPrintEnabled(bool on);
    // While a serial print runs: the stop button instead of the serial-print button.
    void setRunning(bool running);
    void setStopEnabled(bool on);
    // The single-print button takes the focus (the print of a typed slip number starts there).
    void focusSinglePrint();

signals:
    void singlePrint();
    void serialItem(int item); // 1 serial print, 2 tip list, 3 tip list as PDF
    void stopRequested();
    void rangeLeft(bool fromField);
    void toTipWindow();
    void closeRequested();

private:
    widgets::Frame* frameEinzeldruck;
    widgets::Frame* frameSeriendruck;
    QPushButton* cmdEinzeldruck;
    widgets::TextBox* txtScheinVon;
    widgets::TextBox* txtScheinBis;
    widgets::DropDownButton* cmdSeriendruck;
    QPushButton* cmdAbbrechen;
    QPushButton* cmdTippfenster;
    QPushButton* cmdBeenden;
};

// frameZusatzlotterien: the six yes/no marks printed on every slip.
class SlipLotteryPanel : public widgets::Frame {
    Q_OBJECT
public:
    explicit SlipLotteryPanel(QWidget* parent = nullptr);
    void setMarks(const LotteryMarks& marks);
    const LotteryMarks& marks() const { return marks_; }
    // The toggle of one mark (space bar, or the matching default option of the settings).
    void toggle(int box);

signals:
    void marksChanged(const LotteryMarks& marks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(bool announce);
    std::array<widgets::TextBox*, 6> fields_{};
    LotteryMarks marks_{};
};

} // namespace printing
