// The results database TO13-WETT.ALL and the statistics list over the fixture archive on any
// text: every row shown has its 36 cells, and the list is printed or refused without fault
// whatever numbers the current list and the archive hold.
#include "fuzz_target.h"

#include "core/fixture_slots.h"
#include "fixtures/results_database.h"
#include "platform/print_target.h"

#include <memory>

KV_FUZZ_TARGET(results_database)
{
    if (size > 16384)
        return 0;
    kvfuzz::useBetType(13);
    const QByteArray bytes = kvfuzz::bytesOf(data, size);
    const QString database = kvfuzz::putFile(QStringLiteral("ERGEBNISSE/GEWINNDATEN/TO13-WETT.ALL"), bytes);
    const fixtures::ResultsDatabase db = fixtures::readResultsDatabase(database);
    for (const auto& row : db.rows)
        for (const QString& cell : row)
            fixtures::resultsNumberText(cell);

    // The same text as the current fixture list and as one list of the archive.
    const QString current = kvfuzz::putFile(QStringLiteral("SPIELPLAN/DE13/DE13-SPIELPLAN-2024-01.INI"), bytes);
    SPIELPLAN_Aktualitätspfad_Speichern(1, current);
    platform::RecordingPrintTarget printer(std::make_shared<platform::PrintRecord>());
    fixtures::printStatisticsList(printer);
    return 0;
}
