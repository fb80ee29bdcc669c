/*
 * Drives the goal dialog through its buttons and its editable boxes and reads the outcome from its
 * accessors.
 */
#include "evaluation/frm3resultattorwette.h"

#include "support/ui_helpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using evaluation::frm3ResultatTorwette;

TEST(GoalResultDialog, TakeOverDeclineAndCancel)
{
    struct Case {
        const char* button;
        bool cancelled;
        QString home, away;
    };
    // Declining and cancelling both give empty goals; only the cancelled flag tells them apart.
    // Taking over without a choice gives "0" for both teams. Each round needs a new dialog, as a
    // click ends it with its result.
    for (const Case& c : {Case{"cmdToreEinsetzen", false, "0", "0"}, Case{"cmdToreKeineEinsetzen", false, "", ""},
                          Case{"cmdAbbrechen", true, "", ""}}) {
        frm3ResultatTorwette dlg;
        EXPECT_EQ(dlg.windowTitle(), "Tor-Resulat für Spiel 15 bestimmen");
        EXPECT_EQ(kvtest::control<QComboBox>(&dlg, "txtTorHeim")->count(), 4);
        EXPECT_EQ(kvtest::control<QComboBox>(&dlg, "txtTorHeim")->itemText(3), "M");
        dlg.findChild<QPushButton*>(c.button)->click();
        EXPECT_EQ(dlg.cancelled(), c.cancelled) << c.button;
        EXPECT_EQ(dlg.homeGoals(), c.home) << c.button;
        EXPECT_EQ(dlg.awayGoals(), c.away) << c.button;
    }
}

TEST(GoalResultDialog, OnlyGoalCharactersCanBeTyped)
{
    frm3ResultatTorwette dlg;
    dlg.show();
    QLineEdit* edit = kvtest::control<QComboBox>(&dlg, "txtTorGast")->lineEdit();
    edit->clear();
    // The characters a, 3, 9 and x are refused and M and 1 stay, so the text is "M1". The home box
    // is not touched and keeps "0".
    kvtest::typeText(edit, "a3M9x1", false, false);
    EXPECT_EQ(edit->text(), "M1");
    kvtest::click(&dlg, "cmdToreEinsetzen");
    EXPECT_EQ(dlg.awayGoals(), "M1");
    EXPECT_EQ(dlg.homeGoals(), "0");
}
