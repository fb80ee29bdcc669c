/*
 * Carries out the import commands of the fixture-list window. A menu item arrives in runItem,
 * which hands most of them to importFromClipboard; there one reader of the fixtures layer turns
 * the clipboard text into a PastedImport, and apply spreads its values over the global list and
 * prediction tables, the work file and the window. The pasted pool page goes its own way past
 * apply, straight into the globals. Everything that touches the window runs through the callbacks
 * and grids in roles_, so these must be set before a command runs. The odds runs build on the same
 * import and end in convertOdds.
 */
#include "fixturewindow/list_imports.h"

#include "fixturewindow/stakes_frame.h"
#include "fixtures/bookmaker_import.h"
#include "fixtures/league_files.h"
#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "fixtures/fixture_list.h"
#include "fixtures/pasted_imports.h"
#include "fixtures/prediction_state.h"
#include "platform/clipboard.h"
#include "predictions/prediction_input_grids.h"
#include "predictions/prediction_tables.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"
#include "fixturewindow/grid_columns.h"

#include <algorithm>

namespace fixturewindow {

namespace {

// Text that can't be read as a number counts as 0, so a field that is present but unreadable
// stores 0 instead of keeping the old value.
double pastedNumber(const QString& text) { return core::parseInForce(text).value_or(0); }

// An absent value keeps what the list already holds; a present but empty one clears it.
void putText(const std::optional<QString>& from, QString& to)
{
    if (from)
        to = *from;
}

// The parts of the values that the window shows from the list and the prediction tables;
// kick-offs, results and the work file follow through the fixtures layer.
void putIntoList(const fixtures::PastedValues& v)
{
    // The shown prediction table is kept within 1 to 6, so that a 0 writes to table 1 and a 9 to
    // table 6.
    const int t = std::clamp(g_PROGNOSE_iPrognTab, 1, 6);
    for (int g = 1; g <= 15; ++g) {
        const fixtures::PastedGameValues& game = v.games[std::size_t(g)];
        putText(game.countryCode, g_SPIELPLAN_sLandKZ[g]);
        putText(game.fifaCode, g_SPIELPLAN_sFifaKZ[g]);
        putText(game.league, g_SPIELPLAN_sBemerkungen[g]);
        putText(game.home, g_SPIELPLAN_sHeim[g]);
        putText(game.away, g_SPIELPLAN_sGast[g]);
        // With the flag set, dates, kick-offs and results are left out here, and apply passes the
        // same values on to the fixtures layer right afterwards.
        if (!v.kickOffAndResultsToList) {
            putText(game.gameDate, g_SPIELPLAN_sSpieldatum[g]);
            putText(game.weekday, g_SPIELPLAN_sSpieltag[g]);
            putText(game.kickOffTime, g_SPIELPLAN_sSpielzeit[g]);
            putText(game.score, g_SPIELPLAN_sTorErgebnis[g]);
            putText(game.resultSign, g_SPIELPLAN_sTotoKZ[g]);
        }
        // The position in this array is the outcome index of the odds table, so quo0 lands in [0],
        // quo1 in [1] and quo2 in [2].
        const std::optional<QString>* quo[3] = {&game.quo0, &game.quo1, &game.quo2};
        for (int k = 0; k < 3; ++k)
            if (*quo[k])
                g_PROGNOSE_vvQuote[t][g][k] = pastedNumber(**quo[k]);
        // The first column decides for all three: without it the old percentages stay, with it a
        // missing second or third column is cleared. Columns 1, 2, 3 belong to the outcomes 1, 0,
        // 2, so column 2 goes to index 0.
        if (v.predictionKind == 0 && game.percentColumns[1]) {
            g_PROGNOSE_vvProzent[t][g][1] = *game.percentColumns[1];
            g_PROGNOSE_vvProzent[t][g][0] = game.percentColumns[2].value_or(QString());
            g_PROGNOSE_vvProzent[t][g][2] = game.percentColumns[3].value_or(QString());
        }
    }
    for (int r = 1; r <= 7; ++r) {
        if (v.quotes[std::size_t(r)])
            g_SPIELPLAN_dGewinnquote[std::size_t(r)] = *v.quotes[std::size_t(r)];
        if (v.winners[std::size_t(r)])
            g_SPIELPLAN_dAnzGewinner[std::size_t(r)] = *v.winners[std::size_t(r)];
        if (v.correctCounts[std::size_t(r)]) {
            // The list may be shorter than the rank needs, and indexing past its end is not
            // allowed. For r = 3 and a size of 2 it grows to 4 entries.
            while (g_SPIELPLAN_sAnzRichtige.size() <= r)
                g_SPIELPLAN_sAnzRichtige.append(QString());
            g_SPIELPLAN_sAnzRichtige[r] = *v.correctCounts[std::size_t(r)];
        }
    }
    // A jackpot already read as a number takes precedence over its text form.
    if (v.jackpot)
        g_SPIELPLAN_dJPVorwoche[1] = *v.jackpot;
    else if (v.jackpotText)
        g_SPIELPLAN_dJPVorwoche[1] = pastedNumber(*v.jackpotText);
    putText(v.dateFrom, g_SPIELPLAN_sVABeginnDatum);
    putText(v.dateTo, g_SPIELPLAN_sVAEndeDatum);
    if (v.totalStake)
        g_SPIELPLAN_dGesamtEinsatz = pastedNumber(*v.totalStake);
    if (v.totalRows)
        g_SPIELPLAN_nAnzTippreihen = int(pastedNumber(*v.totalRows));
}

} // namespace

ListImports::ListImports(ListImportRoles roles) : roles_(std::move(roles)) {}

bool ListImports::apply(const fixtures::PastedImport& import)
{
    // A message doesn't mean failure: it may accompany values, which are then still taken over.
    // Without values the import ends here.
    if (!import.message.isEmpty())
        yvMsgBoxText(import.message, vbOKOnly, import.title);
    if (!import.values)
        return false;
    const fixtures::PastedValues& v = *import.values;
    putIntoList(v);
    if (!fixtures::applyPastedValuesOutsideWindow(v)) {
        yvMsgBoxText(QStringLiteral("Die Arbeitsdatei SPIELTAG.TXT konnte nicht geschrieben werden."), vbOKOnly | vbExclamation,
                     QStringLiteral("Zwischenablage übernehmen"));
        return false;
    }
    roles_.showList();
    // The lottery's official tendencies are shown beside the player's own, not stored over them.
    if (!v.tendenciesToTable) {
        // The tendency text holds one digit per outcome at every second position, in the order 1,
        // 0, 2. "5-3-2" puts 5, 3 and 2 into the three columns, read at positions 0, 2 and 4.
        const widgets::ColumnKey keys[3] = {columns::kTDZ1, columns::kTDZ0, columns::kTDZ2};
        for (int g = 1; g <= predictions::games(); ++g)
            if (const auto& t = v.games[std::size_t(g)].tendency)
                for (int c = 0; c < 3; ++c)
                    roles_.inputs->tendencyGrid()->setCellText(g, keys[c], t->mid(c * 2, 1));
    }
    // Goal results that contradict the list ask first, as a typed result would.
    for (int g = 1; g <= std::min(15, predictions::games()); ++g)
        if (const auto& r = v.games[std::size_t(g)].scoreWithQuestion)
            roles_.setScore(g, *r);
    // Comes last, so that the evaluation follows the results handed to setScore above.
    if (v.evaluate)
        roles_.evaluate();
    return true;
}

void ListImports::importFromClipboard(int item)
{
    const QString clip = platform::clipboardText();
    switch (item) {
    case 2: {
        // The analysis gives its own prognosis type: the window shows it before the values arrive.
        const fixtures::PastedImport import = fixtures::readPercentAnalysis(clip);
        if (import.values && import.values->predictionKind > 0)
            roles_.showType(import.values->predictionKind);
        apply(import);
        break;
    }
    case 3:
        apply(fixtures::readJornadaText(clip, roles_.endDateEmpty(), g_WETTART_iAnzSpiele,
                                                                   roles_.stakes->stakePerTip()));
        break;
    case 4:
        apply(fixtures::readLoteriaResults(clip));
        break;
    case 5:
        // Item 5 arrives here only for countries other than "AT"; runItem sends those pages to
        // takePoolPage.
        apply(fixtures::readPairingsText(clip, g_WETTART_sLandKZ, g_WETTART_logDeutsch, g_WETTART_iAnzSpiele));
        break;
    case 6:
        apply(fixtures::readTotoResultsText(clip));
        break;
    case 8:
        apply(fixtures::readBookmakerText(clip, roles_.eventKey(), g_WETTART_sLandKZ, g_WETTART_sTippzeichen));
        break;
    default:
        break;
    }
}

// The page is parsed as a whole first; if that fails, the reader's error is shown and no game is
// changed.
void ListImports::takePoolPage()
{
    QString error;
    const auto games = fixtures::parsePastedPoolPage(platform::clipboardText(), error);
    if (!games) {
        yvMsgBoxText(error, vbOKOnly | vbExclamation, QStringLiteral("Zwischenablage übernehmen"));
        return;
    }
    // Only the window's boxes and grids change; the list is stored by the window's save.
    const int t = std::clamp(g_PROGNOSE_iPrognTab, 1, 6);
    // The page supplies at most 13 games; a bet type with fewer takes just its own number.
    for (int i = 1; i <= std::min(13, predictions::games()); ++i) {
        const fixtures::PastedPoolGame& g = (*games)[std::size_t(i)];
        g_SPIELPLAN_sHeim[i] = g.home;
        g_SPIELPLAN_sGast[i] = g.away;
        g_SPIELPLAN_sSpieltag[i] = g.weekday;
        g_SPIELPLAN_sSpielzeit[i] = g.kickOffTime;
        // The percentages are indexed by outcome, not by their order on the page.
        auto& percent = fixtures::g_prediction.vvProzent[t][i];
        percent[1] = g.percent1;
        percent[2] = g.percent2;
        percent[0] = g.percent0;
    }
    roles_.showList();
    roles_.evaluate();
}

void ListImports::startOddsBatch() { roles_.convertOdds(true); }

void ListImports::recomputeBookmakerList()
{
    // A refused clipboard leaves the odds in the window; the remaining steps work on those.
    importFromClipboard(8);
    // The grids write every accepted value through to the tables, so the fair odds and the
    // conversion below read the odds as shown.
    roles_.inputs->fairOdds(16);
    // Has to follow fairOdds, since the percentages are worked out from the odds it has adjusted;
    // false limits the conversion to the shown list.
    roles_.convertOdds(false);
}

// Numbers without a branch, such as 7 and 10, do nothing.
void ListImports::runItem(int item)
{
    if (item == 1) {
        SPIELPLAN_Ligenpaket_Erstellen();
    } else if (item == 5 && g_WETTART_sLandKZ == u"AT") {
        // This test must stay ahead of the range check below, which also covers 5 and would send
        // the pool page to the pairings reader.
        takePoolPage();
    } else if ((item >= 2 && item <= 6) || item == 8) {
        importFromClipboard(item);
    } else if (item == 9) {
        MARATHONBET_Spielplan_Importieren();
        // The batch changes older lists too, so it starts only on an explicit yes.
        if (yvMsgBoxText(QStringLiteral("Stapeldurchlauf"), vbYesNo | vbQuestion, QStringLiteral("Umrechnen")) == vbYes)
            startOddsBatch();
    }
}

} // namespace fixturewindow
