#include "filters/sequence_files.h"

#include "bettypes/base_files.h"
#include "core/main_state.h"
#include "filters/block_filter_model.h"
#include "filters/sequence_filter.h"
#include "platform/file_io.h"

#include <QStringList>

QString SQ_FUNC_sSequenzdateien_Erkennen(int iBlockNr)
{
    if (iBlockNr < 0 || iBlockNr > filters::kBlocks)
        return {};
    const int b = iBlockNr;
    QString letters;
    for (QChar x = u'A'; x <= u'I'; x = QChar(x.unicode() + 1)) {
        const auto text = platform::readCp1252File(g_SQ_sSequenzenOrdner + QStringLiteral("04\\KV-SQ-04-09-") + x + QStringLiteral(".TXT"));
        if (!text)
            continue;
        int count = 0;
        for (QString line : text->split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            for (int k = 1; k <= 81; ++k)
                count += g_SQ_iSequenzAuswahl[b][4][k] > 0 && g_SQ_sSequenzZeichen[4][std::size_t(k)] == line;
        }
        if (count == 9)
            letters += x;
    }
    return letters;
}
