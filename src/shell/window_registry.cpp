#include "shell/window_registry.h"

#include "widgets/window_opener.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

namespace {

// Window factories by class name in lower case, commands by name.
QHash<QString, WindowFactory>& factories()
{
    static QHash<QString, WindowFactory> h;
    return h;
}

// The registered names as written, by their lower-case key.
QHash<QString, QString>& windowNames()
{
    static QHash<QString, QString> h;
    return h;
}

QHash<QString, MenuCommand>& commands()
{
    static QHash<QString, MenuCommand> h;
    return h;
}

template <class F>
void addEntry(QHash<QString, F>& h, const QString& sName, F f)
{
    if (f)
        h.insert(sName, std::move(f));
    else
        h.remove(sName);
}

} // namespace

void registerWindow(const QString& sFensterName, WindowFactory factory)
{
    if (factory)
        windowNames().insert(sFensterName.toLower(), sFensterName);
    else
        windowNames().remove(sFensterName.toLower());
    addEntry(factories(), sFensterName.toLower(), std::move(factory));
}

QStringList registeredWindows()
{
    QStringList names = windowNames().values();
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool windowExists(const QString& sFensterName)
{
    return factories().contains(sFensterName.toLower());
}

bool openRegisteredWindow(const QString& sFensterName)
{
    const auto it = factories().constFind(sFensterName.toLower());
    if (it == factories().constEnd())
        return false;
    QDialog* frm = (*it)(widgets::mainWindow());
    if (!frm)
        return false;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    widgets::openWindow(frm);
    return true;
}

void registerCommand(const QString& sBefehl, MenuCommand command)
{
    addEntry(commands(), sBefehl, std::move(command));
}

bool executeCommand(const QString& sBefehl, const QString& sArgument)
{
    const auto it = commands().constFind(sBefehl);
    if (it == commands().constEnd())
        return false;
    (*it)(sArgument);
    return true;
}

bool isWindowOrCommandAvailable(const QString& sName)
{
    return sName.isEmpty() || windowExists(sName) || commands().contains(sName);
}
