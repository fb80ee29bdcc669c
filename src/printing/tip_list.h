#pragma once
// The tip list: the played rows of the current tip transposed into fixed-width lines (one
// line per game, 72 rows to a block), with page headers, the fixture list with the sign
// distribution and, for a syndicate tip, a first page with the members' shares. The same
// lines go onto paper and into a PDF file; a sink takes them.
#include <QString>
#include <QStringList>

namespace printing {

// Blocks on the fixture page, blocks on every other page, empty lines after a block.
struct TipListLayout {
    int blocksFixturePage = 0;
    int blocksOtherPages = 0;
    int linesAfterBlock = 0;
};

// The layout for n games (fewer than 6 games take the values of 6).
TipListLayout tipListLayout(int nGames);

// Pages of a list of `rows` rows, one more with a member-share page.
int tipListPageCount(int rows, int nGames, bool memberSharePage);

enum class TipListMedium { Paper, Pdf };

// Receives the list line by line.
class TipListSink {
public:
    virtual ~TipListSink() = default;
    virtual void line(const QString& text) = 0;
    virtual void newPage() = 0;
};

// The played rows of the current tip that the list shows: the stored count, or fewer when the
// plan holds fewer played rows (the list then ends at the end of the plan).
int tipListRowCount();

// The name the list gives its tip, without ".TIPP": the tip whose rows are in memory (the file
// they were read from or last stored in; a tip not stored yet goes by its current name).
QString tipListName();

// The member-share lines of a syndicate tip (the text after the last line break dropped).
QStringList memberShareLines(const QString& sNotizenMega);

// Writes the whole list of the current tip into the sink. The PDF gets the handicap column
// in the fixture block when a game has a handicap result, and its own sum line on the
// member-share page. Nothing is written when the tip has no played rows.
void writeTipList(TipListSink& sink, TipListMedium medium);

} // namespace printing
