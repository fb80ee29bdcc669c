// Keys typed on past the end of a cell edit, through the X server as a keyboard brings them, in
// every grid that refuses a value: a valid entry lands in its cell; a refused one is told once
// and stays in its cell, and what was typed after it lands nowhere, neither in a cell nor on a
// button nor in a box. Each grid meets each way an edit ends at 0, 20 and 100 ms a key.
#include "core/message_box.h"
#include "fixtures/fixtures_fixture.h"
#include "fixturewindow/frm3spielplan.h"
#include "fixturewindow/grid_columns.h"
#include "platform/path_resolver.h"
#include "support/clock_random.h"
#include "support/desktop_user.h"
#include "support/fixture_window_controls.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "syndicate/frm3tgbuchungen.h"
#include "syndicate/frm3tgeinzahlungen.h"
#include "syndicate/frm3tgmitspieler.h"
#include "syndicate/frm3tgtippdaten.h"
#include "syndicate/frm3tgvadaten.h"
#include "syndicate/grid_columns.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "widgets/data_grid.h"
#include "widgets/message_box_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using kvtest::DesktopUser;
namespace c = syndicate::columns;

class DesktopGridKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        KV_DESKTOP_ONLY();
        syndicateState.reset();
        g_TG_sDropBoxPfad = folder.path() + QLatin1Char('/');
        platform::createFolder(folder.path() + QStringLiteral("/KV3-TG/_Marvento/2021-02-KV3-TG"));
        const QString q1 = QStringLiteral("KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-");
        folder.writeText(q1 + QStringLiteral("Mitspieler.txt"),
                         syndicate::formatLine(syndicate::Table::Members,
                                               {QStringLiteral("11111-AA"), QStringLiteral("Herrn"), QStringLiteral("Abel"),
                                                QStringLiteral("Max"), QString(), QStringLiteral("1"), QStringLiteral("1"), QString(),
                                                QString(), QString(), QString(), QString()})
                             + QStringLiteral("\r\n"));
        folder.writeText(q1 + QStringLiteral("Tipp-Daten.txt"),
                         QStringLiteral("2021;02;Q25A;10DW;0   ;*;0  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n"));
        folder.writeText(q1 + QStringLiteral("VA-Daten.txt"),
                         QStringLiteral("2021;02;16.01.2021;17.01.2021;15.01.2021;18.01.2021;  ;        0,00;      0,00;     0,00;   0,00\r\n"));
        folder.writeText(q1 + QStringLiteral("Einzahlungen.txt"), QString());
    }
    void TearDown() override
    {
        g_TG_sDropBoxPfad.clear();
        syndicateState.reset();
    }
    kvtest::TempProgramFolder folder{false};
    kvtest::FixedClock clock{QDateTime(QDate(2021, 1, 12), QTime(9, 0))};
};

// A grid of a window, its cell A where a value is typed and the cell B that Tab leads to.
struct GridCase {
    const char* name;
    std::function<QWidget*()> open;                   // shown, active, the row to type into made
    std::function<widgets::DataGrid*(QWidget*)> grid;
    std::function<void(widgets::DataGrid*, int row)> reach; // the keyboard to cell A, as a person takes it there
    int row;                                          // 0: the last row
    widgets::ColumnKey a, b, other;                   // `other`: a cell clicked to end the edit
    const char* refused;                              // refused in A
    const char* told;                                 // in the message telling it
    const char* validA;                               // nullptr: refused values only
    const char* validB;
    const char* button;                               // a button whose press would show
};

template <class W>
QWidget* shownActive(W* w)
{
    w->show();
    w->activateWindow();
    kvtest::waitUntil([w] { return w->isActiveWindow() && DesktopUser::hasXFocus(w); });
    return w;
}

template <class W, bool newRow>
QWidget* openTable()
{
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    QWidget* w = shownActive(new W);
    if (newRow)
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdAddNew")));
    return w;
}

template <class W>
widgets::DataGrid* tableGrid(QWidget* w)
{
    return static_cast<W*>(w)->grid();
}

void clickInto(widgets::DataGrid* grid, int row, const widgets::ColumnKey& key)
{
    DesktopUser::click(grid->viewport(), Qt::LeftButton, kvtest::cellCentre(grid, row, key));
}

const GridCase kSyndicateGrids[] = {
    {"Mitspielerstamm", openTable<frm3TGMitspieler, true>, tableGrid<frm3TGMitspieler>,
     [](widgets::DataGrid* g, int row) { clickInto(g, row, c::kKennung); }, 0, c::kKennung, c::kAnrede, c::kFamilienname, "abc",
     "Bitte zunächst eine Kundennummer", "12345-XY", "Frau", "cmdBeenden"},
    {"Ein-/Auszahlungen", openTable<frm3TGEinzahlungen, true>, tableGrid<frm3TGEinzahlungen>,
     [](widgets::DataGrid* g, int row) { clickInto(g, row, c::kBetrag); }, 0, c::kBetrag, c::kGebühren, c::kZahlungstext,
     "12,345", "kein gültiger Wert", "25,00", "1,50", "cmdBeenden"},
    {"Anteile buchen", openTable<frm3TGBuchungen, true>, tableGrid<frm3TGBuchungen>,
     [](widgets::DataGrid* g, int row) { clickInto(g, row, c::kVA_Woche_Bis); }, 0, c::kVA_Woche_Bis, c::kAnzTippsFolgeWoche,
     c::kBuchungsart, "53", "die Woche 53", nullptr, nullptr, "cmdBeenden"},
    {"VA-Datum und Quoten", openTable<frm3TGVADaten, false>, tableGrid<frm3TGVADaten>,
     [](widgets::DataGrid* g, int row) { clickInto(g, row, c::kVA_Woche); }, 0, c::kVA_Woche, c::kVA_Beginn, c::kJackpot, "60",
     "die Woche 60", "03", "23.01.2021", "cmdBeenden"},
    {"TG-Treffer und Textbau", openTable<frm3TGTippdaten, false>, tableGrid<frm3TGTippdaten>,
     [](widgets::DataGrid* g, int row) { clickInto(g, row, c::kVA_Woche); }, 0, c::kVA_Woche, c::kTG_Name, c::kTGAnzDW, "60",
     "die Woche 60", "03", "Q99Z", "cmdBeenden"},
};

enum class Ending { Tab, Return, Escape, ClickOnCell, Button };

struct EndingCase {
    const char* name;
    Ending ending;
};
const EndingCase kEndings[] = {{"Tab", Ending::Tab}, {"Return", Ending::Return}, {"Escape", Ending::Escape},
                               {"click on another cell", Ending::ClickOnCell}, {"button", Ending::Button}};

// The cells row by row, "|" between them, as stored (trimmed).
using Cells = std::vector<std::string>;
Cells cellsOf(const widgets::DataGrid* g)
{
    Cells cells;
    for (int r = 1; r <= g->gridRowCount(); ++r) {
        QStringList row;
        for (int col = 1; col <= g->gridColumnCount(); ++col)
            row << g->cellText(r, g->columnKey(col)).trimmed();
        cells.push_back(row.join(u'|').toStdString());
    }
    return cells;
}

// Counts the boxes that come up, and answers each with its default button as a person does who
// reads it once the typing is done, a moment later: a box answered before (by a key typed
// ahead) is never read.
class Person : public QObject {
public:
    explicit Person(const DesktopUser::XTypist& typist) : typist_(typist)
    {
        qApp->installEventFilter(this);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (typist_.done() && !sinceTyped_.isValid())
                sinceTyped_.start();
            auto* box = qobject_cast<widgets::MessageBoxWindow*>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow() || !sinceTyped_.isValid() || sinceTyped_.elapsed() < 100 || box == answered_)
                return;
            read << box->request().text;
            answered_ = box;
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->isDefault())
                    b->click();
        });
        timer_.start(10);
    }
    ~Person() override { qApp->removeEventFilter(this); }
    QStringList shown, read;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<widgets::MessageBoxWindow*>(watched))
                shown << box->request().text;
        return false;
    }

private:
    const DesktopUser::XTypist& typist_;
    QElapsedTimer sinceTyped_;
    QTimer timer_;
    QPointer<QWidget> answered_;
};

// Each ending at each pace, after a refused value and (where the case has one) a valid one: the
// window opened anew for each.
void typeOnPastEveryEnding(const GridCase& g)
{
    core::setPresenter({});
    for (const EndingCase& e : kEndings)
        for (const int pace : {0, 20, 100})
            for (const bool refused : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1, %2 %3, %4 ms a key")
                                 .arg(QString::fromUtf8(g.name), refused ? QStringLiteral("refused value then")
                                                                         : QStringLiteral("valid value then"),
                                      QString::fromUtf8(e.name))
                                 .arg(pace)
                                 .toStdString());
                // A valid value meets Tab, and Escape, which throws it away; the other endings
                // take it as Tab does.
                if (!refused && (!g.validA || (e.ending != Ending::Escape && e.ending != Ending::Tab)))
                    continue;
                // Escape and a value typed again: a grid without a valid value has none to type.
                if (e.ending == Ending::Escape && !g.validA)
                    continue;
                const QPointer<QWidget> w = g.open();
                ASSERT_TRUE(w);
                widgets::DataGrid* grid = g.grid(w);
                const int row = g.row > 0 ? g.row : grid->gridRowCount();
                g.reach(grid, row);
                ASSERT_EQ(grid->currentRowNumber(), row);
                // An editor open already: what is typed replaces its text.
                if (QLineEdit* editor = grid->openEditor())
                    editor->selectAll();
                const Cells before = cellsOf(grid);
                const int rows = grid->gridRowCount();
                const QString typedA = QString::fromUtf8(refused ? g.refused : g.validA);
                std::vector<DesktopUser::XStep> steps = DesktopUser::XStep::keys(typedA);
                switch (e.ending) {
                case Ending::Tab: steps.push_back({u'\t', 0, {}, {}}); break;
                case Ending::Return: steps.push_back({u'\n', 0, {}, {}}); break;
                case Ending::Escape: steps.push_back({QChar(0x1b), 0, {}, {}}); break;
                case Ending::ClickOnCell:
                    steps.push_back(DesktopUser::XStep::clickOn(grid->viewport(), kvtest::cellCentre(grid, row, g.other)));
                    break;
                case Ending::Button:
                    steps.push_back(DesktopUser::XStep::clickOn(kvtest::control<QPushButton>(w, QLatin1String(g.button))));
                    break;
                }
                // Typed on for the next cell; after Escape, for the same cell again.
                const char* next = e.ending == Ending::Escape ? g.validA : g.validB;
                const QString typedOn = (next ? QString::fromUtf8(next) : QString::fromUtf8(g.refused)) + u'\t';
                for (const DesktopUser::XStep& k : DesktopUser::XStep::keys(typedOn))
                    steps.push_back(k);
                const bool told = refused && e.ending != Ending::Escape;
                {
                    DesktopUser::XTypist typist(steps, pace);
                    Person person(typist);
                    kvtest::waitUntil([&] { return typist.done() && kvtest::noBoxPending(); });
                    ASSERT_FALSE(typist.failed());
                    DesktopUser::waitForX();
                    kvtest::waitUntil(kvtest::noBoxPending);
                    kvtest::processEvents();
                    EXPECT_EQ(person.shown.size(), told ? 1 : 0) << person.shown.join(u'|').toStdString();
                    EXPECT_EQ(person.read.size(), person.shown.size()) << "a box was answered by a key typed ahead";
                    if (told && !person.read.isEmpty()) {
                        EXPECT_TRUE(person.read.front().contains(QString::fromUtf8(g.told))) << person.read.front().toStdString();
                    }
                }
                ASSERT_TRUE(w && w->isVisible()) << "the window went";
                EXPECT_EQ(grid->gridRowCount(), rows);
                std::vector<QStringList> expectedCells;
                for (const std::string& r : before)
                    expectedCells.push_back(QString::fromStdString(r).split(u'|'));
                const auto set = [&](const widgets::ColumnKey& key, const char* value) {
                    expectedCells[std::size_t(row - 1)][grid->columnNumber(key) - 1] = QString::fromUtf8(value);
                };
                if (told) {
                    QLineEdit* editor = grid->openEditor();
                    EXPECT_EQ((editor ? editor->text() : QString()).toStdString(), typedA.toStdString())
                        << "the refused value stays in its cell";
                    EXPECT_TRUE(editor && editor->isVisible()) << "the refused value is shown in its cell";
                    EXPECT_EQ(grid->currentRowNumber(), row);
                    EXPECT_EQ(grid->currentColumnKey(), g.a);
                } else if (next) {
                    set(g.a, g.validA);
                    if (e.ending != Ending::Escape)
                        set(g.b, g.validB);
                }
                Cells expected;
                for (const QStringList& r : expectedCells)
                    expected.push_back(r.join(u'|').toStdString());
                EXPECT_EQ(cellsOf(grid), expected);
                kvtest::MessageBoxResponder closing;
                closing.allowAny(vbNo);
                delete w.data();
            }
    kvtest::installMessageBoxGuard();
}

TEST_F(DesktopGridKeys, KeysTypedPastAnEditLandOnlyInTheCellTheyWereTypedFor)
{
    for (const GridCase& g : kSyndicateGrids)
        typeOnPastEveryEnding(g);
}

// Escape, Escape, Return typed at once or at a person's pace after "Hinzufügen" made a payment
// or booking without a member: whatever the keys and the default answers of the boxes they
// meet do, no line without its Kennung reaches the file.
TEST_F(DesktopGridKeys, EscapeEscapeReturnNeverSavesARowWithoutItsKennung)
{
    core::setPresenter({});
    const struct {
        const char* file;
        std::function<QWidget*()> open;
    } tables[] = {{"Einzahlungen.txt", openTable<frm3TGEinzahlungen, true>}, {"Buchungen.txt", openTable<frm3TGBuchungen, true>}};
    for (const auto& t : tables)
        for (const int pace : {0, 20, 100}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 ms a key").arg(QLatin1String(t.file)).arg(pace).toStdString());
            const QString path = QStringLiteral("KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-") + QLatin1String(t.file);
            const QByteArray before = folder.readFile(path);
            const QPointer<QWidget> w = t.open();
            ASSERT_TRUE(w);
            {
                DesktopUser::XTypist typist(DesktopUser::XStep::keys(QStringLiteral("\x1b\x1b\n")), pace);
                Person person(typist);
                kvtest::waitUntil([&] { return typist.done() && kvtest::noBoxPending(); });
                DesktopUser::waitForX();
                kvtest::waitUntil(kvtest::noBoxPending);
                kvtest::processEvents();
            }
            const QByteArray after = folder.readFile(path);
            EXPECT_EQ(after, before) << after.toStdString();
            kvtest::MessageBoxResponder closing;
            closing.allowAny(vbNo);
            delete w.data();
        }
    kvtest::installMessageBoxGuard();
}

class DesktopFixtureGridKeys : public kvtest::FixtureTest {
protected:
    void SetUp() override
    {
        KV_DESKTOP_ONLY();
        kvtest::FixtureTest::SetUp();
    }
};

// The list of event 12/2019, its games paired, shown in the fixture-list window.
QWidget* openFixtureList()
{
    kvtest::storePairedList();
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    return shownActive(new frm3SpielPlan);
}

widgets::DataGrid* fixtureGrid(QWidget* w, const char* name) { return kvtest::control<widgets::DataGrid>(w, QLatin1String(name)); }

namespace f = fixturewindow::columns;

const GridCase kFixtureGrids[] = {
    {"Anpfiffzeiten", openFixtureList, [](QWidget* w) { return fixtureGrid(w, "gridAnpfiffzeiten"); },
     [](widgets::DataGrid* g, int row) {
         clickInto(g, row, f::kSpielzeit); // the first click opens the date column
         clickInto(g, row, f::kSpieldatum);
     },
     3, f::kSpieldatum, f::kSpielzeit, f::kSpielzeit, "31.02.2019", "ist kein gültiges Datum", nullptr, nullptr, "cmdBeenden"},
    {"Ergebnisse", openFixtureList, [](QWidget* w) { return fixtureGrid(w, "gridErgebnisse"); },
     [](widgets::DataGrid* g, int row) { clickInto(g, row, f::kTorErg); }, 3, f::kTorErg, f::kTotoKZ, f::kTotoKZ, "7",
     "ist ungültig", nullptr, nullptr, "cmdBeenden"},
};

TEST_F(DesktopFixtureGridKeys, KeysTypedPastAnEditLandOnlyInTheCellTheyWereTypedFor)
{
    for (const GridCase& g : kFixtureGrids)
        typeOnPastEveryEnding(g);
}

} // namespace
