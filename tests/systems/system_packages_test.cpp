#include "systems_fixture.h"

#include "core/ini_access.h"
#include "platform/path_resolver.h"
#include "support/system_window_controls.h"
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"
#include "systems/control_lock.h"
#include "systems/frm3systemuebersicht.h"
#include "systems/system_packages.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <zip.h>

using namespace systemstest;
using namespace systemcontrols;

namespace {

// A package of named contents, encrypted when a password is given.
void writeZip(const QString& path, const std::vector<std::pair<const char*, QByteArray>>& files, const char* password = nullptr)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, content] : files) {
        zip_source_t* src = zip_source_buffer(za, content.constData(), zip_uint64_t(content.size()), 0);
        const zip_int64_t i = zip_file_add(za, name, src, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0);
        if (password) {
            ASSERT_EQ(zip_file_set_encryption(za, zip_uint64_t(i), ZIP_EM_AES_256, password), 0);
        }
    }
    ASSERT_EQ(zip_close(za), 0);
}

} // namespace

TEST(SystemPackages, InstalledWithThePasswordOfTheSettings)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    INI_SetString("SYSTEMPAKETE", "Kennwort 7 Ränge", "geheim7", g_MAIN_sProgrammIni);
    const QByteArray system = systemBytes({1, 2}, 1, 0);
    writeZip(folder.file("ProfiSysteme/Profisysteme_01-13_Wege_7_Raenge.ZIP"),
             {{"P2-01-00.SYSTEM", system}, {"P2-01-00.GAR", QByteArray(65, '\1')}}, "geheim7");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Installation der Profisysteme von 01-13 Wege", vbYes).expect("wurden installiert");
        EXPECT_EQ(systems::SYSTEM_ZIP_Archiv_Entpacken("Profisysteme", "01-13", 7), 2);
    }
    EXPECT_EQ(folder.readFile("ProfiSysteme/P2-01-00.SYSTEM"), system);

    // A wrong password or an entry leaving the folder: nothing written.
    INI_SetString("SYSTEMPAKETE", "Kennwort 7 Ränge", "falsch", g_MAIN_sProgrammIni);
    writeZip(folder.file("StandardSysteme/Standardsysteme_14-15_Wege_7_Raenge.ZIP"), {{"S2-14-00.SYSTEM", system}}, "geheim7");
    writeZip(folder.file("StandardSysteme/Standardsysteme_01-13_Wege_4_Raenge.ZIP"), {{"../BOESE.SYSTEM", system}});
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Installation der", vbYes).expect("Installation Standardsysteme").expect("Installation der", vbYes).expect("Installation Standardsysteme");
        EXPECT_FALSE(systems::SYSTEM_ZIP_Archiv_Entpacken("Standardsysteme", "14-15", 7));
        EXPECT_FALSE(systems::SYSTEM_ZIP_Archiv_Entpacken("Standardsysteme", "01-13", 4));
    }
    EXPECT_FALSE(folder.exists("StandardSysteme/S2-14-00.SYSTEM"));
    EXPECT_FALSE(folder.exists("BOESE.SYSTEM"));

    // No answers the question: nothing unpacked.
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Installation der", vbNo);
        EXPECT_FALSE(systems::SYSTEM_ZIP_Archiv_Entpacken("Profisysteme", "01-13", 7));
    }

    // A missing archive: the message names the folder the program looks in.
    kvtest::MessageBoxResponder boxes;
    boxes.expect("ZIP-Archiv mit den Eigensysteme fehlt!");
    EXPECT_FALSE(systems::SYSTEM_ZIP_Archiv_Entpacken("Eigensysteme", "01-07", 4));
    EXPECT_TRUE(boxes.last().text.contains("_Raenge.ZIP' nicht im Ordner '" + platform::displayPath(g_SYSTEM_sEigenOrdner) + "'\r\n"))
        << boxes.last().text.toStdString();
}

// The installation the player starts puts in only where none of the archive's systems lies: a
// second one replaces no system the player changed, puts back none they deleted, and says so.
TEST(SystemPackages, AnInstallationNeverReplacesOrPutsBackAndSaysWhatItPutIn)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    const QByteArray system = systemBytes({1, 2}, 1, 0);
    writeZip(folder.file("EigenSysteme/EigenSysteme_01-07_Wege_4_Raenge.zip"),
             {{"E2-01-01.SYSTEM", system}, {"E2-01-01.GAR", QByteArray(65, '\1')}, {"E2-02-01.SYSTEM", system}});
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Installation der Eigensysteme von 01-07 Wege", vbYes).expect("Installation Eigensysteme von 01-07 Wege");
        EXPECT_EQ(systems::SYSTEM_ZIP_Archiv_Entpacken("Eigensysteme", "01-07", 4), 3);
        EXPECT_TRUE(boxes.boxes().at(0).text.endsWith("Vorhandene Systeme bleiben dabei unverändert.")) << boxes.boxes().at(0).text.toStdString();
        EXPECT_TRUE(boxes.last().text.contains("wurden installiert\r\n\r\n3 Dateien kamen in den Ordner "
                                               + platform::displayPath(g_SYSTEM_sEigenOrdner)))
            << boxes.last().text.toStdString();
    }
    folder.writeFile("EigenSysteme/E2-01-01.SYSTEM", "mein System");
    ASSERT_TRUE(QFile::remove(folder.file("EigenSysteme/E2-02-01.SYSTEM")));
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Installation der Eigensysteme", vbYes).expect("Installation Eigensysteme");
        EXPECT_EQ(systems::SYSTEM_ZIP_Archiv_Entpacken("Eigensysteme", "01-07", 4), 0);
        EXPECT_TRUE(boxes.last().text.startsWith("Es wurden keine Systeme installiert\r\n\r\nDie Systeme dieses Archivs liegen schon"))
            << boxes.last().text.toStdString();
    }
    EXPECT_EQ(folder.readFile("EigenSysteme/E2-01-01.SYSTEM"), QByteArray("mein System"));
    EXPECT_FALSE(folder.exists("EigenSysteme/E2-02-01.SYSTEM"));
}

TEST(SystemPackages, MenuMarksMissingArchivesAndTheOwnSystemMode)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    g_MAIN_sFormName = QStringLiteral("frm3Main");
    auto w = std::make_unique<frm3SystemUebersicht>();
    kvtest::showWindow(w.get());
    w->cmdSystemDrucken_DropDown();
    for (int item : {3, 4, 6, 7, 9, 10, 12})
        EXPECT_EQ(w->systemMenuItem(item)->data().toInt(), 6428) << item;
    EXPECT_EQ(w->systemMenuItem(14)->data().toInt(), 6429);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Installation ist nicht möglich");
        w->cmdSystemDrucken_ItemClick(4);
        // The folder named is the one the program looks in, as the user's file manager shows it.
        EXPECT_EQ(boxes.last().text, "Das ZIP-Archiv: ProfiSysteme_01-13_Wege_4_Raenge.zip fehlt.\r\n"
                                     "Es muss sich im Ordner '" + platform::displayPath(g_SYSTEM_sProfiOrdner) + "' befinden");
    }
    w->cmdSystemDrucken_ItemClick(15);
    EXPECT_EQ(systems::ownSystemMode(), 1);
    EXPECT_EQ(w->systemMenuItem(15)->data().toInt(), 6429);
    EXPECT_EQ(w->systemMenuItem(14)->data().toInt(), 0);
    EXPECT_EQ(chkSystemArt(*w, 4)->text(), "Eigensysteme ---");
    // An unknown mode changes no mark.
    systems::setOwnSystemMode(5);
    w->SYSTEMUEBERSICHT_Eigensystem_Anzeigemodus_Markieren();
    EXPECT_EQ(chkSystemArt(*w, 4)->text(), "Eigensysteme ---");
}

// An install item of the window asks first: the window stays free with no wait text while the
// question and the result are on the screen; a "No" unpacks nothing.
TEST(SystemPackages, TheInstallItemAsksBeforeTheWindowWaits)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    writeZip(folder.file("EigenSysteme/EigenSysteme_01-07_Wege_4_Raenge.zip"), {{"E2-01-01.SYSTEM", systemBytes({1, 2}, 1, 0)}});
    g_MAIN_sFormName = QStringLiteral("frm3Main");
    auto w = std::make_unique<frm3SystemUebersicht>();
    kvtest::showWindow(w.get());
    w->cmdSystemDrucken_DropDown();
    auto* close = w->findChild<QPushButton*>("cmdBeenden");
    auto* hint = w->findChild<QLabel*>("lblHinweisSystemDateien");
    ASSERT_TRUE(close && hint);
    int seen = 0;
    const auto free = [&] {
        ++seen;
        EXPECT_TRUE(close->isEnabled());
        EXPECT_FALSE(hint->isVisible()) << hint->text().toStdString();
    };
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Installation der Eigensysteme von 01-07 Wege", vbNo, 0, free);
        w->cmdSystemDrucken_ItemClick(12);
    }
    EXPECT_FALSE(folder.exists("EigenSysteme/E2-01-01.SYSTEM"));
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Installation der Eigensysteme von 01-07 Wege", vbYes, 0, free).expect("wurden installiert", vbOK, 0, free);
        w->cmdSystemDrucken_ItemClick(12);
    }
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(folder.exists("EigenSysteme/E2-01-01.SYSTEM"));
    EXPECT_TRUE(close->isEnabled());
}

TEST(SystemPackages, ControlLockKeepsDisabledControlsDisabled)
{
    QWidget form;
    auto* on = new QPushButton(&form);
    auto* off = new QPushButton(&form);
    off->setEnabled(false);
    SYSTEM_Steuerelemente_Sperren(&form, true);
    EXPECT_FALSE(on->isEnabled());
    SYSTEM_Steuerelemente_Sperren(&form, false);
    EXPECT_TRUE(on->isEnabled());
    EXPECT_FALSE(off->isEnabled());
}
