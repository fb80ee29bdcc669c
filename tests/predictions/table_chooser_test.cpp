// The shared table-letter field: pre-selection by prediction kind, its chooser list and its input.
#include "predictions/table_chooser.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"

#include <QAbstractItemModel>
#include <QCompleter>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class TableChooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only table E gets a name of its own. The program INI is merely a path here; the cases
        // below write or delete the preferred table in it.
        folder.writeText(QStringLiteral("INI/USER-DE13.INI"), QStringLiteral("[Prognoseart E]\nBezeichnung=Eigene E\n"));
        g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
        g_WETTART_sUserIni = folder.file(QStringLiteral("INI/USER-DE13.INI"));
    }
    kvtest::TempProgramFolder folder{false};
};

TEST_F(TableChooser, PreSelectionByKindAndPreferredTable)
{
    // With 4 preferred and an empty field, D is shown; kind 2 gives table 4 and kind 3 table 10 (4
    // + 6). A letter already in the field beats the preference. 9 names no table and falls back to
    // A, like a missing key. The kinds other than 2 and 3 empty and disable the field, and of
    // these only kind 1 still gives a table, 13.
    const struct {
        const char* preferred;   // [ALLGEMEIN] "Bevorzugte Prognosetabelle", "" = key missing
        int kind;
        const char* field;
        const char* shown;
        bool enabled;
        int letter, table;
    } cases[] = {
        {"", 2, "", "A", true, 1, 1},     {"4", 2, "", "D", true, 4, 4},   {"4", 3, "", "D", true, 4, 10},
        {"4", 3, "B", "B", true, 2, 8},   {"9", 2, "", "A", true, 1, 1},   {"4", 1, "C", "", false, 0, 13},
        {"4", 0, "C", "", false, 0, 0},   {"4", 5, "", "", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.preferred) + " " + std::to_string(c.kind) + " " + c.field);
        // The cases share one INI file, so a case without a preference must delete what an earlier
        // one left.
        if (*c.preferred)
            INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Bevorzugte Prognosetabelle"), QString::fromUtf8(c.preferred), g_MAIN_sProgrammIni);
        else
            iniDeleteKey(QStringLiteral("ALLGEMEIN"), QStringLiteral("Bevorzugte Prognosetabelle"), g_MAIN_sProgrammIni);
        QLineEdit field;
        field.setText(QString::fromUtf8(c.field));
        // No case expects -1, so a result of 0 proves that the call wrote it.
        int letter = -1, table = -1;
        PROGNOSE_Prognosetabelle_Vorbelegen(&field, c.kind, letter, table);
        EXPECT_EQ(field.text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(field.isEnabled(), c.enabled);
        EXPECT_EQ(letter, c.letter);
        EXPECT_EQ(table, c.table);
        ASSERT_NE(field.completer(), nullptr);   // the list is filled on the way
    }
}

TEST_F(TableChooser, FieldListsTheNamedTablesAndTakesOnlyTheirLetters)
{
    QLineEdit field;
    predictions::makeTableLetterField(&field);
    // Preparing the field does not build the list yet; gaining the focus does.
    EXPECT_EQ(field.completer(), nullptr);
    kvtest::focusIn(&field);
    ASSERT_NE(field.completer(), nullptr);
    const QAbstractItemModel* list = field.completer()->model();
    ASSERT_EQ(list->rowCount(), 6);
    // Column 0 holds the letter, column 1 the name. C has a name although the user INI gives none
    // for it, while E takes the one from there.
    EXPECT_EQ(list->index(0, 0).data().toString(), "A");
    EXPECT_EQ(list->index(2, 1).data().toString(), "Amtliche Tendenzen");
    EXPECT_EQ(list->index(4, 1).data().toString(), "Eigene E");
    // A list that is there stays, even when a name changes meanwhile.
    INI_SetString(QStringLiteral("Prognoseart E"), QStringLiteral("Bezeichnung"), QStringLiteral("Neu"), g_WETTART_sUserIni);
    kvtest::focusIn(&field);
    EXPECT_EQ(field.completer()->model()->index(4, 1).data().toString(), "Eigene E");

    // Lower case input is turned into the table's capital letter.
    kvtest::typeText(&field, QStringLiteral("e"));
    EXPECT_EQ(field.text(), "E");
    kvtest::typeText(&field, QStringLiteral("g"));   // no table G: the key is refused
    EXPECT_EQ(field.text(), "E");
}

} // namespace
