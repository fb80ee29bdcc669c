#include "systems/frm3garantieberechnen.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/main_state.h"
#include "core/numbers.h"
#include "core/printer_choice.h"
#include "core/recent_tips.h"
#include "core/typed_names.h"
#include "core/window_titles.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/print_target.h"
#include "widgets/screen_fit.h"
#include "systems/systems_state.h"
#include "systems/window_link.h"
#include "tipfiles/tip_file_set.h"
#include "tipfiles/tip_save.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_basis.h"
#include "platform/path_resolver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>

using namespace systems::older;

namespace {
const QString kCalculatorSection = QStringLiteral("GARANTIE-BERECHNUNG");
}

frm3GarantieBerechnen::frm3GarantieBerechnen(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3GarantieBerechnen"));
    files_ = new FileChoicePanel;
    conditions_ = new ConditionsPanel;
    result_ = new ResultPanel;
    facts_ = new FactsPanel;
    commands_ = new CommandPanel;
    auto* grid = new QGridLayout(this);
    grid->addWidget(files_, 0, 0, 1, 2);
    grid->addWidget(facts_, 1, 0, 2, 1);
    grid->addWidget(result_, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(conditions_);
    bottom->addWidget(commands_);
    grid->addLayout(bottom, 2, 1);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(1, 1);
    resize(widgets::sizeOnScreen(this, QSize(1180, 740)));

    connect(files_, &FileChoicePanel::modeChosen, this, [this](bool system) {
        g_TIPP_sTippOderSystem = system ? QStringLiteral("System") : QStringLiteral("Tipp");
        Form_Activate();
    });
    connect(files_, &FileChoicePanel::chosen, this, &frm3GarantieBerechnen::fileChosen);
    connect(files_, &FileChoicePanel::batchRequested, this, &frm3GarantieBerechnen::batchRun);
    connect(facts_, &FactsPanel::notesLeft, this, [this](const QString& notes) {
        if (m_GB_sIniPfad.isEmpty() || !chosenFacts_.tip)
            return;
        INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Notizen"), core::iniOneLine(notes), m_GB_sIniPfad);
    });
    connect(commands_, &CommandPanel::computeClicked, this, &frm3GarantieBerechnen::cmdBerechnen_Click);
    connect(commands_, &CommandPanel::cancelClicked, this, [this] { m_GB_logAbbruch = true; });
    connect(commands_, &CommandPanel::printClicked, this, &frm3GarantieBerechnen::cmdDrucken_Click);
    connect(commands_, &CommandPanel::deleteClicked, this, &frm3GarantieBerechnen::cmdDateiLöschen_Click);
    connect(commands_, &CommandPanel::tipWindowClicked, this, &frm3GarantieBerechnen::cmdTippfenster_Click);
    connect(commands_, &CommandPanel::closeClicked, this, &QDialog::close);
    Form_Activate();
}

// No box "Abbruch wegen unbekanntem Fehler " titled " Wird 2016 überarbeitet!": the activation has no
// step that can fail unforeseen (missing folders give empty lists, settings their defaults), and the
// title would only tell the user of a revision long past.
void frm3GarantieBerechnen::Form_Activate()
{
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Garantie-Berechnung");
    g_MAIN_sFensterKZ = QStringLiteral("GB");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel);
    GB_Anzeige_Zurücksetzen();
    conditions_->setValues(QString::number(INI_FUNC_iGetInteger(kCalculatorSection, QStringLiteral("Anzahl Gewinnränge"), 6, g_WETTART_sUserIni)),
                           QString::number(INI_FUNC_iGetInteger(kCalculatorSection, QStringLiteral("Zusammenfassen ab Rang"), 4, g_WETTART_sUserIni)));
    const bool system = g_TIPP_sTippOderSystem == QLatin1String("System");
    // The file to mark: the open tip, or in system mode the system it came from.
    QString current = system ? g_TIPP_sUrsprung : g_TIPP_sAktTippMitPfad;
    if (!system && (current.isEmpty() || current.contains(u'*')))
        current = TIPPDATEI_FUNC_sTipphistoryEintrag(0);
    const QString mark = platform::fileNameOf(current).toUpper();
    if (system) {
        const int kind = mark.startsWith(u'P') ? 2 : 1;
        files_->showSystems(g_SYSTEM_sStandardOrdner, g_SYSTEM_sProfiOrdner, kind);
    } else {
        files_->showTips(g_WETTART_sTippOrdner, g_WETTART_sLandKZ, g_WETTART_iAnzSpiele);
    }
    facts_->setNotesEnabled(!system);
    facts_->setModeWord(system ? QStringLiteral("System") : QStringLiteral("Tipp"));
    files_->mark(mark);
    if (files_->count() == 0) {
        commands_->setCanCompute(false);
        commands_->setCanDelete(false);
        commands_->setCanPrint(false);
    }
}

void frm3GarantieBerechnen::GB_Anzeige_Zurücksetzen()
{
    result_->reset();
    facts_->reset();
    files_->resetAnalysis();
    m_GB_sDateiName.clear();
    m_GB_sDateiPfad.clear();
    m_GB_sIniPfad.clear();
}

void frm3GarantieBerechnen::fileChosen(const QString& path)
{
    if (running_)
        return; // a choice during a run does not change the run's file
    GB_Anzeige_Zurücksetzen();
    if (path.isEmpty()) {
        commands_->setCanCompute(false);
        commands_->setCanDelete(false);
        commands_->setCanPrint(false);
        return;
    }
    // A system's name is shown by the same rule as a tip's.
    m_GB_sDateiName = core::shownTipName(path).remove(QStringLiteral(".SYSTEM"));
    m_GB_sDateiPfad = path;
    m_GB_sIniPfad = QFileInfo(path).path() + u'/' + QFileInfo(path).completeBaseName() + QStringLiteral(".INI");
    result_->setName(m_GB_sDateiName);
    GB_Datei_Einlesen_Und_Anzeigen();
    commands_->setCanCompute(true);
    commands_->setCanDelete(!files_->systemMode());
}

void frm3GarantieBerechnen::GB_Datei_Einlesen_Und_Anzeigen()
{
    chosenFacts_ = readFileFacts(m_GB_sDateiPfad);
    facts_->showFacts(chosenFacts_, !files_->systemMode());
    const Stored stored = loadResult(m_GB_sIniPfad);
    if (stored.numbersUnreadable)
        yvMsgBoxText(QStringLiteral("In der Datei\r\n") + platform::displayPath(m_GB_sIniPfad)
                         + QStringLiteral("\r\nsind die Anzahl der Gewinnränge oder der Rang, ab dem zusammengefasst wird, keine Zahlen. "
                                          "Es gelten 6 und 4, bis Sie neu berechnen."),
                     vbExclamation, QStringLiteral("Garantie-Berechnung"));
    result_->setRankTexts(stored.rankTexts, 1, 7);
    result_->showLists(stored.total, stored.detail);
    conditions_->setValues(stored.ranks, stored.summaryFrom);
    conditions_->setSeparation(stored.separation);
    commands_->setCanPrint(!stored.total.isEmpty());
}

void frm3GarantieBerechnen::cmdBerechnen_Click()
{
    if (m_GB_sDateiPfad.isEmpty() || running_)
        return;
    if (result_->rankText(1) != QLatin1String("unbek.")
        && yvMsgBoxText(QStringLiteral("Die Garantie ist bereits berechnet. Wollen Sie\r\nwirklich eine neue Berechnung durchführen?"),
                        vbYesNo, QStringLiteral("Sicherheitsabfrage:"))
               != vbYes)
        return;
    QElapsedTimer clock;
    clock.start();
    const Conditions cond = conditions_->conditions();
    // The rows are read into the calculator's own arrays: the open tip and its row matrix stay.
    systems::GuaranteeRows rows;
    systems::RowsLoad load;
    if (chosenFacts_.tip) {
        load = systems::loadTipRows(m_GB_sDateiPfad, files_->tipGames(), rows); // a listed bet type's games
    } else {
        const int ways = chosenFacts_.banks + chosenFacts_.twoWays + chosenFacts_.threeWays;
        load = systems::loadSystemRows(core::noProgress(), m_GB_sDateiPfad, ways, rows);
    }
    if (load != systems::RowsLoad::Ok)
        return;
    running_ = true;
    m_GB_logAbbruch = false;
    result_->showLists({}, {});
    std::array<QString, 8> unknown;
    unknown.fill(QStringLiteral("unbek."));
    result_->setRankTexts(unknown, 1, 6);
    files_->setLocked(true);
    conditions_->setLocked(true);
    commands_->setRunning(true);
    commands_->setProgress(0, 12);
    Tables tables(cond);
    const RunEnd end = computeTables(rows, cond, tables, [this](std::int64_t done, std::int64_t total) {
        commands_->setProgress(total > 0 ? int(done * 12 / total) : 0, 12);
        QApplication::processEvents();
        return !m_GB_logAbbruch;
    });
    Lists lists;
    if (end == RunEnd::Done) {
        lists = buildLists(tables);
        result_->showLists(lists.total, lists.detail);
        const double seconds = double(clock.elapsed()) / 1000.0;
        const bool store = seconds <= 0
            || yvMsgBoxText(QStringLiteral("Die Berechnung dauerte ") + core::Format(seconds, u"#,##0.00")
                                + QStringLiteral(" Sekunden.\r\n\r\nDie Garantieberechnung wird jetzt gespeichert"),
                            vbYesNo, QStringLiteral("Fertig"), QString(), 0, 0, QString(), -2, 5)
                   == vbYes;
        if (store) {
            std::array<QString, 8> texts{};
            for (int r = 1; r <= 6; ++r)
                texts[std::size_t(r)] = lists.rankTexts[std::size_t(r)];
            result_->setRankTexts(texts, 1, 6);
            GB_Ergebnisse_Speichern(lists);
        }
    } else if (end == RunEnd::Cancelled) {
        GB_Datei_Einlesen_Und_Anzeigen();
    } else if (end == RunEnd::TooManyCases) {
        yvMsgBoxText(QStringLiteral("Gewinnfälle über 32222: die Berechnung wird abgebrochen."), vbCritical,
                     QStringLiteral("Garantie-Berechnung"));
        GB_Datei_Einlesen_Und_Anzeigen();
    }
    running_ = false;
    commands_->setRunning(false);
    commands_->setCanDelete(!files_->systemMode());
    commands_->setCanPrint(!result_->total().isEmpty());
    files_->setLocked(false);
    conditions_->setLocked(false);
}

void frm3GarantieBerechnen::GB_Ergebnisse_Speichern(const Lists& lists)
{
    Stored s;
    s.total = lists.total;
    s.detail = lists.detail;
    // What the computation used, not the boxes' texts, which may hold no number.
    const Conditions used = conditions_->conditions();
    s.ranks = QString::number(used.ranks);
    s.summaryFrom = QString::number(used.summaryFrom);
    s.separation = used.separation;
    const Stored before = loadResult(m_GB_sIniPfad);
    s.rankTexts = before.rankTexts;
    // Stored with two decimals, the form the settings reader accepts.
    for (int r = 1; r <= 6; ++r)
        s.rankTexts[std::size_t(r)] = lists.storedTexts[std::size_t(r)];
    if (!storeResult(m_GB_sIniPfad, s))
        yvMsgBoxText(QStringLiteral("Das Ergebnis konnte nicht vollständig gespeichert werden:\r\n") + platform::displayPath(m_GB_sIniPfad),
                     vbCritical, QStringLiteral("Fehler:"));
}

void frm3GarantieBerechnen::cmdDrucken_Click()
{
    preselectListPrinter();
    if (DRUCKEN_FUNC_sDruckerAuswählen(this, 1, QString()) == QLatin1String("ABBRUCH"))
        return;
    PrintData d;
    d.name = m_GB_sDateiName;
    d.tip = !files_->systemMode();
    d.twoWays = chosenFacts_.twoWays;
    d.threeWays = chosenFacts_.threeWays;
    d.rows = facts_->playedText(d.tip);
    d.notes = facts_->notes();
    for (int r = 1; r <= 6; ++r)
        d.rankTexts[std::size_t(r)] = result_->rankText(r);
    d.total = result_->total();
    d.detail = result_->detail();
    d.separation = conditions_->conditions().separation;
    auto target = platform::openPrinter(QStringLiteral("Garantie-Berechnung"), this);
    if (!target)
        return;
    if (!layoutPrint(*target, d))
        yvMsgBoxText(QStringLiteral("Die Garantie-Berechnung konnte nicht gedruckt werden.\r\nBitte prüfen Sie den Drucker oder die gewählte Datei."),
                     vbOKOnly | vbExclamation, QStringLiteral("Garantie-Berechnung drucken"));
}

void frm3GarantieBerechnen::cmdDateiLöschen_Click()
{
    if (m_GB_sDateiPfad.isEmpty())
        return;
    if (yvMsgBoxText((files_->systemMode() ? QStringLiteral("Soll das System: ") : QStringLiteral("Soll der Tipp: ")) + m_GB_sDateiName
                         + QStringLiteral(" wirklich gelöscht werden?"),
                     vbYesNo | vbDefaultButton2, QStringLiteral("Löschen - Sicherheitsabfrage"))
        != vbYes)
        return;
    const int index = files_->chosenIndex();
    const bool open = QFileInfo(platform::resolvePath(g_TIPP_sAktTippMitPfad)) == QFileInfo(m_GB_sDateiPfad);
    TIPPDATEI_Tippdateien_Löschen(m_GB_sDateiPfad);
    if (open && !platform::fileExists(m_GB_sDateiPfad)) {
        g_TIPP_sAktTippMitPfad.clear();
        TIPPDATEI_Dateiname_In_Statusleiste();
    }
    GB_Anzeige_Zurücksetzen();
    files_->refresh();
    files_->select(index >= files_->count() ? index - 1 : index);
}

void frm3GarantieBerechnen::cmdTippfenster_Click()
{
    if (!files_->systemMode() && !files_->chosenEntry().isEmpty())
        g_TIPP_sAktTippMitPfad = files_->folder() + u'/' + files_->chosenEntry();
    g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
    if (g_TIPP_sAktTippMitPfad.isEmpty() || g_TIPP_sAktTippMitPfad.startsWith(QStringLiteral("*NEU")))
        g_TIPP_sAktTippMitPfad = QStringLiteral("*NEU*");
    close();
    systems::openWindow(QStringLiteral("frm3TippErstellung"));
}

void frm3GarantieBerechnen::batchRun()
{
    for (int i = std::max(files_->chosenIndex(), 0); i < files_->count(); ++i) {
        files_->select(i);
        if (result_->rankText(1) != QLatin1String("unbek."))
            continue;
        cmdBerechnen_Click();
        if (m_GB_logAbbruch) {
            m_GB_logAbbruch = false;
            break;
        }
    }
}

void frm3GarantieBerechnen::closing()
{
    if (closed_)
        return;
    closed_ = true;
    INI_SetInteger(kCalculatorSection, QStringLiteral("Anzahl Gewinnränge"), conditions_->conditions().ranks, g_WETTART_sUserIni);
    INI_SetInteger(kCalculatorSection, QStringLiteral("Zusammenfassen ab Rang"), conditions_->conditions().summaryFrom, g_WETTART_sUserIni);
}

void frm3GarantieBerechnen::closeEvent(QCloseEvent* event)
{
    if (running_) {
        m_GB_logAbbruch = true; // the run ends first; the window closes with the next request
        event->ignore();
        return;
    }
    closing();
    QDialog::closeEvent(event);
}
