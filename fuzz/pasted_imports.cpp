// Texts pasted from pool and bookmaker pages, on any text: every reader either gives values
// or a message (or ends quietly), never both a refusal and values, and never ends the program.
#include "fuzz_target.h"

#include "core/bettype_values.h"
#include "fixtures/pasted_imports.h"

KV_FUZZ_TARGET(pasted_imports)
{
    kvfuzz::useBetType(13);
    const QString text = QString::fromUtf8(kvfuzz::bytesOf(data, size));
    const std::array<QString, 4> zeichen{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
    const fixtures::PastedImport all[] = {
        fixtures::readBookmakerText(text, QStringLiteral("41/2019"), QStringLiteral("MB"), zeichen),
        fixtures::readLoteriaResults(text),
        fixtures::readPairingsText(text, QStringLiteral("DE"), true, 13),
        fixtures::readPairingsText(text, QStringLiteral("CH"), false, 13),
        fixtures::readPairingsText(text, QStringLiteral("ES"), false, 15),
        fixtures::readTotoResultsText(text),
        fixtures::readPercentAnalysis(text),
        fixtures::readJornadaText(text, true, 15, 0.75),
    };
    for (const fixtures::PastedImport& r : all) {
        kvfuzz::check(!r.values || r.title.isEmpty(), "values come without a refusal");
        kvfuzz::check(r.values || r.title.isEmpty() == r.message.isEmpty(), "a refusal has a text and a title");
        if (r.values && r.values->kickOffAndResultsToList)
            for (int g = 1; g <= 15; ++g)
                kvfuzz::check(!r.values->games[g].resultSign || r.values->games[g].resultSign->size() <= 64, "a sign is short");
    }
    return 0;
}
