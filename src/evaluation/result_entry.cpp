/*
 * Turns a typed goal result or Toto sign into matching score and sign cells, keeps the two in
 * agreement and writes them back to the global fixture list. A caller takes a ResultCells copy
 * from that list, passes keystrokes through the key filter and hands each finished edit to
 * evaluateResultEdit, which stores the touched games itself. Goal edits of a game with a handicap
 * go through a question to the user before anything is stored. The bet type's globals decide the
 * symbols, the number of games and whether games 14 and 15 are a linked pair that shares one
 * score.
 */
#include "evaluation/result_entry.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "fixtures/fixture_list.h"

#include <algorithm>

namespace evaluation {

namespace {

struct Goals {
    int h = 0, g = 0;
};

// Goals read leniently: a text that is no number counts as 0.
Goals goalsOf(const QString& t)
{
    // Without a colon indexOf gives -1, so left(-1) and mid(0) both return the whole text and "3"
    // reads as 3:3; callers that need a real score test for the colon first.
    const qsizetype colon = t.indexOf(u':');
    return {core::CLngOrZero(core::Fix(core::Val(t.left(colon)))), core::CLngOrZero(core::Fix(core::Val(t.mid(colon + 1))))};
}

// Callers treat an extra game other than 14 as 15, which fits only while the main games end at 13.
bool isExtraGame(int r)
{
    return g_WETTART_sWettartKZ == QLatin1String("DE15") && r > g_WETTART_iAnzHauptspiele && r <= 15;
}

// The signs of the goal games stop at 2, which stands for two or more: a 3:1 gives "2" and "1".
QString capped(int goals) { return QString::number(std::clamp(goals, 0, 2)); }

// The extra games share one score, so emptying either of them empties both. Handicap and weekday
// stay.
void clearRow(ResultCells& c, int r)
{
    c.score[r].clear();
    c.resultSign[r].clear();
    if (isExtraGame(r)) {
        for (int x : {14, 15}) {
            c.score[x].clear();
            c.resultSign[x].clear();
        }
    }
}

} // namespace

ResultCells resultCellsFromFixtureList()
{
    ResultCells c;
    for (int g = 1; g <= 15; ++g) {
        c.score[g] = g_SPIELPLAN_sTorErgebnis[g];
        c.resultSign[g] = g_SPIELPLAN_sTotoKZ[g];
        c.handicapScore[g] = g_SPIELPLAN_sTorErgebnisHCP[g];
        c.weekday[g] = g_SPIELPLAN_sSpieltag[g];
    }
    return c;
}

// The range is cut to 1..15, and only score and sign go back; handicap and weekday are only read
// from the list.
void storeResults(const ResultCells& cells, int from, int to)
{
    for (int g = std::max(from, 1); g <= to && g <= 15; ++g) {
        g_SPIELPLAN_sTorErgebnis[g] = cells.score[g];
        g_SPIELPLAN_sTotoKZ[g] = cells.resultSign[g];
    }
}

QChar filterResultKey(ResultColumn column, QChar key)
{
    // Enter, Escape and Backspace pass in both columns, otherwise the field could not be left or
    // corrected.
    if (key == QChar(13) || key == QChar(27) || key == QChar(8))
        return key;
    const QChar up = key.toUpper();
    if (column == ResultColumn::TorErg)
        return QStringLiteral("0123456789:").contains(up) ? up : QChar();
    // Any of the three draw keys becomes the first character of the bet type's own draw symbol;
    // without such a symbol the key is refused.
    if (QStringLiteral("0XN").contains(up))
        return g_WETTART_sTippzeichen[0].isEmpty() ? QChar() : g_WETTART_sTippzeichen[0][0];
    if (QString(up) == g_WETTART_sTippzeichen[2] || QString(up) == g_WETTART_sTippzeichen[1])
        return up;
    return QChar();
}

QString totoCodeOf(const QString& sTorErg)
{
    const Goals x = goalsOf(sTorErg);
    return x.h == x.g ? g_WETTART_sTippzeichen[0] : (x.h > x.g ? g_WETTART_sTippzeichen[1] : g_WETTART_sTippzeichen[2]);
}

// The cells are changed first and stored once at the end, so a handicap question in between still
// sees the old fixture list.
bool evaluateResultEdit(ResultCells& c, int r, ResultColumn column, const QString& sText, const QString& sTotoKZVorher)
{
    if (r < 1 || r > 15)
        return false;
    if (column == ResultColumn::TorErg) {
        // The bare mask " : " counts as empty, and blanks left in a partly filled one become
        // zeros: "2: " is read as "2:0".
        QString t = sText == QLatin1String(" : ") ? QString() : QString(sText).replace(u' ', u'0');
        if (t.isEmpty())
            clearRow(c, r);
        c.score[r] = t;
        if (t.contains(u':')) {
            if (!isExtraGame(r)) {
                c.resultSign[r] = totoCodeOf(t);
            } else {
                // One score feeds both goal games: home goals give the sign of 14, away goals that
                // of 15, and the score text is copied to the partner.
                const Goals x = goalsOf(t);
                c.resultSign[14] = capped(x.h);
                c.resultSign[15] = capped(x.g);
                c.score[r == 14 ? 15 : 14] = t;
            }
        }
        // The check may return another score than the one typed, so the sign is derived a second
        // time from its answer.
        if (!c.handicapScore[r].isEmpty()) {
            t = SPIELPLAN_FUNC_sHandicapPrüfen(c.handicapScore[r], t, r);
            if (t.contains(u':'))
                c.resultSign[r] = totoCodeOf(t);
            c.score[r] = t;
            if (isExtraGame(r))
                c.score[r == 14 ? 15 : 14] = c.score[r];
        }
    } else {
        const QString& code = sText;
        if (code.isEmpty()) {
            clearRow(c, r);
        } else {
            c.resultSign[r] = code;
            if (c.score[r].contains(u':')) {
                Goals x = goalsOf(c.score[r]);
                if (!isExtraGame(r)) {
                    // A typed sign wins over the score: a home win entered against 1:2 deletes
                    // that score, while a fitting score is kept.
                    if ((code == g_WETTART_sTippzeichen[1] && x.h <= x.g) || (code == g_WETTART_sTippzeichen[0] && x.h != x.g)
                        || (code == g_WETTART_sTippzeichen[2] && x.h >= x.g))
                        c.score[r].clear();
                } else {
                    const int other = r == 14 ? 15 : 14;
                    if (c.resultSign[other].isEmpty()) {
                        c.resultSign[other] = QStringLiteral("0");
                        (r == 14 ? x.g : x.h) = 0;
                    }
                    // A reference into x, so that the assignment below changes just this game's
                    // half of the shared score.
                    int& mine = r == 14 ? x.h : x.g;
                    // Stays -1 when the goals already fit the sign. With 3:1 in game 14, "2" keeps
                    // the 3, whereas "1" rewrites the score of both games to 1:1.
                    int wanted = -1;
                    if (code == QLatin1String("1") && mine != 1)
                        wanted = 1;
                    else if (code == QLatin1String("0") && mine != 0)
                        wanted = 0;
                    else if (code == QLatin1String("2") && mine < 2)
                        wanted = 2;
                    if (wanted >= 0) {
                        mine = wanted;
                        c.score[14] = c.score[15] = QString::number(x.h) + u':' + QString::number(x.g);
                    }
                }
            }
        }
    }
    // An edit of one goal game can alter its partner, so both are stored.
    if (isExtraGame(r))
        storeResults(c, 14, 15);
    else
        storeResults(c, r, r);
    return c.resultSign[r] != sTotoKZVorher;
}

// Results without a colon and handicaps of 0:0 come back unchanged and without a question.
QString SPIELPLAN_FUNC_sHandicapPrüfen(const QString& sHandicap, const QString& sErgebnis, int iSpiel)
{
    if (!sHandicap.contains(u':') || !sErgebnis.contains(u':'))
        return sErgebnis;
    const Goals hcp = goalsOf(sHandicap);
    if (hcp.h + hcp.g == 0)
        return sErgebnis;
    const Goals x = goalsOf(sErgebnis);
    const QString n = QString::number(iSpiel);
    const QString sum = QString::number(x.h + hcp.h) + u':' + QString::number(x.g + hcp.g);
    // A total below the handicap on either side cannot include it yet. Handicap 0:2 with result
    // 1:1 offers 1:3; declining returns an empty text, which drops the score.
    if (x.h < hcp.h || x.g < hcp.g) {
        QStringList z{QString(),
                      QStringLiteral("Wenn ein Handicap vorgegeben ist, muss dieses auf das tatsächliche Spielergebnis addiert werden."),
                      QStringLiteral("Für das ") + n + QStringLiteral(". Spiel ist das Handicap ") + sHandicap + QStringLiteral(" vorgegeben. Weil als"),
                      QStringLiteral("Spielergebnis nur ein ") + sErgebnis + QStringLiteral(" eingetragen ist, hat diese Addition nicht stattgefunden.\r\n"),
                      QStringLiteral("Soll als Spielergebnis ") + sum + QStringLiteral(" eingesetzt werden, bei [NEIN] wird das Tor-Ergebnis gelöscht!")};
        return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbEscapeJa, QStringLiteral("Das Torergebnis passt nicht zur Handicap-Vorgabe")) == vbYes
                   ? sum
                   : QString();
    }
    // Here the numbers alone cannot tell whether the handicap was added. For 0:1 and 2:1 the real
    // result would be 2:0; yes keeps 2:1, no gives 2:2.
    const QString real = QString::number(x.h - hcp.h) + u':' + QString::number(x.g - hcp.g);
    QStringList z{QString(),
                  QStringLiteral("Für das Spiel Nr. ") + n + QStringLiteral(" ist ein Handicap von ") + sHandicap + QStringLiteral(" vorgegeben."),
                  QStringLiteral("Bestätigen Sie, dass dieses Handicap bereits addiert"),
                  QStringLiteral("wurde und das tatsächliche Spielergebnis ") + real + QStringLiteral(" war!\r\n"),
                  QStringLiteral("Wenn das tatsächliche Spielergebnis jedoch ") + sErgebnis + QStringLiteral(" ist,"),
                  QStringLiteral("dann muss das Handicap hierauf addiert werden!\r\n"),
                  QStringLiteral("Bei [JA] bleibt ") + sErgebnis + QStringLiteral(" erhalten, bei [NEIN] wird ") + sum + QStringLiteral(" eingesetzt")};
    return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbEscapeJa, QStringLiteral("Achtung: Handicap-Vorgabe - bitte prüfen")) == vbYes ? sErgebnis
                                                                                                                                     : sum;
}

int nextResultGame(const ResultCells& cells, int r)
{
    // With r = 0 the search starts at the first game. The weekday "XX" marks a cancelled game and
    // matters only while the bet type's flag is set.
    for (int g = r + 1; g <= g_WETTART_iAnzSpiele; ++g)
        if (!(g_WETTART_logSpielausfall2 && cells.weekday[g] == QLatin1String("XX")))
            return g;
    return 0;
}

int previousResultGame(const ResultCells& cells, int r)
{
    // An r beyond the list is pulled back first, so with 13 games r = 20 starts the search at game
    // 13.
    for (int g = std::min(r, g_WETTART_iAnzSpiele + 1) - 1; g >= 1; --g)
        if (!(g_WETTART_logSpielausfall2 && cells.weekday[g] == QLatin1String("XX")))
            return g;
    return 0;
}

} // namespace evaluation
