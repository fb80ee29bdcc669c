/*
 * Ties the automatic switch, the evaluate button, the win-evaluation panel and the INFO frame
 * together, so that a changed stake or number of rows per slip reaches the result views. With the
 * switch on, a changed row count redraws the views at once; with it off they are emptied and wait
 * for the button. The switch state lives in the check box itself and is written to the program's
 * settings on a click. What concerns the rest of the window, such as narrowing the panel or stale
 * views, leaves as signals.
 */
#include "tipwindow/hit_evaluation.h"
#include "tipwindow/tip_info_panel.h"
#include "bettypes/master_file.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "evaluation/hit_balance_view.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/tip_slips_view.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/open_matches_grid.h"
#include "filters/tip_create_panel.h"
#include "tipplan/tip_state.h"
#include "tipwindow/odds_level_buttons.h"
#include "tipwindow/win_evaluation_panel.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace {
const QString kHitAutomaticKey = QStringLiteral("Automatik Gewinnauswertung");
}

namespace tipwindow {

HitEvaluation::HitEvaluation(TipInfoPanel& info, WinEvaluationPanel& panel, filters::TipCreatePanel& create, QObject* parent)
    : QObject(parent), info_(info), panel_(panel), view_(panel.view())
{
    connect(&panel_, &WinEvaluationPanel::widthChanged, this, &HitEvaluation::widthChanged);
    // The INFO frame is switched to the hit balance before the panel takes its new width.
    connect(&panel_, &WinEvaluationPanel::aboutToWiden, this,
            [this] { info_.ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("Trefferbilanz")); });
    connect(&panel_, &WinEvaluationPanel::rowsPerSlipChanged, this, &HitEvaluation::rowsPerSlipChanged);
    connect(&panel_, &WinEvaluationPanel::rowsSavedAsTip, this, &HitEvaluation::rowsSavedAsTip);
    // The twin box of the slip view passes its value on without starting this box's handling.
    connect(&info_, &TipInfoPanel::rowsPerSlipShown, &panel_, &WinEvaluationPanel::followRowsPerSlip);

    chkTrefferAutomatik_ = new QCheckBox(QStringLiteral("Treffer-Automatik"));
    chkTrefferAutomatik_->setObjectName(QStringLiteral("chkTrefferAutomatik"));
    widgets::setTag(chkTrefferAutomatik_, QStringLiteral("0,Automatische Gewinnauswertung ein- oder ausschalten"));
    // Set before the signals are connected, so loading the stored state starts no evaluation. A
    // missing entry counts as on (default 1).
    chkTrefferAutomatik_->setChecked(INI_FUNC_iGetCheckBox(bettypes::kAllgemein, kHitAutomaticKey, 1, g_MAIN_sProgrammIni) == 1);
    cmdTrefferAuswerten_ = new QPushButton(QStringLiteral("Treffer ermitteln"));
    cmdTrefferAuswerten_->setObjectName(QStringLiteral("cmdTrefferAuswerten"));
    cmdTrefferAuswerten_->setEnabled(!chkTrefferAutomatik_->isChecked());
    create.addEvaluationControls(chkTrefferAutomatik_, cmdTrefferAuswerten_);
    // clicked comes only from the user and may store the setting and evaluate; toggled also
    // follows a setChecked() from code and only refreshes tooltip and button. On a click Qt emits
    // toggled first, so automaticClicked() runs last.
    connect(chkTrefferAutomatik_, &QCheckBox::clicked, this, [this] { automaticClicked(); });
    connect(chkTrefferAutomatik_, &QCheckBox::toggled, this, [this] { showAutomaticState(); });
    connect(cmdTrefferAuswerten_, &QPushButton::clicked, this, [this] { evaluate(false); });

    // The odds level beside the hit balance; a row of the balance shows its prize rank's level.
    evaluation::HitBalanceView* const hitBalance = info_.hitBalance();
    oddsLevels_ = new OddsLevelButtons(&info_);
    info_.addBelowViews(oddsLevels_);
    connect(hitBalance, &evaluation::HitBalanceView::rankEntered, this, [this](int row) { oddsLevels_->SPIELPLAN_Quotenniveau_Rang_Anzeigen(row); });
    // A refilled balance has no entered row yet, so the level display goes back to rank 0.
    connect(hitBalance, &evaluation::HitBalanceView::filled, this, [this] { oddsLevels_->SPIELPLAN_Quotenniveau_Rang_Anzeigen(0); });

    // Each result view colours hits as its own "Treffer färben" box says.
    panel_.placeHitColourBox(info_.hitColourBox(0));
    view_->setColourHitsSource([this] { return info_.colourHits(0); });
}

void HitEvaluation::stakeChanged(const QString& sEinsatz)
{
    // The amount comes from the global, which must already hold the new value; sEinsatz serves
    // only as text for the panel. Each view gets its stake before it is redrawn, otherwise it
    // would show amounts for the old one.
    info_.hitBalance()->setStake(g_TIPP_dEinsatzJeTipp);
    info_.hitBalance()->TIPPREIHEN_GridTrefferbilanz_Anzeigen(true);
    panel_.showStakeText(sEinsatz);
    view_->setStake(g_TIPP_dEinsatzJeTipp);
    view_->TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
}

bool HitEvaluation::automatic() const { return chkTrefferAutomatik_->isChecked(); }

void HitEvaluation::rowsPerSlipChanged(const QString& felder, bool logGetippt)
{
    // The INFO frame takes the new count first, in both cases, before its row view is redrawn or
    // emptied.
    info_.takeRowsPerSlip(felder, logGetippt);
    if (automatic()) {
        info_.tipRows()->TIPPREIHEN_GridTippreihen_Anzeigen(true);
        view_->TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
    } else {
        info_.tipRows()->TIPPREIHEN_GridTippreihen_Leeren();
        view_->TIPPREIHEN_GridGewinnauswertung_Leeren();
    }
}

void HitEvaluation::infoRowsPerSlipChanged(bool logGetippt)
{
    // Only a chosen value asks for the narrow panel; while the user is typing the width stays as
    // it is.
    if (!logGetippt)
        emit narrowWanted();
    evaluation::TipSlipsView* slips = info_.tipSlips();
    if (automatic()) {
        // The number of slips depends on the rows per slip, so it is worked out before the slips
        // are shown.
        slips->TIPPREIHEN_Anzahl_Tippscheine_Errechnen();
        slips->TIPPREIHEN_GridTippscheine_Anzeigen(true, true);
        info_.tipRows()->TIPPREIHEN_GridTippreihen_Anzeigen(true);
        view_->TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
    } else {
        slips->TIPPREIHEN_GridTippscheine_Leeren(false);
        info_.tipRows()->TIPPREIHEN_GridTippreihen_Leeren();
        info_.openMatches()->STRUKTUR_GridOffeneSpiele_Leeren(false);
        view_->TIPPREIHEN_GridGewinnauswertung_Leeren();
    }
}

void HitEvaluation::partShown(const QString& sTeil)
{
    panel_.showStake();
    // Parts whose name starts with GW, in upper or lower case, keep the panel's width; any other
    // part asks for the narrow one.
    if (!sTeil.startsWith(QLatin1String("GW"), Qt::CaseInsensitive))
        emit narrowWanted();
}

void HitEvaluation::showAutomaticState()
{
    chkTrefferAutomatik_->setToolTip(automatic() ? QStringLiteral("Automatik ist an") : QStringLiteral("Automatik ist aus"));
    cmdTrefferAuswerten_->setEnabled(!automatic());
}

void HitEvaluation::automaticClicked()
{
    const bool on = automatic();
    INI_SetCheckBox(bettypes::kAllgemein, kHitAutomaticKey, on ? 1 : 0, g_MAIN_sProgrammIni);
    cmdTrefferAuswerten_->setEnabled(!on);
    chkTrefferAutomatik_->setText(on ? QStringLiteral("Automatik ist ein") : QStringLiteral("Automatik ist aus"));
    // Switching on evaluates at once with an emptied win list; switching off leaves the results
    // shown as they are.
    if (on)
        evaluate(true);
}

void HitEvaluation::evaluate(bool logGewinnlisteLeeren)
{
    info_.tipRows()->TIPPREIHEN_GridTippreihen_Leeren();
    info_.hitBalance()->TIPPREIHEN_GridTrefferbilanz_Leeren();
    if (logGewinnlisteLeeren)
        view_->TIPPREIHEN_GridGewinnauswertung_Leeren();
    // Lets the emptied views repaint before the evaluation occupies the event loop.
    QApplication::processEvents();
    // Emitted before the win list is filled, so directly connected receivers have finished by
    // then.
    emit viewsStale();
    view_->TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
}

} // namespace tipwindow
