/*
 * Checks the guarantee table window and the functions behind it, from plain caption and footer
 * texts up to the window driven by clicks and typed keys. The first helpers write a small system
 * or tip whose INI percentages and guarantee file agree, and the expected cells, sums and
 * percentages derive from those numbers. The window tests differ in where the request comes from:
 * the open tip, a scoped hand-over, or a file chosen in the window. Much of the state is
 * program-wide (the open tip, the guarantee request, the INI), so each test sets it before it
 * builds a window. The menu test also compares that state after closing.
 */
#include "systems/frm3garantietabelle.h"

#include "core/ini_access.h"
#include "core/message_box.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/recorded_printer.h"
#include "support/clock_random.h"
#include "support/ui_helpers.h"
#include "systems_fixture.h"
#include "systems/guarantee_sheet.h"
#include "systems/guarantee_state.h"
#include "core/recent_tips.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "systems/grid_columns.h"
#include "test_grid_columns.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Counts are filled from index 1, so the index is the rank: {0, 1, 2, 1} means no row in rank 1,
// one in rank 2, two in rank 3 and one in rank 4. Ranks not listed keep the value that WinCase
// gives them.
systems::WinCase sheetCase(int cls, std::initializer_list<int> counts, int frequency)
{
    systems::WinCase w;
    w.classValue = cls;
    int r = 1;
    for (int c : counts)
        w.counts[std::size_t(r++)] = c;
    w.frequency = frequency;
    return w;
}

// A system or tip of 2 two-ways and 1 three-way (its file named without extension) with a
// guarantee file holding the views 1 (three cases) and 3 (two cases).
void writeSheetFiles(kvtest::TempProgramFolder& folder, const QString& base, const char* kind)
{
    // "Pro Rang" holds the guaranteed rank first, then the percentages of ranks 1 to 7. They fit
    // view 1 below, whose frequencies sum to 3 + 6 + 3 = 12 = 2 * 2 * 3 outcomes: rank 1 is hit in
    // 3 of 12 (25%), rank 2 or better in 9 of 12 (75%), rank 3 in all. Change one and the other
    // must follow.
    folder.writeFile(base + ".INI",
                     QByteArray("[ALLGEMEIN]\r\nSystem/Tipp=") + kind + "\r\n[ECKDATEN]\r\nAnzahl Zweiwege=2\r\nAnzahl Dreiwege=1\r\n"
                     "Tippreihen Rest=4\r\n[GARANTIE]\r\nPro Rang=3. Rang;25,00%;75,00%;100,00%;100,00%;-;-;-\r\n"
                     "Mindestgarantie=3. Rang\r\n");
    systems::GuaranteeFile file;
    // The counts of each case sum to 4, the number of rows given in the INI.
    file.views[1] = {sheetCase(0, {0, 0, 2, 2}, 3), sheetCase(0, {0, 1, 2, 1}, 6), sheetCase(0, {1, 2, 1, 0}, 3)};
    // The same 12 outcomes split by class value, 8 + 4. Views 2, 4 and 5 stay empty, which the
    // tests use to see them disabled.
    file.views[3] = {sheetCase(1, {0, 1, 2, 1}, 8), sheetCase(2, {1, 2, 1, 0}, 4)};
    folder.writeFile(base + ".GAR", systems::encodeGuaranteeFile(file));
}

void writeSheetSystem(kvtest::TempProgramFolder& folder)
{
    // Four rows, matching "Tippreihen Rest=4" in the INI written next.
    folder.writeFile("StandardSysteme/S3-02-01.SYSTEM", systemstest::systemBytes({1, 5, 9, 14}, 2, 1));
    writeSheetFiles(folder, "StandardSysteme/S3-02-01", "System");
}

// Gives the index of the checked option, -1 if none is checked and -2 if several are, so a
// comparison with an expected index also proves that the group has a single choice.
int chosenOption(QWidget* w, const char* prefix, int from, int to)
{
    int index = -1;
    for (int i = from; i <= to; ++i)
        if (kvtest::control<QRadioButton>(w, QStringLiteral("%1_%2").arg(QString::fromLatin1(prefix)).arg(i))->isChecked())
            index = index == -1 ? i : -2;
    return index;
}

// A window opened through the menu is not held by the test, so it is looked up among the visible
// top-level widgets; null means that it did not open.
frm3GarantieTabelle* shownTableWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frm3GarantieTabelle*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Goes through the arrow and the menu as a user would. The menu has to be visible before the
// item's position is read. A failed ASSERT leaves just this helper, and the calling test runs on.
void chooseItem(widgets::DropDownButton* b, int item)
{
    kvtest::clickAt(b, b->arrowPoint());
    QMenu* menu = b->dropDownMenu();
    ASSERT_TRUE(menu->isVisible());
    kvtest::clickAt(menu, menu->actionGeometry(b->item(item)).center());
}

} // namespace

TEST(GuaranteeSheet, CaptionsNamesFooterAndSummaryOptions)
{
    g_WETTART_sTippzeichen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
    struct Name {
        int twoWays, dw;
        const char* name;
    };
    // One kind of way is written out, in singular or plural; both kinds together use the short
    // forms. The request's values are kind, two-ways, three-ways, ways in total and path.
    for (const Name& n : {Name{2, 3, "2 ZW und 3 DW"}, Name{0, 1, "1 Dreiweg"}, Name{0, 4, "4 Dreiwege"},
                          Name{1, 0, "1 Zweiweg"}, Name{5, 0, "5 Zweiwege"}})
        EXPECT_EQ(systems::sheetSystemName({1, n.twoWays, n.dw, n.twoWays + n.dw, {}}), QString::fromUtf8(n.name));
    // 108 is the full combination of 2 two-ways and 3 three-ways: 2^2 * 3^3.
    EXPECT_EQ(systems::sheetCaption({1, 2, 3, 5, {}}, 108, 1),
              "Garantie Vollsystem 2 ZW und 3 DW in 108 Reihen  - Sortierung: Normal");
    // With a path, the caption takes the bare file name without folder and extension, and the row
    // count gets a thousands separator.
    EXPECT_EQ(systems::sheetCaption({2, 2, 1, 3, "C:\\S\\S3-02-01.SYSTEM"}, 1234, 4),
              "Garantie Standardsystem S3-02-01 in 1.234 Reihen  - Sortierung: TKZ -0-");
    // The views count from 1, so index 0 is a filler.
    const char* classes[] = {"", "POS", "GTF", "[-1-]", "[-0-]", "[-2-]"};
    for (int v = 1; v <= 5; ++v)
        EXPECT_EQ(systems::sheetClassCaption(v), classes[v]);

    systems::RankTexts t{"2. Rang", "100,00%", "100,00%", "50,00%", "75,00%", "100,00%", "100,00%", "100,00%"};
    // Four ranks are shown for a system of 2 ways. Ranks 1 to 3 can be reached and keep their
    // percentage, rank 4 is shown but out of reach and gives "-", and rank 5 is not shown and
    // stays empty, whatever the texts say.
    const auto footer = systems::sheetFooter(t, 4, 2);
    EXPECT_EQ(footer[1], "100%");
    EXPECT_EQ(footer[3], "50,00%"); // rank W + 1 is reached by a system of W ways
    EXPECT_EQ(footer[4], "-");
    EXPECT_EQ(footer[5], "");
    // The leading text says "2. Rang", but rank 1 already stands at 100,00%: the result follows
    // the percentages.
    EXPECT_EQ(systems::guaranteedRank(t), 1);

    struct Options {
        int ways, shown, cases, kind, expected;
    };
    // The expected number is the smallest of ways + 1, shown ranks + 1 and 7: 2 ways give 3, 3
    // shown ranks give 4, and 9 ways with 7 shown ranks stop at 7. With one case or none there is
    // nothing to summarize, hence 0.
    for (const Options& o : {Options{2, 7, 3, 2, 3}, Options{9, 3, 3, 2, 4}, Options{9, 7, 3, 2, 7},
                             Options{5, 7, 1, 1, 0}, Options{5, 7, 0, 2, 0}})
        EXPECT_EQ(systems::summaryRankOptions(o.ways, o.shown, o.cases, o.kind), o.expected)
            << o.ways << " " << o.shown << " " << o.cases << " " << o.kind;
}

TEST(GuaranteeSheet, FullSystemAndStoredViewsLoadWithoutTouchingTheOpenTip)
{
    kvtest::TempProgramFolder folder;
    systemstest::useLibraries(folder);
    writeSheetSystem(folder);
    const auto tipTexts = g_TIPP_sGarantieProRang;

    // A full system has no file to read. Every outcome meets the same distribution of rows, so one
    // case stands for all 108 outcomes.
    const systems::SheetView full = systems::loadSheetView({1, 2, 3, 5, {}}, 1);
    ASSERT_EQ(full.table.cases.size(), 1u);
    EXPECT_EQ(full.table.total, 108);
    EXPECT_EQ(full.table.cases[0].frequency, 108);
    EXPECT_EQ(full.rows, 108);
    // Exactly one row of the full combination has every way right.
    EXPECT_EQ(full.table.cases[0].counts[1], 1);
    EXPECT_EQ(full.table.cases[0].counts[6], 8); // all five ways wrong: 2^3 rows
    EXPECT_EQ(full.rankTexts[6], "100,00%");
    // Five ways reach down to rank 6 (all wrong), so rank 7 does not exist for this system.
    EXPECT_EQ(full.rankTexts[7], "-");
    EXPECT_EQ(full.hasCases, (std::array<bool, 6>{false, true, false, false, false, false}));

    const QString path = g_SYSTEM_sStandardOrdner + "S3-02-01.SYSTEM";
    const systems::SheetRequest request = systems::sheetRequestForFile(path);
    EXPECT_EQ(request.kind, 2);
    EXPECT_EQ(request.ways, 3);
    const systems::SheetView three = systems::loadSheetView(request, 3);
    EXPECT_TRUE(three.found);
    EXPECT_EQ(three.hasCases, (std::array<bool, 6>{false, true, false, true, false, false}));
    ASSERT_EQ(three.table.cases.size(), 2u);
    EXPECT_EQ(three.table.cases[1].classValue, 2);
    // 8 + 4, the frequencies stored for view 3.
    EXPECT_EQ(three.table.total, 12);
    EXPECT_EQ(three.rows, 4);
    EXPECT_EQ(three.rankTexts[3], "100,00%");
    // A view without stored cases comes back empty; it does not fall back to another view.
    EXPECT_TRUE(systems::loadSheetView(request, 2).table.cases.empty());
    // The texts of the open tip are program-wide, and loading a sheet for another system must
    // leave them alone.
    EXPECT_EQ(g_TIPP_sGarantieProRang, tipTexts);

    // No such system was written here, so the load has to report it as not found.
    EXPECT_FALSE(systems::loadSheetView(systems::sheetRequestForFile(g_SYSTEM_sProfiOrdner + "P4-01-01.SYSTEM"), 1).found);
}

// The table window from the systems menu shows the open tip, whatever request another window
// left behind (here the own system "Eigensysteme erstellen" saved): five views, summary and rank
// settings, print and export; closing keeps the number of ranks and gives the request back.
TEST(Frm3GarantieTabelle, RoadFromTheSystemsMenu)
{
    kvtest::TempProgramFolder folder;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    systemstest::useLibraries(folder);
    writeSheetFiles(folder, "TIPPS/DE13/2026-51-TW-001", "Tipp");
    // This system gets a guarantee file too, so a window that followed the left-over request would
    // show a plausible table instead of failing outright.
    folder.writeFile("EIGEN/EIGENSYSTEME #000 [00-03-9].SYSTEM", systemstest::systemBytes({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 3));
    writeSheetFiles(folder, "EIGEN/EIGENSYSTEME #000 [00-03-9]", "System");
    // Has to be stored before the window opens, which starts with this number of ranks.
    INI_SetString("GARANTIE", "Gewinnfälle anzeigen bis Rang", "7", g_MAIN_sProgrammIni);
    g_TIPP_sAktTippMitPfad = folder.path() + "/TIPPS/DE13/2026-51-TW-001.TIPP";
    g_TIPP_iAnzZweiwege = 2;
    g_TIPP_iAnzDreiwege = 1;
    g_TIPP_iAnzWege = 3;
    g_GARANTIE_iBasisSystemKZ = 0;
    // These values differ from the tip's 2, 1, 3 and 4 rows, so any mix-up shows in the captions
    // checked below.
    g_GARANTIE_nAnzZW = 6;
    g_GARANTIE_nAnzDW = 3;
    g_GARANTIE_nAnzWege = 9;
    g_GARANTIE_nAnzTipps = 99;
    g_GARANTIE_sPfad = folder.path() + "/EIGEN/EIGENSYSTEME #000 [00-03-9].SYSTEM";
    // Copies taken before the window opens; the checks after closing compare against them.
    const GuaranteeState asked = guaranteeState;
    const auto tipTexts = g_TIPP_sGarantieProRang;
    const std::ptrdiff_t matrixRows = vvTipp.rows();
    const int games = g_WETTART_iAnzSpiele;

    program.chooseMenu(6, 6);
    kvtest::processEvents();
    frm3GarantieTabelle* w = shownTableWindow();
    ASSERT_NE(w, nullptr);
    auto* grid = kvtest::control<widgets::DataGrid>(w, "gridGarantieTabelle");
    auto* foot = kvtest::control<widgets::DataGrid>(w, "gridGarantieFuss");
    EXPECT_EQ(kvtest::control<QLabel>(w, "lblTabellenkopf")->text(),
              "Garantie Tipp 2026-51-TW-001 in 4 Reihen  - Sortierung: Normal");
    EXPECT_EQ(kvtest::control<QLineEdit>(w, "txtAktuellesSystem")->text(), "2026-51-TW-001");
    EXPECT_EQ(kvtest::control<QLabel>(w, "lblSystemZWDWTipps")->text(), "2 Zweiwege und 1 Dreiweg in 4 Tipps - 3. Rang-Garantie");
    EXPECT_EQ(chosenOption(w, "optSortierungNach", 1, 5), 1);
    EXPECT_EQ(chosenOption(w, "optZusammenfassenAbRang", 0, 8), 8);
    // Just the views with cases in the guarantee file can be chosen.
    for (int v = 1; v <= 5; ++v)
        EXPECT_EQ(kvtest::control<QRadioButton>(w, QStringLiteral("optSortierungNach_%1").arg(v))->isEnabled(), v == 1 || v == 3);
    ASSERT_EQ(grid->gridRowCount(), 3);
    // Row 1 holds the one case with a hit in rank 1, {1, 2, 1, 0}, although it is stored last; its
    // share is 3 of 12. A count of zero is shown as "-", as in row 3.
    EXPECT_EQ(grid->cellText(1, testgrid::kTrf1), "1");
    EXPECT_EQ(grid->cellText(1, systems::columns::kProzent), "25,00%");
    EXPECT_EQ(grid->cellText(3, testgrid::kTrf1), "-");
    EXPECT_EQ(foot->cellText(1, testgrid::kTrf4), "100,00%");
    // Three ways reach down to rank 4, so rank 5 has no percentage.
    EXPECT_EQ(foot->cellText(1, testgrid::kTrf5), "-");
    EXPECT_EQ(foot->cellText(1, systems::columns::kFälle), "12");
    EXPECT_EQ(kvtest::control<QLineEdit>(w, "txtAnzahlEinzelPositionen")->text(), "3");
    // W = 3 and M = 7: the rank options 1 to 4.
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(kvtest::control<QRadioButton>(w, QStringLiteral("optZusammenfassenAbRang_%1").arg(r))->isVisibleTo(w), r <= 4);

    // View 3 takes summary 1 for "pro Rang" and disables it; back in view 1 it stays 1.
    kvtest::click(w, "optSortierungNach_3");
    EXPECT_EQ(chosenOption(w, "optZusammenfassenAbRang", 0, 8), 1);
    EXPECT_FALSE(kvtest::control<QRadioButton>(w, "optZusammenfassenAbRang_8")->isEnabled());
    ASSERT_EQ(grid->gridRowCount(), 2);
    EXPECT_EQ(grid->columnCaption(systems::columns::kKopf), "[-1-]");
    // The row of class value 2 comes first, although the file stores it second: it is the one with
    // a hit in rank 1.
    EXPECT_EQ(grid->cellText(1, systems::columns::kKopf), "2");
    kvtest::click(w, "optSortierungNach_1");
    EXPECT_EQ(chosenOption(w, "optZusammenfassenAbRang", 0, 8), 1);
    EXPECT_TRUE(kvtest::control<QRadioButton>(w, "optZusammenfassenAbRang_8")->isEnabled());

    // Single cases; then three ranks shown: option 4 reads "nein", ranks 4..7 unseen.
    kvtest::click(w, "optZusammenfassenAbRang_0");
    EXPECT_EQ(grid->gridRowCount(), 3);
    auto* ranks = kvtest::control<QSpinBox>(w, "txtMaxGewinnRängeAnzeigen");
    // Input outside 1 to 7 is pulled to the nearer end: 9 becomes 7, and 0 further down becomes 1.
    kvtest::typeText(ranks, "9");
    EXPECT_EQ(ranks->value(), 7);
    kvtest::typeText(ranks, "3");
    EXPECT_EQ(kvtest::control<QRadioButton>(w, "optZusammenfassenAbRang_4")->text(), "nein");
    EXPECT_EQ(foot->cellText(1, testgrid::kTrf4), "");
    kvtest::typeText(ranks, "0");
    EXPECT_EQ(ranks->value(), 1);
    // The last value typed; it is what the INI must hold after closing.
    kvtest::typeText(ranks, "4");

    // Print all views through the drop-down; the window comes back to its view.
    auto record = kvtest::recordedPrinter();
    {
        // Holds the time still while the pages are printed.
        kvtest::FixedClock clock;
        chooseItem(kvtest::control<widgets::DropDownButton>(w, "cmdSystemDrucken"), 2);
    }
    EXPECT_TRUE(record->ended);
    const QStringList printed = record->lines();
    // One heading from view 3 and one from view 1 show that the printout went through more than
    // the view on screen.
    EXPECT_TRUE(printed.contains(QString(16, ' ') + "ANZ |  Sortierung nach Tippkennzeichen [1]"));
    EXPECT_TRUE(printed.contains(QString(16, ' ') + "LFD |  Sortierung nach Gewinnrängen       "));
    // Printing all views must restore both the view and the summary setting chosen before.
    EXPECT_EQ(chosenOption(w, "optSortierungNach", 1, 5), 1);
    EXPECT_EQ(chosenOption(w, "optZusammenfassenAbRang", 0, 8), 0);

    // Excel export; the doubled extension the user typed is taken once.
    {
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(folder.file("StandardSysteme/tabelle.xls.xls"));
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Garantietabelle wurde exportiert");
        chooseItem(kvtest::control<widgets::DropDownButton>(w, "cmdSystemDrucken"), 5);
        EXPECT_EQ(dialogs.requests()[0].fileName, "2026-51-TW-001-Garantietabelle.xls");
    }
    EXPECT_TRUE(folder.readText("StandardSysteme/TABELLE.XLS").contains("Garantie Tipp 2026-51-TW-001"));
    {
        kvtest::FileDialogResponder dialogs;
        // Relies on the export above: the file must already exist for the question to come up.
        dialogs.answer(folder.file("StandardSysteme/TABELLE.XLS"));
        kvtest::MessageBoxResponder boxes;
        boxes.expect("besteht bereits", vbNo);
        chooseItem(kvtest::control<widgets::DropDownButton>(w, "cmdSystemDrucken"), 4);
    }

    kvtest::click(w, "cmdBeenden");
    kvtest::processEvents();
    EXPECT_EQ(INI_FUNC_sGetString("GARANTIE", "Gewinnfälle anzeigen bis Rang", "", g_MAIN_sProgrammIni), "4");
    EXPECT_EQ(g_GARANTIE_sPfad, asked.g_GARANTIE_sPfad);
    EXPECT_EQ(g_GARANTIE_iBasisSystemKZ, 0);
    EXPECT_EQ(g_GARANTIE_nAnzZW, 6);
    EXPECT_EQ(g_GARANTIE_nAnzTipps, 99);
    EXPECT_EQ(g_TIPP_sGarantieProRang, tipTexts);
    EXPECT_EQ(vvTipp.rows(), matrixRows); // the open tip's row matrix is not rebuilt
    EXPECT_EQ(g_WETTART_iAnzSpiele, games);
}

// Without a guarantee file: nothing to show or print; a full system handed over by the asking
// window shows its one case, and another system can be chosen in the window. An unsaved tip
// has no table; the program-wide request does not stand in for it.
TEST(Frm3GarantieTabelle, NotComputedFullSystemAndChosenSystem)
{
    kvtest::TempProgramFolder folder;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    systemstest::useLibraries(folder);
    writeSheetSystem(folder);
    folder.writeFile("ProfiSysteme/P4-01-01.SYSTEM", systemstest::systemBytes({1, 2}, 1, 1));
    // Optional, so that the window can be built while the hand-over exists and still outlive it.
    std::optional<frm3GarantieTabelle> w;
    {
        // The window takes the request in its constructor; the hand-over ends with this block,
        // before the window is shown.
        const systems::SheetRequestHandOver handOver({3, 1, 1, 2, g_SYSTEM_sProfiOrdner + "P4-01-01.SYSTEM"});
        w.emplace();
    }
    kvtest::showWindow(&*w);
    w->Form_Activate(); // the request stays the window's own
    EXPECT_EQ(kvtest::control<QLineEdit>(&*w, "txtAktuellesSystem")->text(), "P4-01-01");
    EXPECT_TRUE(kvtest::control<QLabel>(&*w, "lblHinweisGarantieTabelle")->text().contains("noch nicht berechnet"));
    EXPECT_FALSE(kvtest::control<QWidget>(&*w, "cmdSystemDrucken")->isEnabled());
    for (int v = 1; v <= 5; ++v)
        EXPECT_FALSE(kvtest::control<QRadioButton>(&*w, QStringLiteral("optSortierungNach_%1").arg(v))->isEnabled());

    // Stays in place for the rest of the test; its one answer serves the click below.
    kvtest::FileDialogResponder dialogs;
    dialogs.answer(g_SYSTEM_sStandardOrdner + "S3-02-01.SYSTEM");
    kvtest::click(&*w, "cmdSystemWählen");
    EXPECT_EQ(dialogs.requests()[0].filter, "*.SYSTEM|*.SYSTEM|");
    // The chosen system has a guarantee file, so the same window goes from nothing to print to
    // three cases.
    EXPECT_TRUE(kvtest::control<QWidget>(&*w, "cmdSystemDrucken")->isEnabled());
    EXPECT_EQ(kvtest::control<widgets::DataGrid>(&*w, "gridGarantieTabelle")->gridRowCount(), 3);
    w->close();

    std::optional<frm3GarantieTabelle> handed;
    {
        const systems::SheetRequestHandOver handOver({1, 2, 3, 5, {}});
        handed.emplace();
    }
    frm3GarantieTabelle& full = *handed;
    kvtest::showWindow(&full);
    EXPECT_EQ(kvtest::control<QLabel>(&full, "lblTabellenkopf")->text(),
              "Garantie Vollsystem 2 ZW und 3 DW in 108 Reihen  - Sortierung: Normal");
    EXPECT_EQ(kvtest::control<QLineEdit>(&full, "txtAktuellesSystem")->text(), "VOLLSYSTEM");
    // A full system has no file, so there is no path to show.
    EXPECT_FALSE(kvtest::control<QLineEdit>(&full, "txtSystemPfad")->isVisibleTo(&full));
    EXPECT_EQ(kvtest::control<widgets::DataGrid>(&full, "gridGarantieTabelle")->gridRowCount(), 1);
    // A single case leaves nothing to summarize by rank, so the options 1 to 7 are hidden and 8
    // remains.
    for (int r = 1; r <= 7; ++r)
        EXPECT_FALSE(kvtest::control<QRadioButton>(&full, QStringLiteral("optZusammenfassenAbRang_%1").arg(r))->isVisibleTo(&full));
    EXPECT_TRUE(kvtest::control<QRadioButton>(&full, "optZusammenfassenAbRang_8")->isVisibleTo(&full));
    full.close();

    // A valid request with an existing table is left in the program-wide state on purpose; without
    // a hand-over the window has to ignore it and look at the tip.
    g_GARANTIE_iBasisSystemKZ = 3;
    g_GARANTIE_sPfad = g_SYSTEM_sStandardOrdner + "S3-02-01.SYSTEM";
    g_TIPP_sAktTippMitPfad = QStringLiteral("*NEU*");
    frm3GarantieTabelle unsaved;
    kvtest::showWindow(&unsaved);
    EXPECT_EQ(kvtest::control<QLineEdit>(&unsaved, "txtAktuellesSystem")->text(), "(Der Tipp ist noch nicht gespeichert)");
    EXPECT_TRUE(kvtest::control<QLabel>(&unsaved, "lblHinweisGarantieTabelle")->text().contains("noch nicht berechnet"));
    unsaved.close();
    // An empty path means that no tip is marked as current, which gives a different text from the
    // unsaved "*NEU*".
    g_TIPP_sAktTippMitPfad.clear();
    frm3GarantieTabelle none;
    kvtest::showWindow(&none);
    EXPECT_EQ(kvtest::control<QLineEdit>(&none, "txtAktuellesSystem")->text(), "Es ist kein Tipp als 'aktueller Tipp' gekennzeichnet.");
    none.close();
}
