/*
 * Builds three panels for slip printing: choice of federal state and layout, printer settings, and
 * fine-tuning of the print position. The panels store nothing permanently: their owner pushes
 * values in through setters, reads them back through getters and reacts to the emitted signals.
 * Clicks, typing and arrow keys are turned into those signals, while loading is kept quiet in the
 * printer panel by a flag and for combo boxes by signal blockers. Setters that only tick an option
 * raise no click signal, so an owner may call them from its own handlers. Layout and step options
 * are numbered from 1 to 4, lottery options from 0 to 5.
 */
#include "printing/slip_settings_panels.h"

#include "core/message_box.h"
#include "core/startup_tables.h"
#include "platform/clock.h"
#include "printing/slip_panel_controls.h"
#include "widgets/text_box.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>


namespace printing {

// ---------------------------------------------------------------- state and layout

SlipLayoutPanel::SlipLayoutPanel(QWidget* parent)
    : widgets::Frame(QStringLiteral("Auswahl Bundesland/Tippschein-Layout"), parent),
      txtLandName(namedControl(new widgets::TextBox(this), QStringLiteral("txtLandName"), QStringLiteral("Land, für den diese Druckereinstellung gilt"))),
      txtLandKZ(namedControl(new widgets::TextBox(this), QStringLiteral("txtLandKZ"), QStringLiteral("Zweistelliger Landescode  (kann hier nicht geändert werden)"))),
      txtSpieleProTipp(namedControl(new widgets::TextBox(this), QStringLiteral("txtSpieleProTipp"),
                                       QStringLiteral("Anzahl der Spiele in dieser Wettart  (kann hier nicht geändert werden)"))),
      txtBundesland(namedControl(new QComboBox(this), QStringLiteral("txtBundesland"), QStringLiteral("Bundesland (nur in Deutschland relevant)"))),
      cmdZurücksetzen(namedControl(new QPushButton(QStringLiteral("Verwerfen"), this), QStringLiteral("cmdZurücksetzen"),
                                      QStringLiteral("Alle bisherigen Eingaben können auf den letzten Speicherzustand zurückgesetzt werden"))),
      cmdInfoTippscheine(namedControl(new QPushButton(QStringLiteral("?"), this), QStringLiteral("cmdInfoTippscheine"), QString()))
{
    setObjectName(QStringLiteral("frameWettart"));
    // These three fields only display the bet type; showBetType fills them, and the user cannot
    // type into them.
    for (widgets::TextBox* t : {txtLandName, txtLandKZ, txtSpieleProTipp})
        t->setEnabled(false);
    txtLandKZ->setUnitText(QStringLiteral("Landcode"));
    txtSpieleProTipp->setUnitText(QStringLiteral("Anz. Spiele"));
    setTitledTip(txtBundesland, QStringLiteral("Bundesland auswählen"));
    // The box must be editable before its line edit is connected further down, because lineEdit()
    // returns null for a box that is not editable. It also lets setState show a name that is not
    // in the list.
    txtBundesland->setEditable(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(txtLandName, 0, 0, 1, 2);
    grid->addWidget(txtLandKZ, 0, 2);
    grid->addWidget(txtSpieleProTipp, 0, 3);
    grid->setVerticalSpacing(2);
    grid->addWidget(txtBundesland, 1, 0, 1, 3);
    // The group makes the four layout options exclude each other, so setLayout only has to tick
    // the new one.
    auto* group = new QButtonGroup(this);
    // The arrays are indexed by the layout number itself, so slots 1 to 4 are filled here and slot
    // 0 is not used. Methods that take a layout number rely on this.
    for (int n = 1; n <= 4; ++n) {
        optSpielscheinLayout[std::size_t(n)] = namedControl(new widgets::OptionButton(QStringLiteral("Tippschein Layout #%1").arg(n), this),
                                                               QStringLiteral("optSpielscheinLayout_%1").arg(n),
                                                               QStringLiteral("Das Layout Nr. %1 für dieses Land kann geladen werden").arg(n));
        group->addButton(optSpielscheinLayout[std::size_t(n)]);
        txtLayoutBezeichnung[std::size_t(n)] = namedControl(new widgets::TextBox(this), QStringLiteral("txtLayoutBezeichnung_%1").arg(n),
                                                               n == 2 ? QStringLiteral("Bezeichnung für dieses Layout, z.B. Name des Druckers")
                                                                      : QStringLiteral("Bezeichnung für dieses Layout"));
        // The tooltip under its title keeps the plain text for every layout.
        txtLayoutBezeichnung[std::size_t(n)]->setToolTip(QStringLiteral("Drucklayout #%1\nBezeichnung für dieses Layout").arg(n));
        txtLayoutBezeichnung[std::size_t(n)]->setProperty(core::kOwnToolTipProperty, true);
        // The limit also applies to text set by code: a longer text passed to setLabel is cut to
        // 50 characters.
        txtLayoutBezeichnung[std::size_t(n)]->setMaxLength(50);
        txtLayoutBezeichnung[std::size_t(n)]->setPlaceholderText(QStringLiteral("<nicht angelegt>"));
        // Room for the placeholder of an unused layout, not only its start.
        txtLayoutBezeichnung[std::size_t(n)]->setMinimumWidth(
            txtLayoutBezeichnung[std::size_t(n)]->fontMetrics().horizontalAdvance(QStringLiteral("<nicht angelegt>")) + 16);
        cmdSpeichern[std::size_t(n)] = namedControl(new QPushButton(QStringLiteral("Speichern"), this), QStringLiteral("cmdSpeichern_%1").arg(n),
                                                       QStringLiteral("Speichern der Druck-Einstellungen für dieses Layout"));
        // Rows 0 and 1 hold the bet type and the state box, so layout n goes to row 1 + n: layout
        // 1 to row 2, layout 4 to row 5.
        grid->addWidget(optSpielscheinLayout[std::size_t(n)], 1 + n, 0);
        grid->addWidget(txtLayoutBezeichnung[std::size_t(n)], 1 + n, 1, 1, 2);
        grid->addWidget(cmdSpeichern[std::size_t(n)], 1 + n, 3);
        // clicked comes from the user only, not from setChecked, so setLayout can tick an option
        // without sending layoutChosen back to the caller.
        connect(optSpielscheinLayout[std::size_t(n)], &QRadioButton::clicked, this, [this, n] { emit layoutChosen(n); });
        // changed_ is read at the moment of the click, not when connecting. The receiver thereby
        // learns which of the two captions from showSaveState the button had: true for
        // "Speichern", false for "Standard".
        connect(cmdSpeichern[std::size_t(n)], &QPushButton::clicked, this, [this] { emit saveClicked(changed_); });
        // The signal carries no layout number. None is needed as long as showSaveState has run,
        // since it leaves just the label of the current layout enabled.
        connect(txtLayoutBezeichnung[std::size_t(n)], &QLineEdit::editingFinished, this, &SlipLayoutPanel::labelLeft);
    }
    grid->addWidget(cmdZurücksetzen, 1, 3);
    grid->addWidget(cmdInfoTippscheine, 0, 4);
    cmdInfoTippscheine->setAccessibleName(QStringLiteral("Informationen"));
    fitQuestionMark(cmdInfoTippscheine);
    // Stays hidden until the owner asks for it with showInfoButton.
    cmdInfoTippscheine->hide();
    connect(cmdInfoTippscheine, &QPushButton::clicked, this, &SlipLayoutPanel::infoClicked);
    // A pick from the list and the end of typing both lead to stateChosen, so a receiver may get
    // the same name more than once and has to cope with that.
    connect(txtBundesland, &QComboBox::activated, this, [this] { emit stateChosen(txtBundesland->currentText()); });
    connect(txtBundesland->lineEdit(), &QLineEdit::editingFinished, this, [this] { emit stateChosen(txtBundesland->currentText()); });
    connect(cmdZurücksetzen, &QPushButton::clicked, this, &SlipLayoutPanel::resetClicked);
}

void SlipLayoutPanel::showInfoButton(bool on) { cmdInfoTippscheine->setVisible(on); }

// Fills the display fields for one bet type. It enables the state box by country alone, while
// showSaveState also takes unsaved changes into account; the later call of the two wins, so
// showSaveState belongs after this one when changes are pending.
void SlipLayoutPanel::showBetType(const QString& country, const QString& cc, int games, bool german)
{
    txtLandName->setText(country);
    txtLandKZ->setText(cc);
    txtSpieleProTipp->setText(QString::number(games));
    // The code and the count stand whole beside their units.
    for (widgets::TextBox* box : {txtLandKZ, txtSpieleProTipp})
        box->setMinimumWidth(box->widthFor(box->text(), box->unitText()));
    txtBundesland->setEnabled(german);
    setTitle(german ? QStringLiteral("Auswahl Bundesland/Tippschein-Layout") : QStringLiteral("Auswahl Tippschein-Layout"));
}

// Replaces the whole list and with it the text shown before, so the wanted state has to be set
// with setState afterwards. The blocker mutes the box's change signals until the function returns.
void SlipLayoutPanel::setStates(const QStringList& names)
{
    const QSignalBlocker quiet(txtBundesland);
    txtBundesland->clear();
    txtBundesland->addItems(names);
}

void SlipLayoutPanel::setState(const QString& name)
{
    const QSignalBlocker quiet(txtBundesland);
    // In an editable box this writes the text as it is, even if the list has no such entry.
    txtBundesland->setCurrentText(name);
}

QString SlipLayoutPanel::stateText() const { return txtBundesland->currentText(); }

void SlipLayoutPanel::setLayout(int n)
{
    // Any other number leaves the present choice as it is, so a caller may pass a number that
    // stands for no layout.
    if (n >= 1 && n <= 4)
        optSpielscheinLayout[std::size_t(n)]->setChecked(true);
}

// Unlike setLayout, this and label() do not check n: it must be 1 to 4, the slots filled by the
// constructor. Setting the text does not raise labelLeft, because editingFinished comes only from
// user input.
void SlipLayoutPanel::setLabel(int n, const QString& text) { txtLayoutBezeichnung[std::size_t(n)]->setText(text); }
QString SlipLayoutPanel::label(int n) const { return txtLayoutBezeichnung[std::size_t(n)]->text(); }

// Locks the panel to the current layout while there are unsaved changes. With changed = true and
// current = 2, only option 2 can be chosen, its button reads "Speichern", the state box is locked
// and "Verwerfen" appears. With changed = false all four options are open again and button 2 reads
// "Standard". A current outside 1 to 4 leaves every label disabled and every save button hidden.
void SlipLayoutPanel::showSaveState(bool changed, int current, bool german)
{
    // Kept for the save buttons, which pass it on with saveClicked.
    changed_ = changed;
    for (int n = 1; n <= 4; ++n) {
        const bool mine = n == current;
        optSpielscheinLayout[std::size_t(n)]->setEnabled(mine || !changed);
        txtLayoutBezeichnung[std::size_t(n)]->setEnabled(mine);
        cmdSpeichern[std::size_t(n)]->setVisible(mine);
        if (mine)
            cmdSpeichern[std::size_t(n)]->setText(changed ? QStringLiteral("Speichern") : QStringLiteral("Standard"));
    }
    txtBundesland->setEnabled(german && !changed);
    cmdZurücksetzen->setVisible(changed);
}

// Hides the save button of the current layout until the next showSaveState call, which makes it
// visible again. Numbers outside 1 to 4 are ignored.
void SlipLayoutPanel::hideMarker(int current)
{
    if (current >= 1 && current <= 4)
        cmdSpeichern[std::size_t(current)]->setVisible(false);
}

// ---------------------------------------------------------------- print settings

SlipPrinterPanel::SlipPrinterPanel(SlipWindow window, QWidget* parent)
    : widgets::Frame(QStringLiteral("Druckereinstellungen"), parent),
      txtScheindrucker(namedControl(new QComboBox(this), QStringLiteral("txtScheindrucker"), QStringLiteral("Name des Druckers"))),
      lblMaxVor(new QLabel(this)),
      txtMaxDruckTippsJeSchein(namedNumber(this, QStringLiteral("txtMaxDruckTippsJeSchein"),
                                              window == SlipWindow::Print
                                                  ? QStringLiteral("Auf den Tippschein sollen maximal so viele Tippreihen gedruckt werden")
                                                  : QStringLiteral("Auf einen Tippschein sollen max. so viele Tippreihen gedruckt werden"),
                                              1, 12)),
      lblMaxNach(new QLabel(this)),
      optEinzugWaagerecht(namedControl(new widgets::OptionButton(QStringLiteral("waagerecht")), QStringLiteral("optEinzugWaagerecht"),
                                          QStringLiteral("Die Tippscheine werden mit der längeren Seite an den Drucker angelegt"))),
      optEinzugSenkrecht(namedControl(new widgets::OptionButton(QStringLiteral("senkrecht")), QStringLiteral("optEinzugSenkrecht"),
                                         QStringLiteral("Die Tippscheine werden mit der schmäleren Seite an den Drucker angelegt"))),
      chkDruckSpiegeln(namedControl(new widgets::CheckBox(QStringLiteral("um 180 Grad drehen")), QStringLiteral("chkDruckSpiegeln"),
                                       QStringLiteral("Die Scheine werden andersherum angelegt (untere Seite bzw. rechte Seite)"))),
      optEinzugLinks(namedControl(new widgets::OptionButton(QStringLiteral("am Rand")), QStringLiteral("optEinzugLinks"),
                                     QStringLiteral("Die Tippscheine werden am linken Druckerrand angelegt"))),
      optEinzugMitte(namedControl(new widgets::OptionButton(QStringLiteral("mittig")), QStringLiteral("optEinzugMitte"),
                                     QStringLiteral("Die Tippscheine werden in der Druckermitte angelegt"))),
      chkScheinNrDrucken(namedControl(new widgets::CheckBox(QStringLiteral("Lfd.Nr. && Text:")), QStringLiteral("chkScheinNrDrucken"),
                                         window == SlipWindow::Print ? QStringLiteral("Ob die Scheinnummer angedruckt werden soll oder nicht (empfehlenswert)")
                                                                     : QStringLiteral("Ob die Scheinnummer angedruckt werden soll oder nicht"))),
      txtScheinNr(namedControl(new widgets::TextBox(this), QStringLiteral("txtScheinNr"), QStringLiteral("Text, der vor der Scheinnummer andruckt werden soll"))),
      chkScheinNrInRot(namedControl(new widgets::CheckBox(QStringLiteral("Scheinnr. in roter Farbe")), QStringLiteral("chkScheinNrInRot"),
                                       QStringLiteral("Soll bei Farbdruckern die Scheinnummer in Farbe angedruckt werden"))),
      txtKreuzleGrösse(namedNumber(this, QStringLiteral("txtKreuzleGrösse"), QStringLiteral("Wie groß soll das Kreuz sein (Standard 8)"), 6, 16)),
      txtIntervallSekunden(namedNumber(this, QStringLiteral("txtIntervallSekunden"), QStringLiteral("Mindestpause zwischen dem Druck zweier Tippscheine"), 0, 99)),
      txtIntervallScheine(namedNumber(this, QStringLiteral("txtIntervallScheine"),
                                         QStringLiteral("Nach wie vielen gedruckten Tippscheinen soll eine Unterbrechung mit Abfrage stattfinden (0=keine)"), 0, 99))
{
    setObjectName(QStringLiteral("frameDruckereinstellungen"));
    setTitledTip(txtScheindrucker, QStringLiteral("Druckerauswahl"));
    setTitledTip(txtMaxDruckTippsJeSchein, QStringLiteral("Zu druckende Tippfelder"));
    setTitledTip(txtScheinNr, QStringLiteral("Text auf Tippschein"));
    // Being editable, the box can show a stored printer name that is missing from the list given
    // to setPrinters.
    txtScheindrucker->setEditable(true);
    txtIntervallSekunden->setUnitText(QStringLiteral("Sek,"));
    txtIntervallScheine->setUnitText(QStringLiteral("Scheinen"));
    // Two halves side by side keep the panel low: printer, rows and lotteries on the left,
    // feed, slip number, cross size, pauses and step on the right.
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("Drucker"), this), 0, 0);
    grid->addWidget(txtScheindrucker, 0, 1, 1, 2);
    grid->addWidget(lblMaxVor, 1, 0);
    grid->addWidget(txtMaxDruckTippsJeSchein, 1, 1);
    grid->addWidget(lblMaxNach, 1, 2);

    // Index i runs in pairs: i / 2 is the lottery, an even i is "Ja" and an odd one "Nein". For i
    // = 3 that gives "optSuper6Nein" in row 2 + 1 = 3 and column 1 + 1 = 2. logZusatzJa and
    // lotteryDefaultClicked use the same order, so it must not be changed here alone.
    const char* names[6] = {"optSpiel77Ja", "optSpiel77Nein", "optSuper6Ja", "optSuper6Nein", "optGlücksspiraleJa", "optGlücksspiraleNein"};
    const char16_t* lotteries[3] = {u"Spiel 77:", u"Super 6:", u"Glückssp:"};
    const char16_t* hintNames[3] = {u"Spiel77", u"Super6", u"Glücksspirale"};
    for (int i = 0; i < 6; ++i) {
        // Each option toggles its mark alone, so the two of a pair are no exclusive group.
        auto* o = new widgets::OptionButton(i % 2 == 0 ? QStringLiteral("Ja") : QStringLiteral("Nein"), this);
        // All six options have the panel as parent, so with the default auto-exclusion only one
        // tick would be possible across all three lotteries.
        o->setAutoExclusive(false);
        QString lottery = QString::fromUtf16(hintNames[i / 2]);
        // Super 6 "JA" is worded differently in the two windows (the print window's with two blanks).
        if (i == 2)
            lottery = window == SlipWindow::Print ? QStringLiteral("Super6 ") : QStringLiteral("Super 6");
        // The object names contain an umlaut, so the bytes are read as UTF-8 and not as Latin-1.
        namedControl(o, QString::fromUtf8(names[i]), QStringLiteral("Gewünschte Voreinstellung für %1 ist %2").arg(lottery, i % 2 == 0 ? u"JA" : u"NEIN"));
        optZusatz[std::size_t(i)] = o;
        if (i % 2 == 0)
            grid->addWidget(new QLabel(QString::fromUtf16(lotteries[i / 2]), this), 2 + i / 2, 0);
        grid->addWidget(o, 2 + i / 2, 1 + i % 2);
        // The click does not emit changed(). A receiver that wants to keep a pair consistent can
        // write the marks back with setLotteryDefaults, which raises no further click.
        connect(o, &QRadioButton::clicked, this, [this, i] { emit lotteryDefaultClicked(i); });
    }
    // Radio buttons exclude each other among siblings of one parent. Placing the feed direction
    // and the feed position in two separate widgets gives two independent pairs; in a common
    // parent, choosing "am Rand" would untick "waagerecht". The options are created without a
    // parent and get one when they are added to these layouts.
    auto* pic1 = new QWidget(this);
    auto* pic1Row = new QHBoxLayout(pic1);
    pic1Row->setContentsMargins(0, 0, 0, 0);
    pic1Row->addWidget(optEinzugWaagerecht);
    pic1Row->addWidget(optEinzugSenkrecht);
    pic1Row->addWidget(chkDruckSpiegeln);
    auto* pic2 = new QWidget(this);
    auto* pic2Row = new QHBoxLayout(pic2);
    pic2Row->setContentsMargins(0, 0, 0, 0);
    pic2Row->addWidget(optEinzugLinks);
    pic2Row->addWidget(optEinzugMitte);
    grid->addWidget(new QLabel(QStringLiteral("Zufuhr"), this), 0, 3);
    grid->addWidget(pic1, 0, 4, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Einzug"), this), 1, 3);
    grid->addWidget(pic2, 1, 4, 1, 3);
    grid->addWidget(chkScheinNrDrucken, 2, 3);
    grid->addWidget(txtScheinNr, 2, 4, 1, 2);
    grid->addWidget(chkScheinNrInRot, 2, 6);
    grid->addWidget(new QLabel(QStringLiteral("X-Größe"), this), 3, 3);
    grid->addWidget(txtKreuzleGrösse, 3, 4);
    grid->addWidget(new QLabel(QStringLiteral("Intervall"), this), 4, 3);
    grid->addWidget(txtIntervallSekunden, 4, 4);
    grid->addWidget(new QLabel(QStringLiteral("Pause nach jew."), this), 4, 5);
    grid->addWidget(txtIntervallScheine, 4, 6);
    auto* steps = new QHBoxLayout;
    // The slip-printing window names the step in 1/100 mm between its two labels; the layout
    // window puts one label before the bare numbers.
    const bool printWindow = window == SlipWindow::Print;
    steps->addWidget(new QLabel(printWindow ? QStringLiteral("Schrittweite:") : QStringLiteral("Pfeile & Counter"), this));
    const char16_t* stepCaptions[4] = {u" 1", u" 2", u" 5", u"10"};
    const char16_t* printStepCaptions[4] = {u"  1/100", u"  2/100", u"  5/100", u"10/100"};
    const char16_t* stepHints[4] = {u"1er", u"2er", u"5er", u"10er"};
    // A group of its own keeps the steps exclusive among themselves and independent of the other
    // options on the panel.
    auto* stepGroup = new QButtonGroup(this);
    // k counts from 1 like iSchrittweiteIndex, while the caption arrays start at 0, hence k - 1.
    // For k = 3 the print window shows "  5/100" and the layout window " 5".
    for (int k = 1; k <= 4; ++k) {
        auto* o = namedControl(new widgets::OptionButton(QString::fromUtf16((printWindow ? printStepCaptions : stepCaptions)[k - 1]), this), QStringLiteral("optSchrittweite_%1").arg(k),
                                  QStringLiteral("Bei Klick auf die Schalter hoch/tief wird im %1-Schritt weitergezählt").arg(QString::fromUtf16(stepHints[k - 1])));
        optSchrittweite[std::size_t(k)] = o;
        stepGroup->addButton(o);
        steps->addWidget(o);
        // The option is already ticked when clicked arrives, so step() returns the new width.
        // stepChosen goes out before changed(), so a receiver of changed() can count on the new
        // step having been announced.
        connect(o, &QRadioButton::clicked, this, [this] {
            emit stepChosen(step());
            emit changed();
        });
    }
    if (printWindow)
        steps->addWidget(new QLabel(QStringLiteral("Pfeiltasten & Counter"), this));
    grid->addLayout(steps, 5, 0, 1, 7);

    // textChanged also fires when code sets a text, so without the loading_ check every
    // setSettings call would look like input by the user. The lambda is copied into each
    // connection and reads the flag anew each time.
    auto notify = [this] {
        if (!loading_)
            emit changed();
    };
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{optEinzugWaagerecht, optEinzugSenkrecht, optEinzugLinks, optEinzugMitte,
                                                                     chkDruckSpiegeln, chkScheinNrInRot})
        connect(b, &QAbstractButton::clicked, this, notify);
    for (widgets::TextBox* t : {txtKreuzleGrösse, txtIntervallSekunden, txtIntervallScheine})
        connect(t, &QLineEdit::textChanged, this, notify);
    connect(txtScheindrucker, &QComboBox::currentTextChanged, this, notify);
    connect(txtScheinNr, &QLineEdit::textChanged, this, notify);
    // Unticking discards the text and the red option, and ticking again does not bring them back.
    // If there was a text, clear() already raises changed() through notify, so changed() can
    // arrive once before slipNumberTicked and once after it.
    connect(chkScheinNrDrucken, &QAbstractButton::clicked, this, [this](bool on) {
        chkScheinNrInRot->setEnabled(on);
        txtScheinNr->setEnabled(on);
        if (!on) {
            chkScheinNrInRot->setChecked(false);
            txtScheinNr->clear();
        }
        emit slipNumberTicked(on);
        emit changed();
    });
    // Needed for the up and down keys, which eventFilter handles for this field.
    txtMaxDruckTippsJeSchein->installEventFilter(this);
    // The number rules run first, so that the labels and the signal are based on the field as it
    // stands afterwards. This field is not wired to notify: typed input is reported by
    // rowsPerSlipChanged alone, without changed().
    connect(txtMaxDruckTippsJeSchein, &QLineEdit::editingFinished, this, [this] {
        txtMaxDruckTippsJeSchein->applyNumberRules();
        showRowsText();
        emit rowsPerSlipChanged(rowsPerSlip());
    });
}

// Turns the up and down keys in the rows field into steps of one between 1 and fields_. With
// fields_ = 12 and 12 shown, the up key proposes 13 and the text stays; rowsPerSlipStepped and
// changed() are sent all the same, so a receiver should read rowsPerSlip() and not count steps
// itself.
bool SlipPrinterPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtMaxDruckTippsJeSchein && event->type() == QEvent::KeyPress) {
        // The cast is valid only because the type was checked for KeyPress just above.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const bool up = key == Qt::Key_Up;
            const int proposed = int(txtMaxDruckTippsJeSchein->value()) + (up ? 1 : -1);
            if (proposed >= 1 && proposed <= fields_) {
                txtMaxDruckTippsJeSchein->setText(QString::number(proposed));
                showRowsText();
            }
            // A held key repeats; the pause keeps the recount of every step visible.
            platform::pause(250);
            emit rowsPerSlipStepped(up);
            emit changed();
            // The key counts as handled here and does not reach the text box, which could
            // otherwise react to it as well.
            return true;
        }
    }
    return widgets::Frame::eventFilter(watched, event);
}

void SlipPrinterPanel::focusPrinter() { txtScheindrucker->setFocus(); }

// Exchanges the list but keeps the shown name, even one that is not in the new list. The name has
// to be read before clear(), which empties the edit text too. The blocker prevents the exchange
// from being reported as changed().
void SlipPrinterPanel::setPrinters(const QStringList& names)
{
    const QSignalBlocker quiet(txtScheindrucker);
    const QString shown = txtScheindrucker->currentText();
    txtScheindrucker->clear();
    txtScheindrucker->addItems(names);
    txtScheindrucker->setCurrentText(shown);
}

// Loads a complete set of settings without emitting changed(). stepChosen and
// lotteryDefaultClicked stay silent too, since ticking by code is no click; an owner that needs
// the new step width has to ask step().
void SlipPrinterPanel::setSettings(const SlipPrintSettings& st, int fields)
{
    loading_ = true;
    // Zero or a negative count falls back to 12. This also guarantees an upper bound of at least
    // 1, which std::clamp needs here and in rowsPerSlip().
    fields_ = fields > 0 ? fields : 12;
    txtScheindrucker->setCurrentText(st.sScheindrucker);
    txtMaxDruckTippsJeSchein->setLimits(1, fields_);
    // A stored value of 0 or less means as many rows as there are fields. With fields_ = 10, a
    // stored 0 gives 10, 14 is cut to 10 and 3 stays 3.
    txtMaxDruckTippsJeSchein->setText(QString::number(std::clamp(st.iMaxDruckTippsJeSchein > 0 ? st.iMaxDruckTippsJeSchein : fields_, 1, fields_)));
    // The labels are built from the field and fields_, so this has to follow both assignments.
    showRowsText();
    setLotteryDefaults(st.logZusatzJa);
    optEinzugWaagerecht->setChecked(st.logEinzugWaagerecht);
    // The second option of each feed pair is derived from the first. logEinzugSenkrecht and
    // logEinzugMitte of the given settings are not read, so contradictory flags cannot tick both
    // or neither.
    optEinzugSenkrecht->setChecked(!st.logEinzugWaagerecht);
    chkDruckSpiegeln->setValue(st.iDruckSpiegeln);
    optEinzugLinks->setChecked(st.logEinzugLinks);
    optEinzugMitte->setChecked(!st.logEinzugLinks);
    chkScheinNrDrucken->setValue(st.iScheinNrDrucken);
    txtScheinNr->setText(st.sScheinNrText);
    chkScheinNrInRot->setValue(st.iScheinNrRot);
    // The dependent fields are locked as in the click handler, but their content is kept: a stored
    // text stays visible in the disabled field.
    txtScheinNr->setEnabled(st.iScheinNrDrucken != 0);
    chkScheinNrInRot->setEnabled(st.iScheinNrDrucken != 0);
    txtKreuzleGrösse->setText(st.sKreuzleGroesse);
    txtIntervallSekunden->setText(st.sIntervallSekunden);
    txtIntervallScheine->setText(st.sIntervallScheine);
    // An index out of range picks the nearest option, 0 becoming 1 and 9 becoming 4, so one step
    // is ticked after every load.
    optSchrittweite[std::size_t(std::clamp(st.iSchrittweiteIndex, 1, 4))]->setChecked(true);
    // Must be reached on every path: if loading_ stayed true, notify would swallow all later
    // input.
    loading_ = false;
}

// Collects the present input, saved or not. The row count comes back clamped and ticks come back
// as 1 or 0, while cross size and pauses are passed on as the text in their fields.
SlipPrintSettings SlipPrinterPanel::settings() const
{
    SlipPrintSettings st;
    st.sScheindrucker = txtScheindrucker->currentText();
    st.iMaxDruckTippsJeSchein = rowsPerSlip();
    for (int i = 0; i < 6; ++i)
        st.logZusatzJa[std::size_t(i)] = optZusatz[std::size_t(i)]->isChecked();
    st.logEinzugWaagerecht = optEinzugWaagerecht->isChecked();
    st.logEinzugSenkrecht = optEinzugSenkrecht->isChecked();
    st.iDruckSpiegeln = chkDruckSpiegeln->isChecked() ? 1 : 0;
    st.logEinzugLinks = optEinzugLinks->isChecked();
    st.logEinzugMitte = optEinzugMitte->isChecked();
    st.sScheinNrText = txtScheinNr->text();
    st.iScheinNrDrucken = chkScheinNrDrucken->isChecked() ? 1 : 0;
    st.iScheinNrRot = chkScheinNrInRot->isChecked() ? 1 : 0;
    st.sKreuzleGroesse = txtKreuzleGrösse->text();
    st.sIntervallSekunden = txtIntervallSekunden->text();
    st.sIntervallScheine = txtIntervallScheine->text();
    // If no step is ticked, the index keeps the default of SlipPrintSettings.
    for (int k = 1; k <= 4; ++k)
        if (optSchrittweite[std::size_t(k)]->isChecked())
            st.iSchrittweiteIndex = k;
    return st;
}

// Limits the result only and leaves the text in the field alone: with fields_ = 12, a field
// showing 15 counts as 12. Callers therefore get a usable number even in the middle of typing.
int SlipPrinterPanel::rowsPerSlip() const { return std::clamp(int(txtMaxDruckTippsJeSchein->value()), 1, fields_); }

// Ticks exactly the given marks, including both or neither of a pair, since the options do not
// exclude each other.
void SlipPrinterPanel::setLotteryDefaults(const LotteryMarks& marks)
{
    for (int i = 0; i < 6; ++i)
        optZusatz[std::size_t(i)]->setChecked(marks[std::size_t(i)]);
}

// Runs outside the loading state, so a text that differs from the present one is reported as
// changed().
void SlipPrinterPanel::setSlipNumberText(const QString& text) { txtScheinNr->setText(text); }

// Condenses input into one string, so that two states can be compared with a single comparison.
// Flags appear as 1 or 0; lottery marks with only the first and fourth set read "1;0;0;1;0;0". The
// order of the parts must stay fixed, or strings taken at different times would no longer match.
QString SlipPrinterPanel::inputState() const
{
    const SlipPrintSettings st = settings();
    QStringList v{st.sScheindrucker, QString::number(st.iMaxDruckTippsJeSchein)};
    for (bool b : st.logZusatzJa)
        v << QString::number(b);
    v << QString::number(st.logEinzugWaagerecht) << QString::number(st.iDruckSpiegeln) << QString::number(st.logEinzugLinks)
      << QString::number(st.iScheinNrDrucken) << QString::number(st.iScheinNrRot) << st.sKreuzleGroesse << st.sIntervallSekunden
      << st.sIntervallScheine << QString::number(st.iSchrittweiteIndex);
    return v.join(QLatin1Char(';'));
}

// Returns the step width from the table, not the option number.
int SlipPrinterPanel::step() const
{
    for (int k = 1; k <= 4; ++k)
        if (optSchrittweite[std::size_t(k)]->isChecked())
            return g_SCHEINDRUCK_iSchrittweite[std::size_t(k)];
    // No step is ticked between construction and the first setSettings call; a width of 5 applies
    // then.
    return 5;
}

// Refreshes the wording on both sides of the rows field. It has to be called after each change of
// the row count or of fields_, because nothing triggers it automatically.
void SlipPrinterPanel::showRowsText()
{
    const AroundText t = rowsPerSlipText(rowsPerSlip(), fields_);
    lblMaxVor->setText(t.before);
    lblMaxNach->setText(t.after);
}

// ---------------------------------------------------------------- fine-tuning

SlipFineTuningPanel::SlipFineTuningPanel(QWidget* parent)
    : widgets::Frame(QStringLiteral("Feinjustierungen"), parent),
      optStart(namedControl(new widgets::OptionButton(QStringLiteral("Startposition verschieben")), QStringLiteral("optFeinjustierung_1"),
                               QStringLiteral("Möglichkeit, den Druckbeginn zu verschieben"))),
      optAusdehnung(namedControl(new widgets::OptionButton(QStringLiteral("Gesamte Ausdehnung")), QStringLiteral("optFeinjustierung_2"),
                                    QStringLiteral("Möglichkeit, den Druckbereich auszudehnen oder zu schrumpfen"))),
      txtKorrekturAbstandOben(namedNumber(this, QStringLiteral("txtKorrekturAbstandOben"),
                                             QStringLiteral("Der Abstand vom oberen Scheinrand bis zum ersten Kästchen kann erhöht oder verringert werden"), -29700, 29700)),
      txtKorrekturAbstandLinks(namedNumber(this, QStringLiteral("txtKorrekturAbstandLinks"),
                                              QStringLiteral("Der Abstand vom linken Scheinrand bis zum ersten Kästchen kann erhöht oder verringert werden"), -29700, 29700)),
      txtKorrekturHöhe(namedNumber(this, QStringLiteral("txtKorrekturHöhe"),
                                      QStringLiteral("Die Strecke zwischen dem obersten und untersten Tippkennzeichen kann gedehnt/geschrumpft werden"), -29700, 29700)),
      txtKorrekturBreite(namedNumber(this, QStringLiteral("txtKorrekturBreite"),
                                        QStringLiteral("Die Strecke zwischen dem am weiten links und rechts gedruckten Tippkennzeichen kann gedehnt/geschrumpft werden"),
                                        -29700, 29700)),
      imgSafeOpen(namedControl(new QPushButton(QStringLiteral("Übernehmen"), this), QStringLiteral("imgSafeOpen"), QString())),
      imgSafeClose(namedControl(new QLabel(QStringLiteral("gespeichert"), this), QStringLiteral("imgSafeClose"), QString())),
      cmdProbedruck(namedControl(new QPushButton(QStringLiteral("Probedruck"), this), QStringLiteral("cmdProbedruck"),
                                    QStringLiteral("Probedruck - die Feinjustierungswerte werden dabei temporär berücksichtigt"))),
      cmdInfoProbedruck(namedControl(new QPushButton(QStringLiteral("?"), this), QStringLiteral("cmdInfoProbedruck"),
                                        QStringLiteral("Information zu den Feinjustierungen"))),
      cmdWechselEinstellungen(namedControl(new QPushButton(QStringLiteral("Druckparameter"), this), QStringLiteral("cmdWechselEinstellungen"),
                                              QStringLiteral("Wechsel zum Programm mit der Einstellung der Druckparameter")))
{
    setObjectName(QStringLiteral("frameFeinjustierungen"));
    setTitledTip(txtKorrekturAbstandOben, QStringLiteral("Startposition oben verschieben"));
    setTitledTip(txtKorrekturAbstandLinks, QStringLiteral("Startposition links verschieben"));
    setTitledTip(txtKorrekturHöhe, QStringLiteral("Ausdehnung senkrecht"));
    setTitledTip(txtKorrekturBreite, QStringLiteral("Ausdehnung waagerecht"));
    optStart->setChecked(true);
    // eventFilter ticks one mode and relies on this group to untick the other.
    auto* modes = new QButtonGroup(this);
    modes->addButton(optStart);
    modes->addButton(optAusdehnung);
    // A value of 150 therefore means 1.5 mm, and the limits of 29700 correspond to 297 mm in
    // either direction.
    txtKorrekturAbstandOben->setUnitText(QStringLiteral("1/100 mm"));
    txtKorrekturAbstandLinks->setUnitText(QStringLiteral("1/100 mm"));
    txtKorrekturHöhe->setUnitText(QStringLiteral("Strecke Sp. 1-13"));
    txtKorrekturBreite->setUnitText(QStringLiteral("Strecke Tipp 1-12"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(optStart, 0, 0, 1, 2);
    grid->addWidget(optAusdehnung, 0, 2, 1, 2);
    const std::pair<const char16_t*, widgets::TextBox*> fields[] = {
        {u"Oben", txtKorrekturAbstandOben}, {u"Links", txtKorrekturAbstandLinks}, {u"Höhe", txtKorrekturHöhe}, {u"Breite", txtKorrekturBreite}};
    // Fills the grid column by column: top and left go to rows 1 and 2 in columns 0 and 1, height
    // and width to the same rows in columns 2 and 3. For i = 3 the label is in row 2, column 2 and
    // the field in column 3.
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf16(fields[i].first), this), 1 + i % 2, (i / 2) * 2);
        grid->addWidget(fields[i].second, 1 + i % 2, (i / 2) * 2 + 1);
        fields[i].second->installEventFilter(this);
        // Shows the button while any correction is not zero and the label otherwise, never both.
        // There is no loading flag here, so setCorrections and clear() also emit changed(), once
        // for each field whose text really changes.
        connect(fields[i].second, &QLineEdit::textChanged, this, [this] {
            imgSafeOpen->setVisible(anySet());
            imgSafeClose->setVisible(!anySet());
            emit changed();
        });
    }
    auto* arrows = new QHBoxLayout;
    const struct {
        const char* name;
        Qt::ArrowType type;
        Arrow arrow;
        const char16_t* hint;
    } pics[] = {
        {"imgTop", Qt::UpArrow, Arrow::Up, u"Verschieben des Druckbeginns nach oben bzw. Ausdehnung des vertikalen Druckbereichs"},
        {"imgBottom", Qt::DownArrow, Arrow::Down, u"Verschiebung nach unten bzw. Schrumpfen des vertikalen Druckbereichs"},
        {"imgLeft", Qt::LeftArrow, Arrow::Left, u"Druckbeginn nach links verschieben bzw. Schrumpfen des horizontalen Druckbereiches"},
        {"imgRight", Qt::RightArrow, Arrow::Right, u"Druckbeginn nach rechts verschieben bzw. Ausdehnung des horizontalen Druckbereichs"},
    };
    for (const auto& p : pics) {
        auto* b = namedControl(new QToolButton(this), QString::fromLatin1(p.name), QString::fromUtf16(p.hint));
        b->setArrowType(p.type);
        arrows->addWidget(b);
        // The click handler outlives the local table, so it keeps its own copy of the arrow and no
        // reference to p.
        const Arrow a = p.arrow;
        connect(b, &QToolButton::clicked, this, [this, a] { arrow(a); });
    }
    arrows->addStretch(1);
    arrows->addWidget(imgSafeOpen);
    arrows->addWidget(imgSafeClose);
    grid->addLayout(arrows, 3, 0, 1, 4);
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(cmdProbedruck, 1);
    testRow->addWidget(cmdInfoProbedruck);
    cmdInfoProbedruck->setAccessibleName(QStringLiteral("Informationen zum Probedruck"));
    cmdInfoProbedruck->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addLayout(testRow, 4, 0, 1, 2);
    grid->addWidget(cmdWechselEinstellungen, 4, 2, 1, 2);
    // The fields start empty and textChanged has not fired yet, so the starting state, label
    // visible and button hidden, is set by hand.
    imgSafeOpen->hide();
    // The open safe's tag is empty: under the mouse it empties the hint panels.
    widgets::setTag(imgSafeOpen, QString());
    // The casts give the list one common element type; a button and a label pointer could not be
    // deduced together.
    for (QWidget* safe : {static_cast<QWidget*>(imgSafeOpen), static_cast<QWidget*>(imgSafeClose)})
        safe->setToolTip(QStringLiteral("speichert die Einstellungen der Ränder"));
    // Choosing a mode moves the focus to its first field. The focus event then makes eventFilter
    // tick the same mode again, which ends there because setChecked raises no click.
    connect(optStart, &QRadioButton::clicked, txtKorrekturAbstandOben, [this] { txtKorrekturAbstandOben->setFocus(); });
    connect(optAusdehnung, &QRadioButton::clicked, txtKorrekturHöhe, [this] { txtKorrekturHöhe->setFocus(); });
    connect(imgSafeOpen, &QPushButton::clicked, this, &SlipFineTuningPanel::safeClicked);
    connect(cmdProbedruck, &QPushButton::clicked, this, &SlipFineTuningPanel::testPrint);
    // The same information in both slip windows.
    connect(cmdInfoProbedruck, &QPushButton::clicked, this, [] { yvMsgBox(QStringLiteral("TD-INF: SCHEINDRUCK PROBEDRUCK"), vbOKOnly); });
    connect(cmdWechselEinstellungen, &QPushButton::clicked, this, &SlipFineTuningPanel::toLayoutEditor);
}

// Replaces the default units set in the constructor, for slips whose span covers other columns or
// rows.
void SlipFineTuningPanel::setSpanUnits(const QString& height, const QString& width)
{
    txtKorrekturHöhe->setUnitText(height);
    txtKorrekturBreite->setUnitText(width);
}

SlipCorrections SlipFineTuningPanel::corrections() const
{
    // The values are assigned by position, so their order must match the member order of
    // SlipCorrections: top, left, height, width.
    return {int(txtKorrekturAbstandOben->value()), int(txtKorrekturAbstandLinks->value()), int(txtKorrekturHöhe->value()),
            int(txtKorrekturBreite->value())};
}

// Writes the four fields one after the other, each change raising changed() at once. A receiver
// that reads corrections() during the first of these signals sees the new top value beside the old
// others.
void SlipFineTuningPanel::setCorrections(const SlipCorrections& k)
{
    // A zero leaves an empty field empty but overwrites existing text with "0". If all fields are
    // empty and only top becomes 5, the other three stay blank and do not fill with zeros. To
    // empty a field again, clear() is needed.
    auto put = [](widgets::TextBox* t, int v) { t->setText(v == 0 && t->text().isEmpty() ? QString() : QString::number(v)); };
    put(txtKorrekturAbstandOben, k.top);
    put(txtKorrekturAbstandLinks, k.left);
    put(txtKorrekturHöhe, k.height);
    put(txtKorrekturBreite, k.width);
}

void SlipFineTuningPanel::clear()
{
    for (widgets::TextBox* t : {txtKorrekturAbstandOben, txtKorrekturAbstandLinks, txtKorrekturHöhe, txtKorrekturBreite})
        t->clear();
}

// Goes by the numbers and not by the text, so a field showing "0" counts as not set.
bool SlipFineTuningPanel::anySet() const
{
    const SlipCorrections k = corrections();
    return k.top != 0 || k.left != 0 || k.height != 0 || k.width != 0;
}

// The event is only observed and always passed on. Since setChecked raises no click, entering the
// left field ticks the shift mode without the focus jumping to the top field.
bool SlipFineTuningPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A field that gets the focus selects its mode: top and left shift, height and width stretch.
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtKorrekturAbstandOben || watched == txtKorrekturAbstandLinks)
            optStart->setChecked(true);
        else if (watched == txtKorrekturHöhe || watched == txtKorrekturBreite)
            optAusdehnung->setChecked(true);
    }
    return widgets::Frame::eventFilter(watched, event);
}

void SlipFineTuningPanel::setEditorAvailable(bool on) { cmdWechselEinstellungen->setEnabled(on); }

// Reads all four values, lets applyArrow work on them for the chosen mode and step, and writes
// them back. Button visibility and changed() follow from the text change in setCorrections, so
// nothing more has to be triggered here. step_ is a member of this panel and separate from
// SlipPrinterPanel::step().
void SlipFineTuningPanel::arrow(Arrow a)
{
    SlipCorrections k = corrections();
    applyArrow(k, a, optAusdehnung->isChecked(), step_);
    setCorrections(k);
}

} // namespace printing
