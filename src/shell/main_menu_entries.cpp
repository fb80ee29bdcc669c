/*
 * Fits the prepared menu entries to the current bet type, the recent tips and the fixture lists.
 * Each function reads shared globals, some also settings files, and then changes actions it
 * fetches from the bar by button and entry number. These numbers must match the order in
 * buildButtons of main_menu.cpp, because the result of entry is used directly. All functions set
 * both the shown and the hidden case, so they can run again after a change of bet type.
 */
#include "shell/main_menu_entries.h"

#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/program_settings_values.h"
#include "core/recent_tips.h"
#include "fixtures/archive_roles.h"
#include "platform/path_resolver.h"
#include "shell/main_menu.h"
#include "shell/main_menu_bar.h"
#include "shell/window_registry.h"

#include <QAction>

namespace shell {

std::array<QString, kMaxBetTypeEntries + 1> showBetTypeEntries(MainMenuBar& bar)
{
    bar.entry(7, 3)->setText(g_WETTART_sWettartKZ + QStringLiteral(" - Wettart-Stammdaten "));
    bar.entry(7, 4)->setText(g_WETTART_sWettartKZ + QStringLiteral(" - Anwenderdaten und -Einstellungen"));
    bar.setFlag(g_WETTART_sLandKZ, 7, 3);
    bar.setFlag(g_WETTART_sLandKZ, 7, 4);

    // Slot j belongs to menu entry 7 + j, so a click on entry 9 finds its path in slot 2. Slots
    // without a bet type stay empty.
    std::array<QString, kMaxBetTypeEntries + 1> betTypePath{};
    const std::vector<BetTypeEntry> eintraege = betTypeMenuEntries();
    for (int j = 1; j <= kMaxBetTypeEntries; ++j) {
        QAction* a = bar.entry(7, 7 + j);
        // With three bet types entries 8 to 10 are shown and the rest hidden; bet types beyond
        // kMaxBetTypeEntries are dropped.
        if (j <= int(eintraege.size())) {
            const BetTypeEntry& e = eintraege[size_t(j - 1)];
            betTypePath[std::size_t(j)] = e.sPfad;
            a->setText(e.caption);
            a->setVisible(true);
            a->setEnabled(true);
            bar.setFlag(e.sLandKZ, 7, 7 + j);
        } else {
            a->setText(QString());
            a->setVisible(false);
        }
    }
    return betTypePath;
}

void showRecentTipEntries(MainMenuBar& bar)
{
    // All are hidden first because recentMenuEntries names only those to show and may leave gaps
    // between them.
    for (int i = kFirstRecentEntry; i <= kLastRecentEntry; ++i)
        bar.entry(1, i)->setVisible(false);
    const int iAnzahl = INI_FUNC_iGetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("Anzahl Dateien Tipphistory"), 20,
                                             g_MAIN_sProgrammIni);
    QStringList recentList;
    // The history counts from 1 and the list from 0; recentMenuEntries reads path k at k - 1.
    for (int k = 1; k <= 20; ++k)
        recentList << g_TIPPDATEI_sTipphistory[k];
    const auto entries = recentMenuEntries(recentList, iAnzahl);
    for (const auto& e : entries) {
        QAction* a = bar.entry(1, e.menuEntry);
        a->setText(e.caption);
        bar.setEntryHint(1, e.menuEntry, e.sHinweis);
        a->setVisible(true);
    }
    const bool logSichtbar = !entries.empty();
    // Entries 4 to 6 are the caption of the recent tips and the lines around it, pointless without
    // any tip.
    for (int i = 4; i <= 6; ++i)
        bar.entry(1, i)->setVisible(logSichtbar);
}

void showFixtureListEntries(MainMenuBar& bar)
{
    // Week/year texts of the current (1), previous (2) and next (3) list, and the entry that
    // opens each of them.
    static const int listEntry[4] = {0, 2, 1, 3};
    // A text left empty hides its entry below. That covers a missing path or key, and automatic
    // assignment with an empty archive.
    QString sText[4];
    if (!g_SPIELPLAN_logAktualitätAutomatisch) {
        for (int i = 1; i <= 3; ++i) {
            const QString sPfad = SPIELPLAN_FUNC_sAktualitätspfad(i);
            if (sPfad.isEmpty())
                continue;
            sText[i] = INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Woche/Jahr"), QString(), sPfad);
            const QString folder = platform::folderOf(sPfad);
            if (!folder.isEmpty())
                bar.setEntryHint(2, listEntry[i], QStringLiteral("Speicherort: ") + platform::displayPath(folder));
        }
    }
    // With the automatic assignment the archive's dates decide which lists these are; the
    // assignment gives each role's menu item its folder as hint.
    else if (fixtures::archiveHasLists()) {
        fixtures::setRoleHintSink([&bar](int iNr, const QString& sHinweis) {
            if (iNr >= 1 && iNr <= 3)
                bar.setEntryHint(2, listEntry[iNr], sHinweis);
        });
        // The sink has to be in place during this call and is removed right after it, because it
        // holds a reference to bar.
        const QStringList sKeys = SPIELPLAN_Aktualität_Automatisch_Zuordnen().split(u';');
        fixtures::setRoleHintSink({});
        // Element 0 is passed over: "a;b;c;d" gives b as current, c as previous and d as next. A
        // missing element reads as empty.
        for (int i = 1; i <= 3; ++i)
            sText[i] = sKeys.value(i);
    }
    bar.entry(2, 1)->setText(QStringLiteral("Spielplan der letzten Veranstaltung ") + sText[2]);
    bar.entry(2, 2)->setText(QStringLiteral("Spielplan der aktuellen Veranstaltung ") + sText[1]);
    bar.entry(2, 3)->setText(QStringLiteral("Spielplan der folgenden Veranstaltung ") + sText[3]);
    for (int i = 1; i <= 3; ++i)
        bar.entry(2, listEntry[i])->setVisible(!sText[i].isEmpty());
    // If the bet type's file lacks the key, g_WETTART_logDeutsch decides.
    const bool logDownload = INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Datenservice wird angeboten"),
                                                    g_WETTART_logDeutsch, g_WETTART_sWettartIni);
    // Entry 7 is the line above the download entry and goes with it.
    bar.entry(2, 8)->setVisible(logDownload);
    bar.entry(2, 7)->setVisible(logDownload);
    for (int i : {1, 2, 3, 4, 6, 8})
        bar.setFlag(g_WETTART_sLandKZ, 2, i);
}

void showSlipPrintEntries(MainMenuBar& bar)
{
    QAction* a1 = bar.entry(4, 1);
    QAction* a2 = bar.entry(4, 2);
    if (g_WETTART_logTippscheindruck) {
        a1->setText(QStringLiteral("Normalschein drucken"));
        // Both branches set the caption and the enabled state, since the other one may have run
        // for the previous bet type.
        a1->setEnabled(windowExists(QStringLiteral("frm3ScheinDruck")));
        a2->setVisible(true);
    } else {
        a1->setText(QStringLiteral("Kein Tippscheindruck möglich"));
        a1->setEnabled(false);
        a2->setVisible(false);
    }
}

} // namespace shell
