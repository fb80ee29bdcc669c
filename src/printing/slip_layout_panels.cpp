/*
 * Builds the input panels of a betting slip's print layout: slip geometry, the two position
 * tables, the extra boxes and the command buttons. A tScheinLayout or SlipPositions goes in
 * through the show... methods, the user edits the widgets, and the take... methods read them back,
 * rounded to whole numbers. The first three panels share one pattern: loading_ is set while code
 * fills the inputs, so that the text and cell handlers emit changed() for real edits and stay
 * quiet during loading. No positions are calculated here; computed values arrive through the
 * showComputed() methods, which keep hand-typed values where a manual check box asks for it. The
 * tables have to be built before positions are shown or taken, because the row counts and column
 * keys come from that step. The state methods join the raw input texts into one string, which lets
 * two moments be compared.
 */
#include "printing/slip_layout_panels.h"

#include "core/bettype_values.h"
#include "core/utilities.h"
#include "printing/slip_layout_editor.h"
#include "printing/slip_panel_controls.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"
#include "widgets/palette.h"
#include "printing/grid_columns.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace printing {

namespace {

// Creates a number box with a range and a common width of 56 to 90 pixels. The width is a starting
// value: fitUnit() may raise both bounds, and the constructor of the extra boxes lifts the upper
// one for its sign inputs.
widgets::TextBox* layoutNumber(QWidget* parent, const QString& name, const QString& hint, int minimum, int maximum)
{
    auto* t = namedNumber(parent, name, hint, minimum, maximum);
    t->setMinimumWidth(56);
    t->setMaximumWidth(90);
    return t;
}

// A unit text inside a number box, with room for it beside the box's widest number.
void fitUnit(widgets::TextBox* t, const QString& unit)
{
    t->setUnitText(unit);
    // A missing limit counts as 0 here, so a box without a range is measured with a single digit
    // beside the unit.
    const QString lowest = QString::number(int(t->minimum().value_or(0)));
    const QString highest = QString::number(int(t->maximum().value_or(0)));
    // The longer of the two limit texts stands for the widest number. With a range of -29700 to
    // 29700 the lower limit wins, six characters against five; at equal length the upper limit is
    // measured.
    const int width = t->widthFor(lowest.size() > highest.size() ? lowest : highest, unit);
    // Both bounds can grow but not shrink. Raising the minimum alone would collide with the 90
    // pixel maximum set by layoutNumber() as soon as the unit text needs more room.
    t->setMinimumWidth(std::max(t->minimumWidth(), width));
    t->setMaximumWidth(std::max(t->maximumWidth(), width));
}

// A caption left of an input in one row of a grid.
QLabel* captionAt(QGridLayout* grid, int row, int column, const QString& caption, QWidget* input)
{
    // The label has no parent yet, and the input still belongs to the panel. Adding them to a
    // layout that sits on a frame makes Qt reparent both to that frame, which then owns them.
    auto* label = new QLabel(caption);
    label->setBuddy(input);
    grid->addWidget(label, row, column);
    grid->addWidget(input, row, column + 1);
    return label;
}

QString numberText(int v) { return QString::number(v); }

// Shared by the two table check boxes of the coordinates panel and by the manual check box of each
// extra box row.
const QString kManualHint = QStringLiteral("ON: Die Werte werden manuell eingetragen, keine automatische Errechnung");

// Rounds to the nearest whole number, halves away from zero: 12.5 becomes 13 and -12.5 becomes
// -13. A plain cast would cut off the fraction and shift negative distances the other way.
int boxValue(const widgets::TextBox* t) { return int(std::lround(t->value())); }

} // namespace

// ---------------------------------------------------------------- geometry

SlipGeometryPanel::SlipGeometryPanel(QWidget* parent)
    : QWidget(parent),
      txtLangeSeite(layoutNumber(this, QStringLiteral("txtLangeSeite"), QStringLiteral("Länge des Tippscheins Papierformat in 1/100mm"), 0, 29700)),
      txtSchmaleSeite(layoutNumber(this, QStringLiteral("txtSchmaleSeite"), QStringLiteral("Höhe des Tippscheins - Papierformat in 1/100mm"), 0, 29700)),
      txtAbstandObenRand(layoutNumber(this, QStringLiteral("txtAbstandObenRand"),
                                      QStringLiteral("Abstand vom oberen Scheinrand bis zum oberen Rand der Tippkennzeichen im ersten Spiel in 1/100mm"), -29700, 29700)),
      txtAbstandLinksRand(layoutNumber(this, QStringLiteral("txtAbstandLinksRand"),
                                       QStringLiteral("Abstand vom linken Scheinrand bis zum linken Rand des Tippkennzeichen '1'  im ersten Tipp"), -29700, 29700)),
      txtAnzSpiele(layoutNumber(this, QStringLiteral("txtAnzSpiele"), QStringLiteral("Wie viele Spiele sind in einem Tippfeld (Dudoverarudirez =13)"), 0, kMaxSlipGames)),
      txtStreckeSpiele(layoutNumber(this, QStringLiteral("txtStreckeSpiele"),
                                    QStringLiteral("Entfernung vom oberen Rand des ersten Tippkennzeichen bis zum oberen Rand des letzten Tippkennzeichens"), 1, 29700)),
      lblStreckeSpiele(nullptr),
      txtAnzTippfelder(layoutNumber(this, QStringLiteral("txtAnzTippfelder"), QStringLiteral("Wie viele Tippfelder befinden sich auf dem Tippschein"), 0, 16)),
      txtStreckeTippfelder(layoutNumber(this, QStringLiteral("txtStreckeTippfelder"),
                                        QStringLiteral("Messpunkt vom linken Rand des Tippkennzeichen 1 vom ersten und letzten Tippfeld"), 0, 29700)),
      lblStreckeTippfelder(nullptr),
      txtAnzBlöcke(layoutNumber(this, QStringLiteral("txtAnzBlöcke"), QStringLiteral("Der Tippschein ist in so viele horizontale Blöcke aufgeteilt"), 0, 9)),
      chkVertikalblockVorhanden(namedControl(new widgets::CheckBox(QStringLiteral("Zweiter Block vertikal"), this), QStringLiteral("chkVertikalblockVorhanden"),
                                              QStringLiteral("Es gibt einen zweiten Block, der unter dem ersten Block platziert ist  (momentan nur in Bayern)"))),
      txtVertikalblockAbstand(layoutNumber(this, QStringLiteral("txtVertikalblockAbstand"),
                                           // "Abstand/Zwischenraum zwischen dem oberen und unteren 6er-Block i(Bayernschein)": the stray "i" is a typing slip; the hint reads as the box's tooltip.
                                           QStringLiteral("Abstand/Zwischenraum zwischen dem oberen und unteren 6er-Block (Bayernschein)"), 0, 29700)),
      chkAlternativeBerechnung(namedControl(new widgets::CheckBox(QStringLiteral("Berechnung aufgr. Kästchenbreite und den jew. Zwischenräumen:"), this),
                                             QStringLiteral("chkAlternativeBerechnung"),
                                             QStringLiteral("Die Druckpositionen werden anhand Kästchenbreite und Abstände ermittelt (z.B. Berlin)"))),
      txtKästchenBreite(layoutNumber(this, QStringLiteral("txtKästchenBreite"), QStringLiteral("Breite eines Kästchens (für das Ankreuzen der 1,0 oder 2) in 1/100 mm"), 0, 999)),
      txtAbstandTippkz(layoutNumber(this, QStringLiteral("txtAbstandTippkz"), QStringLiteral("So breit ist der Zwischenraum zwischen zwei Tippkennzeichen in 1/100mm"), 0, 500)),
      txtAbstandNachTippfeld(layoutNumber(this, QStringLiteral("txtAbstandNachTippfeld"),
                                          QStringLiteral("So breit ist der Abstand von einem Tippfeld zum nächsten (nicht bei Blockabstand)"), 0, 3000)),
      txtAbstandBlock(layoutNumber(this, QStringLiteral("txtAbstandBlock"),
                                   QStringLiteral("So breit ist der Abstand zwischen zwei Blöcken (Strecke zwischen Tippfeldern)"), 0, 3000)),
      txtStreckeSuperspiel(layoutNumber(this, QStringLiteral("txtStreckeSuperspiel"),
                                        QStringLiteral("Abstand zwischen Tippfeld (unterer Rand des letzten Spiels) bis zum oberen Rand des 1. Superspiels"), 1, 29700)),
      optReihenfolge012(namedControl(new widgets::OptionButton(QStringLiteral("0-1-2"), this), QStringLiteral("optReihenfolgeSuperspiel_0"), QString())),
      optReihenfolge102(namedControl(new widgets::OptionButton(QStringLiteral("1-0-2"), this), QStringLiteral("optReihenfolgeSuperspiel_1"), QString())),
      lblSuperspielFolge(new QLabel(QStringLiteral("Folge:"), this)),
      cmdHinweisBerechnung(namedControl(new QPushButton(QStringLiteral("?"), this), QStringLiteral("cmdHinweisBerechnung"),
                                         QStringLiteral("Informationen zu den Errechnungsmöglichkeiten der Druckpositionen")))
{
    // The unit text shares the box with a value of up to five digits, so the box is widened after
    // its creation where the standard width is too small.
    fitUnit(txtVertikalblockAbstand, QStringLiteral("<- nur Bayern"));
    // The tooltips carry full titles because several visible captions are heavily shortened, such
    // as "Tkz" for the gap between two boxes or "Blö." for the block distance. A new input needs
    // its own entry here to get a title.
    const std::pair<widgets::TextBox*, const char16_t*> geometryTitles[] = {
        {txtLangeSeite, u"Tippschein-Länge"},
        {txtSchmaleSeite, u"Tippschein Höhe"},
        {txtAbstandObenRand, u"Druckbeginn von oben"},
        {txtAbstandLinksRand, u"Druckbeginn von links"},
        {txtAnzSpiele, u"Anzahl Spiele"},
        {txtStreckeSpiele, u"Ausdehnung senkrecht"},
        {txtAnzTippfelder, u"Anzahl Tippfelder"},
        {txtStreckeTippfelder, u"Ausdehnung waagerecht"},
        {txtAnzBlöcke, u"Anzahl Blöcke"},
        {txtKästchenBreite, u"Kästchenbreite"},
        {txtAbstandTippkz, u"Kästchen Zwischenraum"},
        {txtAbstandNachTippfeld, u"Tippfeld Abstand"},
        {txtAbstandBlock, u"Blockabstand"},
        {txtStreckeSuperspiel, u"Abstand zwischen Tippfeld und Superspiel"},
    };
    for (const auto& [box, title] : geometryTitles)
        setTitledTip(box, QString::fromUtf16(title));
    auto* dims = new widgets::Frame(QStringLiteral("Druckparameter: Tippschein-Abmessungen  (1 cm = 1000)"), this);
    dims->setObjectName(QStringLiteral("frameAbmessungen"));
    auto* d = new QGridLayout(dims);
    d->setVerticalSpacing(2);
    // captionAt() fills two grid columns, the caption and the input to its right, so the second
    // pair of a row starts at column 2.
    captionAt(d, 0, 0, QStringLiteral("Lange Seite"), txtLangeSeite);
    captionAt(d, 0, 2, QStringLiteral("Schmale Seite"), txtSchmaleSeite);
    captionAt(d, 1, 0, QStringLiteral("Rand oben>1/1"), txtAbstandObenRand);
    captionAt(d, 1, 2, QStringLiteral("Rand links >1/1"), txtAbstandLinksRand);

    auto* fields = new widgets::Frame(QStringLiteral("Druckparameter: Angaben für Tippfelder und Spiele"), this);
    fields->setObjectName(QStringLiteral("frameTippfeld"));
    auto* f = new QGridLayout(fields);
    f->setVerticalSpacing(2);
    captionAt(f, 0, 0, QStringLiteral("Anzahl Spiele"), txtAnzSpiele);
    // The caption for 13 games is a placeholder until showLayout() or an edit rewrites it. The
    // label pointer is null before this line, and the handlers connected below depend on it being
    // set.
    lblStreckeSpiele = captionAt(f, 0, 2, gamesSpanCaption(QStringLiteral("13")), txtStreckeSpiele);
    captionAt(f, 1, 0, QStringLiteral("Anzahl Tippfelder"), txtAnzTippfelder);
    // Starts with the caption for 12 fields without a second vertical block; it is replaced in the
    // same way as the caption for the games.
    lblStreckeTippfelder = captionAt(f, 1, 2, fieldsSpanCaption(12, false), txtStreckeTippfelder);
    captionAt(f, 2, 0, QStringLiteral("Blöcke"), txtAnzBlöcke);
    f->addWidget(chkVertikalblockVorhanden, 2, 2);
    f->addWidget(txtVertikalblockAbstand, 2, 3);
    // The long captions wrap, so that the frame stays narrow.
    auto* alternative = new QHBoxLayout;
    // A QCheckBox does not wrap its own text, so a separate label shows it. The text has to be
    // copied to the label and to the accessible name before the check box is emptied, or both
    // would be blank.
    auto* alternativeText = new QLabel(chkAlternativeBerechnung->text(), fields);
    alternativeText->setWordWrap(true);
    alternativeText->setBuddy(chkAlternativeBerechnung);
    // With its visible text gone, the check box would have no name of its own for a screen reader.
    chkAlternativeBerechnung->setAccessibleName(chkAlternativeBerechnung->text());
    chkAlternativeBerechnung->setText(QString());
    alternative->addWidget(chkAlternativeBerechnung);
    alternative->addWidget(alternativeText, 1);
    f->addLayout(alternative, 3, 0, 1, 4);
    captionAt(f, 4, 0, QStringLiteral("Kästchenbreite"), txtKästchenBreite);
    captionAt(f, 4, 2, QStringLiteral("Tkz"), txtAbstandTippkz);
    captionAt(f, 5, 0, QStringLiteral("Tipp"), txtAbstandNachTippfeld);
    captionAt(f, 5, 2, QStringLiteral("Blö."), txtAbstandBlock);
    // This caption is long enough to widen the whole frame, so it is the one caption from
    // captionAt() that is made to wrap.
    captionAt(f, 6, 0, QStringLiteral("Superspiel: Abstand Tipp - SS:"), txtStreckeSuperspiel)->setWordWrap(true);
    auto* order = new QHBoxLayout;
    // A QButtonGroup is exclusive by default, so choosing one order releases the other. The group
    // holds no ownership of the buttons; it is a child of the panel and goes with it.
    auto* group = new QButtonGroup(this);
    group->addButton(optReihenfolge012);
    group->addButton(optReihenfolge102);
    order->addWidget(lblSuperspielFolge);
    order->addWidget(optReihenfolge012);
    order->addWidget(optReihenfolge102);
    order->addWidget(cmdHinweisBerechnung);
    f->addLayout(order, 6, 2, 1, 2);

    dims_ = dims;
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(dims);
    box->addWidget(fields);

    // These thirteen boxes just report a change. The number of games and the number of fields are
    // left out because their handlers below also rewrite a caption. textChanged fires for values
    // set by code as well, which is why loading_ is checked.
    for (widgets::TextBox* t : {txtLangeSeite, txtSchmaleSeite, txtAbstandObenRand, txtAbstandLinksRand, txtStreckeSpiele, txtStreckeTippfelder, txtAnzBlöcke,
                                txtKästchenBreite, txtAbstandTippkz, txtAbstandNachTippfeld, txtAbstandBlock, txtStreckeSuperspiel, txtVertikalblockAbstand})
        connect(t, &QLineEdit::textChanged, this, [this] {
            if (!loading_)
                emit changed();
        });
    // The caption is brought up to date first, so a receiver of changed() already sees the new
    // text. A value outside the range skips the caption but is still reported as a change.
    connect(txtAnzSpiele, &QLineEdit::textChanged, this, [this] {
        if (loading_)
            return;
        writeGamesCaption(false);
        emit changed();
    });
    // When editing ends the caption is written whatever the value is, which catches up on anything
    // the handler above skipped while typing.
    connect(txtAnzSpiele, &QLineEdit::editingFinished, this, [this] { writeGamesCaption(true); });
    connect(txtAnzTippfelder, &QLineEdit::textChanged, this, [this] {
        if (loading_)
            return;
        writeFieldsCaption(false);
        emit changed();
    });
    connect(txtAnzTippfelder, &QLineEdit::editingFinished, this, [this] {
        // The extra boxes must not lie beyond the slip's fields: the window asks first.
        if (tipFieldsCheck_ && !tipFieldsCheck_(tipFields())) {
            // editingFinished can arrive while the focus is moving to another widget. Setting the
            // focus directly would be undone by that move, so the call waits for the next turn of
            // the event loop. The box as context object cancels the call if it is destroyed before
            // then.
            QTimer::singleShot(0, txtAnzTippfelder, [this] { txtAnzTippfelder->setFocus(); });
            return;
        }
        writeFieldsCaption(true);
    });
    // clicked comes from the user and not from setChecked(), so filling the buttons in
    // showLayout() does not report a change and no loading_ check is needed. The casts give both
    // buttons the common type that the loop and the signal use.
    for (QAbstractButton* o : {static_cast<QAbstractButton*>(optReihenfolge012), static_cast<QAbstractButton*>(optReihenfolge102)})
        connect(o, &QAbstractButton::clicked, this, &SlipGeometryPanel::changed);
    // The caption and the distance box follow the check box before any signal goes out, so
    // receivers find the panel consistent. changed() is emitted before verticalBlockClicked().
    connect(chkVertikalblockVorhanden, &QCheckBox::clicked, this, [this] {
        lblStreckeTippfelder->setText(fieldsSpanCaption(tipFields(), chkVertikalblockVorhanden->isChecked()));
        txtVertikalblockAbstand->setEnabled(chkVertikalblockVorhanden->isChecked());
        emit changed();
        emit verticalBlockClicked();
    });
    // The four widths and gaps can be edited just while the alternative calculation is on.
    // showLayout() applies the same rule when it loads a layout, so both lists have to stay equal.
    connect(chkAlternativeBerechnung, &QCheckBox::clicked, this, [this] {
        for (widgets::TextBox* t : {txtKästchenBreite, txtAbstandTippkz, txtAbstandNachTippfeld, txtAbstandBlock})
            t->setEnabled(chkAlternativeBerechnung->isChecked());
        emit changed();
    });
    connect(cmdHinweisBerechnung, &QPushButton::clicked, this, &SlipGeometryPanel::hintClicked);
}

// Called with false while the user types and with true when editing ends. In the first case a
// number outside 0 to kMaxSlipGames returns early, which leaves the last caption standing and
// sends no spansChanged().
void SlipGeometryPanel::writeGamesCaption(bool always)
{
    const double v = txtAnzSpiele->value();
    if (!always && (v < 0 || v > kMaxSlipGames))
        return;
    lblStreckeSpiele->setText(gamesSpanCaption(txtAnzSpiele->text()));
    emit spansChanged();
}

// Works like writeGamesCaption() with the range 0 to 16: a value of 20 is skipped while typing,
// but is written once editing has finished and the field check has agreed.
void SlipGeometryPanel::writeFieldsCaption(bool always)
{
    const double v = txtAnzTippfelder->value();
    if (!always && (v < 0 || v > 16))
        return;
    // With a second vertical block the caption comes from fieldsSpanCaption() and the rounded
    // number. Otherwise the typed text is appended as it stands, so "12" gives "Entf. Tipp 1-12"
    // and an empty box leaves the caption open after the hyphen.
    lblStreckeTippfelder->setText(chkVertikalblockVorhanden->isChecked() ? fieldsSpanCaption(tipFields(), true)
                                                                          : QStringLiteral("Entf. Tipp 1-") + txtAnzTippfelder->text());
    emit spansChanged();
}

// Copies a layout into the inputs without reporting a change, then sends spansChanged() once for
// both captions. superGame governs whether the Superspiel inputs can be edited; their values are
// loaded either way.
void SlipGeometryPanel::showLayout(const tScheinLayout& L, bool superGame)
{
    loading_ = true;
    txtLangeSeite->setValue(L.nStreckeLangeSeite);
    txtSchmaleSeite->setValue(L.nStreckeSchmaleSeite);
    txtAbstandObenRand->setValue(L.nAbstandObenRand);
    txtAbstandLinksRand->setValue(L.nAbstandLinksRand);
    txtAnzSpiele->setValue(L.nAnzSpiele);
    txtStreckeSpiele->setValue(L.nStreckeSpiele);
    // Reads the text back from the box, so it has to follow the setValue() of the number of games.
    lblStreckeSpiele->setText(gamesSpanCaption(txtAnzSpiele->text()));
    txtAnzTippfelder->setValue(L.nAnzTippfelder);
    txtStreckeTippfelder->setValue(L.nStreckeTippfelder);
    lblStreckeTippfelder->setText(fieldsSpanCaption(L.nAnzTippfelder, L.nVertikalblockVorhanden != 0));
    txtAnzBlöcke->setValue(L.nAnzBlöcke);
    chkVertikalblockVorhanden->setValue(L.nVertikalblockVorhanden);
    // Depends on the check state that was set just before; in the reverse order the distance box
    // would keep the state of the layout shown earlier.
    txtVertikalblockAbstand->setEnabled(chkVertikalblockVorhanden->isChecked());
    txtVertikalblockAbstand->setValue(L.nVertikalblockabstand);
    chkAlternativeBerechnung->setValue(L.nAlternativeBerechnung);
    txtKästchenBreite->setValue(L.nKästchenBreite);
    txtAbstandTippkz->setValue(L.nAbstandTippkz);
    txtAbstandNachTippfeld->setValue(L.nAbstandNachTippfeld);
    txtAbstandBlock->setValue(L.nAbstandBlock);
    for (widgets::TextBox* t : {txtKästchenBreite, txtAbstandTippkz, txtAbstandNachTippfeld, txtAbstandBlock})
        t->setEnabled(chkAlternativeBerechnung->isChecked());
    txtStreckeSuperspiel->setValue(L.nStreckeSuperspiel);
    txtStreckeSuperspiel->setEnabled(superGame);
    // Going from 0-1-2 to 1-0-2, the first call cannot uncheck the button, because Qt refuses to
    // leave an exclusive group without its checked button. The second call checks the other
    // button, and the group then releases the first.
    optReihenfolge012->setChecked(L.m_sSuperspielReihenfolge == QLatin1String("0-1-2"));
    optReihenfolge102->setChecked(L.m_sSuperspielReihenfolge == QLatin1String("1-0-2"));
    for (QWidget* w : std::initializer_list<QWidget*>{optReihenfolge012, optReihenfolge102, lblSuperspielFolge})
        w->setEnabled(superGame);
    // Cleared before the signal, so an edit made by a receiver of spansChanged() counts as a
    // normal change again.
    loading_ = false;
    emit spansChanged();
}

// Writes the panel's inputs into L and leaves its other members alone, so L should already hold
// the rest of the layout. Disabled inputs are read too, which preserves the stored alternative and
// Superspiel values while they are switched off.
void SlipGeometryPanel::takeInto(tScheinLayout& L) const
{
    L.nStreckeLangeSeite = boxValue(txtLangeSeite);
    L.nStreckeSchmaleSeite = boxValue(txtSchmaleSeite);
    L.nAbstandObenRand = boxValue(txtAbstandObenRand);
    L.nAbstandLinksRand = boxValue(txtAbstandLinksRand);
    L.nAnzSpiele = boxValue(txtAnzSpiele);
    L.nStreckeSpiele = boxValue(txtStreckeSpiele);
    L.nAnzTippfelder = boxValue(txtAnzTippfelder);
    L.nStreckeTippfelder = boxValue(txtStreckeTippfelder);
    L.nAnzBlöcke = boxValue(txtAnzBlöcke);
    L.nVertikalblockVorhanden = chkVertikalblockVorhanden->value();
    L.nVertikalblockabstand = boxValue(txtVertikalblockAbstand);
    L.nAlternativeBerechnung = chkAlternativeBerechnung->value();
    L.nKästchenBreite = boxValue(txtKästchenBreite);
    L.nAbstandTippkz = boxValue(txtAbstandTippkz);
    L.nAbstandNachTippfeld = boxValue(txtAbstandNachTippfeld);
    L.nAbstandBlock = boxValue(txtAbstandBlock);
    L.nStreckeSuperspiel = boxValue(txtStreckeSuperspiel);
    // Anything other than a checked 0-1-2 button is stored as 1-0-2, including the case that
    // neither button is checked.
    L.m_sSuperspielReihenfolge = optReihenfolge012->isChecked() ? QStringLiteral("0-1-2") : QStringLiteral("1-0-2");
}

// Gives the rounded number, while gamesText() and fieldsText() return what is typed, which may be
// empty.
int SlipGeometryPanel::tipFields() const { return boxValue(txtAnzTippfelder); }
QString SlipGeometryPanel::gamesText() const { return txtAnzSpiele->text(); }
QString SlipGeometryPanel::fieldsText() const { return txtAnzTippfelder->text(); }

// Joins fifteen box texts and three flags with semicolons, eighteen entries in a fixed order. The
// raw texts are used, so "13" and "013" count as different states although they have the same
// value. A new input has to be added here, or edits to it will not show in a comparison.
QString SlipGeometryPanel::inputState() const
{
    QStringList s;
    for (const widgets::TextBox* t : {txtLangeSeite, txtSchmaleSeite, txtAbstandObenRand, txtAbstandLinksRand, txtAnzSpiele, txtStreckeSpiele, txtAnzTippfelder,
                                      txtStreckeTippfelder, txtAnzBlöcke, txtVertikalblockAbstand, txtKästchenBreite, txtAbstandTippkz, txtAbstandNachTippfeld,
                                      txtAbstandBlock, txtStreckeSuperspiel})
        s << t->text();
    s << numberText(chkVertikalblockVorhanden->value()) << numberText(chkAlternativeBerechnung->value())
      << numberText(optReihenfolge012->isChecked() ? 1 : 0);
    return s.join(QLatin1Char(';'));
}

// ---------------------------------------------------------------- position tables

SlipCoordinatesPanel::SlipCoordinatesPanel(QWidget* parent)
    : widgets::Frame(QStringLiteral("Druckpositionen"), parent),
      gridSpiele(namedControl(new widgets::DataGrid(this), QStringLiteral("gridSpiele"),
                              QStringLiteral("Senkrechte Druckpositionen, von oben nach unten. Bezugspunkt ist Spiel 1"))),
      gridTippfelder(namedControl(new widgets::DataGrid(this), QStringLiteral("gridTippfelder"),
                                  QStringLiteral("Waagerechte Druckpositionen. Bezugspunkt ist der linke Rand im Spiel 1 /TKZ 1"))),
      chkManuellSpielPositionen(namedControl(new widgets::CheckBox(QStringLiteral("Tabelle für die Spiele (senkrechte Koordinaten)"), this),
                                              QStringLiteral("chkManuellSpielPositionen"), kManualHint)),
      chkManuellTKZPositionen(namedControl(new widgets::CheckBox(QStringLiteral("Tabelle für die Tippfelder (waagrechte Koordinaten)"), this),
                                            QStringLiteral("chkManuellTKZPositionen"), kManualHint)),
      chkErrechnenAutomatik(namedControl(new widgets::CheckBox(QStringLiteral("Automatische Errechnung der Druckpositionen"), this),
                                          QStringLiteral("chkErrechnenAutomatik"),
                                          QStringLiteral("Bei jeder Änderung in den Parameter können sofort die neuen Druckpositionen errechnet werden"))),
      lineGridSpiele(new QFrame(gridSpiele->viewport())), manualTables_(new QWidget(this))
{
    // The separating line is a child of the grid's viewport, so it lies above the cells and shares
    // the coordinates that placeLine() gets for the rows. No layout manages it, and it stays
    // hidden until buildGames() decides about it.
    setObjectName(QStringLiteral("frameKoordinaten"));
    lineGridSpiele->setObjectName(QStringLiteral("lineGridSpiele"));
    lineGridSpiele->setFrameShape(QFrame::HLine);
    lineGridSpiele->setLineWidth(2);
    lineGridSpiele->hide();
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("Senkrecht"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Waagerecht = Tippfelder"), this), 0, 1);
    grid->addWidget(gridSpiele, 1, 0);
    grid->addWidget(gridTippfelder, 1, 1);
    // manualTables_ collects the two manual check boxes in a widget of its own. It is not added to
    // this panel's grid, so it can be placed separately; adding the check boxes to its layout also
    // reparents them to it.
    auto* manual = new QVBoxLayout(manualTables_);
    manual->setContentsMargins(0, 0, 0, 0);
    manual->addWidget(new QLabel(QStringLiteral("Manuelle Eingabe der Druckpositionen in der:"), manualTables_));
    manual->addWidget(chkManuellSpielPositionen);
    manual->addWidget(chkManuellTKZPositionen);
    manual->addStretch(1);
    // The text moves to a wrapping label, as with the alternative calculation in the geometry
    // panel. It is read before the check box is emptied two steps further on.
    auto* automaticText = new QLabel(chkErrechnenAutomatik->text(), this);
    automaticText->setWordWrap(true);
    automaticText->setBuddy(chkErrechnenAutomatik);
    chkErrechnenAutomatik->setText(QString());
    auto* automaticRow = new QHBoxLayout;
    automaticRow->addWidget(chkErrechnenAutomatik);
    automaticRow->addWidget(automaticText, 1);
    grid->addLayout(automaticRow, 2, 0, 1, 2);
    // The fields table holds three columns against one in the games table, so it receives the
    // spare width of the panel.
    grid->setColumnStretch(1, 2);
    gridSpiele->setMinimumWidth(90);
    gridTippfelder->setMinimumWidth(185);
    for (widgets::DataGrid* g : {gridSpiele, gridTippfelder})
        connect(g, &widgets::DataGrid::cellEdited, this, [this] {
            if (!loading_)
                emit changed();
        });
    // A click just sends the signal. Which columns can be typed in changes when openManualInput()
    // is called.
    for (widgets::CheckBox* c : {chkManuellSpielPositionen, chkManuellTKZPositionen})
        connect(c, &QCheckBox::clicked, this, &SlipCoordinatesPanel::manualClicked);
    connect(chkErrechnenAutomatik, &QCheckBox::clicked, this, &SlipCoordinatesPanel::automaticClicked);
}

// Rebuilds the games table with its single column and its rows, holding back repaints until it is
// complete. The rows carry no positions from a layout yet; showPositions() has to follow.
void SlipCoordinatesPanel::buildGames(bool superLine)
{
    loading_ = true;
    gridSpiele->setLockUpdate(true);
    gridSpiele->clearColumns();
    gridSpiele->addColumn(printing::columns::kSpiele, QStringLiteral("Spiele"), 830, widgets::ColumnKind::Whole, Qt::AlignRight | Qt::AlignVCenter);
    gridSpiele->setColumnBackColor(printing::columns::kSpiele, widgets::kOrange);
    // Editable regardless of the manual check box. openManualInput() has to run after a rebuild to
    // bring the column in line with that check box again.
    gridSpiele->setColumnEditable(printing::columns::kSpiele, true);
    YV_Grid_Spielzeilen_Fuellen(gridSpiele, false);
    gridSpiele->setLockUpdate(false);
    gridSpiele->refresh();
    // The line separates the first 13 games from the rows below, so it needs at least a 14th row.
    // The row count is valid here because the rows have been filled above.
    lineGridSpiele->setVisible(superLine && gridSpiele->gridRowCount() > 13);
    // Has to follow setVisible(), since placeLine() returns early for a hidden line.
    placeLine();
    loading_ = false;
}

void SlipCoordinatesPanel::placeLine()
{
    // isVisibleTo() asks whether the line would be visible once the grid is shown. isVisible()
    // would be false before the window opens, and the line would then miss its first placement.
    if (!lineGridSpiele->isVisibleTo(gridSpiele))
        return;
    // View rows count from 0, so row 12 is the 13th game and y is its lower edge. With rows 20
    // pixels high and the first at 0, row 12 starts at 240 and y is 260; the line then covers 259
    // to 261, centred on the border.
    const int y = gridSpiele->rowViewportPosition(12) + gridSpiele->rowHeight(12);
    lineGridSpiele->setGeometry(0, y - 1, gridSpiele->viewport()->width(), 3);
}

// The line has no layout to stretch it, so its width and position are set again whenever the
// panel's size changes.
void SlipCoordinatesPanel::resizeEvent(QResizeEvent* event)
{
    widgets::Frame::resizeEvent(event);
    placeLine();
}

// Rebuilds the fields table with one row per tip field and one column per sign. It also sets
// keys_, which showing, taking and locking the cells rely on, so it has to run before any of them.
// With 0 fields the table gets its columns but no rows.
void SlipCoordinatesPanel::buildFields(int fields, const QString& drawSymbol)
{
    loading_ = true;
    gridTippfelder->setLockUpdate(true);
    gridTippfelder->clearColumns();
    // The column order is fixed as 1, draw, 2, and an empty draw symbol falls back to "0". The
    // keys are then "-1-", "-0-" and "-2-"; a bet type with "X" for the draw gets "-X-" in the
    // middle.
    const QString symbols[3] = {QStringLiteral("1"), drawSymbol.isEmpty() ? QStringLiteral("0") : drawSymbol, QStringLiteral("2")};
    for (int c = 0; c < 3; ++c) {
        // The sign columns are named after the bet type's symbols.
        keys_[c] = widgets::ColumnKey::fromText(QLatin1Char('-') + symbols[c] + QLatin1Char('-'));
        gridTippfelder->addColumn(keys_[c], keys_[c].text(), 805, widgets::ColumnKind::Whole, Qt::AlignRight | Qt::AlignVCenter);
        // The middle column takes another colour, so that the draw stands out between the two
        // orange columns.
        gridTippfelder->setColumnBackColor(keys_[c], c == 1 ? QApplication::palette().color(QPalette::ToolTipBase) : widgets::kOrange);
        gridTippfelder->setColumnEditable(keys_[c], true);
    }
    for (int f = 1; f <= fields; ++f)
        gridTippfelder->setRowLabel(gridTippfelder->addRow(), QString::number(f));
    gridTippfelder->setLockUpdate(false);
    gridTippfelder->refresh();
    loading_ = false;
}

// Fills as many rows as both the request and the table allow, so a table with fewer rows than
// games is no problem. The position arrays are used from index 1, matching the numbers of games
// and fields, and their element 0 is left alone here.
void SlipCoordinatesPanel::showPositions(const SlipPositions& p, int games)
{
    loading_ = true;
    for (int g = 1; g <= std::min(games, gridSpiele->gridRowCount()); ++g)
        gridSpiele->setCellText(g, printing::columns::kSpiele, numberText(p.nPosSpiele[std::size_t(g)]));
    for (int f = 1; f <= std::min(gridTippfelder->gridRowCount(), kMaxTipFields); ++f)
        for (int c = 0; c < 3; ++c)
            gridTippfelder->setCellText(f, keys_[c], numberText(p.nPosTippKZ[std::size_t(boxColumn(f, c + 1))]));
    loading_ = false;
}

// Merges computed positions with the table on screen. It starts from what the cells hold now,
// replaces what may be replaced, and shows the result.
void SlipCoordinatesPanel::showComputed(const SlipPositions& p, int games)
{
    SlipPositions shown;
    // Read first, so that game positions typed by hand are still there when the manual check box
    // protects them. They pass through rounding on the way: a typed 117.6 reappears as 118.
    takePositions(shown, games);
    if (!chkManuellSpielPositionen->isChecked())
        shown.nPosSpiele = p.nPosSpiele;
    // The lower block copies the upper one even in a table typed by hand.
    shown.nPosTippKZ = p.nPosTippKZ;
    showPositions(shown, games);
}

void SlipCoordinatesPanel::takePositions(SlipPositions& p, int games) const
{
    for (int g = 1; g <= std::min({games, gridSpiele->gridRowCount(), kMaxSlipGames}); ++g)
        p.nPosSpiele[std::size_t(g)] = int(std::lround(gridSpiele->cellText(g, printing::columns::kSpiele).toDouble()));
    for (int f = 1; f <= std::min(gridTippfelder->gridRowCount(), kMaxTipFields); ++f)
        for (int c = 0; c < 3; ++c)
            p.nPosTippKZ[std::size_t(boxColumn(f, c + 1))] = int(std::lround(gridTippfelder->cellText(f, keys_[c]).toDouble()));
}

// Sets the two check boxes and nothing else; the columns stay as they were until openManualInput()
// is called.
void SlipCoordinatesPanel::setManual(int games, int fields)
{
    chkManuellSpielPositionen->setValue(games);
    chkManuellTKZPositionen->setValue(fields);
}

int SlipCoordinatesPanel::manualGames() const { return chkManuellSpielPositionen->value(); }
int SlipCoordinatesPanel::manualFields() const { return chkManuellTKZPositionen->value(); }

// Lets the user type in a table just while its manual check box is on. It needs to run after
// setManual(), after a click on either box, and after a rebuild, because both build methods leave
// their columns editable.
void SlipCoordinatesPanel::openManualInput()
{
    gridSpiele->setColumnEditable(printing::columns::kSpiele, chkManuellSpielPositionen->isChecked());
    for (const widgets::ColumnKey& k : keys_)
        gridTippfelder->setColumnEditable(k, chkManuellTKZPositionen->isChecked());
}

// Adds the rows of both tables, so 13 games and 12 fields give 25. A result of 0 means that
// neither table has rows.
int SlipCoordinatesPanel::rows() const { return gridSpiele->gridRowCount() + gridTippfelder->gridRowCount(); }
bool SlipCoordinatesPanel::automatic() const { return chkErrechnenAutomatik->isChecked(); }
// setChecked() does not emit clicked, so this does not trigger automaticClicked().
void SlipCoordinatesPanel::setAutomatic(bool on) { chkErrechnenAutomatik->setChecked(on); }

// Holds the two manual flags, one entry per game and three per field: 13 games and 12 fields give
// 2 + 13 + 36 = 51 entries. The check box for automatic calculation is left out, so switching it
// does not alter the state.
QString SlipCoordinatesPanel::inputState() const
{
    QStringList s;
    s << numberText(chkManuellSpielPositionen->value()) << numberText(chkManuellTKZPositionen->value());
    for (int g = 1; g <= gridSpiele->gridRowCount(); ++g)
        s << gridSpiele->cellText(g, printing::columns::kSpiele);
    for (int f = 1; f <= gridTippfelder->gridRowCount(); ++f)
        for (const widgets::ColumnKey& k : keys_)
            s << gridTippfelder->cellText(f, k);
    return s.join(QLatin1Char(';'));
}

// ---------------------------------------------------------------- extra boxes

SlipBoxesPanel::SlipBoxesPanel(QWidget* parent)
    : QWidget(parent),
      txtAbstandObenJaFelder(layoutNumber(this, QStringLiteral("txtAbstandObenJaFelder"), QStringLiteral("Abstand in 1/100mm vom oberen Rand des Spiel Nr.1"), -29700, 29700)),
      txtAbstandObenNeinFelder(layoutNumber(this, QStringLiteral("txtAbstandObenNeinFelder"), QStringLiteral("Abstand in 1/100mm vom oberen Rand des Spiel Nr.1"), -29700, 29700)),
      txtAbstandObenScheinNr(layoutNumber(this, QStringLiteral("txtAbstandObenScheinNr"),
                                          QStringLiteral("Druck der Scheinnr.: Abstand vom oberen Rand im Spiel 1  in 1/100mm"), -29700, 29700)),
      cmdHinweisZusatzlotterien(namedControl(new QPushButton(QStringLiteral("?"), this), QStringLiteral("cmdHinweisZusatzlotterien"),
                                              QStringLiteral("Informationen zu den Positionsangaben der Zusatzlotterien")))
{
    // These arrays are indexed by the box number and have to keep the order of the box
    // enumeration. The entries of names become part of the widgets' object names, for example
    // "txtTippfeldSpiel77Ja", so changing one renames five widgets.
    static const char16_t* const names[kSlipBoxes] = {u"Spiel77Ja", u"Spiel77Nein", u"Super6Ja", u"Super6Nein", u"GlücksspiraleJa", u"GlücksspiraleNein", u"ScheinNr"};
    static const char16_t* const captions[kSlipBoxes] = {u"Spiel 77 - Ja", u"Spiel 77 - Nein", u"Super 6 - Ja:", u"Super 6 - Nein:",
                                                         u"Glücksspirale - Ja:", u"Glücksspirale - N.:", u"Position von links"};
    static const char16_t* const manualCaptions[kSlipBoxes] = {u"Spiel 77 Ja", u"Spiel 77 Nein", u"Super 6 Ja", u"Super 6 Nein",
                                                               u"Glückssp. Ja", u"Glücksp.Nein", u"Schein-Nr.:"};
    // Who the Kreuzchen of a box is for, in the hints of its manual inputs.
    static const char16_t* const hintNames[kSlipBoxes - 1] = {u"Spiel77 JA", u"Spiel 77 NEIN", u"Super 6 JA", u"Super 6 NEIN", u"Glücksspirale JA",
                                                              u"Glücksspirale NEIN"};
    // The tooltip titles: of the place inputs, and the box's name in those of its manual inputs.
    static const char16_t* const tipTitles[kSlipBoxes] = {u"Spiel 77 JA", u"Spiel 77 NEIN", u"Super 6 JA", u"Super 6 NEIN", u"Glücksspirale JA",
                                                          u"Glücksspirale NEIN", u"Scheinnummer"};
    static const char16_t* const manualTitles[kSlipBoxes] = {u"Spiel 77 JA", u"Spiel 77 NEIN", u"Super 6 JA", u"Super 6 NEIN", u"Glücksspirale JA",
                                                             u"Glücksspirale NEIN", u"Schein-Nr."};
    auto* lotteries = new widgets::Frame(QStringLiteral("Druckparameter: Positionen für die Zusatzlotterien"), this);
    lotteries->setObjectName(QStringLiteral("frameZusatzlotterien"));
    auto* number = new widgets::Frame(QStringLiteral("Druckparameter: Position für die Lfd. Tippschein-Nummer"), this);
    number->setObjectName(QStringLiteral("frameScheinnummer"));
    auto* manual = new widgets::Frame(QStringLiteral("Manuelle Druckpositionen (oben, links)"), this);
    manual->setObjectName(QStringLiteral("frameManuell"));
    auto* l = new QGridLayout(lotteries);
    auto* n = new QGridLayout(number);
    auto* m = new QGridLayout(manual);
    for (QGridLayout* g : {l, n, m})
        g->setVerticalSpacing(1);
    l->addWidget(new QLabel(QStringLiteral("Positionen von links - Bezug zu Tippfelder und Tippkennzeichen"), lotteries), 0, 0, 1, 3);
    // The seven rows in two groups side by side, each under its column labels.
    constexpr int kRowsPerGroup = 4;
    m->addWidget(new QLabel(QStringLiteral("Druckpositionen für die Zusatzlotterien:"), manual), 0, 0, 1, 6);
    // Each group is three grid columns wide: the manual check box, the distance from the top and
    // the distance from the left. The second group therefore starts at column 3.
    for (int group = 0; group < 2; ++group) {
        m->addWidget(new QLabel(QStringLiteral("Man"), manual), 1, 3 * group);
        auto* distances = new QHBoxLayout;
        distances->addWidget(new QLabel(QStringLiteral("Abstände:"), manual));
        distances->addWidget(new QLabel(QStringLiteral(" oben          links"), manual), 1);
        m->addLayout(distances, 1, 3 * group + 1, 1, 2);
    }
    for (int b = 0; b < kSlipBoxes; ++b) {
        const QString name = QString::fromUtf16(names[b]);
        // The slip number prints text instead of a cross, so it gets its own hints and its own
        // frame. It also has to remain the last box: hintNames has one entry fewer and is read for
        // the others alone.
        const bool isNumber = b == ScheinNr;
        Row& r = rows_[std::size_t(b)];
        // The upper limit of 20 holds until setTipFieldMaximum() replaces it with the number of
        // fields on the slip.
        r.field = layoutNumber(this, QStringLiteral("txtTippfeld") + name,
                               isNumber ? QStringLiteral("Unterhalb diesem Tippfeld soll der Druck der Scheinnr. beginnen")
                                        : QStringLiteral("Unterhalb diesem Tippfeld befindet sich das Kästchen"),
                               0, 20);
        r.sign = layoutNumber(this, QStringLiteral("txtTippKZ") + name,
                              isNumber ? QStringLiteral("Unterhalb diesem Tippkennzeichen soll der Druck der Scheinnr. beginnen")
                                       : QStringLiteral("Unterhalb diesem Tippkennzeichen befindet sich das Kästchen"),
                              0, 2);
        r.field->setMaximumWidth(48);
        // The sign shows what the box lies under (or that it is placed by hand) whole.
        int reference = 0;
        for (const QString& text : {boxReference(QStringLiteral("20"), QStringLiteral("2"), 20), QStringLiteral("Manuelle Druckpositionen-Eingabe")})
            reference = std::max(reference, r.sign->widthFor(QStringLiteral("2"), text));
        r.sign->setMinimumWidth(reference);
        // 16777215 is Qt's own default maximum for a widget, so this lifts the 90 pixel limit from
        // layoutNumber() and lets the sign box take the spare width of its column.
        r.sign->setMaximumWidth(16777215);
        // Until a layout is shown the unit names the inputs' meaning.
        r.sign->setUnitText(QStringLiteral("unterhalb Tippfeld ## - Spalte 1/0/2"));
        r.manual = namedControl(new widgets::CheckBox(QString::fromUtf16(manualCaptions[b]), this), QStringLiteral("chkManuell") + name, kManualHint);
        // The slip number's two hints differ in one full stop. Composed here: "Hier soll das Kreuzchen für <box>
        // angedruckt werden: Abstand in 1/100mm vom oberen Rand des Spiel Nr.1", "Hier soll das Kreuzchen für <box>
        // angedruckt werden: Abstand in 1/100mm vom linken Rand des Tippkennzeichen 1 im 1. Tippfeld".
        const QString cross = isNumber ? QString() : QStringLiteral("Hier soll das Kreuzchen für ") + QString::fromUtf16(hintNames[b]) + QStringLiteral(" angedruckt werden: ");
        r.top = layoutNumber(this, QStringLiteral("txtPosOben") + name,
                             (isNumber ? QStringLiteral("Hier soll die lfd. Scheinnr mit Text angedruckt werden: ") : cross)
                                 + QStringLiteral("Abstand in 1/100mm vom oberen Rand des Spiel Nr.1"),
                             -29700, 29700);
        r.left = layoutNumber(this, QStringLiteral("txtPosLinks") + name,
                              (isNumber ? QStringLiteral("Hier soll die lfd. Scheinnr. mit Text angedruckt werden: ") : cross)
                                  + QStringLiteral("Abstand in 1/100mm vom linken Rand des Tippkennzeichen 1 im 1. Tippfeld"),
                              -29700, 29700);
        setTitledTip(r.field, QString::fromUtf16(tipTitles[b]));
        setTitledTip(r.sign, QString::fromUtf16(tipTitles[b]));
        // Composed here: "Druckposition Spiel 77 JA senkrecht", "Druckposition Spiel 77 JA waagerecht",
        // "Druckposition Spiel 77 NEIN senkrecht", "Druckposition Spiel 77 NEIN waagerecht", "Druckposition Super 6 JA senkrecht",
        // "Druckposition Super 6 JA waagerecht", "Druckposition Super 6 NEIN senkrecht", "Druckposition Super 6 NEIN waagerecht",
        // "Druckposition Glücksspirale JA senkrecht", "Druckposition Glücksspirale JA waagerecht",
        // "Druckposition Glücksspirale NEIN senkrecht", "Druckposition Glücksspirale NEIN waagerecht",
        // "Druckposition Schein-Nr. senkrecht ", "Druckposition Schein-Nr. waagerecht".
        const QString manualTitle = QStringLiteral("Druckposition ") + QString::fromUtf16(manualTitles[b]);
        // The slip number's vertical title ends in a blank, as the others do not.
        setTitledTip(r.top, manualTitle + (isNumber ? QStringLiteral(" senkrecht ") : QStringLiteral(" senkrecht")));
        setTitledTip(r.left, manualTitle + QStringLiteral(" waagerecht"));
        // The unit stands beside the left distance alone; the top distance is directly in front of
        // it in the same row.
        fitUnit(r.left, QStringLiteral("1/100 mm"));
        // The six lottery boxes go into rows 1 to 6 of their frame, below the heading in row 0.
        // The slip number uses row 0 of its separate frame.
        QGridLayout* g = isNumber ? n : l;
        const int row = isNumber ? 0 : b + 1;
        captionAt(g, row, 0, QString::fromUtf16(captions[b]), r.field);
        g->addWidget(r.sign, row, 2);
        g->setColumnStretch(2, 1);
        // Rows 0 and 1 hold the heading and the column labels, so the boxes start at row 2, four
        // to a group. Box 5 lands in row 2 + 5 % 4 = 3 and column 3 * (5 / 4) = 3, the second row
        // of the right group.
        const int manualRow = 2 + b % kRowsPerGroup, manualColumn = 3 * (b / kRowsPerGroup);
        m->addWidget(r.manual, manualRow, manualColumn);
        m->addWidget(r.top, manualRow, manualColumn + 1);
        m->addWidget(r.left, manualRow, manualColumn + 2);
        for (widgets::TextBox* t : {r.field, r.sign, r.top, r.left})
            connect(t, &QLineEdit::textChanged, this, [this] {
                if (!loading_)
                    emit changed();
            });
        // The click is just passed on. Locking and unlocking the inputs happens in
        // openManualInput() and refreshReferences().
        connect(r.manual, &QCheckBox::clicked, this, &SlipBoxesPanel::manualClicked);
    }
    // Rows 7 and 8 follow the six lottery rows; another lottery box would need these numbers moved
    // down.
    l->addWidget(new QLabel(QStringLiteral("Position von oben - Bezugspunkt ist der Kästchenrand vom Spiel Nr.1"), lotteries), 7, 0, 1, 3);
    captionAt(l, 8, 0, QStringLiteral("Abstand JA-Felder:"), txtAbstandObenJaFelder);
    auto* nein = new QHBoxLayout;
    nein->addWidget(new QLabel(QStringLiteral("Nein-Felder:"), lotteries));
    nein->addWidget(txtAbstandObenNeinFelder);
    nein->addWidget(cmdHinweisZusatzlotterien);
    fitQuestionMark(cmdHinweisZusatzlotterien);
    l->addLayout(nein, 8, 2);
    fitUnit(txtAbstandObenNeinFelder, QStringLiteral("1/100 mm"));
    setTitledTip(txtAbstandObenJaFelder, QStringLiteral("Abstand JA-Felder"));
    setTitledTip(txtAbstandObenNeinFelder, QStringLiteral("Abstand NEIN-Felder"));
    setTitledTip(txtAbstandObenScheinNr, QStringLiteral("Abstand Scheinnummer"));
    captionAt(n, 1, 0, QStringLiteral("Position von oben:"), txtAbstandObenScheinNr);
    auto* fromGame = new QLabel(QStringLiteral("Abstand von Spiel 1  (in 1/100 mm)"), number);
    fromGame->setWordWrap(true);
    n->addWidget(fromGame, 1, 2);
    for (widgets::TextBox* t : {txtAbstandObenJaFelder, txtAbstandObenNeinFelder, txtAbstandObenScheinNr})
        connect(t, &QLineEdit::textChanged, this, [this] {
            if (!loading_)
                emit changed();
        });
    connect(cmdHinweisZusatzlotterien, &QPushButton::clicked, this, &SlipBoxesPanel::hintClicked);

    // Unlike the other two frames, the frame for the manual positions is not added to this panel's
    // layout. The pointer in manual_ allows it to be placed elsewhere.
    manual_ = manual;
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(lotteries);
    box->addWidget(number);
}

// Loads the part of a layout that places the boxes relative to fields and signs; showPlaces()
// loads the manual flags and distances. Units and enabled states are not touched here, which is
// the work of refreshReferences().
void SlipBoxesPanel::showReferences(const tScheinLayout& L)
{
    loading_ = true;
    for (int b = 0; b < kSlipBoxes; ++b) {
        const SlipBoxPlace& p = L.boxes[std::size_t(b)];
        Row& r = rows_[std::size_t(b)];
        r.field->setValue(p.nTippfeld);
        // Signs 0 to 2 are shown and any other number leaves the input empty. takeInto() turns an
        // empty sign into 9, so a stored 9 survives the round trip, while a stored 5 would come
        // back as 9.
        if (p.nTippKZ >= 0 && p.nTippKZ <= 2)
            r.sign->setValue(p.nTippKZ);
        else
            r.sign->clear();
    }
    txtAbstandObenJaFelder->setValue(L.nAbstandObenJaFelder);
    txtAbstandObenNeinFelder->setValue(L.nAbstandObenNeinFelder);
    txtAbstandObenScheinNr->setValue(L.nAbstandObenScheinNr);
    loading_ = false;
}

// Sets the manual flags along with the distances but does not enable or disable anything.
// openManualInput() and refreshReferences() read these flags, so they belong after this call.
void SlipBoxesPanel::showPlaces(const tScheinLayout& L)
{
    loading_ = true;
    for (int b = 0; b < kSlipBoxes; ++b) {
        const SlipBoxPlace& p = L.boxes[std::size_t(b)];
        Row& r = rows_[std::size_t(b)];
        r.manual->setValue(p.nManuell);
        r.top->setValue(p.nPosOben);
        r.left->setValue(p.nPosLinks);
    }
    loading_ = false;
}

// Enters computed distances for the boxes that are not placed by hand. Both arrays are indexed by
// the box number, like rows_.
void SlipBoxesPanel::showComputed(const std::array<int, kSlipBoxes>& top, const std::array<int, kSlipBoxes>& left)
{
    loading_ = true;
    for (int b = 0; b < kSlipBoxes; ++b) {
        Row& r = rows_[std::size_t(b)];
        // A row with its manual check box on keeps the distances the user typed.
        if (r.manual->isChecked())
            continue;
        r.top->setValue(top[std::size_t(b)]);
        r.left->setValue(left[std::size_t(b)]);
    }
    loading_ = false;
}

// The counterpart of showReferences() and showPlaces() together: it collects all rows and the
// three common distances. Disabled inputs are read as well, so a manually placed box keeps its
// reference for later.
void SlipBoxesPanel::takeInto(tScheinLayout& L) const
{
    for (int b = 0; b < kSlipBoxes; ++b) {
        SlipBoxPlace& p = L.boxes[std::size_t(b)];
        const Row& r = rows_[std::size_t(b)];
        p.nTippfeld = boxValue(r.field);
        // An empty text has to be caught before boxValue(), since 0 is a valid sign and could not
        // be told apart from no sign. The value 9 lies outside 0 to 2 and is shown as empty again.
        p.nTippKZ = r.sign->text().trimmed().isEmpty() ? 9 : boxValue(r.sign);
        p.nManuell = r.manual->value();
        p.nPosOben = boxValue(r.top);
        p.nPosLinks = boxValue(r.left);
    }
    L.nAbstandObenJaFelder = boxValue(txtAbstandObenJaFelder);
    L.nAbstandObenNeinFelder = boxValue(txtAbstandObenNeinFelder);
    L.nAbstandObenScheinNr = boxValue(txtAbstandObenScheinNr);
}

void SlipBoxesPanel::setTipFieldMaximum(int fields)
{
    // A box beyond the slip's fields moves to its last field, as the question announced.
    for (Row& r : rows_) {
        // With 12 fields, a box that stood under field 14 ends up under field 12. loading_ is not
        // set here, so such a move reports changed() like an edit, unless the call comes during
        // loading.
        r.field->setLimits(0, fields);
        if (r.field->value() > fields)
            r.field->setValue(fields);
    }
}

// Opens the two distances of a row for typing while its manual check box is on.
// refreshReferences() does the opposite for field and sign, so both are needed after a manual flag
// changes.
void SlipBoxesPanel::openManualInput()
{
    for (const Row& r : rows_)
        r.top->setEnabled(r.manual->isChecked());
    for (const Row& r : rows_)
        r.left->setEnabled(r.manual->isChecked());
}

// Brings each row into a consistent state after its field, sign or manual flag has changed. It
// alters texts itself, and loading_ keeps those corrections from being reported as edits of the
// user.
void SlipBoxesPanel::refreshReferences()
{
    loading_ = true;
    for (const Row& r : rows_) {
        const int field = boxValue(r.field);
        const QString description = boxReference(r.field->text(), r.sign->text(), field);
        // Field 0 means that the box has no reference, so both inputs are emptied and takeInto()
        // stores the sign as 9. A row that has a field but no sign gets sign 1 instead.
        if (field == 0) {
            r.field->clear();
            r.sign->clear();
        } else if (r.sign->text().isEmpty()) {
            r.sign->setText(QStringLiteral("1"));
        }
        const bool manual = r.manual->isChecked();
        r.field->setEnabled(!manual);
        // A sign has a meaning just under a field, so it stays locked until one is entered, and
        // also while the box is placed by hand.
        r.sign->setEnabled(field != 0 && !manual);
        r.sign->setUnitText(manual ? QStringLiteral("Manuelle Druckpositionen-Eingabe") : description);
    }
    // This distance belongs to the slip number alone, so its manual flag can lock it. The
    // distances for the yes and no boxes serve several rows and stay open.
    txtAbstandObenScheinNr->setEnabled(!rows_[ScheinNr].manual->isChecked());
    loading_ = false;
}

// Covers the field and sign of the six lottery boxes, their two common distances, and the manual
// flag and distances of all seven rows: 12 + 2 + 21 = 35 entries. The manual position of the slip
// number is thus part of this state and not of numberState().
QString SlipBoxesPanel::referenceState() const
{
    QStringList s;
    for (int b = 0; b < ScheinNr; ++b)
        s << rows_[std::size_t(b)].field->text() << rows_[std::size_t(b)].sign->text();
    s << txtAbstandObenJaFelder->text() << txtAbstandObenNeinFelder->text();
    for (const Row& r : rows_)
        s << numberText(r.manual->value()) << r.top->text() << r.left->text();
    return s.join(QLatin1Char(';'));
}

// Covers the reference of the slip number alone, so that a change to it can be told apart from one
// to the lottery boxes.
QString SlipBoxesPanel::numberState() const
{
    const Row& r = rows_[ScheinNr];
    return QStringList{r.field->text(), r.sign->text(), txtAbstandObenScheinNr->text()}.join(QLatin1Char(';'));
}

// ---------------------------------------------------------------- commands

SlipLayoutCommands::SlipLayoutCommands(QWidget* parent)
    : widgets::Frame(QString(), parent),
      cmdBeenden(namedControl(new QPushButton(QStringLiteral("Schli&eßen"), this), QStringLiteral("cmdBeenden"), QStringLiteral("Programm beenden - Rückkehr ins Menü"))),
      cmdLayoutSpeichern(namedControl(new widgets::DropDownButton(QStringLiteral("Layout speichern"), this), QStringLiteral("cmdLayoutSpeichern"),
                                       QStringLiteral("Speichern der Druck-Einstellungen für dieses Layout"))),
      cmdPositionenErrechnen(namedControl(new QPushButton(QStringLiteral("Positionen errechnen"), this), QStringLiteral("cmdPositionenErrechnen"),
                                           QStringLiteral("Die Druckpositionen  werden aufgrund der Parameter errechnet"))),
      cmdProbedruck(namedControl(new QPushButton(QStringLiteral("Probedruck"), this), QStringLiteral("cmdProbedruck_1"),
                                  QStringLiteral("Probedruck - die Feinjustierungswerte werden dabei temporär berücksichtigt"))),
      cmdZurücksetzen(namedControl(new QPushButton(QStringLiteral("Änderungen verwerfen"), this), QStringLiteral("cmdZurücksetzen_1"),
                                    QStringLiteral("Alle Änderungen werden zurückgesetzt auf den zuletzt gespeicherten Zustand"))),
      cmdStandardEinlesen(namedControl(new QPushButton(QStringLiteral("Standardw. einlesen"), this), QStringLiteral("cmdStandardEinlesen"),
                                        QStringLiteral("Die Standardwerte aus der Wettart-Stammdatei können eingelesen werden")))
{
    setObjectName(QStringLiteral("frameFunktionen"));
    // The order of these two calls matters: item 1 saves the selected layout and item 2 the
    // standard. The numbers travel in saveItem() and are used again in setStandardItemCaption().
    cmdLayoutSpeichern->addItem(QStringLiteral("Layout"), QStringLiteral("Die Einstellungen im ausgewählten Layout speichern"));
    cmdLayoutSpeichern->addItem(QStringLiteral("Standard"), QStringLiteral("Diese Einstellungen als Standard für dieses Bundesland speichern"));
    auto* row = new QVBoxLayout(this);
    row->setSpacing(2);
    // This list sets the order of the buttons from top to bottom, independent of the order in
    // which they were created.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdStandardEinlesen, cmdZurücksetzen, cmdPositionenErrechnen, cmdProbedruck, cmdLayoutSpeichern, cmdBeenden})
        row->addWidget(w);
    connect(cmdBeenden, &QPushButton::clicked, this, &SlipLayoutCommands::closeClicked);
    // Pressing the button itself, without opening its menu, counts as item 1 and saves the
    // selected layout.
    connect(cmdLayoutSpeichern, &QToolButton::clicked, this, [this] { emit saveItem(1); });
    connect(cmdLayoutSpeichern, &widgets::DropDownButton::itemClicked, this, [this](int item, const QString&) { emit saveItem(item); });
    connect(cmdPositionenErrechnen, &QPushButton::clicked, this, &SlipLayoutCommands::computeClicked);
    connect(cmdProbedruck, &QPushButton::clicked, this, &SlipLayoutCommands::testPrintClicked);
    connect(cmdZurücksetzen, &QPushButton::clicked, this, &SlipLayoutCommands::discardClicked);
    connect(cmdStandardEinlesen, &QPushButton::clicked, this, &SlipLayoutCommands::readStandardClicked);
}

void SlipLayoutCommands::setStandardItemCaption(const QString& caption)
{
    // Item 2 is the entry for saving as standard; nothing happens if the button has no such item.
    if (QAction* a = cmdLayoutSpeichern->item(2))
        a->setText(caption);
}

void SlipLayoutCommands::setComputeEnabled(bool on) { cmdPositionenErrechnen->setEnabled(on); }
// Also false while the whole panel or a window around it is disabled, since Qt passes that state
// down to child widgets.
bool SlipLayoutCommands::computeEnabled() const { return cmdPositionenErrechnen->isEnabled(); }

// Saving and the test print are released and locked together.
void SlipLayoutCommands::setSaveEnabled(bool on)
{
    cmdLayoutSpeichern->setEnabled(on);
    cmdProbedruck->setEnabled(on);
}

void SlipLayoutCommands::setDiscardEnabled(bool on) { cmdZurücksetzen->setEnabled(on); }

} // namespace printing
