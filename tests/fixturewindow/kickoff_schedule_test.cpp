// The event header against the kick-offs: the check before saving with its answers, and the
// completion of a loaded list's schedule.
#include "fixtures/fixtures_fixture.h"

#include "core/ini_access.h"
#include "fixtures/fixture_file.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixturewindow/kickoff_schedule.h"
#include "fixturewindow/batch_conversion.h"
#include "fixturewindow/frm3spielplan.h"
#include "support/fixture_window_controls.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "support/message_box_responder.h"
#include "platform/file_io.h"
#include "widgets/text_box.h"
#include "fixturewindow/grid_columns.h"
#include "support/program_folder_fixture.h"

#include <QLabel>

using namespace kvtest;

namespace {

// The list under test lives in the g_SPIELPLAN globals and in the file at path_. storeList fills
// both and has to run before check, which works on path_; setHeader afterwards changes the globals
// alone.
class KickOffScheduleTest : public FixtureTest {
protected:
    // A list of event 12/2019 from Saturday 21.03.2019 15:30 to Sunday 22.03.2019 18:00.
    QString storeList(bool complete)
    {
        // A test may store a second list, and the incomplete one fills only games 1 and 2; without
        // clearing, the later games would keep the kick-offs of the first list.
        fixturewindow::clearList();
        g_SPIELPLAN_sVAKennung = QStringLiteral("12/2019");
        setHeader(QStringLiteral("23.03.2019"), QStringLiteral("15:30"), QStringLiteral("24.03.2019"), QStringLiteral("18:00"));
        for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g) {
            if (!complete && g > 2)
                continue;
            // Complete: the last game is on Sunday at 18:00, the others on Saturday at 15:30.
            // Incomplete: game 1 on Saturday, game 2 on Sunday, the rest without a kick-off.
            const bool sunday = g == g_WETTART_iAnzSpiele || (!complete && g == 2);
            g_SPIELPLAN_sSpieldatum[g] = sunday ? QStringLiteral("24.03.2019") : QStringLiteral("23.03.2019");
            g_SPIELPLAN_sSpieltag[g] = sunday ? QStringLiteral("SO") : QStringLiteral("SA");
            g_SPIELPLAN_sSpielzeit[g] = sunday ? QStringLiteral("18:00") : QStringLiteral("15:30");
        }
        path_ = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2019-12.INI");
        // EXPECT, because ASSERT returns without a value and does not compile in a function that
        // returns a QString.
        EXPECT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, path_, 0));
        return path_;
    }
    static void setHeader(const QString& bd, const QString& bt, const QString& ed, const QString& et)
    {
        g_SPIELPLAN_sVABeginnDatum = bd, g_SPIELPLAN_sVABeginnUhrzeit = bt, g_SPIELPLAN_sVABeginnWochentag = fixtures::weekdayCodeOf(bd);
        g_SPIELPLAN_sVAEndeDatum = ed, g_SPIELPLAN_sVAEndeUhrzeit = et, g_SPIELPLAN_sVAEndeWochentag = fixtures::weekdayCodeOf(ed);
        // Comes last, since the closing times are worked out from the begin and end just set:
        // 15:30 gives 15:00, and 18:00 gives 19:55.
        fixturewindow::deriveClosingTimes();
    }
    // True means that saving may go on, either because nothing was wrong or because the answer
    // allowed it.
    bool check(int view = 1) { return fixturewindow::SPIELPLAN_FUNC_logVeranstaltungsdaten_Prüfen(path_, QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), view); }
    QString path_;
};

TEST_F(KickOffScheduleTest, AgreeingScheduleAsksNothing)
{
    storeList(true);
    // No answer is prepared, as header and kick-offs agree.
    MessageBoxResponder boxes;
    EXPECT_TRUE(check());
    EXPECT_EQ(g_SPIELPLAN_sAnnahmeschlussUhrzeit, u"15:00"); // begin minus the usual 30 minutes
    EXPECT_EQ(g_SPIELPLAN_sSpieltagschlussUhrzeit, u"19:55"); // end plus the usual 1:55
}

TEST_F(KickOffScheduleTest, BeginOneMinuteEarlyIsReportedForACompleteListOnly)
{
    storeList(true);
    setHeader(QStringLiteral("23.03.2019"), QStringLiteral("15:29"), QStringLiteral("24.03.2019"), QStringLiteral("18:00"));
    // Brings the file to the same 15:29 as the globals, so that the 15:30 read from it further
    // down can only come from the check itself.
    ASSERT_TRUE(SPIELPLAN_Veranstaltungsdaten_Schreiben(path_));
    {   // Cancel stops the save; No lets it go on unchanged.
        MessageBoxResponder boxes;
        // The answers are used up in order: the first check meets Cancel and returns false, the
        // second meets No and returns true with 15:29 kept.
        boxes.expect(QStringLiteral("Das zuerst stattfindende Spiel 1 beginnt aber am 23.03.2019 um 15:30h."), vbCancel)
            .expect(QStringLiteral("Zeiten stimmen nicht überein!"), vbNo);
        EXPECT_FALSE(check());
        EXPECT_TRUE(check());
        EXPECT_EQ(g_SPIELPLAN_sVABeginnUhrzeit, u"15:29");
    }
    {   // Yes takes the first kick-off as the begin, derives the closing and writes the header.
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("soll das Beginndatum in den"), vbYes);
        EXPECT_TRUE(check(2));
        EXPECT_EQ(g_SPIELPLAN_sVABeginnUhrzeit, u"15:30");
        EXPECT_EQ(g_SPIELPLAN_sAnnahmeschlussUhrzeit, u"15:00");
        EXPECT_EQ(g_SPIELPLAN_sPrognoseUhrzeit, u"15:30"); // the previous list's prognosis moment follows the begin
        EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("VA Beginn Uhrzeit"), QString(), path_), u"15:30");
    }
    storeList(false); // incomplete: a begin before the first kick-off is fine
    setHeader(QStringLiteral("23.03.2019"), QStringLiteral("15:29"), QStringLiteral("24.03.2019"), QStringLiteral("18:00"));
    ASSERT_TRUE(SPIELPLAN_Veranstaltungsdaten_Schreiben(path_));
    MessageBoxResponder boxes;
    EXPECT_TRUE(check());
}

TEST_F(KickOffScheduleTest, BothEndsWrongAndFaultyDates)
{
    storeList(true);
    // Game 1 now starts before the header's begin of 15:30 and game 13 after its end of 18:00. One
    // question covers both ends, and Yes moves both; the closing follows as 20:30 plus 1:55, which
    // is 22:25.
    g_SPIELPLAN_sSpielzeit[1] = QStringLiteral("13:30");
    g_SPIELPLAN_sSpielzeit[13] = QStringLiteral("20:30");
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Wenn die Zeitangaben in den Spielen 1 und 13 stimmen"), vbYes);
        EXPECT_TRUE(check());
        EXPECT_EQ(g_SPIELPLAN_sVABeginnUhrzeit, u"13:30");
        EXPECT_EQ(g_SPIELPLAN_sVAEndeUhrzeit, u"20:30");
        EXPECT_EQ(g_SPIELPLAN_sSpieltagschlussUhrzeit, u"22:25");
    }
    // A damaged kick-off is refused with the game named, so that it can be corrected.
    g_SPIELPLAN_sSpieldatum[4] = QStringLiteral("31.02.2019");
    MessageBoxResponder boxes;
    // The 31st of February is no calendar date, so there is no kick-off to compare and the check
    // fails whatever the header says.
    boxes.expect(QStringLiteral("Fehlerhafte Datumsangaben"));
    EXPECT_FALSE(check());
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Spiel 4: Datum '31.02.2019'"))) << boxes.last().text.toStdString();
}

TEST_F(KickOffScheduleTest, LoadedListWithoutDatesGetsThemFromTheWeekdays)
{
    // Supplies the begin, Saturday 23.03.2019, from which the weekdays are counted once the dates
    // are cleared.
    storeList(false);
    for (int g = 1; g <= 13; ++g)
        g_SPIELPLAN_sSpieldatum[g].clear();
    g_SPIELPLAN_sSpieltag[1] = QStringLiteral("SA");
    // Monday is two days after the begin and gives 25.03.2019, although the event ends on the
    // 24th.
    g_SPIELPLAN_sSpieltag[2] = QStringLiteral("MO");
    // XX is no weekday, so this game has to stay without a date.
    g_SPIELPLAN_sSpieltag[3] = QStringLiteral("XX");
    fixturewindow::SPIELPLAN_Anpfiffzeiten_Vervollständigen(path_);
    EXPECT_EQ(g_SPIELPLAN_sSpieldatum[1], u"23.03.2019");
    EXPECT_EQ(g_SPIELPLAN_sSpieldatum[2], u"25.03.2019");
    EXPECT_TRUE(g_SPIELPLAN_sSpieldatum[3].isEmpty());
    // The leading semicolon belongs to the unused entry 0; games 1 and 2 follow, then the empty
    // game 3. The file was stored with 24.03.2019 for game 2, so the 25th shows that the
    // completion also writes.
    EXPECT_TRUE(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Spieldatum"), QString(), path_)
                    .startsWith(u";23.03.2019;25.03.2019;;"));
}

TEST_F(KickOffScheduleTest, AGameWithoutResultIsNeverStoredAsCancelled)
{
    // An archived list with kick-offs and no results: saved from the window, and passed by a
    // batch conversion of a newer list, its games keep their weekdays.
    const QString older = storeList(true);
    // Only the event number changes; the newer file takes its kick-offs from the globals storeList
    // has just filled.
    g_SPIELPLAN_sVAKennung = QStringLiteral("13/2019");
    const QString newer = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2019-13.INI");
    ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, newer, 0));
    // The window finds its list through the path kept for the view, so path and view are both set
    // before it is created.
    SPIELPLAN_Aktualitätspfad_Speichern(4, older);
    g_SPIELPLAN_iAnsicht = 4;
    {
        frm3SpielPlan w;
        showWindow(&w);
        MessageBoxResponder boxes;
        // A single result gives the window something to save, while games 2 to 13 stay without
        // one; those are the games checked below.
        typeIntoCell(gridErgebnisse(w), 1, fixturewindow::columns::kTorErg, QStringLiteral("2:1"));
        boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), vbYes);
        EXPECT_TRUE(w.SPIELPLAN_FUNC_logÄnderungen_Sichern());
        // Answers whatever hiding the window may still ask, now that the save has been tested.
        boxes.allowAny(vbNo);
        w.hide();
    }
    // Reads the file back into the globals, so that the checks see what was stored and not what
    // the window left in memory.
    ASSERT_TRUE(fixturewindow::loadList(older));
    EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[1], u"2:1");
    for (int g = 2; g <= 13; ++g)
        EXPECT_NE(g_SPIELPLAN_sSpieltag[g], u"XX") << g;
    MessageBoxResponder boxes;
    boxes.allowAny(vbYes);
    fixturewindow::convertOlderLists(newer, 1);
    // Loaded again, because the conversion works on the files and the globals must show the older
    // list as it is now stored.
    ASSERT_TRUE(fixturewindow::loadList(older));
    for (int g = 2; g <= 13; ++g)
        EXPECT_NE(g_SPIELPLAN_sSpieltag[g], u"XX") << g;
}

TEST_F(KickOffScheduleTest, HeaderShowsTheClosingOfTheViewAndTheMomentOfThePrognoses)
{
    storeList(true);
    // Set by hand to values that differ from begin and end, so that a mix-up of the moments in the
    // header would show.
    g_SPIELPLAN_sPrognoseDatum = QStringLiteral("20.03.2019");
    g_SPIELPLAN_sPrognoseWochentag = QStringLiteral("MI");
    g_SPIELPLAN_sPrognoseUhrzeit = QStringLiteral("09:45");
    // Views 1 and 3 show the closing for entries, 30 minutes before the begin; views 2 and 4 show
    // the end of the match day, 1:55 after the last kick-off.
    const struct {
        int view;
        const char16_t *caption, *weekday, *date, *time;
    } cases[] = {
        {1, u"Annahmeschluss", u"SA - ", u"23.03.2019", u"15:00h"}, {3, u"Annahmeschluss", u"SA - ", u"23.03.2019", u"15:00h"},
        {2, u"Spieltag-Ende:", u"SO - ", u"24.03.2019", u"19:55h"}, {4, u"Spieltag-Ende:", u"SO - ", u"24.03.2019", u"19:55h"},
    };
    for (const auto& c : cases) {
        const auto h = fixturewindow::eventHeaderTexts(c.view);
        EXPECT_EQ(h.closingCaption, QStringView(c.caption)) << c.view;
        EXPECT_EQ(h.closingWeekday, QStringView(c.weekday)) << c.view;
        EXPECT_EQ(h.closingDate, QStringView(c.date)) << c.view;
        EXPECT_EQ(h.closingTime, QStringView(c.time)) << c.view;
        EXPECT_EQ(h.beginUnit, u"15:30h bis");
        EXPECT_EQ(h.endUnit, u"18:00h");
        // The three parts are joined without a separator. The weekday ends in " -" with no blank
        // after it, unlike the closing's "SA - ".
        EXPECT_EQ(h.prognosisWeekday + h.prognosisDate + h.prognosisTime, u"MI -20.03.201909:45h");
    }
    // Empty times: the day's bounds, and noon for the prognoses.
    g_SPIELPLAN_sVABeginnUhrzeit.clear(), g_SPIELPLAN_sVAEndeUhrzeit.clear(), g_SPIELPLAN_sPrognoseUhrzeit.clear();
    const auto h = fixturewindow::eventHeaderTexts(1);
    EXPECT_EQ(h.beginUnit + h.endUnit + h.prognosisTime, u"00:00h bis24:00h12:00h");
}

TEST_F(KickOffScheduleTest, TheBookmakerPoolsPrognosisMomentIsTheBeginOfPastLists)
{
    // Only MB15 in the views 0, 2 and 4 moves the prognoses to the begin, here from 10:00 to
    // 15:30. The result tells whether anything changed, so the row that already holds 15:30
    // expects false.
    const struct {
        const char16_t* betType;
        int view;
        const char16_t* prognosisTime;
        bool moved;
    } cases[] = {
        {u"MB15", 0, u"10:00", true},  {u"MB15", 2, u"10:00", true},  {u"MB15", 4, u"10:00", true},
        {u"MB15", 1, u"10:00", false}, {u"MB15", 3, u"10:00", false}, {u"DE13", 2, u"10:00", false},
        {u"MB15", 2, u"15:30", false}, // already the begin
    };
    for (const auto& c : cases) {
        // Each row starts from a fresh list, since the call under test changes the globals; the
        // prognosis moment is set afterwards.
        storeList(true);
        g_WETTART_sWettartKZ = QString::fromUtf16(c.betType);
        g_SPIELPLAN_sPrognoseDatum = QStringLiteral("23.03.2019");
        g_SPIELPLAN_sPrognoseUhrzeit = QString::fromUtf16(c.prognosisTime);
        EXPECT_EQ(fixturewindow::SPIELPLAN_Prognosedatum_Angleichen(c.view), c.moved) << c.view;
        EXPECT_EQ(g_SPIELPLAN_sPrognoseUhrzeit, c.moved ? QStringLiteral("15:30") : QString::fromUtf16(c.prognosisTime)) << c.view;
    }
    // The bet type is a global too and is put back for whatever runs next.
    g_WETTART_sWettartKZ = QStringLiteral("DE13");
}

TEST_F(KickOffScheduleTest, TheWindowHeaderShowsTheListsTimesAndReadingNeverWritesIt)
{
    const QString path = storeList(true);
    // Written straight into the file, so the window has to load a prognosis moment that differs
    // from the begin.
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("PROGNOSE DATUM"), QStringLiteral("20.03.2019"), path);
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("PROGNOSE UHRZEIT"), QStringLiteral("10:00"), path);
    // Taken after the two entries above and before the window exists, so that any later difference
    // comes from the window.
    const QByteArray before = kvtest::readWholeFile(path).value_or(QByteArray());
    SPIELPLAN_Aktualitätspfad_Speichern(2, path);
    g_SPIELPLAN_iAnsicht = 2;
    g_WETTART_sWettartKZ = QStringLiteral("MB15");
    {
        frm3SpielPlan w;
        showWindow(&w);
        EXPECT_EQ(lblTTMMJJJJ(w)->text(), u"SA");
        EXPECT_EQ(txtTTMMJJJJ(w)->unitText(), u"15:30h bis");
        EXPECT_EQ(txtTTMMJJJJBis(w)->unitText(), u"18:00h");
        EXPECT_EQ(lblAbpfiffoderAnnahmeschluss(w)->text(), u"Spieltag-Ende:");
        // Date and time are joined without a blank: the end at 18:00 plus 1:55.
        EXPECT_EQ(lblAnnahmeschlussDatum(w)->text() + lblAnnahmeschlussUhrzeit(w)->text(), u"24.03.201919:55h");
        // The pool's prognoses of a past list count from the begin.
        EXPECT_EQ(lblPrognoseVomWochentag(w)->text() + lblPrognoseVomDatum(w)->text() + lblPrognoseVomUhrzeit(w)->text(),
                  u"SA -23.03.201915:30h");
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
    g_WETTART_sWettartKZ = QStringLiteral("DE13");
    // The window showed 23.03.2019 15:30h for the prognoses while the file holds 20.03.2019 10:00.
    // Comparing after the window is gone also covers what closing it might write.
    EXPECT_EQ(kvtest::readWholeFile(path).value_or(QByteArray()), before);
}

} // namespace
