#include "predictions/prediction_input_grids.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "predictions/input_validation.h"
#include "predictions/prediction_tables.h"
#include "widgets/control_tags.h"
#include "widgets/focus_entry.h"
#include "widgets/keyed_editor_delegate.h"
#include "predictions/grid_columns.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <cmath>

namespace predictions {

namespace {

const widgets::ColumnKey kTdz[3] = {columns::kTDZ1, columns::kTDZ0, columns::kTDZ2};
const widgets::ColumnKey kPrz[3] = {columns::kPRZ1, columns::kPRZ0, columns::kPRZ2};
const widgets::ColumnKey kQuo[3] = {columns::kQUO1, columns::kQUO0, columns::kQUO2};
const int kOutcome[3] = {1, 0, 2}; // column 1..3 -> outcome

int columnOf(const widgets::ColumnKey (&keys)[3], const widgets::ColumnKey& key)
{
    for (int c = 0; c < 3; ++c)
        if (keys[c] == key)
            return c + 1;
    return 0;
}

QString odds(double q) { return core::Format(q, u"#0.00"); }

// A book percentage outside 99,9 to 100,1 (or none) means the odds are not fair.
bool unfairPercent(const QString& fair)
{
    const double f = core::Val(QString(fair).replace(u',', u'.'));
    return f < 99.9 || f > 100.1;
}

int shownType()
{
    if (g_PROGNOSE_iPrognTab < 1 || g_PROGNOSE_iPrognTab > 6) {
        yvMsgBox(QStringLiteral("g_PROGNOSE_iPrognTab_T06"), vbOKOnly);
        g_PROGNOSE_iPrognTab = 1;
    }
    return g_PROGNOSE_iPrognTab;
}

widgets::DataGrid* inputGrid(QWidget* parent, const QString& name, const widgets::ColumnKey (&keys)[3], bool numberColumn,
                             widgets::ColumnKind kind)
{
    auto* g = new widgets::DataGrid(parent);
    g->setObjectName(name);
    if (numberColumn)
        g->addColumn(predictions::columns::kNR, QStringLiteral("Nr"), 300, widgets::ColumnKind::Text, Qt::AlignCenter);
    // Percentages and odds of a bet type shown as 1-2-X follow that order; the tendencies keep theirs.
    const bool order12X = numberColumn && g_WETTART_log12XDarstellung;
    for (int i = 0; i < 3; ++i) {
        const int c = order12X ? (i == 0 ? 0 : 3 - i) : i;
        g->addColumn(keys[c], u'-' + symbol(kOutcome[c]) + u'-', 450, kind, Qt::AlignCenter);
        g->setColumnEditable(keys[c], true);
        g->widenColumnFor(keys[c], QStringLiteral("99,99"));
    }
    return g;
}

// The last game whose weekday is not "XX" (cancelled); the last game when all are.
int lastPlayedGame(int n)
{
    for (int g = n; g >= 1; --g)
        if (g_SPIELPLAN_sSpieltag[g] != u"XX")
            return g;
    return n;
}

} // namespace

// Hands the keys typed into a cell editor of an input grid to the grids' key handling.

PredictionInputGrids::PredictionInputGrids(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameProzente"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    gridTendenzen = inputGrid(this, QStringLiteral("gridTendenzen"), kTdz, false, widgets::ColumnKind::Whole);
    gridProzentPrognose = inputGrid(this, QStringLiteral("gridProzentPrognose"), kPrz, true, widgets::ColumnKind::Whole);
    gridQuotenPrognose = inputGrid(this, QStringLiteral("gridQuotenPrognose"), kQuo, true, widgets::ColumnKind::Decimal);
    gridFairProzente = new widgets::DataGrid(this);
    gridFairProzente->setObjectName(QStringLiteral("gridFairProzente"));
    gridFairProzente->addColumn(predictions::columns::kFAIR, QStringLiteral("%"), 500, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    gridFairProzente->addColumn(predictions::columns::kPRZ, QString(), 300);
    gridFairProzente->widenColumnFor(predictions::columns::kFAIR, QStringLiteral("100,0"));
    gridFairProzente->setToolTip(QStringLiteral("Klick: faire Quoten für dieses Spiel errechnen"));
    for (auto* g : {gridTendenzen, gridProzentPrognose, gridQuotenPrognose, gridFairProzente}) {
        // Each grid shows all its columns and every game without scrolling.
        g->showRowsWithoutScrolling(predictions::games());
        g->setMinimumWidth(g->widthOfColumns());
        row->addWidget(g);
        g->installEventFilter(this);
    }
    for (auto* g : {gridTendenzen, gridProzentPrognose, gridQuotenPrognose}) {
        g->setItemDelegate(new widgets::KeyedEditorDelegate(
            g, [this, g](QWidget* editor, int key, Qt::KeyboardModifiers mods, const QString& text) {
                return inputKey(g, editor, key, mods, text);
            }));
        connect(g, &widgets::DataGrid::currentCellChanged, this, [this](int r, const widgets::ColumnKey&) {
            if (highlight_ && !filling_)
                highlight_(r);
        });
    }
    gridTendenzen->setVisible(g_WETTART_logDeutsch);

    connect(gridTendenzen, &widgets::DataGrid::cellEdited, this, [this](int r, const widgets::ColumnKey& k) { tendencyEdited(r, k); });
    connect(gridProzentPrognose, &widgets::DataGrid::cellEdited, this, [this](int r, const widgets::ColumnKey& k) { percentEdited(r, k); });
    connect(gridQuotenPrognose, &widgets::DataGrid::cellEdited, this, [this](int r, const widgets::ColumnKey&) { oddsEdited(r); });
    connect(gridFairProzente, &widgets::DataGrid::cellClicked, this, [this](int r, const widgets::ColumnKey&) { fairOdds(r); });
}

bool PredictionInputGrids::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        for (auto* g : {gridTendenzen, gridProzentPrognose, gridQuotenPrognose})
            if (watched == g) {
                auto* k = static_cast<QKeyEvent*>(event);
                if (inputKey(g, nullptr, k->key(), k->modifiers(), k->text()))
                    return true;
            }
    // Entering an input grid shows the prognosis it feeds. The focus coming back to a grid when
    // a box, a menu or another window closes is no entering.
    if (focus_ && widgets::focusEntered(event)) {
        if (watched == gridTendenzen)
            focus_(1);
        else if (watched == gridProzentPrognose)
            focus_(2);
        else if (watched == gridQuotenPrognose)
            focus_(3);
    }
    return QWidget::eventFilter(watched, event);
}

void PredictionInputGrids::showType()
{
    const int t = shownType();
    const int n = games();
    auto& p = fixtures::g_prediction;
    filling_ = true;
    for (auto* g : {gridTendenzen, gridProzentPrognose, gridQuotenPrognose, gridFairProzente}) {
        g->setLockUpdate(true);
        g->setRowCount(n);
    }
    for (int g = 1; g <= n; ++g) {
        const QString tdz = p.sTendenz[g];
        for (int c = 0; c < 3; ++c) {
            gridTendenzen->setCellText(g, kTdz[c], tdz.mid(c * 2, 1));
            gridProzentPrognose->setCellText(g, kPrz[c], p.vvProzent[t][g][kOutcome[c]]);
            gridQuotenPrognose->setCellText(g, kQuo[c], odds(p.vvQuote[t][g][kOutcome[c]]));
        }
        gridProzentPrognose->setCellText(g, predictions::columns::kNR, g_SPIELPLAN_sSpielnummer[g]);
        gridQuotenPrognose->setCellText(g, predictions::columns::kNR, g_SPIELPLAN_sSpielnummer[g]);
        gridFairProzente->setCellText(g, predictions::columns::kFAIR, p.vvFairProzent[t][g]);
    }
    for (auto* g : {gridTendenzen, gridProzentPrognose, gridQuotenPrognose, gridFairProzente}) {
        g->setLockUpdate(false);
        g->refresh();
    }
    placeFairButtons();
    filling_ = false;
}

QPushButton* PredictionInputGrids::cmdPrz(int game) const
{
    const int c = gridFairProzente->columnNumber(predictions::columns::kPRZ);
    if (game < 1 || game > gridFairProzente->gridRowCount())
        return nullptr;
    return qobject_cast<QPushButton*>(gridFairProzente->indexWidget(gridFairProzente->model()->index(game - 1, c - 1)));
}

// Refilling the rows drops the buttons of the cells; they are put back here.
void PredictionInputGrids::placeFairButtons()
{
    const int t = shownType();
    const int c = gridFairProzente->columnNumber(predictions::columns::kPRZ);
    for (int g = 1; g <= gridFairProzente->gridRowCount(); ++g) {
        QPushButton* b = cmdPrz(g);
        if (!b) {
            b = new QPushButton(QStringLiteral("F"));
            b->setObjectName(QStringLiteral("cmdPrz_%1").arg(g));
            b->setToolTip(QStringLiteral("Faire Quoten für Spiel %1 errechnen").arg(g));
            widgets::setTag(b, QStringLiteral("0,Für dieses Spiel die fairen Quoten errechnen und einsetzen"));
            connect(b, &QPushButton::clicked, this, [this, g] { fairOdds(g); });
            gridFairProzente->setIndexWidget(gridFairProzente->model()->index(g - 1, c - 1), b);
        }
        b->setEnabled(unfairPercent(fixtures::g_prediction.vvFairProzent[t][g]));
        const QString fair = fixtures::g_prediction.vvFairProzent[t][g];
        const QColor colour = fairPercentColour(core::Val(QString(fair).replace(u',', u'.')));
        if (gridFairProzente->cellBackColor(g, predictions::columns::kFAIR) != colour)
            gridFairProzente->setCellBackColor(g, predictions::columns::kFAIR, colour);
    }
}

QColor fairPercentColour(double x)
{
    // The bands in the order they are tested, bounds inclusive; between them stays magenta.
    const struct {
        double from, to;
        QColor colour;
    } bands[] = {
        {99.9, 100.1, QApplication::palette().color(QPalette::Button)}, // fair
        {100.2, 105, QColor(192, 255, 192)},
        {105.1, 120, QColor(0, 255, 0)},
        {95, 99.8, QColor(255, 224, 192)},
        {80, 94.9, QColor(255, 0, 0)},
    };
    for (const auto& b : bands)
        if (x >= b.from - 1e-9 && x <= b.to + 1e-9)
            return b.colour;
    return QColor(255, 0, 255);
}

void PredictionInputGrids::tell()
{
    if (changed_)
        changed_();
}

void PredictionInputGrids::tendencyEdited(int r, const widgets::ColumnKey& key)
{
    const int c = columnOf(kTdz, key);
    if (filling_ || c == 0 || r < 1 || r > games())
        return;
    auto& stored = fixtures::g_prediction.sTendenz[r];
    const QString typed = gridTendenzen->cellText(r, key).trimmed();
    filling_ = true;
    // One digit 1..8 per cell; anything else is refused and the stored tenth shown again.
    if (typed.size() != 1 || typed[0] < u'1' || typed[0] > u'8') {
        gridTendenzen->setCellText(r, key, stored.mid((c - 1) * 2, 1));
        filling_ = false;
        return;
    }
    int v[3];
    for (int k = 0; k < 3; ++k)
        v[k] = static_cast<int>(std::lround(core::Val(gridTendenzen->cellText(r, kTdz[k]))));
    const Tenths t = balancedTenths(v[0], v[1], v[2], c);
    const int out[3] = {t.h, t.d, t.a};
    for (int k = 0; k < 3; ++k)
        gridTendenzen->setCellText(r, kTdz[k], QString::number(out[k]));
    filling_ = false;
    const QString text = QString::number(t.h) + u'-' + QString::number(t.d) + u'-' + QString::number(t.a);
    if (text != stored) {
        stored = text;
        tell();
    }
}

void PredictionInputGrids::percentEdited(int r, const widgets::ColumnKey& key)
{
    const int c = columnOf(kPrz, key);
    if (filling_ || c == 0 || r < 1 || r > games())
        return;
    const int t = shownType();
    int v[3];
    for (int k = 0; k < 3; ++k)
        v[k] = static_cast<int>(std::lround(core::Val(gridProzentPrognose->cellText(r, kPrz[k]))));
    const Percents p = balancedPercents(v[0], v[1], v[2], c);
    const int out[3] = {p.p1, p.p0, p.p2};
    bool stored = false;
    filling_ = true;
    for (int k = 0; k < 3; ++k) {
        const QString text = QString::number(out[k]);
        gridProzentPrognose->setCellText(r, kPrz[k], text);
        QString& cell = fixtures::g_prediction.vvProzent[t][r][kOutcome[k]];
        if (cell != text)
            cell = text, stored = true;
    }
    filling_ = false;
    if (stored)
        tell();
}

void PredictionInputGrids::oddsEdited(int r)
{
    if (filling_ || r < 1 || r > games())
        return;
    const int t = shownType();
    bool stored = false;
    filling_ = true;
    for (int k = 0; k < 3; ++k) {
        const double q = acceptedOdds(core::Val(gridQuotenPrognose->cellText(r, kQuo[k]).replace(u',', u'.')));
        const QString text = odds(q);
        gridQuotenPrognose->setCellText(r, kQuo[k], text);
        double& cell = fixtures::g_prediction.vvQuote[t][r][kOutcome[k]];
        const double shown = core::Val(QString(text).replace(u',', u'.'));
        if (cell != shown)
            cell = shown, stored = true;
    }
    showFair(r);
    filling_ = false;
    if (stored)
        tell();
}

// The book percentage of the game's odds as the fair-percentage column shows it.
void PredictionInputGrids::showFair(int g)
{
    const int t = g_PROGNOSE_iPrognTab;
    const double* q = fixtures::g_prediction.vvQuote[t][g];
    if (q[0] > 0 && q[1] > 0 && q[2] > 0)
        fixtures::g_prediction.vvFairProzent[t][g] = core::Format(100.0 / (1 / q[0] + 1 / q[1] + 1 / q[2]), u"#0.0");
    gridFairProzente->setCellText(g, predictions::columns::kFAIR, fixtures::g_prediction.vvFairProzent[t][g]);
    placeFairButtons();
}

void PredictionInputGrids::fairOdds(int game)
{
    const int n = games();
    const int t = shownType();
    auto& p = fixtures::g_prediction;
    int von = 1, bis = n;
    if (game == 0) {
        bool unfair = false;
        for (int g = 1; g <= n; ++g)
            unfair = unfair || unfairPercent(p.vvFairProzent[t][g]);
        QStringList z{QString(), QStringLiteral("Für die Prognose mit Buchmacherquoten ist es empfehlenswert, dass diese nur mit"),
                      QStringLiteral("fairen Quoten erstellt wird. Faire Quoten sind Quoten, bei denen der Buchmacher"),
                      QStringLiteral("nichts verdient. Der Bereich von 99,9% bis 100,1% wird von Kelvora als fair betrachtet."),
                      QString(),
                      QStringLiteral("Die Quoten können so umgerechnet werden, dass es in allen Spielpaarungen eine"),
                      QStringLiteral("Ausschüttung von in etwa 100 Prozent gibt."),
                      QString(),
                      QStringLiteral("Sollen für alle Spiele die fairen Quoten errechnet werden? ")};
        if (!unfair) {
            yvMsgBoxText(QStringLiteral("Alle Quoten entsprechen fairen Quoten"), vbOKOnly, QStringLiteral("Keine Umrechnung möglich"));
            return;
        }
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo, QStringLiteral("Buchmacherquoten umrechnen auf faire Quoten")) != vbYes)
            return;
    } else if (game >= 1 && game <= n) {
        const double* q = p.vvQuote[t][game];
        const FairRow f = fairRow(q[1], q[0], q[2]);
        const QString vorher = fairRowText(q[1], q[0], q[2], p.vvFairProzent[t][game]);
        const QString nachher = fairRowText(f.q1, f.q0, f.q2, core::Format(f.percent, u"#0.0"));
        if (vorher != nachher) {
            QStringList z{QString(), QStringLiteral("Im Spiel Nr. ") + QString::number(game) + QStringLiteral(" können die Quoten"),
                          QStringLiteral("durch faire Quoten ersetzt werden:"), QString(),
                          QStringLiteral("Vorher:    ") + vorher, QStringLiteral("Nachher:  ") + nachher, QString(),
                          QStringLiteral("Sollen die fairen Quoten eingesetzt werden?")};
            if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo, QStringLiteral("Umrechnung auf faire Quoten")) != vbYes)
                return;
        } else {
            QStringList z{QString(), QStringLiteral("Für dieses Spiel ist keine Änderung bzw. Umrechnung bei den"), QStringLiteral("Quoten erforderlich.")};
            yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Das sind bereits faire Quoten!"));
        }
        von = bis = game;
    } else if (game != 16) {
        return;
    }
    if (focus_)
        focus_(3);
    for (int g = von; g <= bis; ++g) {
        double* q = p.vvQuote[t][g];
        const FairRow f = fairRow(q[1], q[0], q[2]);
        q[1] = f.q1, q[0] = f.q0, q[2] = f.q2;
        p.vvFairProzent[t][g] = core::Format(f.percent, u"#0.0");
    }
    showType();
    tell();
}

bool PredictionInputGrids::inputKey(widgets::DataGrid* grid, QWidget* editor, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text)
{
    const int id = grid == gridTendenzen ? 1 : grid == gridProzentPrognose ? 2 : grid == gridQuotenPrognose ? 3 : 0;
    const widgets::ColumnKey(&keys)[3] = id == 1 ? kTdz : id == 2 ? kPrz : kQuo;
    // The position among the three value columns as shown (1-2-X lists show them in that order).
    const int c = id && columnOf(keys, grid->currentColumnKey()) ? grid->columnNumber(grid->currentColumnKey()) - (id == 1 ? 0 : 1) : 0;
    const int r = grid->currentRowNumber();
    if (c == 0 || r < 1)
        return false;
    bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (id == 1 && !tab && key != Qt::Key_Escape && key != Qt::Key_Backspace) {
        // One tenth per cell: a digit 1..8 fills the cell and moves on, anything else is dropped.
        if (text.size() != 1 || text[0] < u'1' || text[0] > u'8')
            return !text.isEmpty();
        if (!editor) {
            grid->edit(grid->currentIndex());
            editor = grid->indexWidget(grid->currentIndex());
        }
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(text);
        else
            grid->setCellText(r, grid->currentColumnKey(), text);
        tab = true;
    }
    if (!tab)
        return false;
    if (editor)
        static_cast<widgets::KeyedEditorDelegate*>(grid->itemDelegate())->finish(editor);
    const bool back = key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
    const int n = games();
    const ChainCell to = tabTarget(id, grid->currentRowNumber(), c, back, n, g_WETTART_logDeutsch, lastPlayedGame(n));
    moveTo(to.grid, to.row, to.column);
    return true;
}

void PredictionInputGrids::moveTo(int grid, int row, int column)
{
    if (grid < 0) {
        if (highlight_)
            highlight_(0);
        return;
    }
    if (grid == 0) {
        if (highlight_)
            highlight_(row);
        if (backOut_)
            backOut_(row);
        return;
    }
    widgets::DataGrid* g = grid == 1 ? gridTendenzen : grid == 2 ? gridProzentPrognose : gridQuotenPrognose;
    if (!g->isVisibleTo(this) && grid == 1) // a hidden tendency grid (not German) is passed over
        return moveTo(0, lastPlayedGame(games()), 2);
    g->setFocus(Qt::TabFocusReason);
    g->setCurrentCell(row, g->columnKey(column + (grid == 1 ? 0 : 1)));
    if (highlight_)
        highlight_(row);
    g->edit(g->currentIndex());
}

} // namespace predictions

