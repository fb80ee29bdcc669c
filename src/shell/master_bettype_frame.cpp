// The "Wettart" frame of the bet type's master data.
#include "shell/master_bettype_frame.h"

#include "core/bettype_values.h"
#include "core/flags.h"
#include "core/utilities.h"
#include "shell/settings_controls.h"
#include "shell/window_registry.h"
#include "widgets/control_tags.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace shell::settingsui;

namespace shell {

MasterBetTypeFrame::MasterBetTypeFrame(QWidget* parent) : QGroupBox(QStringLiteral("Wettart"), parent)
{
    setObjectName(QStringLiteral("frameWettart"));
    auto* lw = new QHBoxLayout(this);
    cmdWettartDatei_ = button(this, QStringLiteral("cmdWettartDatei"), QString());
    txtLand_ = masterBox(this, QStringLiteral("txtLand"), 30);
    txtLandKZ_ = masterBox(this, QStringLiteral("txtLandKZ"), 2);
    txtSpieleProTipp_ = masterBox(this, QStringLiteral("txtSpieleProTipp"), 2);
    // The boxes are for display; their values come from showBetType, and the getters below read
    // them back.
    for (auto* t : {txtLand_, txtLandKZ_, txtSpieleProTipp_})
        t->setReadOnly(true);
    cmdWettartNeu_ = button(this, QStringLiteral("cmdWettartNeu"), QStringLiteral("&Neue Wettart anlegen"));
    widgets::setTag(cmdWettartNeu_, QStringLiteral("0,Neue Wettart anlegen"));
    Image1_ = named(new QLabel(this), QStringLiteral("Image1"));
    lw->addWidget(cmdWettartDatei_);
    lw->addWidget(txtLand_);
    lw->addWidget(txtLandKZ_);
    lw->addWidget(new QLabel(QStringLiteral("Landescode"), this));
    lw->addWidget(txtSpieleProTipp_);
    lw->addWidget(new QLabel(QStringLiteral("Anzahl Spiele"), this));
    lw->addWidget(cmdWettartNeu_);
    lw->addWidget(Image1_);
    lw->addStretch(1);
    // Passes the click on as a signal; the frame opens no window itself.
    connect(cmdWettartNeu_, &QPushButton::clicked, this, &MasterBetTypeFrame::newBetTypeWanted);
    // Starts enabled if the registry knows the window for a new bet type. A later allowNewBetType
    // overwrites this state without asking the registry again.
    cmdWettartNeu_->setEnabled(windowExists(QStringLiteral("frm3WettartAnlegen")));
}

// Takes the country code from the global at the moment of the call. showBetType does not refresh
// the flag, so a change of bet type needs both calls.
void MasterBetTypeFrame::showFlag() { Image1_->setPixmap(core::flagIcon(flagNumber(g_WETTART_sLandKZ)).pixmap(32, 32)); }

void MasterBetTypeFrame::showBetType()
{
    txtLandKZ_->setText(g_WETTART_sLandKZ);
    // Pads to two digits: 9 games show as "09", 13 as "13". gamesPerTip turns "09" back into 9,
    // since toInt reads it as decimal.
    txtSpieleProTipp_->setText(QString::number(g_WETTART_iAnzSpiele).rightJustified(2, QLatin1Char('0')));
    txtLand_->setText(g_WETTART_sLandname);
    cmdWettartDatei_->setText(YV_FUNC_sDateiname(g_WETTART_sWettartIni));
}

void MasterBetTypeFrame::allowNewBetType(bool logErlaubt) { cmdWettartNeu_->setEnabled(logErlaubt); }

// Reads the box and not g_WETTART_sLandKZ, so a change of the global shows here after the next
// showBetType.
QString MasterBetTypeFrame::countryCode() const { return txtLandKZ_->text(); }

QString MasterBetTypeFrame::countryName() const { return txtLand_->text(); }

// An empty box gives 0.
int MasterBetTypeFrame::gamesPerTip() const { return txtSpieleProTipp_->text().toInt(); }

} // namespace shell
