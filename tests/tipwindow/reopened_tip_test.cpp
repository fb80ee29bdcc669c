// A stored tip opened again behaves as if its settings had been made in one go: seeded random
// tips with settings in every stage are created, saved, opened again, one stage's setting is
// changed and the rows created anew; rows, stage counters and the marks of the part buttons
// must equal those of the same settings created once in a fresh window.
#include "core/bettype_values.h"
#include "filters/block_filter_panel.h"
#include "filters/difference_panel.h"
#include "filters/probability_filter.h"
#include "filters/probability_panel.h"
#include "filters/sequence_panel.h"
#include "reductions/random_reduction.h"
#include "support/file_dialog_responder.h"
#include "support/filter_controls.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/qstring_printer.h"
#include "support/tip_rows.h"
#include "support/tip_window_fixture.h"
#include "tipplan/tip_state.h"
#include "tipwindow/filter_area.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <vector>

// A namespace of its own: the names below meet other files of the folder in one unity batch.
namespace reopened_tip {

// The stages whose settings a tip holds, as the part buttons number them.
enum ReopenStage { kTZ = 1, kGT, kSQ, kDF, kWQ, kRK, kZK };

struct StageSettings {
    std::array<QString, 14> plan;   // base tip of games 1..13: "1" a bank, two or three signs open
    int tzAwayMax = 0;              // tip signs: at most this many "2"
    int gtSurpriseMax = 0;          // base tips: at most this many surprises
    int sqChangesMin = 0;           // alternating pairs: at least this many
    int dfDifferencesMin = 0;       // at least this many differences to the comparison row
    int wqPValueMin = 0;            // p-value at least
    int rkRank = 0, rkMode = 0, rkPercent = 0;
    int zkRows = 0;                 // rows the random reduction keeps
};

// The highest bound of the tip-sign and the base-tip row that the plan allows: the games that
// can hold a "2", and the three-ways (only they have a surprise).
int awayGames(const StageSettings& s)
{
    int n = 0;
    for (int g = 1; g <= 13; ++g)
        n += s.plan[std::size_t(g)].contains(u'2');
    return n;
}
int threeWays(const StageSettings& s)
{
    int n = 0;
    for (int g = 1; g <= 13; ++g)
        n += s.plan[std::size_t(g)].size() == 3;
    return n;
}

int pickIn(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A value of the setting of `stage` for the plan of `s`.
int randomValue(const StageSettings& s, int stage, std::mt19937& rng)
{
    switch (stage) {
    case kTZ: return pickIn(rng, 1, awayGames(s));
    case kGT: return pickIn(rng, 1, threeWays(s));
    case kSQ: return pickIn(rng, 1, 2);
    case kDF: return pickIn(rng, 1, 3);
    case kWQ: return pickIn(rng, 5, 25);
    case kRK: return pickIn(rng, 1, 5);
    default: return pickIn(rng, 2, 12);
    }
}

int& valueOf(StageSettings& s, int stage)
{
    int* values[] = {nullptr, &s.tzAwayMax, &s.gtSurpriseMax, &s.sqChangesMin, &s.dfDifferencesMin,
                     &s.wqPValueMin, &s.rkMode, &s.zkRows};
    return *values[stage];
}

// A plan of eight banks and five open games with shuffled signs, at least two of them
// three-ways and at least two able to end "2"; every stage set within what the plan allows.
StageSettings randomSettings(std::mt19937& rng)
{
    StageSettings s;
    for (int g = 1; g <= 8; ++g)
        s.plan[std::size_t(g)] = QStringLiteral("1");
    do {
        for (int g = 9; g <= 13; ++g) {
            QString signs = QStringLiteral("102");
            std::shuffle(signs.begin(), signs.end(), rng);
            s.plan[std::size_t(g)] = signs.left(pickIn(rng, 2, 3));
        }
    } while (awayGames(s) < 2 || threeWays(s) < 2);
    for (int stage = kTZ; stage <= kZK; ++stage)
        valueOf(s, stage) = randomValue(s, stage, rng);
    s.rkRank = pickIn(rng, 2, 3);
    s.rkPercent = pickIn(rng, 0, 1) == 0 ? 100 : 90;
    return s;
}

// The same settings with another value in `stage`.
StageSettings changedIn(StageSettings s, int stage, std::mt19937& rng)
{
    const int old = valueOf(s, stage);
    while (valueOf(s, stage) == old)
        valueOf(s, stage) = randomValue(s, stage, rng);
    return s;
}

// What a created tip shows: its rows, the rows removed per stage, and the part buttons.
struct CreatedTip {
    std::vector<kvtest::SignRow> rows;
    std::array<int, 8> removed{};
    int played = 0;
    std::array<QString, 8> captions;
    bool operator==(const CreatedTip&) const = default;
};

class ReopenedTipTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        // Stored tips open released for editing, and without hint boxes.
        startProgram(QStringLiteral("Hinweis Tipp-Neuanlage anzeigen=0\nHinweis Tipp-Bearbeitung anzeigen=0\n"
                                    "Bearbeitung sofort freigeben=-1\n"));
        weekFixtureList();
        // Home wins twice as likely as either other sign, in every table.
        filters::setPredictionTableSource([](int) {
            filters::wq::Table t;
            for (int g = 1; g <= 15; ++g) {
                const double p[3] = {0.25, 0.5, 0.25};
                for (int s = 0; s < 3; ++s) {
                    t.probability[g][s] = p[s];
                    t.fairOdds[g][s] = 1.0 / p[s];
                }
            }
            return t;
        });
        folder.writeFile(QStringLiteral("DF/VERGLEICH.TXT"), "1111111110000\r\n");
    }
    void TearDown() override
    {
        filters::setPredictionTableSource(nullptr);
        TipWindowFixture::TearDown();
    }

    void part(frm3TippErstellung* w, int i) { kvtest::click(w->cmdProgrammfunktion(i)); }

    // A right click on the block's column of the block grid switches all its games.
    static void selectAllGamesOfBlockOne(frm3TippErstellung* w)
    {
        widgets::DataGrid* g = filtercontrols::gridFilterblöcke(*w->filterArea()->blockPanel());
        const int column = g->columnNumber(widgets::ColumnKey::numbered(u"FB", 1));
        ASSERT_GT(column, 0);
        const QRect cell = g->visualRect(g->model()->index(0, column - 1));
        kvtest::clickAt(g->viewport(), Qt::RightButton, cell.center());
    }

    // The value of a stage typed or clicked into its part, the part shown.
    static void enterValue(frm3TippErstellung* w, int stage, const StageSettings& s)
    {
        filters::BlockFilterPanel* block = w->filterArea()->blockPanel();
        switch (stage) {
        case kTZ: kvtest::typeText(block->txtMax(3), QString::number(s.tzAwayMax)); break;
        case kGT: kvtest::typeText(block->txtMax(3), QString::number(s.gtSurpriseMax)); break;
        case kSQ: kvtest::typeText(block->txtMin(13), QString::number(s.sqChangesMin)); break;
        case kDF: kvtest::typeText(block->txtMin(14), QString::number(s.dfDifferencesMin)); break;
        case kWQ:
            kvtest::typeText(filtercontrols::txtMin(*w->filterArea()->probabilityPanel(), 15), QString::number(s.wqPValueMin));
            break;
        case kRK: {
            reductions::RankPanel& rk = *w->filterArea()->rankPanel();
            kvtest::click(panels::optRKRang(rk, s.rkRank));
            kvtest::click(panels::optRKModusABCDE(rk, s.rkMode));
            kvtest::typeText(panels::txtRKVorgabeProzBis(rk), QString::number(s.rkPercent));
            break;
        }
        default: kvtest::typeText(panels::txtZKVorgabeTipps(*w->filterArea()->randomPanel()), QString::number(s.zkRows)); break;
        }
    }

    // What a stage needs before its value: the games of block 1, the sequence kind, the
    // comparison file, the prognosis, the reduction switched on.
    void prepareStage(frm3TippErstellung* w, int stage)
    {
        switch (stage) {
        case kTZ:
        case kGT: selectAllGamesOfBlockOne(w); break;
        case kSQ:
            selectAllGamesOfBlockOne(w);
            kvtest::click(filtercontrols::optSequenzenGroesse(*w->filterArea()->sequencePanel(), 2));
            boxes.expect(QStringLiteral("Wechselsequenzen wurden aktiviert"));
            kvtest::click(filtercontrols::cmdWechselSeq(*w->filterArea()->sequencePanel()));
            break;
        case kDF:
            dialogs.answer(folder.file(QStringLiteral("DF/VERGLEICH.TXT")));
            kvtest::click(filtercontrols::cmdDateiDifferenzen(*w->filterArea()->differencePanel()));
            break;
        case kWQ: {
            filters::ProbabilityPanel& wq = *w->filterArea()->probabilityPanel();
            kvtest::click(filtercontrols::optWQFilterungOnOff(wq, 1));
            kvtest::click(filtercontrols::optWQPrognArt(wq, 2));
            kvtest::typeText(filtercontrols::txtWQPrognTab(wq), QStringLiteral("a"));
            break;
        }
        case kRK: kvtest::click(panels::optRKFilterungOnOff(*w->filterArea()->rankPanel(), 1)); break;
        default:
            kvtest::click(panels::optZKFilterungOnOff(*w->filterArea()->randomPanel(), 1));
            kvtest::click(panels::optZKWunschPrz(*w->filterArea()->randomPanel(), 0)); // a plain draw
            break;
        }
    }

    // A new tip with the plan and every stage set as a user sets it.
    frm3TippErstellung* newTip(const QString& file, const StageSettings& s)
    {
        frm3TippErstellung* w = openTip(file);
        if (!w)
            return nullptr;
        for (int g = 1; g <= 13; ++g) {
            g_TIPPPLAN_sGrundtipp[g] = s.plan[std::size_t(g)];
            g_TIPP_iWegeJeSpiel[g] = int(s.plan[std::size_t(g)].size());
        }
        TIPPPLAN_Wege_Auswerten();
        FILTERUNG_FUNC_logTippZurücksetzenAb(w->runContext(), QStringLiteral("TP"));
        for (int stage = kTZ; stage <= kZK; ++stage) {
            part(w, stage);
            prepareStage(w, stage);
            enterValue(w, stage, s);
        }
        return w;
    }

    // Creates the rows with the random reduction's draw fixed, and reads what the tip shows.
    CreatedTip create(frm3TippErstellung* w, std::uint64_t draw)
    {
        reductions::fixNextRunSeed(draw);
        // Clicked as with the mouse: the button takes the focus from the field typed last.
        QPushButton* button = kvtest::cmdTippErstellen(w);
        kvtest::focusIn(button);
        kvtest::click(button);
        CreatedTip t;
        t.rows = kvtest::playedSignRows();
        t.captions = captions(w);
        t.removed = {0, g_TIPP_nAnzEntfTZ, g_TIPP_nAnzEntfGT, g_TIPP_nAnzEntfSQ, g_TIPP_nAnzEntfDF,
                     g_TIPP_nAnzEntfWQ, g_TIPP_nAnzEntfRK, g_TIPP_nAnzEntfZK};
        t.played = g_TIPP_nAnzTippsGespielt;
        return t;
    }

    // The captions of the part buttons with their marks.
    static std::array<QString, 8> captions(frm3TippErstellung* w)
    {
        std::array<QString, 8> c;
        for (int i = kTZ; i <= kZK; ++i)
            c[std::size_t(i)] = w->cmdProgrammfunktion(i)->text();
        return c;
    }

    void save(frm3TippErstellung* w, const QString& name)
    {
        boxes.expect(QStringLiteral("Soll der Tipp ") + name + QStringLiteral(" gespeichert werden?"), vbYes)
            .expect(QStringLiteral("Export - Ausgabe in Textdatei"), vbOK);
        kvtest::click(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"));
    }

    static void dropWindow() { kvtest::deleteWindows(QStringLiteral("frm3TippErstellung")); }

    kvtest::MessageBoxResponder boxes;
    kvtest::FileDialogResponder dialogs;
};

TEST_F(ReopenedTipTest, ReopenedEqualsFresh)
{
    // Each stage changed once, in an order of their own.
    std::array<int, 7> order = {kDF, kZK, kTZ, kRK, kWQ, kGT, kSQ};
    for (int seed = 0; seed < int(order.size()); ++seed) {
        std::mt19937 rng(std::uint32_t(1000 + seed));
        const StageSettings first = randomSettings(rng);
        const int stage = order[std::size_t(seed)];
        const StageSettings second = changedIn(first, stage, rng);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", stage changed " << stage);

        const QString name = QStringLiteral("2026-11 WIEDER%1").arg(seed);
        frm3TippErstellung* w = newTip(name + QStringLiteral(".TIPP"), first);
        ASSERT_NE(w, nullptr);
        const CreatedTip before = create(w, 7);
        ASSERT_GT(before.removed[kRK], 0) << "the settings must leave rows for the rank reduction to remove";
        save(w, name);
        dropWindow();

        w = openTip(name + QStringLiteral(".TIPP"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(captions(w), before.captions); // the marks before any part is shown
        part(w, stage);
        enterValue(w, stage, second);
        const CreatedTip reopened = create(w, 11);
        dropWindow();

        w = newTip(QStringLiteral("2026-11 FRISCH%1.TIPP").arg(seed), second);
        ASSERT_NE(w, nullptr);
        const CreatedTip fresh = create(w, 11);
        dropWindow();

        EXPECT_EQ(reopened.rows, fresh.rows);
        EXPECT_EQ(reopened.removed, fresh.removed);
        EXPECT_EQ(reopened.played, fresh.played);
        EXPECT_EQ(reopened.captions, fresh.captions);
    }
}

} // namespace reopened_tip
