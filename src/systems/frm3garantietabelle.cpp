#include "systems/frm3garantietabelle.h"

#include "core/bettype_values.h"
#include "core/display_helpers.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/recent_tips.h"
#include "core/numbers.h"
#include "core/startup_tables.h"
#include "core/utilities.h"
#include "core/window_titles.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "systems/guarantee_export.h"
#include "systems/guarantee_printout.h"
#include "widgets/screen_fit.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace {
const QString kTableSection = QStringLiteral("GARANTIE");
const QString kTableRanksKey = QStringLiteral("Gewinnfälle anzeigen bis Rang");
} // namespace

frm3GarantieTabelle::frm3GarantieTabelle(QWidget* owner) : QDialog(owner), given_(guaranteeState)
{
    setObjectName(QStringLiteral("frm3GarantieTabelle"));
    setWindowTitle(core::windowCaption(QStringLiteral("Garantietabelle"), true));
    settings_ = new systems::sheet::SettingsPanel;
    table_ = new systems::sheet::TablePanel;
    commands_ = new systems::sheet::CommandPanel;
    auto* root = new QVBoxLayout(this);
    root->addWidget(settings_);
    root->addWidget(table_, 1);
    root->addWidget(commands_);
    resize(widgets::sizeOnScreen(this, QSize(820, 700)));

    connect(settings_, &systems::sheet::SettingsPanel::viewClicked, this, &frm3GarantieTabelle::GARANTIETABELLE_Sortierung_Wählen);
    connect(settings_, &systems::sheet::SettingsPanel::summaryClicked, this, &frm3GarantieTabelle::optZusammenfassenAbRang_Click);
    connect(settings_, &systems::sheet::SettingsPanel::shownRanksChanged, this, &frm3GarantieTabelle::txtMaxGewinnRängeAnzeigen_Change);
    connect(commands_, &systems::sheet::CommandPanel::chooseSystemClicked, this, &frm3GarantieTabelle::cmdSystemWählen_Click);
    connect(commands_, &systems::sheet::CommandPanel::printClicked, this, &frm3GarantieTabelle::GARANTIETABELLE_Drucken);
    connect(commands_, &systems::sheet::CommandPanel::exportClicked, this, &frm3GarantieTabelle::GARANTIETABELLE_Exportieren);
    connect(commands_, &systems::sheet::CommandPanel::closeClicked, this, &QDialog::close);

    iSortierung_ = settings_->markView(1);
    iZusammenfassungAb_ = settings_->markSummary(8);
    settings_->setShownRanks(
        INI_FUNC_sGetString(kTableSection, kTableRanksKey, QStringLiteral("4"), g_MAIN_sProgrammIni).toInt());
    iMaxRänge_ = settings_->shownRanks();
    request_ = systems::sheetRequestOnOpening();
    Form_Activate();
}

void frm3GarantieTabelle::Form_Activate()
{
    GARANTIETABELLE_Gewinnfälle_Einlesen();
}

void frm3GarantieTabelle::GARANTIETABELLE_Gewinnfälle_Einlesen()
{
    if (request_.kind == 1 && iSortierung_ != 1)
        iSortierung_ = settings_->markView(1); // a full system has the Normal view only
    loaded_ = systems::loadSheetView(request_, iSortierung_);
    g_GARANTIE_nAnzTipps = loaded_.rows;
    settings_->setViewsEnabled(loaded_.hasCases);
    if (!loaded_.found) {
        commands_->setCanPrint(false);
        showHeader();
        table_->showNotComputed();
        settings_->setUpSummary(0, iMaxRänge_, iSortierung_, false);
        return;
    }
    if (request_.kind != 1)
        commands_->setCanPrint(true);
    iZusammenfassungAb_ = settings_->markSummary(iZusammenfassungAb_);
    GARANTIETABELLE_Zusammenfassung_Einrichten();
    GARANTIETABELLE_Tabelle_Aufbauen();
}

void frm3GarantieTabelle::showHeader()
{
    systems::sheet::SheetHeader h;
    const int kind = request_.kind;
    h.caption = systems::sheetCaption(request_, loaded_.rows, iSortierung_);
    h.nameCaption = kind == 1 ? QStringLiteral("Systemart:") : g_SYSTEM_sTippArt[std::size_t(kind)] + u':';
    h.name = kind == 1 ? QStringLiteral("VOLLSYSTEM") : systems::sheetSystemName(request_);
    if (kind == 0 && request_.path.isEmpty()) // from the menu without a saved current tip: say so
        h.name = g_TIPP_sAktTippMitPfad.isEmpty() ? QStringLiteral("Es ist kein Tipp als 'aktueller Tipp' gekennzeichnet.")
                                                  : QStringLiteral("(Der Tipp ist noch nicht gespeichert)");
    h.folder = kind == 1 ? QString() : platform::displayPath(YV_FUNC_sOrdner(request_.path));
    h.systemText = ANZEIGE_FUNC_sSystemText(request_.twoWays, request_.threeWays, loaded_.rows,
                                            systems::guaranteedRank(loaded_.rankTexts), true);
    h.classView = iSortierung_;
    table_->showHeader(h, int(loaded_.table.cases.size()));
}

void frm3GarantieTabelle::GARANTIETABELLE_Tabelle_Aufbauen()
{
    showHeader();
    if (loaded_.table.cases.empty() || loaded_.table.total == 0) {
        table_->showNotComputed();
        settings_->setUpSummary(0, iMaxRänge_, iSortierung_, false);
        return;
    }
    table_->showRows(systems::buildTableRows(loaded_.table, {iSortierung_, iZusammenfassungAb_, iMaxRänge_, false}), iMaxRänge_, int(loaded_.table.cases.size()),
                     systems::sheetFooter(loaded_.rankTexts, iMaxRänge_, request_.ways),
                     core::Format(double(loaded_.table.total), u"#,##0"));
}

void frm3GarantieTabelle::GARANTIETABELLE_Zusammenfassung_Einrichten()
{
    const int k = systems::summaryRankOptions(request_.ways, iMaxRänge_, int(loaded_.table.cases.size()), request_.kind);
    if (iZusammenfassungAb_ != 0 && iZusammenfassungAb_ != 8 && k > 0 && k < 7 && k < iZusammenfassungAb_)
        iZusammenfassungAb_ = settings_->markSummary(k);
    settings_->setUpSummary(k, iMaxRänge_, iSortierung_, true);
}

void frm3GarantieTabelle::GARANTIETABELLE_Sortierung_Wählen(int view)
{
    iSortierung_ = settings_->markView(view);
    if (iSortierung_ != 1 && iZusammenfassungAb_ == 8)
        iZusammenfassungAb_ = settings_->markSummary(1);
    GARANTIETABELLE_Gewinnfälle_Einlesen();
}

void frm3GarantieTabelle::optZusammenfassenAbRang_Click(int summary)
{
    iZusammenfassungAb_ = settings_->markSummary(summary);
    GARANTIETABELLE_Tabelle_Aufbauen();
}

void frm3GarantieTabelle::txtMaxGewinnRängeAnzeigen_Change(int ranks)
{
    iMaxRänge_ = ranks;
    GARANTIETABELLE_Zusammenfassung_Einrichten();
    GARANTIETABELLE_Tabelle_Aufbauen();
}

void frm3GarantieTabelle::GARANTIETABELLE_Drucken(bool logAlleSortierungen)
{
    systems::PrintoutRequest r;
    r.tableWindow = true;
    r.allViews = logAlleSortierungen;
    r.view = iSortierung_;
    r.summary = iZusammenfassungAb_;
    r.shownRanks = iMaxRänge_;
    r.kind = request_.kind;
    r.path = request_.path;
    r.twoWays = request_.twoWays;
    r.threeWays = request_.threeWays;
    r.rows = loaded_.rows;
    r.games = g_WETTART_iLetzteSpielNr;
    systems::PrintoutHooks hooks;
    hooks.show = [this](int view, int summary) {
        if (view != iSortierung_)
            GARANTIETABELLE_Sortierung_Wählen(view);
        if (summary != iZusammenfassungAb_)
            optZusammenfassenAbRang_Click(summary);
        return table_->shown();
    };
    hooks.hint = [this](const QString& text) { table_->setHint(text); };
    systems::GARANTIE_Tabelle_Drucken(this, r, hooks, systems::guaranteeFilePath(request_.path));
}

void frm3GarantieTabelle::GARANTIETABELLE_Exportieren(const QString& sFormat, const QString& sTrennzeichen)
{
    const systems::PrintedView v = table_->shown();
    systems::exportGuaranteeTable(this, sFormat, sTrennzeichen, table_->folder(), table_->name(),
                                  systems::exportTableOf(table_->caption(), systems::sheetClassCaption(iSortierung_),
                                                         v.rows, v.footer, v.footerCases, iMaxRänge_));
}

void frm3GarantieTabelle::cmdSystemWählen_Click()
{
    platform::FileDialogRequest ask;
    ask.title = QStringLiteral("System für die Garantietabelle wählen");
    ask.filter = QStringLiteral("*.SYSTEM|*.SYSTEM|");
    ask.startFolder = request_.kind >= 2 ? YV_FUNC_sOrdner(request_.path) : g_SYSTEM_sStandardOrdner;
    const QString chosen = platform::askFileName(ask, this);
    if (chosen.isEmpty())
        return;
    request_ = systems::sheetRequestForFile(chosen);
    GARANTIETABELLE_Gewinnfälle_Einlesen();
}

void frm3GarantieTabelle::closeEvent(QCloseEvent* event)
{
    INI_SetString(kTableSection, kTableRanksKey, QString::number(iMaxRänge_), g_MAIN_sProgrammIni);
    // The asking window finds its request as it left it; a hand-over runs out with its opening.
    const auto handOver = guaranteeState.sheetHandOver;
    guaranteeState = given_;
    guaranteeState.sheetHandOver = handOver;
    QDialog::closeEvent(event);
}
