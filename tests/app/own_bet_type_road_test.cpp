// A week's tip and list belong to their bet type: after a DE13 list with its results, prize
// quotes and stakes has been worked on in a DE13 tip, every other bet type the program ships
// is switched to through the menu, and a new tip and a new list are made there (no list of
// that bet type exists). Nothing of the DE13 week may show in either.
#include "core/bettype_values.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/frm3spielplananlegenneu.h"
#include "fixturewindow/frm3spielplan.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/qstring_printer.h"
#include "support/ui_helpers.h"
#include "tipwindow/frm3tipperstellung.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
namespace ownbettype {

constexpr int kBetTypeButton = 7;

// What only the DE13 week holds: teams, a result, prize quotes, stakes, a jackpot, its note.
const QStringList kWeekMarks = {QStringLiteral("Nordklub"), QStringLiteral("Südklub"), QStringLiteral("7:5"),
                                QStringLiteral("24.681,35"), QStringLiteral("1.357,91"), QStringLiteral("135,79"),
                                QStringLiteral("7.654.321"), QStringLiteral("3.141.592"), QStringLiteral("Nordklub-Hinweis")};

using kvtest::shownWindow;

// Every text the window shows: fields, captions, buttons and the cells of its grids.
QStringList shownTexts(QWidget* window)
{
    QStringList texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            texts << e->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            texts << p->toPlainText();
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
            for (int r = 0; r < v->model()->rowCount(); ++r)
                for (int c = 0; c < v->model()->columnCount(); ++c)
                    texts << v->model()->index(r, c).data().toString();
    }
    return texts;
}

// The marks of the DE13 week found in `texts`.
QStringList weekMarksIn(const QStringList& texts)
{
    QStringList found;
    const QString all = texts.join(u'\n');
    for (const QString& m : kWeekMarks)
        if (all.contains(m))
            found << m;
    return found;
}

class OwnBetTypeRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_ = std::make_unique<kvtest::StartedProgram>(folder_);
        ASSERT_TRUE(program_->started());
    }
    void TearDown() override
    {
        for (const char* name : {"frm3TippErstellung", "frm3SpielPlan", "frm3SpielplanAnlegenNeu", "frm3WettartUser"})
            kvtest::deleteWindows(QString::fromLatin1(name));
        program_.reset();
    }

    frm3Main* mainWindow() const { return program_->mainWindow(); }

    int entry(int button, const QString& caption)
    {
        for (int i = 1; i <= 40; ++i)
            if (QAction* a = mainWindow()->menuEntry(button, i); a && a->isVisible() && a->text().contains(caption))
                return i;
        ADD_FAILURE() << "no menu entry " << caption.toStdString();
        return 1;
    }

    // The codes of the bet types the menu offers to switch to.
    QStringList switchCodes()
    {
        QStringList codes;
        for (int k = 8; k < 8 + 15; ++k)
            if (QAction* a = mainWindow()->menuEntry(kBetTypeButton, k); a && a->isVisible() && !a->text().isEmpty())
                codes << a->text().left(4);
        return codes;
    }

    // The DE13 list of this week with its games, results, prize part and a note.
    void storeDe13Week()
    {
        fixtures::g_fixtureList.reset();
        g_SPIELPLAN_sVAKennung = QStringLiteral("51/2026");
        g_SPIELPLAN_sVABeginnDatum = QStringLiteral("19.12.2026");
        g_SPIELPLAN_sVABeginnUhrzeit = QStringLiteral("15:30:00");
        g_SPIELPLAN_sVAEndeDatum = QStringLiteral("20.12.2026");
        g_SPIELPLAN_sVAEndeUhrzeit = QStringLiteral("17:30:00");
        fixtures::g_fixtureList.sInfoTitel = QStringLiteral("Nordklub-Hinweis");
        for (int g = 1; g <= 13; ++g) {
            g_SPIELPLAN_sHeim[g] = QStringLiteral("Nordklub %1").arg(g);
            g_SPIELPLAN_sGast[g] = QStringLiteral("Südklub %1").arg(g);
            g_SPIELPLAN_sTorErgebnis[g] = QStringLiteral("7:5");
            g_SPIELPLAN_sTotoKZ[g] = QStringLiteral("1");
        }
        const double quotes[] = {0, 24681.35, 1357.91, 135.79};
        for (int r = 1; r <= 3; ++r)
            g_SPIELPLAN_dGewinnquote[r] = quotes[r];
        fixtures::g_fixtureList.dGesamtEinsatz = 7654321;
        fixtures::g_fixtureList.dJPVorwoche[1] = 3141592;
        ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan,
                                                g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2026-51.INI"), 0));
        fixtures::g_fixtureList.reset();
    }

    // "Neuen Tipp anlegen" from the main menu; the tip window shown, or nullptr. `titles`
    // gets the titles of the boxes shown on the way.
    frm3TippErstellung* newTip(const QString& name, QStringList* titles = nullptr)
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        // No list of the week in this bet type: neither downloaded nor typed now.
        boxes.expect(QStringLiteral("fehlt. Er wird für die Tipp-Erstellung benötigt!"), vbNo)
            .expect(QStringLiteral("Soll der Spielplan manuell angelegt und eingegeben werden?"), vbNo)
            .relaxed();
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(g_WETTART_sTippOrdner + name);
        program_->chooseMenu(1, entry(1, QStringLiteral("Neuen Tipp anlegen")));
        kvtest::processEvents();
        for (const auto& b : boxes.boxes())
            if (titles)
                *titles << b.title.trimmed();
        return shownWindow<frm3TippErstellung>();
    }

    // Through the menu "Wettart"; a first switch sets the bet type's user settings up.
    void switchTo(const QString& code)
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        for (int k = 8; k < 8 + 15; ++k)
            if (QAction* a = mainWindow()->menuEntry(kBetTypeButton, k); a && a->isVisible() && a->text().startsWith(code)) {
                program_->chooseMenu(kBetTypeButton, k);
                break;
            }
        kvtest::deleteWindows(QStringLiteral("frm3WettartUser"));
        mainWindow()->Form_Activate();
    }

    // Left with "Beenden", the tip not saved.
    void closeTipWindow(frm3TippErstellung* w)
    {
        {
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbNo);
            kvtest::click(w->cmdProgrammfunktion(10));
            kvtest::processEvents();
        }
        kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
        mainWindow()->Form_Activate();
    }

    kvtest::FixedClock clock_{QDateTime(QDate(2026, 12, 16), QTime(10, 0, 0))}; // week 51
    kvtest::TempProgramFolder folder_;
    std::unique_ptr<kvtest::StartedProgram> program_;
};

TEST_F(OwnBetTypeRoadTest, ANewTipAndANewListTakeNothingOfAnotherBetTypesWeek)
{
    storeDe13Week();
    const QStringList codes = switchCodes();
    ASSERT_TRUE(codes.contains(QStringLiteral("DE15")) && codes.contains(QStringLiteral("AT12")));
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        // ---- the DE13 week worked on in a tip: its results and quotes are in the window ----
        if (g_WETTART_sWettartKZ != QLatin1String("DE13"))
            switchTo(QStringLiteral("DE13"));
        frm3TippErstellung* w = newTip(QStringLiteral("de13-woche"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(weekMarksIn(shownTexts(w)).size(), 6) << weekMarksIn(shownTexts(w)).join(u'|').toStdString();
        closeTipWindow(w);

        switchTo(code);
        ASSERT_EQ(g_WETTART_sWettartKZ, code);

        // ---- a new tip ----
        QStringList titles;
        frm3TippErstellung* t = newTip(QStringLiteral("neu-") + code, &titles);
        ASSERT_NE(t, nullptr);
        // A German bet type asks for the missing list of the week; "Nein" twice goes on.
        if (code == QLatin1String("DE15")) {
            EXPECT_TRUE(titles.contains(QStringLiteral("DE15-SPIELPLAN-2026-51.INI fehlt!"))) << titles.join(u'|').toStdString();
        }
        EXPECT_EQ(weekMarksIn(shownTexts(t)).join(u'|'), QString()) << "new tip";
        closeTipWindow(t);

        // ---- a new list ----
        {
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbYes);
            program_->chooseMenu(2, entry(2, QStringLiteral("Neuen Spielplan anlegen")));
            auto* create = shownWindow<frm3SpielplanAnlegenNeu>();
            ASSERT_NE(create, nullptr);
            // Where the bet type proposes no year or week, the user types them.
            for (const auto& [field, typed] : {std::pair{"txtJJJJ", "2026"}, std::pair{"txtWW", "52"}})
                if (auto* e = create->findChild<QLineEdit*>(QString::fromLatin1(field)); e && e->isVisible() && e->text().trimmed().isEmpty())
                    kvtest::typeText(e, QString::fromLatin1(typed));
            kvtest::click(create, QStringLiteral("cmdNeuanlage"));
            kvtest::processEvents();
        }
        auto* list = shownWindow<frm3SpielPlan>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(weekMarksIn(shownTexts(list)).join(u'|'), QString()) << "new list";
        QStringList written;
        for (const QString& f : platform::listMatchingFiles(g_WETTART_sSpielplanOrdner + QStringLiteral("*.INI")))
            if (const platform::TextRead text = platform::readCp1252File(f); text.ok())
                written << text.text;
        EXPECT_FALSE(written.isEmpty());
        EXPECT_EQ(weekMarksIn(written).join(u'|'), QString()) << "the new list's file";
        {
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbNo);
            list->hide();
            kvtest::processEvents();
        }
        kvtest::deleteWindows(QStringLiteral("frm3SpielPlan"));
        kvtest::deleteWindows(QStringLiteral("frm3SpielplanAnlegenNeu"));
        mainWindow()->Form_Activate();
    }
}

} // namespace ownbettype
} // namespace
