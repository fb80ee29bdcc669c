#include "systems/frm3garantie.h"
#include "systems/guarantee_window_panels.h"

#include "core/window_placement.h"
#include "widgets/twips.h"
#include "core/bettype_values.h"
#include "core/display_helpers.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "core/startup_tables.h"
#include "core/utilities.h"
#include "core/window_progress.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "core/typed_names.h"
#include "platform/file_dialog.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/user_settings.h"
#include "systems/guarantee_export.h"
#include "systems/guarantee_file.h"
#include "systems/guarantee_printout.h"
#include "systems/guarantee_run.h"
#include "systems/guarantee_sheet.h"
#include "systems/guarantee_state.h"
#include "systems/guarantee_texts.h"
#include "systems/system_list.h"
#include "systems/window_link.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"
#include "widgets/palette.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kSection = QStringLiteral("GARANTIE");
const QString kKeyRanks = QStringLiteral("Gewinnfälle anzeigen bis Rang");
const QString kKeyLimit = QStringLiteral("Berechnung auf Gewinnfälle begrenzen");
const QString kKeyRange = QStringLiteral("GTF/1/0/2 - 100% je Bereich");
const QString kChoiceKinds[5] = {QString(), QStringLiteral("Vollsysteme"), QStringLiteral("Standardsysteme"),
                                 QStringLiteral("Profisysteme"), QStringLiteral("Eigensysteme")};

QString sign(int v) { return g_WETTART_sTippzeichen[std::size_t(v)].isEmpty() ? QString::number(v) : g_WETTART_sTippzeichen[std::size_t(v)]; }

// Texts of a view: menu text, view text of the caption line, row-header caption.
struct ViewTexts {
    QString menu, caption, header;
};
ViewTexts viewTexts(int v)
{
    if (v == 1)
        return {QStringLiteral("für die 'Normal-Darstellung'"), QStringLiteral("- Sortierung: Normal"), QStringLiteral("POS")};
    if (v == 2)
        return {QStringLiteral("nach 'Grundtipp-Fehler'"), QStringLiteral("- Sortierung: GT-Fehler"), QStringLiteral("GTF")};
    const QString s = sign(v == 3 ? 1 : v == 4 ? 0 : 2);
    return {QStringLiteral("nach 'Tippkennzeichen ") + s + u'\'', QStringLiteral("- Sortierung: TKZ -") + s + u'-',
            QStringLiteral("[-") + s + QStringLiteral("-]")};
}
QString viewMenuText(int v) { return viewTexts(v).menu; }
QString viewCaptionText(int v) { return viewTexts(v).caption; }
QString rowHeaderCaption(int v) { return viewTexts(v).header; }

} // namespace

frm3Garantie::frm3Garantie(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3Garantie"));
    buildLayout();
    connectPanels();
    readSettings();
    markView(1);
    summary_ = tablePanel_->markSummary(8);
    list_->markMode(1, palette().button().color());
    if (g_GARANTIE_logAufrufVonAussen) {
        g_MAIN_sFensterKZ = QStringLiteral("GT");
        list_->hideForTable();
        list_->hide(); // its place would stay an empty band beside the table
        commands_->hideForTable();
    }
    // One size: 9030 twips high, 15360 wide (the table layout 9120), below the main
    // window's menu bar.
    resize(widgets::twipsToPixels(g_GARANTIE_logAufrufVonAussen ? 9120 : 15360), widgets::twipsToPixels(9030));
    ANZEIGE_Form_Positionieren(this);
}

// The list on the left; the table over the commands on the right.
void frm3Garantie::buildLayout()
{
    auto* root = new QHBoxLayout(this);
    list_ = new systems::GuaranteeListPanel(this);
    root->addWidget(list_, 3);
    auto* right = new QVBoxLayout;
    root->addLayout(right, 2);
    tablePanel_ = new systems::GuaranteeTablePanel(this);
    right->addWidget(tablePanel_, 1);
    commands_ = new systems::GuaranteeCommandBar(this);
    right->addWidget(commands_);
}

void frm3Garantie::connectPanels()
{
    using systems::GuaranteeListPanel, systems::GuaranteeTablePanel, systems::GuaranteeCommandBar;
    connect(list_, &GuaranteeListPanel::modeClicked, this, &frm3Garantie::optSystemOderTipp_Click);
    connect(list_, &GuaranteeListPanel::kindsClicked, this, &frm3Garantie::chkSystemArt_Click);
    connect(list_, &GuaranteeListPanel::folderClicked, this, &frm3Garantie::txtVerzeichnisWechseln_Click);
    connect(list_, &GuaranteeListPanel::tablesClicked, this, &frm3Garantie::cmdTabelleOnOff_Click);
    connect(list_, &GuaranteeListPanel::rowChanged, this, [this](int row) {
        if (busy_ || row == listRow_ || row < 1)
            return;
        listRow_ = row;
        if (!tableShown_) // showing the table reads the current row
            return;
        GARANTIE_Garantietabelle_Einlesen(row);
    });
    connect(list_, &GuaranteeListPanel::sorted, this, [this](int row, bool byWays) {
        if (byWays && list_->count() > 0)
            selectListRow(1);
        else
            listRow_ = row;
    });
    connect(tablePanel_, &GuaranteeTablePanel::ownWindowClicked, this, [this] {
        if (listRow_ < 1 && !g_GARANTIE_logAufrufVonAussen)
            return;
        if (listRow_ >= 1 && !g_GARANTIE_logAufrufVonAussen)
            takeRequestFromRow(listRow_);
        const systems::SheetRequestHandOver handOver(systems::currentSheetRequest());
        systems::openWindow(QStringLiteral("frm3GarantieTabelle"));
    });
    connect(tablePanel_, &GuaranteeTablePanel::viewClicked, this, &frm3Garantie::GARANTIE_Sortierung_Wählen);
    connect(tablePanel_, &GuaranteeTablePanel::perRangeClicked, this, &frm3Garantie::GARANTIE_Tabelle_Aufbauen);
    connect(tablePanel_, &GuaranteeTablePanel::summaryClicked, this, [this](int s) {
        summary_ = tablePanel_->markSummary(s);
        GARANTIE_Tabelle_Aufbauen();
    });
    connect(tablePanel_, &GuaranteeTablePanel::ranksEdited, this, [this](int ranks) {
        shownRanks_ = ranks;
        INI_SetString(kSection, kKeyRanks, tablePanel_->ranksText(), g_MAIN_sProgrammIni);
        GARANTIE_Tabelle_Aufbauen();
        list_->showRankColumns(shownRanks_);
    });
    connect(commands_, &GuaranteeCommandBar::computeChosen, this, &frm3Garantie::cmdGarantieBerechnen_Menu);
    connect(commands_, &GuaranteeCommandBar::printChosen, this, &frm3Garantie::cmdSystemDrucken_Menu);
    connect(commands_, &GuaranteeCommandBar::cancelClicked, this, &frm3Garantie::cmdAbbrechen_Click);
    connect(commands_, &GuaranteeCommandBar::closeClicked, this, &frm3Garantie::cmdBeenden_Click);
}

// The view marked, and named by the first computation item.
void frm3Garantie::markView(int view)
{
    view_ = tablePanel_->markView(view);
    commands_->setViewMenuText(viewMenuText(view_));
}

void frm3Garantie::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Form_Activate();
}

void frm3Garantie::Form_Activate()
{
    g_MAIN_sFormName = objectName();
    if (g_GARANTIE_logAufrufVonAussen) {
        g_MAIN_sFensterTitel = QStringLiteral("Garantietabelle");
        g_MAIN_sFensterKZ = QStringLiteral("GT");
        ANZEIGE_Fenstertitel_Setzen(this, QStringLiteral("Garantietabelle"), true);
        GARANTIE_Garantietabelle_Einlesen(0);
    } else {
        g_MAIN_sFensterTitel = QStringLiteral("Garantieberechnung");
        g_MAIN_sFensterKZ = QStringLiteral("GB");
        ANZEIGE_Fenstertitel_Setzen(this, QStringLiteral("Garantieberechnung"));
        GARANTIE_Systemliste_Füllen();
    }
}

void frm3Garantie::waitHint(const QString& text)
{
    tablePanel_->showHint(text);
    QApplication::processEvents();
    API_Warten(systems::kWaitPause);
}

void frm3Garantie::readSettings()
{
    tablePanel_->setRanksText(INI_FUNC_sGetString(kSection, kKeyRanks, QStringLiteral("4"), g_MAIN_sProgrammIni));
    shownRanks_ = std::clamp(core::FixOrZero(core::Val(tablePanel_->ranksText())), 1, 7);
    commands_->setLimited(INI_FUNC_iGetCheckBox(kSection, kKeyLimit, 1, g_MAIN_sProgrammIni));
    tablePanel_->setPerRange(INI_FUNC_iGetCheckBox(kSection, kKeyRange, 0, g_MAIN_sProgrammIni));
    const int defaults[5] = {0, 1, 1, 1, 0};
    for (int k = 1; k <= 4; ++k)
        list_->setKind(k, INI_FUNC_sGetString(QStringLiteral("SYSTEMAUSWAHL"), kChoiceKinds[k], QString::number(defaults[k]), g_WETTART_sUserIni)
                              == QLatin1String("1"));
}

void frm3Garantie::writeSettings()
{
    INI_SetString(kSection, kKeyRanks, tablePanel_->ranksText(), g_MAIN_sProgrammIni);
    INI_SetCheckBox(kSection, kKeyLimit, commands_->limited() ? 1 : 0, g_MAIN_sProgrammIni);
    INI_SetCheckBox(kSection, kKeyRange, tablePanel_->perRange() ? 1 : 0, g_MAIN_sProgrammIni);
}

void frm3Garantie::optSystemOderTipp_Click(int index)
{
    list_->markMode(index, palette().button().color());
    if (index == 2)
        g_GARANTIE_iBasisSystemKZ = 0;
    commands_->setBatchCaption(index == 1);
    list_->showMode(index == 1);
    Form_Activate();
}

void frm3Garantie::chkSystemArt_Click()
{
    GARANTIE_Tabelle_Leeren();
    tablePanel_->setNoSummaryEnabled(true);
    if (list_->kind(1) == 1) { // full systems have one view and one case
        summary_ = tablePanel_->markSummary(8);
        markView(1);
        tablePanel_->setNoSummaryEnabled(false);
        commands_->setPrintEnabled(true);
    }
    for (int j = 1; j <= 4; ++j)
        INI_SetString(QStringLiteral("SYSTEMAUSWAHL"), kChoiceKinds[j], QString::number(list_->kind(j)), g_WETTART_sUserIni);
    Form_Activate();
}

void frm3Garantie::txtVerzeichnisWechseln_Click()
{
    platform::FileDialogRequest request;
    request.folder = true;
    request.title = QStringLiteral("Wählen Sie ein Verzeichnis aus, in dem sich KelvoraIII-Tippdateien befinden");
    request.startFolder = YV_FUNC_sOrdner(g_TIPP_sAktTippMitPfad);
    request.homeFolder = g_WETTART_sTippOrdner;
    QString folder = platform::askFileName(request, this);
    if (folder.isEmpty())
        return;
    if (!folder.endsWith(u'\\') && !folder.endsWith(u'/'))
        folder += u'\\';
    iniSetPath(QStringLiteral("ALLGEMEIN"), QStringLiteral("Garantie-Ordner TIPP Einlesen"), folder, g_WETTART_sUserIni);
    Form_Activate();
}

void frm3Garantie::GARANTIE_Systemliste_Füllen()
{
    const bool tips = list_->tipsChosen();
    const bool kinds[5] = {tips, !tips && list_->kind(1), !tips && list_->kind(2), !tips && list_->kind(3), !tips && list_->kind(4)};
    const int mainGames = g_WETTART_iAnzHauptspiele > 0 ? g_WETTART_iAnzHauptspiele : g_WETTART_iLetzteSpielNr;
    list_->showHeader(systems::overviewTitle(list_->kind(1), list_->kind(2), list_->kind(3), list_->kind(4)));
    list_->showHint(QStringLiteral("Die ") + (tips ? QStringLiteral("Tipps") : QStringLiteral("Systeme"))
                    + QStringLiteral(" werden eingelesen - bitte warten!"));
    QApplication::processEvents();

    std::vector<systems::ListEntry> entries;
    if (kinds[0]) {
        const QString folder = iniGetPath(QStringLiteral("ALLGEMEIN"), QStringLiteral("Garantie-Ordner TIPP Einlesen"),
                                                   YV_FUNC_sOrdner(g_TIPP_sAktTippMitPfad), g_WETTART_sUserIni);
        entries = systems::fileEntries(0, folder, g_WETTART_iLetzteSpielNr, g_WETTART_iLetzteSpielNr);
    }
    if (kinds[1])
        entries = systems::fullSystemEntries(mainGames);
    for (int k = 2; k <= 4; ++k) {
        if (!kinds[k])
            continue;
        const QStringList folders = k == 2 ? QStringList{g_SYSTEM_sStandardOrdner}
            : k == 3                       ? QStringList{g_SYSTEM_sProfiOrdner}
                                           : systems::ownSystemFolders();
        for (const QString& folder : folders)
            if (!folder.isEmpty())
                for (auto& e : systems::fileEntries(k, folder, mainGames, mainGames))
                    entries.push_back(e);
    }

    if (!tips && guaranteeState.listHandedOverSystem)
        addRequestedSystem(entries, mainGames);
    guaranteeState.listHandedOverSystem = false;

    list_->fill(entries, tips, shownRanks_, tableShown_);
    if (entries.empty()) {
        list_->showHint(tips ? QStringLiteral("Keine Tipps vorhanden")
                        : !(kinds[1] || kinds[2] || kinds[3] || kinds[4]) ? QStringLiteral("Keine Systeme vorhanden\r\nEs ist keine Systemart ausgewählt")
                                                                          : QStringLiteral("Keine Systeme vorhanden!"));
        listRow_ = 0;
        GARANTIE_Tabelle_Leeren();
        return;
    }
    list_->showHint(QString());
    // The chosen row with up to eight rows above it in sight.
    selectListRow(list_->scrollToPath(g_GARANTIE_sPfad.isEmpty() ? QString() : platform::resolvePath(g_GARANTIE_sPfad)));
}

void frm3Garantie::addRequestedSystem(std::vector<systems::ListEntry>& entries, int mainGames) const
{
    // The system just saved by the import is shown even when its kind is not ticked or it
    // lies outside the system folders.
    if (!g_GARANTIE_sPfad.endsWith(QStringLiteral(".SYSTEM"), Qt::CaseInsensitive) || !platform::fileExists(g_GARANTIE_sPfad))
        return;
    const QString wanted = platform::resolvePath(g_GARANTIE_sPfad);
    for (const systems::ListEntry& e : entries)
        if (e.kind != 1 && platform::resolvePath(e.path()) == wanted)
            return;
    const QString folder = YV_FUNC_sOrdner(g_GARANTIE_sPfad);
    const QString local = platform::resolvePath(folder);
    const int kind = !g_SYSTEM_sStandardOrdner.isEmpty() && platform::resolvePath(g_SYSTEM_sStandardOrdner) == local ? 2
        : !g_SYSTEM_sProfiOrdner.isEmpty() && platform::resolvePath(g_SYSTEM_sProfiOrdner) == local                 ? 3
                                                                                                                  : 4;
    for (const systems::ListEntry& e : systems::fileEntries(kind, folder, mainGames, mainGames))
        if (platform::resolvePath(e.path()) == wanted)
            entries.push_back(e);
}

void frm3Garantie::selectListRow(int row)
{
    list_->select(row);
    listRow_ = row;
    GARANTIE_Garantietabelle_Einlesen(row);
}

void frm3Garantie::takeRequestFromRow(int row)
{
    const systems::GuaranteeListRow r = list_->row(row);
    g_GARANTIE_iBasisSystemKZ = r.kind;
    g_GARANTIE_nAnzZW = r.twoWays;
    g_GARANTIE_nAnzDW = r.threeWays;
    g_GARANTIE_nAnzWege = r.banks + r.twoWays + r.threeWays;
    g_GARANTIE_nAnzTipps = r.rows;
    if (r.kind != 1)
        g_GARANTIE_sPfad = r.path;
    commands_->setComputeEnabled(r.kind != 1);
}

void frm3Garantie::GARANTIE_Garantietabelle_Einlesen(int row)
{
    if (row > 0 && row <= list_->count())
        takeRequestFromRow(row);
    if (g_GARANTIE_iBasisSystemKZ > 4)
        g_GARANTIE_iBasisSystemKZ = 0;
    table_ = systems::GuaranteeTable();
    const int zw = g_GARANTIE_nAnzZW, dw = g_GARANTIE_nAnzDW;
    if (g_GARANTIE_iBasisSystemKZ == 1) {
        const std::int64_t full = (std::int64_t(1) << zw) * systems::outcomeCount(dw);
        if (g_GARANTIE_logAufrufVonAussen)
            g_GARANTIE_nAnzTipps = int(full);
        if (g_GARANTIE_nAnzTipps != full) {
            // Reported, and the table stays empty: nothing else of the program is touched.
            yvMsgBoxText(QStringLiteral("Fehler Vollsystem Reihen"));
            showNotComputed();
            return;
        }
        table_ = systems::fullSystemTable(zw, dw);
        g_GARANTIE_sProRang[0] = QStringLiteral("1. Rang");
        for (int r = 1; r <= 7; ++r)
            g_GARANTIE_sProRang[std::size_t(r)] = r <= zw + dw + 1 ? systems::kHundred : QStringLiteral("-");
        for (int v = 1; v <= 5; ++v)
            tablePanel_->setViewEnabled(v, v == 1);
        if (view_ != 1)
            markView(1);
        commands_->setPrintEnabled(true);
        GARANTIE_Tabelle_Aufbauen();
        return;
    }
    if (g_GARANTIE_logAufrufVonAussen && row == 0)
        g_GARANTIE_nAnzTipps = INI_FUNC_nGetLong(QStringLiteral("ECKDATEN"), QStringLiteral("Tippreihen Rest"), 0,
                                                 INI_FUNC_sIniDatei(g_GARANTIE_sPfad));
    systems::GuaranteeFile file;
    if (g_GARANTIE_sPfad.isEmpty()
        || systems::readGuaranteeFile(systems::guaranteeFilePath(g_GARANTIE_sPfad), file)
               != systems::GuaranteeFileRead::Ok) {
        commands_->setPrintEnabled(false);
        tablePanel_->setViewsEnabled(false);
        showNotComputed();
        return;
    }
    commands_->setPrintEnabled(true);
    systems::readRequestTexts(g_GARANTIE_iBasisSystemKZ, g_GARANTIE_sPfad);
    for (int v = 1; v <= 5; ++v)
        tablePanel_->setViewEnabled(v, !file.views[std::size_t(v)].empty());
    if (singleRun_ && file.views[std::size_t(view_)].size() > systems::kWaitThreshold)
        waitHint(QStringLiteral("Die Garantietabelle\r\nwird eingelesen -\r\n\r\nbitte warten ..."));
    table_ = systems::viewTable(file, view_);
    GARANTIE_Tabelle_Aufbauen();
}

void frm3Garantie::GARANTIE_Tabelle_Leeren()
{
    rows_.clear();
    tablePanel_->clear(rowHeaderCaption(view_));
}

void frm3Garantie::showNotComputed()
{
    GARANTIE_Tabelle_Leeren();
    tablePanel_->showNotComputed(!commands_->batch() && !batchViews_);
}

void frm3Garantie::GARANTIE_Tabelle_Aufbauen()
{
    GARANTIE_Tabelle_Leeren();
    const int kind = std::clamp(g_GARANTIE_iBasisSystemKZ, 0, 5);
    const QString name = kind == 1 ? QStringLiteral("%1 ZW / %2 DW").arg(g_GARANTIE_nAnzZW).arg(g_GARANTIE_nAnzDW)
                                   : core::shownTipName(g_GARANTIE_sPfad).remove(QStringLiteral(".SYSTEM"));
    QString caption = g_SYSTEM_sTippArt[std::size_t(kind)] + u' ' + name + QStringLiteral(" - ")
        + core::Format(g_GARANTIE_nAnzTipps, u"#,##0") + QStringLiteral(" Reihen  ") + viewCaptionText(view_);
    if (caption.size() < 78)
        caption = QStringLiteral("Garantie ") + caption;
    tablePanel_->showCaption(caption,
                             kind == 1 ? QStringLiteral("VOLLSYSTEM")
                                       : core::shownTipName(g_GARANTIE_sPfad).remove(QStringLiteral(".SYSTEM")).remove(QStringLiteral(".TXT")),
                             kind == 1 ? QString() : platform::displayPath(YV_FUNC_sOrdner(g_GARANTIE_sPfad)));
    GARANTIE_Zusammenfassung_Optionen_Anzeigen();
    if (table_.cases.empty() || table_.total == 0) {
        showNotComputed();
        return;
    }
    if (singleRun_ && table_.cases.size() > systems::kWaitThreshold)
        waitHint(QStringLiteral("Die Garantietabelle\r\nwird aufgebaut -\r\n\r\nbitte warten ..."));
    rows_ = systems::buildTableRows(table_, {view_, summary_, shownRanks_, view_ != 1 && tablePanel_->perRange()});
    tablePanel_->showRows(rows_, shownRanks_, systems::footerTexts(g_GARANTIE_sProRang), core::Format(double(table_.total), u"#,##0"));
}

void frm3Garantie::GARANTIE_Zusammenfassung_Optionen_Anzeigen()
{
    const bool none = g_GARANTIE_iBasisSystemKZ == 1 || table_.cases.empty();
    const int n = none ? 0 : std::min({g_GARANTIE_nAnzWege + 1, shownRanks_ + 1, 7});
    summary_ = tablePanel_->showSummaryOptions(n, shownRanks_, summary_, view_);
}

void frm3Garantie::GARANTIE_Sortierung_Wählen(int view)
{
    markView(view);
    if (view_ != 1 && summary_ == 8)
        summary_ = tablePanel_->markSummary(1);
    tablePanel_->setFrontSummaryEnabled(view_ == 1);
    tablePanel_->setPerRangeEnabled(view_ != 1);
    GARANTIE_Garantietabelle_Einlesen(g_GARANTIE_logAufrufVonAussen ? 0 : listRow_);
}

void frm3Garantie::setBusy(bool on)
{
    busy_ = on;
    commands_->setBusy(on);
}

void frm3Garantie::lockControls(bool locked)
{
    list_->setLocked(locked);
    tablePanel_->setLocked(locked);
    commands_->setLocked(locked);
}

void frm3Garantie::cmdGarantieBerechnen_Menu(int item)
{
    lockControls(true);
    const int rememberedView = view_;
    cancel_ = false;
    batchViews_ = false;
    recompute_ = false;
    const bool batchSystems = commands_->batch();
    const int answer = item == 1
        ? yvMsgBoxText(QStringLiteral("Soll die Garantie berechnet werden?"), vbYesNo, QStringLiteral("Garantie berechnen?"))
        : yvMsgBoxText(QStringLiteral("Soll die Garantie für alle Darstellungs-Formen (Normal/GTF/TKZ)\r\n"
                                      "im Stapeldurchlauf berechnet werden?"),
                       vbYesNo, QStringLiteral("Garantie-Stapelberechnung durchführen"));
    if (answer == vbYes) {
        batchViews_ = item == 2;
        singleRun_ = item == 1 && !batchSystems;
        if (batchViews_ || batchSystems)
            recompute_ = yvMsgBoxText(QStringLiteral("Sollen Garantietabellen, die bereits berechnet sind, im Stapeldurchlauf\r\n"
                                                     "erneut berechnet werden?. Bei [Nein] werden sie übersprungen."),
                                      vbYesNoCancel, QStringLiteral("Garantie neu berechnen?"))
                == vbYes;
        auto driver = [this] {
            if (g_GARANTIE_iBasisSystemKZ == 1)
                return;
            tablePanel_->hideHint();
            if (!table_.cases.empty()) {
                if (!singleRun_ && !recompute_)
                    return;
                if (singleRun_
                    && yvMsgBoxText(QStringLiteral("Die Garantietabelle ist bereits berechnet.\r\n"
                                                   "Soll die Berechnung trotzdem durchgeführt werden?"),
                                    vbYesNo, QStringLiteral("Garantie neu berechnen?"))
                        != vbYes)
                    return;
            }
            setBusy(true);
            systems::RunWaits waits;
            waits.single = singleRun_;
            waits.casesBefore = table_.cases.size();
            waits.hint = [this](const QString& text) { waitHint(text); };
            GARANTIE_Tabelle_Leeren();
            core::WindowProgress progress(this, &cancel_);
            systems::GuaranteeTable computed;
            const systems::RunResult result = systems::computeAndStoreGuarantee(
                progress, view_, commands_->limited(), computed, waits);
            setBusy(false);
            if (result != systems::RunResult::Stored)
                return;
            table_ = computed;
            GARANTIE_Tabelle_Aufbauen();
            if (listRow_ >= 1 && listRow_ <= list_->count())
                list_->showGuarantee(listRow_, g_GARANTIE_sProRang);
            if (!singleRun_) { // a batch lets the window breathe between its tables
                QApplication::processEvents();
                API_Warten(systems::kWaitPause);
            }
        };
        for (;;) {
            if (item == 1) {
                driver();
            } else {
                for (int i = 0; i < 5 && !cancel_; ++i) {
                    GARANTIE_Sortierung_Wählen((rememberedView - 1 + i) % 5 + 1);
                    driver();
                }
            }
            if (!batchSystems || cancel_ || listRow_ >= list_->count() || listRow_ < 1)
                break;
            selectListRow(listRow_ + 1);
        }
    }
    batchViews_ = false;
    lockControls(false);
    setBusy(false);
    markView(rememberedView);
    GARANTIE_Garantietabelle_Einlesen(listRow_);
    tablePanel_->setPerRangeEnabled(view_ != 1);
}

void frm3Garantie::cmdTabelleOnOff_Click()
{
    tableShown_ = !tableShown_;
    list_->setTableShown(tableShown_);
    tablePanel_->setTableShown(tableShown_, !table_.cases.empty());
    commands_->setTableShown(tableShown_);
    // Without the table the list takes its room.
    if (auto* root = qobject_cast<QHBoxLayout*>(layout()))
        root->setStretch(1, tableShown_ ? 2 : 0);
    if (tableShown_ && listRow_ >= 1) {
        list_->setListEnabled(false);
        GARANTIE_Garantietabelle_Einlesen(listRow_);
        list_->setListEnabled(true);
        list_->focusList();
    }
}

void frm3Garantie::cmdAbbrechen_Click()
{
    cancel_ = yvMsgBoxText(QStringLiteral("Soll die Garantie-Berechnung abgebrochen werden?"), vbYesNo,
                           QStringLiteral("Abbrechen?"))
        == vbYes;
    if (cancel_)
        tablePanel_->hideHint();
}

void frm3Garantie::cmdSystemDrucken_Menu(int item)
{
    if (item >= 1 && item <= 5)
        GARANTIE_Tabelle_Drucken(item == 2 || item >= 4, item >= 3, item == 5);
    else if (item == 6)
        GARANTIE_Tabelle_Exportieren(QStringLiteral("Text"), QStringLiteral(";"));
    else if (item == 7)
        GARANTIE_Tabelle_Exportieren(QStringLiteral("Text"), QStringLiteral("\t"));
    else if (item == 8)
        GARANTIE_Tabelle_Exportieren(QStringLiteral("Excel"), QString());
}

void frm3Garantie::GARANTIE_Tabelle_Drucken(bool logMitMindestgarantie, bool logMitZusammenfassung,
                                           bool logAlleSortierungen)
{
    systems::PrintoutRequest request;
    request.withMinimum = logMitMindestgarantie;
    request.withSummary = logMitZusammenfassung;
    request.allViews = logAlleSortierungen;
    request.view = view_;
    request.summary = summary_;
    request.shownRanks = shownRanks_;
    request.kind = std::clamp(g_GARANTIE_iBasisSystemKZ, 0, 4);
    request.path = g_GARANTIE_sPfad;
    request.twoWays = g_GARANTIE_nAnzZW;
    request.threeWays = g_GARANTIE_nAnzDW;
    request.rows = g_GARANTIE_nAnzTipps;
    request.games = g_WETTART_iLetzteSpielNr;
    if (request.kind == 4)
        request.designation = g_GARANTIE_logAufrufVonAussen || listRow_ < 1
            ? GARANTIE_FUNC_sSystemUrsprung()
            : list_->designation(listRow_);
    systems::PrintoutHooks hooks;
    hooks.show = [this](int view, int summary) {
        if (view != view_)
            GARANTIE_Sortierung_Wählen(view);
        if (summary != summary_) {
            summary_ = tablePanel_->markSummary(summary);
            GARANTIE_Tabelle_Aufbauen();
        }
        return tablePanel_->shown(rows_);
    };
    hooks.hint = [this](const QString& hint) {
        tablePanel_->showHint(hint);
        if (hint.isEmpty() || tableShown_)
            tablePanel_->hideHint();
        QApplication::processEvents();
    };
    systems::GARANTIE_Tabelle_Drucken(this, request, hooks, systems::guaranteeFilePath(g_GARANTIE_sPfad));
}

void frm3Garantie::GARANTIE_Tabelle_Exportieren(const QString& sArt, const QString& sTrenner)
{
    const systems::ExportTable t =
        systems::exportTableOf(tablePanel_->caption(), rowHeaderCaption(view_), rows_,
                               systems::footerTexts(g_GARANTIE_sProRang), core::Format(double(table_.total), u"#,##0"),
                               shownRanks_);
    systems::exportGuaranteeTable(this, sArt, sTrenner, tablePanel_->folder(), tablePanel_->name(), t);
}

void frm3Garantie::cmdBeenden_Click()
{
    if (busy_)
        return;
    writeSettings();
    close();
}

void frm3Garantie::closeEvent(QCloseEvent* event)
{
    if (busy_) { // a running computation is stopped through its cancel button
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
