// The result views on screen: each view's hit-colouring switch, the win list's look and the
// Austrian bonus, the footer of the hit balance, and the wait hints of long counts.
#include "core/bettype_values.h"
#include "evaluation/hit_balance_view.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/tip_slips_view.h"
#include "evaluation/win_evaluation_view.h"
#include "evaluation_fixture.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/ui_helpers.h"
#include "tipplan/tip_state.h"
#include "widgets/control_tags.h"
#include "widgets/twips.h"
#include "evaluation/grid_columns.h"
#include "test_grid_columns.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QApplication>
#include <QLayout>
#include <QPalette>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace kvtest;
using namespace evaluation;

namespace {

QColor infoBack() { return QApplication::palette().color(QPalette::ToolTipBase); }

// The colour of a sign cell and of a hits cell of a view's first line, filled with the view's
// switch on or off.
struct Shown {
    QColor sign, hits;
};

template <class View, class Fill>
Shown filled(bool colour, Fill fill, const widgets::ColumnKey* hitsKey)
{
    View view;
    view.setColourHitsSource([colour] { return colour; });
    view.show();
    widgets::DataGrid* grid = fill(view);
    Shown s{grid->cellBackColor(1, evaluation::columns::kTipp1), QColor()};
    if (hitsKey)
        s.hits = grid->cellBackColor(1, *hitsKey);
    return s;
}

TEST(ResultViews, EachViewColoursHitsOnlyWhenItsSwitchIsOn)
{
    evaluationTip({"102", "102", "102", "102"}, 3, {"1", "1", "1", "1"});
    const std::function<Shown(bool)> views[] = {
        [](bool on) {
            return filled<WinEvaluationView>(on, [](WinEvaluationView& v) {
                panels::txtGWAnzAbTrf(v)->setValue(2);
                v.TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
                return panels::gridGewinnauswertung(v);
            }, &evaluation::columns::kTreffer);
        },
        [](bool on) {
            return filled<TipRowsView>(on, [](TipRowsView& v) {
                v.TIPPREIHEN_GridTippreihen_Anzeigen(true);
                return panels::gridTippreihen(v);
            }, &evaluation::columns::kTreffer);
        },
        [](bool on) {
            return filled<TipSlipsView>(on, [](TipSlipsView& v) {
                v.TIPPREIHEN_GridTippscheine_Anzeigen(true, true);
                return panels::gridTippscheine(v);
            }, nullptr);
        },
    };
    for (std::size_t i = 0; i < std::size(views); ++i) {
        const Shown on = views[i](true);
        const Shown off = views[i](false);
        EXPECT_TRUE(on.sign.isValid()) << i;
        EXPECT_NE(on.sign, infoBack()) << i;
        EXPECT_EQ(off.sign, infoBack()) << i;
        if (on.hits.isValid()) {
            EXPECT_NE(on.hits, infoBack()) << i;
            EXPECT_EQ(off.hits, infoBack()) << i;
        }
    }
}

namespace {

// Game 1 either way, game 6 a three-way, all home wins, Austrian ranks: one row with 6 hits,
// three with 5, of which the one with a "2" in game 1 has no bonus.
void austrianWinTip()
{
    evaluationTip({"12", "1", "1", "1", "1", "102"}, 2, {"1", "1", "1", "1", "1", "1"});
    g_WETTART_sLandKZ = QStringLiteral("AT");
    g_WETTART_logDeutsch = false;
    g_WETTART_iAnzGewinnraenge = 5;
    g_SPIELPLAN_dGewinnquote[1] = 1000;
    g_SPIELPLAN_dGewinnquote[2] = 100;
    g_SPIELPLAN_dGewinnquote[5] = 3;
}

// The view's list of the lines with 5 hits and more.
widgets::DataGrid* shownWinList(WinEvaluationView& view)
{
    view.show();
    panels::txtGWAnzAbTrf(view)->setValue(5);
    view.TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
    return panels::gridGewinnauswertung(view);
}

} // namespace

TEST(WinEvaluationView, AustrianBonusColoursGamesOneToFiveWhenHitsAreColoured)
{
    austrianWinTip();
    const QColor bonus(0, 192, 192);
    for (const bool colour : {true, false}) {
        WinEvaluationView view;
        view.setColourHitsSource([colour] { return colour; });
        widgets::DataGrid* grid = shownWinList(view);
        ASSERT_EQ(grid->gridRowCount(), 4);
        EXPECT_EQ(grid->currentRowNumber(), 1);
        for (int line = 1; line <= 4; ++line) {
            const bool paid = grid->cellText(line, evaluation::columns::kTipp1) == QLatin1String("1");
            const int hits = grid->cellText(line, evaluation::columns::kTreffer).toInt();
            EXPECT_EQ(grid->cellText(line, evaluation::columns::kGEWINN),
                      !paid ? QStringLiteral("100,00") : hits == 6 ? QStringLiteral("1.003,00") : QStringLiteral("103,00"))
                << line;
            for (int g = 1; g <= 5; ++g)
                EXPECT_EQ(grid->cellBackColor(line, widgets::ColumnKey::numbered(u"Tipp", g)) == bonus, colour && paid)
                    << colour << " line " << line << " game " << g;
            EXPECT_NE(grid->cellBackColor(line, testgrid::kTipp6), bonus);
        }
        // The columns' own backgrounds where the line sets none.
        const QColor buttonFace = QApplication::palette().color(QPalette::Button);
        EXPECT_EQ(grid->cellBackColor(1, evaluation::columns::kReihennr), buttonFace);
        EXPECT_EQ(grid->cellBackColor(1, evaluation::columns::kPosNr), buttonFace);
        EXPECT_EQ(grid->cellBackColor(1, evaluation::columns::kTZ_ANZ_1), infoBack());
        EXPECT_EQ(grid->columnHeaderBackColor(evaluation::columns::kGEWINN), QColor(216, 228, 248));
    }
}

// A search through the win list builds only the searched cell of each line: it reads what the
// whole line shows, in every column.
TEST(WinEvaluationView, ASearchReadsTheCellsTheLinesShow)
{
    austrianWinTip();
    WinEvaluationView view;
    widgets::DataGrid* grid = shownWinList(view);
    ASSERT_EQ(grid->gridRowCount(), 4);
    int searched = 0;
    for (int column = 1; column <= grid->gridColumnCount(); ++column)
        for (int line = 1; line <= 4; ++line) {
            const QString shown = grid->cellText(line, grid->columnKey(column));
            if (shown.isEmpty())
                continue;
            ++searched;
            EXPECT_EQ(grid->findRow(column, shown, line), line) << grid->columnKey(column).text().toStdString() << " line " << line;
        }
    EXPECT_GT(searched, 4 * 20);
}

// The win list's own search of many lines finds the line its texts give, in every column, from
// any line and within any range of lines.
TEST(WinEvaluationView, FastSearchFindsTheLineTheTextSearchFinds)
{
    // Seven games, three of them open, a cross for the draw; every line listed.
    evaluationTip({"102", "102", "10", "102", "1", "02", "102"}, 2, {"1", "0", "1", "2", "", "", ""});
    g_WETTART_sTippzeichen[0] = QStringLiteral("X");
    WinEvaluationView view;
    view.show();
    panels::txtGWAnzAbTrf(view)->setValue(0);
    panels::txtGWAnzTippfelder(view)->setValue(7);
    view.TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
    widgets::DataGrid* g = panels::gridGewinnauswertung(view);
    ASSERT_GT(g->gridRowCount(), 100);
    const widgets::DataGrid::SearchFunction fast = g->searchFunction();
    ASSERT_TRUE(fast);
    EXPECT_TRUE(fast(evaluation::columns::kPosNr, QStringLiteral("1"), 1, g->gridRowCount()).has_value()); // not left to the texts
    EXPECT_TRUE(fast(evaluation::columns::kTreffer, QStringLiteral("1"), 1, g->gridRowCount()).has_value());
    const QStringList texts = {"1", "2", "x", "X", "0", "3", "12", "21", "9", "1234", "99999999999999999", "a", "-", "1 ", "ü"};
    for (int column = 1; column <= g->gridColumnCount(); ++column)
        for (const QString& text : texts)
            for (const auto& [from, to] : {std::pair{1, 0}, std::pair{17, 0}, std::pair{17, 60}}) {
                g->setSearchFunction(fast);
                const int found = g->findRow(column, text, from, to);
                g->setSearchFunction({});
                EXPECT_EQ(found, g->findRow(column, text, from, to))
                    << g->columnKey(column).text().toStdString() << " '" << text.toStdString() << "' " << from << ".." << to;
            }
    g->setSearchFunction(fast);
}

// Digits typed into the ID column of the win list of a 13-game tip faster than the list is
// searched: the line of the typed ID becomes current, not the line of a later digit alone.
TEST(WinEvaluationView, TypedDigitsFindTheLineOfTheTypedId)
{
    evaluationTip(threeWayPlan(13), 4);
    WinEvaluationView view;
    view.resize(900, 500);
    showWindow(&view);
    panels::txtGWAnzAbTrf(view)->setValue(0);
    view.TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
    widgets::DataGrid* g = panels::gridGewinnauswertung(view);
    ASSERT_EQ(g->gridRowCount(), 1594323);
    std::vector<int> lineOfId(1594324, 0);
    for (int line = 1; line <= g->gridRowCount(); ++line)
        lineOfId[std::size_t(view.records()[std::size_t(line - 1)].nPosNr)] = line;
    g->setFocus();
    g->setCurrentCell(1, evaluation::columns::kPosNr);
    processEvents();
    const int id = 1594320;
    kvtest::typeAllAtOnce(QString::number(id));
    while (g->searching())
        processEvents();
    EXPECT_EQ(g->currentRowNumber(), lineOfId[id]);
    EXPECT_EQ(g->cellText(g->currentRowNumber(), evaluation::columns::kPosNr), QString::number(id));
}

// Records the text of a label each time it is painted.
class PaintLog : public QObject {
public:
    explicit PaintLog(QLabel* label) : label_(label) { label->installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Paint)
            texts << label_->text();
        return false;
    }

private:
    QLabel* label_;
};

TEST(ResultViews, LongCountsPaintTheirWaitHintBeforeCounting)
{
    // Twelve three-ways: 531,441 rows in the plan, all played.
    QStringList plan;
    for (int g = 1; g <= 12; ++g)
        plan << QStringLiteral("102");
    const QString crlf = QStringLiteral("\r\n");
    struct Case {
        QStringList results;
        QString win, balance, rows;
    } cases[] = {
        {{}, "Die Tippreihen mit Treffern und Chancen werden ermittelt -" + crlf + "bitte warten ...",
         "Die Anzahl Treffer und Chancen werden ermittelt - bitte warten ...",
         "Die Tippreihen mit Treffern und Chancen werden ermittelt - bitte warten ..."},
        {QStringList(12, QStringLiteral("1")), "Die Tippreihen mit Treffern werden ermittelt -" + crlf + "bitte warten ...",
         "Die Anzahl der Treffer werden ermittelt -" + crlf + "bitte warten ...",
         "Die Tippreihen mit Treffern werden ermittelt -" + crlf + "bitte warten ..."},
    };
    for (const Case& c : cases) {
        evaluationTip(plan, 4, c.results);
        ASSERT_GT(g_TIPP_nAnzKombiTippPlan, 177147);

        WinEvaluationView win;
        win.show();
        panels::txtGWAnzAbTrf(win)->setValue(12);
        processEvents();
        PaintLog winLog(panels::lblNixDaHinweisGW(win));
        win.TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
        EXPECT_TRUE(winLog.texts.contains(c.win)) << winLog.texts.join('|').toStdString();
        EXPECT_GT(win.listedRows(), 0);
        EXPECT_TRUE(panels::lblNixDaHinweisGW(win)->isHidden());

        HitBalanceView balance;
        balance.show();
        processEvents();
        PaintLog balanceLog(panels::lblNixDaHinweis(balance));
        balance.TIPPREIHEN_GridTrefferbilanz_Anzeigen(true);
        EXPECT_TRUE(balanceLog.texts.contains(c.balance)) << balanceLog.texts.join('|').toStdString();
        EXPECT_TRUE(panels::lblNixDaHinweis(balance)->isHidden());

        TipRowsView rows;
        rows.setEvaluation(1);
        rows.setSpecialThreshold(true, 0);
        rows.show();
        processEvents();
        PaintLog rowsLog(panels::lblNixDaHinweis(rows));
        rows.TIPPREIHEN_GridTippreihen_Anzeigen(true);
        EXPECT_TRUE(rowsLog.texts.contains(c.rows)) << rowsLog.texts.join('|').toStdString();
        EXPECT_GT(rows.listedRows(), 0);
        EXPECT_TRUE(panels::lblNixDaHinweis(rows)->isHidden());
    }
}

TEST(TipRowsView, NoRowsHintsUseTheirOwnFontSize)
{
    const QString crlf = QStringLiteral("\r\n");
    struct Case {
        QStringList results;
        int view, evaluation;
        QString text;
        int points;
    } cases[] = {
        {{}, 5, 0, "Zurzeit sind keine entfernten Tippreihen vorhanden", 10},
        {{"1", "1"}, 6, 1,
         "Spezialauswertung - nur Tipps mit Treffern/Chancen:" + crlf + "Es sind keine Tippreihen mit Treffern oder Chancen vorhanden", 8},
        {{"1", "1", "1", "1"}, 6, 1,
         "Spezialauswertung - nur Tipps mit Treffern anzeigen:" + crlf + "Es sind keine Tippreihen mit Treffern vorhanden", 8},
    };
    for (const Case& c : cases) {
        evaluationTip({"102", "102", "102", "102"}, 2, c.results);
        TipRowsView view;
        view.setView(c.view);
        view.setEvaluation(c.evaluation);
        view.setSpecialThreshold(false, 5); // five hits in four games: never
        view.show();
        view.TIPPREIHEN_GridTippreihen_Anzeigen(true);
        EXPECT_EQ(view.listedRows(), 0) << c.view;
        EXPECT_TRUE(panels::lblNixDaHinweis(view)->isVisible());
        EXPECT_EQ(panels::lblNixDaHinweis(view)->text(), c.text);
        EXPECT_EQ(panels::lblNixDaHinweis(view)->font().pointSize(), c.points);
    }
}

TEST(HitBalanceView, FooterAndCountColumnsFollowTheOpenGames)
{
    // 81 rows; with all results known one row has 4 hits (rank 1) and 8 have 3 (rank 2).
    struct Case {
        QStringList results;
        QString footer; // as it reads
        bool countsWide;
    } cases[] = {
        {{"1", "1"}, "S: 81   81   Treffer ø:  0,67", true},
        {{"1", "1", "1", "1"}, "S: 81   Treffer ø:  1,33   1.080,00", false},
    };
    for (const Case& c : cases) {
        evaluationTip({"102", "102", "102", "102"}, 2, c.results);
        g_SPIELPLAN_dGewinnquote[1] = 1000;
        g_SPIELPLAN_dGewinnquote[2] = 10;
        HitBalanceView view;
        view.setStake(0.5);
        view.show();
        view.TIPPREIHEN_GridTrefferbilanz_Anzeigen(true);
        const QString footer = panels::lblFooter(view)->text();
        EXPECT_EQ(QTextDocumentFragment::fromHtml(footer).toPlainText().replace(QChar(0xA0), u' '), c.footer) << footer.toStdString();
        // The winnings in blue and bold, once every result is known.
        EXPECT_EQ(footer.contains(QStringLiteral("<span style=\"color:#0000ff; font-weight:bold\">1.080,00</span>")), !c.countsWide);
        widgets::DataGrid* grid = panels::gridTrefferbilanz(view);
        // Narrow beside the quote and winnings, wide in their room while games are open.
        const int treffer = grid->columnWidth(grid->columnNumber(evaluation::columns::kTREFFER) - 1);
        EXPECT_EQ(treffer > widgets::twipsToPixels(1000), c.countsWide) << treffer;
    }
}

// When the rows counted differ from the structure's count, the message says so in words, not
// with the program's internal names.
TEST(HitBalanceView, CountThatDiffersFromTheStructureIsExplainedInGerman)
{
    evaluationTip({"102", "102", "102", "102"}, 2, {});
    g_STRUKTUR_nAnzDivStrukturenSUM[6] = 80; // a structure count one row short of the tip's 81
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Struktur-Zählung"));
    HitBalanceView view;
    view.show();
    view.TIPPREIHEN_GridTrefferbilanz_Anzeigen(true);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Die gezählten Tippreihen (81) weichen von der Struktur-Zählung (80) ab.\r\n"
                                                "Die Trefferbilanz zeigt die gezählten Tippreihen. Ein Doppelklick auf die "
                                                "Struktur-Anzeige zählt die Struktur neu."));
}

// A window's typing rule takes over the slip-number box: leaving it no longer refills by
// itself, the rule's apply does.
TEST(TipSlipsView, TypingRuleReplacesTheApplyOnLeave)
{
    evaluationTip({"102", "102", "102", "102"}, 3, {"1", "1", "1", "1"});
    TipSlipsView view;
    view.show();
    view.setRowsPerSlip(1);
    view.TIPPREIHEN_GridTippscheine_Anzeigen(true, true);
    ASSERT_GT(view.slips(), 1);
    const QString first = panels::lblTippsVonBis(view)->text();

    QLineEdit* ruled = nullptr;
    std::function<void()> apply;
    view.setTypingRule([&](QLineEdit* box, std::function<void()> a) {
        ruled = box;
        apply = std::move(a);
    });
    ASSERT_EQ(ruled, panels::txtAktuellerScheinNr(view));
    panels::txtAktuellerScheinNr(view)->setText(QStringLiteral("2"));
    emit panels::txtAktuellerScheinNr(view)->editingFinished();
    EXPECT_EQ(panels::lblTippsVonBis(view)->text(), first);
    apply();
    EXPECT_NE(panels::lblTippsVonBis(view)->text(), first);
}

} // namespace

// The balance carries its own hint and says which prize rank row the mouse entered.
TEST(HitBalanceView, TagsItsGridAndSignalsTheRankEntered)
{
    HitBalanceView view;
    EXPECT_EQ(widgets::tag(panels::gridTrefferbilanz(view)), "0,Trefferbilanz je Gewinnrang");
    std::vector<int> rows;
    QObject::connect(&view, &HitBalanceView::rankEntered, [&rows](int row) { rows.push_back(row); });
    for (int row : {1, 4})
        emit panels::gridTrefferbilanz(view)->cellEntered(row, evaluation::columns::kTREFFER);
    EXPECT_EQ(rows, (std::vector<int>{1, 4}));
}

namespace {

// The bar and hint line of a window, as the win list of a large tip drives them.
struct RecordedProgress : core::Progress {
    std::vector<int> values;
    int range = 0;
    bool barVisible = false;
    QString hint;
    void setBarVisible(bool visible) override { barVisible = visible; }
    void setRange(int maximum) override { range = maximum; }
    void setValue(int value) override { values.push_back(value); }
    void setHintColoured(const QString& text, int) override { hint = text; }
    void setHint(const QString& text) override { hint = text; }
};

} // namespace

// A tip of more rows than the wait hint's bound shows in twelfths how far its list is (walks,
// list file, grid), never going back, and hides the bar again; the hint line keeps its text (it
// may tell of unsaved changes). A small tip leaves the bar alone.
TEST(WinEvaluationView, ALargeTipShowsHowFarItsListIsInTwelfths)
{
    QTemporaryDir folder;
    for (const int games : {10, 4}) {
        SCOPED_TRACE(games);
        evaluationTip(threeWayPlan(games), 3);
        g_WETTART_sTippOrdner = folder.path() + QLatin1Char('/');
        WinEvaluationView view;
        RecordedProgress progress;
        progress.hint = QStringLiteral("Die Änderungen sind noch nicht gespeich.");
        view.setProgress(&progress);
        view.show();
        panels::txtGWAnzAbTrf(view)->setValue(0);
        view.TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
        ASSERT_EQ(view.listedRows(), g_TIPP_nAnzTippsGespielt);
        EXPECT_EQ(QFileInfo(WinEvaluationView::listFilePath()).size(), qint64(g_TIPP_nAnzTippsGespielt) * kTrfRecordSize);
        if (games == 4) {
            EXPECT_TRUE(progress.values.empty());
            continue;
        }
        EXPECT_EQ(progress.range, 12);
        ASSERT_GE(progress.values.size(), 4u);
        EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
        EXPECT_EQ(progress.values.front(), 0);
        EXPECT_EQ(progress.values.back(), 12);
        EXPECT_NE(std::find(progress.values.begin(), progress.values.end(), 8), progress.values.end());
        EXPECT_FALSE(progress.barVisible);
        EXPECT_EQ(progress.hint, QStringLiteral("Die Änderungen sind noch nicht gespeich."));
    }
}
