// The bookmaker's pool export MARATHON.CSV and a pasted pool page on any text: the import never
// ends the program, writes only round files MB15-SPIELPLAN-nnnn.INI of the fixture folder, and
// a refused file changes no fixture list.
#include "fuzz_target.h"

#include "core/bettype_values.h"
#include "fixtures/bookmaker_import.h"

#include <QDir>

KV_FUZZ_TARGET(bookmaker_list)
{
    kvfuzz::useBetType(15);
    const QString folder = g_WETTART_sSpielplanOrdner;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QByteArray bytes = kvfuzz::bytesOf(data, size);
    kvfuzz::putFile(QStringLiteral("SPIELPLAN/DE13/MARATHON.CSV"), bytes);

    const int written = MARATHONBET_Spielplan_Importieren();
    int rounds = 0;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (name == QLatin1String("MARATHON.CSV"))
            continue;
        kvfuzz::check(name.startsWith(QLatin1String("MB15-SPIELPLAN-")) && name.endsWith(QLatin1String(".INI")) && name.size() == 23,
                      "only round files");
        ++rounds;
    }
    kvfuzz::check(rounds <= written, "no file without a written round");

    QString reason;
    const auto games = fixtures::parsePastedPoolPage(QString::fromUtf8(bytes), reason);
    kvfuzz::check(games.has_value() == reason.isEmpty(), "a refusal says why");
    return 0;
}
