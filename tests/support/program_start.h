#pragma once
// The program started for tests of its windows: a program INI of the German bet type with
// 13 games and the user's initials, the library samples, no real exit, windows opened
// without blocking, the main window shown and activated. The destructor stops it again.
#include "support/program_folder_fixture.h"
#include "widgets/window_opener.h"

#include <QString>
#include <functional>
#include <memory>

class frm3Main;

namespace kvtest {

class StartedProgram {
public:
    // `allgemein`: further lines of [ALLGEMEIN] in the program settings; `games`: the games
    // of the bet type of `country` (DE13, or DE15 with 15; AT12 with "AT" and 12).
    explicit StartedProgram(TempProgramFolder& folder, const QString& allgemein = QString(), int games = 13,
                            const QString& country = QStringLiteral("DE"));
    // The start a player makes: the program folder made ready from the staged shipped data and an
    // earlier version's folder (startProgram), nothing written before; then the main window.
    StartedProgram(const QString& shipped, const QString& earlier);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool started() const { return started_; }
    frm3Main* mainWindow() const { return main_.get(); }
    // An entry of the main window's menu bar chosen with the mouse: its button, then the item.
    void chooseMenu(int button, int item);

private:
    void launch(const std::function<bool()>& start);

    std::unique_ptr<frm3Main> main_;
    bool started_ = false;
    widgets::OpenMode modeBefore_ = widgets::OpenMode::NonBlocking;
};

// A new player's first start from the staged shipped data (StartedProgram(shipped, earlier)): its
// notes answered, and the initials the settings window that opens asks for entered ("KV").
void firstStart(const QString& shipped, const QString& earlier);

} // namespace kvtest
