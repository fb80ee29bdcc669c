// The general data of the bet type.
#include "shell/bettype_general_frame.h"

#include "core/message_box.h"
#include "core/utilities.h"
#include "shell/settings_controls.h"
#include "shell/weekday_grid.h"
#include "widgets/basic_controls.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace shell::settingsui;

namespace shell {

// Builds the frame from top to bottom with zeile as the next free grid row, so the order of the
// statements is the order on screen. The left part uses columns 0 to 3, the weekday grid column 4.
// Each control that showGeneral() and collectInto() use is created here, so both can do without
// null tests.
BetTypeGeneralFrame::BetTypeGeneralFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("Allgemeine Angaben zur Wettart - für alle Regelungen"), parent)
{
    setObjectName(QStringLiteral("frameWettartAllgemein"));
    auto* la = new QGridLayout(this);
    int zeile = 0;
    lblInfoSpieltage_ = named(new QLabel(this), QStringLiteral("lblInfoSpieltage"));
    la->addWidget(lblInfoSpieltage_, zeile++, 0, 1, 4);
    la->addWidget(new QLabel(QStringLiteral("Voreinstellungen bei Spielplan-Neuanlage:"), this), zeile++, 0, 1, 4);
    // Adds one row with a label and a group of option buttons. The buttons get a parent widget of
    // their own because Qt makes radio buttons exclusive per parent; directly in the frame the
    // three groups would switch each other off.
    auto optionen = [&](widgets::ControlArray<widgets::OptionButton>& arr, const QString& name, const QString& label,
                        const QStringList& captions) {
        // Replaces the three-letter prefix: "optReihenfolge" gives a container named
        // "picReihenfolge".
        auto* gruppe = named(new QWidget(this), QStringLiteral("pic") + name.mid(3));
        auto* lg = new QHBoxLayout(gruppe);
        lg->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < captions.size(); ++i) {
            auto* o = named(new widgets::OptionButton(captions[i], gruppe), name);
            // Options are numbered from 1 in the order of the captions. Loading and saving rely on
            // these numbers, so reordering the captions changes the meaning of stored data.
            arr.set(i + 1, o);
            lg->addWidget(o);
        }
        lg->addStretch(1);
        la->addWidget(new QLabel(label, this), zeile, 0);
        // The row advances only here, after the label has been put into the same one.
        la->addWidget(gruppe, zeile++, 1, 1, 3);
        return lg;
    };
    auto* reihenfolge = optionen(optReihenfolge_, QStringLiteral("optReihenfolge"), QStringLiteral("Reihenfolge:"),
                                 {QStringLiteral("1-0-2"), QStringLiteral("1-2-0")});
    // The last item of the layout is the stretch. Inserting at count() - 1, here 2, places the
    // note behind both buttons and before the stretch; appended, it would stand at the far right.
    reihenfolge->insertWidget(reihenfolge->count() - 1, new QLabel(QStringLiteral("Reihenfolge Tippkennz. für Tippscheindruck  (AT= 12X)"), this));
    optionen(optSPNummerierung_, QStringLiteral("optSPNummerierung"), QStringLiteral("Spielplan:"),
             {QStringLiteral("Jahreszahl+Woche"), QStringLiteral("Jahreszahl+Lfd.Nr (Saison-Num.)"), QStringLiteral("Nur lfd. Nummer")});
    optionen(optSpielausfall_, QStringLiteral("optSpielausfall"), QStringLiteral("Spielausfall:"),
             {QStringLiteral("Auslosung amtl. Tendenz (DE/AT)"), QStringLiteral("wird als richtig getippt gewertet (SU/MB)")});
    hint(optReihenfolge_(1), "Die Reihenfolge, in der die Tippkennzeichen genannt werden. Meistens 1-0-2, in Österreich jedoch 1-2-X");
    hint(optSpielausfall_(1), "Bei Spielausfall wird das Ergebnis ausgelost");
    hint(optSpielausfall_(2), "Bei Spielausfall wird das Ergebnis als richtig getippt bewertet");
    // Places an input box in column 0 with its explanation beside it and moves on to the next row.
    auto feld = [&](widgets::TextBox* t, const QString& text) {
        la->addWidget(t, zeile, 0);
        la->addWidget(new QLabel(text, this), zeile++, 1, 1, 3);
    };
    txtRemisSymbol_ = masterBox(this, QStringLiteral("txtRemisSymbol"), 1);
    feld(txtRemisSymbol_, QStringLiteral("Symbol für das Unentschieden (0=Deutschland, andere Länder: X)"));
    hint(txtRemisSymbol_, "Symbol für Unentschieden. In Deutschland ist es die 0 (Null), in anderen Ländern meistens das X");
    // The slot writes to both order options, so they must exist before this connection.
    // textChanged also fires for setText(), which means that loading a bet type renews the
    // captions too.
    connect(txtRemisSymbol_, &QLineEdit::textChanged, this, &BetTypeGeneralFrame::drawSymbolChanged);
    txtWABezeichnung_ = masterBox(this, QStringLiteral("txtWABezeichnung"), 30);
    feld(txtWABezeichnung_, QStringLiteral("Bezeichnung für diese Wettart"));
    // Adds a check box over the four left columns and returns it for its member.
    auto pruef = [&](const QString& name, const QString& text) {
        auto* c = named(new widgets::CheckBox(text, this), name);
        la->addWidget(c, zeile++, 0, 1, 4);
        return c;
    };
    chkSuperspiel_ = pruef(QStringLiteral("chkSuperspiel"),
                           QStringLiteral("SUPERSPIEL: Das Superspiel wird nur gewertet, wenn alle anderen richtig sind (u.a. Quiniela)"));
    chkTippscheinDruck_ = pruef(QStringLiteral("chkTippscheinDruck"), QStringLiteral("Für diese Wettart können Tippscheine bedruckt werden"));
    chkQuotenAutomatik_ = pruef(QStringLiteral("chkQuotenAutomatik"),
                                QStringLiteral("Quoten-Automatik - Ist eine Quotenberechnung in dieser Wettart generell möglich"));
    chkHöhererTippReihenpreis_ =
        pruef(QStringLiteral("chkHöhererTippReihenpreis"),
              QStringLiteral("Anderer Preis je Tippreihe ist möglich - Eingabe im Tipp möglich - z.B. bei Marathonbet)"));
    chkDatenservice_ = pruef(QStringLiteral("chkDatenservice"), QStringLiteral("Für diese Wettart wird ein Datenservice angeboten"));
    hint(chkSuperspiel_, "In Spanien wird das 15. Spiel ausgewertet, sofern es keinen Fehler in den ersten 14 Spielen gibt");
    hint(chkTippscheinDruck_, "Bei manchen Wettart gibt es keine Tippscheine (z.B: Marathonbet)");
    hint(chkQuotenAutomatik_,
         "Können die Quoten automatisch errechnet werden (aufgrund Spieleinsatz, JP Vorwoche und Anzahl Gewinner/ DE: Ja)");
    hint(chkHöhererTippReihenpreis_, "Ist es möglich, mit höheren Tippreihenpreisen zu spielen");
    hint(chkDatenservice_, "Können Spielpläne gedownloaded werden?  (Bisher wird nur für DE13 und MB15 ein Datenservice angeboten)");
    txtSpieldauer_ = masterBox(this, QStringLiteral("txtSpieldauer"), 5);
    txtSpieldauer_->setUnitText(QStringLiteral("h"));
    feld(txtSpieldauer_, QStringLiteral("Übliche Spieldauer incl. Pause, Nachspielzeit - ohne Verlängerung!  (Fußball ca. 01:55h)"));
    hint(txtSpieldauer_, "In der Regel dauert ein Fußballspiel zwischen 01:45 bis 01:55 Stunden");
    txtAnnahmePuffer_ = masterBox(this, QStringLiteral("txtAnnahmePuffer"), 5);
    txtAnnahmePuffer_->setUnitText(QStringLiteral("h"));
    feld(txtAnnahmePuffer_, QStringLiteral("Übliche Dauer des Annahmeschlusses vor dem ersten Spiel (z.B. DE13: 00:30 h)"));
    hint(txtAnnahmePuffer_, "Wie lange vor dem Anpfiff der ersten Partie können Wetten abgegeben werden?");
    auto* spieltage = new QVBoxLayout;
    spieltage->addWidget(new QLabel(QStringLiteral("Übliche Spieltage"), this));
    gridSpieltage_ = new WeekdayGrid(this);
    // The sum is 3405 twips, converted to pixels; it is a lower limit, the grid may grow beyond
    // it.
    gridSpieltage_->setMinimumWidth(widgets::twipsToPixels(345 + 4 * 615 + 600));
    spieltage->addWidget(gridSpieltage_, 1);
    // Must stay the last addition: zeile now holds the number of used rows, 14, and serves as the
    // row span. A row added after this line would lie below the weekday column.
    la->addLayout(spieltage, 0, 4, zeile, 1);
}

// Done in this body because the child widgets live longer than it: the QWidget base destructor
// deletes them when the members of this class are already gone.
BetTypeGeneralFrame::~BetTypeGeneralFrame() { stopListening(this, this); }

void BetTypeGeneralFrame::showDaysNote()
{
    // The line breaks are part of the text, with words split by hand at the line ends ("Neuan-",
    // "lage"). Rewording a line means checking the split with its neighbour; "\r\n" inside an
    // entry adds a blank line between paragraphs.
    QStringList info{QString(),
                     QStringLiteral("Die üblichen Spielzeiten können von Woche zu Woche"),
                     QStringLiteral("unterschiedlich sein. Diese Werte werden bei der Neuan-"),
                     QStringLiteral("lage eines Spielplans nur vorgeschlagen und können"),
                     QStringLiteral("natürlich geändert werden.\r\n"),
                     QStringLiteral("Nachdem für alle Spielpaarungen die Anpfiffzeiten hinter-"),
                     QStringLiteral("legt wurden, bietet Kelvora eine automatische Korrektur"),
                     QStringLiteral("für die Beginn- und Endezeiten der Veranstaltung an.\r\n"),
                     QStringLiteral("Bei der Selbsterfassung von Spielplänen ist es deshalb"),
                     QStringLiteral("sehr zu empfehlen, für alle Spiele die Anpfiffzeiten zu"),
                     QStringLiteral("hinterlegen, weil dann Kelvora automatisch die Aktual-"),
                     QStringLiteral("itäten der Spielpläne korrekt bestimmen kann!")};
    lblInfoSpieltage_->setText(YV_FUNC_sZeilen_Verbinden(info, static_cast<int>(info.size())));
}

// Fills the controls from the record and is the counterpart of collectInto(); a new field has to
// be added to both, or it is shown but not saved.
void BetTypeGeneralFrame::showGeneral(const bettypes::GeneralData& a)
{
    txtWABezeichnung_->setText(a.description);
    // Through the textChanged connection this also rewrites the captions of the two order options.
    txtRemisSymbol_->setText(a.drawSymbol);
    chkTippscheinDruck_->setValue(a.slipPrinting);
    chkDatenservice_->setValue(a.dataService);
    chkSuperspiel_->setValue(a.superGame);
    chkHöhererTippReihenpreis_->setValue(a.higherRowPrice);
    chkQuotenAutomatik_->setValue(a.oddsAutomation);
    // The numbering flags use the indexes 1 to 3 like the options; element 0 is not touched.
    for (int i = 1; i <= 3; ++i)
        optSPNummerierung_(i)->setChecked(a.numbering[std::size_t(i)]);
    // Any rule other than 2 is shown as option 1. A record with the value 0 therefore comes back
    // from collectInto() as 1.
    optSpielausfall_(a.cancelledMatchRule == 2 ? 2 : 1)->setChecked(true);
    optReihenfolge_(1)->setChecked(a.order1X2);
    optReihenfolge_(2)->setChecked(a.order12X);
    txtSpieldauer_->setText(a.matchDuration);
    txtAnnahmePuffer_->setText(a.acceptanceBuffer);
    gridSpieltage_->load(a.days);
}

// Overwrites only the fields this frame shows, so the caller can pass a record whose other data
// must survive. The texts are taken over without a check, the two durations included.
void BetTypeGeneralFrame::collectInto(bettypes::GeneralData& a) const
{
    a.description = txtWABezeichnung_->text();
    // Stored in upper case to match the captions: an "x" typed by the user is saved as "X".
    a.drawSymbol = txtRemisSymbol_->text().toUpper();
    a.slipPrinting = chkTippscheinDruck_->value();
    a.dataService = chkDatenservice_->value();
    a.superGame = chkSuperspiel_->value();
    a.higherRowPrice = chkHöhererTippReihenpreis_->value();
    a.oddsAutomation = chkQuotenAutomatik_->value();
    for (int i = 1; i <= 3; ++i)
        a.numbering[std::size_t(i)] = optSPNummerierung_(i)->isChecked();
    // Yields 1 even if neither option is checked, so the record gets no value besides 1 and 2.
    a.cancelledMatchRule = optSpielausfall_(2)->isChecked() ? 2 : 1;
    a.order1X2 = optReihenfolge_(1)->isChecked();
    a.order12X = optReihenfolge_(2)->isChecked();
    a.matchDuration = txtSpieldauer_->text();
    a.acceptanceBuffer = txtAnnahmePuffer_->text();
    gridSpieltage_->store(a.days);
}

QString BetTypeGeneralFrame::inputState() const
{
    // The helper is handed a non-const pointer to the frame, which a const method can't supply
    // without the cast.
    auto* self = const_cast<BetTypeGeneralFrame*>(this);
    return YV_FUNC_sEingabenStand_Direkt(self->window(), self);
}

// Runs at each change of the symbol box and alters only the captions, not the selection. An "x"
// gives "1-X-2" and "1-2-X"; while the box is empty they read "1--2" and "1-2-".
void BetTypeGeneralFrame::drawSymbolChanged()
{
    const QString s = txtRemisSymbol_->text().toUpper();
    optReihenfolge_(1)->setText(QStringLiteral("1-") + s + QStringLiteral("-2"));
    optReihenfolge_(2)->setText(QStringLiteral("1-2-") + s);
}

} // namespace shell
