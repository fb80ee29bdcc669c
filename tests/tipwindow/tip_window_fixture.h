#pragma once
// The program started offscreen with a 13-game bet type and the main window open, as the
// tip-creation window tests need it; openTip opens the tip window on a tip of the tips folder.
#include "app/startup.h"
#include "core/bettype_values.h"
#include "core/program_exit.h"
#include "core/recent_tips.h"
#include "shell/frm3main.h"
#include "shell/window_registry.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "tipwindow/frm3tipperstellung.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace kvtest {

class TipWindowFixture : public ::testing::Test {
protected:
    // Extra lines for [ALLGEMEIN] of the program settings.
    void startProgram(const QString& allgemein = QString())
    {
        if (!folder.exists(QStringLiteral("INI/SysInfoTab.ini")))
            folder.writeFile(QStringLiteral("INI/SysInfoTab.ini"), QByteArray());
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                         QStringLiteral("[Wettart]\nLand-Kennzeichen=DE\nLandname=Deutschland\nAnzahl Spiele=13\n"
                                        "[ALLGEMEIN]\nNamensvorschlag Initialen-Text=KV\n")
                             + allgemein);
        folder.installLibrarySamples();
        API_Programm_Beenden_EndeSetzen(&noExit);
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
        boxes.allowAny(vbNo);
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
    // The tip window on the tip `name` of the tips folder (a new tip when there is no such file).
    frm3TippErstellung* openTip(const QString& name)
    {
        g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + name;
        main->MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true);
        processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frm3TippErstellung") && w->isVisible())
                return static_cast<frm3TippErstellung*>(w);
        return nullptr;
    }

    TempProgramFolder folder;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    MessageBoxResponder boxes;
    std::unique_ptr<frm3Main> main;

private:
    static void noExit() {}
};

} // namespace kvtest
