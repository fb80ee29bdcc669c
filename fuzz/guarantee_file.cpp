// The guarantee-file reader on any bytes: a file taken has no negative count or frequency,
// its totals stay within the outcomes, and it is written back to bytes that read the same.
#include "fuzz_target.h"

#include "systems/guarantee_file.h"

KV_FUZZ_TARGET(guarantee_file)
{
    const QByteArray bytes = kvfuzz::bytesOf(data, size);
    systems::GuaranteeFile file;
    QString reason;
    if (!systems::parseGuaranteeFile(bytes, file, reason)) {
        kvfuzz::check(!reason.isEmpty(), "a refusal says why");
        return 0;
    }
    for (int v = 1; v <= systems::kViews; ++v) {
        const systems::GuaranteeTable t = systems::viewTable(file, v);
        kvfuzz::check(t.total >= 0, "total not negative");
        for (const systems::WinCase& w : t.cases) {
            kvfuzz::check(w.frequency >= 0, "frequency not negative");
            for (int g = 1; g < int(w.counts.size()); ++g)
                kvfuzz::check(w.counts[std::size_t(g)] >= 0, "count not negative");
        }
        for (int g = 1; g < int(t.cumulative.size()); ++g)
            kvfuzz::check(t.cumulative[std::size_t(g)] >= 0 && t.cumulative[std::size_t(g)] <= t.total,
                          "cumulative within the total");
    }
    const QByteArray encoded = systems::encodeGuaranteeFile(file);
    systems::GuaranteeFile back;
    kvfuzz::check(systems::parseGuaranteeFile(encoded, back, reason), "written form reads");
    kvfuzz::check(systems::encodeGuaranteeFile(back) == encoded, "written form reads the same");
    return 0;
}
