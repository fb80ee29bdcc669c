#include "evaluation/frm3resultattorwette.h"

#include "support/ui_helpers.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using evaluation::frm3ResultatTorwette;

TEST(GoalResultDialog, TakeOverDeclineAndCancel)
{
    struct Case {
        const char* button;
        bool cancelled;
        QString home, away;
    };
    for (const Case& c : {Case{"cmdToreEinsetzen", false, "0", "0"}, Case{"cmdToreKeineEinsetzen", false, "", ""},
                          Case{"cmdAbbrechen", true, "", ""}}) {
        frm3ResultatTorwette dlg;
        EXPECT_EQ(dlg.windowTitle(), "Tor-Resulat für Spiel 15 bestimmen");
        EXPECT_EQ(dlg.txtTorHeim->count(), 4);
        EXPECT_EQ(dlg.txtTorHeim->itemText(3), "M");
        dlg.findChild<QPushButton*>(c.button)->click();
        EXPECT_EQ(dlg.m_RESULTATTORWETTE_logAbgebrochen, c.cancelled) << c.button;
        EXPECT_EQ(dlg.m_RESULTATTORWETTE_sToreHeim, c.home) << c.button;
        EXPECT_EQ(dlg.m_RESULTATTORWETTE_sToreGast, c.away) << c.button;
    }
}

TEST(GoalResultDialog, OnlyGoalCharactersCanBeTyped)
{
    frm3ResultatTorwette dlg;
    dlg.show();
    QLineEdit* edit = dlg.txtTorGast->lineEdit();
    edit->clear();
    kvtest::typeText(edit, "a3M9x1", false, false);
    EXPECT_EQ(edit->text(), "M1");
    dlg.cmdToreEinsetzen->click();
    EXPECT_EQ(dlg.m_RESULTATTORWETTE_sToreGast, "M1");
    EXPECT_EQ(dlg.m_RESULTATTORWETTE_sToreHeim, "0");
}
