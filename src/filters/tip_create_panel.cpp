#include "filters/tip_create_panel.h"

#include "core/main_state.h"
#include "filters/sign_filter.h"
#include "filters/tip_window_state.h"
#include "tipplan/tip_state.h"

#include "widgets/popup_menu.h"
#include "widgets/drop_down_button.h"
#include "widgets/palette.h"

#include <QEvent>
#include <QVBoxLayout>

namespace filters {

namespace {

using widgets::kBlack;
using widgets::kRed;

QString gradient(const QColor& from, const QColor& to)
{
    return QStringLiteral("QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }")
        .arg(from.name(), to.name());
}

} // namespace

TipCreatePanel::TipCreatePanel(QWidget* parent) : widgets::Frame(QStringLiteral("Tipp-Erstellung"), parent)
{
    setObjectName(QStringLiteral("frameTippErstellen"));
    auto* layout = new QVBoxLayout(this);
    lblHinweis = new QLabel(this);
    lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    lblHinweis->setWordWrap(true);
    progBar = new widgets::ProgressBar(this);
    progBar->setObjectName(QStringLiteral("progBar"));
    progBar->setVisible(false);
    cmdTippErstellen = new QPushButton(QStringLiteral("Tippreihen erstellen"), this);
    cmdTippErstellen->setObjectName(QStringLiteral("cmdTippErstellen"));
    cmdTippBearbeiten = new QPushButton(QStringLiteral("Bearbeitung ist gesperrt"), this);
    cmdTippBearbeiten->setObjectName(QStringLiteral("cmdTippBearbeiten"));
    cmdTippBearbeiten->setVisible(false);
    cmdBitteWarten = new QPushButton(QStringLiteral("Bitte warten!"), this);
    cmdBitteWarten->setObjectName(QStringLiteral("cmdBitteWarten"));
    cmdBitteWarten->setVisible(false);
    cmdAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(lblHinweis), static_cast<QWidget*>(progBar), static_cast<QWidget*>(cmdTippErstellen),
                       static_cast<QWidget*>(cmdTippBearbeiten), static_cast<QWidget*>(cmdBitteWarten),
                       static_cast<QWidget*>(cmdAbbrechen)})
        layout->addWidget(w);
    connect(cmdTippErstellen, &QPushButton::clicked, this, &TipCreatePanel::createClicked);
    mnuTippErstellen = new widgets::PopupMenu(cmdTippErstellen);
    mnuTippErstellen->setObjectName(QStringLiteral("mnuTippErstellen"));
    widgets::connectMenuItem(mnuTippErstellen->addAction(QString()), this, [this] { filterFromPartChosen(); });
    widgets::connectMenuItem(mnuTippErstellen->addAction(QStringLiteral("Komplett-Filterung durchführen")), this,
                             [this] { completeRunChosen(); });
    QAction* hint = mnuTippErstellen->addAction(QStringLiteral("Nach jeder Filterung Hinweis einblenden"));
    hint->setCheckable(true);
    connect(hint, &QAction::triggered, this, &TipCreatePanel::hintSwitchChosen);
    connect(mnuTippErstellen, &QMenu::aboutToShow, this, &TipCreatePanel::refreshCreateMenu);
    widgets::addMenuArrow(cmdTippErstellen, mnuTippErstellen);
    refreshCreateMenu();
    connect(cmdTippBearbeiten, &QPushButton::clicked, this, &TipCreatePanel::editClicked);
    installEventFilter(this);
    cmdTippBearbeiten->installEventFilter(this);
    // The cancel button stays usable under the frame lock: it only raises the request the runs poll.
    connect(cmdAbbrechen, &QPushButton::clicked, this, [] { g_TIPP_logAbbruchAngefordert = true; });
}

void TipCreatePanel::refreshCreateMenu()
{
    const QList<QAction*> items = mnuTippErstellen->actions();
    // The plan part and the win evaluation have no stage of their own to start from.
    static const QStringList stages{QStringLiteral("TZ"), QStringLiteral("GT"), QStringLiteral("SQ"), QStringLiteral("DF"),
                                    QStringLiteral("WQ"), QStringLiteral("RK"), QStringLiteral("ZK")};
    const bool fromStage = stages.contains(g_MAIN_sFensterKZ);
    items[0]->setText(QStringLiteral("Filtern ab ") + (fromStage ? g_MAIN_sFensterKZ : QStringLiteral("XXX")) + QStringLiteral("-Filter"));
    items[0]->setVisible(fromStage);
    items[2]->setChecked(g_FILTERUNG_logErfolgMeldung);
}

void TipCreatePanel::setHint(const QString& text, const QColor& colour)
{
    QPalette p = lblHinweis->palette();
    p.setColor(QPalette::WindowText, colour);
    lblHinweis->setPalette(p);
    lblHinweis->setText(text);
    lblHinweis->setVisible(true);
}

bool TipCreatePanel::TIPP_Fensterstatus_Setzen(bool logFreigeben, bool logGeändert)
{
    progBar->setVisible(false);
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
            createPicture_ = kPictureCreate;
            cmdTippErstellen->setText(QStringLiteral("Tippreihen erstellen"));
            cmdTippErstellen->setStyleSheet(gradient(QColor(255, 255, 192), QColor(255, 255, 0)));
            setHint(QStringLiteral("Es wurden Änderun- gen vorgenommen!"), kBlack);
        } else {
            createPicture_ = kPictureComplete;
            cmdTippErstellen->setText(QStringLiteral("Tippreihen vollständig"));
            cmdTippErstellen->setStyleSheet(gradient(QColor(192, 255, 192), QColor(0, 255, 0)));
            setHint(g_TIPP_logTippGeändert ? QStringLiteral("Die Änderungen sind noch nicht gespeich.")
                                           : QStringLiteral("Der Tipp kann jetzt bearbeitet werden"),
                    kBlack);
        }
    } else {
        g_TIPP_logSperreAngezeigt = true;
        lockColour_ = g_TIPP_logTippGesperrt ? QColor(255, 0, 0) : QColor(0, 255, 0);
        cmdTippBearbeiten->setStyleSheet(gradient(g_TIPP_logTippGesperrt ? QColor(255, 192, 192) : QColor(192, 255, 192), lockColour_));
        cmdTippBearbeiten->setVisible(true);
        cmdTippErstellen->setVisible(false);
        FILTERUNG_Erzeugungsstatus_Anzeigen();
    }
    emit stateSet(released);
    return released;
}

void TipCreatePanel::FILTERUNG_Erzeugungsstatus_Anzeigen()
{
    setHint(g_TIPP_nAnzTippsGespielt != 0 ? QStringLiteral("Die Tippreihen sind vollständig erzeugt!")
                                          : QStringLiteral("Es sind noch keine Tippreihen erzeugt!"),
            kBlack);
}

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
    if (watched == cmdTippBearbeiten && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        emit editButtonHovered(event->type() == QEvent::Enter);
    return widgets::Frame::eventFilter(watched, event);
}

void TipCreatePanel::showEditInvitation(bool invite)
{
    cmdTippBearbeiten->setText(invite ? QStringLiteral("Bearbeitung zulassen") : QStringLiteral("Bearbeitung ist gesperrt"));
}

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
