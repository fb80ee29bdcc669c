#pragma once
// The structure area of the tip overview: the name of the tip under the cursor, the choice of
// the filter state and of percent or count, and the structure table of that tip.
#include "widgets/control_array.h"

#include <QWidget>

class QLabel;
class QLineEdit;
namespace filters {
class StructureGrid;
}
namespace widgets {
class Frame;
class OptionButton;
} // namespace widgets

namespace tipfiles {

class TipStructurePanel : public QWidget {
    Q_OBJECT
public:
    explicit TipStructurePanel(QWidget* parent);

    void showTipName(const QString& name);
    // Shows the structure read last in the chosen filter state.
    void showChosenView();
    // Shows or hides the area's controls (the window widens its list meanwhile).
    void setShown(bool shown);

signals:
    // Another filter state was chosen: the window reads the tip under the cursor again.
    void viewChosen();

private:
    void showStructure();

    QLabel* lblAngezeigterTippRechts_;
    QLineEdit* txtAngezeigterTippRechts_;
    widgets::Frame* frameStrukturAuswahl_;
    widgets::ControlArray<widgets::OptionButton> optStrukturAnzeigen_;
    widgets::ControlArray<widgets::OptionButton> optStrukturProzAbs_;
    filters::StructureGrid* structure_; // holds gridStruktur, txtTRStrukturAuswahl, lblNixDaHinweis
};

} // namespace tipfiles
