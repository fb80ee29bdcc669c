/*
 * Drives the guarantee calculation window the way a user would, through the menu, its lists,
 * fields and buttons, and compares what it shows with the files and globals it leaves behind.
 * Nearly every test builds a temporary program folder, starts the program on it, sets the g_
 * globals that select tips or systems and their folders, and then opens the window. Those globals
 * are shared state, so they must be in place before the window opens, or before the mode switch
 * that uses them. A computation runs to its end inside the click or event that starts it, so
 * message box answers and the cancel timer have to be set up beforehand. The last test checks the
 * facts panel alone, without a program.
 */
#include "systems/frm3garantieberechnen.h"
#include "systems/older_guarantee_panels.h"

#include "core/control_hints.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "core/window_titles.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/recorded_printer.h"
#include "support/ui_helpers.h"
#include "systems_fixture.h"
#include "systems/systems_state.h"
#include "tipfiles/tip_save.h"
#include "platform/path_resolver.h"
#include "widgets/control_tags.h"
#include "tipplan/tip_basis.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QTreeView>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Opens the window through the real menu entry and finds it among the top-level widgets, since the
// menu call hands back no pointer. What the window shows depends on the globals at that moment, so
// callers set mode and folders first. Returns null if no such window is visible, which is why each
// caller asserts the result before using it.
frm3GarantieBerechnen* openCalculator(kvtest::StartedProgram& program)
{
    program.chooseMenu(6, 5);
    kvtest::processEvents();
    // The visibility test matters: a hidden window of the same class may still be among the
    // top-level widgets and must not be taken for the opened one.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frm3GarantieBerechnen*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Copies the entry texts in row order, so a whole list can be compared at once or kept as a
// snapshot after the widget has changed. An empty list gives an empty result.
QStringList lines(QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

} // namespace

TEST(Frm3GarantieBerechnen, SystemComputedFromTheMenuIsStoredAndComesBack)
{
    // The folder is declared before the program so that it is destroyed after it: the program's
    // files still exist while the program shuts down.
    kvtest::TempProgramFolder folder;
    systemstest::writeSmallStandardSystem(folder);
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    systemstest::chooseSmallStandardSystem(folder);
    // Kept for comparison after the run: computing a system chosen in this window must leave the
    // program's current tip untouched.
    const QString openTip = g_TIPP_sAktTippMitPfad;

    frm3GarantieBerechnen* w = openCalculator(program);
    ASSERT_NE(w, nullptr);
    // Its caption carries the program, the bet type and the window's title, as every window's does.
    EXPECT_EQ(w->windowTitle(), core::windowCaption(QStringLiteral("Garantie-Berechnung"), false));
    auto* list = kvtest::control<QListWidget>(w, "fileDateiListe");
    ASSERT_NE(list, nullptr);
    // indexOf gives -1 for a missing entry, and setCurrentRow(-1) would silently clear the
    // selection, so the index is asserted before it is used.
    const int at = int(lines(list).indexOf("S3-02-01.SYSTEM"));
    ASSERT_GE(at, 0);
    list->setCurrentRow(at);
    EXPECT_EQ(kvtest::control<QLabel>(w, "lblGarantie_1")->text(), "unbek.");
    // The folder tree shows the program folder with the systems folder chosen, not the disk.
    auto* tree = kvtest::control<QTreeView>(w, "dirVerzeichnisse");
    auto* dirs = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(dirs, nullptr);
    EXPECT_EQ(QDir(dirs->filePath(tree->rootIndex())), QDir(folder.path()));
    EXPECT_EQ(QDir(dirs->filePath(tree->currentIndex())), QDir(g_SYSTEM_sStandardOrdner));
    // Taken before the computation, because the size checks further down need the size the window
    // had without any results in it.
    const QSize opened = w->size();
    {
        // The computation ends with a box whose text contains "Fertig", raised while the click is
        // still being handled. The answer must therefore be registered before the click, and the
        // block limits the responder to this one run.
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Fertig", vbYes);
        kvtest::click(w, "cmdBerechnen");
    }
    // The result does not push the window (and its buttons) beyond the size it opened at.
    kvtest::processEvents();
    EXPECT_EQ(w->size(), opened);
    EXPECT_LE(w->minimumSizeHint().height(), opened.height());
    const QStringList total = lines(kvtest::control<QListWidget>(w, "ListGarantieGesamt"));
    // Guards the later comparison with the reloaded list: two empty lists would be equal as well
    // and prove nothing.
    ASSERT_GT(total.size(), 4);
    EXPECT_NE(kvtest::control<QLabel>(w, "lblGarantie_1")->text(), "unbek.");
    EXPECT_TRUE(QFile::exists(folder.path() + "/StandardSysteme/S3-02-01-GAR-TOTAL.TXT"));
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, openTip);

    // Choosing the file again brings the stored result back.
    list->setCurrentRow(-1);
    list->setCurrentRow(at);
    EXPECT_EQ(lines(kvtest::control<QListWidget>(w, "ListGarantieGesamt")), total);
    EXPECT_TRUE(kvtest::control<QPushButton>(w, "cmdDrucken")->isEnabled());

    // Printed through the print dialog on the chosen printer.
    auto record = kvtest::recordedPrinter();
    kvtest::click(w, "cmdDrucken");
    EXPECT_TRUE(record->ended);
    EXPECT_TRUE(record->lines().join(QLatin1Char(10)).contains("Garantie-Tabelle für Toto-System: S3-02-01"));
    kvtest::click(w, "cmdBeenden");
}

namespace {

// Standard systems named by kind, rank, two-ways and three-ways, each with its settings, in a
// library folder of their own (the program folder ships its own standard systems).
void writeCalculatorSystems(kvtest::TempProgramFolder& folder, const QStringList& names)
{
    for (const QString& name : names) {
        // The counts are cut from fixed positions: in "S3-04-02" characters 3 and 4 give 4
        // two-ways, characters 6 and 7 give 2 three-ways. Names must keep this two-digit form;
        // toInt returns 0 for anything that is not a number, which would write a system that does
        // not match its name.
        const int zw = name.mid(3, 2).toInt(), dw = name.mid(6, 2).toInt();
        folder.writeFile("TestSysteme/" + name + ".SYSTEM", systemstest::systemBytes({1, 5, 9}, zw, dw));
        // The settings repeat the counts used for the system file, so both describe the same
        // system. The remaining row count is 4 for each of them, whatever its size.
        folder.writeFile("TestSysteme/" + name + ".INI",
                         ("[ALLGEMEIN]\r\nSystem/Tipp=System\r\n[ECKDATEN]\r\nAnzahl Zweiwege=" + QString::number(zw)
                          + "\r\nAnzahl Dreiwege=" + QString::number(dw) + "\r\nTippreihen Rest=4\r\n")
                             .toLatin1());
    }
}

frm3GarantieBerechnen* openSystemsCalculator(kvtest::StartedProgram& program, kvtest::TempProgramFolder& folder)
{
    // These globals are set before the menu call because the window fills its file list from them
    // as it opens. The tip origin is cleared so that nothing from an earlier choice carries over.
    g_SYSTEM_sStandardOrdner = folder.path() + QStringLiteral("/TestSysteme/");
    g_SYSTEM_sProfiOrdner = folder.path() + QStringLiteral("/ProfiSysteme/");
    g_TIPP_sTippOderSystem = QStringLiteral("System");
    g_TIPP_sUrsprung.clear();
    return openCalculator(program);
}

// Clicks "Abbrechen" as soon as a run shows its progress (for the list entry `row`, or for
// any), once; remembers what it saw.
struct CancelWhenRunning {
    // Runs on the event loop and therefore fires in the middle of a computation, whenever the
    // computation lets events through. The lambda captures this object and the window, so both
    // must outlive the timer's activity; as a member, the timer ends together with the object.
    QTimer timer;
    bool sawProgress = false;
    bool computeLocked = false;

    explicit CancelWhenRunning(frm3GarantieBerechnen* w, int row = -1)
    {
        // An interval of 0 fires each time the event loop has handled its pending events, so even
        // a short run is caught while it is still going.
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this, w, row] {
            auto* cancel = kvtest::control<QPushButton>(w, "cmdAbbrechen");
            // An enabled cancel button is taken as the sign of a running computation. With a row
            // given, the list must also have reached that entry, which works because the batch run
            // moves the selection along; the default of -1 accepts any entry.
            if (!cancel->isEnabled()
                || (row >= 0 && kvtest::control<QListWidget>(w, "fileDateiListe")->currentRow() != row))
                return;
            // Both states are read before the cancel is clicked, since the end of the run hides
            // the progress bar and unlocks the compute button again.
            sawProgress = kvtest::control<QWidget>(w, "progBar")->isVisible();
            computeLocked = !kvtest::control<QPushButton>(w, "cmdBerechnen")->isEnabled();
            cancel->click();
            // Stopping here makes the cancel happen once. Otherwise a later run within the
            // lifetime of this object would be cancelled too.
            timer.stop();
        });
        timer.start();
    }
};

} // namespace

TEST(Frm3GarantieBerechnen, CancelledRunShowsProgressAndLeavesNoResult)
{
    kvtest::TempProgramFolder folder;
    writeCalculatorSystems(folder, {"S3-04-02"});
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3GarantieBerechnen* w = openSystemsCalculator(program, folder);
    ASSERT_NE(w, nullptr);
    // With a single system in the list, the window has chosen it by itself, so the compute button
    // can be clicked without selecting a row.
    ASSERT_EQ(kvtest::control<QListWidget>(w, "fileDateiListe")->count(), 1);
    {
        // Has to exist before the click: the click returns only after the run has ended, and the
        // cancel must come from the timer inside it. No message box answer is registered, as a
        // cancelled run is not expected to report completion.
        CancelWhenRunning cancel(w);
        kvtest::click(w, "cmdBerechnen");
        EXPECT_TRUE(cancel.sawProgress);
        EXPECT_TRUE(cancel.computeLocked);
    }
    // After a cancel everything is as before the run: unknown guarantee, empty total list, no
    // exported file, and controls ready for another run.
    EXPECT_EQ(kvtest::control<QLabel>(w, "lblGarantie_1")->text(), "unbek.");
    EXPECT_EQ(kvtest::control<QListWidget>(w, "ListGarantieGesamt")->count(), 0);
    EXPECT_FALSE(QFile::exists(folder.path() + "/TestSysteme/S3-04-02-GAR-TOTAL.TXT"));
    EXPECT_FALSE(kvtest::control<QWidget>(w, "progBar")->isVisible());
    EXPECT_TRUE(kvtest::control<QPushButton>(w, "cmdBerechnen")->isEnabled());
    kvtest::click(w, "cmdBeenden");
}

TEST(Frm3GarantieBerechnen, SystemFiltersAndCalculationConditions)
{
    kvtest::TempProgramFolder folder;
    // Chosen so that each filter has something to exclude: S4-04-01 matches 4 two-ways but not
    // rank 3, S3-02-01 matches rank 3 but not 4 two-ways, and S3-04-01 differs from S3-04-02 only
    // in its three-ways.
    writeCalculatorSystems(folder, {"S2-03-00", "S3-02-01", "S3-04-01", "S3-04-02", "S4-04-01"});
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3GarantieBerechnen* w = openSystemsCalculator(program, folder);
    ASSERT_NE(w, nullptr);
    auto* list = kvtest::control<QListWidget>(w, "fileDateiListe");
    EXPECT_EQ(lines(list), (QStringList{"S2-03-00.SYSTEM", "S3-02-01.SYSTEM", "S3-04-01.SYSTEM", "S3-04-02.SYSTEM",
                                        "S4-04-01.SYSTEM"}));
    kvtest::typeText(kvtest::control<QLineEdit>(w, "txtGarantieRang"), "3");
    EXPECT_TRUE(kvtest::control<QPushButton>(w, "cmdAlleSysteme")->isEnabled());
    kvtest::typeText(kvtest::control<QLineEdit>(w, "txtAnzZweiwege"), "4");
    EXPECT_EQ(lines(list), (QStringList{"S3-04-01.SYSTEM", "S3-04-02.SYSTEM"})); // ?3-04-??.SYSTEM
    kvtest::typeText(kvtest::control<QLineEdit>(w, "txtAnzDreiwege"), "2");
    EXPECT_EQ(lines(list), QStringList{"S3-04-02.SYSTEM"});
    // A count out of range is replaced by the wildcard "*" instead of being kept or cut to the
    // maximum. The three-way filter then no longer restricts anything, and the two systems of rank
    // 3 with 4 two-ways are back.
    kvtest::typeText(kvtest::control<QLineEdit>(w, "txtAnzDreiwege"), "17"); // more than the 13 games
    EXPECT_EQ(kvtest::control<QLineEdit>(w, "txtAnzDreiwege")->text(), "*");
    EXPECT_EQ(lines(list).size(), 2);
    kvtest::click(w, "cmdAlleSysteme");
    EXPECT_EQ(lines(list).size(), 5);
    EXPECT_EQ(kvtest::control<QLineEdit>(w, "txtGarantieRang")->text(), "*");
    EXPECT_FALSE(kvtest::control<QPushButton>(w, "cmdAlleSysteme")->isEnabled());

    // The summary rank stays within the ranks computed.
    kvtest::typeText(kvtest::control<QLineEdit>(w, "txtAnzGewRänge"), "3");
    // The limit works from both sides: entering 5 with 3 computed ranks gives 3, and lowering the
    // computed ranks to 2 afterwards pulls the summary rank down to 2.
    kvtest::typeText(kvtest::control<QLineEdit>(w, "txtZusAbRang"), "5");
    EXPECT_EQ(kvtest::control<QLineEdit>(w, "txtZusAbRang")->text(), "3");
    kvtest::typeText(kvtest::control<QLineEdit>(w, "txtAnzGewRänge"), "2");
    EXPECT_EQ(kvtest::control<QLineEdit>(w, "txtZusAbRang")->text(), "2");
    kvtest::click(w, "cmdBeenden");
}

// The batch run over the list from the chosen entry: entries with a known first rank are
// skipped; a cancel stops the run and clears the flag, so the next run computes again.
TEST(Frm3GarantieBerechnen, BatchRunSkipsKnownResultsAndStopsOnCancel)
{
    kvtest::TempProgramFolder folder;
    writeCalculatorSystems(folder, {"S3-01-01", "S3-01-02", "S3-02-01", "S3-02-02", "S3-03-01"});
    // Adds a stored first rank to the entries in rows 1 and 3, which makes them known results. The
    // settings are read back and extended, so this must follow the writing of the systems; no
    // total file is written for them, so any that appears later comes from a run.
    for (const char* known : {"S3-01-02", "S3-02-02"})
        folder.writeFile(QString("TestSysteme/%1.INI").arg(known),
                         folder.readFile(QString("TestSysteme/%1.INI").arg(known))
                             + "[GARANTIE]\r\nPro Rang=2. Rang;50,00%;100,00%;-;-;-;-;-\r\n");
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3GarantieBerechnen* w = openSystemsCalculator(program, folder);
    ASSERT_NE(w, nullptr);
    auto* list = kvtest::control<QListWidget>(w, "fileDateiListe");
    ASSERT_EQ(list->count(), 5);
    list->setCurrentRow(0);
    // Tells which systems have really been computed by looking for their total files, in list
    // order. It is evaluated anew on each call, so it can be used after both runs.
    const auto computed = [&] {
        QStringList out;
        for (const char* name : {"S3-01-01", "S3-01-02", "S3-02-01", "S3-02-02", "S3-03-01"})
            if (QFile::exists(folder.path() + QString("/TestSysteme/%1-GAR-TOTAL.TXT").arg(name)))
                out << name;
        return out;
    };
    auto* frame = kvtest::control<QWidget>(w, "frameDateiListe");
    {
        // The first run finishes; the cancel falls into the second one computed (S3-02-01).
        CancelWhenRunning cancel(w, 2);
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Fertig", vbYes);
        // A double click on the frame around the list starts the batch run. sendEvent delivers it
        // directly and returns after the run, so the event may live on the stack.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), frame->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &dbl);
    }
    EXPECT_EQ(computed(), QStringList{"S3-01-01"});
    // The selection stays on the cancelled entry, and the next batch run starts from there.
    EXPECT_EQ(list->currentRow(), 2);
    {
        kvtest::MessageBoxResponder boxes;
        // Starting at row 2, the second run computes rows 2 and 4 and skips the known row 3, hence
        // two completion boxes.
        boxes.expect("Fertig", vbYes).expect("Fertig", vbYes);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), frame->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &dbl);
    }
    EXPECT_EQ(computed(), (QStringList{"S3-01-01", "S3-02-01", "S3-03-01"}));
    kvtest::click(w, "cmdBeenden");
}

// Deleting the chosen tip marks the entry after it, or before it when it was the last;
// deleting the only entry marks nothing. Only Yes deletes; the exports stay.
TEST(Frm3GarantieBerechnen, DeletingATipMarksItsNeighbour)
{
    kvtest::TempProgramFolder folder;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    // The tips folder global is in the program's own notation with backslashes, so it is resolved
    // to a real path before files are created in it.
    const QString tips = platform::resolvePath(g_WETTART_sTippOrdner);
    QDir().mkpath(tips);
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        for (const char* ext : {".TIPP", ".INI", ".GAR"}) {
            // Opening for writing is enough to create an empty file, and the file is closed when f
            // leaves the loop body. Each tip gets its settings and guarantee file, so the deletion
            // of these companions can be checked.
            QFile f(tips + u'/' + name + QString::fromLatin1(ext));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QFile(tips + "/C-GAR-TOTAL.TXT").open(QIODevice::WriteOnly);
    g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
    // C is the current tip, named in the status bar.
    g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + "C.TIPP";
    // Called after the path is set, so that the status bar names C. Otherwise the check for an
    // empty panel after the deletion would not show that anything had been removed.
    TIPPDATEI_Dateiname_In_Statusleiste();
    frm3GarantieBerechnen* w = openCalculator(program);
    ASSERT_NE(w, nullptr);
    auto* list = kvtest::control<QListWidget>(w, "fileDateiListe");
    ASSERT_EQ(lines(list), (QStringList{"A.TIPP", "B.TIPP", "C.TIPP"}));
    list->setCurrentRow(2);
    {
        kvtest::MessageBoxResponder boxes;
        // The refusal is tried first on the same tip, because its files must still be there for
        // the confirmed deletion that follows.
        boxes.expect("Soll der Tipp: C wirklich gelöscht werden?", vbNo);
        kvtest::click(w, "cmdDateiLöschen");
    }
    EXPECT_EQ(list->count(), 3);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll der Tipp: C wirklich gelöscht werden?", vbYes);
        kvtest::click(w, "cmdDateiLöschen");
    }
    EXPECT_EQ(lines(list), (QStringList{"A.TIPP", "B.TIPP"}));
    // C was the last of three, so the mark moves back to B in row 1. Deleting A from row 0 further
    // down leaves the mark on row 0, where B has moved up.
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_FALSE(QFile::exists(tips + "/C.INI"));
    EXPECT_FALSE(QFile::exists(tips + "/C.GAR"));
    EXPECT_TRUE(QFile::exists(tips + "/C-GAR-TOTAL.TXT"));
    // The deleted tip was also the current one, so the program must forget its path as well.
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, QString());
    EXPECT_EQ(core::statusPanelText(4), QString()); // no tip is named once the current one is gone
    list->setCurrentRow(0);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll der Tipp: A wirklich gelöscht werden?", vbYes);
        kvtest::click(w, "cmdDateiLöschen");
    }
    EXPECT_EQ(lines(list), QStringList{"B.TIPP"});
    EXPECT_EQ(list->currentRow(), 0);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Soll der Tipp: B wirklich gelöscht werden?", vbYes);
        kvtest::click(w, "cmdDateiLöschen");
    }
    EXPECT_EQ(list->count(), 0);
    // With no file left there is nothing to compute, so the button is locked.
    EXPECT_FALSE(kvtest::control<QPushButton>(w, "cmdBerechnen")->isEnabled());
    kvtest::click(w, "cmdBeenden");
}

// The bet-type options show the tips folder of the same country's bet type of n games; a
// missing folder gives a beep, names the folder in the frame's hint and keeps the current one.
TEST(Frm3GarantieBerechnen, BetTypeOptionsShowTheTipsOfAnotherNumberOfGames)
{
    kvtest::TempProgramFolder folder;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    // The next steps cut the last three characters, the two digits and the backslash, to build
    // folders for other numbers of games. That only works for a path ending in "13\", so it is
    // asserted first.
    ASSERT_TRUE(g_WETTART_sTippOrdner.endsWith(QStringLiteral("13\\"))) << g_WETTART_sTippOrdner.toStdString();
    const QString current = platform::resolvePath(g_WETTART_sTippOrdner);
    const QString ten = g_WETTART_sTippOrdner.left(g_WETTART_sTippOrdner.size() - 3) + QStringLiteral("10\\");
    QDir().mkpath(current);
    // Only the folders for 13 and 10 games are created; the one for 11 is left out on purpose to
    // reach the fallback.
    QDir().mkpath(platform::resolvePath(ten));
    QFile(current + "/DREIZEHN.TIPP").open(QIODevice::WriteOnly);
    QFile(platform::resolvePath(ten) + "/ZEHN.TIPP").open(QIODevice::WriteOnly);
    g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
    frm3GarantieBerechnen* w = openCalculator(program);
    ASSERT_NE(w, nullptr);
    auto* list = kvtest::control<QListWidget>(w, "fileDateiListe");
    EXPECT_EQ(lines(list), QStringList{"DREIZEHN.TIPP"});
    kvtest::click(w, "optWettart_10");
    EXPECT_EQ(lines(list), QStringList{"ZEHN.TIPP"});
    EXPECT_EQ(list->currentRow(), 0);
    kvtest::click(w, "optWettart_11");
    // The fallback goes to the folder of the program's own bet type with 13 games, not to the
    // 10-game folder shown just before, and the option button follows it.
    EXPECT_EQ(lines(list), QStringList{"DREIZEHN.TIPP"});
    EXPECT_TRUE(kvtest::control<QRadioButton>(w, "optWettart_13")->isChecked());
    EXPECT_EQ(widgets::tag(kvtest::control<QWidget>(w, "frameVerzeichnis")),
              "0," + g_WETTART_sTippOrdner.left(g_WETTART_sTippOrdner.size() - 3) + "11\\");
    kvtest::click(w, "cmdBeenden");
}

// Hand-edited counts that are no numbers: named with their file when the file is chosen, the
// defaults shown, and a computation stores the counts it used.
TEST(Frm3GarantieBerechnen, StoredCountsThatAreNoNumbersAreToldAndReplacedByTheComputedOnes)
{
    kvtest::TempProgramFolder folder;
    writeCalculatorSystems(folder, {"S3-02-01"});
    // The new sections are appended to valid settings, so the system itself can still be computed.
    // The bytes are kept to show later that choosing the file does not rewrite it.
    const QByteArray settings = folder.readFile("TestSysteme/S3-02-01.INI")
                                + "[GARANTIE-TOTAL]\r\nAnzahl Gewinnraenge=abc\r\n[GARANTIE-DETAIL]\r\nZusammenfassen ab Rang=\r\nSeparierung=1e10\r\n";
    folder.writeFile("TestSysteme/S3-02-01.INI", settings);
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3GarantieBerechnen* w = nullptr;
    {
        // The only file is chosen as the window opens.
        kvtest::MessageBoxResponder boxes;
        // The message comes up while the window is opening, so its answer must be registered
        // before that call.
        boxes.expect("keine Zahlen", vbOK);
        w = openSystemsCalculator(program, folder);
        ASSERT_NE(w, nullptr);
        auto* list = kvtest::control<QListWidget>(w, "fileDateiListe");
        list->setCurrentRow(int(lines(list).indexOf("S3-02-01.SYSTEM")));
        // One box covers all the unusable counts of the file, and choosing the same entry again
        // does not bring a second one. The assertion also protects the access to the first box
        // below.
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_TRUE(boxes.boxes()[0].text.contains(QDir::toNativeSeparators(folder.path() + "/TestSysteme/S3-02-01.INI")))
            << boxes.boxes()[0].text.toStdString();
    }
    // Showing defaults does not store them: the file stays byte for byte the same until a
    // computation has run.
    EXPECT_EQ(folder.readFile("TestSysteme/S3-02-01.INI"), settings);
    EXPECT_EQ(kvtest::control<QLineEdit>(w, "txtAnzGewRänge")->text(), "6");
    EXPECT_TRUE(kvtest::control<QRadioButton>(w, "optSeparierung_4")->isChecked()); // an unknown separation: none
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Fertig", vbYes);
        kvtest::click(w, "cmdBerechnen");
    }
    const QString ini = folder.path() + "/TestSysteme/S3-02-01.INI";
    // Read from the file, not from the fields, to show that the computation replaced "abc" by the
    // 6 ranks it used.
    EXPECT_EQ(INI_FUNC_sGetString("GARANTIE-TOTAL", "Anzahl Gewinnraenge", "", ini), "6");
    EXPECT_EQ(INI_FUNC_sGetString("GARANTIE-DETAIL", "Zusammenfassen ab Rang", "", ini), "4");
    kvtest::click(w, "cmdBeenden");
}

TEST(Frm3GarantieBerechnen, AnalysisCaptionsFollowTheMode)
{
    kvtest::TempProgramFolder folder;
    writeCalculatorSystems(folder, {"S2-03-00"});
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3GarantieBerechnen* w = openSystemsCalculator(program, folder);
    ASSERT_NE(w, nullptr);
    // Both modes go through the same checks in one window, so the second pass also shows that
    // nothing from the first mode remains.
    const std::pair<const char*, const char*> cases[] = {{"optSystem", "System-Analyse:"}, {"optTipps", "Tipp-Analyse:"}};
    for (const auto& [mode, title] : cases) {
        kvtest::click(w, mode);
        EXPECT_EQ(kvtest::control<QGroupBox>(w, "frameAnalyse")->title(), QString::fromUtf8(title)) << mode;
        EXPECT_TRUE(kvtest::control<QGroupBox>(w, "frameAnalyse")->isVisible()) << mode;
        EXPECT_EQ(kvtest::control<QLabel>(w, "lblAnalyseText")->text(), QString()) << mode;
        // Reset on every activation; the designed text keeps its "!".
        EXPECT_EQ(kvtest::control<QLabel>(w, "lblAnalyseErgebnis")->text(), QStringLiteral("Analyse fehlt")) << mode;
        EXPECT_TRUE(kvtest::control<QLabel>(w, "lblAnalyseErgebnis")->isVisible()) << mode;
    }
}

// A tip whose name holds letters Windows-1252 has no capitals for ("ß", "µ") is named in the
// window's titles and questions as it is stored, as everywhere else in the program.
TEST(Frm3GarantieBerechnen, ATipIsNamedAsItIsStored)
{
    kvtest::TempProgramFolder folder;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    const QString tips = platform::resolvePath(g_WETTART_sTippOrdner);
    QDir().mkpath(tips);
    // General Unicode upper-casing would turn "ß" into "SS" and "µ" into the Greek capital Mu. If
    // the window converted the name that way, title and question would differ from the stored
    // name.
    const QString stored = QStringLiteral("GRÖßE ÜBUNG µTEST");
    for (const char* ext : {".TIPP", ".INI"}) {
        QFile f(tips + u'/' + stored + QString::fromLatin1(ext));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
    frm3GarantieBerechnen* w = openCalculator(program);
    ASSERT_NE(w, nullptr);
    auto* list = kvtest::control<QListWidget>(w, "fileDateiListe");
    ASSERT_EQ(lines(list), QStringList{stored + QStringLiteral(".TIPP")});
    list->setCurrentRow(0);
    EXPECT_EQ(kvtest::control<QGroupBox>(w, "frameGarantieProRang")->title(), QStringLiteral("Mindest-Garantie: ") + stored);
    {
        kvtest::MessageBoxResponder boxes;
        // Answered with No, since only the wording of the question is of interest here.
        boxes.expect(QStringLiteral("Soll der Tipp: ") + stored + QStringLiteral(" wirklich gelöscht werden?"), vbNo);
        kvtest::click(w, "cmdDateiLöschen");
    }
    kvtest::click(w, "cmdBeenden");
}

// Both modes fit the window's opening size on a 1280 x 800 screen: switching to the systems
// neither grows the window nor needs more than it has, and a computed total list shows its lines.
TEST(Frm3GarantieBerechnen, BothModesKeepTheOpeningSize)
{
    kvtest::TempProgramFolder folder;
    writeCalculatorSystems(folder, {"S2-03-00"});
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
    frm3GarantieBerechnen* w = openCalculator(program);
    ASSERT_NE(w, nullptr);
    // The reference size is that of the tip mode, in which the window opens; the switch to systems
    // and the computation are both measured against it.
    const QSize opened = w->size();
    EXPECT_LE(opened.height(), 800 - 30);
    // Set after opening but before the click, because switching the mode is what fills the list
    // from this folder.
    g_SYSTEM_sStandardOrdner = folder.path() + QStringLiteral("/TestSysteme/");
    kvtest::click(w, "optSystem");
    kvtest::processEvents();
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Fertig", vbYes);
        kvtest::click(w, "cmdBerechnen");
    }
    kvtest::processEvents();
    EXPECT_EQ(w->size(), opened);
    // An unchanged size alone could hide a layout squeezed below its minimum, so the layout's own
    // need is compared too.
    EXPECT_LE(w->layout()->totalMinimumSize().height(), opened.height());
    auto* total = kvtest::control<QListWidget>(w, "ListGarantieGesamt");
    ASSERT_GT(total->count(), 2);
    // The visible part of the list must hold at least two lines, measured by the height of the
    // first entry.
    EXPECT_GE(total->viewport()->height(), 2 * total->visualItemRect(total->item(0)).height()) << total->viewport()->height();
}

// The counts of a tip as large as the bet type allows show whole, German-formatted, in boxes
// wide enough for them at the panel's least size.
TEST(Frm3GarantieBerechnen, CountsOfTheLargestTipShowWhole)
{
    systems::older::FileFacts f;
    f.tip = true;
    // The numbers fit together: 14348907 is 3 to the power of 15, and taking away 13153164,
    // 1000000 and 7 leaves the 195736 played rows. Removed counts are negative, so the minus sign
    // needs room as well.
    f.beforeFilters = 14348907;
    f.removedTzGt = -13153164;
    f.removedSpecial = -1000000;
    f.removedReduction = -7;
    f.played = 195736;
    systems::older::FactsPanel panel;
    panel.showFacts(f, true);
    // The least size is asked for after the facts are filled in and applied before showing, so the
    // width checks below meet the narrowest panel a layout would give.
    panel.resize(panel.minimumSizeHint());
    kvtest::showWindow(&panel);
    const std::pair<const char*, const char*> cases[] = {{"txtAnzTippsVorFilterung", "14.348.907"}, {"txtAnzEntfTZGTFilter", "-13.153.164"},
                                                         {"txtAnzEntfSPFilter", "-1.000.000"}, {"txtAnzEntfReduktion", "-7"},
                                                         {"txtAnzTippsGespielt", "195.736"}};
    for (const auto& [name, shown] : cases) {
        auto* box = kvtest::control<QLineEdit>(&panel, name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), QString::fromUtf8(shown)) << name;
        // Compares the text's width in the box's font with the room inside the frame, less the
        // text margin on both sides. A wider text would be cut off without any change to text().
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->contentsRect().width() - 2 * box->textMargins().left()) << name;
    }
    EXPECT_EQ(panel.playedText(true), QStringLiteral("195.736"));
    // For a system the same played count appears in a different box, so the panel is filled again
    // with the tip flag off and the largest number.
    f.tip = false;
    f.played = 14348907;
    panel.showFacts(f, false);
    EXPECT_EQ(kvtest::control<QLineEdit>(&panel, "txtAnzSystemReihen")->text(), QStringLiteral("14.348.907"));
}
