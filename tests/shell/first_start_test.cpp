// A fresh program folder started as a new user would: the initials notice, the general-settings
// window, a saved setting, and a second start without the notice. And the window's own rules.
#include "app/startup.h"
#include "core/main_state.h"
#include "core/program_exit.h"
#include "shell/frm3main.h"
#include "shell/frm3user.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

void keinEnde() {}

class FirstStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.installLibrarySamples();
        API_Programm_Beenden_EndeSetzen(&keinEnde);
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frm3User*>(w))
                delete w;
        frm.reset();
        MAIN_Instanzsperre_Freigeben();
        API_Programm_Beenden_EndeSetzen(nullptr);
        widgets::setOpenMode(widgets::OpenMode::Modal);
    }
    frm3Main* starten()
    {
        frm.reset();
        MAIN_Instanzsperre_Freigeben();
        EXPECT_TRUE(MAIN_Starten());
        frm = std::make_unique<frm3Main>();
        kvtest::showWindow(frm.get());
        frm->Form_Activate();
        return frm.get();
    }
    frm3User* einstellungsfenster()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* u = qobject_cast<frm3User*>(w); u && u->isVisible())
                return u;
        return nullptr;
    }

    kvtest::TempProgramFolder folder;
    kvtest::FixedClock uhr{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    std::unique_ptr<frm3Main> frm;
};

TEST_F(FirstStartTest, InitialsNoticeLeadsToTheSettingsWindowAndAfterSavingNotAgain)
{
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("KV-MSG: HINWEIS INITIALEN"));
        starten();
    }
    QPointer<frm3User> u = einstellungsfenster();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->txtLandKZ->text(), QStringLiteral("DE"));
    EXPECT_EQ(u->txtSpieleProTipp->text(), QStringLiteral("13"));
    EXPECT_TRUE(u->txtLandName->isReadOnly());
    EXPECT_EQ(u->txtInitialen->text(), QStringLiteral("INITIALEN"));
    // Missing keys show what the program uses: A-B-C, the name proposal on.
    EXPECT_TRUE(u->optGrundtippSymbole1->isChecked());
    EXPECT_TRUE(u->chkInitialen->isChecked());

    {   // No initials yet: the window stays open.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Initialen eingeben!"));
        kvtest::click(u->cmdBeenden);
        EXPECT_TRUE(u->isVisible());
    }
    kvtest::typeText(u->txtInitialen, QStringLiteral("ab-1"));
    EXPECT_EQ(u->txtInitialen->text(), QStringLiteral("AB-1"));
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Speicherungsabfrage"), vbYes);
        kvtest::click(u->cmdUserIniSpeichern);
    }
    {   // Saved: closing asks nothing (the closed window may already be gone).
        kvtest::MessageBoxResponder boxes;
        kvtest::click(u->cmdBeenden);
        EXPECT_TRUE(u.isNull() || !u->isVisible());
    }
    const QString ini = folder.readText(QStringLiteral("INI/KelvoraIII.INI"));
    EXPECT_TRUE(ini.contains(QStringLiteral("Namensvorschlag Initialen-Text=AB-1\r\n")));
    EXPECT_TRUE(ini.contains(QStringLiteral("Namensvorschlag JJJJ-WW-INITIALEN=1\r\n")));

    // The second start shows no notice and opens no window.
    kvtest::MessageBoxResponder boxes;
    frm3Main* f = starten();
    EXPECT_EQ(einstellungsfenster(), nullptr);
    EXPECT_TRUE(f->Coolbar1->isEnabled());
}

TEST_F(FirstStartTest, ChangedInputsAreAskedForAndUnchangedOnesWrittenBackUnchanged)
{
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                     QStringLiteral("[Wettart]\nLand-Kennzeichen=DE\nLandname=Deutschland\nAnzahl Spiele=13\n[ALLGEMEIN]\n"
                                    "Namensvorschlag JJJJ-WW-INITIALEN=0\nNamensvorschlag Initialen-Text=KV\nA-B-C=0\nG-A-Ü=-1\n"));
    const QByteArray vorher = folder.readFile(QStringLiteral("INI/KelvoraIII.INI"));
    kvtest::MessageBoxResponder boxes;
    starten();
    auto u = std::make_unique<frm3User>(frm.get());
    kvtest::showWindow(u.get());
    EXPECT_TRUE(u->optGrundtippSymbole2->isChecked());
    EXPECT_FALSE(u->chkInitialen->isChecked());
    u->USER_Einstellungen_Schreiben();
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")), vorher);

    kvtest::click(u->optGrundtippSymbole1);
    boxes.expect(QStringLiteral("Speicherungsabfrage"), vbCancel);
    kvtest::click(u->cmdBeenden);
    EXPECT_TRUE(u->isVisible());
    boxes.expect(QStringLiteral("Speicherungsabfrage"), vbNo);
    u->close();
    EXPECT_FALSE(u->isVisible());
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")), vorher);

    // Standard values: the defaults in the fields, nothing written.
    kvtest::showWindow(u.get());
    boxes.expect(QStringLiteral("Zurücksetzen auf die Standardwerte"), vbYes);
    kvtest::click(u->cmdStandard);
    EXPECT_EQ(u->txtInitialen->text(), QStringLiteral("INITIALEN"));
    EXPECT_TRUE(u->optGrundtippSymbole1->isChecked());
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")), vorher);
}

} // namespace
