// The tip-creation window: the tip-file panel wired to the window, and the room the notes take.
#include "tipwindow/frm3tipperstellung.h"

#include "core/main_state.h"
#include "evaluation/evaluation_state.h"
#include "evaluation/tip_fixture_grid.h"
#include "filters/tip_window_state.h"
#include "platform/path_resolver.h"
#include "tipfiles/new_tip.h"
#include "tipfiles/tip_save.h"
#include "tipplan/tip_state.h"
#include "tipwindow/backtest_command.h"
#include "tipwindow/stretch_placement.h"
#include "tipwindow/tip_file_panel.h"
#include "tipwindow/tip_file_save_link.h"
#include "widgets/twips.h"

#include <QGridLayout>

void frm3TippErstellung::placeTipFileArea()
{
    saveLink_ = std::make_shared<tipwindow::TipFileSaveLink>(*this, *tipFile_);
    tipFile_->setSaveWindow(saveLink_.get());
    connect(tipFile_, &tipwindow::TipFilePanel::tipChosen, this, &frm3TippErstellung::Form_Activate);
    connect(tipFile_, &tipwindow::TipFilePanel::backtestWanted, this, [this] {
        tipwindow::runBacktestCommand(*this);
        // The window shows the list, rows and evaluation of the last week replayed.
        fixtureGrid_->SPIELPLAN_GridSpielplan_Anzeigen();
        refreshViews();
    });
    connect(tipFile_, &tipwindow::TipFilePanel::tipReloadWanted, this, &frm3TippErstellung::reloadTip);
    connect(tipFile_, &tipwindow::TipFilePanel::newTipChosen, this, [this] {
        g_MAIN_sFensterKZ = QStringLiteral("TP");
        arrangeForPart(g_MAIN_sFensterKZ);
        Form_Activate();
    });
    connect(tipFile_, &tipwindow::TipFilePanel::leaveWanted, this, [this] {
        logOhneSpeicherAbfrage = true;
        close();
    });
    connect(tipFile_, &tipwindow::TipFilePanel::notesWidened, this, &frm3TippErstellung::widenForNotes);
    connect(tipFile_, &tipwindow::TipFilePanel::notesEdited, this,
            [this] { lblHinweis_->setText(QStringLiteral("Es wurden Änderun- gen vorgenommen!")); });
}

// Called when the window has shown a tip (loaded or new): the file frame, and the presets
// of a new tip once.
void frm3TippErstellung::tipFileAreaRefreshed()
{
    tipFile_->showTip();
    if (g_TIPP_sAktTippMitPfad.isEmpty() || platform::fileExists(g_TIPP_sAktTippMitPfad) || presetFor_ == g_TIPP_sAktTippMitPfad)
        return;
    presetFor_ = g_TIPP_sAktTippMitPfad;
    Neuanlage_Vorbelegen();
    Tippfenster_Aktualisieren();
    Hinweis_Tipp_Neuanlage_Anzeigen();
}

bool frm3TippErstellung::askLeaveTip(const QString& sAnlass)
{
    return FILTERUNG_FUNC_logSpeicherAbfrage(*saveLink_, sAnlass, false);
}

void frm3TippErstellung::reloadTip()
{
    sAngezeigterTipp.clear();
    Form_Activate();
}

void frm3TippErstellung::enableRestore(bool logEnabled)
{
    if (tipFile_)
        tipFile_->enableRestore(logEnabled);
}

void frm3TippErstellung::widenForNotes(bool logBreit)
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (logBreit) {
        const QRect was = tipwindow::designGeometry(tipFile_);
        // The fixture frame keeps its room while hidden, and the tip-file frame leaves a place
        // holder of its size in the layout: nothing else moves while the notes are open.
        QSizePolicy keep = frameSpielplan_->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        frameSpielplan_->setSizePolicy(keep);
        frameSpielplan_->hide();
        if (grid) {
            const int idx = grid->indexOf(tipFile_);
            if (idx >= 0) {
                grid->getItemPosition(idx, &notesRow_, &notesColumn_, &notesRowSpan_, &notesColumnSpan_);
                grid->removeWidget(tipFile_);
                notesPlace_ = new QWidget(this);
                notesPlace_->setFixedSize(was.size());
                grid->addWidget(notesPlace_, notesRow_, notesColumn_, notesRowSpan_, notesColumnSpan_);
            }
        }
        tipFile_->setGeometry(was.x(), 0, was.width(), widgets::twipsToPixels(7800));
        return;
    }
    frameSpielplan_->show();
    if (grid && notesRow_ >= 0) {
        delete notesPlace_;
        notesPlace_ = nullptr;
        grid->addWidget(tipFile_, notesRow_, notesColumn_, notesRowSpan_, notesColumnSpan_);
    }
}

void frm3TippErstellung::tipFileSaved()
{
    TIPPDATEI_Dateiname_In_Statusleiste();
    // The saved tip holds the results shown: they count as changed again only when typed anew.
    g_SPIELPLAN_sGridInhalt = fixtureGrid_->SPIELPLAN_FUNC_sGridSpielplanInhalt();
}
