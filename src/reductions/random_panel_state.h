#pragma once
// What the random-reduction panel shows for the settings: the state label and which of its
// options and fields are enabled for the reduction kind. The panel widget applies it.
#include <QString>
#include <array>

namespace reductions {

constexpr int kButtonFace = int(0x8000000F);

struct ZkStateLabel {
    QString text;
    int fore = 0;
    int back = kButtonFace;
    bool centred = false;   // the alignment follows the background
};

// The state label for a target typed into the panel (optZKFilterungOnOff(0) = no reduction).
ZkStateLabel zkStateLabel(bool noReduction, int target);

struct ZkControlStates {
    std::array<bool, 7> wishOptionEnabled{};   // optZKWunschPrz(0..6)
    int selectedWishOption = -1;               // -1: none selected
    bool targetEnabled = false;                // txtZKVorgabeTipps
    int targetMaximum = -1;                    // -1: left as it is
};

// The states of the WP options and the target field for the reduction kind in use; kind 0
// also resets the WP kind to 0.
ZkControlStates zkControlStates(int iKürzungsart, int& iWunschprozentArt, int nAnzVollTipps);

} // namespace reductions

// The state label of the tip window from the settings; stores its text as g_ZK_sHinweis.
namespace reductions { class RandomView; }
void ZK_Hinweis_Anzeigen(reductions::RandomView& oForm, bool noReduction, int target);
