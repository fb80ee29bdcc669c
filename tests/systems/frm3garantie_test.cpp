/*
 * Drives the guarantee window against a temporary program folder and checks what it lists,
 * computes, stores, prints and exports. The fixture fills the global program state and writes one
 * small system, then opens the window, which reads both. Tests either click the controls or call
 * the handlers directly; expected message boxes and dialogs are lined up before the action that
 * raises them. Computed results are followed from the grids to the stored file, the export text
 * and the recorded printout. Sort settings live outside the temporary folder and are therefore
 * removed around each test.
 */
#include "systems_fixture.h"

#include "support/system_window_controls.h"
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
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <memory>

using namespace systemcontrols;

namespace {

// The members are destroyed in reverse order of declaration: the window goes first, while the
// clock and the folder it works with still exist.
class GuaranteeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A sort order left by an earlier run would change the row order the tests count on, so it
        // is dropped before the window opens.
        forgetSort();
        g_MAIN_sProgrammIni = folder.file("INI/KelvoraIII.INI");
        g_WETTART_sUserIni = folder.file("INI/USER-DE13.INI");
        g_WETTART_iAnzHauptspiele = g_WETTART_iLetzteSpielNr = g_WETTART_iAnzSpiele = 13;
        g_WETTART_iAnzRaenge = 4;
        g_WETTART_sTippzeichen = {"0", "1", "2", "V"};
        g_SYSTEM_sEigenOrdner = folder.path() + "/EIGEN/";
        // Only own systems are switched on, so the list starts with the single file A.SYSTEM.
        // Tests that want more kinds tick them themselves.
        folder.writeText("INI/USER-DE13.INI", "[SYSTEMAUSWAHL]\r\nVollsysteme=0\r\nStandardsysteme=0\r\n"
                                              "Profisysteme=0\r\nEigensysteme=1\r\n");
        // Rows 11, 00 and 22 of two three-ways, user 17.
        const QByteArray rows = QByteArray::fromHex("0001000000" "0005000000" "0009000000");
        // Row numbers count from 1, and the number less one gives the tips as base-3 digits
        // standing for 1, 0, 2. So 1 gives 0,0 and the row 11; 5 gives 1,1 and 00; 9 gives 2,2 and
        // 22. The hex 11 in the next record is user 17.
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
    // Reads the first rows of one column from top to bottom. Grid rows count from 1, and the
    // caller must not ask for more rows than the grid has.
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
    // A failure here leaves only this helper, so the calling test still runs its own checks.
    ASSERT_TRUE(cmdGarantieBerechnen(w)->isEnabled());
    // The choice is armed before the click, since the menu has to be answered while it is open.
    // Menu items count from 1, the action list from 0.
    kvtest::chooseWhenShown(menuBerechnen(w), menuBerechnen(w)->actions()[item - 1]);
    kvtest::clickAt(cmdGarantieBerechnen(w), QPoint(cmdGarantieBerechnen(w)->width() / 2, cmdGarantieBerechnen(w)->height() / 2));
    kvtest::processEvents();
}

// The per-rank texts of a guarantee counted by brute force: an outcome (a plan row that no
// filter removed) is hit at rank 1 + the fewest positions in which a played row differs from it.
std::array<QString, 8> bruteForceRankTexts(const std::vector<std::int32_t>& plan, const std::vector<std::int32_t>& played, int W)
{
    // Ranks run from 1 to W + 1, so slot 0 stays unused. The result array has eight places, which
    // limits W to 6.
    int atRank[16] = {};
    for (std::int32_t o : plan) {
        // Starting at W means a plan without played rows lands in the worst rank, W + 1.
        int best = W;
        for (std::int32_t r : played) {
            int differ = 0;
            // Both row numbers are taken apart digit by digit in base 3, lowest first. With W = 3,
            // row 1 gives 0,0,0 and row 5 gives 1,1,0: they differ in two positions, so row 5
            // alone would hit row 1 at rank 3.
            for (std::int32_t a = o - 1, b = r - 1, p = 0; p < W; ++p, a /= 3, b /= 3)
                differ += a % 3 != b % 3;
            best = std::min(best, differ);
        }
        ++atRank[best + 1];
    }
    std::array<QString, 8> texts;
    // The texts are cumulative: rank g counts the outcomes that hit rank g or better. With 4 of 12
    // outcomes at rank 1 and 8 at rank 2, the texts are 33,33% and 100,00%.
    int cumulative = 0;
    for (int g = 1; g <= W + 1; ++g) {
        cumulative += atRank[g];
        // The full count is compared as whole numbers and written as fixed text. This also covers
        // an empty plan, where 0 equals 0 and no division by zero takes place.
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
    // The computing layout is headed by its title, a heading that takes no click.
    auto* heading = kvtest::control<QPushButton>(&w, "cmdVorschauDateiInhalt");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("Berechnung der Garantie-Verhältnisse"));
    EXPECT_TRUE(heading->isVisibleTo(&w));
    EXPECT_FALSE(heading->isEnabled());
    QDir().mkpath(folder.path() + "/TIPPS");
    const std::vector<std::int32_t> played = systemstest::writeOutOfOrderTip(folder.file("TIPPS/T.TIPP"), tipfiles::kKindBytes);
    ASSERT_EQ(played.size(), 8u);
    std::vector<std::int32_t> plan;
    // A first value of 255 marks a row that a filter removed. Of the 27 rows of three three-ways
    // 12 remain, and these are the outcomes the guarantee is measured against, although only 8 of
    // them are played.
    for (int r = 1; r <= 27; ++r)
        if (vvTipp(r, 0) != 255)
            plan.push_back(r);
    ASSERT_EQ(plan.size(), 12u);
    folder.writeText("TIPPS/T.INI", "[ECKDATEN]\r\nTippreihen Rest=8\r\nTippreihen Entf=4\r\n");
    // The folder is stored before the switch to tips, because that click fills the list from it.
    INI_SetString("ALLGEMEIN", "Garantie-Ordner TIPP Einlesen", folder.path() + "/TIPPS/", g_WETTART_sUserIni);

    kvtest::click(optSystemOderTipp(w, 2));
    ASSERT_EQ(gridSystemDateien(w)->gridRowCount(), 1);
    EXPECT_EQ(gridSystemDateien(w)->cellText(1, systems::columns::kAnzTipps), "8");
    EXPECT_EQ(gridSystemDateien(w)->cellText(1, systems::columns::kBK), "0");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll die Garantie berechnet werden?", vbYes);
        computeFromTheMenu(w, 1);
    }
    EXPECT_TRUE(lblTabellenkopf(w)->text().contains(" - 8 Reihen")) << lblTabellenkopf(w)->text().toStdString();
    // W is 3 for the three three-ways of the tip. The brute-force count shares no code with the
    // window's computation, so an agreement of the two means something.
    const auto expected = bruteForceRankTexts(plan, played, 3);
    for (int g = 1; g <= 3; ++g)
        EXPECT_EQ(g_GARANTIE_sProRang[std::size_t(g)], expected[std::size_t(g)]) << g;
    EXPECT_EQ(gridSystemDateien(w)->cellText(1, testgrid::kGarantie_Rang2), expected[2]);
    EXPECT_EQ(gridSystemDateien(w)->cellText(1, systems::columns::kAnzTipps), "8");
}

// The three groups of option buttons keep their dots through a computation.
TEST_F(GuaranteeWindow, OptionGroupsKeepTheirChoiceThroughAComputation)
{
    frm3Garantie& w = *window;
    // Gives the index of the checked button when exactly one is checked, otherwise the negated
    // number of checked ones: 0 for none, -2 for two. A result of at least 0 therefore means that
    // no two buttons are checked at once.
    const auto chosen = [](const auto& group) {
        int n = 0, index = -1;
        for (const auto& [i, o] : group)
            if (o->isChecked()) {
                ++n;
                index = i;
            }
        return n == 1 ? index : -n;
    };
    EXPECT_EQ(chosen(optSystemOderTipp(w)), 1);
    EXPECT_EQ(chosen(optSortierungNach(w)), 1);
    EXPECT_EQ(chosen(optZusammenfassenAbRang(w)), 8);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll die Garantie berechnet werden?", vbYes);
        computeFromTheMenu(w, 1);
    }
    EXPECT_EQ(chosen(optSystemOderTipp(w)), 1);
    EXPECT_EQ(chosen(optSortierungNach(w)), 1);
    {
        kvtest::MessageBoxResponder boxes;
        // The normal view is already stored by the first computation; answering No keeps it and
        // has only the other views computed.
        boxes.expect("Stapelberechnung", vbYes).expect("erneut berechnet", vbNo);
        computeFromTheMenu(w, 2);
    }
    EXPECT_EQ(chosen(optSystemOderTipp(w)), 1);
    EXPECT_EQ(chosen(optSortierungNach(w)), 1);
    EXPECT_GE(chosen(optZusammenfassenAbRang(w)), 0);
    // A click in one group must move the dot in that group alone, which fails if the buttons of
    // different groups exclude each other.
    kvtest::click(optSortierungNach(w, 3));
    EXPECT_EQ(chosen(optSystemOderTipp(w)), 1);
    EXPECT_EQ(chosen(optSortierungNach(w)), 3);
    EXPECT_GE(chosen(optZusammenfassenAbRang(w)), 0);
}

// Two three-ways have 9 outcomes. The played rows 11, 00 and 22 each hit themselves at rank 1 and
// the other two at rank 3: 3 outcomes. Any of the other 6, such as 10, is one position off two
// rows and two off the third. This gives two win cases, and since every outcome reaches rank 2 at
// the least, the guarantee is "2. Rang".
TEST_F(GuaranteeWindow, ComputesStoresAndShowsTheTable)
{
    frm3Garantie& w = *window;
    ASSERT_EQ(gridSystemDateien(w)->gridRowCount(), 1);
    EXPECT_EQ(gridSystemDateien(w)->cellText(1, systems::columns::kSystembezeichnung), "Eigensystem von User 17");
    EXPECT_TRUE(lblHinweisGarantieTabelle(w)->text().contains("noch nicht berechnet"));
    EXPECT_FALSE(cmdSystemDrucken(w)->isEnabled());

    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll die Garantie berechnet werden?", vbYes);
        w.cmdGarantieBerechnen_Menu(1);
    }
    EXPECT_EQ(folder.readFile("EIGEN/A.GAR").size(), 65);
    ASSERT_EQ(gridGarantieTabelle(w)->gridRowCount(), 2);
    EXPECT_EQ(gridGarantieTabelle(w)->cellText(1, testgrid::kTrf1), "1");
    EXPECT_EQ(gridGarantieTabelle(w)->cellText(2, systems::columns::kFälle), "6");
    EXPECT_EQ(gridGarantieFuss(w)->cellText(1, testgrid::kTrf2), "100,00%");
    EXPECT_EQ(gridSystemDateien(w)->cellText(1, systems::columns::kGarantie_Zusammenfassung), "2. Rang");
    EXPECT_TRUE(cmdSystemDrucken(w)->isEnabled());
    EXPECT_TRUE(cmdBeenden(w)->isVisible());

    // All five views: the stored normal view is skipped, the other four are computed.
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Stapelberechnung", vbYes).expect("erneut berechnet", vbNo);
        w.cmdGarantieBerechnen_Menu(2);
    }
    systems::GuaranteeFile file;
    ASSERT_EQ(systems::readGuaranteeFile(folder.file("EIGEN/A.GAR"), file), systems::GuaranteeFileRead::Ok);
    // Views count from 1, so slot 0 of the array is left out of the check.
    for (int v = 1; v <= 5; ++v)
        EXPECT_FALSE(file.views[std::size_t(v)].empty()) << "view " << v;
    // The two cases of the normal view are split further in view 2, which has four.
    EXPECT_EQ(file.views[2].size(), 4u);
    // The batch goes through all views, yet the window ends up on the normal one again.
    EXPECT_TRUE(optSortierungNach(w, 1)->isChecked());
}

// The first export goes to an existing folder, the second to one that was never created, so one
// run covers both the success box and the failure box.
TEST_F(GuaranteeWindow, ExportsTheTableAndReportsAFailedWrite)
{
    frm3Garantie& w = *window;
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll die Garantie berechnet werden?", vbYes);
        w.cmdGarantieBerechnen_Menu(1);
    }
    kvtest::FileDialogResponder dialogs;
    // The answers are used up in order. The doubled ending of the first name is reduced to a
    // single one, so the file to look for is X.TXT.
    dialogs.answer(folder.file("EIGEN/x.txt.txt")).answer(folder.file("NIX/y.xls"));
    kvtest::MessageBoxResponder boxes;
    boxes.expect("Garantietabelle wurde exportiert").expect("konnte nicht exportiert werden");
    w.cmdSystemDrucken_Menu(6);
    // The path shown is the file as it lies on the disk, not the upper-cased path it is kept by.
    EXPECT_TRUE(boxes.boxes().front().text.endsWith(QDir::toNativeSeparators(folder.file("EIGEN/X.TXT"))))
        << boxes.boxes().front().text.toStdString();
    EXPECT_EQ(dialogs.requests()[0].fileName, "A-Garantietabelle.txt");
    const QString text = folder.readText("EIGEN/X.TXT");
    // The first case has one hit at rank 1 and two at rank 3 and covers 3 of the 9 outcomes, hence
    // 33,33%. A dash stands for no hit.
    EXPECT_TRUE(text.contains("POS;1.R.;2. Rang;3. Rang;4. Rang;Fälle;in %\r\n1;1;-;2;-;3;33,33%\r\n")) << text.toStdString();
    // The closing line is cumulative: 3 of 9 outcomes reach rank 1, and all 9 reach rank 2 or
    // better.
    EXPECT_TRUE(text.contains("GAR:;33,33%;100,00%;100,00%;-;9;100,00%"));
    w.cmdSystemDrucken_Menu(8);
    EXPECT_FALSE(folder.exists("NIX/Y.XLS"));
}

// Two things limit the summary options: the number of ways in the system and the number of ranks
// the user wants to see. The test changes the second while the system stays the same.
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
        EXPECT_EQ(optZusammenfassenAbRang(w, i)->isVisibleTo(&w), i <= 3) << i;
    EXPECT_EQ(optZusammenfassenAbRang(w, 2)->text(), "2.Rg");
    // Too large an entry is cut back to 7 in the field itself.
    kvtest::typeText(txtMaxGewinnRängeAnzeigen(w), "9");
    EXPECT_EQ(txtMaxGewinnRängeAnzeigen(w)->text(), "7");
    kvtest::typeText(txtMaxGewinnRängeAnzeigen(w), "1");
    // The option one past the shown ranks reads "nein": with one rank shown that is option 2, with
    // four it would be option 5. Those after it are hidden.
    EXPECT_EQ(optZusammenfassenAbRang(w, 2)->text(), "nein");
    EXPECT_FALSE(optZusammenfassenAbRang(w, 3)->isVisibleTo(&w));
}

// The last column, the designation, is at least 1800 twips wide and reaches the list's
// right edge in both widths of the list.
TEST_F(GuaranteeWindow, TableToggleHidesTheTableAndReadsTheRowWhenShown)
{
    frm3Garantie& w = *window;
    widgets::DataGrid* list = gridSystemDateien(w);
    const auto expectDesignationFillsTheList = [&] {
        // Column widths are settled only once pending layout events have run, so these are handled
        // before measuring.
        QApplication::processEvents();
        // The grid's own column numbers count from 1, Qt's from 0.
        const int designation = list->columnWidth(list->columnNumber(systems::columns::kSystembezeichnung) - 1);
        int right = 0;
        for (int c = 0; c < list->gridColumnCount(); ++c)
            right += list->isColumnHidden(c) ? 0 : list->columnWidth(c);
        EXPECT_GE(designation, widgets::twipsToPixels(1800));
        // At its minimum width the column may push the total beyond the viewport, so an exact fit
        // is asked only when it is wider than that.
        if (designation > widgets::twipsToPixels(1800)) {
            EXPECT_EQ(right, list->viewport()->width());
        }
        return designation;
    };
    const int narrow = expectDesignationFillsTheList();
    kvtest::click(cmdTabelleOnOff(w));
    EXPECT_FALSE(gridGarantieTabelle(w)->isVisibleTo(&w));
    EXPECT_EQ(cmdTabelleOnOff(w)->text(), "Garantietab. einblenden");
    EXPECT_EQ(gridSystemDateien(w)->columnCaption(systems::columns::kSystembezeichnung), "Systembezeichnung");
    EXPECT_GT(expectDesignationFillsTheList(), narrow); // the wide list gives it the room

    // A table stored meanwhile is read when the table is shown again.
    std::vector<systems::WinCase> cases(1);
    cases[0].counts[2] = 3;
    cases[0].frequency = 9;
    // The view is written straight to the file, without the window knowing. The single row found
    // below can therefore only come from a fresh read of the file.
    ASSERT_TRUE(systems::storeGuaranteeView(folder.file("EIGEN/A.GAR"), 1, cases));
    kvtest::click(cmdTabelleOnOff(w));
    EXPECT_TRUE(gridGarantieTabelle(w)->isVisibleTo(&w));
    EXPECT_EQ(gridGarantieTabelle(w)->gridRowCount(), 1);
    // The caption goes with the layout: "Systembezeichnung" in the wide list, "Systemart" beside
    // the table.
    EXPECT_EQ(gridSystemDateien(w)->columnCaption(systems::columns::kSystembezeichnung), "Systemart");
}

// All views are computed first so that the printout has a table for each. The printer is replaced
// by a record of the printed lines, which are then compared column by column.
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
    // The dialog is answered at once with the printer that is also named in the INI entries and in
    // the installed list; all three must agree.
    platform::setPrintDialogResponder([](const platform::PrintDialogRequest&) {
        platform::PrintDialogAnswer a;
        a.status = platform::PrintDialogAnswer::Chosen;
        a.printer.deviceName = QStringLiteral("Laser");
        return a;
    });
    // The record is shared: the platform writes to it during the printout and the test still holds
    // it afterwards.
    auto record = std::make_shared<platform::PrintRecord>();
    platform::recordPrintoutsForTest(record);
    w.cmdSystemDrucken_Menu(5);
    ASSERT_TRUE(record->ended);
    const QStringList l = record->lines();
    const QString in(16, ' ');
    // Sets a text flush right in n characters by padding on the left and keeping the last n.
    // "33,33%" in 9 becomes three spaces and the text; anything longer than n would lose its
    // beginning.
    auto R = [](const QString& s, int n) { return (QString(n, ' ') + s).right(n); };
    EXPECT_TRUE(l.contains(in + QString(8, ' ') + "KelvoraIII-Garantieberechnung für das System \"A\""));
    EXPECT_TRUE(l.contains(in + "  1 |" + R("1", 9) + R("-", 9) + R("2", 9) + R("-", 9) + " |" + R("3", 11) + R("33,33%", 9)));
    EXPECT_TRUE(l.contains(in + "GAR:|" + R("33,33%", 9) + R("100,00%", 9) + R("100,00%", 9) + R("-", 9) + " |" + R("9", 11)
                           + R("100,00%", 9)));
    // These are the headings of the four sorted views, so the one printout must hold them besides
    // the normal view checked above.
    for (const char* title : {"Grundtipp-Fehler   ", "Tippkennzeichen [1]", "Tippkennzeichen [0]", "Tippkennzeichen [2]"})
        EXPECT_TRUE(l.contains(in + "ANZ |  Sortierung nach " + QString::fromUtf8(title))) << title;
    EXPECT_TRUE(l.last().contains(QString(4, ' ') + "Eigensystem von User 17" + QString(4, ' ') + "  Seite: "));
    EXPECT_TRUE(platform::clipboardText().endsWith("/garantietabellen/A.PDF"));
    // Printing walks through the views, and the one chosen before must be selected again at the
    // end.
    EXPECT_TRUE(optSortierungNach(w, 1)->isChecked());
    EXPECT_FALSE(lblHinweisGarantieTabelle(w)->isVisible());
}

// Goes through the folder dialog twice, once cancelled and once answered, and follows the chosen
// folder into the INI file and the list.
TEST_F(GuaranteeWindow, TipsFolderChooserStoresTheFolderAndListsIt)
{
    frm3Garantie& w = *window;
    EXPECT_FALSE(txtVerzeichnisWechseln(w)->isVisible());
    w.optSystemOderTipp_Click(2);
    EXPECT_TRUE(txtVerzeichnisWechseln(w)->isVisible());
    kvtest::FileDialogResponder dialogs;
    // An empty answer stands for a cancelled dialog.
    dialogs.answer(QString()).answer(folder.path() + "/EIGEN");
    w.txtVerzeichnisWechseln_Click(); // cancelled: nothing stored
    // The default "-" comes back only as long as the entry is not there, which shows that
    // cancelling wrote nothing.
    EXPECT_TRUE(INI_FUNC_sGetString("ALLGEMEIN", "Garantie-Ordner TIPP Einlesen", "-", g_WETTART_sUserIni) == "-");
    w.txtVerzeichnisWechseln_Click();
    ASSERT_EQ(dialogs.requests().size(), 2u);
    EXPECT_TRUE(dialogs.requests()[0].folder);
    EXPECT_EQ(dialogs.requests()[0].title, "Wählen Sie ein Verzeichnis aus, in dem sich KelvoraIII-Tippdateien befinden");
    // The program folder is replaced by a placeholder and the path is stored with backslashes and
    // a closing one. Code that reads the raw entry must put the real folder back first.
    EXPECT_EQ(INI_FUNC_sGetString("ALLGEMEIN", "Garantie-Ordner TIPP Einlesen", "", g_WETTART_sUserIni), "<KV3-ORDNER>\\EIGEN\\");
    EXPECT_EQ(gridSystemDateien(w)->gridRowCount(), 0); // no tips there
    w.optSystemOderTipp_Click(1);
    EXPECT_FALSE(txtVerzeichnisWechseln(w)->isVisible());
}

// The fixed clock moves on by exactly the length of each pause, so the time passed is the sum of
// all pauses: 1598 ms here. An added or dropped pause changes it.
TEST_F(GuaranteeWindow, SingleRunShowsItsHintsWithTheirPauses)
{
    frm3Garantie& w = *window;
    // Taken only now, so that pauses made while the window opened do not count.
    const QDateTime before = clock.now();
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll die Garantie berechnet werden?", vbYes);
        w.cmdGarantieBerechnen_Menu(1);
    }
    // Two win cases: the start hint and the pause before storing (666 ms each), the full
    // bar before the progress goes (266 ms); no hints for sorting, storing or building.
    EXPECT_EQ(before.msecsTo(clock.now()), 666 + 266 + 666);
    // The hint is hidden after the run but its text is not cleared, so the last hint shown can
    // still be read.
    EXPECT_EQ(lblHinweisGarantieTabelle(w)->text(), "Berechnung läuft ...\r\n\r\nbitte warten ...");
    EXPECT_FALSE(lblHinweisGarantieTabelle(w)->isVisible());
}

// With the list sorted by ways and rows, neighbouring rows of the same ways share one background,
// and the colour changes with each new group.
TEST_F(GuaranteeWindow, ListColoursGroupsOfWaysAndNamesAnEmptyChoice)
{
    frm3Garantie& w = *window;
    // An exact copy of A has the same ways and rows and so must fall into the same colour group.
    folder.writeFile("EIGEN/B.SYSTEM", folder.readFile("EIGEN/A.SYSTEM"));
    platform::setUserSetting("gridSystemdateien", "SortCol", "5"); // by ways and rows
    kvtest::click(chkSystemArt(w, 1)); // full systems as well
    EXPECT_EQ(lblSystemlisteKopf(w)->text(), systems::overviewTitle(true, false, false, true));
    widgets::DataGrid* g = gridSystemDateien(w);
    ASSERT_EQ(g->gridRowCount(), 104 + 2);
    // ZW 0 / DW 1, then A and B (3 rows each) and the full system of DW 2, then DW 3.
    const QString names[] = {"Vollsystem", "A", "B", "Vollsystem", "Vollsystem"};
    const QColor info(255, 255, 225), cyan(192, 255, 255);
    // Row 1 is the group of one two-way, rows 2 to 4 that of two, row 5 starts the next; the two
    // colours take turns by group, not by row.
    const QColor backs[] = {info, cyan, cyan, cyan, info};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(g->cellText(i, systems::columns::kSystemdatei), names[i - 1]) << i;
        EXPECT_EQ(g->cellBackColor(i, systems::columns::kSystemdatei), backs[i - 1]) << i;
        // The separator column keeps the window's button colour whatever the group.
        EXPECT_EQ(g->cellBackColor(i, systems::columns::kTrennstrich1), w.palette().color(QPalette::Button)) << i;
    }
    EXPECT_EQ(g->currentRowNumber(), 2); // the request's row (A) stays the current one

    // Unticking full and own systems leaves no kind chosen. The hint must then name the empty
    // choice as the reason, and the ticks are stored at once.
    for (int k : {1, 4})
        kvtest::click(chkSystemArt(w, k));
    EXPECT_EQ(g->gridRowCount(), 0);
    EXPECT_EQ(lblHinweisSystemDateien(w)->text(), "Keine Systeme vorhanden\r\nEs ist keine Systemart ausgewählt");
    EXPECT_EQ(INI_FUNC_sGetString("SYSTEMAUSWAHL", "Eigensysteme", "", g_WETTART_sUserIni), "0");
    w.optSystemOderTipp_Click(2);
    EXPECT_EQ(lblHinweisSystemDateien(w)->text(), "Keine Tipps vorhanden");
}

// The sort column and direction are kept as user settings, so a second window must open with the
// order that the first one was given.
TEST_F(GuaranteeWindow, HeaderClickSortIsStoredAndSortsTheNextList)
{
    frm3Garantie& w = *window;
    kvtest::click(chkSystemArt(w, 1)); // 104 full systems and A
    widgets::DataGrid* g = gridSystemDateien(w);
    ASSERT_EQ(g->gridRowCount(), 105);
    // The default: by kind (column 1), full systems first in their own order.
    EXPECT_EQ(listColumn(g, systems::columns::kSystemdatei, 105).last(), "A");

    // Tipps (column 7) clicked twice: descending, stored with its direction code, rows
    // coloured alternately; the request stays with its row.
    const int tipps = g->columnNumber(systems::columns::kAnzTipps);
    ASSERT_EQ(tipps, 7);
    // The header signal is sent directly and counts sections from 0, so column 7 is section 6. The
    // first click sorts ascending, the second turns the order round.
    emit g->horizontalHeader()->sectionClicked(tipps - 1);
    emit g->horizontalHeader()->sectionClicked(tipps - 1);
    // The largest full system has all 13 games as three-ways: 3 to the power of 13 is 1.594.323
    // rows.
    EXPECT_EQ(g->cellText(1, systems::columns::kAnzTipps), "1.594.323");
    EXPECT_EQ(platform::userSetting("gridSystemdateien", "SortCol"), "7");
    EXPECT_EQ(platform::userSetting("gridSystemdateien", "SortDesc"), "2");
    EXPECT_EQ(g->cellBackColor(1, systems::columns::kSystemdatei), QColor(Qt::white));
    EXPECT_EQ(g->cellBackColor(2, systems::columns::kSystemdatei), QColor(255, 255, 225));
    EXPECT_EQ(g->cellText(g->currentRowNumber(), systems::columns::kSystemdatei), "A");

    // The next opening sorts the same way.
    window = std::make_unique<frm3Garantie>();
    kvtest::showWindow(window.get());
    EXPECT_EQ(gridSystemDateien(*window)->cellText(1, systems::columns::kAnzTipps), "1.594.323");

    // Two-ways: ways and rows ascending whatever the direction stored, the first row current;
    // the last column at least 3200 twips wide (1800 after a fill).
    platform::setUserSetting("gridSystemdateien", "SortDesc", "2");
    // The first window was destroyed when its successor took its place, so the old grid pointer
    // and the reference w must not be used any more.
    g = gridSystemDateien(*window);
    const int designation = g->columnNumber(systems::columns::kSystembezeichnung) - 1;
    EXPECT_LT(g->columnWidth(designation), widgets::twipsToPixels(3200)); // the narrow list of the table layout
    emit g->horizontalHeader()->sectionClicked(4);
    EXPECT_EQ(g->columnWidth(designation), widgets::twipsToPixels(3200));
    // ZW 0: DW 1 (3 rows), DW 2 with A (3 rows) before the full system (9 rows).
    EXPECT_EQ(listColumn(g, systems::columns::kAnzTipps, 3), (QStringList{"3", "3", "9"}));
    EXPECT_EQ(g->cellText(2, systems::columns::kSystemdatei), "A");
    EXPECT_EQ(g->currentRowNumber(), 1);
    EXPECT_EQ(platform::userSetting("gridSystemdateien", "SortCol"), "5");
    // Descending is stored once more before the next opening, to show that this sort ignores the
    // direction there as well as on a click.
    platform::setUserSetting("gridSystemdateien", "SortDesc", "2");
    window = std::make_unique<frm3Garantie>();
    kvtest::showWindow(window.get());
    EXPECT_EQ(listColumn(gridSystemDateien(*window), systems::columns::kAnzTipps, 4), (QStringList{"3", "3", "9", "27"}));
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
    // The opener stands in for the program's window creation. It takes on only the table window
    // and returns false for other names.
    systems::setWindowOpener([&](const QString& name) {
        if (name != QLatin1String("frm3GarantieTabelle"))
            return false;
        shown = std::make_unique<frm3GarantieTabelle>(&w);
        kvtest::showWindow(shown.get());
        return true;
    });
    kvtest::click(&w, "cmdTabellenfenster");
    // The opener refers to locals of this test, so it is taken out again before they go out of
    // scope.
    systems::setWindowOpener({});
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(kvtest::control<QLineEdit>(shown.get(), "txtAktuellesSystem")->text(), "A");
    auto* grid = kvtest::control<widgets::DataGrid>(shown.get(), "gridGarantieTabelle");
    ASSERT_EQ(grid->gridRowCount(), gridGarantieTabelle(w)->gridRowCount());
    for (int i = 1; i <= grid->gridRowCount(); ++i)
        EXPECT_EQ(grid->cellText(i, systems::columns::kFälle), gridGarantieTabelle(w)->cellText(i, systems::columns::kFälle));
    shown->close();
    // The path of the chosen system is global state shared by both windows; closing the table
    // window must leave it on A.
    EXPECT_EQ(g_GARANTIE_sPfad, folder.path() + "/EIGEN/A.SYSTEM");
}

// The hints go to the main window's status panel, so the window is built anew with a stub main
// window as its parent. It is declared after the stub and therefore destroyed before it.
TEST_F(GuaranteeWindow, ControlsShowTheirHintsInTheStatusBar)
{
    window.reset();
    kvtest::MainWindowStub main;
    auto owned = std::make_unique<frm3Garantie>(&main);
    kvtest::showWindow(owned.get());
    frm3Garantie& w = *owned;
    // For the grid the viewport is named, since that is the widget under the mouse in a scrolling
    // view.
    const std::pair<QWidget*, QString> cases[] = {
        {cmdSystemDrucken(w), QStringLiteral("Den Tipp drucken oder die Garantietabelle exportieren")},
        {cmdTabelleOnOff(w), QStringLiteral("Übersichtstabelle vergrößern und verkleinern")},
        {cmdBeenden(w), QStringLiteral("Programm beenden - Rückkehr ins Menü")},
        {gridGarantieTabelle(w)->viewport(), QStringLiteral("Anzeige der Garantiefälle")},
    };
    for (const auto& [control, hint] : cases) {
        kvtest::hover(control);
        EXPECT_EQ(main.panel(3), hint) << control->objectName().toStdString();
        // Without a different hint in between, a control that shows nothing could pass on the text
        // left by the one before.
        kvtest::hover(chkBereich(w)); // a different hint in between
    }
    // Nothing is computed here, so the button is still disabled, and a disabled widget cannot take
    // the focus.
    cmdSystemDrucken(w)->setEnabled(true);
    kvtest::focusIn(cmdSystemDrucken(w));
    EXPECT_EQ(main.panel(3), QStringLiteral("Den Tipp drucken oder die Garantietabelle exportieren"));
}

// A system with a long name, its guarantee computed: the caption over the table names it
// whole, and neither the caption nor the computation's progress makes the window wider than
// the screen.
TEST_F(GuaranteeWindow, LongSystemNameKeepsTheWindowOnTheScreen)
{
    frm3Garantie& w = *window;
    const QString name = QStringLiteral("Eigensystem der Tippgemeinschaft für das vierte Quartal mit Bankspielen und Wechseln");
    QDir(folder.path() + QStringLiteral("/EIGEN")).remove(QStringLiteral("A.SYSTEM")); // only the long-named one is listed
    const QByteArray rows = QByteArray::fromHex("0001000000" "0005000000" "0009000000");
    folder.writeFile("EIGEN/" + name + ".SYSTEM", rows + QByteArray::fromHex("0011000000") + QByteArray(15, '\0')
                                                      + QByteArray::fromHex("0204000002"));
    // The files were changed behind the window's back, so the list has to be filled again before
    // it shows them.
    w.GARANTIE_Systemliste_Füllen();
    kvtest::processEvents();
    ASSERT_EQ(gridSystemDateien(w)->gridRowCount(), 1);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll die Garantie berechnet werden?", vbYes);
        w.cmdGarantieBerechnen_Menu(1);
    }
    kvtest::processEvents();
    const int screen = w.screen()->availableGeometry().width();
    EXPECT_LE(w.width(), screen);
    // The minimum is checked besides the present width, because a caption that cannot wrap would
    // raise it and force the window wider at the next layout.
    EXPECT_LE(w.minimumSizeHint().width(), screen);
    EXPECT_LE(w.minimumWidth(), screen);
    const auto* caption = w.findChild<QLabel*>(QStringLiteral("lblTabellenkopf"));
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->text().contains(name, Qt::CaseInsensitive)) << caption->text().toStdString();
    // The label must be at least as high as its text needs at this width, otherwise wrapped lines
    // would be cut off.
    EXPECT_GE(caption->height(), caption->heightForWidth(caption->width()));
}
