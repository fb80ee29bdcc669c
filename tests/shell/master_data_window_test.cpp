// The master-data window of a bet type: rules are checked before they are stored, every way
// out asks for unsaved rule and general edits, and an unchanged save keeps the file.
#include "bettypes/rule_overview.h"
#include "bettype_window_fixture.h"
#include "core/bettype_values.h"
#include "platform/path_resolver.h"
#include "shell/frm3main.h"
#include "shell/bettype_general_frame.h"
#include "shell/frm3wettarten.h"
#include "shell/payout_rule_frame.h"
#include "shell/rule_overview_frame.h"
#include "shell/weekday_grid.h"
#include "shell/window_registry.h"

#include <QDir>
#include <QFileInfo>
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "widgets/control_tags.h"
#include "shell/grid_columns.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QCalendarWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Both the reads through folder and the expected message texts refer to this one bet-type file, so
// changing it means changing the quoted file names in the tests as well.
const QString kIni = QStringLiteral("INI/WETTART-DE13.INI");
// Part of the notice expected whenever the window opens, and again after a rule is stored or
// deleted with its own button. A fragment is enough for the match; the full wording is checked
// with boxes.saw.
const QString kNotiz = QStringLiteral("Hinweis zu den Stammdaten");

// Fixture for the tests below: it keeps the bet-type file's starting content and opens the window
// with its notice already provided for. folder and frm come from the base class.
class MasterDataWindowTest : public BetTypeWindowTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the snapshot on the next line holds the file as the
        // prepared program folder offers it.
        BetTypeWindowTest::SetUp();
        vorher = folder.readFile(kIni);
    }

    // Builds and shows the window and hands ownership to the caller. The notice is registered
    // before construction, so its answer is ready whether it appears while the window is built or
    // when it is shown.
    std::unique_ptr<frm3Wettarten> oeffnen(kvtest::MessageBoxResponder& boxes)
    {
        boxes.expect(kNotiz);
        auto w = std::make_unique<frm3Wettarten>(frm.get());
        kvtest::showWindow(w.get());
        return w;
    }

    // Raw bytes rather than text, so a comparison also catches a changed line ending or encoding.
    // It stays valid as a baseline only until a test stores something on purpose.
    QByteArray vorher;
};

// One continuous session: open, save unchanged, create rule 2, have it refused, complete it, store
// it, delete it, close. Each stage relies on the state the previous one left, so steps cannot be
// reordered or dropped singly.
TEST_F(MasterDataWindowTest, NewRuleIsCheckedStoredAndShownAsTheRuleInForce)
{
    // Asked before oeffnen, when this test has not built a window yet, so it concerns the name
    // being known and not an open instance.
    EXPECT_TRUE(windowExists(QStringLiteral("frm3Wettarten")));
    kvtest::MessageBoxResponder boxes;
    auto w = oeffnen(boxes);
    EXPECT_EQ(w->windowTitle().contains(QStringLiteral("Stammdaten WETTART-DE13.INI")), true);
    EXPECT_TRUE(boxes.saw(QStringLiteral("Die Stammdaten einer Wettart sind")));
    // An update keeps a changed bet-type file: the note promises no loss and asks for no copy.
    EXPECT_TRUE(boxes.saw(QStringLiteral("Ein Kelvora-Update überschreibt Ihre Änderungen nicht")));
    // These two fragments must be absent: one speaks of loss, the other of restoring a copy, and
    // both would contradict the note.
    EXPECT_FALSE(boxes.saw(QStringLiteral("verloren")));
    EXPECT_FALSE(boxes.saw(QStringLiteral("zurücksichern")));
    // The warning at the window's foot says the same.
    QString foot;
    // The label is found by the start of its text. If none matches, foot stays empty and the first
    // check below fails.
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("ACHTUNG: Die Wettart-Stammdaten")))
            foot = l->text();
    EXPECT_TRUE(foot.contains(QStringLiteral("Ein Update überschreibt eine geänderte Wettart-Datei nicht"))) << foot.toStdString();
    // An empty foot would pass this check, so it counts only together with the one above. The two
    // do not clash: "überschreibt" does not contain "überschrieben".
    EXPECT_FALSE(foot.contains(QStringLiteral("überschrieben"))) << foot.toStdString();
    // the folder as the system writes it, where the file lies
    const QString iniFolder = QDir::toNativeSeparators(QFileInfo(platform::resolvePath(g_WETTART_sWettartIni)).absolutePath());
    // Makes sure the resolved path is a real folder. Without it, the message check below could
    // agree on a path that leads nowhere.
    EXPECT_TRUE(QFileInfo(iniFolder).isDir());
    // Matches the paragraph breaks and the closing full stop too, so the folder must stand in the
    // message complete and with native separators.
    EXPECT_TRUE(boxes.saw(QStringLiteral("ein.\r\n\r\nDie Datei WETTART-DE13.INI befindet sich im Ordner ") + iniFolder + QStringLiteral(".\r\n\r\n")));
    EXPECT_TRUE(w->generalFrame()->lblInfoSpieltage()->text().startsWith(QStringLiteral("Die üblichen Spielzeiten")));
    EXPECT_EQ(w->ruleFrame()->txtBeginnJJJJ()->text(), QStringLiteral("2020"));
    // The validity's boxes show their figures whole.
    for (const widgets::TextBox* box : {w->ruleFrame()->txtBeginnJJJJ(), w->ruleFrame()->txtBeginnWW(), w->ruleFrame()->txtBeginndatum()}) {
        // An empty box would need hardly any width and pass the next check without proving
        // anything.
        EXPECT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
        // The required width is computed for the current text together with the box's unit text,
        // so both must fit.
        EXPECT_GE(box->width(), box->widthFor(box->text(), box->unitText())) << box->objectName().toStdString() << " " << box->text().toStdString();
    }
    // With a single rule stored, that rule may be deleted. The rule's fields stay locked until
    // editing or creation starts.
    EXPECT_TRUE(w->overviewFrame()->cmdRegelungLöschen()->isEnabled());
    EXPECT_FALSE(w->ruleFrame()->isEnabled());

    // Saving the general data unchanged keeps the file byte for byte.
    boxes.expect(QStringLiteral("Speicherungsabfrage"), vbYes);
    // The save question is answered with Yes, so the write is really requested; an answer of No
    // would make the byte comparison below meaningless.
    kvtest::click(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdSpeichern")));
    EXPECT_EQ(folder.readFile(kIni), vorher);

    kvtest::click(w->overviewFrame()->cmdRegelungNeuanlage());
    // Stops the test here if creation did not start, since everything after it fills in the fields
    // of the new rule.
    ASSERT_TRUE(w->isEditing());
    // The file holds one rule, so the new one gets the next number, 2.
    EXPECT_EQ(w->ruleNumber(), 2);
    w->ruleFrame()->txtBeginnJJJJ()->setText(QStringLiteral("2024"));
    w->ruleFrame()->txtBeginnWW()->setText(QStringLiteral("10"));
    // The date button: a calendar, the chosen day in the field and in the overview.
    kvtest::click(w->ruleFrame()->cmdBeginndatum());
    auto* kalender = w->findChild<QCalendarWidget*>(QStringLiteral("calBeginndatum"));
    // Has to be an assertion that ends the test, because the pointer is used on the next line.
    ASSERT_NE(kalender, nullptr);
    // Emits the calendar's signal directly instead of clicking a day cell, so the test does not
    // depend on the calendar's layout or the month it displays.
    emit kalender->clicked(QDate(2024, 3, 2));
    kvtest::processEvents();
    EXPECT_EQ(w->ruleFrame()->txtBeginndatum()->text(), QStringLiteral("02.03.2024"));
    // Row 2 already carries the date although nothing is stored yet: the overview follows the
    // field during editing.
    EXPECT_EQ(w->overviewFrame()->gridWettartRegelungen()->cellText(2, shell::columns::kVondatum), QStringLiteral("02.03.2024"));
    w->ruleFrame()->txtAusschüttungsProzentsatz()->setText(QStringLiteral("50"));
    w->ruleFrame()->txtAnzahlGewinnränge()->setText(QStringLiteral("3"));
    // With three ranks chosen, the share of rank 4 cannot be entered.
    EXPECT_FALSE(w->ruleFrame()->txtProzentAnteil(4)->isEnabled());
    w->ruleFrame()->txtProzentAnteil(1)->setText(QStringLiteral("50"));
    w->ruleFrame()->txtProzentAnteil(2)->setText(QStringLiteral("30"));
    // Option 2 relates the shares to the payout amount and not to the whole stake. This decides
    // the factor expected in the file further down.
    w->ruleFrame()->optAusschüttungsBezug(2)->setChecked(true);
    // Rank 3 has not been given a share, so the check must name it. The answer is registered
    // before the click because the box appears while the click is being handled.
    boxes.expect(QStringLiteral("3. Rang ist jedoch kein Prozentsatz"));
    kvtest::click(w->overviewFrame()->cmdRegelungSpeichern());
    // A refusal leaves the rule open for correction and the file untouched; the entries made so
    // far are used again below.
    EXPECT_TRUE(w->isEditing());
    EXPECT_EQ(folder.readFile(kIni), vorher);

    // Completes the shares: 50 + 30 + 20 = 100 percent of the payout.
    w->ruleFrame()->txtProzentAnteil(3)->setText(QStringLiteral("20"));
    // Two boxes in this order: the question whether to store the rule, then the notice once more.
    boxes.expect(QStringLiteral("Regelung Nr. 2"), vbYes).expect(kNotiz);
    kvtest::click(w->overviewFrame()->cmdRegelungSpeichern());
    EXPECT_FALSE(w->isEditing());
    const QString text = folder.readText(kIni);
    // Checks the section heading directly followed by its first key, so the rule has its own
    // section with CRLF line ends.
    EXPECT_TRUE(text.contains(QStringLiteral("[Regelung 2]\r\nBeginnjahr=2024\r\n")));
    // The file holds the factor of the whole stake: 50 % payout times 50 % for rank 1 gives 0.5 ×
    // 0.5 = 0.25, written with a decimal comma.
    EXPECT_TRUE(text.contains(QStringLiteral("Faktor Anteil Rang 1=0,25\r\n")));
    // The new rule is in force and the window shows it; only it may be deleted.
    EXPECT_EQ(w->overviewFrame()->gridWettartRegelungen()->currentRowNumber(), 2);
    EXPECT_EQ(w->ruleFrame()->txtBeginnJJJJ()->text(), QStringLiteral("2024"));
    EXPECT_TRUE(w->overviewFrame()->cmdRegelungLöschen()->isEnabled());
    // Rule 1 was deletable while it stood alone; with rule 2 following it, it no longer is.
    EXPECT_FALSE(bettypes::mayDeleteRule(g_WETTART_sWettartIni, 1));

    boxes.expect(QStringLiteral("Regelung Nr. 2 löschen"), vbYes).expect(kNotiz);
    kvtest::click(w->overviewFrame()->cmdRegelungLöschen());
    // Once rule 2 is gone, the selection falls back to rule 1.
    EXPECT_EQ(w->overviewFrame()->gridWettartRegelungen()->currentRowNumber(), 1);
    // Goes through the bet-type functions with the file's name instead of the grid, so the
    // deletion is confirmed independently of what the window shows.
    EXPECT_EQ(bettypes::ruleRun(bettypes::readOverview(g_WETTART_sWettartIni)), 1);

    // Closing without changes asks nothing.
    kvtest::click(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdBeenden")));
    // No answer was registered for this click. Storing and deleting the rule must therefore leave
    // nothing marked as unsaved.
    EXPECT_FALSE(w->isVisible());
}

// Covers the close box and cmdBeenden with a valid rule edit, an invalid one, a general edit and
// both kinds together. The window is reopened for each case, while the file carries over from one
// to the next.
TEST_F(MasterDataWindowTest, RuleAndGeneralEditsAreAskedForOnEveryWayOut)
{
    kvtest::MessageBoxResponder boxes;
    auto w = oeffnen(boxes);
    kvtest::click(w->overviewFrame()->cmdRegelungBearbeiten());
    ASSERT_TRUE(w->isEditing());
    w->ruleFrame()->txtEinsatzJeTipp()->setText(QStringLiteral("0,75"));

    // The close box no longer drops the rule: Cancel keeps editing, Yes stores it.
    boxes.expect(QStringLiteral("Regelung Nr. 1"), vbCancel);
    // Cancel must make the close itself fail: the window stays visible and the rule stays in
    // editing, so the second close below meets the same edit.
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isEditing());
    boxes.expect(QStringLiteral("Regelung Nr. 1"), vbYes);
    // Only the question is expected on this way out, without the notice that follows storing
    // through cmdRegelungSpeichern.
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(folder.readText(kIni).contains(QStringLiteral("Einsatz je Tipp=0,75\r\n")));

    // A rule that fails its check is only left after the discard question.
    const QByteArray gespeichert = folder.readFile(kIni);
    // The new window is built completely before the assignment releases the old, already hidden
    // one, so two instances exist for a moment. The baseline was read afresh above because the
    // file now contains the stake of 0,75.
    w = oeffnen(boxes);
    kvtest::click(w->overviewFrame()->cmdRegelungBearbeiten());
    // An empty start year makes the rule invalid, so it cannot be stored on the way out.
    w->ruleFrame()->txtBeginnJJJJ()->setText(QString());
    // The refusal comes first, then the question whether to discard. No returns to the window, and
    // the next attempt goes through both boxes again.
    boxes.expect(QStringLiteral("Bitte korrigieren!")).expect(QStringLiteral("Sicherheitsabfrage"), vbNo);
    kvtest::click(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdBeenden")));
    EXPECT_TRUE(w->isVisible());
    boxes.expect(QStringLiteral("Bitte korrigieren!")).expect(QStringLiteral("Sicherheitsabfrage"), vbYes);
    kvtest::click(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdBeenden")));
    EXPECT_FALSE(w->isVisible());
    // Discarding must not write anything, not even the valid parts of the rule.
    EXPECT_EQ(folder.readFile(kIni), gespeichert);

    // General data: the draw symbol renames the sign orders; No closes without writing.
    w = oeffnen(boxes);
    w->generalFrame()->txtRemisSymbol()->setText(QStringLiteral("X"));
    // Both captions are rebuilt from the symbol as it is typed, before any save: option 1 puts the
    // draw in the middle, option 2 at the end.
    EXPECT_EQ(w->generalFrame()->optReihenfolge(1)->text(), QStringLiteral("1-X-2"));
    EXPECT_EQ(w->generalFrame()->optReihenfolge(2)->text(), QStringLiteral("1-2-X"));
    // Escape on the question answers "Abbrechen": the window stays with the edit.
    boxes.expect(QStringLiteral("Speicherungsabfrage"), vbCancel);
    kvtest::click(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdBeenden")));
    // No key is pressed here. The buttons of the box just shown are examined to see which answer
    // Escape would give.
    EXPECT_EQ(widgets::escapeButtonOf(boxes.last().buttons), vbCancel);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->generalFrame()->txtRemisSymbol()->text(), QStringLiteral("X"));
    boxes.expect(QStringLiteral("Speicherungsabfrage"), vbNo);
    kvtest::click(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdBeenden")));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(folder.readFile(kIni), gespeichert);

    // A rule left through its question, then the general question cancelled: the rule's answer
    // stands and the window browses again, the general edit kept.
    w = oeffnen(boxes);
    w->generalFrame()->txtRemisSymbol()->setText(QStringLiteral("X"));
    kvtest::click(w->overviewFrame()->cmdRegelungBearbeiten());
    w->ruleFrame()->txtEinsatzJeTipp()->setText(QStringLiteral("0,80"));
    // The order matters: the rule's question comes before the general one. Here the rule is
    // dropped with No and leaving is then cancelled.
    boxes.expect(QStringLiteral("Regelung Nr. 1"), vbNo).expect(QStringLiteral("Speicherungsabfrage"), vbCancel);
    kvtest::click(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdBeenden")));
    EXPECT_TRUE(w->isVisible());
    // Cancelling the second question does not bring the rule edit back; only the way out is called
    // off.
    EXPECT_FALSE(w->isEditing());
    EXPECT_EQ(w->generalFrame()->txtRemisSymbol()->text(), QStringLiteral("X"));
    // The rule has been settled, so this attempt brings up the general question alone.
    boxes.expect(QStringLiteral("Speicherungsabfrage"), vbNo);
    kvtest::click(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdBeenden")));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(folder.readFile(kIni), gespeichert);
}

// The status hints of the master data and the prize rules, the overview's caption, and the
// rule check refusing with an error notice.
TEST_F(MasterDataWindowTest, ControlsShowTheirHintsAndARefusedRuleIsAnErrorNotice)
{
    kvtest::MessageBoxResponder boxes;
    auto w = oeffnen(boxes);
    // The placeholder takes the number of the rank that receives the money, which is a neighbour
    // of the rank the option belongs to.
    const QString hoeher = QStringLiteral("Wird dieser Rang nicht ausbezahlt, wird die Gewinnsumme dem %1. Rang zugeschlagen");
    const QString folgewoche = QStringLiteral("Wird der Gewinnrang nicht ausbezahlt, fließt diese Summe in einen Jackpot für die Folgewoche");
    const QString spaeter = QStringLiteral("Wird der Gewinnrang nicht %1, wird diese Summe bei einer späteren Veranstaltung dem 1. Rang zugeschlagen (Bsp. Spanien)");
    // Indexed by rank and option, both counted from 1 like optJackpotRang, so row 0 and column 0
    // stay empty. Ranks 2 to 5 point to the rank before and the one after: for rank 3, option 1
    // names rank 2 and option 2 names rank 4. Rank 1 has none before it, and ranks 6 and 7 use the
    // following week for option 2.
    const QString jackpot[8][4] = {
        {},
        {{}, QStringLiteral("Wird dieser Rang nicht ausbezahlt, fließt die Gewinnsumme in einen JP"), folgewoche, spaeter.arg(QStringLiteral("ausbezahlt"))},
        {{}, hoeher.arg(1), hoeher.arg(3), spaeter.arg(QStringLiteral("ausbezahlt"))},
        {{}, hoeher.arg(2), hoeher.arg(4), spaeter.arg(QStringLiteral("ausbezahlt"))},
        {{}, hoeher.arg(3), hoeher.arg(5), spaeter.arg(QStringLiteral("ausbezahlt"))},
        {{}, hoeher.arg(4), hoeher.arg(6), spaeter.arg(QStringLiteral("ausbezahlt"))},
        {{}, hoeher.arg(5), folgewoche, spaeter.arg(QStringLiteral("getroffen"))},
        {{}, hoeher.arg(6), folgewoche, spaeter.arg(QStringLiteral("getroffen"))},
    };
    // Controls of different types are held as plain widgets, so one loop can test them all. The
    // pointers belong to the open window.
    const struct {
        QWidget* control;
        QString hint;
    } cases[] = {
        {w->generalFrame()->txtRemisSymbol(), QStringLiteral("Symbol für Unentschieden. In Deutschland ist es die 0 (Null), in anderen Ländern meistens das X")},
        {kvtest::control<QCheckBox>(w->generalFrame(), QStringLiteral("chkSuperspiel")), QStringLiteral("In Spanien wird das 15. Spiel ausgewertet, sofern es keinen Fehler in den ersten 14 Spielen gibt")},
        {kvtest::control<QCheckBox>(w->generalFrame(), QStringLiteral("chkTippscheinDruck")), QStringLiteral("Bei manchen Wettart gibt es keine Tippscheine (z.B: Marathonbet)")},
        {kvtest::control<QCheckBox>(w->generalFrame(), QStringLiteral("chkQuotenAutomatik")), QStringLiteral("Können die Quoten automatisch errechnet werden (aufgrund Spieleinsatz, JP Vorwoche und Anzahl Gewinner/ DE: Ja)")},
        {kvtest::control<QCheckBox>(w->generalFrame(), QStringLiteral("chkHöhererTippReihenpreis")), QStringLiteral("Ist es möglich, mit höheren Tippreihenpreisen zu spielen")},
        {kvtest::control<QCheckBox>(w->generalFrame(), QStringLiteral("chkDatenservice")), QStringLiteral("Können Spielpläne gedownloaded werden?  (Bisher wird nur für DE13 und MB15 ein Datenservice angeboten)")},
        {w->generalFrame()->txtSpieldauer(), QStringLiteral("In der Regel dauert ein Fußballspiel zwischen 01:45 bis 01:55 Stunden")},
        {w->generalFrame()->txtAnnahmePuffer(), QStringLiteral("Wie lange vor dem Anpfiff der ersten Partie können Wetten abgegeben werden?")},
        {w->generalFrame()->optReihenfolge(1), QStringLiteral("Die Reihenfolge, in der die Tippkennzeichen genannt werden. Meistens 1-0-2, in Österreich jedoch 1-2-X")},
        {w->generalFrame()->optSpielausfall(1), QStringLiteral("Bei Spielausfall wird das Ergebnis ausgelost")},
        {w->generalFrame()->optSpielausfall(2), QStringLiteral("Bei Spielausfall wird das Ergebnis als richtig getippt bewertet")},
        {w->ruleFrame()->optAusschüttungsBezug(1), QStringLiteral("Die Prozentangaben für die Ausschüttung je Rang beziehen sich auf den gesamten Spieleinsatz")},
        {w->ruleFrame()->optAusschüttungsBezug(2), QStringLiteral("Die Prozentangaben für die Ausschüttung beziehen sich auf den Ausschüttungsbetrag  (z.B. 35% für 1. Rang in Deutschland)")},
        {w->ruleFrame()->chkZusätzlichRang2(), QStringLiteral("Beim Gewinn des 1. Rangs wird der 2. Rang zusätzlich ausgeschüttet (Bsp. Spanien: Beim 14er+15er bekommt man beide Ränge ausbezahlt)")},
        {kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdSpeichern")), QStringLiteral("Speichern der Anwenderbezogenen Einstellungen für diese Wettart")},
        {kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdBeenden")), QStringLiteral("Programm beenden - Rückkehr ins Menü")},
    };
    QString shown;
    // The handler writes into the local variable shown by reference, so it has to be removed
    // before the test ends; the empty handler set further down does that.
    widgets::setHintHandler([&shown](const QString& tag) { shown = tag; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        // Each control is tested with the mouse and with the focus. Clearing shown beforehand
        // keeps the first hint from passing for the second.
        for (const bool hover : {true, false}) {
            shown.clear();
            hover ? kvtest::hover(c.control) : kvtest::focusIn(c.control);
            // The handler receives the hint with "0," in front, so the expected text needs the
            // same prefix.
            EXPECT_EQ(shown, QStringLiteral("0,") + c.hint);
        }
    }
    for (int k = 1; k <= 7; ++k)
        for (int i = 1; i <= 3; ++i) {
            // Rank and option form one number in a failure report: 32 means rank 3, option 2.
            SCOPED_TRACE(k * 10 + i);
            shown.clear();
            kvtest::hover(w->ruleFrame()->optJackpotRang(k, i));
            EXPECT_EQ(shown, QStringLiteral("0,") + jackpot[k][i]);
        }
    // The single winner shows its hint with the focus only.
    shown.clear();
    kvtest::hover(w->ruleFrame()->chkEinzelgewinner());
    // Hovering must not reach the handler with any text, so the cleared value has to remain.
    EXPECT_EQ(shown, QString());
    kvtest::focusIn(w->ruleFrame()->chkEinzelgewinner());
    EXPECT_EQ(shown, QStringLiteral("0,Der 1. Rang ist "));
    // From here on no hint is recorded, and the handler no longer refers to the local variable.
    widgets::setHintHandler({});
    EXPECT_NE(w->findChild<QLabel*>(QStringLiteral("lblGridWettartRegelungen")), nullptr);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblGridWettartRegelungen"))->text(), QStringLiteral("Gültigkeitszeitraum für die Regel"));

    // Three ranks, the third without a share: refused as an error notice naming the 3. Rang.
    kvtest::click(w->overviewFrame()->cmdRegelungBearbeiten());
    w->ruleFrame()->txtAnzahlGewinnränge()->setText(QStringLiteral("3"));
    w->ruleFrame()->txtProzentAnteil(1)->setText(QStringLiteral("50"));
    w->ruleFrame()->txtProzentAnteil(2)->setText(QStringLiteral("30"));
    // An entered zero counts as a missing share, just like a share that was not filled in.
    w->ruleFrame()->txtProzentAnteil(3)->setText(QStringLiteral("0"));
    boxes.expect(QStringLiteral("Bitte korrigieren!"));
    kvtest::click(w->overviewFrame()->cmdRegelungSpeichern());
    EXPECT_EQ(boxes.last().buttons, vbFehlerHinweis);
    // The whole text is compared: the first 3 is the number of ranks chosen, the second the rank
    // without a share.
    EXPECT_EQ(boxes.last().text, QStringLiteral("Es ist ausgewählt, dass es 3 Gewinnränge gibt.\r\n"
                                                "Für den 3. Rang ist jedoch kein Prozentsatz angegeben.\r\n"
                                                "Die Speicherung wird abgelehnt."));
    // The test ends with the rule still being edited and requests no close, so no answer for
    // leaving is registered.
    EXPECT_TRUE(w->isEditing());
}

// Works on the grid through keys and through its model, then saves on the way out. The starting
// file must have row 6 ticked, beginning at 20:30 and ending on SO.
TEST_F(MasterDataWindowTest, WeekdayGridIsEditedLikeAFormAndWrittenWithTheGeneralData)
{
    kvtest::MessageBoxResponder boxes;
    auto w = oeffnen(boxes);
    WeekdayGrid* g = w->generalFrame()->gridSpieltage();
    const widgets::ColumnKey& zeit = shell::columns::kSpielzeit_Anfang;
    const widgets::ColumnKey& ende = shell::columns::kSpielzeit_Ende;
    // Row 6 is Friday and row 2 is Monday, as the keys FR and MO in the saved file show further
    // down.
    EXPECT_TRUE(g->cellChecked(6, shell::columns::kCheckbox));
    EXPECT_EQ(g->cellText(6, zeit), QStringLiteral("20:30"));
    // a time shows whole in its column, with the cell's padding
    for (const widgets::ColumnKey* k : {&zeit, &ende})
        EXPECT_GE(g->columnWidth(g->columnNumber(*k) - 1), QFontMetrics(g->font()).horizontalAdvance(QStringLiteral("00:00")) + 8);
    EXPECT_EQ(g->cellText(6, shell::columns::kWT_Ende), QStringLiteral("SO"));
    // The choices start with the row's own day and run forward through the week, so an end day is
    // always the same day or a later one.
    EXPECT_EQ(WeekdayGrid::endDayChoices(QStringLiteral("FR")).join(u' '), QStringLiteral("FR SA SO MO DI MI DO"));

    // Tab runs through the rows, Enter moves on like Tab, and neither wraps round at the ends.
    g->setFocus();
    // Starts in the last column a row's Tab order reaches, so the next step has to cross into the
    // following row.
    g->setCurrentCell(3, ende);
    kvtest::pressKey(g, Qt::Key_Tab);
    EXPECT_EQ(g->currentRowNumber(), 4);
    EXPECT_EQ(g->currentColumnKey(), shell::columns::kCheckbox);
    // Exactly undoes the Tab before it, back to the end time of row 3.
    kvtest::pressKey(g, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(g->currentRowNumber(), 3);
    EXPECT_EQ(g->currentColumnKey(), ende);
    kvtest::pressKey(g, Qt::Key_Return);
    EXPECT_EQ(g->currentRowNumber(), 4);
    g->setCurrentCell(7, ende);
    kvtest::pressKey(g, Qt::Key_Tab);
    // Row 7 is the last one; wrapping round would have led to row 1.
    EXPECT_EQ(g->currentRowNumber(), 7);

    // Ticking a day goes to its first kick-off; clearing it resets the row.
    auto* m = g->gridModel();
    // The model counts rows from 0 while the grid's own methods count from 1, so index row 1 is
    // grid row 2.
    m->setData(m->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(g->currentRowNumber(), 2);
    EXPECT_EQ(g->currentColumnKey(), zeit);
    // Gives the row values that differ from its defaults, start time and end day, so the reset
    // below has something to undo.
    m->setData(m->index(1, 2), QStringLiteral("18:00"), Qt::EditRole);
    m->setData(m->index(1, 3), QStringLiteral("DI"), Qt::EditRole);
    m->setData(m->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(g->cellText(2, zeit), QStringLiteral("00:00"));
    // The end day returns to the row's own day, which makes the default span Monday 00:00 to
    // 23:59.
    EXPECT_EQ(g->cellText(2, shell::columns::kWT_Ende), QStringLiteral("MO"));
    EXPECT_EQ(g->cellText(2, ende), QStringLiteral("23:59"));
    // All changes so far live in the grid only; nothing is written before the general data is
    // saved.
    EXPECT_EQ(folder.readFile(kIni), vorher);

    // A changed day is asked for on the way out and written with the general data.
    m->setData(m->index(5, 4), QStringLiteral("18:00"), Qt::EditRole);
    boxes.expect(QStringLiteral("Speicherungsabfrage"), vbYes);
    kvtest::click(kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdBeenden")));
    EXPECT_FALSE(w->isVisible());
    const QString text = folder.readText(kIni);
    EXPECT_TRUE(text.contains(QStringLiteral("FR- Übliche Startzeit des letzten Spiels=18:00\r\n")));
    // The cleared Monday is written as well, with its reset time and not the 18:00 entered in
    // between.
    EXPECT_TRUE(text.contains(QStringLiteral("MO- Übliche Startzeit des ersten Spiels=00:00\r\n")));
}

} // namespace
