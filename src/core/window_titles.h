#pragma once
// Window captions from the program's version and the current bet type.
#include <QString>

class QWidget;

// Publisher shown in the captions.
inline const QString kPublisherName = QStringLiteral("Kelvora Software");
inline const QString kPublisherWebAddress = QStringLiteral("www.kelvora.example");

// Sets the caption of a window (not of the main window itself) and of the main window,
// and the program-folder line in panel 3 of the status bar.
void ANZEIGE_Fenstertitel_Setzen(QWidget* frm, const QString& sTitel, bool logKurz = false);

namespace core {

// The caption of a window other than the main window.
QString windowCaption(const QString& sTitel, bool logKurz);
// The caption of the main window.
QString mainCaption();

} // namespace core
