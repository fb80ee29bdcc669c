#pragma once
// A 13-game tip in memory for the tip-list tests: the full variation, a chosen number of
// played rows (every third plan position, so that unplayed rows lie between them), the
// week's fixture list and a fixed date.
#include "core/bettype_values.h"
#include "core/main_state.h"
#include "core/recent_tips.h"
#include "fixtures/fixture_list.h"
#include "printing/tip_list.h"
#include "support/clock_random.h"
#include "support/program_folder_fixture.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Failures show the texts themselves.
#include "support/qstring_printer.h"

namespace kvtest {

// The pages of a list as the sink received them.
struct CollectingSink : printing::TipListSink {
    std::vector<QStringList> pages{QStringList()};
    void line(const QString& text) override { pages.back() << text; }
    void newPage() override { pages.emplace_back(); }
};

class TipListFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
        g_WETTART_sWettartIni = folder.file(QStringLiteral("INI/WETTART-DE13.INI"));
        folder.writeText(QStringLiteral("INI/WETTART-DE13.INI"), QStringLiteral("[Wettart]\nBezeichnung=13er-Ergebniswette\n"));
        g_WETTART_iAnzSpiele = 13;
        g_WETTART_sLandname = QStringLiteral("Deutschland");
        g_WETTART_sTippzeichen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
        g_WETTART_sTippOrdner = folder.path() + QStringLiteral("/TIPPS/DE13/");
        g_SPIELPLAN_sVAKennung = QStringLiteral("2026-11");
        g_TIPP_sAktTippOhnePfad = QStringLiteral("WOCHE11");
        g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + QStringLiteral("Woche11.TIPP");
        ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(13));
        g_TIPP_nAnzKombiTippPlan = int(vvTipp.lastRow());
    }

    // R played rows at plan positions 3, 6, 9, ...; the count says `stored` (default R).
    void playRows(int R, int stored = -1)
    {
        played.clear();
        for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
            vvTipp(r, 0) = 1;
        for (int k = 1; k <= R; ++k) {
            vvTipp(vvPosNr(3 * k), 0) = 0;
            played.push_back(vvPosNr(3 * k));
        }
        g_TIPP_nAnzTippsGespielt = stored < 0 ? R : stored;
    }

    // The symbols of game g for the played rows from..to (1-based), grouped by twelve.
    QString signsOf(int g, int from, int to) const
    {
        QString s;
        for (int i = from; i <= to; ++i) {
            if (i > from && (i - from) % 12 == 0)
                s += QStringLiteral("  ");
            s += g_WETTART_sTippzeichen[vvTipp(played[std::size_t(i - 1)], g)];
        }
        return s;
    }

    static std::vector<QStringList> compose(printing::TipListMedium medium)
    {
        CollectingSink sink;
        printing::writeTipList(sink, medium);
        return sink.pages;
    }

    TempProgramFolder folder{false};
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 0))};
    std::vector<std::int32_t> played;
};

} // namespace kvtest
