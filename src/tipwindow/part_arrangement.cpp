/*
 * Switches the tip window between its parts, each known by a two-letter code. arrange() looks the
 * code up in a constant table, writes the part's code, title and filter numbers to globals that
 * other modules read, shows the matching frames and then emits partShown. The remaining methods
 * lay a temporary view over that arrangement (simulation rows, wide INFO frame, wide win
 * evaluation, notes) and take it back with the opposite flag. They work on the widgets handed over
 * in PartFrames and create none themselves.
 */
#include "tipwindow/part_arrangement.h"

#include "core/main_state.h"
#include "core/message_box.h"
#include "core/window_titles.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/block_filter_model.h"
#include "filters/pipeline.h"
#include "filters/tip_counts_panel.h"
#include "filters/tip_create_panel.h"
#include "filters/tip_window_state.h"
#include "reductions/simulation_grid.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_state.h"
#include "tipwindow/stretch_placement.h"
#include "tipwindow/tip_file_panel.h"
#include "tipwindow/tip_info_panel.h"
#include "tipwindow/win_evaluation_panel.h"
#include "tipwindow/window_display.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QGroupBox>

namespace {

// What each part shows: its title, the marked part button, the block-filter function and
// kind, which areas it shows and the views of the middle frame.
struct PartLayout {
    const char* code;
    const char16_t* title;
    // Position in the function bar, 0 to 8. It is not the same as the function number: "WQ" is
    // button 5 but function 6.
    int button;
    // For the four block parts this equals the button, and kind is one less.
    // PartCommands::functionClicked relies on both when it compares the function with the clicked
    // index and uses index - 1 for the block kind.
    int function;
    int kind;
    bool blockArea;
    bool planInput;
    int panel; // part container index, 0 = none
    const char* view;
    const char* choice;
};

// Rows are found by code or by button, not by position, so their order is free, but codes and
// buttons must stay unique because the first match wins.
constexpr PartLayout kPartLayouts[] = {
    {"TP", u"Tipp-Plan und Tipp-Basis", 0, 99, 99, false, true, 0, "Prognose", ""},
    {"TZ", u"Tippzeichenfilter", 1, 1, 0, true, false, 0, "Filter", ""},
    {"GT", u"Grundtippfilter", 2, 2, 1, true, false, 0, "Filter", ""},
    {"SQ", u"Sequenzenfilter", 3, 3, 2, true, false, 0, "Filter", ""},
    {"DF", u"Differenzenfilter", 4, 4, 3, true, false, 0, "Filter", ""},
    {"WQ", u"Wahrscheinlichkeits- und Quoten-Filter", 5, 6, 4, false, false, 1, "Prognose", "Filter"},
    {"RK", u"Rangkürzung", 6, 7, 99, false, false, 2, "Struktur", ""},
    {"ZK", u"Zufallskürzung", 7, 8, 99, false, false, 3, "Struktur", ""},
    {"GW", u"Gewinnauswertung", 8, 99, 99, false, false, 0, "Trefferbilanz", ""},
};

// "YV" is an alias that yields the row of "TP". An unknown code gives a null pointer, which
// callers have to check.
const PartLayout* partLayout(const QString& sTeil)
{
    const QString t = sTeil == QLatin1String("YV") ? QStringLiteral("TP") : sTeil;
    for (const PartLayout& p : kPartLayouts)
        if (t == QLatin1String(p.code))
            return &p;
    return nullptr;
}

// The titles of the criterion frames that the block model shows for the part ("Tippzeichen-Anzahl", "Grundtipp-Anzahl", ...).
void setCriterionFrameTitles(const QString& sTeil)
{
    // The two pairs of parts write separate entries: "TZ" and "GT" fill 1 to 4, "SQ" and "DF" fill
    // 5 and 6. Other parts leave the titles as they are.
    if (sTeil == QLatin1String("TZ") || sTeil == QLatin1String("GT")) {
        const bool signs = sTeil == QLatin1String("TZ");
        g_BLOCKFILTER_sRahmenTitel[1] = signs ? QStringLiteral("Tippzeichen-Anzahl") : QStringLiteral("Grundtipp-Anzahl");
        g_BLOCKFILTER_sRahmenTitel[2] = signs ? QStringLiteral("Tippzeichen-Folgen") : QStringLiteral("Grundtipp-Folgen");
        g_BLOCKFILTER_sRahmenTitel[3] = signs ? QStringLiteral("Tippzeichen-Wechsel") : QStringLiteral("Grundtipp-Wechsel");
        g_BLOCKFILTER_sRahmenTitel[4] = QStringLiteral("Kracher und Bomben");
    } else if (sTeil == QLatin1String("SQ") || sTeil == QLatin1String("DF")) {
        g_BLOCKFILTER_sRahmenTitel[5] = QStringLiteral("Sequenzen");
        g_BLOCKFILTER_sRahmenTitel[6] = QStringLiteral("Differenzen");
    }
}

} // namespace

namespace tipwindow {

PartArrangement::PartArrangement(const PartFrames& frames, QObject* parent) : QObject(parent), f_(frames) {}

QString PartArrangement::partOfButton(int iButton)
{
    for (const PartLayout& p : kPartLayouts)
        if (p.button == iButton)
            return QString::fromLatin1(p.code);
    // An empty string is harmless to pass on, since arrange() ignores codes that are not two
    // characters long.
    return QString();
}

bool PartArrangement::isPart(const QString& sTeil) { return partLayout(sTeil) != nullptr; }

bool PartArrangement::isBlockPart(const QString& sTeil)
{
    const PartLayout* part = partLayout(sTeil);
    return part && part->blockArea;
}

int PartArrangement::buttonOf(const QString& sTeil)
{
    const PartLayout* part = partLayout(sTeil);
    return part ? part->button : -1;
}

// Arranges the window in a fixed order: plan completion, globals, frames, the partShown signal,
// then title and middle frame. Code connected to partShown can therefore already read the new part
// from the globals.
void PartArrangement::arrange(const QString& sTeil)
{
    if (sTeil.size() != 2)
        return;
    // Games left open in a plan become banks; a plan with no game entered stays empty.
    if (sTeil != QLatin1String("TP") && !filters::planIsEmpty())
        TIPPPLAN_Leere_Spiele_Mit_Bank_Füllen();
    g_ANZEIGE_sAktTeil = sTeil;

    const bool gw = sTeil == QLatin1String("GW");
    f_.create->showEvaluationInFront(gw);
    f_.create->setCaption(gw ? QStringLiteral("Auswertung") : QStringLiteral("Tipp-Erstellung"));

    // The whole chain of || is the condition, so any one of the three states selects the first
    // colour value.
    g_FILTERKONTROLLE_nFarbeGelb =
        g_TIPP_logFilterungLäuft || g_TIPP_logSperreAngezeigt || g_TIPP_logTippGesperrt ? 0x80FFFFu : 0xFFFFu;
    g_MAIN_sFensterKZ = sTeil;

    const PartLayout* part = partLayout(sTeil);
    if (part) {
        // Changes for known codes only, while g_MAIN_sFensterKZ above takes any two-character
        // code.
        shown_ = sTeil;
        // The random reduction keeps the simulation area as it is.
        if (sTeil != QLatin1String("ZK"))
            closeSimulation();
        // Panel 0 matches no index, so all three containers are hidden for such parts. Entry 0 of
        // the array is not used, which is why the loop starts at 1.
        for (int i = 1; i <= 3; ++i)
            f_.partContainers[std::size_t(i)]->setVisible(part->panel == i);
        f_.winPanel->setVisible(gw);
        g_MAIN_sFensterTitel = QString::fromUtf16(part->title);
        g_BLOCKFILTER_iProgrammfunktion = part->function;
        g_BLOCKFILTER_iFilterArtNr = part->kind;
        f_.functions->BLOCKFILTER_Programmfunktionen_Beschriften(part->button);
        showBlockArea(part->blockArea, part->planInput);
        setCriterionFrameTitles(sTeil);
        f_.info->showPart(sTeil);
        if (gw) {
            // Lets pending events such as layout and painting run before the evaluation grid is
            // filled.
            QApplication::processEvents();
            f_.winEvaluation->TIPPREIHEN_GridGewinnauswertung_Anzeigen(false);
        }
        if (sTeil == QLatin1String("TP"))
            f_.planGrid->TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
        // Block parts are left out here; PartCommands::functionClicked colours the fixture grid
        // for them after it has displayed the current block.
        if (!part->blockArea)
            f_.fixtureGrid->SPIELPLAN_GridSpielplan_Spielauswahl_Färben(0);
    } else {
        // An unknown code leaves the frames and the title global untouched. The steps below still
        // run, with empty names for view and choice.
        yvMsgBoxText(QStringLiteral("ANZEIGE_Form_Anpassen - ") + sTeil);
    }
    emit partShown(sTeil);
    f_.info->showPlayedCount();

    ANZEIGE_Fenstertitel_Setzen(f_.window, g_MAIN_sFensterTitel);
    f_.info->ANZEIGE_GridImMittelframe_Anzeigen(part ? QString::fromLatin1(part->view) : QString(),
                                                part ? QString::fromLatin1(part->choice) : QString(), false);
    QApplication::processEvents();
}

// The two flags are independent, but no table row sets both. Parts with a container of their own,
// and "GW", pass false for both and so clear the area.
void PartArrangement::showBlockArea(bool logBlockfilter, bool logTippplanEingabe)
{
    f_.blockInputs->setVisible(logBlockfilter);
    f_.blockFrame->setVisible(logBlockfilter);
    f_.info->showFilterBlocksView(logBlockfilter);
    f_.planFrame->setVisible(logTippplanEingabe);
}

void PartArrangement::closeSimulation()
{
    // arrange() comes through here for every known part except "ZK". Without this check
    // showSimulation(false) would show the fixture and INFO frames each time, even where a wide
    // view has hidden them.
    if (f_.simulationFrame->isHidden())
        return;
    showSimulation(false);
}

void PartArrangement::showSimulation(bool logAnzeigen)
{
    // The rows are cleared in both directions: before filling, so that old rows don't mix with the
    // stored ones, and on closing, so that none are left behind.
    f_.simulationGrid->clearShownRows();
    if (logAnzeigen) {
        f_.fixtureFrame->hide();
        f_.info->hide();
        f_.simulationGrid->fillFromStoredRows();
        f_.simulationFrame->show();
        f_.simulationFrame->raise();
        return;
    }
    f_.simulationFrame->hide();
    f_.fixtureFrame->show();
    f_.info->show();
}

// Frame 9 shows the stored rows here, frame 5 only asks for its simulation by signal, and other
// frames do nothing, not even ask.
void PartArrangement::offerSimulation(int iFrame)
{
    if (iFrame != 9 && iFrame != 5)
        return;
    if (yvMsgBoxText(QStringLiteral("Simulation"), vbYesNo) != vbYes)
        return;
    if (iFrame == 5)
        emit sequenceSimulationWanted();
    else
        showSimulation(true);
}

// The panels to move are chosen by the current part code. For a code without a branch the list
// stays empty and only the common frames change.
void PartArrangement::infoWidthChanged(bool logBreit)
{
    QList<QWidget*> partPanel;
    const QString teil = g_MAIN_sFensterKZ;
    if (teil == QLatin1String("TP"))
        partPanel = {f_.planFrame};
    else if (teil == QLatin1String("WQ"))
        partPanel = {f_.partContainers[1]};
    else if (isBlockPart(teil))
        partPanel = {f_.blockInputs, f_.blockFrame};
    else if (teil == QLatin1String("RK"))
        partPanel = {f_.partContainers[2]};
    else if (teil == QLatin1String("ZK"))
        partPanel = {f_.partContainers[3]};
    else if (teil == QLatin1String("GW"))
        partPanel = {f_.winPanel};
    if (logBreit) {
        for (QWidget* w : partPanel)
            w->hide();
        // Covers the containers of the other parts too. The block widgets are not in this list;
        // they are hidden through partPanel when a block part is shown.
        for (QWidget* w : {static_cast<QWidget*>(f_.fixtureFrame), static_cast<QWidget*>(f_.planFrame), f_.partContainers[1],
                           f_.partContainers[2], f_.partContainers[3], static_cast<QWidget*>(f_.winPanel)})
            w->hide();
    } else {
        // Only the current part's panels come back. Showing the whole list from above would put
        // the containers of several parts on the screen at once.
        for (QWidget* w : partPanel)
            w->show();
        f_.fixtureFrame->show();
    }
}

// Disabling a widget in Qt disables its children too, so the containers are enough. The block
// frame, the fixture frame and the win panel are not in the list and keep their state.
void PartArrangement::enableForEditing(bool released)
{
    // Results and the win evaluation stay usable on a locked tip.
    for (QWidget* w : {static_cast<QWidget*>(f_.planFrame), f_.blockInputs, f_.partContainers[1], f_.partContainers[2],
                       f_.partContainers[3], f_.basisMini})
        w->setEnabled(released);
}

void PartArrangement::widenEvaluation(bool logBreit)
{
    // Wide, the panel takes the room of the hidden INFO frame, its right edge staying where it
    // is; the fixture frame left of that room stays clear.
    if (narrowPanels_.isEmpty())
        narrowPanels_ = designGeometry(f_.partPanels);
    // QRect::right() is x + width - 1, hence the + 1 for the true edge. With narrow panels at x
    // 600 and width 300 the edge is 900; an INFO frame at x 400 gives a wide width of 500, and the
    // panel starts at 900 - 500 = 400. Narrow, the width is 300 and the start 600 again. The
    // narrow place is stored once, so the wide one is not mistaken for it.
    const int width = logBreit ? narrowPanels_.right() + 1 - designGeometry(f_.info).x() : narrowPanels_.width();
    f_.info->setVisible(!logBreit);
    f_.partPanels->setGeometry(narrowPanels_.right() + 1 - width, narrowPanels_.y(), width, narrowPanels_.height());
    f_.winPanel->setGeometry(0, 0, width, designGeometry(f_.winPanel).height());
}

void PartArrangement::widenForNotes(bool logBreit)
{
    if (logBreit) {
        // The window places its frames by their design places: the wide frame would be taken
        // as the frame's new place, so its own place is kept for the way back.
        if (!notesPlace_.isValid())
            notesPlace_ = designGeometry(f_.tipFile);
        // The fixture frame keeps its room while hidden: nothing else moves while the notes are open.
        QSizePolicy keep = f_.fixtureFrame->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        f_.fixtureFrame->setSizePolicy(keep);
        f_.fixtureFrame->hide();
        // Only the top and the height change; x and width come from the stored place, so calling
        // this twice gives the same result.
        f_.tipFile->setGeometry(notesPlace_.x(), 0, notesPlace_.width(), widgets::twipsToPixels(7800));
        return;
    }
    f_.fixtureFrame->show();
    // Without a stored place the notes were not widened, and the frame's geometry is left alone.
    if (notesPlace_.isValid()) {
        f_.tipFile->setGeometry(notesPlace_);
        // An invalid rectangle marks the narrow state, so the next widening measures the place
        // afresh.
        notesPlace_ = QRect();
    }
}

} // namespace tipwindow
