#include "fixturewindow/archive_tools.h"

#include "core/message_box.h"
#include "core/main_state.h"
#include "core/bettype_values.h"
#include "core/printer_choice.h"
#include "core/utilities.h"
#include "fixtures/archive_conversions.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/ge13_conversion.h"
#include "fixtures/odds_level_table.h"
#include "fixtures/special_statistics.h"
#include "fixturewindow/archive_weeks.h"
#include "fixturewindow/prize_quotes.h"
#include "fixturewindow/stakes_frame.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"
#include "platform/program_folder.h"
#include "predictions/prediction_tables.h"
#include "printing/bank_statistics.h"
#include "printing/filter_statistics.h"

#include <algorithm>

namespace fixturewindow {

namespace {

// A printout of the archive tools: the print dialog lets the user choose a printer or a PDF
// file; a cancelled dialog or file choice prints nothing and says nothing.
std::unique_ptr<platform::PrintTarget> archivePrinter(QWidget* window, int pages, const QString& name)
{
    preselectListPrinter();
    if (DRUCKEN_FUNC_sDruckerAuswählen(window, std::max(pages, 1), QString()).section(u',', 0, 0) == QLatin1String("ABBRUCH"))
        return nullptr;
    return platform::openPrinter(name, window);
}

void printArchivePages(QWidget* window, const std::vector<QStringList>& pages, const QString& name)
{
    const std::unique_ptr<platform::PrintTarget> printer = archivePrinter(window, int(pages.size()), name);
    if (!printer || printing::printPages(*printer, pages))
        return;
    yvMsgBoxText(QStringLiteral("Der Ausdruck \"") + name + QStringLiteral("\" konnte nicht gedruckt werden.\r\nBitte prüfen Sie den Drucker."),
                 vbOKOnly | vbExclamation, name);
}

} // namespace

ArchiveTools::ArchiveTools(ArchiveToolRoles roles) : roles_(std::move(roles)) {}

void ArchiveTools::recomputeOddsLevel()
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
    // The run wrote the shown list's levels into its file: the list in memory takes them, so
    // that no later save or close writes the old ones back over them.
    if (const QString path = roles_.shownPath(); !path.isEmpty())
        g_SPIELPLAN_iQuotenniveau = fixtures::storedOddsLevels(path);
    // The rating of the shown list uses the tables just written.
    roles_.stakes->readLevelTables();
    roles_.stakes->showList();
}

void ArchiveTools::showOddsInfo()
{
    const PayoutRule rule = readPayoutRule(g_WETTART_sWettartIni, roles_.stakes->rule());
    std::array<double, 8> shares{};
    for (std::size_t r = 1; r < shares.size(); ++r)
        shares[r] = rule.share[r];
    SPIELPLAN_Quoteninfo_Und_GE13_Umrechnung(shares, roles_.eventKey());
}

void ArchiveTools::runTool(int index)
{
    switch (index) {
    case 1:
        SPIELPLAN_Archiv_DE13_Als_GE13_Kopieren();
        break;
    case 2:
        SPIELPLAN_Gewinnzahlen_Aus_Gewinndaten();
        break;
    case 3: {
        // An A4 report like every list printout: the print dialog chooses a printer or a PDF
        // file. What it reads is looked at before anything is asked.
        QString missing;
        if (!printing::readBankResults(missing)) {
            yvMsgBoxText(missing, vbOKOnly | vbExclamation, QStringLiteral("Bankenstatistik"));
            return;
        }
        if (const std::unique_ptr<platform::PrintTarget> printer = archivePrinter(roles_.window, 21, QStringLiteral("Bankenstatistik")))
            SPIELPLAN_Bankenstatistik_Drucken(*printer);
        break;
    }
    default:
        break;
    }
}

ArchiveWeekInputs ArchiveTools::weekInputs() const
{
    ArchiveWeekInputs in;
    in.week = predictions::currentWeekOptions(roles_.shownOption());
    in.levelTables = roles_.stakes->levelTables();
    in.rateLevels = g_WETTART_logDeutsch;
    in.prizeRanks = roles_.stakes->prizeRanks();
    in.mainGames = g_WETTART_iAnzHauptspiele;
    in.german = g_WETTART_logDeutsch;
    return in;
}

ArchiveWeeks ArchiveTools::weeks() const
{
    ArchiveWeeks weeks(archiveFiles(), weekInputs());
    if (weeks.classErrors() > 0)
        yvMsgBoxText(QStringLiteral("NIVEAU-FEHLER"), vbOKOnly | vbExclamation, QStringLiteral("Quotenniveau"));
    const auto name = [](const QStringList& bad, const QString& text) {
        if (bad.isEmpty())
            return;
        QStringList shown;
        for (const QString& path : bad)
            shown << platform::displayPath(path);
        yvMsgBoxText(text + QStringLiteral(":\r\n") + shown.join(QStringLiteral("\r\n")), vbOKOnly | vbExclamation, QStringLiteral("Quotenniveau"));
    };
    name(weeks.unreadableWinners(), QStringLiteral("Die Anzahl der Gewinner ist in diesen archivierten Spielplänen zu groß oder keine Zahl; ihr "
                                                   "Quotenniveau bleibt, wie es gespeichert ist"));
    name(weeks.damagedLevels(), fixtures::oddsLevelDamageText());
    return weeks;
}

// The weeks are derived from their files alone: the shown list stays as it is.
void ArchiveTools::overArchive(const std::function<void(const QStringList& paths, const LevelWeekSource&)>& run)
{
    if (!roles_.changesSaved())
        return;
    const ArchiveWeeks all = weeks();
    run(all.paths(), [&all](const QString& path) -> const fixtures::LevelWeek* {
        const ArchiveWeek* w = all.find(path);
        return w ? &w->level : nullptr;
    });
}

void ArchiveTools::writeHitClasses(int rank, int from, int to, int favourites)
{
    overArchive([&](const QStringList& paths, const LevelWeekSource& weeks) {
        ::SPIELPLAN_Niveau_Trefferklassen_Schreiben(paths, weeks, rank, from, to, favourites);
    });
}

void ArchiveTools::writeFavouriteSeries(int rank)
{
    overArchive([&](const QStringList& paths, const LevelWeekSource& weeks) {
        ::SPIELPLAN_Niveau_Trefferklassen_Erstellen(paths, weeks, rank, 1, 7, true);
    });
}

void ArchiveTools::writeWeekDetails(int rank, int from, int to)
{
    overArchive([&](const QStringList& paths, const LevelWeekSource& weeks) {
        int chosen = 0;
        if (!::SPIELPLAN_Niveau_Wochendetails_Schreiben(paths, weeks, rank, from, to, &chosen))
            return; // the writer told why
        const QString title = QStringLiteral("Wochendetails");
        if (chosen == 0) {
            yvMsgBoxText(QStringLiteral("Keine Woche des Archivs mit Ergebnissen und Einsatz hat ")
                             + (rank < 1 ? QStringLiteral("als Veranstaltung") : QStringLiteral("im Gewinnrang %1").arg(rank))
                             + QStringLiteral(" ein Quotenniveau von %1 bis %2. Es wurde nichts geschrieben.\r\n\r\n").arg(from).arg(to)
                             + QStringLiteral("Die Quotenniveaus der archivierten Spielpläne schreibt 'Errechnung Quotenniveau'."),
                         vbOKOnly | vbInformation, title);
            return;
        }
        yvMsgBoxText(QStringLiteral("Die Wochendetails von %1 Wochen sind geschrieben:\r\n").arg(chosen)
                         + platform::displayPath(fixtures::levelFilePath(QStringLiteral("RF"), rank, from, to, 99)) + QStringLiteral("\r\n")
                         + platform::displayPath(platform::programFolder() + QStringLiteral("/TIPPS/IMPORT/HIGH-RF.TXT")),
                     vbOKOnly | vbInformation, title);
    });
}

void ArchiveTools::printFilterStatistics(int rank, int favourites)
{
    const printing::LevelRows rows = printing::readLevelRows(rank, favourites);
    if (std::all_of(rows.begin(), rows.end(), [](const QStringList& l) { return l.isEmpty(); })) {
        yvMsgBoxText(QStringLiteral("Die Filterstatistik liest die Trefferklassen je Quotenniveau aus den Dateien\r\n")
                         + platform::displayPath(platform::programFolder() + QStringLiteral("/TIPPS/IMPORT/RANG%1-RF-NIV-1-%2FAVX.TXT").arg(rank).arg(favourites))
                         + QStringLiteral("\r\nbis ...-NIV-7-%1FAVX.TXT; für Rang %2 mit %1 Favoriten enthalten sie keine Woche.\r\n\r\n")
                               .arg(favourites)
                               .arg(rank)
                         + QStringLiteral("Diese Dateien schreibt 'Niveau-Dateien' > 'Trefferklassen-Serie mit 0 bis 3 Favoriten schreiben' "
                                          "mit demselben Rang."),
                     vbOKOnly | vbExclamation, QStringLiteral("Filterstatistik"));
        return;
    }
    std::vector<QStringList> pages;
    for (int bk = 1; bk <= 13; ++bk)
        for (int i = 1; i <= predictions::games() - bk; ++i)
            pages.push_back(printing::filterStatisticsPage(rows, bk, i));
    platform::PrinterSettings duplex = platform::currentPrinter();
    duplex.duplex = true;
    platform::setCurrentPrinter(duplex);
    printArchivePages(roles_.window, pages, QStringLiteral("Filterstatistik"));
}

void ArchiveTools::printLimitTables()
{
    // Composed here: "-0FAVX.TXT" (rank 2, no favourites).
    const printing::LevelRows rows = printing::readLevelRows(2, 0);
    std::vector<QStringList> pages;
    for (int l = 1; l <= 7; ++l)
        pages.push_back(printing::limitTablePage(rows[std::size_t(l)], l));
    printArchivePages(roles_.window, pages, QStringLiteral("Grenzwerttabellen"));
}

void ArchiveTools::writeSpecialStatistics(const std::function<void(const QString&)>& progress)
{
    if (g_WETTART_sLandKZ != u"DE" || !roles_.changesSaved())
        return;
    const ArchiveWeeks all = weeks();
    const auto derive = [&all](const QString& path) -> const fixtures::SpecialWeek* {
        const ArchiveWeek* w = all.find(path);
        return w ? &w->special : nullptr;
    };
    fixtures::SpecialStatisticsDone done;
    if (!::SPIELPLAN_Spezialstatistik_Erstellen(all.paths(), derive, progress, &done))
        return; // the writer told why
    const QString base = g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ;
    yvMsgBoxText(QStringLiteral("Die Spezialstatistik ist geschrieben:\r\n") + platform::displayPath(base + QStringLiteral("-Spezial.txt"))
                     + QStringLiteral(": %1 Wochen mit Einsatz\r\n").arg(done.lines) + platform::displayPath(base + QStringLiteral("-FKZ.txt"))
                     + QStringLiteral(": %1 Favoritensummen, eine je archiviertem Spielplan (auch ohne Einsatz)").arg(done.lists)
                     + (done.caption.isEmpty() ? QString()
                                               : QStringLiteral("\r\n\r\nFavoritensummen: ") + done.caption),
                 vbOKOnly | vbInformation, QStringLiteral("Spezialstatistik"));
}

} // namespace fixturewindow
