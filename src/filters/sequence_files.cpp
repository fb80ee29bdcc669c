/*
 * Compares sequence texts from files with the sign texts in g_SQ_sSequenzZeichen, whose second
 * index is also the sequence's index in g_SQ_iSequenzAuswahl. One function reads nine fixed files
 * of length 4 and collects the letters of those with nine matches in a block's selection; the
 * other sorts the lines of a text already loaded into selected, new, duplicate and unusable.
 * Neither changes the selection.
 */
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
    // Composed here: "<program folder>\Sequenzen\04\KV-SQ-04-09-" and the letter.
    for (QChar x = u'A'; x <= u'I'; x = QChar(x.unicode() + 1)) {
        const platform::TextRead text = platform::readCp1252File(g_SQ_sSequenzenOrdner + QStringLiteral("04\\KV-SQ-04-09-") + x + QStringLiteral(".TXT"));
        if (!text.ok())
            continue;
        int count = 0;
        for (QString line : text.text.split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            // The comparison is exact, without the sign conversion of scanSequenceFile, and only
            // sequences selected in the block add to the count.
            for (int k = 1; k <= 81; ++k)
                count += g_SQ_iSequenzAuswahl[b][4][k] > 0 && g_SQ_sSequenzZeichen[4][std::size_t(k)] == line;
        }
        if (count == 9)
            letters += x;
    }
    return letters;
}

namespace {

// Sign form of a sequence: 1, 0, 2 with the draw as 0 whatever the bet type's symbol.
QString plainSigns(const QString& s)
{
    // A stored text such as "1X2" becomes "102" here, so it can be compared whatever the draw
    // symbol is.
    QString out;
    for (QChar c : s)
        out += c == u'1' ? u'1' : c == u'2' ? u'2' : u'0';
    return out;
}

} // namespace

SequenceFileScan scanSequenceFile(const QString& text, int iBlockNr, int l)
{
    SequenceFileScan out;
    if (l < 2 || l > 6 || iBlockNr < 0 || iBlockNr > filters::kBlocks)
        return out;
    // There are 3^l sequences of length l, 81 for l = 4; marks holds the 729 of length 6 plus
    // index 0.
    int count = 1;
    for (int i = 0; i < l; ++i)
        count *= 3;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the line end of the last line opens no line of its own
    int n = 0;
    for (QString line : lines) {
        ++n;
        if (line.endsWith(u'\r'))
            line.chop(1);
        QString t;
        // Only the first l characters count, so a remark after them does no harm. Letters become
        // signs: "AXC" is read as "102".
        for (QChar c : line.left(l))
            t += c == u'A' ? u'1' : c == u'B' || c == u'X' || c == u'N' ? u'0' : c == u'C' ? u'2' : c;
        int k = 0;
        // A line shorter than l keeps k = 0 and ends up among the unusable ones.
        if (t.size() == l)
            for (int s = 1; s <= count; ++s)
                if (plainSigns(g_SQ_sSequenzZeichen[l][s]) == t) {
                    k = s;
                    break;
                }
        if (k == 0) {
            if (++out.x == 1) {
                out.e = n;
                out.firstUnusable = line.size() <= 20 ? u'\'' + line + u'\'' : u'\'' + line.left(20) + QStringLiteral("' ...");
            }
            continue;
        }
        if (out.marks[k]) {
            if (++out.u == 1)
                out.firstDuplicate = u'\'' + t + u'\'';
        } else {
            out.marks[k] = 1;
        }
        // Duplicates are counted here as well, so a + f is the number of usable lines, not of
        // different sequences.
        if (g_SQ_iSequenzAuswahl[iBlockNr][l][k] != 0)
            ++out.a;
        else
            ++out.f;
    }
    return out;
}
