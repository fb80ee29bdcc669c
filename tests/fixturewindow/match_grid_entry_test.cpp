// Pairings typed into the match grid of the fixture-list window by keys and clicks: the
// editor moving on after Tab and Enter, the main league put in, the club and country lists
// opened by themselves or by F10, the refused league cell and the fixed cells of DE15.
#include "fixtures/fixtures_fixture.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "fixtures/fixture_file.h"
#include "fixtures/league_files.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixtures/frm3spielplananlegenneu.h"
#include "fixturewindow/frm3spielplan.h"
#include "fixturewindow/selection_list_panel.h"
#include "support/desktop_user.h"
#include "support/message_box_responder.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "widgets/message_box_window.h"
#include "widgets/window_opener.h"
#include "fixturewindow/grid_columns.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <memory>

using namespace kvtest;

namespace {

class MatchGridEntryTest : public FixtureTest {
protected:
    void SetUp() override
    {
        FixtureTest::SetUp();
        g_WETTART_sLigenOrdner = g_WETTART_sSpielplanOrdner + QStringLiteral("LIGEN\\");
        platform::createFolder(g_WETTART_sLigenOrdner);
        ASSERT_TRUE(fixtures::writeLines(g_WETTART_sLigenOrdner + QStringLiteral("_DEU-Liganamen.txt"),
                                         {QStringLiteral("DE  ;01;1. Bundesliga"), QStringLiteral("DE  ;02;2. Bundesliga")}));
        ASSERT_TRUE(fixtures::writeLines(g_WETTART_sLigenOrdner + QStringLiteral("DE-1.BUNDESLIGA.TXT"),
                                         {QStringLiteral("Borussia Dortmund"), QStringLiteral("FC Bayern München")}));
        ASSERT_TRUE(fixtures::writeLines(g_WETTART_sLigenOrdner + QStringLiteral("_DEU-Clubnamen.txt"),
                                         {QStringLiteral("Arsenal;-;uk;eng;arsenal")}));
        SPIELPLAN_Liganamen_Einlesen();
        // The hint is a text of the message catalogue.
        QFile catalogue(QStringLiteral(KV_DATA_DIR "/INI/DEU-TEXTE.HTM"));
        ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
        folder_->writeFile(QStringLiteral("INI/DEU-TEXTE.HTM"), catalogue.readAll());
        INI_SetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan eingeben"), 0, g_MAIN_sProgrammIni);
    }
    // An empty list of event 12/2019 shown as the current list.
    void showEmptyList(frm3SpielPlan& w)
    {
        fixturewindow::clearList();
        g_SPIELPLAN_sVAKennung = QStringLiteral("12/2019");
        const QString path = g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ + QStringLiteral("-SPIELPLAN-2019-12.INI");
        ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, path, 0));
        SPIELPLAN_Aktualitätspfad_Speichern(1, path);
        fixtures::g_fixtureList.reset();
        g_SPIELPLAN_iAnsicht = 1;
        showWindow(&w);
        grid_ = control<widgets::DataGrid>(&w, QStringLiteral("gridSpielplanSP"));
        list_ = control<fixturewindow::SelectionListPanel>(&w, QStringLiteral("lstAuswahl"));
        ASSERT_TRUE(grid_ && list_);
    }
    static QLineEdit* shownEditor(widgets::DataGrid* g)
    {
        for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
    QLineEdit* editor() const { return shownEditor(grid_); }
    // Types into the open editor and ends the entry with `key`.
    void type(const QString& text, int key = Qt::Key_Tab, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QLineEdit* e = editor();
        ASSERT_NE(e, nullptr) << "no editor at " << grid_->currentRowNumber() << " " << grid_->currentColumnKey().text().toStdString();
        if (!text.isEmpty()) {
            e->selectAll();
            typeKeys(e, text);
        }
        pressKey(e, key, mods);
        processEvents();
    }
    std::pair<int, widgets::ColumnKey> at() const { return {grid_->currentRowNumber(), grid_->currentColumnKey()}; }
    QString cell(int row, const widgets::ColumnKey& key) const { return grid_->cellText(row, key); }

    widgets::DataGrid* grid_ = nullptr;
    fixturewindow::SelectionListPanel* list_ = nullptr;
};

TEST_F(MatchGridEntryTest, PairingsTypedRowByRow)
{
    frm3SpielPlan w;
    showEmptyList(w);
    MessageBoxResponder boxes;
    clickCell(grid_, 1, fixturewindow::columns::kLandKZ);
    type(QStringLiteral("de"));
    // A new code without teams: the main league, and on to the home team with its club list.
    EXPECT_EQ(cell(1, fixturewindow::columns::kLandKZ), u"DE");
    EXPECT_EQ(cell(1, fixturewindow::columns::kLiga), u"1. Bundesliga");
    EXPECT_EQ(g_SPIELPLAN_sBemerkungen[1], u"1. Bundesliga");
    EXPECT_EQ(at(), std::make_pair(1, fixturewindow::columns::kHeim));
    ASSERT_TRUE(list_->isVisible());
    EXPECT_EQ(list_->header(), u"'1. Bundesliga' - Clubs");
    // Down and Enter take the first club into the editor; Tab ends the entry.
    pressKey(editor(), Qt::Key_Down);
    pressKey(editor(), Qt::Key_Return);
    EXPECT_FALSE(list_->isVisible());
    type(QString());
    EXPECT_EQ(cell(1, fixturewindow::columns::kHeim), u"Borussia Dortmund");
    EXPECT_EQ(at(), std::make_pair(1, fixturewindow::columns::kGast)); // past the dash
    EXPECT_EQ(list_->header(), u"'1. Bundesliga' - Restliche Clubs");
    EXPECT_EQ(list_->itemCount(), 1);
    // Enter ends an entry like Tab; the next game takes country and league.
    type(QStringLiteral("FC Bayern München"), Qt::Key_Return);
    EXPECT_EQ(g_SPIELPLAN_sGast[1], u"FC Bayern München");
    EXPECT_EQ(at(), std::make_pair(2, fixturewindow::columns::kHeim));
    EXPECT_EQ(cell(2, fixturewindow::columns::kLandKZ), u"DE");
    EXPECT_EQ(cell(2, fixturewindow::columns::kLiga), u"1. Bundesliga");
    // Backwards over league and country to the away team of game 1.
    type(QString(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(at(), std::make_pair(2, fixturewindow::columns::kLiga));
    type(QString(), Qt::Key_Tab, Qt::ShiftModifier);
    type(QString(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(at(), std::make_pair(1, fixturewindow::columns::kGast));
    // "?" as a team: country and league go, the cell stays, the list of all clubs opens.
    type(QStringLiteral("?"));
    EXPECT_EQ(at(), std::make_pair(1, fixturewindow::columns::kGast));
    EXPECT_TRUE(cell(1, fixturewindow::columns::kLandKZ).isEmpty());
    EXPECT_TRUE(cell(1, fixturewindow::columns::kLiga).isEmpty());
    EXPECT_TRUE(cell(1, fixturewindow::columns::kGast).isEmpty());
    EXPECT_TRUE(list_->isVisible());
    EXPECT_EQ(list_->header(), u"Clubnamen-Gesamtübersicht");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MatchGridEntryTest, CountryListsRefusedLeagueAndLastGame)
{
    frm3SpielPlan w;
    showEmptyList(w);
    MessageBoxResponder boxes;
    // One letter keeps the editor in the country cell with the full list; a pick takes its code.
    clickCell(grid_, 4, fixturewindow::columns::kLandKZ);
    type(QStringLiteral("u"));
    EXPECT_EQ(at(), std::make_pair(4, fixturewindow::columns::kLandKZ));
    ASSERT_TRUE(list_->isVisible());
    EXPECT_EQ(list_->itemCount(), g_SPIELPLAN_iAnzLänder);
    pressKey(editor(), Qt::Key_Down);
    pressKey(editor(), Qt::Key_Return);
    EXPECT_EQ(editor()->text(), g_SPIELPLAN_sLänderKZ[1]);
    type(QString());
    EXPECT_EQ(cell(4, fixturewindow::columns::kLandKZ), g_SPIELPLAN_sLänderKZ[1]);
    // F10 opens the short list; it does not open by itself.
    clickCell(grid_, 5, fixturewindow::columns::kLandKZ);
    EXPECT_FALSE(list_->isVisible());
    pressKey(editor(), Qt::Key_F10);
    EXPECT_TRUE(list_->isVisible());
    EXPECT_LT(list_->itemCount(), g_SPIELPLAN_iAnzLänder);
    pressKey(editor(), Qt::Key_Escape);
    EXPECT_FALSE(list_->isVisible());

    // A league without a country is refused, and the next Tab goes nowhere.
    boxes.expect(QStringLiteral("Landkennzeichen fehlt"));
    clickCell(grid_, 7, fixturewindow::columns::kLiga);
    EXPECT_EQ(editor(), nullptr);
    pressKey(grid_, Qt::Key_Tab);
    EXPECT_EQ(at(), std::make_pair(7, fixturewindow::columns::kLiga));

    // The away team of the last game leads to the date of game 1 in the kick-off grid.
    clickCell(grid_, 13, fixturewindow::columns::kGast);
    type(QStringLiteral("Arsenal"));
    EXPECT_EQ(g_SPIELPLAN_sGast[13], u"Arsenal");
    auto* kickOffs = control<widgets::DataGrid>(&w, QStringLiteral("gridAnpfiffzeiten"));
    EXPECT_EQ(kickOffs->currentRowNumber(), 1);
    EXPECT_EQ(kickOffs->currentColumnKey(), fixturewindow::columns::kSpieldatum);
    EXPECT_NE(kickOffs->indexWidget(kickOffs->currentIndex()), nullptr); // its editor is open
}

// A team missing from the league's club file, answered in the real modal box that takes the
// focus from the editor: the typed name stays and is filed when asked for.
// The box's buttons say what they do.
TEST_F(MatchGridEntryTest, ATeamOutsideTheLeagueIsKeptAfterTheRealBoxAndFiledOnRequest)
{
    const struct {
        const char* answer;
        bool filed;
    } cases[] = {{"cmdJa", false}, {"cmdNein", true}};
    const QString clubFile = g_WETTART_sLigenOrdner + QStringLiteral("DE-1.BUNDESLIGA.TXT");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ASSERT_TRUE(fixtures::writeLines(clubFile, {QStringLiteral("Borussia Dortmund"), QStringLiteral("FC Bayern München")}));
        frm3SpielPlan w;
        showEmptyList(w);
        {
            MessageBoxResponder scripted;
            clickCell(grid_, 1, fixturewindow::columns::kLandKZ);
            type(QStringLiteral("de"));
        }
        ASSERT_EQ(at(), std::make_pair(1, fixturewindow::columns::kHeim));
        {
            ShownBoxResponder boxes;
            boxes.expect(QStringLiteral("Diese Mannschaft ist nicht in der '1. Bundesliga' enthalten."), QString::fromUtf8(c.answer));
            if (c.filed)
                boxes.expect(QStringLiteral("Mannschaft kann in die '1. Bundesliga' aufgenommen werden"), QStringLiteral("cmdJa"));
            type(QStringLiteral("FC Kaiserslautern"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(boxes.buttonCaptions().empty());
            EXPECT_EQ(boxes.buttonCaptions().front(), (QStringList{QStringLiteral("Nicht einsetzen"), QStringLiteral("'DE'-'1. Bundesliga' stimmt")}));
        }
        EXPECT_EQ(cell(1, fixturewindow::columns::kHeim), u"FC Kaiserslautern");
        EXPECT_EQ(g_SPIELPLAN_sHeim[1], u"FC Kaiserslautern");
        EXPECT_EQ(cell(1, fixturewindow::columns::kLiga), u"1. Bundesliga");
        EXPECT_EQ(at(), std::make_pair(1, fixturewindow::columns::kGast));
        EXPECT_EQ(fixtures::readLines(clubFile).lines.contains(QStringLiteral("FC Kaiserslautern")), c.filed);
        list_->hide();
    }
}

// The same road on a desktop with a window manager: the keys go where the keyboard focus is,
// the box takes the focus from the editor as it does for a person.
class DesktopMatchGridEntryTest : public MatchGridEntryTest {};

TEST_F(DesktopMatchGridEntryTest, ATeamOutsideTheLeagueIsKeptAfterTheBox)
{
    if (QApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs a desktop (xcb)";
    frm3SpielPlan w;
    showEmptyList(w);
    w.activateWindow();
    waitUntil([&w] { return w.isActiveWindow(); });
    const auto typeAtFocus = [](const QString& text) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        typeKeys(QApplication::focusWidget(), text);
        pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        processEvents();
    };
    {
        MessageBoxResponder scripted;
        clickCell(grid_, 1, fixturewindow::columns::kLandKZ);
        typeAtFocus(QStringLiteral("de"));
    }
    ASSERT_EQ(at(), std::make_pair(1, fixturewindow::columns::kHeim));
    {
        // Answered as a person answers: once the box is the active window and has the focus.
        core::setPresenter({});
        QString seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&seen] {
            auto* box = qobject_cast<widgets::MessageBoxWindow*>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow() || !box->isAncestorOf(QApplication::focusWidget()))
                return;
            seen = box->windowTitle();
            if (auto* yes = box->findChild<QPushButton*>(QStringLiteral("cmdJa")))
                yes->click();
        });
        answer.start(20);
        typeAtFocus(QStringLiteral("FC Kaiserslautern"));
        answer.stop();
        installMessageBoxGuard();
        EXPECT_TRUE(seen.contains(QStringLiteral("Diese Mannschaft ist nicht in der '1. Bundesliga' enthalten."))) << seen.toStdString();
    }
    EXPECT_EQ(cell(1, fixturewindow::columns::kHeim), u"FC Kaiserslautern");
    EXPECT_EQ(g_SPIELPLAN_sHeim[1], u"FC Kaiserslautern");
    EXPECT_EQ(at(), std::make_pair(1, fixturewindow::columns::kGast));
    list_->hide();
}

// A league typed into a game without a country, a key per pass, is refused once: the keys
// typed while the refusal opens and while it shows go nowhere and start the refused edit no
// second time.
TEST_F(MatchGridEntryTest, ALeagueTypedIntoAGameWithoutACountryIsRefusedOnce)
{
    const struct {
        const char* typedOn; // from the click on, while the refusal opens
        const char* intoBox; // while it shows
    } cases[] = {{"", "Bundesliga"}, {"Bu", "ndesliga"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typedOn);
        frm3SpielPlan w;
        showEmptyList(w);
        w.activateWindow();
        processEvents();
        {
            ShownBoxResponder shown;
            shown.expect(QStringLiteral("Landkennzeichen fehlt"), QStringLiteral("cmdOK"), QString::fromUtf8(c.intoBox));
            std::unique_ptr<WindowSystemTypist> typist;
            if (*c.typedOn)
                typist = std::make_unique<WindowSystemTypist>(QString::fromUtf8(c.typedOn));
            clickCell(grid_, 7, fixturewindow::columns::kLiga);
            waitUntil([&] { return (!typist || typist->done()) && noBoxPending(); });
            processEvents();
            EXPECT_EQ(shown.texts().size(), 1);
        }
        EXPECT_EQ(cell(7, fixturewindow::columns::kLiga), QString());
        EXPECT_EQ(editor(), nullptr);
        list_->hide();
        MessageBoxResponder closing;
        closing.allowAny(vbNo);
        w.hide();
    }
}

// Pairings typed through the X server faster than the program reads them: each name lands in
// its cell through the boxes its Tab brings (a team outside the league), none twice or elsewhere.
TEST_F(DesktopMatchGridEntryTest, PairingsTypedThroughTheXServerAtOnceLandEachInItsCell)
{
    KV_DESKTOP_ONLY();
    frm3SpielPlan w;
    showEmptyList(w);
    w.activateWindow();
    waitUntil([&w] { return w.isActiveWindow(); });
    clickCell(grid_, 1, fixturewindow::columns::kLandKZ);
    {
        ShownBoxResponder shown; // a person who answers each box with its default
        shown.allowAny();
        DesktopUser::typeThroughX(QStringLiteral("de\tFC Kaiserslautern\tBorussia Dortmund\tFC Kaiserslautern\tArsenal\t"));
        DesktopUser::waitForX();
        waitUntil(noBoxPending);
        processEvents();
        EXPECT_EQ(shown.texts().size(), 3);
    }
    QStringList cells;
    for (int r = 1; r <= 2; ++r)
        for (const auto& k : {fixturewindow::columns::kLandKZ, fixturewindow::columns::kLiga, fixturewindow::columns::kHeim, fixturewindow::columns::kGast})
            cells << cell(r, k);
    EXPECT_EQ(cells, (QStringList{QStringLiteral("DE"), QStringLiteral("1. Bundesliga"), QStringLiteral("FC Kaiserslautern"), QStringLiteral("Borussia Dortmund"),
                                  QStringLiteral("DE"), QStringLiteral("1. Bundesliga"), QStringLiteral("FC Kaiserslautern"), QStringLiteral("Arsenal")}));
    EXPECT_EQ(at(), std::make_pair(3, fixturewindow::columns::kHeim));
    list_->hide();
    MessageBoxResponder closing;
    closing.allowAny(vbNo);
    w.hide();
}

// A league typed through the X server at a person's pace into a game without a country, from
// the click on: the refusal comes once; what was typed while it opened and while it showed
// goes nowhere and starts the refused edit no second time.
TEST_F(DesktopMatchGridEntryTest, ALeagueTypedAtAPersonsPaceIsRefusedOnce)
{
    KV_DESKTOP_ONLY();
    frm3SpielPlan w;
    showEmptyList(w);
    w.activateWindow();
    waitUntil([&w] { return w.isActiveWindow(); });
    core::setPresenter({});
    WindowSystemTypist typist(QStringLiteral("Bundesliga"), false, DesktopUser::keyThroughX);
    int refusals = 0;
    QTimer person; // answers each box in front of them once the typing is done
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto* box = qobject_cast<widgets::MessageBoxWindow*>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow() || !typist.done())
            return;
        ++refusals;
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->isDefault())
                b->click();
    });
    person.start(10);
    DesktopUser::click(grid_->viewport(), Qt::LeftButton, cellCentre(grid_, 7, fixturewindow::columns::kLiga));
    waitUntil([&] { return typist.done() && noBoxPending(); });
    DesktopUser::waitForX();
    waitUntil(noBoxPending);
    processEvents();
    person.stop();
    installMessageBoxGuard();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(cell(7, fixturewindow::columns::kLiga), QString());
    list_->hide();
    MessageBoxResponder closing;
    closing.allowAny(vbNo);
    w.hide();
}

TEST_F(MatchGridEntryTest, GoalCountCellsOfDE15AreSkipped)
{
    betTypeContext(QStringLiteral("DE"), 15);
    ASSERT_EQ(g_WETTART_sWettartKZ, u"DE15");
    frm3SpielPlan w;
    showEmptyList(w);
    MessageBoxResponder boxes;
    clickCell(grid_, 14, fixturewindow::columns::kHeim);
    type(QStringLiteral("Heimteam"));
    EXPECT_EQ(at(), std::make_pair(15, fixturewindow::columns::kLandKZ));
    type(QStringLiteral("de"));
    EXPECT_EQ(at(), std::make_pair(15, fixturewindow::columns::kGast)); // the main league came in; the fixed home cell is passed
    type(QString(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(at(), std::make_pair(15, fixturewindow::columns::kLiga));
    clickCell(grid_, 14, fixturewindow::columns::kGast);
    EXPECT_EQ(editor(), nullptr); // never edited
}

TEST_F(MatchGridEntryTest, KickOffsTypedGameByGame)
{
    frm3SpielPlan w;
    showEmptyList(w);
    g_SPIELPLAN_sVABeginnDatum = QStringLiteral("21.03.2019");
    g_SPIELPLAN_sVABeginnUhrzeit = QStringLiteral("20:30");
    auto* k = control<widgets::DataGrid>(&w, QStringLiteral("gridAnpfiffzeiten"));
    const auto kickOffEditor = [k] { return shownEditor(k); };
    const auto typeKick = [&](const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QLineEdit* e = kickOffEditor();
        ASSERT_NE(e, nullptr);
        if (!text.isNull()) {
            e->selectAll();
            typeKeys(e, text);
        }
        pressKey(e, Qt::Key_Tab, mods);
        processEvents();
    };
    MessageBoxResponder boxes;
    const int narrow = k->width();
    // The first click only shows the dates; the entry starts at the second.
    clickCell(k, 1, fixturewindow::columns::kSpielzeit);
    EXPECT_GT(k->width(), narrow);
    EXPECT_EQ(kickOffEditor(), nullptr);
    clickCell(k, 1, fixturewindow::columns::kSpieldatum);
    // An empty first game takes the event begin.
    ASSERT_NE(kickOffEditor(), nullptr);
    EXPECT_EQ(kickOffEditor()->text(), u"21.03.2019");
    typeKick(QStringLiteral("23.03.2019"));
    EXPECT_EQ(g_SPIELPLAN_sSpieltag[1], u"SA");
    typeKick(QStringLiteral("15:30"));
    // The next game takes the kick-off of the game above; 00:00 counts as no time.
    EXPECT_EQ(k->currentRowNumber(), 2);
    EXPECT_EQ(k->cellText(2, fixturewindow::columns::kSpieldatum), u"23.03.2019");
    EXPECT_EQ(k->cellText(2, fixturewindow::columns::kSpielzeit), u"15:30");
    typeKick(QString());
    typeKick(QStringLiteral("00:00"));
    EXPECT_TRUE(g_SPIELPLAN_sSpielzeit[2].isEmpty());
    // Clearing a date clears the time and the weekday.
    typeKick(QString(), Qt::ShiftModifier);
    typeKick(QString(), Qt::ShiftModifier);
    EXPECT_EQ(k->currentRowNumber(), 2);
    EXPECT_EQ(k->currentColumnKey(), fixturewindow::columns::kSpieldatum);
    QLineEdit* e = kickOffEditor();
    ASSERT_NE(e, nullptr);
    e->clear();
    pressKey(e, Qt::Key_Tab, Qt::ShiftModifier);
    processEvents();
    EXPECT_TRUE(g_SPIELPLAN_sSpieldatum[2].isEmpty());
    EXPECT_TRUE(g_SPIELPLAN_sSpieltag[2].isEmpty());
    EXPECT_TRUE(k->cellText(2, fixturewindow::columns::kSpielzeit).isEmpty());
    EXPECT_EQ(k->currentRowNumber(), 1);
    // Shift+Tab from the date of game 1 goes back to the away team of the last game, narrow again.
    k->setCurrentCell(1, fixturewindow::columns::kSpieldatum);
    k->edit(k->currentIndex());
    typeKick(QString(), Qt::ShiftModifier);
    EXPECT_EQ(k->width(), narrow);
    EXPECT_EQ(grid_->currentRowNumber(), 13);
    EXPECT_EQ(grid_->currentColumnKey(), fixturewindow::columns::kGast);
    // Tab from the time of the last game goes to the result of game 1.
    clickCell(k, 13, fixturewindow::columns::kSpielzeit);
    clickCell(k, 13, fixturewindow::columns::kSpielzeit);
    typeKick(QStringLiteral("18:00"));
    EXPECT_EQ(g_SPIELPLAN_sSpielzeit[13], u"18:00");
    auto* results = control<widgets::DataGrid>(&w, QStringLiteral("gridErgebnisse"));
    EXPECT_EQ(results->currentRowNumber(), 1);
    EXPECT_EQ(results->currentColumnKey(), fixturewindow::columns::kTorErg);
    boxes.allowAny(vbNo);
}

TEST_F(MatchGridEntryTest, ResultsTypedWithTheirKeyFilterAndMovesOverCancelledGames)
{
    frm3SpielPlan w;
    showEmptyList(w);
    g_WETTART_logSpielausfall2 = true;
    g_SPIELPLAN_sSpieltag[2] = QStringLiteral("XX");
    auto* results = control<widgets::DataGrid>(&w, QStringLiteral("gridErgebnisse"));
    const auto resultEditor = [results] { return shownEditor(results); };
    const auto at = [results] { return std::make_pair(results->currentRowNumber(), results->currentColumnKey()); };
    MessageBoxResponder boxes;
    clickCell(results, 1, fixturewindow::columns::kTorErg);
    ASSERT_NE(resultEditor(), nullptr);
    typeKeys(resultEditor(), QStringLiteral("2a:-1")); // letters and other signs are dropped
    EXPECT_EQ(resultEditor()->text(), u"2:1");
    pressKey(resultEditor(), Qt::Key_Tab);
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[1], u"1");
    EXPECT_EQ(at(), std::make_pair(1, fixturewindow::columns::kTotoKZ));
    typeKeys(resultEditor(), QStringLiteral("x"));
    EXPECT_EQ(resultEditor()->text(), g_WETTART_sTippzeichen[0]); // the draw symbol
    pressKey(resultEditor(), Qt::Key_Escape);
    processEvents();
    // Tab from the sign passes over the cancelled game 2; Shift+Tab comes back past it.
    results->setCurrentCell(1, fixturewindow::columns::kTotoKZ);
    results->edit(results->currentIndex());
    pressKey(resultEditor(), Qt::Key_Tab);
    EXPECT_EQ(at(), std::make_pair(3, fixturewindow::columns::kTorErg));
    pressKey(resultEditor(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(at(), std::make_pair(1, fixturewindow::columns::kTotoKZ));
    // Enter goes down the same column, again past game 2.
    pressKey(resultEditor(), Qt::Key_Return);
    EXPECT_EQ(at(), std::make_pair(3, fixturewindow::columns::kTotoKZ));
    clickCell(results, 2, fixturewindow::columns::kTorErg);
    EXPECT_EQ(resultEditor(), nullptr); // a cancelled game takes no result
    // Shift+Tab from the first result goes to the kick-off time of the last game.
    results->setCurrentCell(1, fixturewindow::columns::kTorErg);
    results->edit(results->currentIndex());
    pressKey(resultEditor(), Qt::Key_Tab, Qt::ShiftModifier);
    auto* k = control<widgets::DataGrid>(&w, QStringLiteral("gridAnpfiffzeiten"));
    EXPECT_EQ(k->currentRowNumber(), 13);
    EXPECT_EQ(k->currentColumnKey(), fixturewindow::columns::kSpielzeit);
    g_WETTART_logSpielausfall2 = false;
    boxes.allowAny(vbNo);
}

TEST_F(MatchGridEntryTest, TheInputHintComesOnceAndCanBeSwitchedOff)
{
    INI_SetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan eingeben"), 1, g_MAIN_sProgrammIni);
    frm3SpielPlan w;
    showEmptyList(w);
    MessageBoxResponder boxes;
    clickCell(grid_, 1, fixturewindow::columns::kHeim);
    EXPECT_EQ(boxes.count(), 0) << "a click brings no hint";
    // The first Enter brings it, ticked not to come again.
    boxes.expect(QStringLiteral("SP-INF: HINWEIS SPIELPLAN-EINGABE"), vbOK, 1);
    type(QStringLiteral("Borussia Dortmund"), Qt::Key_Return);
    clickCell(grid_, 2, fixturewindow::columns::kHeim);
    type(QStringLiteral("FC Bayern München"), Qt::Key_Return);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(cell(1, fixturewindow::columns::kHeim), u"Borussia Dortmund");
    EXPECT_EQ(INI_FUNC_iGetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan eingeben"), 1, g_MAIN_sProgrammIni), 0);
}

// A pairing typed straight after the click, faster than a box comes: the click, the keys and
// the first Enter wait in the queue as the window system holds them. The hint on typing
// pairings comes at that Enter, and every name typed before it is kept.
TEST_F(MatchGridEntryTest, APairingTypedAtOnceIsKeptThroughTheInputHint)
{
    INI_SetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan eingeben"), 1, g_MAIN_sProgrammIni);
    frm3SpielPlan w;
    showEmptyList(w);
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("SP-INF: HINWEIS SPIELPLAN-EINGABE"));
    QWidget* viewport = grid_->viewport();
    const QPoint centre = cellCentre(grid_, 1, fixturewindow::columns::kLandKZ);
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(viewport, new QMouseEvent(t, centre, viewport->mapToGlobal(centre), Qt::LeftButton,
                                                              t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    // Each key goes to the widget that has the focus when its turn comes.
    for (const QChar c : QStringLiteral("de\tFC Bayern München\tBorussia Dortmund\n")) {
        const int key = c == u'\n' ? int(Qt::Key_Return) : c == u'\t' ? int(Qt::Key_Tab) : int(c.toUpper().unicode());
        const QString text = c == u'\n' ? QStringLiteral("\r") : QString(c);
        QTimer::singleShot(0, qApp, [key, text] {
            if (QWidget* f = QApplication::focusWidget())
                pressKey(f, key, Qt::NoModifier, text);
        });
    }
    processEvents();
    EXPECT_EQ(cell(1, fixturewindow::columns::kLandKZ), u"DE");
    EXPECT_EQ(cell(1, fixturewindow::columns::kLiga), u"1. Bundesliga");
    EXPECT_EQ(cell(1, fixturewindow::columns::kHeim), u"FC Bayern München");
    EXPECT_EQ(cell(1, fixturewindow::columns::kGast), u"Borussia Dortmund");
    EXPECT_EQ(g_SPIELPLAN_sGast[1], u"Borussia Dortmund");
    EXPECT_EQ(at(), std::make_pair(2, fixturewindow::columns::kHeim));
}

// Enter on the away team of the last game opens the kick-off grid's date column, and the next
// click into the pairings narrows it again: neither moves a column of the window under the
// mouse, the kick-off weekdays and times and the results included.
TEST_F(MatchGridEntryTest, TheKickOffFormSwitchesWithoutMovingAColumnUnderTheMouse)
{
    frm3SpielPlan w;
    showEmptyList(w);
    MessageBoxResponder boxes;
    auto* kickOffs = control<widgets::DataGrid>(&w, QStringLiteral("gridAnpfiffzeiten"));
    auto* results = control<widgets::DataGrid>(&w, QStringLiteral("gridErgebnisse"));
    namespace c = fixturewindow::columns;
    const std::pair<widgets::DataGrid*, widgets::ColumnKey> columns[] = {
        {grid_, c::kLandKZ}, {grid_, c::kHeim}, {grid_, c::kGast},     {kickOffs, c::kSpieltag},
        {kickOffs, c::kSpielzeit}, {results, c::kTorErg}, {results, c::kTotoKZ}};
    const auto places = [&] {
        processEvents();
        std::vector<QRect> r;
        for (const auto& [g, key] : columns)
            r.push_back(QRect(g->viewport()->mapTo(&w, QPoint(g->columnViewportPosition(g->columnNumber(key) - 1), 0)),
                              QSize(g->columnWidth(g->columnNumber(key) - 1), 1)));
        return r;
    };
    const std::vector<QRect> narrow = places();
    clickCell(grid_, 13, c::kGast);
    type(QStringLiteral("Arsenal"), Qt::Key_Return);
    ASSERT_FALSE(kickOffs->isColumnHidden(kickOffs->columnNumber(c::kSpieldatum) - 1)) << "the date column opens";
    EXPECT_EQ(places(), narrow);
    clickCell(grid_, 2, c::kHeim);
    ASSERT_TRUE(kickOffs->isColumnHidden(kickOffs->columnNumber(c::kSpieldatum) - 1)) << "the date column closes";
    EXPECT_EQ(places(), narrow);
}

} // namespace

// A team name typed while a box comes up over the match grid, the box answered with Return or
// a click once the typing is done: the keys typed before the box showed go on in the home cell
// typed into, in its open editor, or, when the cell's editor is closed, in the editor the first
// letter opens as a letter typed onto it does; the keys typed into the box, the blank as well,
// answer nothing and go nowhere.
TEST_F(MatchGridEntryTest, KeysTypedBeforeABoxGoOnInTheGridThoseTypedIntoItNowhere)
{
    const struct {
        bool editing;  // else the cell's editor closed
        bool byReturn; // else a click on the box's default button
    } cases[] = {{true, true}, {false, false}, {true, false}, {false, true}};
    for (const auto [editing, byReturn] : cases) {
        SCOPED_TRACE(std::string(editing ? "editing" : "cell") + (byReturn ? " Return" : " click"));
        frm3SpielPlan w;
        showEmptyList(w);
        w.activateWindow();
        processEvents();
        clickCell(grid_, 1, fixturewindow::columns::kHeim);
        if (!editing)
            pressKey(editor(), Qt::Key_Escape);
        ASSERT_EQ(editor() != nullptr, editing);
        core::setPresenter({}); // the real box, answered as a person answers it once the typing is done
        QTimer::singleShot(0, [] { yvMsgBoxText(QStringLiteral("Zwischenfrage"), vbYesNo | vbDefaultButton2, QStringLiteral("Frage")); });
        postAllAtOnce(&w, QStringLiteral("Hertha")); // typed while the box opens
        std::unique_ptr<WindowSystemTypist> typist; // types into the box once it shows
        QStringList seen;
        QTimer person;
        QObject::connect(&person, &QTimer::timeout, [&] {
            auto* box = qobject_cast<widgets::MessageBoxWindow*>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow())
                return;
            if (!typist)
                typist = std::make_unique<WindowSystemTypist>(QStringLiteral(" BSC"));
            if (!typist->done())
                return;
            seen << box->request().text;
            if (byReturn)
                QTest::sendKeyEvent(QTest::Click, QGuiApplication::focusWindow(), Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
            else
                for (QPushButton* b : box->findChildren<QPushButton*>())
                    if (b->isDefault())
                        b->click();
        });
        person.start(5);
        for (int i = 0; i < 1000 && (seen.isEmpty() || QApplication::activeModalWidget()); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        person.stop();
        processEvents();
        installMessageBoxGuard();
        EXPECT_EQ(seen, QStringList{QStringLiteral("Zwischenfrage")});
        EXPECT_EQ(at(), std::make_pair(1, fixturewindow::columns::kHeim));
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->text(), u"Hertha");
        list_->hide();
        MessageBoxResponder closing;
        closing.allowAny(vbNo);
        w.hide();
    }
}
