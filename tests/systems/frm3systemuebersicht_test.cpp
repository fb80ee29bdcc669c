#include "systems_fixture.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "platform/path_resolver.h"
#include "core/startup_tables.h"
#include "platform/user_settings.h"
#include "support/system_window_controls.h"
#include "support/main_window_stub.h"
#include "support/message_box_responder.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"
#include "systems/frm3systemuebersicht.h"
#include "systems/system_overview.h"
#include "systems/systems_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/system_file.h"
#include "tipplan/tip_basis.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/twips.h"
#include "widgets/window_opener.h"
#include "systems/grid_columns.h"
#include "test_grid_columns.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QStyle>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace systemstest;
using namespace systemcontrols;

namespace {

// A standard system S2-01-01 (with its guarantee file) and an own system of two ways.
void writeLibraries(const kvtest::TempProgramFolder& folder)
{
    useLibraries(folder);
    g_WETTART_iAnzHauptspiele = 13;
    folder.writeFile(QStringLiteral("StandardSysteme/S2-01-01.SYSTEM"), systemBytes({1, 5, 9}, 1, 1));
    folder.writeFile(QStringLiteral("StandardSysteme/S2-01-01.GAR"), QByteArray(65, '\0'));
    folder.writeFile(QStringLiteral("EigenSysteme/MEIN.SYSTEM"), systemBytes({1, 6, 8, 9}, 0, 2, 254));
    folder.writeText(QStringLiteral("EigenSysteme/MEIN.INI"), QStringLiteral("[ECKDATEN]\nTippreihen Rest=4\n"));
}

int rowOf(const frm3SystemUebersicht& w, const QString& name)
{
    for (std::size_t i = 0; i < w.systemRows().size(); ++i)
        if (w.systemRows()[i].name == name)
            return int(i) + 1;
    return 0;
}

} // namespace

TEST(SystemOverview, MainRoleListsKindsRangesRowsAndDeletes)
{
    kvtest::TempProgramFolder folder(false);
    writeLibraries(folder);
    g_MAIN_sFormName = QStringLiteral("frm3Main");
    auto w = std::make_unique<frm3SystemUebersicht>();
    kvtest::showWindow(w.get());
    EXPECT_FALSE(w->tipRole());
    EXPECT_FALSE(cmdSystemLaden(*w)->isVisibleTo(w.get()));
    // The current tip and its basis belong to the choice of a basis: no caption without its box.
    for (const char* caption : {"Aktueller Tipp:", "Bisheriges Basis-System:"})
        for (const QLabel* label : w->findChildren<QLabel*>()) {
            if (label->text() == QString::fromUtf8(caption)) {
                EXPECT_FALSE(label->isVisibleTo(w.get())) << caption;
            }
        }
    // Own systems are not ticked at first; the range is 0..13.
    EXPECT_EQ(txtZWBis(*w)->value(), 13);
    EXPECT_EQ(rowOf(*w, "MEIN"), 0);
    EXPECT_GT(rowOf(*w, "S2-01-01"), 0);
    kvtest::click(chkSystemArt(*w, 4));
    EXPECT_EQ(INI_FUNC_iGetCheckBox("SYSTEMAUSWAHL", "Eigensysteme", 0, g_WETTART_sUserIni), 1);
    const int own = rowOf(*w, "MEIN");
    ASSERT_GT(own, 0);
    EXPECT_EQ(gridSystemDateien(*w)->cellText(own, systems::columns::kSystembezeichnung), g_SYSTEM_sAutor[254]);

    // A "von" above its "bis" moves the "bis" along; both are stored.
    txtZWBis(*w)->setValue(5);
    emit txtZWBis(*w)->editingFinished();
    txtZWVon(*w)->setValue(9);
    emit txtZWVon(*w)->editingFinished();
    EXPECT_EQ(txtZWBis(*w)->value(), 9);
    EXPECT_EQ(INI_FUNC_sGetString("GARANTIE", "Zweiwege anzeigen bis", "", g_MAIN_sProgrammIni), "9");
    ASSERT_FALSE(w->systemRows().empty());
    for (const auto& row : w->systemRows())
        EXPECT_EQ(row.twoWays, 9);
    txtZWVon(*w)->setValue(0);
    emit txtZWVon(*w)->editingFinished();

    // The rows and structure of the own system: signs decoded from the row numbers.
    gridSystemDateien(*w)->setCurrentCell(rowOf(*w, "MEIN"), systems::columns::kSystemname);
    kvtest::click(cmdTabelleOnOff(*w));
    ASSERT_TRUE(w->tablesShown());
    EXPECT_EQ(txtAktuellesSystem(*w)->text(), "MEIN");
    EXPECT_FALSE(cmdGarantieTabelle(*w)->isEnabled()); // no .GAR
    EXPECT_EQ(gridSystemreihen(*w)->gridRowCount(), 4);
    EXPECT_EQ(gridSystemreihen(*w)->cellText(2, testgrid::k1Tipp) + gridSystemreihen(*w)->cellText(2, testgrid::k2Tipp), "02");
    EXPECT_EQ(gridSystemreihen(*w)->cellText(2, testgrid::k3Tipp), "");
    EXPECT_EQ(g_SYSTEM_nAnzReihen, 4);
    EXPECT_EQ(txtTRStrukturAuswahl(*w)->text(), "4");
    // The footer averages the positions: percentages, or counts after "absolut".
    EXPECT_EQ(lblStrukturFusszeile(*w)->text(), "ø   25,00 %   25,00 %   50,00 %");
    kvtest::click(optStrukturProzAbs(*w, 2));
    EXPECT_EQ(lblStrukturFusszeile(*w)->text(), "ø   1   1   2");
    EXPECT_EQ(INI_FUNC_sGetString("STRUKTUR", "Systemreihen Anzahl 2", "", g_SYSTEM_sEigenOrdner + "MEIN.INI").left(6), "2;2;2;");

    // Delete: No keeps everything, Yes removes every file of the system.
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Sicherheitsabfrage vor Löschung", vbNo).expect("Sicherheitsabfrage vor Löschung", vbYes);
        kvtest::click(cmdSystemLöschen(*w));
        EXPECT_TRUE(folder.exists("EigenSysteme/MEIN.SYSTEM"));
        kvtest::click(cmdSystemLöschen(*w));
    }
    EXPECT_FALSE(folder.exists("EigenSysteme/MEIN.SYSTEM"));
    EXPECT_FALSE(folder.exists("EigenSysteme/MEIN.INI"));
    EXPECT_EQ(rowOf(*w, "MEIN"), 0);
}

// Return on a chosen system, and Return on the question that follows, delete nothing: the
// delete button is no default and the question's default is "Nein". Return on the focused
// delete button presses it, as the space bar does; Escape on its question answers "Nein".
TEST(SystemOverview, ReturnOnAChosenSystemDeletesNothing)
{
    kvtest::TempProgramFolder folder(false);
    writeLibraries(folder);
    g_MAIN_sFormName = QStringLiteral("frm3Main");
    auto w = std::make_unique<frm3SystemUebersicht>();
    widgets::openWindow(w.get()); // as the program opens its windows
    kvtest::processEvents();
    const int row = rowOf(*w, "S2-01-01");
    ASSERT_GT(row, 0);
    gridSystemDateien(*w)->setCurrentCell(row, systems::columns::kSystemname);
    gridSystemDateien(*w)->setFocus();
    {
        kvtest::ShownBoxResponder shown;
        shown.allowAny(); // a box is answered with its default button, as Return does
        kvtest::pressKey(gridSystemDateien(*w), Qt::Key_Return);
        kvtest::pressKey(gridSystemDateien(*w), Qt::Key_Return);
        kvtest::processEvents();
        EXPECT_TRUE(shown.texts().isEmpty());
        kvtest::click(cmdSystemLöschen(*w));
        EXPECT_EQ(shown.texts().size(), 1);
    }
    kvtest::focusIn(cmdSystemLöschen(*w));
    {
        kvtest::ShownBoxResponder shown;
        shown.expect("Sicherheitsabfrage vor Löschung", kvtest::ShownBoxResponder::kEscape);
        QTest::sendKeyEvent(QTest::Click, w->windowHandle(), Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        kvtest::processEvents();
        EXPECT_EQ(shown.answers(), std::vector<int>{vbNo});
    }
    // Pressed by Return, the delete button has become no default: Return in the list asks nothing.
    kvtest::focusIn(gridSystemDateien(*w));
    {
        kvtest::ShownBoxResponder shown;
        shown.allowAny();
        QTest::sendKeyEvent(QTest::Click, w->windowHandle(), Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        kvtest::processEvents();
        EXPECT_TRUE(shown.texts().isEmpty());
    }
    EXPECT_TRUE(folder.exists("StandardSysteme/S2-01-01.SYSTEM"));
    EXPECT_TRUE(folder.exists("StandardSysteme/S2-01-01.GAR"));
    EXPECT_EQ(rowOf(*w, "S2-01-01"), row);
}

TEST(SystemOverview, TipRoleAnswersTheSelectionAndLeavesTheTipRowsAlone)
{
    kvtest::TempProgramFolder folder(false);
    writeLibraries(folder);
    g_WETTART_iAnzSpiele = 4;
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(4));
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
        vvTipp(r, 0) = std::uint8_t(r % 7);
    const auto snapshot = [] {
        std::vector<std::uint8_t> v(vvTipp.states() + 1, vvTipp.states() + vvTipp.rows());
        v.insert(v.end(), vvTipp.data(), vvTipp.data() + vvTipp.bytes());
        return v;
    };
    const std::vector<std::uint8_t> before = snapshot();

    // The tip plan has 1 two-way and 1 three-way and was built on the full system.
    g_MAIN_sFormName = QStringLiteral("frm3TippErstellen");
    g_TIPP_iAnzZweiwege = 1, g_TIPP_iAnzDreiwege = 1;
    g_TIPP_iBasisSystemart = 1;
    g_TIPP_sUrsprung = QStringLiteral("Vollsystem");
    g_SYSTEM_sAuswahlPfad = g_TIPP_sUrsprung;
    g_SYSTEM_iAuswahlWege = 2;
    g_SYSTEM_iAnzeigeUmfang = 2;
    g_SYSTEM_logZeigeVoll = g_SYSTEM_logZeigeStandard = g_SYSTEM_logZeigeEigen = true;
    auto w = std::make_unique<frm3SystemUebersicht>();
    kvtest::showWindow(w.get());
    EXPECT_TRUE(w->tipRole());
    EXPECT_EQ(txtBasisSystem(*w)->text(), "VOLLSYSTEM");
    for (const char* caption : {"Aktueller Tipp:", "Bisheriges Basis-System:"}) {
        const auto labels = w->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) {
            return l->text() == QString::fromUtf8(caption) && l->isVisibleTo(w.get());
        })) << caption;
    }
    EXPECT_FALSE(chkSystemArt(*w, 3)->isChecked());
    kvtest::click(cmdTabelleOnOff(*w));

    // Another plan: the question; No writes nothing.
    gridSystemDateien(*w)->setCurrentCell(rowOf(*w, "MEIN"), systems::columns::kSystemname);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Abweichendes System in bestehenden Tipp einsetzen", vbNo);
        kvtest::click(cmdSystemLaden(*w));
    }
    EXPECT_EQ(g_SYSTEM_sAuswahlPfad, "Vollsystem");
    EXPECT_TRUE(w->isVisible());

    // The fitting standard system is taken without a question.
    gridSystemDateien(*w)->setCurrentCell(rowOf(*w, "S2-01-01"), systems::columns::kSystemname);
    EXPECT_TRUE(cmdGarantieTabelle(*w)->isEnabled());
    g_SYSTEM_nSysInfoTab(0, 0, 9) = 77;
    kvtest::click(cmdSystemLaden(*w));
    EXPECT_EQ(g_SYSTEM_sAuswahlPfad, g_SYSTEM_sStandardOrdner + "S2-01-01.SYSTEM");
    EXPECT_EQ(g_SYSTEM_iAuswahlBasisSystemKZ, 2);
    EXPECT_EQ(g_SYSTEM_iAuswahlZW, 1);
    EXPECT_EQ(g_SYSTEM_nAnzReihen, 3);
    EXPECT_EQ(g_SYSTEM_nSysInfoTab(0, 0, 9), 0);
    EXPECT_EQ(snapshot(), before);
}

TEST(SystemOverview, FullSystemRowsAndBaseFile)
{
    g_WETTART_sTippzeichen = {QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
    EXPECT_TRUE(systems::fullSystemBaseFile(5).endsWith("\\BASEN\\VOLL1X2-05.TXT"));
    systems::SystemListRow row;
    row.kind = systems::kFull, row.twoWays = 3, row.threeWays = 2;
    ASSERT_TRUE(systems::loadSystemRows(row));
    ASSERT_EQ(g_SYSTEM_nAnzReihen, 72);
    EXPECT_EQ(systems::rowSigns(g_SYSTEM_nReihenPosNr[1], 5), "11111");
    for (int i = 1; i <= 72; ++i)
        ASSERT_FALSE(systems::rowSigns(g_SYSTEM_nReihenPosNr[i], 5).left(3).contains('2'));
    EXPECT_DOUBLE_EQ(g_SYSTEM_dStrukturProzent[1][1], 50);
    EXPECT_DOUBLE_EQ(g_SYSTEM_dStrukturProzent[0][2], 50);
    EXPECT_DOUBLE_EQ(g_SYSTEM_dStrukturProzent[1][4], 33.34);
    EXPECT_DOUBLE_EQ(g_SYSTEM_dStrukturProzent[2][5], 33.33);
}

// A full system of more ways than any bet type has games: nothing is loaded, nothing overruns.
TEST(SystemOverview, FullSystemOfMoreThanFifteenWaysHasNoRows)
{
    for (const auto& [twoWays, threeWays] : {std::pair{10, 8}, std::pair{0, 16}}) {
        systems::SystemListRow row;
        row.kind = systems::kFull, row.twoWays = twoWays, row.threeWays = threeWays;
        EXPECT_FALSE(systems::loadSystemRows(row));
        EXPECT_EQ(g_SYSTEM_nAnzReihen, 0);
    }
}

TEST(SystemOverview, HeaderClicksSortAndAreRememberedTypingFindsASystem)
{
    kvtest::TempProgramFolder folder(false);
    writeLibraries(folder);
    folder.writeFile(QStringLiteral("EigenSysteme/ZWEI.SYSTEM"), systemBytes({1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, 0));
    g_MAIN_sFormName = QStringLiteral("frm3Main");
    g_SYSTEM_logZeigeVoll = false;
    auto w = std::make_unique<frm3SystemUebersicht>();
    kvtest::showWindow(w.get());
    chkSystemArt(*w, 1)->setChecked(false);
    kvtest::click(chkSystemArt(*w, 4));
    auto* g = gridSystemDateien(*w);
    auto names = [&] {
        QStringList out;
        for (int r = 1; r <= g->gridRowCount(); ++r)
            out << g->cellText(r, systems::columns::kSystemname);
        return out;
    };
    ASSERT_EQ(names(), (QStringList{"S2-01-01", "MEIN", "ZWEI"}));

    // "Tipps" twice: by rows, descending; the systems behind the rows follow; stored.
    const int tipps = g->columnNumber(systems::columns::kAnzTipps);
    g->sortRows(tipps, Qt::AscendingOrder);
    emit g->headerClicked(tipps);
    g->sortRows(tipps, Qt::DescendingOrder);
    emit g->headerClicked(tipps);
    EXPECT_EQ(names(), (QStringList{"ZWEI", "MEIN", "S2-01-01"}));
    EXPECT_EQ(w->systemRows()[0].name, "ZWEI");
    EXPECT_EQ(g->rowLabel(1), "1");
    EXPECT_EQ(platform::userSetting("gridSystemdateien", "SortCol"), QString::number(tipps));
    EXPECT_EQ(platform::userSetting("gridSystemdateien", "SortDesc"), "2");

    // The next filling applies it; the current row names the current system.
    kvtest::click(chkSystemArt(*w, 3));
    EXPECT_EQ(names(), (QStringList{"ZWEI", "MEIN", "S2-01-01"}));
    g->setCurrentCell(2, systems::columns::kSystemname);
    EXPECT_EQ(txtAktuellesSystem(*w)->text(), "MEIN");

    // "Z": by two-ways, three-ways and rows, in way groups; the current system stays current.
    emit g->headerClicked(5);
    EXPECT_EQ(names(), (QStringList{"MEIN", "S2-01-01", "ZWEI"}));
    EXPECT_EQ(g->currentRowNumber(), 1);
    EXPECT_EQ(txtAktuellesSystem(*w)->text(), "MEIN");
    EXPECT_NE(g->cellBackColor(1, systems::columns::kSystemname), g->cellBackColor(2, systems::columns::kSystemname));
    EXPECT_EQ(platform::userSetting("gridSystemdateien", "SortCol"), "5");

    // Typed characters find the first system of that name in the current column.
    g->setFocus();
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, "z");
    QApplication::sendEvent(g, &key);
    EXPECT_EQ(g->currentRowNumber(), 3);
    EXPECT_EQ(txtAktuellesSystem(*w)->text(), "ZWEI");
    platform::setUserSetting("gridSystemdateien", "SortCol", "1");
}

// Spin steps move the other box of a pair along and refill the list; the caption resets the
// pair; the window keeps its one size; the controls show their hints in the status bar.
TEST(SystemOverview, RangeStepsCaptionResetSizeAndHints)
{
    kvtest::TempProgramFolder folder(false);
    writeLibraries(folder);
    g_MAIN_sFormName = QStringLiteral("frm3Main");
    kvtest::MainWindowStub main;
    auto w = std::make_unique<frm3SystemUebersicht>(&main);
    kvtest::showWindow(w.get());
    auto twoWays = [&] {
        std::set<int> zw;
        for (const auto& row : w->systemRows())
            zw.insert(row.twoWays);
        return zw;
    };

    struct Step {
        QSpinBox* box;
        int steps;
        int twoWaysFrom, twoWaysTo;
    };
    const Step steps[] = {
        {txtZWBis(*w), -8, 0, 5},  // "bis" down: "von" stays below
        {txtZWVon(*w), 9, 9, 9},   // "von" up beyond "bis": "bis" follows
        {txtZWBis(*w), -3, 6, 6},  // "bis" down below "von": "von" follows
        {txtZWVon(*w), -2, 4, 6},  // "von" down: "bis" stays
        {txtZWBis(*w), 1, 4, 7},   // "bis" up: refilled at once
    };
    for (const Step& s : steps) {
        s.box->stepBy(s.steps);
        EXPECT_EQ(txtZWVon(*w)->value(), s.twoWaysFrom) << s.steps;
        EXPECT_EQ(txtZWBis(*w)->value(), s.twoWaysTo) << s.steps;
        ASSERT_FALSE(w->systemRows().empty());
        EXPECT_GE(*twoWays().begin(), s.twoWaysFrom);
        EXPECT_LE(*twoWays().rbegin(), s.twoWaysTo);
    }
    // Steps store nothing; leaving a box stores its pair.
    EXPECT_EQ(INI_FUNC_sGetString("GARANTIE", "Zweiwege anzeigen von", "-", g_MAIN_sProgrammIni), "-");

    // "DW:" resets the three-ways to 0 .. maximum, stored for the next opening.
    txtDWVon(*w)->stepBy(2);
    txtDWBis(*w)->stepBy(-10);
    EXPECT_EQ(txtDWBis(*w)->value(), 3);
    kvtest::click(txtDWVonCaption(*w));
    EXPECT_EQ(txtDWVon(*w)->value(), 0);
    EXPECT_EQ(txtDWBis(*w)->value(), 13);
    EXPECT_EQ(INI_FUNC_sGetString("GARANTIE", "Dreiwege anzeigen von", "", g_MAIN_sProgrammIni), "0");
    EXPECT_EQ(INI_FUNC_sGetString("GARANTIE", "Dreiwege anzeigen bis", "", g_MAIN_sProgrammIni), "13");
    EXPECT_EQ(*twoWays().rbegin(), 7);

    // One size, wider by a scroll bar so that a long list keeps its last column whole, and wider
    // still where the list's columns need it.
    const QSize size = w->size();
    EXPECT_GE(size.width(), widgets::twipsToPixels(15360) + w->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    EXPECT_EQ(size.height(), widgets::twipsToPixels(9030));
    w->resize(400, 300);
    kvtest::processEvents();
    EXPECT_EQ(w->size(), size);

    // Hints: focus on a range box, hover over the list and a command.
    kvtest::focusIn(txtDWBis(*w));
    EXPECT_EQ(main.panel(3), "Es sollen nur Systeme mit maximal so vielen Dreiwegen angezeigt werden");
    kvtest::hover(gridSystemDateien(*w)->viewport());
    EXPECT_EQ(main.panel(3), "Anzeige der Systeme im ausgewählten Verzeichnis");
    kvtest::hover(cmdTabelleOnOff(*w));
    EXPECT_EQ(main.panel(3), "Übersichtstabelle vergrößern und verkleinern");
    kvtest::focusIn(optAnzeigeUmfang(*w, 2));
    EXPECT_EQ(main.panel(3), "Alle Systeme auflisten, die aufgrund der nebenstehende Angaben verfügbar sind");
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(widgets::tag(chkSystemArt(*w, k)).startsWith("0,")) << k;
}

// The list's last heading lies whole in the view with all kinds and as many ranks as the screen
// has room for (with more, the list scrolls sideways): cut at the view's edge,
// "Systembezeichnung" read "System".
TEST(SystemOverview, TheLastHeadingOfTheListIsWhole)
{
    kvtest::TempProgramFolder folder(false);
    writeLibraries(folder);
    g_MAIN_sFormName = QStringLiteral("frm3Main");
    auto w = std::make_unique<frm3SystemUebersicht>();
    kvtest::showWindow(w.get());
    widgets::DataGrid* g = gridSystemDateien(*w);
    for (int ranks : {4, 5}) {
        for (int k = 1; k <= 3; ++k)
            if (!chkSystemArt(*w, k)->isChecked())
                kvtest::click(chkSystemArt(*w, k));
        txtMaxGewinnRängeAnzeigen(*w)->setValue(ranks);
        kvtest::processEvents();
        ASSERT_GT(g->gridRowCount(), 0);
        const int last = g->columnNumber(systems::columns::kSystembezeichnung) - 1;
        QString widths;
        for (int c = 0; c < g->gridColumnCount(); ++c)
            widths += QString::number(g->isColumnHidden(c) ? 0 : g->columnWidth(c)) + u' ';
        EXPECT_LE(g->horizontalHeader()->sectionViewportPosition(last) + g->columnWidth(last), g->viewport()->width())
            << ranks << " ranks, widths " << widths.toStdString() << "view " << g->viewport()->width();
        EXPECT_GE(g->columnWidth(last), g->fontMetrics().horizontalAdvance(g->columnCaption(systems::columns::kSystembezeichnung)));
    }
}

TEST(SystemOverview, ListHintWhileReadingAndWhenEmpty)
{
    kvtest::TempProgramFolder folder(false);
    writeLibraries(folder);
    g_MAIN_sFormName = QStringLiteral("frm3Main");
    auto w = std::make_unique<frm3SystemUebersicht>();
    kvtest::showWindow(w.get());
    QLabel* hint = lblHinweisSystemDateien(*w);

    struct Case {
        bool kinds[5];
        int twoWaysFrom;
        QString after; // empty: hidden once the list has rows
    };
    const Case cases[] = {
        {{false, false, true, false, false}, 0, {}},
        {{false, false, true, false, false}, 9, QStringLiteral("Keine Systeme vorhanden!")},
        {{false, false, false, false, false}, 0, QStringLiteral("Es ist keine Systemart ausgewählt\r\nKeine Systeme vorhanden")},
    };
    for (const Case& c : cases) {
        for (int k = 1; k <= 4; ++k)
            chkSystemArt(*w, k)->setChecked(c.kinds[k]);
        txtZWVon(*w)->setValue(c.twoWaysFrom);
        // Runs in the turn the filling gives the window system before it reads the folders.
        QString during;
        bool shownDuring = false;
        QTimer::singleShot(0, w.get(), [&] {
            during = hint->text();
            shownDuring = hint->isVisible();
        });
        w->SYSTEM_Systemliste_Füllen();
        EXPECT_EQ(during, QStringLiteral("Die Systeme werden eingelesen - bitte warten ...")) << c.after.toStdString();
        EXPECT_TRUE(shownDuring) << c.after.toStdString();
        EXPECT_EQ(hint->isVisible(), !c.after.isEmpty()) << c.after.toStdString();
        EXPECT_EQ(w->systemRows().empty(), !c.after.isEmpty()) << c.after.toStdString();
        if (!c.after.isEmpty()) {
            EXPECT_EQ(hint->text(), c.after);
        }
    }
}

// The print menu names the own-systems folder as the system writes it; the number boxes are narrow.
TEST(SystemOverview, OwnSystemsFolderIsNamedAsWrittenAndNumberBoxesFitTheirNumbers)
{
    kvtest::TempProgramFolder folder(false);
    writeLibraries(folder);
    g_MAIN_sFormName = QStringLiteral("frm3Main");
    kvtest::MainWindowStub main;
    auto w = std::make_unique<frm3SystemUebersicht>(&main);
    auto* print = w->findChild<QPushButton*>(QStringLiteral("cmdSystemDrucken"));
    ASSERT_NE(print, nullptr);
    ASSERT_NE(print->menu(), nullptr);
    QString own = QDir::toNativeSeparators(QDir::cleanPath(platform::resolvePath(g_SYSTEM_sEigenOrdner)));
    ASSERT_TRUE(QFileInfo(own).isDir()) << own.toStdString();
    QStringList texts;
    for (QAction* a : print->menu()->actions())
        texts << a->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Nur Eigensysteme aus dem Ordner ") + own + QStringLiteral(" anzeigen"))) << texts.join(u'|').toStdString();

    // The chosen system's "Speicherort" is its real folder, written as this system writes it.
    kvtest::click(chkSystemArt(*w, 4));
    gridSystemDateien(*w)->setCurrentCell(rowOf(*w, "MEIN"), systems::columns::kSystemname);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblSystempfad"))->text(), own + QDir::separator());

    // The number boxes are as wide as their numbers need, not as their wide columns.
    kvtest::showWindow(w.get());
    for (const char* name : {"txtZWVon", "txtZWBis", "txtDWVon", "txtDWBis", "txtMaxGewinnRängeAnzeigen"}) {
        auto* box = w->findChild<QSpinBox*>(QString::fromUtf8(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_LE(box->width(), box->sizeHint().width()) << name;
    }
}
