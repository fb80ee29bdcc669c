#include "tipwindow/tip_life_cycle.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/progress_display.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "core/window_titles.h"
#include "core/typed_names.h"
#include "evaluation/evaluation_state.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "tipfiles/tip_data_reset.h"
#include "filters/block_filter_panel.h"
#include "filters/sign_filter.h"
#include "filters/probability_filter.h"
#include "tipplan/plan_keys.h"
#include "tipplan/carry_over.h"
#include "filters/block_help.h"
#include "filters/pipeline.h"
#include "filters/probability_panel.h"
#include "filters/result_row_forecast.h"
#include "filters/run_context.h"
#include "filters/structure_count.h"
#include "filters/tip_counts_panel.h"
#include "filters/tip_create_panel.h"
#include "filters/tip_window_state.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "predictions/prognosis_choice.h"
#include "predictions/ranking.h"
#include "reductions/random_panel.h"
#include "reductions/random_reduction.h"
#include "reductions/rank_panel.h"
#include "tipfiles/tip_file.h"
#include "tipfiles/tip_save.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_state.h"
#include "tipwindow/auxiliary_area.h"
#include "tipwindow/auxiliary_menu.h"
#include "tipwindow/filter_area.h"
#include "tipwindow/fixture_frame.h"
#include "tipwindow/fixture_list_button.h"
#include "tipwindow/hit_evaluation.h"
#include "tipwindow/new_tip_presets.h"
#include "tipwindow/part_arrangement.h"
#include "tipwindow/plan_area.h"
#include "tipwindow/tip_file_area_state.h"
#include "tipwindow/tip_file_panel.h"
#include "tipwindow/tip_info_panel.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>

namespace {

const QString kSlipPrintSection = QStringLiteral("SCHEINDRUCK");
const QString kRowsPerSlipKey = QStringLiteral("Max. Druck Tipps je Schein");

// The rows per slip: the tip's own setting, else the user's (12 when none is stored).
QString rowsPerSlipSetting()
{
    QString s;
    if (!g_TIPP_sAktTippMitPfad.isEmpty())
        s = INI_FUNC_sGetString(kSlipPrintSection, kRowsPerSlipKey, QString(), INI_FUNC_sIniDatei(g_TIPP_sAktTippMitPfad));
    if (s.isEmpty())
        s = INI_FUNC_sGetString(kSlipPrintSection, kRowsPerSlipKey, QStringLiteral("12"), g_WETTART_sUserIni);
    return s;
}

} // namespace

namespace tipwindow {

TipLifeCycle::TipLifeCycle(const Parts& parts, const filters::RunContext& run, filters::SaveWindow& save, QObject* parent)
    : QObject(parent), p_(parts), run_(run), save_(save)
{
}

void TipLifeCycle::readDisplayOptions()
{
    p_.info->readOptions();

    // The user's settings that filter runs, plan entry and tip loading read from memory.
    const QString allgemein = QStringLiteral("ALLGEMEIN");
    int seconds = INI_FUNC_iGetInteger(allgemein, QStringLiteral("Filtererfolg-Anzeige Sekunden"), 5, g_MAIN_sProgrammIni);
    g_FILTERUNG_logErfolgMeldung = seconds > 0;
    if (seconds == 99)
        seconds = 0; // shown until the user closes them
    g_FILTERUNG_iErfolgSekunden = seconds;
    g_TIPP_logDreiwegsprung =
        core::Val(INI_FUNC_sGetString(allgemein, QStringLiteral("Dreiwegsprung"), QStringLiteral("1"), g_MAIN_sProgrammIni)) == 1;
    g_TIPP_logBearbeitungSofortFreigeben =
        INI_FUNC_logGetBoolean(allgemein, QStringLiteral("Bearbeitung sofort freigeben"), false, g_MAIN_sProgrammIni);
    p_.auxiliary->menu()->setLoadCaptions();
    p_.hits->showAutomaticState();
    p_.winEvaluation->setMaximumHits(g_WETTART_iAnzSpiele);
    // A stake other than the bet type's only where the bet type allows a higher row price.
    p_.enableStake(g_WETTART_vHoehererPreis.isValid() && g_WETTART_vHoehererPreis.toBool());
}




void TipLifeCycle::open()
{
    if (activating_)
        return;
    activating_ = true;
    g_MAIN_sFormName = p_.window->objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Tipp-Erstellung");
    ANZEIGE_Fenstertitel_Setzen(p_.window, g_MAIN_sFensterTitel);
    g_MAIN_logTippFensterOeffnen = false;
    if (g_TIPP_sAktTippMitPfad == shownTip_ && !shownTip_.isEmpty()) {
        activating_ = false;
        return;
    }
    ANZEIGE_BitteWarten_Anzeigen(QString());
    g_TIPP_logTippGesperrt = false;
    run_.frame().clearRowGrids();
    if (g_TIPP_sTippOderSystem == QLatin1String("System")) {
        g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
        g_TIPP_sAktTippMitPfad.clear();
    }
    if (g_TIPP_sAktTippMitPfad.isEmpty()) {
        // Other windows open this one too (the fixture list, the slip print): the user is told
        // what to do, as by the main window, not shown the program's internal names.
        TIPPDATEI_Kein_Aktueller_Tipp_Melden(QStringLiteral("Es ist kein Tipp als 'aktueller Tipp' gekennzeichnet."));
        activating_ = false;
        closeQuietly_ = true;
        QMetaObject::invokeMethod(p_.window, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    g_TIPP_sAktTippMitPfad = core::storedName(g_TIPP_sAktTippMitPfad);
    shownTip_ = g_TIPP_sAktTippMitPfad;
    g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad));
    FILTERUNG_Filterstatus_Löschen();
    g_TIPP_logTippGeändert = false;
    const bool stored = platform::fileExists(g_TIPP_sAktTippMitPfad);
    g_TIPP_logBearbeitungGesperrt = stored;
    if (stored) {
        if (!TIPPDATEI_Tipp_Einlesen(run_.progress(), tipfiles::frameLockOf(run_.display()), g_TIPP_sAktTippMitPfad, g_WETTART_iAnzSpiele)) {
            // The reader told what is wrong; the window keeps nothing of a damaged tip.
            TIPP_Alle_Tippdaten_Initialisieren();
        }
        PROGNOSE_FUNC_logBewertungen_Errechnen();
        // Rows carried over after a later plan change start from this tip's plan.
        TIPPPLAN_Tippplan_Merken();
        showTip();
        // A stored tip opens locked for editing (unless the setting releases it at once).
        p_.create->TIPP_Fensterstatus_Setzen(true, g_TIPP_logErzeugenNotwendig);
        p_.create->TIPP_Fensterstatus_Setzen(false, false);
        if (!quietOpening_)
            showEditingHints();
    } else {
        g_TIPP_logBearbeitungGesperrt = false;
        TIPP_Alle_Tippdaten_Initialisieren();
        // The presets of a new tip that the user settings give: stake and basis system.
        if (g_TIPP_dEinsatzJeTipp == 0)
            g_TIPP_dEinsatzJeTipp = g_WETTART_dEinsatzJeTipp;
        g_TIPP_iBasisSystemart = INI_FUNC_iGetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("Bevorzugtes Basissystem"), 1,
                                                      g_WETTART_sUserIni);
        if (g_TIPP_iBasisSystemart < 1 || g_TIPP_iBasisSystemart > 4)
            g_TIPP_iBasisSystemart = 1;
        showTip();
        p_.create->TIPP_Fensterstatus_Setzen(true, true);
        g_TIPP_logTippGeändert = true;
    }
    // The part shown gets the inputs of this tip: the current block of a block filter, the
    // W/Q, rank and random inputs of the other parts.
    BLOCKFILTER_Aktuellen_Block_Prüfen(0, 3);
    p_.filter->filterAreaShown(g_MAIN_sFensterKZ);
    if (PartArrangement::isPart(g_MAIN_sFensterKZ) && !PartArrangement::isBlockPart(g_MAIN_sFensterKZ))
        p_.functions->BLOCKFILTER_Programmfunktionen_Beschriften(PartArrangement::buttonOf(g_MAIN_sFensterKZ));
    checkTipNameWeek();
    activating_ = false;
}


void TipLifeCycle::showTip()
{
    p_.showStake(core::Format(g_TIPP_dEinsatzJeTipp, u"#,##0.00"));
    p_.winEvaluation->setStake(g_TIPP_dEinsatzJeTipp);
    g_SPIELPLAN_sArchivdatei = SPIELPLAN_FUNC_sArchivdatei();
    // Results entered in the archive since the tip was stored come in by themselves.
    if (g_TIPP_logBearbeitungGesperrt && g_SPIELPLAN_logArchivToTippAutomatik)
        p_.auxiliary->fixtureListButton()->exchange(1, false);
    p_.fixtureGrid->SPIELPLAN_GridSpielplan_Anzeigen();
    // What the tip holds: results typed later are found against it at the save question.
    g_SPIELPLAN_sGridInhalt = p_.fixtureGrid->SPIELPLAN_FUNC_sGridSpielplanInhalt();
    const QString felder = rowsPerSlipSetting();
    p_.info->showTip(felder);
    p_.winEvaluation->TIPPREIHEN_Tippfelder_Je_Schein_Einlesen(felder);
    p_.fixtureFrame->placeSuperMatchLines();
    p_.planGrid->TIPPPLAN_GridTippplanFürEingabe_Einrichten();
    p_.planGrid->TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
    // The reduction panels show what the tip holds (or what a new tip was preset to), so that
    // no reduction runs or stays out that its panel does not show.
    p_.filter->showRankInputs();
    if (p_.filter->randomPanel())
        p_.filter->randomPanel()->ZK_Eingabewerte_Anzeigen();
    p_.tipFile->showTipName(34);
    refreshViews();
    // The counts per stage of the tip read (or of the empty new tip), not of the one before.
    BLOCKFILTER_Tippanzahlen_Anzeigen(run_, 0);
    TIPPDATEI_Tipphistory_Aktualisieren(true);
    tipFileShown();
    p_.plan->planAreaShown(g_MAIN_sFensterKZ.left(2).toUpper());
}


void TipLifeCycle::refreshViews()
{
    STRUKTUR_Ermitteln();
    p_.plan->PROGNOSE_Prognose_Anzeigen();
    p_.info->refreshViews();
    p_.winEvaluation->TIPPREIHEN_GridGewinnauswertung_Anzeigen(false);
    // The game grids may have made their rows anew: Austrian game numbers again.
    p_.fixtureFrame->setGameNumbers();
    QApplication::processEvents();
}


void TipLifeCycle::resultsChanged(int iSpiel)
{
    p_.fixtureGrid->SPIELPLAN_GridSpielplan_Übernehmen();
    // All results deleted (game 0): the W/Q check goes back to the prognosis chosen in the window.
    if (iSpiel == 0) {
        g_WQ_iPrognoseArt = p_.plan->checkedPrognosisKind();
        g_WQ_iPrognoseTab = g_PROGNOSE_iPrognTab >= 1 && g_PROGNOSE_iPrognTab <= 6 ? g_PROGNOSE_iPrognTab : 1;
    }
    resultsArrived();
}


void TipLifeCycle::resultsArrived()
{
    // The hits counted against the results before are void, the win list's included.
    run_.frame().clearRowGrids();
    resultForecastAndChecks();
    // In the win evaluation without its automatic the cleared views wait for "Treffer ermitteln".
    if (g_MAIN_sFensterKZ != QLatin1String("GW")) {
        refreshViews();
    } else if (p_.hits->automatic()) {
        refreshViews();
        p_.winEvaluation->TIPPREIHEN_GridGewinnauswertung_Anzeigen(false);
    }
}


// The odds forecast of the result row with the W/Q check, then the bound check of the block
// shown: both mark bounds that the results already break.
void TipLifeCycle::resultForecastAndChecks()
{
    p_.filter->wqForecast()->WQ_Quotenvorhersage_Und_Filterkontrolle_Anzeigen(g_WQ_iPrognoseArt, g_WQ_iPrognoseTab);
    p_.filter->probabilityPanel()->WQ_FILTERKONTROLLE_Durchführen(15, 16);
    if (PartArrangement::isBlockPart(g_MAIN_sFensterKZ))
        p_.filter->blockPanel()->FILTERKONTROLLE_Durchführen(0);
}


// The hints on a stored tip, each where its own part and conditions call for it; a hint
// that offers to release the tip does so on Yes.
void TipLifeCycle::showEditingHints()
{
    if (!INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen"), true,
                                g_MAIN_sProgrammIni))
        return;
    // A Yes releases the tip as its lock button does.
    const auto release = [this] {
        if (g_TIPP_logSperreAngezeigt)
            p_.create->releaseStoredTip();
    };
    if (TIPPBASIS_Hinweis_Tippbearbeitung_Anzeigen(g_MAIN_sFensterKZ, g_TIPP_logBearbeitungSofortFreigeben))
        release();
    if (BLOCKFILTER_Hilfetext_TZ_GT_Anzeigen(20))
        release();
    reductions::RK_Info_Anzeigen(20, g_TIPP_logBearbeitungSofortFreigeben, release);
    reductions::ZK_Info_Anzeigen(20, g_TIPP_logBearbeitungSofortFreigeben, release);
}


// Year and week of the tip's name against those of its fixture list: a tip made for
// another week is pointed out; it stays loaded.
void TipLifeCycle::checkTipNameWeek()
{
    if (!g_TIPP_logJJJJWWPruefen)
        return;
    const QString caption = g_SPIELPLAN_sVAKennung.isEmpty() ? QStringLiteral("Spielplan")
                                                             : QStringLiteral("Spielplan Veranstaltung ") + g_SPIELPLAN_sVAKennung;
    const QString plan = YV_FUNC_sJJJJ_WW_Aus_Text(caption);
    const QString name = YV_FUNC_sJJJJ_WW_Aus_Text(g_TIPP_sAktTippOhnePfad);
    if (plan == name)
        return;
    QStringList z{QString(),
                  QStringLiteral("Der Spielplan passt nicht zum Namen der Tippdatei!"),
                  QString(),
                  QStringLiteral("Im Spielplan: ") + plan,
                  QStringLiteral("Im Tippnamen: ") + name,
                  QString(),
                  QStringLiteral("Diese Art der Überprüfung kann im Menü 'Wettart' bei"),
                  QStringLiteral("'") + g_WETTART_sWettartKZ + QStringLiteral(" - Anwenderdaten und -Einstellungen' für jede"),
                  QStringLiteral("Wettart separat aktiviert bzw. deaktiviert werden.")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Hinweis - evtl. ungewünschte Tipperstellung!"), QString(),
                 0, 0, QString(), -2, 20);
}

// Called when the window has shown a tip (loaded or new): the file frame, and the presets
// of a new tip once.
void TipLifeCycle::tipFileShown()
{
    p_.tipFile->showTip();
    // The status bar names the tip the window shows, not one saved or shown before.
    TIPPDATEI_Dateiname_In_Statusleiste();
    if (g_TIPP_sAktTippMitPfad.isEmpty() || platform::fileExists(g_TIPP_sAktTippMitPfad) || presetFor_ == g_TIPP_sAktTippMitPfad)
        return;
    presetFor_ = g_TIPP_sAktTippMitPfad;
    p_.presets->preset();
    showTip();
    p_.presets->showHint();
}

void TipLifeCycle::reload(bool withHints)
{
    // A reload asked for while the tip is being opened (from a box of that opening) is that
    // opening: clearing the shown tip then would leave the window not knowing its tip, and its
    // close would no longer ask about unsaved changes.
    if (activating_)
        return;
    shownTip_.clear();
    quietOpening_ = !withHints;
    open();
    quietOpening_ = false;
}

bool TipLifeCycle::askLeave(const QString& sAnlass) { return FILTERUNG_FUNC_logSpeicherAbfrage(save_, sAnlass, false); }

void TipLifeCycle::closeQuietly()
{
    closeQuietly_ = true;
    p_.window->close();
}

bool TipLifeCycle::closeAsks() const { return !closeQuietly_ && !shownTip_.isEmpty(); }

} // namespace tipwindow
