// System text files and pasted rows on any text: a listed file has exactly N ways, pasted
// rows taken are N signs each and have a row number; a short-notation line is counted as
// many rows as it expands to; the content view of any file ends its lines.
#include "fuzz_target.h"

#include "platform/codec.h"
#include "systems/system_import.h"

KV_FUZZ_TARGET(system_text)
{
    const QString text = platform::fromCp1252(kvfuzz::bytesOf(data, size));
    for (auto kind : {systems::ImportKind::Txt, systems::ImportKind::Ksw}) {
        const auto scan = systems::scanSystemText(text, qint64(size), 4, kind);
        if (scan.listed)
            kvfuzz::check(scan.banks + scan.twoWays + scan.threeWays == 4, "ways");
    }
    const auto pasted = systems::checkPastedText(text, 4);
    for (const QString& row : pasted.rows)
        kvfuzz::check(row.size() == 4 && systems::rowNumberOf(row, 4).has_value(), "pasted row");
    if (pasted.ok) {
        const auto a = systems::analyseRows(pasted.rows, 4);
        for (const QString& row : systems::normalisedRows(pasted.rows, a))
            kvfuzz::check(row.size() == a.ways(), "normalised row");
    }
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString cleaned = systems::cleanedLine(line).left(8);
        kvfuzz::check(systems::previewRowCount(cleaned, 4, true) == std::int64_t(systems::expandShortNotation(cleaned, 4).size()),
                      "short notation count");
    }
    kvfuzz::check(systems::fileContentPreview(QStringLiteral("F.TXT"), text).endsWith(QStringLiteral("\r\n")), "content view");
    return 0;
}
