#pragma once
// The two steps every printout takes before it draws: making sure both printers of the
// general settings are named (and the asked-for one current), and the print dialog.
#include <QString>

class QWidget;

// 1 makes the slip printer current, 0 the list printer, any other value only checks.
// Returns 1 when both printers are named in [DRUCKEN] of the program INI (found or not),
// 0 after telling the user which one is missing.
int DRUCKEN_FUNC_iDruckerWählen(int iArt);

// Makes the list printer of the general settings current where it is named (a printer of
// this PC or the PDF entry); says nothing when it is not. For printouts that otherwise only
// show the print dialog.
void preselectListPrinter();

// Shows the print dialog preset with the current printer and the pages 1..iSeiten. Returns
// "ABBRUCH" when cancelled, an empty text when it closed without a choice, else "<von>,<bis>".
// A newly chosen printer becomes current and, with a key, is stored in upper case under it.
QString DRUCKEN_FUNC_sDruckerAuswählen(QWidget* oForm, int iSeiten, const QString& sIniSchlüssel);
