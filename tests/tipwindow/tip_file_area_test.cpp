// The tip-file frame of the tip-creation window, offscreen: a new tip with its presets and
// hint, saving through the save menu and dialog, reopening from the recent tips, notes,
// restore and delete.
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/recent_tips.h"
#include "filters/pipeline.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/program_folder_fixture.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "systems/systems_state.h"
#include "tipfiles/tip_results.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/tip_info_panel.h"
#include "tipwindow/tip_file_area_state.h"
#include "tipwindow/new_tip_hint_dialog.h"
#include "tipwindow/tip_save_naming.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {


using kvtest::clickAt;

// Opens the drop-down of a button with a click on its arrow; true when the menu shows.
bool openDropDown(widgets::DropDownButton* b)
{
    clickAt(b, b->arrowPoint());
    return b->dropDownMenu()->isVisible();
}

// The menu that shows `a` among its items.
QMenu* menuHolding(QAction* a)
{
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o); m && m->menuAction() != a)
            return m;
    return nullptr;
}

// Chooses item iNr of an open drop-down with the mouse; an item of a submenu is reached
// through the headings above it, as the user opens them.
void chooseItem(widgets::DropDownButton* b, int iNr)
{
    QMenu* menu = b->dropDownMenu();
    ASSERT_TRUE(menu->isVisible());
    QAction* item = b->item(iNr);
    QList<QMenu*> path;
    for (QMenu* m = menuHolding(item); m && m != menu; m = menuHolding(m->menuAction()))
        path.prepend(m);
    for (QMenu* sub : path) {
        QMenu* parent = menuHolding(sub->menuAction());
        ASSERT_NE(parent, nullptr);
        clickAt(parent, parent->actionGeometry(sub->menuAction()).center());
        waitUntil([sub] { return sub->isVisible(); });
    }
    QMenu* holder = menuHolding(item);
    ASSERT_NE(holder, nullptr);
    clickAt(holder, holder->actionGeometry(item).center());
}

int itemOfKey(widgets::DropDownButton* b, const QString& key)
{
    for (int i = 1; i <= b->itemCount(); ++i)
        if (b->itemKey(i) == key)
            return i;
    return 0;
}

void leaveFocus(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &out);
    QApplication::processEvents();
}

TEST(TipSaveNaming, CounterAndRowCountProposal)
{
    struct {
        const char* name;
        const char* next; // "" refused
    } counters[] = {
        {"WOCHE#007", "WOCHE#008"}, {"A#12X", "A#013"}, {"#0071", "#0081"}, {"A#", "A#001"},
        {"A#5", "A#006"},           {"OHNE", "OHNE"},   {"A#998", "A#999"}, {"A#999", ""},
    };
    for (const auto& c : counters) {
        const auto n = tipwindow::nextCountedName(QString::fromUtf8(c.name));
        if (*c.next)
            EXPECT_EQ(n.value_or("?"), QString::fromUtf8(c.next)) << c.name;
        else
            EXPECT_FALSE(n.has_value()) << c.name;
    }
    struct {
        const char* name;
        const char* sep;
        int played;
        const char* proposal;
    } proposals[] = {
        {"MEIN-TIPP-12", "", 345, "MEIN-TIPP-345.TIPP"}, {"2023", "", 5, "2023"}, {"A_B_99", "_", 7, "A_B_7.TIPP"},
        {"ABC", "_", 7, "ABC_7.TIPP"},
    };
    for (const auto& p : proposals)
        EXPECT_EQ(tipwindow::rowCountProposal(QString::fromUtf8(p.name), QString::fromUtf8(p.sep), p.played),
                  QString::fromUtf8(p.proposal));
}

TEST(NewTipHint, QuestionAndNoticeTexts)
{
    tipwindow::NewTipHintDialog::Facts f;
    f.name = QStringLiteral("T1");
    f.week = QStringLiteral("11/2026");
    f.basisKind = 1;
    f.banks = f.twoWays = f.threeWays = 1;
    f.prognosis = QStringLiteral("Prognose: A");
    f.columns[1] = QStringLiteral("A");
    f.columns[2] = QStringLiteral("B");
    f.columns[3] = QStringLiteral("C");
    const tipwindow::NewTipHintDialog question(f);
    EXPECT_EQ(question.title(), "Hinweise für die Erstellung des neuen Toto-Tipps: T1");
    const QStringList q = question.lines();
    ASSERT_EQ(q.size(), 9);
    EXPECT_EQ(q[2], "Spielplan 11/2026, als Basis-System wurde das Vollsystem (1. Rang-Garantie) und");
    EXPECT_EQ(q[3], "im Tipp-Plan wurden 1 Bank, 1 Zweiweg, und 1 Dreiweg eingesetzt.");
    EXPECT_EQ(q[4], "Die Prognose 'Prognose: A' wurde auf den Tipp-Plan übertragen.\r\n");
    f.proposal = false;
    f.basisKind = 3;
    f.guarantee = 2;
    const QStringList n = tipwindow::NewTipHintDialog(f).lines();
    ASSERT_EQ(n.size(), 16);
    EXPECT_EQ(n[2], "Spielplan 11/2026, als Basis-System wurde das Profisystem mit der 2. Rang-Garantie eingesetzt.\r\n");
    EXPECT_EQ(n[15], "alles als Bänke, bei  (B)  alles als Zweiwege und bei  (C)  alles als Dreiwege auswählen.");
    f.week.clear();
    EXPECT_EQ(tipwindow::NewTipHintDialog(f).lines()[2],
              "Spielplan (keiner vorhanden), als Basis-System wurde das Profisystem mit der 2. Rang-Garantie eingesetzt.\r\n");
}

class TipFileAreaTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        startProgram(QStringLiteral("Hinweis Tipp-Neuanlage anzeigen=0\nTipp-Plan Vorschlag Neuanlage=-1\n"
                                    "Hinweis Tipp-Bearbeitung anzeigen=0\n"));
    }

    // The nine-row plan, its rows created with the create button.
    void createNineRows(frm3TippErstellung* w)
    {
        nineRowPlan(w);
        kvtest::click(kvtest::cmdTippErstellen(w));
        ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    }

    // A new tip with nine rows, saved with the button face: the save question, the plain
    // save and the report of the tip's text file.
    frm3TippErstellung* savedTipWithNineRows(const QString& name)
    {
        frm3TippErstellung* w = openTip(name + QStringLiteral(".TIPP"));
        if (!w)
            return nullptr;
        createNineRows(w);
        boxes.expect(QStringLiteral("Soll der Tipp ") + name + QStringLiteral(" gespeichert werden?"), vbYes)
            .expect("Export - Ausgabe in Textdatei", vbOK);
        kvtest::click(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"));
        return w;
    }

    void setIni(const QString& file, const QString& section, const QString& key, const QString& value)
    {
        INI_SetString(section, key, value, file);
    }

    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    kvtest::MessageBoxResponder boxes;
    kvtest::FileDialogResponder dialogs;
};

TEST_F(TipFileAreaTest, NewTipTakesThePresetsAndTheHintCanBeSwitchedOff)
{
    const QString all = QStringLiteral("ALLGEMEIN");
    setIni(g_MAIN_sProgrammIni, all, "Hinweis Tipp-Neuanlage anzeigen", "1");
    setIni(g_MAIN_sProgrammIni, all, "Bevorzugtes Basissystem", "2");
    setIni(g_MAIN_sProgrammIni, all, "Bevorzugter Garantierang", "1");
    setIni(g_WETTART_sUserIni, all, "Bevorzugte Anzahl Bänke", "6");
    setIni(g_WETTART_sUserIni, all, "Bevorzugte Anzahl Zweiwege", "4");
    setIni(g_WETTART_sUserIni, all, "Bevorzugte Anzahl Dreiwege", "3");
    // The first tip is opened from the main window; the hint asks whether to keep the presets.
    boxes.expect("Hinweise für die Erstellung des neuen Toto-Tipps", vbYes, 1);
    frm3TippErstellung* w = openTip(QStringLiteral("ERSTER.TIPP"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(boxes.count(), 1);
    const QString hint = boxes.last().text;
    EXPECT_TRUE(hint.contains("Der neue Tototipp ERSTER kann erstellt werden.")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("Standardsystem mit der 2. Rang-Garantie und")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("im Tipp-Plan wurden 6 Bänke, 4 Zweiwege und 3 Dreiwege eingesetzt.")) << hint.toStdString();
    EXPECT_EQ(boxes.last().checkBoxCaption, "Hinweis künftig nicht mehr anzeigen");
    EXPECT_EQ(INI_FUNC_iGetCheckBox(all, "Hinweis Tipp-Neuanlage anzeigen", 1, g_MAIN_sProgrammIni), 0);
    EXPECT_EQ(g_TIPP_iBasisSystemart, 2);
    EXPECT_EQ(g_TIPP_iBasisGarantie, 2);
    const int ways[] = {0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};
    for (int g = 1; g <= 13; ++g)
        EXPECT_EQ(g_TIPP_iWegeJeSpiel[g], ways[g]) << g;
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[7], g_WETTART_sZeichenKombi[4]);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[13], g_WETTART_sZeichenKombi[10]);
    EXPECT_TRUE(g_TIPP_logTippGeändert);

    // A new tip by the frame's button, with a system chosen before: its ways decide, the
    // hint stays off, and the choice is used once.
    g_SYSTEM_iAuswahlZW = 2;
    g_SYSTEM_iAuswahlDW = 1;
    boxes.expect("Tipp ERSTER unvollständig", vbNo);
    boxes.expect("fehlt. Er wird", vbNo).expect("manuell angelegt", vbNo);
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("ZWEITER"));
    kvtest::click(kvtest::tipFileControl(w, "cmdDateiNeu"));
    EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith("\\ZWEITER.TIPP")) << g_TIPP_sAktTippMitPfad.toStdString();
    EXPECT_EQ(w->tipFilePanel()->tipName(), "ZWEITER");
    EXPECT_EQ(g_TIPP_iAnzBänke, 10);
    EXPECT_EQ(g_TIPP_iAnzZweiwege, 2);
    EXPECT_EQ(g_TIPP_iAnzDreiwege, 1);
    EXPECT_EQ(g_SYSTEM_iAuswahlZW, 0);
    EXPECT_EQ(g_SYSTEM_iAuswahlDW, 0);
    EXPECT_EQ(panels::gridTippplanFürEingabe(*w->planGrid())->gridRowCount(), 13);
}

TEST_F(TipFileAreaTest, AnsweringNoToThePresetsGivesAnEmptyPlan)
{
    setIni(g_MAIN_sProgrammIni, "ALLGEMEIN", "Hinweis Tipp-Neuanlage anzeigen", "1");
    setIni(g_WETTART_sUserIni, "ALLGEMEIN", "Bevorzugte Anzahl Bänke", "13");
    boxes.expect("Hinweise für die Erstellung", vbNo);
    ASSERT_NE(openTip(QStringLiteral("LEER.TIPP")), nullptr);
    for (int g = 1; g <= 13; ++g)
        EXPECT_EQ(g_TIPP_iWegeJeSpiel[g], 0) << g;
    EXPECT_EQ(g_TIPP_iBasisSystemart, 1);
    EXPECT_EQ(g_PROGNOSE_iOptionNr, 0);
}

// A short name and a long one: the commands stand in one row under the name, which takes the
// frame's whole width.
TEST_F(TipFileAreaTest, CommandsStandInOneRowUnderTheName)
{
    frm3TippErstellung* w = openTip(QStringLiteral("KURZ.TIPP"));
    ASSERT_NE(w, nullptr);
    for (const char* name : {"KURZ", "EIN SEHR LANGER TIPPNAME"}) {
        SCOPED_TRACE(name);
        g_TIPP_sAktTippOhnePfad = QString::fromLatin1(name);
        w->tipFilePanel()->showTip();
        QWidget* load = kvtest::tipFileControl<QWidget>(w, "cmdTippLaden");
        QWidget* label = kvtest::tipFileControl<QWidget>(w, "cmdTippDateiName");
        EXPECT_EQ(kvtest::tipFileControl<QWidget>(w, "cmdTippSpeichern")->y(), load->y());
        EXPECT_EQ(kvtest::tipFileControl<QWidget>(w, "cmdDateiNeu")->y(), load->y());
        EXPECT_GT(load->y(), label->y());
        EXPECT_EQ(label->x(), load->x());
        EXPECT_GE(label->geometry().right(), kvtest::tipFileControl<QWidget>(w, "cmdDateiNeu")->geometry().right());
    }
}

TEST_F(TipFileAreaTest, SaveDialogCountsNamesAsksBeforeOverwritingAndReopensFromTheRecentTips)
{
    frm3TippErstellung* w = openTip(QStringLiteral("WOCHE#007.TIPP"));
    ASSERT_NE(w, nullptr);
    createNineRows(w);
    setIni(g_MAIN_sProgrammIni, "SPEICHERUNG", "Reihenanzahl einsetzen", "1");

    // The save menu of a German bet type: no bookmaker clipboard items.
    EXPECT_EQ(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")->itemCount(), 25);
    EXPECT_EQ(itemOfKey(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), "mnuSpeichernClipboardMB"), 0);
    // No stage removed rows: the removed-row items are disabled when the menu opens.
    ASSERT_TRUE(openDropDown(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")));
    EXPECT_FALSE(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")->item(itemOfKey(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), "mnu_nAnzEntfTZ"))->isEnabled());
    EXPECT_FALSE(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")->item(itemOfKey(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), "mnu_nAnzEntfGesamt"))->isEnabled());
    EXPECT_TRUE(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")->item(itemOfKey(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), "mnuSpeichernNachTZ"))->isEnabled());

    // Save-as complete: the counter after "#" makes the proposal; a new name is reported.
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("woche#008"));
    boxes.expect("Speicherung unter neuem Namen erfolgreich", vbOK);
    chooseItem(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), 2);
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].fileName, "WOCHE#008");
    EXPECT_EQ(dialogs.requests()[0].title, "Kelvora-Tipp speichern");
    EXPECT_TRUE(boxes.last().text.contains("Der Tipp WOCHE#007 wurde unter dem Namen \r\nWOCHE#008.TIPP gespeichert."))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith("\\WOCHE#008.TIPP"));
    EXPECT_TRUE(platform::fileExists(g_TIPP_sAktTippMitPfad));
    EXPECT_FALSE(kvtest::tipFileControl(w, "cmdWiederherstellen")->isEnabled());
    const QString first = g_TIPP_sAktTippMitPfad;

    // A second name, then back onto the first: the overwrite question; No writes nothing.
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("ANDERER.TIPP.TIPP"));
    boxes.expect("Speicherung unter neuem Namen erfolgreich", vbOK);
    ASSERT_TRUE(openDropDown(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")));
    chooseItem(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), 2);
    EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith("\\ANDERER.TIPP")) << g_TIPP_sAktTippMitPfad.toStdString();
    const QString second = g_TIPP_sAktTippMitPfad;
    dialogs.answer(first).answer(first);
    boxes.expect("Soll dieser Tipp wirklich überschrieben werden?", vbNo);
    ASSERT_TRUE(openDropDown(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")));
    chooseItem(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), 2);
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, second);
    boxes.expect("Soll dieser Tipp wirklich überschrieben werden?", vbYes).expect("Speicherung bzw. Überschreibung erfolgreich", vbOK);
    ASSERT_TRUE(openDropDown(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")));
    chooseItem(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), 2);
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, first);
    EXPECT_TRUE(boxes.last().text.contains("ANDERER.TIPP überschrieben")) << boxes.last().text.toStdString();

    // A save that cannot be written keeps the open tip and says so.
    folder.writeFile(QStringLiteral("TIPPS/DE13/DATEI"), "x");
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("DATEI\\UNTER.TIPP"));
    boxes.expect("Der Tipp konnte nicht gespeichert werden", vbOK);
    ASSERT_TRUE(openDropDown(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")));
    chooseItem(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), 2);
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, first);
    EXPECT_EQ(w->tipFilePanel()->tipName(), "WOCHE#008");

    // The recent tips: the current one first, then the other; choosing it opens it.
    ASSERT_TRUE(openDropDown(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippLaden")));
    EXPECT_TRUE(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippLaden")->item(3)->isVisible());
    EXPECT_EQ(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippLaden")->item(3)->text(), "WOCHE#008.TIPP");
    EXPECT_EQ(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippLaden")->item(4)->text(), "ANDERER.TIPP");
    EXPECT_FALSE(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippLaden")->item(5)->isVisible());
    chooseItem(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippLaden"), 4);
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, second);
    EXPECT_EQ(w->tipFilePanel()->tipName(), "ANDERER");
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    EXPECT_FALSE(g_TIPP_logTippGeändert);
}

TEST_F(TipFileAreaTest, PlayedRowsOnlyAndRowExports)
{
    frm3TippErstellung* w = savedTipWithNineRows(QStringLiteral("VOLL"));
    ASSERT_NE(w, nullptr);
    const QString full = g_TIPP_sAktTippMitPfad;
    const int playedOnly = itemOfKey(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), "mnuSpeichernOhneBasisOhneFilterOhnePrognose");
    ASSERT_EQ(playedOnly, 4);

    // The tip's own file with a played-only variant: the complete tip, no message. The
    // proposal carries the played rows after the separator text.
    setIni(g_MAIN_sProgrammIni, "SPEICHERUNG", "Reihenanzahl einsetzen", "1");
    setIni(g_MAIN_sProgrammIni, "SPEICHERUNG", "Trenntext vor Reihenanzahl", "_");
    dialogs.answer(full);
    ASSERT_TRUE(openDropDown(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")));
    chooseItem(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), playedOnly);
    EXPECT_EQ(dialogs.requests().back().fileName, "VOLL_9.TIPP");
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(g_TIPP_iBasisSystemart, 1);

    // Under a new name: the new file holds the played rows as an imported tip; the old stays.
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("NUR"));
    boxes.expect("ohne Basissystem, ohne Filter und ohne Prognose gespeichert", vbOK);
    ASSERT_TRUE(openDropDown(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")));
    chooseItem(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), playedOnly);
    EXPECT_EQ(boxes.last().title.trimmed(), "Speicherung bzw. Überschreibung erfolgreich");
    EXPECT_TRUE(boxes.last().text.contains("importierter Tipp eingelesen")) << boxes.last().text.toStdString();
    EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith("\\NUR.TIPP"));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    EXPECT_TRUE(platform::fileExists(full));

    // The played rows as a text file, named in the export dialog.
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("export"));
    boxes.expect("Export - Ausgabe in TXT-Format", vbOK);
    ASSERT_TRUE(openDropDown(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")));
    chooseItem(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), itemOfKey(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), "mnuSpeichernTxtMitKomma"));
    EXPECT_EQ(dialogs.requests().back().title, "Kelvora-Tipp als TXT-Datei mit Komma-Trennung speichern");
    EXPECT_EQ(dialogs.requests().back().fileName, "NUR");
    const QStringList lines = QString(kvtest::readWholeFile(g_WETTART_sTippOrdner + QStringLiteral("EXPORT.TXT")).value_or(QByteArray())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0].count(u','), 12);
}

// The tip's own text file lists its played rows once, however often the tip is saved: a
// second save writes it anew. A file that holds other rows is asked about, and the answer
// offered first is to write it anew.
TEST_F(TipFileAreaTest, SavingAgainDoesNotListTheRowsTwiceInTheTipsTextFile)
{
    frm3TippErstellung* w = savedTipWithNineRows(QStringLiteral("ZWEIMAL"));
    ASSERT_NE(w, nullptr);
    const QString text = g_WETTART_sTippOrdner + QStringLiteral("ZWEIMAL.txt");
    auto lines = [&text] {
        return QString(kvtest::readWholeFile(text).value_or(QByteArray())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    };
    const QStringList first = lines();
    ASSERT_EQ(first.size(), 9);

    // Saved again as a person does, every question answered with what it offers first.
    boxes.allowAny(vbYes);
    kvtest::click(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"));
    EXPECT_EQ(lines(), first);
    EXPECT_FALSE(boxes.saw(QStringLiteral("Sollen die Datensätze angehängt werden?")));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Der bisherige Inhalt dieser Datei wurde überschrieben."))) << boxes.last().text.toStdString();

    // Rows of an earlier state of the tip: the question comes, with "Nein" (write anew) first.
    ASSERT_TRUE(platform::writeFileAtomically(text, QByteArray("2222222222222\r\n")));
    boxes.expect(QStringLiteral("Diese TXT-Datei besteht bereits"), vbNo);
    kvtest::click(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"));
    EXPECT_EQ(lines(), first);
    bool asked = false;
    for (const kvtest::RecordedBox& b : boxes.boxes())
        if (b.title.contains(QStringLiteral("Diese TXT-Datei besteht bereits"))) {
            asked = true;
            EXPECT_TRUE(b.buttons & vbDefaultButton2) << b.buttons;
        }
    EXPECT_TRUE(asked);
}

TEST_F(TipFileAreaTest, GuaranteeAndBacktestGoOnlyWithTheRowsTheyWereComputedFor)
{
    // A stored tip with a guarantee and back-test results, saved as it is under its name and
    // another: they go along. Opened again and its rows edited, neither a save under another
    // name nor the save under its own takes them; the back-test's parameters stay.
    frm3TippErstellung* w = savedTipWithNineRows(QStringLiteral("MITGARANTIE"));
    ASSERT_NE(w, nullptr);
    const QString own = g_TIPP_sAktTippMitPfad;
    kvtest::giveResults(own, QStringLiteral("A"));
    auto* save = kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern");
    auto* load = kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippLaden");
    boxes.allowAny(vbYes);
    const auto saveAs = [&](const QString& name) {
        dialogs.answer(g_WETTART_sTippOrdner + name);
        ASSERT_TRUE(openDropDown(save));
        chooseItem(save, 2);
        ASSERT_EQ(g_TIPP_sAktTippMitPfad, g_WETTART_sTippOrdner + name + QStringLiteral(".TIPP"));
    };
    const auto reopenOwn = [&] {
        ASSERT_TRUE(openDropDown(load));
        int item = 0;
        for (int i = 3; i <= load->itemCount(); ++i)
            if (load->item(i)->isVisible() && load->item(i)->text() == QLatin1String("MITGARANTIE.TIPP"))
                item = i;
        ASSERT_GT(item, 0);
        chooseItem(load, item);
        ASSERT_EQ(g_TIPP_sAktTippMitPfad, own);
        ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 9);
        ASSERT_EQ(g_TIPP_sGarantieProRang[1], QStringLiteral("97,50%"));
    };
    const auto editRows = [&] {
        // Game 11 becomes a three-way as well: 27 rows.
        g_TIPPPLAN_sGrundtipp[11] = QStringLiteral("102");
        g_TIPP_iWegeJeSpiel[11] = 3;
        TIPPPLAN_Wege_Auswerten();
        FILTERUNG_FUNC_logTippZurücksetzenAb(w->runContext(), QStringLiteral("TP"));
        kvtest::click(kvtest::cmdTippErstellen(w));
        ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 27);
    };

    kvtest::click(save);
    EXPECT_EQ(kvtest::resultsOf(own), QStringLiteral("A"));
    saveAs(QStringLiteral("KOPIE"));
    EXPECT_EQ(kvtest::resultsOf(g_TIPP_sAktTippMitPfad), QStringLiteral("A"));

    reopenOwn();
    editRows();
    saveAs(QStringLiteral("ANDERS"));
    EXPECT_EQ(kvtest::resultsOf(g_TIPP_sAktTippMitPfad), QString());
    EXPECT_EQ(g_TIPP_sGarantieProRang[1], QStringLiteral("unbek."));
    EXPECT_EQ(kvtest::resultsOf(own), QStringLiteral("A"));

    reopenOwn();
    editRows();
    kvtest::click(save);
    EXPECT_FALSE(g_TIPP_logTippGeändert);
    EXPECT_EQ(kvtest::resultsOf(own), QString());
    EXPECT_EQ(kvtest::backtestParametersOf(own), QStringLiteral("A"));
    EXPECT_EQ(g_TIPP_sGarantieProRang[1], QStringLiteral("unbek."));
    EXPECT_EQ(kvtest::resultsOf(g_WETTART_sTippOrdner + QStringLiteral("KOPIE.TIPP")), QStringLiteral("A"));
}

TEST_F(TipFileAreaTest, NewTipUnderTheNameOfAnExistingTip)
{
    frm3TippErstellung* w = savedTipWithNineRows(QStringLiteral("EINS"));
    ASSERT_NE(w, nullptr);
    const QString eins = g_TIPP_sAktTippMitPfad;
    folder.writeFile(QStringLiteral("TIPPS/DE13/ZWEI.TIPP"), "x");
    // The current tip chosen again: nothing happens.
    boxes.expect("fehlt. Er wird", vbNo).expect("manuell angelegt", vbNo);
    dialogs.answer(eins);
    kvtest::click(kvtest::tipFileControl(w, "cmdDateiNeu"));
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, eins);
    // Another tip's name: asked; No keeps the tip on screen.
    boxes.expect("fehlt. Er wird", vbNo).expect("manuell angelegt", vbNo);
    boxes.expect("Es existiert bereits ein Tipp mit dem Namen: ZWEI", vbNo);
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("ZWEI.TIPP"));
    kvtest::click(kvtest::tipFileControl(w, "cmdDateiNeu"));
    EXPECT_EQ(boxes.last().title.trimmed(), "Neuanlage mit diesem Namen nicht möglich");
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, eins);
    EXPECT_EQ(g_TIPP_sAktTippOhnePfad, "EINS");
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
}

TEST_F(TipFileAreaTest, OverviewLeftWithoutATipClosesTheWindow)
{
    frm3TippErstellung* w = openTip(QStringLiteral("NIE.TIPP"));
    ASSERT_NE(w, nullptr);
    // A tip never saved has nothing to restore.
    w->runContext().frame().enableRestore(true);
    EXPECT_FALSE(kvtest::tipFileControl(w, "cmdWiederherstellen")->isEnabled());
    boxes.expect("Tipp NIE unvollständig", vbNo);
    kvtest::click(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippLaden"));
    QWidget* overview = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("frm3TippUebersicht") && t->isVisible())
            overview = t;
    ASSERT_NE(overview, nullptr);
    boxes.expect("Tipp kann nicht geladen werden", vbYes);
    kvtest::click(overview, QStringLiteral("cmdBeenden"));
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, "");
    EXPECT_EQ(shownTipWindow(), nullptr);
}

TEST_F(TipFileAreaTest, DirectSaveCountsOnAndRefusesTheThousandthName)
{
    frm3TippErstellung* w = openTip(QStringLiteral("SERIE#998.TIPP"));
    ASSERT_NE(w, nullptr);
    createNineRows(w);
    g_TIPP_logSpeichernOhneDialog = true;
    w->tipFilePanel()->saveAs(false);
    EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith("\\SERIE#999.TIPP"));
    EXPECT_TRUE(platform::fileExists(g_TIPP_sAktTippMitPfad));
    boxes.expect("steht bereits auf 999", vbOK);
    w->tipFilePanel()->saveAs(false);
    EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith("\\SERIE#999.TIPP"));
    EXPECT_FALSE(platform::fileExists(g_WETTART_sTippOrdner + QStringLiteral("SERIE#000.TIPP")));
}

TEST_F(TipFileAreaTest, OpenDialogNotesRestoreAndDelete)
{
    frm3TippErstellung* w = savedTipWithNineRows(QStringLiteral("NOTIZ"));
    ASSERT_NE(w, nullptr);
    const QString path = g_TIPP_sAktTippMitPfad;
    ASSERT_TRUE(platform::fileExists(path));

    // The open dialog: the settings file of a tip opens that tip; another file is refused.
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("NOTIZ.INI"));
    ASSERT_TRUE(openDropDown(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippLaden")));
    chooseItem(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippLaden"), 1);
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, path);
    EXPECT_EQ(dialogs.requests().back().title, "Öffnen...");
    folder.writeFile(QStringLiteral("TIPPS/DE13/NOTIZ.TXT"), "1\r\n");
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("NOTIZ.TXT"));
    boxes.expect("Unzulässige Tippdatei", vbOK);
    ASSERT_TRUE(openDropDown(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippLaden")));
    chooseItem(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippLaden"), 1);
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, path);

    // Notes: the frame widens while the box has the focus; leaving unchanged changes nothing.
    const QRect info = w->infoPanel()->geometry();
    auto* notes = kvtest::control<QPlainTextEdit>(w->tipFilePanel(), QStringLiteral("txtEigeneNotiz"));
    ASSERT_NE(notes, nullptr);
    kvtest::focusIn(notes);
    EXPECT_TRUE(w->frameSpielplan()->isHidden());
    EXPECT_EQ(w->tipFilePanel()->y(), 0);
    EXPECT_EQ(w->infoPanel()->geometry(), info);
    leaveFocus(notes);
    EXPECT_FALSE(w->frameSpielplan()->isHidden());
    EXPECT_FALSE(g_TIPP_logTippGeändert);
    kvtest::focusIn(notes);
    kvtest::typeText(notes, QStringLiteral("Nur ein Versuch"), true, false);
    leaveFocus(notes);
    EXPECT_EQ(g_TIPP_sNotizen, "Nur ein Versuch");
    EXPECT_TRUE(g_TIPP_logTippGeändert);

    // Left, the frame stands at its own place again, under the fixture list.
    EXPECT_GE(w->tipFilePanel()->y(), w->frameSpielplan()->geometry().bottom());

    // Restore reads the saved tip again: the note is gone and the button disabled.
    w->runContext().frame().enableRestore(true);
    boxes.expect("gespeicherte Tipp-Plan wiederhergestellt werden?", vbYes);
    kvtest::click(kvtest::tipFileControl(w, "cmdWiederherstellen"));
    EXPECT_EQ(g_TIPP_sNotizen, "");
    EXPECT_EQ(w->tipFilePanel()->ownNote(), "");
    EXPECT_FALSE(g_TIPP_logTippGeändert);
    EXPECT_FALSE(kvtest::tipFileControl(w, "cmdWiederherstellen")->isEnabled());

    // Where no trash can be made, the deletion says why once, and the tip stays open and whole.
    {
        QTemporaryDir home;
        const QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
        QFile blocker(home.filePath("datei"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("datei/share")));
        const int before = boxes.count();
        boxes.expect("wirklich gelöscht werden?", vbYes).expect("Sie bleibt an ihrem Platz.", vbOK);
        kvtest::click(kvtest::tipFileControl(w, "cmdDateiLöschen"));
        qputenv("XDG_DATA_HOME", dataHomeBefore);
        EXPECT_EQ(boxes.count(), before + 2);
        EXPECT_TRUE(platform::fileExists(path));
        EXPECT_EQ(g_TIPP_sAktTippMitPfad, path);
    }

    // Delete: asked, done, told, and the window closes without the save question.
    boxes.expect("wirklich gelöscht werden?", vbYes).expect("Löschung war erfolgreich", vbOK);
    kvtest::click(kvtest::tipFileControl(w, "cmdDateiLöschen"));
    EXPECT_FALSE(platform::fileExists(path));
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, "");
    EXPECT_EQ(shownTipWindow(), nullptr);
}

// The notes' context menu takes the focus for a moment and gives it back: the frame stays wide
// meanwhile, and once the notes are left the fixture list is whole again. A press on "Speichern"
// of the wide frame takes the notes over and lands where it was aimed: the frame narrows only
// once the button is released.
TEST_F(TipFileAreaTest, NotesKeepTheirFrameThroughTheMenuAndSaveWithTheFirstClick)
{
    frm3TippErstellung* w = openTip(QStringLiteral("NOTIZMENUE.TIPP"));
    ASSERT_NE(w, nullptr);
    QWidget* frame = w->tipFilePanel();
    const QRect place = frame->geometry();
    auto* notes = kvtest::control<QPlainTextEdit>(frame, QStringLiteral("txtEigeneNotiz"));
    ASSERT_NE(notes, nullptr);
    kvtest::focusIn(notes);
    ASSERT_EQ(frame->y(), 0);
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(notes, &toMenu);
    QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(notes, &back);
    kvtest::processEvents();
    EXPECT_EQ(frame->y(), 0);
    EXPECT_TRUE(w->frameSpielplan()->isHidden());
    leaveFocus(notes);
    EXPECT_EQ(frame->geometry(), place);
    EXPECT_FALSE(w->frameSpielplan()->isHidden());

    kvtest::focusIn(notes);
    kvtest::typeText(notes, QStringLiteral("Vor dem Speichern"), true, false);
    auto* save = kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern");
    const QRect aimed = save->geometry();
    const QPointF at(8, save->height() / 2.0);
    // The press takes the focus from the notes.
    save->setFocus(Qt::MouseFocusReason);
    QFocusEvent toButton(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(notes, &toButton);
    QMouseEvent press(QEvent::MouseButtonPress, at, save->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(save, &press);
    EXPECT_EQ(g_TIPP_sNotizen, "Vor dem Speichern");
    EXPECT_EQ(save->geometry(), aimed);
    EXPECT_EQ(frame->y(), 0);
    kvtest::MessageBoxResponder boxes;
    boxes.expect("unvollständig", vbCancel);
    QMouseEvent release(QEvent::MouseButtonRelease, at, save->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(save, &release);
    kvtest::processEvents();
    EXPECT_EQ(boxes.count(), 1); // the click saved
    EXPECT_EQ(frame->geometry(), place);
    EXPECT_FALSE(w->frameSpielplan()->isHidden());
}

// The notes box clicked and left: the tip-file frame goes back to its place under the fixture
// list and stays there in every part and at a larger window size, the fixture list whole beside it.
TEST_F(TipFileAreaTest, NotesFrameGoesBackToItsPlaceInEveryPart)
{
    frm3TippErstellung* w = openTip(QStringLiteral("NOTIZFELD.TIPP"));
    ASSERT_NE(w, nullptr);
    QWidget* frame = w->tipFilePanel();
    const QRect place = frame->geometry();
    const QRect list = w->frameSpielplan()->geometry();
    ASSERT_GE(place.top(), list.bottom());
    auto* notes = kvtest::control<QPlainTextEdit>(frame, QStringLiteral("txtEigeneNotiz"));
    ASSERT_NE(notes, nullptr);
    for (int button = 0; button <= 7; ++button) {
        SCOPED_TRACE(button);
        kvtest::clickAt(notes, QPoint(10, 10));
        kvtest::focusIn(notes);
        ASSERT_EQ(frame->y(), 0);
        // The part button takes the focus from the notes.
        QPushButton* part = w->cmdProgrammfunktion(button);
        part->setFocus(Qt::MouseFocusReason);
        leaveFocus(notes);
        kvtest::click(part);
        EXPECT_EQ(frame->geometry(), place);
        EXPECT_FALSE(w->frameSpielplan()->isHidden());
        EXPECT_EQ(w->frameSpielplan()->geometry(), list);
    }
    // A larger window maps the frame's own place, not the wide one.
    w->resize(w->size() + QSize(120, 60));
    kvtest::processEvents();
    EXPECT_EQ(frame->height(), place.height());
    EXPECT_GE(frame->y(), w->frameSpielplan()->geometry().bottom());
}

} // namespace
