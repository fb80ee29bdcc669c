// The "Wettart" frame of the bet type's user settings.
#include "shell/bettype_user_header.h"

#include "core/bettype_values.h"
#include "core/flags.h"
#include "core/ini_access.h"
#include "shell/settings_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace shell::settingsui;

namespace shell {

// Builds the frame as a single row, in which the order of the addWidget calls is the order from
// left to right. The country button, the bet type's fields and the flag get their content later
// from showBetType and showMarks.
BetTypeUserHeader::BetTypeUserHeader(QWidget* parent) : QGroupBox(QStringLiteral("Wettart"), parent)
{
    setObjectName(QStringLiteral("frameWettart"));
    auto* lw = new QHBoxLayout(this);
    cmdLand_ = button(this, QStringLiteral("cmdLand"), QString());
    lw->addWidget(cmdLand_);
    txtBezeichnung_ = userBox(this, QStringLiteral("txtBezeichnung"), 30);
    txtLandKZ_ = userBox(this, QStringLiteral("txtLandKZ"), 2);
    txtSpieleProTipp_ = userBox(this, QStringLiteral("txtSpieleProTipp"), 2);
    for (auto* t : {txtBezeichnung_, txtLandKZ_, txtSpieleProTipp_})
        t->setReadOnly(true);
    lw->addWidget(txtBezeichnung_);
    lw->addWidget(txtLandKZ_);
    lw->addWidget(new QLabel(QStringLiteral("Landescode"), this));
    lw->addWidget(txtSpieleProTipp_);
    lw->addWidget(new QLabel(QStringLiteral("Anzahl Spiele"), this));
    lblZwischenAblage_ = new QLabel(QStringLiteral("Begrenzung für Zwischenablage:"), this);
    lw->addWidget(lblZwischenAblage_);
    txtMaxTippsZwischenablage_ = userBox(this, QStringLiteral("txtMaxTippsZwischenablage"), 6);
    // The upper limit is the largest number that fits into the six characters of the box.
    txtMaxTippsZwischenablage_->setLimits(0, 999999);
    lw->addWidget(txtMaxTippsZwischenablage_);
    Image1_ = named(new QLabel(this), QStringLiteral("Image1"));
    lw->addWidget(Image1_);
    lw->addStretch(1);
}

// Reads the country code from the global, so the bet type must be set first. The label and its
// field are shown or hidden together; only the codes 1X and MB show them.
void BetTypeUserHeader::showMarks()
{
    Image1_->setPixmap(core::flagIcon(flagNumber(g_WETTART_sLandKZ)).pixmap(32, 32));
    const bool logZwischenablage = g_WETTART_sLandKZ == QLatin1String("1X") || g_WETTART_sLandKZ == QLatin1String("MB");
    lblZwischenAblage_->setVisible(logZwischenablage);
    txtMaxTippsZwischenablage_->setVisible(logZwischenablage);
}

void BetTypeUserHeader::showBetType()
{
    txtLandKZ_->setText(g_WETTART_sLandKZ);
    // The number of games is shown with two digits, so 9 appears as "09" and 13 as "13".
    txtSpieleProTipp_->setText(QString::number(g_WETTART_iAnzSpiele).rightJustified(2, QLatin1Char('0')));
    cmdLand_->setText(g_WETTART_sLandname);
    txtBezeichnung_->setText(INI_FUNC_sGetString(QStringLiteral("Wettart"), QStringLiteral("Bezeichnung"), QString(), g_WETTART_sWettartIni));
}

// An empty or non-numeric text gives 0, so the caller cannot tell it from an entered 0.
int BetTypeUserHeader::maxClipboardTips() const { return txtMaxTippsZwischenablage_->text().toInt(); }

void BetTypeUserHeader::showMaxClipboardTips(int iAnzahl) { txtMaxTippsZwischenablage_->setText(QString::number(iAnzahl)); }

} // namespace shell
