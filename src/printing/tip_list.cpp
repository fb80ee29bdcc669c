#include "printing/tip_list.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "core/typed_names.h"
#include "filters/structure_count.h"
#include "fixtures/distribution_printout.h"
#include "fixtures/fixture_list.h"
#include "platform/clock.h"
#include "platform/parallel_rounds.h"
#include "platform/thread_pool.h"
#include "tipfiles/member_shares.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace printing {

namespace {

constexpr int kGroup = 12;
constexpr int kGroupsPerBlock = 6;
constexpr int kRowsPerBlock = kGroup * kGroupsPerBlock;
constexpr int kLineWidth = 87;

QString rule(int width, char16_t c) { return QString(width, QChar(c)); }

// Cut or filled with blanks to exactly n characters.
QString fixed(const QString& s, int n) { return s.left(n).leftJustified(n, QLatin1Char(' ')); }

// The last n characters of the text filled with blanks on the left.
QString rightIn(const QString& s, int n) { return s.rightJustified(n, QLatin1Char(' ')).right(n); }

int games() { return std::clamp(std::min(g_WETTART_iAnzSpiele, vvTipp.empty() ? 0 : vvTipp.games()), 0, 15); }

// Last plan position that the list may read.
std::ptrdiff_t lastPlanPosition()
{
    if (vvTipp.empty())
        return 0;
    return std::clamp<std::ptrdiff_t>(g_TIPP_nAnzKombiTippPlan, 0, vvPosNr.size() - 1);
}

bool rowPlayed(std::int32_t row) { return row > 0 && row <= vvTipp.lastRow() && vvTipp(row, 0) == 0; }

// The sign distribution of the rows the list prints, counted from them: the structure
// count of the window may not have been made for rows just created.
fixtures::SignDistribution playedDistribution(const std::vector<std::int32_t>& rows, int n)
{
    fixtures::SignDistribution d;
    for (const std::int32_t row : rows)
        for (int g = 1; g <= n; ++g) {
            const int s = vvTipp(row, g);
            if (s >= 0 && s <= 2)
                ++d.count[g][s];
        }
    for (int g = 1; g <= n; ++g) {
        const auto pct = filters::wholePercentages(d.count[g][1], d.count[g][0], d.count[g][2]);
        const int signOf[3] = {1, 0, 2};
        for (int i = 0; i < 3; ++i)
            d.percent[g][signOf[i]] = rows.empty() ? QString() : filters::percentText(g, signOf[i], pct[std::size_t(i)]);
    }
    d.played = g_TIPP_nAnzTippsGespielt;
    return d;
}

bool anyHandicapResult(int n)
{
    for (int g = 1; g <= n; ++g)
        if (!g_SPIELPLAN_sTorErgebnisHCP[g].isEmpty())
            return true;
    return false;
}

// The played rows of the plan positions [begin, end), handed to take(row) in plan order.
template <class Take>
void forPlayedRows(std::size_t begin, std::size_t end, Take&& take)
{
    const std::int32_t* order = std::as_const(vvPosNr).data();
    for (std::size_t q = begin; q < end; ++q)
        if (rowPlayed(order[q + 1]))
            take(order[q + 1]);
}

constexpr std::size_t kScanGrain = std::size_t(1) << 14;
constexpr int kScanPartsPerRound = 64;

// The first `limit` played rows in plan order, into `rows` unless it is null; returns their
// number. The plan is walked on the pool a round at a time and the walk stops once enough
// are found: the played rows mostly stand at the front of the plan.
std::size_t collectPlayedRows(std::size_t limit, std::vector<std::int32_t>* rows)
{
    if (limit == 0)
        return 0;
    const std::size_t positions = std::size_t(std::max<std::ptrdiff_t>(lastPlanPosition(), 0));
    std::vector<std::vector<std::int32_t>> found(rows ? kScanPartsPerRound : 0);
    std::array<std::size_t, kScanPartsPerRound> counts{};
    std::size_t total = 0, roundBegin = 0;
    if (rows)
        rows->reserve(std::min(limit, positions));
    platform::parallelRounds(
        positions, kScanGrain, kScanPartsPerRound,
        [&](std::size_t b, std::size_t e, int slot) {
            std::size_t n = 0;
            if (rows) {
                std::vector<std::int32_t>& f = found[std::size_t(slot)];
                f.clear();
                f.reserve(kScanGrain);
                forPlayedRows(b, e, [&f](std::int32_t row) { f.push_back(row); });
                n = f.size();
            } else {
                forPlayedRows(b, e, [&n](std::int32_t) { ++n; });
            }
            counts[std::size_t(slot)] = n;
        },
        [&](std::size_t end) {
            const std::size_t parts = (end - roundBegin + kScanGrain - 1) / kScanGrain;
            roundBegin = end;
            for (std::size_t slot = 0; slot < parts && total < limit; ++slot) {
                const std::size_t take = std::min(counts[slot], limit - total);
                if (rows)
                    rows->insert(rows->end(), found[slot].begin(), found[slot].begin() + std::ptrdiff_t(take));
                total += take;
            }
            return total < limit;
        });
    return total;
}

std::vector<std::int32_t> playedRows(int limit)
{
    std::vector<std::int32_t> rows;
    collectPlayedRows(std::size_t(std::max(limit, 0)), &rows);
    return rows;
}

// List blocks a part of the pool composes, and parts composed before the sink gets them.
constexpr std::size_t kBlocksPerPart = 8;
constexpr int kPartsPerRound = 256;

class Composer {
public:
    Composer(TipListSink& sink, TipListMedium medium)
        : sink_(sink), medium_(medium), n_(games()), rows_(playedRows(n_ > 0 ? g_TIPP_nAnzTippsGespielt : 0)),
          R_(int(rows_.size())), layout_(tipListLayout(n_)), members_(memberShareLines(g_TIPP_sNotizenMega)),
          hasMembers_(!g_TIPP_sNotizenMega.isEmpty()), pages_(tipListPageCount(R_, n_, hasMembers_))
    {
        for (int v = 0; v < 3; ++v)
            symbol_[std::size_t(v)] = g_WETTART_sTippzeichen[std::size_t(v)];
        singleCharSymbols_ = std::all_of(symbol_.begin(), symbol_.end(), [](const QString& s) { return s.size() == 1; });
        if (singleCharSymbols_) {
            sign_.fill(u'?');
            shown_.fill(1);
            for (int v = 0; v < 3; ++v) {
                sign_[std::size_t(v)] = symbol_[std::size_t(v)].at(0).unicode();
                shown_[std::size_t(v)] = symbol_[std::size_t(v)].at(0).isSpace() ? 0 : 1;
            }
        }
        // The page headers differ in the page number only; every page carries the date the
        // list was started on.
        rule_ = rule(kLineWidth, u'=');
        headerLeft_ = QStringLiteral("KelvoraIII-Tippdatei: ") + fixed(tipListName(), 28);
        headerDate_ = platform::today().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("   Seite: ");
        headerOfPages_ = QStringLiteral(" von ") + QString::number(pages_);
        total_ = QStringLiteral(" von insgesamt ") + core::Format(R_, u"###,###");
        fullUnderline_ = underline(kRowsPerBlock);
        for (int i = 0; i < kRowsPerBlock; ++i)
            column_[std::size_t(i)] = kSignsFrom + i + 2 * (i / kGroup);
        for (int g = 1; g <= n_; ++g) {
            QString& t = template_[std::size_t(g)];
            t = QString(kLineWidth, QLatin1Char(' '));
            const QString number = QString::number(g).rightJustified(2, QLatin1Char(' ')) + QLatin1Char(':');
            std::copy(number.begin(), number.end(), t.begin());
        }
    }

    void run()
    {
        if (R_ <= 0 || n_ <= 0)
            return;
        if (medium_ == TipListMedium::Paper)
            sink_.line(QString()); // stands at the top of page 1 only
        // The blocks are composed on the pool a round at a time, each part into its own lines;
        // the page frame around them is written here in order.
        const std::size_t blocks = (rows_.size() + kRowsPerBlock - 1) / kRowsPerBlock;
        std::vector<PartLines> parts(kPartsPerRound);
        std::size_t next = 0;
        platform::parallelRounds(
            blocks, kBlocksPerPart, kPartsPerRound,
            [&](std::size_t begin, std::size_t end, int slot) {
                PartLines& part = parts[std::size_t(slot)];
                part.used = 0;
                part.blockEnds.clear();
                for (std::size_t b = begin; b < end; ++b) {
                    composeBlock(b, part);
                    part.blockEnds.push_back(part.used);
                }
            },
            [&](std::size_t end) {
                for (const PartLines& part : parts) {
                    std::size_t from = 0;
                    for (std::size_t to : part.blockEnds) {
                        if (next == end)
                            return true;
                        writeBlock(next++, blocks, part.lines, from, to);
                        from = to;
                    }
                }
                return true;
            });
    }

private:
    // The lines a part composed in this round: lines[0, used). The strings stay for the next
    // round, which writes into those the sink kept no copy of instead of allocating new ones.
    struct PartLines {
        std::vector<QString> lines;
        std::size_t used = 0;
        std::vector<std::size_t> blockEnds;

        void add(QString&& text)
        {
            if (used < lines.size())
                lines[used] = std::move(text);
            else
                lines.push_back(std::move(text));
            ++used;
        }

        // The next line as a copy of the first `width` characters of `from`, to be written into.
        char16_t* addCopy(const QString& from, int width)
        {
            if (used == lines.size())
                lines.emplace_back();
            QString& line = lines[used++];
            if (line.isDetached() && line.capacity() >= width) {
                line.resize(width);
                std::copy_n(from.constData(), width, line.data());
            } else {
                line = QString(from.constData(), width);
            }
            return reinterpret_cast<char16_t*>(line.data());
        }
    };

    static constexpr int kSignsFrom = 5; // "nn:  "

    int fixturePage() const { return hasMembers_ ? 2 : 1; }

    // Block b with its page frame: the page header before the first block of a page, the
    // page break or the empty lines after it.
    void writeBlock(std::size_t b, std::size_t blocks, const std::vector<QString>& lines, std::size_t from, std::size_t to)
    {
        if (blockOnPage_ == 0)
            startPage();
        for (std::size_t i = from; i < to; ++i)
            sink_.line(lines[i]);
        if (b + 1 == blocks)
            return;
        const int onPage = page_ == fixturePage() ? layout_.blocksFixturePage : layout_.blocksOtherPages;
        if (++blockOnPage_ == onPage) {
            sink_.newPage();
            blockOnPage_ = 0;
        } else {
            for (int e = 0; e < layout_.linesAfterBlock; ++e)
                sink_.line(QString());
        }
    }

    void startPage()
    {
        pageHeader(++page_);
        if (page_ == 1 && hasMembers_) {
            memberSharePage();
            sink_.newPage();
            pageHeader(++page_);
        }
        sink_.line(rule_);
        sink_.line(QString());
        if (page_ == fixturePage()) {
            const bool hcp = medium_ == TipListMedium::Pdf && anyHandicapResult(n_);
            for (const QString& l : fixtures::distributionLines(playedDistribution(rows_, n_), hcp))
                sink_.line(l);
            sink_.line(QString());
            sink_.line(QString());
        }
    }

    void pageHeader(int k)
    {
        sink_.line(rule_);
        sink_.line(headerLeft_ + rightIn(headerDate_ + QString::number(k) + headerOfPages_, 37));
    }

    void memberSharePage()
    {
        sink_.line(rule_);
        sink_.line(QString());
        sink_.line(QStringLiteral("Kennung   Anz. Tippreihen =     Prozent Anteil"));
        sink_.line(rule(46, u'-'));
        double rows = 0, shares = 0;
        for (const QString& l : members_) {
            sink_.line(l);
            rows += tipfiles::memberShareRows(l);
            shares += tipfiles::memberSharePercent(l);
        }
        sink_.line(rule(46, u'-'));
        QString sum = QStringLiteral("Summen:") + rightIn(core::Format(rows, u"#,###"), 7) + QStringLiteral(" Tippreihen =  ");
        if (medium_ == TipListMedium::Paper) {
            sink_.line(sum + rightIn(core::Format(shares, u"0.00000"), 9) + QLatin1Char('%'));
            sink_.line(rule(45, u'='));
        } else {
            // The PDF states the whole as 100 % rather than adding up the rounded shares.
            sink_.line(sum + rightIn(core::Format(100, u"0.000"), 7) + QLatin1Char('%'));
            sink_.line(rule(46, u'='));
        }
    }

    // The groups of a block of `count` rows underlined.
    static QString underline(int count)
    {
        QString under(5, QLatin1Char(' '));
        for (int g = 1; g <= kGroupsPerBlock; ++g) {
            const int s = kGroup * (g - 1);
            if (s + kGroup >= count) {
                under += QString(count - s, QLatin1Char('-'));
                break;
            }
            under += QString(kGroup, QLatin1Char('-'));
            if (g < kGroupsPerBlock)
                under += QStringLiteral("  ");
        }
        return under;
    }

    // The lines of list block b (up to 72 rows): its range, its groups underlined, one line per
    // game. Runs on the pool; reads only what the constructor prepared and the row matrix.
    void composeBlock(std::size_t b, PartLines& out) const
    {
        const int first = int(b) * kRowsPerBlock;
        const int count = std::min(kRowsPerBlock, R_ - first);
        const std::int32_t* rows = rows_.data() + first;
        const int last = first + count;
        QString range = QStringLiteral("     Tippreihen ") + core::Format(first + 1, u"###,###") + QStringLiteral(" bis ")
                        + core::Format(last, u"###,###");
        // Only a list that is one block on a page 1 of its own leaves out the total.
        if (!(last == R_ && b == 0 && !hasMembers_))
            range += total_;
        out.add(std::move(range));
        out.add(count == kRowsPerBlock ? QString(fullUnderline_) : underline(count));

        if (!singleCharSymbols_) {
            composeGameLinesOfAnyWidth(rows, count, out);
            return;
        }
        // The signs are written into a copy of the game's line template, group by group.
        const int width = column_[std::size_t(count - 1)] + 1;
        std::array<const std::uint8_t*, kRowsPerBlock> signs;
        for (int i = 0; i < count; ++i)
            signs[std::size_t(i)] = std::as_const(vvTipp).row(rows[i]);
        for (int g = 1; g <= n_; ++g) {
            char16_t* line = out.addCopy(template_[std::size_t(g)], width);
            unsigned shown = 0;
            for (int first = 0; first < count; first += kGroup) {
                char16_t* group = line + column_[std::size_t(first)];
                const int end = std::min(count, first + kGroup);
                for (int i = first; i < end; ++i) {
                    const std::uint8_t v = signs[std::size_t(i)][g];
                    group[i - first] = sign_[v];
                    shown |= shown_[v];
                }
            }
            // A game whose signs are all blank has no line; the string is written again.
            if (!shown)
                --out.used;
        }
    }

    // The same for signs that are not one character each, appended sign by sign.
    void composeGameLinesOfAnyWidth(const std::int32_t* rows, int count, PartLines& out) const
    {
        for (int g = 1; g <= n_; ++g) {
            QString line = QString::number(g).rightJustified(2, QLatin1Char(' ')) + QStringLiteral(":  ");
            for (int i = 0; i < count; ++i) {
                if (i > 0 && i % kGroup == 0)
                    line += QStringLiteral("  ");
                const std::uint8_t v = std::as_const(vvTipp)(rows[i], g);
                line += v < 3 ? symbol_[v] : QStringLiteral("?");
            }
            if (line.trimmed().size() > 3)
                out.add(std::move(line));
        }
    }

    TipListSink& sink_;
    TipListMedium medium_;
    int n_;
    std::vector<std::int32_t> rows_;
    int R_;
    TipListLayout layout_;
    QStringList members_;
    bool hasMembers_;
    int pages_;
    int page_ = 0;
    int blockOnPage_ = 0;
    std::array<QString, 3> symbol_;
    bool singleCharSymbols_ = false;
    std::array<char16_t, 256> sign_{};
    std::array<unsigned char, 256> shown_{}; // 0 for a blank sign
    QString rule_;
    QString headerLeft_, headerDate_, headerOfPages_;
    QString total_;         // of the range lines
    QString fullUnderline_; // shared by the lines of all full blocks
    std::array<int, kRowsPerBlock> column_{};
    std::array<QString, 16> template_;
};

} // namespace

TipListLayout tipListLayout(int nGames)
{
    static constexpr TipListLayout kByGames[] = {
        {4, 6, 3}, {4, 5, 4}, {4, 5, 3}, {3, 5, 3}, {3, 4, 3}, {3, 4, 3}, {2, 4, 2}, {2, 4, 1}, {2, 4, 2}, {2, 3, 2}};
    return kByGames[std::clamp(nGames, 6, 15) - 6];
}

int tipListPageCount(int rows, int nGames, bool memberSharePage)
{
    const TipListLayout l = tipListLayout(nGames);
    const int first = kRowsPerBlock * l.blocksFixturePage;
    const int other = kRowsPerBlock * l.blocksOtherPages;
    const int pages = rows <= first ? 1 : 1 + (rows - first + other - 1) / other;
    return pages + (memberSharePage ? 1 : 0);
}

int tipListRowCount()
{
    const int stored = g_TIPP_nAnzTippsGespielt;
    if (stored <= 0 || games() <= 0)
        return 0;
    return int(collectPlayedRows(std::size_t(stored), nullptr));
}

QString tipListName()
{
    // The name kept beside the path may still be the tip shown before, or carry ".TIPP".
    const QString& rows = tipFilesState.loadedFrom;
    return core::shownTipName(!rows.isEmpty() ? rows : !g_TIPP_sAktTippMitPfad.isEmpty() ? g_TIPP_sAktTippMitPfad : g_TIPP_sAktTippOhnePfad);
}

QStringList memberShareLines(const QString& sNotizenMega)
{
    QStringList lines = QString(sNotizenMega).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    lines.removeLast(); // the text after the last line break
    return lines;
}

void writeTipList(TipListSink& sink, TipListMedium medium)
{
    Composer(sink, medium).run();
}

} // namespace printing
