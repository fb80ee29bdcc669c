// The windows that work on other systems, tips and lists while a tip is open: the "Systeme"
// windows of the main menu (after which the bet type is loaded anew; an own system saved in
// between), the back-test of the tip window, the new-tip command's name proposal and the main
// window's activation, which dates the archived lists. Slips printed from the main menu and the
// tip list printed from the tip overview are the open tip's before and after each of them, mark
// by mark, and the plan in memory is the tip's.
#include "core/ini_access.h"
#include "core/main_state.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "printing/frm3scheindruck.h"
#include "printing/slip_positions.h"
#include "printing/slip_print_panels.h"
#include "shell/window_registry.h"
#include "systems/frm3systemimport.h"
#include "support/archive_weeks.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/recorded_printer.h"
#include "support/system_window_controls.h"
#include "support/tip_rows.h"
#include "support/tip_window_controls.h"
#include "support/tip_window_fixture.h"
#include "support/tool_output.h"
#include "support/tool_window_controls.h"
#include "tipfiles/grid_columns.h"
#include "tipplan/tip_state.h"
#include "tipplan/tipplan_state.h"
#include "tipwindow/tip_file_panel.h"
#include "tools/frm3simulation.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/window_opener.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <random>

namespace {

using kvtest::SignRow;

// Printed from the main menu's slip window and the tip overview: the box each row crosses in
// each game as the slip window shows it, the crosses printed in a series (page, x, y), and the
// rows of the tip list as one line of signs per game; beside them the plan in memory.
struct Printed {
    QStringList plan; // base tip and ways of each game
    std::vector<std::vector<int>> boxes;
    std::vector<std::tuple<int, double, double>> crosses;
    QString event; // of the slip window
    QString list;
    QStringList listLines;
};

// The signs of the tip list's game lines (" 7:  111111111111  111111"), one line per game and
// block, blanks taken out.
QStringList gameLines(const QString& text)
{
    static const QRegularExpression line(QStringLiteral("^\\s*(\\d{1,2}):\\s+([012 ]+)$"));
    QStringList out;
    for (const QString& l : text.split(QLatin1Char('\n'))) {
        QString trimmed = l;
        while (trimmed.endsWith(u' ') || trimmed.endsWith(u'\r'))
            trimmed.chop(1);
        const QRegularExpressionMatch m = line.match(trimmed);
        if (m.hasMatch())
            out << m.captured(1) + u':' + m.captured(2).remove(u' ');
    }
    return out;
}

// The item "Tippliste als PDF erstellen" of a window's menus, or nullptr.
QAction* listItemOf(QWidget* window)
{
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == QLatin1String("Tippliste als PDF erstellen"))
            return a;
    return nullptr;
}

// The top-level window of that name shown now, or nullptr.
QWidget* shownByName(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

class OpenTipKeptTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        startProgram(QStringLiteral("Hinweis Tipp-Neuanlage anzeigen=0\nHinweis Tipp-Bearbeitung anzeigen=0\n"));
        paper = kvtest::recordedPrinter(QStringLiteral("Laser"));
        // Archived weeks of other events: the main window's activation dates them, the back-test
        // replays the tip over them.
        std::mt19937 rnd(35);
        for (int week = 1; week <= 5; ++week)
            ASSERT_TRUE(platform::writeFileAtomically(g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2010-%1.INI").arg(week, 2, 10, QLatin1Char('0')),
                                                      kvtest::archiveWeekList(2010, week, 3, rnd)));
        platform::profileClearCache();
        INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Tippscheindruck"), 0, g_MAIN_sProgrammIni);
    }
    void TearDown() override
    {
        registerWindow(QStringLiteral("frm3Simulation"), {});
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
        kvtest::deleteWindows(QStringLiteral("frm3ScheinDruck"));
        platform::resetPrinting();
        TipWindowFixture::TearDown();
    }

    // The tip TW-001: game 1 "102", game 2 "10", game 3 "102", games 4-13 banks "1", its 18
    // rows created and saved in the tip window, which is closed; its rows in plan order.
    std::vector<SignRow> eighteenRowTip()
    {
        weekFixtureList();
        frm3TippErstellung* w = openTip(QStringLiteral("2026-11-TW-001.TIPP"));
        if (!w)
            return {};
        for (int g = 1; g <= 13; ++g) {
            g_TIPPPLAN_sGrundtipp[g] = g == 1 || g == 3 ? QStringLiteral("102") : g == 2 ? QStringLiteral("10") : QStringLiteral("1");
            g_TIPP_iWegeJeSpiel[g] = int(g_TIPPPLAN_sGrundtipp[g].size());
        }
        TIPPPLAN_Wege_Auswerten();
        FILTERUNG_FUNC_logTippZurücksetzenAb(w->runContext(), QStringLiteral("TP"));
        kvtest::click(kvtest::cmdTippErstellen(w));
        const std::vector<SignRow> rows = kvtest::playedSignRows();
        saveAndClose(w, QStringLiteral("2026-11-TW-001"));
        return rows;
    }

    // The tip of the window saved with the save button's face and its window closed.
    void saveAndClose(frm3TippErstellung* w, const QString& name)
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Soll der Tipp ") + name + QStringLiteral(" gespeichert werden?"), vbYes)
            .expect(QStringLiteral("Export - Ausgabe in Textdatei"), vbOK);
        auto* save = kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern");
        kvtest::clickAt(save, QPoint(8, save->height() / 2));
        kvtest::click(w->cmdProgrammfunktion(10));
        kvtest::processEvents();
        mainWindow()->Form_Activate(); // as after the window's closing
    }

    static frm3ScheinDruck* shownSlipWindow() { return kvtest::shownWindow<frm3ScheinDruck>(); }

    Printed print()
    {
        Printed p;
        for (int g = 1; g <= 13; ++g)
            p.plan << g_TIPPPLAN_sGrundtipp[std::size_t(g)] + u'/' + QString::number(g_TIPP_iWegeJeSpiel[std::size_t(g)]);
        // ---- the slips ----
        kvtest::MessageBoxResponder boxes;
        if (firstSlipWindow_)
            boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
        firstSlipWindow_ = false;
        int entry = 1;
        for (int i = 1; i <= 10; ++i)
            if (QAction* a = mainWindow()->menuEntry(4, i); a && a->text() == QLatin1String("Normalschein drucken"))
                entry = i;
        // The tip's list is not the current one of the archive, which the main window has dated.
        boxes.expect(QStringLiteral("Warnung - Der Tipp enthält nicht den aktuellen Spielplan!"), vbOK);
        mainMenu(4, entry);
        frm3ScheinDruck* s = shownSlipWindow();
        EXPECT_NE(s, nullptr);
        if (!s)
            return p;
        p.event = kvtest::control<QLabel>(s, QStringLiteral("lblVeranstaltung"))->text();
        auto* current = kvtest::control<QLineEdit>(s, QStringLiteral("txtAktuellerScheinNr"));
        for (int slip = 1; slip <= s->slips(); ++slip) {
            kvtest::typeText(current, QString::number(slip));
            const printing::SlipPreview& shown = s->previewPanel()->preview();
            for (int field = 1; field <= shown.sheet.fields; ++field) {
                std::vector<int> row;
                for (int g = 1; g <= shown.sheet.games; ++g)
                    row.push_back(shown.ownBox(field, g));
                if (std::any_of(row.begin(), row.end(), [](int b) { return b != 0; }))
                    p.boxes.push_back(row);
            }
        }
        kvtest::typeText(s, QStringLiteral("txtIntervallSekunden"), QStringLiteral("0"));
        kvtest::typeText(s, QStringLiteral("txtIntervallScheine"), QStringLiteral("0"));
        kvtest::typeText(s, QStringLiteral("txtScheinVon"), QStringLiteral("1"));
        paper->items.clear();
        boxes.expect(QStringLiteral("Seriendruck fertig - Druckergebnis überprüfen!"), vbOK);
        kvtest::click(s, QStringLiteral("cmdSeriendruck"));
        for (const auto& i : paper->items)
            if (i.kind == platform::PrintItem::Text && i.text == QLatin1String("X"))
                p.crosses.emplace_back(i.page, i.x, i.y);
        boxes.allowAny(vbNo); // the settings typed for the series are not kept
        kvtest::click(s, QStringLiteral("cmdBeenden"));
        kvtest::processEvents();
        EXPECT_EQ(shownSlipWindow(), nullptr);

        // ---- the tip list of the open tip, from the tip overview's print button ----
        mainMenu(1, 3);
        QWidget* overview = shownByName(QStringLiteral("frm3TippUebersicht"));
        EXPECT_NE(overview, nullptr);
        if (!overview)
            return p;
        const QString pdf = folder.file(QStringLiteral("LISTE-%1.PDF").arg(++lists_));
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(pdf);
        boxes.expect(QStringLiteral("wurde eine Tippliste im Ordner"), vbOK);
        kvtest::click(overview, QStringLiteral("cmdDrucken"));
        p.list = kvtest::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.listLines = gameLines(p.list);
        kvtest::click(overview, QStringLiteral("cmdBeenden"));
        kvtest::processEvents();
        return p;
    }

    // The boxes the rows cross, and their game lines as the tip list prints them (13 games of
    // up to 72 rows a block).
    static std::vector<std::vector<int>> boxesOf(const std::vector<SignRow>& rows)
    {
        std::vector<std::vector<int>> out;
        for (const SignRow& r : rows) {
            std::vector<int> b;
            for (int g = 1; g <= 13; ++g)
                b.push_back(printing::signBox(r[std::size_t(g)], false, false, QString()));
            out.push_back(b);
        }
        return out;
    }
    static QStringList listLinesOf(const std::vector<SignRow>& rows)
    {
        QStringList out;
        for (int g = 1; g <= 13; ++g) {
            QString signs;
            for (const SignRow& r : rows)
                signs += QString::number(r[std::size_t(g)]);
            out << QString::number(g) + u':' + signs;
        }
        return out;
    }

    std::shared_ptr<platform::PrintRecord> paper;
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};

private:
    bool firstSlipWindow_ = true;
    int lists_ = 0;
};

// The back-test of the open tip over five archived weeks, started in its simulation window and
// the window closed when it comes back.
class BacktestUser {
public:
    BacktestUser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { act(); });
        timer_.start(10);
    }
    int shown = 0;

private:
    void act()
    {
        using namespace toolcontrols;
        auto* w = qobject_cast<frm3Simulation*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible() || w == handled_)
            return;
        handled_ = w;
        if (++shown > 1) {
            kvtest::click(cmdBeenden(*w));
            return;
        }
        kvtest::click(optSimZeitraum(*w, 3));
        kvtest::typeText(txtJJJJVon(*w), QStringLiteral("2010"));
        kvtest::typeText(txtWWVon(*w), QStringLiteral("1"));
        kvtest::typeText(txtJJJJBis(*w), QStringLiteral("2010"));
        kvtest::typeText(txtWWBis(*w), QStringLiteral("5"));
        kvtest::typeText(txtQuotenNiveauVon(*w), QStringLiteral("1"));
        kvtest::typeText(txtQuotenNiveauBis(*w), QStringLiteral("9"));
        kvtest::typeText(txtAbbruchAbfrageSekunden(*w), QStringLiteral("0"));
        kvtest::click(cmdSimulationStarten(*w));
    }
    QTimer timer_;
    QPointer<frm3Simulation> handled_;
};

TEST_F(OpenTipKeptTest, SlipsAndTipListStayTheOpenTipsAfterEveryWindowThatWorksOnOtherRows)
{
    const std::vector<SignRow> rows = eighteenRowTip();
    // The plan's rows in plan order: the last game with ways changes fastest, signs 1, 0, 2.
    std::vector<SignRow> planRows;
    for (int a : {1, 0, 2})
        for (int b : {1, 0})
            for (int c : {1, 0, 2}) {
                SignRow r;
                r.fill(1);
                r[0] = 0; // unused
                r[1] = a, r[2] = b, r[3] = c;
                planRows.push_back(r);
            }
    ASSERT_EQ(rows, planRows);
    const Printed before = print();
    ASSERT_EQ(before.plan.mid(0, 4), (QStringList{QStringLiteral("102/3"), QStringLiteral("10/2"), QStringLiteral("102/3"), QStringLiteral("1/1")}));
    ASSERT_EQ(before.boxes, boxesOf(rows));
    ASSERT_EQ(before.listLines, listLinesOf(rows));
    ASSERT_TRUE(before.event.startsWith(QStringLiteral("2026-11 vom"))) << before.event.toStdString();
    ASSERT_TRUE(before.list.contains(QStringLiteral("VA 2026-11 vom"))) << before.list.toStdString();
    ASSERT_EQ(std::get<0>(before.crosses.back()), 2); // slips of 12 rows
    ASSERT_EQ(before.crosses.size(), 18u * 13u + 2u * 3u); // and on each slip the three "Nein" boxes of the lotteries

    struct Window {
        const char* name;
        int item; // of the "Systeme" menu; 0: the back-test of the tip window; -1: the new-tip command
    };
    const Window windows[] = {{"frm3SystemUebersicht", 1},  {"frm3Garantie", 2},        {"frm3SystemImport", 3},
                              {"frm3GarantieBerechnen", 5}, {"frm3GarantieTabelle", 6}, {"frm3Simulation", 0},
                              {"Neuen Tipp anlegen", -1}};
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        if (window.item < 0) {
            // The name proposal looks at the lists of the archive; the name dialog is cancelled.
            std::mt19937 rnd(11);
            ASSERT_TRUE(platform::writeFileAtomically(g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2026-11.INI"),
                                                      kvtest::archiveWeekList(2026, 11, 3, rnd)));
            platform::profileClearCache();
            kvtest::FileDialogResponder dialogs;
            dialogs.cancel();
            mainMenu(1, 1);
            ASSERT_EQ(shownTipWindow(), nullptr);
        } else if (window.item > 0) {
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbOK);
            mainMenu(6, window.item);
            QWidget* shown = shownByName(QString::fromLatin1(window.name));
            ASSERT_NE(shown, nullptr);
            if (auto* own = qobject_cast<frm3SystemImport*>(shown)) {
                // A system of three three-ways typed and saved: its plan is written with it.
                using namespace systemcontrols;
                kvtest::click(optTippArt(*own, 3));
                txtAnzWege(*own)->setValue(3);
                txtVorschauDateiInhalt(*own)->setPlainText(QStringLiteral("110\r\n021\r\n202\r\n"));
                kvtest::click(cmdÜbertragenInVorschauTabelle(*own));
                kvtest::click(cmdVorschauNachImportÜbertragen(*own));
                kvtest::FileDialogResponder dialogs;
                dialogs.answer(g_SYSTEM_sEigenOrdner + QStringLiteral("DREI.SYSTEM"));
                kvtest::click(cmdImportSystemSpeichern(*own));
                ASSERT_TRUE(platform::fileExists(g_SYSTEM_sEigenOrdner + QStringLiteral("DREI.SYSTEM")));
            }
            shown->close();
            kvtest::deleteWindows(QString::fromLatin1(window.name));
        } else {
            frm3TippErstellung* w = openTip(QStringLiteral("2026-11-TW-001.TIPP"));
            ASSERT_NE(w, nullptr);
            registerWindow(QStringLiteral("frm3Simulation"), {});
            widgets::setOpenMode(widgets::OpenMode::Modal);
            {
                kvtest::MessageBoxResponder boxes;
                boxes.expect(QStringLiteral("Geschriebene Wochen: "));
                BacktestUser user;
                tipwindow::TipFilePanel* frame = w->tipFilePanel();
                kvtest::chooseWhenShown(kvtest::control<QMenu>(frame, QStringLiteral("mnuTippDatei")), frame->findChild<QAction*>(QStringLiteral("mnuSimulation")));
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), frame->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(frame, &event);
                kvtest::waitUntil([&] { return user.shown == 2 && !qobject_cast<frm3Simulation*>(QApplication::activeModalWidget()); });
                ASSERT_EQ(user.shown, 2);
            }
            widgets::setOpenMode(widgets::OpenMode::NonBlocking);
            kvtest::click(w->cmdProgrammfunktion(10));
            kvtest::processEvents();
        }
        // The window closed, the main window is activated again.
        mainWindow()->Form_Activate();
        const Printed after = print();
        EXPECT_EQ(after.plan, before.plan);
        EXPECT_EQ(after.boxes, before.boxes);
        EXPECT_EQ(after.crosses, before.crosses);
        EXPECT_EQ(after.event, before.event);
        EXPECT_EQ(after.list.toStdString(), before.list.toStdString());
    }
}

// The tip list names the tip whose rows it prints, without extension, from each window that
// writes it: the tip overview, which shows another tip's structure first, the slip window's
// series print and the tip window.
TEST_F(OpenTipKeptTest, TheTipListNamesTheTipWhoseRowsItPrints)
{
    // Another tip, listed before TW-001, saved first; TW-001 is then the open tip.
    {
        weekFixtureList();
        frm3TippErstellung* w = openTip(QStringLiteral("1000-IMPORT300.TIPP"));
        ASSERT_NE(w, nullptr);
        nineRowPlan(w);
        kvtest::click(kvtest::cmdTippErstellen(w));
        saveAndClose(w, QStringLiteral("1000-IMPORT300"));
    }
    const std::vector<SignRow> rows = eighteenRowTip();
    ASSERT_EQ(rows.size(), 18u);
    // The list a command writes into `name`: its header names TW-001, its rows are TW-001's.
    const auto checkList = [&](const QString& name, const std::function<void()>& command) {
        const QString pdf = folder.file(name);
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(pdf);
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("wurde eine Tippliste im Ordner"), vbOK);
        command();
        kvtest::processEvents();
        ASSERT_EQ(dialogs.requests().size(), 1u);
        EXPECT_EQ(dialogs.requests()[0].fileName, QStringLiteral("2026-11-TW-001-TIPPLISTE.PDF"));
        const QString list = kvtest::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(list.contains(QStringLiteral("KelvoraIII-Tippdatei: 2026-11-TW-001 "))) << list.toStdString();
        EXPECT_EQ(gameLines(list), listLinesOf(rows));
    };

    // The tip overview: the other tip's structure looked at, the structure hidden, TW-001's row
    // chosen again; its print button.
    mainMenu(1, 3);
    QWidget* overview = shownByName(QStringLiteral("frm3TippUebersicht"));
    ASSERT_NE(overview, nullptr);
    auto* grid = kvtest::control<widgets::DataGrid>(overview, QStringLiteral("gridTippdateien"));
    auto* structure = kvtest::control<QPushButton>(overview, QStringLiteral("cmdTabelleOnOff"));
    ASSERT_GE(grid->gridRowCount(), 2);
    ASSERT_EQ(grid->cellText(1, tipfiles::columns::kTippdatei), QStringLiteral("1000-IMPORT300"));
    const int own = grid->currentRowNumber();
    ASSERT_EQ(grid->cellText(own, tipfiles::columns::kTippdatei), QStringLiteral("2026-11-TW-001"));
    if (structure->text() == QLatin1String("Tippstruktur einblenden"))
        kvtest::click(structure);
    kvtest::clickCell(grid, 1, tipfiles::columns::kTippdatei);
    kvtest::click(structure);
    ASSERT_EQ(structure->text(), QStringLiteral("Tippstruktur einblenden"));
    kvtest::clickCell(grid, own, tipfiles::columns::kTippdatei);
    ASSERT_EQ(grid->currentRowNumber(), own);
    checkList(QStringLiteral("UEBERSICHT.PDF"), [&] { kvtest::click(overview, QStringLiteral("cmdDrucken")); });
    kvtest::click(overview, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    mainWindow()->Form_Activate();

    // The slip window of the main menu, its series print's list item.
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbOK);
        int entry = 1;
        for (int i = 1; i <= 10; ++i)
            if (QAction* a = mainWindow()->menuEntry(4, i); a && a->text() == QLatin1String("Normalschein drucken"))
                entry = i;
        mainMenu(4, entry);
    }
    frm3ScheinDruck* s = shownSlipWindow();
    ASSERT_NE(s, nullptr);
    QAction* slipList = listItemOf(s);
    ASSERT_NE(slipList, nullptr);
    checkList(QStringLiteral("SCHEIN.PDF"), [&] { slipList->trigger(); });
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        kvtest::click(s, QStringLiteral("cmdBeenden"));
        kvtest::processEvents();
    }

    // The tip window on TW-001, its list item.
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11-TW-001.TIPP"));
    ASSERT_NE(w, nullptr);
    QAction* tipList = listItemOf(w);
    ASSERT_NE(tipList, nullptr);
    checkList(QStringLiteral("TIPPFENSTER.PDF"), [&] { tipList->trigger(); });
}

} // namespace
