// The state label and the control states of the random-reduction panel.
#include "rank_fixture.h"

#include "reductions/random_panel_state.h"
#include "reductions/random_reduction.h"

using namespace kvtest;
using namespace reductions;

TEST(RandomPanelState, StateLabelByTargetAndRows)
{
    // The label depends on the target and on two globals, the rows before the reduction and the
    // rows it removed. A target equal to the rows present is already too high (36 of 36), while
    // 280 removed of 300 leaves the 20 wanted.
    struct Case { bool none; int target, before, removed; const char* text; int fore; bool centred; };
    for (const Case& c : {Case{true, 20, 300, 0, "Zufallskürzung ist nicht ausgewählt.", 0, false},
                          Case{false, 0, 300, 0, "Wie viele Reihen sollen übrigbleiben?", 0, true},
                          Case{false, 1, 1, 0, "Kürzung erfordert mind. 2 Reihen", 0, true},
                          Case{false, 5, 1, 0, "Kürzung wurde noch nicht durchgeführt!", 0, true},
                          Case{false, 40, 36, 0, "Kürzung ist nicht möglich, Anzahl zu hoch!", 0xFF, true},
                          Case{false, 36, 36, 0, "Kürzung ist nicht möglich, Anzahl zu hoch!", 0xFF, true},
                          Case{false, 20, 300, 0, "Kürzung wurde noch nicht durchgeführt!", 0, true},
                          Case{false, 20, 300, 280, "Die Zufallskürzung wurde durchgeführt!", 0, false}}) {
        g_TIPP_nAnzTippsVorZK = c.before;
        g_TIPP_nAnzEntfZK = c.removed;
        const ZkStateLabel l = zkStateLabel(c.none, c.target);
        EXPECT_EQ(l.text, QString::fromUtf8(c.text));
        EXPECT_EQ(l.fore, c.fore);
        EXPECT_EQ(l.centred, c.centred);
        // The button-face background goes with the uncentred texts, the switched-off notice and
        // the finished reduction; the centred texts have another back colour.
        EXPECT_EQ(l.back == kButtonFace, !c.centred);
    }
    struct View : RandomView {
        QString text;
        void setStateLabel(const QString& t, int, int) override { text = t; }
    } view;
    // The removed count still stands at 280 from the last case, yet a target of 0 asks for the
    // number first.
    g_TIPP_nAnzTippsVorZK = 300;
    ZK_Hinweis_Anzeigen(view, false, 0);
    EXPECT_EQ(view.text, QStringLiteral("Wie viele Reihen sollen übrigbleiben?"));
    EXPECT_EQ(g_ZK_sHinweis, view.text);
}

TEST(RandomPanelState, ControlsByReductionKind)
{
    int kind = 4;
    // The kind goes in by reference: under reduction 0 it is reset to 0, so it has to be set to 4
    // again before the next call.
    ZkControlStates none = zkControlStates(0, kind, 1594323);
    EXPECT_EQ(kind, 0);
    EXPECT_FALSE(none.targetEnabled);
    EXPECT_EQ(none.targetMaximum, 0);
    EXPECT_EQ(none.selectedWishOption, -1);
    for (bool e : none.wishOptionEnabled)
        EXPECT_FALSE(e);
    kind = 4;
    ZkControlStates random = zkControlStates(1, kind, 1594323);
    EXPECT_EQ(random.selectedWishOption, 4);
    EXPECT_TRUE(random.wishOptionEnabled[0]);
    // The row count passed in caps the target for the reproducible reduction; the random one
    // reports -1 instead.
    EXPECT_EQ(random.targetMaximum, -1);
    ZkControlStates repro = zkControlStates(2, kind, 1594323);
    EXPECT_FALSE(repro.wishOptionEnabled[0]);
    EXPECT_TRUE(repro.wishOptionEnabled[6]);
    EXPECT_EQ(repro.targetMaximum, 1594323);
}
