// The cp1252 codec: every byte string survives decoding and encoding; any text encodes.
#include "fuzz_target.h"

#include "platform/codec.h"

#include <QList>

KV_FUZZ_TARGET(codec)
{
    const QByteArray bytes = kvfuzz::bytesOf(data, size);
    kvfuzz::check(platform::toCp1252(platform::fromCp1252(bytes)) == bytes, "bytes round trip");
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    // One byte per character: a pair of surrogates is one character.
    kvfuzz::check(platform::toCp1252(text).size() == text.toUcs4().size(), "one byte per character");
    return 0;
}
