// A new and an imported tip after other tips, through the tip window and the import window:
// they start as after a fresh start, and a stored tip released at load takes a prognosis.
#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "platform/clipboard.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "shell/frm3main.h"
#include "systems/guarantee_file.h"
#include "systems/guarantee_run.h"
#include "systems/guarantee_state.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/tip_file_window_controls.h"
#include "support/tip_window_controls.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "tipfiles/frm3tippimport.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/tip_state.h"
#include "tipwindow/tip_file_panel.h"
#include "tools/simulation_sections.h"
#include "widgets/drop_down_button.h"
#include "support/program_folder_fixture.h"

#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class NewAndImportedTipTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        startProgram(QStringLiteral("Hinweis Tipp-Neuanlage anzeigen=0\nTipp-Plan Vorschlag Neuanlage=-1\n"
                                    "Hinweis Tipp-Bearbeitung anzeigen=0\n"));
        // The week's list is the current list on the disk: a new and an imported tip take it.
        weekFixtureList();
        platform::createFolder(g_WETTART_sSpielplanOrdner);
        const QString list = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2026-11.INI");
        ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, list, 0));
        SPIELPLAN_Aktualitätspfad_Speichern(1, list);
    }

    static QString tipPath(const QString& name) { return g_WETTART_sTippOrdner + name + QStringLiteral(".TIPP"); }
    static QString guaranteeOf(const QString& name) { return systems::guaranteeFilePath(tipPath(name)); }

    // Creates the window's rows and saves the tip with its save button; the window goes.
    static void createAndSave(frm3TippErstellung* w, const QString& name)
    {
        {
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbYes);
            kvtest::click(kvtest::cmdTippErstellen(w));
        }
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Soll der Tipp ") + name + QStringLiteral(" gespeichert werden?"), vbYes)
            .expect(QStringLiteral("Export - Ausgabe in Textdatei"), vbOK);
        kvtest::click(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"));
        ASSERT_TRUE(platform::fileExists(tipPath(name)));
        kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    }

    // A new tip of nine rows, made in the tip window and saved.
    void newTip(const QString& name)
    {
        weekFixtureList();
        frm3TippErstellung* w = openTip(name + QStringLiteral(".TIPP"));
        ASSERT_NE(w, nullptr);
        nineRowPlan(w);
        createAndSave(w, name);
    }

    // A tip with every datum of its own: notes, members' shares, basis parameters, guarantee,
    // a sign filter, a random reduction and the prognosis it was made with.
    void fullTip(const QString& name)
    {
        weekFixtureList();
        frm3TippErstellung* w = openTip(name + QStringLiteral(".TIPP"));
        ASSERT_NE(w, nullptr);
        nineRowPlan(w);
        auto* notes = kvtest::control<QPlainTextEdit>(w->tipFilePanel(), QStringLiteral("txtEigeneNotiz"));
        ASSERT_NE(notes, nullptr);
        kvtest::focusIn(notes);
        kvtest::typeText(notes, QStringLiteral("Notiz von ") + name, true, false);
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(notes, &out);
        kvtest::processEvents();
        ASSERT_EQ(g_TIPP_sNotizen, QStringLiteral("Notiz von ") + name);
        g_TIPP_sNotizenMega = QStringLiteral("Anteil A: 50%");
        g_BASISFILTER_iQuotenniveau.fill(1);
        g_BASISFILTER_iAnzTrefferJeFilterung = 7;
        g_BASISFILTER_sBasiszeilen[1] = QStringLiteral("1;2;3");
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        kvtest::click(kvtest::control<QRadioButton>(w, QStringLiteral("optPrognoseArt_1")));
        kvtest::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdPrognoseÜbertragen")));
        twosAtMostAndRandomRows(w, 1, 5);
        kvtest::click(w->cmdProgrammfunktion(0));
        for (int k = 1; k <= 7; ++k)
            g_TIPP_sGarantieProRang[k] = QStringLiteral("100,00%");
        createAndSave(w, name);
        // Its back-test and its guarantee, stored beside it as the simulation and the
        // guarantee window store them.
        const QString ini = INI_FUNC_sIniDatei(tipPath(name));
        tools::BacktestParameters span;
        span.fromYear = span.toYear = 2010;
        span.fromWeek = 1;
        span.toWeek = 5;
        ASSERT_TRUE(tools::writeParameters(span, ini));
        tools::WeekResult week{QStringLiteral("2010"), QStringLiteral("03"), 3, QString(), {0, 1, 2, 4}, {0, 100, 20, 3}, 61};
        ASSERT_TRUE(tools::writeResultLine(1, tools::resultLine(week), ini));
        g_GARANTIE_sPfad = tipPath(name);
        g_GARANTIE_iBasisSystemKZ = 0;
        g_GARANTIE_nAnzWege = 13;
        systems::GuaranteeTable table;
        ASSERT_EQ(systems::computeAndStoreGuarantee(core::noProgress(), 1, true, table), systems::RunResult::Stored);
        ASSERT_TRUE(platform::fileExists(guaranteeOf(name)));
        clock.set(kStart); // the computation's pauses moved the clock on
    }

    // Two pasted rows saved as a new tip by the import window.
    void importedTip(const QString& name)
    {
        frm3TippImport w;
        kvtest::showWindow(&w);
        platform::setClipboardText(QStringLiteral("1111111111111\r\n1111111111102\r\n"));
        kvtest::click(tipfilecontrols::cmdTextAusZwischenAblage(w));
        kvtest::click(tipfilecontrols::cmdÜbertragenInVorschauTabelle(w));
        {
            kvtest::MessageBoxResponder boxes;
            boxes.expect(QStringLiteral("Es wurden 2 Tippreihen in die Importtabelle"));
            kvtest::click(tipfilecontrols::cmdVorschauNachImportÜbertragen(w));
        }
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(tipPath(name));
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Der neue Tipp '") + name + QStringLiteral("' wurde gespeichert"));
        kvtest::click(tipfilecontrols::cmdImportTippSpeichern(w));
        ASSERT_TRUE(platform::fileExists(tipPath(name)));
        kvtest::click(tipfilecontrols::cmdBeenden(w));
    }

    // The tip's settings file line by line, its name written as "<NAME>".
    static QStringList settings(const QString& name)
    {
        platform::profileClearCache();
        QString text = QString::fromLatin1(kvtest::readWholeFile(INI_FUNC_sIniDatei(tipPath(name))).value_or(QByteArray()));
        return text.replace(name, QStringLiteral("<NAME>")).split(QStringLiteral("\r\n"));
    }

    // The lines of a section, its heading first.
    static QStringList sectionOf(const QStringList& lines, const char* heading)
    {
        QStringList out;
        for (const QString& l : lines)
            if (l == QLatin1String(heading) || (!out.isEmpty() && !l.startsWith(u'[')))
                out << l;
            else if (!out.isEmpty())
                break;
        return out;
    }

    // The lines of `got` that `fresh` does not hold, and the other way round.
    static QStringList difference(const QStringList& got, const QStringList& fresh)
    {
        QStringList d;
        for (const QString& l : got)
            if (!fresh.contains(l))
                d << QStringLiteral("+ ") + l;
        for (const QString& l : fresh)
            if (!got.contains(l))
                d << QStringLiteral("- ") + l;
        return d;
    }

    // Opens the stored tip in part sTeil with the editing hint answered Yes.
    frm3TippErstellung* openReleased(const QString& sTeil, const QString& name)
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        g_TIPP_sAktTippMitPfad = tipPath(name);
        mainWindow()->MAIN_Tippfenster_Oeffnen(sTeil, true);
        kvtest::processEvents();
        EXPECT_GE(boxes.count(), 1);
        return shownTipWindow();
    }

    static inline const QDateTime kStart{QDate(2026, 3, 14), QTime(10, 5, 0)};
    kvtest::FixedClock clock{kStart};
};

// A new tip and an imported tip made after a tip with every datum set, its back-test and its
// guarantee included, hold what the same tips hold when they are made first after the start:
// nothing of the tip before goes into them. The tip saved again keeps its own.
TEST_F(NewAndImportedTipTest, NewAndImportedTipsStartAsAfterAFreshStart)
{
    importedTip(QStringLiteral("2026-11 IMPORT-FRISCH"));
    newTip(QStringLiteral("2026-11 FRISCH"));
    const QStringList freshImport = settings(QStringLiteral("2026-11 IMPORT-FRISCH"));
    const QStringList fresh = settings(QStringLiteral("2026-11 FRISCH"));
    ASSERT_GT(fresh.size(), 10);

    ASSERT_FALSE(platform::fileExists(guaranteeOf(QStringLiteral("2026-11 FRISCH"))));
    ASSERT_FALSE(platform::fileExists(guaranteeOf(QStringLiteral("2026-11 IMPORT-FRISCH"))));

    fullTip(QStringLiteral("2026-11 VOLL"));
    const QStringList full = settings(QStringLiteral("2026-11 VOLL"));
    ASSERT_TRUE(full.contains(QStringLiteral("Notizen=Notiz von <NAME>")));
    ASSERT_TRUE(full.contains(QStringLiteral("[BREVALON]")) && full.contains(QStringLiteral("[SIMULATION]")));
    newTip(QStringLiteral("2026-11 DANACH"));
    EXPECT_EQ(difference(settings(QStringLiteral("2026-11 DANACH")), fresh), QStringList());
    EXPECT_FALSE(platform::fileExists(guaranteeOf(QStringLiteral("2026-11 DANACH"))));
    EXPECT_EQ(kvtest::readWholeFile(tipPath(QStringLiteral("2026-11 DANACH"))), kvtest::readWholeFile(tipPath(QStringLiteral("2026-11 FRISCH"))));

    fullTip(QStringLiteral("2026-11 VOLL2"));
    importedTip(QStringLiteral("2026-11 IMPORT-DANACH"));
    EXPECT_EQ(difference(settings(QStringLiteral("2026-11 IMPORT-DANACH")), freshImport), QStringList());
    EXPECT_FALSE(platform::fileExists(guaranteeOf(QStringLiteral("2026-11 IMPORT-DANACH"))));
    EXPECT_EQ(kvtest::readWholeFile(tipPath(QStringLiteral("2026-11 IMPORT-DANACH"))),
              kvtest::readWholeFile(tipPath(QStringLiteral("2026-11 IMPORT-FRISCH"))));

    // The tip itself keeps them through a save once it is opened again.
    INI_SetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen"), true, g_MAIN_sProgrammIni);
    const std::optional<QByteArray> guarantee = kvtest::readWholeFile(guaranteeOf(QStringLiteral("2026-11 VOLL")));
    frm3TippErstellung* w = openReleased(QStringLiteral("TP"), QStringLiteral("2026-11 VOLL"));
    ASSERT_NE(w, nullptr);
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbYes);
    kvtest::click(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"));
    kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    for (const char* section : {"[BREVALON]", "[SIMULATION]"})
        EXPECT_EQ(sectionOf(settings(QStringLiteral("2026-11 VOLL")), section), sectionOf(full, section));
    EXPECT_EQ(kvtest::readWholeFile(guaranteeOf(QStringLiteral("2026-11 VOLL"))), guarantee);
}

// A stored tip, made here or imported, released at load by the Yes to its editing hint (in
// the plan part or in a filter part) offers the prognosis transfer in the plan part and takes
// a prognosis.
TEST_F(NewAndImportedTipTest, AReopenedAndAnImportedTipTakeAPrognosis)
{
    newTip(QStringLiteral("2026-11 WIEDER"));
    importedTip(QStringLiteral("2026-11 IMPORTIERT"));
    INI_SetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen"), true, g_MAIN_sProgrammIni);
    for (const char* name : {"2026-11 WIEDER", "2026-11 IMPORTIERT"})
        for (const char* part : {"TP", "TZ"}) {
            SCOPED_TRACE(testing::Message() << name << " " << part);
            frm3TippErstellung* w = openReleased(QString::fromLatin1(part), QString::fromLatin1(name));
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(kvtest::cmdTippBearbeiten(w)->isHidden());
            kvtest::click(w->cmdProgrammfunktion(0));
            for (const char* control : {"chkAutomatik", "cmdPrognoseÜbertragen", "cmdGrundtippÜbertragen"}) {
                QWidget* c = kvtest::control<QWidget>(w, QString::fromUtf8(control));
                ASSERT_NE(c, nullptr) << control;
                EXPECT_FALSE(c->isHidden()) << control;
                EXPECT_TRUE(c->isEnabled()) << control;
            }
            g_PROGNOSE_iOptionNr = 0;
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbYes);
            kvtest::click(kvtest::control<QRadioButton>(w, QStringLiteral("optPrognoseArt_1")));
            kvtest::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdPrognoseÜbertragen")));
            EXPECT_EQ(g_PROGNOSE_iOptionNr, 1);
            EXPECT_EQ(g_PROGNOSE_iTabElementNr, 13);
            kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
        }
}

// The status bar names the tip the tip window shows, not the one saved last; in the main window
// the current tip of its menu, or none once no tip is left.
TEST_F(NewAndImportedTipTest, StatusBarNamesTheTipShownOrNone)
{
    newTip(QStringLiteral("2026-11 TW-001"));
    newTip(QStringLiteral("2026-11 TW-002"));
    importedTip(QStringLiteral("IMPORT36"));
    ASSERT_EQ(core::statusPanelText(4), QStringLiteral("2026-11 TW-002.TIPP"));
    INI_SetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen"), true, g_MAIN_sProgrammIni);
    const struct {
        const char* shown;
        const char* named;
    } steps[] = {{"2026-11 TW-001", "2026-11 TW-001.TIPP"}, {"IMPORT36", "IMPORT36.TIPP"}, {"2026-11 TW-002", "2026-11 TW-002.TIPP"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        ASSERT_NE(openReleased(QStringLiteral("TP"), QString::fromLatin1(step.shown)), nullptr);
        EXPECT_EQ(core::statusPanelText(4), QString::fromLatin1(step.named));
        kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    }
    // A new tip, not saved yet, is the tip shown.
    weekFixtureList();
    ASSERT_NE(openTip(QStringLiteral("2026-11 TW-003.TIPP")), nullptr);
    EXPECT_EQ(core::statusPanelText(4), QStringLiteral("2026-11 TW-003.TIPP"));
    kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));

    // The main window's current tip is the last one shown that is stored.
    mainWindow()->Form_Activate();
    EXPECT_EQ(core::statusPanelText(4), QStringLiteral("2026-11 TW-002.TIPP"));
    for (const char* name : {"2026-11 TW-001", "2026-11 TW-002", "IMPORT36"})
        ASSERT_TRUE(platform::removeFile(tipPath(QString::fromLatin1(name))));
    mainWindow()->Form_Activate();
    EXPECT_EQ(core::statusPanelText(4), QString());
}

} // namespace
