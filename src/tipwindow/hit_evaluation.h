#pragma once
// The hit evaluation of the tip window: the automatic switch and "Treffer ermitteln" of the
// create frame, the win-evaluation panel's width and rows per slip, and the odds levels
// beside the hit balance.
#include <QObject>
#include <QString>

class QCheckBox;
class QPushButton;
class QWidget;
class OddsLevelButtons;
namespace evaluation {
class WinEvaluationView;
}
namespace filters {
class TipCreatePanel;
}

namespace tipwindow {

class TipInfoPanel;
class WinEvaluationPanel;

class HitEvaluation : public QObject {
    Q_OBJECT
public:
    // The switch and the button stand in the create frame, beside its buttons.
    HitEvaluation(TipInfoPanel& info, WinEvaluationPanel& panel, filters::TipCreatePanel& create, QObject* parent);

    QCheckBox* automaticSwitch() const { return chkTrefferAutomatik_; }
    QPushButton* evaluateButton() const { return cmdTrefferAuswerten_; }
    OddsLevelButtons* oddsLevels() const { return oddsLevels_; }
    bool automatic() const;

    // The evaluation on demand; the automatic switch empties the win list first.
    void evaluate(bool logGewinnlisteLeeren);
    // The INFO frame's rows per slip changed (typed or chosen).
    void infoRowsPerSlipChanged(bool logGetippt);
    // The stake per row was typed in the plan part (sEinsatz as typed, its value taken already):
    // the hit balance and the win evaluation show and pay at it.
    void stakeChanged(const QString& sEinsatz);
    // The part shown changed: a wide panel is narrowed when another part is shown.
    void partShown(const QString& sTeil);
    // The switch's tooltip and the button follow the switch.
    void showAutomaticState();

signals:
    void viewsStale();
    void narrowWanted();
    void widthChanged(bool logBreit);
    void rowsSavedAsTip(const QString& sPfad);

private:
    void automaticClicked();
    void rowsPerSlipChanged(const QString& sFelder, bool logGetippt);
    TipInfoPanel& info_;
    WinEvaluationPanel& panel_;
    evaluation::WinEvaluationView* view_;
    QCheckBox* chkTrefferAutomatik_ = nullptr;
    QPushButton* cmdTrefferAuswerten_ = nullptr;
    OddsLevelButtons* oddsLevels_ = nullptr;
};

} // namespace tipwindow
