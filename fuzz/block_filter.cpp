// The block-filter sections of a tip INI: read, written, read and written again give the
// same bytes.
#include "fuzz_target.h"

#include "core/bettype_values.h"
#include "filters/block_filter_model.h"
#include "platform/file_io.h"

KV_FUZZ_TARGET(block_filter)
{
    // The functions below get paths ending in .TIPP while the bytes go into the .INI of the same
    // name, where the sections are read and written.
    kvfuzz::putFile(QStringLiteral("TIPPS/BLOCK.INI"), kvfuzz::bytesOf(data, size));
    g_WETTART_iAnzSpiele = 13;
    const QString input = QStringLiteral("SQ-FILTER EINGABEWERTE"), results = QStringLiteral("SQ-FILTER ERGEBNISSE");
    const QString tip = kvfuzz::folder() + QStringLiteral("/TIPPS/BLOCK.TIPP");
    const QString first = kvfuzz::folder() + QStringLiteral("/TIPPS/ERSTE.TIPP");
    const QString second = kvfuzz::folder() + QStringLiteral("/TIPPS/ZWEITE.TIPP");
    // Both targets start empty, because sections left by an earlier input in the same process
    // would otherwise mix into the comparison.
    kvfuzz::putFile(QStringLiteral("TIPPS/ERSTE.INI"), {});
    kvfuzz::putFile(QStringLiteral("TIPPS/ZWEITE.INI"), {});
    BLOCKFILTER_Eingabewerte_Einlesen(input, tip);
    BLOCKFILTER_Ergebnisse_Einlesen(results, tip);
    BLOCKFILTER_Eingabewerte_Schreiben(input, first);
    BLOCKFILTER_Ergebnisse_Schreiben(results, first);
    // The reading functions hand back nothing, so the values travel through shared state. This
    // read must therefore stand between the two writes: without it the second file would only
    // repeat what the first pass left in memory.
    BLOCKFILTER_Eingabewerte_Einlesen(input, first);
    BLOCKFILTER_Ergebnisse_Einlesen(results, first);
    BLOCKFILTER_Eingabewerte_Schreiben(input, second);
    BLOCKFILTER_Ergebnisse_Schreiben(results, second);
    kvfuzz::check(platform::readLocalFileAs(kvfuzz::folder() + QStringLiteral("/TIPPS/ERSTE.INI"), platform::FileKind::Any).bytes
                      == platform::readLocalFileAs(kvfuzz::folder() + QStringLiteral("/TIPPS/ZWEITE.INI"), platform::FileKind::Any).bytes,
                  "sections read back");
    return 0;
}
