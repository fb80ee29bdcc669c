// The auxiliary area of the tip window: its menu with the take-over of filter settings from
// another tip, and the fixture-list button.
#include "tipwindow/auxiliary_area.h"
#include "tipwindow/tip_info_panel.h"

#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/recent_tips.h"
#include "core/startup_tables.h"
#include "evaluation/evaluation_state.h"
#include "evaluation/fixture_archive.h"
#include "evaluation/result_entry.h"
#include "evaluation/row_lists.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/tip_slips_view.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "filters/difference_filter.h"
#include "filters/pipeline.h"
#include "filters/probability_filter.h"
#include "filters/probability_panel.h"
#include "filters/sequence_filter.h"
#include "filters/sign_filter.h"
#include "fixtures/fixture_list.h"
#include "platform/file_dialog.h"
#include "tipfiles/tip_settings.h"
#include "tipplan/tip_state.h"
#include "tipwindow/auxiliary_menu.h"
#include "tipwindow/fixture_list_button.h"
#include "tipwindow/tip_file_panel.h"
#include "widgets/popup_menu.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "tipwindow/grid_columns.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// Block kind of a part code; -1 for the other parts.
int blockKindOf(const QString& sTeil)
{
    const auto& codes = g_BLOCKFILTER_sFilterArtKZ;
    for (int k = 0; k < int(codes.size()); ++k)
        if (codes[std::size_t(k)] == sTeil)
            return k;
    return -1;
}

} // namespace

namespace tipwindow {

AuxiliaryArea::AuxiliaryArea(const filters::RunContext& run, evaluation::TipFixtureGrid& fixtureGrid, QWidget* fixtureFrame,
                             TipInfoPanel& info, QWidget* window)
    : QObject(window), run_(run)
{
    AuxiliaryMenuHooks hooks;
    hooks.deleteAllFilters = [this] { TIPP_Alle_Filtereinstellungen_Löschen(run_); };
    hooks.filterBlocksShown = [&info] { return info.shownView() == QLatin1String("filter"); };
    hooks.showFilterBlocks = [&info] { info.ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("filter")); };
    hooks.releaseTipForEditing = [this] { emit releaseWanted(); };
    hooks.chooseTip = [window](const QString& title) {
        return askTipWindowFile(window, title, QStringLiteral("*.TIPP|*.TIPP|"), QString(), false);
    };
    hooks.takeOverPart = [this](const QString& part, const QString& source, bool byRank) { takeOverPart(part, source, byRank); };
    hooks.resetFromPart = [this](const QString& part) { FILTERUNG_FUNC_logTippZurücksetzenAb(run_, part); };
    auto teams = [&fixtureGrid](const widgets::ColumnKey& key) {
        std::array<QString, 16> t{};
        for (int g = 1; g <= std::min(g_WETTART_iAnzSpiele, 15); ++g)
            t[std::size_t(g)] = fixtureGrid.cellText(g, key);
        return t;
    };
    hooks.homeTeams = [teams] { return teams(tipwindow::columns::kHeim); };
    hooks.awayTeams = [teams] { return teams(tipwindow::columns::kGast); };
    hooks.playedRows = [&info] { return info.playedCountText(); };
    menu_ = new AuxiliaryMenu(std::move(hooks), window);
    menu_->setObjectName(QStringLiteral("mnuSonstiges"));
    menu_->setLoadCaptions();
    info.setFilterMenu(menu_);

    // The fixture list of the tip: its button above the fixture grid.
    fixtureList_ = new FixtureListButton(fixtureGrid, fixtureFrame);
    connect(fixtureList_, &FixtureListButton::viewsStale, this, &AuxiliaryArea::viewsStale);
    connect(fixtureList_, &FixtureListButton::prognosisTransferWanted, this, &AuxiliaryArea::prognosisTransferWanted);
}

void AuxiliaryArea::takeOverPart(const QString& sTeil, const QString& sQuelle, bool logNachRang)
{
    const int kind = blockKindOf(sTeil);
    if (kind >= 0) {
        switch (kind) {
        case 0:
            TZ_Tippergebnisse_Zurücksetzen(run_, QStringLiteral("1"));
            TZ_Filterdaten_Initialisieren(true, true, 0, 0);
            TIPPINI_TZ_Filter_Einlesen(sQuelle, false);
            break;
        case 1:
            GT_Tippergebnisse_Zurücksetzen(run_, QStringLiteral("1"));
            GT_Filterdaten_Initialisieren(true, true, 0, 0);
            TIPPINI_GT_Filter_Einlesen(sQuelle, false);
            break;
        case 2:
            SQ_Tippergebnisse_Zurücksetzen(run_, QStringLiteral("1"));
            SQ_Filterdaten_Initialisieren(true, true, 0, 0);
            TIPPINI_SQ_Filter_Einlesen(sQuelle, false);
            break;
        default:
            DF_Tippergebnisse_Zurücksetzen(run_, QStringLiteral("1"));
            DF_Filterdaten_Initialisieren(true, true, 0, 0);
            TIPPINI_DF_Filter_Einlesen(sQuelle, false);
            break;
        }
        if (logNachRang)
            BLOCKFILTER_Spielauswahl_Nach_Rangfolge_Umsetzen(sQuelle, kind);
        emit partWanted(sTeil);
        BLOCKFILTER_Aktuellen_Block_Prüfen(kind, kind);
        BLOCKFILTER_Filterblock_Anzeigen(run_, g_BLOCKFILTER_iAktBlockNr[kind]);
    } else if (sTeil == QLatin1String("WQ")) {
        WQ_Tippergebnisse_Zurücksetzen(run_, QStringLiteral("1"));
        WQ_Filterdaten_Initialisieren(true, true);
        TIPPINI_WQ_Filter_Einlesen(sQuelle, false);
        emit partWanted(sTeil);
        emit probabilityInputsTaken();
    }
    g_TIPP_logTippGeändert = true;
}

} // namespace tipwindow
