#pragma once
// The panels of the slip-printing window that hold the slip's settings: the choice of state
// and layout with the save buttons, the print settings of the layout, and the fine-tuning
// of the print positions with the test print. The window places and wires them.
#include "printing/slip_deck.h"
#include "widgets/basic_controls.h"

#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace widgets {
class TextBox;
}

namespace printing {

// frameWettart: country, federal state, the four layouts of the state and their labels.
class SlipLayoutPanel : public widgets::Frame {
    Q_OBJECT
public:
    explicit SlipLayoutPanel(QWidget* parent = nullptr);
    void showBetType(const QString& country, const QString& cc, int games, bool german);
    void setStates(const QStringList& names);
    void setState(const QString& name);
    QString stateText() const;
    void setLayout(int n);
    void setLabel(int n, const QString& text);
    QString label(int n) const;
    // Unsaved changes lock the state and the other layouts and show the save button.
    void showSaveState(bool changed, int current, bool german);
    // A layout equal to the state's standard needs neither button.
    void hideMarker(int current);
    // The information button belongs to the layout window only.
    void showInfoButton(bool on);

signals:
    void stateChosen(const QString& text);
    void infoClicked();
    void layoutChosen(int n);
    void saveClicked(bool changed);
    void resetClicked();
    void labelLeft();

private:
    widgets::TextBox* txtLandName;
    widgets::TextBox* txtLandKZ;
    widgets::TextBox* txtSpieleProTipp;
    QComboBox* txtBundesland;
    std::array<widgets::OptionButton*, 5> optSpielscheinLayout{};
    std::array<widgets::TextBox*, 5> txtLayoutBezeichnung{};
    std::array<QPushButton*, 5> cmdSpeichern{};
    QPushButton* cmdZurücksetzen;
    QPushButton* cmdInfoTippscheine;
    bool changed_ = false;
};

// The window a shared slip panel stands in: a few of its hints are worded per window.
enum class SlipWindow { Layout, Print };

// frameDruckereinstellungen: the user settings of the current layout.
class SlipPrinterPanel : public widgets::Frame {
    Q_OBJECT
public:
    explicit SlipPrinterPanel(SlipWindow window, QWidget* parent = nullptr);
    void setPrinters(const QStringList& names);
    void setSettings(const SlipPrintSettings& settings, int fields);
    SlipPrintSettings settings() const;
    int rowsPerSlip() const;
    void setLotteryDefaults(const LotteryMarks& marks);
    void setSlipNumberText(const QString& text);
    // The ";"-joined inputs, the slip-number text left out (editing it alone is no change).
    QString inputState() const;
    int step() const; // 1, 2, 5 or 10
    void focusPrinter();

signals:
    void changed();
    void rowsPerSlipChanged(int value);
    void lotteryDefaultClicked(int box);
    void slipNumberTicked(bool on);
    void stepChosen(int step);
    // The rows per slip were stepped with the arrow keys (after the pause that paces a held key).
    void rowsPerSlipStepped(bool up);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRowsText();

    QComboBox* txtScheindrucker;
    QLabel* lblMaxVor;
    widgets::TextBox* txtMaxDruckTippsJeSchein;
    QLabel* lblMaxNach;
    std::array<widgets::OptionButton*, 6> optZusatz{};
    widgets::OptionButton* optEinzugWaagerecht;
    widgets::OptionButton* optEinzugSenkrecht;
    widgets::CheckBox* chkDruckSpiegeln;
    widgets::OptionButton* optEinzugLinks;
    widgets::OptionButton* optEinzugMitte;
    widgets::CheckBox* chkScheinNrDrucken;
    widgets::TextBox* txtScheinNr;
    widgets::CheckBox* chkScheinNrInRot;
    widgets::TextBox* txtKreuzleGrösse;
    widgets::TextBox* txtIntervallSekunden;
    widgets::TextBox* txtIntervallScheine;
    std::array<widgets::OptionButton*, 5> optSchrittweite{};
    int fields_ = 12;
    bool loading_ = false;
};

// frameFeinjustierungen: shift or stretch the print, take it into the layout, test print.
class SlipFineTuningPanel : public widgets::Frame {
    Q_OBJECT
public:
    explicit SlipFineTuningPanel(QWidget* parent = nullptr);
    SlipCorrections corrections() const;
    void clear();
    bool anySet() const;
    void setStep(int step) { step_ = step; }
    void setEditorAvailable(bool on);
    // The spans the height and width corrections stretch ("Strecke Spiel 1-13").
    void setSpanUnits(const QString& height, const QString& width);

signals:
    void changed();
    void safeClicked();
    void testPrint();
    void toLayoutEditor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrow(Arrow a);
    void setCorrections(const SlipCorrections& k);

    widgets::OptionButton* optStart;
    widgets::OptionButton* optAusdehnung;
    widgets::TextBox* txtKorrekturAbstandOben;
    widgets::TextBox* txtKorrekturAbstandLinks;
    widgets::TextBox* txtKorrekturHöhe;
    widgets::TextBox* txtKorrekturBreite;
    QPushButton* imgSafeOpen;
    QLabel* imgSafeClose;
    QPushButton* cmdProbedruck;
    QPushButton* cmdInfoProbedruck;
    QPushButton* cmdWechselEinstellungen;
    int step_ = 5;
};

} // namespace printing
