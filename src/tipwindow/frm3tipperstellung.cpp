#include "tipwindow/frm3tipperstellung.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/progress_display.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "core/window_placement.h"
#include "core/window_titles.h"
#include "evaluation/hit_balance_view.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "filters/pipeline.h"
#include "filters/structure_count.h"
#include "fixtures/fixture_list.h"
#include "platform/path_resolver.h"
#include "tipfiles/tip_file.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_state.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kDarstellung = QStringLiteral("DARSTELLUNG");
const QString kScheindruck = QStringLiteral("SCHEINDRUCK");
const QString kFelderKey = QStringLiteral("Max. Druck Tipps je Schein");

// Part codes by the index of their part button.
const char* const kParts[] = {"TP", "TZ", "GT", "SQ", "DF", "WQ", "RK", "ZK", "GW"};

QGroupBox* frame(const QString& name, const QString& caption, QWidget* parent)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    return f;
}

// An empty, named place for a panel that another area of the program builds.
QWidget* container(const QString& name, const QString& what, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    auto* box = new QVBoxLayout(w);
    auto* note = new QLabel(what, w);
    note->setObjectName(name + QStringLiteral("_Platz"));
    note->setEnabled(false);
    box->addWidget(note);
    box->addStretch(1);
    return w;
}

} // namespace

frm3TippErstellung::frm3TippErstellung(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3TippErstellung"));
    buildLayout();
    // Load: the tip data start empty, the views read their options from the program settings.
    TIPP_Alle_Tippdaten_Initialisieren();
    readDisplayOptions();
    setFixedSize(widgets::twipsToPixels(15360), widgets::twipsToPixels(9030));
    ANZEIGE_Formgroesse_Merken(this);
    arrangeForPart(g_MAIN_sFensterKZ.isEmpty() ? QStringLiteral("TP") : g_MAIN_sFensterKZ);
}

frm3TippErstellung::~frm3TippErstellung() = default;

void frm3TippErstellung::buildLayout()
{
    auto* top = new QGridLayout(this);

    frameSpielplan = frame(QStringLiteral("frameSpielplan"), QStringLiteral("Spielplan"), this);
    fixtureGrid = new evaluation::TipFixtureGrid(frameSpielplan);
    (new QVBoxLayout(frameSpielplan))->addWidget(fixtureGrid);
    connect(fixtureGrid, &evaluation::TipFixtureGrid::resultsChanged, this, [this](int) { resultsChanged(); });

    // The INFO panel with its view buttons and the views of the result.
    frameINFO = frame(QStringLiteral("frameINFO"), QStringLiteral("Gespielte Tippreihen"), this);
    auto* info = new QVBoxLayout(frameINFO);
    auto* buttons = new QHBoxLayout;
    cmdTippreihenAnzeigenX = new QPushButton(QStringLiteral("Tippreihen"), frameINFO);
    cmdTippreihenAnzeigenX->setObjectName(QStringLiteral("cmdTippreihenAnzeigenX"));
    cmdTrefferbilanzAnzeigenX = new QPushButton(QStringLiteral("Trefferbilanz"), frameINFO);
    cmdTrefferbilanzAnzeigenX->setObjectName(QStringLiteral("cmdTrefferbilanzAnzeigenX"));
    buttons->addWidget(cmdTippreihenAnzeigenX);
    buttons->addWidget(cmdTrefferbilanzAnzeigenX);
    info->addLayout(buttons);
    auto* options = new QHBoxLayout;
    const char* const viewCaptions[] = {"Tipps vor Filterungen", "nach TZ", "nach GT", "nach SP", "nach RK",
                                        "entfernte Tippreihen", "gespielte Tippreihen"};
    for (int i = 0; i <= 6; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(viewCaptions[i]), frameINFO);
        o->setObjectName(QStringLiteral("optTippreihenAnzeigen_%1").arg(i));
        optTippreihenAnzeigen.set(i, o);
        options->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, i] {
            tipRows->setView(i);
            hitBalance->setView(i);
            hitBalance->TIPPREIHEN_GridTrefferbilanz_Leeren();
            tipRows->TIPPREIHEN_Ansicht_Wechseln(i);
            hitBalance->TIPPREIHEN_GridTrefferbilanz_Anzeigen(false);
        });
    }
    optTippreihenAnzeigen(6)->setChecked(true);
    info->addLayout(options);
    auto* switches = new QHBoxLayout;
    for (int i : {0, 1, 4, 5}) {
        auto* c = new QCheckBox(QStringLiteral("Treffer färben"), frameINFO);
        c->setObjectName(QStringLiteral("chkTrefferFärben_%1").arg(i));
        chkTrefferFärben.set(i, c);
        if (i == 1)
            switches->addWidget(c);
        else
            c->hide();
        connect(c, &QCheckBox::clicked, this, [this, i](bool on) {
            for (const auto& [j, box] : chkTrefferFärben)
                if (j != i && box)
                    box->setChecked(on);
            INI_SetCheckBox(kDarstellung, QStringLiteral("Treffer färben"), on ? 1 : 0, g_MAIN_sProgrammIni);
            viewOptionChanged();
        });
    }
    chkQuotenkorrektur = new QCheckBox(QStringLiteral("Quotenkorrektur"), frameINFO);
    chkQuotenkorrektur->setObjectName(QStringLiteral("chkQuotenkorrektur"));
    connect(chkQuotenkorrektur, &QCheckBox::clicked, this, [this](bool on) {
        g_SPIELPLAN_iQuotenkorrektur = on ? 1 : 0;
        if (!g_TIPP_sAktTippMitPfad.isEmpty())
            INI_SetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Quotenkorrektur"), g_SPIELPLAN_iQuotenkorrektur,
                            INI_FUNC_sIniDatei(g_TIPP_sAktTippMitPfad));
        hitBalance->TIPPREIHEN_GridTrefferbilanz_Anzeigen(true);
    });
    switches->addWidget(chkQuotenkorrektur);
    txtAnzTippfelder = new QLineEdit(frameINFO);
    txtAnzTippfelder->setObjectName(QStringLiteral("txtAnzTippfelder"));
    connect(txtAnzTippfelder, &QLineEdit::editingFinished, this, [this] {
        const int f = txtAnzTippfelder->text().toInt();
        INI_SetInteger(kScheindruck, kFelderKey, f, g_WETTART_sUserIni);
        if (!g_TIPP_sAktTippMitPfad.isEmpty())
            INI_SetInteger(kScheindruck, kFelderKey, f, INI_FUNC_sIniDatei(g_TIPP_sAktTippMitPfad));
        viewOptionChanged();
    });
    switches->addWidget(new QLabel(QStringLiteral("Tippfelder"), frameINFO));
    switches->addWidget(txtAnzTippfelder);
    info->addLayout(switches);
    auto* views = new QStackedWidget(frameINFO);
    tipRows = new evaluation::TipRowsView(views);
    hitBalance = new evaluation::HitBalanceView(views);
    tipRows->setFixtureSource([this] { return fixtureGrid->cells(); });
    hitBalance->setFixtureSource([this] { return fixtureGrid->cells(); });
    views->addWidget(tipRows);
    views->addWidget(hitBalance);
    info->addWidget(views, 1);
    connect(cmdTippreihenAnzeigenX, &QPushButton::clicked, this, [this] { ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("tippreihen")); });
    connect(cmdTrefferbilanzAnzeigenX, &QPushButton::clicked, this,
            [this] { ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("trefferbilanz")); });

    // The part panels share the right-hand area; one is shown at a time.
    partPanels = new QStackedWidget(this);
    frameTippplanFürEingabe = frame(QStringLiteral("frameTippplanFürEingabe"), QStringLiteral("Tipp-Plan"), partPanels);
    planGrid = new tipplan::TipPlanInputGrid(*this, frameTippplanFürEingabe);
    auto* planBox = new QVBoxLayout(frameTippplanFürEingabe);
    planBox->addWidget(planGrid, 1);
    auto* stake = new QHBoxLayout;
    txtEinsatzJeTipp = new QLineEdit(frameTippplanFürEingabe);
    txtEinsatzJeTipp->setObjectName(QStringLiteral("txtEinsatzJeTipp"));
    connect(txtEinsatzJeTipp, &QLineEdit::editingFinished, this, [this] {
        if (const auto v = core::parseInForce(txtEinsatzJeTipp->text()))
            g_TIPP_dEinsatzJeTipp = *v;
        hitBalance->setStake(g_TIPP_dEinsatzJeTipp);
        hitBalance->TIPPREIHEN_GridTrefferbilanz_Anzeigen(true);
    });
    stake->addWidget(new QLabel(QStringLiteral("Einsatz je Tipp"), frameTippplanFürEingabe));
    stake->addWidget(txtEinsatzJeTipp);
    planBox->addLayout(stake);
    picBlockfilter = container(QStringLiteral("picBlockfilter"), QStringLiteral("Blockfilter-Eingaben"), partPanels);
    frameBlockfilter = frame(QStringLiteral("frameBlockfilter"), QString(), picBlockfilter);
    picBlockfilter->layout()->addWidget(frameBlockfilter);
    picSpRkZk.set(1, container(QStringLiteral("picSpRkZk_1"), QStringLiteral("Wahrscheinlichkeits- und Quoten-Filter"), partPanels));
    picSpRkZk.set(2, container(QStringLiteral("picSpRkZk_2"), QStringLiteral("Rangkürzung"), partPanels));
    picSpRkZk.set(3, container(QStringLiteral("picSpRkZk_3"), QStringLiteral("Zufallskürzung"), partPanels));
    frameTippreihenGW = frame(QStringLiteral("frameTippreihenGW"), QStringLiteral("Treffer- und Chancen-Auswertung"), partPanels);
    winEvaluation = new evaluation::WinEvaluationView(frameTippreihenGW);
    winEvaluation->setFixtureSource([this] { return fixtureGrid->cells(); });
    (new QVBoxLayout(frameTippreihenGW))->addWidget(winEvaluation);
    for (QWidget* w : {static_cast<QWidget*>(frameTippplanFürEingabe), picBlockfilter, picSpRkZk(1), picSpRkZk(2), picSpRkZk(3),
                       static_cast<QWidget*>(frameTippreihenGW)})
        partPanels->addWidget(w);

    // Part buttons.
    picWechsel = new QWidget(this);
    picWechsel->setObjectName(QStringLiteral("picWechsel"));
    auto* partRow = new QHBoxLayout(picWechsel);
    const char* const partCaptions[] = {"Tipp-Plan Tipp-&Basis", "&Tippzeich.- Filter", "&Grundtipp- Filter", "&Sequenz- Filter",
                                        "&Differenz- Filter", "&Quoten- Filter ", "&Rang- kürzung", "&Zufalls- kürzung",
                                        "&Gewinn- auswertg.", "Tippsch. &drucken", "Schließen"};
    for (int i = 0; i <= 10; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(partCaptions[i]), picWechsel);
        b->setObjectName(QStringLiteral("cmdProgrammfunktion_%1").arg(i));
        cmdProgrammfunktion.set(i, b);
        partRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdProgrammfunktion_Click(i); });
    }

    // Create frame.
    frameTippErstellen = frame(QStringLiteral("frameTippErstellen"), QStringLiteral("Tipp-Erstellung"), this);
    auto* create = new QVBoxLayout(frameTippErstellen);
    lblHinweis = new QLabel(frameTippErstellen);
    lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    cmdTippErstellen = new QPushButton(QStringLiteral("Tippreihen erstellen"), frameTippErstellen);
    cmdTippErstellen->setObjectName(QStringLiteral("cmdTippErstellen"));
    cmdAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), frameTippErstellen);
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen->hide();
    cmdBitteWarten = new QPushButton(QStringLiteral("Bitte warten!"), frameTippErstellen);
    cmdBitteWarten->setObjectName(QStringLiteral("cmdBitteWarten"));
    cmdBitteWarten->hide();
    progBar = new QProgressBar(frameTippErstellen);
    progBar->setObjectName(QStringLiteral("progBar"));
    progBar->hide();
    txtAnzTippsGespielt = new QLabel(frameTippErstellen);
    txtAnzTippsGespielt->setObjectName(QStringLiteral("txtAnzTippsGespielt"));
    for (QWidget* w : {static_cast<QWidget*>(lblHinweis), static_cast<QWidget*>(cmdTippErstellen), static_cast<QWidget*>(cmdAbbrechen),
                       static_cast<QWidget*>(cmdBitteWarten), static_cast<QWidget*>(progBar), static_cast<QWidget*>(txtAnzTippsGespielt)})
        create->addWidget(w);
    connect(cmdTippErstellen, &QPushButton::clicked, this, [this] { cmdTippErstellen_Click(); });
    connect(cmdAbbrechen, &QPushButton::clicked, this, [] { g_TIPP_logAbbruchAngefordert = true; });

    frameTippDatei = frame(QStringLiteral("frameTippDatei"), QStringLiteral("Tipp-Datei"), this);
    (new QVBoxLayout(frameTippDatei))->addWidget(new QLabel(QStringLiteral("Tipp-Datei"), frameTippDatei));

    top->addWidget(frameSpielplan, 0, 0);
    top->addWidget(frameINFO, 0, 1, 2, 1);
    top->addWidget(partPanels, 0, 2, 2, 1);
    top->addWidget(frameTippErstellen, 1, 0);
    top->addWidget(frameTippDatei, 2, 0);
    top->addWidget(picWechsel, 2, 1, 1, 2);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(2, 1);

    placeTipFileArea();
    placeEvaluationArea();
    placePlanArea();
    placeFilterArea();
}

void frm3TippErstellung::readDisplayOptions()
{
    const int colour = INI_FUNC_iGetCheckBox(kDarstellung, QStringLiteral("Treffer färben"), 0, g_MAIN_sProgrammIni);
    for (const auto& [i, box] : chkTrefferFärben)
        if (box)
            box->setChecked(colour == 1);
}

// The rows per slip: the tip's own setting, else the user's (12 when none is stored).
static QString rowsPerSlipSetting()
{
    QString s;
    if (!g_TIPP_sAktTippMitPfad.isEmpty())
        s = INI_FUNC_sGetString(kScheindruck, kFelderKey, QString(), INI_FUNC_sIniDatei(g_TIPP_sAktTippMitPfad));
    if (s.isEmpty())
        s = INI_FUNC_sGetString(kScheindruck, kFelderKey, QStringLiteral("12"), g_WETTART_sUserIni);
    return s;
}

void frm3TippErstellung::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ANZEIGE_Form_Positionieren(this);
    Form_Activate();
}

void frm3TippErstellung::Form_Activate()
{
    if (activating_)
        return;
    activating_ = true;
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Tipp-Erstellung");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel);
    g_MAIN_logTippFensterOeffnen = false;
    if (g_TIPP_sAktTippMitPfad == sAngezeigterTipp && !sAngezeigterTipp.isEmpty()) {
        activating_ = false;
        return;
    }
    ANZEIGE_BitteWarten_Anzeigen(QString());
    g_TIPP_logTippGesperrt = false;
    clearRowGrids();
    if (g_TIPP_sTippOderSystem == QLatin1String("System")) {
        g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
        g_TIPP_sAktTippMitPfad.clear();
    }
    if (g_TIPP_sAktTippMitPfad.isEmpty()) {
        YV_Datenfehler_Formular(this, QStringLiteral("g_TIPP_sAktTippMitPfad"), QString(), 1);
        activating_ = false;
        logOhneSpeicherAbfrage = true;
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    g_TIPP_sAktTippMitPfad = g_TIPP_sAktTippMitPfad.toUpper();
    sAngezeigterTipp = g_TIPP_sAktTippMitPfad;
    g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad));
    FILTERUNG_Filterstatus_Löschen();
    g_TIPP_logTippGeändert = false;
    const bool stored = platform::fileExists(g_TIPP_sAktTippMitPfad);
    g_TIPP_logBearbeitungGesperrt = stored;
    if (stored) {
        if (!TIPPDATEI_Tipp_Einlesen(*this, g_TIPP_sAktTippMitPfad, g_WETTART_iAnzSpiele)) {
            // The reader told what is wrong; the window keeps nothing of a damaged tip.
            TIPP_Alle_Tippdaten_Initialisieren();
        }
        Tippfenster_Aktualisieren();
    } else {
        g_TIPP_logBearbeitungGesperrt = false;
        TIPP_Alle_Tippdaten_Initialisieren();
        // The presets of a new tip that the user settings give: stake and basis system.
        if (g_TIPP_dEinsatzJeTipp == 0)
            g_TIPP_dEinsatzJeTipp = g_WETTART_dEinsatzJeTipp;
        g_TIPP_iBasisSystemart = INI_FUNC_iGetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("Bevorzugtes Basissystem"), 1,
                                                      g_WETTART_sUserIni);
        if (g_TIPP_iBasisSystemart < 1 || g_TIPP_iBasisSystemart > 4)
            g_TIPP_iBasisSystemart = 1;
        Tippfenster_Aktualisieren();
        g_TIPP_logTippGeändert = true;
    }
    activating_ = false;
}

void frm3TippErstellung::Tippfenster_Aktualisieren()
{
    txtEinsatzJeTipp->setText(core::Format(g_TIPP_dEinsatzJeTipp, u"#,##0.00"));
    hitBalance->setStake(g_TIPP_dEinsatzJeTipp);
    winEvaluation->setStake(g_TIPP_dEinsatzJeTipp);
    fixtureGrid->SPIELPLAN_GridSpielplan_Anzeigen();
    txtAnzTippfelder->setText(rowsPerSlipSetting());
    winEvaluation->TIPPREIHEN_Tippfelder_Je_Schein_Einlesen(txtAnzTippfelder->text());
    tipRows->setRowsPerSlip(txtAnzTippfelder->text().toInt());
    chkQuotenkorrektur->setChecked(g_SPIELPLAN_iQuotenkorrektur != 0);
    planGrid->TIPPPLAN_GridTippplanFürEingabe_Einrichten();
    planGrid->TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
    ANZEIGE_Tippfenster_Ansichten_Aktualisieren();
    TIPPDATEI_Tipphistory_Aktualisieren(true);
    lblHinweis->setText(g_TIPP_nAnzTippsGespielt > 0 ? QStringLiteral("Die Tippreihen sind vollständig erzeugt!")
                                                     : QStringLiteral("Es sind noch keine Tippreihen erzeugt!"));
}

void frm3TippErstellung::ANZEIGE_Tippfenster_Ansichten_Aktualisieren()
{
    STRUKTUR_Ermitteln();
    txtAnzTippsGespielt->setText(core::Format(g_TIPP_nAnzTippsGespielt, u"#,##0") + QStringLiteral(" Tippreihen"));
    if (shownView_.isEmpty())
        ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("tippreihen"));
    tipRows->TIPPREIHEN_GridTippreihen_Anzeigen(false);
    hitBalance->TIPPREIHEN_GridTrefferbilanz_Anzeigen(false);
    winEvaluation->TIPPREIHEN_GridGewinnauswertung_Anzeigen(false);
    QApplication::processEvents();
}

void frm3TippErstellung::ANZEIGE_GridImMittelframe_Anzeigen(const QString& sAnsicht)
{
    const QString v = sAnsicht.toLower();
    auto* stack = static_cast<QStackedWidget*>(tipRows->parentWidget());
    if (v == QLatin1String("tippreihen")) {
        stack->setCurrentWidget(tipRows);
    } else if (v == QLatin1String("trefferbilanz")) {
        stack->setCurrentWidget(hitBalance);
    } else {
        yvMsgBoxText(QStringLiteral("Falsche ANZEIGE_GridImMittelframe_Anzeigen, dem Programmierer bitte melden!"));
        return;
    }
    shownView_ = v;
    frameINFO->setTitle(sAnsicht.left(1).toUpper() + sAnsicht.mid(1));
    cmdTippreihenAnzeigenX->setEnabled(v != QLatin1String("tippreihen"));
    cmdTrefferbilanzAnzeigenX->setEnabled(v != QLatin1String("trefferbilanz"));
    tipRows->TIPPREIHEN_GridTippreihen_Anzeigen(false);
    hitBalance->TIPPREIHEN_GridTrefferbilanz_Anzeigen(false);
}

void frm3TippErstellung::viewOptionChanged()
{
    tipRows->setRowsPerSlip(txtAnzTippfelder->text().toInt());
    tipRows->TIPPREIHEN_GridTippreihen_Anzeigen(true);
    hitBalance->TIPPREIHEN_GridTrefferbilanz_Anzeigen(true);
}

void frm3TippErstellung::resultsChanged()
{
    fixtureGrid->SPIELPLAN_GridSpielplan_Übernehmen();
    clearRowGrids();
    ANZEIGE_Tippfenster_Ansichten_Aktualisieren();
}

void frm3TippErstellung::cmdProgrammfunktion_Click(int iIndex)
{
    if (iIndex == 10) {
        close();
        return;
    }
    if (iIndex < 0 || iIndex > 8)
        return;
    g_MAIN_sFensterKZ = QString::fromLatin1(kParts[iIndex]);
    arrangeForPart(g_MAIN_sFensterKZ);
    if (iIndex == 8)
        winEvaluation->TIPPREIHEN_GridGewinnauswertung_Anzeigen(false);
}

void frm3TippErstellung::arrangeForPart(const QString& sTeil)
{
    const QString t = sTeil.left(2).toUpper();
    if (t == QLatin1String("TP"))
        partPanels->setCurrentWidget(frameTippplanFürEingabe);
    else if (t == QLatin1String("TZ") || t == QLatin1String("GT") || t == QLatin1String("SQ") || t == QLatin1String("DF"))
        partPanels->setCurrentWidget(picBlockfilter);
    else if (t == QLatin1String("WQ"))
        partPanels->setCurrentWidget(picSpRkZk(1));
    else if (t == QLatin1String("RK"))
        partPanels->setCurrentWidget(picSpRkZk(2));
    else if (t == QLatin1String("ZK"))
        partPanels->setCurrentWidget(picSpRkZk(3));
    else if (t == QLatin1String("GW"))
        partPanels->setCurrentWidget(frameTippreihenGW);
    const int kinds[] = {99, 0, 1, 2, 3};
    for (int i = 0; i <= 4; ++i)
        if (t == QLatin1String(kParts[i]))
            g_BLOCKFILTER_iFilterArtNr = kinds[i];
    for (const auto& [i, b] : cmdProgrammfunktion)
        if (b && i <= 8)
            b->setEnabled(t != QLatin1String(kParts[i]));
    filterAreaShown(t);
}

QString frm3TippErstellung::partShown() const
{
    return g_MAIN_sFensterKZ;
}

void frm3TippErstellung::cmdTippErstellen_Click()
{
    planGrid->commitEdit();
    TIPP_Gesamt_Filterung_Durchführen(*this);
    ANZEIGE_Tippfenster_Ansichten_Aktualisieren();
    lblHinweis->setText(g_TIPP_nAnzTippsGespielt > 0 ? QStringLiteral("Die Tippreihen sind vollständig erzeugt!")
                                                     : QStringLiteral("Es sind noch keine Tippreihen erzeugt!"));
}

// ---- the window interfaces of the pipeline ----

void frm3TippErstellung::setBarVisible(bool visible) { progBar->setVisible(visible); }
void frm3TippErstellung::setRange(int maximum) { progBar->setRange(0, maximum); }
void frm3TippErstellung::setValue(int value) { progBar->setValue(std::min(value, progBar->maximum())); }
void frm3TippErstellung::setHint(const QString& text) { lblHinweis->setText(text); }
bool frm3TippErstellung::cancelRequested() const { return g_TIPP_logAbbruchAngefordert; }
void frm3TippErstellung::processEvents() { QApplication::processEvents(); }
void frm3TippErstellung::refreshViews() { ANZEIGE_Tippfenster_Ansichten_Aktualisieren(); }

void frm3TippErstellung::showHintState(bool logWarten, const QString& sHinweis)
{
    lblHinweis->setText(sHinweis);
    cmdBitteWarten->setVisible(logWarten);
    cmdTippErstellen->setVisible(!logWarten);
}

void frm3TippErstellung::clearRowGrids()
{
    tipRows->TIPPREIHEN_GridTippreihen_Leeren();
    hitBalance->TIPPREIHEN_GridTrefferbilanz_Leeren();
    winEvaluation->TIPPREIHEN_GridGewinnauswertung_Leeren();
}

void frm3TippErstellung::clearTipRows() { tipRows->TIPPREIHEN_GridTippreihen_Leeren(); }

void frm3TippErstellung::showRunning(bool logLäuft)
{
    cmdAbbrechen->setVisible(logLäuft);
    cmdTippErstellen->setVisible(!logLäuft);
    frameTippplanFürEingabe->setEnabled(!logLäuft);
}

filters::SaveState frm3TippErstellung::saveState()
{
    filters::SaveState s;
    s.rowsIncomplete = g_TIPP_logErzeugenNotwendig;
    s.played = g_TIPP_nAnzTippsGespielt;
    s.tipChanged = g_TIPP_logTippGeändert;
    s.tipExists = platform::fileExists(g_TIPP_sAktTippMitPfad);
    s.tippToArchiv = g_SPIELPLAN_logTippToArchiv;
    s.name = g_TIPP_sAktTippOhnePfad;
    s.weekYear = g_SPIELPLAN_sVAKennung;
    return s;
}

void frm3TippErstellung::saveTip()
{
    fixtureGrid->SPIELPLAN_GridSpielplan_Übernehmen();
    if (TIPPDATEI_Tipp_Schreiben(*this, g_TIPP_sAktTippMitPfad, g_WETTART_iAnzSpiele))
        g_TIPP_logTippGeändert = false;
}

void frm3TippErstellung::saveResults() { saveTip(); }

void frm3TippErstellung::closeEvent(QCloseEvent* event)
{
    if (!logOhneSpeicherAbfrage && !sAngezeigterTipp.isEmpty()
        && !FILTERUNG_FUNC_logSpeicherAbfrage(*this, QStringLiteral("Soll das Programm vorerst noch nicht verlassen werden,"), false)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
