/*
 * Turns the quarter's table lines into week records and those into one member's statement entries
 * with a running balance. buildWeeks parses the draw and tip lines for a run of weeks; memberWeek
 * takes one of those records, picks the member's payment and booking lines, and books payments,
 * stakes and winnings in that order, each booking followed by its entry. MemberAccount carries the
 * balance and the last shares from week to week, so a member's weeks must be run in ascending
 * order. An amount or balance out of range ends the week early with tooLarge set.
 */
#include "syndicate/member_account.h"

#include "core/message_box.h"
#include "core/utilities.h"
#include "syndicate/syndicate_tables.h"
#include "syndicate/tip_winnings.h"
#include "syndicate/weekly_rollover.h"

#include <QDate>

#include <algorithm>
#include <cstdlib>

namespace syndicate {

namespace {

QDate dotDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
}

// A leading whole number, blanks ignored: "  12" 12, "" 0, "12x" 12.
int leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negative = t[i++] == QLatin1Char('-');
    qint64 n = 0;
    // The bound ends the loop once n has seven digits, so the result fits an int: "12345678" stops
    // at 1234567.
    while (i < t.size() && t[i].isDigit() && n < 1000000)
        n = n * 10 + t[i++].digitValue();
    return int(negative ? -n : n);
}

} // namespace

QString periodText(const QString& beginText, const QString& endText)
{
    // Both dates must parse before anything is cut, since the cut counts on two-digit days and
    // months. Within one month three characters stay ("12."), within one year six ("28.02.");
    // different years or an unreadable date keep the whole begin text.
    const QDate b = dotDate(beginText), e = dotDate(endText);
    QString begin = beginText.trimmed();
    if (b.isValid() && e.isValid() && b.year() == e.year())
        begin = begin.left(b.month() == e.month() ? 3 : 6);
    return begin + QLatin1Char('/') + endText.trimmed();
}

namespace {

QString kindTag(const QString& code)
{
    // Codes of one or two characters are bracketed, others stand as they are, and the result
    // always fills five places: "V" becomes "[V]" and two blanks, "V12" gets two blanks.
    const QString tag = code.size() == 1 || code.size() == 2 ? QLatin1Char('[') + code + QLatin1Char(']') : code;
    return leftIn(tag, 5);
}

QString hitsText(const WeekTip& tip)
{
    return QStringLiteral("%1/%2/%3/%4").arg(tip.hits[1]).arg(tip.hits[2]).arg(tip.hits[3]).arg(tip.hits[4]);
}

QString oddsText(qint64 cents)
{
    return amountText(fromCents(cents));
}

// One booked share of a tip, filled by memberWeek from a booking line; rows of 0 mean that the
// slot is still free.
struct Slot {
    qint64 rows = 0; // hundredths
    QString mark = QStringLiteral(" ");
    QString tag;
};

} // namespace

qint64 roundedCents(Money amount)
{
    // Rounding the absolute value treats both signs alike: 600 units give 1 cent and -600 give -1.
    // Adding the half to the negative amount directly would turn -600 into 0.
    const qint64 a = amount < 0 ? -amount : amount;
    const qint64 c = (a + kUnitsPerCent / 2) / kUnitsPerCent;
    return amount < 0 ? -c : c;
}

QString amountText(Money amount) { return centsGerman(roundedCents(amount)); }

QString rightIn(const QString& text, int width)
{
    // A number is never cut: its leading digits would silently change its value.
    return text.rightJustified(width);
}

QString leftIn(const QString& text, int width)
{
    return text.size() >= width ? text.left(width) : text + QString(width - text.size(), QLatin1Char(' '));
}

std::optional<qint64> winningsShareCents(qint64 winningsCents, int tipRows, qint64 hundredths)
{
    if (tipRows <= 0)
        return std::nullopt;
    // winnings / rows x share + half a cent, cut to the cent, without a binary fraction on the way;
    // the product of the largest winnings and shares the tables hold needs more than 64 bits
    const __int128 num = __int128(2) * winningsCents * hundredths + __int128(100) * tipRows;
    // Both sides of the fraction are scaled by 200 to keep the half cent whole: 151890 cents, 720
    // rows and 1200 hundredths give 364608000 / 144000 = 2532, that is 25,32.
    const __int128 den = __int128(200) * tipRows;
    // Integer division cuts towards zero, so a negative numerator is taken down to the next lower
    // whole number by hand.
    const __int128 share = num >= 0 ? num / den : -((-num + den - 1) / den);
    // Clamping to one cent past the limit keeps the narrowing to 64 bits exact and still lets
    // memberWeek recognise the excess when it compares with kMaxCents.
    return qint64(std::clamp<__int128>(share, -kMaxCents - 1, kMaxCents + 1));
}

QString weekHeaderRewrites(QString text)
{
    static const std::pair<const char*, const char*> pairs[] = {
        {"53/2019", "01/2020"}, {"54/2020", "01/2021"}, {"2020-54", "2021-01"}};
    for (const auto& [from, to] : pairs)
        text.replace(QLatin1String(from), QLatin1String(to));
    return text;
}

QString paymentDate(const QString& date)
{
    // The result has the dotted form that dotDate reads; memberWeek relies on this when it assigns
    // payments to weeks, and it leaves out a payment whose date comes back empty.
    const QDate d = QDate::fromString(date.trimmed(), QStringLiteral("yyyy.MM.dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

std::vector<WeekData> buildWeeks(const StatementTables& tables, int year, int first, int last, QStringList& problems)
{
    std::vector<WeekData> weeks;
    // One record serves all weeks and is copied at the end of each pass, so whatever the loop does
    // not reset carries over. Tip names, for instance, stay known when a later week has no line
    // for the tip, and memberWeek can still match bookings to them.
    WeekData w;
    const QString yearText = QString::number(year);
    for (int week = first; week <= last; ++week) {
        const QString weekText = QStringLiteral("%1").arg(week, 2, 10, QLatin1Char('0'));
        w.week = week;
        // A week without a draw line of its own is dated as the roll-over would write its
        // line: the dates of an earlier week would put that week's payments in twice and
        // leave this week's out.
        const QString calendarLine = newDrawLine(year, week);
        bool dated = false;
        for (const QString& line : tables.drawLines) {
            const QStringList f = splitLine(line);
            if (f.size() < 11 || f[0].trimmed().toInt() != year || f[1].trimmed() != weekText)
                continue;
            dated = true;
            w.contribution = f[4].trimmed();
            w.credit = f[5].trimmed();
            const QDate handIn = dotDate(w.contribution);
            // An unreadable hand-in date leaves the key empty, and memberWeek then assigns no
            // payment to this week.
            w.key = handIn.isValid() ? YV_FUNC_sJahrWoche(handIn) : QString();
            // The odds must be in place before the tip lines are read, because the winnings of
            // each tip are computed from them below.
            w.oddsCents = drawLineOdds(f);
            w.period = periodText(f[2], f[3]);
            // The first matching draw line counts; further ones for the same week are not looked
            // at.
            break;
        }
        if (!dated) {
            // These fields are indexed without a size check, so newDrawLine has to deliver at
            // least six of them.
            const QStringList f = splitLine(calendarLine);
            w.contribution = f[4];
            w.credit = f[5];
            w.key = YV_FUNC_sJahrWoche(dotDate(w.contribution));
            w.period = periodText(f[2], f[3]);
        }
        for (int k = 1; k <= kMaxTips; ++k) {
            // A tip without a line this week ends up with no rows and an empty label. shortName()
            // is then empty too, and memberWeek falls back on the name, which is kept.
            w.tips[k].label.clear();
            w.tips[k].rows = 0;
            w.tips[k].freeRows = 0;
        }
        w.totalRows = 0;
        for (const QString& line : tables.tipLines) {
            const QStringList f = splitLine(line);
            if (f.size() < 10 || f[0].trimmed() != yearText || f[1].trimmed() != weekText)
                continue;
            const QString name = f[2].trimmed();
            if (name == QStringLiteral("TGBO"))
                continue;
            // indexOf gives -1 for an unknown name, so k becomes 0 and fails the range test. The
            // first name in the list gets index 1; names beyond place 30 are rejected as well.
            const int k = int(tables.tipList.indexOf(name)) + 1;
            if (k < 1 || k > kMaxTips) {
                problems << QStringLiteral("Tipp-Daten %1-%2: %3 steht nicht in der TG-Liste").arg(yearText, weekText, name);
                continue;
            }
            WeekTip& t = w.tips[k];
            t.name = f[2];
            t.kind = f[3];
            t.rows = leadingNumber(f[4]);
            t.open = f[5].trimmed() == QStringLiteral("*");
            // shortName() cuts four characters from position 8 of this label, so the year must
            // fill four places and the week two: "2020-05-Q25A-13DW" yields "Q25A".
            t.label = f[0] + QLatin1Char('-') + f[1] + QLatin1Char('-') + f[2] + QLatin1Char('-') + f[3];
            t.label += t.open ? QStringLiteral(" (z.Z.") + rightIn(QString::number(t.rows), 4) + QLatin1Char(')')
                              : f[4].trimmed();
            // An open tip with 700 rows has 20 left. The value can be zero or less, which
            // memberWeek writes as "ausgebucht".
            t.freeRows = t.open ? 720 - t.rows : 0;
            // Fields 6 to 9 hold ranks 1 to 4, which is why lines with fewer than ten fields are
            // dropped above.
            for (int r = 1; r <= 4; ++r)
                t.hits[r] = leadingNumber(f[5 + r]);
            t.winningsCents = tipWinnings(t.hits, w.oddsCents).totalCents;
            w.totalRows += t.rows;
            if (t.open)
                w.openSoFar = true;
        }
        weeks.push_back(w);
    }
    return weeks;
}

WeekResult memberWeek(const WeekData& week, const StatementTables& tables, const WeekContext& context,
                      MemberAccount& member, QStringList& problems)
{
    using Kind = StatementEntry::Kind;
    WeekResult result;
    // The returned reference points into a vector and holds only until the next add, so credit,
    // debit and net must be set at once. The entry stores the balance of this moment; a booking
    // therefore has to come before its add.
    auto add = [&](Kind kind, const QString& date, const QString& text, const QString& page) -> StatementEntry& {
        StatementEntry e{kind, date, text, page, std::nullopt, std::nullopt, std::nullopt, member.balance, QString()};
        result.entries.push_back(e);
        return result.entries.back();
    };
    const QString weekText = QStringLiteral("%1").arg(week.week, 2, 10, QLatin1Char('0'));
    const bool current = week.week == context.currentWeek;

    // Every change of the balance is counted in range or the week is left.
    auto book = [&](Money change) {
        Money after = 0;
        if (__builtin_add_overflow(member.balance, change, &after) || after > fromCents(kMaxCents) || after < -fromCents(kMaxCents))
            return false;
        // Written only after the addition and the range test have succeeded, so a refused change
        // leaves the balance as it was.
        member.balance = after;
        return true;
    };
    auto tooLarge = [&] {
        // The caller gets the entries made so far, and bookings that already went through stay in
        // the member's balance.
        result.tooLarge = true;
        return result;
    };

    // Comes before any booking, so it shows the balance exactly as the previous week left it.
    add(Kind::PreviousBalance, member.code + QStringLiteral("  "), member.name + QStringLiteral(" - Kontostand Vorwoche"),
        QString());

    if (member.firstWeek && !member.openingLine.isEmpty()) {
        const QStringList f = splitLine(member.openingLine);
        const qint64 opening = parseCents(f.value(3)).value_or(0);
        // The cents are tested before fromCents multiplies them by 1200, which could otherwise
        // overflow ahead of the check in book.
        if (std::abs(opening) > kMaxCents || !book(fromCents(opening)))
            return tooLarge();
        add(Kind::Opening, paymentDate(f.value(0)), QString(), f.value(2).trimmed());
        member.openingLine.clear();
    }
    member.firstWeek = false;

    if (tables.paymentsExist) {
        for (const QString& line : tables.paymentLines) {
            const QStringList f = splitLine(line);
            if (f.size() < 5 || f[1].trimmed() != member.code)
                continue;
            const QString date = paymentDate(f[0]);
            // A payment belongs to the week whose hand-in date yields the same key. Without a key
            // or a readable payment date it is passed over and not reported.
            if (date.isEmpty() || week.key.isEmpty() || YV_FUNC_sJahrWoche(dotDate(date)) != week.key)
                continue;
            QString text = f[2].trimmed();
            text.replace(QLatin1Char('*'), QStringLiteral(" (angekündigt)"));
            if (text == QStringLiteral("KRB"))
                text = QStringLiteral("Überweisung KRB");
            // Closes the gap left when the star already followed a blank: "Bar *" has turned into
            // "Bar", two blanks and "(angekündigt)".
            text.replace(QStringLiteral("  "), QStringLiteral(" "));
            const qint64 amountCents = parseCents(f[3]).value_or(0), feeCents = parseCents(f[4]).value_or(0);
            // Holding each value to half the limit guarantees that amount minus fees cannot
            // overflow before book tests the new balance.
            if (std::abs(amountCents) > kMaxCents / 2 || std::abs(feeCents) > kMaxCents / 2)
                return tooLarge();
            const Money amount = fromCents(amountCents);
            const Money fees = fromCents(feeCents);
            if (!book(amount - fees))
                return tooLarge();
            StatementEntry& e = add(Kind::Payment, date, text, text);
            if (amount >= 0) {
                e.credit = amount;
                // Debits are held as negative amounts: 50,00 paid in with a fee of 1,50 gives
                // credit 50,00, debit -1,50 and net 48,50. Without a fee the debit stays unset.
                if (fees != 0)
                    e.debit = -fees;
                e.net = amount - fees;
            } else {
                e.debit = amount;
                e.net = amount;
            }
        }
    }

    // shares of the week: three shares per tip
    std::array<std::array<Slot, 4>, kMaxTips + 1> shares{};
    const QString yearText = QString::number(context.year);
    for (const QString& line : tables.bookingLines) {
        const QStringList f = splitLine(line);
        if (f.size() < 13 || f[0].trimmed().toInt() != context.year || f[1].trimmed() != weekText
            || f[2].left(8).trimmed() != member.code)
            continue;
        const QString name = f[3].trimmed();
        int k = 0;
        // The search ends at the first tip of that name. Unused places have an empty name and are
        // skipped, so a blank booking field cannot match one of them.
        for (int i = 1; i <= kMaxTips && k == 0; ++i)
            if (!week.tips[i].name.isEmpty() && week.tips[i].name.trimmed() == name)
                k = i;
        if (k == 0) {
            // The message says "für Mitspieler" and puts a blank before "nicht": the original text's "für Mitpspieler" is a
            // typing slip, and without the blank the member ID runs into the next word.
            yvMsgBoxText(QStringLiteral("Buchung ") + f[3] + QStringLiteral(" für Mitspieler ") + f[2] + QStringLiteral(" nicht gefunden"),
                         vbOKOnly, QStringLiteral("Abrechnung"));
            continue;
        }
        const QString code = f[6].trimmed().toUpper();
        // Codes starting with V or S have slots of their own and everything else goes to slot 1,
        // so a member can hold three shares in one tip; index 0 stays unused.
        const int slot = code.startsWith(QLatin1Char('V')) ? 2 : code.startsWith(QLatin1Char('S')) ? 3 : 1;
        const qint64 rows = parseShare(f[5]).value_or(0);
        if (slot == 2) {
            const int n = leadingNumber(code.mid(1));
            // A number after the V must agree with the booked rows: V12 expects 1200 hundredths. A
            // bare V is not checked, and the question appears only on a mismatch. No leaves the
            // week before any stake is booked.
            if (n > 0 && qint64(n) * 100 != rows
                && yvMsgBoxText(f[5] + QStringLiteral(" - ") + code, vbYesNo, QStringLiteral("Anteil stimmt nicht")) == vbNo) {
                result.stopped = true;
                return result;
            }
        }
        // The first booking of a slot stands; a further one is reported and dropped instead of
        // being added to it.
        if (shares[k][slot].rows != 0) {
            problems << QStringLiteral("Buchungen %1-%2: %3 hat %4 doppelt gebucht").arg(yearText, weekText, member.code, name);
            continue;
        }
        shares[k][slot].rows = rows;
        shares[k][slot].mark = f[12].trimmed() == QStringLiteral("0") ? QStringLiteral("*") : QStringLiteral(" ");
        shares[k][slot].tag = kindTag(code);
    }

    // the booked slots in tip order, plain, "V" and "S" within a tip
    std::vector<std::pair<int, const Slot*>> booked;
    // The list holds pointers into shares, so that array must stay unchanged from here on. Stakes
    // and winnings both walk the list and so appear in the same order.
    for (int k = 1; k <= kMaxTips; ++k)
        for (int s = 1; s <= 3; ++s)
            if (shares[k][s].rows > 0)
                booked.emplace_back(k, &shares[k][s]);

    for (const auto& [k, share] : booked) {
        const Slot& slot = *share;
        const WeekTip& tip = week.tips[k];
        // 12 rows are 1200 hundredths, times 635 makes 762000 units, which is 635 cents or 6,35.
        const Money stake = stakeOfRows(slot.rows);
        if (!book(-stake))
            return tooLarge();
        const QString rows = rightIn(shareText(slot.rows), 3);
        StatementEntry& e = add(Kind::Stake, week.contribution,
                                tip.label + QLatin1Char('-') + rows + QStringLiteral(" Tippreihen") + slot.mark + slot.tag,
                                tip.label + QStringLiteral(" -") + rows + QStringLiteral(" Tippreihen Anteil") + slot.mark + slot.tag);
        e.debit = -stake;
        e.net = -stake;
        if (tip.open)
            e.pageKeep = QStringLiteral("Tippreihen") + slot.mark + slot.tag.left(4);
    }

    for (int k = 1; k <= kMaxTips; ++k) {
        const qint64 now = shares[k][1].rows + shares[k][2].rows + shares[k][3].rows;
        const qint64 before = member.previousRows[k][1] + member.previousRows[k][2] + member.previousRows[k][3];
        // Only the total of the three slots counts. Rows moved between slots are no change, and
        // previousRows may keep the older split because only its sum is ever compared.
        if (now == before)
            continue;
        const QString shortName = week.tips[k].shortName().isEmpty() ? week.tips[k].name.left(4) : week.tips[k].shortName();
        result.changes.push_back({shortName, before, now});
        for (int s = 1; s <= 3; ++s)
            member.previousRows[k][s] = shares[k][s].rows;
        // The change is recorded above in either case; only the note in the statement depends on
        // the previous week having had a page.
        if (member.previousWeekHadPage)
            add(Kind::ChangeNote, week.contribution, QString(),
                QStringLiteral("Änderung zur Vorwoche ") + shortName + QStringLiteral(": ") + rightIn(shareText(before), 3)
                    + QStringLiteral(" ->") + rightIn(shareText(now), 3) + QStringLiteral(" Tippreihen"));
    }

    if (current && !context.quarterSplit) {
        for (int k = 1; k <= kMaxTips; ++k) {
            const WeekTip& tip = week.tips[k];
            // Only tips that are played this week and in which the member holds no share are
            // listed.
            if (tip.rows <= 0 || shares[k][1].rows + shares[k][2].rows + shares[k][3].rows > 0)
                continue;
            QString line = tip.label;
            if (tip.open)
                line += tip.freeRows > 0 ? rightIn(QString::number(tip.freeRows), 4) + QStringLiteral(" freie Tippreihen")
                                         : QStringLiteral("   0 ausgebucht");
            add(Kind::Info, QString(), QString(), line);
        }
    }
    if (current && week.week != context.quarterEndWeek && !context.quarterSplit) {
        // The remainder needs its leading zeros when thousands are grouped: 1005 becomes "1.005",
        // not "1.5".
        QString rows = QString::number(week.totalRows);
        if (week.totalRows >= 1000)
            rows = QString::number(week.totalRows / 1000) + QLatin1Char('.')
                   + QStringLiteral("%1").arg(week.totalRows % 1000, 3, 10, QLatin1Char('0'));
        add(Kind::TotalStake, QString(), QString(),
            (week.openSoFar ? QStringLiteral("Gesamteinsatz aller KV3-TGs z.Z. ") : QStringLiteral("Gesamteinsatz aller KV3-TGs: "))
                + rows + QStringLiteral(" Tippreihen"));
    }

    // With no odds there is nothing to work winnings out from, so the odds line, the winnings and
    // the quarter-end entry are all left out.
    const qint64 oddsSum = week.oddsCents[1] + week.oddsCents[2] + week.oddsCents[3] + week.oddsCents[4];
    if (oddsSum != 0) {
        int hitsWidth = 0, winWidth = 0;
        // This first pass only measures the texts, so that the second can pad hits and winnings to
        // the widest one and the columns line up.
        for (const auto& [k, share] : booked) {
            hitsWidth = std::max(hitsWidth, int(hitsText(week.tips[k]).size()));
            winWidth = std::max(winWidth, int(oddsText(week.tips[k].winningsCents).size()));
        }
        bool oddsWritten = false;
        for (const auto& [k, share] : booked) {
            const Slot& slot = *share;
            const WeekTip& tip = week.tips[k];
            // Written inside the loop, ahead of the first winnings line, so a member without
            // booked shares gets no odds line.
            if (!oddsWritten) {
                oddsWritten = true;
                QStringList odds;
                for (int r = 1; r <= 4; ++r)
                    odds << oddsText(week.oddsCents[r]);
                add(Kind::Odds, week.credit, QString(),
                    (week.oddsCents[3] > 99990 ? QStringLiteral("Quo.: ") : QStringLiteral("Quoten: "))
                        + odds.join(QStringLiteral(" / ")));
            }
            QString text = tip.shortName() + QStringLiteral("-Trf: ") + leftIn(hitsText(tip), hitsWidth);
            qint64 cents = 0;
            if (tip.winningsCents != 0) {
                text += QStringLiteral(" = ") + rightIn(oddsText(tip.winningsCents), winWidth + 1) + QStringLiteral(" :")
                        + rightIn(QString::number(tip.rows), 4) + QStringLiteral(" x") + rightIn(shareText(slot.rows), 3);
                // A tip without rows yields no share: that is reported, and the entry is still
                // written with an amount of 0.
                const std::optional<qint64> part = winningsShareCents(tip.winningsCents, tip.rows, slot.rows);
                if (!part)
                    problems << QStringLiteral("Gewinn %1-%2 %3: der Tipp hat keine Tippreihen, kein Anteil für %4")
                                    .arg(yearText, weekText, tip.name.trimmed(), member.code);
                cents = part.value_or(0);
            } else {
                text += QStringLiteral(" = keine Treffer");
            }
            // Catches the clamped value of winningsShareCents before fromCents multiplies it.
            if (std::abs(cents) > kMaxCents || !book(fromCents(cents)))
                return tooLarge();
            StatementEntry& e = add(Kind::Winnings, week.credit, text, text);
            e.credit = fromCents(cents);
            e.net = fromCents(cents);
        }
        // Stands outside the loop, so it is added even for a member who has no booked share this
        // week.
        if (week.week == context.quarterEndWeek)
            add(Kind::QuarterEnd, QString(), QString(), QString());
    }
    return result;
}

} // namespace syndicate
