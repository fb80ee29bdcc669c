// The roll-over and the quarter split on real table files in a temporary syndicate tree.
#include "core/main_state.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/thread_pool.h"
#include "support/child_process.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "syndicate/quarter_split.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "syndicate/weekly_rollover.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace syndicate;

namespace {

// Builds a Bookings row of thirteen fields for 2021 and 10DW. The count sits at index 5 and the
// last argument fills the final field, which the roll-over reads to decide what happens to the
// booking next week. The row has no line ending, so callers that write it into a file add "\r\n"
// themselves.
QString bookingLine(const QString& week, const QString& kennung, const QString& count, const QString& next,
                    const QString& name = QStringLiteral("Q25A"))
{
    return formatLine(Table::Bookings, {QStringLiteral("2021"), week, kennung, name, QStringLiteral("10DW"), count, QString(),
                                        QStringLiteral("E-MAIL"), QStringLiteral("05.01.2021"), QStringLiteral("10:00:00"),
                                        QStringLiteral("2029"), QStringLiteral("52"), next});
}

// The code under test works on process-wide globals, so each test starts from a reset
// syndicateState and a temporary tree of its own. Tests therefore have to write whatever tables
// they need before they call into the syndicate code.
class SyndicateFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        syndicateState.reset();
        // The global carries a trailing slash because the paths used in these tests, such as the
        // one from quarterPath, are relative and start without one.
        g_TG_sDropBoxPfad = folder.path() + QLatin1Char('/');
    }
    // Runs before the folder member is destroyed, so the global no longer points into the tree
    // when that goes away.
    void TearDown() override
    {
        g_TG_sDropBoxPfad.clear();
        syndicateState.reset();
    }
    // Returns a path relative to the temporary folder, with the quarter tag used twice: "2021-Q1"
    // and "VA-Daten.txt" give "KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-VA-Daten.txt".
    // Code that needs an absolute path has to pass the result through folder.file().
    QString quarterPath(const QString& tag, const QString& name) const
    {
        return QStringLiteral("KV3-TG/_Marvento/KV3-TG-Verwaltung/") + tag + QLatin1Char('/') + tag + QLatin1Char('-') + name;
    }
    kvtest::TempProgramFolder folder{false};
};

} // namespace

TEST_F(SyndicateFiles, RollOverOpensTheWeekOnceAndAgainChangesNothing)
{
    // 12.01.2021 is the Tuesday of ISO week 2, while the tables below know only week 01, so
    // exactly one week is due to be opened.
    kvtest::FixedClock clock(QDateTime(QDate(2021, 1, 12), QTime(9, 0)));
    folder.writeText(quarterPath("2021-Q1", "VA-Daten.txt"),
                     QStringLiteral("2021;01;09.01.2021;10.01.2021;08.01.2021;11.01.2021;  ;        0,00;      0,00;     0,00;   0,00\r\n"));
    folder.writeText(quarterPath("2021-Q1", "Tipp-Daten.txt"),
                     QStringLiteral("2021;01;Q25A;10DW;36  ;*;2  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n"));
    // One booking for each way of carrying over: "8" becomes the new count, "JP 12" keeps the
    // count of 24, and "0" ends the booking. Week 2 therefore holds 8 + 24 = 32, the number the
    // occupancy question offers below.
    folder.writeText(quarterPath("2021-Q1", "Buchungen.txt"),
                     bookingLine("01", "11111-AA", "12", "8") + "\r\n" + bookingLine("01", "22222-BB", "24", "JP 12") + "\r\n" +
                         bookingLine("01", "33333-CC", "12", "0") + "\r\n");
    {
        kvtest::MessageBoxResponder boxes;
        // The roll-over creates the week-2 tip with an occupancy of 0, and the check that follows
        // compares it with the carried bookings. The vbYes is what gets the 32 written; without it
        // the Tipp-Daten expectation further down would not hold.
        boxes.expect(QStringLiteral("Neue TG-Ordner für 2021-02 wurden angelegt"))
            .expect(QStringLiteral("2021-02-Q25A-10DW-0    --> 32"), vbYes);
        TG_Woche_Und_Quartal_Einrichten();
        ASSERT_EQ(boxes.count(), 2);
        // what the roll-over did comes in one box, under a title
        const kvtest::RecordedBox& rollOver = boxes.boxes().front();
        EXPECT_EQ(rollOver.title, QStringLiteral("  TG-Woche 02/2021"));
        for (const char* done : {"Neue TG-Ordner für 2021-02 wurden angelegt", "VA-Daten für 2021/02 wurde angelegt",
                                 "TippDaten für 2021-02 wurden von Vorwoche übernommen", "Die Tippdaten wurden erweitert",
                                 "Buchungen für 2021-02 wurden von Vorwoche übernommen"})
            EXPECT_TRUE(rollOver.text.contains(QString::fromUtf8(done))) << done;
    }
    EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/_Marvento/2021-02-KV3-TG/2021-02-KV3-TG-Einzelabrechnungen")));
    EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/_Marvento/2021-02-KV3-TG/2021-02-KV3-TG-Gesamtabrechnung")));
    // Each of the four dates moves on by seven days, for example 09.01. to 16.01. and 11.01. to
    // 18.01. The leading "\r\n" in the expected text proves that the new row starts on a line of
    // its own after the week-1 row.
    EXPECT_TRUE(folder.readText(quarterPath("2021-Q1", "VA-Daten.txt"))
                    .contains(QStringLiteral("\r\n2021;02;16.01.2021;17.01.2021;15.01.2021;18.01.2021;  ;        0,00;      0,00;     0,00;   0,00\r\n")));
    // The same date is the first one in the new VA-Daten row and is stamped into the carried
    // bookings below.
    EXPECT_EQ(g_TG_sAktAbgabeDatum, QStringLiteral("16.01.2021"));
    const QStringList bookings = folder.readText(quarterPath("2021-Q1", "Buchungen.txt")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Three old rows plus two carried ones; the booking with "0" adds none. This has to be an
    // ASSERT because the next lines index into the list.
    ASSERT_EQ(bookings.size(), 5);
    // The "8" has been used up: it is now the count, and the last field is empty, so the following
    // week would keep 8. "E-MAIL" has become "DA", and the booking time is set to 00:00:00.
    EXPECT_EQ(bookings[3], QStringLiteral("2021;02;11111-AA;Q25A;10DW;   8;   ;DA    ;16.01.2021;00:00:00;2029;52;"));
    // A "JP" entry is not used up. It stays in the last field while the count remains 24.
    EXPECT_EQ(bookings[4], QStringLiteral("2021;02;22222-BB;Q25A;10DW;  24;   ;DA    ;16.01.2021;00:00:00;2029;52;JP 12"));
    const QString tips = folder.readText(quarterPath("2021-Q1", "Tipp-Daten.txt"));
    EXPECT_TRUE(tips.contains(QStringLiteral("2021;02;Q25A;10DW;32  ;*;0  ;0  ;0  ;0  ;        0,00;")));

    // The same week once more: the files stay byte for byte (the week-1 tip still lacks its
    // prize, which the archive does not know yet).
    QByteArray before[3];
    const char* names[3] = {"VA-Daten.txt", "Tipp-Daten.txt", "Buchungen.txt"};
    // The snapshots are taken after the first run and as raw bytes, so a second run that merely
    // changed padding or line endings would fail too.
    for (int i = 0; i < 3; ++i)
        before[i] = folder.readFile(quarterPath("2021-Q1", names[i]));
    {
        // No occupancy question is expected this time, since the stored 32 already equals the
        // week-2 bookings.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Die Tippdaten wurden erweitert"));
        TG_Woche_Und_Quartal_Einrichten();
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(folder.readFile(quarterPath("2021-Q1", names[i])), before[i]) << names[i];
}

// Calls carriedBookingLine directly, without table files, to pin down how the last field of a
// booking sets the count in the carried row.
TEST_F(SyndicateFiles, CarriedBookingsFollowTheirCountForTheNextWeek)
{
    struct Case {
        const char* count;
        const char* next;
        const char* carried; // empty: not carried
    };
    // An empty last field and "0" mean different things: empty repeats the count, here the
    // fractional "2,4", while "0" stops the booking. The expected counts are padded on the left to
    // four characters.
    for (const Case& c : {Case{"12", "8", "   8"}, Case{"24", "JP 12", "  24"}, Case{"12", "0", ""}, Case{"2,4", "", " 2,4"}}) {
        const QString out = carriedBookingLine(bookingLine("01", "1-A", QLatin1String(c.count), QLatin1String(c.next)),
                                               QStringLiteral("2021"), QStringLiteral("02"), QStringLiteral("16.01.2021"));
        // An empty result means the booking is not carried, and it is tested before splitting
        // because field 5 would not exist in it.
        EXPECT_EQ(out.isEmpty() ? QString() : splitLine(out)[5], QLatin1String(c.carried)) << c.count << " " << c.next;
    }
}

TEST_F(SyndicateFiles, OccupancyQuestionListsAtMost29AndWritesAll)
{
    kvtest::FixedClock clock(QDateTime(QDate(2021, 1, 12), QTime(9, 0)));
    // The occupancy check is called on its own here, not through TG_Woche_Und_Quartal_Einrichten,
    // so the test sets the calendar globals itself, from the same fixed time.
    setCalendar(clock.now());
    QString tips;
    // Thirty tips, T000 to T029, each claim an occupancy of 1. That is one more than the question
    // lists, so the test can tell the length of the list from the number of tips written.
    for (int i = 0; i < 30; ++i)
        tips += QStringLiteral("2021;02;T%1;13DW;1   ;*;0  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n")
                    .arg(i, 3, 10, QLatin1Char('0'));
    tips += QStringLiteral("2021;02;TGBO;13DW;5   ;*;0  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n");
    folder.writeText(quarterPath("2021-Q1", "Tipp-Daten.txt"), tips);
    // With an empty bookings table the sum for each of the thirty tips is 0, which makes every one
    // of them differ from its stored 1.
    folder.writeText(quarterPath("2021-Q1", "Buchungen.txt"), QString());
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Änderungen an der Belegung"), vbYes);
        TG_Belegung_Pruefen();
        // The limit shortens the text of the question and nothing else: 29 lines are shown, yet
        // the "Ja" sets 30 tips to 0, as the count after the file is read back shows.
        EXPECT_EQ(boxes.last().text.count(QStringLiteral(" --> 0")), 29);
    }
    const QString after = folder.readText(quarterPath("2021-Q1", "Tipp-Daten.txt"));
    EXPECT_EQ(after.count(QStringLiteral(";13DW;0   ;")), 30);
    // TGBO has no bookings either, but its occupancy of 5 is left as it was.
    EXPECT_TRUE(after.contains(QStringLiteral("TGBO;13DW;5   ;")));
}

// A finished tip's difference that the leader kept ("Nein") is not asked about again at the
// next opening, nor overwritten by a later "Ja" for another tip; it is asked again once its
// bookings change. An open tip's difference is asked every time.
TEST_F(SyndicateFiles, FinishedTipsOccupancyIsNotAskedAgainOnceAnswered)
{
    kvtest::FixedClock clock(QDateTime(QDate(2021, 1, 12), QTime(9, 0)));
    setCalendar(clock.now());
    // TearDown does not name this global, so the test clears it in its last line. The path has to
    // lead into the temporary folder, or the test would work with an ini file outside it.
    g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), QStringLiteral("[KV3-TG]\r\n"));
    const QString tail = QStringLiteral(";0  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n");
    // The field after the occupancy separates the two cases: blank for the finished week-1 tip,
    // "*" for the open week-2 tip. Both differ from their bookings, 720 against 36 and 0 against
    // 12.
    folder.writeText(quarterPath("2021-Q1", "Tipp-Daten.txt"),
                     QStringLiteral("2021;01;Q25A;10DW;720 ; ") + tail + QStringLiteral("2021;02;Q25B;10DW;0   ;*") + tail);
    const QString bookings = bookingLine("01", "11111-AA", "36", "") + "\r\n" + bookingLine("02", "11111-AA", "12", "", "Q25B") + "\r\n";
    folder.writeText(quarterPath("2021-Q1", "Buchungen.txt"), bookings);
    const QString finished = QStringLiteral("2021-01-Q25A-10DW-720  --> 36");
    const QString open = QStringLiteral("2021-02-Q25B-10DW-0    --> 12");
    {
        // First opening: both differences are in one question, and "Nein" applies to both. The
        // tables stay as they are, which is why the open tip still shows 0 --> 12 in the next
        // round.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Änderungen an der Belegung"), vbNo);
        TG_Belegung_Pruefen();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(finished)) << boxes.last().text.toStdString();
        EXPECT_TRUE(boxes.last().text.contains(open)) << boxes.last().text.toStdString();
    }
    {
        // Second opening: the finished tip is gone from the text although its 720 still differs
        // from 36. The "Ja" must then touch only what was listed.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Änderungen an der Belegung"), vbYes);
        TG_Belegung_Pruefen();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_FALSE(boxes.last().text.contains(QStringLiteral("Q25A"))) << boxes.last().text.toStdString();
        EXPECT_TRUE(boxes.last().text.contains(open)) << boxes.last().text.toStdString();
    }
    const QString written = folder.readText(quarterPath("2021-Q1", "Tipp-Daten.txt"));
    EXPECT_TRUE(written.contains(QStringLiteral("2021;01;Q25A;10DW;720 ; ;"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("2021;02;Q25B;10DW;12  ;*;"))) << written.toStdString();
    {
        // The responder has no expected box. The open tip now matches its bookings at 12, and the
        // finished one has already been answered.
        kvtest::MessageBoxResponder boxes; // nothing left to ask
        TG_Belegung_Pruefen();
        EXPECT_EQ(boxes.count(), 0);
    }
    // Another 12 for week 1 raises the sum from 36 to 48. The earlier answer was given for 36, so
    // it no longer covers this difference and the finished tip is asked about again.
    folder.writeText(quarterPath("2021-Q1", "Buchungen.txt"), bookings + bookingLine("01", "22222-BB", "12", "") + "\r\n");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("2021-01-Q25A-10DW-720  --> 48"), vbNo);
        TG_Belegung_Pruefen();
        EXPECT_EQ(boxes.count(), 1);
    }
    g_MAIN_sProgrammIni.clear();
}

TEST_F(SyndicateFiles, QuarterSplitMovesTheNewQuarterAtTheCalendarBound)
{
    // Tuesday of week 40 of 2020: the calendar's fourth quarter begins on Monday 28.09.2020.
    kvtest::FixedClock clock(QDateTime(QDate(2020, 9, 29), QTime(9, 0)));
    setCalendar(clock.now());
    // The tables below are laid out for a split between 2020-Q3 and 2020-Q4, so the test stops
    // here if the calendar puts the date into another quarter.
    ASSERT_EQ(g_TG_sQuartalKennung, QStringLiteral("2020-Q4"));
    // Payments are divided by their date and bookings by their week, so each helper varies just
    // that field. 27.09.2020 is the Sunday before the bound and 28.09. the first day after it;
    // week 39 stays and weeks 40 and 53 move.
    const auto pay = [](const char* date) {
        return formatLine(Table::Payments, {QLatin1String(date), QStringLiteral("1-A"), QStringLiteral("PayPal"),
                                            QStringLiteral("10.00"), QStringLiteral("0.00")});
    };
    const auto book = [](const char* week) {
        return formatLine(Table::Bookings, {QStringLiteral("2020"), QLatin1String(week), QStringLiteral("1-A"), QStringLiteral("Q25A"),
                                            QStringLiteral("10DW"), QStringLiteral("12")});
    };
    folder.writeText(quarterPath("2020-Q3", "Einzahlungen.txt"), pay("2020.09.27") + "\r\n" + pay("2020.09.28") + "\r\n");
    folder.writeText(quarterPath("2020-Q3", "Buchungen.txt"), book("39") + "\r\n" + book("40") + "\r\n" + book("53") + "\r\n");
    folder.writeText(quarterPath("2020-Q3", "Tipp-Daten.txt"), QString());
    folder.writeText(quarterPath("2020-Q3", "VA-Daten.txt"), QString());
    folder.writeText(quarterPath("2020-Q3", "Mitspieler.txt"), QStringLiteral("M\r\n"));
    folder.writeText(quarterPath("2020-Q3", "Endsaldo.txt"), QStringLiteral("saldo\r\n"));
    // A bookings file already lies in the new quarter. The split replaces it, since the later
    // comparison expects the moved rows without "old".
    folder.writeText(quarterPath("2020-Q4", "Buchungen.txt"), QStringLiteral("old\r\n"));
    const QByteArray closingBookings = folder.readFile(quarterPath("2020-Q3", "Buchungen.txt"));
    {
        // "Nein" leaves the closing quarter's bookings byte for byte, yet the current quarter is
        // Q4 all the same. It is not remembered as done either: the next call asks again.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Sollen die Quartale 2020-Q3/2020-Q4 gesplittet werden?"), vbNo);
        TG_Quartal_Splitten();
    }
    EXPECT_EQ(g_TG_sQuartal, QStringLiteral("Q4"));
    EXPECT_EQ(folder.readFile(quarterPath("2020-Q3", "Buchungen.txt")), closingBookings);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("gesplittet werden?"), vbYes).expect(QStringLiteral("Fertig"));
        TG_Quartal_Splitten();
    }
    EXPECT_TRUE(g_TG_logQuartalGesplittet);
    // Whole files are compared, so a row that was lost, duplicated or left in both quarters would
    // show up.
    EXPECT_EQ(folder.readText(quarterPath("2020-Q3", "Einzahlungen.txt")), pay("2020.09.27") + "\r\n");
    EXPECT_EQ(folder.readText(quarterPath("2020-Q4", "Einzahlungen.txt")), pay("2020.09.28") + "\r\n");
    EXPECT_EQ(folder.readText(quarterPath("2020-Q3", "Buchungen.txt")), book("39") + "\r\n");
    EXPECT_EQ(folder.readText(quarterPath("2020-Q4", "Buchungen.txt")), book("40") + "\r\n" + book("53") + "\r\n");
    // The members list and the balance are taken over whole rather than divided by date, and the
    // closing Endsaldo becomes the opening Beginnsaldo under its new name.
    EXPECT_EQ(folder.readText(quarterPath("2020-Q4", "Mitspieler.txt")), QStringLiteral("M\r\n"));
    EXPECT_EQ(folder.readText(quarterPath("2020-Q4", "Beginnsaldo.txt")), QStringLiteral("saldo\r\n"));
    EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/_Marvento/KV3-TG-Verwaltung/2020-Q4/PDF")));

    // Opening the first quarter takes the new year's weeks out of the old year's fourth.
    const SplitPlan q1 = splitPlan(2021, 1);
    EXPECT_EQ(q1.closingTag, QStringLiteral("2020-Q4"));
    EXPECT_TRUE(movesToOpeningQuarter(QStringLiteral("2021;01;x"), false, q1));
    EXPECT_FALSE(movesToOpeningQuarter(QStringLiteral("2020;53;x"), false, q1));
}

// The syndicate's tables lie in a folder the other members write into too: a note of renames
// dropped there never deletes or replaces a file of the manager, the tables are saved, and the
// manager hears of the note once.
TEST_F(SyndicateFiles, ANoteDroppedIntoTheSyndicateFolderHarmsNoFileOfTheManager)
{
    const QString tables = folder.file(QStringLiteral("KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1"));
    // The note is written below with a plain QFile, which does not create missing folders, so the
    // folder has to exist first.
    ASSERT_TRUE(platform::createFolder(tables));
    folder.writeText(QStringLiteral("TIPPS/MEIN.TIPP"), QStringLiteral("meine Reihen"));
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), QStringLiteral("[A]\r\nk=1\r\n"));
    folder.writeText(QStringLiteral("INI/.KelvoraIII.INI.~kvsetQq1234"), QStringLiteral("fremd"));
    const QByteArray tip = QFile::encodeName(folder.file(QStringLiteral("TIPPS/MEIN.TIPP")));
    const QByteArray ini = QFile::encodeName(folder.file(QStringLiteral("INI/KelvoraIII.INI")));
    // The entries are separated by NUL bytes: "J" with the path of the tip file, "F" with the
    // foreign file and the ini as a pair, then "E". The NULs are appended as single characters
    // because a string literal would end at the first one. The paths are encoded as file names, in
    // the byte form the file system uses.
    const QByteArray note = QByteArray("J") + '\0' + tip + '\0' + "F" + '\0' + QFile::encodeName(folder.file(QStringLiteral("INI/.KelvoraIII.INI.~kvsetQq1234")))
                            + '\0' + ini + '\0' + "E" + '\0';
    const QString notePath = tables + QStringLiteral("/.~kvset.~kvQq1234.set");
    {
        QFile f(notePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(note);
    }
    const QString bookings = tables + QStringLiteral("/2021-Q1-Buchungen.txt");
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral(".~kvset.~kvQq1234.set"));
    // The note lies beside the table being saved, so both saves come across it. Both must succeed,
    // but the box is expected once. Processing events after each save delivers anything posted
    // meanwhile, so a second message would be counted.
    for (int save = 0; save < 2; ++save) {
        EXPECT_TRUE(writeTableOrTell(bookings, {bookingLine(QStringLiteral("01"), QStringLiteral("1-A"), QStringLiteral("1"), QStringLiteral("0"))},
                                     QStringLiteral("Buchungen")));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("nichts davon ausgeführt")));
    EXPECT_EQ(folder.readText(QStringLiteral("TIPPS/MEIN.TIPP")), QStringLiteral("meine Reihen"));
    EXPECT_EQ(folder.readText(QStringLiteral("INI/KelvoraIII.INI")), QStringLiteral("[A]\r\nk=1\r\n"));
    // The note is neither carried out nor removed; it stays where it was dropped.
    EXPECT_TRUE(QFile::exists(notePath));
    // The second save replaced the table instead of appending to it, so one row is left.
    EXPECT_EQ(readTable(bookings, Table::Bookings).lines.size(), 1);
}

// Amounts wider than their field keep every digit through a write and a read.
TEST_F(SyndicateFiles, LongAmountsKeepTheirLeadingDigits)
{
    const QString path = folder.file(quarterPath(QStringLiteral("2021-Q1"), QStringLiteral("Einzahlungen.txt")));
    platform::createFolder(QFileInfo(path).absolutePath());
    // The amounts use dots between thousands and a comma before the cents, so "-1.234,56" must
    // come back as -123456 cents.
    const struct {
        const char* amount;
        qint64 cents;
    } cases[] = {{"2.832.000,00", 283200000}, {"12.345.678,90", 1234567890}, {"-1.234,56", -123456}};
    QStringList lines;
    for (const auto& c : cases)
        lines << formatLine(Table::Payments, {QStringLiteral("2021.01.05"), QStringLiteral("10001-MG"), QStringLiteral("Überweisung KRB"),
                                              QLatin1String(c.amount), QStringLiteral("0,00")});
    ASSERT_TRUE(writeTable(path, lines));
    const TableFile read = readTable(path, Table::Payments);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(read.lines.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Trimming removes the padding of the field, not digits. Comparing the text as well as the
        // cents also catches a lost leading digit or separator.
        EXPECT_EQ(splitLine(read.lines[i])[3].trimmed(), QLatin1String(cases[i].amount));
        EXPECT_EQ(parseCents(splitLine(read.lines[i])[3]), cases[i].cents) << cases[i].amount;
    }
}

// A set of the syndicate's files (a week's three tip lists) killed among its renames is whole
// once a syndicate window sets up the week, before anything of it is read.
TEST_F(SyndicateFiles, ASetKilledAmongItsRenamesIsWholeWhenTheWeekIsSetUp)
{
    // The clock stands in week 2 while the damaged set lies in the week-1 folder, so setting up a
    // week has to repair the folder of the previous week too.
    kvtest::FixedClock clock(QDateTime(QDate(2021, 1, 12), QTime(9, 0)));
    const QString week = QStringLiteral("KV3-TG/_Marvento/2021-01-KV3-TG/");
    std::vector<std::pair<QString, QByteArray>> set;
    for (const char* name : {"2021-01-EGO-ALLE.TXT", "2021-01-EGO-KVTG.TXT", "2021-01-EGO-MEGA.TXT"}) {
        folder.writeFile(week + QLatin1String(name), "alt");
        set.emplace_back(folder.file(week + QLatin1String(name)), "neu");
    }
    EXPECT_EQ(kvtest::inChild([&] {
                  platform::setPoolThreadLimit(1);
                  int renames = 0;
                  // The hook counts the renames of the lists themselves and skips paths containing
                  // ".set.". At the second one it ends the child with _exit, which runs no
                  // destructors or exit handlers, so nothing gets tidied up, much as in a killed
                  // process. A child that got through would return 0 and fail the comparison with
                  // 9.
                  platform::setFileFaultForTest([&](platform::FileStep step, const QString& path) {
                      if (step == platform::FileStep::Rename && !path.contains(QStringLiteral(".set.")) && ++renames == 2)
                          ::_exit(9);
                      return 0;
                  });
                  platform::writeFilesTogether(set);
                  return 0;
              }),
              9);
    // Proves that the set really was left half done: the last list still holds its old content
    // before the week is set up.
    ASSERT_EQ(folder.readFile(week + QStringLiteral("2021-01-EGO-MEGA.TXT")), QByteArray("alt"));
    {
        kvtest::MessageBoxResponder boxes;
        // Which questions the set-up asks does not matter here, so any box is answered with
        // "Nein".
        boxes.allowAny(vbNo);
        TG_Woche_Und_Quartal_Einrichten();
    }
    // The set holds absolute paths while readFile takes them relative to the folder, hence the
    // conversion.
    for (const auto& [path, bytes] : set)
        EXPECT_EQ(folder.readFile(QDir(folder.path()).relativeFilePath(path)), bytes) << path.toStdString();
    // Names that begin with a dot are listed only with QDir::Hidden. Without it, leftover working
    // files of that kind would go unnoticed.
    EXPECT_TRUE(QDir(folder.file(week)).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral("~kv")).isEmpty());
}
