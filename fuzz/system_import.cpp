// The system import on any text: the first byte chooses the number of ways (1..15), the second
// the notation (text, CSV, short notation). Scan, pasted-text check and clipboard rows never
// fail; row numbers stay within the full combination and the short notation expands to as
// many ascending rows as the preview counts.
#include "fuzz_target.h"

#include "systems/system_import.h"

KV_FUZZ_TARGET(system_import)
{
    if (size < 2 || size > 4096)
        return 0;
    const int N = 1 + data[0] % 15;
    const auto kind = systems::ImportKind(data[1] % 3);
    const bool shortNotation = kind == systems::ImportKind::Ksw;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    std::int64_t full = 1;
    for (int i = 0; i < N; ++i)
        full *= 3;

    const systems::FileScan scan = systems::scanSystemText(text, qint64(size - 2), N, kind);
    if (scan.listed)
        kvfuzz::check(scan.banks + scan.twoWays + scan.threeWays == N, "ways add up");
    const systems::PasteCheck pasted = systems::checkPastedText(text, N);
    kvfuzz::check(pasted.ok == pasted.message.isEmpty(), "a refusal says why");
    if (pasted.ok) {
        systems::analyseRows(pasted.rows, N);
        for (const QString& row : pasted.rows) {
            const auto nr = systems::rowNumberOf(row, N);
            kvfuzz::check(nr && *nr >= 1 && *nr <= full, "row number within the combination");
        }
    }
    systems::clipboardRows(text, N, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"));
    for (const QString& raw : text.split(u'\n')) {
        const QString cleaned = systems::cleanedLine(raw);
        if (const auto nr = systems::rowNumberOf(cleaned, N))
            kvfuzz::check(*nr >= 1 && *nr <= full, "row number within the combination");
        const std::int64_t count = systems::previewRowCount(cleaned, N, shortNotation);
        kvfuzz::check(count >= 0 && count <= full, "preview count within the combination");
        if (!shortNotation || count > 20000 || cleaned.size() < N)
            continue;
        const std::vector<std::int32_t> rows = systems::expandShortNotation(cleaned, N);
        kvfuzz::check(std::int64_t(rows.size()) == count, "expansion as counted");
        for (std::size_t i = 0; i < rows.size(); ++i)
            kvfuzz::check(rows[i] >= 1 && rows[i] <= full && (i == 0 || rows[i] > rows[i - 1]), "ascending rows");
    }
    return 0;
}
