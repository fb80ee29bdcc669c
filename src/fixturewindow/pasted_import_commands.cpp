// The import items of the tendency-head menu: the pasted text is read whole by the fixtures
// layer, and only then put into the list in memory and the window.
#include "fixturewindow/frm3spielplan.h"
#include "fixturewindow/stakes_frame.h"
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

#include <QLineEdit>

#include <algorithm>

namespace {

// Text that does not parse as a number counts as 0, so a present but unreadable field overwrites
// the old value with 0 instead of leaving it.
double pastedNumber(const QString& text) { return core::parseInForce(text).value_or(0); }

// An absent value leaves the list's entry as it was. A present but empty text is still a value and
// clears the entry.
void putText(const std::optional<QString>& from, QString& to)
{
    if (from)
        to = *from;
}

// The parts of the values that the window shows from the list and the prediction tables;
// kick-offs, results and the work file follow through the fixtures layer.
void putIntoList(const fixtures::PastedValues& v)
{
    // The odds and percentages go into the type shown now. The clamp keeps the index inside the
    // tables' types 1 to 6: 0 becomes 1 and 9 becomes 6.
    const int t = std::clamp(g_PROGNOSE_iPrognTab, 1, 6);
    for (int g = 1; g <= 15; ++g) {
        const fixtures::PastedGameValues& game = v.games[std::size_t(g)];
        putText(game.countryCode, g_SPIELPLAN_sLandKZ[g]);
        putText(game.fifaCode, g_SPIELPLAN_sFifaKZ[g]);
        putText(game.league, g_SPIELPLAN_sBemerkungen[g]);
        putText(game.home, g_SPIELPLAN_sHeim[g]);
        putText(game.away, g_SPIELPLAN_sGast[g]);
        // With the flag set these five fields are left alone here, because the fixtures layer
        // brings them into the list.
        if (!v.kickOffAndResultsToList) {
            putText(game.gameDate, g_SPIELPLAN_sSpieldatum[g]);
            putText(game.weekday, g_SPIELPLAN_sSpieltag[g]);
            putText(game.kickOffTime, g_SPIELPLAN_sSpielzeit[g]);
            putText(game.score, g_SPIELPLAN_sTorErgebnis[g]);
            putText(game.resultSign, g_SPIELPLAN_sTotoKZ[g]);
        }
        // The position in this array is the column of the odds table, so quo0 lands in column 0.
        // Each column is tested by itself, and a game with one pasted odd keeps its other two.
        const std::optional<QString>* quo[3] = {&game.quo0, &game.quo1, &game.quo2};
        for (int k = 0; k < 3; ++k)
            if (*quo[k])
                g_PROGNOSE_vvQuote[t][g][k] = pastedNumber(**quo[k]);
        // Column 1 decides for the whole game: without it nothing is written, with it a missing
        // column 2 or 3 clears its cell. The order changes on the way: pasted columns 50, 30, 20
        // land in cells 1, 0 and 2.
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
            // The list may be shorter than the rank, so it grows until index r exists. For r = 3
            // an empty list gets four entries before entry 3 is set.
            while (g_SPIELPLAN_sAnzRichtige.size() <= r)
                g_SPIELPLAN_sAnzRichtige.append(QString());
            g_SPIELPLAN_sAnzRichtige[r] = *v.correctCounts[std::size_t(r)];
        }
    }
    // A jackpot already read as a number takes precedence, and the text form is parsed only when
    // there is no number.
    if (v.jackpot)
        g_SPIELPLAN_dJPVorwoche[1] = *v.jackpot;
    else if (v.jackpotText)
        g_SPIELPLAN_dJPVorwoche[1] = pastedNumber(*v.jackpotText);
    putText(v.dateFrom, g_SPIELPLAN_sVABeginnDatum);
    putText(v.dateTo, g_SPIELPLAN_sVAEndeDatum);
    if (v.totalStake)
        g_SPIELPLAN_dGesamtEinsatz = pastedNumber(*v.totalStake);
    // The conversion to int cuts off decimals, so 1234.7 rows become 1234.
    if (v.totalRows)
        g_SPIELPLAN_nAnzTippreihen = int(pastedNumber(*v.totalRows));
}

} // namespace

// Returns true once the values have been applied, and false when the import held no values or the
// work file could not be written.
bool frm3SpielPlan::applyPastedImport(const fixtures::PastedImport& import)
{
    // The message does not decide about success: an import can carry a message together with
    // values, and then both are used.
    if (!import.message.isEmpty())
        yvMsgBoxText(import.message, vbOKOnly, import.title);
    if (!import.values)
        return false;
    const fixtures::PastedValues& v = *import.values;
    putIntoList(v);
    // This stands before the redraw, the tendencies, the score questions and the evaluation, so a
    // failed write ends the import ahead of all of them.
    if (!fixtures::applyPastedValuesOutsideWindow(v)) {
        yvMsgBoxText(QStringLiteral("Die Arbeitsdatei SPIELTAG.TXT konnte nicht geschrieben werden."), vbOKOnly | vbExclamation,
                     QStringLiteral("Zwischenablage übernehmen"));
        return false;
    }
    showList();
    // The lottery's official tendencies are shown beside the player's own, not stored over them.
    if (!v.tendenciesToTable) {
        // The key order 1, 0, 2 follows the order inside the text. The digits sit at positions 0,
        // 2 and 4 with one separator between them, so "5-3-2" puts 5 under 1, 3 under 0 and 2
        // under 2.
        const widgets::ColumnKey keys[3] = {fixturewindow::columns::kTDZ1, fixturewindow::columns::kTDZ0, fixturewindow::columns::kTDZ2};
        for (int g = 1; g <= predictions::games(); ++g)
            if (const auto& t = v.games[std::size_t(g)].tendency)
                for (int c = 0; c < 3; ++c)
                    frameProzente->tendencyGrid()->setCellText(g, keys[c], t->mid(c * 2, 1));
    }
    // Goal results that contradict the list ask first, as a typed result would.
    for (int g = 1; g <= std::min(15, predictions::games()); ++g)
        if (const auto& r = v.games[std::size_t(g)].scoreWithQuestion)
            SPIELPLAN_FUNC_logTorergebnis_Setzen(g, *r);
    // The evaluation comes last so that it runs on the new values, including scores settled by the
    // questions above.
    if (v.evaluate)
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
    return true;
}

// The numbers are those of the menu items; a number without a case does nothing. Each reader gets
// the whole text and returns an import, which applyPastedImport alone puts into effect.
void frm3SpielPlan::importFromClipboard(int item)
{
    const QString clip = platform::clipboardText();
    switch (item) {
    case 2: {
        // The analysis gives its own prognosis type: the window shows it before the values arrive.
        const fixtures::PastedImport import = fixtures::readPercentAnalysis(clip);
        // The order matters because putIntoList picks its target table from g_PROGNOSE_iPrognTab
        // at the moment it runs. Kind 0 means the analysis names no type, and the shown one stays.
        if (import.values && import.values->predictionKind > 0)
            cmdPrognAuswRechts_Click(import.values->predictionKind);
        applyPastedImport(import);
        break;
    }
    case 3:
        // The reader is told whether the end-date field is still empty, so this must be read
        // before the import fills in any dates.
        applyPastedImport(fixtures::readJornadaText(clip, txtTTMMJJJJBis->text().isEmpty(), g_WETTART_iAnzSpiele,
                                                                   frameEinsatz_->stakePerTip()));
        break;
    case 4:
        applyPastedImport(fixtures::readLoteriaResults(clip));
        break;
    case 5:
        applyPastedImport(fixtures::readPairingsText(clip, g_WETTART_sLandKZ, g_WETTART_logDeutsch, g_WETTART_iAnzSpiele));
        break;
    case 6:
        applyPastedImport(fixtures::readTotoResultsText(clip));
        break;
    case 8:
        applyPastedImport(fixtures::readBookmakerText(clip, txtWWJJJJ->text(), g_WETTART_sLandKZ, g_WETTART_sTippzeichen));
        break;
    default:
        break;
    }
}
