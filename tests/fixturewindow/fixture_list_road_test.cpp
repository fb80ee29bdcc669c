// The road of a new user through the fixture-list window, by keyboard and mouse only: the
// week's list created from the main menu, pairings, kick-off, result, handicap, stake, winners
// and quote typed in, saved, the window closed, the list reopened from the archive with every
// value back, and the file untouched by the reading.
#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/main_state.h"
#include "fixturewindow/fixture_window_logic.h"
#include "platform/path_resolver.h"
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/window_opener.h"
#include "fixturewindow/grid_columns.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QDialog* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            return qobject_cast<QDialog*>(w);
    return nullptr;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(platform::resolvePath(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct TypedCell {
    const char* grid;
    int row;
    widgets::ColumnKey key;
    const char* typed;
    const char* shown; // as the grid shows it afterwards
};

const TypedCell kCells[] = {
    {"gridSpielplanSP", 1, fixturewindow::columns::kLandKZ, "de", "DE"},
    {"gridSpielplanSP", 1, fixturewindow::columns::kLiga, "1. Bundesliga", "1. Bundesliga"},
    {"gridSpielplanSP", 1, fixturewindow::columns::kHeim, "Bayern München", "FC Bayern München"}, // the club list completes the name
    {"gridSpielplanSP", 1, fixturewindow::columns::kGast, "Borussia Dortmund", "Borussia Dortmund"},
    {"gridSpielplanSP", 2, fixturewindow::columns::kHeim, "Werder Bremen", "SV Werder Bremen"},
    {"gridSpielplanSP", 2, fixturewindow::columns::kGast, "Hamburger SV", "Hamburger SV"},
    {"gridAnpfiffzeiten", 2, fixturewindow::columns::kSpielzeit, "18:30", "18:30"},
    {"gridErgebnisse", 1, fixturewindow::columns::kTorErg, "2:1", "2:1"},
    {"gridHandicap", 2, fixturewindow::columns::kTorErg, "1:", "1:0"},
};

class FixtureListRoadTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        kvtest::deleteWindows(QStringLiteral("frm3SpielplanAnlegenNeu"));
        kvtest::deleteWindows(QStringLiteral("frm3SpielPlan"));
    }
    kvtest::TempProgramFolder folder;
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
};

TEST_F(FixtureListRoadTest, TypedListSavedClosedAndReopenedFromTheArchive)
{
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        // A new list carries the stored message; kept, it comes again at the reopening.
        boxes.expect(QStringLiteral("Dieser Spielplan ist noch nicht bekannt"), vbNo);
        program.chooseMenu(2, 6);
        QDialog* neu = shownWindow(QStringLiteral("frm3SpielplanAnlegenNeu"));
        ASSERT_NE(neu, nullptr);
        kvtest::click(neu, QStringLiteral("cmdNeuanlage"));
        kvtest::processEvents();
    }
    QDialog* w = shownWindow(QStringLiteral("frm3SpielPlan"));
    ASSERT_NE(w, nullptr);
    const QString list = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2026-11.INI");
    ASSERT_TRUE(platform::fileExists(list));

    {
        kvtest::MessageBoxResponder boxes;
        // The hint on typing pairings comes with the first Enter, here asked not to come again.
        boxes.expect(QStringLiteral("SP-INF: HINWEIS SPIELPLAN-EINGABE"), vbOK, 1);
        for (const TypedCell& c : kCells) {
            auto* g = kvtest::control<widgets::DataGrid>(w, QString::fromUtf8(c.grid));
            ASSERT_NE(g, nullptr) << c.grid;
            kvtest::typeIntoCell(g, c.row, c.key, QString::fromUtf8(c.typed));
        }
        kvtest::typeText(w, QStringLiteral("txtEinsGesamt"), QStringLiteral("1234567,50"));
        kvtest::typeText(w, QStringLiteral("txtAnzGew_1"), QStringLiteral("2"));
        kvtest::typeText(w, QStringLiteral("txtQuote_1"), QStringLiteral("123456,70"));
        kvtest::typeText(w, QStringLiteral("txtJPVorwoche_2"), QStringLiteral("5000"));
    }
    auto* results = kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridErgebnisse"));
    auto* handicap = kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridHandicap"));
    EXPECT_EQ(results->cellText(1, fixturewindow::columns::kTotoKZ), QStringLiteral("1"));
    EXPECT_EQ(handicap->cellText(2, fixturewindow::columns::kTotoKZ), QStringLiteral("1"));
    QStringList boxTexts;
    for (const char* name : {"txtEinsGesamt", "txtAusschüttung", "txtAnzGesTipps", "txtAnzGew_1", "txtQuote_1", "txtJPVorwoche_2"})
        boxTexts << kvtest::control<QLineEdit>(w, QString::fromUtf8(name))->text();
    EXPECT_EQ(boxTexts[0], QStringLiteral("1.234.567,50"));
    EXPECT_EQ(boxTexts[4], QStringLiteral("123.456,70"));

    {   // Saved by a click on the save button, then closed without a further question.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), vbYes).expect(QStringLiteral("Der Spielplan ist gespeichert"));
        kvtest::click(w, QStringLiteral("cmdSpielplanspeichern"));
        EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Spielplan speichern"));
        kvtest::click(w, QStringLiteral("cmdBeenden"));
        kvtest::processEvents();
    }
    EXPECT_EQ(shownWindow(QStringLiteral("frm3SpielPlan")), nullptr);
    kvtest::deleteWindows(QStringLiteral("frm3SpielPlan"));
    const QByteArray saved = bytesOf(list);
    ASSERT_FALSE(saved.isEmpty());

    {   // Reopened from the archive: every value is back, and the reading wrote nothing.
        kvtest::MessageBoxResponder boxes;
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(list);
        // The shipped bet-type file has no odds-level tables: the level stays unknown unasked.
        boxes.expect(QStringLiteral("Information über die KelvoraIII-Spielpläne")); // at every opening of the window
        boxes.expect(QStringLiteral("Dieser Spielplan ist noch nicht bekannt"), vbNo);
        program.chooseMenu(2, 4);
        kvtest::processEvents();
    }
    w = shownWindow(QStringLiteral("frm3SpielPlan"));
    ASSERT_NE(w, nullptr);
    for (const TypedCell& c : kCells)
        EXPECT_EQ(kvtest::control<widgets::DataGrid>(w, QString::fromUtf8(c.grid))->cellText(c.row, c.key),
                  QString::fromUtf8(c.shown))
            << c.grid << " " << c.row << " " << c.key.text().toStdString();
    EXPECT_EQ(kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridHandicap"))->cellText(2, fixturewindow::columns::kTotoKZ),
              QStringLiteral("1"));
    int i = 0;
    for (const char* name : {"txtEinsGesamt", "txtAusschüttung", "txtAnzGesTipps", "txtAnzGew_1", "txtQuote_1", "txtJPVorwoche_2"})
        EXPECT_EQ(kvtest::control<QLineEdit>(w, QString::fromUtf8(name))->text(), boxTexts[i++]) << name;
    EXPECT_EQ(bytesOf(list), saved);

    // The reopened list written again is the same file, byte for byte.
    QString shot = fixturewindow::prognosisSnapshot();
    ASSERT_TRUE(fixturewindow::saveList(list, 4, shot));
    EXPECT_EQ(bytesOf(list), saved);
    {
        kvtest::MessageBoxResponder boxes;
        kvtest::click(w, QStringLiteral("cmdBeenden"));
        kvtest::processEvents();
    }
}

} // namespace
