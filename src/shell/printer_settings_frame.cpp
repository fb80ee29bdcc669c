// "Drucker-Einstellungen" of the general settings.
#include "shell/printer_settings_frame.h"

#include "platform/print_target.h"
#include "shell/settings_controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <tuple>

using namespace shell::settingsui;

namespace shell {

PrinterSettingsFrame::PrinterSettingsFrame(QWidget* parent) : widgets::Frame(QStringLiteral("Drucker-Einstellungen:"), parent)
{
    setObjectName(QStringLiteral("frameDrucker"));
    // Two columns: printers and notes on the left take the spare width, the numbering options on
    // the right keep their own.
    auto* ld = new QHBoxLayout(this);
    auto* ldl = new QVBoxLayout;
    ld->addLayout(ldl, 1);
    // The addresses of the two members go through the tuple, so one loop body creates both boxes
    // and stores them. They are editable, so a printer name outside the list can be entered too.
    for (auto [ptr, name, caption] : {std::tuple{&txtDruckerTippscheine_, "txtDruckerTippscheine", "Drucker Tippscheine"},
                                      std::tuple{&txtDruckerTipplisten_, "txtDruckerTipplisten", "Drucker Tipplisten"}}) {
        auto* rr = row(ldl);
        rr->addWidget(new QLabel(QString::fromUtf8(caption), this));
        *ptr = named(new QComboBox(this), QString::fromUtf8(name));
        (*ptr)->setEditable(true);
        rr->addWidget(*ptr, 1);
    }
    check(ldl, this, "chkHinweisVorProbedruck", QStringLiteral("Hinweis-Fenster vor dem Probedruck anzeigen"));
    check(ldl, this, "chkHinweisVorTippscheindruck", QStringLiteral("Hinweis-Fenster vor Tippschein-Druck anzeigen"));
    // Neither this field nor the two check boxes above have a member here.
    auto* txtScheindruckEndeSekunden = field(ldl, this, "txtScheindruckEndeSekunden", QString(),
                                             QStringLiteral("Wie viele Sekunden soll nach dem Ende des Seriendrucks der Hinweis angezeigt werden"), 2);
    wholeNumber(txtScheindruckEndeSekunden, 0, 99);
    auto* ldr = new QVBoxLayout;
    ld->addLayout(ldr);
    ldr->addWidget(new QLabel(QStringLiteral("Druck lfd. Nr. auf Tippscheine:"), this));
    // The three numbering options share one container, each followed by its field.
    auto* nummern = named(new QWidget(this), QStringLiteral("optDruckScheinNummerRahmen"));
    auto* ln = new QVBoxLayout(nummern);
    ln->setContentsMargins(0, 0, 0, 0);
    for (auto [i, text] : {std::pair{0, "keine Voreinstellung"}, std::pair{1, "Text vor Lfd.Nr:"}, std::pair{2, "Dateiname"}}) {
        auto* o = new widgets::OptionButton(QString::fromUtf8(text), nummern);
        o->setObjectName(QStringLiteral("optDruckScheinNummer") + QString::number(i));
        // The index 0 to 2 is the number of the numbering kind, which settleNumbering and
        // numberingChosen compare with.
        optDruckScheinNummer_.set(i, o);
        ln->addWidget(o);
        // Created inside the loop so that the layout places the text field directly below its
        // option. The field for option 2 follows after the loop for the same reason.
        if (i == 1) {
            txtScheinNr_ = named(new widgets::TextBox(nummern), QStringLiteral("txtScheinNr"));
            txtScheinNr_->setMaxLength(30);
            allowedCharacters(txtScheinNr_, 30, false);
            ln->addWidget(txtScheinNr_);
        }
    }
    txtMaxStellenDateiname_ = field(ln, nummern, "txtMaxStellenDateiname", QString(), QStringLiteral("Stellen"), 2);
    wholeNumber(txtMaxStellenDateiname_, 0, 40);
    ldr->addWidget(nummern);
    hint(optDruckScheinNummer_(2), "Empfohlene Voreinstellung: Andruck des Dateinamens, gefolgt von der lfd. Scheinnr.");
    // clicked comes from the user, not from setChecked, so reading the settings does not fill in
    // any proposals; settleNumbering has to be called afterwards.
    for (const auto& [i, o] : optDruckScheinNummer_)
        connect(o.data(), &QRadioButton::clicked, this, [this, i = i] { numberingChosen(i); });
    // The printers Qt knows and the program's PDF entry, which works without any printer.
    const QStringList drucker = platform::installedPrinters() << platform::pdfPrinterName();
    txtDruckerTippscheine_->addItems(drucker);
    txtDruckerTipplisten_->addItems(drucker);
}

// The function is stored and asked only when numbering by text is chosen, so it delivers the text
// valid at that moment.
void PrinterSettingsFrame::setNumberingTextSource(std::function<QString()> source) { numberingText_ = std::move(source); }

// Brings the fields into line with the checked option without proposing a text. The fallback -1
// matches neither field, so both are then closed and emptied.
void PrinterSettingsFrame::settleNumbering()
{
    const int iNr = selected(optDruckScheinNummer_, -1);
    txtScheinNr_->setEnabled(iNr == 1);
    txtMaxStellenDateiname_->setEnabled(iNr == 2);
    for (widgets::TextBox* t : {txtScheinNr_, txtMaxStellenDateiname_})
        if (!t->isEnabled())
            t->clear();
}

// Like settleNumbering, but after a click: the field of the chosen option is also filled if it is
// empty.
void PrinterSettingsFrame::numberingChosen(int i)
{
    txtScheinNr_->setEnabled(i == 1);
    txtMaxStellenDateiname_->setEnabled(i == 2);
    // Text already there is kept, so a second click on the same option does not overwrite it.
    // Without a source the field stays empty.
    if (i != 1)
        txtScheinNr_->clear();
    else if (txtScheinNr_->text().isEmpty() && numberingText_)
        txtScheinNr_->setText(numberingText_());
    // Leaving option 2 empties its field, so coming back to it proposes 30 again, which lies
    // within the allowed 0 to 40.
    if (i != 2)
        txtMaxStellenDateiname_->clear();
    else if (txtMaxStellenDateiname_->text().isEmpty())
        txtMaxStellenDateiname_->setText(QStringLiteral("30"));
}

} // namespace shell
