// The tip import on any text, pasted and as a file: the first byte chooses the number of games
// (1..15). A text taken fills the preview with rows of the full combination only; a refused one
// leaves the preview as it was.
#include "fuzz_target.h"

#include "tipfiles/tip_import.h"

KV_FUZZ_TARGET(tip_import)
{
    if (size < 1 || size > 4096)
        return 0;
    kvfuzz::useBetType(13);
    const int n = 1 + data[0] % 15;
    std::int64_t full = 1;
    for (int i = 0; i < n; ++i)
        full *= 3;
    const QByteArray bytes = kvfuzz::bytesOf(data + 1, size - 1);
    const QString text = QString::fromLatin1(bytes);

    tipfiles::ImportTable preview(QStringLiteral("IMPORT-VORSCHAU.TMP"));
    preview.clear();
    const tipfiles::ImportRecord marker{{'1'}, 1};
    preview.append(marker);
    const tipfiles::ParseOutcome pasted = tipfiles::parsePastedText(text, n, preview);
    if (!pasted.ok)
        kvfuzz::check(preview.count() == 1, "a refused text leaves the preview");
    for (int k = 1; pasted.ok && k <= preview.count(); ++k) {
        tipfiles::ImportRecord rec;
        kvfuzz::check(preview.read(k, rec) && rec.nPosNr >= 1 && rec.nPosNr <= full, "rows of the combination");
    }

    const QString path = kvfuzz::putFile(QStringLiteral("IMPORT/FUZZ.TXT"), bytes);
    const tipfiles::ParseOutcome files = tipfiles::parseFiles({path}, n, QStringLiteral("0"), preview);
    for (int k = 1; files.ok && k <= preview.count(); ++k) {
        tipfiles::ImportRecord rec;
        kvfuzz::check(preview.read(k, rec) && rec.nPosNr >= 1 && rec.nPosNr <= full, "rows of the combination");
    }
    preview.clear();
    return 0;
}
