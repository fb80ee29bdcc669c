// Start-up and exit: folders, version, number symbols, single instance, temporary list files.
#include "core/bettype_values.h"
#include "app/startup.h"
#include "core/program_exit.h"
#include "platform/number_symbols.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_state.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs start-up and exit inside the test process and checks what they leave behind: folders,
// paths, number symbols, the instance lock and the list files. The fixture puts a counting
// function in the place of the real program exit, so a start that ends the program comes back to
// the test and shows up as a count. Each message box is met by a responder that the test sets up
// before the call, with the expected text and the answer to give. Lock, exit function and number
// symbols belong to the whole process, so the fixture gives them back after every test.
int g_iEndeAufrufe = 0;
void countExit() { ++g_iEndeAufrufe; }

// A program folder for start-up: the shipped data, with the system information table present.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An empty table is enough to keep a start from reporting it as missing. Shipped data that
        // already has the file is left as it is.
        if (!folder.exists(QStringLiteral("INI/SysInfoTab.ini")))
            folder.writeFile(QStringLiteral("INI/SysInfoTab.ini"), QByteArray());
        // The counter lives at namespace scope and would otherwise carry the exits of the test
        // before into this one.
        g_iEndeAufrufe = 0;
        setProgramExitFunction(&countExit);
    }
    void TearDown() override
    {
        // The lock file lies in the temporary program folder, so it is released here, while the
        // folder still exists: members are destroyed only after TearDown.
        releaseInstanceLock();
        setProgramExitFunction(nullptr);
        platform::setSystemNumberSymbolsForTest({});
        platform::setNumberSymbolSwitchFailsForTest(false);
        // The decimal symbol comes first, the thousands separator second: this sets the German
        // pair again for the tests that follow.
        platform::setProcessNumberSymbols(QStringLiteral(","), QStringLiteral("."));
    }

    kvtest::TempProgramFolder folder;
};

TEST(VersionText, LastDigitsAndTwoDigitRevision)
{
    // 13.10.5 gives "3.0.05": the last digit of 13 is 3, that of 10 is 0, and the revision 5 is
    // filled up to two digits.
    struct Case { int major, minor, revision; const char* text; };
    for (const Case& f : {Case{3, 0, 70, "3.0.70"}, Case{13, 10, 5, "3.0.05"}, Case{3, 1, 7, "3.1.07"}})
        EXPECT_EQ(versionText(f.major, f.minor, f.revision), QString::fromLatin1(f.text));
}

// Components are checked in their order and only up to the first that fails; the hint
// depends on whether the controls' setup is at hand.
std::vector<QString> g_sGeprueft;
// The one component that checkComponent reports as failing; while it matches no file name, all of
// them pass.
QString g_sFehlerhaft;
bool checkComponent(const QString& sDatei, const QDate& dt)
{
    // Name and date go into one string, so a single list comparison covers the order, the file
    // names and the dates.
    g_sGeprueft.push_back(sDatei + QLatin1Char(' ') + dt.toString(QStringLiteral("dd.MM.yyyy")));
    return sDatei != g_sFehlerhaft;
}

TEST_F(StartupTest, ComponentCheckStopsAtTheFirstFailure)
{
    const QStringList alle = {"sevclb30.ocx 23.12.2016",  "sevcmd4.ocx 20.08.2015",   "sevdatagrid3.ocx 03.11.2022",
                              "sevein20.ocx 07.03.2023",  "sevimlib2.dll 13.07.2015", "sevmail32.ocx 03.02.2014",
                              "sevpopup2.dll 07.09.2015", "sevxpctl.ocx 11.12.2010"};
    // iGeprueft counts the failing component too: sevdatagrid3.ocx stands third in the list, so
    // three checks are expected and the other five must not be made.
    struct Case { const char* sFehlerhaft; int iGeprueft; bool logSetup; const char* sKey; };
    const Case cases[] = {
        {"", 8, false, nullptr},
        {"sevdatagrid3.ocx", 3, false, "KV-MSG: HINWEIS NEUINSTALLATION"},
        {"sevclb30.ocx", 1, true, "KV-MSG: HINWEIS NEUE SEVTOOLS"},
        {"sevxpctl.ocx", 8, true, "KV-MSG: HINWEIS NEUE SEVTOOLS"},
    };
    for (const Case& f : cases) {
        SCOPED_TRACE(f.sFehlerhaft);
        // The setup file stays in the folder for the remaining cases, so the cases without it have
        // to come first in the table.
        if (f.logSetup)
            folder.writeFile(QStringLiteral("sevTools/kv3setup-sevtools-2023-03-10.exe"), "x");
        g_sGeprueft.clear();
        g_sFehlerhaft = QString::fromLatin1(f.sFehlerhaft);
        kvtest::MessageBoxResponder boxes;
        if (f.sKey)
            boxes.expect(QString::fromLatin1(f.sKey));
        EXPECT_EQ(checkComponents(&checkComponent), f.sKey == nullptr);
        EXPECT_EQ(QStringList(g_sGeprueft.begin(), g_sGeprueft.end()), alle.mid(0, f.iGeprueft));
        if (f.sKey) {
            EXPECT_EQ(boxes.last().buttons, vbFehlerHinweis);
        }
    }
    // The controls are part of the program: the real check passes.
    kvtest::MessageBoxResponder boxes;
    EXPECT_TRUE(checkComponents());
}

TEST_F(StartupTest, CreatesFoldersAndSetsPaths)
{
    // This also takes away the table that SetUp provided, which is why a second box is expected
    // besides the one about the folder.
    QDir(folder.file(QStringLiteral("INI"))).removeRecursively();
    kvtest::MessageBoxResponder boxes;
    // The folder as the user finds it on this computer.
    boxes.expect(QStringLiteral("Der Ordner ") + platform::displayPath(folder.file(QStringLiteral("INI/"))) + QStringLiteral(" fehlte und wurde angelegt"))
        .expect(QStringLiteral("SysInfTab.ini"));

    ASSERT_TRUE(runStartup());

    EXPECT_EQ(g_MAIN_sProgrammVersion, QStringLiteral("3.0.70"));
    for (const char* sub : {"INI", "StandardSysteme", "ProfiSysteme", "EigenSysteme", "SEQUENZEN/02", "SEQUENZEN/03",
                            "SEQUENZEN/04", "SEQUENZEN/05", "SEQUENZEN/06"})
        EXPECT_TRUE(QDir(folder.file(QString::fromLatin1(sub))).exists()) << sub;
    const QString p = platform::programFolder();
    EXPECT_EQ(g_SYSTEM_sStandardOrdner, p + QStringLiteral("\\StandardSysteme\\"));
    EXPECT_EQ(g_SYSTEM_sProfiOrdner, p + QStringLiteral("\\ProfiSysteme\\"));
    EXPECT_EQ(g_SYSTEM_sEigenOrdner, p + QStringLiteral("\\EigenSysteme\\"));
    // Unlike the three system folders, this path is kept in upper case as a whole, including the
    // program folder in front.
    EXPECT_EQ(g_SQ_sSequenzenOrdner, (p + QStringLiteral("\\Sequenzen\\")).toUpper());
    EXPECT_EQ(g_MAIN_sProgrammIni, p + QStringLiteral("\\INI\\KelvoraIII.INI"));
    EXPECT_EQ(g_iEndeAufrufe, 0);
}

// A shared syndicate folder ~/Dropbox/KV3-TG is found; the root is its parent, so that the
// syndicate folder the calendar builds from it is that folder and not KV3-TG/KV3-TG.
TEST_F(StartupTest, TheUsersSharedSyndicateFolderIsTheSyndicateFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/Dropbox/KV3-TG/Abholung")));
    const QByteArray homeBefore = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny();
    const bool started = runStartup();
    // HOME counts for the whole process, so it is put back before the assertion, which would leave
    // the test at once if the start had failed.
    qputenv("HOME", homeBefore);
    ASSERT_TRUE(started);
    EXPECT_EQ(QDir::cleanPath(g_TG_sDropBoxPfad), QDir::cleanPath(home.path() + QStringLiteral("/Dropbox")));
    EXPECT_EQ(QDir::cleanPath(g_TG_sDesktopAufPC), QDir::cleanPath(home.path() + QStringLiteral("/Dropbox/KV3-TG/Abholung")));
    TG_Woche_Und_Quartal_Einrichten();
    EXPECT_EQ(QDir::cleanPath(g_TG_sTGOrdner), QDir::cleanPath(home.path() + QStringLiteral("/Dropbox/KV3-TG")));
}

TEST_F(StartupTest, SwitchesNumberSymbolsAndExitGivesTheUsersBack)
{
    // An English user format: "," groups thousands and "." is the decimal symbol.
    platform::setSystemNumberSymbolsForTest({QStringLiteral("."), QStringLiteral(",")});
    platform::setProcessNumberSymbols(QStringLiteral("."), QStringLiteral(","));
    kvtest::MessageBoxResponder boxes;
    ASSERT_TRUE(runStartup());

    // The user's symbols are kept apart from the program's own pair, since the exit needs them to
    // undo the switch.
    EXPECT_EQ(g_YV_sTausenderzeichenBenutzer, QStringLiteral(","));
    EXPECT_EQ(g_YV_sDezimalzeichenBenutzer, QStringLiteral("."));
    EXPECT_EQ(g_YV_sTausenderzeichen, QStringLiteral("."));
    EXPECT_EQ(g_YV_sDezimalzeichen, QStringLiteral(","));
    EXPECT_EQ(platform::processNumberSymbols(), (platform::NumberSymbols{QStringLiteral(","), QStringLiteral(".")}));

    API_Programm_Beenden();
    EXPECT_EQ(g_iEndeAufrufe, 1);
    EXPECT_EQ(platform::processNumberSymbols(), (platform::NumberSymbols{QStringLiteral("."), QStringLiteral(",")}));
}

TEST_F(StartupTest, FailedSwitchAsksWhetherToEnd)
{
    platform::setSystemNumberSymbolsForTest({QStringLiteral("."), QStringLiteral(",")});
    platform::setProcessNumberSymbols(QStringLiteral("."), QStringLiteral(","));
    platform::setNumberSymbolSwitchFailsForTest(true);
    for (const int iAnswer : {vbNo, vbYes}) {
        g_iEndeAufrufe = 0;
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Die Umstellung auf deutsche Zeichen hat nicht geklappt. Programm beenden?"), iAnswer);
        const bool logGestartet = runStartup();
        EXPECT_EQ(logGestartet, iAnswer == vbNo);
        EXPECT_EQ(g_iEndeAufrufe, iAnswer == vbYes ? 1 : 0);
        EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Tausenderpunkt/Dezimalsymbol"));
        // The separator was ',' and the forced failure leaves it so, hence the same sign twice in
        // the message.
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Tausenderpunkt war ',' und ist nun ','")));
        // Frees the lock a continued start may hold, so that the second answer is tried on a fresh
        // start.
        releaseInstanceLock();
    }
}

// A second instance: another process holding the lock is stood in for by a lock of our own.
TEST_F(StartupTest, SecondInstanceRefusedUnlessAllowed)
{
    QLockFile andere(platform::resolvePath(platform::programFolder() + QStringLiteral("/KelvoraIII.lock")));
    // A timeout of 0 makes the attempt return at once instead of waiting for a holder.
    ASSERT_TRUE(andere.tryLock(0));

    struct Case { const char* sWert; const char* sKey; int iAnswer; bool logLaeuft; };
    const Case cases[] = {
        {nullptr, "KV-MSG: START VERBIETEN", vbOK, false}, // key missing: refused
        {"0", "KV-MSG: START VERBIETEN", vbOK, false},
        {"-1", "KV-MSG: INSTANZ HINWEIS", vbYes, true},
        {"1", "KV-MSG: INSTANZ HINWEIS", vbYes, true}, // as the settings window stores it
        {"-1", "KV-MSG: INSTANZ HINWEIS", vbNo, false},
    };
    for (const Case& f : cases) {
        releaseInstanceLock(); // each case a start of its own: the answer of the one before is gone
        QString ini = QStringLiteral("[Wettart]\nLand-Kennzeichen=DE\nLandname=Deutschland\nAnzahl Spiele=13\n");
        if (f.sWert)
            ini += QStringLiteral("[ALLGEMEIN]\nMehrere Instanzen zulassen=") + QString::fromLatin1(f.sWert) + QStringLiteral("\n");
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), ini);
        g_iEndeAufrufe = 0;
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QString::fromLatin1(f.sKey), f.iAnswer);
        // On a refusal the counting exit function returns, so runStartup goes on to report false
        // and the exit count is 1; a permitted start leaves it at 0.
        EXPECT_EQ(runStartup(), f.logLaeuft) << f.sKey << " " << (f.sWert ? f.sWert : "-");
        EXPECT_EQ(g_iEndeAufrufe, f.logLaeuft ? 0 : 1);
    }
}

TEST_F(StartupTest, OnlyOneInstanceHoldsTheLock)
{
    kvtest::MessageBoxResponder boxes;
    ASSERT_TRUE(runStartup());
    // A second QLockFile on the same path competes with the first even within one process, so no
    // other program is needed here.
    QLockFile second(platform::resolvePath(platform::programFolder() + QStringLiteral("/KelvoraIII.lock")));
    EXPECT_FALSE(second.tryLock(0));
    releaseInstanceLock();
    EXPECT_TRUE(second.tryLock(0));
}

// The exit deletes "*.TRF" only in the tips folder of a loaded bet type, never in the
// current folder when no bet type is loaded yet.
TEST_F(StartupTest, ExitDeletesListFilesOnlyInTheLoadedTipsFolder)
{
    QTemporaryDir workFolder;
    const QString sVorher = QDir::currentPath();
    QDir::setCurrent(workFolder.path());
    // ASSERT_TRUE leaves only the function it stands in and needs a void return type, which this
    // lambda has.
    auto writeOutside = [](const QString& sPfad) {
        QFile f(sPfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    // A pattern "*.TRF" with no folder in front would be looked up in the current folder and would
    // hit this file.
    writeOutside(workFolder.filePath(QStringLiteral("FREMD.TRF")));
    folder.writeFile(QStringLiteral("TIPPS/DE13/TIPPREIHEN.TRF"), "x");
    folder.writeFile(QStringLiteral("TIPPS/DE13/GEWINNREIHEN.trf"), "x");
    folder.writeFile(QStringLiteral("TIPPS/DE13/MEIN.TIPP"), "x");

    // No bet type loaded: nothing is deleted anywhere.
    API_Programm_Beenden();
    EXPECT_TRUE(QFile::exists(workFolder.filePath(QStringLiteral("FREMD.TRF"))));
    EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/DE13/TIPPREIHEN.TRF")));

    // DE13 loaded: its list files go, everything else stays.
    g_WETTART_sWettartKZ = QStringLiteral("DE13");
    // The path has backslashes and upper case throughout, so the exit must first match it to the
    // real folder on disk to find the files.
    g_WETTART_sTippOrdner = (platform::programFolder() + QStringLiteral("\\TIPPS\\DE13\\")).toUpper();
    API_Programm_Beenden();
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/DE13/TIPPREIHEN.TRF")));
    // The lower-case ending shows that the pattern is matched without regard to case.
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/DE13/GEWINNREIHEN.trf")));
    EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/DE13/MEIN.TIPP")));
    EXPECT_TRUE(QFile::exists(workFolder.filePath(QStringLiteral("FREMD.TRF"))));
    EXPECT_EQ(g_iEndeAufrufe, 2);
    // The current folder is process-wide too; leaving the temporary one before it is deleted keeps
    // later tests in a folder that exists.
    QDir::setCurrent(sVorher);
}

} // namespace
