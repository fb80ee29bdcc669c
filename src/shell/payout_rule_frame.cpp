// "Ausschüttungs-Regelungen": one prize rule of the bet type.
#include "shell/payout_rule_frame.h"

#include "core/message_box.h"
#include "core/utilities.h"
#include "shell/settings_controls.h"
#include "widgets/basic_controls.h"
#include "widgets/control_tags.h"
#include "widgets/date_popup.h"
#include "widgets/text_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace shell::settingsui;

namespace shell {

namespace {

// Builds a field with masterBox and gives it the tag "0," followed by the hint, read as UTF-8
// because the hints contain umlauts. It sets no range or number format itself, so the currency and
// date fields are built here too; callers add setLimits or setNumberFormat where a field needs
// them.
widgets::TextBox* numberBox(QWidget* parent, const QString& name, int maxLength, const char* text)
{
    auto* t = masterBox(parent, name, maxLength);
    widgets::setTag(t, QStringLiteral("0,") + QString::fromUtf8(text));
    return t;
}

// What becomes of rank k's unpaid prize under option i (1..3), as the option's hint says it.
QString jackpotHint(int k, int i)
{
    // The %1 takes the number of the rank that receives the prize: one above or one below rank k,
    // depending on the option.
    const QString zugeschlagen = QStringLiteral("Wird dieser Rang nicht ausbezahlt, wird die Gewinnsumme dem %1. Rang zugeschlagen");
    const QString folgewoche = QStringLiteral("Wird der Gewinnrang nicht ausbezahlt, fließt diese Summe in einen Jackpot für die Folgewoche");
    // Composed here: "Wird der Gewinnrang nicht ausbezahlt, wird diese Summe bei einer späteren Veranstaltung dem 1. Rang
    // zugeschlagen (Bsp. Spanien)", with "getroffen" for the ranks from the 6th on.
    if (i == 3)
        return QStringLiteral("Wird der Gewinnrang nicht ") + (k >= 6 ? QStringLiteral("getroffen") : QStringLiteral("ausbezahlt")) +
               QStringLiteral(", wird diese Summe bei einer späteren Veranstaltung dem 1. Rang zugeschlagen (Bsp. Spanien)");
    // Rank 1 has no rank above it, so it must be dealt with before the k - 1 below, which would
    // otherwise name a rank 0.
    if (k == 1)
        return i == 1 ? QStringLiteral("Wird dieser Rang nicht ausbezahlt, fließt die Gewinnsumme in einen JP") : folgewoche;
    // Option 1 passes the prize up: for rank 3 the hint names rank 2.
    if (i == 1)
        return zugeschlagen.arg(k - 1);
    // Option 2 passes the prize down for ranks 2 to 5, so rank 5 names rank 6. Ranks 6 and 7 carry
    // it over to the following week instead. The captions in buildRanks split at the same rank, so
    // change both together.
    return k <= 5 ? zugeschlagen.arg(k + 1) : folgewoche;
}

} // namespace

// Row 0 of the grid is reserved for cmdRegelung_, which stays hidden until beginEditing shows it.
// The build methods append their rows below it from row_ = 1 on, so the order of the three calls
// is the order on screen.
PayoutRuleFrame::PayoutRuleFrame(QWidget* parent) : QGroupBox(QStringLiteral("Ausschüttungs-Regelungen"), parent)
{
    setObjectName(QStringLiteral("frameWettartAusschüttung"));
    l_ = new QGridLayout(this);
    cmdRegelung_ = button(this, QStringLiteral("cmdRegelung"), QString());
    cmdRegelung_->hide();
    l_->addWidget(cmdRegelung_, 0, 0, 1, 2);
    buildValidity();
    buildAmounts();
    buildRanks();
}

// The body runs before the Qt base class deletes the child fields. The lambdas connected in
// buildValidity use this frame, so they must not be reached by a field that loses the focus during
// that deletion.
PayoutRuleFrame::~PayoutRuleFrame() { stopListening(this, this); }

// Puts the label into column 0 and the widgets into the columns from 1 on, then moves row_ to the
// next free row. With three widgets and lastSpan 2, the third covers columns 3 and 4 and so lines
// up with the four amount fields of buildAmounts.
void PayoutRuleFrame::addRow(const QString& label, std::initializer_list<QWidget*> ws, int lastSpan)
{
    l_->addWidget(new QLabel(label, this), row_, 0);
    int s = 1;
    for (auto* w : ws) {
        // s counts from 1, so it equals the number of widgets exactly at the last one, which alone
        // gets the wider span.
        l_->addWidget(w, row_, s, 1, s == int(ws.size()) ? lastSpan : 1);
        ++s;
    }
    ++row_;
}

void PayoutRuleFrame::buildValidity()
{
    txtBeginnJJJJ_ = numberBox(this, QStringLiteral("txtBeginnJJJJ"), 4, "Diese Ausschüttungsregelung ist ab dieser Veranstaltung gültig (Jahr)");
    txtBeginnWW_ = numberBox(this, QStringLiteral("txtBeginnWW"), 2,
                             "Diese Ausschüttungsregelung ist ab dieser Veranstaltung gültig (Woche bzw. lfd. Nummer)");
    txtBeginndatum_ = numberBox(this, QStringLiteral("txtBeginndatum"), 10,
                                "Diese Ausschüttungsregelung ist ab dieser Veranstaltung gültig (Beginndatum dieser Veranstaltung)");
    txtEndeJJJJ_ = numberBox(this, QStringLiteral("txtEndeJJJJ"), 4,
                             "Diese Ausschüttungsregelung galt zum letzten Mal in dieser Veranstaltung (Jahr)");
    txtEndeWW_ = numberBox(this, QStringLiteral("txtEndeWW"), 2,
                           "Diese Ausschüttungsregelung galt zum letzten Mal in dieser Veranstaltung (Woche bzw. lfd. Nummer)");
    txtEndeDatum_ = numberBox(this, QStringLiteral("txtEndeDatum"), 10,
                              "Diese Ausschüttungsregelung galt zum letzten Mal in dieser Veranstaltung (Beginndatum dieser Veranstaltung)");
    // A date shows whole beside its button: squeezed into one column, "01.08.2020" read "020". Its
    // row gives it the room of the two columns the amounts use there.
    for (widgets::TextBox* date : {txtBeginndatum_, txtEndeDatum_})
        date->setMinimumWidth(date->widthFor(QStringLiteral("00.00.0000"), QString()));
    // The limits are set per kind of field: four-digit years here, and 1 to 99 for the week
    // fields, because these may also hold a running number that goes beyond the weeks of a year.
    txtBeginnJJJJ_->setLimits(1948, 2099);
    txtEndeJJJJ_->setLimits(1948, 2099);
    txtBeginnWW_->setLimits(1, 99);
    txtEndeWW_->setLimits(1, 99);
    // The begin date has its date button: a calendar below it, the chosen day goes into the field.
    auto* beginn = new QWidget(this);
    auto* ldatum = new QHBoxLayout(beginn);
    ldatum->setContentsMargins(0, 0, 0, 0);
    ldatum->setSpacing(1);
    // Adding the field to this layout moves it from the frame into the container beginn, so that
    // field and button fill one grid cell together in addRow.
    ldatum->addWidget(txtBeginndatum_);
    cmdBeginndatum_ = named(new QToolButton(beginn), QStringLiteral("cmdBeginndatum"));
    cmdBeginndatum_->setText(QStringLiteral("..."));
    // Without a focus policy the click itself does not take the focus from the field being edited,
    // and so does not end that edit with an editingFinished.
    cmdBeginndatum_->setFocusPolicy(Qt::NoFocus);
    // The button carries the same tag as its field, so the hint text is written only once.
    widgets::setTag(cmdBeginndatum_, widgets::tag(txtBeginndatum_));
    ldatum->addWidget(cmdBeginndatum_);
    connect(cmdBeginndatum_, &QToolButton::clicked, this, &PayoutRuleFrame::chooseBeginDate);
    addRow(QStringLiteral("von Jahr/Wo."), {txtBeginnJJJJ_, txtBeginnWW_, beginn}, 2);
    addRow(QStringLiteral("bis Jahr/Wo."), {txtEndeJJJJ_, txtEndeWW_, txtEndeDatum_}, 2);
    // The position in the list below is the column number that validityEdited reports: 1 is the
    // begin year, 6 the end date. Each lambda copies its number when it is connected. Reordering
    // the list would change the reported columns, and chooseBeginDate relies on 3 being the begin
    // date.
    int iSpalte = 1;
    for (auto* t : {txtBeginnJJJJ_, txtBeginnWW_, txtBeginndatum_, txtEndeJJJJ_, txtEndeWW_, txtEndeDatum_})
        connect(t, &QLineEdit::editingFinished, this, [this, t, c = iSpalte++] { emit validityEdited(c, t->text()); });
}

void PayoutRuleFrame::buildAmounts()
{
    txtWährung_ = numberBox(this, QStringLiteral("txtWährung"), 3, "Währungskürzel");
    // Connected to textChanged, so the unit follows typing as well as the setText in showRule. The
    // slot uses the three amount fields created just below, so the currency must not be changed
    // before they exist.
    connect(txtWährung_, &QLineEdit::textChanged, this, &PayoutRuleFrame::currencyChanged);
    txtEinsatzJeTipp_ = numberBox(this, QStringLiteral("txtEinsatzJeTipp"), 9, "Kosten für eine Tippreihe");
    txtAuszahlungsMinimum_ = numberBox(this, QStringLiteral("txtAuszahlungsMinimum"), 9, "Mindestauszahlungsbetrag (Bsp. Spanien 1 Euro)");
    txtRundungsstufe_ = numberBox(this, QStringLiteral("txtRundungsstufe"), 9, "Auf welchen Betrag wird gerundet (in Deutschland auf 0,10 Euro)");
    // These three amounts are the ones currencyChanged gives a unit, so the minimum width is
    // measured with the euro sign in the field's own font.
    for (auto* t : {txtEinsatzJeTipp_, txtAuszahlungsMinimum_, txtRundungsstufe_}) {
        t->setNumberFormat(QStringLiteral("0.00"));
        t->setMinimumWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("0,00 €")) + 14); // an amount with its unit
    }
    addRow(QStringLiteral("Währung / Tipp-Preis / Auszhl.ab / Rundung:"), {txtWährung_, txtEinsatzJeTipp_, txtAuszahlungsMinimum_, txtRundungsstufe_});
    // Radio buttons with the same parent exclude each other. The two rounding options therefore
    // get a container of their own; directly in the frame they would share one group with other
    // options placed there. The jackpot and basis options are kept apart in the same way.
    auto* picRundung = named(new QWidget(this), QStringLiteral("picRundung"));
    auto* lrund = new QHBoxLayout(picRundung);
    optKfmRunden_ = named(new widgets::OptionButton(QStringLiteral("Kfm."), picRundung), QStringLiteral("optKfmRunden"));
    optAbrunden_ = named(new widgets::OptionButton(QStringLiteral("Abrunden"), picRundung), QStringLiteral("optAbrunden"));
    widgets::setTag(optKfmRunden_, QStringLiteral("0,Die Quoten werden kaufmännisch gerundet"));
    widgets::setTag(optAbrunden_, QStringLiteral("0,Die Gewinnsummen werden generell abgerundet (Bsp. Deutschland auf die letzten 10 Cent)"));
    lrund->addWidget(optKfmRunden_);
    lrund->addWidget(optAbrunden_);
    txtGrenzeZusatzAbschlag_ = numberBox(this, QStringLiteral("txtGrenzeZusatzAbschlag"), 9,
                                         "Ab welcher Gewinnsumme gibt es einen zusätzlichen Abzug (Bsp. Spanien ab 2.500 Euro)");
    txtGrenzeZusatzAbschlag_->setNumberFormat(QStringLiteral("0"));
    txtProzentsatzZusatzabschlag_ = numberBox(this, QStringLiteral("txtProzentsatzZusatzabschlag"), 2,
                                              "Zusätzlicher prozentualer Abzug (Gewinnsteuer), sobald die Gewinnsumme den Grenzwert erreicht "
                                              "oder überschreitet");
    txtProzentsatzZusatzabschlag_->setLimits(0, 50);
    addRow(QStringLiteral("Zusätzlicher Abzug:"), {picRundung, txtGrenzeZusatzAbschlag_, txtProzentsatzZusatzabschlag_});
    txtAnzahlGewinnränge_ = numberBox(this, QStringLiteral("txtAnzahlGewinnränge"), 1, "Anzahl der Gewinnränge");
    // The upper limit matches the seven share rows of buildRanks and the arrays indexed by rank;
    // more ranks would need all of them enlarged.
    txtAnzahlGewinnränge_->setLimits(1, 7);
    // Follows each change of the text, not just the end of the edit, so the share fields open and
    // close while the count is typed.
    connect(txtAnzahlGewinnränge_, &QLineEdit::textChanged, this, &PayoutRuleFrame::rankCountChanged);
    txtAusschüttungsProzentsatz_ = numberBox(this, QStringLiteral("txtAusschüttungsProzentsatz"), 3, "Insgesamte Ausschüttung für alle Gewinnränge");
    txtAusschüttungsProzentsatz_->setLimits(1, 100);
    addRow(QStringLiteral("Anzahl Ränge / Ausschüttung:"), {txtAnzahlGewinnränge_, txtAusschüttungsProzentsatz_});
}

// One row per rank: its share and what becomes of an unpaid prize.
void PayoutRuleFrame::buildRanks()
{
    // The arrays have eight elements and slot 0 stays unused, so the index is the rank itself,
    // here and in the other loops over k.
    for (std::size_t k = 1; k <= 7; ++k) {
        const int rank = int(k);
        txtProzentAnteil_[k] = masterBox(this, QStringLiteral("txtProzentAnteil"), 3);
        txtProzentAnteil_[k]->setLimits(0, 100);
        widgets::setTag(txtProzentAnteil_[k], QStringLiteral("0,Ausschüttungsprozentsatz für den %1. Rang").arg(rank));
        auto* pic = named(new QWidget(this), QStringLiteral("picJackpotRang%1").arg(rank));
        auto* lj = new QHBoxLayout(pic);
        lj->setContentsMargins(0, 0, 0, 0);
        // Three sets of captions, for rank 1, ranks 2 to 5, and ranks 6 and 7. The list counts
        // from 0 and the options from 1, hence captions[i - 1] below.
        const QStringList captions = rank == 1   ? QStringList{QStringLiteral("Folgewoche gleicher Rang"), QStringLiteral("Folgewoche gleicher Rang"),
                                                             QStringLiteral("später 1. Rang")}
                                     : rank <= 5 ? QStringList{QStringLiteral("höheren Rang"), QStringLiteral("Verteilung a.untere Ränge"),
                                                             QStringLiteral("später 1. Rang")}
                                                 : QStringList{QStringLiteral("höheren Rang"), QStringLiteral("Folgewoche gleicher Rang"),
                                                             QStringLiteral("später 1. Rang")};
        for (int i = 1; i <= 3; ++i) {
            auto* o = named(new widgets::OptionButton(captions[i - 1], pic), QStringLiteral("optJackpotRang%1").arg(rank));
            widgets::setTag(o, QStringLiteral("0,") + jackpotHint(rank, i));
            // The option number i is also the value stored in Rule::jackpot: showRule compares
            // with it and collected writes it back.
            optJackpotRang_[k].set(i, o);
            lj->addWidget(o);
        }
        addRow(QStringLiteral("Anteil %1. Rang").arg(rank), {txtProzentAnteil_[k], pic});
    }
    auto* picBezug = named(new QWidget(this), QStringLiteral("picAusschüttungsBezug"));
    auto* lb = new QHBoxLayout(picBezug);
    const QStringList bezug{QStringLiteral("Spieleinsatz"), QStringLiteral("Ausschüttung")};
    // Option 1 relates the shares to the stake, option 2 to the payout. check() passes only the
    // state of option 1 on, so the order of the captions matters.
    for (int i = 1; i <= 2; ++i) {
        auto* o = named(new widgets::OptionButton(bezug[i - 1], picBezug), QStringLiteral("optAusschüttungsBezug"));
        hint(o, i == 1 ? "Die Prozentangaben für die Ausschüttung je Rang beziehen sich auf den gesamten Spieleinsatz"
                       : "Die Prozentangaben für die Ausschüttung beziehen sich auf den Ausschüttungsbetrag  (z.B. 35% für 1. Rang in Deutschland)");
        optAusschüttungsBezug_.set(i, o);
        lb->addWidget(o);
    }
    addRow(QStringLiteral("Die Prozentangaben für die Anteile je Rang beziehen sich auf:"), {picBezug});
    chkEinzelgewinner_ = named(new widgets::CheckBox(QStringLiteral("1. Rang = Einzelgewinner "), this), QStringLiteral("chkEinzelgewinner"));
    chkZusätzlichRang2_ = named(new widgets::CheckBox(QStringLiteral("+ 2. Rang"), this), QStringLiteral("chkZusätzlichRang2"));
    hint(chkEinzelgewinner_, "Der 1. Rang ist ");
    hint(chkZusätzlichRang2_, "Beim Gewinn des 1. Rangs wird der 2. Rang zusätzlich ausgeschüttet (Bsp. Spanien: Beim 14er+15er bekommt "
                              "man beide Ränge ausbezahlt)");
    addRow(QStringLiteral("Jackpot-Regelungen:"), {chkEinzelgewinner_, chkZusätzlichRang2_});
}

// Fills the inputs from r. The setText calls also fire the textChanged slots: the currency sets
// the units of the amounts, while the rank count touches the shares only during editing.
void PayoutRuleFrame::showRule(const bettypes::Rule& r, int n)
{
    // Kept as the base for collected(), so that parts of the rule without an input here survive a
    // round trip.
    rule_ = r;
    txtBeginnJJJJ_->setText(r.beginYear);
    txtBeginnWW_->setText(r.beginWeek);
    txtBeginndatum_->setText(r.beginDate);
    txtEndeJJJJ_->setText(r.endYear);
    txtEndeWW_->setText(r.endWeek);
    txtEndeDatum_->setText(r.endDate);
    txtWährung_->setText(r.currency);
    txtEinsatzJeTipp_->setValue(r.stakePerTip);
    txtAuszahlungsMinimum_->setValue(r.minimumPayout);
    txtRundungsstufe_->setValue(r.roundingStep);
    optKfmRunden_->setChecked(r.commercialRounding);
    optAbrunden_->setChecked(r.roundDown);
    txtGrenzeZusatzAbschlag_->setValue(r.extraDeductionLimit);
    txtProzentsatzZusatzabschlag_->setText(QString::number(r.extraDeductionPercent));
    // Set before the shares: even if rankCountChanged zeroes some of them, the loop below still
    // writes the values of r last.
    txtAnzahlGewinnränge_->setText(QString::number(r.rankCount));
    txtAusschüttungsProzentsatz_->setText(QString::number(r.payoutPercent));
    chkEinzelgewinner_->setValue(r.singleWinner);
    chkZusätzlichRang2_->setValue(r.extraSecondRank);
    for (std::size_t k = 1; k <= 7; ++k) {
        txtProzentAnteil_[k]->setText(QString::number(r.sharePercent[k]));
        // Exactly the option whose number is stored gets checked: with jackpot[3] = 2 it is the
        // second option of rank 3.
        for (int i = 1; i <= 3; ++i)
            optJackpotRang_[k](i)->setChecked(r.jackpot[k] == i);
    }
    for (int i = 1; i <= 2; ++i)
        optAusschüttungsBezug_(i)->setChecked(r.basis[std::size_t(i)]);
    // The factors have no field. They are held here until check() replaces them with newly
    // computed ones.
    rankShareFactor_ = r.factor;
    setTitle(QStringLiteral("Ausschüttung Regelung Nr. ") + QString::number(n));
}

// Starts from a copy of the rule last shown and overwrites what has an input; rule_ itself stays
// unchanged, so the call can be repeated. Text that is not a whole number, including an empty
// field, becomes 0 through toInt.
bettypes::Rule PayoutRuleFrame::collected() const
{
    bettypes::Rule r = rule_;
    r.beginYear = txtBeginnJJJJ_->text();
    r.beginWeek = txtBeginnWW_->text();
    r.beginDate = txtBeginndatum_->text();
    r.endYear = txtEndeJJJJ_->text();
    r.endWeek = txtEndeWW_->text();
    r.endDate = txtEndeDatum_->text();
    // The currency is stored in capitals, so "eur" becomes "EUR"; currencyChanged ignores case and
    // shows the same unit for both.
    r.currency = txtWährung_->text().toUpper();
    r.stakePerTip = txtEinsatzJeTipp_->value();
    r.minimumPayout = txtAuszahlungsMinimum_->value();
    r.roundingStep = txtRundungsstufe_->value();
    r.commercialRounding = optKfmRunden_->isChecked();
    r.roundDown = optAbrunden_->isChecked();
    r.extraDeductionLimit = txtGrenzeZusatzAbschlag_->value();
    r.extraDeductionPercent = txtProzentsatzZusatzabschlag_->text().toInt();
    r.rankCount = txtAnzahlGewinnränge_->text().toInt();
    r.payoutPercent = txtAusschüttungsProzentsatz_->text().toInt();
    r.singleWinner = chkEinzelgewinner_->value();
    r.extraSecondRank = chkZusätzlichRang2_->value();
    for (std::size_t k = 1; k <= 7; ++k) {
        r.sharePercent[k] = txtProzentAnteil_[k]->text().toInt();
        // Reset first, so that a rank with no option checked yields 0 and not the value copied
        // from rule_.
        r.jackpot[k] = 0;
        for (int i = 1; i <= 3; ++i)
            if (optJackpotRang_[k](i)->isChecked())
                r.jackpot[k] = i;
    }
    for (int i = 1; i <= 2; ++i)
        r.basis[std::size_t(i)] = optAusschüttungsBezug_(i)->isChecked();
    // These are the factors of the last check(), or those of the shown rule if none ran since.
    // After an edit of the shares, check() has to come before collected(), or the old factors go
    // with the new shares.
    r.factor = rankShareFactor_;
    return r;
}

// Reads the current inputs, not rule_, and leaves the verdict to bettypes::check.
bettypes::RuleCheck PayoutRuleFrame::check()
{
    // Slot 0 stays 0; the shares sit at 1 to 7 as in the rule.
    std::array<int, 8> anteil{};
    for (std::size_t k = 1; k <= 7; ++k)
        anteil[k] = txtProzentAnteil_[k]->text().toInt();
    const bettypes::RuleCheck p = bettypes::check(txtBeginnJJJJ_->text(), txtAnzahlGewinnränge_->text(), txtAusschüttungsProzentsatz_->text(),
                                                 anteil, optAusschüttungsBezug_(1)->isChecked());
    // Taken over whatever the verdict is, so a later collected() returns the factors of this
    // check.
    rankShareFactor_ = p.factor;
    return p;
}

void PayoutRuleFrame::beginEditing(int n)
{
    // Must be set before rankCountChanged below, which does nothing while the frame is not being
    // edited.
    editing_ = true;
    setEnabled(true);
    cmdRegelung_->setText(QStringLiteral("Regelung Nr. ") + QString::number(n));
    cmdRegelung_->show();
    // Called directly because the count itself does not change here. For a rule with 3 ranks this
    // sets the shares of ranks 4 to 7 to 0 and closes their fields.
    rankCountChanged();
    // Works only after setEnabled above, since a disabled widget does not accept the focus.
    txtBeginnJJJJ_->setFocus();
}

// Closes the frame but leaves the texts alone, so collected() still returns what was entered.
void PayoutRuleFrame::endEditing()
{
    editing_ = false;
    setEnabled(false);
    cmdRegelung_->hide();
}

QString PayoutRuleFrame::inputState() const
{
    // The cast only serves to hand this frame over as a non-const pointer from a const method.
    auto* self = const_cast<PayoutRuleFrame*>(this);
    return YV_FUNC_sEingabenStand_Direkt(self->window(), self);
}

void PayoutRuleFrame::rankCountChanged()
{
    // While a rule is merely shown, its shares must stay as stored, even those beyond its rank
    // count.
    if (!editing_)
        return;
    // An empty count reads as 0, which zeroes and closes all seven shares.
    const int n = txtAnzahlGewinnränge_->text().toInt();
    for (std::size_t k = 1; k <= 7; ++k) {
        // Lowering the count from 5 to 3 sets ranks 4 and 5 to 0. Raising it again opens them with
        // that 0; the earlier shares do not come back.
        if (int(k) > n)
            txtProzentAnteil_[k]->setText(QStringLiteral("0"));
        txtProzentAnteil_[k]->setEnabled(int(k) <= n);
    }
}

void PayoutRuleFrame::currencyChanged()
{
    // Only EUR, in any case, has a sign; every other text, including a half-typed "EU", leaves the
    // amounts without a unit.
    const QString e = txtWährung_->text().compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0 ? QStringLiteral("€") : QString();
    for (auto* t : {txtAuszahlungsMinimum_, txtEinsatzJeTipp_, txtRundungsstufe_})
        t->setUnitText(e);
}

void PayoutRuleFrame::chooseBeginDate()
{
    // A text set by the program does not make a QLineEdit emit editingFinished, so the callback
    // reports the chosen day itself, as column 3 like a typed begin date.
    widgets::showDatePopup(cmdBeginndatum_, txtBeginndatum_, [this] { emit validityEdited(3, txtBeginndatum_->text()); });
}

} // namespace shell
