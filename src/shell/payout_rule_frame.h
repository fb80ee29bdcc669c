#pragma once
// "Ausschüttungs-Regelungen": one prize rule of the bet type, its validity, stake, rounding,
// deductions, ranks with their shares and what becomes of an unpaid prize. Enabled only while
// the rule is edited; it keeps the shares of ranks beyond the rank count at zero then.
#include "widgets/basic_controls.h"
#include "widgets/text_box.h"
#include "bettypes/prize_rules.h"
#include "widgets/control_array.h"

#include <QGroupBox>
#include <array>

class QPushButton;
class QToolButton;
class QGridLayout;

namespace shell {

class PayoutRuleFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit PayoutRuleFrame(QWidget* parent);
    // The validity fields report their last edit when the focus leaves them, which can happen
    // while the window is torn down: the frame stops listening first.
    ~PayoutRuleFrame() override;

    // Shows rule n; what the fields do not show is kept for collected().
    void showRule(const bettypes::Rule& r, int n);
    bettypes::Rule collected() const;
    // Checks the shares, the ranks and the begin; keeps the rank factors it finds.
    bettypes::RuleCheck check();
    void beginEditing(int n);
    void endEditing();
    // What the inputs show, for the unsaved-changes test.
    QString inputState() const;

    widgets::TextBox* txtBeginnJJJJ() const { return txtBeginnJJJJ_; }
    widgets::TextBox* txtBeginnWW() const { return txtBeginnWW_; }
    widgets::TextBox* txtBeginndatum() const { return txtBeginndatum_; }
    QToolButton* cmdBeginndatum() const { return cmdBeginndatum_; }
    widgets::TextBox* txtEinsatzJeTipp() const { return txtEinsatzJeTipp_; }
    widgets::TextBox* txtAnzahlGewinnränge() const { return txtAnzahlGewinnränge_; }
    widgets::TextBox* txtAusschüttungsProzentsatz() const { return txtAusschüttungsProzentsatz_; }
    // (1..7)
    widgets::TextBox* txtProzentAnteil(int k) const { return txtProzentAnteil_[std::size_t(k)]; }
    widgets::OptionButton* optJackpotRang(int k, int i) const { return optJackpotRang_[std::size_t(k)](i); }
    widgets::OptionButton* optAusschüttungsBezug(int i) const { return optAusschüttungsBezug_(i); }
    widgets::CheckBox* chkEinzelgewinner() const { return chkEinzelgewinner_; }
    widgets::CheckBox* chkZusätzlichRang2() const { return chkZusätzlichRang2_; }

signals:
    // Column iSpalte (1..6: begin year, week, date, end year, week, date) was edited to s.
    void validityEdited(int iSpalte, const QString& s);

private:
    void buildValidity();
    void buildAmounts();
    void buildRanks();
    // A row of the frame: its label, then one widget per column; the last spans `lastSpan` columns.
    void addRow(const QString& label, std::initializer_list<QWidget*> ws, int lastSpan = 1);
    void rankCountChanged();
    void currencyChanged();
    void chooseBeginDate();

    QGridLayout* l_ = nullptr;
    int row_ = 1;
    QPushButton* cmdRegelung_ = nullptr;
    widgets::TextBox *txtBeginnJJJJ_ = nullptr, *txtBeginnWW_ = nullptr, *txtBeginndatum_ = nullptr;
    QToolButton* cmdBeginndatum_ = nullptr;   // the date button of txtBeginndatum
    widgets::TextBox *txtEndeJJJJ_ = nullptr, *txtEndeWW_ = nullptr, *txtEndeDatum_ = nullptr;
    widgets::TextBox* txtWährung_ = nullptr;
    widgets::TextBox* txtEinsatzJeTipp_ = nullptr;
    widgets::TextBox* txtAuszahlungsMinimum_ = nullptr;
    widgets::TextBox* txtRundungsstufe_ = nullptr;
    widgets::OptionButton* optKfmRunden_ = nullptr;
    widgets::OptionButton* optAbrunden_ = nullptr;
    widgets::TextBox* txtGrenzeZusatzAbschlag_ = nullptr;
    widgets::TextBox* txtProzentsatzZusatzabschlag_ = nullptr;
    widgets::TextBox* txtAnzahlGewinnränge_ = nullptr;
    widgets::TextBox* txtAusschüttungsProzentsatz_ = nullptr;
    std::array<widgets::TextBox*, 8> txtProzentAnteil_{};                          // (1..7)
    std::array<widgets::ControlArray<widgets::OptionButton>, 8> optJackpotRang_;   // (1..7), options 1..3
    widgets::ControlArray<widgets::OptionButton> optAusschüttungsBezug_;           // (1) stake, (2) payout
    widgets::CheckBox* chkEinzelgewinner_ = nullptr;
    widgets::CheckBox* chkZusätzlichRang2_ = nullptr;
    bettypes::Rule rule_;
    std::array<double, 8> rankShareFactor_{};
    bool editing_ = false;
};

} // namespace shell
