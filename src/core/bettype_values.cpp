/*
 * Maps country codes to flag picture numbers and builds the two-digit bet-type code.
 */
#include "core/bettype_values.h"

int flagNumber(const QString& sLandKZ)
{
    static const struct { const char* kz; int nr; } flags[] = {
        {"FR", 1}, {"DE", 2}, {"GE", 2}, {"ES", 3}, {"CH", 4}, {"MB", 5}, {"1X", 5}, {"AT", 6}, {"SU", 7},
    };
    for (const auto& f : flags)
        if (sLandKZ == QLatin1String(f.kz))
            return f.nr;
    return 0;
}

QString composeBetTypeCode(const QString& sLandKZ, int iAnzSpiele)
{
    // Padding before cutting keeps two digits: 7 gives "007", then "07".
    return sLandKZ + (QStringLiteral("00") + QString::number(iAnzSpiele)).right(2);
}
