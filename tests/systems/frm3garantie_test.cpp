#include "systems_fixture.h"

#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/main_window_stub.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/numbers.h"
#include "systems/frm3garantie.h"
#include "systems/frm3garantietabelle.h"
#include "systems/window_link.h"
#include "systems/guarantee_file.h"
#include "systems/guarantee_state.h"
#include "systems/system_list.h"
#include "platform/clipboard.h"
#include "platform/print_target.h"
#include "platform/user_settings.h"
#include "widgets/twips.h"
#include "systems/grid_columns.h"
#include "test_grid_columns.h"
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <memory>

namespace {

class GuaranteeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        forgetSort();
        g_MAIN_sProgrammIni = folder.file("INI/KelvoraIII.INI");
        g_WETTART_sUserIni = folder.file("INI/USER-DE13.INI");
        g_WETTART_iAnzHauptspiele = g_WETTART_iLetzteSpielNr = g_WETTART_iAnzSpiele = 13;
        g_WETTART_iAnzRaenge = 4;
        g_WETTART_sTippzeichen = {"0", "1", "2", "V"};
        g_SYSTEM_sEigenOrdner = folder.path() + "/EIGEN/";
        folder.writeText("INI/USER-DE13.INI", "[SYSTEMAUSWAHL]\r\nVollsysteme=0\r\nStandardsysteme=0\r\n"
                                              "Profisysteme=0\r\nEigensysteme=1\r\n");
        // Rows 11, 00 and 22 of two three-ways, user 17.
        const QByteArray rows = QByteArray::fromHex("0001000000" "0005000000" "0009000000");
        folder.writeFile("EIGEN/A.SYSTEM", rows + QByteArray::fromHex("0011000000") + QByteArray(15, '\0')
                                               + QByteArray::fromHex("0204000002"));
        window = std::make_unique<frm3Garantie>();
        kvtest::showWindow(window.get());
    }
    void TearDown() override { forgetSort(); }
    static void forgetSort()
    {
        platform::removeUserSetting("gridSystemdateien", "SortCol");
        platform::removeUserSetting("gridSystemdateien", "SortDesc");
    }
    static QStringList listColumn(const widgets::DataGrid* g, const widgets::ColumnKey& key, int rows)
    {
        QStringList out;
        for (int i = 1; i <= rows; ++i)
            out << g->cellText(i, key);
        return out;
    }

    kvtest::TempProgramFolder folder{false};
    kvtest::FixedClock clock; // pauses move it on instead of sleeping
    std::unique_ptr<frm3Garantie> window;
};

// "Garantie berechnen" pressed and item 1 (this view) or 2 (all views) chosen from its menu.
void computeFromTheMenu(frm3Garantie& w, int item)
{
    ASSERT_TRUE(w.cmdGarantieBerechnen->isEnabled());
    kvtest::chooseWhenShown(w.menuBerechnen, w.menuBerechnen->actions()[item - 1]);
    kvtest::clickAt(w.cmdGarantieBerechnen, QPoint(w.cmdGarantieBerechnen->width() / 2, w.cmdGarantieBerechnen->height() / 2));
    kvtest::processEvents();
}

// The per-rank texts of a guarantee counted by brute force: an outcome (a plan row that no
// filter removed) is hit at rank 1 + the fewest positions in which a played row differs from it.
std::array<QString, 8> bruteForceRankTexts(const std::vector<std::int32_t>& plan, const std::vector<std::int32_t>& played, int W)
{
    int atRank[16] = {};
    for (std::int32_t o : plan) {
        int best = W;
        for (std::int32_t r : played) {
            int differ = 0;
            for (std::int32_t a = o - 1, b = r - 1, p = 0; p < W; ++p, a /= 3, b /= 3)
                differ += a % 3 != b % 3;
            best = std::min(best, differ);
        }
        ++atRank[best + 1];
    }
    std::array<QString, 8> texts;
    int cumulative = 0;
    for (int g = 1; g <= W + 1; ++g) {
        cumulative += atRank[g];
        texts[std::size_t(g)] = cumulative == int(plan.size())
            ? QStringLiteral("100,00%")
            : core::Format(cumulative * 100.0 / double(plan.size()), u"#,##0.00") + QStringLiteral("%");
    }
    return texts;
}

} // namespace

// A tip whose rows file stores its rows as bytes: the list shows its played rows, not its
// data records, and the guarantee is computed over those rows (base tips out of the order
// 1, 0, 2 list them in another order than their numbers).
TEST_F(GuaranteeWindow, TipIsListedAndComputedOverItsPlayedRows)
{
    frm3Garantie& w = *window;
    QDir().mkpath(folder.path() + "/TIPPS");
    const std::vector<std::int32_t> played = systemstest::writeOutOfOrderTip(folder.file("TIPPS/T.TIPP"), tipfiles::kKindBytes);
    ASSERT_EQ(played.size(), 8u);
    std::vector<std::int32_t> plan;
    for (int r = 1; r <= 27; ++r)
        if (vvTipp(r, 0) != 255)
            plan.push_back(r);
    ASSERT_EQ(plan.size(), 12u);
    folder.writeText("TIPPS/T.INI", "[ECKDATEN]\r\nTippreihen Rest=8\r\nTippreihen Entf=4\r\n");
    INI_SetString("ALLGEMEIN", "Garantie-Ordner TIPP Einlesen", folder.path() + "/TIPPS/", g_WETTART_sUserIni);

    kvtest::click(w.optSystemOderTipp(2));
    ASSERT_EQ(w.gridSystemDateien->gridRowCount(), 1);
    EXPECT_EQ(w.gridSystemDateien->cellText(1, systems::columns::kAnzTipps), "8");
    EXPECT_EQ(w.gridSystemDateien->cellText(1, systems::columns::kBK), "0");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll die Garantie berechnet werden?", vbYes);
        computeFromTheMenu(w, 1);
    }
    EXPECT_TRUE(w.lblTabellenkopf->text().contains(" - 8 Reihen")) << w.lblTabellenkopf->text().toStdString();
    const auto expected = bruteForceRankTexts(plan, played, 3);
    for (int g = 1; g <= 3; ++g)
        EXPECT_EQ(g_GARANTIE_sProRang[std::size_t(g)], expected[std::size_t(g)]) << g;
    EXPECT_EQ(w.gridSystemDateien->cellText(1, testgrid::kGarantie_Rang2), expected[2]);
    EXPECT_EQ(w.gridSystemDateien->cellText(1, systems::columns::kAnzTipps), "8");
}

// The three groups of option buttons keep their dots through a computation.
TEST_F(GuaranteeWindow, OptionGroupsKeepTheirChoiceThroughAComputation)
{
    frm3Garantie& w = *window;
    const auto chosen = [](const auto& group) {
        int n = 0, index = -1;
        for (const auto& [i, o] : group)
            if (o->isChecked()) {
                ++n;
                index = i;
            }
        return n == 1 ? index : -n;
    };
    EXPECT_EQ(chosen(w.optSystemOderTipp), 1);
    EXPECT_EQ(chosen(w.optSortierungNach), 1);
    EXPECT_EQ(chosen(w.optZusammenfassenAbRang), 8);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll die Garantie berechnet werden?", vbYes);
        computeFromTheMenu(w, 1);
    }
    EXPECT_EQ(chosen(w.optSystemOderTipp), 1);
    EXPECT_EQ(chosen(w.optSortierungNach), 1);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Stapelberechnung", vbYes).expect("erneut berechnet", vbNo);
        computeFromTheMenu(w, 2);
    }
    EXPECT_EQ(chosen(w.optSystemOderTipp), 1);
    EXPECT_EQ(chosen(w.optSortierungNach), 1);
    EXPECT_GE(chosen(w.optZusammenfassenAbRang), 0);
    kvtest::click(w.optSortierungNach(3));
    EXPECT_EQ(chosen(w.optSystemOderTipp), 1);
    EXPECT_EQ(chosen(w.optSortierungNach), 3);
    EXPECT_GE(chosen(w.optZusammenfassenAbRang), 0);
}

TEST_F(GuaranteeWindow, ComputesStoresAndShowsTheTable)
{
    frm3Garantie& w = *window;
    ASSERT_EQ(w.gridSystemDateien->gridRowCount(), 1);
    EXPECT_EQ(w.gridSystemDateien->cellText(1, systems::columns::kSystembezeichnung), "Eigensystem von User 17");
    EXPECT_TRUE(w.lblHinweisGarantieTabelle->text().contains("noch nicht berechnet"));
    EXPECT_FALSE(w.cmdSystemDrucken->isEnabled());

    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll die Garantie berechnet werden?", vbYes);
        w.cmdGarantieBerechnen_Menu(1);
    }
    EXPECT_EQ(folder.readFile("EIGEN/A.GAR").size(), 65);
    ASSERT_EQ(w.gridGarantieTabelle->gridRowCount(), 2);
    EXPECT_EQ(w.gridGarantieTabelle->cellText(1, testgrid::kTrf1), "1");
    EXPECT_EQ(w.gridGarantieTabelle->cellText(2, systems::columns::kFälle), "6");
    EXPECT_EQ(w.gridGarantieFuss->cellText(1, testgrid::kTrf2), "100,00%");
    EXPECT_EQ(w.gridSystemDateien->cellText(1, systems::columns::kGarantie_Zusammenfassung), "2. Rang");
    EXPECT_TRUE(w.cmdSystemDrucken->isEnabled());
    EXPECT_TRUE(w.cmdBeenden->isVisible());

    // All five views: the stored normal view is skipped, the other four are computed.
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Stapelberechnung", vbYes).expect("erneut berechnet", vbNo);
        w.cmdGarantieBerechnen_Menu(2);
    }
    systems::GuaranteeFile file;
    ASSERT_EQ(systems::readGuaranteeFile(folder.file("EIGEN/A.GAR"), file), systems::GuaranteeFileRead::Ok);
    for (int v = 1; v <= 5; ++v)
        EXPECT_FALSE(file.views[std::size_t(v)].empty()) << "view " << v;
    EXPECT_EQ(file.views[2].size(), 4u);
    EXPECT_TRUE(w.optSortierungNach(1)->isChecked());
}

TEST_F(GuaranteeWindow, ExportsTheTableAndReportsAFailedWrite)
{
    frm3Garantie& w = *window;
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll die Garantie berechnet werden?", vbYes);
        w.cmdGarantieBerechnen_Menu(1);
    }
    kvtest::FileDialogResponder dialogs;
    dialogs.answer(folder.file("EIGEN/x.txt.txt")).answer(folder.file("NIX/y.xls"));
    kvtest::MessageBoxResponder boxes;
    boxes.expect("Garantietabelle wurde exportiert").expect("konnte nicht exportiert werden");
    w.cmdSystemDrucken_Menu(6);
    EXPECT_EQ(dialogs.requests()[0].fileName, "A-Garantietabelle.txt");
    const QString text = folder.readText("EIGEN/X.TXT");
    EXPECT_TRUE(text.contains("POS;1.R.;2. Rang;3. Rang;4. Rang;Fälle;in %\r\n1;1;-;2;-;3;33,33%\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("GAR:;33,33%;100,00%;100,00%;-;9;100,00%"));
    w.cmdSystemDrucken_Menu(8);
    EXPECT_FALSE(folder.exists("NIX/Y.XLS"));
}

TEST_F(GuaranteeWindow, SummaryOptionsFollowWaysAndShownRanks)
{
    frm3Garantie& w = *window;
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll die Garantie berechnet werden?", vbYes);
        w.cmdGarantieBerechnen_Menu(1);
    }
    // Two ways, four ranks shown: options 1..3, none reads "nein"; option 5 would.
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(w.optZusammenfassenAbRang(i)->isVisibleTo(&w), i <= 3) << i;
    EXPECT_EQ(w.optZusammenfassenAbRang(2)->text(), "2.Rg");
    kvtest::typeText(w.txtMaxGewinnRängeAnzeigen, "9");
    EXPECT_EQ(w.txtMaxGewinnRängeAnzeigen->text(), "7");
    kvtest::typeText(w.txtMaxGewinnRängeAnzeigen, "1");
    EXPECT_EQ(w.optZusammenfassenAbRang(2)->text(), "nein");
    EXPECT_FALSE(w.optZusammenfassenAbRang(3)->isVisibleTo(&w));
}

// The last column, the designation, is at least 1800 twips wide and reaches the list's
// right edge in both widths of the list.
TEST_F(GuaranteeWindow, TableToggleHidesTheTableAndReadsTheRowWhenShown)
{
    frm3Garantie& w = *window;
    widgets::DataGrid* list = w.gridSystemDateien;
    const auto expectDesignationFillsTheList = [&] {
        QApplication::processEvents();
        const int designation = list->columnWidth(list->columnNumber(systems::columns::kSystembezeichnung) - 1);
        int right = 0;
        for (int c = 0; c < list->gridColumnCount(); ++c)
            right += list->isColumnHidden(c) ? 0 : list->columnWidth(c);
        EXPECT_GE(designation, widgets::twipsToPixels(1800));
        if (designation > widgets::twipsToPixels(1800)) {
            EXPECT_EQ(right, list->viewport()->width());
        }
        return designation;
    };
    const int narrow = expectDesignationFillsTheList();
    kvtest::click(w.cmdTabelleOnOff);
    EXPECT_FALSE(w.gridGarantieTabelle->isVisibleTo(&w));
    EXPECT_EQ(w.cmdTabelleOnOff->text(), "Garantietab. einblenden");
    EXPECT_EQ(w.gridSystemDateien->columnCaption(systems::columns::kSystembezeichnung), "Systembezeichnung");
    EXPECT_GT(expectDesignationFillsTheList(), narrow); // the wide list gives it the room

    // A table stored meanwhile is read when the table is shown again.
    std::vector<systems::WinCase> cases(1);
    cases[0].counts[2] = 3;
    cases[0].frequency = 9;
    ASSERT_TRUE(systems::storeGuaranteeView(folder.file("EIGEN/A.GAR"), 1, cases));
    kvtest::click(w.cmdTabelleOnOff);
    EXPECT_TRUE(w.gridGarantieTabelle->isVisibleTo(&w));
    EXPECT_EQ(w.gridGarantieTabelle->gridRowCount(), 1);
    EXPECT_EQ(w.gridSystemDateien->columnCaption(systems::columns::kSystembezeichnung), "Systemart");
}

TEST_F(GuaranteeWindow, PrintsWhatTheTableViewShowsAndRestoresTheView)
{
    frm3Garantie& w = *window;
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Stapelberechnung", vbYes).expect("erneut berechnet", vbNo);
        w.cmdGarantieBerechnen_Menu(2);
    }
    INI_SetString("DRUCKEN", "Drucker Tippscheine", "Laser", g_MAIN_sProgrammIni);
    INI_SetString("DRUCKEN", "Drucker Tipplisten", "Laser", g_MAIN_sProgrammIni);
    platform::setInstalledPrintersForTest({QStringLiteral("Laser")});
    platform::setPrintDialogResponder([](const platform::PrintDialogRequest&) {
        platform::PrintDialogAnswer a;
        a.status = platform::PrintDialogAnswer::Chosen;
        a.printer.deviceName = QStringLiteral("Laser");
        return a;
    });
    auto record = std::make_shared<platform::PrintRecord>();
    platform::recordPrintoutsForTest(record);
    w.cmdSystemDrucken_Menu(5);
    ASSERT_TRUE(record->ended);
    const QStringList l = record->lines();
    const QString in(16, ' ');
    auto R = [](const QString& s, int n) { return (QString(n, ' ') + s).right(n); };
    EXPECT_TRUE(l.contains(in + QString(8, ' ') + "KelvoraIII-Garantieberechnung für das System \"A\""));
    EXPECT_TRUE(l.contains(in + "  1 |" + R("1", 9) + R("-", 9) + R("2", 9) + R("-", 9) + " |" + R("3", 11) + R("33,33%", 9)));
    EXPECT_TRUE(l.contains(in + "GAR:|" + R("33,33%", 9) + R("100,00%", 9) + R("100,00%", 9) + R("-", 9) + " |" + R("9", 11)
                           + R("100,00%", 9)));
    for (const char* title : {"Grundtipp-Fehler   ", "Tippkennzeichen [1]", "Tippkennzeichen [0]", "Tippkennzeichen [2]"})
        EXPECT_TRUE(l.contains(in + "ANZ |  Sortierung nach " + QString::fromUtf8(title))) << title;
    EXPECT_TRUE(l.last().contains(QString(4, ' ') + "Eigensystem von User 17" + QString(4, ' ') + "  Seite: "));
    EXPECT_TRUE(platform::clipboardText().endsWith("/garantietabellen/A.PDF"));
    EXPECT_TRUE(w.optSortierungNach(1)->isChecked());
    EXPECT_FALSE(w.lblHinweisGarantieTabelle->isVisible());
}

TEST_F(GuaranteeWindow, TipsFolderChooserStoresTheFolderAndListsIt)
{
    frm3Garantie& w = *window;
    EXPECT_FALSE(w.txtVerzeichnisWechseln->isVisible());
    w.optSystemOderTipp_Click(2);
    EXPECT_TRUE(w.txtVerzeichnisWechseln->isVisible());
    kvtest::FileDialogResponder dialogs;
    dialogs.answer(QString()).answer(folder.path() + "/EIGEN");
    w.txtVerzeichnisWechseln_Click(); // cancelled: nothing stored
    EXPECT_TRUE(INI_FUNC_sGetString("ALLGEMEIN", "Garantie-Ordner TIPP Einlesen", "-", g_WETTART_sUserIni) == "-");
    w.txtVerzeichnisWechseln_Click();
    ASSERT_EQ(dialogs.requests().size(), 2u);
    EXPECT_TRUE(dialogs.requests()[0].folder);
    EXPECT_EQ(dialogs.requests()[0].title, "Wählen Sie ein Verzeichnis aus, in dem sich KelvoraIII-Tippdateien befinden");
    EXPECT_EQ(INI_FUNC_sGetString("ALLGEMEIN", "Garantie-Ordner TIPP Einlesen", "", g_WETTART_sUserIni),
              folder.path() + "/EIGEN\\");
    EXPECT_EQ(w.gridSystemDateien->gridRowCount(), 0); // no tips there
    w.optSystemOderTipp_Click(1);
    EXPECT_FALSE(w.txtVerzeichnisWechseln->isVisible());
}

TEST_F(GuaranteeWindow, SingleRunShowsItsHintsWithTheirPauses)
{
    frm3Garantie& w = *window;
    const QDateTime before = clock.now();
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll die Garantie berechnet werden?", vbYes);
        w.cmdGarantieBerechnen_Menu(1);
    }
    // Two win cases: the start hint and the pause before storing (666 ms each), the full
    // bar before the progress goes (266 ms); no hints for sorting, storing or building.
    EXPECT_EQ(before.msecsTo(clock.now()), 666 + 266 + 666);
    EXPECT_EQ(w.lblHinweisGarantieTabelle->text(), "Berechnung läuft ...\r\n\r\nbitte warten ...");
    EXPECT_FALSE(w.lblHinweisGarantieTabelle->isVisible());
}

TEST_F(GuaranteeWindow, ListColoursGroupsOfWaysAndNamesAnEmptyChoice)
{
    frm3Garantie& w = *window;
    folder.writeFile("EIGEN/B.SYSTEM", folder.readFile("EIGEN/A.SYSTEM"));
    platform::setUserSetting("gridSystemdateien", "SortCol", "5"); // by ways and rows
    kvtest::click(w.chkSystemArt(1)); // full systems as well
    EXPECT_EQ(w.lblSystemlisteKopf->text(), systems::overviewTitle(true, false, false, true));
    widgets::DataGrid* g = w.gridSystemDateien;
    ASSERT_EQ(g->gridRowCount(), 104 + 2);
    // ZW 0 / DW 1, then A and B (3 rows each) and the full system of DW 2, then DW 3.
    const QString names[] = {"Vollsystem", "A", "B", "Vollsystem", "Vollsystem"};
    const QColor info(255, 255, 225), cyan(192, 255, 255);
    const QColor backs[] = {info, cyan, cyan, cyan, info};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(g->cellText(i, systems::columns::kSystemdatei), names[i - 1]) << i;
        EXPECT_EQ(g->cellBackColor(i, systems::columns::kSystemdatei), backs[i - 1]) << i;
        EXPECT_EQ(g->cellBackColor(i, systems::columns::kTrennstrich1), w.palette().color(QPalette::Button)) << i;
    }
    EXPECT_EQ(g->currentRowNumber(), 2); // the request's row (A) stays the current one

    for (int k : {1, 4})
        kvtest::click(w.chkSystemArt(k));
    EXPECT_EQ(g->gridRowCount(), 0);
    EXPECT_EQ(w.lblHinweisSystemDateien->text(), "Keine Systeme vorhanden\r\nEs ist keine Systemart ausgewählt");
    EXPECT_EQ(INI_FUNC_sGetString("SYSTEMAUSWAHL", "Eigensysteme", "", g_WETTART_sUserIni), "0");
    w.optSystemOderTipp_Click(2);
    EXPECT_EQ(w.lblHinweisSystemDateien->text(), "Keine Tipps vorhanden");
}

TEST_F(GuaranteeWindow, HeaderClickSortIsStoredAndSortsTheNextList)
{
    frm3Garantie& w = *window;
    kvtest::click(w.chkSystemArt(1)); // 104 full systems and A
    widgets::DataGrid* g = w.gridSystemDateien;
    ASSERT_EQ(g->gridRowCount(), 105);
    // The default: by kind (column 1), full systems first in their own order.
    EXPECT_EQ(listColumn(g, systems::columns::kSystemdatei, 105).last(), "A");

    // Tipps (column 7) clicked twice: descending, stored with its direction code, rows
    // coloured alternately; the request stays with its row.
    const int tipps = g->columnNumber(systems::columns::kAnzTipps);
    ASSERT_EQ(tipps, 7);
    emit g->horizontalHeader()->sectionClicked(tipps - 1);
    emit g->horizontalHeader()->sectionClicked(tipps - 1);
    EXPECT_EQ(g->cellText(1, systems::columns::kAnzTipps), "1.594.323");
    EXPECT_EQ(platform::userSetting("gridSystemdateien", "SortCol"), "7");
    EXPECT_EQ(platform::userSetting("gridSystemdateien", "SortDesc"), "2");
    EXPECT_EQ(g->cellBackColor(1, systems::columns::kSystemdatei), QColor(Qt::white));
    EXPECT_EQ(g->cellBackColor(2, systems::columns::kSystemdatei), QColor(255, 255, 225));
    EXPECT_EQ(g->cellText(g->currentRowNumber(), systems::columns::kSystemdatei), "A");

    // The next opening sorts the same way.
    window = std::make_unique<frm3Garantie>();
    kvtest::showWindow(window.get());
    EXPECT_EQ(window->gridSystemDateien->cellText(1, systems::columns::kAnzTipps), "1.594.323");

    // Two-ways: ways and rows ascending whatever the direction stored, the first row current;
    // the last column at least 3200 twips wide (1800 after a fill).
    platform::setUserSetting("gridSystemdateien", "SortDesc", "2");
    g = window->gridSystemDateien;
    const int designation = g->columnNumber(systems::columns::kSystembezeichnung) - 1;
    EXPECT_LT(g->columnWidth(designation), widgets::twipsToPixels(3200)); // the narrow list of the table layout
    emit g->horizontalHeader()->sectionClicked(4);
    EXPECT_EQ(g->columnWidth(designation), widgets::twipsToPixels(3200));
    // ZW 0: DW 1 (3 rows), DW 2 with A (3 rows) before the full system (9 rows).
    EXPECT_EQ(listColumn(g, systems::columns::kAnzTipps, 3), (QStringList{"3", "3", "9"}));
    EXPECT_EQ(g->cellText(2, systems::columns::kSystemdatei), "A");
    EXPECT_EQ(g->currentRowNumber(), 1);
    EXPECT_EQ(platform::userSetting("gridSystemdateien", "SortCol"), "5");
    platform::setUserSetting("gridSystemdateien", "SortDesc", "2");
    window = std::make_unique<frm3Garantie>();
    kvtest::showWindow(window.get());
    EXPECT_EQ(listColumn(window->gridSystemDateien, systems::columns::kAnzTipps, 4), (QStringList{"3", "3", "9", "27"}));
}

// The table view's "Eigenes Fenster" shows the chosen row's system in the stand-alone window.
TEST_F(GuaranteeWindow, TableViewOpensTheStandAloneTableOfTheRow)
{
    frm3Garantie& w = *window;
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll die Garantie berechnet werden?", vbYes);
        w.cmdGarantieBerechnen_Menu(1);
    }
    std::unique_ptr<frm3GarantieTabelle> shown;
    systems::setWindowOpener([&](const QString& name) {
        if (name != QLatin1String("frm3GarantieTabelle"))
            return false;
        shown = std::make_unique<frm3GarantieTabelle>(&w);
        kvtest::showWindow(shown.get());
        return true;
    });
    kvtest::click(&w, "cmdTabellenfenster");
    systems::setWindowOpener({});
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(kvtest::control<QLineEdit>(shown.get(), "txtAktuellesSystem")->text(), "A");
    auto* grid = kvtest::control<widgets::DataGrid>(shown.get(), "gridGarantieTabelle");
    ASSERT_EQ(grid->gridRowCount(), w.gridGarantieTabelle->gridRowCount());
    for (int i = 1; i <= grid->gridRowCount(); ++i)
        EXPECT_EQ(grid->cellText(i, systems::columns::kFälle), w.gridGarantieTabelle->cellText(i, systems::columns::kFälle));
    shown->close();
    EXPECT_EQ(g_GARANTIE_sPfad, folder.path() + "/EIGEN/A.SYSTEM");
}

TEST_F(GuaranteeWindow, ControlsShowTheirHintsInTheStatusBar)
{
    window.reset();
    kvtest::MainWindowStub main;
    auto owned = std::make_unique<frm3Garantie>(&main);
    kvtest::showWindow(owned.get());
    frm3Garantie& w = *owned;
    const std::pair<QWidget*, QString> cases[] = {
        {w.cmdSystemDrucken, QStringLiteral("Den Tipp drucken oder die Garantietabelle exportieren")},
        {w.cmdTabelleOnOff, QStringLiteral("Übersichtstabelle vergrößern und verkleinern")},
        {w.cmdBeenden, QStringLiteral("Programm beenden - Rückkehr ins Menü")},
        {w.gridGarantieTabelle->viewport(), QStringLiteral("Anzeige der Garantiefälle")},
    };
    for (const auto& [control, hint] : cases) {
        kvtest::hover(control);
        EXPECT_EQ(main.panel(3), hint) << control->objectName().toStdString();
        kvtest::hover(w.chkBereich); // a different hint in between
    }
    w.cmdSystemDrucken->setEnabled(true);
    kvtest::focusIn(w.cmdSystemDrucken);
    EXPECT_EQ(main.panel(3), QStringLiteral("Den Tipp drucken oder die Garantietabelle exportieren"));
}
