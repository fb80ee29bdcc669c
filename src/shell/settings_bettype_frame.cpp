// The current bet type in the general settings.
#include "shell/settings_bettype_frame.h"

#include "core/bettype_values.h"
#include "core/flags.h"
#include "core/startup_tables.h"
#include "shell/bettype_menu.h"
#include "shell/settings_controls.h"
#include "widgets/popup_menu.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace shell::settingsui;

namespace shell {

// Builds the controls without values. The owner fills them with showFlag and showBetType, and then
// calls showFederalState, because showBetType rebuilds the list of states and drops its selection.
SettingsBetTypeFrame::SettingsBetTypeFrame(QWidget* parent) : widgets::Frame(QStringLiteral("Aktuelles Land/Wettart"), parent)
{
    setObjectName(QStringLiteral("frameWettart"));
    auto* lw = new QHBoxLayout(this);
    auto* lwl = new QVBoxLayout;
    lw->addLayout(lwl, 1);
    txtLandName_ = field(lwl, this, "txtLandName", QStringLiteral("Land:"), QString(), 30);
    auto* r = row(lwl);
    txtLandKZ_ = named(new widgets::TextBox(this), QStringLiteral("txtLandKZ"));
    txtSpieleProTipp_ = named(new widgets::TextBox(this), QStringLiteral("txtSpieleProTipp"));
    // These three only display the loaded bet type; changing it goes through the button.
    for (auto* t : {txtLandName_, txtLandKZ_, txtSpieleProTipp_})
        t->setReadOnly(true);
    txtLandKZ_->setMaxLength(2);
    txtSpieleProTipp_->setMaxLength(2);
    txtLandKZ_->setMaximumWidth(40);
    txtSpieleProTipp_->setMaximumWidth(40);
    r->addWidget(txtLandKZ_);
    r->addWidget(new QLabel(QStringLiteral("Landescode"), this));
    r->addWidget(txtSpieleProTipp_);
    r->addWidget(new QLabel(QStringLiteral("Anzahl Spiele"), this));
    r = row(lwl);
    r->addWidget(new QLabel(QStringLiteral("Bundesland"), this));
    txtBundesland_ = named(new QComboBox(this), QStringLiteral("txtBundesland"));
    r->addWidget(txtBundesland_, 1);
    Image1_ = named(new QLabel(this), QStringLiteral("Image1"));
    lw->addWidget(Image1_);
    cmdWettartÖffnen_ = named(new QPushButton(QStringLiteral("Wettart wechseln"), this), QStringLiteral("cmdWettartÖffnen"));
    cmdWettartÖffnen_->setAutoDefault(false);
    lw->addWidget(cmdWettartÖffnen_);
    connect(cmdWettartÖffnen_, &QPushButton::clicked, this, &SettingsBetTypeFrame::offerBetTypes);
}

// Kept in one place so that callers can compare the result of federalState with the same text that
// showBetType puts into the list.
QString SettingsBetTypeFrame::noFederalState() { return QStringLiteral("<kein Bundesland>"); }

// Depends on the global country code and is not called by showBetType, so a change of bet type
// needs both calls.
void SettingsBetTypeFrame::showFlag() { Image1_->setPixmap(core::flagIcon(flagNumber(g_WETTART_sLandKZ)).pixmap(32, 32)); }

void SettingsBetTypeFrame::showBetType()
{
    txtLandKZ_->setText(g_WETTART_sLandKZ);
    txtSpieleProTipp_->setText(QString::number(g_WETTART_iAnzSpiele));
    txtLandName_->setText(g_WETTART_sLandname);
    // Clearing also removes the selection, and Qt then makes the first added entry current until
    // showFederalState picks another.
    txtBundesland_->clear();
    if (g_WETTART_logDeutsch) {
        txtBundesland_->setEnabled(true);
        // The names lie in slots 1 to 16 of the table, so list position 0 shows slot 1.
        for (int i = 1; i <= 16; ++i)
            txtBundesland_->addItem(g_DRUCKEN_sBundesland[i]);
    } else {
        txtBundesland_->setEnabled(false);
        txtBundesland_->addItem(noFederalState());
    }
}

// In a list that is not editable, Qt selects the entry with exactly this text and keeps the
// present one if there is none.
void SettingsBetTypeFrame::showFederalState(const QString& sBundesland) { txtBundesland_->setCurrentText(sBundesland); }

// Without a German bet type this is the placeholder text, not an empty string.
QString SettingsBetTypeFrame::federalState() const { return txtBundesland_->currentText(); }

// The other bet types, as the main window's menu lists them.
void SettingsBetTypeFrame::offerBetTypes()
{
    // Built anew at each click, so it shows the entries as they are at that moment.
    auto* menu = new widgets::PopupMenu(window());
    menu->setObjectName(QStringLiteral("mnuWettartÖffnen"));
    for (const shell::BetTypeEntry& e : shell::betTypeMenuEntries()) {
        // Copied because the handler runs when an entry is picked, long after the loop variable is
        // gone. It only emits the path; switching the bet type is left to the receiver.
        const QString sPfad = e.sPfad;
        QAction* a = menu->addItem(e.caption, this, [this, sPfad] { emit betTypeChosen(sPfad); });
        a->setIcon(core::flagIcon(flagNumber(e.sLandKZ)));
    }
    // A disabled line takes the place of an empty menu, so the click still gets an answer.
    if (menu->isEmpty())
        menu->addAction(QStringLiteral("Keine weitere Wettart vorhanden"))->setEnabled(false);
    // The lower left corner of the button in screen coordinates, so the menu drops down beneath
    // it.
    menu->popupOnce(cmdWettartÖffnen_->mapToGlobal(QPoint(0, cmdWettartÖffnen_->height())));
}

} // namespace shell
