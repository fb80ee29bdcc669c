#include "fixturewindow/list_life_cycle.h"

#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/utilities.h"
#include "core/window_titles.h"
#include "core/control_hints.h"
#include "fixtures/archive_roles.h"
#include "fixtures/data_service.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/frm3spielplananlegenneu.h"
#include "fixtures/list_publishing.h"
#include "fixtures/prediction_state.h"
#include "fixturewindow/archive_commands.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixturewindow/grid_columns.h"
#include "fixturewindow/match_grids_panel.h"
#include "fixturewindow/kickoff_schedule.h"
#include "fixturewindow/list_command_bar.h"
#include "fixturewindow/stakes_frame.h"
#include "fixturewindow/tip_transfer_frame.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "predictions/prediction_input_grids.h"
#include "predictions/prediction_tables.h"
#include "widgets/data_grid.h"
#include "widgets/held_keys.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace fixturewindow {

namespace {
std::function<void()>& tipWindowOpener()
{
    static std::function<void()> opener;
    return opener;
}
} // namespace

void setTipWindowOpener(std::function<void()> opener) { tipWindowOpener() = std::move(opener); }

void storePredictionInputs(const QString& path, const predictions::PredictionInputGrids& grids, const QString& kracher,
                           const QString& bombe)
{
    std::vector<PrognosisInputRow> inputs;
    const auto column = [&inputs](widgets::DataGrid* grid, const widgets::ColumnKey& key, const QString& iniKey) {
        PrognosisInputRow r{iniKey, {}};
        for (int i = 1; i <= 15; ++i)
            r.rows[i] = grid->cellText(i, key);
        inputs.push_back(r);
    };
    PrognosisInputRow tendencies{QStringLiteral("Amtliche Tendenzen"), {}};
    widgets::DataGrid* t = grids.tendencyGrid();
    for (int i = 1; i <= 15; ++i)
        tendencies.rows[i] = t->cellText(i, columns::kTDZ1) + u'-' + t->cellText(i, columns::kTDZ0) + u'-' + t->cellText(i, columns::kTDZ2);
    inputs.push_back(tendencies);
    for (int o : {1, 0, 2})
        column(grids.percentGrid(), widgets::ColumnKey::numbered(u"PRZ", o), QStringLiteral("Prozentwerte ") + QString::number(o));
    for (int o : {1, 0, 2})
        column(grids.oddsGrid(), widgets::ColumnKey::numbered(u"QUO", o), QStringLiteral("Festquoten ") + QString::number(o));
    SPIELPLAN_Prognoseeingaben_Schreiben(path, inputs, kracher, bombe);
}

InfoGame infoGameOf(int g, const MatchGridsPanel& games, const predictions::PredictionInputGrids& grids)
{
    InfoGame game{games.handicap(g), games.homeTeam(g), games.awayTeam(g), grids.oddsGrid()->cellText(g, columns::kQUO1)};
    // Odds of 3,00 show as the even split 34/33/33: only other percentages are a prognosis.
    std::vector<double> shares;
    for (int o : {1, 0, 2})
        if (const QString t = grids.percentGrid()->cellText(g, widgets::ColumnKey::numbered(u"PRZ", o)).trimmed(); !t.isEmpty())
            shares.push_back(core::Val(t));
    game.percentages =
        shares.size() == 3 && *std::max_element(shares.begin(), shares.end()) - *std::min_element(shares.begin(), shares.end()) > 1;
    return game;
}

ListLifeCycle::ListLifeCycle(const State& state, Parts parts, QObject* parent)
    : QObject(parent), s_(state), p_(std::move(parts))
{
    archiveHintPending_ = INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan anzeigen"), QStringLiteral("1"),
                                              g_MAIN_sProgrammIni) == u"1";
    wire();
}

void ListLifeCycle::wire()
{
    ListCommandBar* bar = p_.bar;
    connect(bar, &ListCommandBar::viewChosen, this, [this](int i) { switchView(i); });
    connect(bar, &ListCommandBar::openChosen, this, [this] { open(); });
    connect(bar, &ListCommandBar::archiveStepChosen, this, [this](int i) { stepArchive(i); });
    connect(bar, &ListCommandBar::downloadChosen, this, [this](int i) { download(i); });
    connect(bar, &ListCommandBar::newChosen, this, [this] { newList(); });
    connect(bar, &ListCommandBar::saveChosen, this, [this](int i) { saveMenu(i); });
    connect(bar, &ListCommandBar::deleteChosen, this, [this] { deleteList(); });
    connect(bar, &ListCommandBar::assignmentChosen, this, [this](int i) { assign(i); });
    connect(bar, &ListCommandBar::transferChosen, this, [this] { transfer(); });
    connect(bar, &ListCommandBar::tipWindowChosen, this, [this] { toTipWindow(); });
    connect(bar, &ListCommandBar::closeChosen, this, [this] { closeAsked(); });
}

void ListLifeCycle::activate()
{
    QDialog* w = p_.window;
    g_MAIN_sFormName = w->objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Spielplan und Prognosen");
    g_MAIN_sFensterKZ = QStringLiteral("SX");
    ANZEIGE_Fenstertitel_Setzen(w, g_MAIN_sFensterTitel);
    s_.filling = true;
    if (g_SPIELPLAN_iAnsicht < 1 || g_SPIELPLAN_iAnsicht > 4) {
        g_SPIELPLAN_iAnsicht = 4;
        showNewListDialog();
        return;
    }
    activateFromPath();
}

// The new-list dialog records the list it creates under the view; the window then shows
// the list of the view.
void ListLifeCycle::showNewListDialog()
{
    QDialog* owner = p_.window;
    // Asked for while the window is being shown, the dialog opens once the window is on the
    // screen: opened before it, it would come up beneath the window.
    if (owner->isVisible() && (!owner->windowHandle() || !owner->windowHandle()->isVisible())) {
        QTimer::singleShot(0, this, [this] {
            if (p_.window->isVisible())
                showNewListDialog();
        });
        return;
    }
    auto* dlg = new frm3SpielplanAnlegenNeu(owner, p_.eventId());
    // The dialog still runs its own handler when it finishes: the window goes on afterwards.
    // The dialog goes only then: keys typed into it after its last click, read meanwhile, go on
    // in the window.
    // Keys typed for a new list before the window has read and shown it wait for its first
    // pairing, which takes the keyboard only then.
    connect(dlg, &QDialog::finished, this, [this, dlg](int result) {
        listCreated_ = result == QDialog::Accepted;
        auto typedAhead = listCreated_ ? std::make_shared<widgets::KeysHeldForWindow>(p_.window) : nullptr;
        QMetaObject::invokeMethod(
            this,
            [this, dlg, typedAhead]() mutable {
                activate();
                typedAhead.reset();
                dlg->deleteLater();
            },
            Qt::QueuedConnection);
    });
    widgets::openWindow(dlg, owner);
}

void ListLifeCycle::activateFromPath()
{
    const bool created = std::exchange(listCreated_, false);
    int& view = g_SPIELPLAN_iAnsicht;
    QString& path = s_.path;
    QString& file = s_.file;
    path = pathOfView(view);
    file = platform::fileNameOf(path);
    if (!loadList(path)) {
        path.clear(), file.clear();
    } else {
        SPIELPLAN_Anpfiffzeiten_Vervollständigen(path);
        if (fixtures::oddsLevelsDamaged(fixtures::storedOddsLevels(path)))
            yvMsgBoxText(QStringLiteral("Das gespeicherte Quotenniveau des Spielplans ") + file +
                             QStringLiteral(" ist keine der Klassen 0 bis 7.\r\nEs gilt als unbekannt, bis [Errechnung Quotenniveau] es "
                                            "aus dem Archiv neu errechnet."),
                         vbOKOnly | vbExclamation, QStringLiteral("Quotenniveau: ") + file);
    }
    if (!path.isEmpty())
        SPIELPLAN_Prognosedatum_Angleichen(view);
    p_.showList();

    p_.showKind(kindText(view).remove(u'\''));
    p_.bar->showFileName(file);
    if (!file.isEmpty() && !sameEvent(eventIdFromFileName(file), p_.eventId())) {
        const QString text = QStringLiteral("Die im Spielplan gespeicherte Veranstaltung ") + p_.eventId().trimmed() +
                             QStringLiteral(" passt nicht zum Dateinamen des Spielplans.\r\n"
                                            "Kelvora kann diesen Spielplan nicht benützen. Soll er gelöscht werden?");
        if (yvMsgBoxText(text, vbYesNo | vbDefaultButton2, QStringLiteral("Ungültiger Spielplan: ") + file) != vbYes) {
            yvMsgBoxText(QStringLiteral("Berichtigen Sie diesen Spielplan manuell oder entfernen ihn\r\naus dem Spielplanarchiv: \\SPIELPLAN\\") +
                             g_WETTART_sWettartKZ + QStringLiteral("\r\n"),
                         vbOKOnly, QStringLiteral("Abbruch wegen ") + file);
            closeLater();
            return;
        }
        SPIELPLAN_Aktualitätspfad_Speichern(view, QString());
        platform::removeFile(path);
        path.clear();
        file.clear();
        // The deleted file's content is no list any more: the window closes below.
        clearList();
        p_.showList();
    }
    if (view == 4 && !path.isEmpty()) {
        for (int j = 1; j <= 3; ++j)
            if (SPIELPLAN_FUNC_sAktualitätspfad(j) == path) {
                view = j;
                break;
            }
    }
    std::array<bool, 4> assigned{};
    for (int j = 1; j <= 3; ++j)
        assigned[std::size_t(j)] = !SPIELPLAN_FUNC_sAktualitätspfad(j).isEmpty();
    p_.bar->showViews(view, assigned);
    for (int k = 1, v = 1; k <= 3; ++k, ++v) {
        if (v == view)
            ++v;
        otherKinds_[std::size_t(k)] = v;
    }
    p_.bar->showAssignments(p_.eventId(), otherKinds_);
    p_.bar->showSingleDownload(view);
    if (QString(p_.eventId()).remove(u'/').trimmed().isEmpty()) {
        closeLater();
        return;
    }
    s_.filling = false;
    s_.prognosisShot = prognosisSnapshot();
    p_.showPrognosisType();
    p_.showPrognosis(fixtures::storedListPrognosis(path));
    // Taken after the shown type's evaluation, whose derived values (the fair percentages of
    // the odds) are no change of the user's.
    recordStored();
    SPIELPLAN_Archivinformation_Anzeigen(archiveHintPending_);
    showStoredMessage();
    // A new list is typed from its first pairing on, at once: after the boxes above, which
    // give what was typed into them back to the window's focus.
    if (created)
        p_.focusFirstPairing();
}

// A message stored in the list is shown at every activation until the user deletes it.
void ListLifeCycle::showStoredMessage()
{
    if (g_SPIELPLAN_sInfoTitel.isEmpty())
        return;
    const QString text = infoTextForDisplay(g_SPIELPLAN_sInfoText) + QStringLiteral("\r\n\r\nSoll die Nachricht gelöscht werden?");
    if (yvMsgBoxText(text, vbYesNo | vbDefaultButton2 | vbQuestion, g_SPIELPLAN_sInfoTitel) != vbYes)
        return;
    if (!s_.path.isEmpty()) {
        IniWriteBatch batch;
        iniDeleteKey(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Titel"), s_.path);
        iniDeleteKey(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Text"), s_.path);
    }
    g_SPIELPLAN_sInfoTitel.clear();
    g_SPIELPLAN_sInfoText.clear();
}

void ListLifeCycle::closeLater()
{
    closing_ = true;
    QDialog* w = p_.window;
    QMetaObject::invokeMethod(w, [w] { w->done(QDialog::Accepted); }, Qt::QueuedConnection);
}

bool ListLifeCycle::mayClose()
{
    // Escape and the title-bar close ask like the close button, so that no change is lost unasked.
    if (closing_ || p_.eventId().trimmed().isEmpty())
        return true;
    return askToSave(Asking::Leaving);
}

bool ListLifeCycle::save(const QString& path, QString& prognosisShot)
{
    const fixtures::ListPrognosis choice = p_.shownPrognosis();
    if (!saveList(path, g_SPIELPLAN_iAnsicht, prognosisShot, &choice))
        return false;
    p_.storeInputs(path);
    return true;
}

void ListLifeCycle::composeInfoText()
{
    std::array<InfoGame, 16> games;
    const int n = predictions::games();
    for (int g = 1; g <= n; ++g)
        games[std::size_t(g)] = p_.infoGame(g);
    const InfoMessage m = fixturewindow::composeInfoText(games, n);
    if (m.empty())
        return;
    const QString shown = infoTextForDisplay(m.text) + QStringLiteral("\r\n\r\nSoll die Nachricht so gespeichert werden?");
    // "Nein" keeps the list's message as it was: the next save must not store the refused one.
    if (yvMsgBoxText(shown, vbYesNo | vbQuestion, m.title) != vbYes)
        return;
    g_SPIELPLAN_sInfoText = m.text;
    g_SPIELPLAN_sInfoTitel = m.title;
    if (s_.path.isEmpty())
        return;
    IniWriteBatch batch;
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Titel"), m.title, s_.path);
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Text"), m.text, s_.path);
}

void ListLifeCycle::saveUnder()
{
    platform::FileDialogRequest r;
    r.save = true;
    r.title = QStringLiteral("Speichern...");
    r.filter = g_WETTART_sWettartKZ + QStringLiteral("*.INI|") + g_WETTART_sWettartKZ + QStringLiteral("*.ini|");
    r.startFolder = g_WETTART_sSpielplanOrdner;
    r.fileName = p_.bar->fileName();
    const QString path = platform::askFileName(r, p_.window).toUpper();
    if (path.isEmpty())
        return;
    const auto box = [](QStringList lines, const QString& title) {
        lines.prepend(QString());
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 0), vbOKOnly, title);
    };
    const QString rule = QStringLiteral("[Wettart(Landkz)][Anzahl Spiele][-SPIELPLAN-][JAHR][-][WOCHE bzw. Veranstaltungsnummer]");
    const QString tail = QStringLiteral("Danach können z.B. die Initialen oder 'Mein-Name' angehängt werden.");
    const QString ok = QStringLiteral("Speicherung erfolgreich");
    const QString refused = QStringLiteral("Speicherung abgelehnt");
    if (path == s_.path.toUpper()) {
        if (save(s_.path, s_.prognosisShot))
            box({QStringLiteral("Der Spielplan wurde unter seinen ursprünglichen Namen gespeichert")}, ok);
        activate();
        return;
    }
    const int p = path.indexOf(g_WETTART_sWettartKZ.toUpper() + QStringLiteral("-SPIELPLAN"));
    if (p < 0) {
        box({QStringLiteral("Der Name des Spielplans ist ungültig. Der Name hat folgenden vorgeschriebenen Aufbau:"), rule, tail}, refused);
        activate();
        return;
    }
    QString id;
    if (g_WETTART_logSpielplanNummer)
        id = QString::number(QFileInfo(path).completeBaseName().mid(15, 4).toInt());
    else
        id = path.mid(p + 20, 2) + u'/' + path.mid(p + 15, 4);
    if (!sameEvent(id, p_.eventId())) {
        box({QStringLiteral("Der Spielplan kann unter diesem Namen nicht gespeichert, weil die Angaben für"),
             QStringLiteral("die Veranstaltungs-Nr (Woche) und Jahr nicht übereinstimmen."),
             QStringLiteral("Die Namen für die Spielpläne haben einen folgenden fest vorgeschriebenen Aufbau:"), rule, tail},
            refused);
        activate();
        return;
    }
    if (platform::fileExists(path)) {
        QStringList z{QString(), QStringLiteral("Es soll folgender bereits bestehende Spielplan überschrieben werden:"),
                      platform::displayPath(path), QStringLiteral("Soll der Spielplan wirklich überschrieben werden?")};
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbDefaultButton2 | vbQuestion, QStringLiteral("Sicherheitsabfrage")) != vbYes) {
            activate();
            return;
        }
    }
    // The copy gets the list as shown; the shown file and its snapshots stay as they were.
    QString shot = s_.prognosisShot;
    const QString name = platform::fileNameOf(path);
    if (save(path, shot))
        box({QStringLiteral("Der Spielplan ") + p_.eventId() + QStringLiteral(" wurde zusätzlich im Archiv unter dem Namen "),
             name + QStringLiteral(" gespeichert.")},
            ok);
    else
        box({QStringLiteral("Die zusätzliche Speicherung unter dem Namen:"), name + QStringLiteral(" wurde nicht durchgeführt.")},
            QStringLiteral("Fehler beim Speichern"));
    activate();
}

// Save menu: 1 save, 2 save under another name, 3 information message.
void ListLifeCycle::saveMenu(int item)
{
    if (item == 1) {
        // Saved, or nothing to save: the user learns that the list on disk is the one shown.
        const bool saved = askToSave(Asking::Saving);
        if (saved && !s_.path.isEmpty() && inputSnapshot() == s_.inputShot && p_.shownPrognosis() == shownChoice_)
            yvMsgBoxText(QStringLiteral("Der Spielplan ist gespeichert:\r\n") + platform::displayPath(s_.path), vbOKOnly | vbInformation,
                         QStringLiteral("Spielplan speichern"), QString(), 0, 0, QString(), -2, 3);
    } else if (item == 2)
        saveUnder();
    else if (item == 3)
        composeInfoText();
}

bool ListLifeCycle::askToSave(Asking asking)
{
    const QString& path = s_.path;
    if (path.isEmpty())
        return true;
    const bool planOk = SPIELPLAN_FUNC_logVeranstaltungsdaten_Prüfen(path, p_.bar->fileName(), g_SPIELPLAN_iAnsicht);
    // The check may have corrected the header.
    p_.showHeader();
    if (!planOk)
        return false;
    // A new odds level is stored whatever the answer to the question below, except "Abbrechen":
    // that leaves the file as it is.
    p_.stakes->SPIELPLAN_Quotenniveau_Ermitteln();
    const auto storeLevel = [&path] {
        const QString plan = QStringLiteral("SPIEL-PLAN");
        if (INI_FUNC_iGetInteger(plan, QStringLiteral("Quotenniveau"), 0, path) == g_SPIELPLAN_iQuotenniveau[0])
            return;
        IniWriteBatch batch;
        INI_SetInteger(plan, QStringLiteral("Quotenniveau"), g_SPIELPLAN_iQuotenniveau[0], path);
        for (int r = 1; r <= 7; ++r)
            INI_SetInteger(plan, QStringLiteral("Quotenniveau Rang ") + QString::number(r), g_SPIELPLAN_iQuotenniveau[std::size_t(r)], path);
    };
    // The prognosis chosen is stored with the list: closing or saving asks for a changed one as
    // well (another list shown keeps showing it).
    const QStringList changed = changedInputs(s_.inputShot, inputSnapshot());
    const fixtures::ListPrognosis shown = p_.shownPrognosis();
    const bool choiceChanged = asking != Asking::Inputs && shown != shownChoice_;
    if (changed.isEmpty() && !choiceChanged) {
        storeLevel();
        return true;
    }
    // The question names what changed. A prognosis choice alone is kept on a reflex Return
    // when leaving: it may have followed a click into an input grid, not a choice of the player's.
    QStringList what;
    if (!changed.isEmpty())
        what << QStringLiteral("Geändert: ") + changed.join(QStringLiteral(", "));
    if (choiceChanged)
        what << QStringLiteral("Gewählte Prognose: '") + p_.prognosisCaption(shownChoice_) + QStringLiteral("' --> '") +
                    p_.prognosisCaption(shown) + u'\'';
    const int safe = changed.isEmpty() && asking == Asking::Leaving ? vbDefaultButton2 : 0;
    const int answer = yvMsgBoxText(QStringLiteral("Der Spielplan bzw. die Prognose wurde geändert.\r\n\r\n") + what.join(QStringLiteral("\r\n")) +
                                        QStringLiteral("\r\n\r\nSollen die Änderungen gespeichert werden?"),
                                    vbYesNoCancel | vbQuestion | safe, QStringLiteral("Spielplan: ") + p_.bar->fileName());
    if (answer == vbCancel)
        return false;
    storeLevel();
    if (answer != vbYes)
        return true;
    // Decided on the list as it stands before the save.
    const bool offerUpload = publishable();
    if (offerUpload)
        prepareInfoTextForPublishing();
    // A failed write keeps the window open with the changes (the file layer told why).
    const bool saved = save(path, s_.prognosisShot);
    // A changed prognosis got a new moment, shown at once.
    p_.showHeader();
    if (!saved)
        return false;
    // Only a list that is stored is offered for upload.
    if (offerUpload && yvMsgBoxText(QStringLiteral("Soll dieser Spielplan auf die Server hochgeladen werden?"), vbYesNo | vbQuestion,
                                    QStringLiteral("Spielplan-Upload")) == vbYes)
        publish();
    recordStored();
    return true;
}

// The file holds what the window shows, the prognosis choice included (it is stored with the
// list): nothing is left to ask for.
void ListLifeCycle::recordStored()
{
    s_.inputShot = inputSnapshot();
    shownChoice_ = p_.shownPrognosis();
}

// Before a save that may be followed by the upload offer: a list of the current, previous or
// next event of a bet type with data service that has no result yet.
bool ListLifeCycle::publishable() const
{
    if (g_SPIELPLAN_iAnsicht < 1 || g_SPIELPLAN_iAnsicht > 3
        || !INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Datenservice wird angeboten"), false, g_WETTART_sWettartIni))
        return false;
    for (int i = 1; i <= predictions::games(); ++i)
        if (!g_SPIELPLAN_sTotoKZ[i].isEmpty())
            return false;
    return true;
}

// The handicaps of the main games become the list's stored message, so that every user who
// downloads the list is told of them.
void ListLifeCycle::prepareInfoTextForPublishing()
{
    std::array<InfoGame, 16> games;
    for (int k = 1; k <= std::min(15, g_WETTART_iAnzHauptspiele); ++k) {
        games[std::size_t(k)] = p_.infoGame(k);
        games[std::size_t(k)].handicap = games[std::size_t(k)].handicap.trimmed();
        games[std::size_t(k)].percentages = false;
    }
    const InfoMessage m = handicapInfoText(games, g_WETTART_iAnzHauptspiele);
    if (m.empty())
        return;
    g_SPIELPLAN_sInfoText = m.text;
    g_SPIELPLAN_sInfoTitel = m.title;
}

void ListLifeCycle::stampPrognosisWithBegin()
{
    if (s_.path.isEmpty() || s_.filling)
        return;
    g_SPIELPLAN_sPrognoseDatum = g_SPIELPLAN_sVABeginnDatum;
    g_SPIELPLAN_sPrognoseUhrzeit = g_SPIELPLAN_sVABeginnUhrzeit;
    g_SPIELPLAN_sPrognoseWochentag = g_SPIELPLAN_sVABeginnWochentag;
    const bool saved = save(s_.path, s_.prognosisShot);
    p_.showHeader();
    if (saved)
        recordStored();
}

void ListLifeCycle::switchView(int i)
{
    if (!askToSave())
        return;
    if (i == 4) {
        // One question is enough: the open below does not ask again.
        const int shown = g_SPIELPLAN_iAnsicht;
        g_SPIELPLAN_iAnsicht = 4;
        // A cancelled dialog leaves the list shown as it was.
        if (!openChosenList())
            g_SPIELPLAN_iAnsicht = shown;
        return;
    }
    g_SPIELPLAN_iAnsicht = i;
    activate();
}

// Open dialog, assignment of the chosen list to the shown view, and its display.
void ListLifeCycle::open()
{
    if (!askToSave())
        return;
    openChosenList();
}

// The open command after the caller's save question; false when nothing was opened.
bool ListLifeCycle::openChosenList()
{
    platform::FileDialogRequest r;
    r.title = QStringLiteral("Öffnen...");
    r.filter = g_WETTART_sWettartKZ + QStringLiteral("*.INI|") + g_WETTART_sWettartKZ + QStringLiteral("*.ini|");
    r.startFolder = g_WETTART_sSpielplanOrdner;
    const QString path = platform::askFileName(r, p_.window).toUpper();
    if (path.isEmpty())
        return false;
    int view = g_SPIELPLAN_iAnsicht;
    if (g_SPIELPLAN_logAktualitätAutomatisch) {
        // The assignment by date stays as it is: the list is shown as what it is.
        g_SPIELPLAN_iAnsicht = SPIELPLAN_FUNC_iAktualität(path);
        if (g_SPIELPLAN_iAnsicht == 4)
            SPIELPLAN_Aktualitätspfad_Speichern(4, path);
        activate();
        return true;
    }
    if (view >= 1 && view <= 3) {
        int assigned = 0;
        for (int j = 1; j <= 3 && assigned == 0; ++j) {
            QString p, name;
            SPIELPLAN_Aktualitätspfad_Ermitteln(j, p, name);
            if (!p.isEmpty() && p.compare(path, Qt::CaseInsensitive) == 0)
                assigned = j;
        }
        const QString w = INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Woche/Jahr"), QString(), path);
        if (assigned != 0 && assigned != view) {
            QStringList z{QString(),
                          QStringLiteral("Der Spielplan ") + w + QStringLiteral(" ist bereits als ") + kindText(assigned) +
                              QStringLiteral(" zugeordnet"),
                          QStringLiteral("und wird nun als solcher eingelesen. Wenn Sie diesen Spielplan als neuen"),
                          kindText(view) + QStringLiteral(" zuordnen wollen, können Sie das anschließend"),
                          QStringLiteral("über Schalter [Aktualität zuordnen] manuell durchführen.")};
            yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly | vbExclamation,
                         QStringLiteral("ACHTUNG: Dieser Spielplan ist bereits zugeordnet!"));
            view = assigned;
        } else if (assigned == 0) {
            QStringList z{QString(),
                          QStringLiteral("Soll der Spielplan ") + w + QStringLiteral(" als neuer ") + kindText(view) +
                              QStringLiteral(" bestimmt werden?"),
                          QStringLiteral("(Bei [Nein] wird der Spielplan zwar geladen, allerdings als 'Spielplan im Archiv')")};
            const int answer = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNoCancel | vbQuestion,
                                            QStringLiteral("Soll diese Zuordnung durchgeführt werden?"));
            if (answer == vbCancel)
                return false;
            if (answer != vbYes)
                view = 4;
        }
    }
    g_SPIELPLAN_iAnsicht = view;
    SPIELPLAN_Aktualität_Nach_Datei_Zuordnen(view, path);
    SPIELPLAN_Aktualitätspfad_Speichern(view, path);
    activate();
    return true;
}

void ListLifeCycle::stepArchive(int younger)
{
    if (!askToSave())
        return;
    const QString pattern = archivePattern(g_WETTART_sLandKZ, g_WETTART_sWettartKZ);
    const QStringList names = pattern.isEmpty() ? QStringList() : platform::listEntries(g_WETTART_sSpielplanOrdner, pattern);
    if (names.isEmpty())
        return;
    g_SPIELPLAN_iAnsicht = 4;
    const QString next = archiveNeighbour(names, p_.bar->fileName(), younger == 1);
    if (next.isEmpty()) {
        yvMsgBoxText(younger == 0 ? QStringLiteral("Keine älteren Spielpläne vorhanden") : QStringLiteral("Keine jüngeren Spielpläne vorhanden"),
                     vbOKOnly | vbInformation, QStringLiteral("Spielplan-Archiv"));
        s_.batchRunning = false;
        return;
    }
    const QString path = (g_WETTART_sSpielplanOrdner + next).toUpper();
    SPIELPLAN_Aktualitätspfad_Speichern(4, path);
    g_SPIELPLAN_iAnsicht = SPIELPLAN_FUNC_iAktualität(path);
    activate();
}

void ListLifeCycle::deleteList()
{
    QStringList z{QString()};
    const int view = g_SPIELPLAN_iAnsicht;
    if (view >= 1 && view <= 3 && !g_SPIELPLAN_logAktualitätAutomatisch) {
        z << QStringLiteral("Dieser Spielplan wird gelöscht. Wenn nur die Zuordnung als")
          << kindText(view) + QStringLiteral(" gelöscht werden soll, ")
          << QStringLiteral("das kann bei [Aktualität zuordnen] durchgeführt werden.\r\n");
    }
    z << QStringLiteral("Soll dieser Spielplan tatsächlich gelöscht werden?");
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbDefaultButton2 | vbQuestion, QStringLiteral("Löschung: ") + s_.file) != vbYes)
        return;
    if (s_.path.isEmpty() || !platform::fileExists(s_.path))
        return;
    const QStringList names = platform::listEntries(g_WETTART_sSpielplanOrdner, g_WETTART_sWettartKZ + QStringLiteral("*.INI"));
    const QString successor = successorAfterDelete(names, s_.file);
    platform::removeFile(s_.path);
    SPIELPLAN_Aktualität_Automatisch_Zuordnen();
    if (successor.isEmpty()) {
        s_.path.clear();
        closeLater();
        return;
    }
    const QString path = (g_WETTART_sSpielplanOrdner + successor).toUpper();
    int v = 4;
    for (int j = 1; j <= 3; ++j)
        if (SPIELPLAN_FUNC_sAktualitätspfad(j).compare(path, Qt::CaseInsensitive) == 0)
            v = j;
    SPIELPLAN_Aktualitätspfad_Speichern(v, path);
    g_SPIELPLAN_iAnsicht = v;
    // The deleted list has no file to be saved into: no save question for it.
    s_.inputShot = inputSnapshot();
    activate();
}

void ListLifeCycle::assign(int item)
{
    if (item == 1) {
        SPIELPLAN_Aktualität_Automatisch_Zuordnen();
        activate();
        return;
    }
    if (item < 2 || item > 4 || !askToSave())
        return;
    const int v = otherKinds_[std::size_t(item - 1)];
    const QString w = INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Woche/Jahr"), QString(), s_.path);
    if (yvMsgBoxText(QStringLiteral("Soll der Spielplan ") + w + QStringLiteral(" als ") + kindText(v) + QStringLiteral(" bestimmt werden?"),
                     vbYesNo | vbQuestion, QStringLiteral("Manuelle Zuordnung bzgl. der Aktualität von Spielplänen")) != vbYes)
        return;
    g_SPIELPLAN_iAnsicht = v;
    SPIELPLAN_Aktualität_Nach_Datei_Zuordnen(v, s_.path);
    activate();
}

void ListLifeCycle::transfer()
{
    if (!askToSave())
        return;
    const QString w = p_.eventId();
    const QStringList tips = tipsOfEvent(g_WETTART_sTippOrdner, w);
    // The tips found take the place of the prognosis while the command runs.
    p_.transfer->showTips(g_WETTART_sTippOrdner, tips, w);
    p_.prognosis->hide();
    p_.transfer->show();
    const std::unique_ptr<void, std::function<void(void*)>> back(this, [this](void*) {
        p_.transfer->hide();
        p_.prognosis->show();
    });
    if (tips.isEmpty()) {
        QStringList z{QString(),
                      QStringLiteral("Für den Spielplan ") + w + QStringLiteral(" sind in dieser Wettart noch keine"),
                      QStringLiteral("keine Tipps erstellt worden. Somit kann keine Aktualisierung"),
                      QStringLiteral("vorgenommen werden.\r\n"),
                      QStringLiteral("Hinweis: Soll dieser Spielplan auf einen bestehenden Tipp"),
                      QStringLiteral("übertragen werden, der einen anderen Spielplan enthält,"),
                      QStringLiteral("so kann dies nur vom Tipp aus durchführt werden. Dazu (z.B.)"),
                      QStringLiteral("im Tippfenster auf den Button bei den Spielpaarungen klicken.")};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Keine Aktualisierung möglich"));
        return;
    }
    QStringList z{QString(), QStringLiteral("Soll der Spielplan ") + w + QStringLiteral(" incl. Prognose"),
                  QStringLiteral("auf alle für diesen Spieltag angelegten"),
                  QStringLiteral("Tippdateien (siehe Liste) übertragen werden?\r\n"), tips.join(QStringLiteral(", "))};
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbQuestion, QStringLiteral("Übertragung an relevante Tipps")) != vbYes)
        return;
    QStringList done, failed;
    for (const QString& tip : tips)
        (transferListIntoTip(g_WETTART_sTippOrdner + tip.left(tip.size() - 5) + QStringLiteral(".INI")) ? done : failed) << tip;
    // The user is told what was transferred, and where it failed.
    QStringList told;
    if (!done.isEmpty())
        told << QStringLiteral("Der Spielplan ") + w + QStringLiteral(" wurde incl. Prognose in diese Tippdateien übertragen:") +
                    QStringLiteral("\r\n") + done.join(QStringLiteral(", "));
    if (!failed.isEmpty())
        told << QStringLiteral("Der Spielplan konnte nicht übertragen werden in:\r\n") + failed.join(QStringLiteral("\r\n"));
    yvMsgBoxText(told.join(QStringLiteral("\r\n\r\n")), vbOKOnly | (failed.isEmpty() ? vbInformation : vbExclamation),
                 QStringLiteral("Übertragung an relevante Tipps"));
}

void ListLifeCycle::newList()
{
    if (!askToSave())
        return;
    showNewListDialog();
}

void ListLifeCycle::toTipWindow()
{
    if (!askToSave())
        return;
    closeLater();
    if (auto& opener = tipWindowOpener())
        QTimer::singleShot(0, qApp, opener);
}

void ListLifeCycle::closeAsked()
{
    if (askToSave(Asking::Leaving))
        closeLater();
}

// Download menu: 1 all three lists, 2 the list of the shown view alone.
void ListLifeCycle::download(int item)
{
    if (item != 1 && item != 2)
        return;
    if (!g_WETTART_logDeutsch) {
        yvMsgBoxText(QStringLiteral("Ein Datenservice wird für diese Wettart nicht angeboten"), vbOKOnly,
                     QStringLiteral("Kein Download möglich"));
        return;
    }
    if (!askToSave())
        return;
    if (item == 1) {
        SPIELPLAN_Spielpläne_Herunterladen(1, 3);
        g_SPIELPLAN_iAnsicht = 1;
    } else {
        // Download numbering: 1 previous, 2 current, 3 next event; the archive view has none.
        static const int number[5] = {0, 2, 1, 3, 0};
        const int n = g_SPIELPLAN_iAnsicht >= 1 && g_SPIELPLAN_iAnsicht <= 4 ? number[g_SPIELPLAN_iAnsicht] : 0;
        if (n == 0)
            return;
        SPIELPLAN_Spielpläne_Herunterladen(n, n);
    }
    SPIELPLAN_Aktualität_Automatisch_Zuordnen();
    activate();
}

// Publishing works on the stored files, saved or not; only "Abbrechen" (or a refused check)
// stops it, as it stops every other command.
void ListLifeCycle::upload(const QString& hint)
{
    core::showHint(hint);
    if (!askToSave())
        return;
    publish();
}

// The current, previous and next list onto the data service; nothing while an archived list is
// shown or a batch runs, and a message when no server is set up.
void ListLifeCycle::publish()
{
    if (s_.batchRunning || g_SPIELPLAN_iAnsicht == 4)
        return;
    if (!fixtures::dataServiceConfigured()) {
        QStringList z{QString(), QStringLiteral("Für das Hochladen der Spielpläne ist kein Server eingerichtet."),
                      QStringLiteral("Der Server des Datenservices wird in den Programmeinstellungen"),
                      platform::displayPath(g_MAIN_sProgrammIni),
                      QStringLiteral("im Abschnitt [DATENSERVICE] unter \"Server\" eingetragen.")};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly | vbInformation, QStringLiteral("Spielplan-Upload"));
        return;
    }
    ::SPIELPLAN_Spielpläne_Veröffentlichen(s_.batchRunning, g_SPIELPLAN_iAnsicht);
}

} // namespace fixturewindow
