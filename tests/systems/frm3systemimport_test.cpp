#include "systems_fixture.h"

#include "bettypes/bettype_context.h"
#include "core/ini_access.h"
#include "filters/run_context.h"
#include "platform/clipboard.h"
#include "platform/path_resolver.h"
#include "support/edit_endings.h"
#include "support/file_dialog_responder.h"
#include "support/main_window_stub.h"
#include "support/message_box_responder.h"
#include "support/shown_box_responder.h"
#include "support/system_window_controls.h"
#include "support/ui_helpers.h"
#include "systems/frm3garantie.h"
#include "systems/frm3systemimport.h"
#include "systems/guarantee_state.h"
#include "systems/window_link.h"
#include "systems/file_row_markers.h"
#include "systems/system_editor_grid.h"
#include "systems/system_import.h"
#include "systems/system_overview.h"
#include "systems/systems_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_state.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"
#include "systems/grid_columns.h"
#include "test_grid_columns.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace systemstest;
using namespace systemcontrols;

namespace {

// The window shown for N ways, the bet type having `games` main games.
std::unique_ptr<frm3SystemImport> importWindow(int N, int games = 13, QWidget* owner = nullptr)
{
    g_WETTART_iAnzHauptspiele = games;
    auto w = std::make_unique<frm3SystemImport>(owner);
    kvtest::showWindow(w.get());
    txtAnzWege(*w)->setValue(N);
    return w;
}

std::unique_ptr<frm3SystemImport> manualImport(int N)
{
    auto w = importWindow(N);
    kvtest::click(optTippArt(*w, 3));
    return w;
}

// Puts `text` on the clipboard and takes it into the editor, the question answered Yes.
void pasteIntoEditor(frm3SystemImport& w, const char* text)
{
    platform::setClipboardText(text);
    kvtest::MessageBoxResponder boxes;
    boxes.expect("Soll der Inhalt der Zwischenablage in den Editor", vbYes);
    kvtest::click(cmdTextAusZwischenAblage(w));
}

void typeRows(frm3SystemImport& w, const QString& text)
{
    txtVorschauDateiInhalt(w)->setPlainText(text);
    kvtest::click(cmdÜbertragenInVorschauTabelle(w));
}

QStringList playedRows(int n)
{
    QStringList out;
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
        if (vvTipp(r, 0) == 0) {
            QString s;
            for (int g = 1; g <= n; ++g)
                s += QChar(u'0' + vvTipp(r, g));
            out << s;
        }
    out.sort();
    return out;
}

} // namespace

TEST(SystemImportWindow, TypedSystemSavedAndLaidOntoATip)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    auto w = manualImport(2);
    typeRows(*w, "10\r\n02\r\n11\r\n10\r\n");
    ASSERT_EQ(w->previewRows().size(), 4u);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Infos zur Übergabe");
        kvtest::click(cmdVorschauNachImportÜbertragen(*w));
        EXPECT_TRUE(boxes.last().text.contains("Eine Systemreihe war doppelt"));
    }
    ASSERT_EQ(w->importRows().size(), 3u);
    EXPECT_FALSE(txtAnzWege(*w)->isEnabled());

    // Saved under a name typed without its extension.
    {
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(g_SYSTEM_sEigenOrdner + "GETIPPT");
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Speicherung erfolgreich");
        kvtest::click(cmdImportSystemSpeichern(*w));
        EXPECT_EQ(dialogs.requests()[0].fileName, "EigenSysteme #000 [01-01-3].SYSTEM");
    }
    EXPECT_TRUE(folder.exists("EigenSysteme/GETIPPT.SYSTEM"));
    EXPECT_EQ(folder.readFile("EigenSysteme/GETIPPT.SYSTEM").size(), 40);
    EXPECT_EQ(g_GARANTIE_sPfad, w->savedSystem());
    EXPECT_TRUE(cmdGarantieTabelle(*w)->isEnabled());
    w->close();

    // The saved system as the basis of a tip: the bank stays, games 2 and 3 follow the
    // system's positions by their ranks.
    g_WETTART_sLandKZ = QStringLiteral("DE");
    g_WETTART_iAnzSpiele = 3;
    setDerivedBetTypeValues(QStringLiteral("0"));
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(3));
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
        vvTipp(r, 0) = 255;
    TIPPPLAN_Initialisieren();
    g_TIPP_iWegeJeSpiel.fill(0);
    const char* plan[3] = {"1", "10", "102"};
    for (int g = 1; g <= 3; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = QString::fromLatin1(plan[g - 1]);
        g_TIPPPLAN_sRangfolge[g] = QString::number(g);
    }
    TIPPPLAN_Wege_Zählen();
    ASSERT_TRUE(TIPPBASIS_System_Auf_Tipp_Umstellen(core::noProgress(), tipplan::noTipWindow(), g_SYSTEM_sEigenOrdner + "GETIPPT.SYSTEM"));
    EXPECT_EQ(playedRows(3), (QStringList{"102", "110", "111"}));
}

TEST(SystemImportWindow, FaultyInputRefused)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    auto w = manualImport(3);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Übertragen abgelehnt - ungültiger Dateiinhalt");
        typeRows(*w, "102\r\n1022\r\n");
        EXPECT_TRUE(boxes.last().text.startsWith("Im 2. Datensatz steht '1022'"));
    }
    EXPECT_TRUE(w->previewRows().empty());

    // A single row leaves no way after the banks are dropped: no system, nothing written.
    typeRows(*w, "102\r\n");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Infos zur Übergabe").expect("nicht konform", vbOK).expect("Kein System möglich");
        kvtest::click(cmdVorschauNachImportÜbertragen(*w));
        kvtest::click(cmdImportSystemSpeichern(*w));
    }
    EXPECT_TRUE(platform::listEntries(g_SYSTEM_sEigenOrdner, "*.SYSTEM").isEmpty());

    // The clipboard items give the rows of the import table.
    typeRows(*w, "1X1\r\n");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Infos zur Übergabe").expect("nicht konform", vbOK).expect("Zwischenablage");
        kvtest::click(cmdVorschauNachImportÜbertragen(*w));
        w->cmdImportSystemSpeichern_ItemClick("mnuSpeichernClipboardCSV");
    }
    EXPECT_EQ(platform::clipboardText(), "0\r\n1\r\n");
    EXPECT_EQ(txtAnzWege(*w)->value(), 1);
    w->close(); // saved to the clipboard: no question
}

TEST(SystemImportWindow, FilesOfTheChosenWaysAreListedAndRead)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    folder.writeText("EigenSysteme/SIEBEN.TXT", "1,0,2,X,N,1,1\n2 2 2 1 1 1 1\n");
    folder.writeText("EigenSysteme/DREI.TXT", "102\n");
    folder.writeText("EigenSysteme/KURZ.KSW", "AD2\n");
    g_WETTART_iAnzHauptspiele = 13;
    auto w = std::make_unique<frm3SystemImport>();
    kvtest::showWindow(w.get());
    ASSERT_EQ(w->ways(), 7);
    ASSERT_EQ(gridTextdateien(*w)->gridRowCount(), 1);
    EXPECT_EQ(gridTextdateien(*w)->cellText(1, systems::columns::kTextdatei), "SIEBEN");
    EXPECT_EQ(gridTextdateien(*w)->cellText(1, systems::columns::kZW), "4");
    txtAnzWege(*w)->setValue(3);
    kvtest::click(optTippArt(*w, 2));
    ASSERT_EQ(gridTextdateien(*w)->gridRowCount(), 1);
    kvtest::click(cmdÜbertragenInVorschauTabelle(*w));
    ASSERT_EQ(w->previewRows().size(), 6u);
    EXPECT_EQ(w->previewRows()[1].nr, 6);
    EXPECT_EQ(w->previewRows()[1].signs, "102");

    // Deleting the listed file after the question.
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Löschen einer Datei - Sicherheitsabfrage", vbNo).expect("Löschen einer Datei - Sicherheitsabfrage", vbYes);
        kvtest::click(cmdDateiLöschen(*w));
        EXPECT_TRUE(folder.exists("EigenSysteme/KURZ.KSW"));
        kvtest::click(cmdDateiLöschen(*w));
        EXPECT_TRUE(boxes.last().text.startsWith("Soll die Datei KURZ im Verzeichnis:"));
    }
    EXPECT_FALSE(folder.exists("EigenSysteme/KURZ.KSW"));
    EXPECT_EQ(gridTextdateien(*w)->gridRowCount(), 0);

    // Another folder for the kind: its files are listed, the folder is stored so that it follows
    // the program folder.
    folder.writeText("WEITERE/NOCH.KSW", "1D2\n");
    {
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(folder.path() + "/WEITERE");
        kvtest::click(cmdVerzeichnisWechseln(*w));
        EXPECT_TRUE(dialogs.requests()[0].folder);
    }
    EXPECT_EQ(INI_FUNC_sGetString("SYSTEMIMPORT", "Ordner KSW Einlesen", "", g_WETTART_sUserIni), "<KV3-ORDNER>\\WEITERE\\");
    ASSERT_EQ(gridTextdateien(*w)->gridRowCount(), 1);
    EXPECT_EQ(gridTextdateien(*w)->cellText(1, systems::columns::kTextdatei), "NOCH");
}

TEST(SystemImportWindow, RowsDeletedFromTheImportTable)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    auto w = manualImport(2);
    typeRows(*w, "10\r\n02\r\n11\r\n");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Infos zur Übergabe");
        kvtest::click(cmdVorschauNachImportÜbertragen(*w));
    }
    auto* grid = gridSystemreihenImport(*w);
    // One row selected: Escape deletes nothing, No deletes only that row, and its row may come again.
    grid->selectRow(1);
    const auto signsOf = [&w] {
        QStringList signs;
        for (const auto& row : w->importRows())
            signs << row.signs;
        return signs;
    };
    const QStringList before = signsOf();
    {
        kvtest::ShownBoxResponder boxes;
        boxes.expect("Löschen aus der Import-Tabelle", kvtest::ShownBoxResponder::kEscape);
        w->cmdSystemreihenImportLöschen_Click();
        EXPECT_EQ(boxes.answers(), std::vector<int>{vbCancel});
    }
    EXPECT_EQ(signsOf(), before);
    EXPECT_EQ(before.size(), 3);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Löschen aus der Import-Tabelle", vbNo);
        w->cmdSystemreihenImportLöschen_Click();
    }
    ASSERT_EQ(w->importRows().size(), 2u);
    EXPECT_EQ(w->importRows()[1].signs, "11");
    typeRows(*w, "02\r\n");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Infos zur Übergabe");
        kvtest::click(cmdVorschauNachImportÜbertragen(*w));
    }
    EXPECT_EQ(w->importRows().size(), 3u);
    // Nothing selected: the whole table after the question.
    grid->clearSelection();
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Löschen der Import-Tabelle", vbYes);
        w->cmdSystemreihenImportLöschen_Click();
    }
    EXPECT_TRUE(w->importRows().empty());
    EXPECT_TRUE(txtAnzWege(*w)->isEnabled());
}

// Deleting rows keeps the current row; closing asks while rows are unsaved, in the import
// table or in the editor.
TEST(SystemImportWindow, DeletionKeepsTheCurrentRowClosingAsksForUnsavedRows)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    auto w = manualImport(5);
    QString text;
    for (int nr = 1; nr <= 20; ++nr)
        text += systems::rowSigns(nr, 5) + "\r\n";
    typeRows(*w, text);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Infos zur Übergabe");
        kvtest::click(cmdVorschauNachImportÜbertragen(*w));
    }
    auto* grid = gridSystemreihenImport(*w);
    EXPECT_EQ(grid->currentRowNumber(), 1);
    grid->setCurrentCell(15, systems::columns::kReihennr);
    grid->clearSelection();
    grid->selectionModel()->select(grid->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w->SYSTEMIMPORT_Importreihen_Entfernen();
    EXPECT_EQ(w->importRows().size(), 18u);
    EXPECT_EQ(grid->currentRowNumber(), 15);
    EXPECT_EQ(w->importRows()[2].nr, 5);

    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Sicherheitsabfrage vor Beenden", vbNo);
        EXPECT_FALSE(w->cmdBeenden_Click());
        EXPECT_TRUE(boxes.last().text.startsWith("Es wurde noch nichts gespeichert."));
        EXPECT_EQ(widgets::defaultButtonOf(boxes.last().buttons), vbNo); // Return keeps the rows
    }
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Löschen der Import-Tabelle", vbYes);
        grid->clearSelection();
        w->cmdSystemreihenImportLöschen_Click();
    }
    gridSystemEditor(*w)->setRowSigns(gridSystemEditor(*w)->appendRow(), "10201");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Sicherheitsabfrage vor Beenden", vbNo);
        EXPECT_FALSE(w->cmdBeenden_Click());
        EXPECT_TRUE(boxes.last().text.startsWith("Im Editor sind noch Eingaben vorhanden."));
        EXPECT_EQ(widgets::defaultButtonOf(boxes.last().buttons), vbNo);
    }
    gridSystemEditor(*w)->clearEditor();
    EXPECT_TRUE(w->cmdBeenden_Click());
}

TEST(SystemImportWindow, ClipboardRowsPastedAndChecked)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    g_WETTART_iAnzHauptspiele = 13;
    auto w = std::make_unique<frm3SystemImport>();
    kvtest::showWindow(w.get());
    txtAnzWege(*w)->setValue(3);
    platform::setClipboardText("Hallo");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Info zur Zwischenablage");
        kvtest::click(cmdTextAusZwischenAblage(*w));
    }
    EXPECT_TRUE(optTippArt(*w, 0)->isChecked());
    // Rows from a web page: manual mode, the text kept as pasted; a character that is no sign
    // makes the question say that the content is not quite suitable.
    platform::setClipboardText("1X2\n2,2,1\n1a2");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Info zur Zwischenablage", vbNo);
        kvtest::click(cmdTextAusZwischenAblage(*w));
        EXPECT_EQ(boxes.last().text, "Der Inhalt in der Zwischenablage ist für die Übertragung in den \r\n"
                                     "Editor nicht geeignet. Es kann versucht werden, falls es sich nur\r\n"
                                     "um kleine Fehler handelt.\r\n\r\n"
                                     "Soll der Inhalt der Zwischenablage in den Editor übertragen werden? ");
    }
    EXPECT_TRUE(optTippArt(*w, 3)->isChecked());
    EXPECT_EQ(LineGridZeile(*w)->markers(), std::vector<int>{systems::FileRowMarkers::kPastedMarker});
    EXPECT_EQ(gridSystemEditor(*w)->gridRowCount(), 0);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Übertragen abgelehnt");
        kvtest::click(cmdÜbertragenInVorschauTabelle(*w));
        EXPECT_TRUE(boxes.last().text.startsWith("Im 3. Datensatz steht '1a2'"));
    }
    // Yes: each line's signs, in order, make an editor row.
    platform::setClipboardText("1X2\r\n2,2,1\r\n");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Info zur Zwischenablage", vbYes);
        kvtest::click(cmdTextAusZwischenAblage(*w));
        EXPECT_EQ(boxes.last().text, "Soll der Inhalt der Zwischenablage in den Editor übertragen werden? ");
    }
    ASSERT_EQ(gridSystemEditor(*w)->gridRowCount(), 2);
    EXPECT_EQ(gridSystemEditor(*w)->rowText(1), "1" + g_WETTART_sTippzeichen[0] + "2");
    EXPECT_EQ(gridSystemEditor(*w)->rowText(2), "221"); // separators go
    EXPECT_EQ(gridSystemEditor(*w)->cellText(2, systems::columns::kBemerkung), "aus Zwischenablage");
    kvtest::click(cmdÜbertragenInVorschauTabelle(*w));
    EXPECT_EQ(w->previewRows().size(), 2u);
}

// Pasted rows that stay incomplete in the editor give no system row: the report of the transfer
// names them, and they stay in the editor.
TEST(SystemImportWindow, IncompleteRowsLeftOutAreNamedInTheTransferReport)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    auto w = importWindow(3);
    pasteIntoEditor(*w, "102\r\n11\r\n2\r\n111\r\n");
    ASSERT_EQ(gridSystemEditor(*w)->gridRowCount(), 4);
    ASSERT_TRUE(cmdVorschauNachImportÜbertragen(*w)->isEnabled());
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Infos zur Übergabe");
        kvtest::click(cmdVorschauNachImportÜbertragen(*w));
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.startsWith("Es wurden 2 Systemreihen in die Importtabelle übernommen.")) << text.toStdString();
        EXPECT_TRUE(text.contains("2 Reihen des Editors sind unvollständig und wurden nicht übernommen (Reihen 2, 3);")) << text.toStdString();
    }
    EXPECT_EQ(w->importRows().size(), 2u);
    EXPECT_EQ(gridSystemEditor(*w)->gridRowCount(), 4);
}

// A line of the short notation copied from a web page gives the rows its block stands for,
// as the same line read from a short-notation file does; in the editor and in the preview.
TEST(SystemImportWindow, ShortNotationFromTheClipboardGivesTheRowsOfItsBlock)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    auto w = importWindow(4);
    pasteIntoEditor(*w, "DDAA\r\n");
    const QString draw = g_WETTART_sTippzeichen[0];
    QStringList expected;
    for (const QString& a : {QStringLiteral("1"), draw, QStringLiteral("2")})
        for (const QString& b : {QStringLiteral("1"), draw, QStringLiteral("2")})
            for (const QString& c : {QStringLiteral("1"), draw})
                for (const QString& d : {QStringLiteral("1"), draw})
                    expected << a + b + c + d;
    QStringList editor;
    for (int r = 1; r <= gridSystemEditor(*w)->gridRowCount(); ++r)
        editor << gridSystemEditor(*w)->rowText(r);
    editor.sort();
    expected.sort();
    EXPECT_EQ(editor, expected);
    kvtest::click(cmdÜbertragenInVorschauTabelle(*w));
    EXPECT_EQ(w->previewRows().size(), 36u);
}

// "Garantie berechnen" after saving shows the saved system in the guarantee window, although
// own systems are not ticked in its list.
TEST(SystemImportWindow, GuaranteeWindowOpensOnTheSavedSystem)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    auto w = manualImport(2);
    typeRows(*w, "10\r\n02\r\n11\r\n");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbOK);
        kvtest::click(cmdVorschauNachImportÜbertragen(*w));
    }
    {
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(g_SYSTEM_sEigenOrdner + "NEU.SYSTEM");
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Speicherung erfolgreich");
        kvtest::click(cmdImportSystemSpeichern(*w));
    }
    ASSERT_TRUE(folder.exists("EigenSysteme/NEU.SYSTEM"));
    QString row;
    systems::setWindowOpener([&](const QString& name) {
        EXPECT_EQ(name, "frm3Garantie");
        EXPECT_FALSE(g_GARANTIE_logAufrufVonAussen);
        frm3Garantie g;
        kvtest::showWindow(&g);
        row = gridSystemDateien(g)->cellText(gridSystemDateien(g)->currentRowNumber(), systems::columns::kSystemdatei);
        return true;
    });
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbYes);
    kvtest::click(cmdGarantieTabelle(*w));
    systems::setWindowOpener(nullptr);
    EXPECT_EQ(row, "NEU");
}

TEST(SystemImportWindow, EditorRowsFromFilesAndTypingReachTheImportTable)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    folder.writeText("EigenSysteme/DREI.CSV", "1,0,2\n2,2,2\n");
    folder.writeText("EigenSysteme/KURZ.KSW", "AD1\n");
    auto w = importWindow(3);
    kvtest::click(optTippArt(*w, 1));
    ASSERT_EQ(gridTextdateien(*w)->gridRowCount(), 1);
    auto* e = gridSystemEditor(*w);

    // The selected row is marked beside the list; a click on the arrow reads the file into
    // the editor: one sign per cell, the file name as the remark.
    EXPECT_TRUE(LineGridZeile(*w)->arrowShown());
    EXPECT_EQ(LineGridZeile(*w)->markers(), std::vector<int>{1});
    EXPECT_EQ(cmdDateiLöschen(*w)->text(), "Datei löschen");
    EXPECT_TRUE(cmdDateiLöschen(*w)->isEnabled());
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(8, 8), QPointF(8, 8), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(LineGridZeile(*w), &press);
    }
    ASSERT_EQ(e->gridRowCount(), 2);
    EXPECT_EQ(e->rowText(1), "102");
    EXPECT_EQ(e->cellText(1, systems::columns::kBemerkung), "DREI");
    EXPECT_FALSE(txtAnzWege(*w)->isEnabled());
    // Reading again asks; Cancel keeps, No appends.
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Editor vor der Einlesen löschen", vbCancel).expect("Editor vor der Einlesen löschen", vbNo);
        kvtest::click(cmdÜbertragInEditorTabelle(*w));
        EXPECT_EQ(e->gridRowCount(), 2);
        kvtest::click(cmdÜbertragInEditorTabelle(*w));
        EXPECT_TRUE(boxes.last().text.contains("vor dem Einsetzen der ausgewählten Datei gelöscht"));
    }
    EXPECT_EQ(e->gridRowCount(), 4);

    // A typed row that stays incomplete gives no row; "Editor beenden" points to it.
    kvtest::click(cmdEditEinfügen(*w));
    EXPECT_TRUE(optTippArt(*w, 3)->isChecked());
    EXPECT_FALSE(LineGridZeile(*w)->arrowShown()); // manual entry: no file list
    EXPECT_EQ(w->findChild<QLabel*>("lblManuelleEingabeHeadline")->text(), "Manuelle Eingabe:");
    EXPECT_EQ(w->findChild<QLabel*>("lblManuelleEingabeText")->text(),
              "Zum Start den Schalter \"Reihe anfügen\" klicken. Nach der letzten Kennziffer einer Tippreihe wird automatisch "
              "eine neue Zeile unten angefügt. Zwischendrin kann mit der Taste \"EINF\" eine Reihe eingefügt werden. Mit der "
              "Taste ESC wird der Editiermodus beendet, leere Zeilen werden gelöscht.");
    kvtest::typeText(e, "1", false, false);
    EXPECT_EQ(txtAnzReihenSystemEditorUnvollständig(*w)->text().toInt(), 1);
    EXPECT_FALSE(cmdVorschauNachImportÜbertragen(*w)->isEnabled()); // the last row is incomplete
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Systemreihe unvollständig", vbYes);
        kvtest::click(cmdEditorBeenden(*w));
    }
    // The row stays selected and the cursor waits on its first missing sign: the signs typed
    // next complete the row, its "1" is kept.
    EXPECT_EQ(e->currentRowNumber(), 5);
    EXPECT_EQ(e->currentColumnKey(), testgrid::kSystem2);
    EXPECT_EQ(e->selectedRowNumbers(), std::vector<int>{5});
    kvtest::typeText(e, "22", false, false);
    EXPECT_EQ(e->rowText(5), "122");
    EXPECT_EQ(e->gridRowCount(), 6); // the last sign opened a row
    kvtest::pressKey(e, Qt::Key_Escape);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Infos zur Übergabe");
        kvtest::click(cmdVorschauNachImportÜbertragen(*w));
        EXPECT_TRUE(boxes.last().text.startsWith("Es wurden 3 Systemreihen in die Importtabelle übernommen."));
    }
    ASSERT_EQ(w->importRows().size(), 3u);
    EXPECT_EQ(w->importRows()[2].signs, "122");
    EXPECT_EQ(w->importRows()[2].nr, systems::rowNumberOf("122", 3));
    EXPECT_EQ(e->gridRowCount(), 5); // the editor keeps its rows

    // Short notation in the editor: every row of its full combination, ascending.
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Löschen der System-Editor", vbYes);
        kvtest::click(cmdSystemreihenVorschauLöschen(*w));
    }
    EXPECT_EQ(e->gridRowCount(), 0);
    kvtest::click(optTippArt(*w, 2));
    kvtest::click(cmdÜbertragInEditorTabelle(*w));
    ASSERT_TRUE(w->SYSTEMIMPORT_Editor_In_Vorschautabelle());
    QStringList signs;
    for (const auto& r : w->previewRows())
        signs << r.signs;
    EXPECT_EQ(signs, (QStringList{"111", "101", "121", "011", "001", "021"}));
    EXPECT_EQ(txtAnzReihenSystemEditorVollständig(*w)->unitText(), "Systemreihen");
    EXPECT_EQ(txtAnzReihenSystemEditorVollständig(*w)->toolTip(), "Mehrfachreihen möglich");
}

// Signs typed into the system editor after "Reihe anfügen" stand in the cells they were typed
// for, at any speed, and however the typing ends (Tab, Enter, a click on another cell or on the
// preview, the window's closing declined) the editor keeps its rows as typed and stays open.
TEST(SystemImportWindow, TypedSignsStayWhereTheyWereTypedHoweverTheTypingEnds)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    const struct {
        const char* what;
        std::function<void(frm3SystemImport&)> act;
        const char* asked; // the question the way brings, answered No
    } ways[] = {
        {"Tab", [](frm3SystemImport& w) { kvtest::pressKey(gridSystemEditor(w), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); },
         nullptr},
        {"Enter", [](frm3SystemImport& w) { kvtest::pressKey(gridSystemEditor(w), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); },
         nullptr},
        {"another cell",
         [](frm3SystemImport& w) {
             kvtest::personClicks(gridSystemEditor(w)->viewport(), kvtest::cellCentre(gridSystemEditor(w), 1, testgrid::kSystem2));
         },
         nullptr},
        {"the preview", [](frm3SystemImport& w) { kvtest::personClicks(gridSystemreihenVorschau(w)->viewport()); }, nullptr},
        {"the title bar", [](frm3SystemImport& w) { w.close(); }, "Im Editor sind noch Eingaben vorhanden"},
    };
    for (const bool atOnce : {true, false})
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.what) + (atOnce ? ", all keys at once" : ", a key each pass"));
            auto w = manualImport(3);
            auto* e = gridSystemEditor(*w);
            kvtest::personClicks(cmdEditEinfügen(*w));
            {
                kvtest::MessageBoxResponder boxes; // not a word while typing
                kvtest::typeAtSpeed(QStringLiteral("1021"), atOnce);
            }
            const QStringList typed{QStringLiteral("102"), QStringLiteral("1")};
            ASSERT_EQ((QStringList{e->rowText(1), e->rowText(2)}), typed);
            {
                kvtest::MessageBoxResponder boxes;
                if (way.asked)
                    boxes.expect(QString::fromUtf8(way.asked), vbNo);
                way.act(*w);
                kvtest::processEvents();
            }
            EXPECT_TRUE(w->isVisible());
            ASSERT_EQ(e->gridRowCount(), 2);
            EXPECT_EQ((QStringList{e->rowText(1), e->rowText(2)}), typed);
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbYes);
            w->close();
        }
}

// The caption bar over the content box follows the chosen files or the pasted content;
// after a paste the delete command clears the clipboard; counts, hints and the one size.
// Keys a person types on into the question about an incomplete row, one per pass or all at
// once, answer nothing and go nowhere: "Ja" puts the cursor at the row's start, and its signs
// stay as they were.
TEST(SystemImportWindow, KeysTypedIntoTheIncompleteRowQuestionLandNowhere)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "all at once" : "one per pass");
        auto w = manualImport(3);
        auto* e = gridSystemEditor(*w);
        kvtest::click(cmdEditEinfügen(*w));
        kvtest::typeText(e, "10", false, false);
        ASSERT_EQ(e->rowText(1), "10");
        {
            kvtest::ShownBoxResponder shown;
            shown.typeIntoBoxesAtOnce(atOnce).expect("Systemreihe unvollständig", "cmdJa", "2 1 0 2");
            kvtest::click(cmdEditorBeenden(*w));
            kvtest::waitUntil(kvtest::noBoxPending);
            kvtest::processEvents();
            EXPECT_EQ(shown.texts().size(), 1);
        }
        EXPECT_EQ(e->currentRowNumber(), 1);
        EXPECT_EQ(e->rowText(1), "10");
        EXPECT_EQ(e->gridRowCount(), 1);
    }
}

TEST(SystemImportWindow, ContentCaptionClipboardShelfCountsAndHints)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    folder.writeText("EigenSysteme/DREI.TXT", "102\n");
    folder.writeText("EigenSysteme/VIER.TXT", "1x2\n111\n");
    kvtest::MainWindowStub main;
    auto w = importWindow(3, 13, &main);
    ASSERT_EQ(gridTextdateien(*w)->gridRowCount(), 2);
    EXPECT_EQ(cmdVorschauDateiInhalt(*w)->text(), "Inhalt der ausgewählten Textdatei");
    EXPECT_EQ(txtAktuelleTextDatei(*w)->text(), "VIER.TXT");
    EXPECT_TRUE(txtVorschauDateiInhalt(*w)->toPlainText().startsWith("Datei: VIER.TXT"));
    gridTextdateien(*w)->selectAll();
    EXPECT_EQ(cmdVorschauDateiInhalt(*w)->text(), "Inhalt der 2 ausgewählten Textdateien");
    EXPECT_EQ(txtAktuelleTextDatei(*w)->text(), "VIER.TXT und eine weitere Datei");
    EXPECT_TRUE(txtVorschauDateiInhalt(*w)->toPlainText().contains("Datei: DREI.TXT"));
    EXPECT_TRUE(txtVorschauDateiInhalt(*w)->toPlainText().contains("1X2"));

    // Pasted rows: the caption names the clipboard, "Ablage löschen" empties it.
    platform::setClipboardText("1X2\r\n");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Info zur Zwischenablage", vbNo);
        kvtest::click(cmdTextAusZwischenAblage(*w));
    }
    EXPECT_EQ(cmdVorschauDateiInhalt(*w)->text(), "Inhalt in der Zwischenablage");
    EXPECT_TRUE(txtAktuelleTextDatei(*w)->text().isEmpty());
    EXPECT_EQ(cmdDateiLöschen(*w)->text(), "Ablage löschen");
    ASSERT_TRUE(cmdDateiLöschen(*w)->isEnabled());
    kvtest::click(cmdDateiLöschen(*w));
    EXPECT_TRUE(platform::clipboardText().isEmpty());
    EXPECT_TRUE(txtVorschauDateiInhalt(*w)->toPlainText().isEmpty());
    EXPECT_FALSE(cmdDateiLöschen(*w)->isEnabled());
    EXPECT_FALSE(cmdÜbertragenInVorschauTabelle(*w)->isEnabled());
    EXPECT_FALSE(cmdVorschauDateiInhaltLöschen(*w)->isEnabled());

    // Typed rows reach the import table; its count box says how many.
    typeRows(*w, "102\r\n111\r\n");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Infos zur Übergabe");
        kvtest::click(cmdVorschauNachImportÜbertragen(*w));
    }
    EXPECT_EQ(txtSystemreihenImportAnzahlReihen(*w)->value(), 2);
    // The count and its unit show whole; the note on repeated rows is the box's tooltip.
    EXPECT_EQ(txtSystemreihenImportAnzahlReihen(*w)->unitText(), "Systemreihen");
    EXPECT_EQ(txtSystemreihenImportAnzahlReihen(*w)->toolTip(), "Mehrfachreihen unmöglich");
    for (const widgets::TextBox* box : {txtSystemreihenImportAnzahlReihen(*w), txtAnzReihenSystemEditorVollständig(*w)})
        EXPECT_GE(box->width(), box->widthFor(box->text(), box->unitText())) << box->objectName().toStdString();
    kvtest::click(cmdVorschauDateiInhaltLöschen(*w));
    EXPECT_TRUE(txtVorschauDateiInhalt(*w)->toPlainText().isEmpty());
    EXPECT_FALSE(cmdÜbertragenInVorschauTabelle(*w)->isEnabled());

    kvtest::focusIn(txtAnzWege(*w));
    EXPECT_EQ(main.panel(3), "Wie viele Wege umfasst das zu importierende System");
    kvtest::hover(cmdSystemreihenImportLöschen(*w));
    EXPECT_EQ(main.panel(3), "komplette Systemtabelle löschen, das Löschen mehrerer Systemreihen ist möglich");
    kvtest::focusIn(optTippArt(*w, 2));
    EXPECT_EQ(main.panel(3), "Auswahl von .KSW-Dateien (Kurzschreibweise ohne Kommatrennung)");

    // One size, at least 15360 x 9030 twips (wider where the file list needs it): a resize
    // ends in it again.
    const QSize size = w->size();
    EXPECT_EQ(size.height(), widgets::twipsToPixels(9030));
    EXPECT_GE(size.width(), widgets::twipsToPixels(15360));
    w->resize(500, 300);
    kvtest::processEvents();
    EXPECT_EQ(w->size(), size);
}

// Short notation that stands for more rows than the tables hold is refused before it is
// expanded; a transfer that would take the import table beyond its limit changes nothing.
TEST(SystemImportWindow, HugeShortNotationRefusedBeforeExpanding)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    folder.writeText("EigenSysteme/ALLE.KSW", QString(15, 'D') + "\n");
    auto w = importWindow(15, 15);
    kvtest::click(optTippArt(*w, 2));
    ASSERT_EQ(gridTextdateien(*w)->gridRowCount(), 1);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Übertragen abgelehnt - zu viele Systemreihen");
        kvtest::click(cmdÜbertragenInVorschauTabelle(*w));
        EXPECT_TRUE(boxes.last().text.contains("wären es aber 14.348.907 Systemreihen"));
    }
    EXPECT_TRUE(w->previewRows().empty());
    kvtest::click(cmdÜbertragInEditorTabelle(*w));
    ASSERT_EQ(gridSystemEditor(*w)->gridRowCount(), 1);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Übertragen abgelehnt - zu viele Systemreihen");
        kvtest::click(cmdVorschauNachImportÜbertragen(*w));
    }
    EXPECT_TRUE(w->previewRows().empty());
    EXPECT_TRUE(w->importRows().empty());

    // Two halves of 3^12 rows each: the second would pass the import table's limit.
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Löschen der System-Editor", vbYes);
        kvtest::click(cmdSystemreihenVorschauLöschen(*w));
    }
    txtAnzWege(*w)->setValue(13);
    kvtest::click(optTippArt(*w, 2));
    auto* e = gridSystemEditor(*w);
    for (const char* last : {"1", "2"}) {
        e->clearRows();
        e->setRowSigns(e->appendRow(), QString(12, 'D') + last);
        w->SYSTEMIMPORT_Editor_Zaehlen();
        kvtest::MessageBoxResponder boxes;
        boxes.expect(*last == '1' ? "Infos zur Übergabe" : "Übertragen abgelehnt - zu viele Systemreihen");
        kvtest::click(cmdVorschauNachImportÜbertragen(*w));
    }
    EXPECT_EQ(w->importRows().size(), 531'441u);
    EXPECT_EQ(w->previewRows().size(), 531'441u); // kept: nothing changed
}
