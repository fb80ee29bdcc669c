// The syndicate's calendar, tables, booking rules, roll-over, share operations, quarter split
// and merge, without windows.
#include "core/main_state.h"
#include "platform/path_resolver.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "syndicate/booking_rules.h"
#include "syndicate/member_folders.h"
#include "syndicate/part_merge.h"
#include "syndicate/quarter_split.h"
#include "syndicate/share_operations.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "syndicate/weekly_rollover.h"

#include <gtest/gtest.h>

using namespace syndicate;

namespace {

// Builds one booking row of 13 columns. Columns 2 to 6 hold member key, tip name, kind, count and
// mark, and column 12 the note in next; the tests below address them by index. The kind is 13DW
// whatever the name, so a 10DW or 12DW seen later must come from the code under test.
QStringList booking(const QString& kennung, const QString& name, const QString& count, const QString& mark = QString(),
                    const QString& next = QString(), const QString& week = QStringLiteral("02"))
{
    return {QStringLiteral("2021"), week, kennung, name, QStringLiteral("13DW"), count, mark, QStringLiteral("E-MAIL"),
            QStringLiteral("12.01.2021"), QStringLiteral("10:00:00"), QStringLiteral("2029"), QStringLiteral("52"), next};
}

// Builds one tip row of 15 columns. The parameter open takes "*" for an open tip and an empty
// string for a closed one. The count comes after it because most callers leave it at 0, although
// in the row it stands before the marker.
QStringList tip(const QString& name, const QString& kind, const QString& open, const QString& count = QStringLiteral("0"),
                const QString& week = QStringLiteral("02"))
{
    QStringList t{QStringLiteral("2021"), week, name, kind, count, open};
    // Columns 6 to 9 are plain numbers; column 9 is the one the width test below knows as
    // TrfRang4.
    for (int i = 0; i < 4; ++i)
        t << QStringLiteral("0");
    // Columns 10 to 14 are amounts and carry a decimal comma.
    for (int i = 0; i < 5; ++i)
        t << QStringLiteral("0,00");
    return t;
}

} // namespace

// setCalendar derives year, week, quarter tag and previous week from one date and leaves them in
// the g_TG_ globals, which this test then reads. The year belongs to the week, not to the date, so
// around New Year it can differ from the calendar year. Quarters change with whole weeks: week 16
// still counts as Q1, week 17 begins Q2, week 27 Q3 and week 40 Q4.
TEST(SyndicateCalendar, WeeksQuartersAndTheTurnOfTheYear)
{
    struct Case {
        QDate day;
        const char* year;
        // Weeks are compared as text, so the leading zero in "01" is part of the expected value.
        const char* week;
        const char* tag;
        const char* prevYear;
        const char* prevWeek;
    };
    const Case cases[] = {
        {QDate(2023, 4, 23), "2023", "16", "2023-Q1", "2023", "15"},
        {QDate(2023, 4, 24), "2023", "17", "2023-Q2", "2023", "16"},
        {QDate(2023, 7, 2), "2023", "26", "2023-Q2", "2023", "25"},
        {QDate(2023, 7, 3), "2023", "27", "2023-Q3", "2023", "26"},
        {QDate(2023, 10, 1), "2023", "39", "2023-Q3", "2023", "38"},
        {QDate(2023, 10, 2), "2023", "40", "2023-Q4", "2023", "39"},
        {QDate(2021, 1, 1), "2020", "53", "2020-Q4", "2020", "52"},   // 1 January in week 53
        {QDate(2024, 12, 30), "2025", "01", "2025-Q1", "2024", "52"}, // 30 December in week 1
        {QDate(2021, 1, 4), "2021", "01", "2021-Q1", "2020", "53"},
        {QDate(2021, 1, 11), "2021", "02", "2021-Q1", "2021", "01"},  // Monday ...
        {QDate(2021, 1, 17), "2021", "02", "2021-Q1", "2021", "01"},  // ... and its Sunday
    };
    // With an empty base path the folders begin at KV3-TG/, as the path checks after the loop
    // expect. The path is a global that another test may have set, and it has to be cleared before
    // setCalendar runs.
    g_TG_sDropBoxPfad.clear();
    for (const Case& c : cases) {
        setCalendar(QDateTime(c.day, QTime(9, 0)));
        EXPECT_EQ(g_TG_sAktJahr, QLatin1String(c.year)) << c.day.toString().toStdString();
        EXPECT_EQ(g_TG_sAktWoche, QLatin1String(c.week)) << c.day.toString().toStdString();
        EXPECT_EQ(g_TG_sQuartalKennung, QLatin1String(c.tag)) << c.day.toString().toStdString();
        // Year and week are joined for one comparison: for 4 January 2021 the text must be 202053,
        // so both have to step back together.
        EXPECT_EQ(g_TG_sVorJahr + g_TG_sVorWoche, QLatin1String(c.prevYear) + QLatin1String(c.prevWeek));
    }
    // The paths are those left by the last case, 17 January 2021, hence 2021-Q1. A case appended
    // to the table with another quarter would change the expected file name.
    EXPECT_EQ(g_TG_sTGOrdner, QStringLiteral("KV3-TG/"));
    EXPECT_EQ(g_TG_sDateiBuchungen, QStringLiteral("KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-Buchungen.txt"));
    // Week 2 of 2021 starts on Monday 11 January, so its Friday is four days later, the 15th.
    EXPECT_EQ(fridayOfWeek(2021, 2), QDate(2021, 1, 15));
    EXPECT_EQ(fridayOfWeek(2040, 30), QDate(2040, 7, 27)); // no end year
}

// Payments are stored with the date as year.month.day and a decimal point, but shown as
// day.month.year with a decimal comma. Loading and writing must be exact inverses, otherwise each
// save would alter rows that nobody edited.
TEST(SyndicateTables, PaymentsMembersAndTipDataRoundTrip)
{
    kvtest::TempProgramFolder folder(false);
    const QString paymentLine = formatLine(Table::Payments, {QStringLiteral("2023.01.31"), QStringLiteral("12345-AB"),
                                                             QStringLiteral("PayPal"), QStringLiteral("100.00"),
                                                             QStringLiteral("0.00")});
    folder.writeText(QStringLiteral("p.txt"), paymentLine + QStringLiteral("\r\n"));
    const TableFile p = readTable(folder.file(QStringLiteral("p.txt")), Table::Payments);
    ASSERT_TRUE(p.ok);
    // The empty second argument sets no filter, so the payment is shown although no member key was
    // given.
    TableView v = loadPayments(p, QString());
    ASSERT_EQ(v.rows.size(), 1u);
    EXPECT_EQ(v.rows[0][0], QStringLiteral("31.01.2023"));
    EXPECT_EQ(v.rows[0][3], QStringLiteral("100,00"));
    QString error;
    // The written line must equal the line read, character for character, padding included.
    EXPECT_EQ(paymentLines(v.rows, v.heldBack, &error).value(), QStringList{paymentLine});
    // A currency sign and thousands separators are no part of the stored amount.
    v.rows[0][3] = QStringLiteral("1.100,00 €");
    // The amount field starts at offset 56 and is 12 wide. It is right-aligned: 1100.00 has seven
    // characters, so five blanks come first.
    EXPECT_EQ(paymentLines(v.rows, {}, &error)->at(0).mid(56, 12), QStringLiteral("     1100.00"));
    // Refused are an empty amount, a comma without decimals, plain text, and points that do not
    // separate groups of three digits.
    for (const char* bad : {"", "100,", "abc", "1.00.0"}) {
        v.rows[0][3] = QLatin1String(bad);
        // One bad amount yields no lines at all instead of a shortened list, and the message names
        // the row, counted from 1.
        EXPECT_FALSE(paymentLines(v.rows, {}, &error)) << bad;
        EXPECT_TRUE(error.contains(QStringLiteral("Zeile 1"))) << bad;
    }

    TableFile m;
    // The last of the 12 member fields goes in as 12.5, is shown as 12,50 € and is written back as
    // 12.50. The view thus fixes two decimals, and the currency sign is dropped again on writing.
    m.lines << formatLine(Table::Members, {QStringLiteral("12345-AB"), QStringLiteral("Herrn"), QStringLiteral("von der Au"),
                                           QStringLiteral("Jörg"), QString(), QStringLiteral("1"), QStringLiteral("0"),
                                           QString(), QStringLiteral("DE"), QString(), QString(), QStringLiteral("12.5")});
    const TableView mv = loadMembers(m);
    EXPECT_EQ(mv.rows[0][2], QStringLiteral("von der Au")); // inner blanks kept
    EXPECT_EQ(mv.rows[0][11], QStringLiteral("12,50 €"));
    // Unlike the payment amount, this field is left-aligned: five characters followed by five
    // blanks make its width of 10.
    EXPECT_EQ(memberLines(mv.rows, &error)->at(0).right(10), QStringLiteral("12.50     "));
    // A member line has a fixed length. A changed field width shows up here even if the values
    // still read correctly.
    EXPECT_EQ(memberLines(mv.rows, &error)->at(0).size(), 191);

    // The tip count begins at offset 18 and is filled with blanks on the right to four characters.
    EXPECT_EQ(formatLine(Table::TipData, tip(QStringLiteral("Q25A"), QStringLiteral("10DW"), QStringLiteral("*"),
                                             QStringLiteral("12"))).mid(18, 4),
              QStringLiteral("12  "));
    EXPECT_EQ(formatLine(Table::Bookings, booking(QStringLiteral("1-A"), QStringLiteral("Q25A"), QStringLiteral("12"))).size(), 81);
}

// loadBookings splits a table into the rows shown and the lines held back. Saving has to join both
// again, or a filtered view would delete the bookings it does not show.
TEST(SyndicateTables, BookingsViewFooterAndSaveGuard)
{
    TableFile f;
    // Three bookings belong to week 02 and one to week 01. Each line gets two leading blanks to
    // show that held-back lines are trimmed.
    for (const QStringList& b : {booking(QStringLiteral("11111-AA"), QStringLiteral("Q25A"), QStringLiteral("12")),
                                 booking(QStringLiteral("22222-BB"), QStringLiteral("Q25A"), QStringLiteral("24")),
                                 booking(QStringLiteral("11111-AA"), QStringLiteral("Q36A"), QStringLiteral("12")),
                                 booking(QStringLiteral("11111-AA"), QStringLiteral("Q36A"), QStringLiteral("12"), {}, {},
                                         QStringLiteral("01"))})
        f.lines << QStringLiteral("  ") + formatLine(Table::Bookings, b);
    // An empty member key selects everybody in the week, so only the week 01 booking stays out: 12
    // + 24 + 12 = 48 rows.
    const TableView all = loadBookings(f, QStringLiteral("2021"), QStringLiteral("02"), QString());
    EXPECT_EQ(all.rows.size(), 3u);
    EXPECT_EQ(bookedRows(all.rows), 48);
    // The stake is two thirds per row: 48 * 2 / 3 = 32,00. For a single row 0,666... becomes 0,67.
    EXPECT_EQ(centsGerman(stakeCents(48)), QStringLiteral("32,00"));
    // The stake is rounded to the cent, not cut.
    for (const auto& [rows, stake] : std::vector<std::pair<qint64, QString>>{
             {1, QStringLiteral("0,67")}, {2, QStringLiteral("1,33")}, {5, QStringLiteral("3,33")},
             {7, QStringLiteral("4,67")}, {12, QStringLiteral("8,00")}, {1001, QStringLiteral("667,33")},
             {1003, QStringLiteral("668,67")}})
        EXPECT_EQ(centsGerman(stakeCents(rows)), stake) << rows;
    // With the filter on one member, one row is shown. The other two of week 02 and the one of
    // week 01 are held back, three lines in all.
    const TableView one = loadBookings(f, QStringLiteral("2021"), QStringLiteral("02"), QStringLiteral("22222-BB"));
    ASSERT_EQ(one.rows.size(), 1u);
    ASSERT_EQ(one.heldBack.size(), 3);
    EXPECT_FALSE(one.heldBack[0].startsWith(QLatin1Char(' '))); // trimmed at both ends
    // One shown row plus three held-back lines give back the four lines of the table.
    EXPECT_EQ(bookingLines(one.rows, one.heldBack).size(), 4);

    // The guard stops a save that would shrink the table too far. Against 25 lines, 20 still pass
    // and 19 do not, so these two calls pin the limit from both sides.
    EXPECT_TRUE(bookingSaveAllowed(20, 25));
    EXPECT_FALSE(bookingSaveAllowed(19, 25));
    EXPECT_TRUE(bookingSaveAllowed(19, 4)); // a young table grows
}

// One damaged line makes the whole table unreadable: ok is false and lines stays empty, so a
// caller cannot go on with the part before the damage.
TEST(SyndicateTables, DamagedLineIsRefusedNamingFileAndLine)
{
    kvtest::TempProgramFolder folder(false);
    const QString good = formatLine(Table::Bookings, booking(QStringLiteral("1-A"), QStringLiteral("Q25A"), QStringLiteral("12")));
    folder.writeText(QStringLiteral("b.txt"), good + QStringLiteral("\r\n\r\n2021;2x;kaputt\r\n"));
    const TableFile f = readTable(folder.file(QStringLiteral("b.txt")), Table::Bookings);
    EXPECT_FALSE(f.ok);
    EXPECT_TRUE(f.lines.isEmpty());
    EXPECT_TRUE(f.error.contains(QStringLiteral("b.txt"))) << f.error.toStdString();
    EXPECT_TRUE(f.error.contains(QStringLiteral("Zeile 3"))) << f.error.toStdString();
}

// Lines the writer would cut, or numbers beyond their field, are refused on reading: a saved
// table would lose characters, a statement would overrun its sums.
TEST(SyndicateTables, FieldsBeyondTheirWidthAreRefused)
{
    kvtest::TempProgramFolder folder(false);
    const QString draw = formatLine(Table::DrawData, {QStringLiteral("2021"), QStringLiteral("08"), QStringLiteral("27.02.2021"),
                                                      QStringLiteral("28.02.2021"), QStringLiteral("26.02.2021"), QStringLiteral("02.03.2021"),
                                                      QString(), QStringLiteral("12.345,60"), QStringLiteral("1.001,00"),
                                                      QStringLiteral("33,30"), QStringLiteral("1.234,50")});
    const QString member = formatLine(Table::Members, {QStringLiteral("10001-AA"), QStringLiteral("Herrn"), QStringLiteral("Muster"),
                                                       QStringLiteral("Max"), QString(), QStringLiteral("1"), QStringLiteral("1"),
                                                       QString(), QString(), QString(), QString(), QStringLiteral("12.50")});
    const QString payment = formatLine(Table::Payments, {QStringLiteral("2021.01.06"), QStringLiteral("10001-AA"),
                                                         QStringLiteral("Einzahlung"), QStringLiteral("12.345.678,90"), QStringLiteral("0.35")});
    const QString tipData = formatLine(Table::TipData, tip(QStringLiteral("Q25A"), QStringLiteral("13DW"), QString(), QStringLiteral("720")));
    const QString booked = formatLine(Table::Bookings, booking(QStringLiteral("10001-AA"), QStringLiteral("Q25A"), QStringLiteral("12")));
    // Swaps one field and joins the parts without going through formatLine, which would fit the
    // text to its column and so remove the excess length the test needs.
    auto replaced = [](QString line, int field, const QString& text) {
        QStringList f = splitLine(line);
        f[field] = text;
        return f.join(QLatin1Char(';'));
    };
    const struct {
        Table table;
        QString good, hostile;
        const char* why;
    } cases[] = {
        {Table::DrawData, draw, QLatin1Char(' ') + draw, "Feld \"VA-Jahr\" ist länger als 4 Zeichen (\" 2021\")"},
        {Table::Members, member, QLatin1Char(' ') + member, "Feld \"Kennung\" ist länger als 8 Zeichen (\" 10001-AA\")"},
        {Table::Members, member, replaced(member, 2, QString(300, QLatin1Char('M'))), "Feld \"Familienname\" ist länger als 20 Zeichen"},
        {Table::Payments, payment, replaced(payment, 3, QStringLiteral("999999999999999,99")),
         "Feld \"Betrag\" hat mehr als 12 Ziffern (\"999999999999999,99\")"},
        {Table::DrawData, draw, replaced(draw, 10, QStringLiteral("99.999.999.999,99")),
         "Feld \"4.Rang\" hat mehr als 7 Ziffern (\"99.999.999.999,99\")"},
        {Table::TipData, tipData, replaced(tipData, 9, QStringLiteral("9999999")), "Feld \"TrfRang4\" ist länger als 3 Zeichen"},
        {Table::Bookings, booked, replaced(booked, 5, QStringLiteral("999999999999999")), "Feld \"AnzTipps\" hat mehr als 4 Ziffern"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hostile.toStdString());
        // The good line is read twice first. This proves that the later refusal comes from the
        // changed line and not from the table or its format.
        folder.writeText(QStringLiteral("t.txt"), c.good + QStringLiteral("\r\n") + c.good + QStringLiteral("\r\n"));
        EXPECT_TRUE(readTable(folder.file(QStringLiteral("t.txt")), c.table).ok); // what the writer writes reads
        folder.writeText(QStringLiteral("t.txt"), c.good + QStringLiteral("\r\n") + c.hostile + QStringLiteral("\r\n"));
        const TableFile f = readTable(folder.file(QStringLiteral("t.txt")), c.table);
        EXPECT_FALSE(f.ok);
        EXPECT_TRUE(f.lines.isEmpty());
        // The expected text contains umlauts, so it is decoded as UTF-8 before the comparison.
        EXPECT_TRUE(f.error.contains(QStringLiteral("t.txt ist in Zeile 2 beschädigt: ") + QString::fromUtf8(c.why))) << f.error.toStdString();
    }
}

// From Friday 02.10.2020 the next row moves on one week, to Friday 09.10.2020 in week 41, and adds
// the Tuesday after it, 13.10.2020.
TEST(SyndicateTables, NewDrawRowFollowsTheLastHandInDate)
{
    EXPECT_EQ(drawRowAfter(QStringLiteral("02.10.2020")).value(),
              (QStringList{QStringLiteral("2020"), QStringLiteral("41"), QStringLiteral("09.10.2020"), QStringLiteral("13.10.2020")}));
    // A text that is no date gives an empty result, not a row with invented dates.
    EXPECT_FALSE(drawRowAfter(QStringLiteral("kein Datum")));
}

// A compound booking is spread over the open tips it stands for. A name such as Q25V covers the
// open tips beginning with Q25, KV3S the eight tips given below. Each part takes over the kind of
// its tip and keeps the letter V or S as its mark.
TEST(BookingRules, KindsAndCompoundBookings)
{
    const std::vector<QStringList> tips = {tip(QStringLiteral("Q25A"), QStringLiteral("10DW"), QStringLiteral("*")),
                                           tip(QStringLiteral("Q25B"), QStringLiteral("10DW"), QStringLiteral("*")),
                                           tip(QStringLiteral("Q25C"), QStringLiteral("10DW"), QStringLiteral("*")),
                                           tip(QStringLiteral("Q36A"), QStringLiteral("13DW"), QStringLiteral("*")),
                                           tip(QStringLiteral("Q57A"), QStringLiteral("13DW"), QString()),
                                           tip(QStringLiteral("TGBO"), QStringLiteral("13DW"), QStringLiteral("*"))};
    // 36 rows over the three open Q25 tips give 12 each. The booking says 13DW, but the parts must
    // carry 10DW from the tip rows.
    auto split = splitCompoundBooking(booking(QStringLiteral("1-A"), QStringLiteral("Q25V"), QStringLiteral("36")), tips);
    ASSERT_EQ(split.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(split[i][3], QStringLiteral("Q25") + QChar(char16_t(u'A' + i)));
        EXPECT_EQ(split[i][4], QStringLiteral("10DW"));
        EXPECT_EQ(split[i][5], QStringLiteral("12"));
        EXPECT_EQ(split[i][6], QStringLiteral("V"));
    }
    // The divisor is the number of matching tip rows, here five rows of the same name: 12 / 5 =
    // 2,4, written without a trailing zero.
    std::vector<QStringList> five(5, tip(QStringLiteral("Q25A"), QStringLiteral("10DW"), QStringLiteral("*")));
    split = splitCompoundBooking(booking(QStringLiteral("1-A"), QStringLiteral("Q25V"), QStringLiteral("12")), five);
    ASSERT_EQ(split.size(), 5u);
    EXPECT_EQ(split[0][5], QStringLiteral("2,4"));
    // Q57A is the only tip of its family and is not open, so nothing is left to book and the
    // result is empty.
    EXPECT_TRUE(splitCompoundBooking(booking(QStringLiteral("1-A"), QStringLiteral("Q57V"), QStringLiteral("12")), tips).empty());
    std::vector<QStringList> eight(8, tip(QStringLiteral("Q36A"), QStringLiteral("13DW"), QStringLiteral("*")));
    split = splitCompoundBooking(booking(QStringLiteral("1-A"), QStringLiteral("KV3S"), QStringLiteral("24")), eight);
    ASSERT_EQ(split.size(), 8u);
    EXPECT_EQ(split[7][5], QStringLiteral("3"));
    EXPECT_EQ(split[7][6], QStringLiteral("S"));
    // Column 12 was empty in the booking but is 0 in the parts.
    EXPECT_EQ(split[7][12], QStringLiteral("0"));
    // Shares that do not divide evenly keep two decimals and still add up.
    split = splitCompoundBooking(booking(QStringLiteral("1-A"), QStringLiteral("Q25V"), QStringLiteral("10")), tips);
    // 10 / 3 is rounded down to 3,33, and the missing 0,01 goes to the first part: 3,34 + 3,33 +
    // 3,33 = 10.
    EXPECT_EQ((QStringList{split[0][5], split[1][5], split[2][5]}), (QStringList{"3,34", "3,33", "3,33"}));

    struct KindCase {
        const char* name;
        const char* kind;
    };
    for (const KindCase& k : {KindCase{"MEGA", "11DW"}, KindCase{"Q25K", "13DW"}, KindCase{"Q36C", "12DW"}}) {
        QStringList b = booking(QStringLiteral("1-A"), QLatin1String(k.name), QStringLiteral("12"));
        // All cases start from 12DW, so MEGA and Q25K have to be changed while Q36C has to end up
        // with the same kind.
        b[4] = QStringLiteral("12DW");
        applyKindRule(b);
        EXPECT_EQ(b[4], QLatin1String(k.kind)) << k.name;
    }
}

// checkBookings adds up the week for each tip from two sources: the lines held back by the view
// and the rows being edited. It matches them by tip name, and the results follow the order of the
// tip rows.
TEST(BookingRules, CheckSumsTheWeekPerTipByName)
{
    const std::vector<QStringList> tipRows = {tip(QStringLiteral("Q36A"), QStringLiteral("13DW"), QString(), QStringLiteral("96")),
                                              tip(QStringLiteral("Q25A"), QStringLiteral("10DW"), QStringLiteral("*")),
                                              tip(QStringLiteral("TGBO"), QStringLiteral("13DW"), QString())};
    const QStringList heldBack = {formatLine(Table::Bookings, booking(QStringLiteral("22222-BB"), QStringLiteral("Q25A"), QStringLiteral("24"))),
                                  formatLine(Table::Bookings, booking(QStringLiteral("22222-BB"), QStringLiteral("Q36A"), QStringLiteral("108")))};
    const std::vector<QStringList> rows = {booking(QStringLiteral("11111-AA"), QStringLiteral("Q25A"), QStringLiteral("12")),
                                           booking(QStringLiteral("11111-AA"), QStringLiteral("Q25A"), QStringLiteral("6"))};
    const CheckResult r = checkBookings(tipRows, QStringLiteral("2021"), QStringLiteral("02"), heldBack, rows);
    // Three tip rows go in and two come out, since TGBO is not part of the check.
    ASSERT_EQ(r.tips.size(), 2u);
    EXPECT_EQ(r.tips[0].name, QStringLiteral("Q36A"));
    EXPECT_FALSE(r.tips[0].open);
    // The 108 comes from the held-back booking alone; the count of 96 stored in the tip row does
    // not enter the sum.
    EXPECT_EQ(r.tips[0].booked, 108);
    // 24 held back plus 12 and 6 from the edited rows.
    EXPECT_EQ(r.tips[1].booked, 42);
    // Five shares of 2,4 rows count 12, not 10.
    std::vector<QStringList> fifths(5, booking(QStringLiteral("1-A"), QStringLiteral("Q25A"), QStringLiteral("2,4")));
    EXPECT_EQ(checkBookings(tipRows, QStringLiteral("2021"), QStringLiteral("02"), {}, fifths).tips[1].booked, 12);
    // With TGBO as the only tip row there is nothing to check, which anyTip reports as false.
    EXPECT_FALSE(checkBookings({tipRows[2]}, QStringLiteral("2021"), QStringLiteral("02"), {}, rows).anyTip);
}

// Covers three operations on booking rows. The time is passed in, so the date and time columns can
// be compared with fixed texts.
TEST(ShareOperations, StandingOrdersJackpotReturnAndLeaderTopUp)
{
    const QDateTime now(QDate(2021, 1, 12), QTime(14, 30, 5));
    // One standing order of 6 becomes nine bookings, one per tip name, the Q25 rows with 10DW. The
    // count column holds 6 and the mark F6, and DA takes the place of E-MAIL.
    const auto rows = standingOrderRows(QStringLiteral("12345-AB"), 6, QStringLiteral("2021"), QStringLiteral("02"), now);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[2][3], QStringLiteral("Q25C"));
    EXPECT_EQ(rows[2][4], QStringLiteral("10DW"));
    EXPECT_EQ(rows[3][4], QStringLiteral("13DW"));
    EXPECT_EQ(rows[8][3], QStringLiteral("KTRA"));
    EXPECT_EQ(rows[8][5], QStringLiteral("6"));
    EXPECT_EQ(rows[8][6], QStringLiteral("F6"));
    EXPECT_EQ(rows[8][7], QStringLiteral("DA"));
    EXPECT_EQ(rows[8][8], QStringLiteral("12.01.2021"));
    EXPECT_EQ(rows[8][9], QStringLiteral("14:30:05"));
    EXPECT_EQ(rows[8][10], QStringLiteral("2029"));

    // The number after JP is the new count, not an amount to subtract: JP 12 turns 24 into 12, and
    // JP 0 removes the row, which subtraction would have left at 12. The row without a note stays
    // as it is.
    std::vector<QStringList> jp = {booking(QStringLiteral("1-A"), QStringLiteral("Q25A"), QStringLiteral("24"), {}, QStringLiteral("JP 12")),
                                   booking(QStringLiteral("1-A"), QStringLiteral("Q25B"), QStringLiteral("12"), {}, QStringLiteral("JP 0")),
                                   booking(QStringLiteral("1-A"), QStringLiteral("Q25C"), QStringLiteral("12"))};
    returnJackpotShares(jp);
    ASSERT_EQ(jp.size(), 2u);
    EXPECT_EQ(jp[0][5], QStringLiteral("12"));
    // The note is cleared once it has been carried out, so a second run would not apply it again.
    EXPECT_TRUE(jp[0][12].isEmpty());
    EXPECT_EQ(jp[1][3], QStringLiteral("Q25C"));

    // The leader fills the others' rows up to a multiple of 12 but takes at least 8. For 40 that
    // is 8, making 48. For 41 the 7 missing to 48 are too few, so it is 19, making 60. Where
    // nothing is missing, as with 36 or 0, it is a full 12.
    EXPECT_EQ(leaderTopUp(40), 8);
    EXPECT_EQ(leaderTopUp(41), 19);
    EXPECT_EQ(leaderTopUp(36), 12);
    EXPECT_EQ(leaderTopUp(0), 12);
    // Paired by name, whatever the order of the grids.
    std::vector<QStringList> leader = {booking(QStringLiteral("00001-YV"), QStringLiteral("Q36A"), QStringLiteral("4")),
                                       booking(QStringLiteral("00001-YV"), QStringLiteral("Q25A"), QStringLiteral("2"))};
    // The tip counts include the leader's own rows, which must come off first: Q36A has 45 - 4 =
    // 41 from others and Q25A 42 - 2 = 40. The result replaces the leader's old count. Q57A has no
    // leader row yet, so one is appended with 12.
    topUpLeader(leader, {tip(QStringLiteral("Q25A"), QStringLiteral("10DW"), QStringLiteral("*"), QStringLiteral("42")),
                         tip(QStringLiteral("Q36A"), QStringLiteral("13DW"), QStringLiteral("*"), QStringLiteral("45")),
                         tip(QStringLiteral("Q57A"), QStringLiteral("13DW"), QStringLiteral("*"), QStringLiteral("0"))},
                QStringLiteral("00001-YV"), QStringLiteral("2021"), QStringLiteral("02"), now);
    ASSERT_EQ(leader.size(), 3u);
    EXPECT_EQ(leader[0][5], QStringLiteral("19")); // others 41
    EXPECT_EQ(leader[1][5], QStringLiteral("8"));  // others 40
    EXPECT_EQ(leader[2][3], QStringLiteral("Q57A"));
    EXPECT_EQ(leader[2][5], QStringLiteral("12"));
}

// Bookings marked V on a part that is dropped are moved to the remaining parts of the same family.
// The total is kept apart from rounding: C of three Q36 parts goes to A and B, and B of two Q57
// parts goes to A.
TEST(PartMerge, FamilySharesMoveOntoOtherParts)
{
    // Lines are built with formatLine, so input and expected output have the same padding and can
    // be compared as whole strings.
    const auto line = [](const QString& name, const QString& count, const QString& mark, const QString& week = QStringLiteral("02")) {
        return formatLine(Table::Bookings, booking(QStringLiteral("1-A"), name, count, mark, {}, week));
    };
    // Besides the lines to be moved, the input holds ones that must stay: another family, Q57B
    // without the V mark, and Q36C from week 01. The empty line is dropped.
    const QStringList in = {line(QStringLiteral("Q25A"), QStringLiteral("12"), QString()), QString(),
                            line(QStringLiteral("Q36C"), QStringLiteral("12"), QStringLiteral("V")),
                            line(QStringLiteral("Q36C"), QStringLiteral("5"), QStringLiteral("V")),
                            line(QStringLiteral("Q57B"), QStringLiteral("6"), QStringLiteral("V")),
                            line(QStringLiteral("Q57B"), QStringLiteral("6"), QString()),
                            line(QStringLiteral("Q36C"), QStringLiteral("12"), QStringLiteral("V"), QStringLiteral("01"))};
    const QStringList out = mergedBookingLines(in, QStringLiteral("2021"), QStringLiteral("02"));
    // Each Q36C line becomes two and the Q57B line with V becomes one, in place. With the three
    // untouched lines that makes 2 * 2 + 1 + 3 = 8.
    ASSERT_EQ(out.size(), 8);
    EXPECT_EQ(out[0], in[0]);
    // 12 on each of three parts are 36 in all, so two parts carry 18 each.
    EXPECT_EQ(out[1], line(QStringLiteral("Q36A"), QStringLiteral("18"), QStringLiteral("V")));
    EXPECT_EQ(out[2], line(QStringLiteral("Q36B"), QStringLiteral("18"), QStringLiteral("V")));
    // 5 * 3 / 2 = 7.5 is cut to 7, since bookings here count whole rows.
    EXPECT_EQ(out[3], line(QStringLiteral("Q36A"), QStringLiteral("7"), QStringLiteral("V")));
    EXPECT_EQ(out[4], line(QStringLiteral("Q36B"), QStringLiteral("7"), QStringLiteral("V")));
    // 6 on each of two parts are 12 on the single part that remains.
    EXPECT_EQ(out[5], line(QStringLiteral("Q57A"), QStringLiteral("12"), QStringLiteral("V")));
    EXPECT_EQ(out[6], in[5]);
    EXPECT_EQ(out[7], in[6]);
}

// Family and given name are cleaned separately and then joined by an underscore, which is why two
// empty names still give a usable folder name.
TEST(MemberFolders, NamesAreMadeSafe)
{
    EXPECT_EQ(memberFolderName(QString(), QString()), QStringLiteral("_"));
    EXPECT_EQ(memberFolderName(QStringLiteral("Müller"), QStringLiteral("Jörg")), QStringLiteral("Müller_Jörg"));
    // Separators become underscores and the dots at the ends go, so "../.." leaves one underscore
    // while ".." leaves nothing. Neither can lead out of the parent folder.
    EXPECT_EQ(safeFolderName(QStringLiteral("../..")), QStringLiteral("_"));
    EXPECT_EQ(safeFolderName(QStringLiteral("..")), QString());
    EXPECT_EQ(safeFolderName(QStringLiteral("a/b\\c:d")), QStringLiteral("a_b_c_d"));
    // Windows reserves CON and LPT1 as device names, in any letter case, so an underscore is
    // added.
    EXPECT_EQ(safeFolderName(QStringLiteral("CON")), QStringLiteral("CON_"));
    EXPECT_EQ(safeFolderName(QStringLiteral("lpt1")), QStringLiteral("lpt1_"));

    kvtest::TempProgramFolder folder(false);
    // The path is set before setCalendar, which derives g_TG_sTGOrdner from it. In the other order
    // the folders would not be created inside the temporary folder. The path must end with a
    // slash.
    g_TG_sDropBoxPfad = folder.path() + QLatin1Char('/');
    setCalendar(QDateTime(QDate(2021, 1, 12), QTime(9, 0)));
    platform::createFolder(g_TG_sTGOrdner);
    // ".." cleans to nothing and "/etc" to "_etc", and the joining underscore makes "__etc". The
    // documents folder repeats that name after "Dokumente_", hence three underscores in a row.
    EXPECT_TRUE(createMemberFolders(memberFolderName(QStringLiteral(".."), QStringLiteral("/etc"))));
    EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/__etc/Dokumente___etc")));
    EXPECT_TRUE(createMemberFolders(memberFolderName(QString(), QString())));
    EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/_/Dokumente__")));
    // The global outlives this test and would otherwise keep pointing to the temporary folder.
    g_TG_sDropBoxPfad.clear();
}
