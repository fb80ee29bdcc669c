// The name of a new tip, typed in the save dialog that the main menu's "Neuen Tipp anlegen"
// opens: a name that would leave the bet type's tip folder or could not be saved is refused
// while the dialog is open, with what is allowed, and the tip gets the next name typed.
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "fixtures/fixture_file.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"

#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace {

class TypedTipNameTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        startProgram(QStringLiteral("Tipp-Plan Vorschlag Neuanlage=0\nHinweis Tipp-Bearbeitung anzeigen=0\n"));
        weekFixtureList();
        const QString list = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2026-11.INI");
        ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, list, 0));
        SPIELPLAN_Aktualitätspfad_Speichern(1, list);
    }
    // "Tipps" > "Neuen Tipp anlegen", chosen with the mouse in the real popup.
    void newTipFromMenu()
    {
        QToolButton* b = mainWindow()->menuButton(1);
        ASSERT_NE(b, nullptr);
        kvtest::chooseWhenShown(b->menu(), mainWindow()->menuEntry(1, 1));
        kvtest::clickAt(b, QPoint(b->width() / 2, b->height() / 2));
        kvtest::processEvents();
    }
    // The tip folder as a real dialog gives it, without a trailing separator.
    QString tipFolder() const
    {
        QString f = platform::resolvePath(g_WETTART_sTippOrdner);
        while (f.endsWith(u'/'))
            f.chop(1);
        return f;
    }

    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
};

TEST_F(TypedTipNameTest, NamesThatLeaveTheFolderOrCannotBeSavedAreRefusedInTheDialog)
{
    ASSERT_EQ(mainWindow()->menuEntry(1, 1)->text(), QStringLiteral("Neuen Tipp anlegen"));
    kvtest::MessageBoxResponder boxes;
    kvtest::FileDialogResponder dialogs;
    const QString tooLong = QString(130, u'A');
    dialogs.answer(tipFolder() + QStringLiteral("/../ausserhalb"))
        .answer(tipFolder() + u'/' + tooLong)
        .answer(tipFolder() + QStringLiteral("/Wo?he"))
        .answer(tipFolder() + QStringLiteral("/Mein Tipp"));
    boxes.expect(QStringLiteral("Dieser Name ist nicht möglich"))
        .expect(QStringLiteral("Dieser Name ist nicht möglich"))
        .expect(QStringLiteral("Dieser Name ist nicht möglich"))
        .allowAny(vbNo);
    newTipFromMenu();

    ASSERT_GE(boxes.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(boxes.boxes()[std::size_t(i)].text.contains(QStringLiteral("Erlaubt sind bis zu 120 Zeichen"))) << i;
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("\"..\""))) << boxes.boxes()[0].text.toStdString();
    EXPECT_TRUE(boxes.boxes()[1].text.contains(QStringLiteral("130 Zeichen")));
    EXPECT_TRUE(boxes.boxes()[2].text.contains(QStringLiteral("\"?\"")));
    // All four answers came from the one dialog of the one command; the tip is the last name.
    EXPECT_EQ(dialogs.requests().size(), 4u);
    EXPECT_EQ(g_TIPP_sAktTippOhnePfad, QStringLiteral("MEIN TIPP"));
    EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith(QStringLiteral("\\TIPPS\\DE13\\MEIN TIPP.TIPP"))) << g_TIPP_sAktTippMitPfad.toStdString();
    EXPECT_FALSE(platform::folderExists(platform::programFolder() + QStringLiteral("/TIPPS/AUSSERHALB.TIPP")));
}

} // namespace
