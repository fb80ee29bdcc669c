// The fixture-list window's commands around opening, saving, publishing and transferring a
// list, and the controls that set up its grids for the bet type.
#include "fixtures/fixtures_fixture.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/program_settings_values.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "fixtures/fixture_file.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixturewindow/frm3spielplan.h"
#include "support/fixture_window_controls.h"
#include "fixturewindow/grid_columns.h"
#include "fixturewindow/tip_transfer_frame.h"
#include "predictions/prediction_input_grids.h"
#include "predictions/prognosis_grid.h"
#include "support/fake_keyring.h"
#include "support/file_dialog_responder.h"
#include "support/ftp_server.h"
#include "support/message_box_responder.h"
#include "support/shown_box_responder.h"
#include "support/fixture_window_controls.h"
#include "support/ui_helpers.h"
#include "support/fixture_window_controls.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>

using namespace kvtest;

namespace {

class FixtureCommandsTest : public FixtureTest {
protected:
    // A list of week `week` of 2024 in the archive, recorded for `view` (0: not recorded).
    QString store(const QString& week, int view = 0, const std::function<void()>& fill = {})
    {
        fixturewindow::clearList();
        g_SPIELPLAN_sVAKennung = week + QStringLiteral("/2024");
        g_SPIELPLAN_sVABeginnDatum = QStringLiteral("02.02.2024");
        g_SPIELPLAN_sVABeginnUhrzeit = QStringLiteral("15:30");
        g_SPIELPLAN_sVAEndeDatum = QStringLiteral("04.02.2024");
        for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g) {
            g_SPIELPLAN_sHeim[g] = QStringLiteral("Heim %1").arg(g);
            g_SPIELPLAN_sGast[g] = QStringLiteral("Gast %1").arg(g);
        }
        if (fill)
            fill();
        const QString path = g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ + QStringLiteral("-SPIELPLAN-2024-") + week + QStringLiteral(".INI");
        EXPECT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, path, 0));
        if (view > 0)
            SPIELPLAN_Aktualitätspfad_Speichern(view, path);
        fixtures::g_fixtureList.reset();
        fixtures::g_prediction.reset();
        return path;
    }
    static QString key(const QString& k, const QString& file) { return INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), k, QString(), file); }
    static void closeUnsaved(frm3SpielPlan& w)
    {
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
    static void send(QWidget* w, QEvent::Type type)
    {
        QEvent e(type);
        QApplication::sendEvent(w, &e);
    }
};

} // namespace

// Captions and hints as the user meets them, before and after the mouse passed.
TEST_F(FixtureCommandsTest, CaptionsAndHintsOfTheCommands)
{
    store(QStringLiteral("05"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    auto* upload = control<QPushButton>(&w, QStringLiteral("cmdDownloadHeader"));
    ASSERT_NE(upload, nullptr);
    const QString laidOut = upload->text();
    send(upload, QEvent::Enter);
    const QString underMouse = upload->text();
    send(upload, QEvent::Leave);
    const struct {
        const char* control;
        QString caption, hint;
    } cases[] = {
        {"cmdDrucken", QStringLiteral("Drucken"), QStringLiteral("0,Alle Angaben auf dem Drucker protokollieren")},
        {"cmdSpielplanöffnen", QStringLiteral("Sp. öffnen"), QStringLiteral("0,Laden eines beliebigen Spielplans aus dem Archiv")},
        {"cmdDownloadHeader", QStringLiteral("Download vom Internet"), QString()},
        {"cmdTendenzHead", QStringLiteral("1-0-2"), QString()},
    };
    for (const auto& c : cases) {
        auto* b = control<QAbstractButton>(&w, QString::fromUtf8(c.control));
        ASSERT_NE(b, nullptr) << c.control;
        EXPECT_EQ(b->text(), c.caption) << c.control;
        if (!c.hint.isEmpty()) {
            EXPECT_EQ(widgets::tag(b), c.hint) << c.control;
        }
    }
    EXPECT_EQ(laidOut, u"Download aus Internet");
    EXPECT_EQ(underMouse, u"Upload auf den Server");
    EXPECT_EQ(control<QPushButton>(&w, QStringLiteral("cmdDrucken"))->toolTip(), u"Alle Angaben auf dem Drucker protokollieren");
    EXPECT_FALSE(control<QWidget>(&w, QStringLiteral("frameÜbertragen"))->isVisible());
    closeUnsaved(w);
}

// The draw symbol X shows in the tendency head; a 15-game DE list parts its goal rows from the
// games by a line under game 13 in each of its nine grids of games.
TEST_F(FixtureCommandsTest, TendencyHeadAndSeparatorLinesFollowTheBetType)
{
    const char* const lines[9] = {"lineGridPrognoseYV", "lineGridSpielplanSP", "lineGridTendenzen", "lineGridProzentPrognose",
                                  "lineGridQuotenPrognose", "lineGridFairProzente", "lineGridAnpfiffzeiten", "lineGridErgebnisse",
                                  "lineGridHandicap"};
    const struct {
        const char* land;
        int games;
        const char* draw;
        const char* head;
        bool separated;
    } cases[] = {{"DE", 15, "0", "1-0-2", true}, {"DE", 13, "0", "1-0-2", false}, {"FR", 15, "X", "1-X-2", false}};
    for (const auto& c : cases) {
        betTypeContext(QString::fromLatin1(c.land), c.games, QString::fromLatin1(c.draw));
        g_WETTART_iAnzHauptspiele = 13;
        store(QStringLiteral("05"), 1);
        g_SPIELPLAN_iAnsicht = 1;
        frm3SpielPlan w;
        showWindow(&w);
        EXPECT_EQ(fixturecontrols::cmdTendenzHead(w)->text(), QString::fromLatin1(c.head)) << g_WETTART_sWettartKZ.toStdString();
        for (const char* name : lines) {
            auto* line = w.findChild<QFrame*>(QString::fromLatin1(name));
            ASSERT_NE(line, nullptr) << name;
            pickTabOf(line);
            EXPECT_EQ(line->isVisibleTo(&w), c.separated) << name << " " << g_WETTART_sWettartKZ.toStdString();
        }
        if (c.separated) {
            // The line lies under row 13 of its grid.
            auto* grid = gridSpielplanSP(w);
            auto* line = w.findChild<QFrame*>(QStringLiteral("lineGridSpielplanSP"));
            EXPECT_NEAR(line->geometry().center().y(), grid->rowViewportPosition(12) + grid->rowHeight(12), 2);
        }
        closeUnsaved(w);
    }
}

// A bet type shown in the order 1-2-X has the percentage and odds columns 1, 2, X; the
// official tendencies keep 1, X, 2.
TEST_F(FixtureCommandsTest, TwelveXOrderOfThePercentageAndOddsColumns)
{
    betTypeContext(QStringLiteral("AT"), 12, QStringLiteral("X"));
    g_WETTART_log12XDarstellung = true;
    store(QStringLiteral("05"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    const auto keys = [](widgets::DataGrid* g) {
        QStringList k;
        for (int c = 1; c <= g->gridColumnCount(); ++c)
            k << g->columnKey(c).text();
        return k;
    };
    EXPECT_EQ(keys(frameProzente(w)->percentGrid()), (QStringList{"NR", "PRZ1", "PRZ2", "PRZ0"}));
    EXPECT_EQ(keys(frameProzente(w)->oddsGrid()), (QStringList{"NR", "QUO1", "QUO2", "QUO0"}));
    EXPECT_EQ(keys(frameProzente(w)->tendencyGrid()), (QStringList{"TDZ1", "TDZ0", "TDZ2"}));
    auto* odds = frameProzente(w)->oddsGrid();
    EXPECT_EQ(odds->model()->headerData(2, Qt::Horizontal).toString(), u"-2-");
    EXPECT_EQ(odds->model()->headerData(3, Qt::Horizontal).toString(), u"-X-");
    // Typed in the second column, the odds are those of the away win.
    odds->model()->setData(odds->model()->index(0, 2), QStringLiteral("4,50"), Qt::EditRole);
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvQuote[1][1][2], 4.5);
    g_WETTART_log12XDarstellung = false;
    closeUnsaved(w);
}

// A list opened while the current list is shown: already assigned elsewhere it is shown as
// such after a warning; otherwise the user decides whether it becomes the current list.
TEST_F(FixtureCommandsTest, AnOpenedListIsAssignedAsTheUserDecides)
{
    const struct {
        const char* week;   // the list chosen
        int answer;         // to the assignment question (0: none comes)
        const char* box;    // the box expected
        int view;           // the view afterwards
        const char* shown;  // the event shown afterwards
        bool current;       // the chosen list is the current list afterwards
    } cases[] = {
        {"07", 0, "ACHTUNG: Dieser Spielplan ist bereits zugeordnet!", 3, "07/2024", false},
        {"03", vbYes, "Soll diese Zuordnung durchgeführt werden?", 1, "03/2024", true},
        {"03", vbNo, "Soll diese Zuordnung durchgeführt werden?", 4, "03/2024", false},
        {"03", vbCancel, "Soll diese Zuordnung durchgeführt werden?", 1, "05/2024", false},
    };
    for (const auto& c : cases) {
        g_SPIELPLAN_sAktualitätspfad.fill(QString());
        store(QStringLiteral("03"));
        const QString previous = store(QStringLiteral("04"), 2);
        const QString current = store(QStringLiteral("05"), 1);
        const QString next = store(QStringLiteral("07"), 3);
        g_SPIELPLAN_logAktualitätAutomatisch = false;
        g_SPIELPLAN_iAnsicht = 1;
        frm3SpielPlan w;
        showWindow(&w);
        const QString chosen = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2024-") + QString::fromLatin1(c.week) + QStringLiteral(".INI");
        {
            FileDialogResponder dialogs;
            dialogs.answer(chosen);
            MessageBoxResponder boxes;
            boxes.expect(QString::fromUtf8(c.box), c.answer ? c.answer : vbOK);
            click(&w, QStringLiteral("cmdSpielplanöffnen"));
            if (c.answer == 0) {
                EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("bereits als 'Spielplan der folgenden Veranstaltung' zugeordnet")));
            }
        }
        EXPECT_EQ(g_SPIELPLAN_iAnsicht, c.view) << c.week << " " << c.answer;
        EXPECT_EQ(txtWWJJJJ(w)->text(), QString::fromLatin1(c.shown)) << c.week << " " << c.answer;
        EXPECT_EQ(SPIELPLAN_FUNC_sAktualitätspfad(1).compare(chosen, Qt::CaseInsensitive) == 0, c.current) << c.week << " " << c.answer;
        if (c.answer != vbYes) {
            // The assignment of the current, previous and next list is kept.
            EXPECT_EQ(SPIELPLAN_FUNC_sAktualitätspfad(1).compare(current, Qt::CaseInsensitive), 0);
            EXPECT_EQ(SPIELPLAN_FUNC_sAktualitätspfad(2).compare(previous, Qt::CaseInsensitive), 0);
            EXPECT_EQ(SPIELPLAN_FUNC_sAktualitätspfad(3).compare(next, Qt::CaseInsensitive), 0);
        }
        closeUnsaved(w);
    }
}

// The switch to the archive opens the chosen list as an archived list without asking.
TEST_F(FixtureCommandsTest, TheArchiveSwitchOpensTheListAsArchived)
{
    store(QStringLiteral("03"));
    const QString current = store(QStringLiteral("05"), 1);
    g_SPIELPLAN_logAktualitätAutomatisch = false;
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    {
        FileDialogResponder dialogs;
        dialogs.answer(g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2024-03.INI"));
        MessageBoxResponder boxes;
        click(&w, QStringLiteral("cmdSpielplanWechsel_4"));
    }
    EXPECT_EQ(g_SPIELPLAN_iAnsicht, 4);
    EXPECT_EQ(txtWWJJJJ(w)->text(), u"03/2024");
    EXPECT_EQ(SPIELPLAN_FUNC_sAktualitätspfad(1).compare(current, Qt::CaseInsensitive), 0);
    {
        FileDialogResponder dialogs;
        dialogs.cancel();
        MessageBoxResponder boxes;
        click(&w, QStringLiteral("cmdSpielplanWechsel_1"));
        click(&w, QStringLiteral("cmdSpielplanWechsel_4"));
    }
    // Cancelled: the current list stays shown as the current list.
    EXPECT_EQ(g_SPIELPLAN_iAnsicht, 1);
    EXPECT_EQ(txtWWJJJJ(w)->text(), u"05/2024");
    closeUnsaved(w);
}

// Escape on the upload question after a save answers "Nein": the list is saved and nothing is
// uploaded.
TEST_F(FixtureCommandsTest, EscapeOnTheUploadQuestionUploadsNothing)
{
    INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Datenservice wird angeboten"), QStringLiteral("1"), g_WETTART_sWettartIni);
    const QString path = store(QStringLiteral("05"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    gridSpielplanSP(w)->model()->setData(
        gridSpielplanSP(w)->model()->index(0, gridSpielplanSP(w)->columnNumber(fixturewindow::columns::kHeim) - 1), QStringLiteral("Neu"),
        Qt::EditRole);
    {
        kvtest::ShownBoxResponder shown;
        shown.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), QStringLiteral("cmdJa"))
            .expect(QStringLiteral("Spielplan-Upload"), kvtest::ShownBoxResponder::kEscape)
            .allowAny(); // the saved-list notice
        fixturecontrols::cmdSpielplanspeichern(w)->item(1)->trigger();
        kvtest::processEvents();
        ASSERT_GE(shown.answers().size(), 2u);
        EXPECT_EQ(shown.answers()[1], vbNo);
        // Yes would have tried the upload and told that no server is set up.
        EXPECT_FALSE(shown.texts().join(u'\n').contains(QStringLiteral("kein Server eingerichtet")));
    }
    EXPECT_EQ(key(QStringLiteral("Heim"), path).section(u';', 1, 1), u"Neu");
    closeUnsaved(w);
}

// Saving a list of the week without results offers the upload; the handicaps of its games
// become the list's message. Only lists of the current, previous or next event of a bet type
// with data service are offered, and only while no result is in.
TEST_F(FixtureCommandsTest, SavingAListWithoutResultsOffersTheUpload)
{
    const struct {
        bool dataService;
        int view;
        bool result;
        bool offered;
    } cases[] = {{true, 1, false, true}, {true, 3, false, true}, {true, 4, false, false}, {true, 1, true, false}, {false, 1, false, false}};
    for (const auto& c : cases) {
        for (int v = 1; v <= 4; ++v)
            SPIELPLAN_Aktualitätspfad_Speichern(v, QString());
        INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Datenservice wird angeboten"), c.dataService ? QStringLiteral("1") : QStringLiteral("0"),
                      g_WETTART_sWettartIni);
        const QString path = store(QStringLiteral("05"), c.view, [&] {
            g_SPIELPLAN_sTorErgebnisHCP[2] = QStringLiteral("1:0");
            g_SPIELPLAN_sTotoKZHCP[2] = QStringLiteral("1");
            if (c.result)
                g_SPIELPLAN_sTotoKZ[6] = QStringLiteral("2"), g_SPIELPLAN_sTorErgebnis[6] = QStringLiteral("0:1");
        });
        g_SPIELPLAN_iAnsicht = c.view;
        frm3SpielPlan w;
        showWindow(&w);
        gridSpielplanSP(w)->model()->setData(
            gridSpielplanSP(w)->model()->index(0, gridSpielplanSP(w)->columnNumber(fixturewindow::columns::kHeim) - 1), QStringLiteral("Neu"),
            Qt::EditRole);
        {
            MessageBoxResponder boxes;
            boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), vbYes);
            if (c.offered) {
                boxes.expect(QStringLiteral("Soll dieser Spielplan auf die Server hochgeladen werden?"), vbYes)
                    .expect(QStringLiteral("Für das Hochladen der Spielpläne ist kein Server eingerichtet."));
            }
            boxes.relaxed().allowAny(vbOK); // the saved-list notice
            fixturecontrols::cmdSpielplanspeichern(w)->item(1)->trigger();
            EXPECT_EQ(boxes.saw(QStringLiteral("Soll dieser Spielplan auf die Server hochgeladen werden?")), c.offered) << c.view;
        }
        EXPECT_EQ(key(QStringLiteral("Heim"), path).section(u';', 1, 1), u"Neu") << c.view;
        if (c.offered) {
            EXPECT_EQ(key(QStringLiteral("INFO-Titel"), path), u"HINWEIS: Ein Spiel mit Handicap-Vorgabe!");
            EXPECT_TRUE(key(QStringLiteral("INFO-Text"), path).contains(QStringLiteral("Spiel  2: Heim 2 - Gast 2  (Handicap 1:0)")));
        } else {
            EXPECT_TRUE(key(QStringLiteral("INFO-Titel"), path).isEmpty()) << c.view;
        }
        // The message of the list is not asked about here.
        g_SPIELPLAN_sInfoTitel.clear();
        closeUnsaved(w);
    }
}

// A click on the fixture frame dates the prognosis to the begin of the event and stores the list.
TEST_F(FixtureCommandsTest, AClickOnTheFixtureFrameDatesThePrognosisToTheBegin)
{
    const QString path = store(QStringLiteral("05"), 1);
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("PROGNOSE DATUM"), QStringLiteral("28.01.2024"), path);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    ASSERT_EQ(lblPrognoseVomDatum(w)->text(), u"28.01.2024");
    {
        MessageBoxResponder boxes;
        clickAt(frameSpielPlan(w), QPoint(frameSpielPlan(w)->width() - 4, frameSpielPlan(w)->height() - 4));
    }
    EXPECT_EQ(key(QStringLiteral("PROGNOSE DATUM"), path), u"02.02.2024");
    EXPECT_EQ(lblPrognoseVomDatum(w)->text(), u"02.02.2024");
    {
        // Stored: closing asks nothing.
        MessageBoxResponder boxes;
        w.hide();
    }
}

// While the list is transferred, the tips found take the place of the prognosis.
TEST_F(FixtureCommandsTest, TheTransferShowsTheTipsOfTheEventInPlaceOfThePrognosis)
{
    store(QStringLiteral("05"), 1);
    g_WETTART_sTippOrdner = g_WETTART_sSpielplanOrdner + QStringLiteral("TIPPS\\");
    platform::createFolder(g_WETTART_sTippOrdner);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    auto* frame = w.findChild<fixturewindow::TipTransferFrame*>(QStringLiteral("frameÜbertragen"));
    auto* prognosis = control<QWidget>(&w, QStringLiteral("framePrognose"));
    ASSERT_NE(frame, nullptr);
    const struct {
        const char* week; // of the tip MEIN
        const char* box;
        QStringList listed;
        QString affected;
    } cases[] = {
        {"04/2024", "Keine Aktualisierung möglich", {}, QStringLiteral("Es sind keine relevanten Tipps für die angezeigte Veranstaltung 05/2024 vorhanden.")},
        {"05/2024", "Übertragung an relevante Tipps", {QStringLiteral("MEIN.TIPP")},
         QStringLiteral("Die hier aufgelisteten Tipp- Dateien wurden alle für die angezeigte Veranstaltung 05/2024 erstellt.")},
    };
    QFile f(platform::resolvePath(g_WETTART_sTippOrdner + QStringLiteral("MEIN.TIPP")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    for (const auto& c : cases) {
        INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Woche/Jahr"), QString::fromLatin1(c.week),
                      g_WETTART_sTippOrdner + QStringLiteral("MEIN.INI"));
        {
            MessageBoxResponder boxes;
            boxes.expect(QString::fromUtf8(c.box), vbNo);
            click(&w, QStringLiteral("cmdÜbertragen"));
        }
        EXPECT_EQ(frame->listedTips(), c.listed) << c.week;
        EXPECT_EQ(frame->affectedText(), c.affected);
        // Afterwards the prognosis is back.
        EXPECT_FALSE(frame->isVisible());
        EXPECT_TRUE(prognosis->isVisible());
    }
    closeUnsaved(w);
}

// Opening the window says nothing about the odds-level tables, whatever the bet-type file
// holds: tables too short to rate are told once, by the run that built them.
TEST_F(FixtureCommandsTest, OpeningTheWindowSaysNothingAboutTheOddsLevelTables)
{
    enum Tables { None, Short, Complete };
    const struct {
        const char* land;
        int games;
        Tables tables;
    } cases[] = {{"DE", 13, None}, {"DE", 13, Short}, {"DE", 13, Complete}, {"FR", 15, None}};
    for (const auto& c : cases) {
        betTypeContext(QString::fromLatin1(c.land), c.games);
        iniDeleteKey(QStringLiteral("SPIEL-PLAN"), QStringLiteral("QUOTEN-NIVEAU RANG 4"), g_WETTART_sWettartIni);
        if (c.tables == Complete)
            currentBetTypeFile();
        if (c.tables == Short)
            INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("QUOTEN-NIVEAU RANG 4"), QStringLiteral("12,5;9999999999,9999;"),
                          g_WETTART_sWettartIni);
        store(QStringLiteral("05"), 1);
        g_SPIELPLAN_iAnsicht = 1;
        MessageBoxResponder boxes;
        frm3SpielPlan w;
        showWindow(&w);
        EXPECT_EQ(boxes.count(), 0) << c.land << " " << int(c.tables);
        boxes.allowAny(vbNo);
        w.hide();
    }
}

// Yes to the upload offer puts the saved list onto the data service under its week name,
// through the program's transfers and the password of the keyring.
TEST_F(FixtureCommandsTest, TheOfferedUploadPutsTheSavedListOnTheDataService)
{
    LocalFtpServer server;
    ASSERT_TRUE(server.running());
    FakeKeyring keyring;
    useLocalDataService(keyring, *folder_, server.port(), QStringLiteral("[SPIEL-PLAN]\nHinweis Spielplan anzeigen=0\n"));
    server.writeFile(QStringLiteral("kelvora/spielplan/de13/.keep"), QByteArray());
    INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Datenservice wird angeboten"), QStringLiteral("1"), g_WETTART_sWettartIni);
    store(QStringLiteral("05"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    gridSpielplanSP(w)->model()->setData(gridSpielplanSP(w)->model()->index(0, gridSpielplanSP(w)->columnNumber(fixturewindow::columns::kHeim) - 1),
                                        QStringLiteral("Neu"), Qt::EditRole);
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), vbYes)
            .expect(QStringLiteral("Soll dieser Spielplan auf die Server hochgeladen werden?"), vbYes)
            .expect(QStringLiteral("YV-Server-Übertragung hat geklappt"));
        boxes.relaxed().allowAny(vbOK); // the web server of the publisher is not set up here
        fixturecontrols::cmdSpielplanspeichern(w)->item(1)->trigger();
        for (const RecordedBox& b : boxes.boxes())
            EXPECT_FALSE(b.text.contains(QStringLiteral("geheim")));
    }
    const QString uploaded = server.root() + QStringLiteral("/kelvora/spielplan/de13/DE13-SPIELPLAN-AKTUELL.INI");
    ASSERT_TRUE(QFile::exists(uploaded));
    EXPECT_TRUE(platform::fromCp1252(kvtest::readWholeFile(uploaded).value_or(QByteArray())).contains(QStringLiteral("Heim=;Neu;")));
    // No copy is left beside the list.
    EXPECT_FALSE(platform::fileExists(g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-AKTUELL.INI")));
    platform::installSecretStore(nullptr);
    closeUnsaved(w);
}

// Every command of the bar that leaves the shown list asks for its changes first: "Ja" stores
// them and goes on, "Nein" goes on without them, "Abbrechen" stays on the changed list.
TEST_F(FixtureCommandsTest, EveryAnswerToTheSaveQuestionKeepsItsMeaning)
{
    enum GoingOn { Closes, Stays, Reloads };
    const struct {
        const char* command;
        std::function<void(frm3SpielPlan&)> run;
        GoingOn goingOn;
    } commands[] = {
        {"close button", [](frm3SpielPlan& w) { click(fixturecontrols::cmdBeenden(w)); }, Closes},
        {"Escape", [](frm3SpielPlan& w) { pressKey(&w, Qt::Key_Escape); }, Closes},
        {"save", [](frm3SpielPlan& w) { click(fixturecontrols::cmdSpielplanspeichern(w)); }, Stays},
        {"current list", [](frm3SpielPlan& w) { click(fixturecontrols::cmdSpielplanWechsel(w, 1)); }, Reloads},
    };
    for (const auto& c : commands) {
        for (int answer : {vbYes, vbNo, vbCancel}) {
            SCOPED_TRACE(std::string(c.command) + " " + std::to_string(answer));
            const QString path = store(QStringLiteral("05"), 1);
            g_SPIELPLAN_iAnsicht = 1;
            frm3SpielPlan w;
            showWindow(&w);
            widgets::DataGrid* matches = control<widgets::DataGrid>(&w, QStringLiteral("gridSpielplanSP"));
            matches->model()->setData(matches->model()->index(0, matches->columnNumber(fixturewindow::columns::kHeim) - 1),
                                      QStringLiteral("Neu"), Qt::EditRole);
            {
                MessageBoxResponder boxes;
                boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), answer);
                boxes.relaxed().allowAny(vbNo); // the saved-list notice
                c.run(w);
                processEvents();
                EXPECT_EQ(boxes.saw(QStringLiteral("Der Spielplan ist gespeichert")), c.goingOn == Stays && answer == vbYes);
            }
            EXPECT_EQ(key(QStringLiteral("Heim"), path).section(u';', 1, 1), answer == vbYes ? u"Neu" : u"Heim 1");
            EXPECT_EQ(w.isVisible(), answer == vbCancel || c.goingOn != Closes);
            if (w.isVisible()) {
                const bool reread = answer != vbCancel && c.goingOn == Reloads;
                EXPECT_EQ(matches->cellText(1, fixturewindow::columns::kHeim), reread && answer == vbNo ? u"Heim 1" : u"Neu");
                closeUnsaved(w);
            }
        }
    }
}
