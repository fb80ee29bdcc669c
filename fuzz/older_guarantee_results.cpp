// The older guarantee calculator's stored result on any settings file: what it reads has whole
// counts and a known separation, and stored back it reads the same (nothing is lost or turned).
#include "fuzz_target.h"

#include "core/numbers.h"
#include "platform/profile_file.h"
#include "systems/older_guarantee.h"

#include <optional>

KV_FUZZ_TARGET(older_guarantee_results)
{
    kvfuzz::useBetType(13);
    const QString ini = kvfuzz::putFile(QStringLiteral("SYSTEME/FUZZ.INI"), kvfuzz::bytesOf(data, size));
    const systems::older::Stored first = systems::older::loadResult(ini);
    kvfuzz::check(core::plainDigits(first.ranks) && core::plainDigits(first.summaryFrom), "whole counts");
    kvfuzz::check(first.separation >= 0 && first.separation <= systems::older::kSeparationNone, "a known separation");
    if (first.total.size() + first.detail.size() > 2000)
        return 0; // a few hundred lines are what a computation stores
    kvfuzz::check(systems::older::storeResult(ini, first), "a read result is stored");
    platform::profileClearCache();
    const systems::older::Stored again = systems::older::loadResult(ini);
    kvfuzz::check(again.total == first.total && again.detail == first.detail, "the lists read the same");
    kvfuzz::check(again.ranks == first.ranks && again.summaryFrom == first.summaryFrom && again.separation == first.separation,
                  "the counts read the same");
    return 0;
}
