#include "shell/window_registry.h"

#include "widgets/window_opener.h"

#include <QDialog>
#include <QHash>

namespace {

// Window factories by class name in lower case, commands by name.
QHash<QString, FensterFabrik>& fabriken()
{
    static QHash<QString, FensterFabrik> h;
    return h;
}

QHash<QString, MenueBefehl>& befehle()
{
    static QHash<QString, MenueBefehl> h;
    return h;
}

template <class F>
void eintragen(QHash<QString, F>& h, const QString& sName, F f)
{
    if (f)
        h.insert(sName, std::move(f));
    else
        h.remove(sName);
}

} // namespace

void MAIN_Fenster_Registrieren(const QString& sFensterName, FensterFabrik fabrik)
{
    eintragen(fabriken(), sFensterName.toLower(), std::move(fabrik));
}

bool MAIN_FUNC_logFensterVorhanden(const QString& sFensterName)
{
    return fabriken().contains(sFensterName.toLower());
}

bool MAIN_Fenster_Oeffnen(const QString& sFensterName)
{
    const auto it = fabriken().constFind(sFensterName.toLower());
    if (it == fabriken().constEnd())
        return false;
    QDialog* frm = (*it)(widgets::mainWindow());
    if (!frm)
        return false;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    widgets::openWindow(frm);
    return true;
}

void MAIN_Befehl_Registrieren(const QString& sBefehl, MenueBefehl befehl)
{
    eintragen(befehle(), sBefehl, std::move(befehl));
}

bool MAIN_Befehl_Ausfuehren(const QString& sBefehl, const QString& sArgument)
{
    const auto it = befehle().constFind(sBefehl);
    if (it == befehle().constEnd())
        return false;
    (*it)(sArgument);
    return true;
}

bool MAIN_FUNC_logVerfuegbar(const QString& sName)
{
    return sName.isEmpty() || MAIN_FUNC_logFensterVorhanden(sName) || befehle().contains(sName);
}
