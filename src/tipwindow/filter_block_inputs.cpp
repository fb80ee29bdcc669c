/*
 * Turns clicks on the block filter panel and on its own button strip into changes of the global
 * tables for game choice and bounds. What is edited depends on the shared globals for the filter
 * kind and for that kind's current block. The handlers that change a choice check their indexes
 * first, then reset the tip from the kind's stage, write the table and have the display refreshed.
 * Optional callbacks supplied from outside can refuse a click or take over work on other panels,
 * and disarm() drops them again.
 */
#include "tipwindow/filter_block_inputs.h"

#include "core/message_box.h"
#include "core/startup_tables.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "filters/block_filter_panel.h"
#include "filters/block_help.h"
#include "filters/difference_filter.h"
#include "filters/pipeline.h"
#include "filters/run_context.h"
#include "tipplan/plan_grid_support.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"
#include "tipwindow/range_preview_panel.h"
#include "widgets/basic_controls.h"
#include "widgets/control_tags.h"
#include "widgets/palette.h"

#include <QHBoxLayout>

namespace tipwindow {

namespace {

// The criterion rows of frames 1..6.
const int kFrameRows[7][2] = {{0, -1}, {1, 4}, {5, 8}, {9, 9}, {10, 12}, {13, 13}, {14, 14}};
using widgets::kYellow;
using widgets::kBlack;

bool editLocked() { return g_TIPP_logTippGesperrt || g_TIPP_logFilterungLäuft || g_TIPP_logSperreAngezeigt; }

} // namespace

// This object belongs to host while the strip belongs to stripParent, so Qt's parent ownership
// ties the two to different widgets.
FilterBlockInputs::FilterBlockInputs(const filters::RunContext& window, QWidget* host, filters::BlockFilterPanel& blocks,
                                     RangePreviewPanel& preview, QWidget* stripParent)
    : QObject(host), window_(window), blocks_(blocks), preview_(preview), strip_(new QWidget(stripParent))
{
    QWidget* bar = strip_;
    bar->setObjectName(QStringLiteral("picBlockfilterSchalter"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const char* ways[] = {"B", "Z", "D"};
    const char* tags[] = {"1,Alle Bankspiele aus- oder abwählen", "1,Alle Zweiwegspiele aus- oder abwählen",
                          "1,Alle Dreiwegspiele aus- oder abwählen"};
    // The button index is also the number of ways: button 2 shows "Z" and acts on the games whose
    // g_TIPP_iWegeJeSpiel is 2. The arrays count from 0, hence w - 1.
    for (int w = 1; w <= 3; ++w) {
        auto* b = new QPushButton(QString::fromLatin1(ways[w - 1]), bar);
        b->setObjectName(QStringLiteral("cmdAlleBkZwDw_%1").arg(w));
        widgets::setTag(b, QString::fromUtf8(tags[w - 1]));
        cmdAlleBkZwDw.set(w, b);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, w] { cmdAlleBkZwDw_Click(w); });
    }
    cmdVorschau = new QPushButton(QStringLiteral("Vorschau"), bar);
    cmdVorschau->setObjectName(QStringLiteral("cmdVorschau"));
    cmdTZGTSPHinweis = new QPushButton(QStringLiteral("?"), bar);
    cmdTZGTSPHinweis->setObjectName(QStringLiteral("cmdTZGTSPHinweis"));
    row->addWidget(cmdVorschau);
    row->addWidget(cmdTZGTSPHinweis);
    row->addStretch(1);
    // The strip stays as narrow as the plan above it.
    row->setSpacing(2);
    // The layout also holds the stretch, whose widget() is null; the cast then yields null and the
    // item is skipped.
    for (int i = 0; i < row->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(row->itemAt(i)->widget())) {
            widgets::fitButtonToText(b);
            widgets::shrinkToTextHeight(b);
        }
    connect(cmdVorschau, &QPushButton::clicked, this, [this] { preview_.cmdVorschau_Click(); });
    connect(cmdTZGTSPHinweis, &QPushButton::clicked, this, [] { BLOCKFILTER_Hilfetext_TZ_GT_Anzeigen(0); });

    using filters::BlockFilterPanel;
    connect(&blocks_, &BlockFilterPanel::rowClearClicked, this, &FilterBlockInputs::cmdDelBereich_Click);
    // Rows 13 and 14 have no preview.
    connect(&blocks_, &BlockFilterPanel::rangeClicked, this, [this](int r) {
        if (r <= 12)
            preview_.Filtervorschau_Vorbereiten(r);
    });
    connect(&blocks_, &BlockFilterPanel::limitFieldFocused, this, &FilterBlockInputs::txtMinMax_GotFocus);
    connect(&blocks_, &BlockFilterPanel::frameDoubleClicked, this, &FilterBlockInputs::frameFilterart_Click);
    // These are plain callbacks, not Qt connections, so the end of this object does not remove
    // them; disarm() replaces them with empty ones.
    blocks_.setGameClicks([this](int g, int b) { gridFilterblöcke_Click(g, b); }, [this](int g) { gridFilterblöcke_RowClick(g); });
    connect(&blocks_, &BlockFilterPanel::headerDoubleClicked, this, &FilterBlockInputs::gridFilterblöcke_HeaderDblClick);
}

int FilterBlockInputs::kind() const { return g_BLOCKFILTER_iFilterArtNr; }

// Returns 0 when no block filter kind is active, which also keeps the kind from indexing outside
// the table. Callers treat a value below 1 as "no block".
int FilterBlockInputs::block() const
{
    const int k = kind();
    return k >= filters::kKindTZ && k <= filters::kKindDF ? g_BLOCKFILTER_iAktBlockNr[k] : 0;
}

// Resets the tip from the stage of the active kind onwards. It returns false, with nothing reset,
// when the kind lies outside TZ to DF.
bool FilterBlockInputs::resetFromKind()
{
    const int k = kind();
    if (k < filters::kKindTZ || k > filters::kKindDF)
        return false;
    FILTERUNG_FUNC_logTippZurücksetzenAb(window_, g_BLOCKFILTER_sFilterArtKZ[k]);
    return true;
}

// Only the difference kind needs a comparison file; for the other kinds the lookup is not even
// made.
bool FilterBlockInputs::comparisonPresent(int iBlockNr) const
{
    return kind() != filters::kKindDF || DF_FUNC_logVergleichsdatei_Vorhanden(iBlockNr);
}

// ---- game choice ----

void FilterBlockInputs::gridFilterblöcke_Click(int iSpiel, int iBlockNr)
{
    const int k = kind();
    if (k < filters::kKindTZ || k > filters::kKindDF || iBlockNr < 1 || iBlockNr > filters::kBlocks || iSpiel < 1
        || iSpiel > tipplan::gridGames())
        return;
    // An unset callback does not block the click; only one that is set and returns false does.
    if (createVisible && !createVisible())
        return;
    // The refusal comes before the first write, so the current block, the tip and the choice stay
    // as they were.
    if (k == filters::kKindDF) {
        yvMsgBoxText(QStringLiteral("Die Auswahl einzelner Spiele im Differenzenfilter ist (noch) nicht möglich"), vbOKOnly,
                     QStringLiteral("Nur die Auswahl aller Spiele ist möglich"));
        return;
    }
    // Must be read before the next line overwrites the current block. With block 2 current, a
    // click in block 3 gives false and the whole of block 3 is displayed; a second click there
    // only refreshes the choice.
    const bool wasCurrent = g_BLOCKFILTER_iAktBlockNr[k] == iBlockNr;
    g_BLOCKFILTER_iAktBlockNr[k] = iBlockNr;
    resetFromKind();
    int& sel = g_BLOCKFILTER_iSpielauswahl[k][iBlockNr][iSpiel];
    sel = sel == 0 ? 1 : 0;
    if (wasCurrent)
        BLOCKFILTER_Spielauswahl_Aktualisieren(window_);
    else
        BLOCKFILTER_Filterblock_Anzeigen(window_, iBlockNr);
}

// Toggles the game in the current block, since a row click names no block and so never switches to
// another one.
void FilterBlockInputs::gridFilterblöcke_RowClick(int iSpiel)
{
    const int k = kind();
    const int b = block();
    if (k < filters::kKindTZ || k > filters::kKindDF || b < 1 || b > filters::kBlocks || iSpiel < 1 || iSpiel > tipplan::gridGames())
        return;
    if (createVisible && !createVisible())
        return;
    if (!comparisonPresent(b))
        return;
    resetFromKind();
    int& sel = g_BLOCKFILTER_iSpielauswahl[k][b][iSpiel];
    sel = sel == 0 ? 1 : 0;
    BLOCKFILTER_Spielauswahl_Aktualisieren(window_);
}

void FilterBlockInputs::gridFilterblöcke_HeaderDblClick(int iBlockNr)
{
    const int k = kind();
    if (k < filters::kKindTZ || k > filters::kKindDF || iBlockNr < 1 || iBlockNr > filters::kBlocks)
        return;
    if (editButtonHidden && !editButtonHidden())
        return;
    // Checked before the block becomes current, so a refused double click leaves the selection
    // alone.
    if (!comparisonPresent(iBlockNr))
        return;
    g_BLOCKFILTER_iAktBlockNr[k] = iBlockNr;
    resetFromKind();
    // Block b takes the b most certain games; a block that has games gives those back.
    const bool none = markedGameCount(k, iBlockNr) == 0;
    for (int g = 1; g <= tipplan::gridGames(); ++g) {
        const int rank = g_TIPPPLAN_sRangfolge[g].trimmed().toInt();
        if (rank <= iBlockNr)
            g_BLOCKFILTER_iSpielauswahl[k][iBlockNr][g] = none ? 1 : 0;
    }
    BLOCKFILTER_Spielauswahl_Aktualisieren(window_);
    BLOCKFILTER_Filterblock_Anzeigen(window_, iBlockNr);
}

void FilterBlockInputs::cmdAlleBkZwDw_Click(int iWege)
{
    const int k = kind();
    const int b = block();
    if (k < filters::kKindTZ || k > filters::kKindDF || b < 1 || b > filters::kBlocks || iWege < 1 || iWege > 3)
        return;
    if (!comparisonPresent(b))
        return;
    resetFromKind();
    // Two passes, so that all games of this kind get the same value: marks 1, 0, 0 become 0, 0, 0,
    // and the next click makes them 1, 1, 1. One pass would decide on marks it had already
    // altered.
    bool any = false;
    for (int g = 1; g <= tipplan::gridGames(); ++g)
        any = any || (g_TIPP_iWegeJeSpiel[g] == iWege && g_BLOCKFILTER_iSpielauswahl[k][b][g] != 0);
    for (int g = 1; g <= tipplan::gridGames(); ++g)
        if (g_TIPP_iWegeJeSpiel[g] == iWege)
            g_BLOCKFILTER_iSpielauswahl[k][b][g] = any ? 0 : 1;
    BLOCKFILTER_Spielauswahl_Aktualisieren(window_);
}

// ---- criterion rows and frames ----

void FilterBlockInputs::txtMinMax_GotFocus(int iZeile)
{
    preview_.closePreview();
    preview_.setRow(iZeile);
}

void FilterBlockInputs::Filterbereich_Löschen(int iZeile)
{
    const int k = kind();
    const int b = block();
    // The stored bounds need a valid kind and block, but the input boxes below are cleared for any
    // valid row.
    if (iZeile >= 1 && iZeile <= filters::kRows && k >= filters::kKindTZ && k <= filters::kKindDF && b >= 1 && b <= filters::kBlocks) {
        g_BLOCKFILTER_sMinimum[k][b][iZeile].clear();
        g_BLOCKFILTER_sMaximum[k][b][iZeile].clear();
    }
    if (iZeile < 1 || iZeile > filters::kRows)
        return;
    blocks_.clearBounds(iZeile);
    for (bool max : {false, true}) {
        // Starts from the field's present look, so that only the two colours change.
        filters::FieldLook look = max ? blocks_.maxLook(iZeile) : blocks_.minLook(iZeile);
        look.back = kYellow;
        look.fore = kBlack;
        blocks_.markField(max, iZeile, look);
    }
}

// Cuts the ways by which the panel's focus, frame and game clicks reach this object, and empties
// the callbacks that lead outside.
void FilterBlockInputs::disarm()
{
    disconnect(&blocks_, &filters::BlockFilterPanel::limitFieldFocused, this, nullptr);
    disconnect(&blocks_, &filters::BlockFilterPanel::frameDoubleClicked, this, nullptr);
    blocks_.setGameClicks({}, {});
    createVisible = editButtonHidden = {};
    clearProbabilityBounds = {};
    differenceShown = {};
}

// Returns whether a bound was there to clear. The search clamps the range to the valid rows; the
// clearing loop need not, as Filterbereich_Löschen ignores rows outside it.
bool FilterBlockInputs::Filterbereiche_Löschen(int iVonZeile, int iBisZeile)
{
    bool any = false;
    for (int r = std::max(iVonZeile, 1); r <= std::min(iBisZeile, int(filters::kRows)); ++r)
        any = any || blocks_.holdsBound(r);
    // Without a bound the tip is not reset, so a double click on an empty frame costs no filter
    // results.
    if (!any)
        return false;
    resetFromKind();
    preview_.closePreview();
    for (int r = iVonZeile; r <= iBisZeile; ++r)
        Filterbereich_Löschen(r);
    return true;
}

void FilterBlockInputs::cmdDelBereich_Click(int iZeile)
{
    // Closes the preview even when the row is then rejected or holds no bound.
    preview_.closePreview();
    if (iZeile < 1 || iZeile > 12)
        return;
    if (blocks_.holdsBound(iZeile)) {
        resetFromKind();
        preview_.setRow(iZeile);
        Filterbereich_Löschen(iZeile);
    }
}

void FilterBlockInputs::frameFilterart_Click(int iFrame)
{
    if (editLocked())
        return;
    // The table gives the first and last row of a frame: frame 2 clears rows 5 to 8, frame 5 only
    // row 13.
    if (iFrame >= 1 && iFrame <= 5) {
        Filterbereiche_Löschen(kFrameRows[iFrame][0], kFrameRows[iFrame][1]);
    } else if (iFrame == 6) {
        Filterbereiche_Löschen(14, 14);
        const int b = block();
        // The comparison file is dropped whether or not row 14 held a bound. The name is cleared
        // before the check runs, so the check works on the empty name, and the callback comes last
        // to see its outcome.
        if (kind() == filters::kKindDF && b >= 1 && b <= filters::kBlocks) {
            g_DF_sVergleichsdatei[b].clear();
            DF_Textdatei_Prüfen_und_Zuweisungen(b);
            if (differenceShown)
                differenceShown(b);
        }
    } else if (iFrame == 7) {
        if (clearProbabilityBounds)
            clearProbabilityBounds();
    } else if (iFrame == 8) {
        // Frames 8 and 9 clear no inputs here; they only reset the tip from their own stage.
        FILTERUNG_FUNC_logTippZurücksetzenAb(window_, QStringLiteral("RK"));
    } else if (iFrame == 9) {
        FILTERUNG_FUNC_logTippZurücksetzenAb(window_, QStringLiteral("ZK"));
    }
}

} // namespace tipwindow
