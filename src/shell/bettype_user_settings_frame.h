#pragma once
// The frame of the user's own settings of the bet type: the tip-plan preset of a new tip, the
// stake, the odds automation, the six prediction kinds with their limits, the statistics
// ranges and the fixture-list checks. It keeps the preset summing to the number of games.
#include "widgets/basic_controls.h"
#include "widgets/text_box.h"
#include "bettypes/user_settings_file.h"
#include "widgets/control_array.h"

#include <QGroupBox>
#include <array>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace shell {

class BetTypeUserSettingsFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit BetTypeUserSettingsFrame(QWidget* parent);

    // The name of the settings file on its button.
    void showFileName();
    // Shows the settings; lastRead: what the file held, for what may be edited.
    void showSettings(const bettypes::Settings& s, const bettypes::Settings& lastRead);
    void collectInto(bettypes::Settings& s) const;
    // Keeps the preset summing to the number of games after field iFeld (0..2) was left.
    void countFieldLeft(int iFeld);

    widgets::CheckBox* chkTippplanVorschlagNeuanlageWettart() const { return chkTippplanVorschlagNeuanlageWettart_; }
    // Banks, two-ways, three-ways (0..2) and their units.
    widgets::TextBox* txtAnzahl(int i) const { return txtAnzahl_[std::size_t(i)]; }
    QLabel* lblAnzahl(int i) const { return lblAnzahl_[std::size_t(i)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPreset(QVBoxLayout* lu);
    void buildPredictionKinds(QVBoxLayout* lu);
    void buildStatistics(QVBoxLayout* lu);
    void buildChecks(QVBoxLayout* lu);
    void setUnits();
    void proposalClicked();
    void overwriteLeagues();

    QPushButton* cmdWettartUser_ = nullptr;
    widgets::CheckBox* chkTippplanVorschlagNeuanlageWettart_ = nullptr;
    std::array<widgets::TextBox*, 3> txtAnzahl_{};
    std::array<QLabel*, 3> lblAnzahl_{};
    widgets::TextBox* txtBevorzugterEinsJeTipp_ = nullptr;
    widgets::CheckBox* chkQuotenAutomatik_ = nullptr;
    widgets::CheckBox* chk12XDarstellung_ = nullptr;
    std::array<widgets::TextBox*, 7> txtPrognoseart_{};   // (1..6) A..F
    std::array<widgets::TextBox*, 7> txtPrognoseartKurz_{};
    widgets::ControlArray<widgets::OptionButton> optAuslosung_;
    widgets::ControlArray<widgets::CheckBox> chkPrognoseSchutz_;
    // Limits of kind (1..6) in the order of bettypes::limitKey.
    std::array<std::array<widgets::TextBox*, bettypes::kAnzGrenzen>, 7> txtGrenze_{};
    std::array<widgets::TextBox*, 4> txtStatistikBez_{}, txtStatistikVon_{}, txtStatistikBis_{};
    widgets::ControlArray<widgets::OptionButton> optSPPrüfen_;
    widgets::TextBox* txtLigaOrdner_ = nullptr;
};

} // namespace shell
