/*
 * Checks the archive commands of the fixture window at two levels. The first test calls the name
 * functions directly on plain strings and lists. The others write real lists into the archive
 * folder through a shared fixture, open frm3SpielPlan on one of them, and then compare its week
 * text, the files and the INI entries. The window takes its list from global state, so the path
 * and the view number must be set before it is shown. Expected message boxes are registered before
 * the click that raises them.
 */
#include "fixtures/fixtures_fixture.h"

#include "core/ini_access.h"
#include "fixtures/fixture_file.h"
#include "fixturewindow/archive_commands.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixturewindow/frm3spielplan.h"
#include "support/fixture_window_controls.h"
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"

#include "core/main_state.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace kvtest;
using namespace fixturewindow;

TEST(ArchiveCommands, PatternsNeighboursAndSuccessors)
{
    EXPECT_EQ(archivePattern(QStringLiteral("DE"), QStringLiteral("DE13")), u"DE13-SPIELPLAN-????" "-??.INI");
    EXPECT_EQ(archivePattern(QStringLiteral("AT"), QStringLiteral("AT12")), u"AT12-SPIELPLAN-????" "-???.INI");
    EXPECT_EQ(archivePattern(QStringLiteral("SU"), QStringLiteral("SU13")), u"SU13-SPIELPLAN-????" "-??" "-??.INI");
    EXPECT_EQ(archivePattern(QStringLiteral("MB"), QStringLiteral("MB15")), u"MB15-SPIELPLAN-????.INI");
    EXPECT_EQ(archivePattern(QStringLiteral("XY"), QStringLiteral("XY13")), QString());

    const QStringList names{QStringLiteral("DE13-SPIELPLAN-2024-04.INI"), QStringLiteral("DE13-SPIELPLAN-2024-05.INI"),
                            QStringLiteral("DE13-SPIELPLAN-2024-06.INI")};
    // The lookup ignores case but returns the neighbour as the list spells it. At either end the
    // result is empty, with no wrap-around.
    EXPECT_EQ(archiveNeighbour(names, QStringLiteral("de13-spielplan-2024-05.ini"), false), names[0]);
    EXPECT_EQ(archiveNeighbour(names, names[1], true), names[2]);
    EXPECT_EQ(archiveNeighbour(names, names[0], false), QString());
    EXPECT_EQ(archiveNeighbour(names, names[2], true), QString());
    // This name is not in the list, so it has no neighbour, although it would sort among the
    // entries.
    EXPECT_EQ(archiveNeighbour(names, QStringLiteral("DE13-SPIELPLAN-2024-05-ABC.INI"), false), QString());
    // Deleting 04 moves on to the younger 05. Deleting 06, which has nothing younger, falls back
    // to the older 05, and deleting the sole entry leaves an empty name.
    EXPECT_EQ(successorAfterDelete(names, names[0]), names[1]);
    EXPECT_EQ(successorAfterDelete(names, names[2]), names[1]);
    EXPECT_EQ(successorAfterDelete(QStringList{names[0]}, names[0]), QString());
}

namespace {
class ArchiveWindowTest : public FixtureTest {
protected:
    // Writes one week's list and returns its path. The week text goes into three places: "05"
    // gives the event "05/2024", the home team "Woche 05" and the file DE13-SPIELPLAN-2024-05.INI.
    // The globals keep the week stored last.
    QString store(const QString& week)
    {
        clearList();
        g_SPIELPLAN_sVAKennung = week + QStringLiteral("/2024");
        g_SPIELPLAN_sHeim[1] = QStringLiteral("Woche ") + week;
        const QString path = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2024-") + week + QStringLiteral(".INI");
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns a QString.
        EXPECT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, path, 0));
        return path;
    }
};
} // namespace

TEST_F(ArchiveWindowTest, BrowsesOlderAndYoungerAndDeletesToTheNeighbour)
{
    store(QStringLiteral("04"));
    const QString middle = store(QStringLiteral("05"));
    store(QStringLiteral("06"));
    fixtures::g_fixtureList.reset();
    // The last store left week 06 in the globals, but the window has to start on 05 to have a
    // neighbour on both sides. The path is saved under the same number that is then set as the
    // view.
    SPIELPLAN_Aktualitätspfad_Speichern(4, middle);
    g_SPIELPLAN_iAnsicht = 4;
    frm3SpielPlan w;
    showWindow(&w);
    EXPECT_EQ(txtWWJJJJ(w)->text(), u"05/2024");
    {
        MessageBoxResponder boxes;
        click(&w, QStringLiteral("cmdSPArchivLaden_0"));
        EXPECT_EQ(txtWWJJJJ(w)->text(), u"04/2024");
        boxes.expect(QStringLiteral("Keine älteren Spielpläne vorhanden"));
        click(&w, QStringLiteral("cmdSPArchivLaden_0"));
        EXPECT_EQ(txtWWJJJJ(w)->text(), u"04/2024");
        click(&w, QStringLiteral("cmdSPArchivLaden_1"));
        // Two steps, 04 to 05 to 06, end on the youngest list; the next click must be refused and
        // leave 06 shown, which is the list deleted below.
        click(&w, QStringLiteral("cmdSPArchivLaden_1"));
        EXPECT_EQ(txtWWJJJJ(w)->text(), u"06/2024");
        boxes.expect(QStringLiteral("Keine jüngeren Spielpläne vorhanden"));
        click(&w, QStringLiteral("cmdSPArchivLaden_1"));
    }
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Soll dieser Spielplan tatsächlich gelöscht werden?"), vbYes);
        click(&w, QStringLiteral("cmdSpielplanLöschen"));
        processEvents();
    }
    EXPECT_FALSE(platform::fileExists(g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2024-06.INI")));
    // 06 was the youngest, so the window falls back to the older neighbour 05.
    EXPECT_EQ(txtWWJJJJ(w)->text(), u"05/2024");
    {
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
}

TEST_F(ArchiveWindowTest, TransferWritesTheListIntoTheTipsOfTheEventKeepingTheirChoice)
{
    const QString path = store(QStringLiteral("05"));
    g_WETTART_sTippOrdner = g_WETTART_sSpielplanOrdner + QStringLiteral("TIPPS\\");
    platform::createFolder(g_WETTART_sTippOrdner);
    // Two tips belong to the stored week 05 and one to 06, so the transfer has to pick by week and
    // not take the whole folder.
    const struct {
        const char* name;
        const char* week;
    } tips[] = {{"MEIN", "05/2024"}, {"ANDERER", "06/2024"}, {"GRÖßE ÜBUNG µTEST", "05/2024"}};
    for (const auto& t : tips) {
        const QString base = g_WETTART_sTippOrdner + QString::fromUtf8(t.name);
        QFile f(platform::resolvePath(base + QStringLiteral(".TIPP")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Woche/Jahr"), QString::fromLatin1(t.week), base + QStringLiteral(".INI"));
        // A choice stored in the tip beforehand; it must still be 3 after the transfer.
        INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Prognose Option Nummer"), QStringLiteral("3"), base + QStringLiteral(".INI"));
    }
    // A name with letters Windows-1252 has no capitals for ("ß", "µ") is listed as it is stored.
    const QString stored = QStringLiteral("GRÖßE ÜBUNG µTEST.TIPP");
    EXPECT_EQ(tipsOfEvent(g_WETTART_sTippOrdner, QStringLiteral("05/2024")), (QStringList{stored, QStringLiteral("MEIN.TIPP")}));
    fixtures::g_fixtureList.reset();
    SPIELPLAN_Aktualitätspfad_Speichern(1, path);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    {
        MessageBoxResponder boxes;
        // Two boxes in this order: the question, answered with yes, then the report of the files
        // written.
        boxes.expect(QStringLiteral("Übertragung an relevante Tipps"), vbYes).expect(QStringLiteral("in diese Tippdateien übertragen"));
        click(&w, QStringLiteral("cmdÜbertragen"));
        // The user is asked and told about the tips by their stored names.
        EXPECT_TRUE(boxes.boxes().front().text.contains(stored)) << boxes.boxes().front().text.toStdString();
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("MEIN.TIPP")));
        EXPECT_TRUE(boxes.last().text.contains(stored)) << boxes.last().text.toStdString();
        EXPECT_FALSE(boxes.last().text.contains(QStringLiteral("ANDERER")));
    }
    const QString mine = g_WETTART_sTippOrdner + QStringLiteral("MEIN.INI");
    EXPECT_TRUE(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Heim"), QString(), mine).contains(QStringLiteral("Woche 05")));
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Prognose Option Nummer"), QString(), mine), u"3");
    // The setup never wrote this entry, so its value can only come from the transfer; in
    // ANDERER.INI it must stay empty.
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("VA Kennung"), QString(), mine), u"05/2024");
    EXPECT_TRUE(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("VA Kennung"), QString(),
                                    g_WETTART_sTippOrdner + QStringLiteral("ANDERER.INI"))
                    .isEmpty());
    {
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
}

TEST_F(ArchiveWindowTest, TheArchiveInformationComesOncePerOpeningUntilTicked)
{
    const QString path = store(QStringLiteral("07"));
    SPIELPLAN_Aktualitätspfad_Speichern(1, path);
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan anzeigen"), QStringLiteral("1"), g_MAIN_sProgrammIni);
    struct Opening {
        bool shown;
        int tick;
    };
    // Shown at every opening until its check box is ticked.
    for (const Opening o : {Opening{true, 0}, Opening{true, 1}, Opening{false, 0}}) {
        kvtest::MessageBoxResponder boxes;
        if (o.shown)
            boxes.expect(QStringLiteral("Information über die KelvoraIII-Spielpläne"), vbOK, o.tick);
        g_SPIELPLAN_iAnsicht = 1;
        frm3SpielPlan w;
        kvtest::showWindow(&w);
        w.Form_Activate(); // a second activation of the same opening shows nothing
        // Counted before hide, since closing may raise boxes of its own.
        EXPECT_EQ(boxes.count(), o.shown ? 1 : 0);
        boxes.allowAny(vbNo);
        w.hide();
    }
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan anzeigen"), QString(), g_MAIN_sProgrammIni), u"0");
}
