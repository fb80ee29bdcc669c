// The window of the general random-reduction settings, offscreen.
#include "reductions/frm3zkparameter.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/program_settings_values.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"

#include <gtest/gtest.h>

using namespace kvtest;

namespace {

// Gives each test its own program folder with an empty settings file and points the global path at
// it, so the window loads from and saves to that file.
class ZkParameterWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.writeFile(QStringLiteral("INI/KelvoraIII.INI"), QByteArray());
        g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
    }
    // Reads the file anew on each call, so a text fetched before a click does not show what the
    // click saved.
    QString ini() const { return folder.readText(QStringLiteral("INI/KelvoraIII.INI")); }
    TempProgramFolder folder{false};
};

} // namespace

TEST_F(ZkParameterWindow, ShowsTheDefaultsOfAnEmptyProgramIni)
{
    frm3ZKParameter w;
    w.show();
    EXPECT_TRUE(w.optBevorzugteZufallskürzung(0)->isChecked());
    // Fields use German notation, with a dot for thousands and a comma for decimals.
    EXPECT_EQ(w.txtWPAnzDL->text(), QStringLiteral("1.000"));
    EXPECT_EQ(w.txtWPMinPrz->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w.txtWPMaxZeitGesamt->text(), QStringLiteral("00:05"));
    EXPECT_EQ(w.txtWPMaxZeitFund->text(), QStringLiteral("00:01"));
    EXPECT_TRUE(w.optWPAbdeckungsbreite(2)->isChecked());
    EXPECT_EQ(w.txtWPBevorzugteAnzTipps->text(), QStringLiteral("36"));
    EXPECT_EQ(w.txtInterneMinDIFF->text(), QStringLiteral("2"));
    EXPECT_EQ(w.txtInterneGewichtung->text(), QStringLiteral("2,00"));
    EXPECT_EQ(g_MAIN_sFensterKZ, QStringLiteral("ZK"));
    // Closing without a change closes at once.
    kvtest::click(&w, QStringLiteral("cmdBeenden"));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ZkParameterWindow, OldPresetsBecomeThePrognosisPreset)
{
    // Written before the window exists, so that loading finds the old preset 2.
    INI_SetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("WP Bevorzugte Verteilung"), 2, g_MAIN_sProgrammIni);
    frm3ZKParameter w;
    w.show();
    EXPECT_TRUE(w.optBevorzugteZufallskürzung(7)->isChecked());
    // The replacement 7 reaches the file and the global just by showing the window, with no save
    // click.
    EXPECT_TRUE(ini().contains(QStringLiteral("WP Bevorzugte Verteilung=7")));
    EXPECT_EQ(g_USER_iWPBevorzugteVerteilung, 7);
}

TEST_F(ZkParameterWindow, SavingAsksAlwaysAndWritesEveryKey)
{
    INI_SetDouble(QStringLiteral("ALLGEMEIN"), QStringLiteral("WP Mindestprozent"), 0.25, g_MAIN_sProgrammIni);
    frm3ZKParameter w;
    w.show();
    EXPECT_EQ(w.txtWPMinPrz->text(), QStringLiteral("0,25"));
    {
        MessageBoxResponder boxes;
        // Nothing has been edited, yet cmdSpeichern still asks. The boxes are listed in the order
        // they appear: the question, then the confirmation.
        boxes.expect(QStringLiteral("Sollen die geänderten Einstellungen gespeichert werden?"), vbYes)
            .expect(QStringLiteral("Die Einstellungen für die Zufallskürzung sind gespeichert."));
        kvtest::click(&w, QStringLiteral("cmdSpeichern"));
        EXPECT_EQ(boxes.boxes().front().title.trimmed(), QStringLiteral("Generelle Einstellungen"));
        EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Einstellungen speichern"));
    }
    const QString text = ini();
    // The file notation differs from the fields: 1000 has no thousands dot and the weight shown as
    // "2,00" is stored as 2, while 0,25 keeps its comma. The keys contain umlauts, hence fromUtf8
    // in the check.
    for (const char* key : {"WP Bevorzugte Verteilung=0", "WP Maximal Durchläufe=1000", "WP Mindestprozent=0,25",
                            "WP Maximalzeit Gesamtdauer=00:05", "WP Abdeckungsbreite=2", "WP Vorschlag Tippreihenanzahl=36",
                            "WP Interne Mindestdifferenz=2", "WP Interne Gewichtung=2", "WP Diff=0"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(key))) << key;
    // The loaded 0,25 untouched is no change: closing asks nothing.
    kvtest::click(&w, QStringLiteral("cmdBeenden"));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ZkParameterWindow, ClosingAfterAChangeAsksAndCancelStays)
{
    frm3ZKParameter w;
    w.show();
    // The default is 2, so choosing 3 makes a real change that closing has to ask about.
    w.optWPAbdeckungsbreite(3)->setChecked(true);
    {
        MessageBoxResponder boxes;
        // Cancel neither saves nor drops the change, which is why the second click on cmdBeenden
        // below asks the same question again.
        boxes.expect(QStringLiteral("Sollen die geänderten Einstellungen gespeichert werden?"), vbCancel);
        kvtest::click(&w, QStringLiteral("cmdBeenden"));
        EXPECT_TRUE(w.isVisible());
    }
    {
        MessageBoxResponder boxes;
        // Saving on the way out lists the question alone, without the confirmation box that
        // follows cmdSpeichern.
        boxes.expect(QStringLiteral("Sollen die geänderten Einstellungen gespeichert werden?"), vbYes);
        kvtest::click(&w, QStringLiteral("cmdBeenden"));
    }
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ini().contains(QStringLiteral("WP Abdeckungsbreite=3")));
}
