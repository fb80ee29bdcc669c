// Start-up and exit of the program.

#include "core/startup.h"
#include "widgets/text_box.h"

#include "bettypes/bettype_context.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/startup_tables.h"
#include "core/windows_helpers.h"
#include "platform/number_symbols.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "platform/shell.h"
#include "shell/frm3main.h"
#include "shell/program_settings.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLockFile>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// The program file's name: it names the settings file and the instance lock.
const QString kProgrammName = QStringLiteral("KelvoraIII");

std::unique_ptr<QLockFile>& instanzSperre()
{
    static std::unique_ptr<QLockFile> p;
    return p;
}

ProgrammEndeFunktion& endeFunktion()
{
    static ProgrammEndeFunktion f = nullptr;
    return f;
}

bool& beendenLaeuft()
{
    static bool b = false;
    return b;
}

// The 2nd and 6th character of 1000.5 formatted with "#,###.#" in the process's symbols.
void symboleLesen(QString& sTausender, QString& sDezimal)
{
    const platform::NumberSymbols sym = platform::processNumberSymbols();
    const QString s = num::FormatWith(1000.5, u"#,###.#", sym.decimal, sym.thousands);
    sTausender = s.mid(1, 1);
    sDezimal = s.mid(5, 1);
}

QString ordner(const QString& sUnterordner)
{
    return platform::programFolder() + QLatin1Char('\\') + sUnterordner + QLatin1Char('\\');
}

void ordnerAnlegen(const QString& sOrdner)
{
    if (!platform::folderExists(sOrdner))
        platform::createFolder(sOrdner);
}

// The syndicate's root folder and pick-up folder: a shared folder of the user when it exists,
// else the program folder with the desktop as pick-up folder.
void tgOrdnerSetzen()
{
    const QString sHome = platform::specialFolder(platform::SpecialFolder::Home);
    g_TG_sDropBoxPfad = sHome + QStringLiteral("Dropbox/KV3-TG/");
    g_TG_sDesktopAufPC = sHome + QStringLiteral("Dropbox/KV3-TG/Abholung/");
    if (!platform::folderExists(g_TG_sDropBoxPfad)) {
        g_TG_sDropBoxPfad = platform::programFolder() + QLatin1Char('/');
        g_TG_sDesktopAufPC = platform::programFolder() + QLatin1Char('/');
    }
    if (!platform::folderExists(g_TG_sDesktopAufPC))
        g_TG_sDesktopAufPC = platform::specialFolder(platform::SpecialFolder::Desktop);
    if (!platform::folderExists(g_TG_sDropBoxPfad))
        yvMsgBoxText(QStringLiteral("Folder not exists: g_TG_sDropBoxPfad"), vbOKOnly,
                     QStringLiteral("sDropBoxPfad Marvento-Version ohne Dropbox"));
    if (!platform::folderExists(g_TG_sDesktopAufPC))
        yvMsgBoxText(QStringLiteral("Folder not exists: g_TG_sDesktopAufPC"), vbOKOnly,
                     QStringLiteral("sDesktopAufPC Marvento-Version ohne Dropbox"));
}

} // namespace

QString MAIN_FUNC_sVersionstext(int iMajor, int iMinor, int iRevision)
{
    const QString sMajor = QString::number(iMajor), sMinor = QString::number(iMinor);
    return sMajor.right(1) + QLatin1Char('.') + sMinor.right(1) + QLatin1Char('.') + num::Format(iRevision, u"00");
}

void MAIN_Ordner_Pruefen()
{
    const QString sIni = ordner(QStringLiteral("INI"));
    if (!platform::folderExists(sIni)) {
        platform::createFolder(sIni);
        yvMsgBoxText(QStringLiteral("Der \\INI\\-Ordner fehlte und wurde angelegt"), vbOKOnly,
                     QStringLiteral("Hinweis - Installation evtl. unvollständig"));
    }
}

bool MAIN_FUNC_logEinzelinstanzPruefen()
{
    auto& sperre = instanzSperre();
    if (sperre && sperre->isLocked())
        return true;
    sperre = std::make_unique<QLockFile>(platform::resolvePath(platform::programFolder() + QLatin1Char('/') + kProgrammName +
                                                               QStringLiteral(".lock")));
    sperre->setStaleLockTime(0); // a lock is stale only when its process is gone
    if (sperre->tryLock(0))
        return true;
    // Only a lock held by a running instance counts; a lock that cannot be written at all
    // says nothing about other instances.
    const bool logAndereInstanz = sperre->error() == QLockFile::LockFailedError;
    sperre.reset();
    if (!logAndereInstanz)
        return true;

    if (INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Mehrere Instanzen zulassen"), false,
                               g_MAIN_sProgrammIni)) {
        return yvMsgBox(QStringLiteral("KV-MSG: INSTANZ HINWEIS"), vbYesNo) != vbNo;
    }
    yvMsgBox(QStringLiteral("KV-MSG: START VERBIETEN"), vbFehlerHinweis);
    return false;
}

void MAIN_Instanzsperre_Freigeben()
{
    instanzSperre().reset();
}

bool MAIN_FUNC_logKomponentenPruefen(KomponentenPruefung pfPruefen)
{
    static const struct { const char* sDatei; int iJahr, iMonat, iTag; } kKomponenten[] = {
        {"sevclb30.ocx", 2016, 12, 23},  {"sevcmd4.ocx", 2015, 8, 20},   {"sevdatagrid3.ocx", 2022, 11, 3},
        {"sevein20.ocx", 2023, 3, 7},    {"sevimlib2.dll", 2015, 7, 13}, {"sevmail32.ocx", 2014, 2, 3},
        {"sevpopup2.dll", 2015, 9, 7},   {"sevxpctl.ocx", 2010, 12, 11},
    };
    if (!pfPruefen)
        pfPruefen = &API_FUNC_logKomponenteAktuell;
    for (const auto& k : kKomponenten) {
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

bool MAIN_Starten()
{
    // 1. Version.
    const QStringList teile = QStringLiteral(KV_VERSION).split(QLatin1Char('.'));
    g_MAIN_sProgrammVersion = MAIN_FUNC_sVersionstext(teile.value(0).toInt(), teile.value(1).toInt(), teile.value(2).toInt());

    // 2. The controls must be new enough; otherwise end before anything is touched.
    if (!MAIN_FUNC_logKomponentenPruefen())
        return false;

    // 3. Number symbols of this process: "," and "." for the whole run.
    symboleLesen(g_YV_sTausenderzeichenBenutzer, g_YV_sDezimalzeichenBenutzer);
    API_FUNC_logTrennzeichen_Setzen(QStringLiteral(","), QStringLiteral("."), false);
    symboleLesen(g_YV_sTausenderzeichen, g_YV_sDezimalzeichen);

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
    widgets::TextBox::setDefaults({QColor(255, 255, 0), true, QStringLiteral("dd.mm.yyyy")});

    // 6.-7. Folders.
    MAIN_Ordner_Pruefen();
    g_SYSTEM_sStandardOrdner = ordner(QStringLiteral("StandardSysteme"));
    g_SYSTEM_sProfiOrdner = ordner(QStringLiteral("ProfiSysteme"));
    g_SYSTEM_sEigenOrdner = ordner(QStringLiteral("EigenSysteme"));
    ordnerAnlegen(g_SYSTEM_sStandardOrdner);
    ordnerAnlegen(g_SYSTEM_sProfiOrdner);
    ordnerAnlegen(g_SYSTEM_sEigenOrdner);

    // 8.
    MAIN_Tipparten_Und_Autoren_Fuellen();

    // 9. Sequence folders 02..06.
    g_SQ_sSequenzenOrdner = ordner(QStringLiteral("Sequenzen")).toUpper();
    ordnerAnlegen(g_SQ_sSequenzenOrdner);
    for (int i = 2; i <= 6; ++i)
        ordnerAnlegen(g_SQ_sSequenzenOrdner + num::Format(i, u"00") + QLatin1Char('\\'));

    // 10.
    g_MAIN_sProgrammIni = ordner(QStringLiteral("INI")) + kProgrammName + QStringLiteral(".INI");

    // 11. One instance unless the settings allow more.
    if (!MAIN_FUNC_logEinzelinstanzPruefen()) {
        API_Programm_Beenden();
        return false;
    }

    // 12.-13. Tables.
    MAIN_Vokabeltabellen_Fuellen();
    MAIN_Reihengewichte_Aufbauen();
    MAIN_SysInfoTab_Einlesen();
    MAIN_Vollsystemtreffer_Aufbauen();

    // 15. Syndicate folders.
    tgOrdnerSetzen();

    // 16.
    USER_Bevorzugte_Einstellungen_Einlesen();
    return true;
}

bool Main()
{
    if (!MAIN_Starten())
        return false;
    // 17. The main window; loading it loads the bet type.
    auto* frm = new frm3Main();
    frm->setAttribute(Qt::WA_DeleteOnClose);
    frm->show();
    frm->Form_Activate();
    return true;
}

void API_Programm_Beenden_Aufraeumen()
{
    // 1. The user's number symbols back.
    if (!g_YV_sDezimalzeichenBenutzer.isEmpty())
        API_FUNC_logTrennzeichen_Setzen(g_YV_sDezimalzeichenBenutzer, g_YV_sTausenderzeichenBenutzer, false);

    // 2. Temporary list files: only in the tips folder of a loaded bet type. Without one the
    // pattern would name the current folder, whatever that is.
    if (!g_WETTART_sTippOrdner.isEmpty() && !g_WETTART_sWettartKZ.isEmpty())
        API_FUNC_logDateien_Loeschen(g_WETTART_sTippOrdner + QStringLiteral("*.TRF"));
}

void API_Programm_Beenden()
{
    // Closing the windows below runs the main window's close event, which calls this again.
    if (beendenLaeuft())
        return;
    beendenLaeuft() = true;

    API_Programm_Beenden_Aufraeumen();
    MAIN_Instanzsperre_Freigeben();

    // 3. Unload every window.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            w->close();
    }

    // 4. End the process at once.
    if (ProgrammEndeFunktion f = endeFunktion()) {
        f();
        beendenLaeuft() = false;
        return;
    }
    std::fflush(nullptr);
    ::_exit(0);
}

void API_Programm_Beenden_EndeSetzen(ProgrammEndeFunktion pfEnde)
{
    endeFunktion() = pfEnde;
}
