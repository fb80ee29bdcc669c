#pragma once
// Placing and colouring helpers that the tip window and its panels share.
#include "widgets/palette.h"

#include <QColor>
#include <QRect>
#include <QGroupBox>
#include <QString>

class QBoxLayout;
class QPushButton;
class QFrame;
namespace widgets {
class DataGrid;
}

// A frame with its caption and object name.
inline QGroupBox* namedFrame(const QString& name, const QString& caption, QWidget* parent)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    return f;
}

using widgets::windowsColour;
// Sets the place and size of a control in twips; a negative value keeps that measure.
void ANZEIGE_Control_Platzieren(QWidget* oControl, int nLeft, int nTop, int nWidth, int nHeight);
// Colours a view button as marked (the view shown) or normal; the enabled state stays.
void ANZEIGE_Ansichtsbutton_Markieren(QPushButton* oButton, bool logAktiv);
// Rows of boxes in a frame of the bottom strip: a smaller font and no gaps.
void compactRows(QWidget* frame);
// The panels placed in a container keep their sizes and scroll when they need more room than
// it has; with `widthScrolls` false the width follows the container. Returns the layout that
// now holds them.
QBoxLayout* scrollContents(QWidget* container, bool widthScrolls = true);
// Colours a menu button as marked or normal; a marked button without menu is disabled.
void ANZEIGE_Button_Aktiv_Markieren(QPushButton* oButton, bool logAktiv);

// The measures of a grid that place the separator line under its thirteenth game: its place in
// twips, the rest in pixels as the grid reports them (scroll bars: 1 vertical, 2 horizontal, 3 both).
struct GridLineMeasures {
    int left = 0, top = 0, width = 0;
    bool captionVisible = false;
    int captionHeight = 0;
    bool headersVisible = true;
    int headerHeight = 0;
    int rowHeight = 0;
    int gridLineWidth = 0;
    int scrollBars = 0;
    int scrollBarSize = 0;
};
// Left, top and width (twips) of the separator line of "DE15"; an empty rect for other bet types.
QRect superGameLine(const GridLineMeasures& m, const QString& sWettartKZ);
// Lays the line oLinie across oGrid under its thirteenth row (the container form adds the
// container's place); hidden for bet types other than "DE15".
void ANZEIGE_Superspiel_Trennlinie_Setzen_Direkt(widgets::DataGrid* oGrid, QFrame* oLinie);
void ANZEIGE_Superspiel_Trennlinie_Setzen(QWidget* oContainer, widgets::DataGrid* oGrid, QFrame* oLinie);
