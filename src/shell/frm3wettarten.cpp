#include "shell/frm3wettarten.h"

#include "platform/clock.h"

#include "bettypes/rule_overview.h"
#include "core/bettype_values.h"
#include "core/flags.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "shell/weekday_grid.h"
#include "shell/window_registry.h"
#include "widgets/control_tags.h"
#include "widgets/date_popup.h"
#include "widgets/twips.h"
#include "widgets/screen_fit.h"
#include "shell/grid_columns.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kMasterFrage = QStringLiteral("Sollen die Eingaben/Änderungen gespeichert werden?");
const QString kMasterFrageTitel = QStringLiteral("Speicherungsabfrage");
const QString kHinweisTitel = QStringLiteral("Hinweis zu den Stammdaten und Regelungen für diese Wettart");
struct RuleColumn {
    const widgets::ColumnKey& key;
    const char* caption;
    int width;
};
const RuleColumn kSpalten[7] = {
    {shell::columns::kNr, "Nr", 300},
    {shell::columns::kBeginnjahr, "VonJahr", 750},
    {shell::columns::kBeginnwoche, "WW", 500},
    {shell::columns::kVondatum, "Beginndatum", 1100},
    {shell::columns::kEndejahr, "BisJahr", 750},
    {shell::columns::kEndewoche, "WW", 500},
    {shell::columns::kBisdatum, "Endedatum", 1100},
};

widgets::TextBox* masterBox(QWidget* parent, const QString& name, int maxLength)
{
    auto* t = new widgets::TextBox(parent);
    t->setObjectName(name);
    t->setMaxLength(maxLength);
    t->setMaximumWidth(qMax(40, maxLength * 11));
    return t;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

template <class T>
T* namedWidget(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

void masterHint(QWidget* w, const char* text) { widgets::setTag(w, QStringLiteral("0,") + QString::fromUtf8(text)); }

// What becomes of rank k's unpaid prize under option i (1..3), as the option's hint says it.
QString jackpotHint(int k, int i)
{
    const QString zugeschlagen = QStringLiteral("Wird dieser Rang nicht ausbezahlt, wird die Gewinnsumme dem %1. Rang zugeschlagen");
    const QString folgewoche = QStringLiteral("Wird der Gewinnrang nicht ausbezahlt, fließt diese Summe in einen Jackpot für die Folgewoche");
    if (i == 3)
        return QStringLiteral("Wird der Gewinnrang nicht ") + (k >= 6 ? QStringLiteral("getroffen") : QStringLiteral("ausbezahlt")) +
               QStringLiteral(", wird diese Summe bei einer späteren Veranstaltung dem 1. Rang zugeschlagen (Bsp. Spanien)");
    if (k == 1)
        return i == 1 ? QStringLiteral("Wird dieser Rang nicht ausbezahlt, fließt die Gewinnsumme in einen JP") : folgewoche;
    if (i == 1)
        return zugeschlagen.arg(k - 1);
    return k <= 5 ? zugeschlagen.arg(k + 1) : folgewoche;
}

QString noteText()
{
    // Lines from index 1 on; a blank line follows lines 7 and 9.
    QStringList z{
        QString(),
        QStringLiteral("Die Stammdaten einer Wettart sind normalerweise nicht für die Bearbeitung durch"),
        QStringLiteral("den Anwender vorgesehen. Ergeben sich jedoch Änderungen an der Wettart, bei-"),
        QStringLiteral("spielsweise durch neue Ausschüttungs-Regelungen oder die Erhöhung des Tipprei-"),
        QStringLiteral("henpreises, sind die Eingaben sinnvoll, solange Kelvora hierfür noch kein Update "),
        QStringLiteral("zur Verfügung gestellt hat. Findet ein Kelvora-Update statt, gehen alle vom Anwen-"),
        QStringLiteral("der gemachten Änderungen verloren, weil beim Update auch die aktuellen Wettart-"),
        QStringLiteral("Stammdaten und Regelungen installiert werden.\r\n"),
        QStringLiteral("Wer das nicht möchte, muss eine Kopie der Datei ") + YV_FUNC_sDateiname(g_WETTART_sWettartIni) +
            QStringLiteral(", die sich im"),
        QStringLiteral("Ordner ...\\KelvoraIII\\INI befindet, anlegen und nach dem Update zurücksichern.\r\n"),
        QStringLiteral("Beim Update nicht überschrieben werden die Anwender bezogenen Einstellungen,"),
        QStringLiteral("die in der Datei ") + YV_FUNC_sDateiname(g_WETTART_sUserIni) +
            QStringLiteral(" gespeichert sind. Darin befinden sich beispiels-"),
        QStringLiteral("weise die Prognose-Tabellen mit individuellen Grenzwerten für Kracher und Bomben,"),
        QStringLiteral("sowie die zuletzt bearbeiteten Tippdateien und Spielpläne.")};
    return YV_FUNC_sZeilen_Verbinden(z, static_cast<int>(z.size()));
}

} // namespace

frm3Wettarten::frm3Wettarten(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3Wettarten"));
    buildUi();
    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    Image1->setPixmap(core::flagIcon(flagNumber(g_WETTART_sLandKZ)).pixmap(32, 32));
    widgets::tagControlsFromCaptions(this);
    widgets::showCheckBoxHintsOnHover(this);
    chkEinzelgewinner->setProperty(widgets::kHintOnHoverProperty, false); // its hint shows on the focus only
}

void frm3Wettarten::buildUi()
{
    // The data scroll where the screen is too small; the window's buttons stay in view.
    auto* inhalt = new QWidget(this);
    inhalt->setObjectName(QStringLiteral("inhalt"));
    auto* haupt = new QVBoxLayout(inhalt);

    auto* frameWettart = namedWidget(new QGroupBox(QStringLiteral("Wettart"), this), QStringLiteral("frameWettart"));
    auto* lw = new QHBoxLayout(frameWettart);
    cmdWettartDatei = makeButton(frameWettart, QStringLiteral("cmdWettartDatei"), QString());
    txtLand = masterBox(frameWettart, QStringLiteral("txtLand"), 30);
    txtLandKZ = masterBox(frameWettart, QStringLiteral("txtLandKZ"), 2);
    txtSpieleProTipp = masterBox(frameWettart, QStringLiteral("txtSpieleProTipp"), 2);
    for (auto* t : {txtLand, txtLandKZ, txtSpieleProTipp})
        t->setReadOnly(true);
    cmdWettartNeu = makeButton(frameWettart, QStringLiteral("cmdWettartNeu"), QStringLiteral("&Neue Wettart anlegen"));
    widgets::setTag(cmdWettartNeu, QStringLiteral("0,Neue Wettart anlegen"));
    Image1 = namedWidget(new QLabel(frameWettart), QStringLiteral("Image1"));
    lw->addWidget(cmdWettartDatei);
    lw->addWidget(txtLand);
    lw->addWidget(txtLandKZ);
    lw->addWidget(new QLabel(QStringLiteral("Landescode"), frameWettart));
    lw->addWidget(txtSpieleProTipp);
    lw->addWidget(new QLabel(QStringLiteral("Anzahl Spiele"), frameWettart));
    lw->addWidget(cmdWettartNeu);
    lw->addWidget(Image1);
    lw->addStretch(1);
    haupt->addWidget(frameWettart);

    // General data: apply to every rule.
    frameWettartAllgemein = namedWidget(new QGroupBox(QStringLiteral("Allgemeine Angaben zur Wettart - für alle Regelungen"), this),
                                    QStringLiteral("frameWettartAllgemein"));
    auto* la = new QGridLayout(frameWettartAllgemein);
    int zeile = 0;
    lblInfoSpieltage = namedWidget(new QLabel(frameWettartAllgemein), QStringLiteral("lblInfoSpieltage"));
    la->addWidget(lblInfoSpieltage, zeile++, 0, 1, 4);
    la->addWidget(new QLabel(QStringLiteral("Voreinstellungen bei Spielplan-Neuanlage:"), frameWettartAllgemein), zeile++, 0, 1, 4);
    auto optionen = [&](widgets::ControlArray<widgets::OptionButton>& arr, const QString& name, const QString& label,
                        const QStringList& captions) {
        auto* gruppe = namedWidget(new QWidget(frameWettartAllgemein), QStringLiteral("pic") + name.mid(3));
        auto* lg = new QHBoxLayout(gruppe);
        lg->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < captions.size(); ++i) {
            auto* o = namedWidget(new widgets::OptionButton(captions[i], gruppe), name);
            arr.set(i + 1, o);
            lg->addWidget(o);
        }
        lg->addStretch(1);
        la->addWidget(new QLabel(label, frameWettartAllgemein), zeile, 0);
        la->addWidget(gruppe, zeile++, 1, 1, 3);
    };
    optionen(optReihenfolge, QStringLiteral("optReihenfolge"), QStringLiteral("Reihenfolge:"),
             {QStringLiteral("1-0-2"), QStringLiteral("1-2-0")});
    optionen(optSPNummerierung, QStringLiteral("optSPNummerierung"), QStringLiteral("Spielplan:"),
             {QStringLiteral("Jahreszahl+Woche"), QStringLiteral("Jahreszahl+Lfd.Nr (Saison-Num.)"), QStringLiteral("Nur lfd. Nummer")});
    optionen(optSpielausfall, QStringLiteral("optSpielausfall"), QStringLiteral("Spielausfall:"),
             {QStringLiteral("Auslosung amtl. Tendenz (DE/AT)"), QStringLiteral("wird als richtig getippt gewertet (SU/MB)")});
    masterHint(optReihenfolge(1), "Die Reihenfolge, in der die Tippkennzeichen genannt werden. Meistens 1-0-2, in Österreich jedoch 1-2-X");
    masterHint(optSpielausfall(1), "Bei Spielausfall wird das Ergebnis ausgelost");
    masterHint(optSpielausfall(2), "Bei Spielausfall wird das Ergebnis als richtig getippt bewertet");
    auto feld = [&](widgets::TextBox* t, const QString& text) {
        la->addWidget(t, zeile, 0);
        la->addWidget(new QLabel(text, frameWettartAllgemein), zeile++, 1, 1, 3);
    };
    txtRemisSymbol = masterBox(frameWettartAllgemein, QStringLiteral("txtRemisSymbol"), 1);
    feld(txtRemisSymbol, QStringLiteral("Symbol für das Unentschieden (0=Deutschland, andere Länder: X)"));
    masterHint(txtRemisSymbol, "Symbol für Unentschieden. In Deutschland ist es die 0 (Null), in anderen Ländern meistens das X");
    connect(txtRemisSymbol, &QLineEdit::textChanged, this, &frm3Wettarten::drawSymbolChanged);
    txtWABezeichnung = masterBox(frameWettartAllgemein, QStringLiteral("txtWABezeichnung"), 30);
    feld(txtWABezeichnung, QStringLiteral("Bezeichnung für diese Wettart"));
    auto pruef = [&](const QString& name, const QString& text) {
        auto* c = namedWidget(new widgets::CheckBox(text, frameWettartAllgemein), name);
        la->addWidget(c, zeile++, 0, 1, 4);
        return c;
    };
    chkSuperspiel = pruef(QStringLiteral("chkSuperspiel"),
                          QStringLiteral("SUPERSPIEL: Das Superspiel wird nur gewertet, wenn alle anderen richtig sind (u.a. Quiniela)"));
    chkTippscheinDruck = pruef(QStringLiteral("chkTippscheinDruck"), QStringLiteral("Für diese Wettart können Tippscheine bedruckt werden"));
    chkQuotenAutomatik = pruef(QStringLiteral("chkQuotenAutomatik"),
                               QStringLiteral("Quoten-Automatik - Ist eine Quotenberechnung in dieser Wettart generell möglich"));
    chkHöhererTippReihenpreis =
        pruef(QStringLiteral("chkHöhererTippReihenpreis"),
              QStringLiteral("Anderer Preis je Tippreihe ist möglich - Eingabe im Tipp möglich - z.B. bei Marathonbet)"));
    chkDatenservice = pruef(QStringLiteral("chkDatenservice"), QStringLiteral("Für diese Wettart wird ein Datenservice angeboten"));
    masterHint(chkSuperspiel, "In Spanien wird das 15. Spiel ausgewertet, sofern es keinen Fehler in den ersten 14 Spielen gibt");
    masterHint(chkTippscheinDruck, "Bei manchen Wettart gibt es keine Tippscheine (z.B: Marathonbet)");
    masterHint(chkQuotenAutomatik,
            "Können die Quoten automatisch errechnet werden (aufgrund Spieleinsatz, JP Vorwoche und Anzahl Gewinner/ DE: Ja)");
    masterHint(chkHöhererTippReihenpreis, "Ist es möglich, mit höheren Tippreihenpreisen zu spielen");
    masterHint(chkDatenservice, "Können Spielpläne gedownloaded werden?  (Bisher wird nur für DE13 und MB15 ein Datenservice angeboten)");
    txtSpieldauer = masterBox(frameWettartAllgemein, QStringLiteral("txtSpieldauer"), 5);
    txtSpieldauer->setUnitText(QStringLiteral("h"));
    feld(txtSpieldauer, QStringLiteral("Übliche Spieldauer incl. Pause, Nachspielzeit - ohne Verlängerung!  (Fußball ca. 01:55h)"));
    masterHint(txtSpieldauer, "In der Regel dauert ein Fußballspiel zwischen 01:45 bis 01:55 Stunden");
    txtAnnahmePuffer = masterBox(frameWettartAllgemein, QStringLiteral("txtAnnahmePuffer"), 5);
    txtAnnahmePuffer->setUnitText(QStringLiteral("h"));
    feld(txtAnnahmePuffer, QStringLiteral("Übliche Dauer des Annahmeschlusses vor dem ersten Spiel (z.B. DE13: 00:30 h)"));
    masterHint(txtAnnahmePuffer, "Wie lange vor dem Anpfiff der ersten Partie können Wetten abgegeben werden?");
    auto* spieltage = new QVBoxLayout;
    spieltage->addWidget(new QLabel(QStringLiteral("Übliche Spieltage"), frameWettartAllgemein));
    gridSpieltage = new WeekdayGrid(frameWettartAllgemein);
    gridSpieltage->setMinimumWidth(widgets::twipsToPixels(345 + 4 * 615 + 600));
    spieltage->addWidget(gridSpieltage, 1);
    la->addLayout(spieltage, 0, 4, zeile, 1);

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(frameWettartAllgemein);
    auto* frameRegelungen = namedWidget(new QGroupBox(QStringLiteral("Übersicht Regelungen"), this), QStringLiteral("frameWettartRegelungen"));
    auto* lr = new QVBoxLayout(frameRegelungen);
    lr->addWidget(new QLabel(QStringLiteral("Bei einer Änderung in der Ausschüttung oder beim Einsatz muss eine neue Regel angelegt werden"),
                             frameRegelungen));
    auto* gridTitel = namedWidget(new QLabel(QStringLiteral("Gültigkeitszeitraum für die Regel"), frameRegelungen),
                                  QStringLiteral("lblGridWettartRegelungen"));
    QFont fett = gridTitel->font();
    fett.setBold(true);
    gridTitel->setFont(fett);
    lr->addWidget(gridTitel);
    gridWettartRegelungen = namedWidget(new widgets::DataGrid(frameRegelungen), QStringLiteral("gridWettartRegelungen"));
    widgets::setTag(gridWettartRegelungen, QStringLiteral("0,Übersicht über alle bisherigen Regelungen dieser Wettart"));
    for (const auto& s : kSpalten)
        gridWettartRegelungen->addColumn(s.key, QString::fromUtf8(s.caption), s.width);
    lr->addWidget(gridWettartRegelungen, 1);
    auto* knoepfe = new QHBoxLayout;
    cmdRegelungNeuanlage = makeButton(frameRegelungen, QStringLiteral("cmdRegelungNeuanlage"), QStringLiteral("Regelung neuanlegen"));
    cmdRegelungBearbeiten = makeButton(frameRegelungen, QStringLiteral("cmdRegelungBearbeiten"), QStringLiteral("Regelung bearbeiten"));
    cmdRegelungLöschen = makeButton(frameRegelungen, QStringLiteral("cmdRegelungLöschen"), QStringLiteral("Regelung &löschen"));
    cmdRegelungSpeichern = makeButton(frameRegelungen, QStringLiteral("cmdRegelungSpeichern"), QStringLiteral("Regelung speichern"));
    cmdRegelungAbbrechen = makeButton(frameRegelungen, QStringLiteral("cmdRegelungAbbrechen"), QStringLiteral("Bearbeitung beenden"));
    for (auto* b : {cmdRegelungNeuanlage, cmdRegelungBearbeiten, cmdRegelungLöschen, cmdRegelungSpeichern, cmdRegelungAbbrechen})
        knoepfe->addWidget(b);
    lr->addLayout(knoepfe);
    mitte->addWidget(frameRegelungen, 1);
    haupt->addLayout(mitte);

    frameWettartAusschüttung = namedWidget(new QGroupBox(QStringLiteral("Ausschüttungs-Regelungen"), this),
                                       QStringLiteral("frameWettartAusschüttung"));
    ruleFields(frameWettartAusschüttung);
    haupt->addWidget(frameWettartAusschüttung);

    auto* warnung = new QLabel(QStringLiteral("ACHTUNG: Die Wettart-Stammdaten sollten normalerweise nur vom Software-Hersteller "
                                              "eingegeben/verändert werden. Änderung auf eigene Gefahr! Bei einem Update werden die "
                                              "Wettart-Stammdaten generell installiert. Dadurch werden unter Umständen gemachte "
                                              "Änderungen überschrieben!"),
                               this);
    warnung->setWordWrap(true);
    haupt->addWidget(warnung);
    auto* frameWechsel = namedWidget(new QWidget(this), QStringLiteral("frameWechsel"));
    auto* lx = new QHBoxLayout(frameWechsel);
    cmdSpeichern = makeButton(frameWechsel, QStringLiteral("cmdSpeichern"), QStringLiteral("Stammdaten speichern"));
    cmdBeenden = makeButton(frameWechsel, QStringLiteral("cmdBeenden"), QStringLiteral("Schli&eßen"));
    masterHint(cmdSpeichern, "Speichern der Anwenderbezogenen Einstellungen für diese Wettart");
    masterHint(cmdBeenden, "Programm beenden - Rückkehr ins Menü");
    lx->addStretch(1);
    lx->addWidget(cmdSpeichern);
    lx->addWidget(cmdBeenden);
    widgets::scrollingContent(this, inhalt)->addWidget(frameWechsel);
    resize(widgets::sizeOnScreen(this, inhalt->sizeHint() + QSize(40, 80)));

    connect(gridWettartRegelungen, &widgets::DataGrid::currentCellChanged, this, [this](int r, const widgets::ColumnKey&) {
        if (!filling_ && r > 0)
            rowChanged(r);
    });
    connect(cmdRegelungNeuanlage, &QPushButton::clicked, this, &frm3Wettarten::addRule);
    connect(cmdRegelungBearbeiten, &QPushButton::clicked, this, [this] { beginEditing(gridWettartRegelungen->currentRowNumber()); });
    connect(cmdRegelungSpeichern, &QPushButton::clicked, this, &frm3Wettarten::saveClicked);
    connect(cmdRegelungAbbrechen, &QPushButton::clicked, this, &frm3Wettarten::cancelClicked);
    connect(cmdRegelungLöschen, &QPushButton::clicked, this, &frm3Wettarten::deleteClicked);
    connect(cmdSpeichern, &QPushButton::clicked, this, [this] {
        if (yvMsgBoxText(kMasterFrage, vbYesNo, kMasterFrageTitel) == vbYes)
            WETTARTEN_Allgemein_Schreiben();
    });
    connect(cmdBeenden, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdWettartNeu, &QPushButton::clicked, this, [this] { openRegisteredWindow(QStringLiteral("frm3WettartAnlegen")); });
    cmdWettartNeu->setEnabled(windowExists(QStringLiteral("frm3WettartAnlegen")));
}

QWidget* frm3Wettarten::ruleFields(QGroupBox* frame)
{
    auto* l = new QGridLayout(frame);
    cmdRegelung = makeButton(frame, QStringLiteral("cmdRegelung"), QString());
    cmdRegelung->hide();
    l->addWidget(cmdRegelung, 0, 0, 1, 2);
    auto zahl = [&](const QString& name, int len, const char* hint) {
        auto* t = masterBox(frame, name, len);
        widgets::setTag(t, QStringLiteral("0,") + QString::fromUtf8(hint));
        return t;
    };
    txtBeginnJJJJ = zahl(QStringLiteral("txtBeginnJJJJ"), 4, "Diese Ausschüttungsregelung ist ab dieser Veranstaltung gültig (Jahr)");
    txtBeginnWW = zahl(QStringLiteral("txtBeginnWW"), 2, "Diese Ausschüttungsregelung ist ab dieser Veranstaltung gültig (Woche bzw. lfd. Nummer)");
    txtBeginndatum = zahl(QStringLiteral("txtBeginndatum"), 10,
                          "Diese Ausschüttungsregelung ist ab dieser Veranstaltung gültig (Beginndatum dieser Veranstaltung)");
    txtEndeJJJJ = zahl(QStringLiteral("txtEndeJJJJ"), 4, "Diese Ausschüttungsregelung galt zum letzten Mal in dieser Veranstaltung (Jahr)");
    txtEndeWW = zahl(QStringLiteral("txtEndeWW"), 2,
                     "Diese Ausschüttungsregelung galt zum letzten Mal in dieser Veranstaltung (Woche bzw. lfd. Nummer)");
    txtEndeDatum = zahl(QStringLiteral("txtEndeDatum"), 10,
                        "Diese Ausschüttungsregelung galt zum letzten Mal in dieser Veranstaltung (Beginndatum dieser Veranstaltung)");
    txtBeginnJJJJ->setLimits(1948, 2099);
    txtEndeJJJJ->setLimits(1948, 2099);
    txtBeginnWW->setLimits(1, 99);
    txtEndeWW->setLimits(1, 99);
    int z = 1;
    auto reihe = [&](const QString& label, std::initializer_list<QWidget*> ws) {
        l->addWidget(new QLabel(label, frame), z, 0);
        int s = 1;
        for (auto* w : ws)
            l->addWidget(w, z, s++);
        ++z;
    };
    // The begin date has its date button: a calendar below it, the chosen day goes into the field.
    auto* beginn = new QWidget(frame);
    auto* ldatum = new QHBoxLayout(beginn);
    ldatum->setContentsMargins(0, 0, 0, 0);
    ldatum->setSpacing(1);
    ldatum->addWidget(txtBeginndatum);
    cmdBeginndatum = namedWidget(new QToolButton(beginn), QStringLiteral("cmdBeginndatum"));
    cmdBeginndatum->setText(QStringLiteral("..."));
    cmdBeginndatum->setFocusPolicy(Qt::NoFocus);
    widgets::setTag(cmdBeginndatum, widgets::tag(txtBeginndatum));
    ldatum->addWidget(cmdBeginndatum);
    connect(cmdBeginndatum, &QToolButton::clicked, this, &frm3Wettarten::chooseBeginDate);
    reihe(QStringLiteral("von Jahr/Wo."), {txtBeginnJJJJ, txtBeginnWW, beginn});
    reihe(QStringLiteral("bis Jahr/Wo."), {txtEndeJJJJ, txtEndeWW, txtEndeDatum});
    for (auto* t : {txtBeginnJJJJ, txtBeginnWW, txtBeginndatum, txtEndeJJJJ, txtEndeWW, txtEndeDatum})
        connect(t, &QLineEdit::editingFinished, this, &frm3Wettarten::applyValidity);

    txtWährung = zahl(QStringLiteral("txtWährung"), 3, "Währungskürzel");
    connect(txtWährung, &QLineEdit::textChanged, this, &frm3Wettarten::currencyChanged);
    txtEinsatzJeTipp = zahl(QStringLiteral("txtEinsatzJeTipp"), 9, "Kosten für eine Tippreihe");
    txtAuszahlungsMinimum = zahl(QStringLiteral("txtAuszahlungsMinimum"), 9, "Mindestauszahlungsbetrag (Bsp. Spanien 1 Euro)");
    txtRundungsstufe = zahl(QStringLiteral("txtRundungsstufe"), 9, "Auf welchen Betrag wird gerundet (in Deutschland auf 0,10 Euro)");
    for (auto* t : {txtEinsatzJeTipp, txtAuszahlungsMinimum, txtRundungsstufe})
        t->setNumberFormat(QStringLiteral("0.00"));
    reihe(QStringLiteral("Währung / Tipp-Preis / Auszhl.ab / Rundung:"), {txtWährung, txtEinsatzJeTipp, txtAuszahlungsMinimum, txtRundungsstufe});
    auto* picRundung = namedWidget(new QWidget(frame), QStringLiteral("picRundung"));
    auto* lrund = new QHBoxLayout(picRundung);
    optKfmRunden = namedWidget(new widgets::OptionButton(QStringLiteral("Kfm."), picRundung), QStringLiteral("optKfmRunden"));
    optAbrunden = namedWidget(new widgets::OptionButton(QStringLiteral("Abrunden"), picRundung), QStringLiteral("optAbrunden"));
    widgets::setTag(optKfmRunden, QStringLiteral("0,Die Quoten werden kaufmännisch gerundet"));
    widgets::setTag(optAbrunden, QStringLiteral("0,Die Gewinnsummen werden generell abgerundet (Bsp. Deutschland auf die letzten 10 Cent)"));
    lrund->addWidget(optKfmRunden);
    lrund->addWidget(optAbrunden);
    txtGrenzeZusatzAbschlag = zahl(QStringLiteral("txtGrenzeZusatzAbschlag"), 9,
                                   "Ab welcher Gewinnsumme gibt es einen zusätzlichen Abzug (Bsp. Spanien ab 2.500 Euro)");
    txtGrenzeZusatzAbschlag->setNumberFormat(QStringLiteral("0"));
    txtProzentsatzZusatzabschlag = zahl(QStringLiteral("txtProzentsatzZusatzabschlag"), 2,
                                        "Zusätzlicher prozentualer Abzug (Gewinnsteuer), sobald die Gewinnsumme den Grenzwert erreicht "
                                        "oder überschreitet");
    txtProzentsatzZusatzabschlag->setLimits(0, 50);
    reihe(QStringLiteral("Zusätzlicher Abzug:"), {picRundung, txtGrenzeZusatzAbschlag, txtProzentsatzZusatzabschlag});
    txtAnzahlGewinnränge = zahl(QStringLiteral("txtAnzahlGewinnränge"), 1, "Anzahl der Gewinnränge");
    txtAnzahlGewinnränge->setLimits(1, 7);
    connect(txtAnzahlGewinnränge, &QLineEdit::textChanged, this, &frm3Wettarten::rankCountChanged);
    txtAusschüttungsProzentsatz = zahl(QStringLiteral("txtAusschüttungsProzentsatz"), 3, "Insgesamte Ausschüttung für alle Gewinnränge");
    txtAusschüttungsProzentsatz->setLimits(1, 100);
    reihe(QStringLiteral("Anzahl Ränge / Ausschüttung:"), {txtAnzahlGewinnränge, txtAusschüttungsProzentsatz});

    // One row per rank: its share and what becomes of an unpaid prize.
    for (int k = 1; k <= 7; ++k) {
        txtProzentAnteil[k] = masterBox(frame, QStringLiteral("txtProzentAnteil"), 3);
        txtProzentAnteil[k]->setLimits(0, 100);
        widgets::setTag(txtProzentAnteil[k], QStringLiteral("0,Ausschüttungsprozentsatz für den %1. Rang").arg(k));
        auto* pic = namedWidget(new QWidget(frame), QStringLiteral("picJackpotRang%1").arg(k));
        auto* lj = new QHBoxLayout(pic);
        lj->setContentsMargins(0, 0, 0, 0);
        const QStringList captions = k == 1   ? QStringList{QStringLiteral("Folgewoche gleicher Rang"), QStringLiteral("Folgewoche gleicher Rang"),
                                                          QStringLiteral("später 1. Rang")}
                                     : k <= 5 ? QStringList{QStringLiteral("höheren Rang"), QStringLiteral("Verteilung a.untere Ränge"),
                                                          QStringLiteral("später 1. Rang")}
                                              : QStringList{QStringLiteral("höheren Rang"), QStringLiteral("Folgewoche gleicher Rang"),
                                                          QStringLiteral("später 1. Rang")};
        for (int i = 1; i <= 3; ++i) {
            auto* o = namedWidget(new widgets::OptionButton(captions[i - 1], pic), QStringLiteral("optJackpotRang%1").arg(k));
            widgets::setTag(o, QStringLiteral("0,") + jackpotHint(k, i));
            optJackpotRang[k].set(i, o);
            lj->addWidget(o);
        }
        reihe(QStringLiteral("Anteil %1. Rang").arg(k), {txtProzentAnteil[k], pic});
    }
    auto* picBezug = namedWidget(new QWidget(frame), QStringLiteral("picAusschüttungsBezug"));
    auto* lb = new QHBoxLayout(picBezug);
    const QStringList bezug{QStringLiteral("Spieleinsatz"), QStringLiteral("Ausschüttung")};
    for (int i = 1; i <= 2; ++i) {
        auto* o = namedWidget(new widgets::OptionButton(bezug[i - 1], picBezug), QStringLiteral("optAusschüttungsBezug"));
        masterHint(o, i == 1 ? "Die Prozentangaben für die Ausschüttung je Rang beziehen sich auf den gesamten Spieleinsatz"
                          : "Die Prozentangaben für die Ausschüttung beziehen sich auf den Ausschüttungsbetrag  (z.B. 35% für 1. Rang in Deutschland)");
        optAusschüttungsBezug.set(i, o);
        lb->addWidget(o);
    }
    reihe(QStringLiteral("Die Prozentangaben für die Anteile je Rang beziehen sich auf:"), {picBezug});
    chkEinzelgewinner = namedWidget(new widgets::CheckBox(QStringLiteral("1. Rang = Einzelgewinner "), frame), QStringLiteral("chkEinzelgewinner"));
    chkZusätzlichRang2 = namedWidget(new widgets::CheckBox(QStringLiteral("+ 2. Rang"), frame), QStringLiteral("chkZusätzlichRang2"));
    masterHint(chkEinzelgewinner, "Der 1. Rang ist ");
    masterHint(chkZusätzlichRang2, "Beim Gewinn des 1. Rangs wird der 2. Rang zusätzlich ausgeschüttet (Bsp. Spanien: Beim 14er+15er bekommt "
                                "man beide Ränge ausbezahlt)");
    reihe(QStringLiteral("Jackpot-Regelungen:"), {chkEinzelgewinner, chkZusätzlichRang2});
    return frame;
}

void frm3Wettarten::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    activate();
}

void frm3Wettarten::activate()
{
    g_MAIN_sFormName = objectName();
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
    lblInfoSpieltage->setText(YV_FUNC_sZeilen_Verbinden(info, static_cast<int>(info.size())));
    txtLandKZ->setText(g_WETTART_sLandKZ);
    txtSpieleProTipp->setText(QString::number(g_WETTART_iAnzSpiele).rightJustified(2, QLatin1Char('0')));
    txtLand->setText(g_WETTART_sLandname);
    cmdWettartDatei->setText(YV_FUNC_sDateiname(g_WETTART_sWettartIni));
    fillOverview();
    editing_ = false;
    const bool logAktiv = !g_WETTART_sLandKZ.isEmpty();
    frameWettartAusschüttung->setEnabled(false);
    cmdRegelung->hide();
    cmdRegelungSpeichern->setEnabled(false);
    cmdRegelungAbbrechen->setEnabled(false);
    gridWettartRegelungen->setEnabled(logAktiv);
    frameWettartAllgemein->setEnabled(logAktiv);
    cmdSpeichern->setEnabled(logAktiv);
    if (!logAktiv) {
        for (auto* b : {cmdRegelungNeuanlage, cmdRegelungBearbeiten, cmdRegelungLöschen})
            b->setEnabled(false);
        yvMsgBoxText(QStringLiteral("Es kann entweder eine bestehende Wettart geladen, oder eine\r\nneue Wettart angelegt werden."), vbOKOnly,
                     QStringLiteral("Es ist keine Wettart aktiv"));
        return;
    }
    // General edits not yet saved survive the return from rule editing; they are asked for
    // when the window closes.
    if (generalState_.isEmpty() || generalState() == generalState_)
        WETTARTEN_Allgemein_Einlesen();
    const bettypes::RuleOverview o = bettypes::readOverview(g_WETTART_sWettartIni);
    cmdRegelungNeuanlage->setEnabled(bettypes::firstFreeRule(o) > 0);
    // The window opens on the rule in force (newest by its begin), not on the last of the run.
    ruleNumber_ = bettypes::ruleShownFirst(g_WETTART_sWettartIni);
    rowChanged(ruleNumber_);
    filling_ = true;
    gridWettartRegelungen->setCurrentCell(ruleNumber_, shell::columns::kNr);
    filling_ = false;
    g_MAIN_sFensterTitel = QStringLiteral("Stammdaten ") + YV_FUNC_sDateiname(g_WETTART_sWettartIni);
    g_MAIN_sFensterKZ = QStringLiteral("WS");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel, false);
    yvMsgBoxText(noteText(), vbOKOnly, kHinweisTitel);
}

void frm3Wettarten::fillOverview()
{
    filling_ = true;
    gridWettartRegelungen->setLockUpdate(true);
    gridWettartRegelungen->clearRows();
    const bettypes::RuleOverview o = bettypes::readOverview(g_WETTART_sWettartIni);
    for (int n = 1; n <= bettypes::kMaxRules; ++n) {
        const int r = gridWettartRegelungen->addRow();
        const QString werte[7] = {QString::number(n),   o[n].beginYear, o[n].beginWeek, o[n].beginDate,
                                  o[n].endYear, o[n].endWeek,  o[n].endDate};
        for (int c = 0; c < 7; ++c)
            gridWettartRegelungen->setCellText(r, kSpalten[c].key, werte[c]);
        gridWettartRegelungen->setCellBold(r, shell::columns::kNr, true);
    }
    gridWettartRegelungen->setLockUpdate(false);
    gridWettartRegelungen->refresh();
    gridWettartRegelungen->widenColumnsToContents(); // the headings in the platform's font
    filling_ = false;
}

void frm3Wettarten::rowChanged(int r)
{
    if (editing_)
        return;
    WETTARTEN_Regelung_Einlesen(r);
    cmdRegelungLöschen->setEnabled(bettypes::mayDeleteRule(g_WETTART_sWettartIni, r));
    cmdRegelungBearbeiten->setEnabled(!gridWettartRegelungen->cellText(r, shell::columns::kBeginnjahr).isEmpty());
}

void frm3Wettarten::WETTARTEN_Regelung_Einlesen(int n)
{
    rule_ = bettypes::read(g_WETTART_sWettartIni, n);
    const bettypes::Rule& r = rule_;
    txtBeginnJJJJ->setText(r.beginYear);
    txtBeginnWW->setText(r.beginWeek);
    txtBeginndatum->setText(r.beginDate);
    txtEndeJJJJ->setText(r.endYear);
    txtEndeWW->setText(r.endWeek);
    txtEndeDatum->setText(r.endDate);
    txtWährung->setText(r.currency);
    txtEinsatzJeTipp->setValue(r.stakePerTip);
    txtAuszahlungsMinimum->setValue(r.minimumPayout);
    txtRundungsstufe->setValue(r.roundingStep);
    optKfmRunden->setChecked(r.commercialRounding);
    optAbrunden->setChecked(r.roundDown);
    txtGrenzeZusatzAbschlag->setValue(r.extraDeductionLimit);
    txtProzentsatzZusatzabschlag->setText(QString::number(r.extraDeductionPercent));
    txtAnzahlGewinnränge->setText(QString::number(r.rankCount));
    txtAusschüttungsProzentsatz->setText(QString::number(r.payoutPercent));
    chkEinzelgewinner->setValue(r.singleWinner);
    chkZusätzlichRang2->setValue(r.extraSecondRank);
    for (int k = 1; k <= 7; ++k) {
        txtProzentAnteil[k]->setText(QString::number(r.sharePercent[k]));
        for (int i = 1; i <= 3; ++i)
            optJackpotRang[k](i)->setChecked(r.jackpot[k] == i);
    }
    for (int i = 1; i <= 2; ++i)
        optAusschüttungsBezug(i)->setChecked(r.basis[i]);
    rankShareFactor_ = r.factor;
    frameWettartAusschüttung->setTitle(QStringLiteral("Ausschüttung Regelung Nr. ") + QString::number(n));
    ruleState_ = ruleState();
}

void frm3Wettarten::WETTARTEN_Regelung_Schreiben(int n)
{
    bettypes::Rule r = rule_;
    r.beginYear = txtBeginnJJJJ->text();
    r.beginWeek = txtBeginnWW->text();
    r.beginDate = txtBeginndatum->text();
    r.endYear = txtEndeJJJJ->text();
    r.endWeek = txtEndeWW->text();
    r.endDate = txtEndeDatum->text();
    r.currency = txtWährung->text().toUpper();
    r.stakePerTip = txtEinsatzJeTipp->value();
    r.minimumPayout = txtAuszahlungsMinimum->value();
    r.roundingStep = txtRundungsstufe->value();
    r.commercialRounding = optKfmRunden->isChecked();
    r.roundDown = optAbrunden->isChecked();
    r.extraDeductionLimit = txtGrenzeZusatzAbschlag->value();
    r.extraDeductionPercent = txtProzentsatzZusatzabschlag->text().toInt();
    r.rankCount = txtAnzahlGewinnränge->text().toInt();
    r.payoutPercent = txtAusschüttungsProzentsatz->text().toInt();
    r.singleWinner = chkEinzelgewinner->value();
    r.extraSecondRank = chkZusätzlichRang2->value();
    for (int k = 1; k <= 7; ++k) {
        r.sharePercent[k] = txtProzentAnteil[k]->text().toInt();
        r.jackpot[k] = 0;
        for (int i = 1; i <= 3; ++i)
            if (optJackpotRang[k](i)->isChecked())
                r.jackpot[k] = i;
    }
    for (int i = 1; i <= 2; ++i)
        r.basis[i] = optAusschüttungsBezug(i)->isChecked();
    r.factor = rankShareFactor_;
    bettypes::write(g_WETTART_sWettartIni, n, r, txtLandKZ->text(), txtLand->text(), txtSpieleProTipp->text().toInt());
}

bool frm3Wettarten::WETTARTEN_FUNC_logRegelungPrüfen()
{
    std::array<int, 8> anteil{};
    for (int k = 1; k <= 7; ++k)
        anteil[k] = txtProzentAnteil[k]->text().toInt();
    const bettypes::RuleCheck p = bettypes::check(txtBeginnJJJJ->text(), txtAnzahlGewinnränge->text(), txtAusschüttungsProzentsatz->text(),
                                                 anteil, optAusschüttungsBezug(1)->isChecked());
    rankShareFactor_ = p.factor;
    if (!p.ok)
        yvMsgBoxText(p.sMeldung, vbFehlerHinweis, QStringLiteral("Bitte korrigieren!"));
    return p.ok;
}

bool frm3Wettarten::WETTARTEN_FUNC_logRegelungSpeicherungsabfrage()
{
    if (ruleState() == ruleState_)
        return true;
    const int iAntwort = yvMsgBoxText(kMasterFrage, vbYesNoCancel, QStringLiteral("Regelung Nr. ") + QString::number(ruleNumber_));
    if (iAntwort == vbCancel)
        return false;
    if (iAntwort == vbYes)
        WETTARTEN_Regelung_Schreiben(ruleNumber_);
    return true;
}

bool frm3Wettarten::leaveRuleEditing()
{
    if (ruleState() == ruleState_)
        return true;
    if (WETTARTEN_FUNC_logRegelungPrüfen())
        return WETTARTEN_FUNC_logRegelungSpeicherungsabfrage();
    return yvMsgBoxText(QStringLiteral("Soll die Bearbeitung ohne Speicherung der \r\nEingaben/Änderungen abgebrochen werden? "), vbYesNo,
                        QStringLiteral("Sicherheitsabfrage")) == vbYes;
}

void frm3Wettarten::beginEditing(int n)
{
    if (n <= 0)
        return;
    ruleNumber_ = n;
    editing_ = true;
    frameWettartAusschüttung->setEnabled(true);
    frameWettartAllgemein->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdWettartNeu, gridWettartRegelungen, cmdRegelungNeuanlage, cmdRegelungBearbeiten,
                                                      cmdRegelungLöschen})
        w->setEnabled(false);
    cmdRegelungSpeichern->setEnabled(true);
    cmdRegelungAbbrechen->setEnabled(true);
    cmdRegelung->setText(QStringLiteral("Regelung Nr. ") + QString::number(n));
    cmdRegelung->show();
    rankCountChanged();
    txtBeginnJJJJ->setFocus();
}

void frm3Wettarten::addRule()
{
    const int n = bettypes::firstFreeRule(bettypes::readOverview(g_WETTART_sWettartIni));
    if (n == 0)
        return;
    filling_ = true;
    gridWettartRegelungen->setCurrentCell(n, shell::columns::kNr);
    filling_ = false;
    WETTARTEN_Regelung_Einlesen(n);
    beginEditing(n);
}

void frm3Wettarten::saveClicked()
{
    // Unchanged: nothing to store, back to browsing.
    if (ruleState() != ruleState_ && (!WETTARTEN_FUNC_logRegelungPrüfen() || !WETTARTEN_FUNC_logRegelungSpeicherungsabfrage()))
        return;
    activate();
}

void frm3Wettarten::cancelClicked()
{
    if (leaveRuleEditing())
        activate();
}

void frm3Wettarten::deleteClicked()
{
    const int n = gridWettartRegelungen->currentRowNumber();
    if (yvMsgBoxText(QStringLiteral("Soll diese Regelung gelöscht werden?"), vbYesNo,
                     QStringLiteral("Regelung Nr. ") + QString::number(n) + QStringLiteral(" löschen")) != vbYes)
        return;
    bettypes::write(g_WETTART_sWettartIni, n, bettypes::emptyRule(), txtLandKZ->text(), txtLand->text(), txtSpieleProTipp->text().toInt());
    ruleNumber_ = 0;
    activate();
}

void frm3Wettarten::rankCountChanged()
{
    if (!editing_)
        return;
    const int n = txtAnzahlGewinnränge->text().toInt();
    for (int k = 1; k <= 7; ++k) {
        if (k > n)
            txtProzentAnteil[k]->setText(QStringLiteral("0"));
        txtProzentAnteil[k]->setEnabled(k <= n);
    }
}

void frm3Wettarten::currencyChanged()
{
    const QString e = txtWährung->text().compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0 ? QStringLiteral("€") : QString();
    for (auto* t : {txtAuszahlungsMinimum, txtEinsatzJeTipp, txtRundungsstufe})
        t->setUnitText(e);
}

void frm3Wettarten::drawSymbolChanged()
{
    const QString s = txtRemisSymbol->text().toUpper();
    optReihenfolge(1)->setText(QStringLiteral("1-") + s + QStringLiteral("-2"));
    optReihenfolge(2)->setText(QStringLiteral("1-2-") + s);
}

void frm3Wettarten::chooseBeginDate()
{
    widgets::showDatePopup(cmdBeginndatum, txtBeginndatum, [this] {
        if (editing_)
            gridWettartRegelungen->setCellText(ruleNumber_, kSpalten[3].key, txtBeginndatum->text());
    });
}

void frm3Wettarten::applyValidity()
{
    if (!editing_)
        return;
    const std::pair<widgets::TextBox*, int> felder[] = {{txtBeginnJJJJ, 1}, {txtBeginnWW, 2}, {txtBeginndatum, 3},
                                                        {txtEndeJJJJ, 4},   {txtEndeWW, 5},   {txtEndeDatum, 6}};
    for (const auto& [t, c] : felder)
        if (t == sender())
            gridWettartRegelungen->setCellText(ruleNumber_, kSpalten[c].key, t->text());
}

void frm3Wettarten::WETTARTEN_Allgemein_Einlesen()
{
    general_ = bettypes::read(g_WETTART_sWettartIni, g_WETTART_sLandKZ);
    const bettypes::GeneralData& a = general_;
    txtWABezeichnung->setText(a.description);
    txtRemisSymbol->setText(a.drawSymbol);
    chkTippscheinDruck->setValue(a.slipPrinting);
    chkDatenservice->setValue(a.dataService);
    chkSuperspiel->setValue(a.superGame);
    chkHöhererTippReihenpreis->setValue(a.higherRowPrice);
    chkQuotenAutomatik->setValue(a.oddsAutomation);
    for (int i = 1; i <= 3; ++i)
        optSPNummerierung(i)->setChecked(a.numbering[i]);
    optSpielausfall(a.cancelledMatchRule == 2 ? 2 : 1)->setChecked(true);
    optReihenfolge(1)->setChecked(a.order1X2);
    optReihenfolge(2)->setChecked(a.order12X);
    txtSpieldauer->setText(a.matchDuration);
    txtAnnahmePuffer->setText(a.acceptanceBuffer);
    gridSpieltage->load(a.days);
    generalState_ = generalState();
}

void frm3Wettarten::WETTARTEN_Allgemein_Schreiben()
{
    bettypes::GeneralData a = general_;
    a.description = txtWABezeichnung->text();
    a.drawSymbol = txtRemisSymbol->text().toUpper();
    a.slipPrinting = chkTippscheinDruck->value();
    a.dataService = chkDatenservice->value();
    a.superGame = chkSuperspiel->value();
    a.higherRowPrice = chkHöhererTippReihenpreis->value();
    a.oddsAutomation = chkQuotenAutomatik->value();
    for (int i = 1; i <= 3; ++i)
        a.numbering[i] = optSPNummerierung(i)->isChecked();
    a.cancelledMatchRule = optSpielausfall(2)->isChecked() ? 2 : 1;
    a.order1X2 = optReihenfolge(1)->isChecked();
    a.order12X = optReihenfolge(2)->isChecked();
    a.matchDuration = txtSpieldauer->text();
    a.acceptanceBuffer = txtAnnahmePuffer->text();
    gridSpieltage->store(a.days);
    bettypes::write(a, g_WETTART_sWettartIni, g_WETTART_sUserIni, g_WETTART_dEinsatzJeTipp);
    general_ = a;
    generalState_ = generalState();
}

QString frm3Wettarten::ruleState() const { return YV_FUNC_sEingabenStand_Direkt(const_cast<frm3Wettarten*>(this), frameWettartAusschüttung); }

QString frm3Wettarten::generalState() const
{
    return YV_FUNC_sEingabenStand_Direkt(const_cast<frm3Wettarten*>(this), frameWettartAllgemein);
}

bool frm3Wettarten::WETTARTEN_FUNC_logSpeicherungsabfrage()
{
    // A rule being edited is never dropped silently: checked and asked for first.
    if (editing_) {
        if (!leaveRuleEditing())
            return false;
        editing_ = false;
    }
    if (generalState() == generalState_)
        return true;
    if (yvMsgBoxText(kMasterFrage, vbYesNo, kMasterFrageTitel) == vbYes)
        WETTARTEN_Allgemein_Schreiben();
    return true;
}

void frm3Wettarten::closeEvent(QCloseEvent* event)
{
    // The close masterBox takes the same way as the close button.
    if (!closing_ && !WETTARTEN_FUNC_logSpeicherungsabfrage()) {
        event->ignore();
        return;
    }
    closing_ = true;
    QDialog::closeEvent(event);
}

frm3Wettarten::~frm3Wettarten()
{
    for (QLineEdit* field : findChildren<QLineEdit*>())
        disconnect(field, nullptr, this, nullptr);
}
