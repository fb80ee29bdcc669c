/*
 * Runs the dialog in which the current bet type's user settings are edited. The first show reads
 * the settings file into lastRead_, hands that record to four panels and keeps a snapshot of the
 * inputs in inputState_. Saving lays the panels' values over a copy of lastRead_, writes the
 * result and takes a new snapshot. Closing compares the inputs with the snapshot and asks if they
 * differ; closing_ marks that this question is settled, so it must be set before close() is
 * called.
 */
#include "shell/frm3wettartuser.h"

#include "core/bettype_values.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "core/window_placement.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "shell/bettype_user_header.h"
#include "shell/bettype_user_settings_frame.h"
#include "shell/program_settings.h"
#include "shell/recent_files_frames.h"
#include "shell/settings_controls.h"
#include "shell/window_registry.h"
#include "widgets/control_tags.h"
#include "widgets/screen_fit.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kUserFrage = QStringLiteral("Sollen die Eingaben/Änderungen gespeichert werden?");
const QString kUserFrageTitel = QStringLiteral("Speicherungsabfrage");

} // namespace

// buildUi() has to come first: header_ is null until then, and the tagging and hint helpers work
// on the controls it creates.
frm3WettartUser::frm3WettartUser(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3WettartUser"));
    buildUi();
    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    header_->showMarks();
    widgets::tagControlsFromCaptions(this);
    widgets::showCheckBoxHintsOnHover(this);
}

void frm3WettartUser::buildUi()
{
    // The panels go into an inner widget that scrolls, while the buttons are laid out outside it
    // and stay in view on a small screen.
    auto* inhalt = new QWidget(this);
    inhalt->setObjectName(QStringLiteral("picInhalt"));
    auto* haupt = new QVBoxLayout(inhalt);
    header_ = new shell::BetTypeUserHeader(inhalt);
    haupt->addWidget(header_);
    settings_ = new shell::BetTypeUserSettingsFrame(inhalt);
    haupt->addWidget(settings_);
    fixtureLists_ = new shell::RecentFixtureListsFrame(inhalt);
    haupt->addWidget(fixtureLists_);
    tipHistory_ = new shell::TipHistoryFrame(inhalt);
    haupt->addWidget(tipHistory_);

    auto* aussen = widgets::scrollingContent(this, inhalt);
    auto* knoepfe = new QHBoxLayout;
    aussen->addLayout(knoepfe);
    // Adds the button to the row at once, so the order of the calls below is the order on the
    // screen.
    auto makeButton = [this, knoepfe](const char* name, const QString& text, const char* tip) {
        auto* b = shell::settingsui::button(this, QString::fromUtf8(name), text);
        shell::settingsui::hint(b, tip);
        knoepfe->addWidget(b);
        return b;
    };
    // "Standard- werte": the design's label beside a picture button broke the word; this button carries it whole.
    auto* cmdStandard = makeButton("cmdStandard", QStringLiteral("Standardwerte"), "Standardwerte werden eingesetzt");
    auto* cmdUserSpeichern = makeButton("cmdUserSpeichern", QStringLiteral("User-Daten speichern"),
                                        "Speichern der Anwenderbezogenen Einstellungen für diese Wettart");
    auto* cmdTippscheinParameter = makeButton("cmdTippscheinParameter", QStringLiteral("Einstellungen Tippscheindruck"),
                                              "Wechsel zu den Tippschein-Druckparametern");
    auto* cmdTipphistorieLöschen = makeButton("cmdTipphistorieLöschen", QStringLiteral("Tipp-Historie löschen"), "Die gesamte Tipp-Historie löschen");
    auto* cmdBeenden = makeButton("cmdBeenden", QStringLiteral("Schli&eßen"), "Programm beenden - Rückkehr ins Menü");
    // Leads on to the slip parameters only where that window exists: closing the settings
    // for a window that cannot open would leave the user nowhere.
    cmdTippscheinParameter->setEnabled(g_WETTART_logTippscheindruck && windowExists(QStringLiteral("frm3Scheinparameter")));

    connect(cmdTipphistorieLöschen, &QPushButton::clicked, tipHistory_, &shell::TipHistoryFrame::clearHistory);
    // A "No" leaves the inputs and the snapshot as they are, so closing the window later asks
    // about the same edits again.
    connect(cmdUserSpeichern, &QPushButton::clicked, this, [this] {
        if (yvMsgBoxText(kUserFrage, vbYesNo, kUserFrageTitel) == vbYes)
            WETTARTUSER_UserIni_Schreiben();
    });
    connect(cmdStandard, &QPushButton::clicked, this, [this] {
        if (yvMsgBoxText(QStringLiteral("Sollen die Standard-Einstellungen eingesetzt werden?"), vbYesNo | vbDefaultButton2,
                         QStringLiteral("Zurücksetzen auf die Standardwerte")) != vbYes)
            return;
        // The recent fixture lists and tips are the user's history, not settings: they stay.
        bettypes::Settings s = bettypes::defaults();
        // This fills the panels only. Nothing is written, and lastRead_ and inputState_ keep their
        // values, so defaults that differ from the snapshot count as unsaved input until they are
        // stored.
        showSettings(s, false);
    });
    connect(cmdBeenden, &QPushButton::clicked, this, &frm3WettartUser::closeAsked);
    // The question comes first: after a "Cancel" this window stays and the slip parameters are not
    // opened.
    connect(cmdTippscheinParameter, &QPushButton::clicked, this, [this] {
        if (closeAsked())
            openRegisteredWindow(QStringLiteral("frm3Scheinparameter"));
    });

    // The size hint is complete only now that the panels are in place. The margin covers the frame
    // and the button row: a hint of 800 x 600 asks for 840 x 680.
    resize(widgets::sizeOnScreen(this, inhalt->sizeHint() + QSize(40, 80)));
}

bool frm3WettartUser::closeAsked()
{
    if (!WETTARTUSER_FUNC_logSpeicherungsabfrage())
        return false;
    // Set before close(), because closeEvent() would otherwise put the same question a second
    // time.
    closing_ = true;
    close();
    return true;
}

void frm3WettartUser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A later show, for instance after hiding, must not read the file again, as that would replace
    // edits still in the fields.
    if (activated_)
        return;
    activated_ = true;
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Anwenderdaten ") + YV_FUNC_sDateiname(g_WETTART_sUserIni);
    g_MAIN_sFensterKZ = QStringLiteral("WA");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel, false);
    header_->showBetType();
    settings_->showFileName();
    WETTARTUSER_UserIni_Einlesen();
    // Reading may have found no file and scheduled the close; the focus is set only if the window
    // stays.
    if (!closing_)
        settings_->chkTippplanVorschlagNeuanlageWettart()->setFocus();
}

void frm3WettartUser::WETTARTUSER_UserIni_Einlesen()
{
    // A missing file is set up with every default; the window has nothing to edit then. It
    // closes once it is on the screen: closed while it is being shown, its modal state would
    // stay on and the main window would take no click or key any more.
    if (bettypes::createMissing()) {
        // On the first show inputState_ is still empty here, so without this flag the queued close
        // could ask about edits nobody made.
        closing_ = true;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // Stored before the panels are filled, since showSettings() passes lastRead_ on to the
    // settings panel beside the values to show.
    lastRead_ = bettypes::read();
    showSettings(lastRead_, true);
    // Taken after the panels are filled; an earlier snapshot would make the loaded values look
    // like edits.
    inputState_ = YV_FUNC_sEingabenStand(this);
}

// With logMitListen false the tip history is left untouched, and the fixture-list panel receives
// the flag to decide for itself.
void frm3WettartUser::showSettings(const bettypes::Settings& s, bool logMitListen)
{
    if (logMitListen)
        tipHistory_->showSettings(s);
    fixtureLists_->showSettings(s, logMitListen);
    header_->showMaxClipboardTips(s.maxClipboardTips);
    settings_->showSettings(s, lastRead_);
}

bettypes::Settings frm3WettartUser::collectSettings() const
{
    // Starting from the last record keeps the values of fields that no panel overwrites; a blank
    // record would lose them on saving.
    bettypes::Settings s = lastRead_;
    tipHistory_->collectInto(s);
    fixtureLists_->collectInto(s);
    s.maxClipboardTips = header_->maxClipboardTips();
    settings_->collectInto(s);
    return s;
}

void frm3WettartUser::WETTARTUSER_UserIni_Schreiben()
{
    const bettypes::Settings s = collectSettings();
    // The base for the next collectSettings() moves on only when the write reports success.
    if (bettypes::write(s))
        lastRead_ = s;
    inputState_ = YV_FUNC_sEingabenStand(this);
    USER_Bevorzugte_Einstellungen_Einlesen();
}

bool frm3WettartUser::WETTARTUSER_FUNC_logSpeicherungsabfrage()
{
    // States are compared, not edit events: a field changed and then set back to its old value
    // raises no question.
    if (YV_FUNC_sEingabenStand(this) == inputState_)
        return true;
    const int iAntwort = yvMsgBoxText(kUserFrage, vbYesNoCancel, kUserFrageTitel);
    // "Cancel" is the one answer that keeps the window open; "No" falls through to true and drops
    // the edits.
    if (iAntwort == vbCancel)
        return false;
    if (iAntwort == vbYes)
        WETTARTUSER_UserIni_Schreiben();
    return true;
}

void frm3WettartUser::closeEvent(QCloseEvent* event)
{
    // The close box goes through the same question as the close button (nothing is lost).
    if (!closing_ && !WETTARTUSER_FUNC_logSpeicherungsabfrage()) {
        event->ignore();
        return;
    }
    // Stays set from here on, so a further close event passes without a question.
    closing_ = true;
    QDialog::closeEvent(event);
}
