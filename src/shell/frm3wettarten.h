#pragma once
// "Wettart-Stammdaten": the master data of the current bet type (identity, general data) and
// its prize rules (overview, new/edit/delete). Every way out asks before unsaved input is
// lost: the rule being edited first (checked before it is stored), then the general data.
// A frame that places its panels and wires their signals.

#include "bettypes/master_file.h"
#include "bettypes/prize_rules.h"

#include <QDialog>

namespace shell {
class BetTypeGeneralFrame;
class MasterBetTypeFrame;
class PayoutRuleFrame;
class RuleOverviewFrame;
} // namespace shell

class frm3Wettarten : public QDialog {
    Q_OBJECT
public:
    explicit frm3Wettarten(QWidget* owner = nullptr);
    // The panels' fields report their last edit when the focus leaves them, which can happen
    // while the window is torn down: the window stops listening first.
    ~frm3Wettarten() override;

    // Reads the overview, the general data and the rule shown first; back to browsing.
    void activate();
    // The activation without its note: back to browsing, the rules read afresh; false without
    // an active bet type.
    bool browse();
    void WETTARTEN_Regelung_Einlesen(int n);
    void WETTARTEN_Regelung_Schreiben(int n);
    bool WETTARTEN_FUNC_logRegelungPrüfen();
    // False only when the user cancels.
    bool WETTARTEN_FUNC_logRegelungSpeicherungsabfrage();
    // True when the window may close (nothing unsaved, or every question answered).
    bool WETTARTEN_FUNC_logSpeicherungsabfrage();
    void WETTARTEN_Allgemein_Einlesen();
    void WETTARTEN_Allgemein_Schreiben();

    bool isEditing() const { return editing_; }
    int ruleNumber() const { return ruleNumber_; }

    // ---- the panels (read by the tests) ----
    shell::MasterBetTypeFrame* betTypeFrame() const { return betType_; }
    shell::BetTypeGeneralFrame* generalFrame() const { return general_; }
    shell::RuleOverviewFrame* overviewFrame() const { return overview_; }
    shell::PayoutRuleFrame* ruleFrame() const { return rule_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void rowChanged(int r);
    void beginEditing(int n);
    void addRule();
    void saveClicked();
    void cancelClicked();
    void deleteClicked(int n);
    void validityEdited(int iSpalte, const QString& s);
    // Leaves the rule editing: false when the user wants to go on editing.
    bool leaveRuleEditing();
    void writeRule(int n, const bettypes::Rule& r);

    shell::MasterBetTypeFrame* betType_ = nullptr;
    shell::BetTypeGeneralFrame* general_ = nullptr;
    shell::RuleOverviewFrame* overview_ = nullptr;
    shell::PayoutRuleFrame* rule_ = nullptr;
    QWidget* cmdSpeichern_ = nullptr;
    bettypes::GeneralData generalData_;
    int ruleNumber_ = 0;
    bool editing_ = false;
    bool activated_ = false;
    bool closing_ = false;
    QString ruleState_;
    QString generalState_;
};
