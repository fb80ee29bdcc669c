/*
 * Finds, words and installs the ZIP packages of ready-made systems, and keeps the display mode of
 * the own systems. The print menu's side comes in by item number, which a fixed table turns into
 * kind, range and ranks; the installation takes these three directly. The availability check and
 * the installation build the archive path with the same function, so they look for the same file.
 * Folders are read from global settings on each call, so these must be filled beforehand. The
 * display mode is held only in the user's INI file, with no copy in memory.
 */
#include "systems/system_packages.h"

#include "bettypes/packages.h"
#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "platform/path_resolver.h"

#include <QStringList>

namespace systems {

namespace {

// The numbers have gaps (5, 8 and 11), so an entry is found by its number, never by its position.
// Kind and range go letter for letter into the archive name, and the kind must also match the
// comparisons in packageFolder. Item 9 gives "Standardsysteme_14-15_Wege_7_Raenge.ZIP".
const PackageItem kItems[] = {
    {3, "Standardsysteme", "01-13", 4}, {4, "Profisysteme", "01-13", 4},  {6, "Standardsysteme", "01-13", 7},
    {7, "Profisysteme", "01-13", 7},    {9, "Standardsysteme", "14-15", 7}, {10, "Profisysteme", "14-15", 7},
    {12, "Eigensysteme", "01-07", 4},
};

// The archive names as the messages spell them.
QString spelledKind(const QString& sArt)
{
    // Any kind other than the first two ends as "EigenSysteme"; that holds because the only caller
    // passes kinds from kItems. The result is for display: packageFolder compares case-sensitively
    // and would not know these spellings.
    return sArt == QLatin1String("Standardsysteme") ? QStringLiteral("StandardSysteme")
         : sArt == QLatin1String("Profisysteme")    ? QStringLiteral("ProfiSysteme")
                                                    : QStringLiteral("EigenSysteme");
}

// Shared by reading and writing; with another text here, modes already stored would no longer be
// found.
const QString kModeKey = QStringLiteral("Eigensysteme-Unterordner mitanzeigen");

} // namespace

// The pointer leads into the constant table: it stays valid while the program runs and must not be
// deleted. An unknown number gives nullptr, which callers have to check.
const PackageItem* packageItem(int item)
{
    for (const PackageItem& p : kItems)
        if (p.item == item)
            return &p;
    return nullptr;
}

QString packageFolder(const QString& sArt)
{
    if (sArt == QLatin1String("Standardsysteme"))
        return g_SYSTEM_sStandardOrdner;
    if (sArt == QLatin1String("Profisysteme"))
        return g_SYSTEM_sProfiOrdner;
    if (sArt == QLatin1String("Eigensysteme"))
        return g_SYSTEM_sEigenOrdner;
    // The empty folder marks an unknown kind; the installation tests for it before it builds a
    // path.
    return QString();
}

QString packageArchive(const QString& sArt, const QString& sBereich, int iRaenge)
{
    // Nothing is put between folder and name, so the folder settings must end with their own
    // separator.
    return packageFolder(sArt) + sArt + QLatin1Char('_') + sBereich + QStringLiteral("_Wege_") + QString::number(iRaenge)
        + QStringLiteral("_Raenge.ZIP");
}

// Tests only that the archive exists, without opening it. An unknown item counts as not available.
bool packageAvailable(int item)
{
    const PackageItem* p = packageItem(item);
    return p && platform::fileExists(packageArchive(QString::fromLatin1(p->kind), QString::fromLatin1(p->range), p->ranks));
}

// Does not look whether the archive is really missing; the caller decides that, for instance with
// packageAvailable. An unknown item gives an empty text.
QString missingPackageText(int item)
{
    const PackageItem* p = packageItem(item);
    if (!p)
        return QString();
    const QString t = spelledKind(QString::fromLatin1(p->kind));
    // Not the Windows path of "Es muss sich im Ordner '\KelvoraIII\StandardSysteme' befinden" ...: the folder the program reads.
    return QStringLiteral("Das ZIP-Archiv: ") + t + QLatin1Char('_') + QString::fromLatin1(p->range) + QStringLiteral("_Wege_")
        + QString::number(p->ranks) + QStringLiteral("_Raenge.zip fehlt.\r\nEs muss sich im Ordner '")
        + platform::displayPath(packageFolder(QString::fromLatin1(p->kind))) + QStringLiteral("' befinden");
}

// An empty optional means that nothing was completed: unknown kind, missing archive, refusal or an
// error. A value is the number of files added, and 0 is also a success, with all systems already
// there, so callers must not treat 0 like the empty optional. Each outcome except the refusal has
// already been reported to the user here.
std::optional<int> SYSTEM_ZIP_Archiv_Entpacken(const QString& sArt, const QString& sBereich, int iRaenge, const std::function<void(bool)>& busy)
{
    const QString folder = packageFolder(sArt);
    if (folder.isEmpty()) {
        yvMsgBoxText(QStringLiteral("Fehler beim SYSTEM_ZIP_Archiv_Entpacken: ") + sArt, vbCritical, QStringLiteral("Programmfehler"));
        return std::nullopt;
    }
    const QString archive = packageArchive(sArt, sBereich, iRaenge);
    // Checked before the question, so that nobody agrees to an installation that has no archive to
    // read.
    if (!platform::fileExists(archive)) {
        // Not the Windows path "' nicht im Ordner '\KelvoraIII\": the folder the program reads.
        const QStringList lines{QStringLiteral("Die ") + sArt + QStringLiteral(" können nicht installiert werden, weil das ZIP-Archiv"),
                                QLatin1Char('\'') + sArt + QLatin1Char('_') + sBereich + QStringLiteral("_Wege_") + QString::number(iRaenge)
                                    + QStringLiteral("_Raenge.ZIP' nicht im Ordner '") + platform::displayPath(folder) + QLatin1Char('\''),
                                QStringLiteral("gespeichert ist.\r\n"),
                                QStringLiteral("Zu finden ist das Archiv u.a. auf der Programm-CD, Katalog-CD und im KV3-Dropbox-Bereich"),
                                QStringLiteral("Den Link zum KV3-Dropbox-Bereich finden Sie auf der Seite ")
                                    + INI_FUNC_sGetString(QStringLiteral("SYSTEMPAKETE"), QStringLiteral("Internetseite"), QString(), g_MAIN_sProgrammIni)};
        yvMsgBoxText(lines.join(QStringLiteral("\r\n")), vbOKOnly, QStringLiteral("ZIP-Archiv mit den ") + sArt + QStringLiteral(" fehlt!"));
        return std::nullopt;
    }
    const QString title = QStringLiteral("Installation der ") + sArt + QStringLiteral(" von ") + sBereich + QStringLiteral(" Wege");
    // "No" is the default button, so pressing Enter straight away installs nothing; any answer but
    // "Yes" ends here.
    if (yvMsgBoxText(QStringLiteral("Sollen die ") + sArt + QStringLiteral(" incl. den Garantieberechnungen bis zum ") + QString::number(iRaenge)
                         // Not "Evtl. vorhandene Systeme werden dabei überschrieben.": an installation never replaces.
                         + QStringLiteral(". Rang\r\ninstalliert werden? Vorhandene Systeme bleiben dabei unverändert."),
                     vbYesNo | vbDefaultButton2, title)
        != vbYes)
        return std::nullopt;
    // The 7-rank packages are encrypted; their password is a setting, never built in.
    const QString password = iRaenge >= 7 ? INI_FUNC_sGetString(QStringLiteral("SYSTEMPAKETE"), QStringLiteral("Kennwort 7 Ränge"), QString(), g_MAIN_sProgrammIni)
                                          : QString();
    QStringList added;
    // The callback may be empty. It brackets the unpacking alone, so message boxes appear outside
    // the busy state, and the early returns above never switch it on.
    if (busy)
        busy(true);
    const QString error = bettypes::installPackage(archive, folder, password, &added);
    if (busy)
        busy(false);
    const int files = int(added.size());
    const QString done = QStringLiteral("Installation ") + sArt + QStringLiteral(" von ") + sBereich + QStringLiteral(" Wege");
    // A non-empty text is the sign of failure and is shown as it came; the count is then not
    // returned.
    if (!error.isEmpty()) {
        yvMsgBoxText(error, vbOKOnly, done);
        return std::nullopt;
    }
    if (files > 0)
        yvMsgBoxText(QStringLiteral("Die ") + sArt + QStringLiteral(" von ") + sBereich + QStringLiteral(" Wege incl. den neuen Garantietabellen wurden installiert")
                         + QStringLiteral("\r\n\r\n") + QString::number(files) + QStringLiteral(" Dateien kamen in den Ordner ")
                         + platform::displayPath(folder) + QLatin1Char('.'),
                     vbOKOnly, done);
    else
        // A library that lies there already keeps every system as the player left it.
        yvMsgBoxText(QStringLiteral("Es wurden keine Systeme installiert\r\n\r\nDie Systeme dieses Archivs liegen schon im Ordner ")
                         + platform::displayPath(folder)
                         + QStringLiteral(".\r\nVorhandene Systeme werden nicht ersetzt, gelöschte nicht zurückgeholt."),
                     vbOKOnly, done);
    return files;
}

// Without a stored entry the mode is 0, the plain caption. The number is not checked: a 5 in the
// INI file is returned as 5, and ownSystemCaption then gives an empty text.
int ownSystemMode()
{
    return INI_FUNC_iGetInteger(QStringLiteral("SYSTEMAUSWAHL"), kModeKey, 0, g_WETTART_sUserIni);
}

// Stored without a range check; only 0 to 2 have a caption.
void setOwnSystemMode(int mode)
{
    INI_SetInteger(QStringLiteral("SYSTEMAUSWAHL"), kModeKey, mode, g_WETTART_sUserIni);
}

QString ownSystemCaption(int mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("Eigensysteme");
    case 1:
        return QStringLiteral("Eigensysteme ---");
    case 2:
        return QStringLiteral("Eigensysteme +++");
    default:
        return QString();
    }
}

} // namespace systems
