// The system-file reader on any file: rows taken only when they are whole and in order, and
// a file taken is written back byte for byte.
#include "fuzz_target.h"

#include "core/progress.h"
#include "tipplan/system_file.h"

KV_FUZZ_TARGET(system_file)
{
    const QString path = kvfuzz::putFile(QStringLiteral("SYSTEME/FUZZ.SYS"), kvfuzz::bytesOf(data, size));
    if (SYSTEM_Systemdatei_Einlesen(core::noProgress(), path)) {
        kvfuzz::check(int(g_SYSTEM_nReihenPosNr.size()) == g_SYSTEM_nAnzReihen + 1, "row count");
        for (int i = 2; i <= g_SYSTEM_nAnzReihen; ++i)
            kvfuzz::check(g_SYSTEM_nReihenPosNr[size_t(i)] > g_SYSTEM_nReihenPosNr[size_t(i - 1)], "rows ascend");
    }
    const QByteArray bytes = kvfuzz::bytesOf(data, size);
    if (const auto content = tipplan::decodeSystemFile(bytes))
        kvfuzz::check(tipplan::encodeSystemFile(*content) == bytes, "round trip");
    return 0;
}
