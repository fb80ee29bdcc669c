#include "fixturewindow/archive_commands.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/typed_names.h"
#include "fixtures/fixture_file.h"
#include "platform/path_resolver.h"

namespace fixturewindow {
namespace {
const QString kListSection = QStringLiteral("SPIEL-PLAN");
int indexOfName(const QStringList& names, const QString& shown)
{
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(shown, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
} // namespace

QString archivePattern(const QString& country, const QString& betTypeCode)
{
    QString tail;
    if (country == u"BC" || country == u"MB" || country == u"1X")
        tail = QStringLiteral("-SPIELPLAN-????.INI");
    else if (country == u"AT")
        // Split literals: "??-" would read as a trigraph.
        tail = QStringLiteral("-SPIELPLAN-????" "-???.INI");
    else if (country == u"SU")
        tail = QStringLiteral("-SPIELPLAN-????" "-??" "-??.INI");
    else if (country == u"GE" || country == u"DE" || country == u"FR" || country == u"CH" || country == u"ES")
        tail = QStringLiteral("-SPIELPLAN-????" "-??.INI");
    return tail.isEmpty() ? QString() : betTypeCode + tail;
}

QString archiveNeighbour(const QStringList& names, const QString& shown, bool younger)
{
    const int i = indexOfName(names, shown);
    if (i < 0)
        return QString();
    const int j = younger ? i + 1 : i - 1;
    return j >= 0 && j < names.size() ? names[j] : QString();
}

QString successorAfterDelete(const QStringList& names, const QString& shown)
{
    const int i = indexOfName(names, shown);
    if (i < 0 || names.size() < 2)
        return QString();
    return i == 0 ? names[1] : names[i - 1];
}

QStringList tipsOfEvent(const QString& tipFolder, const QString& eventId)
{
    QStringList tips;
    for (const QString& name : platform::listEntries(tipFolder, QStringLiteral("*.TIPP"))) {
        const QString ini = tipFolder + name.left(name.size() - 5) + QStringLiteral(".INI");
        if (INI_FUNC_sGetString(kListSection, QStringLiteral("Woche/Jahr"), QString(), ini) == eventId)
            tips << core::shownTipName(name) + QStringLiteral(".TIPP");
    }
    return tips;
}

bool transferListIntoTip(const QString& tipIni)
{
    static const char* const kChoice[3] = {"Prognose Option Nummer", "Prognose Tabelle Nummer", "Prognose Tabelle Element"};
    QString kept[3];
    for (int k = 0; k < 3; ++k)
        kept[k] = INI_FUNC_sGetString(kListSection, QString::fromLatin1(kChoice[k]), QString(), tipIni);
    if (!TIPPINI_Spielplan_Schreiben(tipIni, kListSection, 0))
        return false;
    bool ok = true;
    for (int k = 0; k < 3; ++k)
        if (!kept[k].isEmpty())
            ok = INI_SetString(kListSection, QString::fromLatin1(kChoice[k]), kept[k], tipIni) && ok;
    return ok;
}

void SPIELPLAN_Archivinformation_Anzeigen(bool& show)
{
    if (!show)
        return;
    QStringList lines{QString(),
                      QStringLiteral("Die Spielpläne werden von KelvoraIII gespeichert; so entsteht mit der Zeit ein Archiv aller Spielpläne.\r\n"),
                      QStringLiteral("Herunterladen lassen sich der aktuelle Spielplan, der Spielplan der letzten und oft auch der"),
                      QStringLiteral("Spielplan der folgenden Veranstaltung. Da sich die Prognosen täglich ändern, ist der beste"),
                      QStringLiteral("Zeitpunkt für einen Download kurz bevor ein Tipp erstellt wird.\r\n"),
                      QStringLiteral("Dieser Programmteil verwaltet nur die Spielpläne. Ein neuer Tipp wird im Hauptmenü angelegt;"),
                      QStringLiteral("dabei kommt der aktuelle Spielplan mit allen Prognosetabellen in den Tipp.")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 0), vbOKOnly, QStringLiteral("Information über die KelvoraIII-Spielpläne"), QString(), 0, 1,
                 QStringLiteral("Hinweis künftig nicht mehr anzeigen"));
    if (g_YV_iCheckboxWert == 1)
        INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan anzeigen"), QStringLiteral("0"), g_MAIN_sProgrammIni);
    show = false;
}

} // namespace fixturewindow
