#pragma once
// The life cycle of the list shown in the fixture-list window: showing the list of a view,
// switching, opening, stepping through the archive, new list, delete, assignment, saving
// (with the question for changes), the information message, the transfer into tips, download
// and upload, and leaving (close button, Escape, tip window).
#include "fixtures/fixture_file.h"
#include "fixturewindow/info_text.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QDialog;
class QWidget;
namespace predictions {
class PredictionInputGrids;
}
namespace widgets {
class DataGrid;
}

namespace fixturewindow {

class MatchGridsPanel;
class ListCommandBar;
class StakesFrame;
class TipTransferFrame;

// Opens the tip-creation window after this window closed (installed by the app).
void setTipWindowOpener(std::function<void()> opener);

// The prediction inputs as the grids show them, with the tendency limits, into the list's file.
void storePredictionInputs(const QString& path, const predictions::PredictionInputGrids& grids, const QString& kracher,
                           const QString& bombe);

// Game g of the information message as the window shows it: handicap, teams, the home odds and
// whether the percentages are a prognosis.
InfoGame infoGameOf(int g, const MatchGridsPanel& games, const predictions::PredictionInputGrids& grids);

class ListLifeCycle : public QObject {
public:
    // The shown list as the window records it; the other areas of the window read it as well.
    struct State {
        QString& path;          // the shown file, "" when none
        QString& file;          // its name
        QString& inputShot;     // the inputs as last stored, for the save question
        QString& prognosisShot; // the prognosis as last stored, for its moment
        bool& filling;          // the window fills its controls: edits are no changes
        bool& batchRunning;     // a batch over the archive runs: nothing is uploaded
    };
    struct Parts {
        QDialog* window = nullptr;
        ListCommandBar* bar = nullptr;
        StakesFrame* stakes = nullptr;
        TipTransferFrame* transfer = nullptr;
        QWidget* prognosis = nullptr; // gives its place to the transfer frame
        std::function<QString()> eventId;
        std::function<void()> showList;
        std::function<void()> showHeader; // begin, end, closing line and prognosis moment
        std::function<void(const QString&)> showKind;
        std::function<void()> showPrognosisType;
        std::function<fixtures::ListPrognosis()> shownPrognosis; // the prognosis shown, stored with the list
        std::function<void(const fixtures::ListPrognosis&)> showPrognosis; // a list's stored one
        std::function<QString(const fixtures::ListPrognosis&)> prognosisCaption; // as its option reads
        std::function<void(const QString&)> storeInputs;
        std::function<InfoGame(int)> infoGame;
        std::function<void()> focusFirstPairing; // the keyboard into the home team of game 1
    };
    ListLifeCycle(const State& state, Parts parts, QObject* parent);

    // Loads and shows the list of g_SPIELPLAN_iAnsicht (the new-list dialog for any other view).
    void activate();
    // Why the save question comes: a command that leaves the list asks for changed inputs;
    // leaving the window and the save command ask for a changed prognosis choice as well.
    enum class Asking { Inputs, Leaving, Saving };
    // Asks whether changes are to be saved; false: the caller must stop.
    bool askToSave(Asking asking = Asking::Inputs);
    // Escape and the title-bar close: false keeps the window open.
    bool mayClose();
    // A click on the fixture frame: the prognosis gets the event's begin and the list is stored.
    void stampPrognosisWithBegin();
    // Stores pending changes after the question, then publishes the lists of the week; `hint`
    // is the upload button's hint, shown first.
    void upload(const QString& hint);
    // The list and the window's own record of the shown prediction inputs.
    bool save(const QString& path, QString& prognosisShot);

private:
    void wire();
    void showNewListDialog();
    void activateFromPath();
    void showStoredMessage();
    void closeLater();
    void switchView(int i);
    void open();
    bool openChosenList();
    void stepArchive(int younger);
    void newList();
    void saveMenu(int item);
    void saveUnder();
    void composeInfoText();
    void deleteList();
    void assign(int item);
    void transfer();
    void download(int item);
    void publish();
    void toTipWindow();
    void closeAsked();
    bool publishable() const;
    void recordStored();
    void prepareInfoTextForPublishing();

    State s_;
    Parts p_;
    bool closing_ = false;
    bool archiveHintPending_ = false; // the archive information is still to come
    bool listCreated_ = false;        // the new-list dialog created the list to be shown
    fixtures::ListPrognosis shownChoice_; // the prognosis the shown list holds
    std::array<int, 4> otherKinds_{};
};

} // namespace fixturewindow
