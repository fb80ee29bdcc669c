/*
 * Builds the panel for the random reduction (kind 1) and the reproducible reduction (kind 2) and
 * links its controls to the g_ZK_ globals, which hold the real state. Clicks on the kind or the
 * source of the wish percentages store the choice there, ask for a tip reset by signal, and let
 * ZK_Steuerelemente_Freigeben bring the controls into line before the wish grid is redrawn.
 * ZK_Eingabewerte_Anzeigen goes the other way and fills the controls from the globals. While
 * filling_ is set, several handlers return at once. What the panel needs from its window comes
 * through callbacks, which may be unset.
 */
#include "reductions/random_panel.h"
#include "core/numbers.h"
#include "widgets/teardown.h"

#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/display_helpers.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/program_settings_values.h"
#include "fixtures/prediction_state.h"
#include "predictions/table_chooser.h"
#include "reductions/panel_support.h"
#include "reductions/random_panel_state.h"
#include "tipplan/plan_model.h"
#include "widgets/control_tags.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace reductions {

namespace {

// The value is in the order blue, green, red, so 0xFFFFC0 means red 192, green 255 and blue 255, a
// light cyan.
QColor chosen() { return winColour(0xFFFFC0); }

// Only the first character counts and only capitals pass, so callers convert the text to upper
// case beforehand.
bool namesTable(const QString& letter) { return !letter.isEmpty() && letter.at(0) >= u'A' && letter.at(0) <= u'F'; }

bool askTakeOverShownValues()
{
    // The first entry is an empty filler, and the number passed for joining is the count of the
    // texts after it. This holds for the other message lists here as well: whoever adds a line has
    // to raise that number.
    QStringList z{QString(), QStringLiteral("Sollen die angezeigten Werte in der Wunschprozent-Tabelle"),
                  QStringLiteral("individuell bearbeitet werden?")};
    return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 2), vbYesNo, QStringLiteral("Eingabe individueller Prozentvorgaben")) == vbYes;
}

// Slot 5 and the individual table take the texts of slot `from` (keep), or are emptied.
void takeOverIntoIndividual(int from, bool keep)
{
    // Only slots 0 to 6 are sources here; a kind outside this range is pulled to the nearest one.
    from = std::clamp(from, 0, 6);
    for (int g = 1; g <= 15; ++g)
        for (int s = 0; s <= 2; ++s) {
            const QString text = keep ? g_ZK_sWunschprozente[std::size_t(from)][std::size_t(g)][std::size_t(s)] : QString();
            g_ZK_sWunschprozente[5][std::size_t(g)][std::size_t(s)] = text;
            // The two tables are indexed in opposite order: the texts by source, game and sign,
            // the individual percentages by sign and then game.
            g_ZK_iIndividuelleWP[std::size_t(s)][std::size_t(g)] = keep ? cellPercent(text) : 0;
        }
}

} // namespace

// The row-count field checks itself when it loses the focus, which deleting it causes.
RandomPanel::~RandomPanel() { widgets::silenceChildren(this); }

RandomPanel::RandomPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameZufallskürzung"));
    auto* layout = new QVBoxLayout(this);
    // The position of a caption is its code: 0 is no reduction, 1 random, 2 reproducible. The same
    // numbers are stored in g_ZK_iKürzungsart, so the captions cannot be reordered on their own.
    addOptionRow(optZKFilterungOnOff, QStringLiteral("optZKFilterungOnOff"), 0,
               {QStringLiteral("keine Kürzung"), QStringLiteral("Zufallskürzung"), QStringLiteral("Reprod.Kürzg.")}, layout);
    // Here the positions 0 to 6 are the values of g_ZK_iWunschprozentArt; the handlers test for 2,
    // 3 and 5 directly.
    addOptionRow(optZKWunschPrz, QStringLiteral("optZKWunschPrz"), 0,
               {QStringLiteral("keine"), QStringLiteral("Tdz"), QStringLiteral("Prz"), QStringLiteral("Quo"),
                QStringLiteral("ZW/DW"), QStringLiteral("Individuell"), QStringLiteral("nach Filterungen")},
               layout, 3); // seven options: with narrow gaps they fit the part's width
    auto* fields = new QHBoxLayout;
    txtZKVorgabeTipps = new widgets::TextBox(this);
    txtZKVorgabeTipps->setObjectName(QStringLiteral("txtZKVorgabeTipps"));
    txtZKVorgabeTipps->setNumberFormat(QStringLiteral("#,##0"));
    txtZKVorgabeTipps->setUnitText(QStringLiteral("Tipps"));
    // No upper limit yet. It depends on the full number of tips and is set when the kind is
    // switched or the controls are released.
    txtZKVorgabeTipps->setLimits(0, std::nullopt);
    fields->addWidget(txtZKVorgabeTipps);
    fields->addWidget(new QLabel(QStringLiteral("Tab:"), this));
    tableBox_ = new widgets::TextBox(this);
    tableBox_->setObjectName(QStringLiteral("txtZKPrognTab"));
    tableBox_->setMaxLength(1);
    fields->addWidget(tableBox_);
    // The table-letter field every window shares: its list and the pre-selection by the WP kind.
    predictions::makeTableLetterField(tableBox_);
    chkZKSequenzgesteuert = new QCheckBox(QStringLiteral("sequenzgesteuert"), this);
    chkZKSequenzgesteuert->setObjectName(QStringLiteral("chkZKSequenzgesteuert"));
    widgets::setTag(chkZKSequenzgesteuert,
                    QStringLiteral("0,Die reproduzierbare Kürzung durchläuft die Sequenzen der Länge 4 aus SQ-Block 1 gruppenweise"));
    fields->addWidget(chkZKSequenzgesteuert);
    cmdZKParameter = new QPushButton(QStringLiteral("Parameter"), this);
    cmdZKParameter->setObjectName(QStringLiteral("cmdZKParameter"));
    cmdZKFilterINFO = new QPushButton(QStringLiteral("Info"), this);
    cmdZKFilterINFO->setObjectName(QStringLiteral("cmdZKFilterINFO"));
    fields->addWidget(cmdZKParameter);
    fields->addWidget(cmdZKFilterINFO);
    layout->addLayout(fields);
    lblZKHinweis0 = new QLabel(this);
    lblZKHinweis0->setObjectName(QStringLiteral("lblZKHinweis_0"));
    lblZKHinweis0->setAutoFillBackground(true);
    layout->addWidget(lblZKHinweis0);
    auto* grids = new QHBoxLayout;
    wishGrid_ = new WishPercentGrid(this);
    resultGrid_ = new RandomResultGrid(this);
    // The wish grid reaches the panel only through these callbacks. They capture the panel itself,
    // which is the parent of the grid and is asked afresh at each call, so the grid needs no copy
    // of the letter, the signs or the sources.
    WishGridHost host;
    host.individualChosen = [this] { return optZKWunschPrz(5) && optZKWunschPrz(5)->isChecked(); };
    host.chooseWishKind = [this](int kind) { return ANZEIGE_FUNC_iOption_Waehlen(optZKWunschPrz, kind, winColour(kButtonFace)); };
    host.resultGrid = resultGrid_;
    host.tableLetter = [this] { return tableBox_->text(); };
    host.resultSigns = [this] { return resultSigns(); };
    host.wishSources = [this] { return wishSources(); };
    wishGrid_->setHost(std::move(host));
    connect(wishGrid_, &WishPercentGrid::tipResetWanted, this, &RandomPanel::tipResetWanted);
    resultGrid_->setResultSigns([this] { return resultSigns(); });
    grids->addWidget(wishGrid_);
    grids->addWidget(resultGrid_);
    layout->addLayout(grids, 1);
    auto* sim = new QHBoxLayout;
    // The status hints of the simulation's range of rows and its step; the two minimum differences have none.
    // "30,Ab welcher Tippreihenanzahl soll gestestet werden": the typing slip in "getestet" is mended.
    const QString simHints[6] = {QString(), QStringLiteral("30,Ab welcher Tippreihenanzahl soll getestet werden"),
                                 QStringLiteral("70,Bis zu welcher Tippreihen-Anzahl soll getestet werden"), QStringLiteral("0,Schrittweite für Tests")};
    for (int i = 1; i <= 5; ++i) {
        auto* t = new widgets::TextBox(this);
        t->setObjectName(QStringLiteral("txtQKSim_") + QString::number(i));
        // The list above has four entries for six places, so numbers 4 and 5 are empty strings and
        // their fields get no hint.
        if (!simHints[i].isEmpty())
            widgets::setTag(t, simHints[i]);
        t->setNumberFormat(QStringLiteral("0"));
        txtQKSim.set(i, t);
        sim->addWidget(t);
    }
    // Leaving one of the five fields stores all five, so the handler does not need to know which
    // one it was.
    for (int i = 1; i <= 5; ++i)
        connect(txtQKSim(i), &QLineEdit::editingFinished, this, [this] { txtQKSim_LostFocus(); });
    layout->addLayout(sim);

    // The signal clicked comes from the user and not from a button being checked in code, so
    // setting the options from the globals does not run the handlers. The copy i = i is needed
    // because the lambda cannot portably capture a name from a structured binding directly.
    for (const auto& [i, o] : optZKFilterungOnOff)
        connect(o.data(), &QRadioButton::clicked, this, [this, i = i] { optZKFilterungOnOff_Click(i); });
    for (const auto& [i, o] : optZKWunschPrz)
        connect(o.data(), &QRadioButton::clicked, this, [this, i = i] { optZKWunschPrz_Click(i); });
    connect(resultGrid_, &RandomResultGrid::viewClicked, this, [this](int i) { optWPProzAbs_Click(i); });
    connect(resultGrid_, &RandomResultGrid::decimalsClicked, this, [this] { cmdWPDezimal_Click(); });
    connect(wishGrid_, &WishPercentGrid::individualClicked, this, [this] { cmdIndividuelleWP_Click(); });
    connect(chkZKSequenzgesteuert, &QCheckBox::clicked, this, [this] { chkZKSequenzgesteuert_Click(); });
    // Despite the name of the handler, it runs when the entry is finished with Enter or by leaving
    // the field, not at each digit. Typing 120 therefore does not reset the tip for 1 and 12 on
    // the way.
    connect(txtZKVorgabeTipps, &QLineEdit::editingFinished, this, [this] { txtZKVorgabeTipps_Change(); });
    // textEdited reports typing only. The handler may thus put its own text into the box without
    // calling itself again.
    connect(tableBox_, &QLineEdit::textEdited, this, [this](const QString& t) { txtZKPrognTab_Change(t); });
    connect(tableBox_, &QLineEdit::editingFinished, this, [this] { txtZKPrognTab_LostFocus(); });
    connect(cmdZKParameter, &QPushButton::clicked, this, [this] {
        emit parametersWanted();
    });
    connect(cmdZKFilterINFO, &QPushButton::clicked, this, [] { ZK_Info_Anzeigen(0, true); });
}

// ---- settings to controls ----

void RandomPanel::ZK_Hinweis_Anzeigen()
{
    // The call that follows needs its leading colons, since this method hides the free function of
    // the same name. That function receives the panel, the "no reduction" state and the target.
    const bool none = optZKFilterungOnOff(0)->isChecked();
    ::ZK_Hinweis_Anzeigen(*this, none, int(txtZKVorgabeTipps->value()));
}

// Both colours are numbers in the blue, green, red form that winColour converts. The background
// shows because the constructor switched on automatic filling for this label. On the plain button
// colour the text stands at the left, on other colours it is centred.
void RandomPanel::setStateLabel(const QString& text, int fore, int back)
{
    lblZKHinweis0->setText(text);
    QPalette pal = lblZKHinweis0->palette();
    pal.setColor(QPalette::WindowText, winColour(fore));
    pal.setColor(QPalette::Window, winColour(back));
    lblZKHinweis0->setPalette(pal);
    lblZKHinweis0->setAlignment(back == kButtonFace ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
}

void RandomPanel::setButtonCaption(const QString& caption)
{
    emit buttonCaptionChanged(caption);
}

void RandomPanel::ZK_Steuerelemente_Freigeben()
{
    // The previous value is put back at the end instead of false, so a caller that is itself
    // filling the controls keeps its protection.
    const bool was = filling_;
    filling_ = true;
    const QColor face = winColour(kButtonFace);
    ANZEIGE_FUNC_iOption_Waehlen(optZKFilterungOnOff, g_ZK_iKürzungsart, face);
    ANZEIGE_FUNC_iOption_Waehlen(optZKWunschPrz, g_ZK_iWunschprozentArt, face);
    // Works out from the kind, the source and the full number of tips which controls may be used.
    // The globals must therefore be up to date before this method is called.
    const ZkControlStates s = zkControlStates(g_ZK_iKürzungsart, g_ZK_iWunschprozentArt, g_WETTART_nAnzVollTipps);
    // Without a reduction no source applies, and -999 is not the index of any option in this row.
    // Otherwise a selectedWishOption of 0 or more replaces the option just set from the global,
    // and a negative one leaves it.
    if (g_ZK_iKürzungsart == 0)
        ANZEIGE_FUNC_iOption_Waehlen(optZKWunschPrz, -999, face);
    else if (s.selectedWishOption >= 0)
        ANZEIGE_FUNC_iOption_Waehlen(optZKWunschPrz, s.selectedWishOption, face);
    for (const auto& [i, o] : optZKWunschPrz)
        o->setEnabled(s.wishOptionEnabled[std::size_t(i)]);
    txtZKVorgabeTipps->setEnabled(s.targetEnabled);
    chkZKSequenzgesteuert->setChecked(g_ZK_logSequenzgesteuert);
    chkZKSequenzgesteuert->setEnabled(g_ZK_iKürzungsart == 2);
    // A negative maximum means that the limit already set on the field stays.
    if (s.targetMaximum >= 0)
        txtZKVorgabeTipps->setLimits(0, double(s.targetMaximum));
    // Taken from the field after its limit is set, so that the global and the field agree. A
    // caller with a new target must put it into the field first, or it is overwritten here.
    g_ZK_nAnzahlGewünscht = int(txtZKVorgabeTipps->value());
    ANZEIGE_FUNC_iOption_Waehlen(optZKWunschPrz, 100, face);
    g_ZK_iPrognoseTab = presetPrognosisTable(g_ZK_iWunschprozentArt);
    // The chosen kind is coloured and the others go back to the normal colour, so the previous
    // highlight does not remain.
    for (const auto& [i, o] : optZKFilterungOnOff) {
        QPalette pal = o->palette();
        pal.setColor(QPalette::Window, i == g_ZK_iKürzungsart ? chosen() : face);
        pal.setColor(QPalette::Button, i == g_ZK_iKürzungsart ? chosen() : face);
        o->setPalette(pal);
    }
    filling_ = was;
    wishGrid_->ZK_GridWunschprozente_Freigeben();
    ZK_Hinweis_Anzeigen();
}

void RandomPanel::ZK_Eingabewerte_Anzeigen()
{
    filling_ = true;
    const int sim[6] = {0, g_ZK_iSimTippreihenVon, g_ZK_iSimTippreihenBis, g_ZK_iSimTippreihenStep,
                        g_ZK_iSimMindestdifferenzVon, g_ZK_iSimMindestdifferenzBis};
    for (int i = 1; i <= 5; ++i)
        txtQKSim(i)->setText(QString::number(sim[i]));
    // Has to come before ZK_Steuerelemente_Freigeben, which reads the target back from this field
    // into the global.
    txtZKVorgabeTipps->setValue(g_ZK_nAnzahlGewünscht);
    // Table 1 becomes A (65) and table 6 becomes F (70). Table 0 gives the character 64, which
    // names no table, so presetPrognosisTable treats the box as if it held no choice.
    tableBox_->setText(QString(QChar(char16_t(64 + std::clamp(g_ZK_iPrognoseTab, 0, 6)))));
    lblZKHinweis0->setText(g_ZK_sHinweis);
    emit playedStructureWanted();
    // The guard ends here because everything it covers is filled; the release that follows sets
    // its own.
    filling_ = false;
    ZK_Steuerelemente_Freigeben();
    resultGrid_->ZK_Abweichung_Anzeigen(QString());
}

// Sources 2 and 3 read a table A..F: the one shown, else the window's, else the preferred one;
// others none.
int RandomPanel::presetPrognosisTable(int kind)
{
    // A panel without the window keeps the pre-selection every table box shares.
    if (!windowPrognosisTable) {
        // Only the first of the two numbers is used, as the return value; the second is there
        // because the call requires it.
        int iBuchstabe = 0, iTabelle = 0;
        PROGNOSE_Prognosetabelle_Vorbelegen(tableBox_, kind, iBuchstabe, iTabelle);
        return iBuchstabe;
    }
    // The other sources use no table, so the box is emptied and locked and 0 is returned as "no
    // table".
    if (kind != 2 && kind != 3) {
        tableBox_->clear();
        tableBox_->setEnabled(false);
        return 0;
    }
    tableBox_->setEnabled(true);
    QString letter = tableBox_->text().trimmed().toUpper().left(1);
    if (!namesTable(letter))
        letter = windowPrognosisTable().trimmed().toUpper().left(1);
    if (!namesTable(letter)) {
        const QString preferred = INI_FUNC_sGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Bevorzugte Prognosetabelle"),
                                                      QStringLiteral("1"), g_MAIN_sProgrammIni).trimmed().toUpper();
        const QChar c = preferred.isEmpty() ? QChar(u'A') : preferred.at(0);
        // The setting may hold a letter or a digit: "C" stays C, "3" is two after 1 and also gives
        // C. An empty or different value ends at A, so letter holds a valid name from here on.
        letter = c >= u'A' && c <= u'F' ? QString(c) : c >= u'1' && c <= u'6' ? QString(QChar(u'A' + (c.unicode() - u'1'))) : QStringLiteral("A");
    }
    if (tableBox_->text() != letter) {
        // Blocked so that anything listening to the box does not take this preset for a change by
        // the user.
        const QSignalBlocker quiet(tableBox_);
        tableBox_->setText(letter);
    }
    // Counts from 1, so C returns 3.
    return letter.at(0).unicode() - u'A' + 1;
}

QStringList RandomPanel::resultSigns() const
{
    // The first entry belongs to game 1, so the sign of game g is at position g - 1. Without the
    // callback the list stays empty, and users of it must expect that.
    QStringList list;
    if (resultSign)
        for (int g = 1; g <= std::clamp(g_WETTART_iAnzSpiele, 0, 15); ++g)
            list << resultSign(g);
    return list;
}

// The prediction tables of the tip; a panel without the window has no tip to read.
WishSources RandomPanel::wishSources() const
{
    WishSources s;
    if (!matchDay)
        return s;
    // Table 0, meaning none chosen, is read as table 1 so that the index stays valid. percentA
    // comes from table 1 whatever the choice is.
    const int t = std::clamp(g_ZK_iPrognoseTab, 1, 6);
    for (int g = 1; g <= std::clamp(g_WETTART_iAnzSpiele, 0, 15); ++g) {
        s.tendenz[std::size_t(g)] = g_PROGNOSE_sTendenz[g];
        s.weekday[std::size_t(g)] = matchDay(g);
        for (int k = 0; k < 3; ++k) {
            s.percent[std::size_t(g)][std::size_t(k)] = g_PROGNOSE_vvProzent[t][g][k];
            s.odds[std::size_t(g)][std::size_t(k)] = g_PROGNOSE_vvQuote[t][g][k];
            s.percentA[std::size_t(g)][std::size_t(k)] = g_PROGNOSE_vvProzent[1][g][k];
        }
    }
    structureBeforeRandom(s);
    return s;
}

// ---- handlers ----

// A typed letter and leaving the table box both reset the reduction.
void RandomPanel::txtZKPrognTab_Change(const QString& typed)
{
    // The table is looked up from the box and not from the argument, so the capital has to be in
    // the box first. With source 2 or 3 in a panel that has its window, a character outside A to F
    // is replaced at once by the window's table or the preferred one.
    if (typed != typed.toUpper())
        tableBox_->setText(typed.toUpper());
    emit tipResetWanted();
    g_ZK_iPrognoseTab = presetPrognosisTable(g_ZK_iWunschprozentArt);
    showWishGrid();
}

void RandomPanel::txtZKPrognTab_LostFocus()
{
    emit tipResetWanted();
    showWishGrid();
    ZK_Programmfunktion_Beschriften(*this);
}

void RandomPanel::optZKFilterungOnOff_Click(int index)
{
    if (filling_)
        return;
    g_ZK_iKürzungsart = index;
    if (index == 0) {
        ZK_Filterdaten_Initialisieren(true, true);
        // A box whose upper limit is 0 holds 0.
        txtZKVorgabeTipps->setLimits(0, 0.0);
        txtZKVorgabeTipps->setValue(0);
    } else {
        // The first switch presets source, table and target; switching between the kinds keeps them.
        if (g_ZK_iWunschprozentArt == 0) {
            // Preset 7 means "like the prognosis" and is resolved by asking the window, with 0 if
            // there is no callback. Other values are limited to the sources 0 to 6.
            const int preset = g_USER_iWPBevorzugteVerteilung;
            g_ZK_iWunschprozentArt = preset == 7 ? (prognosisKind ? prognosisKind() : 0) : std::clamp(preset, 0, 6);
            // The reproducible reduction needs a source, so preset 0 becomes 1 here, while the
            // random reduction keeps 0. optZKWunschPrz_Click holds to the same rule when the user
            // picks "keine" later.
            if (index == 2 && g_ZK_iWunschprozentArt == 0)
                g_ZK_iWunschprozentArt = 1;
            // An empty table box takes the table of the window's prognosis when the controls are set.
            if (g_ZK_iWunschprozentArt == 2 || g_ZK_iWunschprozentArt == 3)
                tableBox_->clear();
            // The limit is set before the proposed number is entered, because the limit left from
            // "no reduction" is 0.
            txtZKVorgabeTipps->setLimits(0, double(g_WETTART_nAnzVollTipps));
            txtZKVorgabeTipps->setText(INI_FUNC_sGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("WP Vorschlag Tippreihenanzahl"),
                                                           QStringLiteral("36"), g_MAIN_sProgrammIni));
            txtZKVorgabeTipps->applyNumberRules();
        }
        g_ZK_logReproduzierbar = index == 2;
    }
    emit tipResetWanted();
    g_ZK_nAnzahlGewünscht = int(txtZKVorgabeTipps->value());
    ZK_Steuerelemente_Freigeben();
    wishGrid_->ZK_GridWunschprozente_Anzeigen(true, 0);
    ZK_Programmfunktion_Beschriften(*this);
    // The field must be enabled before it can take the focus, as a disabled widget does not accept
    // it.
    if (index != 0) {
        txtZKVorgabeTipps->setEnabled(true);
        txtZKVorgabeTipps->setFocus();
    }
}

// ZK_Steuerelemente_Freigeben enables this box only for kind 2. The choice changes neither the
// source nor the target, so the other controls need no release here.
void RandomPanel::chkZKSequenzgesteuert_Click()
{
    if (filling_)
        return;
    g_ZK_logSequenzgesteuert = chkZKSequenzgesteuert->isChecked();
    // Another variant of the run: the result of the last one no longer stands.
    emit tipResetWanted();
    wishGrid_->ZK_GridWunschprozente_Anzeigen(true, 0);
}

void RandomPanel::optZKWunschPrz_Click(int index)
{
    if (filling_)
        return;
    if (QRadioButton* o = optZKWunschPrz(index))
        ANZEIGE_Hinweis_In_Statuszeile(widgets::tag(o), 0);
    if (index == 0 && g_ZK_iKürzungsart == 2) {
        // The reproducible reduction cannot do without wish percentages.
        QStringList z{QString(), QStringLiteral("Bei der reproduzierbaren Kürzung wird eine Vorgabe benötigt, die Auswahl 'keine'"),
                      QStringLiteral("führt zu keiner Kürzung. 'Keine' ist nur bei Zufallskürzung sinnvoll. \r\n"),
                      QStringLiteral("Soll die 'Zufallskürzung ausgewählt werden?")};
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 3), vbYesNo, QStringLiteral("Auswahl ist unzulässig")) == vbYes) {
            optZKFilterungOnOff_Click(1);
        } else {
            // On No the click is undone: the option of the source still stored is marked again,
            // and the globals and the tip remain as they were.
            filling_ = true;
            ANZEIGE_FUNC_iOption_Waehlen(optZKWunschPrz, g_ZK_iWunschprozentArt, winColour(kButtonFace));
            filling_ = false;
        }
        return;
    }
    if (index == 5) {
        QStringList z{QString(), QStringLiteral("Sollen die in der Tabelle für individuelle Wunschprozente"),
                      QStringLiteral("angezeigten Werte weiterhin erhalten bleiben?\r\n"),
                      QStringLiteral("Bei NEIN werden überall 34-33-33% voreingestellt und können"),
                      QStringLiteral("dann manuell angepasst werden.")};
        const int answer = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 4), vbYesNoCancel,
                                        QStringLiteral("Sollen die angezeigten Werte erhalten bleiben?"));
        // Yes keeps the whole percentages of the source in use (the cells may show counts or
        // two decimals); No and Cancel start from 34-33-33 %.
        takeOverIntoIndividual(g_ZK_iWunschprozentArt, answer == vbYes);
        if (answer != vbYes) {
            // The slot has just been emptied, so it is calculated anew for source 5, with that
            // source already stored while the calculation runs.
            g_ZK_iWunschprozentArt = 5;
            ZK_Wunschprozente_Errechnen(wishSources(), 5);
        }
    }
    emit tipResetWanted();
    g_ZK_iWunschprozentArt = index;
    // A new source is shown in whole percentages.
    resultGrid_->choosePercentView();
    resultGrid_->setTwoDecimals(false);
    ZK_Steuerelemente_Freigeben();
    wishGrid_->ZK_GridWunschprozente_Anzeigen(true, 0);
    if (index != 5)
        return;
    // A game with 0 ways has no tip yet. One such game is enough to show the note and not start
    // the entry; the individual source stays chosen all the same.
    for (int g = 1; g <= std::clamp(g_WETTART_iAnzSpiele, 0, 15); ++g)
        if (g_TIPP_iWegeJeSpiel[std::size_t(g)] == 0) {
            QStringList m{QString(), QStringLiteral("Der Tipp-Plan ist unvollständig. Die Eingabe individueller Wunsch-"),
                          QStringLiteral("Prozente sollte erst dann vorgenommen werden, wenn der Tipp-Plan"),
                          QStringLiteral("komplett ist.")};
            yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(m, 3), vbOKOnly, QStringLiteral("Tipp-Plan ist unvollständig"));
            return;
        }
    wishGrid_->editFirstGame();
}

void RandomPanel::txtZKVorgabeTipps_Change()
{
    if (filling_)
        return;
    // The same number typed again leaves the stage as it is.
    const int target = int(txtZKVorgabeTipps->value());
    if (target != g_ZK_nAnzahlGewünscht) {
        emit tipResetWanted();
        g_ZK_nAnzahlGewünscht = target;
        ZK_Hinweis_Anzeigen();
    }
    // Renews the caption even if the number is the same, unlike the reset and the hint above.
    ZK_Programmfunktion_Beschriften(*this);
}

void RandomPanel::cmdIndividuelleWP_Click()
{
    // If another source is active, its values are copied without the option of starting from
    // 34-33-33, and a No leaves everything unchanged. With source 5 already active the question is
    // skipped and the entry is requested directly.
    if (g_ZK_iWunschprozentArt != 5) {
        if (!askTakeOverShownValues())
            return;
        takeOverIntoIndividual(g_ZK_iWunschprozentArt, true);
        // The guard keeps the change of option from being handled like a click, which would ask
        // about keeping the values a second time.
        filling_ = true;
        g_ZK_iWunschprozentArt = ANZEIGE_FUNC_iOption_Waehlen(optZKWunschPrz, 5, winColour(kButtonFace));
        filling_ = false;
    }
    wishGrid_->ZK_Wunschprozente_Bearbeiten_Anfragen(1, 1);
    // Hidden while the entry it started runs (the grid's release shows it): back when the table is left.
    if (wishGrid_->editable())
        wishGrid_->hideIndividualButton();
}

// View 2 hides the decimal switch, draws the wish grid in mode 8 and also redraws the result grid.
// Other views bring the switch back and return to whole percentages in mode 0. Mode 7, the
// percentages with two decimals, is requested by cmdWPDezimal_Click alone in this file.
void RandomPanel::optWPProzAbs_Click(int index)
{
    if (index == 2) {
        resultGrid_->showDecimalSwitch(false);
        resultGrid_->setTwoDecimals(true);
        wishGrid_->ZK_GridWunschprozente_Anzeigen(true, 8);
        resultGrid_->ZK_GridZufallskürzungResultat_Anzeigen(true, true);
    } else {
        resultGrid_->showDecimalSwitch(true);
        resultGrid_->setTwoDecimals(false);
        wishGrid_->ZK_GridWunschprozente_Anzeigen(true, 0);
    }
}

void RandomPanel::showPercentView()
{
    resultGrid_->choosePercentView();
    // The handler is called directly, so the grids follow without depending on a click signal from
    // the option just chosen.
    optWPProzAbs_Click(1);
    resultGrid_->ZK_ProzentAbsolut_Umschalter_Anzeigen();
}

void RandomPanel::cmdWPDezimal_Click()
{
    // The button has toggled itself: checked is the two-decimal state now.
    if (resultGrid_->twoDecimals()) {
        QStringList z{QString(),
                      QStringLiteral("Die in Ganzzahlen eingegebenen Wunschprozente können oft nicht exakt verwirklicht"),
                      QStringLiteral("werden, denn es hängt davon ab, wie viele Tippreihen erstellt werden sollen.\r\n"),
                      QStringLiteral("Beispiel: Die gewünschte Verteilung für ein Spiel ist 66% - 20% - 14%, 48 Tippreihen"),
                      QStringLiteral("sollen gespielt werden. Genau genommen müssten nun 31,68 Einser, 9,60 Nullen, 6,72"),
                      QStringLiteral("Zweier erstellt werden. Es gibt aber nur ganze Tippreihen, also muss gerundet werden."),
                      QStringLiteral("Somit besteht die absolute Wunschverteilung für dieses Spiel aus 32 Einser, 9 Nullen"),
                      QStringLiteral("und 7 Zweier. Jetzt kann man errechnen, wie die exakten Wunschprozente aussehen:"),
                      QStringLiteral("66,66%, 18,75%, 14,58%. Die zweistelligen Prozentwerte werden jetzt angezeigt.\r\n"),
                      QStringLiteral("Um den Prozentsatz für die Abweichung von den Wunschprozenten zu errechnen, kann man"),
                      QStringLiteral("demnach nicht die Wunschprozente, sondern nur die gewünschte Anzahl Tippreihen im"),
                      QStringLiteral("Vergleich mit den nach der Kürzung übrig gebliebenen Tippreihen heranziehen.\r\n"),
                      QStringLiteral("Der Abweichungsprozentsatz wird wie folgt errechnet: Pro Spiel wird von jedem Tipp-"),
                      QStringLiteral("kennzeichen die Differenz zwischen Wunsch und Wirklichkeit ermittelt und addiert. "),
                      QStringLiteral("Bei der Differenzsumme 4 und 36 Tippreihen die Rechnung: 36 Reihen x 13 Spiele = 468"),
                      QStringLiteral("Tippkennzeichen. 4 Abweichungen davon wären = 4 x 100 : 468 = 0,89% Abweichung.")};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 15), vbOKOnly, QStringLiteral("Hinweise rund um die Wunschprozente"));
        // Mode 7 goes with the notice just shown: the wish is first rounded to whole rows, and 9
        // of 48 rows then reads 18.75 instead of the 20 that was entered.
        wishGrid_->ZK_GridWunschprozente_Anzeigen(true, 7);
    } else {
        wishGrid_->ZK_GridWunschprozente_Anzeigen(true, 0);
    }
}

// Has two forms. With no seconds, or with immediate release, it is a plain note, and the callback
// is not called. Otherwise it is a question with a time limit, and release runs only if the answer
// is Yes and a callback was given.
void ZK_Info_Anzeigen(int iSekunden, bool logBearbeitungSofortFreigeben, const std::function<void()>& release)
{
    if (g_MAIN_sFensterKZ != QStringLiteral("ZK"))
        return;
    if (iSekunden <= 0 || logBearbeitungSofortFreigeben) {
        yvMsgBox(QStringLiteral("ZK-INF: ZUFALLSKÜRZUNG ALLGEMEIN"), vbOKOnly);
        return;
    }
    const int answer = yvMsgBox(QStringLiteral("ZK-INF: ZUFALLSKÜRZUNG ALLGEMEIN [SEK]"), vbYesNo, QString(), QString(), 0, 1,
                                QStringLiteral("Hinweis künftig nicht mehr anzeigen"), -2, iSekunden);
    // The state of the checkbox comes back through a global, so it is read right after the box
    // closes, before another message can change it. The stored 0 is not consulted in this
    // function; a caller that wants to respect it has to read the setting beforehand.
    if (g_YV_iCheckboxWert == 1)
        INI_SetCheckBox(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen"), 0, g_MAIN_sProgrammIni);
    if (answer == vbYes && release)
        release();
}

void RandomPanel::txtQKSim_LostFocus()
{
    // The order must match the list in ZK_Eingabewerte_Anzeigen, which fills the same fields:
    // number 4, for example, is the lower minimum difference in both. Slot 0 is a filler, because
    // the fields count from 1, and is not dereferenced.
    int* const sim[6] = {nullptr, &g_ZK_iSimTippreihenVon, &g_ZK_iSimTippreihenBis, &g_ZK_iSimTippreihenStep,
                         &g_ZK_iSimMindestdifferenzVon, &g_ZK_iSimMindestdifferenzBis};
    for (int i = 1; i <= 5; ++i)
        *sim[i] = core::CLngOrZero(core::Val(txtQKSim(i)->text()));
}

} // namespace reductions
