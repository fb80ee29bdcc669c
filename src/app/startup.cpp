// Start-up of the program.

#include "app/startup.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "app/program_folder_setup.h"
#include "app/wiring.h"
#include "core/message_box.h"
#include "core/message_catalog.h"
#include "core/numbers.h"
#include "core/startup_tables.h"
#include "core/windows_helpers.h"
#include "fixtures/country_table.h"
#include "platform/file_io.h"
#include "platform/number_symbols.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "platform/shell.h"
#include "shell/frm3main.h"
#include "shell/program_settings.h"

#include <QDate>
#include <QStringList>

namespace {

// The 2nd and 6th character of 1000.5 formatted with "#,###.#" in the process's symbols.
void readSymbols(QString& sTausender, QString& sDezimal)
{
    const platform::NumberSymbols sym = platform::processNumberSymbols();
    const QString s = core::FormatWith(1000.5, u"#,###.#", sym.decimal, sym.thousands);
    sTausender = s.mid(1, 1);
    sDezimal = s.mid(5, 1);
}

QString folder(const QString& sUnterordner)
{
    return platform::programFolder() + QLatin1Char('\\') + sUnterordner + QLatin1Char('\\');
}

void createMissingFolder(const QString& sOrdner)
{
    if (!platform::folderExists(sOrdner))
        platform::createFolder(sOrdner);
}

// The syndicate's root folder and pick-up folder: a shared folder of the user when it exists,
// else the program folder with the desktop as pick-up folder. A desktop that does not exist
// (a plain Linux session) is no fault of the user's: the program folder serves instead, silently,
// without "Folder not exists: g_TG_sDropBoxPfad" ... and the like, which named program variables.
void setSyndicateFolders()
{
    const QString sHome = platform::specialFolder(platform::SpecialFolder::Home);
    // The root holds the syndicate folder "KV3-TG/" (the calendar appends it).
    g_TG_sDropBoxPfad = sHome + QStringLiteral("Dropbox/");
    g_TG_sDesktopAufPC = sHome + QStringLiteral("Dropbox/KV3-TG/Abholung/");
    if (!platform::folderExists(g_TG_sDropBoxPfad + QStringLiteral("KV3-TG/"))) {
        g_TG_sDropBoxPfad = platform::programFolder() + QLatin1Char('/');
        g_TG_sDesktopAufPC = platform::programFolder() + QLatin1Char('/');
    }
    if (!platform::folderExists(g_TG_sDesktopAufPC)) {
        const QString sDesktop = platform::specialFolder(platform::SpecialFolder::Desktop);
        g_TG_sDesktopAufPC = platform::folderExists(sDesktop) ? sDesktop : platform::programFolder() + QLatin1Char('/');
    }
    // The program writes sets of files there too: a note of renames may lead into it.
    platform::setSetJournalFolders({g_TG_sDropBoxPfad + QStringLiteral("KV3-TG")});
}

} // namespace

QString versionText(int iMajor, int iMinor, int iRevision)
{
    const QString sMajor = QString::number(iMajor), sMinor = QString::number(iMinor);
    return sMajor.right(1) + QLatin1Char('.') + sMinor.right(1) + QLatin1Char('.') + core::Format(iRevision, u"00");
}

void MAIN_Ordner_Pruefen()
{
    const QString sIni = folder(QStringLiteral("INI"));
    if (!platform::folderExists(sIni)) {
        platform::createFolder(sIni);
        // The real folder instead of the placeholder of "Der \INI\-Ordner fehlte und wurde angelegt":
        // on purpose, the user sees where it is.
        yvMsgBoxText(QStringLiteral("Der Ordner ") + platform::displayPath(sIni) + QStringLiteral(" fehlte und wurde angelegt"), vbOKOnly,
                     QStringLiteral("Hinweis - Installation evtl. unvollständig"));
    }
}

bool checkComponents(ComponentCheck pfPruefen)
{
    static const struct { const char* sDatei; int iJahr, iMonat, iTag; } kComponents[] = {
        {"sevclb30.ocx", 2016, 12, 23},  {"sevcmd4.ocx", 2015, 8, 20},   {"sevdatagrid3.ocx", 2022, 11, 3},
        {"sevein20.ocx", 2023, 3, 7},    {"sevimlib2.dll", 2015, 7, 13}, {"sevmail32.ocx", 2014, 2, 3},
        {"sevpopup2.dll", 2015, 9, 7},   {"sevxpctl.ocx", 2010, 12, 11},
    };
    if (!pfPruefen)
        pfPruefen = &API_FUNC_logKomponenteAktuell;
    for (const auto& k : kComponents) {
        if (pfPruefen(QString::fromLatin1(k.sDatei), QDate(k.iJahr, k.iMonat, k.iTag)))
            continue;
        // Only the first failing component is reported.
        const bool logSetup = platform::fileExists(platform::programFolder() +
                                                   QStringLiteral("\\sevTools\\kv3setup-sevtools-2023-03-10.exe"));
        yvMsgBox(logSetup ? QStringLiteral("KV-MSG: HINWEIS NEUE SEVTOOLS") : QStringLiteral("KV-MSG: HINWEIS NEUINSTALLATION"),
                 vbFehlerHinweis);
        return false;
    }
    return true;
}

bool runStartup()
{
    // 1. Version.
    const QStringList parts = QStringLiteral(KV_VERSION).split(QLatin1Char('.'));
    g_MAIN_sProgrammVersion = versionText(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt());

    // 2. The controls must be new enough; otherwise end before anything is touched.
    if (!checkComponents())
        return false;

    // 3. Number symbols of this process: "," and "." for the whole run.
    readSymbols(g_YV_sTausenderzeichenBenutzer, g_YV_sDezimalzeichenBenutzer);
    API_FUNC_logTrennzeichen_Setzen(QStringLiteral(","), QStringLiteral("."), false);
    readSymbols(g_YV_sTausenderzeichen, g_YV_sDezimalzeichen);

    // 4. Neither symbol switched: ask whether to go on.
    if (g_YV_sDezimalzeichen != QLatin1String(",") && g_YV_sTausenderzeichen != QLatin1String(".")) {
        QStringList z{QString(),
                      QStringLiteral("Tausenderpunkt war '") + g_YV_sTausenderzeichenBenutzer + QStringLiteral("' und ist nun '") +
                          g_YV_sTausenderzeichen + QStringLiteral("'"),
                      QStringLiteral("Dezimalsymbol war '") + g_YV_sDezimalzeichenBenutzer + QStringLiteral("' und ist nun '") +
                          g_YV_sDezimalzeichen + QStringLiteral("'"),
                      QStringLiteral("Die Umstellung auf deutsche Zeichen hat nicht geklappt. Programm beenden?")};
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo, QStringLiteral("Tausenderpunkt/Dezimalsymbol")) == vbYes) {
            API_Programm_Beenden();
            return false;
        }
    }

    // 5. Program-wide text-box defaults: yellow focus colour, select on click, German dates.
    app::wireProgram();

    // 6.-7. Folders. The stored "Tipp-Verzeichnis" and "System-Verzeichnis" of [DATEI-LADEN] are not re-based: the user settings file is not known yet.
    MAIN_Ordner_Pruefen();
    g_SYSTEM_sStandardOrdner = folder(QStringLiteral("StandardSysteme"));
    g_SYSTEM_sProfiOrdner = folder(QStringLiteral("ProfiSysteme"));
    g_SYSTEM_sEigenOrdner = folder(QStringLiteral("EigenSysteme"));
    createMissingFolder(g_SYSTEM_sStandardOrdner);
    createMissingFolder(g_SYSTEM_sProfiOrdner);
    createMissingFolder(g_SYSTEM_sEigenOrdner);

    // 8.
    fillTipKindsAndAuthors();

    // 9. Sequence folders 02..06.
    g_SQ_sSequenzenOrdner = folder(QStringLiteral("Sequenzen")).toUpper();
    createMissingFolder(g_SQ_sSequenzenOrdner);
    for (int i = 2; i <= 6; ++i)
        createMissingFolder(g_SQ_sSequenzenOrdner + core::Format(i, u"00") + QLatin1Char('\\'));

    // 10.
    g_MAIN_sProgrammIni = app::programSettingsFile();

    // 11. One instance unless the settings allow more.
    if (!checkSingleInstance()) {
        API_Programm_Beenden();
        return false;
    }

    // 12.-13. Tables.
    fillVocabularyTables();
    MAIN_Reihengewichte_Aufbauen();
    SPIELPLAN_Ländertabelle_Aufbauen();
    MAIN_SysInfoTab_Einlesen();
    MAIN_Vollsystemtreffer_Aufbauen();

    // 15. Syndicate folders.
    setSyndicateFolders();

    // 16.
    USER_Bevorzugte_Einstellungen_Einlesen();
    return true;
}

bool startProgram(const QString& shipped, const QString& earlier)
{
    // The player's folder first: everything after reads from it. An entry the read door refused
    // on the way ends the start with its message.
    platform::RefusedReads refusedReads;
    // The syndicate's folder is known before the start settles the files in it.
    setSyndicateFolders();
    return app::prepareProgramFolder(shipped, earlier) && runStartup() && !app::tellRefusedReads(refusedReads.take());
}

bool Main()
{
    if (!startProgram(platform::shippedDataFolder(), platform::executableFolder()))
        return false;
    // 17. The main window; loading it loads the bet type.
    auto* frm = new frm3Main();
    frm->setAttribute(Qt::WA_DeleteOnClose);
    frm->show();
    frm->Form_Activate();
    return true;
}

