/*
 * Builds German notices, each a title and a text, about games with a handicap and games without
 * known bookmaker odds. Two builders walk the games from index 1 and produce the same kind of
 * handicap list, but they differ in how many games they look at and in whether missing odds are
 * reported. Both write the stored form of a line break, which a separate step turns into real
 * newlines for display.
 */
#include "fixturewindow/info_text.h"

#include <algorithm>

namespace fixturewindow {
namespace {
// At run time this is two backslash characters, since the literal escapes each of them.
const QString kBreak = QStringLiteral("\\\\");
} // namespace

// One pass collects the handicap lines and the counters; the text is assembled afterwards because
// singular or plural depends on the final counts. With neither a handicap nor missing odds, title
// and text stay empty.
InfoMessage composeInfoText(const std::array<InfoGame, 16>& g, int games)
{
    int handicaps = 0;
    int withoutOdds = 0;
    bool oddsForHandicap = false;
    QString list;
    for (int i = 1; i <= std::min(13, games); ++i) {
        const InfoGame& x = g[std::size_t(i)];
        if (!x.handicap.isEmpty()) {
            ++handicaps;
            // Each entry starts with its own break, so the first one leaves a blank line below the
            // heading. Padding to two places lines up game 7 with game 13.
            list += kBreak + QStringLiteral("Spiel ") + QString::number(i).rightJustified(2) + QStringLiteral(": ") + x.home +
                    QStringLiteral(" - ") + x.away + QStringLiteral("  (Handicap ") + x.handicap + u')';
            if (x.prognosisKnown())
                oddsForHandicap = true;
        }
        if (!x.prognosisKnown())
            ++withoutOdds;
    }

    InfoMessage m;
    if (handicaps > 0) {
        // Slot 0 is not read: this branch needs at least one handicap, and counts above 3 take the
        // numeric wording.
        static const char* const kCount[4] = {"", "Ein Spiel", "Zwei Spiele", "Drei Spiele"};
        m.title = handicaps <= 3 ? QStringLiteral("HINWEIS: ") + QString::fromUtf8(kCount[handicaps]) +
                                       QStringLiteral(" mit Handicap-Vorgabe!")
                                 : QStringLiteral("HINWEIS: %1 Spiele mit Handicap-Vorgaben!").arg(handicaps);
        m.text = handicaps == 1 ? QStringLiteral("Zu beachten ist, dass für das folgende Spiel ein Handicap") + kBreak +
                                      QStringLiteral("vorgegeben ist:") + kBreak
                                : QStringLiteral("Zu beachten ist, dass für die folgenden Spiele Handicaps") + kBreak +
                                      QStringLiteral("vorgegeben sind:") + kBreak;
        m.text += list;
        if (oddsForHandicap) {
            m.text += kBreak + kBreak +
                      (handicaps == 1 ? QStringLiteral("Bei den Prognosen für dieses Spiel wurde das Handicap")
                                      : QStringLiteral("Bei den Prognosen für diese Spiele wurden die Handicaps"));
            m.text += kBreak + QStringLiteral("(European Handicap lt. ") + kHandicapOddsSite +
                      QStringLiteral(") bereits eingerechnet.");
        }
    }
    if (withoutOdds > 0) {
        if (!m.text.isEmpty())
            m.text += kBreak + kBreak;
        // Tested before the singular case, so a list of one game without odds gets the "keines der
        // Spiele" wording.
        if (withoutOdds == games)
            m.text += QStringLiteral("Für keines der Spiele sind bisher Buchmacherprognosen bekannt!");
        else if (withoutOdds == 1)
            m.text += QStringLiteral("Für ein Spiel ist noch keine Buchmacherprognose bekannt!");
        else
            m.text += QStringLiteral("Für %1 Spiele sind noch keine Buchmacherprognosen bekannt!").arg(withoutOdds);
        // A handicap title takes precedence; this one is set only when missing odds are the sole
        // news.
        if (m.title.isEmpty())
            m.title = QStringLiteral("Die Prognosen sind noch unvollständig!");
    }
    return m;
}

InfoMessage handicapInfoText(const std::array<InfoGame, 16>& g, int mainGames)
{
    int j = 0;
    bool counted = false;
    QString lines;
    for (int k = 1; k <= std::min(15, mainGames); ++k) {
        const InfoGame& x = g[std::size_t(k)];
        if (x.handicap.isEmpty())
            continue;
        ++j;
        lines += kBreak + QStringLiteral("Spiel ") + QString::number(k).rightJustified(2) + QStringLiteral(": ") + x.home + QStringLiteral(" - ") +
                 x.away + QStringLiteral("  (Handicap ") + x.handicap + u')';
        // Only the odds text counts here, unlike prognosisKnown(): a handicap game still at "3,00"
        // but with percentages does not set the flag.
        counted = counted || x.homeOdds != QStringLiteral("3,00");
    }
    InfoMessage m;
    if (j == 0)
        return m;
    m.text = (j == 1 ? QStringLiteral("Zu beachten ist, dass für das folgende Spiel ein Handicap") + kBreak + QStringLiteral("vorgegeben ist:")
                     : QStringLiteral("Zu beachten ist, dass für die folgenden Spiele Handicaps") + kBreak + QStringLiteral("vorgegeben sind:")) +
             kBreak + lines + kBreak;
    if (counted)
        m.text += kBreak +
                  (j == 1 ? QStringLiteral("Bei den Prognosen für dieses Spiel wurde das Handicap")
                          : QStringLiteral("Bei den Prognosen für diese Spiele wurden die Handicaps")) +
                  kBreak + QStringLiteral("(European Handicap lt. ") + kHandicapOddsSite + QStringLiteral(") bereits eingerechnet.");
    m.title = QStringLiteral("HINWEIS: ") +
              (j == 1 ? QStringLiteral("Ein Spiel mit Handicap-Vorgabe!") : QString::number(j) + QStringLiteral(" Spiele mit Handicap-Vorgaben!"));
    return m;
}

QString infoTextForDisplay(const QString& stored)
{
    // The replacement works on a copy, so the caller's stored text keeps its form.
    QString s = stored;
    return s.replace(kBreak, QStringLiteral("\n"));
}

} // namespace fixturewindow
