// The archive tools and the printout of the fixture-list window: each button runs its tool of
// the fixtures or printing layer and then shows what changed.
#include "fixturewindow/frm3spielplan.h"
#include "fixturewindow/archive_weeks.h"
#include "fixturewindow/prediction_controller.h"
#include "fixturewindow/prize_quotes.h"
#include "fixturewindow/stakes_frame.h"
#include "core/bettype_values.h"
#include "core/printer_choice.h"
#include "fixtures/archive_conversions.h"
#include "fixtures/data_service.h"
#include "fixtures/fixture_list.h"
#include "fixtures/ge13_conversion.h"
#include "fixtures/list_publishing.h"
#include "fixtures/odds_level_table.h"
#include "fixtures/prediction_state.h"
#include "fixtures/results_history.h"
#include "fixtures/level_hit_classes.h"
#include "fixtures/special_statistics.h"
#include "fixturewindow/fixture_window_logic.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"
#include "printing/bank_statistics.h"
#include "printing/fixture_list_printout.h"
#include "printing/filter_statistics.h"
#include "printing/prize_block.h"
#include "filters/probability_filter.h"
#include "filters/result_row_forecast.h"
#include "core/control_hints.h"
#include "core/ini_access.h"
#include "core/utilities.h"
#include "widgets/control_tags.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"
#include "predictions/prediction_input_grids.h"
#include "predictions/prognosis_grid.h"
#include "predictions/evaluation.h"
#include "predictions/prediction_tables.h"
#include "fixturewindow/grid_columns.h"
#include "predictions/week_derivation.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The sign counts, the longest run of each sign (V: draw or away) and the sign changes over
// the games with a result, in game order.
void tallyResults(printing::FixtureListPrint& in)
{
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

void frm3SpielPlan::cmdErrechneQuotenNiveau_Click()
{
    // The run rewrites files of the whole archive and of the bet type: only when the user says so.
    QStringList z{QString(), QStringLiteral("Das Quotenniveau wird aus allen Spielplänen des Archivs neu errechnet."),
                  QStringLiteral("Dabei werden die Quotenniveau-Angaben in den Spielplänen und die"),
                  QStringLiteral("Quotenniveau-Tabellen in der Datei ") + platform::displayPath(g_WETTART_sWettartIni),
                  QStringLiteral("neu geschrieben.\r\n"), QStringLiteral("Soll das Quotenniveau jetzt errechnet werden?")};
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbQuestion, QStringLiteral("Errechnung Quotenniveau")) != vbYes)
        return;
    if (!SPIELPLAN_Quotenniveau_Tabelle_Erstellen(g_PROGNOSE_iPrognTab))
        return;
    // The rating of the shown list uses the tables just written.
    frameEinsatz_->readLevelTables();
    frameEinsatz_->showList();
}

void frm3SpielPlan::cmdInfoQuoten_Click()
{
    const fixturewindow::PayoutRule rule = fixturewindow::readPayoutRule(g_WETTART_sWettartIni, frameEinsatz_->rule());
    std::array<double, 8> shares{};
    for (std::size_t r = 1; r < shares.size(); ++r)
        shares[r] = rule.share[r];
    SPIELPLAN_Quoteninfo_Und_GE13_Umrechnung(shares, txtWWJJJJ->text());
}

void frm3SpielPlan::cmdDrucken_Click()
{
    preselectListPrinter();
    if (DRUCKEN_FUNC_sDruckerAuswählen(this, 1, QString()).section(u',', 0, 0) == QLatin1String("ABBRUCH"))
        return;
    cmdDrucken_->setEnabled(false);
    const platform::PrinterSettings chosen = platform::currentPrinter();
    const QString sName = INI_FUNC_sGetString(QStringLiteral("Normalscheindrucker"), QStringLiteral("Name"), QString(), g_MAIN_sProgrammIni);
    for (const QString& installed : platform::installedPrinters()) {
        if (!sName.isEmpty() && installed == sName) {
            platform::PrinterSettings settings = platform::currentPrinter();
            settings.deviceName = installed;
            platform::setCurrentPrinter(settings);
        }
    }
    SPIELPLAN_Spielplan_Drucken();
    // The chosen printer comes back with its own orientation: the printer that printed must
    // not hand its orientation on to the next printout. A file chosen in the dialog served
    // this printout only.
    platform::PrinterSettings back = chosen;
    back.outputFile.clear();
    platform::setCurrentPrinter(back);
    cmdDrucken_->setEnabled(true);
}

void frm3SpielPlan::selectPrognosis(int option) { prediction_->selectOption(option); }

printing::PredictionSection frm3SpielPlan::predictionSection(int kind)
{
    printing::PredictionSection s = prediction_->printSection(kind);
    if (core::parseInForce(frameEinsatz_->prizeBlock().totalStake.trimmed()).value_or(0) == 0) {
        s.pValue = s.quoteText = QStringLiteral("0");
    } else {
        const filters::wq::Table table = filters::predictionTable(filters::predictionTableNumber(kind, g_PROGNOSE_iPrognTab));
        const filters::ResultRowForecast fc = filters::resultRowForecast(
            table, g_WETTART_iAnzHauptspiele, [](int g) { return g_SPIELPLAN_sTotoKZ[std::size_t(g)]; }, g_WETTART_logDeutsch, false, false);
        s.pValue = core::Format(fc.pValue, u"#,##0.00");
        s.quoteText = filters::forecastOddsText(fc.odds[1]).remove(QStringLiteral(" €"));
    }
    return s;
}

void frm3SpielPlan::SPIELPLAN_Spielplan_Drucken()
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
    const fixturewindow::PayoutRule rule = fixturewindow::readPayoutRule(g_WETTART_sWettartIni, frameEinsatz_->rule());
    const QString rankOne = printing::rankOneQuoteWithoutJackpot(g_SPIELPLAN_dGesamtEinsatz, rule.share[1], g_SPIELPLAN_dAnzGewinner[1]);
    const std::unique_ptr<platform::PrintTarget> printer = platform::openPrinter(QStringLiteral("Spielplan ") + txtWWJJJJ->text(), this);
    if (!printer)
        return;
    // Each prediction section is evaluated in the window; the user's choice is shown again after.
    const int shown = prediction_->shownOption();
    selectPrognosis(0);
    tallyResults(in);
    const bool printed = printing::printFixtureList(*printer, in, [&](platform::PrintTarget& t, const printing::PrintoutPage& page) {
        for (int kind = 1; kind <= 3; ++kind) {
            const printing::PredictionSection s = predictionSection(kind);
            // The stakes frame's boxes and odds level as the kind's evaluation left them.
            const auto prize = kind == 1 ? printing::prizeBlockLines(frameEinsatz_->prizeBlock()) : std::array<QString, 14>{};
            printing::printPredictionSection(t, page, in, s, prize, rankOne);
        }
    });
    selectPrognosis(shown);
    if (!printed)
        yvMsgBoxText(QStringLiteral("Der Spielplan konnte nicht gedruckt werden.\r\nBitte prüfen Sie den Drucker."), vbOKOnly | vbExclamation,
                     QStringLiteral("Spielplan drucken"));
}

void frm3SpielPlan::cmdArchivwerkzeug_Click(int index)
{
    switch (index) {
    case 1:
        SPIELPLAN_Archiv_DE13_Als_GE13_Kopieren();
        break;
    case 2:
        SPIELPLAN_Gewinnzahlen_Aus_Gewinndaten();
        break;
    case 3:
        if (DRUCKEN_FUNC_iDruckerWählen(0) == 0)
            return;
        // Like every list printout it lets the user choose the printer or a PDF file.
        if (DRUCKEN_FUNC_sDruckerAuswählen(this, 21, QString()).section(u',', 0, 0) == QLatin1String("ABBRUCH"))
            return;
        if (const std::unique_ptr<platform::PrintTarget> printer = platform::openPrinter(QStringLiteral("Bankenstatistik"), this))
            SPIELPLAN_Bankenstatistik_Drucken(*printer);
        break;
    default:
        break;
    }
}

fixturewindow::ArchiveWeekInputs frm3SpielPlan::archiveWeekInputs() const
{
    fixturewindow::ArchiveWeekInputs in;
    in.week = predictions::currentWeekOptions(prediction_->shownOption());
    in.levelTables = frameEinsatz_->levelTables();
    in.rateLevels = g_WETTART_logDeutsch;
    in.prizeRanks = frameEinsatz_->prizeRanks();
    in.mainGames = g_WETTART_iAnzHauptspiele;
    in.german = g_WETTART_logDeutsch;
    return in;
}

fixturewindow::ArchiveWeeks frm3SpielPlan::archiveWeeks() const
{
    fixturewindow::ArchiveWeeks weeks(fixturewindow::archiveFiles(), archiveWeekInputs());
    if (weeks.classErrors() > 0)
        yvMsgBoxText(QStringLiteral("NIVEAU-FEHLER"), vbOKOnly | vbExclamation, QStringLiteral("Quotenniveau"));
    if (const QStringList bad = weeks.unreadableWinners(); !bad.isEmpty()) {
        QStringList shown;
        for (const QString& path : bad)
            shown << platform::displayPath(path);
        yvMsgBoxText(QStringLiteral("Die Anzahl der Gewinner ist in diesen archivierten Spielplänen zu groß oder keine Zahl; ihr "
                                    "Quotenniveau bleibt, wie es gespeichert ist:\r\n")
                         + shown.join(QStringLiteral("\r\n")),
                     vbOKOnly | vbExclamation, QStringLiteral("Quotenniveau"));
    }
    return weeks;
}

// The weeks are derived from their files alone: the shown list stays as it is.
void frm3SpielPlan::overArchive(const std::function<void(const LevelWeekSource&)>& run)
{
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    const fixturewindow::ArchiveWeeks weeks = archiveWeeks();
    run([&weeks](const QString& path) -> std::optional<fixtures::LevelWeek> {
        const fixturewindow::ArchiveWeek* w = weeks.find(path);
        return w ? std::optional(w->level) : std::nullopt;
    });
}

void frm3SpielPlan::SPIELPLAN_Niveau_Trefferklassen_Schreiben(int iRang, int iVonNiveau, int iBisNiveau, int iFavoriten)
{
    overArchive([&](const LevelWeekSource& weeks) { ::SPIELPLAN_Niveau_Trefferklassen_Schreiben(weeks, iRang, iVonNiveau, iBisNiveau, iFavoriten); });
}

void frm3SpielPlan::SPIELPLAN_Niveau_Trefferklassen_Erstellen(int iRang, int iVonNiveau, int iBisNiveau, bool logFavoritenSerie)
{
    overArchive(
        [&](const LevelWeekSource& weeks) { ::SPIELPLAN_Niveau_Trefferklassen_Erstellen(weeks, iRang, iVonNiveau, iBisNiveau, logFavoritenSerie); });
}

void frm3SpielPlan::SPIELPLAN_Niveau_Wochendetails_Schreiben(int iRang, int iVonNiveau, int iBisNiveau)
{
    overArchive([&](const LevelWeekSource& weeks) { ::SPIELPLAN_Niveau_Wochendetails_Schreiben(weeks, iRang, iVonNiveau, iBisNiveau); });
}

namespace {

void printArchivePages(const std::vector<QStringList>& pages, const QString& name)
{
    const std::unique_ptr<platform::PrintTarget> printer = platform::openPrinter(name);
    if (printer && printing::printPages(*printer, pages))
        return;
    yvMsgBoxText(QStringLiteral("Der Ausdruck \"") + name + QStringLiteral("\" konnte nicht gedruckt werden.\r\nBitte prüfen Sie den Drucker."),
                 vbOKOnly | vbExclamation, name);
}

} // namespace

void frm3SpielPlan::SPIELPLAN_Filterstatistik_Drucken(int iRang, int iFavoriten)
{
    const printing::LevelRows rows = printing::readLevelRows(iRang, iFavoriten);
    std::vector<QStringList> pages;
    for (int bk = 1; bk <= 13; ++bk)
        for (int i = 1; i <= predictions::games() - bk; ++i)
            pages.push_back(printing::filterStatisticsPage(rows, bk, i));
    platform::PrinterSettings duplex = platform::currentPrinter();
    duplex.duplex = true;
    platform::setCurrentPrinter(duplex);
    printArchivePages(pages, QStringLiteral("Filterstatistik"));
}

void frm3SpielPlan::SPIELPLAN_Grenzwerttabellen_Drucken()
{
    const printing::LevelRows rows = printing::readLevelRows(2, 0);
    std::vector<QStringList> pages;
    for (int l = 1; l <= 7; ++l)
        pages.push_back(printing::limitTablePage(rows[std::size_t(l)], l));
    printArchivePages(pages, QStringLiteral("Grenzwerttabellen"));
}

void frm3SpielPlan::SPIELPLAN_Spezialstatistik_Erstellen()
{
    if (g_WETTART_sLandKZ != u"DE" || !SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    const fixturewindow::ArchiveWeeks weeks = archiveWeeks();
    const auto derive = [&weeks](const QString& path) -> std::optional<fixtures::SpecialWeek> {
        const fixturewindow::ArchiveWeek* w = weeks.find(path);
        return w ? std::optional(w->special) : std::nullopt;
    };
    ::SPIELPLAN_Spezialstatistik_Erstellen(derive, [this](const QString& caption) { cmdPrognosenHeader_->setText(caption); });
}

// Publishing works on the stored files, saved or not; only "Abbrechen" (or a refused check)
// stops it, as it stops every other command.
void frm3SpielPlan::cmdDownloadHeader_Click()
{
    core::showHint(widgets::tag(cmdDownloadHeader_));
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    SPIELPLAN_Spielpläne_Veröffentlichen();
}

void frm3SpielPlan::SPIELPLAN_Spielpläne_Veröffentlichen()
{
    if (m_logStapeldurchlauf || g_SPIELPLAN_iAnsicht == 4)
        return;
    if (!fixtures::dataServiceConfigured()) {
        QStringList z{QString(), QStringLiteral("Für das Hochladen der Spielpläne ist kein Server eingerichtet."),
                      QStringLiteral("Der Server des Datenservices wird in den Programmeinstellungen"),
                      platform::displayPath(g_MAIN_sProgrammIni),
                      QStringLiteral("im Abschnitt [DATENSERVICE] unter \"Server\" eingetragen.")};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly | vbInformation, QStringLiteral("Spielplan-Upload"));
        return;
    }
    ::SPIELPLAN_Spielpläne_Veröffentlichen(m_logStapeldurchlauf, g_SPIELPLAN_iAnsicht);
}
