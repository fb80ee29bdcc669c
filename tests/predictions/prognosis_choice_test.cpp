/*
 * Checks which letter and table presetTable picks for a display option and a field text, and when
 * PROGNOSE_Prognosehinweis_Anzeigen opens its info box. The fixture writes both INI files into a
 * temporary folder and points the global paths at them before each test, so the preferred table,
 * the table names and the stored box setting come from there. An expected box is announced to the
 * responder before the call that opens it.
 */
#include "predictions/prognosis_choice.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "fixtures/prediction_state.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

using namespace predictions;

namespace {

class PrognosisChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), QStringLiteral("[ALLGEMEIN]\nBevorzugte Prognosetabelle=2\n"));
        folder.writeText(QStringLiteral("INI/USER-DE13.INI"), QStringLiteral("[Prognoseart D]\nBezeichnung=Meine Tipps\n"));
        g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
        g_WETTART_sUserIni = folder.file(QStringLiteral("INI/USER-DE13.INI"));
    }
    kvtest::TempProgramFolder folder{false};
};

TEST_F(PrognosisChoice, PresetTakesTheFieldOrThePreferredTable)
{
    // With option 2 the letter's number is the table, with option 3 it is that number plus 6, so
    // "c" becomes C, letter 3, table 9. An empty field takes the preferred table 2, hence B. Q
    // names no table: the text stays, the letter is 0 and the option's first table, 1 or 7, is
    // used.
    const struct {
        int option;
        const char* field;
        const char* shown;
        bool enabled;
        int letter, table;
    } cases[] = {
        {0, "B", "", false, 0, 0},  {1, "B", "", false, 0, 13}, {2, "", "B", true, 2, 2},  {3, "", "B", true, 2, 8},
        {3, "c", "C", true, 3, 9},  {2, "F", "F", true, 6, 6},  {2, "Q", "Q", true, 0, 1}, {3, "Q", "Q", true, 0, 7},
        {7, "A", "", false, 0, 0},
    };
    for (const auto& c : cases) {
        const TablePreset p = presetTable(c.option, QString::fromUtf8(c.field));
        EXPECT_EQ(p.fieldText, c.shown) << c.option << c.field;
        EXPECT_EQ(p.enabled, c.enabled) << c.option << c.field;
        EXPECT_EQ(p.letter, c.letter) << c.option << c.field;
        EXPECT_EQ(p.table, c.table) << c.option << c.field;
    }
    const QStringList rows = tableChooserRows();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0], "A\tBuchmacher-Bestquoten");
    EXPECT_EQ(rows[3], "D\tMeine Tipps");
}

TEST_F(PrognosisChoice, InfoBoxCanBeLeftOutOnlyWhereItComesByItself)
{
    fixtures::g_prediction.iOptionNr = 3;
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("INFO zu den Prognosen"), vbOK, 1);
    PROGNOSE_Prognosehinweis_Anzeigen(20);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().checkBox);
    EXPECT_TRUE(boxes.last().text.contains("Prognose: 'Festquoten'\r\nherangezogen."));
    // The part is named as its button reads.
    EXPECT_TRUE(boxes.last().text.contains("im Programmteil 'Tipp-Plan Tipp-Basis' auf Wunsch"));
    // The next call has the same option and argument, so this stored 1 is what keeps the box from
    // opening again.
    EXPECT_EQ(INI_FUNC_sGetString("ALLGEMEIN", "Hinweis Prognose", "", g_MAIN_sProgrammIni), "1");

    PROGNOSE_Prognosehinweis_Anzeigen(20); // left out now
    EXPECT_EQ(boxes.count(), 1);
    fixtures::g_prediction.iOptionNr = 0;
    boxes.expect(QStringLiteral("INFO zu den Prognosen"), vbOK);
    PROGNOSE_Prognosehinweis_Anzeigen(0); // the button always shows it
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_FALSE(boxes.last().checkBox);
    EXPECT_TRUE(boxes.last().text.endsWith("keine der verfügbaren Prognosen\r\nauf den Tipp-Plan übertragen."));
}

} // namespace
