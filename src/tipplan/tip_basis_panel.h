#pragma once
// The basis of the tip in the tip window: the option panel (basis kind, guaranteed rank,
// the guarantee per rank and the guarantee-table button) and the information panel
// (banks, two-ways and three-ways, kind and rank texts, the rows of every system for the
// plan, the origin of the rows). It is the BasisView the basis procedures show through.
#include "tipplan/tip_basis.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/text_box.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QGridLayout;

namespace tipplan {

class TipBasisPanel : public QWidget, public BasisView {
    Q_OBJECT
public:
    explicit TipBasisPanel(QWidget* parent = nullptr);

    // A control of the window's (the system command) in the last row, beside the origin text.
    void placeBesideOrigin(QWidget* w);

    // Ticks kind iArt and rank iRang without a click (a preset of a new tip).
    void presetBasis(int iArt, int iRang);

    void TIPPBASIS_Basisoptionen_Anzeigen();
    void TIPPBASIS_Basisinfo_Anzeigen();
    // Colour of a system column's box: light orange when marked, else button face.
    QColor sysInfoColour(int m) const;

    // ---- BasisView ----
    void showOptions() override { TIPPBASIS_Basisoptionen_Anzeigen(); }
    void showInfo() override { TIPPBASIS_Basisinfo_Anzeigen(); }
    void lockTip() override { emit tipLocked(); }
    void switchOffRankReduction() override { emit rankReductionAllowed(false); }
    void enableRankReduction() override { emit rankReductionAllowed(true); }
    void setGuaranteeButtonEnabled(bool on) override;
    bool guaranteeButtonEnabled() const override { return cmdGarantieTabelle->isEnabled(); }
    void showFileInfo() override { emit fileInfoWanted(); }

signals:
    // The basis system is missing: the window disables the prediction choice and locks.
    void tipLocked();
    // The rank reduction is switched off (a system basis) or may be switched on.
    void rankReductionAllowed(bool allowed);
    void fileInfoWanted();
    // The user clicked basis kind iArt or guaranteed rank iRang (its hint is in the status bar).
    void kindClicked(int iArt);
    void rankClicked(int iRang);
    // The guarantee table button was clicked.
    void guaranteeTableWanted();
    // A left click on the guarantee table label while it is enabled.
    void guaranteeLabelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGridLayout* info_ = nullptr;
    widgets::ControlArray<widgets::OptionButton> optBasisSystem; // 1..5 = basis kind
    widgets::ControlArray<widgets::OptionButton> optGarRang;     // 1..7 = guaranteed rank
    widgets::ControlArray<QLabel> lblGarantieJeRang;             // 1..7
    QPushButton* cmdGarantieTabelle;
    QLabel* lblDIV19;                                             // the button's label
    widgets::ControlArray<widgets::TextBox> txtAnzBkZwDw;        // 1..6
    widgets::ControlArray<QLabel> lblBasisFensterInfo;           // 1..2
    widgets::ControlArray<widgets::TextBox> txtSysInfo;          // 0..9
    widgets::ControlArray<QLabel> lblSysInfo;                    // captions of txtSysInfo
    QLabel* lblSystemUrsprung;
};

} // namespace tipplan
