/*
 * Lists the played rows that reach a chosen number of hits or chances, one line per row with its
 * signs, winnings, p-value and odds. TIPPREIHEN_GridGewinnauswertung_Anzeigen does the work: it
 * builds the hit table, selects the rows into records_, writes the list file and gives the grid a
 * line count with fillLine as callback, so cell contents are made on request. Searching runs over
 * records_ too, and a search in one column takes its text from searchedText. The global
 * g_TIPPREIHEN_logGewinnauswertungAktuell marks the list as current and is reset by
 * TIPPREIHEN_GridGewinnauswertung_Leeren.
 */
#include "evaluation/win_evaluation_view.h"
#include "platform/codec.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/startup_tables.h"
#include "core/utilities.h"
#include "evaluation/line_search.h"
#include "evaluation/tip_row_cells.h"
#include "evaluation/view_colours.h"
#include "filters/probability_filter.h"
#include "fixtures/prediction_state.h"
#include "predictions/prediction_tables.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include "core/control_hints.h"
#include "widgets/control_tags.h"
#include "widgets/twips.h"
#include "widgets/palette.h"
#include "evaluation/grid_columns.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace evaluation {

namespace {

using platform::kCrLf;

// Above this many played rows the user is told to wait before the rows are walked.
constexpr std::int64_t kWaitHintRows = 19683;


// The background of a column's cells where the line sets none: identification grey, hits and
// chance yellow, the figures the info background; separators keep the grid's own.
Colour columnBack(const widgets::ColumnKey& key)
{
    if (key == columns::kReihennr || key == columns::kSchein || key == columns::kTippfeld || key == columns::kPosNr)
        return kButtonFace;
    if (key == columns::kTreffer || key == columns::kChance)
        return kYellow;
    const QString& text = key.text();
    if (key == columns::kGEWINN || key == columns::kPWERT || text.startsWith(QLatin1String("TZ_ANZ"))
        || text.startsWith(QLatin1String("GT_ANZ")) || text.startsWith(QLatin1String("QUOTE")))
        return kInfoBackground;
    // 0 means no colour of its own, and fillLine passes over such columns; the game columns end
    // here as well as the separators.
    return 0;
}

} // namespace

WinEvaluationView::~WinEvaluationView()
{
    // Both callbacks capture this and read records_. The grid is a child widget and is deleted
    // only by the QWidget base, after this class's members are gone, so it must lose them first.
    gridGewinnauswertung->setVirtualRows(0, {});
    gridGewinnauswertung->setSearchFunction({});
}

WinEvaluationView::WinEvaluationView(QWidget* parent)
    : QWidget(parent), gridGewinnauswertung(new widgets::DataGrid(this)), txtGWAnzAbTrf(new QSpinBox(this)),
      txtGWAnzTippfelder(new QSpinBox(this)), lblGWAnzAbTrf(new QLabel(QStringLiteral("Treffer ab"), this)),
      lblNixDaHinweisGW(new QLabel(QStringLiteral("Es gibt zurzeit keine Trefferreihen"), this)),
      txtTippreihenAuswahlGW(new QLabel(this)), lblCaption(new QLabel(this))
{
    txtGWAnzAbTrf->setRange(0, 16);
    txtGWAnzAbTrf->setValue(10);
    txtGWAnzTippfelder->setRange(1, 50);
    txtGWAnzTippfelder->setValue(12);
    txtGWAnzAbTrf->setMaximumWidth(widgets::twipsToPixels(900));
    txtGWAnzTippfelder->setMaximumWidth(widgets::twipsToPixels(900));
    lblGWAnzAbTrf->setObjectName(QStringLiteral("lblGWAnzAbTrf"));
    gridGewinnauswertung->setObjectName(QStringLiteral("gridGewinnauswertung"));
    txtGWAnzAbTrf->setObjectName(QStringLiteral("txtGWAnzAbTrf"));
    txtGWAnzTippfelder->setObjectName(QStringLiteral("txtGWAnzTippfelder"));
    lblNixDaHinweisGW->setObjectName(QStringLiteral("lblNixDaHinweisGW"));
    txtTippreihenAuswahlGW->setObjectName(QStringLiteral("txtTippreihenAuswahlGW"));
    widgets::setTag(txtGWAnzAbTrf, QStringLiteral("0,Anzahl der Treffer oder Trefferchancen"));
    widgets::setTag(txtGWAnzTippfelder, QStringLiteral("0,Anzahl der Tippfelder je Tippschein"));
    widgets::setTag(gridGewinnauswertung, QStringLiteral("0,Tippreihen mit Treffern und Chancen"));
    connect(gridGewinnauswertung, &widgets::DataGrid::cellEntered, this, [this](int, const widgets::ColumnKey& key) {
        core::showHint(widgets::tag(gridGewinnauswertung));
        emit listCellEntered(key);
    });
    auto* inputs = new QGridLayout;
    const char* const captions[] = {"", "Treffer", "Scheine", "mind.", "genau"};
    const char* const optionHints[] = {"", "0,Auflistung geordnet nach Treffern und Chancen", "0,Auflistung geordnet nach Scheinen",
                                       "0,Tippreihen mit mindestens so vielen Treffern oder Chancen",
                                       "0,Tippreihen mit genau so vielen Treffern oder Chancen"};
    auto* order = new QWidget(this);
    auto* range = new QWidget(this);
    auto* orderBox = new QHBoxLayout(order);
    auto* rangeBox = new QHBoxLayout(range);
    // Starts at 1 so that captions, hints, object names and the option array share one number.
    // Radio buttons exclude each other within one parent: 1 and 2 choose the order, 3 and 4 the
    // range, and the two pairs stay independent.
    for (int i = 1; i <= 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(captions[i]), i <= 2 ? order : range);
        o->setObjectName(QStringLiteral("optGWTippreihenAnzeige_%1").arg(i));
        optGWTippreihenAnzeige[i] = o;
        widgets::setTag(o, QString::fromUtf8(optionHints[i]));
        (i <= 2 ? orderBox : rangeBox)->addWidget(o);
        // clicked comes from a click, not from setChecked, so presets made in code do not rebuild
        // the list.
        connect(o, &QRadioButton::clicked, this, [this, i] {
            if (i == 3)
                lblGWAnzAbTrf->setText(QStringLiteral("Treffer ab"));
            else if (i == 4)
                lblGWAnzAbTrf->setText(QStringLiteral("Treffer ="));
            TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
        });
    }
    optGWTippreihenAnzeige[1]->setChecked(true);
    optGWTippreihenAnzeige[3]->setChecked(true);
    inputs->addWidget(lblGWAnzAbTrf, 0, 0);
    inputs->addWidget(txtGWAnzAbTrf, 0, 1);
    inputs->addWidget(range, 0, 2);
    inputs->addWidget(new QLabel(QStringLiteral("Tippfelder"), this), 1, 0);
    inputs->addWidget(txtGWAnzTippfelder, 1, 1);
    inputs->addWidget(order, 1, 2);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addLayout(inputs);
    box->addWidget(lblCaption);
    box->addWidget(txtTippreihenAuswahlGW);
    box->addWidget(lblNixDaHinweisGW);
    box->addWidget(gridGewinnauswertung, 1);
    fixtureSource_ = [] { return fromFixtureList(); };
    const auto choiceChanged = [this] { emit rowDisplayChanged(rowsFromHitsOn(), rowsHitCount()); };
    gridGewinnauswertung->setSearchFunction(
        [this](const widgets::ColumnKey& key, const QString& text, int from, int to) { return searchLines(key, text, from, to); });
    // toggled on one button covers both directions, because choosing "genau" switches "mind." off.
    connect(optGWTippreihenAnzeige[3], &QRadioButton::toggled, this, choiceChanged);
    // A new number only reports the choice; the list itself is rebuilt through the rule installed
    // by setTypingRule.
    connect(txtGWAnzAbTrf, &QSpinBox::valueChanged, this, choiceChanged);
}

QString WinEvaluationView::listFilePath()
{
    // The name is appended without a separator, so the folder must end with one.
    return g_WETTART_sTippOrdner + QStringLiteral("GEWINNREIHEN.TRF");
}

void WinEvaluationView::TIPPREIHEN_Tippfelder_Je_Schein_Einlesen(const QString& sFelder)
{
    // Presets are set without starting the boxes' change handling.
    const QSignalBlocker blockFields(txtGWAnzTippfelder);
    const QSignalBlocker blockHits(txtGWAnzAbTrf);
    // Text that is no number, and 0 or less, gives the default of 12; the box itself cuts anything
    // above 50.
    txtGWAnzTippfelder->setValue(sFelder.toInt() > 0 ? sFelder.toInt() : 12);
    // The fewest hits that still win: 13 games with 4 ranks give 10.
    txtGWAnzAbTrf->setValue(g_WETTART_iAnzSpiele - g_WETTART_iAnzRaenge + 1);
    optGWTippreihenAnzeige[1]->setChecked(true);
    optGWTippreihenAnzeige[3]->setChecked(true);
    // Set by hand because the label otherwise changes in the clicked handler, which setChecked
    // does not start.
    lblGWAnzAbTrf->setText(QStringLiteral("Treffer ab"));
}

void WinEvaluationView::layoutColumns()
{
    // Adds one column to the grid and its background to columnBack_, so both keep the same
    // numbering; a column added past this helper would shift the colours.
    const auto add = [&](const widgets::ColumnKey& key, const QString& caption, int width) {
        gridGewinnauswertung->addColumn(key, caption, width, widgets::ColumnKind::Text, Qt::AlignCenter);
        gridGewinnauswertung->setColumnHeaderLook(key, widgets::kPanelBlue, QColor(Qt::black), true);
        columnBack_.push_back(columnBack(key));
    };
    // Slot 0 stays unused, as grid columns count from 1.
    columnBack_.assign(1, 0);
    QFont bold = gridGewinnauswertung->font();
    bold.setBold(true);
    gridGewinnauswertung->setFont(bold);
    add(columns::kReihennr, QStringLiteral("Reihe"), 900);
    add(columns::kSchein, QStringLiteral("Schein"), 800);
    add(columns::kTippfeld, QStringLiteral("Nr"), 250);
    add(columns::kZW0, QString(), 75);
    YV_Spielnummern_Vorbelegen();
    // All 15 game columns are made whatever the bet type; those past its number of games are
    // hidden at the end. The caption is the last character, so game number 12 shows as 2.
    for (int g = 1; g <= 15; ++g)
        add(widgets::ColumnKey::numbered(u"Tipp", g), g_SPIELPLAN_sSpielnummer[std::size_t(g)].right(1), 250);
    add(columns::kZW1, QString(), 75);
    add(columns::kTreffer, QStringLiteral("T"), 250);
    add(columns::kChance, QStringLiteral("C"), 250);
    add(columns::kZW2, QString(), 75);
    add(columns::kGEWINN, QStringLiteral("Gewinn €"), 1200);
    // Room for a first-rank win in the millions in the bold font of the list.
    const int winWidth = QFontMetrics(bold).horizontalAdvance(QStringLiteral("0.000.000,00")) + 12;
    // columnNumber counts from 1 but the width calls from 0, hence the minus 1. The width is only
    // raised here, never cut.
    const int winColumn = gridGewinnauswertung->columnNumber(columns::kGEWINN) - 1;
    gridGewinnauswertung->setColumnWidth(winColumn, std::max(gridGewinnauswertung->columnWidth(winColumn), winWidth));
    // Row, slip and position numbers of the largest tip (3^15 rows, a row a slip) in the same font.
    const int numberWidth = QFontMetrics(bold).horizontalAdvance(QStringLiteral("14348907")) + 12;
    for (const widgets::ColumnKey& key : {columns::kReihennr, columns::kSchein}) {
        const int c = gridGewinnauswertung->columnNumber(key) - 1;
        gridGewinnauswertung->setColumnWidth(c, std::max(gridGewinnauswertung->columnWidth(c), numberWidth));
    }
    add(columns::kZW3, QString(), 75);
    add(columns::kTZ_ANZ_1, QStringLiteral("1"), 250);
    add(columns::kTZ_ANZ_0, g_WETTART_sTippzeichen[0], 250);
    add(columns::kTZ_ANZ_2, QStringLiteral("2"), 250);
    add(columns::kZW4, QString(), 75);
    add(columns::kGT_ANZ_A, g_TIPP_sGrundtippZeichen[1], 250);
    add(columns::kGT_ANZ_B, g_TIPP_sGrundtippZeichen[2], 250);
    add(columns::kGT_ANZ_C, g_TIPP_sGrundtippZeichen[3], 250);
    add(columns::kZW5, QString(), 75);
    add(columns::kPWERT, QStringLiteral("p-Wert"), 900);
    const char* const ranks[] = {"1. Rang", "2. Rang", "3. Rang", "4. Rang", "5. Rang", "6.Rang", "7.Rang"};
    for (int k = 1; k <= 7; ++k)
        add(widgets::ColumnKey::numbered(u"QUOTE", k), QString::fromLatin1(ranks[k - 1]), 1150);
    add(columns::kPosNr, QStringLiteral("ID"), 900);
    const int idColumn = gridGewinnauswertung->columnNumber(columns::kPosNr) - 1;
    gridGewinnauswertung->setColumnWidth(idColumn, std::max(gridGewinnauswertung->columnWidth(idColumn), numberWidth));
    // Hidden rather than left out, so their keys still lead to a column.
    for (int k = 2; k <= 7; ++k)
        gridGewinnauswertung->setColumnVisible(widgets::ColumnKey::numbered(u"QUOTE", k), false);
    gridGewinnauswertung->setColumnVisible(columns::kQUOTE1, g_WETTART_iAnzRaenge >= 1);
    for (int g = g_WETTART_iAnzSpiele + 1; g <= 15; ++g)
        gridGewinnauswertung->setColumnVisible(widgets::ColumnKey::numbered(u"Tipp", g), false);
}

void WinEvaluationView::TIPPREIHEN_GridGewinnauswertung_Leeren()
{
    // The grid lets go of its lines first, because fillLine reads records_; the columns stay for
    // the next display.
    gridGewinnauswertung->setVirtualRows(0, {});
    records_.clear();
    g_TIPPREIHEN_logGewinnauswertungAktuell = false;
    emit listChanged(0);
}

void WinEvaluationView::TIPPREIHEN_GridGewinnauswertung_Anzeigen(bool logNeu)
{
    // logNeu forces a rebuild: without it a list still marked current is left as it is.
    if (logNeu)
        TIPPREIHEN_GridGewinnauswertung_Leeren();
    // A hidden view is not filled; after clearing, the flag stays reset, so the work is done at
    // the next call with the view visible.
    if (!isVisible() || g_TIPPREIHEN_logGewinnauswertungAktuell)
        return;
    const FixtureCells cells = fixtureSource_();
    TIPPREIHEN_Treffertabelle_Aufbauen(cells, colourHits_());
    const int o = g_TIPPREIHEN_iAnzOffeneSpiele;
    g_TIPPREIHEN_dEinsatzFaktor = stakeFactor(stake_);
    // The p-value and odds columns use the tip's prognosis table as its options name it now
    // (an incomplete choice keeps the number it has).
    if (g_PROGNOSE_iOptionNr == 1 || ((g_PROGNOSE_iOptionNr == 2 || g_PROGNOSE_iOptionNr == 3) && g_PROGNOSE_iTabellenNr >= 1
                                      && g_PROGNOSE_iTabellenNr <= 6))
        g_PROGNOSE_iTabElementNr = PROGNOSE_FUNC_iPrognTabElementNr_Ermitteln(g_PROGNOSE_iOptionNr, g_PROGNOSE_iTabellenNr, QString());
    lblNixDaHinweisGW->show();
    records_.clear();
    // A large tip shows in twelfths how far its list is: eight for the walks over the rows,
    // three for the list file, one for the grid. The window takes no turn meanwhile. The hint
    // line keeps what it tells (unsaved changes): the list's own hint says what runs.
    core::Progress& progress = progress_ ? *progress_ : core::noProgress();
    const bool showProgress = g_TIPP_nAnzTippsGespielt > kWaitHintRows;
    if (showProgress) {
        progress.setRange(12);
        progress.setValue(0);
        progress.setBarVisible(true);
    }
    // Maps the finished part of one stage onto its share of the bar: the selection half done gives
    // 0 + int(8 * 0.5) = 4, the file half written 8 + int(3 * 0.5) = 9. Small tips do not touch
    // the bar.
    const auto twelfths = [&progress, showProgress](int from, int width, double part) {
        if (showProgress)
            progress.setValue(from + int(width * std::clamp(part, 0.0, 1.0)));
    };
    if (g_TIPP_nAnzTippsGespielt == 0) {
        lblNixDaHinweisGW->setText(QStringLiteral("Es sind zurzeit keine Tippreihen mit Treffer/Chancen vorhanden"));
    } else {
        if (g_TIPP_nAnzTippsGespielt > kWaitHintRows) {
            lblNixDaHinweisGW->setText((o > 0 ? QStringLiteral("Die Tippreihen mit Treffern und Chancen werden ermittelt -")
                                              : QStringLiteral("Die Tippreihen mit Treffern werden ermittelt -"))
                                       + kCrLf + QStringLiteral("bitte warten ..."));
            // The hint has just grown to two lines: the layout gives it the room now, and repaint
            // draws at once, since a normal update would wait until the rows have been walked.
            if (layout())
                layout()->activate();
            lblNixDaHinweisGW->repaint();
        }
        const int T = txtGWAnzAbTrf->value();
        const bool mind = optGWTippreihenAnzeige[3]->isChecked();
        // The third argument is true unless the order by slips is chosen; max(all, 1) keeps the
        // progress division off zero.
        records_ = selectWinRows(T, mind, !optGWTippreihenAnzeige[2]->isChecked(), rowsPerSlip(txtGWAnzTippfelder->value()),
                                 [&](std::size_t done, std::size_t all) { twelfths(0, 8, double(done) / double(std::max<std::size_t>(all, 1))); });
        if (records_.empty())
            lblNixDaHinweisGW->setText(winNoRowsHint(o, optGWTippreihenAnzeige[4]->isChecked(), txtGWAnzAbTrf->text()));
        else
            lblNixDaHinweisGW->hide();
    }
    // The call is made for an empty selection too; only a missing tip folder skips it.
    if (!g_WETTART_sTippOrdner.isEmpty())
        writeListFile(listFilePath(), records_,
                      [&](qint64 written, qint64 all) { twelfths(8, 3, double(written) / double(std::max<qint64>(all, 1))); });
    twelfths(11, 1, 0);
    txtTippreihenAuswahlGW->setText(core::Format(double(records_.size()), u"#,##0") + u' ' + winUnitText(int(records_.size()), o));
    // Columns are created at the first display; clearing the list removes only its lines.
    if (gridGewinnauswertung->gridColumnCount() == 0)
        layoutColumns();
    // Either the row number or the slip and field number identify a line; both ways exist as
    // columns and only one is shown.
    gridGewinnauswertung->setColumnVisible(columns::kReihennr, !g_WETTART_logTippscheindruck);
    gridGewinnauswertung->setColumnVisible(columns::kZW0, !g_WETTART_logTippscheindruck);
    gridGewinnauswertung->setColumnVisible(columns::kSchein, g_WETTART_logTippscheindruck);
    gridGewinnauswertung->setColumnVisible(columns::kTippfeld, g_WETTART_logTippscheindruck);
    lblCaption->setText(winCaption(o));
    TIPPREIHEN_Spieltexte_Aufbauen(cells);
    TIPPREIHEN_Treffertexte_Aufbauen();
    // The grid gets a line count and a callback instead of contents. Hit table, texts, records_
    // and columns all have to stand before this, as fillLine may be called from here on.
    gridGewinnauswertung->setVirtualRows(int(records_.size()), [this](int line, std::vector<widgets::GridCell>& c) { fillLine(line, c); });
    if (!records_.empty())
        gridGewinnauswertung->setCurrentCell(1, g_WETTART_logTippscheindruck ? columns::kSchein : columns::kReihennr);
    if (showProgress) {
        progress.setValue(12);
        progress.setBarVisible(false);
    }
    // Set for an empty result as well, so calls without logNeu do nothing until the flag is reset.
    g_TIPPREIHEN_logGewinnauswertungAktuell = true;
    emit listChanged(int(records_.size()));
}

// Builds the text of a single cell without the rest of its line. fillLine uses it while the grid
// is searching a column, so what is returned here is what the search gets to see.
QString WinEvaluationView::searchedText(const widgets::ColumnKey& key, const TrfRecord& rec) const
{
    const std::int32_t r = rec.nPosNr;
    const LinePlace place{rec.nLfdNr, rec.nScheinNr, rec.iTippfeld};
    if (key == columns::kPosNr)
        return QString::number(r);
    if (key == columns::kGEWINN) {
        // Column 21 of the shared row cells holds the hit count, as in fillLine. Without a
        // winnings figure the text is empty.
        const auto w = rowWinnings(vvTipp.row(r), tipRowCellText(21, r, place).toInt(), nullptr);
        return w ? core::Format(*w, u"#,##0.00") : QString();
    }
    const bool quote = key.text().startsWith(QLatin1String("QUOTE"));
    if (quote || key == columns::kPWERT) {
        // Eight slots, so that rank 1 to 7 is its own index; weight[1] is the figure shown as
        // p-value.
        double weight[8] = {}, odds[8] = {};
        WQ_PWert_Und_Quoten_Je_Rang_Errechnen(r, nullptr, weight, odds, g_WETTART_iAnzRaenge, std::clamp(g_PROGNOSE_iTabElementNr, 0, 13));
        if (!quote)
            return core::Format(weight[1], u"#,##0.00");
        // The rank is read from the key: QUOTE3 leaves 3 after five characters. Text that is no
        // number gives 0 and so an empty result.
        const int k = key.text().mid(5).toInt();
        return k >= 1 && k <= 7 ? core::Format(odds[k], k == 1 ? u"#,##0" : u"#,##0.00") : QString();
    }
    const auto& keys = tipRowKeys();
    // The place in the key list is also the cell number tipRowCellText expects; a key not in the
    // list gives an empty text.
    for (int i = 1; i <= kTipRowColumns; ++i)
        if (keys[std::size_t(i)] == key)
            return tipRowCellText(i, r, place);
    return QString();
}

std::optional<int> WinEvaluationView::searchLines(const widgets::ColumnKey& key, const QString& text, int fromLine, int toLine) const
{
    return findWinLine(records_, key, text, fromLine, toLine);
}

// Fills one requested line. out is indexed by grid column, counted from 1; the shared cells come
// first, then the columns with their own text, and the column background last.
void WinEvaluationView::fillLine(int line, std::vector<widgets::GridCell>& out)
{
    // A line outside records_ leaves the cells as they came.
    if (line < 1 || line > int(records_.size()))
        return;
    const TrfRecord& rec = records_[std::size_t(line - 1)];
    const std::int32_t r = rec.nPosNr;
    // The record's row number indexes vvTipp directly, so a number outside 1..lastRow must not get
    // further.
    if (r <= 0 || r > vvTipp.lastRow())
        return;
    // A search reads one column of many lines: only that text is built.
    if (const int c = gridGewinnauswertung->gridModel()->searchColumn(); c > 0 && c < int(out.size())) {
        out[std::size_t(c)].text = searchedText(gridGewinnauswertung->columnKey(c), rec);
        return;
    }
    RowCells cells;
    fillTipRowCells(cells, r, {rec.nLfdNr, rec.nScheinNr, rec.iTippfeld}, g_WETTART_logTippscheindruck);
    // Writes text and tooltip by key. A column that is missing or beyond out is passed over, and a
    // call without tip clears the tooltip the shared cells may have left.
    const auto set = [&](const widgets::ColumnKey& key, const QString& text, const QString& tip = QString()) {
        const int c = gridGewinnauswertung->columnNumber(key);
        if (c > 0 && c < int(out.size())) {
            out[std::size_t(c)].text = text;
            out[std::size_t(c)].toolTip = tip;
        }
    };
    // The cells the two grids share, by key.
    const auto& keys = tipRowKeys();
    // The p-value and the odds are left out here because they are computed below with the current
    // prognosis table.
    for (int i = 1; i <= kTipRowColumns; ++i) {
        const int c = gridGewinnauswertung->columnNumber(keys[std::size_t(i)]);
        if (c <= 0 || c >= int(out.size()) || keys[std::size_t(i)].text().startsWith(QLatin1String("QUOTE"))
            || keys[std::size_t(i)] == columns::kPWERT)
            continue;
        out[std::size_t(c)].text = cells[std::size_t(i)].text;
        out[std::size_t(c)].toolTip = cells[std::size_t(i)].tip;
        // 0 leaves the colour invalid, which is the sign for the last loop to apply the column's
        // own.
        if (cells[std::size_t(i)].back != 0)
            out[std::size_t(c)].backColor = toQColor(cells[std::size_t(i)].back);
    }
    const int h = cells[21].text.toInt();
    // Taken from the box as it stands when the line is requested, not from the time of the
    // selection.
    const QString felder = txtGWAnzTippfelder->text();
    // Slot 0 stays empty, the sentences start at 1. One field per slip has its own singular
    // wording.
    QString place[4] = {QString(),
                        QStringLiteral("Diese Tippreihe befindet sich im ") + cells[3].text + QStringLiteral(". Tippfeld des ") + cells[2].text
                            + QStringLiteral(". Tippscheins.") + kCrLf,
                        QStringLiteral("Diese Angabe beruht auf der obigen Eingabe, dass auf den"),
                        felder.toInt() == 1 ? QStringLiteral("Tippscheinen nur jeweils ein Tippfeld bedruckt wurde.")
                                            : QStringLiteral("Tippscheinen jeweils ") + felder + QStringLiteral(" Tippfelder gedruckt wurden.")};
    const QString placeTip = YV_FUNC_sZeilen_Verbinden(std::span<QString>(place, 4), 0);
    set(columns::kSchein, cells[2].text, placeTip);
    set(columns::kTippfeld, cells[3].text, placeTip);
    bool bonus = false;
    const auto w = rowWinnings(vvTipp.row(r), h, &bonus);
    set(columns::kGEWINN, w ? core::Format(*w, u"#,##0.00") : QString());
    // The Austrian bonus shows on games 1 to 5 when hits are coloured.
    if (bonus && colourHits_())
        for (int g = 1; g <= 5; ++g)
            if (const int c = gridGewinnauswertung->columnNumber(widgets::ColumnKey::numbered(u"Tipp", g)); c > 0 && c < int(out.size()))
                out[std::size_t(c)].backColor = QColor(0, 192, 192);
    // Bold blue marks a final win: it is used only when no game is open; before that the figure is
    // plain black.
    if (const int c = gridGewinnauswertung->columnNumber(columns::kGEWINN); c > 0 && c < int(out.size())) {
        out[std::size_t(c)].bold = g_TIPPREIHEN_iAnzOffeneSpiele == 0;
        out[std::size_t(c)].foreColor = g_TIPPREIHEN_iAnzOffeneSpiele == 0 ? QColor(0, 0, 255) : QColor(Qt::black);
    }
    double weight[8] = {}, odds[8] = {};
    // One call yields the p-value and the odds of the ranks, from the same table number that
    // searchedText uses.
    WQ_PWert_Und_Quoten_Je_Rang_Errechnen(r, nullptr, weight, odds, g_WETTART_iAnzRaenge, std::clamp(g_PROGNOSE_iTabElementNr, 0, 13));
    set(columns::kPWERT, core::Format(weight[1], u"#,##0.00"), TIPPREIHEN_FUNC_sPWertErklärung(r));
    set(columns::kQUOTE1, core::Format(odds[1], u"#,##0"),
        QStringLiteral("Für jede Tippreihe kann man berechnen, was sie im 1. Rang") + kCrLf + QStringLiteral("theoretisch für eine Quote bringen würde. ")
            + kCrLf + kCrLf + QStringLiteral("Zuerst wird die Wahrscheinlichkeit mittels p-Wert errechnet.") + kCrLf + TIPPREIHEN_FUNC_sPWertErklärung(r)
            + kCrLf + TIPPREIHEN_FUNC_sQuote1Erklärung(r));
    for (int k = 2; k <= 6; ++k)
        set(widgets::ColumnKey::numbered(u"QUOTE", k), core::Format(odds[k], u"#,##0.00"),
            QStringLiteral("Quotenerrechnung aufgrund ") + kCrLf + QStringLiteral("der Auswahl im Tipp-Plan") + kCrLf
                + g_PROGNOSE_sTabellenName[std::size_t(std::clamp(g_PROGNOSE_iTabElementNr, 0, 13))]);
    set(columns::kPosNr, QString::number(r));
    // Must run last: the hit, sign or bonus colours set above win, and only cells still without a
    // valid colour get that of their column. Both sizes bound the loop, so a column without an
    // entry is skipped.
    for (int c = 1; c < int(out.size()) && c < int(columnBack_.size()); ++c)
        if (!out[std::size_t(c)].backColor.isValid() && columnBack_[std::size_t(c)] != 0)
            out[std::size_t(c)].backColor = toQColor(columnBack_[std::size_t(c)]);
}

} // namespace evaluation

void WinEvaluationView::setTypingRule(const SpinTypingRule& install)
{
    // The field count goes out as a signal with the box's text, and the list is not rebuilt here;
    // the hit number rebuilds it at once.
    install(txtGWAnzTippfelder, [this](bool typed) { emit rowsPerSlipEntered(txtGWAnzTippfelder->text(), typed); });
    install(txtGWAnzAbTrf, [this](bool) { TIPPREIHEN_GridGewinnauswertung_Anzeigen(true); });
}

// Shows a count set elsewhere without raising the box's change signals, and does not rebuild the
// list. The box brings values outside 1 to 50 into its range.
void WinEvaluationView::showRowsPerSlip(int iFelder)
{
    const QSignalBlocker quiet(txtGWAnzTippfelder);
    txtGWAnzTippfelder->setValue(iFelder);
}

bool WinEvaluationView::exportLines(const QString& path, widgets::GridExportKind kind, const std::vector<int>& columns, bool complete,
                                    const QString& separator) const
{
    return widgets::exportGrid(*gridGewinnauswertung, path, kind, columns, complete, separator);
}
