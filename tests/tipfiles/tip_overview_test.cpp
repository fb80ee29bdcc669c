// The tip overview: the list of a folder's tips, selection, loading, deleting, closing; the
// week roll-over of a listed tip.
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "filters/structure_count.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "shell/window_registry.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/tip_file_window_controls.h"
#include "support/ui_helpers.h"
#include "tipfiles/frm3tippuebersicht.h"
#include "tipfiles/tip_file.h"
#include "tipfiles/tip_file_set.h"
#include "tipfiles/tip_fixture.h"
#include "tipfiles/week_rollover.h"
#include "test_grid_columns.h"
#include "tipfiles/grid_columns.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QMenu>

using namespace kvtest;
using namespace tipfilecontrols;

namespace {

// Gives each test its own program folder with an empty tip folder. A test writes its tips first,
// then sets the bet type and the current tip, and only then makes the window, which reads these
// globals when it lists the folder.
class Overview : public ::testing::Test {
protected:
    TempProgramFolder folder{false};
    // The tip folder in the program's spelling, with a closing backslash so that a file name can
    // be appended directly. It can be filled only in SetUp, when the temporary folder already
    // exists.
    QString tips;

    void SetUp() override
    {
        QDir().mkpath(folder.path() + QStringLiteral("/TIPPS/DE13"));
        tips = platform::programFolder().toUpper() + QStringLiteral("\\TIPPS\\DE13\\");
    }
    // Tips NAME.TIPP of a 13-game bet type, each a copy of one written tip.
    void makeTips(const QStringList& names, int games = 13)
    {
        // The first tip is built in memory and written by the program itself; the others are file
        // copies of its .TIPP and .INI, so they differ in name only. The helper returns void
        // because the fatal ASSERT macros require it.
        makeTip(games, planOf(games, 2, 1), 3, 10);
        const QString first = tips + names.front() + QStringLiteral(".TIPP");
        ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, first, games));
        for (const QString& n : names.mid(1))
            for (const char* e : {".TIPP", ".INI"})
                ASSERT_TRUE(QFile::copy(platform::resolvePath(tipfiles::setStem(first) + QString::fromLatin1(e)),
                                        folder.file(QStringLiteral("TIPPS/DE13/") + n + QString::fromLatin1(e))));
    }
    // The tips made, the bet type set and one of them current.
    void listTips(const QStringList& names, const QString& current)
    {
        // The bet type is set after the tips are written, so it is the one in force when the
        // window opens.
        makeTips(names);
        betType13();
        g_TIPP_sAktTippMitPfad = tips + current + QStringLiteral(".TIPP");
    }
    void betType13()
    {
        g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = 13;
        // Four ranks stand for 13, 12, 11 and 10 hits, which is why the overview hides its fifth
        // hits column.
        g_WETTART_iAnzRaenge = 4;
        g_WETTART_sWettartKZ = QStringLiteral("DE13");
        g_WETTART_sTippOrdner = tips;
    }
};

// Takes grid rows counting from 1 and turns them into model rows counting from 0. The old
// selection is cleared first because each select call only adds a row. The current row is not
// moved by this.
void selectRows(widgets::DataGrid* grid, std::initializer_list<int> rows)
{
    grid->clearSelection();
    for (int r : rows)
        grid->selectionModel()->select(grid->model()->index(r - 1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

TEST_F(Overview, IsReachedFromTheMainMenu)
{
    EXPECT_TRUE(windowExists(QStringLiteral("frm3TippUebersicht")));
}

TEST_F(Overview, ListsTheFolderWithTheCurrentTipSelected)
{
    QStringList names;
    // The padded numbers make the order by name the order by number, so T07 is in row 7 and T12 in
    // row 12.
    for (int i = 1; i <= 20; ++i)
        names << QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0'));
    makeTips(names);
    betType13();
    const QString t07 = tips + QStringLiteral("T07.TIPP");
    // Only T07 gets these entries, while T08 stays a plain copy for comparison. They reappear in
    // the list as "Eigensystem", as "0. Rang" and, in the tool tip, as the origin's file name
    // without folder and extension.
    INI_SetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("Basis Systemart"), 4, t07);
    INI_SetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("Basis Garantie"), 0, t07);
    INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Ursprung"), QStringLiteral("C:\\S\\EIGEN.SYSTEM"), t07);
    INI_SetString(QStringLiteral("GEWINN"), QStringLiteral("Gewinnreihe vollständig"), QStringLiteral("True"), t07);
    // The place in the list is the number of hits, counting from 0: twelve semicolons come before
    // 1234, so it belongs to 12 hits. The place for 13 hits is empty.
    INI_SetString(QStringLiteral("GEWINN"), QStringLiteral("Anzahl Treffer"), QStringLiteral(";;;;;;;;;;;;1234;;;"), t07);
    g_TIPP_sAktTippMitPfad = tips + QStringLiteral("T12.TIPP");

    frm3TippUebersicht w;
    // Set before the window is shown, so that the list has to scroll to bring the current tip into
    // view.
    gridTippdateien(w)->setFixedHeight(160); // fewer rows than the list holds are visible
    showWindow(&w);
    auto* grid = gridTippdateien(w);
    ASSERT_EQ(grid->gridRowCount(), 20);
    EXPECT_EQ(grid->currentRowNumber(), 12);
    // Lets pending layout and scrolling finish before the top row is read.
    processEvents();
    EXPECT_EQ(grid->rowAt(0), 3); // row 4 on top
    EXPECT_EQ(txtAktuellerTipp(w)->text(), QStringLiteral("T12.TIPP"));
    EXPECT_EQ(grid->cellText(7, tipfiles::columns::kBasissystem), QStringLiteral(" Eigensystem 0. Rang"));
    EXPECT_EQ(grid->cellToolTip(7, tipfiles::columns::kBasissystem),
              QStringLiteral("Das Basissystem in diesem Tipps ist das\r\nEigensystem EIGEN"));
    EXPECT_EQ(grid->cellText(7, testgrid::kTrf1), QStringLiteral("-"));       // 13 hits: none, results complete
    EXPECT_EQ(grid->cellText(7, testgrid::kTrf2), QStringLiteral("1.234"));   // 12 hits
    // T08 has no results marked as complete, so its cell stays empty where T07 shows "-" for no
    // hits.
    EXPECT_EQ(grid->cellText(8, testgrid::kTrf1), QString());
    EXPECT_FALSE(grid->cellText(1, tipfiles::columns::kAnzTipps).isEmpty());
    // columnNumber counts from 1, Qt's isColumnHidden from 0.
    EXPECT_TRUE(grid->isColumnHidden(grid->columnNumber(testgrid::kTrf5) - 1));

    // Three rows selected.
    selectRows(grid, {2, 3, 5});
    // The first selected tip is named and the others are counted: 3 - 1 = 2. Loading needs a
    // single tip, so its button is off, while deleting works on all three.
    EXPECT_EQ(txtAngezeigterTipp(w)->text(), QStringLiteral("T02 und 2 weitere Dateien"));
    EXPECT_FALSE(cmdTippLaden(w)->isEnabled());
    EXPECT_EQ(cmdTippLöschen(w)->text(), QStringLiteral("3 Tippdateien löschen"));
    w.close();
}

TEST_F(Overview, HeaderClickSortsAndRenumbersTypingFindsATip)
{
    listTips({QStringLiteral("MITTE"), QStringLiteral("ALPHA"), QStringLiteral("ZETA"), QStringLiteral("ZAHN")}, QStringLiteral("ZETA"));
    frm3TippUebersicht w;
    showWindow(&w);
    auto* grid = gridTippdateien(w);
    ASSERT_EQ(grid->gridRowCount(), 4);
    // Reads label and name together, so a wrong numbering fails just as a wrong order does. It
    // reads the grid anew at each call.
    const auto names = [grid] {
        QStringList out;
        for (int r = 1; r <= grid->gridRowCount(); ++r)
            out << grid->rowLabel(r) + u':' + grid->cellText(r, tipfiles::columns::kTippdatei);
        return out;
    };
    const int name = grid->columnNumber(tipfiles::columns::kTippdatei);
    // The header signal carries a section counting from 0, hence the 1 taken off the column
    // number.
    emit grid->horizontalHeader()->sectionClicked(name - 1);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("1:ALPHA"), QStringLiteral("2:MITTE"), QStringLiteral("3:ZAHN"), QStringLiteral("4:ZETA")}));
    emit grid->horizontalHeader()->sectionClicked(name - 1);
    // The second click reverses the order. The labels still run from 1 to 4, as they belong to the
    // place and not to the tip.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("1:ZETA"), QStringLiteral("2:ZAHN"), QStringLiteral("3:MITTE"), QStringLiteral("4:ALPHA")}));
    // ZETA is the current tip and has moved to row 1, and its background colour has to move with
    // it.
    EXPECT_EQ(grid->cellBackColor(1, tipfiles::columns::kBK), QColor(0xFF, 0xE0, 0xC0)); // the mark moved with its tip
    EXPECT_EQ(grid->currentRowNumber(), 1);

    // Typed text moves to the first tip beginning with it; no match keeps the row.
    const int interval = QApplication::keyboardInputInterval();
    // Qt joins characters typed within this interval into one search text. A full minute keeps a
    // slow run from splitting them, so after "m" has found MITTE in row 3 the "q" makes it "mq",
    // which no tip begins with.
    QApplication::setKeyboardInputInterval(60000);
    grid->setFocus();
    for (const auto& [text, row] : {std::pair{"m", 3}, std::pair{"q", 3}}) {
        // Key code 0 with a text: the search has only the typed character to go by.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(text));
        QApplication::sendEvent(grid, &key);
        EXPECT_EQ(grid->currentRowNumber(), row) << text;
    }
    // The interval belongs to the whole application, so later tests would inherit it. The EXPECT
    // checks above do not end the test, so this line is reached even when one fails.
    QApplication::setKeyboardInputInterval(interval);
    EXPECT_EQ(txtAngezeigterTipp(w)->text(), QStringLiteral("MITTE"));

    // A click on the caption bar lists the folder again, numbered from the top.
    for (const char* e : {".TIPP", ".INI"})
        ASSERT_TRUE(QFile::copy(folder.file(QStringLiteral("TIPPS/DE13/ZAHN") + QString::fromLatin1(e)),
                                folder.file(QStringLiteral("TIPPS/DE13/NEU") + QString::fromLatin1(e))));
    // NEU was copied in while the window was open. The row count of 5 shows that the click reads
    // the folder again and does not just redraw the old list.
    click(gridTippdateienCaption(w));
    ASSERT_EQ(grid->gridRowCount(), 5);
    EXPECT_EQ(grid->rowLabel(5), QStringLiteral("5"));
    w.close();
}

TEST_F(Overview, StructurePanelShowsTheStoredStructureOfTheCurrentRow)
{
    makeTip(13, planOf(13, 2, 1), 3, 10);
    // Has to run before the tip is written, so that the structure is there to be stored with it.
    STRUKTUR_Ermitteln();
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, tips + QStringLiteral("A.TIPP"), 13));
    // Kept now, because the next makeTip replaces the tip in memory and its row count with it.
    const int played = g_TIPP_nAnzTippsGespielt;
    // If the panel took its figures from memory, it would show this tip's single row and not the
    // number played in A.TIPP.
    makeTip(13, planOf(13, 0, 0), 0, 0); // another tip in memory, of one row
    betType13();
    g_TIPP_sAktTippMitPfad = tips + QStringLiteral("A.TIPP");
    frm3TippUebersicht w;
    showWindow(&w);
    click(cmdTabelleOnOff(w));
    ASSERT_EQ(gridStruktur(w)->gridRowCount(), 13);
    EXPECT_EQ(txtTRStrukturAuswahl(w)->text(), core::Format(played, u"#,##0") + QStringLiteral(" Tipps"));
    // A bank has the same sign in each row of the tip, so its count equals the number of rows and
    // its share is 100 %.
    EXPECT_EQ(gridStruktur(w)->cellText(13, testgrid::kABS1), core::Format(played, u"#,##0")); // the bank
    EXPECT_EQ(gridStruktur(w)->cellText(13, testgrid::kPRZ1), QStringLiteral("100 %"));
    // The option scrolls the panel, so that column 5 becomes the first one in view.
    click(optStrukturProzAbs(w, 2));
    EXPECT_EQ(structure(w)->firstColumnInView(), 5);
    w.close();
}

TEST_F(Overview, DeletingAsksAndRemovesExactlyTheSelectedTips)
{
    // "B.ALT" has a dot inside the name. Only the last extension may be cut off when its files are
    // looked up, otherwise B.ALT.INI would be missed.
    listTips({QStringLiteral("A"), QStringLiteral("B.ALT"), QStringLiteral("C")}, QStringLiteral("A"));
    frm3TippUebersicht w;
    showWindow(&w);
    auto* grid = gridTippdateien(w);
    ASSERT_EQ(grid->gridRowCount(), 3);
    selectRows(grid, {1, 2});
    {
        MessageBoxResponder boxes;
        // After No the selection stays as it is; the next block relies on that and clicks delete
        // without selecting again.
        boxes.expect(QStringLiteral("Sollen die 2 ausgewählten Tippdateien im Verzeichnis:"), vbNo);
        click(cmdTippLöschen(w));
        EXPECT_EQ(grid->gridRowCount(), 3);
    }
    // Where no trash can be made, each tip says why and keeps its files and its row.
    {
        QTemporaryDir home;
        // The variable holds for the whole process, so its old value is kept and put back below.
        const QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
        QFile blocker(home.filePath(QStringLiteral("datei")));
        // Opening the file for writing creates it. The data folder is then set to a path beneath
        // this plain file, where no directory can be made, so moving to the trash has to fail.
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("datei/share"))));
        MessageBoxResponder boxes;
        // One question for both tips, then one failure box for each of them: a failed deletion
        // does not stop the one after it.
        boxes.expect(QStringLiteral("Löschen mehrerer Tipps - Sicherheitsabfrage"), vbYes)
            .expect(QStringLiteral("Löschen nicht möglich"))
            .expect(QStringLiteral("Löschen nicht möglich"));
        click(cmdTippLöschen(w));
        // Put back before the next block, where the same deletion has to succeed.
        qputenv("XDG_DATA_HOME", dataHomeBefore);
        EXPECT_EQ(grid->gridRowCount(), 3);
        EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/DE13/B.ALT.TIPP")));
        EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/DE13/C.TIPP")));
        // Selected afresh, so the next block does not depend on what the failed deletion left
        // selected.
        selectRows(grid, {1, 2});
    }
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Löschen mehrerer Tipps - Sicherheitsabfrage"), vbYes);
        click(cmdTippLöschen(w));
    }
    ASSERT_EQ(grid->gridRowCount(), 1);
    EXPECT_EQ(grid->cellText(1, tipfiles::columns::kTippdatei), QStringLiteral("C"));
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/DE13/B.ALT.TIPP")));
    // The .INI goes together with its .TIPP, while the set of C, which was not selected, stays
    // complete.
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/DE13/B.ALT.INI")));
    EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/DE13/C.INI")));
    // A was the current tip and is among the deleted ones, which the window says in place of the
    // name.
    EXPECT_EQ(txtAktuellerTipp(w)->text(), QStringLiteral("*** nicht mehr vorhanden ***"));

    // The tip current at opening is gone: closing asks; No keeps the window.
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("existiert nicht mehr"), vbNo);
        click(cmdBeenden(w));
        EXPECT_TRUE(w.isVisible());
        // The path of the current tip is already emptied although No kept the window open. The
        // next attempt to close still asks.
        EXPECT_TRUE(g_TIPP_sAktTippMitPfad.isEmpty());
    }
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Rückkehr ins Hauptmenü?"), vbYes);
    click(cmdBeenden(w));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Overview, LoadingChecksTheGamesOfTheTip)
{
    // Two tips with different numbers of games in one folder. Sorted by name, D13 is row 1 and F15
    // is row 2.
    makeTips({QStringLiteral("F15")}, 15);
    makeTips({QStringLiteral("D13")}, 13);
    betType13();
    g_TIPP_sAktTippMitPfad = tips + QStringLiteral("D13.TIPP");
    frm3TippUebersicht w;
    showWindow(&w);
    auto* grid = gridTippdateien(w);
    ASSERT_EQ(grid->gridRowCount(), 2);
    grid->setCurrentCell(2, tipfiles::columns::kTippdatei);
    grid->selectRow(1);
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("KELVORA arbeitet zur Zeit mit 13 Spielen.\r\n\r\nDer gewählte Tipp 'F15.TIPP'"));
        click(cmdTippLaden(w));
        EXPECT_TRUE(w.isVisible());
        // The flag asks for the tip window to be opened after the overview. It must stay off when
        // the tip is refused and is set only when loading succeeds.
        EXPECT_FALSE(g_MAIN_logTippFensterOeffnen);
    }
    grid->setCurrentCell(1, tipfiles::columns::kTippdatei);
    grid->selectRow(0);
    // 13 games match the bet type, so no box appears and the window closes itself.
    click(cmdTippLaden(w));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(g_MAIN_logTippFensterOeffnen);
    // Both sides are brought into the program's spelling first, so that a difference only in the
    // way the path is written does not count.
    EXPECT_EQ(programFormOfPath(g_TIPP_sAktTippMitPfad), programFormOfPath(tips + QStringLiteral("D13.TIPP")));
}

TEST(WeekRollover, NamesMoveToTheNextCalendarWeek)
{
    // An empty next name means that the file is not rolled over. copy tells whether the old file
    // stays beside the new one or is moved.
    struct Case {
        const char* name;
        const char* next;
        bool copy;
    };
    // The year decides how many weeks there are: 2024 has 52, so both 52 and 53 lead to 2025-01,
    // while 2020 goes through week 53 first. An XX name keeps its week; XX07 becomes YV08 as a
    // copy.
    const Case cases[] = {
        {"2024-52-A.TIPP", "2025-01-A.TIPP", false}, {"2024-53.TIPP", "2025-01.TIPP", false},
        {"2024-09-B.TIPP", "2024-10-B.TIPP", false}, {"2020-52-C.TIPP", "2020-53-C.TIPP", false}, // 2020 has 53 weeks
        {"2020-53-C.TIPP", "2021-01-C.TIPP", false}, {"2024-05-XX07.TIPP", "2024-05-YV08.TIPP", true},
        {"MEIN-TIPP.TIPP", "", false},
    };
    for (const Case& c : cases) {
        // The name is worked out from the text alone; no files are needed for this test.
        const tipfiles::Rollover r = tipfiles::rolloverOf(QString::fromLatin1(c.name), QStringLiteral("DE13"));
        EXPECT_EQ(r.newName, QString::fromLatin1(c.next)) << c.name;
        EXPECT_EQ(r.copy, c.copy) << c.name;
    }
}

TEST_F(Overview, RolloverMovesTheWholeSetAndTemplatesAreCopied)
{
    // 2024-10-B is there only as the name that 2024-09-B would move to, so that one rollover meets
    // an existing target.
    for (const char* n : {"2020-52-A", "2024-05-XX07", "2024-09-B", "2024-10-B"}) {
        const QString stem = QStringLiteral("TIPPS/DE13/") + QString::fromLatin1(n);
        folder.writeFile(stem + QStringLiteral(".TIPP"), "rows");
        // Written with plain line feeds; the rolled .INI is expected with CR LF. The week 52
        // appears both in the path of the fixture list and in the name.
        folder.writeText(stem + QStringLiteral(".INI"), QStringLiteral("[SPIEL-PLAN]\nDatei=<KV3-ORDNER>\\SPIELPLAN\\DE13\\2020-52.INI\n"
                                                                       "Name=KELVORAIII-52 XX07\n"));
        folder.writeFile(stem + QStringLiteral(".GAR"), "gar");
        folder.writeFile(stem + QStringLiteral(".TXT"), "txt");
    }
    EXPECT_EQ(tipfiles::rollTip(tips, QStringLiteral("2020-52-A.TIPP"), QStringLiteral("DE13")), QStringLiteral("2020-53-A.TIPP"));
    // A move takes all four files of the set, so none may remain under the old name.
    for (const char* e : {".TIPP", ".INI", ".GAR", ".TXT"})
        EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/DE13/2020-52-A") + QString::fromLatin1(e))) << e;
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/2020-53-A.TIPP")), QByteArray("rows"));
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/2020-53-A.GAR")), QByteArray("gar"));
    // The week becomes 53 in both entries. XX07 in the name stays, because this tip's file name
    // carries no XX mark and is rolled by week only.
    EXPECT_EQ(folder.readText(QStringLiteral("TIPPS/DE13/2020-53-A.INI")),
              QStringLiteral("[SPIEL-PLAN]\r\nDatei=<KV3-ORDNER>\\SPIELPLAN\\DE13\\2020-53.INI\r\nName=KELVORAIII-53 XX07\r\n"));

    EXPECT_EQ(tipfiles::rollTip(tips, QStringLiteral("2024-05-XX07.TIPP"), QStringLiteral("DE13")), QStringLiteral("2024-05-YV08.TIPP"));
    // The template is copied, so the original stays and can be used again.
    EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/DE13/2024-05-XX07.TIPP")));
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/2024-05-YV08.GAR")), QByteArray("gar"));
    // Here only the mark changes, from XX07 to YV08. The week in the name remains 52, as a
    // template copy does not move to another week.
    EXPECT_TRUE(folder.readText(QStringLiteral("TIPPS/DE13/2024-05-YV08.INI")).contains(QStringLiteral("KELVORAIII-52 YV08")));

    // The target exists: nothing changes.
    EXPECT_TRUE(tipfiles::rollTip(tips, QStringLiteral("2024-09-B.TIPP"), QStringLiteral("DE13")).isEmpty());
    // The empty return value is the sign of refusal, and the source set has to remain in place.
    EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/DE13/2024-09-B.INI")));
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/2024-10-B.GAR")), QByteArray("gar"));
}

// The print items are the context menu of the print button: while the slip-printing window is
// not part of the program, its item is disabled and a click on it keeps the overview open.
TEST_F(Overview, SlipPrintingItemStaysDisabledWhileItsWindowIsMissing)
{
    // An empty factory makes the registry report the window as missing, which the next line
    // confirms. It has to be in place before the overview is made.
    registerWindow(QStringLiteral("frm3ScheinDruck"), WindowFactory()); // as before the program registers it
    ASSERT_FALSE(windowExists(QStringLiteral("frm3ScheinDruck")));
    listTips({QStringLiteral("A")}, QStringLiteral("A"));
    frm3TippUebersicht w;
    showWindow(&w);
    const QPoint at(5, 5);
    // A context menu event carries the position twice, relative to the button and on the screen.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, cmdDrucken(w)->mapToGlobal(at));
    QApplication::sendEvent(cmdDrucken(w), &request);
    processEvents();
    // The menu has to open without blocking, as sendEvent returns only after the button has
    // handled the event. The open menu is then the active popup.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* slips = menu->actions().constFirst();
    EXPECT_EQ(slips->text(), QStringLiteral("Tippscheine drucken"));
    EXPECT_FALSE(slips->isEnabled());
    // A real click on the middle of the item and not a call of its action, so that the menu itself
    // has to ignore the disabled item.
    clickAt(menu, menu->actionGeometry(slips).center());
    // Closed by hand, since a click on a disabled item need not close the menu.
    menu->hide();
    processEvents();
    EXPECT_TRUE(w.isVisible());
}
