#pragma once
// A program started offscreen in a fresh program folder (German 13-game bet type) with its
// main window shown, for tests that open the tip-creation window from it, and the week's
// fixture list.
#include "app/startup.h"
#include "core/bettype_values.h"
#include "core/recent_tips.h"
#include "fixtures/fixture_list.h"
#include "core/program_exit.h"
#include "shell/frm3main.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "tipwindow/frm3tipperstellung.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace kvtest {

class StartedProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!folder.exists(QStringLiteral("INI/SysInfoTab.ini")))
            folder.writeFile(QStringLiteral("INI/SysInfoTab.ini"), QByteArray());
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                         QStringLiteral("[Wettart]\nLand-Kennzeichen=DE\nLandname=Deutschland\nAnzahl Spiele=13\n"
                                        "[ALLGEMEIN]\nNamensvorschlag Initialen-Text=KV\n"));
        folder.installLibrarySamples();
        API_Programm_Beenden_EndeSetzen(&noExit);
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
        ASSERT_TRUE(MAIN_Starten());
        main = std::make_unique<frm3Main>();
        showWindow(main.get());
        main->Form_Activate();
    }
    void TearDown() override
    {
        deleteWindows(QStringLiteral("frm3TippErstellung"));
        main.reset();
        MAIN_Instanzsperre_Freigeben();
        API_Programm_Beenden_EndeSetzen(nullptr);
        widgets::setOpenMode(widgets::OpenMode::Modal);
    }

    // The week's fixture list in memory: 13 games with their teams and the prize quotes.
    static void weekFixtureList()
    {
        g_SPIELPLAN_sVAKennung = QStringLiteral("2026-11");
        for (int g = 1; g <= 13; ++g) {
            g_SPIELPLAN_sLandKZ[g] = QStringLiteral("D");
            g_SPIELPLAN_sHeim[g] = QStringLiteral("Heim %1").arg(g);
            g_SPIELPLAN_sGast[g] = QStringLiteral("Gast %1").arg(g);
        }
        const double quotes[] = {0, 10000, 100, 10, 1, 0.5, 0, 0};
        for (int r = 1; r <= 7; ++r)
            g_SPIELPLAN_dGewinnquote[r] = quotes[r];
    }

    // Opens the tip window from the main window on the tip `name` of the tips folder (a new
    // tip when it does not exist); nullptr when no window shows.
    frm3TippErstellung* openTipWindow(const QString& name)
    {
        g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + name;
        main->MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true);
        processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frm3TippErstellung") && w->isVisible())
                return static_cast<frm3TippErstellung*>(w);
        return nullptr;
    }

    static void noExit() {}

    TempProgramFolder folder;
    std::unique_ptr<frm3Main> main;
};

} // namespace kvtest
