#include "core/message_box.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/message_box_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(MessageBox, TextBoxPassesEverythingAndKeepsTheCheckBox)
{
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Frage"), vbNo, 1);
    EXPECT_EQ(yvMsgBoxText(QStringLiteral("Frage?"), vbYesNo + vbQuestion, QStringLiteral("Titel"), QString(), 0,
                           -1, QStringLiteral("Hinweis künftig nicht mehr anzeigen"), 0, 20),
              vbNo);
    EXPECT_EQ(g_YV_iCheckboxWert, 1);
    const kvtest::RecordedBox& box = boxes.last();
    EXPECT_EQ(box.title, QStringLiteral("  Titel"));
    EXPECT_EQ(box.buttons, vbYesNo + vbQuestion);
    EXPECT_TRUE(box.checkBox);
    EXPECT_EQ(box.checkBoxCaption, QStringLiteral("Hinweis künftig nicht mehr anzeigen"));
    EXPECT_EQ(box.countdown, 20);
    EXPECT_TRUE(box.key.isEmpty());
}

// The silent mode answers Yes without a box, and only for the run that switched it on.
TEST(MessageBox, SilentModeIsScoped)
{
    kvtest::MessageBoxResponder boxes;
    g_YV_iCheckboxWert = 1;
    g_YV_iAnzPlatzhalter = 2;
    {
        SilentMessages silent;
        EXPECT_TRUE(g_YV_logKeineMeldungen);
        EXPECT_EQ(yvMsgBoxText(QStringLiteral("Frage?"), vbYesNo), vbYes);
        EXPECT_EQ(yvMsgBox(QStringLiteral("TP-MSG: SPIELERGEBNISSE SPEICHERN"), vbYesNoCancel), vbYes);
        EXPECT_EQ(g_YV_iCheckboxWert, 1);   // no box, so the last check-box state stays
        {
            SilentMessages nested;
        }
        EXPECT_TRUE(g_YV_logKeineMeldungen);
        {
            SilentMessages ask(false);   // a question the silent run must still ask
            boxes.expect(QStringLiteral("Fortfahren?"), vbNo);
            EXPECT_EQ(yvMsgBoxText(QStringLiteral("Fortfahren?"), vbYesNo), vbNo);
        }
        EXPECT_TRUE(g_YV_logKeineMeldungen);
    }
    EXPECT_FALSE(g_YV_logKeineMeldungen);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(g_YV_iCheckboxWert, 0);   // the one box shown left its check box clear
    EXPECT_EQ(g_YV_iAnzPlatzhalter, 2);
    g_YV_iAnzPlatzhalter = 0;

    // A run that ends by an exception leaves it off, too.
    try {
        SilentMessages silent;
        throw std::runtime_error("abgebrochen");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(g_YV_logKeineMeldungen);
    boxes.expect(QStringLiteral("sichtbar"));
    yvMsgBoxText(QStringLiteral("sichtbar"));
    EXPECT_EQ(boxes.count(), 2);
}

TEST(MessageBox, JoinLines)
{
    std::vector<QString> a{QString(), QStringLiteral("A"), QString(), QStringLiteral(" "), QStringLiteral("B")};
    EXPECT_EQ(YV_FUNC_sZeilen_Verbinden(a, 4), QStringLiteral("A\r\n \r\nB"));
    EXPECT_EQ(YV_FUNC_sZeilen_Verbinden(a, 1), QStringLiteral("A"));
    EXPECT_TRUE(a[2].isEmpty() && a[3].isEmpty() && a[4].isEmpty());   // the caller's entries were cleared

    QString c[4] = {QStringLiteral("nie"), QStringLiteral("x\r\n"), QStringLiteral("y\r\n\r\n"), QString()};
    EXPECT_EQ(YV_FUNC_sZeilen_Verbinden(c, 0), QStringLiteral("x\r\n\r\ny"));
    QStringList list{QString(), QStringLiteral("eins")};
    EXPECT_EQ(YV_FUNC_sZeilen_Verbinden(list, 0), QStringLiteral("eins"));
}

TEST(MessageBox, DataErrorBoxes)
{
    kvtest::MessageBoxResponder boxes;
    QWidget window;
    window.setObjectName(QStringLiteral("frm3Test"));
    QString value;
    boxes.expect(QStringLiteral("Daten-Fehler!")).expect(QStringLiteral("Daten-Fehler!"));
    YV_Datenfehler_Formular(&window, QStringLiteral("iBlock"), value, 1);
    EXPECT_EQ(value, QStringLiteral("(ohne Inhalt)"));
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Formular/Form: frm3Test\r\nFehler-Meldung: iBlock = (ohne Inhalt)\r\n \r\n"
                             "Bitte diesen Fehlertext der Programmier-Abteilung mitteilen - Danke!\r\n"
                             "Dieser Programmteil wird jetzt beendet"));
    YV_Datenfehler_Modul(QStringLiteral("modFilter"), QStringLiteral("iArt"), QString(), 0);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Programm-Modul: modFilter\r\nFehler-Meldung: iArt = (ohne Inhalt)")));
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("Das Programm wird fortgesetzt")));
    EXPECT_EQ(boxes.last().title, QStringLiteral("  Daten-Fehler!"));
}

widgets::MessageRequest request(int buttons, int countdown = 0)
{
    widgets::MessageRequest r;
    r.text = QStringLiteral("Zeile 1\r\nZeile 2");
    r.title = QStringLiteral("  Titel");
    r.buttons = buttons;
    r.countdownSeconds = countdown;
    r.countdownCaption = core::kCountdownCaption;
    r.showCheckBox = true;
    r.checkBoxCaption = QStringLiteral("Hinweis künftig nicht mehr anzeigen");
    return r;
}

TEST(MessageBoxWindow, ButtonsOfEachCode)
{
    struct Case {
        int buttons;
        std::vector<const char*> names;
    };
    const Case cases[] = {
        {vbOKOnly, {"cmdOK"}},
        {vbOKCancel, {"cmdOK", "cmdAbbrechen"}},
        {vbYesNoCancel, {"cmdJa", "cmdNein", "cmdAbbrechen"}},
        {vbYesNo + vbInformation, {"cmdJa", "cmdNein"}},
        {vbFehlerHinweis, {"cmdOK"}},
    };
    for (const Case& c : cases) {
        widgets::MessageBoxWindow box(request(c.buttons));
        EXPECT_EQ(box.findChildren<QPushButton*>().size(), static_cast<qsizetype>(c.names.size())) << c.buttons;
        for (const char* name : c.names)
            EXPECT_NE(box.findChild<QPushButton*>(QString::fromLatin1(name)), nullptr) << name;
    }
}

// Own captions replace those of Yes, No and Cancel; the pressed button answers with its code.
TEST(MessageBoxWindow, OwnButtonCaptionsKeepTheirCodes)
{
    widgets::MessageRequest r = request(vbYesNoCancel);
    r.yesCaption = QStringLiteral("Keine Änderung");
    r.noCaption = QStringLiteral("'DE'-'1. Bundesliga' einsetzen");
    r.cancelCaption = QStringLiteral("'2. Bundesliga' stimmt");
    const std::pair<const char*, int> presses[] = {{"cmdJa", vbYes}, {"cmdNein", vbNo}, {"cmdAbbrechen", vbCancel}};
    for (const auto& [name, code] : presses) {
        widgets::MessageBoxWindow box(r);
        kvtest::showWindow(&box);
        EXPECT_EQ(kvtest::control<QPushButton>(&box, QStringLiteral("cmdJa"))->text(), r.yesCaption);
        EXPECT_EQ(kvtest::control<QPushButton>(&box, QStringLiteral("cmdNein"))->text(), r.noCaption);
        EXPECT_EQ(kvtest::control<QPushButton>(&box, QStringLiteral("cmdAbbrechen"))->text(), r.cancelCaption);
        kvtest::click(&box, QString::fromLatin1(name));
        EXPECT_EQ(box.answer().button, code);
    }
    // Without own captions the standard ones stand.
    widgets::MessageBoxWindow plain(request(vbYesNo));
    EXPECT_EQ(kvtest::control<QPushButton>(&plain, QStringLiteral("cmdJa"))->text(), QStringLiteral("Ja"));
    EXPECT_EQ(kvtest::control<QPushButton>(&plain, QStringLiteral("cmdNein"))->text(), QStringLiteral("Nein"));
}

TEST(MessageBoxWindow, AnswersWithPressedButtonAndCheckBox)
{
    struct Case {
        int buttons;
        const char* press;
        int answer;
    };
    const Case cases[] = {
        {vbYesNo, "cmdNein", vbNo}, {vbYesNo, "cmdJa", vbYes}, {vbYesNoCancel, "cmdAbbrechen", vbCancel},
        {vbOKCancel, "cmdOK", vbOK},
    };
    for (const Case& c : cases) {
        widgets::MessageBoxWindow box(request(c.buttons));
        kvtest::showWindow(&box);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("  Titel"));
        EXPECT_EQ(kvtest::control<QLabel>(&box, QStringLiteral("lblText"))->text(), QStringLiteral("Zeile 1\nZeile 2"));
        kvtest::click(&box, QStringLiteral("chkCheckbox"));
        kvtest::click(&box, QString::fromLatin1(c.press));
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.answer().button, c.answer);
        EXPECT_EQ(box.answer().checkBox, 1);
    }
}

// Long texts wrap and the box stays within the screen: a long line of words, a path without
// blanks, a very long title and more lines than the screen holds (those scroll). All text is kept.
TEST(MessageBoxWindow, LongTextsWrapAndStayOnTheScreen)
{
    const QString path = QStringLiteral("/home/benutzer/KelvoraIII/Tipps/DE13/").repeated(8) + QStringLiteral("2026-11 A.TIPP");
    struct Case { const char* name; QString text, title; };
    const Case cases[] = {
        {"words", QStringLiteral("Zeile ").repeated(200), QStringLiteral("Titel")},
        {"path", QStringLiteral("Die Datei\r\n") + path + QStringLiteral("\r\nbesteht bereits."), QStringLiteral("Titel")},
        {"title", QStringLiteral("kurz"), QStringLiteral("Ein sehr langer Titel ").repeated(20)},
        {"lines", QStringLiteral("Zeile\r\n").repeated(120), QStringLiteral("Titel")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        widgets::MessageRequest r = request(vbOKOnly);
        r.text = c.text;
        r.title = c.title;
        widgets::MessageBoxWindow box(r);
        kvtest::showWindow(&box);
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_LE(box.width(), screen.width());
        EXPECT_LE(box.height(), screen.height());
        const auto* text = kvtest::control<QLabel>(&box, QStringLiteral("lblText"));
        EXPECT_EQ(QString(text->text()).remove(QChar(0x200B)), QString(c.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_GE(text->height(), text->heightForWidth(text->width())); // no wrapped line cut off
        EXPECT_LE(text->width(), screen.width());
    }
}

// The program's own lines stay whole as long as the screen is wide enough: no line is broken
// into fragments, none is joined with the next.
TEST(MessageBoxWindow, KeepsTheProgramsLinesWhole)
{
    const QStringList lines = {
        QStringLiteral("Für die reproduzierbare Kürzung sind die nachfolgenden Einstellungen der Filter nicht wirksam, weil der Tipp"),
        QStringLiteral("beim Speichern die bestmögliche Verteilung nach den Wunschprozenten der Rangkürzung und der Zufallskürzung erhält."),
        QStringLiteral("der"), QString(), QStringLiteral("Filter-Einstellungen-Quotenfilter-Wahrscheinlichkeitsfilter-Differenzenfilter-Grundtippfilter")};
    widgets::MessageRequest r = request(vbOKOnly);
    r.text = lines.join(QStringLiteral("\r\n"));
    r.title = QStringLiteral("Titel");
    widgets::MessageBoxWindow box(r);
    kvtest::showWindow(&box);
    const auto* text = kvtest::control<QLabel>(&box, QStringLiteral("lblText"));
    const QFontMetrics fm(text->font());
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    EXPECT_GE(text->contentsRect().width(), widest);
    EXPECT_LE(text->heightForWidth(text->width()), int(lines.size()) * fm.lineSpacing() + 4);
    EXPECT_LE(box.width(), box.screen()->availableGeometry().width());
    // Of fixed size: the window manager adds no resize strip below the buttons.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
}

TEST(MessageBoxWindow, CountdownClosesTheBoxWithTheDefaultButton)
{
    kvtest::FixedClock clock;
    widgets::MessageBoxWindow box(request(vbYesNo, 5));
    kvtest::showWindow(&box);
    auto* caption = kvtest::control<QLabel>(&box, QStringLiteral("lblCountdown"));
    EXPECT_EQ(caption->text(), QStringLiteral("   ... noch 5 Sekunden ..."));
    clock.advance(2500);
    box.tick();
    EXPECT_EQ(caption->text(), QStringLiteral("   ... noch 3 Sekunden ..."));
    EXPECT_TRUE(box.isVisible());
    clock.advance(1500);
    box.tick();
    EXPECT_EQ(caption->text(), QStringLiteral("   ... noch 1 Sekunde ..."));
    clock.advance(1000);
    box.tick();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.answer().button, vbYes);

    widgets::MessageBoxWindow second(request(vbYesNo + vbDefaultButton2, 2));
    kvtest::showWindow(&second);
    clock.advance(2000);
    second.tick();
    EXPECT_EQ(second.answer().button, vbNo);
}

// Escape, and the close button of the box's frame, answer with the safe answer: "Nein" on a
// Yes/No question, "Abbrechen" where the box has it, "Ja" on a question that names "Ja" safe;
// a question whose every answer changes something stays open.
TEST(MessageBoxWindow, EscapeAnswersWithTheSafeAnswer)
{
    const struct {
        int buttons;
        int answer; // 0: the box stays
    } cases[] = {
        {vbOKOnly, vbOK},
        {vbFehlerHinweis, vbOK},
        {vbOKCancel, vbCancel},
        {vbYesNo, vbNo},
        {vbYesNo | vbDefaultButton2 | vbQuestion, vbNo},
        {vbYesNoCancel, vbCancel},
        {vbYesNo | vbEscapeJa, vbYes},
        {vbYesNoCancel | vbEscapeJa, vbYes},
        {vbYesNo | vbDefaultButton2 | vbEscapeNothing, vbCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        for (const bool byFrame : {false, true}) {
            widgets::MessageBoxWindow box(request(c.buttons));
            kvtest::showWindow(&box);
            if (byFrame)
                box.close();
            else
                kvtest::pressKey(box.focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(box.isVisible(), c.answer == 0);
            if (c.answer != 0) {
                EXPECT_EQ(box.answer().button, c.answer);
            }
        }
    }
}

// Keys typed into a box that came up while the player typed elsewhere answer nothing: a blank
// does not press the focused button, and a Tab after typed characters does not move the focus
// to another button for the next Return. A Tab alone still moves it, for a keyboard user.
TEST(MessageBoxWindow, TypingIntoABoxLeavesItsDefaultAnswer)
{
    const char* const typings[] = {"", "a", "Hertha BSC", " "};
    for (const char* typed : typings) {
        SCOPED_TRACE(typed);
        widgets::MessageBoxWindow box(request(vbYesNo | vbDefaultButton2));
        kvtest::showWindow(&box);
        QWidget* const defaultButton = box.focusWidget();
        ASSERT_EQ(defaultButton->objectName(), QStringLiteral("cmdNein"));
        for (const QChar ch : QString::fromLatin1(typed))
            kvtest::pressKey(box.focusWidget(), Qt::Key(ch.toUpper().unicode()), Qt::NoModifier, QString(ch));
        ASSERT_TRUE(box.isVisible()) << "a typed character answered the box";
        kvtest::pressKey(box.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(box.focusWidget() == defaultButton, *typed != 0) << "the Tab moved the focus";
        if (*typed == 0)
            continue;
        kvtest::pressKey(box.focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.answer().button, vbNo);
    }
}

} // namespace
