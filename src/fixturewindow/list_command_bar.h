#pragma once
// The command bar of the fixture-list window: the first row switches between the lists (views,
// open, archive steps, download), the second works on the shown list (new, save, delete,
// assignment, transfer, file name) and leaves (settings, tip window, close). The bar runs its
// settings menu itself and tells every other command by a signal.
#include "fixturewindow/window_settings.h"
#include "widgets/control_array.h"

#include <QWidget>

#include <array>

class QHBoxLayout;
class QPushButton;
namespace widgets {
class DropDownButton;
}

namespace fixturewindow {

class ListCommandBar : public QWidget {
    Q_OBJECT
public:
    explicit ListCommandBar(QWidget* parent);

    // Places a control of another area in the first row, before the download button, and in the
    // focus chain after the close button.
    void placeBeforeDownload(QWidget* control);
    // Places a control of another area in the second row, before the file name.
    void placeBeforeFileName(QWidget* control);
    // The settings menu follows in the focus chain the controls the window made so far.
    void settingsAfterLastControl();

    // The file name of the shown list, as the file-name button shows it.
    QString fileName() const;
    void showFileName(const QString& name);
    // View 1..3 buttons usable where a list is assigned, the shown view in bold.
    void showViews(int view, const std::array<bool, 4>& assigned);
    // The three other kinds the assignment menu offers for the shown list (items 2..4).
    void showAssignments(const QString& eventId, const std::array<int, 4>& otherKinds);
    // The single download offers the list of the shown view (1..3 only).
    void showSingleDownload(int view);

signals:
    void viewChosen(int view); // 1..4
    void openChosen();
    void archiveStepChosen(int younger); // 0 older, 1 younger
    void downloadChosen(int item);       // 1 all three lists, 2 the shown one
    void newChosen();
    void saveChosen(int item); // 1 save, 2 save under, 3 information message
    void deleteChosen();
    void assignmentChosen(int item); // 1 by date, 2..4 the other kinds
    void transferChosen();
    void fileNameClicked();
    void tipWindowChosen();
    void closeChosen();
    // A control of the bar that ends the mark of the match being worked on got the focus.
    void focusEntered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settingsChosen(int item);

    QHBoxLayout* viewRow_ = nullptr;
    QHBoxLayout* fileRow_ = nullptr;
    widgets::ControlArray<QPushButton> cmdSpielplanWechsel_; // 1..4
    QPushButton* cmdSpielplanöffnen_ = nullptr;
    widgets::ControlArray<QPushButton> cmdSPArchivLaden_; // 0 older, 1 younger
    widgets::DropDownButton* cmdVAAktuellLaden_ = nullptr;
    QPushButton* cmdSpielplanNeu_ = nullptr;
    widgets::DropDownButton* cmdSpielplanspeichern_ = nullptr;
    QPushButton* cmdSpielplanLöschen_ = nullptr;
    widgets::DropDownButton* cmdAktualitätZuordnen_ = nullptr;
    QPushButton* cmdÜbertragen_ = nullptr;
    QPushButton* cmdSpielplanDatei_ = nullptr;
    widgets::DropDownButton* cmdEinstellungen_ = nullptr;
    QPushButton* cmdTippfenster_ = nullptr;
    QPushButton* cmdBeenden_ = nullptr;
    WindowSwitches switches_; // completion and tooltips, from load to unload
};

} // namespace fixturewindow
