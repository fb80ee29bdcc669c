// The message catalogue on any file: an entry never shows more lines than allowed.
#include "fuzz_target.h"

#include "core/message_catalog.h"

KV_FUZZ_TARGET(message_catalog)
{
    const QStringList lines = core::splitLines(kvfuzz::bytesOf(data, size));
    QStringList keys{QStringLiteral("Hinweis"), QStringLiteral("<a name=\"x\">")};
    if (!lines.isEmpty())
        keys << lines.first().left(12);
    for (const QString& key : keys) {
        const core::Entry entry = core::findEntry(lines, key);
        kvfuzz::check(entry.lines.size() <= core::kMaxLines, "line limit");
    }
    return 0;
}
