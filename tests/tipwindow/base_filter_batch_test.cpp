// The click on the tip-file name: the base-filter window over the tip window, then the stored
// base-filter lines of the tip.
#include "core/ini_access.h"
#include "core/recent_tips.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"

#include "widgets/window_opener.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Checks what a click on the tip-file name button sets off, from the window that appears to the
// batch run over the lines in section BASIS of the tip's INI file. The tests share one road: open
// a tip, store lines, queue the answers for message boxes and file dialogs, click, then read the
// boxes, the collection file and the global tip state. The answers must be queued before the
// click, because the questions come up while it is still running. BaseFilterRunTest adds a plan of
// known size, so that the row counts can be worked out by hand.
class BaseFilterBatchTest : public kvtest::TipWindowFixture {
protected:
    // Runs even after a failed ASSERT has ended a test early, so a window left open cannot be
    // found by the next test's search. It goes before the base teardown, while the program is
    // still up.
    void TearDown() override
    {
        kvtest::deleteWindows(QStringLiteral("frm3Basisfilter"));
        TipWindowFixture::TearDown();
    }
    // Static, so that the timer callback in the modal test can call it without capturing the
    // fixture. A hidden window of the same name does not count; with none visible the result is
    // nullptr.
    static QWidget* shownBaseFilterWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frm3Basisfilter") && w->isVisible())
                return w;
        return nullptr;
    }
};

TEST_F(BaseFilterBatchTest, TipFileNameShowsTheBaseFilterWindowAndTellsWhenNoLineIsStored)
{
    startProgram();
    weekFixtureList();
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbYes);
    frm3TippErstellung* w = openTip(QStringLiteral("BASIS.TIPP"));
    ASSERT_NE(w, nullptr);

    // The order matters: nothing removes "#001" again, so the case without a line has to run
    // before the one that stores it.
    struct Case { const char* name; QString line; bool nothingToDo; } const cases[] = {
        {"no line", QString(), true},
        {"one stored line", QStringLiteral("2;162;1;V;;;;;;;"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // BASIS.TIPP becomes BASIS.INI. The replacement is case-sensitive, so it relies on the
        // path carrying its extension in capitals; otherwise the path would stay that of the tip
        // itself.
        const QString ini = QString(g_TIPP_sAktTippMitPfad).replace(QStringLiteral(".TIPP"), QStringLiteral(".INI"));
        if (!c.line.isEmpty())
            INI_SetString(QStringLiteral("BASIS"), QStringLiteral("#001"), c.line, ini);
        // The responder keeps the boxes of the opening and of earlier cases too; only those from
        // this index on belong to this click.
        const std::size_t before = boxes.boxes().size();
        // A stored line goes on to the choice of the comparison file: cancelled here.
        kvtest::FileDialogResponder dialogs;
        if (!c.line.isEmpty())
            dialogs.cancel();
        kvtest::click(kvtest::tipFileControl(w, "cmdTippDateiName"));
        QWidget* window = shownBaseFilterWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle().contains(QStringLiteral("Basisfilter")), true) << window->windowTitle().toStdString();
        bool told = false;
        for (std::size_t i = before; i < boxes.boxes().size(); ++i)
            told = told || boxes.boxes()[i].text == QLatin1String("Es gibt nix zu tun");
        EXPECT_EQ(told, c.nothingToDo);
        kvtest::deleteWindows(QStringLiteral("frm3Basisfilter"));
    }
}

// The window opened modally as a user meets it: "Schließen" only closes it; its command
// "Filter verarbeiten" goes on to the question whether the stored lines shall run.
TEST_F(BaseFilterBatchTest, ClosingTheWindowOffersNoProcessingItsCommandDoes)
{
    startProgram();
    weekFixtureList();
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    frm3TippErstellung* w = openTip(QStringLiteral("BASIS.TIPP"));
    ASSERT_NE(w, nullptr);
    const QString ini = QString(g_TIPP_sAktTippMitPfad).replace(QStringLiteral(".TIPP"), QStringLiteral(".INI"));
    INI_SetString(QStringLiteral("BASIS"), QStringLiteral("#001"), QStringLiteral("2;162;1;V;;;;;;;"), ini);

    // The mode is global and is set back at the end of the test. The loop in between uses only
    // non-fatal checks, because an ASSERT would leave the test early and hand the modal mode to
    // the tests after it.
    widgets::setOpenMode(widgets::OpenMode::Modal);
    struct Case { const char* button; bool asked; } const cases[] = {{"cmdBeenden", false}, {"cmdFilterVerarbeiten", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const std::size_t before = boxes.boxes().size();
        bool shown = false;
        QTimer user;
        // With a modal window the click below returns only once the window is closed, so the
        // user's part has to be played from inside its event loop. A tick that finds the window
        // not yet active does nothing and leaves it to the next one.
        QObject::connect(&user, &QTimer::timeout, [&shown, &c] {
            QWidget* window = shownBaseFilterWindow();
            if (!window || QApplication::activeModalWidget() != window)
                return;
            shown = true;
            if (auto* b = window->findChild<QPushButton*>(QString::fromLatin1(c.button))) {
                kvtest::click(b);
            } else {
                ADD_FAILURE() << "the window has no button " << c.button;
                // Without this the modal loop would never end and the test would hang instead of
                // failing.
                window->close();
            }
        });
        user.start(10);
        kvtest::click(kvtest::tipFileControl(w, "cmdTippDateiName"));
        user.stop();
        EXPECT_TRUE(shown);
        bool asked = false;
        // The text is compared whole, including the two blanks before "verarbeitet".
        for (std::size_t i = before; i < boxes.boxes().size(); ++i)
            asked = asked || boxes.boxes()[i].text == QLatin1String("Sollen 1 Filter  verarbeitet werden?");
        EXPECT_EQ(asked, c.asked);
    }
    widgets::setOpenMode(widgets::OpenMode::NonBlocking);
}

} // namespace

// ---- the batch run ----

#include "core/message_box.h"
#include "filters/difference_filter.h"
#include "filters/tip_counts_panel.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "support/file_dialog_responder.h"
#include "support/recorded_printer.h"
#include "tipfiles/tip_file.h"
#include "tipplan/row_matrix.h"
#include "tipwindow/base_filter_batch.h"
#include "tipwindow/filter_area.h"

#include <QFile>
#include <set>

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so callers have to
// check the number of lines.
QByteArray batchFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Splitting at the line feed and trimming takes off the carriage return as well, so both line
// endings work; blank lines, such as the one after the last line break, are dropped.
std::vector<QByteArray> batchTextLines(const QByteArray& text)
{
    std::vector<QByteArray> lines;
    for (const QByteArray& l : text.split('\n'))
        if (!l.trimmed().isEmpty())
            lines.push_back(l.trimmed());
    return lines;
}

// The played rows of the tip in memory as sign digits.
std::set<QByteArray> batchPlayedRows(int n)
{
    std::set<QByteArray> rows;
    // Row numbers start at 1, and state 0 marks a played row. Equal rows fall together in the set,
    // so its size alone does not prove the number of played rows.
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r) {
        if (vvTipp.state(r) != 0)
            continue;
        QByteArray s;
        for (int g = 1; g <= n; ++g)
            s += char('0' + vvTipp(r, g));
        rows.insert(s);
    }
    return rows;
}

TEST(BaseFilterLineTest, FieldsCriteriaAndCollectedRows)
{
    // Fields 0 and 1 are the minimum difference and the target, so game g stands in field g + 1:
    // in "2;162;1;V" the V is field 3 and belongs to game 2.
    struct Split { const char* line; const char* min; const char* target; int game; const char* field; } const splits[] = {
        {"2;162;1;V", "2", "162", 2, "V"},
        {"", "", "", 1, ""},                 // an empty line still has fields 0 and 1
        {"0;5;;;;;;;;;;;;2", "0", "5", 12, "2"},
        {"1;9;x", "1", "9", 1, "x"},
    };
    for (const Split& c : splits) {
        SCOPED_TRACE(c.line);
        const tipwindow::BaseFilterLine l = tipwindow::splitBaseFilterLine(QString::fromLatin1(c.line), 13);
        EXPECT_EQ(l.minDifference, QLatin1String(c.min));
        EXPECT_EQ(l.target, QLatin1String(c.target));
        EXPECT_EQ(l.games[c.game], QLatin1String(c.field));
    }
    // The criterion rows follow the order 1, 0, 2, V, not the numeric one; 0 means that the field
    // sets no requirement, as for an unknown sign or an empty field.
    struct Criterion { const char* field; int row; } const criteria[] = {
        {"1", 1}, {"0", 2}, {"2", 3}, {"V", 4}, {"x", 0}, {"", 0},
    };
    for (const Criterion& c : criteria)
        EXPECT_EQ(tipwindow::baseFilterCriterionRow(QString::fromLatin1(c.field)), c.row) << c.field;

    // Row numbers of 3 games: the same row twice counts once, damaged lines are left out.
    const std::vector<int> rows = tipwindow::collectedRowNumbers("111\r\n102\r\n111\r\n13\r\n1x1\r\n1111\r\n", 3);
    // Of the six lines, 111 and 102 remain: the second 111 is a repeat, 13 is too short, 1x1 holds
    // a letter and 1111 is too long. Fatal, because the next check indexes both entries.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0], rows[1]);
    EXPECT_EQ(tipwindow::collectedRowNumbers("222\n", 3).size(), 1u);
}

class BaseFilterRunTest : public BaseFilterBatchTest {
protected:
    // The caller needs a live message box responder, since opening the tip may ask questions. The
    // INI path can be formed only after the opening, which sets the current tip path. A failed
    // opening returns nullptr, which each test has to check.
    frm3TippErstellung* tipWithLines(const QStringList& lines)
    {
        startProgram();
        weekFixtureList();
        frm3TippErstellung* w = openTip(QStringLiteral("STAPEL.TIPP"));
        if (!w)
            return nullptr;
        nineRowPlan(w);
        ini_ = QString(g_TIPP_sAktTippMitPfad).replace(QStringLiteral(".TIPP"), QStringLiteral(".INI"));
        // The keys count from 1 with three digits: the first line goes to "#001", the second to
        // "#002".
        for (int i = 0; i < lines.size(); ++i)
            INI_SetString(QStringLiteral("BASIS"), QStringLiteral("#%1").arg(i + 1, 3, 10, QLatin1Char('0')), lines[i], ini_);
        return w;
    }
    QString ini_;
};

// Two lines over a plan of nine rows (games 12 and 13 three-ways): the first wants a "2" in
// game 12, the second a "0"; the tip saved holds exactly the rows of the collection file.
TEST_F(BaseFilterRunTest, EachLineAddsItsRowsAndTheSavedTipHoldsTheCollection)
{
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbYes);
    frm3TippErstellung* w = tipWithLines({QStringLiteral("0;3;;;;;;;;;;;;2"), QStringLiteral("1;2;;;;;;;;;;;;0")});
    ASSERT_NE(w, nullptr);
    // The file is empty, so the question about rows it already holds does not come up.
    folder.writeFile(QStringLiteral("SAMMEL.TXT"), QByteArray());
    const QString collection = folder.file(QStringLiteral("SAMMEL.TXT"));
    kvtest::FileDialogResponder dialogs;
    dialogs.answer(collection);

    kvtest::click(kvtest::tipFileControl(w, "cmdTippDateiName"));
    kvtest::deleteWindows(QStringLiteral("frm3Basisfilter"));

    EXPECT_TRUE(boxes.saw(QStringLiteral("Sollen 2 Filter  verarbeitet werden?")));
    EXPECT_TRUE(boxes.saw(QStringLiteral("1. von 2 Filterungen")));
    EXPECT_FALSE(g_YV_logKeineMeldungen);
    EXPECT_EQ(w->filterArea()->countsPanel()->successFrame()->title(), QStringLiteral("Filter-Erfolge"));

    // The path is taken from the program's own setting, not from the name answered above, so this
    // also shows that the chosen file was stored there.
    const std::vector<QByteArray> lines = batchTextLines(batchFileBytes(platform::resolvePath(g_DF_sVergleichsdatei[1])));
    ASSERT_EQ(lines.size(), 5u);
    // Index 11 is game 12. A fixed sign there leaves three of the nine rows: the first line has
    // target 3 and keeps them all, the second has target 2 and keeps two, which makes the five
    // lines in this order.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].at(11), i < 3 ? '2' : '0') << lines[i].constData();
    const std::set<QByteArray> collected(lines.begin(), lines.end());
    EXPECT_EQ(batchPlayedRows(13), collected);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 5);
    EXPECT_FALSE(g_TIPP_logTippGeändert);

    // Read back from the disk: the same five rows.
    for (std::ptrdiff_t r = 0; r <= vvTipp.lastRow(); ++r)
        vvTipp.state(r) = 255;
    // All states were set to 255 before, so no row counts as played unless reading the file marks
    // it; the match below cannot come from what was left in memory.
    ASSERT_TRUE(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, g_TIPP_sAktTippMitPfad, 13));
    EXPECT_EQ(batchPlayedRows(13), collected);
}

// A comparison file that already holds rows is emptied only when the user says so.
TEST_F(BaseFilterRunTest, ComparisonFileWithRowsIsEmptiedOnlyAfterYes)
{
    // "No" comes first because the plan is not rebuilt between the cases: the run after "Yes"
    // still needs all nine rows.
    struct Case { const char* name; int answer; bool kept; } const cases[] = {
        {"no keeps the rows", vbNo, true},
        {"yes runs", vbYes, false},
    };
    frm3TippErstellung* w = nullptr;
    {
        kvtest::MessageBoxResponder opening;
        opening.allowAny(vbYes);
        w = tipWithLines({QStringLiteral("0;2;;;;;;;;;;;;1")});
    }
    ASSERT_NE(w, nullptr);
    const QByteArray earlier = "1111111111111\r\n2222222222222\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = folder.file(QStringLiteral("ALT%1.TXT").arg(c.answer));
        ASSERT_TRUE(platform::writeFileAtomically(platform::resolvePath(file), earlier));
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("enthält bereits Tippreihen"), c.answer);
        boxes.allowAny(vbYes);
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(file);
        kvtest::click(kvtest::tipFileControl(w, "cmdTippDateiName"));
        kvtest::deleteWindows(QStringLiteral("frm3Basisfilter"));
        EXPECT_FALSE(g_YV_logKeineMeldungen);
        const QByteArray now = batchFileBytes(platform::resolvePath(file));
        EXPECT_EQ(now == earlier, c.kept);
        if (!c.kept) {
            const std::vector<QByteArray> lines = batchTextLines(now);
            // Two rows are the target of the stored line. The earlier row of twos would fail the
            // check of game 12, so the old content is shown to be gone, not added to.
            EXPECT_EQ(lines.size(), 2u);
            for (const QByteArray& l : lines)
                EXPECT_EQ(l.at(11), '1');
        }
    }
}

// A line with requirements for seven games runs with the minimum difference 1 whatever it
// says (13 would leave no row of banks that all agree); "Fortfahren?" No keeps what the lines
// before collected.
TEST_F(BaseFilterRunTest, SevenRequirementsMeanDifferenceOneAndNoStopsWithTheRowsSoFar)
{
    // The first line brings its target of 2 rows and the second its target of 3, so 5 with both
    // and 2 when the run stops between them.
    struct Case { const char* name; int answer; int rows; } const cases[] = {
        {"both lines", vbYes, 5},
        {"stopped after the first", vbNo, 2},
    };
    frm3TippErstellung* w = nullptr;
    {
        kvtest::MessageBoxResponder opening;
        opening.allowAny(vbYes);
        w = tipWithLines({QStringLiteral("0;2;;;;;;;;;;;;2"), QStringLiteral("13;3;1;1;1;1;1;1;1")});
    }
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A run leaves only the collected rows in the tip, so each case needs the nine rows built
        // anew.
        nineRowPlan(w);
        const QString name = QStringLiteral("SAMMEL%1.TXT").arg(c.answer);
        folder.writeFile(name, QByteArray());
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Fortfahren?"), c.answer).relaxed();
        boxes.allowAny(vbYes);
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(folder.file(name));
        kvtest::click(kvtest::tipFileControl(w, "cmdTippDateiName"));
        kvtest::deleteWindows(QStringLiteral("frm3Basisfilter"));
        EXPECT_FALSE(g_YV_logKeineMeldungen);
        const std::vector<QByteArray> lines = batchTextLines(folder.readFile(name));
        EXPECT_EQ(int(lines.size()), c.rows);
        EXPECT_EQ(g_TIPP_nAnzTippsGespielt, c.rows);
        // Holds for the stopped run too: the tip then has the two rows collected so far, not the
        // nine of the plan.
        EXPECT_EQ(batchPlayedRows(13), std::set<QByteArray>(lines.begin(), lines.end()));
    }
}

// A line whose reduction misses its target is printed with the target, the rows played and
// the line; a line that reaches it prints nothing.
TEST_F(BaseFilterRunTest, MissedTargetIsPrinted)
{
    // A "2" in game 12 leaves three of the nine rows. Target 3 is met; target 9 is out of reach,
    // hence "Vorgabe 9, gespielt 3".
    struct Case { const char* line; QStringList printed; } const cases[] = {
        {"0;3;;;;;;;;;;;;2", {}},
        {"0;9;;;;;;;;;;;;2", {QStringLiteral("Vorgabe 9, gespielt 3: 0;9;;;;;;;;;;;;2")}},
    };
    frm3TippErstellung* w = nullptr;
    {
        kvtest::MessageBoxResponder opening;
        opening.allowAny(vbYes);
        w = tipWithLines({});
    }
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        nineRowPlan(w);
        // Overwrites the same key in each case, so exactly one line is stored per run.
        INI_SetString(QStringLiteral("BASIS"), QStringLiteral("#001"), QString::fromLatin1(c.line), ini_);
        // Emptied again for each case, as the run before has written its rows into it.
        folder.writeFile(QStringLiteral("DRUCK.TXT"), QByteArray());
        auto record = kvtest::recordedPrinter();
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(folder.file(QStringLiteral("DRUCK.TXT")));
        kvtest::click(kvtest::tipFileControl(w, "cmdTippDateiName"));
        kvtest::deleteWindows(QStringLiteral("frm3Basisfilter"));
        EXPECT_EQ(record->lines(), c.printed);
    }
    // The recording replaces the printing for the whole process, so it is taken back before other
    // tests print.
    platform::resetPrinting();
}

} // namespace
