#pragma once
// The odds-level buttons of the hit balance: up to three pictures that show the odds level
// of the event or of one prize rank, a caption, and the explanation a click on any of them
// gives.
#include "widgets/control_array.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class OddsLevelButtons : public QWidget {
    Q_OBJECT
public:
    explicit OddsLevelButtons(QWidget* parent = nullptr);

    // Pictures, visibility and places of the three buttons for a level (1..7, else the
    // neutral picture), and with caption the caption of the level or the rank's level.
    void SPIELPLAN_Quotenniveau_Anzeigen(int iNiveau, int iRang, bool logMitRang);
    // German bet types only: the level stored for a prize rank (0: the event's level).
    void SPIELPLAN_Quotenniveau_Rang_Anzeigen(int iRang);

    // Picture number of button i (0 when hidden).
    int picture(int i) const;

    static QString explanation();
    void cmdQuotenNiveau_Click();
    // Whether a click on a picture gives the explanation (the default); off where the owner
    // answers levelClicked itself.
    void setExplainsOnClick(bool logErklären) { explains_ = logErklären; }

signals:
    // One of the pictures was clicked.
    void levelClicked();

private:
    widgets::ControlArray<QPushButton> cmdQuotenNiveau; // 1..3
    QLabel* lblDIV17;                                   // the caption
    bool explains_ = true;
    void showForBetType();
    bool hiddenForBetType_ = false;
};

