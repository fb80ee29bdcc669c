#pragma once
// Placing and colouring helpers that the tip window and its panels share.
#include <QColor>
#include <QGroupBox>
#include <QString>

class QPushButton;

// A frame with its caption and object name.
inline QGroupBox* namedFrame(const QString& name, const QString& caption, QWidget* parent)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    return f;
}

// A Windows colour value 0x00BBGGRR as a colour.
QColor windowsColour(unsigned bgr);
// Sets the place and size of a control in twips; a negative value keeps that measure.
void ANZEIGE_Control_Platzieren(QWidget* oControl, int nLeft, int nTop, int nWidth, int nHeight);
// Colours a view button as marked (the view shown) or normal; the enabled state stays.
void ANZEIGE_Ansichtsbutton_Markieren(QPushButton* oButton, bool logAktiv);
// Colours a menu button as marked or normal; a marked button without menu is disabled.
void ANZEIGE_Button_Aktiv_Markieren(QPushButton* oButton, bool logAktiv);
