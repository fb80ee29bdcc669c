// The lower half of the tip settings in the general settings.
#include "shell/more_settings_frame.h"

#include "core/program_settings_values.h"
#include "shell/settings_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace shell::settingsui;

namespace shell {

// Builds the frame from top to bottom, since the helpers append to the layout in the order of the
// calls. zk is filled with pointers to the new controls but not kept, so the methods below cannot
// reach those fields. The signals are connected last, when the control arrays and pointers they
// use are filled.
MoreSettingsFrame::MoreSettingsFrame(QWidget* parent, reductions::ZkParameterControls& zk) : widgets::Frame(QString(), parent)
{
    setObjectName(QStringLiteral("frameTippWeitere"));
    auto* lt = new QVBoxLayout(this);
    lt->setSpacing(3);
    buildStops(lt, zk);
    heading(lt, QStringLiteral("Diverse Einstellungen"), this);
    // The numbers are the indexes in the control array, not positions; settleSymbols relies on 1
    // being A-B-C and 2 being G-A-Ü.
    options(lt, this, optGrundtippSymbole_, "optGrundtippSymbole", QStringLiteral("Grundtipp-Symbole:"), {{1, "A-B-C"}, {2, "G-A-Ü"}});
    lt->addWidget(new QLabel(QStringLiteral("(A/G=Grundtipp  B/A=Ausweichtipp  C/Ü=Überraschung)"), this));
    check(lt, this, "chkKV3MehrfachStart", QStringLiteral("Mehrfach-Starts von KelvoraIII zulassen   (ACHTUNG: Es können Dateikonflikte entstehen!!!)"));
    check(lt, this, "chkToolTippsAnzeigen",
          QStringLiteral("Tooltipps anzeigen (Hilfetexte die angezeigt werden, wenn man mit der Maus über die Felder fährt)"));
    chkWQRundung_ = check(lt, this, "chkWQRundung",
                          QStringLiteral("WQ: p-Werte u.Quoten bei Prognosen mit Amtl.Tdz./Prozenten mit max. Dezimalstellen berechnen"));
    hint(chkWQRundung_, "ON: Die WQ- Berechnungen erfolgen ohne interne Begrenzungen auf sonst 2 Dezimalstellen (exaktere Werte)");
    heading(lt, QStringLiteral("Grafische Einstellungen"), this);
    options(lt, this, optButtonSize_, "optButtonSize", QStringLiteral("Größe der Schalter im Menü:"),
            {{0, "klein"}, {1, "mittel"}, {2, "groß"}, {3, "maximal"}});
    auto* r = row(lt);
    r->addWidget(new QLabel(QStringLiteral("Menü-Beschriftung:"), this));
    chkFettschrift_ = check(r, this, "chkFettschrift", QStringLiteral("Fettschrift"));
    txtFontsize_ = field(r, this, "txtFontsize", QString(), QStringLiteral("Schriftgröße"), 2);
    wholeNumber(txtFontsize_, 8, 14);
    // Blue stands first but has index 1, green has 0; menuLook adds 1 and so gets 2 for blue and 1
    // for green.
    options(r, this, optCoolbarColor_, "optCoolbarColor", QStringLiteral("Hintergrund:"), {{1, "blau"}, {0, "grün"}});
    buildHidden(zk);

    // clicked comes from the user and not from setChecked, so filling the frame with stored values
    // does not announce a changed look. The same holds for the colour and bold switches.
    for (const auto& [i, o] : optButtonSize_)
        connect(o.data(), &QRadioButton::clicked, this, [this] { emit menuLookChanged(true); });
    for (const auto& [i, o] : optCoolbarColor_)
        connect(o.data(), &QRadioButton::clicked, this, [this] { emit menuLookChanged(false); });
    connect(chkFettschrift_, &QCheckBox::clicked, this, [this] { emit menuLookChanged(false); });
    // textEdited is not sent for setText, so showFontSize stays silent. It does come with each
    // edit while typing, so a receiver may read a half-typed or empty size.
    connect(txtFontsize_, &QLineEdit::textEdited, this, [this] { emit menuLookChanged(false); });
}

// Creates the stop conditions in two columns side by side: passes and deviation on the left, the
// two time limits on the right. The pointers go into zk, which is how code outside this frame gets
// at the values.
void MoreSettingsFrame::buildStops(QVBoxLayout* lt, reductions::ZkParameterControls& zk)
{
    heading(lt, QStringLiteral("Zufallskürzung bei Wunschprozent-Vorgabe"), this);
    lt->addWidget(new QLabel(QStringLiteral("Abbruch bei Zufallskürzung mit Wunschprozenten, sobald irgendeine dieser Bedingungen eintrifft:"), this));
    auto* r = row(lt);
    auto* rb = new QVBoxLayout;
    r->addLayout(rb);
    zk.txtWPAnzDL = field(rb, this, "txtWPAnzDL", QString(), QStringLiteral("Anzahl Durchläufe (0=unbegrenzt)"), 6);
    wholeNumber(zk.txtWPAnzDL, 0, 999999);
    hint(zk.txtWPAnzDL, "Maximale Anzahl, wie oft versucht wird, die beste Verteilung zu finden (0=unbegrenzt)");
    zk.txtWPMinPrz = field(rb, this, "txtWPMinPrz", QString(), QStringLiteral("% Abweichung von gew. Verteilung"), 6);
    zk.txtWPMinPrz->setNumberFormat(QStringLiteral("0.00"));
    // The deviation is a percentage from 0 to 15, shown with two decimals.
    zk.txtWPMinPrz->setLimits(0, 15);
    hint(zk.txtWPMinPrz, "Bei Erreichung dieses Abweichung-Prozentsatzes wird abgebrochen");
    rb = new QVBoxLayout;
    r->addLayout(rb);
    // Checks the form of the text: up to two digits, an optional colon, up to two digits. "2:30",
    // "0230" and an empty text pass. One validator serves both time fields, and the frame owns it.
    const auto zeit = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}:?[0-9]{0,2}")), this);
    zk.txtWPMaxZeitGesamt = field(rb, this, "txtWPMaxZeitGesamt", QStringLiteral("Maximale Zeit hh:mm"), QStringLiteral("insgesamt ab Start"), 5);
    zk.txtWPMaxZeitFund = field(rb, this, "txtWPMaxZeitFund", QStringLiteral("Maximale Zeit hh:mm"), QStringLiteral("nach letztem Fund"), 5);
    zk.txtWPMaxZeitGesamt->setValidator(zeit);
    zk.txtWPMaxZeitFund->setValidator(zeit);
    hint(zk.txtWPMaxZeitGesamt, "Maximale Zeitdauer nach Start der Zufallskürzung (00:00 = unbegrenzt)");
    hint(zk.txtWPMaxZeitFund, "Maximale Zeitdauer nach Start der Zufallskürzung nach dem letzten Fund (00:00 = unbegrenzt)");
    options(lt, this, zk.optWPAbdeckungsbreite, "optWPAbdeckungsbreite", QStringLiteral("Zufallskürzung allgemein - Optimierung vornehmen:"),
            {{0, "nein"}, {1, "minimal"}, {2, "mittel"}, {3, "maximal"}});
}

// Hidden: stored values that pass through unchanged.
void MoreSettingsFrame::buildHidden(reductions::ZkParameterControls& zk)
{
    // This container is not added to the frame's layout and is hidden with its children, so it
    // takes no room; the controls still exist and can hold and return values through zk.
    auto* versteckt = named(new QWidget(this), QStringLiteral("picVersteckt"));
    versteckt->hide();
    auto* lv = new QVBoxLayout(versteckt);
    zk.txtInterneMinDIFF = field(lv, versteckt, "txtInterneMinDIFF", QStringLiteral("WP Interne Mindestdifferenz"), QString(), 2);
    zk.txtInterneGewichtung = field(lv, versteckt, "txtInterneGewichtung", QStringLiteral("WP Interne Gewichtung"), QString(), 8);
    zk.txtInterneGewichtung->setNumberFormat(QStringLiteral("0.0###"));
    options(lv, versteckt, optZKBrevalonKriterium_, "optZKBrevalonKriterium", QStringLiteral("Kriterium:"), {{0, "Abwei."}, {1, "Abdeck"}});
    hint(optZKBrevalonKriterium_(0), "Das Ziel ist die geringste Abweichung von den Wunschprozenten");
    hint(optZKBrevalonKriterium_(1), "Das Ziel ist die höhere Abdeckung bzgl. Rangtreffer");
    // A click writes the goal straight into the global. The index is copied by an init capture
    // because C++17 does not let a lambda capture a structured binding by its plain name.
    for (const auto& [i, o] : optZKBrevalonKriterium_)
        connect(o.data(), &QRadioButton::clicked, this, [i = i] { g_ZK_iWPKuerzungsziel = i; });
}

void MoreSettingsFrame::showReductionGoal(int iZiel)
{
    // A goal without a button leaves the choice as it was. setChecked sends no clicked, so
    // g_ZK_iWPKuerzungsziel is not written here.
    if (auto* o = optZKBrevalonKriterium_(iZiel))
        o->setChecked(true);
}

void MoreSettingsFrame::settleSymbols()
{
    // Acts when neither button is checked, so it has to run after the stored values are shown; a
    // choice already made stays.
    if (!optGrundtippSymbole_(1)->isChecked() && !optGrundtippSymbole_(2)->isChecked())
        optGrundtippSymbole_(2)->setChecked(true);
}

// Anything outside the range becomes 8 and not the nearest limit: 12 stays 12, while 7 and 20 both
// show as 8.
void MoreSettingsFrame::showFontSize(int iSchrift) { txtFontsize_->setText(QString::number(iSchrift < 8 || iSchrift > 14 ? 8 : iSchrift)); }

// An empty or non-numeric text gives 0, so the result can lie outside 8 to 14.
int MoreSettingsFrame::fontSize() const { return txtFontsize_->text().trimmed().toInt(); }

MenuLook MoreSettingsFrame::menuLook() const
{
    MenuLook m;
    // The second argument stands in when no button is checked: the colour then becomes 2, blue.
    m.iFarbe = 1 + selected(optCoolbarColor_, 1);
    // "mittel" has index 1 and gives 2; with no button checked, -1 gives the 0 that means no size
    // chosen.
    m.iGroesse = 1 + selected(optButtonSize_, -1);
    // Reads a decimal number and rounds it, so "11.5" would give 12, where fontSize gives 0 for
    // the same text.
    m.iSchrift = qRound(txtFontsize_->text().trimmed().toDouble());
    m.logFett = chkFettschrift_->isChecked();
    return m;
}

} // namespace shell
