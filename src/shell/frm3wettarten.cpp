#include "shell/frm3wettarten.h"

#include "bettypes/prize_rules.h"
#include "bettypes/rule_overview.h"
#include "core/bettype_values.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "platform/path_resolver.h"
#include "shell/bettype_general_frame.h"
#include "shell/master_bettype_frame.h"
#include "shell/payout_rule_frame.h"
#include "shell/rule_overview_frame.h"
#include "shell/settings_controls.h"
#include "shell/window_registry.h"
#include "widgets/basic_controls.h"
#include "widgets/control_tags.h"
#include "widgets/screen_fit.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMasterFrage = QStringLiteral("Sollen die Eingaben/Änderungen gespeichert werden?");
const QString kMasterFrageTitel = QStringLiteral("Speicherungsabfrage");
const QString kHinweisTitel = QStringLiteral("Hinweis zu den Stammdaten und Regelungen für diese Wettart");

QString noteText()
{
    // Lines from index 1 on; a blank line follows lines 7 and 8.
    // "zur Verfügung gestellt hat. Findet ein Kelvora-Update statt, gehen alle vom Anwen-",
    // "der gemachten Änderungen verloren, weil beim Update auch die aktuellen Wettart-",
    // "Stammdaten und Regelungen installiert werden.",
    // "Wer das nicht möchte, muss eine Kopie der Datei ", ", die sich im",
    // "Ordner ...\KelvoraIII\INI befindet, anlegen und nach dem Update zurücksichern.": not true here, since an
    // update keeps a bet-type file the player changed; so no copy is asked for, and the real folder is named.
    QStringList z{
        QString(),
        QStringLiteral("Die Stammdaten einer Wettart sind normalerweise nicht für die Bearbeitung durch"),
        QStringLiteral("den Anwender vorgesehen. Ergeben sich jedoch Änderungen an der Wettart, bei-"),
        QStringLiteral("spielsweise durch neue Ausschüttungs-Regelungen oder die Erhöhung des Tipprei-"),
        QStringLiteral("henpreises, sind die Eingaben sinnvoll, solange Kelvora hierfür noch kein Update "),
        QStringLiteral("zur Verfügung gestellt hat. Ein Kelvora-Update überschreibt Ihre Änderungen nicht:"),
        QStringLiteral("eine Wettart-Datei, die Sie geändert haben, wird beim Update nicht ersetzt. Ge-"),
        QStringLiteral("änderte Stammdaten und Regelungen des Updates tragen Sie dann hier selbst ein.\r\n"),
        // The folder as this system writes it, where the file really lies.
        QStringLiteral("Die Datei ") + YV_FUNC_sDateiname(g_WETTART_sWettartIni) + QStringLiteral(" befindet sich im Ordner ") +
            platform::displayPath(QFileInfo(platform::resolvePath(g_WETTART_sWettartIni)).absolutePath()) + QStringLiteral(".\r\n"),
        QStringLiteral("Beim Update nicht überschrieben werden die Anwender bezogenen Einstellungen,"),
        QStringLiteral("die in der Datei ") + YV_FUNC_sDateiname(g_WETTART_sUserIni) +
            QStringLiteral(" gespeichert sind. Darin befinden sich beispiels-"),
        QStringLiteral("weise die Prognose-Tabellen mit individuellen Grenzwerten für Kracher und Bomben,"),
        QStringLiteral("sowie die zuletzt bearbeiteten Tippdateien und Spielpläne.")};
    return YV_FUNC_sZeilen_Verbinden(z, static_cast<int>(z.size()));
}

} // namespace

frm3Wettarten::frm3Wettarten(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3Wettarten"));
    buildUi();
    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    betType_->showFlag();
    widgets::tagControlsFromCaptions(this);
    widgets::showCheckBoxHintsOnHover(this);
    rule_->chkEinzelgewinner()->setProperty(widgets::kHintOnHoverProperty, false); // its hint shows on the focus only
}

void frm3Wettarten::buildUi()
{
    using shell::settingsui::button;
    // The data scroll where the screen is too small; the window's buttons stay in view.
    auto* inhalt = new QWidget(this);
    inhalt->setObjectName(QStringLiteral("inhalt"));
    auto* haupt = new QVBoxLayout(inhalt);
    haupt->setContentsMargins(0, 0, 0, 0); // the frames' own margins keep them apart from the edge
    betType_ = new shell::MasterBetTypeFrame(inhalt);
    haupt->addWidget(betType_);
    // The rules' overview below the general data: side by side they are wider than a screen.
    general_ = new shell::BetTypeGeneralFrame(inhalt);
    haupt->addWidget(general_);
    overview_ = new shell::RuleOverviewFrame(inhalt);
    haupt->addWidget(overview_);
    rule_ = new shell::PayoutRuleFrame(inhalt);
    haupt->addWidget(rule_);

    // "ACHTUNG: Die Wettart-Stammdaten sollten normalerweise nur vom Software-Hersteller eingegeben/verändert
    // werden. Änderung auf eigene Gefahr! Bei einem Update werden die Wettart-Stammdaten generell installiert.
    // Dadurch werden unter Umständen gemachte Änderungen überschrieben!": not true here, as the notice of the
    // window says too: an update keeps a bet-type file the player changed.
    auto* warnung = new QLabel(QStringLiteral("ACHTUNG: Die Wettart-Stammdaten sollten normalerweise nur vom Software-Hersteller "
                                              "eingegeben/verändert werden. Änderung auf eigene Gefahr! Ein Update überschreibt "
                                              "eine geänderte Wettart-Datei nicht; geänderte Stammdaten und Regelungen des "
                                              "Updates tragen Sie dann hier selbst ein."),
                               inhalt);
    warnung->setWordWrap(true);
    haupt->addWidget(warnung);
    auto* frameWechsel = shell::settingsui::named(new QWidget(this), QStringLiteral("frameWechsel"));
    auto* lx = new QHBoxLayout(frameWechsel);
    auto* cmdSpeichern = button(frameWechsel, QStringLiteral("cmdSpeichern"), QStringLiteral("Stammdaten speichern"));
    auto* cmdBeenden = button(frameWechsel, QStringLiteral("cmdBeenden"), QStringLiteral("Schli&eßen"));
    shell::settingsui::hint(cmdSpeichern, "Speichern der Anwenderbezogenen Einstellungen für diese Wettart");
    shell::settingsui::hint(cmdBeenden, "Programm beenden - Rückkehr ins Menü");
    cmdSpeichern_ = cmdSpeichern;
    lx->addStretch(1);
    lx->addWidget(cmdSpeichern);
    lx->addWidget(cmdBeenden);
    auto* aussen = widgets::scrollingContent(this, inhalt);
    aussen->setContentsMargins(0, 0, 0, 0); // the buttons' bar keeps its own margins
    aussen->addWidget(frameWechsel);
    resize(widgets::sizeOnScreen(this, inhalt->sizeHint() + QSize(40, 80)));

    connect(overview_, &shell::RuleOverviewFrame::ruleChosen, this, &frm3Wettarten::rowChanged);
    connect(overview_, &shell::RuleOverviewFrame::addWanted, this, &frm3Wettarten::addRule);
    connect(overview_, &shell::RuleOverviewFrame::editWanted, this, &frm3Wettarten::beginEditing);
    connect(overview_, &shell::RuleOverviewFrame::saveWanted, this, &frm3Wettarten::saveClicked);
    connect(overview_, &shell::RuleOverviewFrame::cancelWanted, this, &frm3Wettarten::cancelClicked);
    connect(overview_, &shell::RuleOverviewFrame::deleteWanted, this, &frm3Wettarten::deleteClicked);
    connect(rule_, &shell::PayoutRuleFrame::validityEdited, this, &frm3Wettarten::validityEdited);
    connect(cmdSpeichern, &QPushButton::clicked, this, [this] {
        if (yvMsgBoxText(kMasterFrage, vbYesNo, kMasterFrageTitel) == vbYes)
            WETTARTEN_Allgemein_Schreiben();
    });
    connect(cmdBeenden, &QPushButton::clicked, this, &QWidget::close);
    connect(betType_, &shell::MasterBetTypeFrame::newBetTypeWanted, this, [] { openRegisteredWindow(QStringLiteral("frm3WettartAnlegen")); });
}

void frm3Wettarten::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    activate();
}

void frm3Wettarten::activate()
{
    if (!browse())
        return;
    g_MAIN_sFensterTitel = QStringLiteral("Stammdaten ") + YV_FUNC_sDateiname(g_WETTART_sWettartIni);
    g_MAIN_sFensterKZ = QStringLiteral("WS");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel, false);
    yvMsgBoxText(noteText(), vbOKOnly, kHinweisTitel);
}

bool frm3Wettarten::browse()
{
    g_MAIN_sFormName = objectName();
    general_->showDaysNote();
    betType_->showBetType();
    overview_->fill();
    editing_ = false;
    const bool logAktiv = !g_WETTART_sLandKZ.isEmpty();
    rule_->endEditing();
    general_->setEnabled(logAktiv);
    cmdSpeichern_->setEnabled(logAktiv);
    if (!logAktiv) {
        overview_->showBrowsing(false, false);
        yvMsgBoxText(QStringLiteral("Es kann entweder eine bestehende Wettart geladen, oder eine\r\nneue Wettart angelegt werden."), vbOKOnly,
                     QStringLiteral("Es ist keine Wettart aktiv"));
        return false;
    }
    // General edits not yet saved survive the return from rule editing; they are asked for
    // when the window closes.
    if (generalState_.isEmpty() || general_->inputState() == generalState_)
        WETTARTEN_Allgemein_Einlesen();
    overview_->showBrowsing(true, bettypes::firstFreeRule(bettypes::readOverview(g_WETTART_sWettartIni)) > 0);
    // The window opens on the rule in force (newest by its begin), not on the last of the run.
    ruleNumber_ = bettypes::ruleShownFirst(g_WETTART_sWettartIni);
    rowChanged(ruleNumber_);
    overview_->selectQuietly(ruleNumber_);
    return true;
}

void frm3Wettarten::rowChanged(int r)
{
    if (editing_)
        return;
    WETTARTEN_Regelung_Einlesen(r);
    overview_->showRuleChoices(bettypes::mayDeleteRule(g_WETTART_sWettartIni, r), overview_->holdsRule(r));
}

void frm3Wettarten::WETTARTEN_Regelung_Einlesen(int n)
{
    rule_->showRule(bettypes::read(g_WETTART_sWettartIni, n), n);
    ruleState_ = rule_->inputState();
}

void frm3Wettarten::WETTARTEN_Regelung_Schreiben(int n) { writeRule(n, rule_->collected()); }

void frm3Wettarten::writeRule(int n, const bettypes::Rule& r)
{
    bettypes::write(g_WETTART_sWettartIni, n, r, betType_->countryCode(), betType_->countryName(), betType_->gamesPerTip());
}

bool frm3Wettarten::WETTARTEN_FUNC_logRegelungPrüfen()
{
    const bettypes::RuleCheck p = rule_->check();
    if (!p.ok)
        yvMsgBoxText(p.sMeldung, vbFehlerHinweis, QStringLiteral("Bitte korrigieren!"));
    return p.ok;
}

bool frm3Wettarten::WETTARTEN_FUNC_logRegelungSpeicherungsabfrage()
{
    if (rule_->inputState() == ruleState_)
        return true;
    const int iAntwort = yvMsgBoxText(kMasterFrage, vbYesNoCancel, QStringLiteral("Regelung Nr. ") + QString::number(ruleNumber_));
    if (iAntwort == vbCancel)
        return false;
    if (iAntwort == vbYes)
        WETTARTEN_Regelung_Schreiben(ruleNumber_);
    return true;
}

bool frm3Wettarten::leaveRuleEditing()
{
    if (rule_->inputState() == ruleState_)
        return true;
    if (WETTARTEN_FUNC_logRegelungPrüfen())
        return WETTARTEN_FUNC_logRegelungSpeicherungsabfrage();
    return yvMsgBoxText(QStringLiteral("Soll die Bearbeitung ohne Speicherung der \r\nEingaben/Änderungen abgebrochen werden? "), vbYesNo,
                        QStringLiteral("Sicherheitsabfrage")) == vbYes;
}

void frm3Wettarten::beginEditing(int n)
{
    if (n <= 0)
        return;
    ruleNumber_ = n;
    editing_ = true;
    general_->setEnabled(true);
    betType_->allowNewBetType(false);
    overview_->showEditing();
    rule_->beginEditing(n);
}

void frm3Wettarten::addRule()
{
    const int n = bettypes::firstFreeRule(bettypes::readOverview(g_WETTART_sWettartIni));
    if (n == 0)
        return;
    overview_->selectQuietly(n);
    WETTARTEN_Regelung_Einlesen(n);
    beginEditing(n);
}

void frm3Wettarten::saveClicked()
{
    // Unchanged: nothing to store, back to browsing.
    if (rule_->inputState() != ruleState_ && (!WETTARTEN_FUNC_logRegelungPrüfen() || !WETTARTEN_FUNC_logRegelungSpeicherungsabfrage()))
        return;
    activate();
}

void frm3Wettarten::cancelClicked()
{
    if (leaveRuleEditing())
        activate();
}

void frm3Wettarten::deleteClicked(int n)
{
    if (yvMsgBoxText(QStringLiteral("Soll diese Regelung gelöscht werden?"), vbYesNo | vbDefaultButton2,
                     QStringLiteral("Regelung Nr. ") + QString::number(n) + QStringLiteral(" löschen")) != vbYes)
        return;
    writeRule(n, bettypes::emptyRule());
    ruleNumber_ = 0;
    activate();
}

void frm3Wettarten::validityEdited(int iSpalte, const QString& s)
{
    if (editing_)
        overview_->showValidity(ruleNumber_, iSpalte, s);
}

void frm3Wettarten::WETTARTEN_Allgemein_Einlesen()
{
    generalData_ = bettypes::read(g_WETTART_sWettartIni, g_WETTART_sLandKZ);
    general_->showGeneral(generalData_);
    generalState_ = general_->inputState();
}

void frm3Wettarten::WETTARTEN_Allgemein_Schreiben()
{
    bettypes::GeneralData a = generalData_;
    general_->collectInto(a);
    bettypes::write(a, g_WETTART_sWettartIni, g_WETTART_sUserIni, g_WETTART_dEinsatzJeTipp);
    generalData_ = a;
    generalState_ = general_->inputState();
}

bool frm3Wettarten::WETTARTEN_FUNC_logSpeicherungsabfrage()
{
    // A rule being edited is never dropped silently: checked and asked for first.
    const bool leftRule = editing_;
    if (editing_) {
        if (!leaveRuleEditing())
            return false;
        editing_ = false;
    }
    if (general_->inputState() == generalState_)
        return true;
    // "Ja" overwrites the stored settings, "Nein" throws the edits away: Escape (Abbrechen) keeps
    // the window open with its edits, as the bet-type user settings do.
    const int iAntwort = yvMsgBoxText(kMasterFrage, vbYesNoCancel, kMasterFrageTitel);
    if (iAntwort == vbCancel) {
        // The rule's answer stands: the window stays, browsing again, with the general edits.
        if (leftRule)
            browse();
        return false;
    }
    if (iAntwort == vbYes)
        WETTARTEN_Allgemein_Schreiben();
    return true;
}

void frm3Wettarten::closeEvent(QCloseEvent* event)
{
    // The close box takes the same way as the close button.
    if (!closing_ && !WETTARTEN_FUNC_logSpeicherungsabfrage()) {
        event->ignore();
        return;
    }
    closing_ = true;
    QDialog::closeEvent(event);
}

frm3Wettarten::~frm3Wettarten()
{
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}
