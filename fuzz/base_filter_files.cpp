// The base-filter run on any files: the bytes are split at 0x1E into the tip's settings with
// [BASIS] and its parameters, the archive's favourite sums ("-FKZ.txt"), its special weeks
// ("-SPEZIAL.txt") and a level comparison file. The parameters go through the window's boxes
// (their ranges), the run ends with the files written, the window on the sums and at most 999 lines.
#include "fuzz_target.h"

#include "core/bettype_values.h"
#include "tipfiles/tipfiles_state.h"
#include "tipfiles/tip_settings.h"
#include "tools/base_filter.h"

#include <algorithm>

KV_FUZZ_TARGET(base_filter_files)
{
    kvfuzz::useBetType(13);
    const QList<QByteArray> parts = kvfuzz::bytesOf(data, size).split('\x1e');
    const auto part = [&](int i) { return i < parts.size() ? parts[i] : QByteArray(); };
    const QString ini = kvfuzz::putFile(QStringLiteral("TIPPS/DE13/BASIS.INI"), part(0));
    kvfuzz::putFile(QStringLiteral("SPIELPLAN/DE13/DE13-FKZ.txt"), part(1));
    kvfuzz::putFile(QStringLiteral("SPIELPLAN/DE13/DE13-SPEZIAL.txt"), part(2));
    kvfuzz::putFile(QStringLiteral("TIPPS/DE13/_GT_NIV-1-6.txt"), part(3));

    TIPPINI_Basisparameter_Einlesen(ini);
    tools::BaseFilterInputs in;
    for (int n = 1; n <= 7; ++n)
        in.levels[std::size_t(n)] = g_BASISFILTER_iQuotenniveau[std::size_t(n)] == 1 ? 1 : 0;
    for (int d = 1; d <= 9; ++d) {
        in.blocks81[std::size_t(d)] = std::clamp(g_BASISFILTER_iAnzBlöcke81[std::size_t(d)], 0, 999);
        in.minDiff[std::size_t(d)] = std::clamp(g_BASISFILTER_iMindestdifferenz[std::size_t(d)], 0, 99);
    }
    in.hits = std::clamp(g_BASISFILTER_iAnzTrefferJeFilterung, 0, 9999);
    in.favouriteMean = std::clamp(g_BASISFILTER_iFavoritensumme[0], 0, 9999);
    kvfuzz::check(tools::baseFilterRunAll(in, ini), "the run writes its files");

    const int lines = tools::baseLevelWeekCount(tools::baseFilterListPath());
    kvfuzz::check(lines >= 0 && lines <= 999, "at most 999 base lines");
    TIPPINI_Basisparameter_Einlesen(ini);
    const int sums = tools::baseLevelWeekCount(g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-FKZ.txt"));
    if (sums > 0 && in.favouriteMean != 0) {
        const int lo = g_BASISFILTER_iFavoritensumme[1], hi = g_BASISFILTER_iFavoritensumme[2];
        kvfuzz::check(lo >= 0 && lo <= hi && hi <= sums, "the window lies on the sums");
    }
    return 0;
}
