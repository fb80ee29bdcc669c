#include "fixturewindow/stakes_frame.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixturewindow/command_button.h"
#include "platform/clipboard.h"
#include "platform/path_resolver.h"
#include "tipwindow/odds_level_buttons.h"
#include "widgets/basic_controls.h"
#include "widgets/control_tags.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace fixturewindow {
namespace {

const QString kPlanSection = QStringLiteral("SPIEL-PLAN");

widgets::TextBox* moneyBox(QWidget* parent, const QString& name, const QString& pattern = QStringLiteral("#,##0.00"))
{
    auto* b = new widgets::TextBox(parent);
    b->setObjectName(name);
    b->setNumberFormat(pattern);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Amounts and counts take digits and their separators only: a letter is never typed in.
    b->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), b));
    // As wide as the largest amount the pattern shows, no wider: the match grid needs the room.
    const QString widest = pattern == u"0" ? QStringLiteral("99") : pattern.contains(u'.') ? QStringLiteral("9.999.999,99")
                                                                                          : QStringLiteral("9.999.999");
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(widest) + 10);
    return b;
}

bool isYes(const QString& prompt, const QString& title)
{
    return yvMsgBoxText(prompt, vbYesNo | vbQuestion, title) == vbYes;
}

// A question whose Yes deletes or overwrites what the list holds: Return answers No.
bool isYesToLoss(const QString& prompt, const QString& title)
{
    return yvMsgBoxText(prompt, vbYesNo | vbQuestion | vbDefaultButton2, title) == vbYes;
}

} // namespace

StakesFrame::StakesFrame(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("frameEinsatz"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);

    cmdGewinndaten1_ = new widgets::DropDownButton(QStringLiteral("Einsatz-Ausschüttg."), this);
    cmdGewinndaten1_->setObjectName(QStringLiteral("cmdGewinndaten_1"));
    const char* const items[9] = {"Einsatz/Ausschüttung/Jackpotsummen löschen", "Alle Anzahl Gewinner löschen", "Alle Quoten löschen",
                                  "Komplette Gewinndaten löschen", "Quoten automatisch vorausberechnen",
                                  "Quoten von Original-Spielplan kopieren und einsetzen",
                                  "Textmodul mit Anz. Gewinner und Quoten erstellen", "Upload Spielpläne auf Server", "Schliessen"};
    for (int k = 0; k < 9; ++k)
        cmdGewinndaten1_->addItem(QString::number(k + 1), QString::fromUtf8(items[k]));
    cmdGewinndaten1_->setOpeningCheck([this] {
        const QString name = shownPath_ ? platform::fileNameOf(shownPath_()) : QString();
        cmdGewinndaten1_->item(6)->setEnabled(name.contains(u'_'));
        return true;
    });
    connect(cmdGewinndaten1_, &QToolButton::clicked, this, [this] { cmdGewinndaten1_->openMenu(); });
    connect(cmdGewinndaten1_, &widgets::DropDownButton::itemClicked, this, [this](int k, const QString&) { cmdGewinndaten_MenuClick(k); });
    grid->addWidget(cmdGewinndaten1_, 0, 0, 1, 2);
    const QString heads[4] = {QString(), QString(), QStringLiteral("Anz. Gewinne"), QStringLiteral("Quoten")};
    for (int i = 2; i <= 3; ++i) {
        // They open the menu whose first items delete: never the window's default.
        QPushButton* b = button(this, QStringLiteral("cmdGewinndaten_%1").arg(i), heads[i]);
        widgets::neverDefault(b);
        connect(b, &QPushButton::clicked, this, [this] { cmdGewinndaten1_->openMenu(); });
        cmdGewinndaten_.set(i, b);
        grid->addWidget(b, 0, i == 2 ? 3 : 5, 1, i == 2 ? 2 : 1);
    }

    txtEinsatzJeTipp_ = moneyBox(this, QStringLiteral("txtEinsatzJeTipp"));
    cmdEinsatzJeTipp_ = new QPushButton(QStringLiteral("1/0,5"), this);
    cmdEinsatzJeTipp_->setObjectName(QStringLiteral("cmdEinsatzJeTipp"));
    widgets::setTag(cmdEinsatzJeTipp_, QStringLiteral("0,Gewinnangaben je 1 Euro oder je 0,50 Euro Tippeinsatz anzeigen"));
    connect(cmdEinsatzJeTipp_, &QPushButton::clicked, this, [this] { cmdEinsatzJeTipp_Click(); });
    txtEinsGesamt_ = moneyBox(this, QStringLiteral("txtEinsGesamt"));
    txtAusschüttung_ = moneyBox(this, QStringLiteral("txtAusschüttung"));
    txtAnzGesTipps_ = moneyBox(this, QStringLiteral("txtAnzGesTipps"), QStringLiteral("#,##0"));
    widgets::setTag(txtEinsGesamt_, QStringLiteral("0,Gesamter Spieleinsatz der Veranstaltung"));
    widgets::setTag(txtAusschüttung_, QStringLiteral("0,Ausschüttungsbetrag der Veranstaltung"));
    const struct {
        const char* caption;
        QWidget* box;
        int row, column;
    } fields[4] = {{"Kosten je Tipp:", txtEinsatzJeTipp_, 1, 0}, {"Spieleinsatz:", txtEinsGesamt_, 2, 0},
                   {"Ausschüttg.", txtAusschüttung_, 3, 0},      {"Tippreihen:", txtAnzGesTipps_, 4, 0}};
    for (const auto& f : fields) {
        grid->addWidget(new QLabel(QString::fromUtf8(f.caption), this), f.row, f.column);
        grid->addWidget(f.box, f.row, f.column + 1);
    }
    grid->addWidget(cmdEinsatzJeTipp_, 1, 2, 1, 2);
    cmdEinsatzJeTipp_->setVisible(g_WETTART_sLandKZ == u"1X" || g_WETTART_sLandKZ == u"MB");

    const int ranks = std::clamp(g_WETTART_iAnzGewinnraenge, 1, 7);
    for (int n = 1; n <= ranks; ++n) {
        const int row = 4 + n;
        grid->addWidget(new QLabel(QStringLiteral("JP %1. Rang:").arg(n), this), row, 0);
        auto* jp = moneyBox(this, QStringLiteral("txtJPVorwoche_%1").arg(n));
        auto* hits = moneyBox(this, QStringLiteral("txtAnzRichtigeSU_%1").arg(n), QStringLiteral("0"));
        // "Anzahl Richtige für 1. Rang" is the tooltip, not a unit text in the box: seven such unit texts
        // widen the prize area by some 170 px, more than the window has beside the match grid on a
        // 1280 px screen, and the caption "1. Rang" beside the box already names the rank.
        hits->setToolTip(QStringLiteral("Anzahl Richtige für %1. Rang").arg(n));
        auto* caption = new QLabel(QStringLiteral("%1. Rang").arg(n), this);
        caption->setObjectName(QStringLiteral("lblAnzGew_%1").arg(n));
        caption->installEventFilter(this);
        auto* winners = moneyBox(this, QStringLiteral("txtAnzGew_%1").arg(n), QStringLiteral("#,##0"));
        auto* quote = moneyBox(this, QStringLiteral("txtQuote_%1").arg(n));
        txtJPVorwoche_.set(n, jp);
        txtAnzRichtigeSU_.set(n, hits);
        lblAnzGew_.set(n, caption);
        txtAnzGew_.set(n, winners);
        txtQuote_.set(n, quote);
        grid->addWidget(jp, row, 1);
        grid->addWidget(hits, row, 2);
        grid->addWidget(caption, row, 3);
        grid->addWidget(winners, row, 4);
        grid->addWidget(quote, row, 5);
    }
    for (widgets::TextBox* b : {txtEinsatzJeTipp_, txtEinsGesamt_, txtAusschüttung_, txtAnzGesTipps_})
        b->installEventFilter(this);
    for (const auto* a : {&txtJPVorwoche_, &txtAnzRichtigeSU_, &txtAnzGew_, &txtQuote_})
        for (const auto& [n, b] : *a)
            b->installEventFilter(this);

    chkZwangsausschüttung_ = new QCheckBox(QStringLiteral("Zwangsausschüttung"), this);
    chkZwangsausschüttung_->setObjectName(QStringLiteral("chkZwangsausschüttung"));
    lblZwangsausschüttung_ = new QLabel(QStringLiteral("Zwangsausschüttung!"), this);
    lblZwangsausschüttung_->setObjectName(QStringLiteral("lblZwangsausschüttung"));
    lblZwangsausschüttung_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblZwangsausschüttung_->hide();
    connect(chkZwangsausschüttung_, &QCheckBox::clicked, this, [this] { chkZwangsausschüttung_Click(); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkZwangsausschüttung_);
    bottom->addWidget(lblZwangsausschüttung_);
    bottom->addStretch();
    // The level pictures of the hit balance; a click here explains the level of the fixture list.
    oddsLevel_ = new OddsLevelButtons(this);
    oddsLevel_->setExplainsOnClick(false);
    connect(oddsLevel_, &OddsLevelButtons::levelClicked, this, [this] { cmdQuotenNiveau_Click(); });
    bottom->addWidget(oddsLevel_);
    grid->addLayout(bottom, 5 + ranks, 0, 1, 6);
    grid->setRowStretch(6 + ranks, 1);
    showLevel(0);

    const auto stored = [this](QWidget* box) {
        if (!filling_)
            storeBox(box);
    };
    for (widgets::TextBox* b : {txtEinsatzJeTipp_, txtEinsGesamt_, txtAusschüttung_, txtAnzGesTipps_})
        connect(b, &QLineEdit::textChanged, this, [stored, b] { stored(b); });
    for (const auto* a : {&txtJPVorwoche_, &txtAnzGew_, &txtQuote_})
        for (const auto& [n, b] : *a) {
            (void)n;
            widgets::TextBox* box = b.data();
            connect(box, &QLineEdit::textChanged, this, [stored, box] { stored(box); });
        }
}

namespace {

OddsLevelTexts levelTexts()
{
    OddsLevelTexts texts;
    const QString ini = g_WETTART_sWettartIni;
    texts.limits = INI_FUNC_sGetString(kPlanSection, QStringLiteral("QUOTEN-NIVEAU GRENZEN"), QStringLiteral(";;;;;;;"), ini);
    texts.sums = INI_FUNC_sGetStringLang(kPlanSection, QStringLiteral("QUOTEN-NIVEAU SUMMEN"), QString(), ini);
    for (int k = 1; k <= 4; ++k)
        texts.ranks[std::size_t(k)] =
            INI_FUNC_sGetStringLang(kPlanSection, QStringLiteral("QUOTEN-NIVEAU RANG ") + QString::number(k), QString(), ini);
    return texts;
}

} // namespace

void StakesFrame::readLevelTables()
{
    if (g_WETTART_logDeutsch)
        tables_ = parseOddsLevelTables(levelTexts());
}

void StakesFrame::Form_Load()
{
    logQuotenautomatik_ = INI_FUNC_iGetCheckBox(kPlanSection, QStringLiteral("Quotenautomatik"), 0, g_WETTART_sUserIni) != 0;
    // Tables built from fewer lists than the rating needs are told once, by the run that
    // built them; the lists then show the classes that run wrote.
    // So no hint titled "Hinweis: Die neueste WETTART-<code>.INI sollte installiert werden" ("Hinweis: Die neueste
    // WETTART-" with the code and ".INI sollte installiert werden") asks for a newer bet-type file here: the
    // tables come from the archive, not from a download.
    // "Es gibt ab der Version 3.0.47 eine neuere WETTART-<code>.INI. Darin befinden sich" ...: likewise not shown.
    readLevelTables();
}

void StakesFrame::showList()
{
    filling_ = true;
    halfShown_ = false;
    iAktRegelung_ = ruleInForce(g_WETTART_sWettartIni, eventNumberValue(g_SPIELPLAN_sVAKennung), g_WETTART_logSpielplanNummer,
                                iAktRegelung_);
    double perTip = INI_FUNC_dGetDouble(QStringLiteral("Regelung ") + QString::number(iAktRegelung_), QStringLiteral("Einsatz je Tipp"),
                                        0.5, g_WETTART_sWettartIni);
    if (g_WETTART_logSpielplanNummer)
        perTip = 1;
    txtEinsatzJeTipp_->setValue(perTip);
    txtAnzGesTipps_->setValue(g_SPIELPLAN_nAnzTippreihen);
    txtEinsGesamt_->setValue(g_SPIELPLAN_dGesamtEinsatz);
    txtAusschüttung_->setValue(g_SPIELPLAN_dAusschüttung);
    for (const auto& [n, b] : txtAnzGew_) {
        txtJPVorwoche_(n)->setValue(g_SPIELPLAN_dJPVorwoche[std::size_t(n)]);
        txtAnzRichtigeSU_(n)->setText(QString::number(core::Val(g_SPIELPLAN_sAnzRichtige.value(n))));
        b->setValue(g_SPIELPLAN_dAnzGewinner[std::size_t(n)]);
        txtQuote_(n)->setValue(g_SPIELPLAN_dGewinnquote[std::size_t(n)]);
    }
    chkZwangsausschüttung_->setChecked(g_SPIELPLAN_iZwangsausschüttung != 0);
    lblZwangsausschüttung_->setVisible(chkZwangsausschüttung_->isChecked());
    filling_ = false;
    SPIELPLAN_Quotenniveau_Ermitteln();
}

// The winner and quote boxes are written back into the figures they show: those per 50 cent
// after the stake switch showed them, else the plain ones. Storing the 50-cent figures into
// the plain ones would overwrite the list's winners with another stake's counts.
fixtures::RankValues& StakesFrame::shownWinners() { return halfShown_ ? g_SPIELPLAN_dAnzGewinner50Cent : g_SPIELPLAN_dAnzGewinner; }
fixtures::RankValues& StakesFrame::shownQuotes() { return halfShown_ ? g_SPIELPLAN_dGewinnquote50Cent : g_SPIELPLAN_dGewinnquote; }

void StakesFrame::storeBox(QWidget* box)
{
    auto* b = static_cast<widgets::TextBox*>(box);
    if (b == txtEinsGesamt_)
        g_SPIELPLAN_dGesamtEinsatz = b->value();
    else if (b == txtAusschüttung_)
        g_SPIELPLAN_dAusschüttung = b->value();
    else if (b == txtAnzGesTipps_)
        g_SPIELPLAN_nAnzTippreihen = int(core::RoundHalfEven(b->value()));
    for (const auto& [n, w] : txtAnzGew_) {
        const auto r = std::size_t(n);
        if (b == txtJPVorwoche_(n))
            g_SPIELPLAN_dJPVorwoche[r] = b->value();
        else if (b == w && g_WETTART_sLandKZ != u"GE")
            shownWinners()[r] = b->value();
        else if (b == txtQuote_(n))
            shownQuotes()[r] = b->value();
    }
}

bool StakesFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        boxEntered(static_cast<QWidget*>(watched));
    else if (event->type() == QEvent::FocusOut)
        boxLeft(static_cast<QWidget*>(watched));
    else if (event->type() == QEvent::MouseButtonRelease)
        for (const auto& [n, l] : lblAnzGew_)
            if (watched == l && g_WETTART_logDeutsch)
                showLevel(g_SPIELPLAN_iQuotenniveau[std::size_t(n)]);
    return QGroupBox::eventFilter(watched, event);
}

void StakesFrame::boxEntered(QWidget* box)
{
    emit rowUnmarked();
    for (const auto& [n, q] : txtQuote_)
        if (box == q && (g_WETTART_sLandKZ == u"SU" || g_WETTART_logDeutsch))
            SPIELPLAN_Gewinnquote_Errechnen(n);
}

void StakesFrame::boxLeft(QWidget* box)
{
    if (box == txtEinsGesamt_ || box == txtAusschüttung_) {
        SPIELPLAN_Ausschüttung_Errechnen();
        SPIELPLAN_Quotenniveau_Ermitteln();
        return;
    }
    for (const auto& [n, w] : txtAnzGew_) {
        if (box == w) {
            winnersLeft(n);
            SPIELPLAN_Quotenniveau_Ermitteln();
            return;
        }
        if (box == txtQuote_(n)) {
            SPIELPLAN_Quotenniveau_Ermitteln();
            return;
        }
    }
}

void StakesFrame::winnersLeft(int n)
{
    const QString country = g_WETTART_sLandKZ;
    if (country != u"GE") {
        shownWinners()[std::size_t(n)] = txtAnzGew_(n)->value();
        if (country == u"SU" || country == u"AT" || g_WETTART_logDeutsch)
            SPIELPLAN_Gewinnquote_Errechnen(n);
        return;
    }
    const double v = txtAnzGew_(n)->value();
    if (v > -13 && v < 0) {
        // A negative entry counts jackpots in a row; it is stored in the shown file at once.
        g_SPIELPLAN_dAnzJPInFolge[std::size_t(n)] = -v;
        const QString path = shownPath_ ? shownPath_() : QString();
        if (!path.isEmpty())
            INI_SetString(kPlanSection, QStringLiteral("Anzahl JP in Folge"),
                          YV_FUNC_sDoubleArray_Als_Text(std::span<const double>(g_SPIELPLAN_dAnzJPInFolge)), path);
        txtAnzGew_(n)->setText(QStringLiteral("0"));
    }
    // Ranks 1 and 2 exclude each other: one winner is rank 1, more are rank 2.
    if (n == 1 && txtAnzGew_(2)) {
        const double w = txtAnzGew_(1)->value();
        if (w == 1) {
            txtAnzGew_(2)->setText(QStringLiteral("0"));
        } else if (w > 1) {
            txtAnzGew_(2)->setText(txtAnzGew_(1)->text());
            txtAnzGew_(1)->setText(QStringLiteral("0"));
        }
    } else if (n == 2) {
        const double w = txtAnzGew_(2)->value();
        if (w == 1) {
            txtAnzGew_(1)->setText(txtAnzGew_(2)->text());
            txtAnzGew_(2)->setText(QStringLiteral("0"));
        } else if (w > 1) {
            txtAnzGew_(1)->setText(QStringLiteral("0"));
        }
    }
    for (int r = 1; r <= 5; ++r)
        if (txtAnzGew_(r))
            shownWinners()[std::size_t(r)] = txtAnzGew_(r)->value();
    for (int r = 1; r <= 5; ++r)
        SPIELPLAN_Gewinnquote_Errechnen(r);
}

int StakesFrame::ranksComputed() const { return g_WETTART_iAnzRaenge + (g_WETTART_sLandKZ == u"GE" ? 1 : 0); }

int StakesFrame::prizeRanks() const
{
    int n = 0;
    for (const auto& box : txtAnzGew_)
        n += box.second != nullptr;
    return n;
}

printing::PrizeBlockInput StakesFrame::prizeBlock() const
{
    printing::PrizeBlockInput in;
    in.totalRows = txtAnzGesTipps_->text();
    in.stakePerRow = txtEinsatzJeTipp_->text();
    in.totalStake = txtEinsGesamt_->text();
    in.payout = txtAusschüttung_->text();
    // A bet type with fewer ranks has no boxes for the others: blank fields.
    const auto text = [](const widgets::TextBox* box) { return box ? box->text() : QString(); };
    for (int r = 1; r <= 2; ++r)
        in.jackpotLastWeek[std::size_t(r)] = text(txtJPVorwoche_(r));
    for (int r = 1; r <= 4; ++r) {
        in.winners[std::size_t(r)] = text(txtAnzGew_(r));
        in.quotes[std::size_t(r)] = text(txtQuote_(r));
    }
    in.payoutPercent = readPayoutRule(g_WETTART_sWettartIni, iAktRegelung_).payoutPercent;
    in.oddsLevel = g_SPIELPLAN_iQuotenniveau;
    return in;
}

PrizeFigures StakesFrame::figures() const
{
    PrizeFigures f;
    f.country = g_WETTART_sLandKZ;
    f.ranks = ranksComputed();
    f.stake = txtEinsGesamt_->value();
    for (const auto& [n, w] : txtAnzGew_) {
        f.winners[std::size_t(n)] = w->value();
        f.jackpot[std::size_t(n)] = txtJPVorwoche_(n)->value();
    }
    f.forcedPayout = chkZwangsausschüttung_->isChecked();
    // The switch of the general settings, the one place it is kept (default on).
    f.deduction = INI_FUNC_iGetCheckBox(kPlanSection, QStringLiteral("Abschlag berücksichtigen"), 1, g_MAIN_sProgrammIni) != 0;
    return f;
}

void StakesFrame::SPIELPLAN_Gewinnquote_Errechnen(int iRang)
{
    if (!logQuotenautomatik_ || !txtQuote_(iRang))
        return;
    const auto q = computePrizeQuote(readPayoutRule(g_WETTART_sWettartIni, iAktRegelung_), figures(), iRang);
    if (q)
        txtQuote_(iRang)->setValue(*q);
}

void StakesFrame::SPIELPLAN_Ausschüttung_Errechnen()
{
    const int p = readPayoutRule(g_WETTART_sWettartIni, iAktRegelung_).payoutPercent;
    if (const auto payout = payoutOfStake(txtEinsGesamt_->value(), p)) {
        txtAusschüttung_->setValue(*payout);
        const double perTip = txtEinsatzJeTipp_->value();
        if (perTip == 0)
            txtAnzGesTipps_->clear();
        else
            txtAnzGesTipps_->setValue(txtEinsGesamt_->value() / perTip);
    }
}

void StakesFrame::showLevel(int level) { oddsLevel_->SPIELPLAN_Quotenniveau_Anzeigen(level, 0, false); }

void StakesFrame::SPIELPLAN_Quotenniveau_Ermitteln()
{
    if (!g_WETTART_logDeutsch)
        return;
    std::array<int, 5> winners{};
    for (int k = 1; k <= 4; ++k)
        winners[std::size_t(k)] = txtAnzGew_(k) ? int(core::RoundHalfEven(txtAnzGew_(k)->value())) : 0;
    const auto rating = rateOddsLevel(tables_, g_SPIELPLAN_dGesamtEinsatz, winners, g_SPIELPLAN_iQuotenniveau);
    if (!rating) {
        // No rating possible (no stake, or tables too short): the list's stored level stands,
        // as the tip window shows it.
        showLevel(g_SPIELPLAN_iQuotenniveau[0]);
        return;
    }
    if (rating->classErrors > 0)
        yvMsgBoxText(QStringLiteral("NIVEAU-FEHLER"), vbOKOnly | vbExclamation, QStringLiteral("Quotenniveau"));
    g_SPIELPLAN_iQuotenniveau = rating->levels;
    showLevel(g_SPIELPLAN_iQuotenniveau[0]);
}

void StakesFrame::cmdQuotenNiveau_Click()
{
    emit rowUnmarked();
    QStringList z{QString(),
                  QStringLiteral("Es gibt sieben Einteilungen, mit denen das Quotenniveau einer Veranstaltung symbolisiert"),
                  QStringLiteral("angezeigt wird. Das unterdurchschnittliche, das niedrige und das extrem schlechte Quoten-"),
                  QStringLiteral("niveau wird mit ein bis drei roten Kugeln dargestellt. Für die Darstellung des überdurch-"),
                  QStringLiteral("schnittlichen, guten und sehr hohen Quotenniveaus werden hingegen Sterne verwendet.\r\n"),
                  QStringLiteral("Bei der Ermittlung des Niveaus wurden evtl. Jackpots aus der letzten VA. bewußt nicht berück-"),
                  QStringLiteral("sichtigt! Die Einteilung findet mittels einer internen Tabelle statt und ist so justiert,"),
                  QStringLiteral("dass jeder der sieben Bereiche seit Bestehen der jeweiligen Wettart gleich oft vorkommt."),
                  QStringLiteral("Alle Ränge wurden bei der Errechnung dieser Bereichseinteilung gleichberechtigt behandelt.\r\n"),
                  QStringLiteral("Die Quotenniveau-Einteilung gibt es nicht bei selbst erfassten Spielplänen, nur bei denen"),
                  QStringLiteral("die aufgrund des gebuchten Datenservices übers Internet heruntergeladen worden sind.")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Hinweise zum Quotenniveau - nur in Deutschland"));
}

void StakesFrame::chkZwangsausschüttung_Click()
{
    lblZwangsausschüttung_->setVisible(chkZwangsausschüttung_->isChecked());
    for (int r = 1; r <= 5; ++r)
        SPIELPLAN_Gewinnquote_Errechnen(r);
    g_SPIELPLAN_iZwangsausschüttung = chkZwangsausschüttung_->isChecked() ? 1 : 0;
}

void StakesFrame::cmdEinsatzJeTipp_Click()
{
    emit rowUnmarked();
    const bool toHalf = txtEinsatzJeTipp_->value() == 1;
    txtEinsatzJeTipp_->setValue(toHalf ? 0.5 : 1);
    halfShown_ = toHalf;
    filling_ = true;
    for (int n = 1; n <= g_WETTART_iAnzGewinnraenge && txtAnzGew_(n); ++n) {
        txtAnzRichtigeSU_(n)->setText(QString::number(g_WETTART_iAnzSpiele + 1 - n));
        txtAnzGew_(n)->setValue(toHalf ? g_SPIELPLAN_dAnzGewinner50Cent[std::size_t(n)] : g_SPIELPLAN_dAnzGewinner[std::size_t(n)]);
        txtQuote_(n)->setValue(toHalf ? g_SPIELPLAN_dGewinnquote50Cent[std::size_t(n)] : g_SPIELPLAN_dGewinnquote[std::size_t(n)]);
    }
    filling_ = false;
}

void StakesFrame::cmdGewinndaten_MenuClick(int item)
{
    const int G = g_WETTART_iAnzGewinnraenge;
    const QString loeschen = QStringLiteral("Daten löschen");
    const auto clearStakes = [&] {
        txtAnzGesTipps_->setText(QStringLiteral("0"));
        txtEinsGesamt_->setText(QStringLiteral("0,00"));
        txtAusschüttung_->setText(QStringLiteral("0,00"));
        for (int n = 1; n <= G && txtJPVorwoche_(n); ++n)
            txtJPVorwoche_(n)->setText(QStringLiteral("0,00"));
    };
    const auto clearWinners = [&] {
        for (int n = 1; n <= G && txtAnzGew_(n); ++n) {
            txtAnzGew_(n)->setText(QStringLiteral("0"));
            shownWinners()[std::size_t(n)] = 0;
        }
    };
    const auto clearQuotes = [&] {
        for (int n = 1; n <= G && txtQuote_(n); ++n)
            txtQuote_(n)->setValue(0);
    };
    switch (item) {
    case 1:
        if (isYesToLoss(QStringLiteral("Sollen die Daten für Einsatz und Ausschüttung gelöscht werden?"), loeschen))
            clearStakes();
        break;
    case 2:
        if (isYesToLoss(QStringLiteral("Sollen alle Anzahl Gewinne gelöscht werden?"), loeschen))
            clearWinners();
        break;
    case 3:
        if (isYesToLoss(QStringLiteral("Sollen alle Quoten gelöscht werden?"), loeschen))
            clearQuotes();
        break;
    case 4:
        if (isYesToLoss(QStringLiteral("Sollen die kompletten Gewinndaten incl. Einsatz, Ausschüttung, Jackpot\r\n"
                                 "Anzahl Gewinner und Quoten gelöscht werden?"),
                  loeschen)) {
            clearStakes();
            clearWinners();
            clearQuotes();
        }
        break;
    case 5: {
        const QString now = logQuotenautomatik_ ? QStringLiteral("eingeschaltet") : QStringLiteral("ausgeschaltet");
        const QString other = logQuotenautomatik_ ? QStringLiteral("ausgeschaltet") : QStringLiteral("eingeschaltet");
        QStringList z{QString(),
                      QStringLiteral("Die Quoten können exakt berechnet werden, sofern der Ausschüttungsbetrag, evtl."),
                      QStringLiteral("Jackpots aus der letzten Veranstaltung und die Anzahl der Gewinner je Rang einge-"),
                      QStringLiteral("tragen sind. Die Berechnung findet statt, sobald das Quoten-Eingabefeld angesteuert"),
                      QStringLiteral("wird und basiert auf den Einstellungen in der aktuellen Wettart-Datei.\r\n"),
                      QStringLiteral("Die Berechnungsautomatik ist zurzeit ") + now + QStringLiteral(". Soll sie ") + other +
                          QStringLiteral(" werden?")};
        if (isYes(YV_FUNC_sZeilen_Verbinden(z, 0), QStringLiteral("Einstellung ändern"))) {
            logQuotenautomatik_ = !logQuotenautomatik_;
            INI_SetString(kPlanSection, QStringLiteral("Quotenautomatik"), logQuotenautomatik_ ? QStringLiteral("1") : QStringLiteral("0"),
                          g_WETTART_sUserIni);
        }
        break;
    }
    case 6: {
        const QString shown = shownPath_ ? shownPath_() : QString();
        const int cut = shown.lastIndexOf(u'_');
        if (cut < 0 || !isYesToLoss(QStringLiteral("Sollen die Quoten vom Original-Spielplan eingelesen werden?"),
                              QStringLiteral("Gewinnangaben einsetzen")))
            break;
        const QString original = shown.left(cut) + QStringLiteral(".INI");
        if (!platform::fileExists(original)) {
            yvMsgBoxText(QStringLiteral("Der Original-Spielplan ") + platform::displayPath(original) + QStringLiteral(" ist nicht vorhanden."),
                         vbOKOnly | vbExclamation, QStringLiteral("Gewinnangaben einsetzen"));
            break;
        }
        // Read only: the original list is never written back.
        SPIELPLAN_Gewinndaten_Einlesen(original, false);
        filling_ = true;
        halfShown_ = false;
        txtAnzGesTipps_->setValue(g_SPIELPLAN_nAnzTippreihen);
        txtEinsGesamt_->setValue(g_SPIELPLAN_dGesamtEinsatz);
        txtAusschüttung_->setValue(g_SPIELPLAN_dAusschüttung);
        for (int n = 1; n <= G && txtAnzGew_(n); ++n) {
            txtJPVorwoche_(n)->setValue(g_SPIELPLAN_dJPVorwoche[std::size_t(n)]);
            txtAnzRichtigeSU_(n)->setText(QString::number(core::Val(g_SPIELPLAN_sAnzRichtige.value(n))));
            txtAnzGew_(n)->setValue(g_SPIELPLAN_dAnzGewinner[std::size_t(n)]);
            txtQuote_(n)->setValue(g_SPIELPLAN_dGewinnquote[std::size_t(n)]);
        }
        filling_ = false;
        break;
    }
    case 7: {
        const QString prompt = QStringLiteral("Sollen die Anzahl Gewinner und Gewinnquoten als Text\r\n"
                                              "in die Zwischenablage eingestellt werden?\r\n\r\n"
                                              "Verwendung findet der Text in den Montags-Rundmails\r\n"
                                              "an die KV3-TG-Mitglieder\"");
        if (isYes(prompt, QStringLiteral("Text mit Gewinnquoten erstellen")))
            platform::setClipboardText(prizeMailText(g_SPIELPLAN_iQuotenniveau[0], g_WETTART_iAnzRaenge, g_WETTART_iAnzSpiele,
                                                     g_SPIELPLAN_dAnzGewinner, g_SPIELPLAN_dGewinnquote));
        break;
    }
    case 8:
        emit uploadRequested();
        break;
    default:
        break;
    }
    SPIELPLAN_Quotenniveau_Ermitteln();
}

double StakesFrame::stakePerTip() const { return txtEinsatzJeTipp_->value(); }

} // namespace fixturewindow
