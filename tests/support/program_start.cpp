/*
 * Brings the program up inside the test process and takes it down again. One constructor writes
 * the settings and samples into a given folder and then runs runStartup; the other leaves the
 * folder to startProgram. Both go through launch, which creates the main window only after a
 * successful start, so chooseMenu and mainWindow need started() to be true.
 */
#include "support/program_start.h"

#include "app/startup.h"
#include "core/ini_access.h"
#include "core/program_exit.h"
#include "shell/frm3main.h"
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/window_opener.h"

namespace kvtest {

namespace {
void noExit() {}
} // namespace

StartedProgram::StartedProgram(TempProgramFolder& folder, const QString& allgemein, int games, const QString& country)
{
    // Only fills a gap: a file that the shipped data or the test put there stays.
    if (!folder.exists(QStringLiteral("INI/SysInfoTab.ini")))
        folder.writeFile(QStringLiteral("INI/SysInfoTab.ini"), QByteArray());
    // "DE" and 13 give INI/WETTART-DE13.INI; the country's name is read from that file.
    const QString betTypeFile = folder.file(QStringLiteral("INI/WETTART-%1%2.INI").arg(country).arg(games, 2, 10, QLatin1Char('0')));
    const QString countryName = INI_FUNC_sGetString(QStringLiteral("Wettart"), QStringLiteral("Landname"), QStringLiteral("Deutschland"), betTypeFile);
    // `allgemein` is appended last so that its lines fall under [ALLGEMEIN], and after the arg
    // calls so that a % in it stays as it is.
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                     QStringLiteral("[Wettart]\nLand-Kennzeichen=%2\nLandname=%3\nAnzahl Spiele=%1\n"
                                    "[ALLGEMEIN]\nNamensvorschlag Initialen-Text=KV\n"
                                    // no result box after each filter block unless a test asks for it
                                    "Filtererfolg-Anzeige Sekunden=0\n")
                         .arg(games)
                         .arg(country, countryName)
                         + allgemein);
    folder.installLibrarySamples();
    launch(&runStartup);
}

StartedProgram::StartedProgram(const QString& shipped, const QString& earlier)
{
    launch([&] { return startProgram(shipped, earlier); });
}

void StartedProgram::launch(const std::function<bool()>& start)
{
    // Set before start(), which may already reach the exit function or open windows.
    setProgramExitFunction(&noExit);
    modeBefore_ = widgets::openMode();
    widgets::setOpenMode(widgets::OpenMode::NonBlocking);
    started_ = start();
    if (!started_)
        return;
    main_ = std::make_unique<frm3Main>();
    showWindow(main_.get());
    main_->Form_Activate();
}

void firstStart(const QString& shipped, const QString& earlier)
{
    {
        // Declared before the program, so it is destroyed after it and still answers boxes that
        // come up while the program closes.
        MessageBoxResponder boxes;
        boxes.allowAny(vbOK);
        StartedProgram program(shipped, earlier);
        EXPECT_TRUE(program.started());
    }
    deleteWindows(QStringLiteral("frm3User"));
    INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Namensvorschlag Initialen-Text"), QStringLiteral("KV"), g_MAIN_sProgrammIni);
}

StartedProgram::~StartedProgram()
{
    // The window goes first, while the harmless exit function and the non-blocking mode still
    // hold.
    main_.reset();
    releaseInstanceLock();
    setProgramExitFunction(nullptr);
    widgets::setOpenMode(modeBefore_);
}

} // namespace kvtest

#include "shell/frm3main.h"
#include "support/ui_helpers.h"

#include <QMenu>
#include <QToolButton>

namespace kvtest {

void StartedProgram::chooseMenu(int button, int item)
{
    QToolButton* b = main_->menuButton(button);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(main_->menuEntry(button, item)->isVisible());
    // Arranged before the click, because the click may not return while the menu is open.
    chooseWhenShown(b->menu(), main_->menuEntry(button, item));
    clickAt(b, QPoint(b->width() / 2, b->height() / 2));
    processEvents();
}

} // namespace kvtest
