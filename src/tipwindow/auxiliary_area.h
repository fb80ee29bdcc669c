#pragma once
// The auxiliary area of the tip window: the menu behind the filter-view button (deleting all
// filters, hint switches, taking over filter settings from another tip, forum texts) and the
// fixture-list button above the fixture grid. It carries out what it can itself and asks the
// window by signals for what belongs to other areas.
#include <QObject>
#include <QString>

class QWidget;
namespace evaluation {
class TipFixtureGrid;
}
namespace filters {
struct RunContext;
}

namespace tipwindow {

class AuxiliaryMenu;
class FixtureListButton;
class TipInfoPanel;

class AuxiliaryArea : public QObject {
    Q_OBJECT
public:
    // run: the window the filter resets report to; fixtureFrame: the parent of the fixture-list button.
    AuxiliaryArea(const filters::RunContext& run, evaluation::TipFixtureGrid& fixtureGrid, QWidget* fixtureFrame, TipInfoPanel& info,
                  QWidget* window);

    AuxiliaryMenu* menu() const { return menu_; }
    FixtureListButton* fixtureListButton() const { return fixtureList_; }
    // Takes over the settings of part sTeil ("TZ" .. "WQ") from the tip sQuelle; they are in
    // effect at once. logNachRang: block games move to the games of the same rank.
    void takeOverPart(const QString& sTeil, const QString& sQuelle, bool logNachRang);

signals:
    // The tip is to be released for editing (when the window offers that).
    void releaseWanted();
    // The window is to show part sTeil.
    void partWanted(const QString& sTeil);
    // The W/Q inputs were taken over: their panel and bounds show them.
    void probabilityInputsTaken();
    // The fixture list or its results changed: prognosis, views and result checks follow.
    void viewsStale();
    // The archive's prognosis is to go into the tip plan.
    void prognosisTransferWanted();

private:
    const filters::RunContext& run_;
    AuxiliaryMenu* menu_;
    FixtureListButton* fixtureList_;
};

} // namespace tipwindow
