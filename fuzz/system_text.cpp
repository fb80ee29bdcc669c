// System text files and pasted rows on any text: a listed file has exactly N ways, pasted
// rows taken are N signs each and have a row number.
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
    return 0;
}
