#include "shell/frm3user.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/program_settings_values.h"
#include "core/startup_tables.h"
#include "core/window_placement.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "filters/sign_filter.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"
#include "shell/fixture_settings_frame.h"
#include "shell/frm3main.h"
#include "shell/main_menu_bar.h"
#include "shell/general_settings_keys.h"
#include "shell/more_settings_frame.h"
#include "shell/new_tip_settings_frame.h"
#include "shell/printer_settings_frame.h"
#include "shell/program_settings.h"
#include "shell/settings_bettype_frame.h"
#include "shell/settings_controls.h"
#include "shell/window_registry.h"
#include "widgets/control_tags.h"
#include "widgets/screen_fit.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace shell::generalsettings;

namespace {

const QString kFrage = QStringLiteral("Sollen die Eingaben/Änderungen gespeichert werden?");
const QString kFrageTitel = QStringLiteral("Speicherungsabfrage");

} // namespace

frm3User::frm3User(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3User"));
    buildUi();
    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    betType_->showFlag();
    // Controls without a hint of their own show the texts beside them; check boxes show
    // theirs under the mouse too.
    widgets::tagControlsFromCaptions(this);
    widgets::showCheckBoxHintsOnHover(this);
    QSize groesse = findChild<QWidget*>(QStringLiteral("picInhalt"))->sizeHint() + QSize(24, 24);
    if (const QScreen* bildschirm = screen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size() - QSize(16, 48));
    resize(groesse);
}

void frm3User::buildUi()
{
    // With the desktop's fonts the frames need about twice the window's fixed size, so they
    // are shown on pages, whole frames each (frameTipp's lower half on a page of its own),
    // with the four buttons below. A scroll area keeps the buttons reachable on a screen
    // smaller than 1280 x 800.
    auto* inhalt = new QWidget(this);
    inhalt->setObjectName(QStringLiteral("picInhalt"));
    auto* haupt = new QVBoxLayout(inhalt);
    tabSeiten_ = shell::settingsui::named(new QTabWidget(inhalt), QStringLiteral("tabSeiten"));
    haupt->addWidget(tabSeiten_, 1);
    auto seite = [this](const QString& title) {
        auto* w = new QWidget(tabSeiten_);
        auto* l = new QVBoxLayout(w);
        tabSeiten_->addTab(w, title);
        return l;
    };
    QVBoxLayout* links = seite(QStringLiteral("Land/Wettart, Drucker"));
    QVBoxLayout* spielplan = seite(QStringLiteral("Spielpläne/Prognosen"));
    QVBoxLayout* rechts = seite(QStringLiteral("Tipp-Neuanlage/Filter"));
    QVBoxLayout* weitere = seite(QStringLiteral("Zufallskürzung, Diverses, Grafik"));
    betType_ = new shell::SettingsBetTypeFrame(this);
    links->addWidget(betType_);
    printer_ = new shell::PrinterSettingsFrame(this);
    links->addWidget(printer_);
    links->addStretch(1);
    fixture_ = new shell::FixtureSettingsFrame(this);
    spielplan->addWidget(fixture_);
    spielplan->addStretch(1);
    tip_ = new shell::NewTipSettingsFrame(this, zk_);
    rechts->addWidget(tip_);
    rechts->addStretch(1);
    // frameTipp's lower half: random reduction, miscellany, menu look.
    more_ = new shell::MoreSettingsFrame(this, zk_);
    weitere->addWidget(more_);
    weitere->addStretch(1);
    haupt->addWidget(buildButtons(this));
    auto* aussen = widgets::scrollingContent(this, inhalt);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->itemAt(0)->widget()->setObjectName(QStringLiteral("scrollInhalt"));

    printer_->setNumberingTextSource([this] { return tip_->initials(); });
    connect(betType_, &shell::SettingsBetTypeFrame::betTypeChosen, this, [this](const QString& sPfad) {
        // Switched to once this window has closed (asking first about unsaved inputs).
        if (!closeAllowed())
            return;
        if (auto* main = qobject_cast<frm3Main*>(widgets::mainWindow()))
            main->MAIN_Wettart_Wechseln(sPfad);
    });
    connect(more_, &shell::MoreSettingsFrame::menuLookChanged, this, [this](bool logGroesse) {
        USER_Menüdarstellung_Anwenden();
        if (logGroesse)
            ANZEIGE_Form_Positionieren(this);
    });
}

// The four buttons below the pages.
QWidget* frm3User::buildButtons(QWidget* parent)
{
    using shell::settingsui::button;
    auto* frameWechsel = shell::settingsui::named(new widgets::Frame(QString(), parent), QStringLiteral("frameWechsel"));
    auto* lk = new QHBoxLayout(frameWechsel);
    auto* cmdStandard = button(frameWechsel, QStringLiteral("cmdStandard"), QStringLiteral("Standardwerte einsetzen"));
    auto* cmdUserIniSpeichern = button(frameWechsel, QStringLiteral("cmdUserIniSpeichern"), QStringLiteral("&Einstellungen speichern"));
    auto* cmdTippscheinParameter = button(frameWechsel, QStringLiteral("cmdTippscheinParameter"), QStringLiteral("Einstellungen Tippscheindruck"));
    auto* cmdBeenden = button(frameWechsel, QStringLiteral("cmdBeenden"), QStringLiteral("Schli&eßen"));
    for (QPushButton* b : {cmdStandard, cmdUserIniSpeichern, cmdTippscheinParameter, cmdBeenden})
        lk->addWidget(b);
    // The settings file as the user finds it on this system.
    // "Speichern der Eingaben/Änderungen (Datei: KelvoraIII.INI im \INI-Verzeichnis)" and "Standardwerte einsetzen (Datei: KelvoraIII.INI im \INI-Verzeichnis)": the hints name the file's real path.
    const QString iniFile = QStringLiteral(" (Datei: ") + platform::displayPath(g_MAIN_sProgrammIni) + u')';
    widgets::setTag(cmdUserIniSpeichern, QStringLiteral("0,Speichern der Eingaben/Änderungen") + iniFile);
    widgets::setTag(cmdStandard, QStringLiteral("0,Standardwerte einsetzen") + iniFile);
    shell::settingsui::hint(cmdBeenden, "Programm beenden - Rückkehr ins Menü");
    // Leads on to the slip parameters only where that window exists: closing the settings
    // for a window that cannot open would leave the user nowhere.
    cmdTippscheinParameter->setEnabled(g_WETTART_logTippscheindruck && windowExists(QStringLiteral("frm3Scheinparameter")));

    connect(cmdStandard, &QPushButton::clicked, this, &frm3User::standardClicked);
    connect(cmdUserIniSpeichern, &QPushButton::clicked, this, &frm3User::saveClicked);
    connect(cmdTippscheinParameter, &QPushButton::clicked, this, [this] {
        if (closeAllowed())
            openRegisteredWindow(QStringLiteral("frm3Scheinparameter"));
    });
    connect(cmdBeenden, &QPushButton::clicked, this, &frm3User::closeAllowed);
    return frameWechsel;
}

void frm3User::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frm3User::Form_Activate()
{
    g_MAIN_sFormName = QStringLiteral("frm3User");
    g_MAIN_sFensterKZ = QStringLiteral("KV");
    g_MAIN_sFensterTitel = QStringLiteral("Generelle Einstellungen - KelvoraIII.INI");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel);
    betType_->showBetType();
    USER_Einstellungen_Einlesen();
    USER_Wettartenliste_Aufbauen();
    savedInputState_ = currentInputState();
    showPage(tip_->txtInitialen());
    tip_->txtInitialen()->setFocus();
}

void frm3User::showPage(QWidget* control)
{
    for (int i = 0; i < tabSeiten_->count(); ++i)
        if (tabSeiten_->widget(i)->isAncestorOf(control))
            tabSeiten_->setCurrentIndex(i);
}

// Keyed by control, not by position: showing a page or raising the bet-type list reorders
// the window's widgets, and that is no change of the inputs.
InputState frm3User::currentInputState()
{
    InputState stand = captureInputState(this);
    stand.insert(QStringLiteral("gridWettarten/ausgeblendet"), {USER_FUNC_sAusgeblendeteWettarten()});
    return stand;
}

void frm3User::readFrom(const QString& P)
{
    // Every option group starts empty, so that a group whose keys are all off shows none.
    for (auto* o : findChildren<QRadioButton*>()) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    betType_->showFederalState(g_WETTART_logDeutsch ? MAIN_FUNC_sAktuellesBundesland() : shell::SettingsBetTypeFrame::noFederalState());
    for (const Key& k : keys()) {
        if (k.kind != Kind::Special)
            readKey(this, k, P);
        else
            readSpecialKey(QString::fromUtf8(k.control), QString::fromUtf8(k.section), QString::fromUtf8(k.key), P);
    }
    more_->settleSymbols();
    printer_->settleNumbering();
}

void frm3User::readSpecialKey(const QString& c, const QString& sSek, const QString& sKey, const QString& P)
{
    if (c.startsWith(QLatin1String("txtDrucker"))) {
        // A stored name beginning with "Hier" counts as unset.
        QString s = INI_FUNC_sGetString(sSek, sKey, platform::defaultPrinterName(), P);
        if (s.left(4) == QLatin1String("Hier"))
            s = platform::defaultPrinterName();
        findChild<QComboBox*>(c)->setCurrentText(s);
    } else if (c == QLatin1String("txtInitialen")) {
        tip_->showInitials(INI_FUNC_sGetString(sSek, sKey, QStringLiteral("INITIALEN"), P));
    } else if (c == QLatin1String("optBevorzugtesBasissystem")) {
        tip_->showBaseSystem(INI_FUNC_iGetInteger(sSek, sKey, 1, P),
                             INI_FUNC_iGetInteger(sSek, QStringLiteral("Bevorzugter Garantierang"), 1, P));
    } else if (c == QLatin1String("optBevorzugtePrognArt")) {
        g_USER_iBevorzugtePrognoseart = INI_FUNC_iGetInteger(sSek, sKey, 0, P);
        tip_->showPredictionKind(g_USER_iBevorzugtePrognoseart);
    } else if (c == QLatin1String("txtBevorzugtePrognTab")) {
        tip_->showPredictionTable(INI_FUNC_iGetInteger(sSek, sKey, 1, P));
    } else if (c == QLatin1String("optZKBrevalonKriterium")) {
        g_ZK_iWPKuerzungsziel = INI_FUNC_iGetInteger(sSek, sKey, 0, P);
        more_->showReductionGoal(g_ZK_iWPKuerzungsziel);
    } else if (c == QLatin1String("zkParameter")) {
        ZK_WP_Parameter_Einlesen(zk_);
    } else if (c == QLatin1String("txtFontsize")) {
        more_->showFontSize(INI_FUNC_iGetInteger(sSek, sKey, 12, P));
    }
}

void frm3User::USER_Einstellungen_Einlesen() { readFrom(g_MAIN_sProgrammIni); }

void frm3User::USER_Einstellungen_Schreiben()
{
    const QString& P = g_MAIN_sProgrammIni;
    if (!g_WETTART_logDeutsch) {
        g_DRUCKEN_iAktBundesland = 0;
    } else {
        g_DRUCKEN_iAktBundesland = YV_FUNC_iBundeslandNr(betType_->federalState());
        betType_->showFederalState(g_DRUCKEN_sBundesland[g_DRUCKEN_iAktBundesland]);
    }
    if (!g_WETTART_sUserIni.isEmpty())
        INI_SetInteger(QStringLiteral("TIPPSCHEIN-DRUCK"), QStringLiteral("Aktuelles Bundesland NR"), g_DRUCKEN_iAktBundesland, g_WETTART_sUserIni);
    {
        IniWriteBatch batch;
        for (const Key& k : keys()) {
            if (k.kind != Kind::Special)
                writeKey(this, k, P);
            else
                writeSpecialKey(QString::fromUtf8(k.control), QString::fromUtf8(k.section), QString::fromUtf8(k.key), P);
        }
    }
    savedInputState_ = currentInputState();
    g_FILTERKONTROLLE_logDeaktiviert = fixture_->filterControlOff();
    g_FILTERUNG_logErfolgBeiBlockende = fixture_->successAtBlockEnd();
    USER_Bevorzugte_Einstellungen_Einlesen();
}

void frm3User::writeSpecialKey(const QString& c, const QString& sSek, const QString& sKey, const QString& P)
{
    if (c.startsWith(QLatin1String("txtDrucker"))) {
        INI_SetString(sSek, sKey, findChild<QComboBox*>(c)->currentText(), P);
    } else if (c == QLatin1String("gridWettarten")) {
        const QString sListe = USER_FUNC_sAusgeblendeteWettarten();
        if (sListe.isEmpty())
            iniDeleteKey(sSek, sKey, P);
        else
            INI_SetString(sSek, sKey, sListe, P);
    } else if (c == QLatin1String("txtInitialen")) {
        INI_SetString(sSek, sKey, tip_->initials(), P);
    } else if (c == QLatin1String("optBevorzugtesBasissystem")) {
        INI_SetInteger(sSek, sKey, tip_->baseSystem(), P);
    } else if (c == QLatin1String("txtBevorzugterGarantieRang")) {
        INI_SetInteger(sSek, sKey, tip_->guaranteeRank(), P);
    } else if (c == QLatin1String("optBevorzugtePrognArt")) {
        INI_SetInteger(sSek, sKey, g_USER_iBevorzugtePrognoseart, P);
    } else if (c == QLatin1String("txtBevorzugtePrognTab")) {
        INI_SetInteger(sSek, sKey, tip_->predictionTable(), P);
    } else if (c == QLatin1String("optZKBrevalonKriterium")) {
        INI_SetString(sSek, sKey, QString::number(g_ZK_iWPKuerzungsziel), P);
    } else if (c == QLatin1String("zkParameter")) {
        ZK_WP_Parameter_Schreiben(zk_);
    } else if (c == QLatin1String("txtFontsize")) {
        INI_SetInteger(sSek, sKey, more_->fontSize(), P);
    }
}

bool frm3User::USER_FUNC_logSchliessenErlaubt()
{
    if (tip_->initialsMissing()) {
        QStringList z{QString(), QStringLiteral("Geben Sie Ihre Initialen oder ein Kurzwort ein. Das ist eine"),
                      QStringLiteral("Individualisierungs-Maßnahme u.a. beim Vorschlag neuer Tippnamen.")};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Initialen eingeben!"));
        showPage(tip_->txtInitialen());
        tip_->txtInitialen()->setFocus();
        return false;
    }
    if (currentInputState() == savedInputState_)
        return true;
    const int iAntwort = yvMsgBoxText(kFrage, vbYesNoCancel, kFrageTitel);
    if (iAntwort == vbCancel)
        return false;
    if (iAntwort == vbYes)
        USER_Einstellungen_Schreiben();
    return true;
}

void frm3User::USER_Wettartenliste_Aufbauen() { fixture_->fillBetTypeList(); }

bool frm3User::isBetTypeListExpanded() const { return fixture_->isBetTypeListExpanded(); }

void frm3User::USER_Wettartenliste_Umschalten(bool logAuf) { fixture_->expandBetTypeList(logAuf); }

QString frm3User::USER_FUNC_sAusgeblendeteWettarten() const { return fixture_ ? fixture_->hiddenBetTypes() : QString(); }

void frm3User::USER_Menüdarstellung_Anwenden()
{
    frm3Main* frm = theMainWindow();
    if (!frm)
        return;
    frm->coolbar()->setEnabled(true);
    const shell::MenuLook m = more_->menuLook();
    frm->MAIN_ToogleCoolbar(m.iFarbe, m.iSchrift, m.logFett, m.iGroesse, true);
}

void frm3User::standardClicked()
{
    if (yvMsgBoxText(QStringLiteral("Sollen die Standard-Einstellungen eingesetzt werden?"), vbYesNo | vbDefaultButton2,
                     QStringLiteral("Zurücksetzen auf die Standardwerte")) != vbYes)
        return;
    // The defaults are what the reader gives for a file that does not exist; nothing is written.
    // The INI layer gives every file the extension ".INI", so the empty file is
    // "KelvoraIII.TMP.INI", a name no other part of the program uses.
    const QString sIni = g_MAIN_sProgrammIni;
    QString sLeer = sIni;
    sLeer.replace(QStringLiteral(".INI"), QStringLiteral(".TMP"));
    sLeer += QStringLiteral(".INI");
    g_MAIN_sProgrammIni = sLeer;
    readFrom(sLeer);
    API_FUNC_logDateien_Loeschen(sLeer);
    g_MAIN_sProgrammIni = sIni;
}

// The click is the user's answer already: asking whether to save would only ask again.
void frm3User::saveClicked()
{
    USER_Einstellungen_Schreiben();
    // Told in the status bar: an explicit save asks and shows nothing in the user's way.
    core::setStatusPanelText(2, QStringLiteral("Gespeichert: "));
    // Feedback after the save, on purpose: the status bar says where the settings went.
    core::setStatusPanelText(3, QStringLiteral("Einstellungen gespeichert in ") + platform::displayPath(g_MAIN_sProgrammIni));
}

bool frm3User::closeAllowed()
{
    if (!USER_FUNC_logSchliessenErlaubt())
        return false;
    closing_ = true;
    close();
    return true;
}

void frm3User::closeEvent(QCloseEvent* event)
{
    if (!closing_ && !USER_FUNC_logSchliessenErlaubt()) {
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
    QDialog::closeEvent(event);
}
