#pragma once
// The tip list of the current tip on the list printer and as a PDF file; called by the
// tip-creation window, the tip overview and slip printing with their window.
#include <QString>

class QWidget;

// Asks, checks the printers, shows the print dialog and prints the list on A4 paper.
void DRUCKEN_Tippliste_Drucken(QWidget* oForm);

// Asks for the PDF file (proposed "<TIP>-Tippliste.PDF" in the folder used last), guards
// against overwriting and a file in use, then writes the list.
void DRUCKEN_Tippliste_Als_PDF_Speichern(QWidget* oForm);

// Writes the list into the PDF file (replacing it; a failed write leaves the old file),
// remembers the folder and reports the file.
void DRUCKEN_Tippliste_PDF_Schreiben(QWidget* oForm, const QString& sPdfPfad);
