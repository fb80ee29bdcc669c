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
#include "support/tip_window_controls.h"
#include "tipwindow/tip_file_panel.h"
#include "widgets/drop_down_button.h"

#include <QAction>
#include <QDir>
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

// Names the tip files cannot hold, or that would show as another name, are refused in the
// dialog with the character named; the tip gets the next name typed.
TEST_F(TypedTipNameTest, NamesWithCharactersTheTipFilesCannotHoldAreRefusedWithTheCharacterNamed)
{
    const struct {
        QString name;
        const char* named;
    } refused[] = {
        {QStringLiteral("TIPP") + QChar(0x202E) + QStringLiteral("PPIT.EXE"), "U+202E"},
        {QStringLiteral("Tipp-ŉ"), "\"ŉ\" (U+0149)"},
        {QStringLiteral("Tipp 😀"), "U+1F600"},
        {QStringLiteral("Tipp") + QChar(0x85) + QStringLiteral("A"), "U+0085"},
        {QStringLiteral("Tipp") + QChar(0xA0), "U+00A0"},
    };
    kvtest::MessageBoxResponder boxes;
    kvtest::FileDialogResponder dialogs;
    for (const auto& r : refused) {
        dialogs.answer(tipFolder() + u'/' + r.name);
        boxes.expect(QStringLiteral("Dieser Name ist nicht möglich"));
    }
    dialogs.answer(tipFolder() + QStringLiteral("/Tipp-n"));
    boxes.allowAny(vbNo);
    newTipFromMenu();

    ASSERT_GE(boxes.count(), int(std::size(refused)));
    for (std::size_t i = 0; i < std::size(refused); ++i)
        EXPECT_TRUE(boxes.boxes()[i].text.contains(QString::fromUtf8(refused[i].named))) << boxes.boxes()[i].text.toStdString();
    EXPECT_EQ(g_TIPP_sAktTippOhnePfad, QStringLiteral("TIPP-N"));
}

// A name with letters whose capitals Windows-1252 lacks ("ß", "µ") keeps them: the tip, its
// text file and its PDF list carry the name as stored, and the PDF is written under the
// name the dialog proposed.
TEST_F(TypedTipNameTest, NameWithSharpSAndMicroSignIsStoredShownAndListedAsTyped)
{
    kvtest::MessageBoxResponder boxes;
    kvtest::FileDialogResponder dialogs;
    dialogs.answer(tipFolder() + QStringLiteral("/Größe Übung µTest"));
    boxes.allowAny(vbNo);
    newTipFromMenu();
    const QString stored = QStringLiteral("GRÖßE ÜBUNG µTEST");
    EXPECT_EQ(g_TIPP_sAktTippOhnePfad, stored);
    EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith(u'\\' + stored + QStringLiteral(".TIPP"))) << g_TIPP_sAktTippMitPfad.toStdString();
    frm3TippErstellung* w = shownTipWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(kvtest::tipFileControl(w, "cmdTippDateiName")->text(), stored + QStringLiteral(".TIPP"));

    nineRowPlan(w);
    kvtest::click(kvtest::cmdTippErstellen(w));
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    boxes.expect(QStringLiteral("Soll der Tipp ") + stored + QStringLiteral(" gespeichert werden?"), vbYes)
        .expect(QStringLiteral("Export - Ausgabe in Textdatei"), vbOK);
    kvtest::clickAt(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), QPoint(8, kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")->height() / 2));
    const QStringList files = QDir(tipFolder()).entryList(QDir::Files, QDir::Name);
    EXPECT_TRUE(files.contains(stored + QStringLiteral(".TIPP"))) << files.join(u'|').toStdString();
    EXPECT_TRUE(files.contains(stored + QStringLiteral(".txt"))) << files.join(u'|').toStdString();

    // The PDF list: proposed as it will be stored, written under that very name.
    QAction* pdf = nullptr;
    for (QMenu* menu : w->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String("Tippliste als PDF erstellen"))
                pdf = a;
    ASSERT_NE(pdf, nullptr);
    // Accepting the proposal in the tip folder.
    dialogs.answer(tipFolder() + u'/' + stored + QStringLiteral("-TIPPLISTE.PDF"));
    boxes.expect(QStringLiteral("Für den Tipp wurde die Tippliste im PDF-Format erstellt"));
    pdf->trigger();
    kvtest::processEvents();
    ASSERT_EQ(dialogs.requests().size(), 2u);
    EXPECT_EQ(dialogs.requests()[1].fileName, stored + QStringLiteral("-TIPPLISTE.PDF"));
    EXPECT_TRUE(QDir(tipFolder()).entryList(QDir::Files).contains(stored + QStringLiteral("-TIPPLISTE.PDF")))
        << QDir(tipFolder()).entryList(QDir::Files).join(u'|').toStdString();
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("'") + stored + QStringLiteral(".TIPP'"))) << boxes.last().text.toStdString();
}

} // namespace
