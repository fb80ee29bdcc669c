#include "printing/tip_list.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "filters/structure_count.h"
#include "fixtures/distribution_printout.h"
#include "fixtures/fixture_list.h"
#include "platform/clock.h"
#include "tipfiles/member_shares.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include <algorithm>
#include <array>
#include <cstdint>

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

// The distribution of the played rows as the structure count gives it (view 6).
fixtures::SignDistribution playedDistribution()
{
    fixtures::SignDistribution d;
    constexpr int kPlayedView = 6;
    for (int g = 1; g <= 15; ++g)
        for (int s = 0; s < 3; ++s) {
            d.percent[g][s] = g_STRUKTUR_sPrzDivStrukturen[kPlayedView][g][s];
            d.count[g][s] = g_STRUKTUR_nAnzDivStrukturen[kPlayedView][g][s];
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

class Composer {
public:
    Composer(TipListSink& sink, TipListMedium medium)
        : sink_(sink), medium_(medium), n_(games()), R_(tipListRowCount()), layout_(tipListLayout(n_)),
          members_(memberShareLines(g_TIPP_sNotizenMega)), hasMembers_(!g_TIPP_sNotizenMega.isEmpty()),
          pages_(tipListPageCount(R_, n_, hasMembers_)), lastPos_(lastPlanPosition())
    {
        for (int v = 0; v < 3; ++v)
            symbol_[std::size_t(v)] = g_WETTART_sTippzeichen[std::size_t(v)];
    }

    void run()
    {
        if (R_ <= 0 || n_ <= 0)
            return;
        if (medium_ == TipListMedium::Paper)
            sink_.line(QString()); // stands at the top of page 1 only
        int k = 0, j = 0;
        for (;;) {
            if (j == 0) {
                ++k;
                pageHeader(k);
                if (k == 1 && hasMembers_) {
                    memberSharePage();
                    sink_.newPage();
                    continue;
                }
                sink_.line(rule(kLineWidth, u'='));
                sink_.line(QString());
                if (k == fixturePage()) {
                    const bool hcp = medium_ == TipListMedium::Pdf && anyHandicapResult(n_);
                    for (const QString& l : fixtures::distributionLines(playedDistribution(), hcp))
                        sink_.line(l);
                    sink_.line(QString());
                    sink_.line(QString());
                }
            }
            const int shown = block(k == 1 && j == 0);
            if (shown == 0 || p_ >= R_)
                break;
            ++j;
            const int blocks = k == fixturePage() ? layout_.blocksFixturePage : layout_.blocksOtherPages;
            if (j == blocks) {
                sink_.newPage();
                j = 0;
            } else {
                for (int e = 0; e < layout_.linesAfterBlock; ++e)
                    sink_.line(QString());
            }
        }
    }

private:
    int fixturePage() const { return hasMembers_ ? 2 : 1; }

    void pageHeader(int k)
    {
        sink_.line(rule(kLineWidth, u'='));
        const QString right = platform::today().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("   Seite: ") + QString::number(k)
                              + QStringLiteral(" von ") + QString::number(pages_);
        sink_.line(QStringLiteral("KelvoraIII-Tippdatei: ") + fixed(g_TIPP_sAktTippOhnePfad, 28) + rightIn(right, 37));
    }

    void memberSharePage()
    {
        sink_.line(rule(kLineWidth, u'='));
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

    // One block of up to 72 rows; returns the rows it shows.
    int block(bool firstOfPageOne)
    {
        int count = 0;
        const int want = std::min(kRowsPerBlock, R_ - p_);
        while (count < want && q_ < lastPos_) {
            ++q_;
            const std::int32_t row = std::as_const(vvPosNr)(q_);
            if (rowPlayed(row))
                rows_[std::size_t(count++)] = row;
        }
        if (count == 0)
            return 0;
        const int last = p_ + count;
        QString range = QStringLiteral("     Tippreihen ") + core::Format(p_ + 1, u"###,###") + QStringLiteral(" bis ")
                        + core::Format(last, u"###,###");
        if (!(last == R_ && firstOfPageOne))
            range += QStringLiteral(" von insgesamt ") + core::Format(R_, u"###,###");
        sink_.line(range);

        QString under(5, QLatin1Char(' '));
        for (int g = 1; g <= kGroupsPerBlock; ++g) {
            const int s = p_ + kGroup * (g - 1);
            if (s + kGroup >= last) {
                under += QString(last - s, QLatin1Char('-'));
                break;
            }
            under += QString(kGroup, QLatin1Char('-'));
            if (g < kGroupsPerBlock)
                under += QStringLiteral("  ");
        }
        sink_.line(under);

        for (int g = 1; g <= n_; ++g) {
            QString line = QString::number(g).rightJustified(2, QLatin1Char(' ')) + QStringLiteral(":  ");
            line.reserve(kLineWidth);
            for (int i = 0; i < count; ++i) {
                if (i > 0 && i % kGroup == 0)
                    line += QStringLiteral("  ");
                const std::uint8_t v = vvTipp(rows_[std::size_t(i)], g);
                line += v < 3 ? symbol_[v] : QStringLiteral("?");
            }
            if (line.trimmed().size() > 3)
                sink_.line(line);
        }
        p_ = last;
        return count;
    }

    TipListSink& sink_;
    TipListMedium medium_;
    int n_;
    int R_;
    TipListLayout layout_;
    QStringList members_;
    bool hasMembers_;
    int pages_;
    std::ptrdiff_t lastPos_;
    int p_ = 0;
    std::ptrdiff_t q_ = 0;
    std::array<std::int32_t, kRowsPerBlock> rows_{};
    std::array<QString, 3> symbol_;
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
    int found = 0;
    const std::ptrdiff_t last = lastPlanPosition();
    for (std::ptrdiff_t q = 1; q <= last && found < stored; ++q)
        if (rowPlayed(std::as_const(vvPosNr)(q)))
            ++found;
    return found;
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
