// An earlier version stored absolute folders into its own folder (the build's). After the takeover
// every dialog starts, and every save lands, in the player's folder, and nothing is lost when the
// build goes.
#include "app/program_folder_setup.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/program_exit.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/program_start.h"
#include "support/system_window_controls.h"
#include "support/tip_file_window_controls.h"
#include "support/ui_helpers.h"
#include "shell/frm3main.h"
#include "systems/frm3systemimport.h"
#include "platform/profile_file.h"
#include "tipfiles/frm3tippimport.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The keys of folders the program keeps in a bet type's user settings and in its own settings.
struct FolderKey {
    const char* file; // below the program folder
    const char* section;
    const char* key;
    const char* place; // below the earlier folder
};
const FolderKey kFolderKeys[] = {
    {"INI/USER-DE13.INI", "SYSTEMIMPORT", "Ordner Eigensysteme Speichern", "EigenSysteme/"},
    {"INI/USER-DE13.INI", "SYSTEMIMPORT", "Ordner TXT Einlesen", "EigenSysteme/Text/"},
    {"INI/USER-DE13.INI", "SYSTEMIMPORT", "Ordner CSV Speichern", "EigenSysteme/"},
    {"INI/USER-DE13.INI", "ALLGEMEIN", "Import-Ordner TXT Einlesen", "TIPPS/IMPORT/"},
    {"INI/USER-DE13.INI", "ALLGEMEIN", "Import-Ordner KV3 Speichern", "TIPPS/DE13/"},
    {"INI/USER-DE13.INI", "ALLGEMEIN", "Garantie-Ordner TIPP Einlesen", "TIPPS/DE13/"},
    {"INI/USER-DE13.INI", "ALLGEMEIN", "DF-Ordner TXT Einlesen", "TIPPS/DE13/"},
    {"INI/KelvoraIII.INI", "PDF", "Speicherort PDF-Tippliste", "TIPPS/DE13/"},
};

class EarlierSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(shipped());
        ASSERT_TRUE(kvtest::copyFolder(QStringLiteral(KV_DATA_DIR), shipped()));
        write(exeFolder() + QStringLiteral("/KelvoraIII"), "\x7f" "ELF");
    }
    void TearDown() override { kvtest::installFileDialogGuard(); }

    QString exeFolder() const { return build.path() + QStringLiteral("/KelvoraIII"); }
    QString shipped() const { return exeFolder() + QStringLiteral("/Auslieferung"); }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(bytes);
    }
    // The settings an earlier user left in the build folder: every folder key absolute into it,
    // some in the upper case the program stores, and an own system already made.
    void earlierUser()
    {
        QByteArray user = "[Prognose]\r\nKracher=75\r\n";
        for (const char* section : {"SYSTEMIMPORT", "ALLGEMEIN"}) {
            user += QByteArray("[") + section + "]\r\n";
            for (const FolderKey& k : kFolderKeys) {
                if (QLatin1String(k.file) != QLatin1String("INI/USER-DE13.INI") || qstrcmp(k.section, section) != 0)
                    continue;
                const QString path = exeFolder() + u'/' + QString::fromLatin1(k.place);
                user += QByteArray(k.key) + '=' + (k.key[0] == 'I' ? path.toUpper() : path).toUtf8() + "\r\n";
            }
        }
        write(exeFolder() + QStringLiteral("/INI/USER-DE13.INI"), user);
        write(exeFolder() + QStringLiteral("/INI/KelvoraIII.INI"),
              "[Wettart]\r\nLand-Kennzeichen=DE\r\nAnzahl Spiele=13\r\n[PDF]\r\nSpeicherort PDF-Tippliste="
                  + (exeFolder() + QStringLiteral("/TIPPS/DE13/")).toUtf8() + "\r\n");
        write(exeFolder() + QStringLiteral("/EigenSysteme/ALT.SYSTEM"), "alt");
    }
    void takeOver()
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Ihre Dateien sind umgezogen"));
        ASSERT_TRUE(app::prepareProgramFolder(shipped(), exeFolder()));
        releaseInstanceLock();
    }
    // The entry of the main window's menu `button` whose caption holds `caption`, chosen.
    static void chooseMenu(kvtest::StartedProgram& program, int button, const QString& caption)
    {
        int item = 0;
        for (int i = 1; i <= 40 && !item; ++i)
            if (QAction* a = program.mainWindow()->menuEntry(button, i); a && a->text().contains(caption))
                item = i;
        program.chooseMenu(button, item);
    }
    // "Systeme" > "Eigensysteme erstellen" with rows typed and taken into the import table.
    frm3SystemImport* importWindowWithRows(kvtest::StartedProgram& program)
    {
        using namespace systemcontrols;
        chooseMenu(program, 6, QStringLiteral("Eigensysteme erstellen"));
        auto* w = kvtest::shownWindow<frm3SystemImport>();
        if (!w) {
            ADD_FAILURE() << "no window frm3SystemImport";
            return nullptr;
        }
        txtAnzWege(*w)->setValue(2);
        kvtest::click(optTippArt(*w, 3));
        txtVorschauDateiInhalt(*w)->setPlainText(QStringLiteral("10\r\n02\r\n11\r\n"));
        kvtest::click(cmdÜbertragenInVorschauTabelle(*w));
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbOK);
        kvtest::click(cmdVorschauNachImportÜbertragen(*w));
        return w;
    }
    // Then "System speichern" under `name` in the folder the dialog starts in, as a person saves.
    // The start folder.
    QString saveOwnSystem(kvtest::StartedProgram& program, const QString& name)
    {
        using namespace systemcontrols;
        frm3SystemImport* w = importWindowWithRows(program);
        if (!w)
            return {};
        QString start;
        platform::setFileDialogResponder([&](const platform::FileDialogRequest& r) {
            start = r.startFolder;
            return platform::resolvePath(r.startFolder) + u'/' + name;
        });
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Speicherung erfolgreich"));
        kvtest::click(cmdImportSystemSpeichern(*w));
        kvtest::installFileDialogGuard();
        w->close();
        kvtest::deleteWindows(QStringLiteral("frm3SystemImport"));
        return start;
    }
    bool inPlayersFolder(const QString& path) const
    {
        return QDir::cleanPath(platform::resolvePath(path)).startsWith(folder.path() + u'/');
    }

    QTemporaryDir build;
    kvtest::TempProgramFolder folder{false};
};

} // namespace

// After the takeover no settings file names the build folder; every folder key the windows read
// means its place in the player's folder, whether the takeover rewrote it or it is still absolute
// (a file the takeover did not reach); a new own system goes there and outlives `make clean`.
TEST_F(EarlierSettings, EveryStoredFolderLeadsIntoThePlayersFolderAfterTheTakeover)
{
    earlierUser();
    takeOver();
    for (const char* rel : {"INI/USER-DE13.INI", "INI/KelvoraIII.INI"}) {
        const QByteArray bytes = folder.readFile(QString::fromLatin1(rel));
        EXPECT_FALSE(bytes.toUpper().contains(exeFolder().toUtf8().toUpper())) << rel << "\n" << bytes.toStdString();
    }
    EXPECT_EQ(folder.readFile(QStringLiteral("EigenSysteme/ALT.SYSTEM")), QByteArray("alt"));

    for (bool rewritten : {true, false}) {
        SCOPED_TRACE(rewritten ? "rewritten by the takeover" : "still absolute when read");
        if (!rewritten) {
            QFile::remove(folder.file(QStringLiteral("INI/USER-DE13.INI")));
            ASSERT_TRUE(QFile::copy(exeFolder() + QStringLiteral("/INI/USER-DE13.INI"), folder.file(QStringLiteral("INI/USER-DE13.INI"))));
        }
        for (const FolderKey& k : kFolderKeys) {
            if (!rewritten && QLatin1String(k.file) != QLatin1String("INI/USER-DE13.INI"))
                continue;
            const QString read = iniGetPath(QString::fromLatin1(k.section), QString::fromLatin1(k.key), QString(),
                                            folder.file(QString::fromLatin1(k.file)));
            // A folder not there (nothing in it came over) keeps the stored case.
            const QString meant = folder.path() + u'/' + QString::fromLatin1(k.place);
            EXPECT_EQ(platform::resolvePath(read).compare(platform::resolvePath(meant), Qt::CaseInsensitive), 0)
                << k.key << ": " << read.toStdString();
        }

        kvtest::StartedProgram program(folder);
        ASSERT_TRUE(program.started());
        const QString start = saveOwnSystem(program, rewritten ? QStringLiteral("NEU1.SYSTEM") : QStringLiteral("NEU2.SYSTEM"));
        EXPECT_TRUE(inPlayersFolder(start)) << start.toStdString();
        const QStringList mine = platform::listEntries(g_SYSTEM_sEigenOrdner, QStringLiteral("*.SYSTEM"));
        EXPECT_EQ(mine.size(), rewritten ? 2 : 3) << mine.join(u',').toStdString();
        EXPECT_EQ(platform::listEntries(exeFolder() + QStringLiteral("/EigenSysteme"), QStringLiteral("*.SYSTEM")),
                  QStringList{QStringLiteral("ALT.SYSTEM")});
        EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("SYSTEMIMPORT"), QStringLiteral("Ordner Eigensysteme Speichern"), QString(),
                                      folder.file(QStringLiteral("INI/USER-DE13.INI"))),
                  QStringLiteral("<KV3-ORDNER>\\EIGENSYSTEME\\"));
    }

    ASSERT_TRUE(QDir(build.path()).removeRecursively()); // make clean
    EXPECT_EQ(platform::listEntries(folder.file(QStringLiteral("EigenSysteme")), QStringLiteral("*.SYSTEM")).size(), 3);
}

// A folder of the version before (named with KELVORA_ORDNER, every folder key absolute into it)
// moved elsewhere: the first start stores those keys as places in the folder's new place, the
// import window lists the texts there, and a new own system goes there. A stored folder that is
// gone otherwise (elsewhere, or deleted in the program folder) opens the dialog at the program
// folder's place for its files, never in the directory the program was started from.
TEST_F(EarlierSettings, AMovedFolderOfTheVersionBeforeLeadsEveryDialogIntoItsNewPlace)
{
    QTemporaryDir places;
    const QString before = places.path() + QStringLiteral("/KV3-Daten"), after = places.path() + QStringLiteral("/Spiele/KV3");
    platform::setProgramFolder(before);
    kvtest::firstStart(shipped(), exeFolder());
    for (const FolderKey& k : kFolderKeys) {
        QDir().mkpath(before + u'/' + QString::fromLatin1(k.place));
        INI_SetString(QString::fromLatin1(k.section), QString::fromLatin1(k.key), before + u'/' + QString::fromLatin1(k.place),
                      before + u'/' + QString::fromLatin1(k.file));
    }
    write(before + QStringLiteral("/TIPPS/IMPORT/WOCHE12.TXT"), "10210\r\n");
    ASSERT_TRUE(QDir().mkpath(places.path() + QStringLiteral("/Spiele")));
    ASSERT_TRUE(QDir().rename(before, after));
    platform::setProgramFolder(after);
    platform::profileClearCache();

    {
        kvtest::StartedProgram program(shipped(), exeFolder());
        ASSERT_TRUE(program.started());
        for (const FolderKey& k : kFolderKeys) {
            const QString stored = INI_FUNC_sGetString(QString::fromLatin1(k.section), QString::fromLatin1(k.key), QString(),
                                                       after + u'/' + QString::fromLatin1(k.file));
            EXPECT_TRUE(stored.startsWith(platform::kProgramFolderPlaceholder)) << k.key << ": " << stored.toStdString();
            EXPECT_EQ(platform::resolvePath(stored).toStdString(), (after + u'/' + QString::fromLatin1(k.place)).toStdString()) << k.key;
        }
        chooseMenu(program, 1, QStringLiteral("Importieren"));
        auto* imports = kvtest::shownWindow<frm3TippImport>();
        ASSERT_NE(imports, nullptr);
        EXPECT_EQ(tipfilecontrols::gridTextdateien(*imports)->gridRowCount(), 1);
        imports->close();
        kvtest::deleteWindows(QStringLiteral("frm3TippImport"));
        const QString start = saveOwnSystem(program, QStringLiteral("NEU1.SYSTEM"));
        EXPECT_EQ(QDir::cleanPath(platform::resolvePath(start)).toStdString(), (after + QStringLiteral("/EigenSysteme")).toStdString());
    }

    struct Case { const char* name; QString stored; };
    const Case gone[] = {
        {"a folder elsewhere that is gone", places.path() + QStringLiteral("/Stick/Systeme/")},
        {"a folder of the program folder that was deleted", QStringLiteral("<KV3-ORDNER>\\EIGENSYSTEME\\MEINE\\")},
    };
    int saved = 1;
    for (const Case& c : gone) {
        SCOPED_TRACE(c.name);
        INI_SetString(QStringLiteral("SYSTEMIMPORT"), QStringLiteral("Ordner Eigensysteme Speichern"), c.stored,
                      after + QStringLiteral("/INI/USER-DE13.INI"));
        kvtest::StartedProgram program(shipped(), exeFolder());
        ASSERT_TRUE(program.started());
        const QString start = saveOwnSystem(program, QStringLiteral("NEU%1.SYSTEM").arg(++saved));
        EXPECT_EQ(QDir::cleanPath(platform::resolvePath(start)).toStdString(), (after + QStringLiteral("/EigenSysteme")).toStdString());
        EXPECT_EQ(platform::listEntries(after + QStringLiteral("/EigenSysteme"), QStringLiteral("NEU*.SYSTEM")).size(), saved);
    }
}

// The way out a folder box proposes works (here: a file lies where the folder belongs): the home is
// the example only where it can be written and is not itself the folder that failed.
TEST_F(EarlierSettings, TheFolderBoxProposesAFolderThatCanBeWritten)
{
    const QByteArray home = qgetenv("HOME");
    QTemporaryDir homes;
    write(homes.path() + QStringLiteral("/kein-ordner"), "x");
    write(homes.path() + QStringLiteral("/heim/KelvoraIII"), "x");
    write(homes.path() + QStringLiteral("/blockiert"), "x");
    struct Case { const char* name; QString home; QString folder; bool homeProposed; };
    const Case cases[] = {
        {"a home that can be written", homes.path(), homes.path() + QStringLiteral("/blockiert/KelvoraIII"), true},
        {"a home that is no folder", homes.path() + QStringLiteral("/kein-ordner"), homes.path() + QStringLiteral("/blockiert/KelvoraIII"), false},
        {"the folder in the home failed", homes.path() + QStringLiteral("/heim"), homes.path() + QStringLiteral("/heim/KelvoraIII"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("HOME", c.home.toUtf8());
        platform::setProgramFolder(c.folder);
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Ordner für Ihre Dateien ist kein Ordner"));
        EXPECT_FALSE(app::prepareProgramFolder(shipped(), QString()));
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.contains(QStringLiteral("KELVORA_ORDNER="))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("$HOME")), c.homeProposed) << text.toStdString();
    }
    qputenv("HOME", home);
    platform::setProgramFolder(QString());
}

// A folder outside the program folder that the player chooses is stored as chosen, in the letter
// case of its name, though the window takes the chosen file upper-cased.
TEST_F(EarlierSettings, AFolderChosenOutsideIsStoredAsChosen)
{
    ASSERT_TRUE(app::prepareProgramFolder(shipped(), QString()));
    releaseInstanceLock();
    QTemporaryDir outside;
    const QString chosen = outside.path() + QStringLiteral("/Meine Systeme");
    ASSERT_TRUE(QDir().mkpath(chosen));
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3SystemImport* w = importWindowWithRows(program);
    ASSERT_NE(w, nullptr);
    platform::setFileDialogResponder([&](const platform::FileDialogRequest&) { return chosen + QStringLiteral("/Reihen.txt"); });
    auto* menuButton = w->findChild<QPushButton*>(QStringLiteral("cmdImportSystemSpeichernMenue"));
    ASSERT_NE(menuButton, nullptr);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Export - Ausgabe in TXT-Format"));
        kvtest::chooseWhenShown(menuButton->menu(), menuButton->menu()->findChild<QAction*>(QStringLiteral("mnuSpeichernOhneKomma")));
        kvtest::clickAt(menuButton, QPoint(menuButton->width() / 2, menuButton->height() / 2));
        kvtest::processEvents();
    }
    kvtest::installFileDialogGuard();
    EXPECT_TRUE(QFileInfo(chosen + QStringLiteral("/REIHEN.txt")).isFile());
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("SYSTEMIMPORT"), QStringLiteral("Ordner TXT Speichern"), QString(), g_WETTART_sUserIni)
                  .toStdString(),
              (chosen + u'/').toStdString());
    w->close();
    kvtest::deleteWindows(QStringLiteral("frm3SystemImport"));
}
