/*
 * Turns the fixture list and its three prognoses into one print job. The printer choice is
 * process-wide state: choosePrinter() must come first, and printOnListPrinter() may swap the
 * device for the job and puts the choice back afterwards. The games come from the global list,
 * while the prognosis sections are read out of the window's own grids. The window is therefore
 * switched through the kinds 1 to 3 during printing and then returned to the option the user had.
 */
#include "fixturewindow/list_printout.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/printer_choice.h"
#include "fixtures/fixture_list.h"
#include "fixturewindow/grid_columns.h"
#include "fixturewindow/prize_quotes.h"
#include "fixturewindow/stakes_frame.h"
#include "filters/probability_filter.h"
#include "filters/result_row_forecast.h"
#include "platform/print_target.h"
#include "predictions/prediction_input_grids.h"
#include "predictions/prediction_tables.h"
#include "predictions/prognosis_grid.h"
#include "printing/fixture_list_printout.h"
#include "printing/prize_block.h"
#include "widgets/data_grid.h"

#include <algorithm>

namespace fixturewindow {

namespace {

// The sign counts, the longest run of each sign (V: draw or away) and the sign changes over
// the games with a result, in game order.
void tallyResults(printing::FixtureListPrint& in)
{
    // A game without a result is skipped entirely: it neither breaks a run nor counts as a change.
    // For the values 1, 0, 2, 2, 1 the counts are c1 = 2, c0 = 1, c2 = 2, the longest runs r2 = 2
    // and rV = 3 (the 0, 2, 2 in the middle), and wechsel is 3. The start value -1 of last keeps
    // the first result from counting as a change.
    int run[3] = {}, runV = 0, last = -1;
    for (int g = 1; g <= in.gameCount; ++g) {
        const QString& kz = in.games[std::size_t(g)].resultSign;
        if (kz.isEmpty())
            continue;
        const int s = predictions::resultValue(kz);
        (s == 1 ? in.c1 : s == 0 ? in.c0 : in.c2) += 1;
        for (int k = 0; k < 3; ++k)
            run[k] = k == s ? run[k] + 1 : 0;
        runV = s == 1 ? 0 : runV + 1;
        in.r1 = std::max(in.r1, run[1]);
        in.r0 = std::max(in.r0, run[0]);
        in.r2 = std::max(in.r2, run[2]);
        in.rV = std::max(in.rV, runV);
        if (last >= 0 && s != last)
            ++in.wechsel;
        last = s;
    }
}

} // namespace

ListPrintout::ListPrintout(ListPrintoutRoles roles) : roles_(std::move(roles)) {}

// False means the user cancelled: only the first comma-separated field of the dialog's answer is
// compared with ABBRUCH. The preselection has to run before the dialog opens.
bool ListPrintout::choosePrinter()
{
    preselectListPrinter();
    return DRUCKEN_FUNC_sDruckerAuswählen(roles_.window, 1, QString()).section(u',', 0, 0) != QLatin1String("ABBRUCH");
}

void ListPrintout::printOnListPrinter()
{
    // Taken before the loop below can replace the device, because this copy is what gets restored
    // after printing.
    const platform::PrinterSettings chosen = platform::currentPrinter();
    const QString sName = INI_FUNC_sGetString(QStringLiteral("Normalscheindrucker"), QStringLiteral("Name"), QString(), g_MAIN_sProgrammIni);
    // The configured printer is used only if its name exactly matches an installed one. With no
    // name set, or a printer that is no longer installed, the one chosen in the dialog stays
    // current. Only the device name is replaced; the other settings carry over.
    for (const QString& installed : platform::installedPrinters()) {
        if (!sName.isEmpty() && installed == sName) {
            platform::PrinterSettings settings = platform::currentPrinter();
            settings.deviceName = installed;
            platform::setCurrentPrinter(settings);
        }
    }
    print();
    // The chosen printer comes back with its own orientation: the printer that printed must
    // not hand its orientation on to the next printout. A file chosen in the dialog served
    // this printout only.
    platform::PrinterSettings back = chosen;
    back.outputFile.clear();
    platform::setCurrentPrinter(back);
}

printing::PredictionSection ListPrintout::section(int kind)
{
    // Evaluating comes first because the grid cells, the stakes and the figures read below belong
    // to the kind that was evaluated last.
    const ShownPrediction shown = roles_.evaluate(kind);
    printing::PredictionSection s;
    s.kind = kind;
    if (kind == 1)
        s.title = QStringLiteral("Prognose lt Amtliche Tendenzen - Auslosung bei Spielausfall!");
    else
        s.title = QStringLiteral("Prognose ") + shown.typeLetter +
                  (kind == 2 ? QStringLiteral(" - Prozentprognose - ") : QStringLiteral(" - Quotenprognose  - ")) + shown.typeName;
    const predictions::PredictionInputGrids& in = *roles_.inputs;
    // Indexed by kind, so slot 0 is only a filler and kind must be 1, 2 or 3; a 0 would
    // dereference the null pointer below.
    const widgets::DataGrid* values[4] = {nullptr, in.tendencyGrid(), in.percentGrid(), in.oddsGrid()};
    const QString prefix[4] = {QString(), QStringLiteral("TDZ"), QStringLiteral("PRZ"), QStringLiteral("QUO")};
    // The values are stored in the order 1, 0, 2, not by number: for kind 2 they come from the
    // columns PRZ with 1, PRZ with 0 and PRZ with 2.
    const int outcome[3] = {1, 0, 2};
    const predictions::PrognosisGrid& grid = *roles_.prognosis;
    for (int g = 1; g <= predictions::games(); ++g) {
        printing::PredictionSection::Row& r = s.rows[std::size_t(g)];
        for (int o = 0; o < 3; ++o)
            r.values[std::size_t(o)] = values[kind]->cellText(g, widgets::ColumnKey::numbered(prefix[kind], outcome[o]));
        r.a = grid.cellText(g, columns::kA_G);
        r.b = grid.cellText(g, columns::kB_A);
        r.c = grid.cellText(g, columns::kC_Ü);
        r.kracher = grid.cellText(g, columns::kKracher);
        r.bombe = grid.cellText(g, columns::kBombe);
        r.rf = grid.cellText(g, columns::kRF);
    }
    const predictions::OptionFigures& f = shown.figures;
    // The hits array is read from index 1: three columns A, B and C, then the changes, then
    // Kracher and Bombe.
    s.hitsA = f.hits[1], s.hitsB = f.hits[2], s.hitsC = f.hits[3];
    s.wechsel = f.hits[4], s.kracherHits = f.hits[5], s.bombeHits = f.hits[6];
    s.baseTip = shown.hitLetters;
    for (int k = 1; k <= 4; ++k)
        s.maxRun[std::size_t(k)] = shown.longestRuns[std::size_t(k)];
    s.sum = predictions::figureText(kind, f.whole);
    s.limits = shown.limits;
    // A stake that is empty, unreadable or zero prints both figures as 0 and skips the forecast.
    if (core::parseInForce(roles_.stakes->prizeBlock().totalStake.trimmed()).value_or(0) == 0) {
        s.pValue = s.quoteText = QStringLiteral("0");
    } else {
        // The table depends on the kind and on the prognosis table currently selected, and the
        // forecast compares it with the result signs of the main games.
        const filters::wq::Table table = filters::predictionTable(filters::predictionTableNumber(kind, g_PROGNOSE_iPrognTab));
        const filters::ResultRowForecast fc = filters::resultRowForecast(
            table, g_WETTART_iAnzHauptspiele, [](int g) { return g_SPIELPLAN_sTotoKZ[std::size_t(g)]; }, g_WETTART_logDeutsch, false, false);
        s.pValue = core::Format(fc.pValue, u"#,##0.00");
        // The currency sign is cut off, so only the number reaches the printout.
        s.quoteText = filters::forecastOddsText(fc.odds[1]).remove(QStringLiteral(" €"));
    }
    return s;
}

void ListPrintout::print()
{
    printing::FixtureListPrint in;
    in.seasonNumber = g_SPIELPLAN_sVAKennung;
    in.from = g_SPIELPLAN_sVABeginnDatum;
    in.to = g_SPIELPLAN_sVAEndeDatum;
    in.gameCount = predictions::games();
    for (int g = 1; g <= in.gameCount; ++g) {
        printing::PrintedGame& p = in.games[std::size_t(g)];
        p.countryCode = g_SPIELPLAN_sLandKZ[g];
        p.league = g_SPIELPLAN_sBemerkungen[g];
        p.home = g_SPIELPLAN_sHeim[g];
        p.away = g_SPIELPLAN_sGast[g];
        p.weekday = g_SPIELPLAN_sSpieltag[g];
        p.gameDate = g_SPIELPLAN_sSpieldatum[g];
        p.kickOffTime = g_SPIELPLAN_sSpielzeit[g];
        p.hcp = g_SPIELPLAN_sTorErgebnisHCP[g];
        p.score = g_SPIELPLAN_sTorErgebnis[g];
        p.resultSign = g_SPIELPLAN_sTotoKZ[g];
    }
    // Worked out once up front, since the same rank-one quote goes into each of the three
    // sections.
    const PayoutRule rule = readPayoutRule(g_WETTART_sWettartIni, roles_.stakes->rule());
    const QString rankOne = printing::rankOneQuoteWithoutJackpot(g_SPIELPLAN_dGesamtEinsatz, rule.share[1], g_SPIELPLAN_dAnzGewinner[1]);
    const std::unique_ptr<platform::PrintTarget> printer = platform::openPrinter(QStringLiteral("Spielplan ") + roles_.eventKey(), roles_.window);
    // Without a printer the job ends silently, before the window's option has been touched.
    if (!printer)
        return;
    // Each prediction section is evaluated in the window; the user's choice is shown again after.
    const int shown = roles_.shownOption();
    roles_.showOption(0);
    tallyResults(in);
    // The callback runs while the page is being printed and refers to locals of this method, so
    // the tally must already be in place. In each round section() has to come before the stakes
    // frame is read, as its evaluation refills those boxes. Only kind 1 gets prize lines; the
    // other two pass 14 empty strings.
    const bool printed = printing::printFixtureList(*printer, in, [&](platform::PrintTarget& t, const printing::PrintoutPage& page) {
        for (int kind = 1; kind <= 3; ++kind) {
            const printing::PredictionSection s = section(kind);
            // The stakes frame's boxes and odds level as the kind's evaluation left them.
            const auto prize = kind == 1 ? printing::prizeBlockLines(roles_.stakes->prizeBlock()) : std::array<QString, 14>{};
            printing::printPredictionSection(t, page, in, s, prize, rankOne);
        }
    });
    // Restored before the result is checked, so a failed printout also leaves the user's option
    // showing behind the message.
    roles_.showOption(shown);
    if (!printed)
        yvMsgBoxText(QStringLiteral("Der Spielplan konnte nicht gedruckt werden.\r\nBitte prüfen Sie den Drucker."), vbOKOnly | vbExclamation,
                     QStringLiteral("Spielplan drucken"));
}

} // namespace fixturewindow
