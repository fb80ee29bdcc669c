/*
 * Writes a member's row count and percentage as a line of text and reads both numbers back from
 * such a line. The readers go by character position, so the layout of memberNoteLine and the
 * offsets below must change together.
 */
#include "tipfiles/member_shares.h"

#include "core/numbers.h"

namespace tipfiles {

namespace {

QString rightAligned(const QString& text, int width)
{
    return text.size() >= width ? text.right(width) : QString(width - text.size(), QLatin1Char(' ')) + text;
}

} // namespace

QString memberNoteLine(const QString& code, int rows)
{
    // The code must have at least 8 characters, since a shorter one is not padded and would shift
    // the count away from positions 10 to 13.
    return code.left(8) + QStringLiteral(": ") + rightAligned(QString::number(rows), 4) + QStringLiteral(" Tippreihen");
}

QString memberShareLine(const QString& code, int rows, qint64 shareThousandths)
{
    // The sign is set apart because the division would lose it for small values: -50 becomes
    // "-0,050", 12345 becomes "12,345".
    const qint64 a = shareThousandths < 0 ? -shareThousandths : shareThousandths;
    const QString share = (shareThousandths < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 1000) + QLatin1Char(',')
                          + QStringLiteral("%1").arg(a % 1000, 3, 10, QLatin1Char('0'));
    return memberNoteLine(code, rows) + QStringLiteral(" = ") + rightAligned(share, kMemberShareWidth)
           + QStringLiteral("% Anteil");
}

double memberShareRows(const QString& line) { return core::Val(QStringView(line).mid(9, 5)); }

double memberSharePercent(const QString& line)
{
    // Starts behind the count, so an equals sign within the code is not found. A line without a
    // share gives 0.
    const qsizetype equals = line.indexOf(QLatin1Char('='), 14);
    if (equals < 0)
        return 0;
    const qsizetype percent = line.indexOf(QLatin1Char('%'), equals);
    QString field = line.mid(equals + 1, percent < 0 ? -1 : percent - equals - 1).trimmed();
    // Val needs a decimal point: "12,345" is read as 12.345.
    return core::Val(field.replace(QLatin1Char(','), QLatin1Char('.')));
}

} // namespace tipfiles
