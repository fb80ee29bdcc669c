// The new-bet-type window: incomplete input changes nothing, an existing bet type is never
// overwritten, and a new one is written, made current and the program ends.
#include "bettype_window_fixture.h"
#include "core/main_state.h"
#include "core/program_exit.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "shell/frm3wettartanlegen.h"
#include "shell/frm3wettarten.h"
#include "shell/window_registry.h"
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Global because the exit hook gets a function with no object to hold the count; SetUp sets it
// back to 0, so a count from one test never reaches the next.
int g_iNewTypeExits = 0;
void countNewTypeExit() { ++g_iNewTypeExits; }

class NewBetTypeWindowTest : public BetTypeWindowTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before folder and frm are used below.
        BetTypeWindowTest::SetUp();
        g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
        g_iNewTypeExits = 0;
        // An exit request now only raises the counter and returns, so a test can go on and look at
        // the files after the program would have ended.
        setProgramExitFunction(&countNewTypeExit);
        // Taken before the window is built, so a write made merely by opening it would also show
        // in the later comparisons.
        programIni = folder.readFile(QStringLiteral("INI/KelvoraIII.INI"));
        w = std::make_unique<frm3WettartAnlegen>(frm.get());
        kvtest::showWindow(w.get());
    }
    void TearDown() override
    {
        // The window goes while the counting function is still installed; only then is the
        // function taken out, so nothing later counts here.
        w.reset();
        setProgramExitFunction(nullptr);
        releaseInstanceLock();
    }

    QComboBox* codeBox() const { return kvtest::control<QComboBox>(w.get(), QStringLiteral("txtLandKZ")); }
    QLineEdit* gamesBox() const { return kvtest::control<QLineEdit>(w.get(), QStringLiteral("txtSpieleProTipp")); }
    QLineEdit* countryBox() const { return kvtest::control<QLineEdit>(w.get(), QStringLiteral("txtLand")); }
    // The window shows the file name it would create as the caption of a button, so the name can
    // be checked before anything is written.
    QString fileName() const { return kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdWettartDatei"))->text(); }
    // The window's message boxes come up during this click, so a test states the expected box
    // before calling it.
    void create() { kvtest::click(w.get(), QStringLiteral("cmdNeuanlage")); }

    // The country is set last because changing the code can fill in the country name by itself, as
    // AT does with Österreich; set earlier, the given name could be replaced, and the row with an
    // empty country would not be empty.
    void enter(const QString& sKZ, const QString& sSpiele, const QString& sLand)
    {
        codeBox()->setEditText(sKZ);
        gamesBox()->setText(sSpiele);
        countryBox()->setText(sLand);
    }

    QByteArray programIni;
    std::unique_ptr<frm3WettartAnlegen> w;
};

TEST_F(NewBetTypeWindowTest, IncompleteInputIsToldAndChangesNothing)
{
    // The master-data window offers the new bet type.
    {
        // The block ends the master-data window and its message responder before the checks on the
        // fixture's own window start.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Hinweis zu den Stammdaten"));
        frm3Wettarten stamm(frm.get());
        kvtest::showWindow(&stamm);
        EXPECT_TRUE(kvtest::control<QPushButton>(&stamm, QStringLiteral("cmdWettartNeu"))->isEnabled());
        EXPECT_TRUE(windowExists(QStringLiteral("frm3WettartAnlegen")));
    }
    // With no code and no number entered, both parts of the name stay empty; the number is not
    // padded to 00.
    EXPECT_EQ(fileName(), QStringLiteral("WETTART-.INI"));

    // Choosing DE in the list fills the country name; the code is kept upper case.
    codeBox()->setCurrentIndex(codeBox()->findText(QStringLiteral("DE")));
    EXPECT_EQ(countryBox()->text(), QStringLiteral("Deutschland"));
    codeBox()->setEditText(QStringLiteral("at"));
    EXPECT_EQ(codeBox()->currentText(), QStringLiteral("AT"));
    EXPECT_EQ(countryBox()->text(), QStringLiteral("Österreich"));
    gamesBox()->setText(QStringLiteral("7"));
    // The number takes two digits in the name: 7 games become 07.
    EXPECT_EQ(fileName(), QStringLiteral("WETTART-AT07.INI"));

    struct Fall {
        const char* kz;
        const char* games;
        const char* land;
        const char* message;
    };
    // Each row has one fault and is otherwise complete. 6 and 16 lie just outside the limits 7 and
    // 15, and an empty number gets the same message as one out of range.
    const Fall faelle[] = {
        {"IT", "13", "", "Bitte geben Sie noch ein Land/Bezeichnung ein"},
        {"IT", "6", "Italien", "Die Anzahl der Spiele muss zwischen 7 und 15 liegen"},
        {"IT", "16", "Italien", "Die Anzahl der Spiele muss zwischen 7 und 15 liegen"},
        {"IT", "", "Italien", "Die Anzahl der Spiele muss zwischen 7 und 15 liegen"},
        {"I", "13", "Italien", "Bitte geben Sie noch zwei Buchstaben für das Land an"},
        // The code names a file: nothing that leads out of the folder.
        {"..", "13", "Italien", "Bitte geben Sie noch zwei Buchstaben für das Land an"},
    };
    // The window stays open from row to row, so each row sets all three fields and nothing is left
    // over from the row before.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.message);
        enter(QString::fromUtf8(f.kz), QString::fromUtf8(f.games), QString::fromUtf8(f.land));
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QString::fromUtf8(f.message));
        create();
        EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Unvollständige Angaben"));
        EXPECT_TRUE(w->isVisible());
    }
    // These are the names that rows with 13 and 6 games would have led to.
    EXPECT_FALSE(folder.exists(QStringLiteral("INI/WETTART-IT13.INI")));
    EXPECT_FALSE(folder.exists(QStringLiteral("INI/WETTART-IT06.INI")));
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")), programIni);
    EXPECT_EQ(g_iNewTypeExits, 0);
}

TEST_F(NewBetTypeWindowTest, ExistingBetTypeIsNeverOverwritten)
{
    const QByteArray vorher = folder.readFile(QStringLiteral("INI/WETTART-DE13.INI"));
    // The country differs from the stored one, so an overwrite would show as changed bytes.
    enter(QStringLiteral("DE"), QStringLiteral("13"), QStringLiteral("Neu"));
    kvtest::MessageBoxResponder boxes;
    // No leaves the window open with its input; Yes, in the second round, closes it. Neither
    // answer touches the file, the program settings or the exit counter.
    boxes.expect(QStringLiteral("Die Wettart DE13 ist bereits vorhanden.\r\nSoll sie eingelesen werden?"), vbNo);
    create();
    EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Wettart besteht bereits"));
    EXPECT_TRUE(w->isVisible());
    // A part of the message is enough for the responder to recognise the box.
    boxes.expect(QStringLiteral("ist bereits vorhanden"), vbYes);
    create();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/WETTART-DE13.INI")), vorher);
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")), programIni);
    EXPECT_EQ(g_iNewTypeExits, 0);
}

TEST_F(NewBetTypeWindowTest, NewBetTypeIsWrittenMadeCurrentAndTheProgramEnds)
{
    enter(QStringLiteral("IT"), QStringLiteral("13"), QStringLiteral("Italien"));
    EXPECT_EQ(fileName(), QStringLiteral("WETTART-IT13.INI"));
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Eine neue Wettart wurde erfolgreich angelegt\r\nKelvora muss neu gestartet werden.\r\nKelvora wird jetzt beendet."));
    create();
    EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Neuanlage Wettart WETTART-IT13.INI"));
    // Compared as a whole, so an extra key, another order or a missing CR LF fails too.
    EXPECT_EQ(folder.readText(QStringLiteral("INI/WETTART-IT13.INI")),
              QStringLiteral("[Wettart]\r\nLand-Kennzeichen=IT\r\nLandname=Italien\r\nAnzahl Spiele=13\r\n"));
    const QString ini = folder.readText(QStringLiteral("INI/KelvoraIII.INI"));
    // Only parts are compared here, because the program settings hold other entries as well: the
    // three bet type values must arrive and the initials must survive.
    EXPECT_TRUE(ini.contains(QStringLiteral("Land-Kennzeichen=IT\r\nLandname=Italien\r\nAnzahl Spiele=13"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("Namensvorschlag Initialen-Text=KV")));
    EXPECT_EQ(g_iNewTypeExits, 1);
}

TEST_F(NewBetTypeWindowTest, SettingsThatCannotBeWrittenLeaveNoHalfBetType)
{
    // Returning 0 lets a file step proceed. Only the rename onto the program settings fails, with
    // EACCES, so the bet type's own file meets no injected fault and its absence below is not
    // caused by one.
    platform::setFileFaultForTest([](platform::FileStep step, const QString& path) {
        return step == platform::FileStep::Rename && path.contains(QStringLiteral("KelvoraIII.INI"), Qt::CaseInsensitive) ? EACCES : 0;
    });
    enter(QStringLiteral("IT"), QStringLiteral("13"), QStringLiteral("Italien"));
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("WETTART-IT13.INI konnte nicht angelegt werden"));
    create();
    // TearDown does not lift the fault, so it is removed here, right after the click; otherwise
    // later renames of the settings would fail too.
    platform::setFileFaultForTest({});
    platform::profileClearCache();
    EXPECT_FALSE(folder.exists(QStringLiteral("INI/WETTART-IT13.INI")));
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")), programIni);
    // After the failure the window stays open and no exit is asked for, since the program still
    // runs with its old bet type.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(g_iNewTypeExits, 0);
}

} // namespace
