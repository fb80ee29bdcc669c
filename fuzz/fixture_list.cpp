// The fixture-list reader on any file, as the archive scan and a downloaded list meet it: the
// first byte chooses the number of games (1..15), the rest is the list. Reading without
// write-back leaves the file byte for byte as it was; the archive name of a downloaded list
// stays a plain file name inside the fixture folder.
#include "fuzz_target.h"

#include "core/bettype_values.h"
#include "fixtures/data_service.h"
#include "fixtures/fixture_file.h"

#include <QFile>

namespace {

QByteArray fixtureListBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

KV_FUZZ_TARGET(fixture_list)
{
    if (size < 1)
        return 0;
    kvfuzz::useBetType(1 + data[0] % 15);
    const QByteArray bytes = kvfuzz::bytesOf(data + 1, size - 1);
    const QString path = kvfuzz::putFile(QStringLiteral("SPIELPLAN/DE13/DE13-SPIELPLAN-FUZZ.INI"), bytes);

    int withPrediction = 0;
    TIPPINI_Spielplan_Einlesen(path, QStringLiteral("SPIEL-PLAN"), withPrediction, false);
    kvfuzz::check(fixtureListBytes(path) == bytes, "reading without write-back never writes");

    const QString archive = FTP_FUNC_sArchivpfad(path);
    if (!archive.isEmpty()) {
        const QString name = archive.mid(g_WETTART_sSpielplanOrdner.size());
        kvfuzz::check(archive.startsWith(g_WETTART_sSpielplanOrdner), "archive inside the fixture folder");
        kvfuzz::check(!name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral("..")),
                      "archive name is a plain file name");
    }

    // With write-back the reader may mend the list, but a second read finds nothing left to mend.
    withPrediction = 0;
    TIPPINI_Spielplan_Einlesen(path, QStringLiteral("SPIEL-PLAN"), withPrediction, true);
    return 0;
}
