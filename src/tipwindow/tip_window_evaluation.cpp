// The tip-creation window: the win-evaluation panel wired to the window, the hit evaluation of the
// create frame and the odds-level buttons.
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/tip_info_panel.h"
#include "bettypes/master_file.h"

#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "core/typed_names.h"
#include "evaluation/hit_balance_view.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/tip_slips_view.h"
#include "evaluation/win_evaluation_view.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/tip_state.h"
#include "tipwindow/odds_level_buttons.h"
#include "tipwindow/typing_rule.h"
#include "tipwindow/win_evaluation_panel.h"
#include "widgets/popup_menu.h"
#include "widgets/control_tags.h"
#include "widgets/twips.h"
#include "tipwindow/stretch_placement.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using bettypes::kAllgemein;
const QString kAutomatikKey = QStringLiteral("Automatik Gewinnauswertung");

} // namespace

void frm3TippErstellung::placeEvaluationArea()
{
    winPanel_->setSaveWindow(this);
    connect(winPanel_, &tipwindow::WinEvaluationPanel::widthChanged, this, &frm3TippErstellung::widenEvaluation);
    connect(winPanel_, &tipwindow::WinEvaluationPanel::aboutToWiden, this,
            [this] { info_->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("Trefferbilanz")); });
    connect(winPanel_, &tipwindow::WinEvaluationPanel::rowsPerSlipChanged, this, &frm3TippErstellung::gwAnzTippfelderGeändert);
    connect(winPanel_, &tipwindow::WinEvaluationPanel::rowsSavedAsTip, this, [this](const QString& sPfad) {
        g_TIPP_sAktTippMitPfad = sPfad;
        TIPPDATEI_Tipphistory_Aktualisieren(true);
        Form_Activate();
    });
    // The twin box of the slip view passes its value on without starting this box's handling.
    connect(info_, &tipwindow::TipInfoPanel::rowsPerSlipShown, winPanel_, &tipwindow::WinEvaluationPanel::followRowsPerSlip);
    // The stake typed in the plan part is the stake the win evaluation shows and pays at.
    connect(txtEinsatzJeTipp_, &QLineEdit::editingFinished, this, [this] {
        winPanel_->txtGWEinsJeTipp->setText(txtEinsatzJeTipp_->text());
        winEvaluation_->setStake(g_TIPP_dEinsatzJeTipp);
        winEvaluation_->TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
    });

    // The hit evaluation in the create frame.
    chkTrefferAutomatik_ = new QCheckBox(QStringLiteral("Treffer-Automatik"), createPage);
    chkTrefferAutomatik_->setObjectName(QStringLiteral("chkTrefferAutomatik"));
    widgets::setTag(chkTrefferAutomatik_, QStringLiteral("0,Automatische Gewinnauswertung ein- oder ausschalten"));
    chkTrefferAutomatik_->setChecked(INI_FUNC_iGetCheckBox(kAllgemein, kAutomatikKey, 1, g_MAIN_sProgrammIni) == 1);
    cmdTrefferAuswerten_ = new QPushButton(QStringLiteral("Treffer ermitteln"), createPage);
    cmdTrefferAuswerten_->setObjectName(QStringLiteral("cmdTrefferAuswerten"));
    cmdTrefferAuswerten_->setEnabled(!chkTrefferAutomatik_->isChecked());
    ANZEIGE_Control_Platzieren(chkTrefferAutomatik_, 2060, 0, 1680, 400);
    ANZEIGE_Control_Platzieren(cmdTrefferAuswerten_, 2060, 480, 1680, 480);
    connect(chkTrefferAutomatik_, &QCheckBox::clicked, this, [this] { chkTrefferAutomatik_Click(); });
    connect(cmdTrefferAuswerten_, &QPushButton::clicked, this, [this] { cmdTrefferAuswerten_Click(); });

    // The odds level beside the hit balance; a row of the balance shows its prize rank's level.
    evaluation::HitBalanceView* const hitBalance = info_->hitBalance;
    oddsLevels_ = new OddsLevelButtons(info_);
    info_->addBelowViews(oddsLevels_);
    widgets::setTag(hitBalance->gridTrefferbilanz, QStringLiteral("0,Trefferbilanz je Gewinnrang"));
    connect(hitBalance->gridTrefferbilanz, &widgets::DataGrid::cellEntered, this, [this, hitBalance](int row, const QString&) {
        core::showHint(widgets::tag(hitBalance->gridTrefferbilanz));
        oddsLevels_->SPIELPLAN_Quotenniveau_Rang_Anzeigen(row);
    });
    connect(hitBalance, &evaluation::HitBalanceView::filled, this, [this] { oddsLevels_->SPIELPLAN_Quotenniveau_Rang_Anzeigen(0); });
}

void frm3TippErstellung::installHitColouring()
{
    winEvaluation_->setColourHitsSource([this] { return info_->colourHits(0); });
}

void frm3TippErstellung::gwAnzTippfelderGeändert(const QString& felder, bool logGetippt)
{
    info_->takeRowsPerSlip(felder, logGetippt);
    if (chkTrefferAutomatik_->isChecked()) {
        info_->tipRows->TIPPREIHEN_GridTippreihen_Anzeigen(true);
        winEvaluation_->TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
    } else {
        info_->tipRows->TIPPREIHEN_GridTippreihen_Leeren();
        winEvaluation_->TIPPREIHEN_GridGewinnauswertung_Leeren();
    }
}

void frm3TippErstellung::widenEvaluation(bool logBreit)
{
    info_->setVisible(!logBreit);
    // Wide, the panel takes the room of the hidden INFO frame, its right edge staying where it is.
    if (narrowPanels_.isEmpty())
        narrowPanels_ = tipwindow::designGeometry(partPanels);
    const int width = logBreit ? widgets::twipsToPixels(10530) : narrowPanels_.width();
    partPanels->setGeometry(narrowPanels_.right() + 1 - width, narrowPanels_.y(), width, narrowPanels_.height());
    winPanel_->setGeometry(0, 0, width, tipwindow::designGeometry(winPanel_).height());
}

void frm3TippErstellung::Breite_Ansichten_Zurücksetzen()
{
    winPanel_->narrow();
    if (spielplanBreit())
        SPIELPLAN_GridSpielplan_Größe_Anpassen(false);
}

void frm3TippErstellung::evaluationAreaShown(const QString& sTeil)
{
    winPanel_->showStake();
    if (!sTeil.startsWith(QLatin1String("GW"), Qt::CaseInsensitive))
        Breite_Ansichten_Zurücksetzen();
}

void frm3TippErstellung::chkTrefferAutomatik_Click()
{
    const bool on = chkTrefferAutomatik_->isChecked();
    INI_SetCheckBox(kAllgemein, kAutomatikKey, on ? 1 : 0, g_MAIN_sProgrammIni);
    cmdTrefferAuswerten_->setEnabled(!on);
    chkTrefferAutomatik_->setText(on ? QStringLiteral("Automatik ist ein") : QStringLiteral("Automatik ist aus"));
    if (on)
        trefferAuswerten(true);
}

void frm3TippErstellung::cmdTrefferAuswerten_Click()
{
    trefferAuswerten(false);
}

void frm3TippErstellung::trefferAuswerten(bool logGewinnlisteLeeren)
{
    info_->tipRows->TIPPREIHEN_GridTippreihen_Leeren();
    info_->hitBalance->TIPPREIHEN_GridTrefferbilanz_Leeren();
    if (logGewinnlisteLeeren)
        winEvaluation_->TIPPREIHEN_GridGewinnauswertung_Leeren();
    QApplication::processEvents();
    ANZEIGE_Tippfenster_Ansichten_Aktualisieren();
    winEvaluation_->TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
}
