#include "shell/frm3user.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "shell/program_settings.h"
#include "shell/window_registry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStringList>
#include <QVBoxLayout>

namespace {

const QString kAllgemein = QStringLiteral("ALLGEMEIN");
const QString kInitialenText = QStringLiteral("Namensvorschlag Initialen-Text");
const QString kInitialenCheck = QStringLiteral("Namensvorschlag JJJJ-WW-INITIALEN");
const QString kABC = QStringLiteral("A-B-C");
const QString kGAUe = QStringLiteral("G-A-Ü");
const QString kFrage = QStringLiteral("Sollen die Eingaben/Änderungen gespeichert werden?");
const QString kFrageTitel = QStringLiteral("Speicherungsabfrage");

template <class T>
T* benannt(T* w, const char* name)
{
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

QLineEdit* nurLesen(const char* name, QWidget* parent)
{
    auto* e = benannt(new QLineEdit(parent), name);
    e->setReadOnly(true);
    return e;
}

} // namespace

frm3User::frm3User(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3User"));
    auto* haupt = new QGridLayout(this);

    frameWettart = benannt(new QGroupBox(QStringLiteral("Aktuelles Land/Wettart"), this), "frameWettart");
    auto* lw = new QHBoxLayout(frameWettart);
    lw->addWidget(new QLabel(QStringLiteral("Land:"), frameWettart));
    txtLandName = nurLesen("txtLandName", frameWettart);
    txtLandName->setMaxLength(30);
    lw->addWidget(txtLandName);
    txtLandKZ = nurLesen("txtLandKZ", frameWettart);
    txtLandKZ->setMaxLength(2);
    lw->addWidget(txtLandKZ);
    lw->addWidget(new QLabel(QStringLiteral("Landescode"), frameWettart));
    txtSpieleProTipp = nurLesen("txtSpieleProTipp", frameWettart);
    txtSpieleProTipp->setMaxLength(2);
    lw->addWidget(txtSpieleProTipp);
    lw->addWidget(new QLabel(QStringLiteral("Anzahl Spiele"), frameWettart));
    haupt->addWidget(frameWettart, 0, 0);

    frameTipp = benannt(new QGroupBox(this), "frameTipp");
    auto* lt = new QVBoxLayout(frameTipp);
    lt->addWidget(new QLabel(QStringLiteral("Einstellungen bei der Tipp-Neuanlage"), frameTipp));
    auto* zeile = new QHBoxLayout;
    chkInitialen = benannt(new QCheckBox(frameTipp), "chkInitialen");
    zeile->addWidget(chkInitialen);
    zeile->addWidget(new QLabel(QStringLiteral("JJJJ-WW-Text"), frameTipp));
    txtInitialen = benannt(new QLineEdit(frameTipp), "txtInitialen");
    txtInitialen->setMaxLength(15);
    txtInitialen->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\[\\]\\-'_0-9A-Za-z]{0,15}")), txtInitialen));
    txtInitialen->setProperty("Tag", QStringLiteral("0,Bei der Neuanlage soll ein Tippname aus: Veranstaltungsjahr-, -woche und einem Text (Initialen) vorgeschlagen werden"));
    connect(txtInitialen, &QLineEdit::textEdited, this, [this](const QString& s) {
        const int pos = txtInitialen->cursorPosition();
        txtInitialen->setText(s.toUpper());
        txtInitialen->setCursorPosition(pos);
    });
    zeile->addWidget(txtInitialen);
    zeile->addWidget(new QLabel(QStringLiteral("Namensvorschlag bei Tipp-Neuanlage: Veranstaltung + Kurzbez."), frameTipp));
    lt->addLayout(zeile);
    auto* symbole = new QHBoxLayout;
    symbole->addWidget(new QLabel(QStringLiteral("Grundtipp-Symbole:"), frameTipp));
    optGrundtippSymbole1 = benannt(new QRadioButton(QStringLiteral("A-B-C"), frameTipp), "optGrundtippSymbole1");
    optGrundtippSymbole2 = benannt(new QRadioButton(QStringLiteral("G-A-Ü"), frameTipp), "optGrundtippSymbole2");
    symbole->addWidget(optGrundtippSymbole1);
    symbole->addWidget(optGrundtippSymbole2);
    symbole->addWidget(new QLabel(QStringLiteral("(A/G=Grundtipp  B/A=Ausweichtipp  C/Ü=Überraschung)"), frameTipp));
    lt->addLayout(symbole);
    haupt->addWidget(frameTipp, 0, 1, 2, 1);

    auto* frameWechsel = benannt(new QGroupBox(this), "frameWechsel");
    auto* lk = new QHBoxLayout(frameWechsel);
    cmdStandard = benannt(new QPushButton(QStringLiteral("Standardwerte einsetzen"), frameWechsel), "cmdStandard");
    cmdUserIniSpeichern = benannt(new QPushButton(QStringLiteral("&Einstellungen speichern"), frameWechsel), "cmdUserIniSpeichern");
    cmdTippscheinParameter = benannt(new QPushButton(QStringLiteral("Einstellungen Tippscheindruck"), frameWechsel), "cmdTippscheinParameter");
    cmdBeenden = benannt(new QPushButton(QStringLiteral("Schli&eßen"), frameWechsel), "cmdBeenden");
    for (QPushButton* b : {cmdStandard, cmdUserIniSpeichern, cmdTippscheinParameter, cmdBeenden}) {
        b->setAutoDefault(false);
        lk->addWidget(b);
    }
    haupt->addWidget(frameWechsel, 2, 1);
    connect(cmdStandard, &QPushButton::clicked, this, &frm3User::cmdStandard_Click);
    connect(cmdUserIniSpeichern, &QPushButton::clicked, this, &frm3User::cmdUserIniSpeichern_Click);
    connect(cmdTippscheinParameter, &QPushButton::clicked, this, &frm3User::cmdTippscheinParameter_Click);
    connect(cmdBeenden, &QPushButton::clicked, this, &frm3User::cmdBeenden_Click);

    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    cmdTippscheinParameter->setEnabled(g_WETTART_logTippscheindruck);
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
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel, false);
    txtLandKZ->setText(g_WETTART_sLandKZ);
    txtSpieleProTipp->setText(QString::number(g_WETTART_iAnzSpiele));
    txtLandName->setText(g_WETTART_sLandname);
    USER_Einstellungen_Einlesen();
    m_sEingabenStand = YV_FUNC_sEingabenStand(this);
    txtInitialen->setFocus();
}

void frm3User::einlesenAus(const QString& P)
{
    chkInitialen->setChecked(INI_FUNC_iGetCheckBox(kAllgemein, kInitialenCheck, 1, P) != 0);
    txtInitialen->setText(INI_FUNC_sGetString(kAllgemein, kInitialenText, QStringLiteral("INITIALEN"), P).toUpper());
    // Each option from its own key, in key order: the last one that is on wins. A missing
    // key shows what the program uses (the reader takes A-B-C unless its key is off).
    const bool logABC = INI_FUNC_logGetBoolean(kAllgemein, kABC, true, P);
    const bool logGAUe = INI_FUNC_logGetBoolean(kAllgemein, kGAUe, !logABC, P);
    optGrundtippSymbole1->setChecked(logABC);
    if (logGAUe)
        optGrundtippSymbole2->setChecked(true);
}

void frm3User::USER_Einstellungen_Einlesen() { einlesenAus(g_MAIN_sProgrammIni); }

void frm3User::USER_Einstellungen_Schreiben()
{
    const QString& P = g_MAIN_sProgrammIni;
    {
        IniWriteBatch batch;
        INI_SetCheckBox(kAllgemein, kInitialenCheck, chkInitialen->isChecked() ? 1 : 0, P);
        INI_SetString(kAllgemein, kInitialenText, txtInitialen->text(), P);
        INI_SetBoolean(kAllgemein, kABC, optGrundtippSymbole1->isChecked(), P);
        INI_SetBoolean(kAllgemein, kGAUe, optGrundtippSymbole2->isChecked(), P);
    }
    m_sEingabenStand = YV_FUNC_sEingabenStand(this);
    USER_Bevorzugte_Einstellungen_Einlesen();
}

bool frm3User::USER_FUNC_logSchliessenErlaubt()
{
    if (txtInitialen->text() == QLatin1String("INITIALEN")) {
        QStringList z{QString(), QStringLiteral("Geben Sie Ihre Initialen oder ein Kurzwort ein. Das ist eine"),
                      QStringLiteral("Individualisierungs-Maßnahme u.a. beim Vorschlag neuer Tippnamen.")};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Initialen eingeben!"));
        txtInitialen->setFocus();
        return false;
    }
    if (YV_FUNC_sEingabenStand(this) == m_sEingabenStand)
        return true;
    const int iAntwort = yvMsgBoxText(kFrage, vbYesNoCancel, kFrageTitel);
    if (iAntwort == vbCancel)
        return false;
    if (iAntwort == vbYes)
        USER_Einstellungen_Schreiben();
    return true;
}

void frm3User::cmdStandard_Click()
{
    if (yvMsgBoxText(QStringLiteral("Sollen die Standard-Einstellungen eingesetzt werden?"), vbYesNo,
                     QStringLiteral("Zurücksetzen auf die Standardwerte")) != vbYes)
        return;
    // The defaults are what the reader gives for a file that does not exist; nothing is written.
    QString sLeer = g_MAIN_sProgrammIni;
    sLeer.replace(QStringLiteral(".INI"), QStringLiteral(".TMP"));
    einlesenAus(sLeer + QStringLiteral(".STANDARD"));
}

void frm3User::cmdUserIniSpeichern_Click()
{
    if (yvMsgBoxText(kFrage, vbYesNo, kFrageTitel) == vbYes)
        USER_Einstellungen_Schreiben();
}

void frm3User::cmdBeenden_Click()
{
    if (!USER_FUNC_logSchliessenErlaubt())
        return;
    m_logSchliessen = true;
    close();
}

void frm3User::cmdTippscheinParameter_Click()
{
    if (!USER_FUNC_logSchliessenErlaubt())
        return;
    m_logSchliessen = true;
    close();
    MAIN_Fenster_Oeffnen(QStringLiteral("frm3Scheinparameter"));
}

void frm3User::closeEvent(QCloseEvent* event)
{
    if (!m_logSchliessen && !USER_FUNC_logSchliessenErlaubt()) {
        event->ignore();
        return;
    }
    m_logSchliessen = true;
    event->accept();
    QDialog::closeEvent(event);
}
