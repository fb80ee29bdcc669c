// The tip import window's main path: files listed and previewed, checked into the preview
// table, moved into the import table, saved as a new tip; pasted text; closing.
#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "platform/clipboard.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "shell/window_registry.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/shown_box_responder.h"
#include "support/tip_file_window_controls.h"
#include "support/ui_helpers.h"
#include "tipfiles/tip_results.h"
#include "tipfiles/frm3tippimport.h"
#include "tipfiles/tip_fixture.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_basis.h"
#include "tipfiles/grid_columns.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QHeaderView>

using namespace kvtest;
using namespace tipfilecontrols;

// One window goes through the whole path, and each block builds on the rows and files the one
// before it left. The import table holds 2 rows from A.TXT, 3 after the pasted text and 2 after
// the Delete key, so moving or removing a block changes the numbers expected further down.
TEST(TipImportWindow, FilesAndPastedRowsBecomeANewTip)
{
    // Made first, because programFolder() is read below and has to name this temporary folder.
    TempProgramFolder folder{false};
    freshState();
    betType(5, QStringLiteral("X"));
    // The position of an entry counts, so the unused places stay as empty strings: "12" has to
    // stand at index 5, "X2" at 7 and "1X2" at 10.
    g_WETTART_sZeichenKombi = {QString(), QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2"), QStringLiteral("1X"),
                               QStringLiteral("12"), QString(), QStringLiteral("X2"), QString(), QString(), QStringLiteral("1X2")};
    // The program's own paths are in upper case with backslashes, while the folders and files
    // below are made under the real path. The window finds them only because one form is resolved
    // to the other.
    const QString root = platform::programFolder().toUpper();
    g_WETTART_sWettartKZ = QStringLiteral("XY05");
    g_WETTART_sTippOrdner = root + QStringLiteral("\\TIPPS\\XY05\\");
    g_WETTART_sSpielplanOrdner = root + QStringLiteral("\\SPIELPLAN\\XY05\\");
    g_WETTART_sUserIni = root + QStringLiteral("\\INI\\USER-XY05.INI");
    for (const char* f : {"TIPPS/XY05", "SPIELPLAN/XY05", "INI"})
        QDir().mkpath(folder.path() + u'/' + QString::fromLatin1(f));
    // Three rows of five signs, the second a repeat of the first: the list and the preview count
    // 3, the import table takes only 2.
    folder.writeFile(QStringLiteral("TIPPS/XY05/A.TXT"), "10210\r\n10210\r\n22221\r\n");
    // Four signs where the bet type has five games, which makes the file "ungültig" in the list.
    folder.writeFile(QStringLiteral("TIPPS/XY05/B.TXT"), "1021\r\n");
    EXPECT_TRUE(windowExists(QStringLiteral("frm3TippImport")));

    frm3TippImport w;
    showWindow(&w);
    auto* files = gridTextdateien(w);
    // Fatal on purpose: the checks below address the files by row, A.TXT in row 1 and B.TXT in row
    // 2.
    ASSERT_EQ(files->gridRowCount(), 2);
    EXPECT_EQ(files->cellText(1, tipfiles::columns::kSatzanzahl), QStringLiteral("3"));
    // Nothing has been clicked yet, so the mark and the preview text show that the window selects
    // the first file by itself when it opens.
    EXPECT_TRUE(LineGridZeile(w)->markers().shown[1]);
    EXPECT_EQ(cmdDateiLöschen(w)->text(), QStringLiteral("TXT-Datei löschen"));
    EXPECT_EQ(files->cellText(2, tipfiles::columns::kSatzanzahl), QStringLiteral("ungültig"));
    // The underline is as long as the heading, 12 characters for "Datei: A.TXT", and the CR LF of
    // the file arrives as a single line feed.
    EXPECT_TRUE(txtVorschauDateiInhalt(w)->toPlainText().startsWith(QStringLiteral("Datei: A.TXT\n============\n10210\n")));

    // The check keeps repeated rows, so all 3 rows of A.TXT reach the preview. Repeats are dropped
    // only on the way into the import table.
    click(cmdÜbertragenInVorschauTabelle(w));
    EXPECT_EQ(w.importTables().preview.count(), 3);
    EXPECT_EQ(gridTippreihenVorschau(w)->gridRowCount(), 3);
    {
        MessageBoxResponder boxes;
        // The box is announced before the click because it opens while the click is being handled.
        // 2 is the preview's 3 rows less the second 10210.
        boxes.expect(QStringLiteral("Es wurden 2 Tippreihen in die Importtabelle"));
        click(cmdVorschauNachImportÜbertragen(w));
    }
    EXPECT_EQ(gridTippreihenImport(w)->gridRowCount(), 2);
    EXPECT_TRUE(cmdImportTippSpeichern(w)->isEnabled());

    // Pasted text without a final line break: its last line is read too.
    platform::setClipboardText(QStringLiteral("11111\r\n10210"));
    click(cmdTextAusZwischenAblage(w));
    // The line now leads to the clipboard's own marker instead of to a row of the file list.
    EXPECT_EQ(LineGridZeile(w)->markers().lineTo, tipfiles::kClipboardMarker);
    // Focus on the file list keeps the pasted text as what the check reads.
    QFocusEvent focus(QEvent::FocusIn);
    // sendEvent delivers the event at once and directly to the grid, so the test does not depend
    // on the desktop really giving it the focus.
    QApplication::sendEvent(files, &focus);
    EXPECT_TRUE(LineGridZeile(w)->markers().shown[tipfiles::kClipboardMarker]);
    // The count tells which source was read: the pasted text has 2 rows, A.TXT has 3. It also
    // shows that a check replaces the preview, as adding to it would give 5.
    click(cmdÜbertragenInVorschauTabelle(w));
    EXPECT_EQ(w.importTables().preview.count(), 2);
    {
        MessageBoxResponder boxes;
        // Of the two pasted rows 10210 is already in the import table, so only 11111 is new: 2 + 1
        // = 3.
        boxes.expect(QStringLiteral("Inzwischen befinden sich 3 Tippreihen"));
        click(cmdVorschauNachImportÜbertragen(w));
    }
    // One row selected, the question whether to empty the table or delete the row: Escape
    // deletes nothing.
    {
        // Collects the row texts as displayed, so the comparison also notices a row that was
        // exchanged or renumbered while the count stayed the same. Grid rows count from 1.
        const auto rowsShown = [&w] {
            QStringList rows;
            for (int r = 1; r <= gridTippreihenImport(w)->gridRowCount(); ++r)
                rows << gridTippreihenImport(w)->cellText(r, tipfiles::columns::kReihennr);
            return rows;
        };
        const QStringList before = rowsShown();
        // selectRow counts from 0, unlike cellText and setCurrentCell, so this is the third and
        // last row.
        gridTippreihenImport(w)->selectRow(2);
        ShownBoxResponder boxes;
        boxes.expect(QStringLiteral("Löschen aus der Import-Tabelle"), ShownBoxResponder::kEscape);
        click(cmdTippreihenImportLöschen(w));
        // Escape has to come back as vbCancel, an answer that stands for neither emptying the
        // table nor deleting the row.
        EXPECT_EQ(boxes.answers(), std::vector<int>{vbCancel});
        EXPECT_EQ(rowsShown(), before);
        EXPECT_EQ(before.size(), 3);
        // The grid and the table behind it are counted separately, since a deletion could reach
        // one without the other.
        EXPECT_EQ(w.importTables().import.count(), 3);
    }

    // Closing before anything was saved asks, and a Return does not drop the rows.
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Es wurde noch nichts gespeichert."), vbNo);
        click(cmdBeenden(w));
        EXPECT_TRUE(w.isVisible());
        // The default button is what Return presses. With No as the default, a hasty Return keeps
        // the window open and the rows in it.
        EXPECT_EQ(widgets::defaultButtonOf(boxes.last().buttons), vbNo);
    }
    // The current fixture list goes into the new tip, not the one in memory.
    g_SPIELPLAN_sHeim[1] = QStringLiteral("Heimelf");
    const QString list = root + QStringLiteral("\\SPIELPLAN\\XY05\\AKTUELL.INI");
    ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, list, 0));
    SPIELPLAN_Aktualitätspfad_Speichern(1, list);
    // Changed only after the list was written and its path stored. File and memory now differ, so
    // "Heimelf" in the saved tip can come only from the file.
    g_SPIELPLAN_sHeim[1] = QStringLiteral("Anders");
    {
        FileDialogResponder dialogs;
        // The name is given in lower case, while the message and the file on disk carry NEU in
        // upper case.
        dialogs.answer(folder.path() + QStringLiteral("/TIPPS/XY05/neu.tipp"));
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Der neue Tipp 'NEU' wurde gespeichert"));
        click(cmdImportTippSpeichern(w));
    }
    EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/XY05/NEU.TIPP")));
    EXPECT_EQ(g_TIPP_iBasisSystemart, 5);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 3);
    // The signs that occur in the first game of the three rows: 10210 and 11111 give 1, 22221
    // gives 2, together "12".
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], QStringLiteral("12"));
    // Element 1 is the first game, the same counting from 1 as in g_SPIELPLAN_sHeim.
    EXPECT_EQ(fixtures::splitGameList(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Heim"), QString(),
                                                          root + QStringLiteral("\\TIPPS\\XY05\\NEU.INI")))[1],
              QStringLiteral("Heimelf"));
    // Deleting the invalid file asks and removes exactly that file.
    files->setCurrentCell(2, tipfiles::columns::kTextdatei);
    files->selectRow(1);
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Soll der Tipp B.TXT im Verzeichnis:"), vbYes);
        click(cmdDateiLöschen(w));
        // The folder as the folder box shows it: as this system writes it, in its real case.
        const QString shown = QDir::toNativeSeparators(folder.path() + QStringLiteral("/TIPPS/XY05/"));
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("\r\n") + shown + QStringLiteral(" wirklich gelöscht werden?")))
            << boxes.last().text.toStdString();
    }
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/XY05/B.TXT")));
    EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/XY05/A.TXT")));
    // The list has to follow the deletion by itself; the test does not ask for a new listing.
    EXPECT_EQ(files->gridRowCount(), 1);
    // The Delete key in the import table removes the selected row without a question.
    {
        // No answer is prepared here, because the key deletes without asking, while the delete
        // button above puts a question first.
        MessageBoxResponder boxes;
        auto* imported = gridTippreihenImport(w);
        ASSERT_EQ(imported->gridRowCount(), 3);
        imported->selectRow(1);
        pressKey(imported, Qt::Key_Delete);
        EXPECT_EQ(imported->gridRowCount(), 2);
        EXPECT_EQ(w.importTables().import.count(), 2);
    }
    // Saved again over NEU with a row fewer: the guarantee and back-test results of its three
    // rows do not stay with the two.
    const QString neu = root + QStringLiteral("\\TIPPS\\XY05\\NEU.TIPP");
    kvtest::giveResults(neu, QStringLiteral("N"));
    // Makes sure the results are really stored before the tip is overwritten. Without this the
    // empty result further down would prove nothing.
    ASSERT_EQ(kvtest::resultsOf(neu), QStringLiteral("N"));
    {
        FileDialogResponder dialogs;
        dialogs.answer(folder.path() + QStringLiteral("/TIPPS/XY05/neu.tipp"));
        MessageBoxResponder boxes;
        // Two boxes in this order: the question whether to overwrite, answered Yes, then the
        // report that it was done.
        boxes.expect(QStringLiteral("Tipp gibt es schon"), vbYes).expect(QStringLiteral("wurde überschrieben"));
        click(cmdImportTippSpeichern(w));
    }
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 2);
    EXPECT_EQ(kvtest::resultsOf(neu), QString());
    click(cmdBeenden(w)); // saved: no question
    EXPECT_FALSE(w.isVisible());
    // The import's temporary file must not be left in the tip folder once the window is closed.
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/XY05/IMPORT-DATEI.TMP")));
}

TEST(TipImportWindow, FileListStaysSortedWhenItIsBuiltAgain)
{
    TempProgramFolder folder{false};
    freshState();
    betType(5, QStringLiteral("X"));
    const QString root = platform::programFolder().toUpper();
    g_WETTART_sTippOrdner = root + QStringLiteral("\\TIPPS\\XY05\\");
    g_WETTART_sUserIni = root + QStringLiteral("\\INI\\USER-XY05.INI");
    for (const char* f : {"TIPPS/XY05", "INI"})
        QDir().mkpath(folder.path() + u'/' + QString::fromLatin1(f));
    // Written in the order B, A, C, so that neither sorted order can come about just from the
    // order of creation.
    for (const char* f : {"TIPPS/XY05/B.TXT", "TIPPS/XY05/A.TXT", "TIPPS/XY05/C.TXT"})
        folder.writeFile(QString::fromLatin1(f), "10210\r\n");
    frm3TippImport w;
    showWindow(&w);
    auto* files = gridTextdateien(w);
    ASSERT_EQ(files->gridRowCount(), 3);
    // The first click sorts upwards, the second turns the order round to C, B, A. The signal is
    // emitted directly, so no mouse position in the header is needed.
    emit files->horizontalHeader()->sectionClicked(0);
    emit files->horizontalHeader()->sectionClicked(0);
    // B.TXT is in the middle and has row 2 in either direction. It is selected so that the new
    // listing has a file to find again.
    files->setCurrentCell(2, tipfiles::columns::kTextdatei);
    files->selectRow(1);
    EXPECT_EQ(w.lastShownFile(), QStringLiteral("B.TXT"));
    w.TIPPIMPORT_Textdateien_Auflisten();
    QStringList order;
    for (int r = 1; r <= 3; ++r)
        order << files->rowLabel(r) + u':' + files->cellText(r, tipfiles::columns::kTextdatei);
    // The row numbers are part of the comparison: they run from 1 downwards and do not travel with
    // the files when the order is reversed.
    EXPECT_EQ(order, (QStringList{QStringLiteral("1:C.TXT"), QStringLiteral("2:B.TXT"), QStringLiteral("3:A.TXT")}));
    EXPECT_EQ(files->currentRowNumber(), 2); // the file shown last is selected again
    w.close();
}

// A file the player wrote on Linux (LF line ends): the list counts the rows the transfer then
// takes, the preview shows them line by line, and the transfer takes them all.
TEST(TipImportWindow, FilesWithLinuxLineEndsAreCountedShownAndTransferred)
{
    TempProgramFolder folder{false};
    freshState();
    betType(5, QStringLiteral("X"));
    const QString root = platform::programFolder().toUpper();
    g_WETTART_sTippOrdner = root + QStringLiteral("\\TIPPS\\XY05\\");
    g_WETTART_sUserIni = root + QStringLiteral("\\INI\\USER-XY05.INI");
    for (const char* f : {"TIPPS/XY05", "INI"})
        QDir().mkpath(folder.path() + u'/' + QString::fromLatin1(f));
    folder.writeFile(QStringLiteral("TIPPS/XY05/KLEIN.txt"), "10210\n1X2X1\n22221\n");
    QByteArray many;
    // Twenty rows that end in CR alone. Were CR not taken as a line end, the file would be one
    // line of 120 characters. Only 10210, 10211 and 10212 occur, so the count of 20 also shows
    // that repeats are kept.
    for (int i = 0; i < 20; ++i)
        many += "1021" + QByteArray::number(i % 3) + "\r";
    folder.writeFile(QStringLiteral("TIPPS/XY05/MAC.TXT"), many);
    frm3TippImport w;
    showWindow(&w);
    auto* files = gridTextdateien(w);
    ASSERT_EQ(files->gridRowCount(), 2);
    // The list shows the name as it is written on disk, here with a small extension.
    EXPECT_EQ(files->cellText(1, tipfiles::columns::kTextdatei), QStringLiteral("KLEIN.txt"));
    EXPECT_EQ(files->cellText(1, tipfiles::columns::kSatzanzahl), QStringLiteral("3"));
    EXPECT_EQ(files->cellText(2, tipfiles::columns::kSatzanzahl), QStringLiteral("20"));
    EXPECT_EQ(txtVorschauDateiInhalt(w)->toPlainText(),
              QStringLiteral("Datei: KLEIN.txt\n================\n10210\n1X2X1\n22221\n\n"));
    click(cmdÜbertragenInVorschauTabelle(w)); // no box: nothing is refused
    EXPECT_EQ(w.importTables().preview.count(), 3);
    files->setCurrentCell(2, tipfiles::columns::kTextdatei);
    files->selectRow(1);
    click(cmdÜbertragenInVorschauTabelle(w));
    // 20 and not 23: the second file replaces the 3 rows of the first in the preview.
    EXPECT_EQ(w.importTables().preview.count(), 20);
    w.close();
}

TEST(TipImportWindow, MarksStandBesideTheSelectedVisibleFiles)
{
    // Selected rows, first visible row, number of visible rows and the show switch go in; marks,
    // arrow and the end of the line are expected. A mark's place is row - first + 1, so with row 5
    // on top row 10 gets mark 6 and row 23 mark 19. The line goes to the last mark shown.
    struct Case { std::vector<int> selected; int first, rows; bool show; std::vector<int> marks; bool arrow; int lineTo; };
    const Case table[] = {
        {{3, 5}, 1, 30, true, {3, 5}, true, 5},
        {{2, 10, 23}, 5, 30, true, {6, 19}, true, 19}, // row 2 above the view, row 23 the 19th visible
        {{30}, 1, 30, true, {}, true, 1},              // none visible: the line to the first mark
        {{3}, 1, 30, false, {}, false, 0},
        {{}, 1, 0, true, {}, false, 0},
    };
    for (const Case& c : table) {
        const tipfiles::FileMarkers m = tipfiles::fileMarkers(c.selected, c.first, c.rows, c.show);
        std::vector<int> shown;
        // Marks count from 1, so slot 0 is not read. Row 30 with row 1 on top would need mark 30,
        // which is outside the 20 places looked at here.
        for (int i = 1; i <= 20; ++i)
            if (m.shown[std::size_t(i)])
                shown.push_back(i);
        EXPECT_EQ(shown, c.marks) << c.first;
        EXPECT_EQ(m.arrow, c.arrow);
        EXPECT_EQ(m.lineTo, c.lineTo);
    }
}

TEST(TipImportWindow, ExportNameTakesTheFirstFreeNumber)
{
    TempProgramFolder folder{false};
    // The suggested name begins with year and week, so the clock has to stand still: 14 February
    // 2024 gives "2024-07".
    FixedClock clock{QDateTime(QDate(2024, 2, 14), QTime(12, 0))}; // week 7 of 2024
    // Ends in a backslash because the suggested name is appended to it directly.
    const QString t = platform::programFolder().toUpper() + QStringLiteral("\\T\\");
    QDir().mkpath(folder.path() + QStringLiteral("/T"));
    folder.writeFile(QStringLiteral("T/2024-07-INITIALEN-IMPORT-001.txt"), "x");
    folder.writeFile(QStringLiteral("T/2024-07-INITIALEN-IMPORT-002.txt"), "x");
    // 001 and 002 are taken, so 003 is the first free number.
    EXPECT_EQ(TIPPIMPORT_FUNC_sNamensvorschlag(t, QStringLiteral(".txt")), t + QStringLiteral("2024-07-INITIALEN-IMPORT-003.txt"));
}
