// Entry point of every test binary: one offscreen QApplication for the whole run,
// and a private configuration folder so that no test touches the user's settings.
// Windows open without blocking, pauses return at once, and message boxes and file dialogs that a test did not
// script fail the test instead of waiting for a user.
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/window_thread_watch.h"
#include "app/qt_translations.h"
#include "app/wiring.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The offscreen platform warns about every window it cannot size by hints or raise; that says
// nothing about the program.
QtMessageHandler g_previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints"))
        || message.contains(QLatin1String("does not support raise()")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Every test starts from the program's start values.
class FreshState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { app::resetProgramState(); }
};

} // namespace

int main(int argc, char** argv)
{
    g_previousHandler = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and the trash of deleted files stay inside the run.
    QTemporaryDir configHome, dataHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    // Windows are sized for a laptop screen: the offscreen screen is one of 1280 x 800 less a
    // panel of 32 pixels (the offscreen screen has no panel of its own).
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile screens(configHome.filePath(QStringLiteral("offscreen.json")));
        if (screens.open(QIODevice::WriteOnly)) {
            screens.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 768,)"
                          R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            screens.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    kvtest::TestApplication app(argc, argv);
    app::installQtTranslations();
    kvtest::installMessageBoxGuard();
    kvtest::installFileDialogGuard();
    widgets::setOpenMode(widgets::OpenMode::NonBlocking);
    // Pauses of the program (progress hints, retries) never make a test wait.
    kvtest::NoPauseClock noPause;
    platform::installClock(&noPause);
    app::wireProgram();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return RUN_ALL_TESTS();
}
