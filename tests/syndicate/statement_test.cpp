// The members' statements: the week account, the page layout, and whole quarter runs on files.
#include "core/main_state.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/qstring_printer.h"
#include "support/ui_helpers.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/shell.h"
#include "syndicate/frm3tgbuchungen.h"
#include "syndicate/frm3tgeinzahlungen.h"
#include "syndicate/frm3tgmitspieler.h"
#include "syndicate/leader_accounting.h"
#include "syndicate/member_account.h"
#include "syndicate/statement_run.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "syndicate/grid_columns.h"
#include "widgets/data_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

using namespace syndicate;

namespace {

using Kind = StatementEntry::Kind;

// Builds one Bookings row of 2021 for the 13DW tip type. The week is padded to two digits. The row
// count is passed as text so that a share such as "2,4" can be booked as well as a whole number.
// The last column is "12" unless the caller passes something else; a "0" there later prints the
// star after "Tippreihen".
QString bookingLine(int week, const QString& kennung, const QString& tip, const QString& rows, const QString& code,
                    const QString& next = QStringLiteral("12"))
{
    return formatLine(Table::Bookings, {QStringLiteral("2021"), QStringLiteral("%1").arg(week, 2, 10, QLatin1Char('0')),
                                        kennung, tip, QStringLiteral("13DW"), rows, code, QStringLiteral("E-MAIL"),
                                        QStringLiteral("05.01.2021"), QStringLiteral("10:00:00"), QStringLiteral("2021"),
                                        QStringLiteral("13"), next});
}

// Builds one TipData row: six leading fields, the hits per rank, then five zero amounts. The
// columns are positional, so hits must hold four numbers, one per rank; a shorter list would shift
// the amounts to the left. An open tip carries "*" in the sixth field, which later shows up as
// "(z.Z. 600)" in its label.
QString tipLine(int week, const QString& tip, int rows, bool open, const QList<int>& hits)
{
    QStringList f{QStringLiteral("2021"), QStringLiteral("%1").arg(week, 2, 10, QLatin1Char('0')), tip, QStringLiteral("13DW"),
                  QString::number(rows), open ? QStringLiteral("*") : QString()};
    for (int h : hits)
        f << QString::number(h);
    // The amounts in the row stay zero, so a tip's winnings in these tests come from its hits and
    // the odds of the draw line. Q25A of the example week reaches 1.518,90 although its own row
    // names no money.
    for (int i = 0; i < 5; ++i)
        f << QStringLiteral("0,00");
    return formatLine(Table::TipData, f);
}

// Payments hold dates as yyyy.MM.dd and amounts with a decimal point, while draw and tip rows use
// dd.MM.yyyy and a decimal comma. The fixture also uses this helper for the opening balance, whose
// row has the same five columns.
QString paymentLine(const QString& date, const QString& kennung, const QString& text, const QString& amount,
                    const QString& fees)
{
    return formatLine(Table::Payments, {date, kennung, text, amount, fees});
}

// A week of 2021 with its draw, two tips and the worked example's odds.
WeekData exampleWeek(int week = 5)
{
    // The draw line and both tip lines are fixed to week 5, so the default argument is the one
    // that finds them. The range passed to buildWeeks is a single week, which is why front() is
    // the whole result.
    StatementTables t;
    t.tipList = {QStringLiteral("Q25A"), QStringLiteral("Q25B")};
    // The last four columns are the odds of ranks 1 to 4. With the hits 0/1/3/12 of Q25A they give
    // 1 x 1.234,50 + 3 x 45,60 + 12 x 12,30 = 1.234,50 + 136,80 + 147,60 = 1.518,90.
    t.drawLines << formatLine(Table::DrawData, {QStringLiteral("2021"), QStringLiteral("05"), QStringLiteral("06.02.2021"),
                                                QStringLiteral("07.02.2021"), QStringLiteral("05.02.2021"),
                                                QStringLiteral("09.02.2021"), QString(), QStringLiteral("25.000,00"),
                                                QStringLiteral("1.234,50"), QStringLiteral("45,60"), QStringLiteral("12,30")});
    // Q25A is full with 720 rows. Q25B is still open with 600, which leaves the 120 free rows that
    // the current week's information line reports, and has no hits, so it covers the "keine
    // Treffer" text.
    t.tipLines << tipLine(5, QStringLiteral("Q25A"), 720, false, {0, 1, 3, 12})
               << tipLine(5, QStringLiteral("Q25B"), 600, true, {0, 0, 0, 0});
    QStringList problems;
    return buildWeeks(t, 2021, week, week, problems).front();
}

} // namespace

// Covers the two kinds of rounding the statements rest on: a winnings share is rounded to whole
// cents as it is worked out, whereas a stake stays exact in Money and is rounded just for display.
TEST(StatementMoney, SharesRoundHalfACentUpAndAmountsAreWrittenInCents)
{
    // The worked example: 1.518,90 / 720 x 12 = 25,315 gives 25,32.
    EXPECT_EQ(winningsShareCents(151890, 720, 1200), 2532);
    // 1.001,00 / 600 x 10 = 16,6833 stays 16,68; exactly half a cent goes up.
    EXPECT_EQ(winningsShareCents(100100, 600, 1000), 1668);
    // The smallest exact half: 1,01 over 2 rows for one row is 50,5 cents and becomes 51. The
    // third argument counts hundredths of a row, so 100 is one row and 1200 is twelve.
    EXPECT_EQ(winningsShareCents(101, 2, 100), 51);
    EXPECT_EQ(winningsShareCents(1000, 0, 1200), std::nullopt); // a tip without rows shares nothing
    // Stakes follow 6,35 per 12 rows. For 6 rows that is 3,175, written as -3,18, so the negative
    // half cent is rounded away from zero. For 2,4 rows it is exactly 1,27.
    const struct {
        Money amount;
        const char* text;
    } cases[] = {
        {-stakeOfRows(600), "-3,18"},           // 6 rows cost 3,175
        {-stakeOfRows(1200), "-6,35"},
        {-stakeOfRows(240), "-1,27"},           // a share of 2,4 rows
        {fromCents(-123456), "-1.234,56"},
        {fromCents(123456789), "1.234.567,89"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(amountText(c.amount), QString::fromLatin1(c.text)) << c.text;
    // A longer amount widens its field instead of losing its leading digits.
    EXPECT_EQ(rightIn(amountText(fromCents(123456789)), 10), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(rightIn(amountText(fromCents(-12345)), 10), QStringLiteral("   -123,45"));
    // Two 6-row shares are one slip: nothing is lost by rounding the halves.
    EXPECT_EQ(amountText(-2 * stakeOfRows(600)), QStringLiteral("-6,35"));
}

// Follows one member through one week and checks both the entry order and the running balance:
// 0,00 + 49,50 = 49,50, less 21,50 = 28,00, less 6,35 = 21,65, plus 25,32 = 46,97. A change in the
// order of the entries would alter the balances in between even if the last one still matched.
TEST(StatementWeek, TheWorkedExampleBooksStakeAndShare)
{
    const WeekData week = exampleWeek();
    // Both days lie in February, so the first is cut to its day number. A draw that spans two
    // months keeps the month on both sides, as in "30.01./02.02.2021" further down.
    EXPECT_EQ(week.period, QStringLiteral("06./07.02.2021"));
    // Tips are counted from 1 in the order of tipList, so index 1 is Q25A and index 2 is Q25B. The
    // same numbering applies to the first index of previousRows.
    EXPECT_EQ(week.tips[1].label, QStringLiteral("2021-05-Q25A-13DW720"));
    EXPECT_EQ(week.tips[2].label, QStringLiteral("2021-05-Q25B-13DW (z.Z. 600)"));
    EXPECT_EQ(week.tips[1].winningsCents, 151890);
    StatementTables t;
    t.tipList = {QStringLiteral("Q25A"), QStringLiteral("Q25B")};
    // The final "0" overrides the default "12" and is what puts the star behind "Tippreihen" in
    // the stake text; the page legend explains that star as not playing on in the following week.
    t.bookingLines << bookingLine(5, QStringLiteral("11111-AA"), QStringLiteral("Q25A"), QStringLiteral("12"),
                                  QStringLiteral("V12"), QStringLiteral("0"));
    t.paymentsExist = true;
    // Week 5 of 2021 runs from 1 to 7 February, so the payments of the 3rd and 4th belong to it
    // and the one of the 11th must stay out. The entry list below would show a third Payment if
    // the week's end were not observed.
    t.paymentLines << paymentLine(QStringLiteral("2021.02.03"), QStringLiteral("11111-AA"), QStringLiteral("KRB"),
                                  QStringLiteral("50.00"), QStringLiteral("0.50"))
                   << paymentLine(QStringLiteral("2021.02.04"), QStringLiteral("11111-AA"), QStringLiteral("Rückbuchung*"),
                                  QStringLiteral("-20.00"), QStringLiteral("1.50"))
                   << paymentLine(QStringLiteral("2021.02.11"), QStringLiteral("11111-AA"), QStringLiteral("next week"),
                                  QStringLiteral("99.00"), QStringLiteral("0.00"));
    MemberAccount m;
    m.code = QStringLiteral("11111-AA");
    m.name = QStringLiteral("Muster_Max");
    // The context names week 5, the very week being booked. The entries therefore include the free
    // rows and the total stake of all tips, figures that describe a running week.
    WeekContext c{2021, 5, 13, false};
    QStringList problems;
    const WeekResult r = memberWeek(week, t, c, m, problems);
    ASSERT_FALSE(r.stopped);
    std::vector<Kind> kinds;
    for (const auto& e : r.entries)
        kinds.push_back(e.kind);
    // The sequence is part of the statement's layout: money paid comes before the stake, and
    // winnings come last, after the odds they are worked out from. Later checks address entries by
    // these positions.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::PreviousBalance, Kind::Payment, Kind::Payment, Kind::Stake, Kind::Info,
                                        Kind::TotalStake, Kind::Odds, Kind::Winnings}));
    const StatementEntry& krb = r.entries[1];
    EXPECT_EQ(krb.text, QStringLiteral("Überweisung KRB"));
    // The first 60 characters are the date (10), the text field (48) and their two semicolons, so
    // the rest is the four amount columns: credit, debit, their sum and the new balance. Here that
    // is 50,00 - 0,50 = 49,50.
    EXPECT_EQ(statementRow(krb).mid(60), QStringLiteral("     50,00;     -0,50;     49,50;     49,50"));
    const StatementEntry& back = r.entries[2];
    // A star at the end of the payment's text is replaced by "(angekündigt)". The negative amount
    // goes to the debit side with no credit at all, and the fee of 1,50 is taken off as well:
    // 49,50 - 20,00 - 1,50 = 28,00.
    EXPECT_EQ(back.text, QStringLiteral("Rückbuchung (angekündigt)"));
    EXPECT_FALSE(back.credit);
    EXPECT_EQ(amountText(*back.debit), QStringLiteral("-20,00"));
    EXPECT_EQ(amountText(back.balance), QStringLiteral("28,00"));
    const StatementEntry& stake = r.entries[3];
    EXPECT_EQ(stake.text, QStringLiteral("2021-05-Q25A-13DW720- 12 Tippreihen*V12  "));
    EXPECT_EQ(statementRow(stake), QStringLiteral("05.02.2021;2021-05-Q25A-13DW720- 12 Tippreihen*V12         ;"
                                                  "          ;     -6,35;     -6,35;     21,65"));
    // Both figures derive from the two tips: 720 - 600 = 120 rows are still free in Q25B, and 720
    // + 600 = 1.320 rows are at stake in total.
    EXPECT_EQ(r.entries[4].page, QStringLiteral("2021-05-Q25B-13DW (z.Z. 600) 120 freie Tippreihen"));
    EXPECT_EQ(r.entries[5].page, QStringLiteral("Gesamteinsatz aller KV3-TGs z.Z. 1.320 Tippreihen"));
    EXPECT_EQ(r.entries[6].page, QStringLiteral("Quoten: 25.000,00 / 1.234,50 / 45,60 / 12,30"));
    // The text spells out the whole calculation: hits per rank, the tip's winnings, its rows and
    // the member's rows. 1.518,90 : 720 x 12 is 25,315, credited as 25,32.
    EXPECT_EQ(r.entries[7].text, QStringLiteral("Q25A-Trf: 0/1/3/12 =  1.518,90 : 720 x 12"));
    EXPECT_EQ(amountText(*r.entries[7].credit), QStringLiteral("25,32"));
    EXPECT_EQ(amountText(m.balance), QStringLiteral("46,97"));
    ASSERT_EQ(r.changes.size(), 1u);
    EXPECT_EQ(r.changes[0].newRows, 1200); // the first week counts every share as a change...
    EXPECT_TRUE(problems.isEmpty());
}

// Three bookings exercise the questions and messages a week can raise: one that is kept, one that
// claims a slot already taken, and one for a tip missing from the list. The account is prepared as
// if the week before had been printed, so the change line appears too.
TEST(StatementWeek, ShareChecksNoWinningsAndDataErrors)
{
    const WeekData week = exampleWeek();
    StatementTables t;
    t.tipList = {QStringLiteral("Q25A"), QStringLiteral("Q25B")};
    t.bookingLines << bookingLine(5, QStringLiteral("22222-BB"), QStringLiteral("Q25B"), QStringLiteral("6"), QStringLiteral("V12"))
                   << bookingLine(5, QStringLiteral("22222-BB"), QStringLiteral("Q25B"), QStringLiteral("6"), QStringLiteral("V7"))
                   << bookingLine(5, QStringLiteral("22222-BB"), QStringLiteral("Q99Z"), QStringLiteral("6"), QString());
    MemberAccount m;
    m.code = QStringLiteral("22222-BB");
    m.name = QStringLiteral("Muster_Eva");
    m.previousWeekHadPage = true;
    // Row counts are kept in hundredths, so 1200 means 12 rows of the second tip, Q25B. Against
    // the 6 rows booked now this yields the line "12 ->  6 Tippreihen".
    m.previousRows[2][1] = 1200;
    QStringList problems;
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("6 - V12"), vbYes)
            .expect(QStringLiteral("   6 - V7"), vbYes)
            .expect(QStringLiteral("Buchung Q99Z für Mitspieler 22222-BB nicht gefunden"));
        // The context stands at week 9 while week 5 is booked, so this is a past week. Its page
        // text has the "Anteil" wording, and its four entries leave no room for both the free rows
        // and the total stake.
        const WeekResult r = memberWeek(week, t, WeekContext{2021, 9, 13, false}, m, problems);
        EXPECT_EQ(boxes.count(), 3);
        // the second V booking finds its slot taken: reported and skipped
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems[0].contains(QStringLiteral("doppelt")));
        std::vector<QString> pages;
        // The previous balance is filtered out, so pages[0] is entries[1]. The two indexes used
        // below differ by one for that reason.
        for (const auto& e : r.entries)
            if (e.kind != Kind::PreviousBalance)
                pages.push_back(e.page);
        ASSERT_EQ(pages.size(), 4u);
        EXPECT_EQ(pages[0], QStringLiteral("2021-05-Q25B-13DW (z.Z. 600) -  6 Tippreihen Anteil V12  "));
        EXPECT_EQ(r.entries[1].pageKeep, QStringLiteral("Tippreihen V12 "));
        EXPECT_EQ(pages[1], QStringLiteral("Änderung zur Vorwoche Q25B:  12 ->  6 Tippreihen"));
        EXPECT_EQ(pages[3], QStringLiteral("Q25B-Trf: 0/0/0/0 = keine Treffer"));
        EXPECT_EQ(amountText(m.balance), QStringLiteral("-3,18")); // 3,175 kept exact, written rounded
        // Compares in Money itself, not as text. A balance rounded to 3,18 would also print as
        // -3,18 and pass the check above, but the half cent would then be lost for the following
        // weeks.
        EXPECT_EQ(m.balance, -stakeOfRows(600));
    }
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("6 - V12"), vbNo);
        // Works on a copy of the account because a run changes the balance. Answering No to the
        // first question stops the week at once, so a single expected box is enough here.
        MemberAccount again = m;
        EXPECT_TRUE(memberWeek(week, t, WeekContext{2021, 9, 13, false}, again, problems).stopped);
    }
}

// Two ways for a week to have nothing to share out. With zero odds the winnings entry is missing
// entirely; with odds but a tip of no rows the entry stays, its amount is zero, and the cause goes
// into the problem list.
TEST(StatementWeek, AWeekWithoutOddsHasNoWinningsAndAMissingTipSharesNothing)
{
    StatementTables t;
    t.tipList = {QStringLiteral("Q25A")};
    t.drawLines << formatLine(Table::DrawData, {QStringLiteral("2021"), QStringLiteral("05"), QStringLiteral("30.01.2021"),
                                                QStringLiteral("02.02.2021"), QStringLiteral("29.01.2021"),
                                                QStringLiteral("09.02.2021"), QString(), QStringLiteral("0,00"),
                                                QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00")});
    t.tipLines << tipLine(5, QStringLiteral("Q25A"), 720, false, {0, 0, 0, 0});
    QStringList problems;
    WeekData week = buildWeeks(t, 2021, 5, 5, problems).front();
    EXPECT_EQ(week.period, QStringLiteral("30.01./02.02.2021"));
    t.bookingLines << bookingLine(5, QStringLiteral("11111-AA"), QStringLiteral("Q25A"), QStringLiteral("12"), QString());
    MemberAccount m;
    m.code = QStringLiteral("11111-AA");
    // All four odds are zero, so the stake must be the last entry: neither an odds line nor a
    // winnings line may follow it.
    WeekResult r = memberWeek(week, t, WeekContext{2021, 1, 13, false}, m, problems);
    EXPECT_EQ(r.entries.back().kind, Kind::Stake);
    // odds but a tip of no rows: no division, the share is reported and left out
    week.oddsCents = {0, 100, 100, 100, 100};
    week.tips[1].rows = 0;
    week.tips[1].winningsCents = 400;
    // Twelve rows in hundredths, the same number as the booking, so the week before and this week
    // agree.
    m.previousRows[1][1] = 1200;
    r = memberWeek(week, t, WeekContext{2021, 1, 13, false}, m, problems);
    EXPECT_EQ(r.entries.back().kind, Kind::Winnings);
    // The credit is dereferenced, so this tests for an amount of zero and relies on the credit
    // being present. The check on the returned payment earlier, without the star, tests for a
    // missing credit instead.
    EXPECT_FALSE(*r.entries.back().credit);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("keine Tippreihen")));
}

// Weeks without a draw line of their own (none yet, or one missing between two) are dated by
// the calendar: each week's payments land in that week, once.
TEST(StatementWeek, WeeksWithoutADrawLineKeepTheirOwnPayments)
{
    StatementTables t;
    t.tipList = {QStringLiteral("Q25A")};
    t.paymentsExist = true;
    // 12 January 2021 is the Tuesday of week 2 (11 to 17 January) and the 19th is the Tuesday of
    // week 3 (18 to 24 January). Each week therefore owns exactly one payment.
    t.paymentLines << paymentLine(QStringLiteral("2021.01.12"), QStringLiteral("11111-AA"), QStringLiteral("KRB"),
                                  QStringLiteral("50.00"), QStringLiteral("0.00"))
                   << paymentLine(QStringLiteral("2021.01.19"), QStringLiteral("11111-AA"), QStringLiteral("PayPal"),
                                  QStringLiteral("20.00"), QStringLiteral("0.00"));
    const struct {
        const char* name;
        bool weekTwoLine;
    } cases[] = {{"no draw line yet", false}, {"only week 2 has a line", true}};
    for (const auto& c : cases) {
        StatementTables tables = t;
        // In the second case week 2 has a line whose last date, 18.01., already falls into week 3,
        // while week 3 has no line. The payment of the 19th must still be counted in week 3 and
        // not a second time in week 2.
        if (c.weekTwoLine)
            tables.drawLines << formatLine(Table::DrawData,
                                           {QStringLiteral("2021"), QStringLiteral("02"), QStringLiteral("16.01.2021"),
                                            QStringLiteral("17.01.2021"), QStringLiteral("15.01.2021"), QStringLiteral("18.01.2021"),
                                            QString(), QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00"),
                                            QStringLiteral("0,00")});
        QStringList problems;
        const std::vector<WeekData> weeks = buildWeeks(tables, 2021, 2, 3, problems);
        ASSERT_EQ(weeks.size(), 2u);
        EXPECT_EQ(weeks[0].period, QStringLiteral("16./17.01.2021")) << c.name;
        EXPECT_EQ(weeks[1].period, QStringLiteral("23./24.01.2021")) << c.name;
        // One account passes through both weeks in order, so its balance accumulates to 50,00 +
        // 20,00 = 70,00. A payment counted twice or dropped would show here as well as in the
        // list.
        MemberAccount m;
        m.code = QStringLiteral("11111-AA");
        m.name = QStringLiteral("Muster_Max");
        const WeekContext context{2021, 3, 13, false};
        QStringList paid;
        for (const WeekData& w : weeks)
            for (const StatementEntry& e : memberWeek(w, tables, context, m, problems).entries)
                if (e.kind == Kind::Payment)
                    paid << QString::number(w.week) + QLatin1Char(' ') + e.date + QLatin1Char(' ') + amountText(*e.credit);
        EXPECT_EQ(paid, (QStringList{QStringLiteral("2 12.01.2021 50,00"), QStringLiteral("3 19.01.2021 20,00")})) << c.name;
        EXPECT_EQ(amountText(m.balance), QStringLiteral("70,00")) << c.name;
    }
}

// The largest values the tables hold: a tip of one row hit 999 times in every rank at the
// largest odds, and a share of 9999 rows in it, is more money than a statement can count.
TEST(StatementWeek, AmountsBeyondWhatTheStatementCountsLeaveTheWeek)
{
    StatementTables t;
    t.tipList = {QStringLiteral("Q25A")};
    // Summed over the ranks, 999 hits each give about 1,1 x 10^14 cents for the tip, and 9999 rows
    // of a one-row tip multiply that to about 1,1 x 10^18 cents. Counted in Money's steps of
    // 1/1200 cent the sum no longer fits into 64 bits.
    t.drawLines << formatLine(Table::DrawData, {QStringLiteral("2021"), QStringLiteral("05"), QStringLiteral("06.02.2021"),
                                                QStringLiteral("07.02.2021"), QStringLiteral("05.02.2021"), QStringLiteral("09.02.2021"),
                                                QString(), QStringLiteral("999999999,99"), QStringLiteral("99999999,99"),
                                                QStringLiteral("9999999,99"), QStringLiteral("99999,99")});
    t.tipLines << tipLine(5, QStringLiteral("Q25A"), 1, false, {999, 999, 999, 999});
    t.bookingLines << bookingLine(5, QStringLiteral("11111-AA"), QStringLiteral("Q25A"), QStringLiteral("9999"), QStringLiteral("S"));
    QStringList problems;
    const WeekData week = buildWeeks(t, 2021, 5, 5, problems).front();
    MemberAccount member;
    member.code = QStringLiteral("11111-AA");
    member.name = QStringLiteral("Muster_Max");
    const WeekResult r = memberWeek(week, t, {2021, 5, 13, false}, member, problems);
    // The week reports the overflow through tooLarge and adds no winnings entry, so no wrapped or
    // cut amount can reach a statement.
    EXPECT_TRUE(r.tooLarge);
    EXPECT_FALSE(std::any_of(r.entries.begin(), r.entries.end(), [](const StatementEntry& e) { return e.kind == Kind::Winnings; }));
    // The product of these arguments is far beyond the 64-bit range. The function must answer with
    // something above kMaxCents, the limit its callers compare with, and not with a wrapped number
    // that could look like a small share.
    EXPECT_GE(winningsShareCents(std::numeric_limits<qint64>::max() / 4, 1, 999900), kMaxCents + 1);
}

// Fixes the frame of a page: 67 lines of content, the rule, the legend with the page number, and a
// closing line, 70 in all. With no week written the page number is still 0.
TEST(StatementPagesLayout, EmptyMemberGetsOneBlankPage)
{
    // With null as the first argument the lines are still collected in pages.lines, which lets the
    // layout be checked as plain text.
    StatementPages pages(nullptr, QStringLiteral("2021-Q1"), QStringLiteral("11111-AA"), QStringLiteral("Muster_Max"),
                         QStringLiteral("03.03.2021 10:00"));
    pages.finish();
    ASSERT_EQ(pages.lines.size(), 70);
    EXPECT_EQ(pages.lines.mid(0, 67), QStringList(67, QString()));
    EXPECT_EQ(pages.lines[67], QString(98, QLatin1Char('=')));
    EXPECT_EQ(pages.lines[68], QStringLiteral("Erläuterung Symbole: [V] = Verbundanteil / Tippreihen* = kein Weiterspiel "
                                              "in Folgewoche   Seite: 0"));
}

// Checks the page layout down to the character: names, title, column widths and the break in the
// middle of a week. Line indexes count from 0 and a page takes 70 of them, so index 70 + n on the
// second page corresponds to n on the first.
TEST(StatementPagesLayout, TitlesHeadersContinuationAndCarryOver)
{
    // The stored form is surname, underscore, first name. It is turned round for display; a name
    // that would get too long has its first name cut to an initial, and one without an underscore
    // is left alone.
    EXPECT_EQ(displayName(QStringLiteral("Muster_Max")), QStringLiteral("Max Muster"));
    EXPECT_EQ(displayName(QStringLiteral("Hohenzollernweg_Maximilian")), QStringLiteral("M. Hohenzollernweg"));
    EXPECT_EQ(displayName(QStringLiteral("Einname")), QStringLiteral("Einname"));

    StatementPages pages(nullptr, QStringLiteral("2021-Q1"), QStringLiteral("11111-AA"), QStringLiteral("Muster_Max"),
                         QStringLiteral("03.03.2021 10:00"));
    WeekData week = exampleWeek();
    std::vector<StatementEntry> entries;
    Money balance = 0;
    // Each entry adds 1,00, so the balance of entry n is n,00. That makes it possible to read from
    // a balance alone which entry stands on a line.
    for (int i = 0; i < 70; ++i) {
        balance += fromCents(100);
        StatementEntry e{Kind::Payment, QStringLiteral("03.02.2021"), QStringLiteral("Zahlung"), QStringLiteral("Zahlung"),
                         fromCents(100), std::nullopt, fromCents(100), balance, QString()};
        entries.push_back(e);
    }
    EXPECT_TRUE(pages.writeWeek(week, 2021, false, false, entries));
    pages.finish();
    const QStringList& l = pages.lines;
    // The title takes 73 characters and the time stamp 25, together the page width of 98. Entry
    // rows reach the same width: 13 for the date and its bar, 48 for the text and 37 for the
    // amount columns.
    EXPECT_EQ(l[1], leftIn(QStringLiteral("2021/Q1 - Abrechnung KV3-TG für Mitglied 11111-AA / Max Muster"), 73)
                        + QStringLiteral(" Stand: 03.03.2021 10:00h"));
    EXPECT_EQ(l[1].size(), 98);
    EXPECT_EQ(l[3], QStringLiteral("             Toto-Veranstaltung 05/2021 vom 06./07.02.2021"));
    const QString blank(10, QLatin1Char(' '));
    EXPECT_EQ(l[5], QStringLiteral("03.02.2021 | ") + leftIn(QStringLiteral("Zahlung"), 48) + QStringLiteral(" |      1,00 |")
                        + blank + QStringLiteral(" |       1,00"));
    EXPECT_EQ(l[5].size(), 98);
    // lines 6..67 hold 62 entries, then the page ends
    EXPECT_EQ(l[67], QString(98, QLatin1Char('=')));
    EXPECT_TRUE(l[68].endsWith(QStringLiteral("   Seite: 1")));
    EXPECT_EQ(l[69], QStringLiteral("\f"));
    EXPECT_EQ(l[73], QStringLiteral("             Toto-Veranstaltung 05/2021 vom 06./07.02.2021 - Fortsetzung"));
    // The carry-over takes the first row below the repeated week title, with both amount columns
    // empty. It shows the balance after the last entry of page 1, and the next row continues with
    // entry 63 at 63,00.
    EXPECT_EQ(l[75], QStringLiteral("03.02.2021 | ") + leftIn(QStringLiteral("Übertrag von Seite 1"), 48)
                         + QStringLiteral(" |           |           |      62,00"));
    EXPECT_TRUE(l[76].endsWith(QStringLiteral("      63,00")));
    EXPECT_TRUE(l.last() == QStringLiteral("\f"));
    EXPECT_TRUE(l[l.size() - 2].endsWith(QStringLiteral("   Seite: 2")));
}

// In the current week the information block ends the carry-over; a split quarter has no such block.
TEST(StatementPagesLayout, TheCurrentWeekCarriesOverOnlyInASplitQuarter)
{
    // Both runs break after the same 62 entries. Without a split, index 75 already holds entry 63
    // with 63,00; with a split it holds the carry-over of 62,00 and entry 63 moves one row down.
    for (const bool split : {false, true}) {
        StatementPages pages(nullptr, QStringLiteral("2021-Q1"), QStringLiteral("11111-AA"), QStringLiteral("Muster_Max"),
                             QStringLiteral("03.03.2021 10:00"), split);
        std::vector<StatementEntry> entries;
        Money balance = 0;
        for (int i = 0; i < 70; ++i) {
            balance += fromCents(100);
            entries.push_back({Kind::Winnings, QStringLiteral("09.02.2021"), QStringLiteral("Q25A-Trf"), QStringLiteral("Q25A-Trf"),
                               fromCents(100), std::nullopt, fromCents(100), balance, QString()});
        }
        pages.writeWeek(exampleWeek(), 2021, true, false, entries);
        const QStringList& l = pages.lines;
        // Guards the indexes read below: if the week did not reach a second page, the test ends
        // here instead of reading past the list.
        ASSERT_GT(l.size(), 76) << split;
        EXPECT_EQ(l[73], QStringLiteral("             Toto-Veranstaltung 05/2021 vom 06./07.02.2021 - Fortsetzung")) << split;
        EXPECT_EQ(l[75].contains(QStringLiteral("Übertrag von Seite 1")), split) << l[75].toStdString();
        EXPECT_TRUE(l[75].endsWith(split ? QStringLiteral("      62,00") : QStringLiteral("      63,00"))) << l[75].toStdString();
    }
}

// A week 53 is printed as week 1 of the following year. The title changes from 53/2019 to 01/2020
// and the tip label is rewritten with it, from "2019-53-Q67A" to "2020-01-Q77A", so the first
// digit of the tip's name goes up by one as well.
TEST(StatementPagesLayout, YearEndWeeksAreShownAsTheFirstWeek)
{
    StatementPages pages(nullptr, QStringLiteral("2019-Q4"), QStringLiteral("11111-AA"), QStringLiteral("Muster_Max"),
                         QStringLiteral("03.03.2021 10:00"));
    WeekData week;
    week.week = 53;
    week.period = QStringLiteral("28./29.12.2019");
    StatementEntry e{Kind::Stake, QStringLiteral("27.12.2019"), QString(), QStringLiteral("2019-53-Q67A-13DW720 - 12"),
                     std::nullopt, fromCents(-635), fromCents(-635), fromCents(-635), QString()};
    pages.writeWeek(week, 2019, false, false, {e});
    EXPECT_EQ(pages.lines[3], QStringLiteral("             Toto-Veranstaltung 01/2020 vom 28./29.12.2019"));
    EXPECT_TRUE(pages.lines[5].contains(QStringLiteral("2020-01-Q77A-13DW720 - 12"))) << pages.lines[5].toStdString();
}

// The user's folder holds the letters of the week templates: they must stay as they are.
#define TG_ROOT "Tipps JJJJ-WW XXXX"

namespace {

// A quarter of 20 members in a temporary syndicate tree, at Wednesday of week 9 of 2021.
class StatementQuarter : public ::testing::Test {
protected:
    // Writes all tables by simple rules on the member number i and the week w. recount() repeats
    // the same rules to work out the balances, so a change to rows, hits, odds, fees or payments
    // here has to be made there too.
    void SetUp() override
    {
        syndicateState.reset();
        // The root folder is set before the calendar, as in the 2017 test further down. After
        // setCalendar the quarter tag and the folder globals are read as already filled.
        g_TG_sDropBoxPfad = folder.path() + QStringLiteral("/" TG_ROOT "/");
        setCalendar(clock.now());
        const QString tag = g_TG_sQuartalKennung;
        // The paths below have 2021-Q1 written into them. A different tag ends the set-up with a
        // fatal failure, and gtest then skips the test body.
        ASSERT_EQ(tag, QStringLiteral("2021-Q1"));
        QStringList members, draws, tips, bookings, payments;
        for (int i = 1; i <= 20; ++i) {
            const QString k = kennung(i);
            // Member 20 gets "0" in the sixth column and so has no playing contract. A run over
            // all members leaves him out, while a run for him alone still makes his statement.
            members << formatLine(Table::Members, {k, QStringLiteral("Herrn"), QStringLiteral("Muster%1").arg(i),
                                                   QStringLiteral("Max"), QString(), i == 20 ? QStringLiteral("0") : QStringLiteral("1"),
                                                   QStringLiteral("1"), QString(), QString(), QString(), QString(), QString()});
            // Odd members pay a fee of 0,35 on their 30,00. Members 7 and 14 also withdraw 10,00
            // in week 7, so member 7 has 30,00 - 0,35 - 10,00 = 19,65 before stakes and winnings.
            payments << paymentLine(QStringLiteral("2021.01.06"), k, QStringLiteral("Einzahlung"), QStringLiteral("30.00"),
                                    i % 2 ? QStringLiteral("0.35") : QStringLiteral("0.00"));
            if (i % 7 == 0)
                payments << paymentLine(QStringLiteral("2021.02.17"), k, QStringLiteral("Auszahlung"), QStringLiteral("-10.00"),
                                        QStringLiteral("0.00"));
            // The member's own folder is the target of a distributed statement. It has to exist
            // beforehand: the namesakes test shows that a missing one leaves the caller without a
            // path.
            QDir().mkpath(folder.file(QStringLiteral(TG_ROOT "/KV3-TG/Muster%1_Max").arg(i)));
        }
        for (int w = 1; w <= 9; ++w) {
            const QDate monday = mondayOfWeek(2021, w);
            // On 3 March week 9 is still running and its draw is on the 6th and 7th, so it has no
            // odds yet. Weeks 1 to 8 are complete.
            const bool done = w < 9;
            draws << formatLine(Table::DrawData,
                                {QStringLiteral("2021"), QStringLiteral("%1").arg(w, 2, 10, QLatin1Char('0')),
                                 monday.addDays(5).toString(QStringLiteral("dd.MM.yyyy")),
                                 monday.addDays(6).toString(QStringLiteral("dd.MM.yyyy")),
                                 monday.addDays(4).toString(QStringLiteral("dd.MM.yyyy")),
                                 monday.addDays(8).toString(QStringLiteral("dd.MM.yyyy")), QString(),
                                 done ? QStringLiteral("12.345,60") : QStringLiteral("0,00"),
                                 done ? QStringLiteral("1.001,00") : QStringLiteral("0,00"),
                                 done ? QStringLiteral("33,30") : QStringLiteral("0,00"),
                                 done ? QStringLiteral("7,10") : QStringLiteral("0,00")});
            // The hits vary with the week so that shares differ: week 7 has 0/1/3/10 and week 8
            // has 0/0/0/11. Q25B exists just in weeks 8 and 9 and is open in the latter alone.
            tips << tipLine(w, QStringLiteral("Q25A"), 720, false, {0, w % 2, w % 4, w + 3});
            if (w >= 8)
                tips << tipLine(w, QStringLiteral("Q25B"), 600, w == 9, {0, 0, 1, 2});
            for (int i = 1; i <= 20; ++i) {
                // Members hold 6 to 24 rows depending on i modulo 4, and multiples of 3 take 6
                // more from week 5 on. Member 3 goes from 24 to 30 rows, which creates a change in
                // the middle of the quarter.
                const int rows = 6 * (i % 4 + 1) + (w > 4 && i % 3 == 0 ? 6 : 0);
                bookings << bookingLine(w, kennung(i), QStringLiteral("Q25A"), QString::number(rows),
                                        i % 5 == 0 ? QStringLiteral("V") : QString(), i % 6 == 0 ? QStringLiteral("0") : QStringLiteral("12"));
                // Even members add a fractional share of 2,4 rows, which costs 1,27. It exercises
                // the reading of a decimal comma and the counting in hundredths of a row.
                if (w >= 8 && i % 2 == 0)
                    bookings << bookingLine(w, kennung(i), QStringLiteral("Q25B"), QStringLiteral("2,4"), QStringLiteral("S"));
            }
        }
        // The quarter folder is created first because the tables are written straight into it.
        QDir().mkpath(folder.path() + QStringLiteral("/" TG_ROOT "/KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1"));
        writeTable(table(QStringLiteral("Liste.txt")), {QStringLiteral("1;Q25A;Zehnerwette"), QStringLiteral("2;Q25B;Zehnerwette")});
        writeTable(table(QStringLiteral("Mitspieler.txt")), members);
        writeTable(table(QStringLiteral("VA-Daten.txt")), draws);
        writeTable(table(QStringLiteral("Tipp-Daten.txt")), tips);
        writeTable(table(QStringLiteral("Buchungen.txt")), bookings);
        writeTable(table(QStringLiteral("Einzahlungen.txt")), payments);
        // Just member 1 starts with a balance, and a negative one above a thousand, so sign,
        // thousands separator and the change between decimal comma and point are all tested.
        writeTable(table(QStringLiteral("Beginnsaldo.txt")),
                   {paymentLine(QStringLiteral("2020.12.31"), kennung(1), QStringLiteral("Übertrag"), QStringLiteral("-1234.56"),
                                QStringLiteral("0.00"))});
    }
    // The document opener, the root path and the syndicate state are globals that outlive a test.
    // An opener set by a test may also refer to that test's local variables, so it is taken out
    // here.
    void TearDown() override
    {
        platform::setDocumentOpenerForTest({});
        g_TG_sDropBoxPfad.clear();
        syndicateState.reset();
    }
    // Gives codes of eight characters that sort in the order of i, for example 10003-AA for member
    // 3. Tests use numbers from 21 on for members they add themselves.
    static QString kennung(int i) { return QStringLiteral("%1-AA").arg(10000 + i); }
    QString pdfFolder() const
    {
        return folder.path() + QStringLiteral("/" TG_ROOT "/KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/PDF/");
    }
    QString table(const QString& name) const
    {
        return folder.path() + QStringLiteral("/" TG_ROOT "/KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-") + name;
    }
    // Every file below the syndicate folder with its bytes.
    std::map<QString, QByteArray> tree() const
    {
        std::map<QString, QByteArray> files;
        QDirIterator it(folder.path() + QStringLiteral("/" TG_ROOT "/KV3-TG"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // readFile takes a path relative to the program folder, so the root and the slash
            // behind it are cut off.
            files[path] = folder.readFile(path.mid(folder.path().size() + 1));
        }
        return files;
    }
    // Needs the pdftotext program. If it cannot be started the output is empty, so checks that
    // look for text fail and are not skipped. The layout option keeps the columns of a row
    // together on one line.
    static QString pdfText(const QString& path)
    {
        QProcess tool;
        tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        tool.waitForFinished(-1);
        return QString::fromUtf8(tool.readAllStandardOutput());
    }
    static QString pdfTitle(const QString& path)
    {
        QProcess tool;
        tool.start(QStringLiteral("pdfinfo"), {path});
        tool.waitForFinished(-1);
        for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n'))
            if (line.startsWith(QStringLiteral("Title:")))
                return line.mid(6).trimmed();
        return QString();
    }
    // The member's balance recounted from the tables in 1/1200 cent: opening, payments less
    // fees, 6,35 per 12 booked rows, and each winnings share rounded half a cent up.
    static Money recount(int i)
    {
        // Rounds half a cent up in integers: the share is doubled, cut to a whole number, raised
        // by one and halved. For member 1 in week 1, 106270 cents x 1200 x 2 / 720 / 100 is 3542,
        // and (3542 + 1) / 2 gives 1771 cents.
        auto shareCents = [](qint64 winCents, int tipRows, qint64 hundredths) {
            return (winCents * hundredths * 2 / tipRows / 100 + 1) / 2;
        };
        // The part that comes from the opening balance and the payments, in cents. For member 1 it
        // is -123456 + 3000 - 35 = -120491.
        qint64 cents = (i == 1 ? -123456 : 0) + 3000 - (i % 2 ? 35 : 0) - (i % 7 == 0 ? 1000 : 0);
        qint64 hundredths = 0;
        for (int w = 1; w <= 9; ++w) {
            const int rows = 6 * (i % 4 + 1) + (w > 4 && i % 3 == 0 ? 6 : 0);
            hundredths += rows * 100;
            // The factors are the odds of ranks 2 to 4 in cents, 1.001,00, 33,30 and 7,10, times
            // the hits written in SetUp. Week 9 is left out of the winnings because it has no
            // odds, but its stake counts.
            if (w < 9)
                cents += shareCents((w % 2) * 100100 + (w % 4) * 3330 + (w + 3) * 710, 720, rows * 100);
            if (w >= 8 && i % 2 == 0) {
                hundredths += 240;
                if (w == 8)
                    cents += shareCents(3330 + 2 * 710, 600, 240);
            }
        }
        // Stakes are gathered in hundredths of a row and deducted once at the end. 1200 hundredths
        // cost 635 cents, so one hundredth costs exactly 635 units of 1/1200 cent and nothing is
        // rounded on the way.
        return cents * 1200 - hundredths * 635;
    }
    // The clock stands still, so a time stamp in a statement is the same in each run of a test.
    // That is what allows two runs to be compared byte for byte.
    kvtest::FixedClock clock{QDateTime(QDate(2021, 3, 3), QTime(10, 0))};
    kvtest::TempProgramFolder folder{false};
};

} // namespace

// A run over all members is made twice, once with a null name and once with "_Alle", and both must
// leave the same tree. The figures are then checked along the chain from recounted balance to
// balance files, text statement and PDF.
TEST_F(StatementQuarter, AllMembersTwiceGiveIdenticalFilesAndRecountedBalances)
{
    StatementRun run = runStatements(QString(), false);
    EXPECT_FALSE(run.stopped);
    EXPECT_TRUE(run.pdfPath.isEmpty());
    const auto first = tree();
    run = runStatements(QStringLiteral("_Alle"), false);
    // The second run meets the output of the first. Equal trees mean that it replaces files and
    // does not append to them, and that closing balances are not taken up again as input.
    EXPECT_EQ(tree(), first);

    // the member without a playing contract gets nothing; the others one balance line each
    const QStringList saldo = folder.readText(QStringLiteral(TG_ROOT "/KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-Mitspieler-Saldo.txt"))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(saldo.size(), 19);
    const QStringList closing = folder.readText(QStringLiteral(TG_ROOT "/KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-Endsaldo.txt"))
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(closing.size(), 19);
    for (int i = 1; i <= 19; ++i) {
        const QString german = amountText(recount(i));
        // The dots must go before the comma becomes a point: -1.234,56 turns into -1234,56 and
        // then -1234.56. In the reverse order the new decimal point would be removed too.
        const QString expected = QString(german).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        EXPECT_EQ(saldo[i - 1], kennung(i) + QStringLiteral("  ;") + leftIn(QStringLiteral("Muster%1_Max").arg(i), 20)
                                    + QLatin1Char(';') + rightIn(german, 10));
        // The closing balance has the five columns of a payment row, dated with the day of the
        // run, with a decimal point and a fee of 0.00, the form in which the opening balance of
        // this quarter is written.
        EXPECT_EQ(closing[i - 1], QStringLiteral("2021.03.03;") + kennung(i) + QStringLiteral(";Übertrag                           ;")
                                      + rightIn(expected, 10) + QStringLiteral(";        0.00"));
    }
    EXPECT_TRUE(closing[0].contains(QStringLiteral("-1"))) << closing[0].toStdString();

    // text statements of a week, and the first week's change list holding every booked share
    const QString week9 = QStringLiteral(TG_ROOT "/KV3-TG/_Marvento/2021-09-KV3-TG/");
    const QString text = folder.readText(week9 + QStringLiteral("2021-09-KV3-TG-Einzelabrechnungen/2021-09-Muster2_Max.txt"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("10002-AA  ;Muster2_Max - Kontostand Vorwoche"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2021-09-Q25B-13DW (z.Z. 600)-2,4 Tippreihen [S] ;          ;     -1,27;     -1,27;")))
        << text.toStdString();
    const QStringList changes = folder.readText(QStringLiteral(TG_ROOT "/KV3-TG/_Marvento/2021-01-KV3-TG/2021-01-KV3-TG-Gesamtabrechnung/"
                                                               "2021-01-KV3-TG-Änderungen.txt"))
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // No one held rows before week 1, so each of the 19 members with a contract appears with a
    // change from 0. Member 1 has 6 x (1 % 4 + 1) = 12 rows.
    ASSERT_EQ(changes.size(), 19);
    EXPECT_EQ(changes[0], QStringLiteral("10001-AA;Muster1_Max                   Q25A    0  -->  12"));
    EXPECT_EQ(changes[0].size(), 57);

    // every PDF is sound and shows the figures of the text statements
    const QString pdf = folder.file(QStringLiteral(TG_ROOT "/KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/PDF/2021-Q1-KV3-TG-Abrechnung-Muster2_Max.pdf"));
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    ASSERT_TRUE(check.waitForFinished(-1));
    // An exit code of 0 means that qpdf found neither errors nor warnings in the structure. The
    // visible content is tested separately through pdftotext.
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    const QString shown = pdfText(pdf);
    // The first row, the previous balance, is skipped. For the others the last column, the
    // balance, and the first 20 characters of the text must appear in the PDF; the text is cut
    // because a page words and pads its rows differently.
    for (const QString& row : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).mid(1)) {
        const QStringList f = row.split(QLatin1Char(';'));
        EXPECT_TRUE(shown.contains(f[5].trimmed())) << f[5].toStdString();
        EXPECT_TRUE(shown.contains(f[1].trimmed().left(20))) << f[1].toStdString();
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("Toto-Veranstaltung 09/2021 vom 06./07.03.2021 (vorläufig)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Gesamteinsatz aller KV3-TGs z.Z. 1.320 Tippreihen")));
    EXPECT_FALSE(folder.exists(QStringLiteral(TG_ROOT "/KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/PDF/2021-Q1-KV3-TG-Abrechnung-Muster20_Max.pdf")));
}

// Takes the entry point the windows use through its outcomes for the caller's path: a PDF in the
// quarter folder, a copy in the member's folder, or the path left as it was. It also covers the
// rebuilding of a missing tip list.
TEST_F(StatementQuarter, OneMemberDistributedAndTheChangeListsGone)
{
    // A full run comes first because it creates the week's change lists and the balance file. The
    // run for a single member removes the former and must leave the latter alone.
    runStatements(QString(), false);
    const QString changes = QStringLiteral(TG_ROOT "/KV3-TG/_Marvento/2021-01-KV3-TG/2021-01-KV3-TG-Gesamtabrechnung/2021-01-KV3-TG-Änderungen.txt");
    const QString saldo = QStringLiteral(TG_ROOT "/KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-Mitspieler-Saldo.txt");
    ASSERT_TRUE(folder.exists(changes));
    const QByteArray balances = folder.readFile(saldo);

    // a member without a contract, chosen alone, gets a statement; the caller opens the PDF
    QString path = QStringLiteral("vorher");
    TG_Mitspielerabrechnungen_Erstellen(nullptr, kennung(20), 0, path);
    EXPECT_TRUE(path.endsWith(QStringLiteral("/PDF/2021-Q1-KV3-TG-Abrechnung-Muster20_Max.pdf"))) << path.toStdString();
    EXPECT_FALSE(folder.exists(changes));
    EXPECT_EQ(folder.readFile(saldo), balances);

    // The third argument is -1 for distributing and 0 for not. When distributing, the path handed
    // back is the copy in the member's own folder and not the file in the quarter's PDF folder.
    TG_Mitspielerabrechnungen_Erstellen(nullptr, kennung(3), -1, path);
    EXPECT_EQ(path, folder.path() + QStringLiteral("/" TG_ROOT "/KV3-TG/Muster3_Max/2021-Q1-KV3-TG-Abrechnung-Muster3_Max.pdf"));
    EXPECT_TRUE(QFileInfo::exists(path));

    // nobody of that Kennung: nothing written, the caller's path stays
    path = QStringLiteral("vorher");
    TG_Mitspielerabrechnungen_Erstellen(nullptr, QStringLiteral("99999-ZZ"), 0, path);
    EXPECT_EQ(path, QStringLiteral("vorher"));

    // a missing tip list is made again from the tip data, in the order the tips first appear
    QFile::remove(table(QStringLiteral("Liste.txt")));
    TG_Mitspielerabrechnungen_Erstellen(nullptr, kennung(3), -1, path);
    // The rebuilt list takes "13DW" from the tip data, where the removed one said "Zehnerwette".
    // This shows that the list was made anew and not brought back from somewhere.
    EXPECT_EQ(folder.readText(table(QStringLiteral("Liste.txt")).mid(folder.path().size() + 1)),
              QStringLiteral("1;Q25A;13DW\r\n2;Q25B;13DW\r\n"));
    EXPECT_EQ(path, folder.path() + QStringLiteral("/" TG_ROOT "/KV3-TG/Muster3_Max/2021-Q1-KV3-TG-Abrechnung-Muster3_Max.pdf"));
    // so does the leader's accounting
    QFile::remove(table(QStringLiteral("Liste.txt")));
    {
        kvtest::MessageBoxResponder any;
        // Other questions of the accounting are all answered with No. The check that follows is
        // then just that the message about a missing list was not among them.
        any.allowAny(vbNo);
        EXPECT_TRUE(TG_FUNC_sLeiterabrechnung_Erstellen(nullptr).endsWith(QStringLiteral("KV3-TG-Abrechnung-2021-09.pdf")));
        EXPECT_FALSE(any.saw(QStringLiteral("TGListe fehlt")));
    }
    EXPECT_TRUE(QFileInfo::exists(table(QStringLiteral("Liste.txt"))));

    // with neither list nor tips the run stops before anything changes and says what to do
    QFile::remove(table(QStringLiteral("Liste.txt")));
    // Without tip data there is nothing to rebuild the list from. The run must end with one
    // message that names the button to use and the missing file, and must not leave an empty list
    // behind.
    QFile::remove(table(QStringLiteral("Tipp-Daten.txt")));
    path = QStringLiteral("vorher");
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("TGListe fehlt"));
    TG_Mitspielerabrechnungen_Erstellen(nullptr, QString(), -1, path);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("\"TG-Treffer und Textbau\""))) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(platform::displayPath(table(QStringLiteral("Liste.txt")))));
    EXPECT_EQ(path, QStringLiteral("vorher"));
    EXPECT_FALSE(QFileInfo::exists(table(QStringLiteral("Liste.txt"))));
}

// Goes through the buttons of both windows and notes which documents are opened and which boxes
// are shown. The opener is replaced, so nothing is started on the desktop.
TEST_F(StatementQuarter, ThePdfButtonsOfBookingsAndPayments)
{
    QStringList opened;
    // The opener notes the path and reports success. Returning false instead, as done further
    // down, stands for a system that has no program to show a PDF.
    platform::setDocumentOpenerForTest([&](const QString& path) {
        opened << path;
        return true;
    });
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    {
        auto* w = new frm3TGBuchungen;
        kvtest::showWindow(w);
        boxes.clear();
        // "_Alle" without "Verteilen": every statement is made, nothing to open; the user is told
        // where the statements are and who was left out, and why
        kvtest::click(w, QStringLiteral("cmdPDFErstellen"));
        // Other boxes may have been shown and answered before the report, so it is looked up by
        // its first word and not by its position.
        const auto report = std::find_if(boxes.boxes().begin(), boxes.boxes().end(), [](const kvtest::RecordedBox& b) {
            return b.text.startsWith(QStringLiteral("Fertig"));
        });
        ASSERT_NE(report, boxes.boxes().end());
        // The box is copied because the list it stands in is cleared and refilled by the later
        // clicks.
        const kvtest::RecordedBox done = *report;
        EXPECT_EQ(done.title, QStringLiteral("  Abrechnung"));
        EXPECT_TRUE(done.text.contains(QStringLiteral("19 Abrechnungen"))) << done.text.toStdString();
        EXPECT_TRUE(done.text.contains(platform::displayPath(pdfFolder()))) << done.text.toStdString();
        EXPECT_TRUE(done.text.contains(QStringLiteral("Ohne Spielvertrag übergangen"))) << done.text.toStdString();
        EXPECT_TRUE(done.text.endsWith(QStringLiteral("\r\nMuster20_Max (10020-AA)"))) << done.text.toStdString();
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_TRUE(folder.exists(QStringLiteral(TG_ROOT "/KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-Endsaldo.txt")));
        // the accounting: the statements, then the previous and the current week's documents
        kvtest::click(w, QStringLiteral("cmdTGAbrechnung"));
        const QString pdfs = folder.path() + QStringLiteral("/" TG_ROOT "/KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/PDF/");
        // Documents are made for weeks 08 and 09, but only that of the current week is opened.
        EXPECT_EQ(opened, QStringList{pdfs + QStringLiteral("KV3-TG-Abrechnung-2021-09.pdf")});
        for (const char* week : {"08", "09"}) {
            const QString pdf = pdfs + QStringLiteral("KV3-TG-Abrechnung-2021-") + QLatin1String(week) + QStringLiteral(".pdf");
            QProcess check;
            check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
            ASSERT_TRUE(check.waitForFinished(-1));
            EXPECT_EQ(check.exitCode(), 0) << week;
            const QString text = pdfText(pdf);
            EXPECT_TRUE(text.contains(QStringLiteral("Abrechnung für Toto-Veranstaltung 2021/") + QLatin1String(week))) << week;
            EXPECT_TRUE(text.contains(QStringLiteral("SUMMEN:"))) << week;
            // Income can be worked out once a week has its odds, so the net income line belongs to
            // week 08 and must be missing in week 09.
            EXPECT_EQ(text.contains(QStringLiteral("Summe Einnahmen Netto")), QLatin1String(week) == QLatin1String("08")) << week;
        }
        opened.clear();
        // where nothing can show a PDF, the accounting still says where its document went
        platform::setDocumentOpenerForTest([](const QString&) { return false; });
        boxes.clear();
        kvtest::click(w, QStringLiteral("cmdTGAbrechnung"));
        ASSERT_TRUE(boxes.saw(QStringLiteral("TG-Abrechnung wurde erstellt")));
        EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("TG-Abrechnung"));
        EXPECT_TRUE(boxes.last().text.contains(platform::displayPath(pdfs + QStringLiteral("KV3-TG-Abrechnung-2021-09.pdf"))))
            << boxes.last().text.toStdString();
        platform::setDocumentOpenerForTest([&](const QString& path) {
            opened << path;
            return true;
        });
        // The window is deleted by hand before the payments window is opened, so just one of them
        // exists at a time.
        delete w;
    }
    auto* w = new frm3TGEinzahlungen;
    kvtest::showWindow(w);
    auto* chooser = kvtest::control<QComboBox>(w, QStringLiteral("txtMitspielerName"));
    // The member is chosen by the Kennung stored with the item, which does not depend on how the
    // name is displayed or sorted.
    chooser->setCurrentIndex(chooser->findData(kennung(3)));
    // one member: the box names the statement's file, which is opened
    boxes.clear();
    kvtest::click(w, QStringLiteral("cmdPDFErstellen"));
    const QString pdf = pdfFolder() + QStringLiteral("2021-Q1-KV3-TG-Abrechnung-Muster3_Max.pdf");
    ASSERT_TRUE(boxes.saw(QStringLiteral("Fertig")));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Max Muster3"))) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.endsWith(platform::displayPath(pdf))) << boxes.last().text.toStdString();
    EXPECT_EQ(opened, QStringList{pdf});
    opened.clear();
    kvtest::control<QCheckBox>(w, QStringLiteral("chkVerteilen"))->setChecked(true);
    kvtest::click(w, QStringLiteral("cmdPDFErstellen"));
    EXPECT_EQ(opened, QStringList{folder.path() + QStringLiteral("/" TG_ROOT "/KV3-TG/Muster3_Max/2021-Q1-KV3-TG-Abrechnung-Muster3_Max.pdf")});
    delete w;
}

// A first run succeeds and leaves a PDF, then all writing fails. The old PDF stays on disk, but
// the caller must get an empty path so that outdated figures are not opened as the new statement.
TEST_F(StatementQuarter, FilesThatCannotBeWrittenAreNamedAndNoOldPdfIsHandedBack)
{
    QString path;
    TG_Mitspielerabrechnungen_Erstellen(nullptr, kennung(3), 0, path);
    ASSERT_FALSE(path.isEmpty());
    const auto before = tree();
    // a full disk: every write below the syndicate folder fails
    platform::setFileFaultForTest([](platform::FileStep step, const QString& local) {
        return step == platform::FileStep::Write && local.contains(QStringLiteral(TG_ROOT)) ? ENOSPC : 0;
    });
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("nicht geschrieben werden"));
    TG_Mitspielerabrechnungen_Erstellen(nullptr, kennung(3), 0, path);
    // The hook is global, so it is removed before the checks. An assertion that ends the test
    // early then cannot leave it in place for later tests.
    platform::setFileFaultForTest({});
    EXPECT_TRUE(path.isEmpty()) << path.toStdString(); // not the statement of the run before
    // No old file may be cut short or removed by the failed attempt, so the tree must equal the
    // one taken before. The failures are gathered into a single box that names the PDF as well as
    // the text statement.
    EXPECT_EQ(tree(), before);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("  Abrechnung"));
    const QString shown = boxes.last().text;
    EXPECT_TRUE(shown.contains(platform::displayPath(pdfFolder() + QStringLiteral("2021-Q1-KV3-TG-Abrechnung-Muster3_Max.pdf"))))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(platform::displayPath(folder.file(QStringLiteral(
        TG_ROOT "/KV3-TG/_Marvento/2021-09-KV3-TG/2021-09-KV3-TG-Einzelabrechnungen/2021-09-Muster3_Max.txt")))))
        << shown.toStdString();
}

// Members who would share a file name get their Kennung added to it. That applies to both sides of
// a clash, so member 3, who was there first, also changes to Muster3_Max_10003-AA, while
// Muster4_Max keeps the short form.
TEST_F(StatementQuarter, NamesakesGetStatementsOfTheirOwn)
{
    QStringList members = folder.readText(table(QStringLiteral("Mitspieler.txt")).mid(folder.path().size() + 1))
                              .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList bookings = folder.readText(table(QStringLiteral("Buchungen.txt")).mid(folder.path().size() + 1))
                               .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const struct {
        int number;
        // The names of members 22 and 23 consist of dots, which have a meaning of their own as
        // folder names. Without the dots both are reduced to "_", and the Kennung is what tells
        // them apart.
        const char *surname, *firstName;
    } added[] = {{21, "Muster3", "Max"}, {22, ".", ".."}, {23, "..", "."}};
    for (const auto& a : added) {
        members << formatLine(Table::Members, {kennung(a.number), QStringLiteral("Herrn"), QString::fromUtf8(a.surname),
                                               QString::fromUtf8(a.firstName), QString(), QStringLiteral("1"), QStringLiteral("1"),
                                               QString(), QString(), QString(), QString(), QString()});
        // The row count equals the member's number, and there is a booking for week 9 alone, which
        // is enough to give each of them a text statement for that week.
        bookings << bookingLine(9, kennung(a.number), QStringLiteral("Q25A"), QString::number(a.number), QString());
    }
    writeTable(table(QStringLiteral("Mitspieler.txt")), members);
    writeTable(table(QStringLiteral("Buchungen.txt")), bookings);
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbOK);
    runStatements(QString(), false);

    // each one's PDF and text statement shows that member alone; a name of its own stays as it was
    const QString week9 = QStringLiteral(TG_ROOT "/KV3-TG/_Marvento/2021-09-KV3-TG/2021-09-KV3-TG-Einzelabrechnungen/2021-09-");
    const struct {
        int number;
        const char* fileName;
    } own[] = {{3, "Muster3_Max_10003-AA"}, {21, "Muster3_Max_10021-AA"}, {22, "__10022-AA"}, {23, "__10023-AA"}, {4, "Muster4_Max"}};
    for (const auto& o : own) {
        SCOPED_TRACE(o.fileName);
        const QString text = folder.readText(week9 + QString::fromUtf8(o.fileName) + QStringLiteral(".txt"));
        EXPECT_TRUE(text.startsWith(kennung(o.number))) << text.toStdString();
        const QString pdf = pdfText(pdfFolder() + QStringLiteral("2021-Q1-KV3-TG-Abrechnung-") + QString::fromUtf8(o.fileName) + QStringLiteral(".pdf"));
        EXPECT_TRUE(pdf.contains(QStringLiteral("Mitglied ") + kennung(o.number))) << pdf.toStdString();
    }
    // the namesakes' titles tell them apart as their file names do
    const std::pair<const char*, const char*> titles[] = {{"Muster3_Max_10003-AA", "Muster3_Max (10003-AA)"},
                                                          {"Muster3_Max_10021-AA", "Muster3_Max (10021-AA)"},
                                                          {"Muster4_Max", "Muster4_Max"}};
    for (const auto& [fileName, title] : titles)
        EXPECT_EQ(pdfTitle(pdfFolder() + QStringLiteral("2021-Q1-KV3-TG-Abrechnung-") + QString::fromUtf8(fileName) + QStringLiteral(".pdf")),
                  QStringLiteral("KV3-TG Abrechnung für ") + QString::fromUtf8(title));
    // The short name must not exist at all once two members claim it, since no one could tell
    // whose statement it is. The same goes for the bare "_".
    EXPECT_FALSE(QFileInfo::exists(pdfFolder() + QStringLiteral("2021-Q1-KV3-TG-Abrechnung-Muster3_Max.pdf")));
    EXPECT_FALSE(folder.exists(week9 + QStringLiteral("_.txt")));

    // the distributed copy goes into a folder of the member's own, never the namesake's
    QString path = QStringLiteral("vorher");
    boxes.clear();
    TG_Mitspielerabrechnungen_Erstellen(nullptr, kennung(21), -1, path);
    // The member's folder does not exist yet, so the copy is not made, the path comes back empty
    // and a box names the missing folder. Putting the copy into Muster3_Max instead would hand it
    // to the wrong member.
    EXPECT_TRUE(path.isEmpty());
    EXPECT_TRUE(boxes.saw(platform::displayPath(g_TG_sTGOrdner + QStringLiteral("Muster3_Max_10021-AA"))));
    EXPECT_TRUE(QDir(folder.file(QStringLiteral(TG_ROOT "/KV3-TG/Muster3_Max"))).isEmpty());
    // Once the folder is there the same call succeeds, and both the folder and the file carry the
    // longer name.
    QDir().mkpath(g_TG_sTGOrdner + QStringLiteral("Muster3_Max_10021-AA"));
    TG_Mitspielerabrechnungen_Erstellen(nullptr, kennung(21), -1, path);
    EXPECT_EQ(path, g_TG_sTGOrdner + QStringLiteral("Muster3_Max_10021-AA/2021-Q1-KV3-TG-Abrechnung-Muster3_Max_10021-AA.pdf"));
    EXPECT_TRUE(QDir(folder.file(QStringLiteral(TG_ROOT "/KV3-TG/Muster3_Max"))).isEmpty());
}

// Members typed in the members window get the folders their statements are handed to: one rule
// for namesakes, for names of dots only, in the window as in the run.
TEST_F(StatementQuarter, TypedNamesakesGetTheFoldersTheirStatementsGoTo)
{
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        auto* w = new frm3TGMitspieler;
        kvtest::showWindow(w);
        widgets::DataGrid* g = w->grid();
        const struct {
            int number;
            const char *surname, *firstName;
        } added[] = {{21, "Muster3", "Max"}, {22, ".", ".."}, {23, "..", "."}};
        for (const auto& a : added) {
            kvtest::click(w, QStringLiteral("cmdAddNew"));
            // Read after the click on the add button, so the number is that of the row just added,
            // into which the three cells are typed.
            const int row = g->gridRowCount();
            kvtest::typeIntoCell(g, row, syndicate::columns::kKennung, kennung(a.number));
            kvtest::typeIntoCell(g, row, syndicate::columns::kFamilienname, QString::fromUtf8(a.surname));
            kvtest::typeIntoCell(g, row, syndicate::columns::kVorname, QString::fromUtf8(a.firstName));
        }
        // A responder of its own for closing the window: the question about saving needs a Yes,
        // whereas the outer one answers with No and the new members would not be stored.
        kvtest::MessageBoxResponder closing;
        closing.expect(QStringLiteral("Änderungen speichern"), vbYes);
        kvtest::click(w, QStringLiteral("cmdBeenden"));
        // Events still waiting are handled while the window exists, before it is deleted.
        kvtest::processEvents();
        delete w;
    }
    const struct {
        int number;
        const char* folder;
    } members[] = {{3, "Muster3_Max_10003-AA"}, {21, "Muster3_Max_10021-AA"}, {22, "__10022-AA"}, {23, "__10023-AA"}, {4, "Muster4_Max"}};
    for (const auto& m : members) {
        SCOPED_TRACE(m.folder);
        // Member 4's folder comes from SetUp, which creates no folder of documents inside it.
        // Member 3 is checked, as the new namesake gives him a folder under the longer name too.
        if (m.number != 4) {
            EXPECT_TRUE(platform::folderExists(g_TG_sTGOrdner + QString::fromUtf8(m.folder) + QStringLiteral("/Dokumente_")
                                               + QString::fromUtf8(m.folder)));
        }
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbOK);
        QString path;
        TG_Mitspielerabrechnungen_Erstellen(nullptr, kennung(m.number), -1, path);
        EXPECT_FALSE(boxes.saw(QStringLiteral("fehlt")));
        // The folder created through the window and the one the run delivers to must be the same
        // place, so the two sides are compared as absolute paths.
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(g_TG_sTGOrdner + QString::fromUtf8(m.folder)).absoluteFilePath());
    }
}

// Looks at the files that exist while a statement is being made. The temporary PDF must lie in the
// target folder and not in the system's temporary folder, and a leftover must disappear with the
// next statement written there.
TEST_F(StatementQuarter, TheTemporaryPdfLiesBesideItsTargetAndIsSweptAfterAKill)
{
    // what a killed run leaves is what exists while the PDF is drawn: seen as a text statement is written
    QTemporaryDir systemTemp;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // TMPDIR now points to a new, empty folder, so a file found there can only come from the run
    // under test.
    qputenv("TMPDIR", systemTemp.path().toLocal8Bit());
    QStringList inSystemTemp, besideTarget;
    // The hook serves as a probe here: it returns 0 each time, so nothing fails. When the text
    // statement is about to be renamed to its final name it lists both folders; the filters
    // include hidden files because the temporary name begins with a dot.
    platform::setFileFaultForTest([&](platform::FileStep step, const QString& local) {
        if (step == platform::FileStep::Rename && local.contains(QStringLiteral("-Muster3_Max.txt"))) {
            inSystemTemp = QDir(systemTemp.path()).entryList(QDir::Files | QDir::Hidden);
            besideTarget = QDir(pdfFolder()).entryList({QStringLiteral(".*~kv*")}, QDir::Files | QDir::Hidden);
        }
        return 0;
    });
    QString path;
    TG_Mitspielerabrechnungen_Erstellen(nullptr, kennung(3), 0, path);
    platform::setFileFaultForTest({});
    qputenv("TMPDIR", oldTmp);
    EXPECT_FALSE(path.isEmpty());
    EXPECT_TRUE(inSystemTemp.isEmpty()) << inSystemTemp.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(besideTarget.size(), 1) << besideTarget.join(QLatin1Char(' ')).toStdString();
    // the next statement written into the folder sweeps what a killed run left there
    for (const QString& left : besideTarget)
        QFile(pdfFolder() + left).open(QIODevice::WriteOnly);
    TG_Mitspielerabrechnungen_Erstellen(nullptr, kennung(4), 0, path);
    EXPECT_TRUE(QDir(pdfFolder()).entryList({QStringLiteral(".*~kv*")}, QDir::Files | QDir::Hidden).isEmpty());
}

// Quarters start at weeks 1, 14, 27 and 40 in the cases listed, except for the fourth quarter of
// 2017, which starts at 36. The neighbours 2016-Q4 and 2018-Q4 are listed to show that the
// exception is limited to that one year.
TEST(StatementWeeks, TheQuarterTagDecidesTheFirstWeek)
{
    for (const auto& [tag, first] : std::vector<std::pair<const char*, int>>{
             {"2016-Q4", 40}, {"2017-Q1", 1}, {"2017-Q2", 14}, {"2017-Q3", 27}, {"2017-Q4", 36}, {"2018-Q4", 40},
             {"2020-Q2", 14}, {"2021-Q3", 27}, {"2023-Q1", 1}})
        EXPECT_EQ(statementFirstWeek(QLatin1String(tag)), first) << tag;
}

// A run of 2017-Q4 covers the weeks from 36 on: it clears their change lists, not those before.
TEST(StatementWeeks, TheRunOfTheEarlyQuarterStartsAtWeek36)
{
    syndicateState.reset();
    kvtest::FixedClock clock{QDateTime(QDate(2017, 11, 8), QTime(10, 0))};
    kvtest::TempProgramFolder folder{false};
    g_TG_sDropBoxPfad = folder.path() + QStringLiteral("/TG/");
    setCalendar(clock.now());
    ASSERT_EQ(g_TG_sQuartalKennung, QStringLiteral("2017-Q4"));
    QDir().mkpath(g_TG_sQuartalsordner);
    writeTable(g_TG_sDateiListe, {QStringLiteral("1;Q25A;Zehnerwette")});
    writeTable(g_TG_sDateiMitspieler,
               {formatLine(Table::Members, {QStringLiteral("11111-AA"), QStringLiteral("Herrn"), QStringLiteral("Muster"),
                                            QStringLiteral("Max"), QString(), QStringLiteral("1"), QStringLiteral("1"), QString(),
                                            QString(), QString(), QString(), QString()})});
    // Chosen around the two limits: 35 is the last week before the early start, 36 the first one
    // covered, and 39 and 40 lie on both sides of the usual start. If the run began at 40, the
    // lists of 36 and 39 would survive.
    for (int w : {35, 36, 39, 40}) {
        QDir().mkpath(QFileInfo(weekChangesPath(2017, w)).absolutePath());
        writeTable(weekChangesPath(2017, w), {QStringLiteral("alt")});
    }
    // A run for a single member removes the change lists of the weeks it covers. That makes their
    // absence a visible trace of where the run began.
    runStatements(QStringLiteral("11111-AA"), false);
    EXPECT_TRUE(QFileInfo::exists(weekChangesPath(2017, 35)));
    for (int w : {36, 39, 40})
        EXPECT_FALSE(QFileInfo::exists(weekChangesPath(2017, w))) << w;
    g_TG_sDropBoxPfad.clear();
    syndicateState.reset();
}

namespace {

// Two weeks of three tips for the leader's accounting: week 8 with hits, week 9 current.
AccountingTables accountingTables()
{
    // The bookings are chosen to add up to the tips: 12 + 5 + 5 + 2 = 24 rows in Q25A and the
    // leader's 12 in Q25B. Q25C and member 33333-CC have no rows at all and must drop out of the
    // accounting.
    AccountingTables t;
    t.tipList = {QStringLiteral("Q25A"), QStringLiteral("Q25B"), QStringLiteral("Q25C")};
    for (const char* k : {"LEITER-1", "11111-AA", "22222-BB", "SONST-01", "33333-CC"}) {
        AccountingMember m;
        m.code = QLatin1String(k);
        m.balanceText = QStringLiteral("     10,50");
        t.members.push_back(m);
    }
    for (int w : {8, 9}) {
        t.drawLines << formatLine(Table::DrawData, {QStringLiteral("2021"), QStringLiteral("%1").arg(w, 2, 10, QLatin1Char('0')),
                                                    QStringLiteral("27.02.2021"), QStringLiteral("28.02.2021"), QStringLiteral("26.02.2021"),
                                                    QStringLiteral("02.03.2021"), QString(), QStringLiteral("1000,00"),
                                                    QStringLiteral("100,00"), QStringLiteral("10,00"), QStringLiteral("1,50")});
        t.tipLines << tipLine(w, QStringLiteral("Q25A"), 24, false, {0, 1, 0, 2}) << tipLine(w, QStringLiteral("Q25B"), 12, false, {0, 0, 1, 0})
                   << tipLine(w, QStringLiteral("Q25C"), 0, false, {0, 0, 0, 0});
        t.bookingLines << bookingLine(w, QStringLiteral("LEITER-1"), QStringLiteral("Q25A"), QStringLiteral("12"), QString())
                       << bookingLine(w, QStringLiteral("LEITER-1"), QStringLiteral("Q25B"), QStringLiteral("12"), QString())
                       << bookingLine(w, QStringLiteral("11111-AA"), QStringLiteral("Q25A"), QStringLiteral("5"), QString())
                       << bookingLine(w, QStringLiteral("22222-BB"), QStringLiteral("Q25A"), QStringLiteral("5"), QStringLiteral("V"))
                       << bookingLine(w, QStringLiteral("SONST-01"), QStringLiteral("Q25A"), QStringLiteral("2"), QString())
                       << bookingLine(w, QStringLiteral("33333-CC"), QStringLiteral("Q25A"), QStringLiteral("0"), QString());
    }
    return t;
}

} // namespace

// Per 12 rows the accounting shows a stake of 8,00 and a fee of 1,65, and the difference is the
// 6,35 that the members' statements charge. For 5 rows this gives 3,333 and 0,6875, written as
// 3,33 and 0,69.
TEST(LeaderAccounting, StakesFeesAndTheIncomeWithoutVat)
{
    EXPECT_EQ(amountText(accountingStake(1200)), QStringLiteral("8,00"));
    EXPECT_EQ(amountText(accountingFee(1200)), QStringLiteral("1,65"));
    EXPECT_EQ(amountText(accountingStake(500)), QStringLiteral("3,33"));
    EXPECT_EQ(amountText(accountingFee(500)), QStringLiteral("0,69"));
    // The net amount is the gross divided by 1,19 and returned in whole cents: 100,00 / 1,19 =
    // 84,034 gives 8403. The tax is then the remainder, so that net and tax add up to the gross
    // again.
    EXPECT_EQ(netOfGross(fromCents(10000)), 8403); // VAT 15,97
    EXPECT_EQ(netOfGross(fromCents(119)), 100);
    EXPECT_EQ(netOfGross(0), 0);
}

TEST(LeaderAccounting, MembersTableAndWinningsOfThePreviousWeek)
{
    // Two codes are treated apart from ordinary members. The leader pays no fee, and the fee of
    // SONST-01 is shown in its row but left out of the total. Both globals are cleared at the end
    // because no fixture does it.
    g_TG_sLeiterKennung = QStringLiteral("LEITER-1");
    g_TG_sSonstigeKennung = QStringLiteral("SONST-01");
    const AccountingTables t = accountingTables();
    QStringList problems;
    const auto w = accountingWeek(t, 2021, 8, false, problems);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->tips, (std::vector<int>{1, 2})); // a tip of 0 rows is none of the week's
    ASSERT_EQ(w->listed.size(), 4u);              // nor is a member of 0 rows
    const QStringList members = accountingMemberLines(*w, t);
    // The totals are summed from exact amounts, not from the printed ones: the stakes shown add up
    // to 23,99, but the sum is 24,00. The fees are 2 x 0,6875 = 1,375, written as 1,38, without
    // the 0,28 of SONST-01.
    EXPECT_EQ(members, (QStringList{
                           QStringLiteral("TGs:      Q25A  Q25B = Reihen   Einsatz Gebühren"), QString(48, QLatin1Char('-')),
                           QStringLiteral("LEITER-1    12    12 =     24     16,00     0,00"),
                           QStringLiteral("11111-AA     5     0 =      5      3,33     0,69"),
                           QStringLiteral("22222-BB     5     0 =      5      3,33     0,69"),
                           QStringLiteral("SONST-01     2     0 =      2      1,33     0,28"), QString(48, QLatin1Char('-')),
                           QStringLiteral("SUMMEN:     24    12 =     36     24,00     1,38"), QString(48, QLatin1Char('-'))}));
    // Q25A: 1 x 100,00 + 2 x 1,50 in rank 2 and 4; the others hold 12 of 24 rows. Q25B is the leader's alone.
    const QStringList win = accountingWinningsLines(*w, t);
    EXPECT_EQ(win[2], QStringLiteral("Q25A- 2. Rang =   1 x     100,00 =      100,00 :     24 x     12 =      50,00 x 0,1 =       5,00"));
    EXPECT_EQ(win[3], QStringLiteral("Q25A- 4. Rang =   2 x       1,50 =        3,00 :     24 x     12 =       1,50 x 0,1 =       0,15"));
    // All 12 rows of Q25B are the leader's, so the others' part is left blank and the line ends at
    // 0,00. In Q25A the others hold 5 + 5 + 2 = 12 rows, which makes 100,00 : 24 x 12 = 50,00, a
    // tenth of it 5,00.
    EXPECT_EQ(win[4], QStringLiteral("Q25B- 3. Rang =   1 x      10,00 =       10,00 :     12 x        =       0,00 x 0,1 =       0,00"));
    for (const QString& l : win)
        EXPECT_EQ(l.size(), 96) << l.toStdString();
    // All winnings are 100,00 + 3,00 + 10,00 = 113,00. The leader's own part is 50,00 + 1,50 +
    // 10,00 = 61,50, and a tenth of the remaining 51,50 is 5,15, the sum of the lines above.
    EXPECT_EQ(win[6], QStringLiteral("Summe Gewinnbeteiligung             ") + QStringLiteral("    113,00 -    61,50 YV-Gew =      51,50 x 0,1 =       5,15"));
    EXPECT_TRUE(win[7].endsWith(QStringLiteral("       1,38")));
    // gross 1,375 + 5,15 = 6,525; net 6,525 / 1,19 = 5,483 gives 5,48; VAT 1,05
    EXPECT_TRUE(win[9].endsWith(QStringLiteral("       6,53")));
    EXPECT_TRUE(win[10].endsWith(QStringLiteral("       1,05"))) << win[10].toStdString();
    EXPECT_TRUE(win[11].endsWith(QStringLiteral("       5,48"))) << win[11].toStdString();
    g_TG_sLeiterKennung.clear();
    g_TG_sSonstigeKennung.clear();
}

TEST(LeaderAccounting, PagesOfTheCurrentWeekWithBalancesAndAFullFirstPage)
{
    AccountingTables t = accountingTables();
    // 59 listed members fill the first page exactly; the 60th moves the last rule on.
    for (int members : {59, 60}) {
        AccountingTables many = t;
        many.members.clear();
        // Members and bookings are replaced but the tip lines stay, so Q25B still has its rows and
        // its column although no one here has booked it.
        many.bookingLines.clear();
        for (int i = 0; i < members; ++i) {
            AccountingMember m;
            m.code = QStringLiteral("%1-AA").arg(10000 + i);
            m.balanceText = QStringLiteral("      1,00");
            many.members.push_back(m);
            many.bookingLines << bookingLine(9, m.code, QStringLiteral("Q25A"), QStringLiteral("1"), QString());
        }
        QStringList problems;
        const auto w = accountingWeek(many, 2021, 9, true, problems);
        ASSERT_TRUE(w);
        // Each member has a balance of 1,00, so the total in euros equals the number of members.
        EXPECT_EQ(amountText(fromCents(w->totalBalanceCents)), QString::number(members) + QStringLiteral(",00"));
        const QStringList pages = accountingPages(*w, many, nullptr);
        // There is one form feed per page. The extra member pushes the closing rule beyond the
        // last line of page 1, which is enough to start a second page.
        EXPECT_EQ(pages.count(QStringLiteral("\f")), members == 59 ? 1 : 2);
        EXPECT_EQ(pages[1], QStringLiteral("KV3-TOTO-TG  Abrechnung für Toto-Veranstaltung 2021/09 vom 27./28.02.2021"));
        // The page is as wide as its tips require: 6 characters for each of the two tips that have
        // rows, and 46 for the remaining columns, 58 together. The rule at index 67 has the same
        // width.
        EXPECT_EQ(pages[0].size(), 6 * 2 + 46);
        EXPECT_EQ(pages[67], QString(58, QLatin1Char('=')));
    }
}
