#include "filters/sequence_grid.h"

#include "filters/grid_style.h"
#include "bettypes/base_files.h"
#include "core/display_helpers.h"
#include "core/numbers.h"
#include "filters/block_filter_model.h"
#include "filters/sequence_files.h"
#include "filters/sequence_filter.h"
#include "tipplan/plan_grid_support.h"
#include "widgets/control_tags.h"
#include "widgets/palette.h"
#include "filters/grid_columns.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace filters {

namespace {

using widgets::kWhite;
constexpr int kMaxLength = 6;

widgets::ColumnKey signKey(int i) { return widgets::ColumnKey::numbered(u"SPIEL", i); }
widgets::ColumnKey countKey(int h) { return widgets::ColumnKey::numbered(u"Anz", h); }

int powerOf3(int l)
{
    int p = 1;
    for (int i = 0; i < l; ++i)
        p *= 3;
    return p;
}

int lengthOf(int b) { return std::clamp(g_SQ_iSequenzlänge[b], 0, kMaxLength); }
// The flags themselves, not the count element, which older settings may leave stale.
int selectedCount(int b, int l)
{
    int c = 0;
    for (int k = 1; k <= powerOf3(l) && l > 0; ++k)
        c += g_SQ_iSequenzAuswahl[b][l][k] == 1;
    return c;
}

} // namespace

void SQ_Sequenzauswahl_Setzen(int iVonBlock, int iBisBlock, int iVonLänge, int iBisLänge, bool logAuswahl)
{
    iVonBlock = std::max(iVonBlock, 0);
    iBisBlock = std::min(iBisBlock, kBlocks);
    iVonLänge = std::max(iVonLänge, 2);
    iBisLänge = std::min(iBisLänge, kMaxLength);
    for (int b = iVonBlock; b <= iBisBlock; ++b)
        for (int l = iVonLänge; l <= iBisLänge; ++l) {
            for (int k = 1; k <= 729; ++k)
                g_SQ_iSequenzAuswahl[b][l][k] = logAuswahl ? 1 : 0;
            g_SQ_iSequenzAuswahl[b][l][0] = short(logAuswahl ? powerOf3(l) : 0);
        }
}

SequenceGrid::SequenceGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameSequenzen"));
    gridSequenzen = new widgets::DataGrid(this);
    gridSequenzen->setObjectName(QStringLiteral("gridSequenzen"));
    optAlle = new QRadioButton(QStringLiteral("Alle (0)"), this);
    optAlle->setObjectName(QStringLiteral("optSequenzenAnzeigen_0"));
    optGewählt = new QRadioButton(QStringLiteral("Gewählt (0)"), this);
    optGewählt->setObjectName(QStringLiteral("optSequenzenAnzeigen_1"));
    widgets::setTag(optAlle, QStringLiteral("1,Anzeige aller möglichen Sequenzen"));
    widgets::setTag(optGewählt, QStringLiteral("1,Anzeige nur der ausgewählten Sequenzen"));
    auto* options = new QHBoxLayout;
    options->addWidget(optAlle);
    options->addWidget(optGewählt);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(options);
    layout->addWidget(gridSequenzen);

    connect(gridSequenzen, &widgets::DataGrid::cellEdited, this, [this](int row, const widgets::ColumnKey& key) {
        if (!filling_)
            SQ_Sequenzauswahl_Übernehmen(row, gridSequenzen->columnNumber(key));
    });
    connect(gridSequenzen->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { SQ_Alle_Sequenzen_Umschalten(section + 1); });
    // The display choice is the block's; the table follows it.
    for (auto* option : {optAlle, optGewählt})
        connect(option, &QRadioButton::clicked, this, [this] {
            int b = g_BLOCKFILTER_iAktBlockNr[kKindSQ];
            SQ_Blocknummer_Prüfen(b);
            g_SQ_iAnzeige[b] = optGewählt->isChecked() ? 1 : 0;
            SQ_GridSequenzen_Anzeigen(b);
        });
}

void SequenceGrid::SQ_GridSequenzen_Einrichten()
{
    auto* g = gridSequenzen;
    styleFilterGrid(g);
    g->addColumn(filters::columns::kNehmen, QStringLiteral("+"), 305, widgets::ColumnKind::CheckBox, Qt::AlignCenter);
    g->setColumnEditable(filters::columns::kNehmen, true);
    for (int i = 1; i <= kMaxLength; ++i)
        g->addColumn(signKey(i), QString::number(i), 225, widgets::ColumnKind::Text, Qt::AlignCenter);
    for (int h = 0; h <= 14; ++h) {
        g->addColumn(countKey(h), QString::number(h) + QStringLiteral("-mal"), 800, widgets::ColumnKind::Text,
                     Qt::AlignRight | Qt::AlignVCenter);
        g->setColumnVisible(countKey(h), false);
    }
    g->addColumn(filters::columns::kSEQNR, QString(), 10);
    g->setColumnVisible(filters::columns::kSEQNR, false);
    g->addColumn(filters::columns::kLINE1, QString(), 10);
    // The separator stands right after the sign columns.
    QHeaderView* h = g->horizontalHeader();
    h->moveSection(h->visualIndex(g->columnNumber(filters::columns::kLINE1) - 1), 7);
}

void SequenceGrid::showAnalysisColumns(int iMaxH)
{
    if (gridSequenzen->gridColumnCount() == 0)
        SQ_GridSequenzen_Einrichten();
    for (int h = 0; h <= 14; ++h)
        gridSequenzen->setColumnVisible(countKey(h), h <= std::min(iMaxH, 13));
}

void SequenceGrid::SQ_GridSequenzen_Anzeigen(int iBlockNr)
{
    SQ_Blocknummer_Prüfen(iBlockNr);
    const int b = iBlockNr, l = lengthOf(b);
    auto* g = gridSequenzen;
    filling_ = true;
    g->setLockUpdate(true);
    if (g->gridColumnCount() == 0)
        SQ_GridSequenzen_Einrichten();
    else
        g->clearRows();
    g->setColumnCaption(filters::columns::kNehmen, l > 0 && selectedCount(b, l) == powerOf3(l) ? QStringLiteral("-") : QStringLiteral("+"));
    g->setWindowTitle(l == 0 ? QStringLiteral("Keine Sequenzen ausgewählt")
                             : QStringLiteral("Vierer-Sequenzen ") + SQ_FUNC_sSequenzdateien_Erkennen(b));
    if (l > 0) {
        if (selectedCount(b, l) == 0 && g_SQ_iAnzeige[b] == 1) {
            g_SQ_iAnzeige[b] = 0;
            optGewählt->setEnabled(false);
        }
        optAlle->setChecked(g_SQ_iAnzeige[b] == 0);
        optGewählt->setChecked(g_SQ_iAnzeige[b] == 1);
        const bool all = g_SQ_iAnzeige[b] == 0;
        const auto& texts = showBaseTipClasses ? g_SQ_sSequenzGT[std::size_t(l)] : g_SQ_sSequenzZeichen[std::size_t(l)];
        for (int k = 1; k <= powerOf3(l); ++k) {
            const bool taken = g_SQ_iSequenzAuswahl[b][l][k] == 1;
            if (!taken && !all)
                continue;
            const int row = g->addRow();
            g->setCellChecked(row, filters::columns::kNehmen, taken);
            for (int i = 1; i <= kMaxLength; ++i) {
                const QString& text = texts[std::size_t(k)];
                g->setCellText(row, signKey(i), i <= l ? text.mid(i - 1, 1) : QString());
                g->setCellBackColor(row, signKey(i), i <= l ? tipplan::infoBackground() : kWhite);
            }
            for (int h = 0; h <= 14; ++h)
                g->setCellText(row, countKey(h), core::Format(g_SQ_nAnalyseAnzahl[h][k], u"#,##0"));
            g->setCellText(row, filters::columns::kSEQNR, QString::number(k));
        }
    } else {
        g->setRowCount(8);
    }
    if (g_SQ_nGridTopRow > 0) {
        if (g_SQ_nGridTopRow <= g->gridRowCount())
            g->scrollTo(g->model()->index(g_SQ_nGridTopRow - 1, 0), QAbstractItemView::PositionAtTop);
        g_SQ_nGridTopRow = 0;
    }
    g->setLockUpdate(false);
    g->refresh();
    filling_ = false;
    SQ_Belegte_Anzahl_dieser_SeqLng_Ermitteln_und_Anzeigen(b);
}

void SequenceGrid::SQ_Belegte_Anzahl_dieser_SeqLng_Ermitteln_und_Anzeigen(int iBlockNr)
{
    SQ_Blocknummer_Prüfen(iBlockNr);
    const int b = iBlockNr, l = lengthOf(b);
    const int c = selectedCount(b, l);
    if (l > 0)
        g_SQ_iSequenzAuswahl[b][l][0] = short(c);
    gridSequenzen->setColumnCaption(filters::columns::kNehmen, l > 0 && c == powerOf3(l) ? QStringLiteral("-") : QStringLiteral("+"));
    optAlle->setText(QStringLiteral("Alle (") + core::Format(l > 0 ? powerOf3(l) : 0, u"#,##0") + u')');
    optGewählt->setText(QStringLiteral("Gewählt (") + core::Format(c, u"#,##0") + u')');
    if (c == 0 && !optAlle->isChecked())
        optAlle->setChecked(true);
    optGewählt->setEnabled(c > 0);
    std::map<int, QRadioButton*> group{{0, optAlle}, {1, optGewählt}};
    core::chooseOption(group, 100, tipplan::buttonFace());
}

void SequenceGrid::SQ_Alle_Sequenzen_Umschalten(int iSpalte)
{
    if (iSpalte != 1)
        return;
    int b = g_BLOCKFILTER_iAktBlockNr[kKindSQ];
    SQ_Blocknummer_Prüfen(b);
    const int l = lengthOf(b);
    if (l == 0)
        return;
    const bool select = gridSequenzen->columnCaption(filters::columns::kNehmen) == QLatin1String("+");
    SQ_Sequenzauswahl_Setzen(b, b, l, l, select);
    SQ_Belegte_Anzahl_dieser_SeqLng_Ermitteln_und_Anzeigen(b);
    emit selectionChanged(b);
}

void SequenceGrid::SQ_Sequenzauswahl_Übernehmen(int nZeile, int nSpalte)
{
    if (nSpalte != 1 || nZeile < 1 || nZeile > gridSequenzen->gridRowCount())
        return;
    int b = g_BLOCKFILTER_iAktBlockNr[kKindSQ];
    SQ_Blocknummer_Prüfen(b);
    const int l = lengthOf(b);
    const int k = core::CIntChecked(core::parseInForce(gridSequenzen->cellText(nZeile, filters::columns::kSEQNR)).value_or(0)).value_or(0);
    if (l == 0 || k < 1 || k > powerOf3(l))
        return;
    g_SQ_nGridTopRow = gridSequenzen->rowAt(0) + 1;
    g_SQ_iSequenzAuswahl[b][l][k] = gridSequenzen->cellChecked(nZeile, filters::columns::kNehmen) ? 1 : 0;
    SQ_Belegte_Anzahl_dieser_SeqLng_Ermitteln_und_Anzeigen(b);
    emit selectionChanged(b);
}

} // namespace filters
