/*
 * Judges a pair of minimum and maximum texts and returns a message per field plus the flag that
 * tells whether the row can be evaluated. checkModelLimits fetches a block's stored texts and game
 * count for checkBlockLimits; checkDecimalLimits compares the two values with each other only. The
 * colour functions supply the normal and muted sets.
 */
#include "filters/limit_check.h"

#include "core/numbers.h"
#include "filters/block_filter_model.h"

namespace filters {

namespace {

const QString kUnzulässig = QStringLiteral("Die Filter-Einstellung ist unzulässig!");

// The number a field holds in the notation in force (a text that is none counts as 0).
double valueOf(const QString& text)
{
    return core::parseInForce(text).value_or(0.0);
}

void minAboveMax(LimitCheck& c)
{
    // Both fields get a message, since either one can be corrected.
    c.min = {true, kUnzulässig, QStringLiteral("Der Minimumwert darf nicht höher sein als der Maximumwert!")};
    c.max = {true, kUnzulässig, QStringLiteral("Der Maximumwert darf nicht kleiner sein als der Minimumwert!")};
    c.evaluate = false;
}

} // namespace

CheckColours checkColours(bool muted)
{
    if (muted)
        return {QColor(0, 0, 0), QColor(128, 255, 128), QColor(255, 128, 128), QColor(255, 255, 128)};
    return {QColor(0, 0, 0), QColor(0, 255, 0), QColor(255, 0, 0), QColor(255, 255, 0)};
}

QColor releasedColour(const QColor& colour)
{
    // Maps by exact match: (255, 128, 128) becomes (255, 0, 0), while black or a foreign colour
    // comes back unchanged.
    const CheckColours muted = checkColours(true);
    const CheckColours normal = checkColours(false);
    if (colour == muted.green)
        return normal.green;
    if (colour == muted.red)
        return normal.red;
    if (colour == muted.yellow)
        return normal.yellow;
    return colour;
}

LimitCheck checkBlockLimits(const QString& minText, const QString& maxText, int n)
{
    LimitCheck c;
    const bool hasMin = !minText.isEmpty();
    const bool hasMax = !maxText.isEmpty();
    if (!hasMin && !hasMax)
        return c;
    c.evaluate = true;
    // Needs both texts, as an empty field sets no limit; it returns early so that the messages
    // below do not replace this one.
    if (hasMin && hasMax && valueOf(minText) > valueOf(maxText)) {
        minAboveMax(c);
        return c;
    }
    const QString reason = (n == 0   ? QStringLiteral("denn es sind keine Spiele")
                            : n == 1 ? QStringLiteral("denn es ist nur ein Spiel")
                                     : QStringLiteral("denn es sind nur ") + QString::number(n) + QStringLiteral(" Spiele"))
        + QStringLiteral(" für diese Filterung ausgewählt worden!");
    // With n = 3 a minimum of "5" is rejected, "3" is still accepted.
    if (hasMin && valueOf(minText) > n) {
        c.min = {true, kUnzulässig,
                 QStringLiteral("Der höchste Minimumwert darf nur ") + QString::number(n) + QStringLiteral(" sein,\r\n") + reason};
        c.evaluate = false;
    }
    // Tested independently of the minimum, so both fields can carry a message.
    if (hasMax && valueOf(maxText) > n) {
        c.max = {true, kUnzulässig,
                 QStringLiteral("Der höchste Maximumwert darf nur ") + QString::number(n) + QStringLiteral(" sein,\r\n") + reason};
        c.evaluate = false;
    }
    // Reached with n = 0 only by values not above 0, such as "0"; larger ones have already cleared
    // evaluate.
    if (c.evaluate && n == 0) {
        // Nothing to filter: the fields say so, the row itself stays usable.
        const FieldVerdict none{true, QStringLiteral("Eine Filterung ist nicht möglich!"),
                                QStringLiteral("Es sind keine Spiele für die Filterung ausgewählt worden!")};
        if (hasMin)
            c.min = none;
        if (hasMax)
            c.max = none;
    }
    return c;
}

LimitCheck checkDecimalLimits(const QString& minText, const QString& maxText)
{
    LimitCheck c;
    if (!minText.isEmpty() && !maxText.isEmpty() && valueOf(minText) > valueOf(maxText)) {
        minAboveMax(c);
        return c;
    }
    // One filled field is enough; no upper limit applies here.
    c.evaluate = !minText.isEmpty() || !maxText.isEmpty();
    return c;
}

LimitCheck checkModelLimits(int iArt, int iBlockNr, int iZeile)
{
    // Keeps the array accesses in range; rows count from 1 to 14, and other numbers give a default
    // result.
    if (iArt < 0 || iArt >= kKinds || iBlockNr < 1 || iBlockNr > kBlocks || iZeile < 1 || iZeile > 14)
        return {};
    return checkBlockLimits(g_BLOCKFILTER_sMinimum[iArt][iBlockNr][iZeile], g_BLOCKFILTER_sMaximum[iArt][iBlockNr][iZeile],
                            markedGameCount(iArt, iBlockNr));
}

} // namespace filters
