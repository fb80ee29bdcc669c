// The frame of the user's own settings of the bet type.
#include "shell/bettype_user_settings_frame.h"

#include "bettypes/tip_plan_preset.h"
#include "core/bettype_values.h"
#include "core/message_box.h"
#include "fixtures/club_names.h"
#include "fixtures/league_files.h"
#include "shell/settings_controls.h"
#include "widgets/basic_controls.h"
#include "widgets/control_tags.h"
#include "widgets/text_box.h"

#include <algorithm>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using bettypes::PresetField;
using namespace shell::settingsui;

namespace shell {

namespace {

// Letter i - 1 belongs to prediction kind i: kind 1 is A, kind 6 is F. The letters also become
// part of the object names of the fields, so changing them renames the controls.
const QString kPrognosearten = QStringLiteral("ABCDEF");


} // namespace

// Builds the frame from top to bottom; the order of the build calls is the order of the sections.
// The connection comes last because buildPreset creates the check box. It uses clicked, which
// setChecked does not emit, so showSettings can set the box without proposalClicked replacing the
// loaded counts.
BetTypeUserSettingsFrame::BetTypeUserSettingsFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("Anwender-Daten und -Einstellungen in dieser Wettart"), parent)
{
    setObjectName(QStringLiteral("frameUserWettart"));
    auto* lu = new QVBoxLayout(this);
    // The design caption; the activation shows the file's name instead.
    cmdWettartUser_ = button(this, QStringLiteral("cmdWettartUser"), QStringLiteral("Name der Wettart-Userdatei"));
    lu->addWidget(cmdWettartUser_, 0, Qt::AlignLeft);
    buildPreset(lu);
    buildPredictionKinds(lu);
    buildStatistics(lu);
    buildChecks(lu);
    connect(chkTippplanVorschlagNeuanlageWettart_, &QCheckBox::clicked, this, &BetTypeUserSettingsFrame::proposalClicked);
}

// Builds two rows for the preset of a new tip, the three counts and the stake, and below them the
// two check boxes for odds automation and the 12X order.
void BetTypeUserSettingsFrame::buildPreset(QVBoxLayout* lu)
{
    auto* zeile = new QHBoxLayout;
    lu->addLayout(zeile);
    chkTippplanVorschlagNeuanlageWettart_ = named(new widgets::CheckBox(QStringLiteral("Neuer Tipp: Tipp-Plan voreinstellen"), this),
                                                  QStringLiteral("chkTippplanVorschlagNeuanlageWettart"));
    hint(chkTippplanVorschlagNeuanlageWettart_, "Neuer Tipp: Voreinstellung mit");
    zeile->addWidget(chkTippplanVorschlagNeuanlageWettart_);
    // Index 0 is bankers, 1 two-ways, 2 three-ways. showSettings, collectInto and proposalClicked
    // rely on this order, and the index is cast to PresetField in countFieldLeft and setUnits, so
    // it must also agree with that enumeration.
    const char* anzahlNamen[3] = {"txtBevorzugteAnzahlBänke", "txtBevorzugteAnzahlZweiwege", "txtBevorzugteAnzahlDreiwege"};
    const char* anzahlHinweise[3] = {"Bei der Tipp-Neuanlage soll der Tipp-Plan so viele Bänke enthalten",
                                     "Bei der Tipp-Neuanlage soll der Tipp-Plan so viele Zweiwege enthalten",
                                     "Bei der Tipp-Neuanlage soll der Tipp-Plan so viele Dreiwege enthalten"};
    for (std::size_t i = 0; i < 3; ++i) {
        txtAnzahl_[i] = userBox(this, QString::fromUtf8(anzahlNamen[i]), 2);
        hint(txtAnzahl_[i], anzahlHinweise[i]);
        txtAnzahl_[i]->setLimits(0, 15);
        // The frame watches the three count fields itself, so that eventFilter can balance the
        // counts when one of them loses the focus.
        txtAnzahl_[i]->installEventFilter(this);
        lblAnzahl_[i] = new QLabel(this);
        zeile->addWidget(txtAnzahl_[i]);
        zeile->addWidget(lblAnzahl_[i]);
        // Every text change, typed or set by the program, refreshes the units. setUnits reaches
        // all three fields and labels, so no count text may be set before this loop has created
        // them all.
        connect(txtAnzahl_[i], &QLineEdit::textChanged, this, &BetTypeUserSettingsFrame::setUnits);
    }
    zeile->addStretch(1);
    zeile = new QHBoxLayout;
    lu->addLayout(zeile);
    txtBevorzugterEinsJeTipp_ = userBox(this, QStringLiteral("txtBevorzugterEinsJeTipp"), 6);
    txtBevorzugterEinsJeTipp_->setNumberFormat(QStringLiteral("0.00"));
    hint(txtBevorzugterEinsJeTipp_, "Bevorzugter Einsatzpreis pro Tippreihe");
    zeile->addWidget(txtBevorzugterEinsJeTipp_);
    zeile->addWidget(new QLabel(QStringLiteral("bevorzugter Einsatz je Tippreihe (sofern dies wählbar ist, z.B. bei Marathonbet)"), this), 1);
    chkQuotenAutomatik_ = named(new widgets::CheckBox(
        QStringLiteral("Quoten-Automatik - Die Quoten werden autom. aufgr. Einsatz/Anzahl Gewinner errechnet"), this), QStringLiteral("chkQuotenAutomatik"));
    hint(chkQuotenAutomatik_, "Sollen die Quoten automatisch errechnet werden (aufgrund Spieleinsatz, JP Vorwoche und Anzahl Gewinner)");
    lu->addWidget(chkQuotenAutomatik_);
    chk12XDarstellung_ = named(new widgets::CheckBox(
        QStringLiteral("Reihenfolge 12X bei Darstellung bei Prognose- und StrukturTabellen (nur bei Österreich!)"), this), QStringLiteral("chk12XDarstellung"));
    hint(chk12XDarstellung_, "Zeigt die Tippzeichen in Prognose- und Strukturtabellen in der Reihenfolge 1, 2, X");
    // The click changes the global at once, without waiting for collectInto. Setting the box in
    // showSettings does not emit clicked and so leaves the global alone.
    connect(chk12XDarstellung_, &QCheckBox::clicked, this, [](bool on) { g_WETTART_log12XDarstellung = on; });
    lu->addWidget(chk12XDarstellung_);
}

// The six prediction kinds: name, short name, draw, protection and their twelve limits.
void BetTypeUserSettingsFrame::buildPredictionKinds(QVBoxLayout* lu)
{
    // Grid layout: rows 0 and 1 hold the headings, rows 2 to 7 the kinds A to F, row 8 the note.
    // Columns 0 to 4 hold button, name, short name, draw option and protection; the limits start
    // at column 5.
    auto* arten = new QGridLayout;
    lu->addLayout(arten);
    // The empty entries are placeholders that keep list position and grid column in step. Entry c
    // goes to column c + 1, so the limit headings at 4, 7, 10 and 13 land on columns 5, 8, 11 and
    // 14, where each group of three fields begins.
    const QStringList koepfe{QStringLiteral("Prognoseart"), QStringLiteral("Kurzbez."), QStringLiteral("Auslosung"), QStringLiteral("PS"),
                             QStringLiteral("Prz. Kracher -1- -0- -2-"), QString(), QString(), QStringLiteral("Prz. Bombe -1- -0- -2-"),
                             QString(), QString(), QStringLiteral("Quote Kracher -1- -0- -2-"), QString(), QString(),
                             QStringLiteral("Quote Bombe -1- -0- -2-")};
    // Row 0: the heading buttons over the percentage and the odds limits (no command).
    arten->addWidget(button(this, QStringLiteral("Command6"), QStringLiteral("Grenzwerte Prz.")), 0, 5, 1, 6);
    arten->addWidget(button(this, QStringLiteral("cmdGWQuotex"), QStringLiteral("Grenzwerte Quo.")), 0, 11, 1, 6);
    // A limit heading stands over its three fields.
    for (int c = 0; c < koepfe.size(); ++c)
        if (!koepfe[c].isEmpty())
            arten->addWidget(new QLabel(koepfe[c], this), 1, c + 1, 1, c >= 4 ? 3 : 1);
    // The limits form four groups of three. For limit g, g / 3 picks the group and g % 3 the
    // outcome. With g = 7 that is group 2 and outcome 1, so the field of kind A is named
    // txtQuotexKracherA0.
    const char* grenzNamen[4] = {"txtProzentKracher", "txtProzentBombe", "txtQuotexKracher", "txtQuotexBombe"};
    // The outcomes run in the order 1, 0, 2, the same as in the headings and in ausgaenge below.
    // Reordering one list alone would attach names or hints to the wrong fields.
    const char* elemente[3] = {"1", "0", "2"};
    const char* ausgaenge[3] = {"Heimsieg", "Unentschieden", "Auswärtssieg"};
    const char* grenzHinweise[4] = {"Bis incl. welchem Prozentsatz gilt ein %1 bei dieser Prognoseart als Kracher (=große Überraschung)",
                                    "Bis incl. welchem Prozentsatz gilt ein %1 bei dieser Prognoseart als Bombe (=Sensation)",
                                    "Bis incl. welcher Quote gilt ein %1 bei dieser Prognoseart als Kracher (=große Überraschung)",
                                    "Bis incl. welcher Quote gilt ein %1 bei dieser Prognoseart als Bombe (=Sensation)"};
    auto* auslosung = new QWidget(this);   // the six draw options exclude each other
    // The kinds count from 1, as in Settings::predictionKinds and drawChoice, so the arrays and
    // control arrays are used from index 1 and row i + 1 leaves room for the two heading rows.
    for (int i = 1; i <= 6; ++i) {
        const QString L = kPrognosearten.mid(i - 1, 1);
        arten->addWidget(button(this, QStringLiteral("cmdPrognoseart%1").arg(i), L), i + 1, 0);
        txtPrognoseart_[i] = userBox(this, QStringLiteral("txtPrognoseart") + L, 30);
        // Wide enough for the longest usual name: a narrower box shows a name's end, cut at its start.
        const int nameWidth = txtPrognoseart_[i]->fontMetrics().horizontalAdvance(QStringLiteral("Buchmacher-Durchschnitt")) + 16;
        txtPrognoseart_[i]->setMinimumWidth(nameWidth);
        // The maximum is never below the minimum set above: a measured width of 180 allows up to
        // 200, while 230 fixes the box at 230.
        txtPrognoseart_[i]->setMaximumWidth(std::max(200, nameWidth));
        hint(txtPrognoseart_[i], "Bezeichnung/Überschrift für diese Prognose-Art");
        txtPrognoseartKurz_[i] = userBox(this, QStringLiteral("txtPrognoseartKurz") + L, 15);
        hint(txtPrognoseartKurz_[i], "Kurzbezeichnung für diese Prognose-Art");
        arten->addWidget(txtPrognoseart_[i], i + 1, 1);
        arten->addWidget(txtPrognoseartKurz_[i], i + 1, 2);
        auto* o = named(new widgets::OptionButton(QString(), auslosung), QStringLiteral("optAuslosung%1").arg(i));
        hint(o, "Wird diese Prognose bei einer Auslosung herangezogen (Deutschland: Amtliche Tendenzen)");
        optAuslosung_.set(i, o);
        arten->addWidget(o, i + 1, 3);
        auto* ps = named(new widgets::CheckBox(QString(), this), QStringLiteral("chkPrognoseSchutz%1").arg(i));
        hint(ps, i == 2 ? "Prognoseschutz: Angeklickt=keine Überschreibung der Prognose, sofern Spielplan schon besteht"
                        : "Bestimmen, ob die Prognosen überschrieben werden sollen, falls der heruntergeladene Spielplan schon besteht");
        chkPrognoseSchutz_.set(i, ps);
        arten->addWidget(ps, i + 1, 4);
        for (int g = 0; g < bettypes::kAnzGrenzen; ++g) {
            // Limits 0 to 5 are percentages, 6 to 11 are odds. This decides the text length, the
            // range and the number format of the field.
            const bool logQuote = g >= 6;
            auto* t = userBox(this, QString::fromUtf8(grenzNamen[g / 3]) + L + QString::fromLatin1(elemente[g % 3]), logQuote ? 5 : 2);
            // Percentages accept 2 to 32 in two characters. Odds accept 0 to 99.99, which takes
            // five characters including the decimal separator.
            t->setLimits(logQuote ? 0 : 2, logQuote ? 99.99 : 32);
            if (logQuote)
                t->setNumberFormat(QStringLiteral("0.00"));
            // The group's hint has a %1 that is filled with the outcome: g = 5 takes the second
            // hint, for a Bombe by percentage, and inserts "Auswärtssieg".
            widgets::setTag(t, QStringLiteral("0,") + QString::fromUtf8(grenzHinweise[g / 3]).arg(QString::fromUtf8(ausgaenge[g % 3])));
            // The away-win odds field names the mark of its row of three.
            if (logQuote && g % 3 == 2) {
                t->setUnitText(g < 9 ? QStringLiteral("<- Kracher") : QStringLiteral("<- Bomben"));
                // The width is measured with the unit text included, so it has to be computed
                // after setUnitText.
                t->setFixedWidth(t->widthFor(QStringLiteral("99,99"), t->unitText()));
            }
            txtGrenze_[i][g] = t;
            arten->addWidget(t, i + 1, 5 + g);
        }
    }
    // "Die Tab. A/B/C können vom Daten- service bedient werden. Für eigene Prognosen sind D/E/F vorgesehen.": the word was only broken over two lines.
    auto* sevLabel3 = new QLabel(QStringLiteral("Die Tab. A/B/C können vom Datenservice bedient werden. Für eigene Prognosen sind D/E/F vorgesehen."), this);
    sevLabel3->setObjectName(QStringLiteral("sevLabel3"));
    // The note spans the whole grid, five leading columns plus one for each limit.
    arten->addWidget(sevLabel3, 8, 0, 1, 5 + bettypes::kAnzGrenzen);
}

void BetTypeUserSettingsFrame::buildStatistics(QVBoxLayout* lu)
{
    auto* stat = new QHBoxLayout;
    lu->addLayout(stat);
    stat->addWidget(new QLabel(QStringLiteral("Progn.-Auswertung:"), this));
    // The first row is empty so that ranges 1 to 3 can index the table directly. Its pointers are
    // null and must not be passed to hint; the loop below therefore starts at 1.
    const char* statistikHinweise[4][3] = {
        {},
        {"Bezeichnung für den Bereich, der ausgewählt werden soll (z.B. 'Alle')",
         "Auswertung ab dem Spiel mit der Rangfolge Nr. xxx (z.B. 1 bei Alle)",
         "Auswertung bis zu dem Spiel mit der Rangfolge Nr. xxx (z.B. 13 bei Alle)"},
        {"Bezeichnung für den Bereich, der ausgewählt werden soll (z.B. 'Favor')",
         "Auswertung ab dem Spiel mit der Rangfolge Nr. xxx (z.B. 1 bei Favoriten)",
         "Auswertung bis zum Spiel mit der Rangfolge Nr. xxx (z.B. 7 bei Favoriten)"},
        {"Bezeichnung für den Bereich, der ausgewählt werden soll (z.B. 'Restl.')",
         "Auswertung ab dem Spiel mit der Rangfolge Nr. xxx (z.B. 8 bei den restlichen Spielen)",
         "Auswertung bis zum Spiel mit der Rangfolge Nr. xxx (z.B.  13 bei den restlichen Spielen)"},
    };
    for (std::size_t i = 1; i <= 3; ++i) {
        txtStatistikBez_[i] = userBox(this, QStringLiteral("txtStatistikBez%1").arg(i), 6);
        txtStatistikVon_[i] = userBox(this, QStringLiteral("txtStatistikVon%1").arg(i), 2);
        txtStatistikBis_[i] = userBox(this, QStringLiteral("txtStatistikBis%1").arg(i), 2);
        // From and to are limited separately to 1 to 15. Nothing here compares them with each
        // other or with the bet type's number of games.
        txtStatistikVon_[i]->setLimits(1, 15);
        txtStatistikBis_[i]->setLimits(1, 15);
        hint(txtStatistikBez_[i], statistikHinweise[i][0]);
        hint(txtStatistikVon_[i], statistikHinweise[i][1]);
        hint(txtStatistikBis_[i], statistikHinweise[i][2]);
        stat->addWidget(new QLabel(QStringLiteral("%1. Bereich  von -  bis").arg(i), this));
        stat->addWidget(txtStatistikBez_[i]);
        stat->addWidget(txtStatistikVon_[i]);
        stat->addWidget(txtStatistikBis_[i]);
    }
    stat->addStretch(1);
}

void BetTypeUserSettingsFrame::buildChecks(QVBoxLayout* lu)
{
    auto* liga = new QHBoxLayout;
    lu->addLayout(liga);
    liga->addWidget(new QLabel(QStringLiteral("Spielplan-Eingaben prüfen:"), this));
    // The yes/no pair gets a parent and a layout of its own, which keeps it apart from the six
    // draw options.
    auto* pruefen = new QWidget(this);
    auto* lp = new QHBoxLayout(pruefen);
    lp->setContentsMargins(0, 0, 0, 0);
    // Index 0 is yes and index 1 is no; showSettings and collectInto map them to
    // checkFixtureInputYes and checkFixtureInputNo.
    for (auto [i, text] : {std::pair{0, "ja"}, std::pair{1, "nein"}}) {
        auto* o = named(new widgets::OptionButton(QString::fromUtf8(text), pruefen), QStringLiteral("optSPPrüfen%1").arg(i));
        hint(o, i == 0 ? "Überprüfen, ob Mannschaften im jew. Liga-Verzeichnis enthalten sind"
                       : "Keine überprüfung bei Mannschaftsnamen, ob diese im jew. Ligaverzeichnis gespeichert sind");
        o->setProperty(widgets::kHintOnFocusProperty, false); // under the mouse only
        optSPPrüfen_.set(i, o);
        lp->addWidget(o);
    }
    liga->addWidget(pruefen);
    liga->addWidget(new QLabel(QStringLiteral("Liga-Ordner:"), this));
    txtLigaOrdner_ = userBox(this, QStringLiteral("txtLigaOrdner"), 20);
    hint(txtLigaOrdner_, "Name des Ordners, in dem die Liga-Daten verwaltet werden sollen");
    liga->addWidget(txtLigaOrdner_);
    auto* overwrite = button(this, QStringLiteral("cmdOverwriteKV3Ligen"), QStringLiteral("Standard-Ligadateien"));
    hint(overwrite, "Standard-Ligadateien aus KV3-Ligen werden eingesetzt");
    connect(overwrite, &QPushButton::clicked, this, &BetTypeUserSettingsFrame::overwriteLeagues);
    liga->addWidget(overwrite);
    liga->addStretch(1);
}

// Replaces the design caption with the user file's name. The code must already be in the global:
// "DE11" gives USER-DE11.INI.
void BetTypeUserSettingsFrame::showFileName()
{
    cmdWettartUser_->setText(QStringLiteral("USER-") + g_WETTART_sWettartKZ + QStringLiteral(".INI"));
}

// Fills all inputs from s and is the counterpart of collectInto. lastRead only helps to decide
// whether the stake and the odds automation can be edited; no value is shown from it.
void BetTypeUserSettingsFrame::showSettings(const bettypes::Settings& s, const bettypes::Settings& lastRead)
{
    txtAnzahl_[0]->setText(s.bankers);
    txtAnzahl_[1]->setText(s.twoWays);
    txtAnzahl_[2]->setText(s.threeWays);
    // The check box has no setting of its own; it is derived from the counts. 1, 2 and 10 add up
    // to 13 and switch it on, while three zeros or empty texts, which count as 0, switch it off
    // and disable the fields.
    const bool logVorschlag = (s.bankers.toInt() + s.twoWays.toInt() + s.threeWays.toInt()) > 0;
    chkTippplanVorschlagNeuanlageWettart_->setChecked(logVorschlag);
    for (auto* t : txtAnzahl_)
        t->setEnabled(logVorschlag);
    txtBevorzugterEinsJeTipp_->setText(s.stake);
    // Editing is possible when either set of settings permits it, so the field locks only if both
    // forbid it. The odds automation below follows the same rule.
    txtBevorzugterEinsJeTipp_->setEnabled(lastRead.stakeEditable || s.stakeEditable);
    chkQuotenAutomatik_->setChecked(s.oddsAutomation != 0);
    chkQuotenAutomatik_->setEnabled(lastRead.oddsAutomationAllowed || s.oddsAutomationAllowed);
    chk12XDarstellung_->setChecked(s.display12X != 0);
    // Only Austria can change the 12X order. For other countries the stored state is still
    // displayed, and collectInto hands it back unchanged.
    chk12XDarstellung_->setEnabled(g_WETTART_sLandKZ == QLatin1String("AT"));
    txtLigaOrdner_->setText(s.leagueFolder);
    optSPPrüfen_(0)->setChecked(s.checkFixtureInputYes);
    if (s.checkFixtureInputNo)
        optSPPrüfen_(1)->setChecked(true);
    for (std::size_t i = 1; i <= 6; ++i) {
        const bettypes::PredictionKind& a = s.predictionKinds[i];
        chkPrognoseSchutz_(int(i))->setChecked(a.protection != 0);
        txtPrognoseart_[i]->setText(a.name);
        txtPrognoseart_[i]->setCursorPosition(0); // a name longer than its box shows its start
        txtPrognoseartKurz_[i]->setText(a.shortName);
        for (std::size_t g = 0; g < bettypes::kAnzGrenzen; ++g) {
            txtGrenze_[i][g]->setText(a.limits[g]);
            // Every row in its box's notation: a stored "5" reads "5,00" like the other rows.
            if (!a.limits[g].trimmed().isEmpty())
                txtGrenze_[i][g]->applyNumberRules();
        }
    }
    // collectInto stores 0 when no option is chosen, and buttons were set only for 1 to 6, so the
    // pointer is tested before use.
    if (auto* o = optAuslosung_(s.drawChoice))
        o->setChecked(true);
    for (std::size_t i = 1; i <= 3; ++i) {
        txtStatistikBez_[i]->setText(s.statLabels[i]);
        txtStatistikVon_[i]->setText(s.statFrom[i]);
        txtStatistikBis_[i]->setText(s.statTo[i]);
    }
    // setText emits textChanged only when the text really differs. Counts equal to those already
    // in the fields would leave the units untouched, on first display even blank, so they are
    // refreshed here explicitly.
    setUnits();
}

// Writes the inputs back into s as they stand; texts are copied without conversion or range check.
// Members the frame has no input for, such as stakeEditable, keep their values, so the caller
// should pass settings that are already filled.
void BetTypeUserSettingsFrame::collectInto(bettypes::Settings& s) const
{
    s.bankers = txtAnzahl_[0]->text();
    s.twoWays = txtAnzahl_[1]->text();
    s.threeWays = txtAnzahl_[2]->text();
    s.stake = txtBevorzugterEinsJeTipp_->text();
    s.oddsAutomation = chkQuotenAutomatik_->isChecked() ? 1 : 0;
    s.display12X = chk12XDarstellung_->isChecked() ? 1 : 0;
    s.leagueFolder = txtLigaOrdner_->text();
    s.checkFixtureInputYes = optSPPrüfen_(0)->isChecked();
    s.checkFixtureInputNo = optSPPrüfen_(1)->isChecked();
    // Reset first, so that 0 remains when none of the six options is checked instead of an earlier
    // choice.
    s.drawChoice = 0;
    for (std::size_t i = 1; i <= 6; ++i) {
        if (optAuslosung_(int(i))->isChecked())
            s.drawChoice = int(i);
        bettypes::PredictionKind& a = s.predictionKinds[i];
        a.protection = chkPrognoseSchutz_(int(i))->isChecked() ? 1 : 0;
        a.name = txtPrognoseart_[i]->text();
        a.shortName = txtPrognoseartKurz_[i]->text();
        for (std::size_t g = 0; g < bettypes::kAnzGrenzen; ++g)
            a.limits[g] = txtGrenze_[i][g]->text();
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        s.statLabels[i] = txtStatistikBez_[i]->text();
        s.statFrom[i] = txtStatistikVon_[i]->text();
        s.statTo[i] = txtStatistikBis_[i]->text();
    }
}

// Switching the proposal on enters 1 banker, 2 two-ways and the rest as three-ways, which together
// give the number of games: with 13 games 1 + 2 + 10. Switching it off must write zeros and not
// just lock the fields, because showSettings derives the check box from the sum of the counts.
void BetTypeUserSettingsFrame::proposalClicked()
{
    const bool on = chkTippplanVorschlagNeuanlageWettart_->isChecked();
    const int n = g_WETTART_iAnzSpiele;
    txtAnzahl_[0]->setText(QString::number(on ? 1 : 0));
    txtAnzahl_[1]->setText(QString::number(on ? 2 : 0));
    txtAnzahl_[2]->setText(QString::number(on ? n - 3 : 0));
    for (auto* t : txtAnzahl_)
        t->setEnabled(on);
}

// Balances the three counts after field iFeld has been left. balancePreset receives all of them,
// the field concerned and the number of games; its result is written back to all three fields, so
// the other two may change as well. Empty text enters as 0. The units follow through textChanged.
void BetTypeUserSettingsFrame::countFieldLeft(int iFeld)
{
    bettypes::PresetCounts c{txtAnzahl_[0]->text().toInt(), txtAnzahl_[1]->text().toInt(), txtAnzahl_[2]->text().toInt()};
    c = bettypes::balancePreset(c, static_cast<PresetField>(iFeld), g_WETTART_iAnzSpiele);
    txtAnzahl_[0]->setText(QString::number(c.banks));
    txtAnzahl_[1]->setText(QString::number(c.twoWays));
    txtAnzahl_[2]->setText(QString::number(c.threeWays));
}

// Each unit text depends on the field's kind and its current number, so all three labels are
// rebuilt from the fields every time.
void BetTypeUserSettingsFrame::setUnits()
{
    for (std::size_t i = 0; i < 3; ++i)
        lblAnzahl_[i]->setText(bettypes::presetUnit(static_cast<PresetField>(i), txtAnzahl_[i]->text().toInt()));
}

// Balancing waits until a count field loses the focus; doing it on each text change would alter
// the other counts while a two-digit number is still being typed. The event is always passed on,
// so the field also handles its own loss of focus. The filter runs before that, so the field
// already holds the balanced number by then.
bool BetTypeUserSettingsFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        for (std::size_t i = 0; i < 3; ++i)
            if (watched == txtAnzahl_[i])
                countFieldLeft(int(i));
    return QGroupBox::eventFilter(watched, event);
}

// Asks two separate questions, each with No as the default button. Any answer except Yes ends the
// method at that point.
void BetTypeUserSettingsFrame::overwriteLeagues()
{
    if (yvMsgBoxText(QStringLiteral("Sollen alle Ligadateien, in denen sich die aktuell zugehörigen Mannschaften befinden,\r\n"
                                    "durch die von Kelvora bereitgestellten Standard-Dateien überschrieben werden?\r\n"
                                    "Alle eigenen Änderungen an den Mannschaftsdateien gehen dabei verloren!"),
                     vbYesNo | vbDefaultButton2, QStringLiteral("Einsetzen der Standarddateien von Kelvora")) != vbYes)
        return;
    SPIELPLAN_Ligadateien_Bereitstellen(true);
    // By now the league files have been dealt with. Declining here does not undo that; it only
    // skips the rebuild of the club names and the closing message.
    if (yvMsgBoxText(QStringLiteral("Soll auch die Datei mit den persönlich vergebenen Kurznamen für die Mannschaften\r\n"
                                    "gelöscht werden? Es handelt sich um die Datei _DEU-Clubnamen-USER.TXT. Nach der\r\n"
                                    "Löschung wird sie mit den von Kelvora bereitgestellten Kurznamen neu aufgebaut."),
                     vbYesNo | vbDefaultButton2, QStringLiteral("Neuaufbau der persönlichen Kurznamen-Datei")) != vbYes)
        return;
    SPIELPLAN_Clubnamen_Gesamtdatei_Aufbauen();
    yvMsgBoxText(QStringLiteral("Clubnamendateien wurden lt. KV3-LIGEN eingesetzt"), vbOKOnly,
                 QStringLiteral("Standard-Dateien für Spielplan-Eingabe"), QString(), 0, 0, QString(), -2, 20);
}

} // namespace shell
