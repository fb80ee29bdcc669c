// The win-evaluation panel of the tip window offscreen: results entered, rows listed, the
// panel's inputs and switches, the export of the win rows and their saving as a tip.
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/recent_tips.h"
#include "evaluation/hit_balance_view.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/pipeline.h"
#include "fixtures/fixture_list.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/plan_area.h"
#include "tipwindow/tip_info_panel.h"
#include "tipwindow/odds_level_buttons.h"
#include "tipwindow/win_row_export.h"
#include "widgets/twips.h"
#include "test_grid_columns.h"
#include "tipwindow/grid_columns.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolButton>
#include <cerrno>
#include <QGroupBox>
#include <gtest/gtest.h>

namespace {

class EvaluationAreaTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override { startProgram(); }

    // The mouse moved onto a cell of a grid.
    static void hoverCell(widgets::DataGrid* grid, int row, const widgets::ColumnKey& key)
    {
        grid->scrollTo(grid->model()->index(row - 1, grid->columnNumber(key) - 1));
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, grid->columnNumber(key) - 1));
        QMouseEvent move(QEvent::MouseMove, cell.center(), grid->viewport()->mapToGlobal(cell.center()), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
        kvtest::processEvents();
    }

    static QStringList lines(const QString& path)
    {
        const auto bytes = kvtest::readWholeFile(path);
        return bytes ? platform::fromCp1252(*bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts) : QStringList();
    }

    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    kvtest::MessageBoxResponder boxes;
    kvtest::FileDialogResponder dialogs;
};

TEST(WinRowExport, ColumnsNamesPathsAndMessage)
{
    const std::vector<int> signs13 = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    EXPECT_EQ(tipwindow::winRowExportColumns(13, false), signs13);
    EXPECT_EQ(tipwindow::winRowExportColumns(15, false).back(), 19);
    std::vector<int> complete13 = {1, 2, 3};
    complete13.insert(complete13.end(), signs13.begin(), signs13.end());
    complete13.insert(complete13.end(), {21, 22, 24, 26, 27, 28, 30, 31, 32, 34, 35});
    EXPECT_EQ(tipwindow::winRowExportColumns(13, true), complete13);

    EXPECT_EQ(tipwindow::winRowTipName("WOCHE12"), "WOCHE12-GEW");
    EXPECT_EQ(tipwindow::winRowTipName("WOCHE12-GEW"), "WOCHE12-GEW");
    const struct {
        const char* chosen;
        const char* ext;
        const char* path;
    } paths[] = {{"/t/x.tipp.tipp", ".TIPP", "/T/X.TIPP"}, {"/t/x.xls.xls", ".XLS", "/T/X.XLS"}, {"/t/x", ".CSV", "/T/X.CSV"},
                 {"", ".TXT", ""}};
    for (const auto& p : paths)
        EXPECT_EQ(tipwindow::chosenPath(p.chosen, p.ext), p.path) << p.chosen;

    EXPECT_TRUE(tipwindow::winRowExportDone(1234, "CSV", "/T/X.CSV")
                    .startsWith("1.234 Tippeihen wurden exportiert.\r\nGespeichert wurden alle Tabelleninhalte im CSV-Format"));
    const auto& items = tipwindow::winRowMenuItems();
    EXPECT_EQ(items[3].separator, ",");
    EXPECT_EQ(items[6].format, "CSV");
    EXPECT_TRUE(items[6].complete);
}

TEST_F(EvaluationAreaTest, ListOptionsSizeAndAutomaticSwitch)
{
    boxes.allowAny(vbNo);
    frm3TippErstellung* w = evaluatedTip(QStringLiteral("2026-11 GW.TIPP"));
    ASSERT_NE(w, nullptr);
    evaluation::WinEvaluationView* gw = w->winEvaluation();
    // All nine rows reach the lowest prize rank; the best comes first.
    ASSERT_EQ(panels::gridGewinnauswertung(*gw)->gridRowCount(), 9);
    EXPECT_EQ(panels::gridGewinnauswertung(*gw)->cellText(1, testgrid::kTreffer), "13");
    EXPECT_TRUE(kvtest::control<QToolButton>(w->winEvaluationPanel(), "cmdGewinnreihenSpeichern")->isEnabled());
    hoverCell(panels::gridGewinnauswertung(*gw), 1, tipwindow::columns::kPWERT);
    EXPECT_EQ(panels::gridGewinnauswertung(*gw)->toolTip(), "Wahrscheinlichkeit");

    // "genau" with 12 typed: the caption changes and only the four rows with 12 hits stay.
    kvtest::click(panels::optGWTippreihenAnzeige(*gw, 4));
    EXPECT_EQ(panels::lblGWAnzAbTrf(*gw)->text(), "Treffer =");
    kvtest::typeText(panels::txtGWAnzAbTrf(*gw), "12");
    ASSERT_EQ(panels::gridGewinnauswertung(*gw)->gridRowCount(), 4);
    EXPECT_EQ(panels::gridGewinnauswertung(*gw)->cellText(4, testgrid::kTreffer), "12");
    kvtest::click(panels::optGWTippreihenAnzeige(*gw, 3));
    EXPECT_EQ(panels::lblGWAnzAbTrf(*gw)->text(), "Treffer ab");
    EXPECT_EQ(panels::gridGewinnauswertung(*gw)->gridRowCount(), 5);

    // Typed rows per slip are written for the user (the tip is not saved yet, so not there)
    // and shown in the twin box; a spin step shows but writes nothing; typing the old
    // value back changes nothing.
    kvtest::typeText(panels::txtGWAnzTippfelder(*gw), "8");
    EXPECT_EQ(INI_FUNC_sGetString("SCHEINDRUCK", "Max. Druck Tipps je Schein", "", g_WETTART_sUserIni), "8");
    EXPECT_FALSE(platform::fileExists(INI_FUNC_sIniDatei(g_TIPP_sAktTippMitPfad)));
    EXPECT_EQ(kvtest::infoControl<QLineEdit>(w->infoPanel(), "txtAnzTippfelder")->text(), "8");
    kvtest::focusIn(panels::txtGWAnzTippfelder(*gw));
    kvtest::pressKey(panels::txtGWAnzTippfelder(*gw), Qt::Key_Up);
    kvtest::typeText(panels::txtGWAnzTippfelder(*gw), "", false, true); // leaves the box without typing
    EXPECT_EQ(kvtest::infoControl<QLineEdit>(w->infoPanel(), "txtAnzTippfelder")->text(), "9");
    EXPECT_EQ(INI_FUNC_sGetString("SCHEINDRUCK", "Max. Druck Tipps je Schein", "", g_WETTART_sUserIni), "8");
    INI_SetInteger("SCHEINDRUCK", "Max. Druck Tipps je Schein", 3, g_WETTART_sUserIni);
    kvtest::typeText(panels::txtGWAnzTippfelder(*gw), "7", true, false);
    kvtest::typeText(panels::txtGWAnzTippfelder(*gw), "9");
    EXPECT_EQ(INI_FUNC_sGetString("SCHEINDRUCK", "Max. Druck Tipps je Schein", "", g_WETTART_sUserIni), "3");

    // Wide: the INFO panel gives way and the export button shows; a second click narrows.
    EXPECT_EQ(sizePicture(kvtest::control<QPushButton>(w->winEvaluationPanel(), "cmdGewinnAnzeigeGröße")), 6309);
    kvtest::click(kvtest::control<QPushButton>(w->winEvaluationPanel(), "cmdGewinnAnzeigeGröße"));
    EXPECT_EQ(sizePicture(kvtest::control<QPushButton>(w->winEvaluationPanel(), "cmdGewinnAnzeigeGröße")), 6308);
    EXPECT_FALSE(w->infoPanel()->isVisible());
    EXPECT_TRUE(kvtest::control<QToolButton>(w->winEvaluationPanel(), "cmdGewinnreihenSpeichern")->isVisible());
    // It takes the INFO panel's room and leaves the fixture frame beside it clear.
    const QRect fixtures = kvtest::control<QGroupBox>(w, "frameSpielplan")->geometry();
    EXPECT_GT(w->winEvaluationPanel()->mapTo(w, QPoint(0, 0)).x(), fixtures.right());
    EXPECT_GE(w->winEvaluationPanel()->width(), widgets::twipsToPixels(9900));
    EXPECT_LE(w->winEvaluationPanel()->geometry().right(), w->width());
    EXPECT_EQ(w->infoPanel()->shownView(), "trefferbilanz");
    kvtest::click(kvtest::control<QPushButton>(w->winEvaluationPanel(), "cmdGewinnAnzeigeGröße"));
    EXPECT_EQ(sizePicture(kvtest::control<QPushButton>(w->winEvaluationPanel(), "cmdGewinnAnzeigeGröße")), 6309);
    EXPECT_TRUE(w->infoPanel()->isVisible());
    EXPECT_FALSE(kvtest::control<QToolButton>(w->winEvaluationPanel(), "cmdGewinnreihenSpeichern")->isVisible());
    EXPECT_LT(w->winEvaluationPanel()->width(), widgets::twipsToPixels(10530));
    // A wide panel is narrowed when another part is shown.
    kvtest::click(kvtest::control<QPushButton>(w->winEvaluationPanel(), "cmdGewinnAnzeigeGröße"));
    kvtest::click(w->cmdProgrammfunktion(0));
    EXPECT_EQ(sizePicture(kvtest::control<QPushButton>(w->winEvaluationPanel(), "cmdGewinnAnzeigeGröße")), 6309);
    EXPECT_TRUE(w->infoPanel()->isVisible());
    kvtest::click(w->cmdProgrammfunktion(8));
    // So is it by a command of the prognosis panel.
    kvtest::click(kvtest::control<QPushButton>(w->winEvaluationPanel(), "cmdGewinnAnzeigeGröße"));
    kvtest::control<QCheckBox>(w, QStringLiteral("chkRangfolgeFärben"))->click();
    EXPECT_EQ(sizePicture(kvtest::control<QPushButton>(w->winEvaluationPanel(), "cmdGewinnAnzeigeGröße")), 6309);
    EXPECT_TRUE(w->infoPanel()->isVisible());

    // Automatic evaluation off: a change of the rows per slip empties the lists until
    // "Treffer ermitteln"; switching it on evaluates at once.
    ASSERT_TRUE(kvtest::chkTrefferAutomatik(w)->isChecked());
    EXPECT_FALSE(kvtest::cmdTrefferAuswerten(w)->isEnabled());
    kvtest::click(kvtest::chkTrefferAutomatik(w));
    EXPECT_EQ(INI_FUNC_iGetCheckBox("ALLGEMEIN", "Automatik Gewinnauswertung", 1, g_MAIN_sProgrammIni), 0);
    EXPECT_EQ(kvtest::chkTrefferAutomatik(w)->text(), "Automatik ist aus");
    EXPECT_TRUE(kvtest::cmdTrefferAuswerten(w)->isEnabled());
    kvtest::typeText(panels::txtGWAnzTippfelder(*gw), "6");
    EXPECT_EQ(panels::gridGewinnauswertung(*gw)->gridRowCount(), 0);
    EXPECT_EQ(panels::gridTippreihen(*w->infoPanel()->tipRows())->gridRowCount(), 0);
    EXPECT_FALSE(kvtest::control<QToolButton>(w->winEvaluationPanel(), "cmdGewinnreihenSpeichern")->isEnabled());
    kvtest::click(kvtest::cmdTrefferAuswerten(w));
    EXPECT_EQ(panels::gridGewinnauswertung(*gw)->gridRowCount(), 5);
    kvtest::click(kvtest::chkTrefferAutomatik(w));
    EXPECT_EQ(kvtest::chkTrefferAutomatik(w)->text(), "Automatik ist ein");
    EXPECT_FALSE(kvtest::cmdTrefferAuswerten(w)->isEnabled());
    EXPECT_EQ(panels::gridGewinnauswertung(*gw)->gridRowCount(), 5);
}

TEST_F(EvaluationAreaTest, OddsLevelOfARankAndItsExplanation)
{
    boxes.allowAny(vbNo);
    // The levels come with the week's fixture list, before the part shows the hit balance.
    g_SPIELPLAN_iQuotenniveau[0] = 4;
    g_SPIELPLAN_iQuotenniveau[3] = 7;
    frm3TippErstellung* w = evaluatedTip(QStringLiteral("2026-11 QN.TIPP"));
    ASSERT_NE(w, nullptr);
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTrefferbilanzAnzeigenX"));
    EXPECT_EQ(w->infoPanel()->shownView(), "trefferbilanz");
    EXPECT_EQ(kvtest::control<QLabel>(w->oddsLevels(), "lblDIV_17")->text(), "Quoten-Niveau 4");
    // The mouse over the third row of the hit balance shows the third rank's level.
    widgets::DataGrid* balance = panels::gridTrefferbilanz(*w->infoPanel()->hitBalance());
    ASSERT_GE(balance->gridRowCount(), 3);
    hoverCell(balance, 3, balance->columnKey(1));
    EXPECT_EQ(kvtest::control<QLabel>(w->oddsLevels(), "lblDIV_17")->text(), "3. Rang Quo.Niv. 7");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(w->oddsLevels()->picture(i), 6206) << i;

    for (int i = 1; i <= 3; ++i) {
        boxes.expect("Hinweise zum Quotenniveau und zur Quotenkorrektur", vbOK);
        kvtest::click(kvtest::control<QPushButton>(w->oddsLevels(), QStringLiteral("cmdQuotenNiveau_%1").arg(i)));
    }
    const kvtest::RecordedBox& box = boxes.last();
    EXPECT_TRUE(box.text.contains("Ein grüner Haken steht für neutral.\r\n\r\nBei der Ermittlung"));
    EXPECT_TRUE(box.text.endsWith("weil es ja jetzt 2 Gewinner sind."));
}

TEST_F(EvaluationAreaTest, ExportOfTheListedRows)
{
    boxes.allowAny(vbNo);
    frm3TippErstellung* w = evaluatedTip(QStringLiteral("2026-11 EXP.TIPP"));
    ASSERT_NE(w, nullptr);
    kvtest::click(kvtest::control<QPushButton>(w->winEvaluationPanel(), "cmdGewinnAnzeigeGröße"));
    ASSERT_TRUE(kvtest::control<QToolButton>(w->winEvaluationPanel(), "cmdGewinnreihenSpeichern")->isVisible());
    const QList<QAction*> menu = kvtest::control<QToolButton>(w->winEvaluationPanel(), "cmdGewinnreihenSpeichern")->menu()->actions();
    ASSERT_EQ(menu.size(), 7);

    // Signs only, separated by ",": one line per listed row, the best row first.
    const QString signs = g_WETTART_sTippOrdner + QStringLiteral("gew.txt");
    dialogs.answer(signs);
    boxes.expect("Export ins Text-Format", vbOK);
    menu[2]->trigger();
    EXPECT_EQ(dialogs.requests().back().fileName, "2026-11 EXP");
    EXPECT_EQ(dialogs.requests().back().filter, "*.TXT|*.TXT|");
    EXPECT_TRUE(boxes.last().text.startsWith("9 Tippeihen wurden exportiert."));
    const QStringList signLines = lines(g_WETTART_sTippOrdner + QStringLiteral("GEW.TXT"));
    ASSERT_EQ(signLines.size(), 9);
    EXPECT_EQ(signLines[0], "1,1,1,1,1,1,1,1,1,1,1,1,1");

    // The complete table as CSV: headings, then place, signs, hits, chance, winnings, counts,
    // p-value and the first rank's odds.
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("gew.csv.csv"));
    boxes.expect("Export ins CSV-Format", vbOK);
    menu[5]->trigger();
    const QStringList table = lines(g_WETTART_sTippOrdner + QStringLiteral("GEW.CSV"));
    ASSERT_EQ(table.size(), 10);
    const QStringList head = table[0].split(u';');
    ASSERT_EQ(head.size(), 27);
    EXPECT_EQ(head[0], "Reihe");
    EXPECT_EQ(head[16], "T");
    EXPECT_EQ(head[18], "Gewinn €");
    const QStringList first = table[1].split(u';');
    ASSERT_EQ(first.size(), 27);
    EXPECT_EQ(first[16], "13");
    EXPECT_EQ(first[18], "10.000,00");

    // An existing file is replaced only after the question; "No" leaves it as it was.
    const QByteArray before = *kvtest::readWholeFile(g_WETTART_sTippOrdner + QStringLiteral("GEW.TXT"));
    dialogs.answer(signs);
    boxes.expect("besteht bereits", vbNo);
    menu[1]->trigger();
    EXPECT_EQ(*kvtest::readWholeFile(g_WETTART_sTippOrdner + QStringLiteral("GEW.TXT")), before);
    // A cancelled dialog does nothing.
    dialogs.cancel();
    menu[3]->trigger();
    EXPECT_FALSE(platform::fileExists(g_WETTART_sTippOrdner + QStringLiteral("2026-11 EXP.XLS")));
    // A file that cannot be written is reported, never called a success.
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("fehlt/gew.xls"));
    boxes.expect("konnte nicht geschrieben werden", vbOK);
    menu[6]->trigger();
    EXPECT_FALSE(boxes.saw("Tippeihen wurden exportiert.\r\nGespeichert wurden alle Tabelleninhalte im Excel"));
}

TEST_F(EvaluationAreaTest, WinRowsSavedAsANewTipLeaveTheOpenTipAsItWas)
{
    boxes.allowAny(vbNo);
    frm3TippErstellung* w = evaluatedTip(QStringLiteral("WOCHE12.TIPP"));
    ASSERT_NE(w, nullptr);
    const QString open = g_TIPP_sAktTippMitPfad;
    evaluation::WinEvaluationView* gw = w->winEvaluation();
    kvtest::click(panels::optGWTippreihenAnzeige(*gw, 4));
    kvtest::typeText(panels::txtGWAnzAbTrf(*gw), "12");
    ASSERT_EQ(panels::gridGewinnauswertung(*gw)->gridRowCount(), 4);

    // The open tip's own file is refused.
    dialogs.answer(open);
    boxes.expect("nicht in die Datei des geöffneten Tipps", vbOK);
    kvtest::click(kvtest::control<QToolButton>(w->winEvaluationPanel(), "cmdGewinnreihenSpeichern"));
    EXPECT_EQ(dialogs.requests().back().fileName, "WOCHE12-GEW");

    // A write that fails leaves no new tip and the open tip as it was.
    platform::setFileFaultForTest([](platform::FileStep step, const QString& path) {
        return step == platform::FileStep::Rename && path.contains("-GEW", Qt::CaseInsensitive) ? EIO : 0;
    });
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("WOCHE12-GEW"));
    boxes.expect("Neuen Tipp speichern", vbNo);
    boxes.expect("Der Tipp konnte nicht gespeichert werden", vbOK);
    kvtest::click(kvtest::control<QToolButton>(w->winEvaluationPanel(), "cmdGewinnreihenSpeichern"));
    platform::setFileFaultForTest({});
    EXPECT_FALSE(platform::fileExists(g_WETTART_sTippOrdner + QStringLiteral("WOCHE12-GEW.TIPP")));
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, open);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    int played = 0;
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
        played += vvTipp.state(r) == 0;
    EXPECT_EQ(played, 9);
    EXPECT_EQ(panels::gridGewinnauswertung(*gw)->gridRowCount(), 4);

    // The new tip: the open one is saved first on request, then the four rows are written
    // and read in.
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("woche12-gew.tipp.tipp"));
    boxes.expect("Neuen Tipp speichern", vbYes);
    boxes.expect("Speicherung der Gewinnreihen als Tipp erfolgreich", vbOK);
    kvtest::click(kvtest::control<QToolButton>(w->winEvaluationPanel(), "cmdGewinnreihenSpeichern"));
    EXPECT_TRUE(boxes.last().text.startsWith("4 Tippreihen wurden als Kelvora-Tipp gespeichert."));
    const QString gew = programFormOfPath(g_WETTART_sTippOrdner + QStringLiteral("WOCHE12-GEW.TIPP"));
    EXPECT_EQ(programFormOfPath(g_TIPP_sAktTippMitPfad), gew);
    EXPECT_EQ(programFormOfPath(TIPPDATEI_FUNC_sTipphistoryEintrag(0)), gew);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 4);
    EXPECT_EQ(sizePicture(kvtest::control<QPushButton>(w->winEvaluationPanel(), "cmdGewinnAnzeigeGröße")), 6309);

    // The tip that was open still holds its nine rows.
    g_TIPP_sAktTippMitPfad = open;
    w->Form_Activate();
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
}

} // namespace
