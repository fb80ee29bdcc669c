// The program takes no arguments: start-up builds everything and shows the main window.
#include "app/qt_translations.h"
#include "app/startup.h"
#include "core/program_exit.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Without a desktop no window can open: said in words instead of Qt's plugin failure and abort.
void sayNoDesktop()
{
    std::fputs("KelvoraIII braucht eine grafische Oberfläche (X11 oder Wayland) und findet keine.\n"
               "Starten Sie es in einer Desktop-Sitzung, zum Beispiel mit 'make run' in einem Terminal des Desktops.\n"
               "KelvoraIII needs a graphical desktop (X11 or Wayland) and cannot reach one.\n"
               "Start it inside a desktop session, e.g. with 'make run' in a terminal of the desktop.\n",
               stderr);
}

bool desktopNamed()
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

// A named desktop that cannot be reached ends in Qt's fatal message about its platform plugin.
void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (type == QtFatalMsg && message.contains(QStringLiteral("platform plugin"))) {
        sayNoDesktop();
        std::fflush(stderr);
        ::_exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!desktopNamed()) {
        sayNoDesktop();
        return 1;
    }
    const QtMessageHandler qtHandler = qInstallMessageHandler(onQtMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    QApplication::setApplicationName(QStringLiteral("KelvoraIII"));
    QApplication::setOrganizationName(QStringLiteral("KelvoraIII"));
    app::installQtTranslations();
    // A start refused (with its message) is a failure to the shell, as a missing desktop is.
    if (!Main())
        return 1;
    const int rc = app.exec();
    API_Programm_Beenden();
    return rc;
}
