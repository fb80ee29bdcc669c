#include "fixturewindow/handicap_rules.h"

#include "core/numbers.h"

namespace fixturewindow {

std::optional<HandicapParts> handicapParts(const QString& h)
{
    const int colon = h.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    return HandicapParts{core::FixOrZero(core::Val(h.left(colon))), core::FixOrZero(core::Val(h.mid(colon + 1)))};
}

QString normaliseHandicapCell(const QString& cell)
{
    if (cell == QLatin1String(" : ") || cell.trimmed().isEmpty() || cell.trimmed() == QLatin1String(":"))
        return QString();
    QString h = cell;
    return h.replace(u' ', u'0');
}

HandicapVerdict judgeHandicap(const QString& h)
{
    const auto p = handicapParts(h);
    if (!p)
        return HandicapVerdict::NoHandicap;
    if (p->home + p->away == 0)
        return HandicapVerdict::Empty;
    if (p->home != 0 && p->away != 0)
        return HandicapVerdict::Invalid;
    return HandicapVerdict::Valid;
}

QString signOfHandicap(const QString& h, const QString& draw)
{
    const auto p = handicapParts(h);
    if (!p)
        return QString();
    return p->home == p->away ? draw : p->away < p->home ? QStringLiteral("1") : QStringLiteral("2");
}

bool signContradictsHandicap(const QString& sign, const QString& h, const QString& draw)
{
    const auto p = handicapParts(h);
    if (sign.isEmpty() || !p)
        return false;
    if (sign == u"1")
        return p->away >= p->home;
    if (sign == draw)
        return p->home != p->away;
    if (sign == u"2")
        return p->home >= p->away;
    return false;
}

QChar filterHandicapKey(int column, QChar c, const QString& draw)
{
    if (c == QChar(13) || c == QChar(27) || c == QChar(8))
        return c;
    if (column == 1)
        return QStringLiteral("0123456789:").contains(c) ? c : QChar();
    if (column == 2) {
        const QChar u = c.toUpper();
        if (u == u'0' || u == u'X' || u == u'N')
            return draw.isEmpty() ? QChar() : draw[0];
        return c == u'1' || c == u'2' ? c : QChar();
    }
    return c;
}

int nextHandicapGame(int from, int games, const CancelledGame& cancelled)
{
    for (int g = from + 1; g <= games; ++g)
        if (!cancelled(g))
            return g;
    return 0;
}

int previousHandicapGame(int from, const CancelledGame& cancelled)
{
    for (int g = from - 1; g >= 1; --g)
        if (!cancelled(g))
            return g;
    return 0;
}

PairedMove pairedMove(int game, int column, bool enter, bool back, int games, const CancelledGame& cancelled)
{
    if (enter)
        return {nextHandicapGame(game, games, cancelled), column};
    if (back && column == 1)
        return {previousHandicapGame(game, cancelled), 2};
    if (!back && column == 2)
        return {nextHandicapGame(game, games, cancelled), 1};
    return {game, back ? 1 : 2};
}

} // namespace fixturewindow
