/*
 * Builds the create frame and switches it between locked, released with changes and released
 * complete, and shows a filter run in progress. TIPP_Fensterstatus_Setzen is the centre: it
 * decides from global flags and its two arguments, and resets the hint, the progress bar and the
 * create and edit buttons. Methods that want a different hint or button therefore call it first
 * and make their own settings afterwards. Clicks leave the panel as signals, except for
 * cancelling, which sets a global flag. The controls have fixed places on one page, where the
 * evaluation pair can change places with the create side.
 */
#include "filters/tip_create_panel.h"

#include "core/main_state.h"
#include "filters/sign_filter.h"
#include "filters/tip_window_state.h"
#include "tipplan/tip_state.h"

#include "widgets/popup_menu.h"
#include "widgets/drop_down_button.h"
#include "widgets/control_tags.h"
#include "widgets/palette.h"
#include "widgets/twips.h"

#include <QEvent>
#include <QVBoxLayout>

namespace filters {

namespace {

using widgets::kBlack;
using widgets::kRed;

// Left edges (twips) of the pair in front and of the pair waiting beyond the frame's right
// edge: the buttons in front start at the frame's edge, so that the narrow frame shows them
// whole.
constexpr int kFrontLeft = 15;
// Parked controls are moved aside, not hidden, so this has to lie beyond the visible part of the
// page. It also has to clear the controls in front: the buttons end at 15 + 1680 = 1695 and the
// hint at 15 + 1760 = 1775.
constexpr int kParkedLeft = 2060;

// The create button's caption is centred in the room its menu arrow leaves on the right.
const QString kArrowRoom = QStringLiteral("QPushButton { padding-right: 18px; } ");

// The gradient applies only under the mouse. A new style sheet replaces the old one whole, so
// callers for the create button must put kArrowRoom in front again or its caption loses the room
// for the arrow.
QString gradient(const QColor& from, const QColor& to)
{
    return QStringLiteral("QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }")
        .arg(from.name(), to.name());
}

} // namespace

TipCreatePanel::TipCreatePanel(QWidget* parent) : widgets::Frame(QStringLiteral("Tipp-Erstellung"), parent)
{
    setObjectName(QStringLiteral("frameTippErstellen"));
    // Has to come first: the connections, the menu and the fonts below use the controls created
    // there.
    buildPage();
    connect(cmdTippErstellen, &QPushButton::clicked, this, &TipCreatePanel::createClicked);
    mnuTippErstellen = new widgets::PopupMenu(cmdTippErstellen);
    mnuTippErstellen->setObjectName(QStringLiteral("mnuTippErstellen"));
    // refreshCreateMenu finds the actions by position, 0 to 2, so an action inserted among them
    // would shift its texts and tick. This one starts without text because refreshCreateMenu
    // writes it.
    widgets::connectMenuItem(mnuTippErstellen->addAction(QString()), this, [this] { filterFromPartChosen(); });
    widgets::connectMenuItem(mnuTippErstellen->addAction(QStringLiteral("Komplett-Filterung durchführen")), this,
                             [this] { completeRunChosen(); });
    QAction* hint = mnuTippErstellen->addAction(QStringLiteral("Nach jeder Filterung Hinweis einblenden"));
    hint->setCheckable(true);
    widgets::connectMenuItem(hint, this, [this] { emit hintSwitchChosen(); });
    // The item text and the tick depend on globals that can change without the panel being told,
    // so they are read again before each opening.
    connect(mnuTippErstellen, &QMenu::aboutToShow, this, &TipCreatePanel::refreshCreateMenu);
    widgets::addMenuArrow(cmdTippErstellen, mnuTippErstellen);
    cmdTippErstellen->setStyleSheet(kArrowRoom);
    refreshCreateMenu();
    connect(cmdTippBearbeiten, &QPushButton::clicked, this, &TipCreatePanel::editClicked);
    // Both objects report to eventFilter: the frame for its double clicks, the edit button for the
    // mouse entering and leaving.
    installEventFilter(this);
    cmdTippBearbeiten->installEventFilter(this);
    // The cancel button stays usable under the frame lock: it only raises the request the runs poll.
    connect(cmdAbbrechen, &QPushButton::clicked, this, [] { g_TIPP_logAbbruchAngefordert = true; });
    // The frame is only 1440 twips high: its controls, the create menu among them, take a smaller font.
    QFont small = page_->font();
    small.setPointSizeF(small.pointSizeF() * 0.7);
    page_->setFont(small);
    // A control with a font of its own would not follow the page's, so each one is set directly.
    // The loop reaches only what is on the page by now, not the controls that
    // addEvaluationControls brings later.
    for (QWidget* w : page_->findChildren<QWidget*>())
        w->setFont(small);
    widgets::setTag(cmdTippErstellen, QStringLiteral("0,Tippreihen erstellen: Tipp-Plan, Basis und alle Filter anwenden"));
}

// The controls stand at fixed places (twips) on a page of their own.
void TipCreatePanel::buildPage()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    page_ = new QWidget(this);
    page_->setObjectName(QStringLiteral("picTippErstellen"));
    layout->addWidget(page_);
    // Not "Tipp läuft..." at first: the label stays empty until the tip's state is known.
    lblHinweis = new QLabel(page_);
    lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    lblHinweis->setWordWrap(true);
    cmdTippErstellen = new QPushButton(QStringLiteral("Tippreihen erstellen"), page_);
    cmdTippErstellen->setObjectName(QStringLiteral("cmdTippErstellen"));
    cmdTippBearbeiten = new QPushButton(QStringLiteral("Bearbeitung ist gesperrt"), page_);
    cmdTippBearbeiten->setObjectName(QStringLiteral("cmdTippBearbeiten"));
    // Hidden explicitly, because a child created before its parent is shown would otherwise appear
    // together with it.
    cmdTippBearbeiten->setVisible(false);
    cmdBitteWarten = new QPushButton(QStringLiteral("Bitte warten!"), page_);
    cmdBitteWarten->setObjectName(QStringLiteral("cmdBitteWarten"));
    cmdBitteWarten->setVisible(false);
    cmdAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), page_);
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen->setVisible(false);
    progBar = new widgets::ProgressBar(page_);
    progBar->setObjectName(QStringLiteral("progBar"));
    progBar->setVisible(false);
    widgets::placeTwips(lblHinweis, kFrontLeft, 0, 1760, 450);
    // The four buttons cover the same rectangle, so visibility decides which one can be seen and
    // clicked. If two are visible, the one created later lies on top, for example the edit button
    // over the create button.
    for (QWidget* w : {cmdTippErstellen, cmdTippBearbeiten, cmdBitteWarten, cmdAbbrechen})
        widgets::placeTwips(w, kFrontLeft, 480, 1680, 480);
    widgets::placeTwips(progBar, kFrontLeft, 990, 1680, 120);
}

// Takes over two controls made elsewhere: the page becomes their parent and deletes them with
// itself. They start parked until showEvaluationInFront(true) brings them forward.
void TipCreatePanel::addEvaluationControls(QWidget* automaticSwitch, QWidget* evaluateButton)
{
    for (QWidget* w : {automaticSwitch, evaluateButton}) {
        // A control not hidden on purpose shows with the page.
        const bool hidden = w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden();
        // setParent() hides a widget even if it was visible. The flag is therefore read before
        // this call, and on a page already on screen the control needs a show() of its own.
        w->setParent(page_);
        if (!hidden && page_->isVisible())
            w->show();
        evaluationControls_.append(w);
    }
    widgets::placeTwips(automaticSwitch, kParkedLeft, 0, 1680, 400);
    widgets::placeTwips(evaluateButton, kParkedLeft, 480, 1680, 480);
}

// Changes only the left edges. Heights and visibility stay, so a button hidden by the current
// state is still hidden when its side returns. The progress bar is not moved and keeps its place
// in both arrangements.
void TipCreatePanel::showEvaluationInFront(bool evaluation)
{
    const auto moveTo = [](QWidget* w, int leftTwips) { w->move(widgets::twipsToPixels(leftTwips), w->y()); };
    moveTo(lblHinweis, evaluation ? kParkedLeft : kFrontLeft);
    for (QWidget* w : {cmdTippErstellen, cmdTippBearbeiten, cmdBitteWarten, cmdAbbrechen})
        moveTo(w, evaluation ? kParkedLeft : kFrontLeft);
    for (QWidget* w : evaluationControls_)
        moveTo(w, evaluation ? kFrontLeft : kParkedLeft);
}

void TipCreatePanel::refreshCreateMenu()
{
    const QList<QAction*> items = mnuTippErstellen->actions();
    // The plan part and the win evaluation have no stage of their own to start from.
    static const QStringList stages{QStringLiteral("TZ"), QStringLiteral("GT"), QStringLiteral("SQ"), QStringLiteral("DF"),
                                    QStringLiteral("WQ"), QStringLiteral("RK"), QStringLiteral("ZK")};
    // With g_MAIN_sFensterKZ at "TZ" the item reads "Filtern ab TZ-Filter". For a part not in the
    // list it gets the placeholder XXX and is hidden.
    const bool fromStage = stages.contains(g_MAIN_sFensterKZ);
    items[0]->setText(QStringLiteral("Filtern ab ") + (fromStage ? g_MAIN_sFensterKZ : QStringLiteral("XXX")) + QStringLiteral("-Filter"));
    items[0]->setVisible(fromStage);
    // A click flips the tick of a checkable action by itself; here it is brought back in line with
    // the global switch, which is what counts.
    items[2]->setChecked(g_FILTERUNG_logErfolgMeldung);
}

void TipCreatePanel::showHintColour(const QColor& colour)
{
    QPalette p = lblHinweis->palette();
    p.setColor(QPalette::WindowText, colour);
    lblHinweis->setPalette(p);
}

void TipCreatePanel::setHint(const QString& text, const QColor& colour)
{
    showHintColour(colour);
    showHintText(text);
    lblHinweis->setVisible(true);
}

// With g_TIPP_logTippGesperrt set the tip is not released, whatever the arguments say. Otherwise
// logFreigeben or g_TIPP_logBearbeitungSofortFreigeben is enough. logGeändert matters only for a
// released tip: (true, false) shows it as complete, (true, true) asks for rows to be created, and
// (false, true) without immediate release shows the lock.
bool TipCreatePanel::TIPP_Fensterstatus_Setzen(bool logFreigeben, bool logGeändert)
{
    progBar->setVisible(false);
    // Puts the present text back in order to turn it black after a run's red and to make the label
    // visible. The branches below then replace the text.
    setHint(lblHinweis->text(), kBlack);
    bool released = false, changed = false;
    if (!g_TIPP_logTippGesperrt) {
        changed = logGeändert;
        released = g_TIPP_logBearbeitungSofortFreigeben || logFreigeben;
    }
    if (released) {
        g_TIPP_logSperreAngezeigt = false;
        cmdTippBearbeiten->setVisible(false);
        cmdTippErstellen->setVisible(true);
        if (changed) {
            // rowsMustBeCreated() reads this number and not the caption, so the two have to change
            // together.
            createPicture_ = kPictureCreate;
            cmdTippErstellen->setText(QStringLiteral("Tippreihen erstellen"));
            cmdTippErstellen->setStyleSheet(kArrowRoom + gradient(QColor(255, 255, 192), QColor(255, 255, 0)));
            setHint(QStringLiteral("Es wurden Änderun- gen vorgenommen!"), kBlack);
        } else {
            createPicture_ = kPictureComplete;
            cmdTippErstellen->setText(QStringLiteral("Tippreihen vollständig"));
            cmdTippErstellen->setStyleSheet(kArrowRoom + gradient(QColor(192, 255, 192), QColor(0, 255, 0)));
            // Complete rows and a saved tip are separate matters: logGeändert is false here, yet
            // g_TIPP_logTippGeändert can still report changes that wait to be saved.
            setHint(g_TIPP_logTippGeändert ? QStringLiteral("Die Änderungen sind noch nicht gespeich.")
                                           : QStringLiteral("Der Tipp kann jetzt bearbeitet werden"),
                    kBlack);
        }
    } else {
        // createPicture_ is not touched in this branch, so rowsMustBeCreated() keeps the answer it
        // gave before the lock was shown.
        g_TIPP_logSperreAngezeigt = true;
        lockColour_ = g_TIPP_logTippGesperrt ? QColor(255, 0, 0) : QColor(0, 255, 0);
        cmdTippBearbeiten->setStyleSheet(gradient(g_TIPP_logTippGesperrt ? QColor(255, 192, 192) : QColor(192, 255, 192), lockColour_));
        cmdTippBearbeiten->setVisible(true);
        cmdTippErstellen->setVisible(false);
        FILTERUNG_Erzeugungsstatus_Anzeigen();
    }
    // Sent last, so that a receiver asking the panel already finds the new state. It goes out on
    // each call, also when nothing has changed.
    emit stateSet(released);
    return released;
}

// Lifts only g_TIPP_logBearbeitungGesperrt. If g_TIPP_logTippGesperrt is set, the call below still
// shows the locked state.
void TipCreatePanel::releaseStoredTip()
{
    // Lifted before the state is shown: the window offers what an open tip offers (the
    // prognosis transfer of the plan part among it) by the lock.
    g_TIPP_logBearbeitungGesperrt = false;
    TIPP_Fensterstatus_Setzen(true, false);
}

void TipCreatePanel::FILTERUNG_Erzeugungsstatus_Anzeigen()
{
    setHint(g_TIPP_nAnzTippsGespielt != 0 ? QStringLiteral("Die Tippreihen sind vollständig erzeugt!")
                                          : QStringLiteral("Es sind noch keine Tippreihen erzeugt!"),
            kBlack);
}

// The end of a run counts as released without changes, so an unlocked tip then shows its rows as
// complete. At the start only the hint and two buttons change; the state is left alone until the
// run is over.
void TipCreatePanel::FILTERUNG_Filterlauf_Anzeigen(bool logLäuft)
{
    if (logLäuft) {
        setHint(QStringLiteral("Die Filterung wird durchgeführt!"), kRed);
        cmdTippErstellen->setVisible(false);
        cmdBitteWarten->setVisible(true);
        return;
    }
    TIPP_Fensterstatus_Setzen(true, false);
    cmdTippErstellen->setVisible(true);
    cmdBitteWarten->setVisible(false);
}

void TipCreatePanel::FILTERUNG_Hinweis_Setzen(bool logWarten, const QString& sHinweis)
{
    TIPP_Fensterstatus_Setzen(true, true);
    // Has to follow the state call, which writes a hint of its own and would overwrite this one.
    // The same holds for the visibility of the create button below.
    setHint(sHinweis, kBlack);
    cmdTippErstellen->setVisible(!logWarten);
    cmdBitteWarten->setVisible(logWarten);
}

bool TipCreatePanel::eventFilter(QObject* watched, QEvent* event)
{
    // The frame swallows its double clicks: they stand for a run from the start.
    if (watched == this && event->type() == QEvent::MouseButtonDblClick) {
        emit frameDoubleClicked();
        return true;
    }
    // Enter and Leave are only reported, not consumed: the event goes on to the base class.
    if (watched == cmdTippBearbeiten && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        emit editButtonHovered(event->type() == QEvent::Enter);
    return widgets::Frame::eventFilter(watched, event);
}

// Changes the caption only; the lock flags stay as they are until the click is acted upon.
void TipCreatePanel::showEditInvitation(bool invite)
{
    cmdTippBearbeiten->setText(invite ? QStringLiteral("Bearbeitung zulassen") : QStringLiteral("Bearbeitung ist gesperrt"));
}

// Swaps the create button for the cancel button and leaves hint, colours and state alone, unlike
// FILTERUNG_Filterlauf_Anzeigen. It does not clear g_TIPP_logAbbruchAngefordert, so showing the
// cancel button does not withdraw an earlier request.
void TipCreatePanel::FILTERUNG_Abbruchschalter_Anzeigen(bool logLäuft)
{
    cmdTippErstellen->setVisible(!logLäuft);
    cmdBitteWarten->setVisible(false);
    cmdAbbrechen->setVisible(logLäuft);
}

void TipCreatePanel::FILTERUNG_Reduktionsschalter_Anzeigen(bool logLäuft)
{
    FILTERUNG_Abbruchschalter_Anzeigen(logLäuft);
}

} // namespace filters
