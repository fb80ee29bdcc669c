// The weekly administration: the week's syndicate tips with their members and shares, the
// member notes in the tips and the EGO text files, in a temporary syndicate tree.
#include "core/bettype_values.h"
#include "core/main_state.h"
#include "fixtures/data_service.h"
#include "platform/profile_file.h"
#include "support/clock_random.h"
#include "support/fake_keyring.h"
#include "support/ftp_server.h"
#include "support/progress_box_watch.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/qstring_printer.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"
#include "syndicate/frm3tg.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "syndicate/week_admin.h"
#include "widgets/control_tags.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace syndicate;

namespace {

// A booking of week 9 of 2021.
QString booking(const char* kennung, const char* name, const char* rows)
{
    // Thirteen columns in the order the bookings table expects. Only the member code, the tip's
    // short name and the number of rows vary; year 2021, week 09 and the bet type 13DW stay the
    // same, so a booking made here belongs to the week the fixture sets up. The rows stay text, so
    // "0" and "12" go into the file as written.
    return formatLine(Table::Bookings, {QStringLiteral("2021"), QStringLiteral("09"), QLatin1String(kennung), QLatin1String(name),
                                        QStringLiteral("13DW"), QLatin1String(rows), QString(), QStringLiteral("E-MAIL"),
                                        QStringLiteral("01.03.2021"), QStringLiteral("10:00:00"), QStringLiteral("2021"),
                                        QStringLiteral("13"), QStringLiteral("12")});
}

// Gives each test its own syndicate tree on disk plus the globals that point into it. Two
// syndicate tips carry the data, Q25A with 3 rows and Q25B with 24, and four members book in them.
// Two irregularities are built in on purpose and tests rely on both: 44444-DD books zero rows, and
// 33333-CC has no member folder. Changing a number here shifts shares, file names and expected
// messages in many tests.
class WeekAdmin : public ::testing::Test {
protected:
    // Runs after the members are constructed, so the clock and the temporary folder already exist.
    // The globals come first and the files after them; tests create their window only once all of
    // it is in place.
    void SetUp() override
    {
        // Drops what an earlier test left in the shared state before this test's paths and
        // calendar are set.
        syndicateState.reset();
        g_TG_sDropBoxPfad = folder.path() + QLatin1Char('/');
        g_WETTART_sWettartKZ = QStringLiteral("DE13");
        // Takes the date from the test clock, not from the machine, so the week is 09/2021
        // whenever the tests run. Tests that move the clock do so afterwards, before they create
        // the window.
        setCalendar(clock.now());
        const QString q = QStringLiteral("KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-");
        QDir().mkpath(folder.file(QStringLiteral("KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1")));
        // Builds a tip line from week, short name, number of rows and the column after it, which
        // the tips below leave empty. Short name, bet type and rows together give the file name
        // the tests look for: Q25A, 13DW and 3 become 2021-09-Q25A-13DW3.
        auto tip = [](const char* week, const char* name, const char* rows, const char* done) {
            return formatLine(Table::TipData, {QStringLiteral("2021"), QLatin1String(week), QLatin1String(name), QStringLiteral("13DW"),
                                               QLatin1String(rows), QLatin1String(done), QStringLiteral("0"), QStringLiteral("0"),
                                               QStringLiteral("0"), QStringLiteral("0"), QString(), QString(), QString(), QString(),
                                               QString()});
        };
        // The row counts must equal the sums of the bookings written next. TGBO is there to be
        // left out when the week is loaded, which is why the tests find two tips and not three.
        writeTable(folder.file(q + QStringLiteral("Tipp-Daten.txt")),
                   {tip("09", "Q25A", "3", ""), tip("09", "TGBO", "12", ""),
                    tip("09", "Q25B", "24", "")});
        // For Q25A the bookings are 1+1+1 = 3 rows, for Q25B 12+0+12 = 24, matching the tip lines.
        // The tips are interleaved on purpose, and the zero rows of 44444-DD feed the zero-booking
        // message.
        writeTable(folder.file(q + QStringLiteral("Buchungen.txt")),
                   {booking("11111-AA", "Q25B", "12"), booking("11111-AA", "Q25A", "1"), booking("22222-BB", "Q25A", "1"),
                    booking("33333-CC", "Q25A", "1"), booking("44444-DD", "Q25B", "0"), booking("22222-BB", "Q25B", "12")});
        // Derives each surname from the first digit of the code, so 11111-AA becomes Name1 with
        // the folder Name1_Max. The tests address member folders by these names.
        QStringList members;
        for (const char* k : {"11111-AA", "22222-BB", "33333-CC", "44444-DD"}) {
            const QString name = QStringLiteral("Name") + QLatin1String(k).left(1);
            members << formatLine(Table::Members, {QLatin1String(k), QStringLiteral("Herrn"), name, QStringLiteral("Max"), QString(),
                                                   QStringLiteral("1"), QStringLiteral("1"), QString(), QString(), QString(),
                                                   QString(), QString()});
            // Leaves out the folder of 33333-CC, so that opening the week has one missing member
            // folder to report. The other three get theirs.
            if (QLatin1String(k) != QLatin1String("33333-CC"))
                QDir().mkpath(folder.file(QStringLiteral("KV3-TG/") + name + QStringLiteral("_Max")));
        }
        writeTable(folder.file(q + QStringLiteral("Mitspieler.txt")), members);
        // the week is set up already: the windows' calendar set-up has nothing to do
        writeTable(folder.file(q + QStringLiteral("VA-Daten.txt")),
                   {formatLine(Table::DrawData, {QStringLiteral("2021"), QStringLiteral("09"), QStringLiteral("06.03.2021"),
                                                 QStringLiteral("07.03.2021"), QStringLiteral("05.03.2021"), QStringLiteral("09.03.2021"),
                                                 QString(), QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00"),
                                                 QStringLiteral("0,00")})});
        // Creates just the two accounting folders of the week. The folders of the single tips are
        // left out, so a test that finds one knows the program made it.
        for (const char* sub : {"Einzelabrechnungen", "Gesamtabrechnung"})
            QDir().mkpath(folder.file(QStringLiteral("KV3-TG/_Marvento/2021-09-KV3-TG/2021-09-KV3-TG-") + QLatin1String(sub)));
        // Q25A gets settings under its short name and its full name, Q25B under the full name
        // only. The missing 2021-09-Q25B-13DW.INI is expected by the test that writes the member
        // notes.
        const QString tips = QStringLiteral("_Kelvora-3/Programmierung/Tipps/DE13/");
        for (const char* f : {"2021-09-Q25A-13DW.INI", "2021-09-Q25A-13DW3.INI", "2021-09-Q25B-13DW24.INI"})
            folder.writeText(tips + QLatin1String(f), QStringLiteral("[ALLGEMEIN]\r\nUrsprung=Syndikat\r\n"));
        // Each line is one row of 13 outcomes, written with the digits 0, 1 and 2. The EGO files
        // are later compared with these three rows, so a change here needs the same change there.
        folder.writeText(tips + QStringLiteral("2021-09-Q25A-13DW3.TXT"), QStringLiteral("1021000000000\r\n2222222222222\r\n"));
        folder.writeText(tips + QStringLiteral("2021-09-Q25B-13DW24.TXT"), QStringLiteral("1111111111110\r\n"));
    }
    // Runs while the temporary folder still exists. The cleared globals would otherwise point the
    // next test into a tree that is deleted with this fixture. The program's INI path and the
    // desktop path are not among them: tests that set those clear them themselves.
    void TearDown() override
    {
        g_TG_sDropBoxPfad.clear();
        g_WETTART_sWettartKZ.clear();
        syndicateState.reset();
    }
    // The syndicate's publishing server is the local one, its password in the keyring.
    void usePublishingServer(const kvtest::LocalFtpServer& server, kvtest::FakeKeyring& keyring)
    {
        // Hands over a pointer to an object the test owns. The test has to install nullptr again
        // before its keyring goes out of scope.
        platform::installSecretStore(&keyring);
        // The key is made of the INI section, the user and the server, so it must agree with the
        // values written below. The port is not part of it, which lets two local servers on
        // different ports share one entry.
        keyring.entries[QStringLiteral("KV3-TG-VEROEFFENTLICHUNG/tipper@127.0.0.1")] = QStringLiteral("geheim");
        g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
        // The port comes from the running server, so it cannot be a constant. The last part adds
        // the lines that permit an unencrypted connection, since this server is reached without
        // TLS.
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                         QStringLiteral("[KV3-TG-VEROEFFENTLICHUNG]\r\nServer=127.0.0.1\r\nPort=%1\r\nBenutzer=tipper\r\nOrdner=kv3tg/\r\n")
                                 .arg(server.port()) +
                             kvtest::plainFtpAllowed());
        // The INI file was written straight to disk, past the profile functions, so anything they
        // remember from an earlier read has to go before the window asks for the server.
        platform::profileClearCache();
    }
    // The window with the week's one tip, holding `text`, copied into the week folders, to be
    // published on `server`.
    frm3TG* copiedTip(const kvtest::LocalFtpServer& server, kvtest::FakeKeyring& keyring, const QString& text)
    {
        // Server settings, tip file, window and copy follow in this order, because copying takes
        // the tip from the tips folder as it is at that moment. The caller needs a message box
        // responder in place beforehand, since opening and copying both raise boxes, and it has to
        // delete the window.
        usePublishingServer(server, keyring);
        folder.writeText(QStringLiteral("_Kelvora-3/Programmierung/Tipps/DE13/2021-09-Q25A-13DW3.TIPP"), text);
        auto* w = new frm3TG;
        kvtest::click(w, QStringLiteral("cmdTippdateienKopieren"));
        return w;
    }
    // From Thursday on the window opens on the current week, from Monday to Wednesday on the week
    // before. This date therefore selects week 9, and a test that wants week 8 sets the clock one
    // day back.
    kvtest::FixedClock clock{QDateTime(QDate(2021, 3, 4), QTime(10, 0))}; // a Thursday of week 9
    kvtest::TempProgramFolder folder{false};

    // The window of week 9, its two load messages answered.
    static frm3TG* openWeek(kvtest::MessageBoxResponder& boxes)
    {
        // Both messages come from the irregularities the set-up builds in: the zero booking and
        // the missing folder. They must be expected before the window is created. The caller owns
        // the returned window.
        boxes.expect(QStringLiteral("44444-DD")).expect(QStringLiteral("Mitgliedsordner 33333-CC fehlt"));
        auto* w = new frm3TG;
        kvtest::showWindow(w);
        return w;
    }
};

} // namespace

// Loads the week without any window and checks the result against the set-up's tables.
TEST_F(WeekAdmin, TheWeeksTipsMembersAndShares)
{
    const AdminWeek w = loadAdminWeek(QStringLiteral("2021"), QStringLiteral("09"));
    EXPECT_TRUE(w.finished);
    ASSERT_EQ(w.tgs.size(), 2u); // TGBO is no syndicate tip
    EXPECT_EQ(w.tgs[0].fileName, QStringLiteral("2021-09-Q25A-13DW3"));
    ASSERT_EQ(w.tgs[0].members.size(), 3u);
    // Shares are counted in thousandths of a percent: 1 of 3 rows is 33.333 %, held as 33333.
    // Three such shares add up to 99999, not 100000, so a sum of shares is no test for
    // completeness.
    for (const WeekMember& m : w.tgs[0].members)
        EXPECT_EQ(m.share, 33333);
    // Q25B has three bookings, but 44444-DD booked 0 rows and is kept apart in zeroBookings. The
    // remaining two hold 12 of 24 rows each, hence 50000.
    ASSERT_EQ(w.tgs[1].members.size(), 2u); // the zero booking drops out
    EXPECT_EQ(w.tgs[1].members[0].code, QStringLiteral("11111-AA"));
    EXPECT_EQ(w.tgs[1].members[0].share, 50000);
    EXPECT_EQ(w.zeroBookings, QStringList{QStringLiteral("44444-DD")});
    // Holds because the booked rows equal the tips' rows, 3 and 24. The zero booking does not
    // count as a disagreement.
    EXPECT_TRUE(w.disagreements.isEmpty());
    EXPECT_EQ(missingMemberFolders(w), QStringList{QStringLiteral("33333-CC")});
    // The number of rows is right-aligned to five places after the colon, so 12 follows three
    // blanks and a single digit four. The lines end in CR LF, the last one too.
    EXPECT_EQ(memberNotes(w.tgs[1]), QStringLiteral("Kennung      Anteil an TG\r\n-------------------------\r\n"
                                                    "11111-AA:   12 Tippreihen\r\n22222-BB:   12 Tippreihen\r\n"));
}

// Members are listed in the order they first book anything in the week, not in the tip itself.
TEST_F(WeekAdmin, MembersKeepTheirFirstAppearanceInTheWholeWeek)
{
    // Replaces the set-up's bookings before the week is loaded. The sums stay 1+2 = 3 for Q25A and
    // 12+6+6 = 24 for Q25B, so that only the order differs. Over the whole week the codes first
    // appear as 22222-BB, 11111-AA, 33333-CC.
    writeTable(g_TG_sDateiBuchungen, {booking("22222-BB", "Q25A", "1"), booking("11111-AA", "Q25B", "12"),
                                      booking("33333-CC", "Q25B", "6"), booking("22222-BB", "Q25B", "6"),
                                      booking("11111-AA", "Q25A", "2")});
    const AdminWeek w = loadAdminWeek(QStringLiteral("2021"), QStringLiteral("09"));
    ASSERT_EQ(w.tgs.size(), 2u);
    EXPECT_TRUE(w.disagreements.isEmpty());
    // Pairs the index of a tip with the expected order of codes. Q25B is the telling case: within
    // it 11111-AA books first, yet 22222-BB has to lead because of its earlier booking in Q25A.
    const std::vector<std::pair<size_t, QStringList>> cases{
        {0, {QStringLiteral("22222-BB"), QStringLiteral("11111-AA")}},
        {1, {QStringLiteral("22222-BB"), QStringLiteral("11111-AA"), QStringLiteral("33333-CC")}}};
    for (const auto& [t, codes] : cases) {
        QStringList got;
        for (const WeekMember& m : w.tgs[t].members)
            got << m.code;
        EXPECT_EQ(got, codes) << w.tgs[t].fileName.toStdString();
    }
    // The notes take over the same order, so 22222-BB with 6 rows stands above 11111-AA with 12;
    // they are sorted neither by code nor by rows.
    EXPECT_EQ(memberNotes(w.tgs[1]), QStringLiteral("Kennung      Anteil an TG\r\n-------------------------\r\n"
                                                    "22222-BB:    6 Tippreihen\r\n11111-AA:   12 Tippreihen\r\n"
                                                    "33333-CC:    6 Tippreihen\r\n"));
}

// Goes through the window's life in one piece: opening, hints, the EGO text files, then the member
// notes. The notes come last because that job leaves the window hidden.
TEST_F(WeekAdmin, NotesAndEgoFilesFromTheWindow)
{
    kvtest::MessageBoxResponder boxes;
    auto* w = openWeek(boxes);
    // Becomes null if the window is destroyed during the test, so the delete at the end then does
    // nothing instead of freeing it twice.
    QPointer<frm3TG> alive(w);
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_TRUE(kvtest::control<QRadioButton>(w, QStringLiteral("optWoche0"))->isChecked());
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("<TG-Verwaltung - für Veranstaltung: 09/2021>"))) << w->windowTitle().toStdString();
    // The window also publishes its title, its short sign and its form name in globals, which are
    // checked here beside the visible title.
    EXPECT_EQ(g_MAIN_sFensterTitel, QStringLiteral("TG-Verwaltung - für Veranstaltung: 09/2021"));
    EXPECT_EQ(g_MAIN_sFensterKZ, QStringLiteral("TV"));
    EXPECT_EQ(g_MAIN_sFormName, QStringLiteral("frm3TG"));
    // the status bar shows the close button's hint only
    widgets::installHintFilter();
    // The handler below keeps a reference to this local, so it has to be removed before the test
    // ends.
    QString hint;
    widgets::setHintHandler([&hint](const QString& tag) { hint = tag; });
    // This button carries no hint, so hovering over it must leave the text empty. It is tried
    // first, while nothing has been shown yet.
    kvtest::hover(kvtest::control<QPushButton>(w, QStringLiteral("cmdTextdateienErstellen")));
    EXPECT_EQ(hint, QString());
    kvtest::hover(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
    EXPECT_EQ(hint, QStringLiteral("0,Programmteil verlassen - Rückkehr ins Menü"));
    // Emptied so that the next check proves the keyboard focus brings the hint by itself and is
    // not satisfied by the text left from hovering.
    hint.clear();
    kvtest::focusIn(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
    EXPECT_EQ(hint, QStringLiteral("0,Programmteil verlassen - Rückkehr ins Menü"));
    // Takes away the handler that refers to the local hint, before later events in this test or
    // the next one could call it.
    widgets::setHintHandler({});
    // The set-up did not create this folder, so opening the window must have made it for the tip.
    EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/_Marvento/2021-09-KV3-TG/2021-09-Q25B-13DW24")));

    // Runs the job twice, because the files must be rewritten and not extended. Appending would
    // leave six lines where the check below expects three.
    for (int run = 0; run < 2; ++run) {
        boxes.expect(QStringLiteral("Textdateien wurden im Dropbox-Ordner erstellt"));
        kvtest::click(w, QStringLiteral("cmdTextdateienErstellen"));
    }
    const QString ego = QStringLiteral("KV3-TG/_Marvento/2021-09-KV3-TG/2021-09-EGO-");
    // Each 0 of a row becomes X, 1 and 2 stay, and "11" is added at the end: 1021000000000 turns
    // into 1X21XXXXXXXXX11. The rows of Q25A come before the one of Q25B.
    EXPECT_EQ(folder.readText(ego + QStringLiteral("ALLE.TXT")), QStringLiteral("1X21XXXXXXXXX11\r\n222222222222211\r\n111111111111X11\r\n"));
    EXPECT_EQ(folder.readText(ego + QStringLiteral("KVTG.TXT")), folder.readText(ego + QStringLiteral("ALLE.TXT")));
    EXPECT_EQ(folder.readText(ego + QStringLiteral("MEGA.TXT")), QString());

    // The missing short-name settings of Q25B are reported but do not stop the job: the message
    // that the codes were written and the pointer to the next step still follow.
    boxes.expect(QStringLiteral("2021-09-Q25B-13DW.INI fehlt"))
        .expect(QStringLiteral("Mitspieler-Kennungen wurden in Notizfelder der Tipps in _Kelvora-3/Programmierung/Tipps/DE13 eingeschrieben"))
        .expect(QStringLiteral("Jetzt die Tipplisten erstellen"));
    kvtest::click(w, QStringLiteral("cmdMitgliederKennungen"));
    // Lets events the job left in the queue run before its results and the window's visibility are
    // checked.
    kvtest::processEvents();
    const QString ini = folder.file(QStringLiteral("_Kelvora-3/Programmierung/Tipps/DE13/2021-09-Q25A-13DW3.INI"));
    // Here the share appears as a percentage with a decimal comma, 33333 as 33,333%. Members are
    // separated by "//", as an INI value has to stay on one line.
    EXPECT_EQ(platform::profileGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Notizen MEGA"), {}, ini),
              QStringLiteral("11111-AA:    1 Tippreihen =   33,333% Anteil//22222-BB:    1 Tippreihen =   33,333% Anteil//"
                             "33333-CC:    1 Tippreihen =   33,333% Anteil//"));
    // The same text as memberNotes gives, with "//" in place of each CR LF. Only the beginning is
    // compared, as far as the first member.
    EXPECT_TRUE(platform::profileGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Notizen"), {}, ini)
                    .startsWith(QStringLiteral("Kennung      Anteil an TG//-------------------------//11111-AA:    1 Tippreihen//")));
    EXPECT_FALSE(w->isVisible());
    delete alive.data();
}

// On a Wednesday the window chooses week 08, for which the tip table has no entry. Both messages
// appear while the window is being created, before anything is clicked.
TEST_F(WeekAdmin, AnUnfinishedWeekOrBookingsOfNoTgStopTheJobs)
{
    // Must precede the creation of the window, which picks its week from the date.
    clock.set(QDateTime(QDate(2021, 3, 3), QTime(10, 0))); // Wednesday: the week before first
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Keine TGs in der Tippdatei für 202108 Vorhanden")).expect(QStringLiteral("Woche ist noch nicht fertig"));
    auto* w = new frm3TG;
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_TRUE(kvtest::control<QRadioButton>(w, QStringLiteral("optWoche1"))->isChecked());
    boxes.expect(QStringLiteral("ist nicht fertig oder ihre Buchungen passen nicht"));
    kvtest::click(w, QStringLiteral("cmdTextdateienErstellen"));
    // The refusal has to come before any output, so not even an empty file may be left in the
    // folder of week 08.
    EXPECT_FALSE(folder.exists(QStringLiteral("KV3-TG/_Marvento/2021-08-KV3-TG/2021-08-EGO-ALLE.TXT")));
    delete w;
}

// Keys a person types on into the refusal of an unfinished week (blanks, which would press the
// focused button), one per pass or all at once, answer nothing and go nowhere: the button
// pressed once is refused once.
TEST_F(WeekAdmin, KeysTypedIntoTheRefusalOfAnUnfinishedWeekPressNothing)
{
    // The same unfinished week 08 as in the test above, here as the source of a refusal into which
    // keys can be typed.
    clock.set(QDateTime(QDate(2021, 3, 3), QTime(10, 0))); // Wednesday: the week before first
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "all at once" : "one per pass");
        // The lambda limits the life of the opening responder: it is gone before the one that
        // types into boxes is installed, so that the two do not compete for a box.
        auto* w = [] {
            kvtest::MessageBoxResponder opening;
            opening.allowAny();
            auto* window = new frm3TG;
            kvtest::showWindow(window);
            return window;
        }();
        auto* button = kvtest::control<QPushButton>(w, QStringLiteral("cmdTextdateienErstellen"));
        // The blank sent below goes to the window and from there to the focused widget, so the
        // button needs the focus first.
        kvtest::focusIn(button);
        {
            kvtest::ShownBoxResponder shown;
            // The typed text holds three blanks between other letters. If one of them reached the
            // button behind the box, it would press it again and raise a second refusal.
            shown.typeIntoBoxesAtOnce(atOnce).expect(QStringLiteral("ist nicht fertig oder ihre Buchungen passen nicht"), QStringLiteral("cmdOK"),
                                                     QStringLiteral("x x x x"));
            // Press and release of the space bar, which clicks a focused button. It is sent to the
            // native window, so the window has to be shown by then.
            QTest::sendKeyEvent(QTest::Click, w->windowHandle(), Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
            // Waits for the box to go and then runs the queue once more, so that a key arriving
            // late would still show up as a second box in the count below.
            kvtest::waitUntil(kvtest::noBoxPending);
            kvtest::processEvents();
            EXPECT_EQ(shown.texts().size(), 1);
        }
        EXPECT_TRUE(button->hasFocus());
        EXPECT_FALSE(folder.exists(QStringLiteral("KV3-TG/_Marvento/2021-08-KV3-TG/2021-08-EGO-ALLE.TXT")));
        // Deleting the window may raise questions too. They are answered with No, so the second
        // pass of the loop starts without a leftover box.
        kvtest::MessageBoxResponder closing;
        closing.allowAny(vbNo);
        delete w;
    }
}

// Copies the tips into the week folders, then publishes from there. The second step depends on the
// first, and the number of files published follows from what the copy found.
TEST_F(WeekAdmin, CopyIntoTheWeekFoldersAndPublishOnTheServer)
{
    kvtest::LocalFtpServer server;
    ASSERT_TRUE(server.running());
    // The empty file puts the folder kv3tg on the server, the one the INI names as the target.
    server.writeFile(QStringLiteral("kv3tg/.keep"), QByteArray());
    kvtest::FakeKeyring keyring;
    usePublishingServer(server, keyring);
    const QString tips = QStringLiteral("_Kelvora-3/Programmierung/Tipps/DE13/");
    // Each file contains its own name. After copying, the content therefore tells which source a
    // target was made from, even where the target is named differently.
    for (const char* f : {"2021-09-Q25A-13DW.TIPP", "2021-09-Q25A-13DW.TXT", "2021-09-Q25A-13DW3.TIPP", "2021-09-KV3-TG-Q25.INI"})
        folder.writeText(tips + QLatin1String(f), QLatin1String(f));

    kvtest::MessageBoxResponder boxes;
    boxes.allowAny();
    auto* w = new frm3TG;
    // Forgets the messages from opening, so that index 0 in the check further down is the first
    // box of the copy job.
    boxes.clear();
    boxes.expect(QStringLiteral("Nicht gefunden und nicht kopiert")).expect(QStringLiteral("Die Tippdateien wurden in die Dropbox kopiert"));
    kvtest::click(w, QStringLiteral("cmdTippdateienKopieren"));
    const QString week = QStringLiteral("KV3-TG/_Marvento/2021-09-KV3-TG/");
    // the short name's text file serves as the TG folder's text file
    EXPECT_EQ(folder.readText(week + QStringLiteral("2021-09-Q25A-13DW3/2021-09-Q25A-13DW3.TXT")), QStringLiteral("2021-09-Q25A-13DW.TXT"));
    EXPECT_TRUE(folder.exists(week + QStringLiteral("2021-09-KV3-TG-ALLE/2021-09-Q25A-13DW3.TIPP")));
    EXPECT_TRUE(folder.exists(week + QStringLiteral("2021-09-KV3-TG-Q25.INI")));
    // the Q25B set lacks its short name's tip: told, the rest copied
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("2021-09-Q25B-13DW.TIPP")));
    EXPECT_TRUE(folder.exists(week + QStringLiteral("2021-09-Q25B-13DW24/2021-09-Q25B-13DW24.INI")));

    boxes.clear();
    // Five are the three files of Q25A, the settings of Q25B and the settings of the whole
    // syndicate. The Q25B text file from the set-up is not among them.
    boxes.expect(QStringLiteral("5 Tippdateien wurden veröffentlicht"));
    kvtest::click(w, QStringLiteral("cmdTippdateienVeröffentlichen"));
    EXPECT_EQ(boxes.count(), 1);
    for (const char* f : {"2021-09-Q25A-13DW3.INI", "2021-09-Q25A-13DW3.TIPP", "2021-09-Q25A-13DW3.TXT", "2021-09-Q25B-13DW24.INI",
                          "2021-09-KV3-TG-Q25.INI"}) {
        // Publishing has two targets, the local folder of the week's tips and the server, and a
        // file has to reach both.
        EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/KV3-TG-Tipps/2021-09/") + QLatin1String(f))) << f;
        EXPECT_TRUE(server.exists(QStringLiteral("kv3tg/") + QLatin1String(f))) << f;
    }
    delete w;
    // The store refers to the keyring of this test, which ends with the function, so it is
    // uninstalled first. INI path and profile cache follow, because TearDown leaves them alone.
    platform::installSecretStore(nullptr);
    g_MAIN_sProgrammIni.clear();
    platform::profileClearCache();
}

// A server that keeps only part of each file: the publication names each file with its cause
// and that the server's copy is unchanged, and the copies the server had stay byte for byte.
TEST_F(WeekAdmin, PublishingThatTheServerKeptInPartLeavesItsEarlierCopies)
{
    kvtest::LocalFtpServer server;
    ASSERT_TRUE(server.running());
    // This empty file makes the server the incomplete one: with it in the folder, half of an
    // upload is kept, as the 5 of 10 bytes below show.
    server.writeFile(QStringLiteral("kv3tg/HALB"), QByteArray());
    // The earlier copy differs from the new tip in length and content, 22 bytes against 10, so
    // overwriting it even in part would be noticed.
    server.writeFile(QStringLiteral("kv3tg/2021-09-Q25A-13DW3.TIPP"), "die Tipps der Vorwoche");
    kvtest::FakeKeyring keyring;
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny();
    auto* w = copiedTip(server, keyring, QStringLiteral("neue Tipps"));
    {
        // A responder of its own, so that the count covers the publication alone and not the boxes
        // from opening and copying, which the outer one answered.
        kvtest::MessageBoxResponder told;
        told.expect(QStringLiteral("Nicht auf den Server übertragen"));
        kvtest::click(w, QStringLiteral("cmdTippdateienVeröffentlichen"));
        ASSERT_EQ(told.count(), 1);
        // The new tip is "neue Tipps", 10 bytes long, of which the server kept 5. The message must
        // give both numbers and state that the old copy is untouched.
        EXPECT_TRUE(told.last().text.contains(QStringLiteral("2021-09-Q25A-13DW3.TIPP: Die Datei ist auf dem Server nicht vollständig "
                                                             "angekommen (5 von 10 Bytes). Die Datei auf dem Server ist unverändert.")))
            << told.last().text.toStdString();
    }
    // Read from the server's directory on disk and not over FTP, so the check does not depend on
    // the transfer being tested.
    QFile kept(server.root() + QStringLiteral("/kv3tg/2021-09-Q25A-13DW3.TIPP"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("die Tipps der Vorwoche"));
    // The list must equal what was there before: no partial file under another name is left
    // behind, and none of the week's other files has appeared.
    EXPECT_EQ(QDir(server.root() + QStringLiteral("/kv3tg")).entryList(QDir::Files),
              (QStringList{"2021-09-Q25A-13DW3.TIPP", "HALB"}));
    delete w;
    platform::installSecretStore(nullptr);
    g_MAIN_sProgrammIni.clear();
    platform::profileClearCache();
}

// On a far server the box of the tip files shows while connecting too: each of its texts
// names the file it is about.
TEST_F(WeekAdmin, TipFileProgressNamesTheFile)
{
    kvtest::LocalFtpServer server;
    ASSERT_TRUE(server.running());
    server.writeFile(QStringLiteral("kv3tg/.keep"), QByteArray());
    // The empty file in the server's root, not in kv3tg, makes it play the far server, slow enough
    // for the progress box to show.
    server.writeFile(QStringLiteral("TRAEGE"), QByteArray());
    kvtest::FakeKeyring keyring;
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny();
    auto* w = copiedTip(server, keyring, QStringLiteral("x"));
    // Records the texts of the progress box. The second argument decides whether its button is
    // pressed: false only watches, true cancels, as a later test uses it.
    kvtest::ProgressBoxWatch watch(QStringLiteral("dlgUpload"), false);
    kvtest::click(w, QStringLiteral("cmdTippdateienVeröffentlichen"));
    EXPECT_TRUE(server.exists(QStringLiteral("kv3tg/2021-09-Q25A-13DW3.TIPP")));
    ASSERT_FALSE(watch.labels.isEmpty());
    // The steps before the file tell the connection; every count of bytes sent names the file.
    int named = 0;
    // Texts without a count of bytes belong to the connection and are passed over. Those with one
    // must begin with the file's name.
    for (const QString& label : watch.labels) {
        if (!label.contains(QStringLiteral("gesendet")))
            continue;
        ++named;
        EXPECT_TRUE(label.startsWith(QStringLiteral("Übertrage 2021-09-"))) << label.toStdString();
    }
    // Without a single such text the loop above would have checked nothing and still passed.
    EXPECT_GT(named, 0) << watch.labels.join(u'|').toStdString();
    delete w;
    platform::installSecretStore(nullptr);
    g_MAIN_sProgrammIni.clear();
    platform::profileClearCache();
}

// Follows the week's output through its stations: evaluation from the desktop to the tip's folder,
// tips into the week folders, folders to the members, then the clean-up. Each step works on what
// the one before left, so their order matters.
TEST_F(WeekAdmin, OutputsFoldersAndTheQuarterCleanUpInTheMembersFolders)
{
    // Ends in a slash like the other path global the fixture sets. The test empties it at the end,
    // since TearDown does not.
    g_TG_sDesktopAufPC = folder.file(QStringLiteral("Desktop")) + QLatin1Char('/');
    folder.writeText(QStringLiteral("Desktop/2021-09-Q25A-13DW3-Gewinnauswertung.png"), QStringLiteral("png"));
    const QString tips = QStringLiteral("_Kelvora-3/Programmierung/Tipps/DE13/");
    // Completes the tips folder for both tips and for the joint ALLE set, so that each of the
    // folders handed out later has a tip file in it.
    for (const char* f : {"2021-09-Q25A-13DW.TIPP", "2021-09-Q25A-13DW.TXT", "2021-09-Q25A-13DW3.TIPP", "2021-09-Q25B-13DW.INI",
                          "2021-09-Q25B-13DW.TIPP", "2021-09-Q25B-13DW.TXT", "2021-09-Q25B-13DW24.TIPP", "2021-09-KV3-TG-ALLE.TIPP",
                          "2021-09-KV3-TG-ALLE.INI", "2021-09-KV3-TG-ALLE.TXT"})
        folder.writeText(tips + QLatin1String(f), QLatin1String(f));
    // an older copy of the ALLE folder: a file the week no longer has, and a folder of the member's own
    folder.writeText(QStringLiteral("KV3-TG/Name2_Max/2021-09-KV3-TG-ALLE/alt.TIPP"), QStringLiteral("alt"));
    // A file in a subfolder of the ALLE copy, next to alt.TIPP directly in it. The two are treated
    // differently when the folder is handed out again.
    folder.writeText(QStringLiteral("KV3-TG/Name2_Max/2021-09-KV3-TG-ALLE/Eigenes/notiz.txt"), QStringLiteral("meins"));

    kvtest::MessageBoxResponder boxes;
    boxes.allowAny();
    auto* w = new frm3TG;
    boxes.clear();
    // Pressed twice in a row: the first run moves the one picture and reports 1, the second finds
    // the desktop empty and reports 0.
    kvtest::click(w, QStringLiteral("cmdGewinnauswertungVerteilen"));
    kvtest::click(w, QStringLiteral("cmdGewinnauswertungVerteilen"));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("1 Gewinnauswertungen wurden verteilt"));
    EXPECT_EQ(boxes.boxes()[1].text, QStringLiteral("0 Gewinnauswertungen wurden verteilt"));
    const QString week = QStringLiteral("KV3-TG/_Marvento/2021-09-KV3-TG/");
    EXPECT_TRUE(folder.exists(week + QStringLiteral("2021-09-Q25A-13DW3/2021-09-Q25A-13DW3-Gewinnauswertung.png")));
    EXPECT_FALSE(folder.exists(QStringLiteral("Desktop/2021-09-Q25A-13DW3-Gewinnauswertung.png")));

    // Has to come before the distribution, which passes on the week folders. The picture moved
    // above already lies in the Q25A folder and travels to the members with it.
    kvtest::click(w, QStringLiteral("cmdTippdateienKopieren"));
    boxes.clear();
    // Members get the folders of the tips they hold rows in, and the ALLE folder besides. Name4
    // shows the difference: its only booking is for zero rows, yet it receives ALLE.
    kvtest::click(w, QStringLiteral("cmdOrdnerAnMitgliederVerteilen"));
    EXPECT_TRUE(boxes.saw(QStringLiteral("Ordner wurden an Mitglieder verteilt")));
    // 1 and 2 take part in both TGs, the leader's folder gets nothing
    for (const char* f : {"Name1_Max/2021-09-Q25A-13DW3/2021-09-Q25A-13DW3.TIPP", "Name1_Max/2021-09-Q25B-13DW24/2021-09-Q25B-13DW24.TIPP",
                          "Name2_Max/2021-09-Q25A-13DW3/2021-09-Q25A-13DW3-Gewinnauswertung.png",
                          "Name1_Max/2021-09-KV3-TG-ALLE/2021-09-KV3-TG-ALLE.TIPP", "Name4_Max/2021-09-KV3-TG-ALLE/2021-09-Q25A-13DW3.TIPP"})
        EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/") + QLatin1String(f))) << f;
    EXPECT_FALSE(folder.exists(QStringLiteral("KV3-TG/_Marvento/2021-09-KV3-TG-ALLE")));
    // The old file is gone although the folder existed before, so the copy is brought to the
    // week's state and not just added to. The member's own subfolder survives, as the next check
    // shows.
    EXPECT_FALSE(folder.exists(QStringLiteral("KV3-TG/Name2_Max/2021-09-KV3-TG-ALLE/alt.TIPP")));
    EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/Name2_Max/2021-09-KV3-TG-ALLE/Eigenes/notiz.txt")));

    // the clean-up after quarter 1: the running quarter's week folders stay
    folder.writeText(QStringLiteral("KV3-TG/Name1_Max/2021-Q1-KV3-TG-Abrechnung-Name1_Max.pdf"), QStringLiteral("pdf"));
    // An outdated information sheet in the documents folder, which the clean-up is expected to
    // delete, while the quarterly statement written above is moved into that same folder.
    folder.writeText(QStringLiteral("KV3-TG/Name1_Max/Dokumente_Name1_Max/KV3-TOTO-TG-INFO8.pdf"), QStringLiteral("alt"));
    // Week 20 lies in the second quarter, so this folder has to end up in TG-Tipps-2021-Q2
    // although the question speaks of Q1: the quarter follows from the folder's own week number.
    folder.writeText(QStringLiteral("KV3-TG/Name1_Max/2021-20-KV3-TG-ALLE/x.TIPP"), QStringLiteral("x"));
    // Has "xx" where a week number would be, so no quarter can be derived from it and it has to
    // stay where it is.
    folder.writeText(QStringLiteral("KV3-TG/Name1_Max/2021-xx-Sonstiges/x.TIPP"), QStringLiteral("x"));
    boxes.clear();
    // The clean-up asks before it moves anything, and only a Yes leads to the closing message.
    boxes.expect(QStringLiteral("Sollen alle Tipps in den Quartalsordner 2021-Q1 verschoben werden"), vbYes).expect(QStringLiteral("FERTIG"));
    kvtest::click(w, QStringLiteral("cmdAufräumen"));
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/Name1_Max/Dokumente_Name1_Max/2021-Q1-KV3-TG-Abrechnung-Name1_Max.pdf")));
    EXPECT_FALSE(folder.exists(QStringLiteral("KV3-TG/Name1_Max/Dokumente_Name1_Max/KV3-TOTO-TG-INFO8.pdf")));
    EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/Name1_Max/TG-Tipps-2021-Q2/2021-20-KV3-TG-ALLE/x.TIPP")));
    // On 4 March 2021 the first quarter is still running, so the folder of week 09 stays in place.
    EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/Name1_Max/2021-09-KV3-TG-ALLE")));
    EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/Name1_Max/2021-xx-Sonstiges")));
    delete w;
    g_TG_sDesktopAufPC.clear();
}

// Compares the captions in full and the room they get. The window is shown first, through
// openWeek, so that the widths measured are those on screen.
TEST_F(WeekAdmin, JobButtonsCarryTheirWholeCaptions)
{
    kvtest::MessageBoxResponder boxes;
    auto* w = openWeek(boxes);
    QPointer<frm3TG> alive(w);
    const std::pair<const char*, const char*> cases[] = {
        // The tips folder inside the Dropbox, where both jobs read the tips, as this system writes it.
        {"cmdMitgliederKennungen", "Zuerst: Mitglieder-Kennungen in Tippdateien bei _Kelvora-3/Programmierung/Tipps/DE13 einschreiben "},
        {"cmdTippdateienKopieren", "Tippdateien aus _Kelvora-3/Programmierung/Tipps/DE13 in die Dropbox kopieren"},
        {"cmdTextdateienErstellen", "Textdateien erstellen"},
        {"cmdTippdateienVeröffentlichen", "Tippdateien bei Spielstart veröffentlichen"},
        {"cmdGewinnauswertungVerteilen", "Gewinnauswertung.png nach Dropbox kopieren und auf Desktop löschen"},
        {"cmdOrdnerAnMitgliederVerteilen", "Alle Dateien (Ordner) an die jeweils beteiligten Mitglieder verteilen"},
    };
    for (const auto& [name, caption] : cases) {
        // Converted as UTF-8 because one of the object names contains an umlaut, as do some
        // captions.
        auto* b = kvtest::control<QPushButton>(w, QString::fromUtf8(name));
        EXPECT_EQ(b->text(), QString::fromUtf8(caption)) << name;
        // Whole on screen: the button is as wide as its caption asks.
        EXPECT_GE(b->width(), b->sizeHint().width()) << name;
    }
    delete alive.data();
}

// Publishing the week's tip files runs through the progress box and keeps the window served
// while the server holds the transfer; a cancel, a server behind an untrusted certificate and a
// server that falls silent after taking a file are told with their cause, each file that did
// not arrive is listed with it, and the box ends with what was done: the files lie in the
// folder only. No line calls them published, and no box follows.
TEST_F(WeekAdmin, PublishingTipFilesTellsTheCauseAndKeepsTheWindowServed)
{
    // Two servers run side by side: this one speaks TLS with a certificate the program does not
    // trust, the other is unencrypted. They differ in port only, so one keyring entry serves both.
    kvtest::LocalFtpServer tls(QStringLiteral("tipper"), QStringLiteral("geheim"), kvtest::LocalFtpServer::Tls::On);
    kvtest::LocalFtpServer plain;
    ASSERT_TRUE(tls.running() && plain.running());
    plain.writeFile(QStringLiteral("kv3tg/.keep"), QByteArray());
    kvtest::FakeKeyring keyring;
    platform::installSecretStore(&keyring);
    // A password remembered from an earlier test could otherwise hide that the keyring is used.
    // The prompt set next returns no password, so it cannot step in either.
    fixtures::forgetSessionPassword();
    fixtures::setPasswordPrompt([](const QString&, const QString&) { return std::optional<QString>(); });
    // A copy of the limits, taken before one of them is lowered further down. They are shared by
    // the whole program and are written back at the end.
    const fixtures::DownloadLimits saved = fixtures::downloadLimits();
    g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
    const QString tips = QStringLiteral("_Kelvora-3/Programmierung/Tipps/DE13/");
    for (const char* f : {"2021-09-Q25A-13DW.TIPP", "2021-09-Q25A-13DW.TXT", "2021-09-Q25A-13DW3.TIPP", "2021-09-KV3-TG-Q25.INI"})
        folder.writeText(tips + QLatin1String(f), QLatin1String(f));
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny();
    auto* w = new frm3TG;
    kvtest::click(w, QStringLiteral("cmdTippdateienKopieren"));
    const QString plainAllowed = QStringLiteral("Unverschlüsselt erlauben=1\r\nHinweis unverschlüsselt anzeigen=0\r\n");
    // Points the program at one of the two servers and publishes. The password is entered anew on
    // each call, so no run depends on what the previous one did to the keyring, and the cache is
    // cleared because the INI was rewritten on disk.
    const auto publishTo = [&](int port, const QString& section) {
        keyring.entries[QStringLiteral("KV3-TG-VEROEFFENTLICHUNG/tipper@127.0.0.1")] = QStringLiteral("geheim");
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                         QStringLiteral("[KV3-TG-VEROEFFENTLICHUNG]\r\nServer=127.0.0.1\r\nPort=%1\r\nBenutzer=tipper\r\nOrdner=kv3tg/\r\n")
                                 .arg(port) +
                             section);
        platform::profileClearCache();
        kvtest::click(w, QStringLiteral("cmdTippdateienVeröffentlichen"));
    };
    {
        // The server holds the end of the first file until the window was served meanwhile.
        kvtest::MessageBoxResponder told;
        told.expect(QStringLiteral("Tippdateien wurden veröffentlicht"));
        // 226 is the FTP reply that a transfer is complete. Holding it back keeps the program
        // waiting after the data has been sent, the moment at which a blocked window would show.
        plain.holdReplies("226");
        // Once the server is holding, the helper notes that the window is being served and opens
        // the gate. A window that did not process events would never get there.
        kvtest::ServedWhileHeld served(QStringLiteral("dlgUpload"), [&plain] { return plain.holding(); }, [&plain] { plain.openGate(); });
        publishTo(plain.port(), plainAllowed);
        // Opened once more in case the helper did not do it, so that no held reply reaches into
        // the next section.
        plain.openGate();
        EXPECT_TRUE(served.served);
        EXPECT_EQ(told.count(), 1) << told.last().text.toStdString();
        EXPECT_TRUE(plain.exists(QStringLiteral("kv3tg/2021-09-Q25A-13DW3.TIPP")));
    }
    // Shared by the failing runs. The closing text must say that the files went into the folder
    // only, and the word for published may not occur anywhere in it.
    const auto toldWhatWasDone = [](const QString& text) {
        EXPECT_TRUE(text.contains(QStringLiteral("Tippdateien wurden nur in den Ordner "))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("veröffentlicht"))) << text.toStdString();
    };
    {
        kvtest::MessageBoxResponder told;
        told.expect(QStringLiteral("Nicht auf den Server übertragen"));
        plain.holdReplies("226");
        // Presses the box's button this time. With the reply held back, the transfer is certain to
        // be unfinished when the cancel comes.
        kvtest::ProgressBoxWatch watch(QStringLiteral("dlgUpload"), true);
        publishTo(plain.port(), plainAllowed);
        plain.openGate();
        EXPECT_TRUE(watch.clicked);
        ASSERT_EQ(told.count(), 1);
        // Checks the cause next to a tip file's name, whichever tip file it was that the cancel
        // struck.
        EXPECT_TRUE(told.last().text.contains(QStringLiteral(".TIPP: Die Übertragung wurde abgebrochen."))) << told.last().text.toStdString();
        toldWhatWasDone(told.last().text);
    }
    // From here on the unencrypted server falls silent once it has taken a file's data. It is set
    // only now because the two runs above need its replies.
    plain.writeFile(QStringLiteral("kv3tg/STILL_NACH_DATEN"), QByteArray());
    // Shortens the wait for a silent server to one second, so the last case ends soon.
    fixtures::downloadLimits().stallSeconds = 1;
    // box names an extra message that precedes the list, or is null where there is none. section
    // holds the INI lines added for the server: empty for the TLS one, the permission for
    // unencrypted transfer for the other.
    const struct {
        const char* what;
        int port;
        QString section;
        const char* box;
        const char* cause;
    } cases[] = {
        {"untrusted certificate", tls.port(), QString(), "Zertifikat nicht vertrauenswürdig",
         "keine Verbindung (Zertifikat des Servers nicht vertrauenswürdig)"},
        {"silent after the data", plain.port(), plainAllowed, nullptr, "Der Server 127.0.0.1 hat nicht mehr geantwortet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kvtest::MessageBoxResponder told;
        if (c.box)
            told.expect(QString::fromUtf8(c.box));
        told.expect(QStringLiteral("Nicht auf den Server übertragen"));
        kvtest::ProgressBoxWatch watch(QStringLiteral("dlgUpload"), false);
        publishTo(c.port, c.section);
        // A run that waits on the server shows the progress box; a quick refusal may come
        // before the box's moment, so only the waiting run is held to it.
        if (!c.box) {
            EXPECT_TRUE(watch.seen);
        }
        // With a certificate message there are two boxes, otherwise the list alone. An additional
        // box after the list would break the count.
        ASSERT_EQ(told.count(), c.box ? 2 : 1);
        const QString list = told.last().text;
        EXPECT_TRUE(list.contains(QStringLiteral("2021-09-Q25A-13DW3.TIPP: ") + QString::fromUtf8(c.cause))) << list.toStdString();
        toldWhatWasDone(list);
    }
    delete w;
    fixtures::downloadLimits() = saved;
    platform::installSecretStore(nullptr);
    g_MAIN_sProgrammIni.clear();
    platform::profileClearCache();
}

// The upload's progress counts what the server took, not what was handed to the network: while
// the server reads nothing of a large tip, the box shows no more than the server's receive
// buffer holds; let go, the file arrives whole. The password prompt names the syndicate's server.
TEST_F(WeekAdmin, PublishingProgressCountsWhatTheServerTook)
{
    kvtest::LocalFtpServer server;
    ASSERT_TRUE(server.running());
    // While this empty file exists, the server accepts the connection but does not read the data.
    // Removing it lets the transfer go on.
    server.writeFile(QStringLiteral("kv3tg/ANGEHALTEN"), QByteArray());
    kvtest::FakeKeyring keyring;
    usePublishingServer(server, keyring);
    // Empties the entry usePublishingServer has just made, so the password has to be asked for and
    // the prompt's wording can be checked.
    keyring.entries.clear();
    fixtures::forgetSessionPassword();
    QStringList prompts;
    fixtures::setPasswordPrompt([&](const QString& title, const QString& text) {
        prompts << title + u'|' + text;
        return std::optional<QString>(QStringLiteral("geheim"));
    });
    // The first file published, the tip's settings, made large by a comment.
    const QString tips = QStringLiteral("_Kelvora-3/Programmierung/Tipps/DE13/");
    // 8 << 20 is 8 MiB, far more than the limit of 1 MiB checked below. The bulk stands behind a
    // semicolon, so for the INI reader it is a comment and the settings remain valid.
    const QByteArray large = "[ALLGEMEIN]\r\nUrsprung=Syndikat\r\n;" + QByteArray(8 << 20, 'x') + "\r\n";
    folder.writeFile(tips + QStringLiteral("2021-09-Q25A-13DW3.INI"), large);
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny();
    auto* w = new frm3TG;
    kvtest::click(w, QStringLiteral("cmdTippdateienKopieren"));
    QString heldLabel;
    // The file VOLL on the server is the signal that it takes no more. Only then does the second
    // function run, with the upload at a standstill.
    kvtest::ServedWhileHeld released(
        QStringLiteral("dlgUpload"), [&server] { return server.exists(QStringLiteral("kv3tg/VOLL")); },
        [&] {
            // Reads the label before the server is released. Afterwards the count would rise again
            // and no longer show what the blocked server had taken.
            for (QWidget* b : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<QProgressDialog*>(b); p && p->objectName() == QStringLiteral("dlgUpload"))
                    heldLabel = p->labelText();
            QFile::remove(server.root() + QStringLiteral("/kv3tg/ANGEHALTEN"));
        });
    {
        kvtest::MessageBoxResponder told;
        told.expect(QStringLiteral("Tippdateien wurden veröffentlicht"));
        kvtest::click(w, QStringLiteral("cmdTippdateienVeröffentlichen"));
        EXPECT_EQ(told.count(), 1);
    }
    ASSERT_TRUE(released.served);
    // The amount stands on a line of its own in the label, with dots between the thousands, in KB
    // or bytes.
    const QRegularExpressionMatch amount = QRegularExpression(QStringLiteral("\\n([\\d.]+) (KB|Bytes?) gesendet")).match(heldLabel);
    ASSERT_TRUE(amount.hasMatch()) << heldLabel.toStdString();
    // "1.024 KB" loses its dot and becomes 1024 * 1024 = 1048576 bytes, exactly the most the next
    // check lets through.
    const qint64 shown = amount.captured(1).remove(u'.').toLongLong() * (amount.captured(2) == QStringLiteral("KB") ? 1024 : 1);
    EXPECT_LE(shown, qint64(1) << 20) << heldLabel.toStdString();
    QFile stored(server.root() + QStringLiteral("/kv3tg/2021-09-Q25A-13DW3.INI"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), large);
    // Several files are published, but the password is asked for once and then reused.
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains(QStringLiteral("Server der Tippgemeinschaft"))) << prompts[0].toStdString();
    delete w;
    // The prompt refers to the local list, so it is taken away before that goes out of scope.
    fixtures::setPasswordPrompt({});
    platform::installSecretStore(nullptr);
    g_MAIN_sProgrammIni.clear();
    platform::profileClearCache();
}

// Opening the window: the calendar set-up announces the week it opened (the current one); the
// week's messages then name the week chosen, the week before from Monday to Wednesday, and
// an unfinished current week gives way to the week before.
TEST_F(WeekAdmin, EachMessageNamesTheWeekItIsAbout)
{
    // The rows build on each other, because they share one syndicate tree: the first creates the
    // folders of week 51, and the second expects no message about them for that very reason.
    // Reordering the rows would change the expected boxes.
    const struct {
        QDate today;
        std::vector<const char*> said; // title, then the first line of each box
        const char* current;
        const char* previous;
    } cases[] = {
        {QDate(2026, 12, 16), // a Wednesday of week 51
         {"TG-Woche 51/2026: Neue TG-Ordner für 2026-51 wurden angelegt", "TG-Verwaltung: Keine TGs in der Tippdatei für 202650 Vorhanden",
          "TG-Verwaltung: Woche ist noch nicht fertig"},
         "Aktuelle Woche 51/2026", "Vorwoche 50/2026"},
        {QDate(2026, 12, 17), // the Thursday after: the folders of week 51 are there already
         {"TG-Verwaltung: Keine TGs in der Tippdatei für 202651 Vorhanden", "TG-Verwaltung: Woche ist noch nicht fertig",
          "TG-Verwaltung: Keine TGs in der Tippdatei für 202650 Vorhanden", "TG-Verwaltung: Woche ist noch nicht fertig"},
         "Aktuelle Woche 51/2026", "Vorwoche 50/2026"},
        {QDate(2027, 1, 4), // a Monday of week 1: 2026 had a week 53
         {"TG-Woche 01/2027: Neue TG-Ordner für 2027-01 wurden angelegt", "TG-Verwaltung: Keine TGs in der Tippdatei für 202653 Vorhanden",
          "TG-Verwaltung: Woche ist noch nicht fertig"},
         "Aktuelle Woche 01/2027", "Vorwoche 53/2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // Set before the window of this pass is created. The tree stays as the previous pass left
        // it.
        clock.set(QDateTime(c.today, QTime(10, 0)));
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny();
        auto* w = new frm3TG;
        QStringList said;
        // Reduces each box to its title and first line, joined by a colon, the form used in the
        // table. Comparing whole lists also checks the number of boxes and their order.
        for (const auto& b : boxes.boxes())
            said << b.title.trimmed() + QStringLiteral(": ") + b.text.section(QStringLiteral("\r\n"), 0, 0);
        QStringList expected;
        for (const char* s : c.said)
            expected << QString::fromUtf8(s);
        EXPECT_EQ(said, expected);
        EXPECT_EQ(kvtest::control<QRadioButton>(w, QStringLiteral("optWoche0"))->text(), QString::fromUtf8(c.current));
        EXPECT_EQ(kvtest::control<QRadioButton>(w, QStringLiteral("optWoche1"))->text(), QString::fromUtf8(c.previous));
        // Holds for the Thursday too: it starts with week 51, finds it unfinished and falls back
        // to week 50, which accounts for its second pair of messages.
        EXPECT_TRUE(kvtest::control<QRadioButton>(w, QStringLiteral("optWoche1"))->isChecked());
        // mid(9) cuts off "Vorwoche " with its blank, so "Vorwoche 50/2026" leaves 50/2026 for the
        // title.
        EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("<TG-Verwaltung - für Veranstaltung: ") + QString::fromUtf8(c.previous).mid(9) + u'>'))
            << w->windowTitle().toStdString();
        delete w;
    }
}
