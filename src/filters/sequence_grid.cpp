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
    gridSequenzen_ = new widgets::DataGrid(this);
    gridSequenzen_->setObjectName(QStringLiteral("gridSequenzen"));
    optAlle_ = new QRadioButton(QStringLiteral("Alle (0)"), this);
    optAlle_->setObjectName(QStringLiteral("optSequenzenAnzeigen_0"));
    optGewählt_ = new QRadioButton(QStringLiteral("Gewählt (0)"), this);
    optGewählt_->setObjectName(QStringLiteral("optSequenzenAnzeigen_1"));
    widgets::setTag(gridSequenzen_, QStringLiteral("1,Sequenzen-Tabelle"));
    widgets::setTag(optAlle_, QStringLiteral("1,Anzeige aller möglichen Sequenzen"));
    widgets::setTag(optGewählt_, QStringLiteral("1,Anzeige nur der ausgewählten Sequenzen"));
    auto* options = new QHBoxLayout;
    options->addWidget(optAlle_);
    options->addWidget(optGewählt_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(options);
    layout->addWidget(gridSequenzen_);
    // Rows as high as the criterion rows under the table, which shares the part's height with them.
    gridSequenzen_->verticalHeader()->setDefaultSectionSize(gridSequenzen_->fontMetrics().height() + 4);
    gridSequenzen_->showRowsWithoutScrolling(9); // the nine pairs, the shortest table, whole

    connect(gridSequenzen_, &widgets::DataGrid::cellEdited, this, [this](int row, const widgets::ColumnKey& key) {
        if (!filling_)
            SQ_Sequenzauswahl_Übernehmen(row, gridSequenzen_->columnNumber(key));
    });
    connect(gridSequenzen_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { SQ_Alle_Sequenzen_Umschalten(section + 1); });
    // The display choice is the block's; the table follows it.
    for (auto* option : {optAlle_, optGewählt_})
        connect(option, &QRadioButton::clicked, this, [this] {
            int b = g_BLOCKFILTER_iAktBlockNr[kKindSQ];
            SQ_Blocknummer_Prüfen(b);
            g_SQ_iAnzeige[b] = optGewählt_->isChecked() ? 1 : 0;
            SQ_GridSequenzen_Anzeigen(b);
            emit displayClicked();
        });
    connect(gridSequenzen_, &widgets::DataGrid::cellDoubleClicked, this,
            [this](int row, const widgets::ColumnKey&) { emit rowDoubleClicked(row); });
}

void SequenceGrid::clearDisplayOption()
{
    for (QRadioButton* o : {optAlle_, optGewählt_}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void SequenceGrid::enableInputs(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{gridSequenzen_, optAlle_, optGewählt_})
        w->setEnabled(on);
}

void SequenceGrid::tickSignRows(const QStringList& lines, int iBlockNr, int iLänge)
{
    auto* g = gridSequenzen_;
    g->setLockUpdate(true);
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        for (int row = 1; row <= g->gridRowCount(); ++row) {
            QString signs;
            for (int p = 1; p <= iLänge; ++p)
                signs += g->cellText(row, widgets::ColumnKey::numbered(u"SPIEL", p));
            if (signs != line)
                continue;
            g->setCellChecked(row, filters::columns::kNehmen, true);
            const int k = g->cellText(row, filters::columns::kSEQNR).toInt();
            if (k >= 1 && k <= powerOf3(iLänge))
                g_SQ_iSequenzAuswahl[iBlockNr][iLänge][k] = 1;
            break;
        }
    }
    g->setLockUpdate(false);
}

void SequenceGrid::SQ_GridSequenzen_Einrichten()
{
    auto* g = gridSequenzen_;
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
    if (gridSequenzen_->gridColumnCount() == 0)
        SQ_GridSequenzen_Einrichten();
    for (int h = 0; h <= 14; ++h)
        gridSequenzen_->setColumnVisible(countKey(h), h <= std::min(iMaxH, 13));
}

void SequenceGrid::SQ_GridSequenzen_Anzeigen(int iBlockNr)
{
    SQ_Blocknummer_Prüfen(iBlockNr);
    const int b = iBlockNr, l = lengthOf(b);
    auto* g = gridSequenzen_;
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
            optGewählt_->setEnabled(false);
        }
        optAlle_->setChecked(g_SQ_iAnzeige[b] == 0);
        optGewählt_->setChecked(g_SQ_iAnzeige[b] == 1);
        const bool all = g_SQ_iAnzeige[b] == 0;
        const auto& texts = showBaseTipClasses_ ? g_SQ_sSequenzGT[std::size_t(l)] : g_SQ_sSequenzZeichen[std::size_t(l)];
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
    if (g_SQ_nGridTopRow_ > 0) {
        if (g_SQ_nGridTopRow_ <= g->gridRowCount())
            g->scrollTo(g->model()->index(g_SQ_nGridTopRow_ - 1, 0), QAbstractItemView::PositionAtTop);
        g_SQ_nGridTopRow_ = 0;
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
    gridSequenzen_->setColumnCaption(filters::columns::kNehmen, l > 0 && c == powerOf3(l) ? QStringLiteral("-") : QStringLiteral("+"));
    optAlle_->setText(QStringLiteral("Alle (") + core::Format(l > 0 ? powerOf3(l) : 0, u"#,##0") + u')');
    optGewählt_->setText(QStringLiteral("Gewählt (") + core::Format(c, u"#,##0") + u')');
    if (c == 0 && !optAlle_->isChecked())
        optAlle_->setChecked(true);
    optGewählt_->setEnabled(c > 0);
    std::map<int, QRadioButton*> group{{0, optAlle_}, {1, optGewählt_}};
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
    const bool select = gridSequenzen_->columnCaption(filters::columns::kNehmen) == QLatin1String("+");
    SQ_Sequenzauswahl_Setzen(b, b, l, l, select);
    SQ_Belegte_Anzahl_dieser_SeqLng_Ermitteln_und_Anzeigen(b);
    emit selectionChanged(b);
}

void SequenceGrid::SQ_Sequenzauswahl_Übernehmen(int nZeile, int nSpalte)
{
    if (nSpalte != 1 || nZeile < 1 || nZeile > gridSequenzen_->gridRowCount())
        return;
    int b = g_BLOCKFILTER_iAktBlockNr[kKindSQ];
    SQ_Blocknummer_Prüfen(b);
    const int l = lengthOf(b);
    const int k = core::CIntChecked(core::parseInForce(gridSequenzen_->cellText(nZeile, filters::columns::kSEQNR)).value_or(0)).value_or(0);
    if (l == 0 || k < 1 || k > powerOf3(l))
        return;
    g_SQ_nGridTopRow_ = gridSequenzen_->rowAt(0) + 1;
    g_SQ_iSequenzAuswahl[b][l][k] = gridSequenzen_->cellChecked(nZeile, filters::columns::kNehmen) ? 1 : 0;
    SQ_Belegte_Anzahl_dieser_SeqLng_Ermitteln_und_Anzeigen(b);
    emit selectionChanged(b);
}

} // namespace filters
