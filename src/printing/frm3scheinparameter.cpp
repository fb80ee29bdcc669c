/*
 * Edits a stored slip layout: it loads the layout into the panels, computes the print positions
 * from the inputs, saves the result and prints a test slip. Form_Activate reads the layout and
 * showStored spreads it over the panels; from then on the panels hold the values, and shownStored
 * collects them again for saving. Panel signals lead to SCHEINPARAMETER_Änderungen_Anzeigen, which
 * finds changes by comparing the inputs, joined to a text, with remembered texts: m_sEingabenStand
 * for unsaved, m_sParameterStand for not yet computed, m_sStandardStand for equal to the standard.
 * Before saving or leaving, the fine-tuning is settled first, then the positions, then the
 * question whether to save.
 */
#include "printing/frm3scheinparameter.h"

#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/core_state.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "core/startup_tables.h"
#include "core/utilities.h"
#include "core/window_placement.h"
#include "core/window_titles.h"
#include "platform/print_target.h"
#include "printing/frm3scheindruck.h"
#include "printing/slip_layout_editor.h"
#include "printing/slip_layout_panels.h"
#include "printing/slip_settings_panels.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace printing;

namespace {

// Section of the user's ini holding the chosen state, the current layout number per state and the
// layout labels.
const QString kLayoutDruckSection = QStringLiteral("TIPPSCHEIN-DRUCK");

// Read from the global at each call, so the ini keys built with it follow a change of state made
// in chooseState.
QString currentStateCode() { return slipStateCode(g_DRUCKEN_iAktBundesland); }

// Puts an empty entry in front, so the first visible line stands at index 1 of the list handed on.
// Callers pass just the lines to be shown.
QString linesOf(QStringList lines)
{
    lines.prepend(QString());
    return YV_FUNC_sZeilen_Verbinden(lines, 0);
}

// Needs exactly 13 main games and at least one more: 15 games with 13 main ones give true, 13 with
// 13 give false, and so do 15 with 14.
bool hasSuperGameGap() { return g_WETTART_iAnzSpiele > 13 && g_WETTART_iAnzHauptspiele == 13; }

// Switzerland is tested first, so its fixed wording with the article wins whatever the German flag
// says. After that the flag picks the state's or the country's text.
QString placeName(const QString& stateText, const QString& countryText)
{
    if (g_WETTART_sLandKZ == QLatin1String("CH"))
        return QStringLiteral("die Schweiz");
    return g_WETTART_logDeutsch ? stateText : countryText;
}

} // namespace

// The panels are filled before their signals are connected, so restoring printers, states and the
// automatic switch here triggers no handler, no recomputation and no write to the ini. The layout
// itself is not read until Form_Activate. Panels and layouts belong to the dialog through Qt's
// parent ownership.
frm3Scheinparameter::frm3Scheinparameter(QWidget* owner)
    : QDialog(owner), layout_(new SlipLayoutPanel(this)), geometry_(new SlipGeometryPanel(this)), coordinates_(new SlipCoordinatesPanel(this)),
      boxes_(new SlipBoxesPanel(this)), printer_(new SlipPrinterPanel(SlipWindow::Layout, this)), fineTuning_(new SlipFineTuningPanel(this)),
      commands_(new SlipLayoutCommands(this))
{
    setObjectName(QStringLiteral("frm3Scheinparameter"));
    setWindowTitle(QStringLiteral("KelvoraIII - Tippscheindruck - Einstellungen"));
    auto* left = new QVBoxLayout;
    left->addWidget(layout_);
    left->addWidget(geometry_);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    // A panel may hand out parts that stand elsewhere: geometry_ is in the left column and its
    // dimensions frame in the right one, and the manual frames of coordinates_ and boxes_ share a
    // tab page below.
    right->addWidget(geometry_->dimensionsFrame());
    right->addWidget(boxes_);
    right->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addWidget(coordinates_, 2);
    top->addLayout(right, 6);
    // The print settings and the fine-tuning share one place below the geometry.
    auto* settings = new QTabWidget(this);
    settings->setObjectName(QStringLiteral("tabEinstellungen"));
    settings->addTab(printer_, QStringLiteral("Druckereinstellungen"));
    settings->addTab(fineTuning_, QStringLiteral("Feinjustierungen"));
    // The tables and the extra boxes are switched to manual input on one page.
    auto* manualPage = new QWidget(settings);
    auto* manualRow = new QHBoxLayout(manualPage);
    manualRow->addWidget(coordinates_->manualTablesFrame());
    manualRow->addWidget(boxes_->manualFrame(), 1);
    settings->addTab(manualPage, QStringLiteral("Manuelle Druckpositionen"));
    // Maximum makes the size hint the upper limit of the height, so spare room goes to the inputs
    // above and not to the tabs.
    settings->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(settings, 1);
    bottom->addWidget(commands_);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6); // the room goes to the inputs, so that the window fits the screen
    box->addLayout(top, 1);
    box->addLayout(bottom);
    // A fixed size: the designed 15240 x 9030 twips are too small for these controls in this
    // font, so the window keeps the size they need and never squeezes one below its least.
    setFixedSize(QSize(widgets::twipsToPixels(15240), widgets::twipsToPixels(9030)).expandedTo(QSize(1210, 680)).expandedTo(box->totalMinimumSize()));

    // The fine-tuning panel is shared with the slip window; here it is the editor itself.
    fineTuning_->setEditorAvailable(false);
    YV_ToolTips_Aus_Tags_Setzen(this, INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("ToolTipps anzeigen"), false, g_WETTART_sUserIni));
    // The PDF entry is appended to the real printers under the same name that testPrint later
    // compares with.
    printer_->setPrinters(platform::installedPrinters() << kSlipPdfPrinter);
    // Automatic computing is on if the ini has no entry. It is restored before automaticClicked is
    // connected, so reading it does not write it back.
    coordinates_->setAutomatic(INI_FUNC_iGetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Errechnungs-Automatik"), 1, g_MAIN_sProgrammIni) == 1);
    // A failed set-up is only noted here, since a window under construction cannot be closed;
    // Form_Activate acts on the flag.
    m_logKeinDrucker = !createSlipLayoutsAndTell();
    layout_->setStates(slipStateChoices());
    commands_->setStandardItemCaption(g_WETTART_logDeutsch ? QStringLiteral("Diese Einstellungen als Standard für dieses Bundesland speichern")
                                                           : QStringLiteral("Diese Einstellungen als Standard für dieses Land speichern"));

    connect(layout_, &SlipLayoutPanel::stateChosen, this, &frm3Scheinparameter::chooseState);
    connect(layout_, &SlipLayoutPanel::layoutChosen, this, &frm3Scheinparameter::chooseLayout);
    connect(layout_, &SlipLayoutPanel::saveClicked, this, &frm3Scheinparameter::markerClicked);
    // The label of the current layout is part of the compared input text, so leaving the label
    // field can turn the layout into a changed one.
    connect(layout_, &SlipLayoutPanel::labelLeft, this, &frm3Scheinparameter::SCHEINPARAMETER_Änderungen_Anzeigen);
    layout_->showInfoButton(true);
    connect(layout_, &SlipLayoutPanel::infoClicked, this, [this] {
        yvMsgBox(QStringLiteral("TD-INF: SCHEINDRUCK ALLGEMEIN"), vbOKOnly,
                 QStringLiteral("Tippschein-Druckeinstellungen für ") + placeName(layout_->stateText(), g_WETTART_sLandname)
                     + QStringLiteral(" - Layout Nr. ") + QString::number(layoutNr_));
    });
    // Discarding is simply a reload: Form_Activate reads the stored layout over the inputs and
    // clears the fine-tuning. Two signals share it.
    const auto discard = [this] {
        if (askDiscardChanges())
            Form_Activate();
    };
    connect(layout_, &SlipLayoutPanel::resetClicked, this, discard);
    connect(commands_, &SlipLayoutCommands::discardClicked, this, discard);

    // A callback and not a signal, because the panel needs an answer: false from
    // tipFieldsConfirmed refuses the number of tip fields.
    geometry_->setTipFieldsCheck([this](int n) { return tipFieldsConfirmed(n); });
    connect(geometry_, &SlipGeometryPanel::changed, this, &frm3Scheinparameter::SCHEINPARAMETER_Änderungen_Anzeigen);
    connect(geometry_, &SlipGeometryPanel::spansChanged, this, [this] {
        fineTuning_->setSpanUnits(gamesSpanUnit(geometry_->gamesText()), fieldsSpanUnit(geometry_->fieldsText()));
    });
    // The field rows are rebuilt for the new count before manual input is opened on them and
    // before computed positions are shown in them.
    connect(geometry_, &SlipGeometryPanel::verticalBlockClicked, this, [this] {
        coordinates_->buildFields(geometry_->tipFields(), g_WETTART_sTippzeichen[0]);
        SCHEINPARAMETER_Manuelle_Eingabe_Freigeben();
        SCHEINPARAMETER_Druckpositionen_Errechnen(false);
    });
    // The placeholders are globals, a search text at [n][1] and its replacement at [n][2], and
    // yvMsgBox is not given them as arguments. They must therefore be filled, and their count set,
    // before the call.
    connect(geometry_, &SlipGeometryPanel::hintClicked, this, [this] {
        g_YV_iAnzPlatzhalter = 2;
        g_YV_sPlatzhalter[1][1] = QStringLiteral("#ANZAHL TIPPFELDER#");
        g_YV_sPlatzhalter[1][2] = geometry_->fieldsText();
        g_YV_sPlatzhalter[2][1] = QStringLiteral("#ANZAHL SPIELE#");
        g_YV_sPlatzhalter[2][2] = geometry_->gamesText();
        yvMsgBox(QStringLiteral("TD-INF: HINWEIS DRUCKPARAMETER-BERECHNUNG"));
    });
    connect(coordinates_, &SlipCoordinatesPanel::changed, this, &frm3Scheinparameter::SCHEINPARAMETER_Änderungen_Anzeigen);
    connect(coordinates_, &SlipCoordinatesPanel::manualClicked, this, [this] {
        SCHEINPARAMETER_Manuelle_Eingabe_Freigeben();
        SCHEINPARAMETER_Änderungen_Anzeigen();
    });
    // Switching on computes only if the parameters differ from those last computed, then disables
    // the compute command, since computing now follows each change. Switching off enables the
    // command again only if something is still to be computed. The choice is kept in the program's
    // ini, not with the layout.
    connect(coordinates_, &SlipCoordinatesPanel::automaticClicked, this, [this](bool on) {
        if (on) {
            if (SCHEINPARAMETER_FUNC_sParameterStand() != m_sParameterStand)
                SCHEINPARAMETER_Druckpositionen_Errechnen(false);
            commands_->setComputeEnabled(false);
        } else {
            commands_->setComputeEnabled(SCHEINPARAMETER_FUNC_sParameterStand() != m_sParameterStand);
        }
        INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Errechnungs-Automatik"), on ? 1 : 0, g_MAIN_sProgrammIni);
    });
    connect(boxes_, &SlipBoxesPanel::changed, this, &frm3Scheinparameter::SCHEINPARAMETER_Änderungen_Anzeigen);
    connect(boxes_, &SlipBoxesPanel::manualClicked, this, [this] {
        SCHEINPARAMETER_Manuelle_Eingabe_Freigeben();
        SCHEINPARAMETER_Änderungen_Anzeigen();
    });
    connect(boxes_, &SlipBoxesPanel::hintClicked, this, [] { yvMsgBox(QStringLiteral("TD-INF: HINWEIS DRUCKPARAMETER-ZUSATZLOTTERIEN")); });
    connect(printer_, &SlipPrinterPanel::changed, this, &frm3Scheinparameter::SCHEINPARAMETER_Änderungen_Anzeigen);
    connect(printer_, &SlipPrinterPanel::lotteryDefaultClicked, this, [this](int box) {
        // A default "Ja" and "Nein" of one lottery exclude each other.
        LotteryMarks marks = printer_->settings().logZusatzJa;
        // The two boxes of a lottery are neighbours, 0 and 1, 2 and 3 and so on, so flipping the
        // lowest bit gives the partner: ticking box 3 clears box 2, ticking box 2 clears box 3.
        // Unticking a box leaves its partner alone, so both may be off.
        if (marks[std::size_t(box)])
            marks[std::size_t(box ^ 1)] = false;
        printer_->setLotteryDefaults(marks);
        SCHEINPARAMETER_Änderungen_Anzeigen();
    });
    connect(printer_, &SlipPrinterPanel::stepChosen, fineTuning_, &SlipFineTuningPanel::setStep);
    connect(fineTuning_, &SlipFineTuningPanel::changed, this, &frm3Scheinparameter::SCHEINPARAMETER_Änderungen_Anzeigen);
    connect(fineTuning_, &SlipFineTuningPanel::safeClicked, this, [this] { SCHEINPARAMETER_FUNC_logFeinjustierung_Übernehmen(true); });
    connect(fineTuning_, &SlipFineTuningPanel::testPrint, this, &frm3Scheinparameter::testPrint);
    connect(commands_, &SlipLayoutCommands::testPrintClicked, this, &frm3Scheinparameter::testPrint);
    connect(commands_, &SlipLayoutCommands::computeClicked, this, [this] {
        SCHEINPARAMETER_Druckpositionen_Errechnen(true);
        SCHEINPARAMETER_Änderungen_Anzeigen();
    });
    connect(commands_, &SlipLayoutCommands::saveItem, this, &frm3Scheinparameter::saveItem);
    // Takes the same way as the marker of an unchanged layout: markerClicked(false) asks and then
    // reads the standard values.
    connect(commands_, &SlipLayoutCommands::readStandardClicked, this, [this] { markerClicked(false); });
    // The questions are asked here, and activated_ is cleared before close() so that closeEvent
    // does not ask them a second time. After Cancel the flag stays set and the window stays open.
    connect(commands_, &SlipLayoutCommands::closeClicked, this, [this] {
        if (leaveAsks()) {
            activated_ = false;
            close();
        }
    });
}

// The lambdas are cut off as well, because they were connected with this object as their context.
frm3Scheinparameter::~frm3Scheinparameter()
{
    // The panels outlive this object's members while the dialog tears down: a focus leaving
    // the state field then must not reach the window any more.
    for (QObject* panel : std::initializer_list<QObject*>{layout_, geometry_, coordinates_, boxes_, printer_, fineTuning_, commands_})
        QObject::disconnect(panel, nullptr, this, nullptr);
}

// Loads the layout only on the first show after opening. Without activated_, a later show event,
// such as after minimising, would reload and throw away unsaved inputs. closeEvent clears the
// flag, so the next opening loads afresh.
void frm3Scheinparameter::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        // Below the main window's menu bar, centred on the main window.
        ANZEIGE_Form_Positionieren(this);
        Form_Activate();
    }
}

// Reached for example by the title bar's close button. The questions are skipped if activated_ is
// already cleared, which means that the close command has asked them or that the slip sections
// could not be set up. Ignoring the event keeps the window open.
void frm3Scheinparameter::closeEvent(QCloseEvent* event)
{
    if (activated_ && isVisible() && !leaveAsks()) {
        event->ignore();
        return;
    }
    activated_ = false;
    QDialog::closeEvent(event);
}

// The order matters: taking over the fine-tuning changes margins and spans, the positions are
// computed from these, and only then is the result saved. The && stops at the first Cancel, so
// later questions are not asked and the window stays open.
bool frm3Scheinparameter::leaveAsks()
{
    return SCHEINPARAMETER_FUNC_logFeinjustierung_Übernehmen(true) && SCHEINPARAMETER_FUNC_logDruckpositionenPrüfen() && SCHEINPARAMETER_FUNC_logÄnderungenSpeichern();
}

// Serves both as first load and as reload after discarding, after a change of state or layout and
// after reading the standard. It replaces whatever the panels hold, so callers must settle unsaved
// inputs beforehand.
void frm3Scheinparameter::Form_Activate()
{
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Tippscheindruck - Einstellungen");
    g_MAIN_sFensterKZ = QStringLiteral("TE");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel);
    if (m_logKeinDrucker) {
        tellSlipPrintingImpossible();
        // Cleared so that closing asks no questions about a layout that was never loaded.
        activated_ = false;
        // Queued, because this may run inside showEvent: the dialog is closed once control is back
        // in the event loop and not in the middle of being shown.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    layout_->showBetType(g_WETTART_sLandname, g_WETTART_sLandKZ, g_WETTART_iAnzSpiele, g_WETTART_logDeutsch);
    SCHEINPARAMETER_Layout_Laden();
}

// The reverse of shownStored. Rows are built before positions are put into them, and the tip-field
// maximum is set before the boxes' references. The computation comes last, as it reads its inputs
// back from the panels filled here. It does not renew m_sEingabenStand, so the caller decides
// whether what is shown counts as saved.
void frm3Scheinparameter::showStored(const StoredSlipLayout& stored)
{
    const tScheinLayout& L = stored.layout;
    // DE15 prints its two extra rows below the gap without the bet type's super-game flag.
    geometry_->showLayout(L, g_WETTART_logSuperspiel || hasSuperGameGap());
    boxes_->setTipFieldMaximum(L.nAnzTippfelder);
    boxes_->showReferences(L);
    coordinates_->buildGames(hasSuperGameGap());
    coordinates_->setManual(L.nManuellSpielPositionen, L.nManuellTKZPositionen);
    coordinates_->buildFields(L.nAnzTippfelder, g_WETTART_sTippzeichen[0]);
    coordinates_->showPositions(stored.positions, g_WETTART_iAnzSpiele);
    boxes_->showPlaces(L);
    // Without any coordinate rows there are no positions to store, so saving is locked.
    commands_->setSaveEnabled(coordinates_->rows() != 0);
    SCHEINPARAMETER_Manuelle_Eingabe_Freigeben();
    boxes_->refreshReferences();
    // The boxes not placed by hand show where the computation puts them, so a layout shown
    // counts as computed and not as changed.
    if (coordinates_->automatic())
        SCHEINPARAMETER_Druckpositionen_Errechnen(false);
}

// The remembered text is made from panel contents, so the standard is really put into the panels
// and read back; both sides of the later comparison then have the same form. This overwrites the
// panels, so it must run before the actual layout is shown. It is done once per state: chooseState
// empties the text to force a new reading.
void frm3Scheinparameter::SCHEINPARAMETER_Standardlayout_Merken()
{
    if (!m_sStandardStand.isEmpty())
        return;
    MAIN_FUNC_sAktuellesBundesland();
    showStored(soundStandardLayout());
    m_sStandardStand = SCHEINPARAMETER_FUNC_sParameterStand();
}

// The standard is remembered first because that uses the panels, and the state is settled before
// the layout number is read, as the ini key contains the state code. The comparison texts are
// taken last, when all panels are filled; earlier, the loading itself would look like a change by
// the user.
void frm3Scheinparameter::SCHEINPARAMETER_Layout_Laden()
{
    SCHEINPARAMETER_Standardlayout_Merken();
    layout_->setState(MAIN_FUNC_sAktuellesBundesland());
    int n = INI_FUNC_iGetInteger(kLayoutDruckSection, QStringLiteral("Aktuelles Layout ") + currentStateCode(), 1, g_WETTART_sUserIni);
    // The user's layouts are 1 to 4. Number 0 is where SCHEINPARAMETER_Standardlayout_Speichern
    // stores the standard, so a 0 from the ini must not get through; like a 5 it becomes 1.
    if (n < 1 || n > 4) {
        n = 1;
        yvMsgBoxText(QStringLiteral("iAktLayout Nr war ungültig"));
    }
    layoutNr_ = n;
    layout_->setLayout(n);
    for (int i = 1; i <= 4; ++i)
        layout_->setLabel(i, INI_FUNC_sGetString(kLayoutDruckSection, layoutLabelKey(g_WETTART_sLandKZ, g_DRUCKEN_iAktBundesland, i), QString(), g_WETTART_sUserIni));

    // A damaged layout is never shown or printed: the standard takes its place until saved.
    bool damaged = false;
    const StoredSlipLayout stored =
        readCheckedSlipLayout(n, QStringLiteral("Es werden die Standardwerte angezeigt; mit \"Layout speichern\" werden sie übernommen."), &damaged);
    showStored(stored);
    printer_->setSettings(presetPrintSettings(stored.settings, g_TIPP_sAktTippOhnePfad), stored.layout.nAnzTippfelder);
    // Fine-tuning values belong to no stored layout, and any left over would make the freshly
    // loaded one count as unsaved.
    fineTuning_->clear();
    fineTuning_->setStep(printer_->step());
    // A refused layout counts as changed until it is saved or discarded.
    m_sEingabenStand = damaged ? QString() : SCHEINPARAMETER_FUNC_sEingabenStand();
    m_sParameterStand = SCHEINPARAMETER_FUNC_sParameterStand();
    SCHEINPARAMETER_Änderungen_Anzeigen();
}

// Covers the inputs that bear on the print positions. Printer settings and label are left out, so
// changing them asks for saving but not for a new computation.
QString frm3Scheinparameter::SCHEINPARAMETER_FUNC_sParameterStand() const
{
    return geometry_->inputState() + coordinates_->inputState() + boxes_->referenceState() + boxes_->numberState();
}

// Extends the parameter text by the printer settings and the label of the current layout only; the
// other three labels do not count.
QString frm3Scheinparameter::SCHEINPARAMETER_FUNC_sEingabenStand() const
{
    return printer_->inputState() + layout_->label(layoutNr_) + SCHEINPARAMETER_FUNC_sParameterStand();
}

// The fine-tuning is not part of the compared text, so it is asked for separately: a single value
// set there makes the layout unsaved.
bool frm3Scheinparameter::unsavedChanges() const { return SCHEINPARAMETER_FUNC_sEingabenStand() != m_sEingabenStand || fineTuning_->anySet(); }

// Run after each change of an input. In automatic mode it recomputes at once, which also renews
// m_sParameterStand; otherwise it only enables the compute command while the parameters differ
// from those last computed.
void frm3Scheinparameter::SCHEINPARAMETER_Änderungen_Anzeigen()
{
    const bool unsaved = unsavedChanges();
    layout_->showSaveState(unsaved, layoutNr_, g_WETTART_logDeutsch);
    commands_->setDiscardEnabled(unsaved);
    if (coordinates_->automatic()) {
        SCHEINPARAMETER_Druckpositionen_Errechnen(false);
        commands_->setComputeEnabled(false);
    } else {
        commands_->setComputeEnabled(SCHEINPARAMETER_FUNC_sParameterStand() != m_sParameterStand);
    }
    boxes_->refreshReferences();
    // The computation may have changed the shown positions: the marker follows them.
    const bool after = unsavedChanges();
    // Compared with the state before the computation, so the display is set again only if
    // computing turned a saved layout into a changed one or the reverse.
    if (after != unsaved) {
        layout_->showSaveState(after, layoutNr_, g_WETTART_logDeutsch);
        commands_->setDiscardEnabled(after);
    }
    // Compares the shown parameters with the remembered standard; printer settings and label play
    // no part in that half of the test.
    if (layoutMarker(after, SCHEINPARAMETER_FUNC_sParameterStand() == m_sStandardStand) == LayoutMarker::Hidden)
        layout_->hideMarker(layoutNr_);
}

void frm3Scheinparameter::SCHEINPARAMETER_Manuelle_Eingabe_Freigeben()
{
    coordinates_->openManualInput();
    boxes_->openManualInput();
}

// Starts from an empty layout and lets the panels fill in their parts. The result is what the
// window shows now, unsaved inputs included.
tScheinLayout frm3Scheinparameter::shownLayout() const
{
    tScheinLayout L;
    geometry_->takeInto(L);
    boxes_->takeInto(L);
    L.nManuellSpielPositionen = coordinates_->manualGames();
    L.nManuellTKZPositionen = coordinates_->manualFields();
    return L;
}

SlipPositions frm3Scheinparameter::shownPositions() const
{
    SlipPositions p;
    coordinates_->takePositions(p, g_WETTART_iAnzSpiele);
    return p;
}

// Pending fine-tuning is not contained, which is why saving settles it first.
StoredSlipLayout frm3Scheinparameter::shownStored() const
{
    StoredSlipLayout s;
    s.layout = shownLayout();
    s.positions = shownPositions();
    s.settings = printer_->settings();
    // The positions come from the panel and not from a file, so they are marked as present by
    // hand.
    s.positionsRead = true;
    return s;
}

// Computes from the inputs as shown and writes the result back into the panels. On failure it
// returns false and changes nothing, so the old positions stay and the parameters still count as
// not computed. The parameter text is renewed after showing, since it includes the coordinates;
// taken earlier, it would differ at once.
bool frm3Scheinparameter::SCHEINPARAMETER_Druckpositionen_Errechnen(bool tell)
{
    const SlipPositionResult r = editorPositions(shownLayout(), shownPositions(), hasSuperGameGap());
    if (!r.ok) {
        // While typing a value may pass through 0: only the command says so.
        if (tell)
            yvMsgBoxText(r.error, vbOKOnly, QStringLiteral("Druckpositionen nicht errechnet"));
        return false;
    }
    coordinates_->showComputed(r.positions, g_WETTART_iAnzSpiele);
    boxes_->showComputed(r.top, r.left);
    m_sParameterStand = SCHEINPARAMETER_FUNC_sParameterStand();
    commands_->setComputeEnabled(false);
    return true;
}

// Must run before writing and before the comparison texts are renewed, because the label is part
// of both.
void frm3Scheinparameter::fillMissingLabel()
{
    if (!layout_->label(layoutNr_).isEmpty())
        return;
    layout_->setLabel(layoutNr_, printer_->settings().sScheindrucker);
    tellLabelFilledIn();
}

// Writes under the current state and layout number into the user's ini. The comparison texts are
// not touched here; callers renew them afterwards, or the layout would go on counting as changed.
void frm3Scheinparameter::SCHEINPARAMETER_Layout_Speichern()
{
    IniWriteBatch batch; // the layout and its label reach the file in one write
    writeSlipLayout(shownStored(), g_WETTART_sLandKZ, g_DRUCKEN_iAktBundesland, layoutNr_, g_WETTART_sUserIni);
    INI_SetString(kLayoutDruckSection, layoutLabelKey(g_WETTART_sLandKZ, g_DRUCKEN_iAktBundesland, layoutNr_), layout_->label(layoutNr_), g_WETTART_sUserIni);
}

// Goes under number 0 into the bet type's ini, apart from the user's layouts 1 to 4. Printer and
// number text are replaced in a copy, so the panels keep the user's own.
void frm3Scheinparameter::SCHEINPARAMETER_Standardlayout_Speichern()
{
    StoredSlipLayout s = shownStored();
    // The standard names no printer and no tip of this user.
    s.settings.sScheindrucker = QStringLiteral("Hier Drucker auswählen");
    s.settings.sScheinNrText = QStringLiteral("Name der Tippdatei");
    writeSlipLayout(s, g_WETTART_sLandKZ, g_DRUCKEN_iAktBundesland, 0, g_WETTART_sWettartIni);
}

// The enabled compute command doubles as the sign that parameters have changed since the last
// computation. False means Cancel and stops the caller; with No it goes on with the positions as
// shown.
bool frm3Scheinparameter::SCHEINPARAMETER_FUNC_logDruckpositionenPrüfen()
{
    if (!commands_->computeEnabled())
        return true;
    const int answer = yvMsgBoxText(linesOf({QStringLiteral("Es sind Druckparameter eingegeben/geändert worden."),
                                             QStringLiteral("Sollen die Druckpositionen zuerst neu errechnet werden? ")}),
                                    vbYesNoCancel, QStringLiteral("Druckparameter wurden geändert"));
    if (answer == vbCancel)
        return false;
    if (answer == vbYes)
        SCHEINPARAMETER_Druckpositionen_Errechnen(true);
    return true;
}

// No also returns true, so leaving goes on without writing, and the inputs still count as changed.
// False comes only from Cancel. Fine-tuning is not looked at here and has to be settled by the
// caller first.
bool frm3Scheinparameter::SCHEINPARAMETER_FUNC_logÄnderungenSpeichern()
{
    if (SCHEINPARAMETER_FUNC_sEingabenStand() == m_sEingabenStand)
        return true;
    const int answer = yvMsgBoxText(QStringLiteral("Sollen die Einstellungen/Parameter für das Layout Nr. %1 gespeichert werden?").arg(layoutNr_), vbYesNoCancel,
                                    QStringLiteral("Einstellungen/Parameter wurden geändert"));
    if (answer == vbCancel)
        return false;
    if (answer == vbYes) {
        fillMissingLabel();
        SCHEINPARAMETER_Layout_Speichern();
        // Taken after saving, since fillMissingLabel may have changed the label that is part of
        // this text.
        m_sEingabenStand = SCHEINPARAMETER_FUNC_sEingabenStand();
        m_sParameterStand = SCHEINPARAMETER_FUNC_sParameterStand();
    }
    SCHEINPARAMETER_Änderungen_Anzeigen();
    return true;
}

// Turns the pending fine-tuning into ordinary layout values. True means that none is pending any
// more, be it taken over, dropped with No or never set. False means Cancel or a failed
// computation, and the values then stay in the panel. With ask false it takes over without the
// question.
bool frm3Scheinparameter::SCHEINPARAMETER_FUNC_logFeinjustierung_Übernehmen(bool ask)
{
    if (!fineTuning_->anySet())
        return true;
    if (ask) {
        const int answer = yvMsgBoxText(linesOf({QStringLiteral("Sollen die Werte aus der Feinjustierung in die Druckparameter "),
                                                 QStringLiteral("übertragen werden? Bei [Nein] werden die Werte gelöscht.")}),
                                        vbYesNoCancel, QStringLiteral("Feinjustierungen übertragen"));
        if (answer == vbCancel)
            return false;
        if (answer == vbNo) {
            fineTuning_->clear();
            SCHEINPARAMETER_Änderungen_Anzeigen();
            return true;
        }
    }
    const SlipPositionResult r =
        computeSlipPositions(shownLayout(), shownPositions(), fineTuning_->corrections(), PositionUse::Print, hasSuperGameGap());
    // A count or distance of 0 stops here too: taken over, the positions would lose the tuning.
    if (!r.ok || r.zero) {
        yvMsgBoxText(r.error, vbOKOnly, parameterErrorTitle(r));
        return false;
    }
    // The shift moves the margins, the stretch lengthens the spans; positions follow.
    const SlipCorrections k = fineTuning_->corrections();
    // Built from the shown inputs and not from r.layout: only the margins come from the result,
    // and the stretch is added here. A span of 600 with a height correction of 5 becomes 605.
    tScheinLayout L = shownLayout();
    L.nAbstandObenRand = r.layout.nAbstandObenRand;
    L.nAbstandLinksRand = r.layout.nAbstandLinksRand;
    L.nStreckeSpiele += k.height;
    L.nStreckeTippfelder += k.width;
    for (int b = 0; b < kSlipBoxes; ++b)
        if (L.boxes[std::size_t(b)].nManuell) {
            // Boxes placed by hand follow no computation, so their corrected places are written in
            // directly. The others are placed again from the new margins and spans.
            L.boxes[std::size_t(b)].nPosOben = r.top[std::size_t(b)];
            L.boxes[std::size_t(b)].nPosLinks = r.left[std::size_t(b)];
        }
    // The corrected values go through showStored like a loaded layout, and the fine-tuning is
    // cleared afterwards. Left in place, it would be applied a second time at the next print or
    // take-over.
    StoredSlipLayout shown = shownStored();
    shown.layout = L;
    shown.positions = r.positions;
    showStored(shown);
    fineTuning_->clear();
    SCHEINPARAMETER_Änderungen_Anzeigen();
    return true;
}

// Asks only if an extra lottery or the slip number refers to a field beyond the new count, such as
// field 12 when 10 is entered. No refuses the count and leaves the boxes alone; otherwise their
// maximum follows the count.
bool frm3Scheinparameter::tipFieldsConfirmed(int fields)
{
    if (boxBeyondFields(shownLayout(), fields)) {
        const QString n = QString::number(fields);
        const int answer = yvMsgBoxText(linesOf({QStringLiteral("Bei den Zusatzlotterien/Scheinnr. sind mehr Tippfelder angegeben."),
                                                 QStringLiteral("Wenn die Anzahl %1 stimmt, wird die Eingabe bei den Zusatzlotterien").arg(n),
                                                 QStringLiteral("und/oder Scheinnummer entsprechend korrigiert.\r\n"),
                                                 QStringLiteral("Stimmt die Eingabe %1 für die Anzahl Tippfelder?").arg(n)}),
                                        vbYesNo, QStringLiteral("Auswirkung auf weitere Eingaben"));
        if (answer != vbYes)
            return false;
    }
    boxes_->setTipFieldMaximum(fields);
    return true;
}

// Item 1 saves the user's layout, item 2 the standard of the bet type, and other numbers save
// nothing. Fine-tuning and positions are settled first, so that what is written belongs together.
void frm3Scheinparameter::saveItem(int item)
{
    if (!SCHEINPARAMETER_FUNC_logFeinjustierung_Übernehmen(true) || !SCHEINPARAMETER_FUNC_logDruckpositionenPrüfen())
        return;
    if (item == 1) {
        if (yvMsgBoxText(QStringLiteral("Sollen die Einstellungen für das Layout Nr. %1 gespeichert werden?").arg(layoutNr_), vbYesNo,
                         QStringLiteral("Layout speichern")) != vbYes)
            return;
        fillMissingLabel();
        SCHEINPARAMETER_Layout_Speichern();
        m_sEingabenStand = SCHEINPARAMETER_FUNC_sEingabenStand();
        m_sParameterStand = SCHEINPARAMETER_FUNC_sParameterStand();
        SCHEINPARAMETER_Änderungen_Anzeigen();
        return;
    }
    if (item != 2)
        return;
    QStringList lines{QStringLiteral("Die Parameter-Einstellungen für dieses Layout können auch als Standard in der"),
                      QStringLiteral("Wettart-Datei für ") + g_WETTART_sLandname + QStringLiteral(" gespeichert werden. Das ist beispiels-"),
                      QStringLiteral("weise sinnvoll, wenn es neue Tippscheine gibt, diese aber noch nicht in Kelvora"),
                      QStringLiteral("bereitgestellt sind. Hinweis: Bedenken Sie, wenn Sie ein Programmupdate von"),
                      QStringLiteral("Kelvora herunterladen, wird hierbei auch immer die aktuellste Wettart-Datei"),
                      QStringLiteral("mit installiert. Evtl. Änderungen durch den Anwender gehen dabei verloren!\r\n")};
    if (g_WETTART_logDeutsch)
        lines << QStringLiteral("Sollen diese Einstellungen als neuer Standard für das Bundesland") << layout_->stateText() + QStringLiteral(" übernommen werden?");
    else
        lines << QStringLiteral("Sollen diese Einstellungen als neuer Standard für das ") + placeName(layout_->stateText(), g_WETTART_sLandname)
              << QStringLiteral("übernommen werden?");
    // No is the preselected button, so a hasty Enter does not replace the standard.
    if (yvMsgBoxText(linesOf(lines), vbYesNo | vbDefaultButton2, QStringLiteral("Einsetzen dieser Werte als Standard")) != vbYes)
        return;
    SCHEINPARAMETER_Standardlayout_Speichern();
    m_sEingabenStand = SCHEINPARAMETER_FUNC_sEingabenStand();
    m_sParameterStand = SCHEINPARAMETER_FUNC_sParameterStand();
    // What is shown has just become the standard, so the remembered standard follows without being
    // read again.
    m_sStandardStand = m_sParameterStand;
    SCHEINPARAMETER_Änderungen_Anzeigen();
}

// One button with two meanings: on a changed layout it saves, on an unchanged one it offers the
// standard values.
void frm3Scheinparameter::markerClicked(bool changed)
{
    if (changed) {
        if (!SCHEINPARAMETER_FUNC_logFeinjustierung_Übernehmen(true) || !SCHEINPARAMETER_FUNC_logDruckpositionenPrüfen())
            return;
        // Compared again, as settling fine-tuning and positions may have altered the inputs since
        // the click.
        if (SCHEINPARAMETER_FUNC_sEingabenStand() != m_sEingabenStand)
            SCHEINPARAMETER_FUNC_logÄnderungenSpeichern();
        else
            yvMsgBoxText(QStringLiteral("Speicherung ist nicht erforderlich, es gab keine Änderungen"), vbOKOnly, QStringLiteral("Keine Speicherung"));
        return;
    }
    if (!askReadStandardValues())
        return;
    // The standard is copied into the stored layout first and then loaded from there; if copying
    // fails, the display stays as it is.
    if (copyStandardLayout(layoutNr_))
        Form_Activate();
}

// Only German bet types have states to choose from. If the choice is refused, the field is set
// back to the state still in force, with the index kept within 0 to 16.
void frm3Scheinparameter::chooseState(const QString& text)
{
    if (!g_WETTART_logDeutsch)
        return;
    const int nr = YV_FUNC_iBundeslandNr(text);
    // A reload throws away what is not saved: leaving the field on the same state, or a focus
    // change queued before the field was locked by an edit, keeps the inputs as they are.
    if (nr == g_DRUCKEN_iAktBundesland || unsavedChanges()) {
        layout_->setState(g_DRUCKEN_sBundesland[std::size_t(std::clamp(g_DRUCKEN_iAktBundesland, 0, 16))]);
        return;
    }
    g_DRUCKEN_iAktBundesland = nr;
    layout_->setState(g_DRUCKEN_sBundesland[std::size_t(nr)]);
    INI_SetInteger(kLayoutDruckSection, QStringLiteral("Aktuelles Bundesland NR"), nr, g_WETTART_sUserIni);
    // The remembered standard belongs to the old state. If it stayed,
    // SCHEINPARAMETER_Standardlayout_Merken would return at once and the marker would compare with
    // the wrong state.
    m_sStandardStand.clear();
    Form_Activate();
}

// Only the number is stored; Form_Activate reads it back, so loading has a single path. The key
// contains the state code, so each state remembers its own layout.
void frm3Scheinparameter::chooseLayout(int n)
{
    INI_SetInteger(kLayoutDruckSection, QStringLiteral("Aktuelles Layout ") + currentStateCode(), n, g_WETTART_sUserIni);
    Form_Activate();
}

// Prints one slip from the current inputs without saving them. Each question or check can end it
// before a target is opened, so a refused test leaves no print job behind.
void frm3Scheinparameter::testPrint()
{
    const SlipPrintSettings st = printer_->settings();
    TestPrintHint hint;
    hint.printer = st.sScheindrucker;
    hint.german = g_WETTART_logDeutsch;
    // The sentence needs "der Schweiz" here, while placeName gives "die Schweiz", so the choice is
    // made separately.
    hint.place = g_WETTART_logDeutsch ? layout_->stateText() : g_WETTART_sLandKZ == QLatin1String("CH") ? QStringLiteral("der Schweiz") : g_WETTART_sLandname;
    hint.atLeftEdge = st.logEinzugLinks;
    hint.upright = st.logEinzugSenkrecht;
    hint.turned = st.iDruckSpiegeln == 1;
    hint.fieldsText = geometry_->fieldsText();
    if (!testPrintAgreed(hint))
        return;
    if (!SCHEINPARAMETER_FUNC_logDruckpositionenPrüfen())
        return;
    // Only a printer of this PC with exactly this name, or the PDF file, can take the test slip.
    if (!slipPrinterFound(printer_->settings().sScheindrucker, kSlipPdfPrinter)) {
        printer_->focusPrinter();
        return;
    }
    // The test print always uses positions computed from the inputs as they are now.
    SCHEINPARAMETER_Druckpositionen_Errechnen(false);
    auto target = openSlipTarget(this, printer_->settings().sScheindrucker, kSlipPdfPrinter, QStringLiteral("Probedruck"), QStringLiteral("PROBEDRUCK.PDF"));
    if (!target)
        return;
    SlipJob job;
    job.layout = shownLayout();
    job.positions = shownPositions();
    // The fine-tuning goes along as corrections and not into the layout, so its effect can be
    // tried on paper while the inputs stay unchanged.
    job.corrections = fineTuning_->corrections();
    job.superGameGap = hasSuperGameGap();
    job.feed = SlipFeed{layout_->label(layoutNr_), st.logEinzugWaagerecht, st.logEinzugMitte, st.iDruckSpiegeln == 1, crossPoints(st.sKreuzleGroesse)};
    job.number.red = st.iScheinNrRot != 0;
    // The slip number reads as it will on the slips, with a number no real slip reaches.
    if (!slipPageDrawn(drawTestSlip(*target, job, st.iScheinNrDrucken != 0 ? slipNumberText(st.sScheinNrText, 999) : QString()))) {
        // A slip that was not drawn completely is dropped, and slipPrintEnded is not reached.
        target->abort();
        return;
    }
    slipPrintEnded(*target, printer_->settings().sScheindrucker, kSlipPdfPrinter);
}
