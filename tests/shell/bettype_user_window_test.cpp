// The user-settings window of a bet type: an unchanged save keeps the file byte for byte, the
// tip-plan preset keeps its sum, the save question guards every way out.
#include "bettypes/tip_plan_preset.h"
#include "bettype_window_fixture.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/program_exit.h"
#include "shell/frm3main.h"
#include "shell/bettype_user_settings_frame.h"
#include "shell/bettype_user_header.h"
#include "shell/frm3wettartuser.h"
#include "shell/recent_files_frames.h"
#include "shell/window_registry.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "widgets/basic_controls.h"
#include "widgets/control_tags.h"
#include "widgets/text_box.h"
#include "widgets/window_opener.h"
#include "platform/path_resolver.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TipPlanPreset, BalancingAndUnits)
{
    using bettypes::PresetField;
    // b, z and d are the counts of banks, two-ways and three-ways going in, left is the field the
    // user has just edited, and eb, ez and ed are the counts expected after balancing.
    const struct { int b, z, d; PresetField left; int eb, ez, ed; } cases[] = {
        {1, 6, 10, PresetField::TwoWays, 1, 6, 6},    // three-ways take the rest
        {5, 2, 10, PresetField::Banks, 5, 0, 8},      // rest negative: two-ways 0, three-ways n - B
        {1, 2, 10, PresetField::ThreeWays, 1, 2, 10}, // sum already right: untouched
        {1, 2, 3, PresetField::ThreeWays, 1, 9, 3},
    };
    for (const auto& c : cases) {
        // With n = 13 the edited field keeps its value. The two-ways normally absorb the
        // difference, as in 13 - 1 - 3 = 9; if they were the edited field, the three-ways do, as
        // in 13 - 1 - 6 = 6. In the second case 13 - 5 - 10 is -2, so the two-ways become 0 and
        // the three-ways 13 - 5 = 8.
        const bettypes::PresetCounts r = bettypes::balancePreset({c.b, c.z, c.d}, c.left, 13);
        EXPECT_EQ(r.banks, c.eb);
        EXPECT_EQ(r.twoWays, c.ez);
        EXPECT_EQ(r.threeWays, c.ed);
    }
    // The singular belongs to exactly 1; a count of 0 takes the plural.
    EXPECT_EQ(bettypes::presetUnit(PresetField::Banks, 1), QStringLiteral("Bank"));
    EXPECT_EQ(bettypes::presetUnit(PresetField::Banks, 0), QStringLiteral("Bänke"));
    EXPECT_EQ(bettypes::presetUnit(PresetField::ThreeWays, 2), QStringLiteral("Dreiwege"));
}

using BetTypeUserWindowTest = BetTypeWindowTest;

TEST_F(BetTypeUserWindowTest, UnchangedSaveKeepsTheFileAndEditsAreAskedFor)
{
    EXPECT_TRUE(windowExists(QStringLiteral("frm3WettartUser")));
    // Declared before the window and therefore destroyed after it, so the responder is still there
    // while the window is being torn down.
    kvtest::MessageBoxResponder boxes;
    auto w = std::make_unique<frm3WettartUser>(frm.get());
    kvtest::showWindow(w.get());
    EXPECT_EQ(w->header()->txtSpieleProTipp()->text(), QStringLiteral("13"));
    EXPECT_FALSE(w->header()->txtMaxTippsZwischenablage()->isVisible());
    w->WETTARTUSER_UserIni_Schreiben();
    // The first write sets the baseline; writing again with nothing changed must reproduce it byte
    // for byte.
    const QByteArray einmal = folder.readFile(QStringLiteral("INI/USER-DE13.INI"));
    w->WETTARTUSER_UserIni_Schreiben();
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/USER-DE13.INI")), einmal);

    // The preset: ticking gives 1, 2 and n - 3; leaving an edited count balances the rest.
    w->settingsFrame()->chkTippplanVorschlagNeuanlageWettart()->setChecked(false);
    // The box was cleared just before, so this click ticks it whatever the settings file held.
    kvtest::click(w->settingsFrame()->chkTippplanVorschlagNeuanlageWettart());
    // The count fields are indexed 0 for banks, 1 for two-ways and 2 for three-ways; 13 games less
    // 1 bank and 2 two-ways leave 10.
    EXPECT_EQ(w->settingsFrame()->txtAnzahl(2)->text(), QStringLiteral("10"));
    EXPECT_EQ(w->settingsFrame()->lblAnzahl(0)->text(), QStringLiteral("Bank"));
    w->settingsFrame()->txtAnzahl(1)->setText(QStringLiteral("6"));
    // Setting the text from code moves no focus, so the handler for leaving the field is called
    // directly. It then balances 13 - 1 - 6 = 6 three-ways.
    w->settingsFrame()->countFieldLeft(1);
    EXPECT_EQ(w->settingsFrame()->txtAnzahl(2)->text(), QStringLiteral("6"));

    // Cancel has to leave the window open with its edits, so that the next click asks again and
    // "Ja" can still save them.
    boxes.expect(QStringLiteral("Speicherungsabfrage"), vbCancel);
    kvtest::click(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdBeenden")));
    EXPECT_TRUE(w->isVisible());
    boxes.expect(QStringLiteral("Speicherungsabfrage"), vbYes);
    kvtest::click(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdBeenden")));
    EXPECT_FALSE(w->isVisible());
    // The line end is part of the searched text, so a longer number beginning with 6 would not
    // match.
    EXPECT_TRUE(folder.readText(QStringLiteral("INI/USER-DE13.INI")).contains(QStringLiteral("Bevorzugte Anzahl Dreiwege=6\r\n")));
}

TEST_F(BetTypeUserWindowTest, PathPickersFillTheirFieldsAndLeagueFilesAreReplacedOnlyAfterTheQuestion)
{
    kvtest::MessageBoxResponder boxes;
    auto w = std::make_unique<frm3WettartUser>(frm.get());
    kvtest::showWindow(w.get());
    kvtest::FileDialogResponder dialoge;
    const QString plan = folder.file(QStringLiteral("SPIELPLAN/DE13/DE13-2024-10.INI"));
    // The answers are used up in order, one per picker click below: a plan, a cancelled dialog,
    // then a tip file.
    dialoge.answer(plan).cancel().answer(folder.file(QStringLiteral("TIPPS/DE13/Mein Tipp.TIPP")));
    // Shown as the real path.
    const QString gezeigt = plan;
    // A value unlike the picked path, so the check after the click proves that the picker replaced
    // it.
    w->fixtureListsFrame()->txtSpielplan(2)->setText(QStringLiteral("ALT"));
    kvtest::click(w.get(), QStringLiteral("txtSpielplanVorwocheSuche"));
    EXPECT_EQ(w->fixtureListsFrame()->txtSpielplan(2)->text(), gezeigt);
    kvtest::click(w.get(), QStringLiteral("txtSpielplanVorwocheSuche"));
    EXPECT_EQ(w->fixtureListsFrame()->txtSpielplan(2)->text(), gezeigt); // cancelled: kept
    kvtest::click(w.get(), QStringLiteral("txtAktuellerTippSuchen5"));
    EXPECT_EQ(w->tipHistoryFrame()->txtAktuellerTipp(5)->text(), folder.file(QStringLiteral("TIPPS/DE13/Mein Tipp.TIPP")));
    // The cancelled dialog counts as a request too. The assertion ends the test on any other
    // number, because the entries 0 and 2 are read next.
    ASSERT_EQ(dialoge.requests().size(), 3u);
    EXPECT_EQ(dialoge.requests()[0].title, QStringLiteral("Öffnen..."));
    // The filters begin with the short name of the bet type, so a picker offers the plans and tips
    // of DE13; the start folders come from the globals of the current bet type.
    EXPECT_EQ(dialoge.requests()[0].filter, QStringLiteral("DE13*.INI|DE13*.ini|"));
    EXPECT_EQ(dialoge.requests()[0].startFolder, g_WETTART_sSpielplanOrdner);
    EXPECT_EQ(dialoge.requests()[2].filter, QStringLiteral("DE13*.TIPP|*.TIPP|"));
    EXPECT_EQ(dialoge.requests()[2].startFolder, g_WETTART_sTippOrdner);

    // The standard league files replace the user's edits only after "Ja".
    const QString liga = QStringLiteral("SPIELPLAN/DEU-LIGEN/DE-1. BUNDESLIGA.TXT");
    const QByteArray standard = folder.readFile(QStringLiteral("SPIELPLAN/KV3-LIGEN/DE-1. BUNDESLIGA.TXT"));
    // With an empty standard file, a target that had merely been emptied would pass the final
    // comparison.
    ASSERT_FALSE(standard.isEmpty());
    // Content that differs from the standard, so that both outcomes can be told apart: kept after
    // "Nein", replaced after "Ja".
    folder.writeFile(liga, QByteArray("Eigener Verein\r\n"));
    boxes.expect(QStringLiteral("Einsetzen der Standarddateien von Kelvora"), vbNo);
    kvtest::click(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdOverwriteKV3Ligen")));
    EXPECT_EQ(folder.readFile(liga), QByteArray("Eigener Verein\r\n"));
    // Agreeing leads to a second question about rebuilding the short-name file and then to a
    // closing message, so three boxes are queued in this order.
    boxes.expect(QStringLiteral("Einsetzen der Standarddateien von Kelvora"), vbYes)
        .expect(QStringLiteral("Neuaufbau der persönlichen Kurznamen-Datei"), vbYes)
        .expect(QStringLiteral("Clubnamendateien wurden lt. KV3-LIGEN eingesetzt"));
    kvtest::click(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdOverwriteKV3Ligen")));
    EXPECT_EQ(folder.readFile(liga), standard);
    EXPECT_TRUE(folder.exists(QStringLiteral("SPIELPLAN/DEU-LIGEN/_DEU-Clubnamen.TXT")));
}

// The status hints of the settings, each from the status bar under the mouse and with the
// focus, and the captions of the limit headings.
TEST_F(BetTypeUserWindowTest, ControlsShowTheirHintsAndTheLimitTablesTheirHeadings)
{
    kvtest::MessageBoxResponder boxes;
    auto w = std::make_unique<frm3WettartUser>(frm.get());
    kvtest::showWindow(w.get());
    // Shared endings of the limit hints. The field name selects the beginning: Prozent or Quotex
    // gives the kind of limit, the letter is the prediction row, and the last digit is the sign, 1
    // for home win, 0 for draw and 2 for away win. So txtProzentKracherC0 speaks of the percentage
    // for an "Unentschieden".
    const char* const kracher = " bei dieser Prognoseart als Kracher (=große Überraschung)";
    const char* const bombe = " bei dieser Prognoseart als Bombe (=Sensation)";
    // Shared by the protection boxes 1 and 6 in the table; box 2 has a wording of its own.
    const char* const schutz = "Bestimmen, ob die Prognosen überschrieben werden sollen, falls der heruntergeladene Spielplan schon besteht";
    // The hints are listed without the "0," that the tag carries in front of them; the comparison
    // in the loop adds it.
    const struct {
        const char* name;
        QString hint;
    } cases[] = {
        {"txtBevorzugteAnzahlBänke", QStringLiteral("Bei der Tipp-Neuanlage soll der Tipp-Plan so viele Bänke enthalten")},
        {"txtBevorzugteAnzahlZweiwege", QStringLiteral("Bei der Tipp-Neuanlage soll der Tipp-Plan so viele Zweiwege enthalten")},
        {"txtBevorzugteAnzahlDreiwege", QStringLiteral("Bei der Tipp-Neuanlage soll der Tipp-Plan so viele Dreiwege enthalten")},
        {"chkQuotenAutomatik", QStringLiteral("Sollen die Quoten automatisch errechnet werden (aufgrund Spieleinsatz, JP Vorwoche und Anzahl Gewinner)")},
        {"txtAktuellerTippSuchen1", QStringLiteral("Einen Tipp auswählen und als aktuellen Tipp bestimmen")},
        {"txtAktuellerTippSuchen20", QStringLiteral("Einen Tipp auswählen und als aktuellen Tipp bestimmen")},
        {"txtSpielplanAktuellSuche", QStringLiteral("Spielplan laden und als aktuellen Spielplan definieren")},
        {"txtSpielplanFolgewocheSuche", QStringLiteral("Spielplan laden und als aktuellen Spielplan definieren")},
        {"txtSpielplanAktuell", QStringLiteral("Spielplan der aktuellen Woche - Dateiname incl. Speicherort")},
        {"txtSpielplanVorwoche", QStringLiteral("Spielplan der Vorwoche - Dateiname incl. Speicherort")},
        {"txtSpielplanFolgewoche", QStringLiteral("Spielplan der Folgewoche - Dateiname incl. Speicherort")},
        {"optAuslosung4", QStringLiteral("Wird diese Prognose bei einer Auslosung herangezogen (Deutschland: Amtliche Tendenzen)")},
        {"txtProzentKracherA1", QStringLiteral("Bis incl. welchem Prozentsatz gilt ein Heimsieg") + QString::fromUtf8(kracher)},
        {"txtProzentKracherC0", QStringLiteral("Bis incl. welchem Prozentsatz gilt ein Unentschieden") + QString::fromUtf8(kracher)},
        {"txtProzentBombeF2", QStringLiteral("Bis incl. welchem Prozentsatz gilt ein Auswärtssieg") + QString::fromUtf8(bombe)},
        {"txtQuotexKracherB2", QStringLiteral("Bis incl. welcher Quote gilt ein Auswärtssieg") + QString::fromUtf8(kracher)},
        {"txtQuotexBombeD1", QStringLiteral("Bis incl. welcher Quote gilt ein Heimsieg") + QString::fromUtf8(bombe)},
        {"txtQuotexBombeE0", QStringLiteral("Bis incl. welcher Quote gilt ein Unentschieden") + QString::fromUtf8(bombe)},
        {"txtStatistikBez1", QStringLiteral("Bezeichnung für den Bereich, der ausgewählt werden soll (z.B. 'Alle')")},
        {"txtStatistikBez2", QStringLiteral("Bezeichnung für den Bereich, der ausgewählt werden soll (z.B. 'Favor')")},
        {"txtStatistikBez3", QStringLiteral("Bezeichnung für den Bereich, der ausgewählt werden soll (z.B. 'Restl.')")},
        {"txtStatistikVon1", QStringLiteral("Auswertung ab dem Spiel mit der Rangfolge Nr. xxx (z.B. 1 bei Alle)")},
        {"txtStatistikVon2", QStringLiteral("Auswertung ab dem Spiel mit der Rangfolge Nr. xxx (z.B. 1 bei Favoriten)")},
        {"txtStatistikVon3", QStringLiteral("Auswertung ab dem Spiel mit der Rangfolge Nr. xxx (z.B. 8 bei den restlichen Spielen)")},
        {"txtStatistikBis1", QStringLiteral("Auswertung bis zu dem Spiel mit der Rangfolge Nr. xxx (z.B. 13 bei Alle)")},
        {"txtStatistikBis2", QStringLiteral("Auswertung bis zum Spiel mit der Rangfolge Nr. xxx (z.B. 7 bei Favoriten)")},
        {"txtStatistikBis3", QStringLiteral("Auswertung bis zum Spiel mit der Rangfolge Nr. xxx (z.B.  13 bei den restlichen Spielen)")},
        {"optSPPrüfen0", QStringLiteral("Überprüfen, ob Mannschaften im jew. Liga-Verzeichnis enthalten sind")},
        {"optSPPrüfen1", QStringLiteral("Keine überprüfung bei Mannschaftsnamen, ob diese im jew. Ligaverzeichnis gespeichert sind")},
        {"chkPrognoseSchutz1", QString::fromUtf8(schutz)},
        {"chkPrognoseSchutz2", QStringLiteral("Prognoseschutz: Angeklickt=keine Überschreibung der Prognose, sofern Spielplan schon besteht")},
        {"chkPrognoseSchutz6", QString::fromUtf8(schutz)},
    };
    QString shown;
    // The lambda keeps a reference to the local shown, so it must not stay installed beyond this
    // test.
    widgets::setHintHandler([&shown](const QString& tag) { shown = tag; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Controls are found by object name. Some names contain umlauts, so they have to be
        // converted as UTF-8.
        auto* control = w->findChild<QWidget*>(QString::fromUtf8(c.name));
        ASSERT_NE(control, nullptr);
        // Neighbouring rows can share a hint, as txtAktuellerTippSuchen1 and
        // txtAktuellerTippSuchen20 do. Without clearing, the second would pass on the text left by
        // the first even if hovering over it did nothing.
        shown.clear();
        kvtest::hover(control);
        EXPECT_EQ(shown, QStringLiteral("0,") + c.hint);
    }
    // The check of fixture inputs shows its hints under the mouse only.
    for (const char* name : {"optSPPrüfen0", "optSPPrüfen1"}) {
        // The last hover left its hint in shown, so it is emptied first; it must then still be
        // empty after the focus event.
        shown.clear();
        kvtest::focusIn(w->findChild<QWidget*>(QString::fromUtf8(name)));
        EXPECT_EQ(shown, QString()) << name;
    }
    // shown was declared after w and is destroyed before it. Taking the handler out here keeps a
    // hint raised while the window is torn down from writing to a string that no longer exists.
    widgets::setHintHandler({});
    EXPECT_EQ(kvtest::control<QPushButton>(w.get(), QStringLiteral("Command6"))->text(), QStringLiteral("Grenzwerte Prz."));
    EXPECT_EQ(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdGWQuotex"))->text(), QStringLiteral("Grenzwerte Quo."));
}

} // namespace

// The prediction kinds show their names from the start, and every row's quote limits in the
// same notation.
TEST_F(BetTypeUserWindowTest, PredictionNamesWholeAndQuoteLimitsAlike)
{
    // Whole numbers as a settings file may hold them.
    INI_SetString(QStringLiteral("Prognoseart A"), QStringLiteral("QuotexKracher 1"), QStringLiteral("5"), g_WETTART_sUserIni);
    // Both values are written before the window is created, since it reads its limits from the
    // file. Row A must then show 5 and 10 as "5,00" and "10,00", like the other rows.
    INI_SetString(QStringLiteral("Prognoseart A"), QStringLiteral("QuotexBombe 1"), QStringLiteral("10"), g_WETTART_sUserIni);
    auto w = std::make_unique<frm3WettartUser>(frm.get());
    kvtest::showWindow(w.get());
    for (const char* row : {"A", "B", "C", "D", "E", "F"}) {
        auto* name = kvtest::control<QLineEdit>(w.get(), QStringLiteral("txtPrognoseart") + QString::fromLatin1(row));
        // Measured with the font the field really uses once the window is shown; the 8 extra
        // pixels leave room around the text, so that a name is not cut off.
        EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(name->text()) + 8) << row << " " << name->text().toStdString();
        for (const char* limit : {"txtQuotexKracher", "txtQuotexBombe"}) {
            const QString text = kvtest::control<QLineEdit>(w.get(), QString::fromLatin1(limit) + QString::fromLatin1(row) + u'1')->text();
            // Anchored at both ends with exactly two decimals after the comma: "5,00" and "10,00"
            // match, while "5" or "5,0" does not.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+,\\d\\d$")).match(text).hasMatch()) << limit << row << " " << text.toStdString();
        }
    }
}

// The away-win odds field of each row of three names the mark of the row, beside its whole value.
TEST_F(BetTypeUserWindowTest, AwayWinOddsFieldsNameTheirMark)
{
    auto w = std::make_unique<frm3WettartUser>(frm.get());
    kvtest::showWindow(w.get());
    // element is the sign at the end of the field name, and unit is the text expected beside the
    // value. The rows with an empty unit are the counter-checks: odds fields of the other signs
    // and the percentage fields for sign 2 carry no mark.
    const struct {
        const char* field;
        char element;
        const char* unit;
    } cases[] = {{"txtQuotexKracher", '2', "<- Kracher"}, {"txtQuotexBombe", '2', "<- Bomben"},
                 {"txtQuotexKracher", '1', ""},           {"txtQuotexBombe", '0', ""},
                 {"txtProzentKracher", '2', ""},          {"txtProzentBombe", '2', ""}};
    // The first and the last prediction row stand for the six.
    for (const char* row : {"A", "F"})
        for (const auto& c : cases) {
            const QString name = QString::fromLatin1(c.field) + QString::fromLatin1(row) + QLatin1Char(c.element);
            // Fetched as widgets::TextBox because the unit text and the width calculation belong
            // to that class and not to QLineEdit.
            auto* box = kvtest::control<widgets::TextBox>(w.get(), name);
            EXPECT_EQ(box->unitText(), QString::fromUtf8(c.unit)) << name.toStdString();
            // Looks at the first character, which is the terminating zero for an empty unit, so
            // fields without a mark skip the width check.
            if (*c.unit) {
                // The field must hold a value of four digits and its mark side by side, so the
                // required width is computed for both together.
                EXPECT_GE(box->width(), box->widthFor(QStringLiteral("99,99"), box->unitText())) << name.toStdString();
            }
        }
}
