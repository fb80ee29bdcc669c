#pragma once
// The win-evaluation frame of the tip window: the list of rows with hits and chances, its
// bar (save the rows as a tip or export them, the stake, narrow / wide) and its hints. The
// window gives it room when it grows wide and shows a tip it saved.
#include <QGroupBox>
#include <QString>

class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
namespace evaluation {
class WinEvaluationView;
}
namespace filters {
class SaveWindow;
}

namespace tipwindow {

class WinEvaluationPanel : public QGroupBox {
    Q_OBJECT
public:
    // typingFlag: the flag the numeric boxes of the window share (see TypingRule).
    WinEvaluationPanel(QWidget* parent, bool& typingFlag);

    // The window whose tip the saved rows replace (asked to save first).
    void setSaveWindow(filters::SaveWindow* window) { window_ = window; }

    // The list of rows with hits and chances.
    evaluation::WinEvaluationView* view() const { return view_; }

    bool isWide() const;
    void setWide(bool logBreit);
    // Back to narrow when wide.
    void narrow();
    // The size button as clicked: narrow when wide, else wide with the hit balance shown.
    void toggleWidth();
    // The stake of the tip on the bar and in the list.
    void showStake();
    // The stake as typed in the plan part.
    void showStakeText(const QString& text) { txtGWEinsJeTipp->setText(text); }
    // The panel's "Treffer färben" box (its twins belong to the info panel) beside the stake.
    void placeHitColourBox(QWidget* box);
    // The slip view's box changed: the list's box follows without its own handling.
    void followRowsPerSlip(int iFelder);
    // Item 1 saves the listed rows as a tip, items 2..7 export them.
    void menuItemChosen(int iItem);

signals:
    // The panel grows over the middle frame (true) or gives its room back.
    void widthChanged(bool logBreit);
    // Before it grows: the middle frame shows the hit balance.
    void aboutToWiden();
    // The count of rows per slip was changed in the list's box (logGetippt: by typing).
    void rowsPerSlipChanged(const QString& sFelder, bool logGetippt);
    // The listed rows were saved as the tip at sPfad: the window opens it.
    void rowsSavedAsTip(const QString& sPfad);

private:
    void exportRows(const QString& sFormat, bool logKomplett, const QString& sTrenner);
    void saveRowsAsTip();

    evaluation::WinEvaluationView* view_;
    QPushButton* cmdGewinnAnzeigeGröße;   // narrow / wide panel (picture 6309 / 6308)
    QLineEdit* txtGWEinsJeTipp;           // stake per row, shown only
    QToolButton* cmdGewinnreihenSpeichern; // click: save as tip; arrow: the menu
    QMenu* menuGewinnreihen;
    QHBoxLayout* bar_;                     // the row over the list
    filters::SaveWindow* window_ = nullptr;
};

} // namespace tipwindow
