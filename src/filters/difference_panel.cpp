/*
 * Shows one block of the comparison-file filter and lets it be edited, while the values stay in
 * program-wide arrays indexed by block number. DF_Filterblock_Anzeigen drives the display: it
 * checks the block's file, then fills the labels through showFile or empties the block through
 * DF_Vergleichsdatei_Fehlt_Anzeigen, and refreshes analysis, negation and selection. Bounds go
 * from the arrays into the frame's fields and from there into the analysis, so showBlockBounds
 * must run before showAnalysis when the block changes. DF_Steuerelemente_Freigeben then decides
 * from the lock flags and the block's file which controls can be used.
 */
#include "filters/difference_panel.h"

#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "core/program_settings_values.h"
#include "filters/block_filter_model.h"
#include "filters/difference_filter.h"
#include "filters/middle_blocks.h"
#include "filters/stage_helpers.h"
#include "tipplan/tip_state.h"
#include "widgets/control_tags.h"
#include "platform/path_resolver.h"
#include "widgets/palette.h"

#include <QDir>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace filters {

namespace {

// Row index of this panel's bounds and result labels; it is also the last valid row index of the
// block-filter arrays, which have 15 entries per block.
constexpr int kDfPanelRow = 14;
const QString kFirstStep = QStringLiteral("<-- 1. Schritt: TXT-Vergleichsdatei auswählen!");
constexpr int kFolderWidth = 35;

// Either flag alone is enough to keep the controls closed.
bool locked() { return g_TIPP_logTippGesperrt || g_TIPP_logSperreAngezeigt; }
// The range test comes first, so a number outside 1..kBlocks gives false and never indexes the
// array.
bool hasFile(int b) { return b >= 1 && b <= kBlocks && !g_DF_sVergleichsdatei[b].isEmpty(); }

void setLabelLook(QLabel* label, int pointSize, bool bold, const QColor& back)
{
    QFont f = label->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    label->setFont(f);
    // Without auto-fill the label would not paint the Window colour set in its palette below.
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, back);
    label->setPalette(p);
}

// A folder longer than the label holds keeps its end, where the distinguishing names are.
QString shortFolder(const QString& folder)
{
    // The three dots count towards the width: a folder of 40 characters becomes "..." plus its
    // last 32, again 35 in all.
    return folder.size() <= kFolderWidth ? folder : QStringLiteral("...") + folder.right(kFolderWidth - 3);
}

} // namespace

DifferencePanel::DifferencePanel(BlockFilterPanel& frame, QWidget* parent) : QWidget(parent), frame_(frame)
{
    setObjectName(QStringLiteral("picDifferenzenFilter"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2); // above the criterion frame, in the part's height

    auto* fileRow = new QHBoxLayout;
    txtFileDifferenzen_ = new widgets::TextBox(this);
    txtFileDifferenzen_->setObjectName(QStringLiteral("txtFileDifferenzen"));
    txtFileDifferenzen_->setReadOnly(true);
    widgets::setTag(txtFileDifferenzen_, QStringLiteral("1,Auswählen der Differenzendatei"));
    cmdDateiDifferenzen_ = new QPushButton(QStringLiteral("..."), this);
    cmdDateiDifferenzen_->setObjectName(QStringLiteral("cmdDateiDifferenzen"));
    fileRow->addWidget(txtFileDifferenzen_);
    fileRow->addWidget(cmdDateiDifferenzen_);
    layout->addLayout(fileRow);

    for (int i = 1; i <= 2; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("lblDifferenzenTipp_") + QString::number(i));
        lblDifferenzenTipp_.set(i, l);
        layout->addWidget(l);
    }
    widgets::setTag(lblDifferenzenTipp_(2), QStringLiteral("4,Differenzenfilter"));
    lblDFAnzTipps_ = new QLabel(QStringLiteral("keine"), this);
    lblDFAnzTipps_->setObjectName(QStringLiteral("lblDFAnzTipps"));
    layout->addWidget(lblDFAnzTipps_);

    auto* options = new QHBoxLayout;
    chkDFGTDifferenzen_ = new widgets::CheckBox(QStringLiteral("GT"), this);
    chkDFGTDifferenzen_->setObjectName(QStringLiteral("chkDFGTDifferenzen"));
    widgets::setTag(chkDFGTDifferenzen_,
                    QStringLiteral("1,Die Differenzendatei wird intern für den Filterdurchlauf entsprechend dem Grundtipp umgestellt"));
    chkDFSchnellmodus_ = new widgets::CheckBox(QStringLiteral("Schnellmodus"), this);
    chkDFSchnellmodus_->setObjectName(QStringLiteral("chkDFSchnellmodus"));
    // The state is set before the click handler is connected, and clicked is not emitted by
    // setChecked anyway, so building the panel does not write the setting back to the INI file.
    chkDFSchnellmodus_->setChecked(g_DF_logSchnellmodus != 0);
    cmdDifferenzenFilterLöschen_ = new QPushButton(QStringLiteral("Löschen"), this);
    cmdDifferenzenFilterLöschen_->setObjectName(QStringLiteral("cmdDifferenzenFilterLöschen"));
    widgets::setTag(cmdDifferenzenFilterLöschen_, QStringLiteral("1,Diesen Differenzenfilter löschen"));
    cmdDelBereich14_ = new QPushButton(QStringLiteral("X"), this);
    cmdDelBereich14_->setObjectName(QStringLiteral("cmdDelBereich_14"));
    widgets::setTag(cmdDelBereich14_, QStringLiteral("1,klicken: löschen der Eingaben für diesen Filter"));
    for (QWidget* w : {static_cast<QWidget*>(chkDFGTDifferenzen_), static_cast<QWidget*>(chkDFSchnellmodus_),
                       static_cast<QWidget*>(cmdDifferenzenFilterLöschen_), static_cast<QWidget*>(cmdDelBereich14_)})
        options->addWidget(w);
    layout->addLayout(options);
    // Beside the plan the row has the width of the criterion frames.
    widgets::fitButtonToText(cmdDifferenzenFilterLöschen_);
    widgets::fitButtonToText(cmdDelBereich14_);
    for (QWidget* w : {static_cast<QWidget*>(txtFileDifferenzen_), static_cast<QWidget*>(cmdDateiDifferenzen_),
                       static_cast<QWidget*>(cmdDifferenzenFilterLöschen_), static_cast<QWidget*>(cmdDelBereich14_)})
        widgets::shrinkToTextHeight(w);

    // The grid reports its counts by signal and does not know the frame; the two lambdas add the
    // row number, so the texts land in the result labels of row 14.
    analysis_ = new DifferenceAnalysisGrid(this);
    connect(analysis_, &DifferenceAnalysisGrid::affectedShown, this, [this](const QString& text) { frame_.showAffected(kDfPanelRow, text); });
    connect(analysis_, &DifferenceAnalysisGrid::filteredShown, this, [this](const QString& text) { frame_.showFiltered(kDfPanelRow, text); });
    // Stretch 1 gives the grid the spare height, the rows above have none.
    layout->addWidget(analysis_, 1);

    connect(cmdDateiDifferenzen_, &QPushButton::clicked, this, &DifferencePanel::chooseFile);
    connect(chkDFGTDifferenzen_, &QCheckBox::clicked, this, &DifferencePanel::tzgtClicked);
    connect(chkDFSchnellmodus_, &QCheckBox::clicked, this, &DifferencePanel::quickClicked);
    connect(cmdDelBereich14_, &QPushButton::clicked, this, &DifferencePanel::clearBounds);
    connect(cmdDifferenzenFilterLöschen_, &QPushButton::clicked, this, [this] {
        // The block is read at the time of the click, and passing it as both ends limits the
        // deletion to this one block.
        const int b = currentBlock();
        DF_Filterblöcke_Löschen(b, b);
    });
}

int DifferencePanel::currentBlock() const { return currentBlockOf(differenceBlocks()); }

void DifferencePanel::showBlockBounds(int b)
{
    frame_.showBounds(kDfPanelRow, g_BLOCKFILTER_sMinimum[kKindDF][b][kDfPanelRow], g_BLOCKFILTER_sMaximum[kKindDF][b][kDfPanelRow]);
}

// Takes the bounds from the frame's fields and not from the arrays, so the analysis matches what
// the user sees there.
void DifferencePanel::showAnalysis(int b)
{
    analysis_->DF_GridDifferenzen_Anzeigen(b, frame_.minimumText(kDfPanelRow), frame_.maximumText(kDfPanelRow));
}

void DifferencePanel::setQuickMode(bool on)
{
    // Blocks the box's signals until the function returns, so showing the setting cannot run
    // quickClicked and store it again.
    const QSignalBlocker quiet(chkDFSchnellmodus_);
    chkDFSchnellmodus_->setValue(on ? 1 : 0);
}

void DifferencePanel::DF_Filterblock_Anzeigen(int iBlockNr)
{
    DF_Blocknummer_Prüfen(iBlockNr);
    const int b = iBlockNr;
    // Depends on g_TIPP_logTippGesperrt alone and not on locked(): the second lock flag does not
    // suppress the hint.
    if (!g_TIPP_logTippGesperrt)
        ANZEIGE_Hinweis_In_Statuszeile(frame_.blockHint(b));
    frame_.BLOCKFILTER_GridFilterblöcke_Scrollen(b);
    frame_.BLOCKFILTER_Blockschalter_Färben(b);
    frame_.BLOCKFILTER_Rahmentitel_Setzen(b);
    frame_.showCounts(b);
    showBlockBounds(b);
    frame_.showRangeCaption(kDfPanelRow, g_BLOCKFILTER_sBereich[kKindDF][b][kDfPanelRow]);
    int rows = 0;
    // A failed check does more than change the display: the other branch empties the block's
    // stored path, row 14 bounds, negation, GT choice and game selection.
    if (DF_Textdatei_Prüfen_und_Zuweisungen(b, &rows))
        showFile(b, rows);
    else
        DF_Vergleichsdatei_Fehlt_Anzeigen(b, b);
    // Comes after both branches because each of them can change the bound fields that the analysis
    // reads.
    showAnalysis(b);
    // Called directly although the next step reaches it too: DF_Steuerelemente_Freigeben returns
    // early while a filter run is active, and the negation and GT choice must still follow the new
    // block then.
    DF_Negierung_Und_TZGT_Freigeben(b);
    DF_Spielauswahl_Übernehmen(b);
}

// Expects a block whose file has passed the check; nRows is the row count that check delivered.
void DifferencePanel::showFile(int b, int nRows)
{
    const QString& path = g_DF_sVergleichsdatei[b];
    const QString name = platform::splitPath(path).name;
    // The folder as the system writes it: the path is kept in the stored upper-case form.
    QString folder = platform::displayPath(YV_FUNC_sOrdner(path));
    // The separator is dropped before the length is measured, so it does not use up one of the 35
    // characters.
    if (folder.endsWith(QDir::separator()))
        folder.chop(1);
    showBlockBounds(b);
    lblDifferenzenTipp_(1)->setText(name.toUpper());
    setLabelLook(lblDifferenzenTipp_(1), 10, true, widgets::kLightCyan);
    lblDifferenzenTipp_(2)->setText(QStringLiteral("Ort:   ") + shortFolder(folder));
    // The tooltip is needed only when the label shows a shortened folder; the empty string removes
    // the one left by the block shown before.
    lblDifferenzenTipp_(2)->setToolTip(folder.size() > kFolderWidth ? folder : QString());
    widgets::setTag(lblDifferenzenTipp_(2), QStringLiteral("4,Vergleich mit: ") + YV_FUNC_sDateiname(path)
                                               + QStringLiteral(" - Speicherort: ") + platform::displayPath(YV_FUNC_sOrdner(path)));
    lblDFAnzTipps_->setText(core::Format(nRows, u"#,##0"));
    // Reads the texts back from the two labels, so both must be set before this call.
    analysis_->setComparisonCaptions(lblDFAnzTipps_->text(), lblDifferenzenTipp_(1)->text());
    txtFileDifferenzen_->setText(platform::displayPath(path));
}

void DifferencePanel::DF_Spielauswahl_Übernehmen(int iBlockNr)
{
    // Count, ranges, the marks in the fixture and plan grids, the block grid and the check
    // of the block: the frame's selection display, as for the other block filters.
    takeBlockSelection(frame_, kKindDF, iBlockNr);
    frame_.runContext().frame().enableRestore(g_TIPP_logBearbeitungGesperrt);
    DF_Steuerelemente_Freigeben(iBlockNr);
}

void DifferencePanel::DF_Filterblöcke_Löschen(int iVonBlock, int iBisBlock)
{
    // The shared deletion gets the display function as a callback, so a block it shows again goes
    // through the same path as any other block.
    deleteMiddleBlocks(frame_.runContext(), differenceBlocks(), QStringLiteral("Differenzenfilters"), iVonBlock, iBisBlock,
                       [this](int b) { DF_Filterblock_Anzeigen(b); });
}

void DifferencePanel::DF_Vergleichsdatei_Fehlt_Anzeigen(int iVonBlock, int iBisBlock)
{
    // The lower end is clamped first and then limits the upper one, so at least one block is
    // always handled: 0 and 0 become 1 and 1, a reversed pair such as 3 and 1 becomes 3 and 3.
    iVonBlock = std::clamp(iVonBlock, 1, kBlocks);
    iBisBlock = std::clamp(iBisBlock, iVonBlock, kBlocks);
    // The selection array has the indices 0..15, so the number of games is capped at 15 before it
    // serves as a loop limit.
    const int n = std::clamp(g_WETTART_iAnzSpiele, 0, 15);
    for (int b = iVonBlock; b <= iBisBlock; ++b) {
        g_DF_sVergleichsdatei[b].clear();
        // Of the bounds only row 14 is cleared here; other rows of the block keep their texts.
        g_BLOCKFILTER_sMinimum[kKindDF][b][kDfPanelRow].clear();
        g_BLOCKFILTER_sMaximum[kKindDF][b][kDfPanelRow].clear();
        g_BLOCKFILTER_iNegierung[kKindDF][b] = 0;
        g_DF_iTZoderGT[b] = 0;
        for (int g = 0; g <= n; ++g)
            g_BLOCKFILTER_iSpielauswahl[kKindDF][b][g] = 0;
    }
    lblDifferenzenTipp_(1)->setText(kFirstStep);
    setLabelLook(lblDifferenzenTipp_(1), 8, false, widgets::kLightGrey);
    lblDifferenzenTipp_(2)->setText(QStringLiteral("Ort:"));
    lblDifferenzenTipp_(2)->setToolTip(QString());
    widgets::setTag(lblDifferenzenTipp_(2), QStringLiteral("4,Differenzenfilter"));
    txtFileDifferenzen_->clear();
    // Switched off here as well as in DF_Steuerelemente_Freigeben, because that call changes
    // nothing while a filter run is active.
    cmdDifferenzenFilterLöschen_->setEnabled(false);
    analysis_->DF_Analyse_Zurücksetzen(iVonBlock, iBisBlock);
    frame_.clearBounds(kDfPanelRow);
    frame_.clearResultLabels(kDfPanelRow, kDfPanelRow);
    lblDFAnzTipps_->setText(QStringLiteral("keine"));
    analysis_->setComparisonCaptions(lblDFAnzTipps_->text(), lblDifferenzenTipp_(1)->text());
    // The path of iVonBlock is empty by now, so this leaves the controls that depend on a file
    // disabled.
    DF_Steuerelemente_Freigeben(iVonBlock);
    frame_.FILTERKONTROLLE_Durchführen(kDfPanelRow);
    // Handles pending events, queued clicks included, before returning; it stands last so that
    // handlers started here find arrays and labels already in agreement.
    QApplication::processEvents();
}

void DifferencePanel::DF_Steuerelemente_Freigeben(int iBlockNr)
{
    // During a filter run the controls keep the state they have.
    if (g_TIPP_logFilterungLäuft)
        return;
    if (iBlockNr == 0)
        iBlockNr = currentBlock();
    bool usable = false;
    if (!locked()) {
        // Choosing a file is the first step for an empty block, so these two need only an unlocked
        // tip; the controls below also need a file.
        txtFileDifferenzen_->setEnabled(true);
        cmdDateiDifferenzen_->setEnabled(true);
        usable = hasFile(iBlockNr);
    }
    for (QWidget* w : {static_cast<QWidget*>(chkDFGTDifferenzen_), static_cast<QWidget*>(cmdDifferenzenFilterLöschen_),
                       static_cast<QWidget*>(analysis_), static_cast<QWidget*>(cmdDelBereich14_)})
        w->setEnabled(usable);
    frame_.enableBounds(kDfPanelRow, usable);
    chkDFSchnellmodus_->setEnabled(usable);
    frame_.enableHelp(0, true);
    frame_.enableHelp(6, true);
    // Help stays on and the range stays off whatever the block's state is.
    frame_.setRangeEnabled(kDfPanelRow, false);
    DF_Negierung_Und_TZGT_Freigeben(iBlockNr);
}

// Besides enabling the two choices this can change stored values, so it is more than a display
// function.
void DifferencePanel::DF_Negierung_Und_TZGT_Freigeben(int iBlockNr)
{
    if (iBlockNr == 0)
        iBlockNr = currentBlock();
    // Must precede the array accesses below; it also catches a current block outside the range.
    if (iBlockNr < 1 || iBlockNr > kBlocks)
        return;
    // Three cases: a locked tip disables the choices but keeps the stored values, an unlocked
    // block without a file has them set to 0, and an unlocked block with a file keeps them and can
    // be edited.
    bool enable = false;
    if (!locked()) {
        enable = hasFile(iBlockNr);
        if (!enable) {
            g_BLOCKFILTER_iNegierung[kKindDF][iBlockNr] = 0;
            g_DF_iTZoderGT[iBlockNr] = 0;
        }
    }
    frame_.enableNegation(enable);
    chkDFGTDifferenzen_->setEnabled(enable);
    // setChecked does not emit clicked, so tzgtClicked does not run and the results are not reset
    // by merely showing a block.
    chkDFGTDifferenzen_->setChecked(g_DF_iTZoderGT[iBlockNr] == 1);
    frame_.chooseNegation(g_BLOCKFILTER_iNegierung[kKindDF][iBlockNr] == 1);
    QApplication::processEvents();
}

void DifferencePanel::chooseFile()
{
    bool cancel = false;
    // The return value alone decides here, cancel is not evaluated; on false the panel stays as it
    // is.
    if (!DF_Vergleichsdatei_Auswählen(frame_.runContext(), cancel, false))
        return;
    // The choice took the file, reset the results and selected every game: show it all.
    DF_Filterblock_Anzeigen(currentBlock());
}

void DifferencePanel::tzgtClicked()
{
    const int b = currentBlock();
    // Stored before the steps below, so that they work with the new choice: results counted under
    // the old one are reset, then the analysis and the check are renewed.
    g_DF_iTZoderGT[b] = chkDFGTDifferenzen_->value();
    DF_Tippergebnisse_Zurücksetzen(frame_.runContext(), QString::number(b));
    showAnalysis(b);
    frame_.FILTERKONTROLLE_Durchführen(kDfPanelRow);
}

void DifferencePanel::quickClicked()
{
    // One setting for the whole program, not per block: no results are reset, and the value goes
    // to the INI file at once.
    g_DF_logSchnellmodus = chkDFSchnellmodus_->value();
    INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Differenzenfilter Schnellmodus"),
                  QString::number(g_DF_logSchnellmodus), g_MAIN_sProgrammIni);
}

void DifferencePanel::clearBounds()
{
    const int b = currentBlock();
    // Results are reset only when the frame reports true for the stored bounds; the grid and the
    // check are renewed in either case.
    if (frame_.clearStoredBounds(kKindDF, b, kDfPanelRow))
        DF_Tippergebnisse_Zurücksetzen(frame_.runContext(), QString::number(b));
    // Empty bounds are passed directly instead of through showAnalysis, so the grid does not
    // depend on what the fields still show.
    analysis_->DF_GridDifferenzen_Anzeigen(b, QString(), QString());
    frame_.FILTERKONTROLLE_Durchführen(kDfPanelRow);
}

} // namespace filters
