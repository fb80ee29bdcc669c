#pragma once
// The block frame of the block filters (TZ, GT, SQ, DF) in the tip-creation window: the
// block grid, the 20 block buttons with paging, the six criterion frames with their minimum
// and maximum fields, range buttons and result labels, the negation option, the delete menu
// and the rank switch of the grid. It is the window's BlockFilterView: the filters show
// their blocks through it. What the user types goes into the block-filter model at once, so
// that switching blocks or kinds never loses an entry.
#include "filters/limit_check.h"
#include "filters/run_context.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

class QVBoxLayout;
#include <functional>
#include <utility>

namespace filters {

class BlockFilterPanel;

// The panel on its own frame: it shows the block filters as the tip window does.
class BlockPanelFrame : public WindowFrame {
public:
    bool isTipWindow() const override { return true; }
};

// What the minimum or maximum field of criterion row iZeile accepts: rows 1 to 14 whole
// numbers of at most two digits up to 15 (the maximum of row 13 one digit up to 7), row 15
// at most 6 characters, row 16 at most 9.
void setLimitFieldRules(widgets::TextBox* box, int iZeile, bool logMax);
// The column heading above the criterion rows of a frame (lblFilterArtBez).
QString limitColumnsHeading();
// Its words, one per column: min., max., Bereich, betroffen, entfernt.
QStringList limitColumnCaptions();
// The hints of a criterion row's counts (lblBetroffen, lblGefiltert), shown under the mouse.
void setCountLabelHints(QLabel* betroffen, QLabel* gefiltert);

// How a minimum or maximum field is marked (the data behind its colours and tooltip).
struct FieldLook {
    QColor fore;
    QColor back;
    QColor backDisabled;
    QString title;
    QString tip;
    bool operator==(const FieldLook&) const = default;
};

// The colours of a block button.
struct BlockButtonLook {
    QColor from; // gradient start, or the plain background
    QColor to;   // gradient end; invalid: no gradient
    QColor text;
    bool bold = false;
};

class BlockFilterPanel : public QWidget, public BlockFilterView {
    Q_OBJECT
public:
    explicit BlockFilterPanel(QWidget* parent = nullptr);
    ~BlockFilterPanel() override;

    // The context the block commands run in (resets, deletes, shows); the panel's own by default.
    void setRunContext(const RunContext* context) { context_ = context ? context : &ownContext_; }
    const RunContext& runContext() const { return *context_; }

    // The result sign ("TotoKZ") and the match-day cell ("Spieltag") of a game in the
    // fixture grid; unset: no results.
    void setFixtureCells(std::function<QString(int game)> resultSign, std::function<QString(int game)> matchDay)
    {
        resultSign_ = std::move(resultSign);
        matchDay_ = std::move(matchDay);
    }
    // A left click on the cell of game g in block b's column, and on the game's label in the
    // fixed column; unset: a click in a column shows its block.
    void setGameClicks(std::function<void(int g, int b)> cellClick, std::function<void(int g)> rowClick)
    {
        cellClick_ = std::move(cellClick);
        rowClick_ = std::move(rowClick);
    }
    // The grid of the blocks, which the window places in its middle frame.
    QWidget* blockView() const;
    // Under the block buttons the criterion frames take the right-hand column; the window puts
    // the plan of the games beside them and a filter's own panel above them.
    void placeBesideFrames(QWidget* w);
    void placeAboveFrames(QWidget* w);

    // The controls of the criterion rows 1..14, the negation options (0 normal, 1 negated)
    // and the help buttons (0 block frame, 1..6 the frames); others ask through the methods below.
    widgets::TextBox* txtMin(int iZeile) const { return txtMin_(iZeile); }
    widgets::TextBox* txtMax(int iZeile) const { return txtMax_(iZeile); }
    QPushButton* cmdRange(int iZeile) const { return cmdRange_(iZeile); }
    QLabel* lblBetroffen(int iZeile) const { return lblBetroffen_(iZeile); }
    QLabel* lblGefiltert(int iZeile) const { return lblGefiltert_(iZeile); }
    widgets::OptionButton* optNegierung(int i) const { return optNegierung_(i); }
    QPushButton* cmdFilterHinweis(int topic) const { return cmdFilterHinweis_(topic); }
    // Bounds of criterion row iZeile put into the boxes from outside (a preview range, a batch run).
    void showMinimum(int iZeile, const QString& text) { txtMin(iZeile)->setText(text); }
    void showMaximum(int iZeile, const QString& text) { txtMax(iZeile)->setText(text); }
    void showBounds(int iZeile, const QString& min, const QString& max)
    {
        showMinimum(iZeile, min);
        showMaximum(iZeile, max);
    }
    // The bounds of criterion row iZeile as they stand in the boxes.
    QString minimumText(int iZeile) const { return txtMin(iZeile)->text(); }
    QString maximumText(int iZeile) const { return txtMax(iZeile)->text(); }
    // Whether the user may type bounds into criterion row iZeile.
    void enableBounds(int iZeile, bool on)
    {
        txtMin(iZeile)->setEnabled(on);
        txtMax(iZeile)->setEnabled(on);
    }
    // Whether criterion row iZeile shows a minimum or a maximum.
    bool holdsBound(int iZeile) const { return !txtMin(iZeile)->text().isEmpty() || !txtMax(iZeile)->text().isEmpty(); }
    // Empties both boxes of criterion row iZeile.
    void clearBounds(int iZeile)
    {
        txtMin(iZeile)->clear();
        txtMax(iZeile)->clear();
    }
    // Empties criterion row iZeile and the bounds block iBlockNr of kind iArt holds for it;
    // true when the block held any (its results are out of date then).
    bool clearStoredBounds(int iArt, int iBlockNr, int iZeile);
    // The frames of a block kind (0 TZ, 1 GT: frames 1..4, 2 SQ: 5, 3 DF: 6; any other: none).
    void showFramesOfKind(int kind);
    // The signs or base-tip classes counted by the count and run rows (1..3 and 5..7).
    void showSignCaptions(const QString& first, const QString& second, const QString& third);
    // The negated option names the sequence kind's group condition instead of the negation.
    void showNegationAsGroupCondition(bool group);
    // The range button of row iZeile marked while its preview is open, plain otherwise.
    void markRange(int iZeile, bool marked);
    // The range caption of row iZeile, and whether its button opens a preview.
    void showRangeCaption(int iZeile, const QString& caption) { cmdRange(iZeile)->setText(caption); }
    void setRangeEnabled(int iZeile, bool on) { cmdRange(iZeile)->setEnabled(on); }
    // Rows 13 and 14 only display their range: black when there is one, grey when not.
    void showRangeOnly(int iZeile, const QString& caption, bool any);
    // The help button of the block frame (0) or of criterion frame 1..6 usable.
    void enableHelp(int topic, bool on) { cmdFilterHinweis(topic)->setEnabled(on); }
    // The negation options usable, and the one standing (marked as chosen).
    void enableNegation(bool on)
    {
        optNegierung(0)->setEnabled(on);
        optNegierung(1)->setEnabled(on);
    }
    void chooseNegation(bool negated);
    // The results of criterion row iZeile: rows affected and rows removed.
    void showAffected(int iZeile, const QString& text) { lblBetroffen(iZeile)->setText(text); }
    void showFiltered(int iZeile, const QString& text) { lblGefiltert(iZeile)->setText(text); }
    // The status-bar hint of block button b.
    QString blockHint(int b) const;
    // The block is shown negated (or, for sequences, with its group condition).
    bool negated() const { return optNegierung(1) && optNegierung(1)->isChecked(); }
    // The minimum field of row iZeile takes the focus (a range taken from the preview).
    void focusMinimum(int iZeile) { txtMin(iZeile)->setFocus(); }
    // The heading over column c (0 minimum .. 4 removed) of frame f (1..6).
    QLabel* columnHeading(int f, int c) const { return columnHeadings_[f - 1][c]; }

    // ---- the view of the blocks ----
    void BLOCKFILTER_Filterblockübersicht_Anzeigen();
    void BLOCKFILTER_GridFilterblöcke_Vorbereiten();
    void BLOCKFILTER_GridFilterblöcke_Spalten_Anlegen();
    void BLOCKFILTER_GridFilterblöcke_Kopf_Setzen();
    void BLOCKFILTER_GridFilterblöcke_Füllen(int iBlockNr);
    void BLOCKFILTER_GridFilterblöcke_Scrollen(int iBlockNr);
    void BLOCKFILTER_Blockschalter_Färben(int iBlockNr);
    void BLOCKFILTER_Rahmentitel_Setzen(int iBlockNr);
    void BLOCKFILTER_Löschmenü_Aufbauen();
    void BLOCKFILTER_Block_Blättern(bool logVorwärts);
    void BLOCKFILTER_GridFilterblöcke_Spalte_Klick(int iBlockNr, int iTaste);
    // Minimum/maximum of rows iVonZeile..iBisZeile and the negation of block iBlockNr.
    void showInputValues(int iArt, int iBlockNr, int iVonZeile, int iBisZeile);
    void enableInputs();

    // ---- limits and the check against results ----
    // Validates rows iVonZeile..iBisZeile of the block shown and, for TZ/GT, checks them
    // against the entered results; marks the fields.
    void FILTERKONTROLLE_Durchführen(int iZeile);
    // The muted markings of a locked window turned into the normal ones.
    void FILTERKONTROLLE_Farben_Freigeben();
    void markField(bool max, int iZeile, const FieldLook& look) { setLook(max, iZeile, look); }
    FieldLook minLook(int iZeile) const { return look(false, iZeile); }
    FieldLook maxLook(int iZeile) const { return look(true, iZeile); }
    // Either bound of row iZeile is marked as faulty (black).
    bool boundsMarkedFaulty(int iZeile) const;

    BlockButtonLook blockButtonLook(int n) const { return n >= 1 && n <= 20 ? buttonLooks_[n] : BlockButtonLook(); }
    // The horizontal scroll position the grid was last set to (twips).
    int scrollTwips() const { return scrollTwips_; }

    // ---- BlockFilterView ----
    bool invalidLimit(int iZeile, QString& sTitel, QString& sTooltip) override;
    void showBlock(int iArt, int iBlockNr, bool logNullWerteAnzeigen) override;
    void showSelection(int iArt, int iBlockNr) override;
    void showCounts(int iBlockNr) override { emit countsRequested(iBlockNr); }
    void showResults(int iArt, int iBlockNr, int iVonZeile, int iBisZeile, bool logNullWerteAnzeigen) override;
    void clearResultLabels(int iVonZeile, int iBisZeile) override;

signals:
    // The selection of a block was taken over: the window marks it in the fixture grid and
    // the plan grid of the filter view.
    void selectionShown(int iArt, int iBlockNr);
    // The counts panel shows the counts of a block.
    void countsRequested(int iBlockNr);
    // The block grid is hidden: the window brings the filter view into its middle frame.
    void filterViewWanted();
    // A help text asked to release the tip for editing (the window sets its released state).
    void releaseWanted();
    // A help text or a new selection makes the window's range preview (if open) give way.
    void previewCloseWanted();
    // The clear button of criterion row iZeile (1..12) was clicked.
    void rowClearClicked(int iZeile);
    // The range button of criterion row iZeile (1..14) was clicked.
    void rangeClicked(int iZeile);
    // The user typed into the minimum (isMax false) or maximum field of criterion row iZeile
    // (1..14); the model holds the text already.
    void boundEdited(int iZeile, bool isMax, const QString& text);
    // The minimum or maximum field of criterion row iZeile (1..14) got the focus.
    void limitFieldFocused(int iZeile);
    // Criterion frame iFrame (1..6) was double-clicked.
    void frameDoubleClicked(int iFrame);
    // The heading of block iBlockNr's column in the block grid was double-clicked.
    void headerDoubleClicked(int iBlockNr);

private:
    FieldLook look(bool max, int row) const;
    void setLook(bool max, int row, const FieldLook& look);
    void limitEdited(bool max, int row);
    void negationClicked(int option);
    void gridPressed(int row, int column, Qt::MouseButton button);
    int currentKind() const;
    int currentBlock() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<QString(int game)> resultSign_;
    std::function<QString(int game)> matchDay_;
    std::function<void(int g, int b)> cellClick_;
    std::function<void(int g)> rowClick_;
    widgets::DataGrid* gridFilterblöcke_;
    QVBoxLayout* sideColumn_ = nullptr;
    QVBoxLayout* framesColumn_ = nullptr;
    int placedBeside_ = 0;
    QLabel* lblNixDaHinweis_;
    widgets::CheckBox* chkAnzeigeRangfolge_;
    widgets::ControlArray<QPushButton> cmdBlockNr_;            // 1..20
    widgets::ControlArray<QPushButton> cmdFilterBlockWechsel_; // 0 previous, 1 next
    widgets::ControlArray<widgets::Frame> frameFilterart_;     // 1..6
    QPushButton* cmdDelBlock_;
    QMenu* mnuDelBlock_;                                       // items 1..21 (actions())
    widgets::ControlArray<QPushButton> cmdDelBereich_;         // 1..12
    widgets::ControlArray<QLabel> lblFilterArtBez_;            // 0..5: headings of frames 1..6 (their first column)
    widgets::ControlArray<widgets::TextBox> txtMin_; // rows 1..14
    widgets::ControlArray<widgets::TextBox> txtMax_;
    widgets::ControlArray<QPushButton> cmdRange_;
    widgets::ControlArray<QLabel> lblBetroffen_;
    widgets::ControlArray<QLabel> lblGefiltert_;
    widgets::ControlArray<widgets::OptionButton> optNegierung_;
    widgets::ControlArray<QPushButton> cmdFilterHinweis_;
    BlockPanelFrame ownFrame_;
    RunContext ownContext_{.blockViewRole = this, .frameRole = &ownFrame_};
    const RunContext* context_ = &ownContext_;
    FieldLook minLooks_[17];
    FieldLook maxLooks_[17];
    BlockButtonLook buttonLooks_[21];
    int scrollTwips_ = 0;
    QLabel* columnHeadings_[6][5] = {};
};

} // namespace filters
