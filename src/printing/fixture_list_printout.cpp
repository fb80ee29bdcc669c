/*
 * Prints the fixture list as lines of fixed-pitch text, built from fields that are padded or cut
 * to an exact width so that the columns stay in line. printFixtureList sets up the page, prints
 * the header, the match table and the count line, hands the target to the caller's function for
 * the prediction sections, then prints the footer and ends the document. printPredictionSection
 * suits that function: it puts one evaluation line beside each game. Bold, colour and font size
 * stay set on the target from one print to the next, so the order of the calls matters.
 */
#include "printing/fixture_list_printout.h"

#include "core/numbers.h"
#include "platform/print_target.h"

#include <algorithm>

namespace printing {

namespace {

constexpr unsigned kBlue = 0x0000FF;
constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kPurple = 0xC000C0;

// A line end that goes on at the top of the next page when the line passed the bottom.
void endLine(platform::PrintTarget& t)
{
    t.newLine();
    // The height is that of the font set at this moment, so a caller that changes the size before
    // the call changes where the page breaks. On a page 100 high with text 10 high, a line at 90
    // still fits, while one at 91 goes to the next page.
    if (t.currentY() + t.textHeight() > t.pageHeight()) {
        t.newPage();
        t.setCurrentY(0);
    }
}

void printPiece(platform::PrintTarget& t, const QString& text, bool bold)
{
    // Bold is set for each piece and stays on afterwards, so a direct print that follows takes
    // over the weight of the last piece.
    t.setBold(bold);
    t.print(text);
}

// A draw may be written with any of three signs. Only the bold type of the middle outcome uses
// this; the A, B and C signs are compared with the result text itself and must use the same sign
// as it.
bool isDraw(QChar sign) { return sign == u'0' || sign == u'X' || sign == u'N'; }

// Two places, right-aligned: 7 becomes " 7". Only the last two digits are kept from 100 on.
QString count2(int n) { return rightField(QString::number(n), 2, 2); }

// Surprise limits are shown with a decimal comma; the range starts one hundredth above.
QString limitAbove(const QString& limit, int w)
{
    // A limit that cannot be read counts as 0 and so gives 0.01. Padding and cutting to w keeps
    // the closing text of the line in its column.
    return rightField(core::Format(core::parseInForce(limit.trimmed()).value_or(0) + 0.01, u"##0.##"), w, w);
}

// The ranking's font: blue on a first-sign hit, red on a third, underlined with a surprise hit.
void printRanking(platform::PrintTarget& t, const PredictionSection::Row& r, const QString& result)
{
    // An empty result matches nothing, even where the sign of the row is empty too, so a game
    // without a result stays plain.
    const bool a = !result.isEmpty() && r.a == result, b = !result.isEmpty() && r.b == result,
               c = !result.isEmpty() && r.c == result;
    const bool kracher = !result.isEmpty() && !r.kracher.isEmpty() && r.kracher == result;
    const bool bombe = !result.isEmpty() && !r.bombe.isEmpty() && r.bombe == result;
    bool bold = false, underline = false;
    unsigned colour = 0;
    // The first matching sign decides. A hit on A is blue and bold without underline, even if a
    // surprise sign matches as well. A hit on B stays black and is bold and underlined only with a
    // surprise. A hit on C is red and bold, and turns purple when only the bombe sign matches.
    if (a) {
        bold = true, colour = kBlue;
    } else if (b) {
        bold = underline = kracher || bombe;
    } else if (c) {
        bold = true, colour = kRed;
        underline = kracher || bombe;
        if (!kracher && bombe)
            colour = kPurple;
    }
    t.setBold(bold);
    t.setTextColour(colour);
    if (r.rf.isEmpty()) {
        t.print(QStringLiteral("  "));
    } else if (core::Val(r.rf) < 10) {
        // The blank goes out before the underline is switched on, so that for a ranking below 10
        // the line runs under the digit alone.
        t.print(QStringLiteral(" "));
        t.setUnderline(underline);
        t.print(r.rf.right(1));
    } else {
        t.setUnderline(underline);
        t.print(rightField(r.rf, 2, 2));
    }
    // Back to black, plain and not underlined before the separator, as the evaluation text behind
    // it sets only its own weight.
    t.setTextColour(0);
    t.setBold(false);
    t.setUnderline(false);
    t.print(QStringLiteral(" ¦ "));
}

} // namespace

QString evaluationLine(const PredictionSection& s, int line, const QString& rankOneQuote)
{
    const int k = s.kind;
    // The combined count is the plain sum of both kinds of surprise hits: 2 and 1 give " 3".
    const QString kr = count2(s.kracherHits), bo = count2(s.bombeHits), both = count2(s.kracherHits + s.bombeHits);
    const QString tk = s.limits[0].left(1), tb = s.limits[1].left(1);
    switch (line) {
    case 1:
        return QStringLiteral("Grundtipp: ") + s.baseTip;
    case 2:
        return QStringLiteral("A-Treffer: ") + count2(s.hitsA) + QStringLiteral("   A-Folge: ") + count2(s.maxRun[1]);
    case 3:
        return QStringLiteral("B-Treffer: ") + count2(s.hitsB) + QStringLiteral("   B-Folge: ") + count2(s.maxRun[2]);
    case 4:
        return QStringLiteral("C-Treffer: ") + count2(s.hitsC) + QStringLiteral("   C-Folge: ") + count2(s.maxRun[3]);
    case 5:
        // V joins B and C, so its hits can be added up. Its longest run cannot be derived from the
        // two single runs, because B and C may alternate within it, and therefore has its own
        // entry in maxRun.
        return QStringLiteral("V-Treffer: ") + count2(s.hitsB + s.hitsC) + QStringLiteral("   V-Folge: ") + count2(s.maxRun[4]);
    case 6:
        return QStringLiteral("Anzahl Grundtippwechsel: ") + count2(s.wechsel);
    case 7:
        if (k == 1)
            return QStringLiteral("Kracher (Tendenzzahl ") + tk + QStringLiteral("): ") + kr;
        if (k == 2)
            return QStringLiteral("Kracher(Bereich 11-") + s.limits[0] + QStringLiteral("%): ") + kr;
        return QStringLiteral("Kracher (Q: ") + limitAbove(s.limits[0], 4) + u'-' + rightField(s.limits[1], 5, 5) + QStringLiteral("): ") + kr;
    case 8:
        if (k == 1)
            return QStringLiteral("Bomben  (Tendenzzahl ") + tb + QStringLiteral("): ") + bo;
        if (k == 2)
            return QStringLiteral("Bomben (Bereich  1-10%): ") + bo;
        return QStringLiteral("Bomben  (Q:") + limitAbove(s.limits[1], 5) + QStringLiteral("-99,99): ") + bo;
    case 9:
        if (k == 1)
            return QStringLiteral("Kracher & Bomben  (") + tb + u'-' + tk + QStringLiteral("): ") + both;
        if (k == 2)
            return QStringLiteral("Kracher & Bomben (>") + s.limits[1] + QStringLiteral("%): ") + both;
        return QStringLiteral("Kracher & Bomben(>") + s.limits[0] + QStringLiteral("): ") + both;
    case 10:
        if (k == 1)
            return QStringLiteral("Summe Tendenzwerte:    ") + rightField(s.sum, 4, 4);
        if (k == 2)
            return QStringLiteral("Summe Prozentwerte:    ") + rightField(s.sum, 4, 4);
        return QStringLiteral("Quotenfaktor voll.:") + rightField(s.sum, 8, 8);
    case 11:
        // Label and value fill the 27 characters of the evaluation column in both forms: 19 + 8
        // for the odds, 20 + 7 for the other kinds. A change to one of the two widths needs the
        // opposite change to the other.
        return k == 3 ? QStringLiteral("Wahrscheinl/p-Wert:") + rightField(s.pValue, 8, 8)
                      : QStringLiteral("Wahrscheinl/p-Wert: ") + rightField(s.pValue, 7, 7);
    case 12:
        return k == 3 ? QStringLiteral("Theoretische Quote:") + rightField(s.quoteText, 8, 8)
                      : QStringLiteral("Theoretische Quote: ") + rightField(s.quoteText, 7, 7);
    case 13:
        return QStringLiteral("13er-Quote ohne JP: ") + rightField(rankOneQuote, 7, 7);
    default:
        return QString();
    }
}

void printPredictionSection(platform::PrintTarget& t, const PrintoutPage& p, const FixtureListPrint& in,
                            const PredictionSection& s, const std::array<QString, 14>& prizeLines, const QString& rankOneQuote)
{
    static const QString heads[4][2] = {
        {},
        {QStringLiteral("Einsätze /Gewinnquoten /Quoten-Niveau ¦ Nr  Erg T  Tendz  A-B-C KB  RF ¦ Auswertung d. Totoparameter"),
         QStringLiteral("------------------------------------- ¦ --  --- -  -----  ----- --  -- ¦ ---------------------------")},
        {QStringLiteral("Nr Heimmannschaft - Gastmannschaft  T ¦  -1-   -0-   -2-  A-B-C KB  RF ¦ Auswertung d. Totoparameter"),
         QStringLiteral("-- -------------------------------  - ¦  ---------------  ----- --  -- ¦ ---------------------------")},
        {QStringLiteral("Nr Heimmannschaft - Gastmannschaft  T ¦ -1-   -0-   -2-   A-B-C KB  RF ¦ Auswertung d. Totoparameter"),
         QStringLiteral("-- -------------------------------  - ¦ ----------------  ----- --  -- - ---------------------------")}};
    // The clamp keeps the index within the three filled pairs of headings; entry 0 is empty
    // because kinds count from 1.
    const int k = std::clamp(s.kind, 1, 3);
    // Two line ends in small type make a narrower gap than lines of the 9-point text would.
    t.setFontSize(7);
    endLine(t);
    endLine(t);
    t.setFontSize(9);
    t.print(p.lead + QString(100, u'=') + p.trail);
    endLine(t);

    t.setTextColour(kBlue);
    printPiece(t, p.lead + QStringLiteral("Veranstaltung ") + in.seasonNumber + QStringLiteral(" - ") + in.from + QStringLiteral(" DE "), true);
    printPiece(t, QStringLiteral("¦ "), false);
    printPiece(t, s.title, true);
    t.setTextColour(0);
    printPiece(t, p.trail, false);
    endLine(t);
    for (const QString& line : heads[k]) {
        t.print(p.lead + line + p.trail);
        endLine(t);
    }

    // Games count from 1, so entry 0 of the arrays is not read, and the limit of 15 keeps g inside
    // their 16 entries. The game number also selects the evaluation line, so with 13 games all 13
    // lines appear, and games 14 and 15 have an empty one.
    for (int g = 1; g <= std::min(in.gameCount, 15); ++g) {
        const PrintedGame& game = in.games[std::size_t(g)];
        const PredictionSection::Row& r = s.rows[std::size_t(g)];
        const QString result = game.resultSign.left(1);
        const QChar sign = result.isEmpty() ? u' ' : result[0];
        // Same order as the values of the row: outcome 1, draw, outcome 2. With no result all
        // three stay plain.
        const bool bold[3] = {sign == u'1', isDraw(sign), sign == u'2'};
        if (k == 1) {
            printPiece(t, p.lead + (g <= 13 ? prizeLines[std::size_t(g)] : QString(39, u' ')), false);
            printPiece(t, rightField(QString::number(g), 3, 3) + QStringLiteral("  "), false);
            if (result.isEmpty()) {
                // Five characters, like the score cut to four plus the one result sign in the
                // other branch.
                printPiece(t, QStringLiteral("-:- -"), false);
            } else {
                printPiece(t, leftField(game.score, 4), false);
                printPiece(t, result, true);
            }
            printPiece(t, QStringLiteral("  "), false);
            printPiece(t, r.values[0], bold[0]);
            printPiece(t, QStringLiteral("-"), false);
            printPiece(t, r.values[1], bold[1]);
            printPiece(t, QStringLiteral("-"), false);
            printPiece(t, r.values[2], bold[2]);
            printPiece(t, QStringLiteral("  "), false);
        } else {
            printPiece(t, p.lead + rightField(QString::number(g), 2, 2) + u' ', false);
            printPiece(t, leftField(game.home, 14) + QStringLiteral(" - "), bold[0]);
            printPiece(t, leftField(game.away, 14) + QStringLiteral("  "), bold[2]);
            printPiece(t, result.isEmpty() ? QStringLiteral("-") : result, !result.isEmpty());
            if (k == 2) {
                printPiece(t, QStringLiteral(" ¦  "), false);
                printPiece(t, rightField(r.values[0], 2, 2) + u'%', bold[0]);
                printPiece(t, QStringLiteral(" - "), false);
                printPiece(t, rightField(r.values[1], 2, 2) + u'%', bold[1]);
                printPiece(t, QStringLiteral(" - "), false);
                printPiece(t, rightField(r.values[2], 2, 2) + QStringLiteral("%  "), bold[2]);
            } else {
                printPiece(t, QStringLiteral(" ¦"), false);
                for (int o = 0; o < 3; ++o)
                    printPiece(t, QStringLiteral("  ") + r.values[std::size_t(o)].right(5) + (o == 2 ? QStringLiteral("  ") : QStringLiteral(" ")),
                               bold[o]);
            }
        }
        // Sign order with its hit, then the surprise marks.
        printPiece(t, r.a, !result.isEmpty() && r.a == result);
        printPiece(t, QStringLiteral("-"), false);
        printPiece(t, r.b, !result.isEmpty() && r.b == result);
        printPiece(t, QStringLiteral("-"), false);
        printPiece(t, r.c, !result.isEmpty() && r.c == result);
        printPiece(t, QStringLiteral(" "), false);
        printPiece(t, r.kracher.isEmpty() ? QStringLiteral("-") : r.kracher, !result.isEmpty() && !r.kracher.isEmpty() && r.kracher == result);
        printPiece(t, r.bombe.isEmpty() ? QStringLiteral("-") : r.bombe, !result.isEmpty() && !r.bombe.isEmpty() && r.bombe == result);
        printPiece(t, QStringLiteral("  "), false);
        t.setUnderline(false);
        t.setTextColour(0);
        printRanking(t, r, result);
        printPiece(t, evaluationLine(s, g, rankOneQuote) + p.trail, false);
        endLine(t);
    }
}

// The week is read from at most the first two characters and ends at the first one that is no
// digit: "07" and "7/" both give 7, an odd week. Text without leading digits gives 0 and counts as
// even.
PrintoutPage printoutPage(const QString& seasonNumber)
{
    const QString two = seasonNumber.left(2);
    int week = 0;
    for (QChar c : two) {
        if (!c.isDigit())
            break;
        week = week * 10 + c.digitValue();
    }
    // Lead and trail together are two blanks in both cases, so the lines keep the same length and
    // only their place on the sheet changes.
    if (week % 2 == 1)
        return {QStringLiteral("  "), QString(), 540};
    return {QString(), QStringLiteral("  "), 300};
}

QString leftField(const QString& text, int w) { return (text + QString(w, u' ')).left(w); }

// With k equal to w this right-aligns and pads. Text that is too long loses its front, not its
// end: "123" in two places gives "23".
QString rightField(const QString& text, int w, int k) { return (QString(k, u' ') + text).right(w); }

QString countRemark(int c0, int c2, int countsLength)
{
    // Counts and remark together always take 13 characters. For "6-4-3", five characters long, V
    // is 7 and the remark is cut to eight: " (V=7)" and two blanks.
    return (QStringLiteral(" (V=") + QString::number(c0 + c2) + QStringLiteral(")         ")).left(13 - countsLength);
}

QString runRemark(int rV, int runsLength)
{
    // The same way with 15 characters in all, but V comes in ready made, since the longest joint
    // run is not the sum of the single ones.
    return (QStringLiteral(" (V=") + QString::number(rV) + QStringLiteral(")        ")).left(15 - runsLength);
}

bool printFixtureList(platform::PrintTarget& t, const FixtureListPrint& in,
                      const std::function<void(platform::PrintTarget&, const PrintoutPage&)>& sections)
{
    // One handicap among games 1 to 13 switches the column on for the whole table; games without
    // one then show "-:-".
    bool hcp = false;
    for (int g = 1; g <= 13; ++g)
        hcp = hcp || !in.games[g].hcp.isEmpty();
    const PrintoutPage p = printoutPage(in.seasonNumber);
    t.setUnit(platform::PrintUnit::Twips);
    t.setOrigin(p.leftTwips, 360);
    t.setOrientation(platform::PrintOrientation::Portrait);
    t.setFont({QStringLiteral("Courier New"), 9, true});
    endLine(t);

    // Header, blue and bold.
    t.setTextColour(kBlue);
    // Lead and trail are printed at 9 points around the 12-point text, so that the header starts
    // at the same place as the table below it.
    const auto headerLine = [&](const QString& text) {
        t.setFontSize(9);
        t.print(p.lead);
        t.setFontSize(12);
        t.print(text);
        t.setFontSize(9);
        t.print(p.trail);
        endLine(t);
    };
    // 75 characters at 12 points are as wide as 100 at 9 points (75 x 12 = 100 x 9 = 900), so the
    // rule spans the table.
    const QString rule75(75, u'=');
    headerLine(rule75);
    headerLine(QStringLiteral("TOTO-Veranstaltung ") + in.seasonNumber + QStringLiteral("     ") + in.from + QStringLiteral(" - ") + in.to +
               QStringLiteral("      Dudoverarudirez"));
    headerLine(rule75);
    t.setTextColour(0);
    t.setBold(false);

    // Match table.
    t.setFontSize(9);
    // Each team name gives up two characters when there are handicaps. These four are exactly the
    // width of the handicap field, so the line length stays the same.
    const int w = hcp ? 20 : 22;
    const QString head = hcp ? QStringLiteral("Nr Land Liga/Turnier    Heimmannschaft       - Gastmannschaft        WT Spieltag  Anstoß  Hcp Erg  T")
                             : QStringLiteral("Nr Land Liga/Turnier    Heimmannschaft         - Gastmannschaft          WT Spieltag  Anstoß  Erg  T");
    const QString under = hcp ? QStringLiteral("-- ---- --------------- -------------------------------------------  -- --------  ------  --- ---  -")
                              : QStringLiteral("-- ---- --------------- -----------------------------------------------  -- --------  ------  ---  -");
    for (const QString& s : {head, under}) {
        t.print(p.lead + s + p.trail);
        endLine(t);
    }
    for (int g = 1; g <= std::min(in.gameCount, 15); ++g) {
        const PrintedGame& game = in.games[g];
        const QChar sign = game.resultSign.isEmpty() ? u' ' : game.resultSign[0];
        printPiece(t, p.lead + rightField(QString::number(g), 2, 2) + u' ' + leftField(game.countryCode, 4) + u' ' + leftField(game.league, 15) + u' ',
              false);
        printPiece(t, leftField(game.home, w), sign == u'1');
        printPiece(t, QStringLiteral(" - "), false);
        printPiece(t, leftField(game.away, w), sign == u'2');
        QString rest = QStringLiteral("  ") + leftField(game.weekday, 2) + u' ';
        // Both forms are 18 characters long. A normal game shows a date such as 12.08.2023 as
        // 12.08.23, then the kick-off with an "h" that is left out when there is no time.
        rest += game.weekday == u"XX" ? QStringLiteral("abgesagt  gelost  ")
                                       : game.gameDate.left(6) + game.gameDate.right(2) + QStringLiteral("  ") +
                                             leftField(game.kickOffTime, 5) +
                                             (game.kickOffTime.trimmed().isEmpty() ? u' ' : u'h') + QStringLiteral("  ");
        if (hcp)
            rest += leftField(game.hcp.isEmpty() ? QStringLiteral("-:-") : game.hcp, 4);
        if (game.resultSign.isEmpty()) {
            printPiece(t, rest + QStringLiteral("-:-  -"), false);
        } else {
            printPiece(t, rest + leftField(game.score, 5), false);
            printPiece(t, QString(sign), true);
        }
        printPiece(t, p.trail, false);
        endLine(t);
    }
    t.print(p.lead + QString(100, u'-'));
    endLine(t);

    // Sign counts, runs and changes.
    const QString counts = QStringLiteral("%1-%2-%3").arg(in.c1).arg(in.c0).arg(in.c2);
    const QString runs = QStringLiteral("%1-%2-%3").arg(in.r1).arg(in.r0).arg(in.r2);
    printPiece(t, p.lead + QStringLiteral("Anzahl: Eins-Null-Zwei: "), false);
    printPiece(t, counts, true);
    // The remark makes up for the changing length of the counts, so the runs begin in the same
    // column on every printout.
    printPiece(t, countRemark(in.c0, in.c2, int(counts.size())) + QStringLiteral("   Folge: Eins-Null-Zwei: "), false);
    printPiece(t, runs, true);
    printPiece(t, runRemark(in.rV, int(runs.size())) + QStringLiteral("Tippzeichenwechsel: "), false);
    printPiece(t, rightField(QString::number(in.wechsel), 2, 2), true);
    t.print(p.trail);
    endLine(t);
    t.setBold(false);

    // The caller's function is optional; without it the footer follows the count line directly.
    if (sections)
        sections(t, p);

    // Closing rule and footer.
    t.setFontSize(4);
    endLine(t);
    endLine(t);
    // 225 characters at 4 points again equal 100 at 9 points. The lead is doubled because blanks
    // of this size are less than half as wide.
    t.print(p.lead + p.lead + QString(225, u'-'));
    endLine(t);
    t.setFontSize(7);
    printPiece(t, p.lead + QStringLiteral("Erstellt mit KelvoraIII, dem Tippsystem für Fußballwetten. Alle Angaben ohne Gewähr."), true);
    t.setFontSize(9);
    t.print(p.trail);
    endLine(t);
    t.setBold(false);
    return t.endDoc();
}

} // namespace printing
