/*
 * Puts the tip list of the current tip on paper or into a PDF file. Two small sinks turn the lines
 * and page breaks from writeTipList into calls on a print target: the paper sink relies on the
 * target's own cursor, the PDF sink works out each line's height itself. In both cases the target
 * gets its unit, origin and font first, then the list, and endDoc decides whether the output
 * succeeded. The PDF dialog settles the path and hands it to the writing function, which remembers
 * the folder for the next dialog.
 */
#include "printing/tip_list_printout.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/printer_choice.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "core/windows_helpers.h"
#include "core/typed_names.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"
#include "printing/tip_list.h"

#include <algorithm>

namespace {

const QString kPdfSection = QStringLiteral("TIPPSCHEIN-DRUCK");
const QString kPdfFolderKey = QStringLiteral("Speicherort PDF-Tippliste");

// Lines are drawn where the printer's cursor stands, the way the paper list always ran.
class PaperSink : public printing::TipListSink {
public:
    explicit PaperSink(platform::PrintTarget& target) : target_(target) {}
    void line(const QString& text) override { target_.printLine(text); }
    void newPage() override { target_.newPage(); }

private:
    // Borrowed, not owned: the target has to outlive the sink, and closing the document with
    // endDoc stays with the caller.
    platform::PrintTarget& target_;
};

// Lines 11 points apart; the first line of a page stands one line below the origin.
class PdfSink : public printing::TipListSink {
public:
    explicit PdfSink(platform::PrintTarget& target) : target_(target) {}
    void line(const QString& text) override
    {
        // Counted up before drawing, so the first line of a page is number 1: its top lies at 220
        // - 160 = 60 twips below the origin, that of the second at 280.
        ++lineOnPage_;
        // The target places a text by its top: one leading down less the ascent of 10 points.
        target_.drawText(0, kLeading * lineOnPage_ - kAscent, text);
    }
    void newPage() override
    {
        target_.newPage();
        // Without the reset, the first line of the new page would continue at the height where the
        // old page ended.
        lineOnPage_ = 0;
    }

private:
    // A point has 20 twips, so the 11 points between lines make 220.
    static constexpr double kLeading = 11 * 20; // twips
    static constexpr double kAscent = 8 * 20;
    platform::PrintTarget& target_;
    int lineOnPage_ = 0;
};

// Tells the user itself when there are no played rows; on true the caller just returns.
bool refusedWithoutRows()
{
    if (printing::tipListRowCount() > 0)
        return false;
    yvMsgBoxText(QStringLiteral("Das Drucken der Tippliste ist nicht möglich,\r\nda keine Tippreihen vorhanden sind."), vbOKOnly,
                 QStringLiteral("Aktion unzulässig!"));
    return true;
}

} // namespace

void DRUCKEN_Tippliste_Drucken(QWidget* oForm)
{
    if (refusedWithoutRows())
        return;
    if (yvMsgBoxText(QStringLiteral("Soll die Tippliste gedruckt werden?\r\nDer Ausdruck erfolgt auf Normalpapier im DIN A4-Format.\r\n"
                                    "(Bitte Drucker einschalten und Papier einlegen)"),
                     vbYesNo, QStringLiteral("Tippliste drucken"))
        != vbYes)
        return;
    if (DRUCKEN_FUNC_iDruckerWählen(0) == 0)
        return;
    // Only the first comma-separated field of the answer is compared, so whatever follows it does
    // not matter here.
    if (DRUCKEN_FUNC_sDruckerAuswählen(oForm, 1, QString()).section(QLatin1Char(','), 0, 0) == QLatin1String("ABBRUCH"))
        return;
    // A document the printer could not take is offered again as a whole: a half-printed list
    // cannot be continued where it broke off.
    for (;;) {
        // Opened anew on each pass, because endDoc has already closed the previous document; unit,
        // origin and font must therefore be set again too.
        auto target = platform::openPrinter(QStringLiteral("Tippliste ") + printing::tipListName(), oForm);
        if (!target)
            return;
        target->setOrientation(platform::PrintOrientation::Portrait);
        target->setUnit(platform::PrintUnit::Twips);
        // In twips: 45 points from the left and 12.5 from the top.
        target->setOrigin(900, 250);
        target->setFont({QStringLiteral("Courier New"), 10, true});
        PaperSink sink(*target);
        printing::writeTipList(sink, printing::TipListMedium::Paper);
        if (target->endDoc())
            return;
        if (yvMsgBoxText(QStringLiteral("Erneut versuchen?"), vbOKCancel, QStringLiteral("Druckerfehler")) != vbOK)
            return;
    }
}

void DRUCKEN_Tippliste_Als_PDF_Speichern(QWidget* oForm)
{
    platform::FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("PDF schreiben...");
    request.filter = QStringLiteral("*.PDF|*.PDF|");
    // Read under the section and key that DRUCKEN_Tippliste_PDF_Schreiben writes after a
    // successful save.
    request.startFolder = iniGetPath(kPdfSection, kPdfFolderKey, g_WETTART_sTippOrdner, g_MAIN_sProgrammIni);
    request.homeFolder = g_WETTART_sTippOrdner;
    // Proposed as it will be stored: the chosen name is taken in upper case.
    request.fileName = core::storedName(printing::tipListName() + QStringLiteral("-Tippliste.PDF"));
    core::checkTypedName(request);
    const QString sPfad = core::storedName(platform::askFileName(request, oForm));
    if (sPfad.isEmpty())
        return;
    // The question comes up only for an existing file, and No is the preset button, so a hasty
    // Enter overwrites nothing.
    if (platform::fileExists(sPfad)
        && yvMsgBoxText(QStringLiteral("Die Tippliste ") + YV_FUNC_sDateiname(sPfad) + QStringLiteral(" besteht bereits.\r\n")
                            + QStringLiteral("Soll diese Tippliste wirklich überschrieben werden?"),
                        vbYesNo | vbDefaultButton2, QStringLiteral("Dieses PDF-Dokument existiert bereits"))
               != vbYes)
        return;
    if (API_FUNC_logDatei_In_Verwendung(sPfad))
        return;
    DRUCKEN_Tippliste_PDF_Schreiben(oForm, sPfad);
}

// Does not ask about an existing file; the dialog function above does so before calling. The row
// check sits here so that it also holds for callers that bring their own path.
void DRUCKEN_Tippliste_PDF_Schreiben(QWidget* oForm, const QString& sPdfPfad)
{
    if (refusedWithoutRows())
        return;
    auto target = platform::openPdfFile(sPdfPfad, platform::displayPath(sPdfPfad));
    target->setDocumentInfo(platform::displayPath(sPdfPfad), QStringLiteral("Marvento"), QStringLiteral("PDF-Dateien erstellen"));
    target->setOrientation(platform::PrintOrientation::Portrait);
    target->setUnit(platform::PrintUnit::Twips);
    // 50 points from the left and top, written as twips.
    target->setOrigin(50 * 20, 50 * 20);
    target->setFont({QStringLiteral("Courier New"), 10, true});
    PdfSink sink(*target);
    printing::writeTipList(sink, printing::TipListMedium::Pdf);
    const QString sPdfDatei = YV_FUNC_sDateiname(sPdfPfad);
    if (!target->endDoc()) {
        yvMsgBoxText(QStringLiteral("Die Tippliste konnte nicht als PDF-Datei '") + sPdfDatei + QStringLiteral("' gespeichert werden.\r\n")
                         + QStringLiteral("Bitte prüfen Sie den Ordner und den freien Speicherplatz."),
                     vbOKOnly, QStringLiteral("PDF-Datei nicht erstellt"));
        return;
    }
    const QString sOrdner = platform::folderOf(sPdfPfad);
    // Reached only after endDoc succeeded, so a folder that could not be written to is not
    // proposed next time.
    iniSetPath(kPdfSection, kPdfFolderKey, sOrdner, g_MAIN_sProgrammIni);
    // Turns the file name back into the tip's name for the message: MUSTER-TIPPLISTE.PDF becomes
    // MUSTER.TIPP. Both searches are case-sensitive and so count on a name in upper case.
    const QString sTippDatei = QString(sPdfDatei).remove(QStringLiteral("-TIPPLISTE")).replace(QStringLiteral(".PDF"), QStringLiteral(".TIPP"));
    yvMsgBoxText(QStringLiteral("Für den Tipp '") + sTippDatei + QStringLiteral("' wurde eine Tippliste im Ordner\r\n'") + platform::displayPath(sOrdner)
                     + QStringLiteral("'\r\nim PDF-Format unter dem Namen: '") + sPdfDatei + QStringLiteral("' erstellt."),
                 vbOKOnly, QStringLiteral("Für den Tipp wurde die Tippliste im PDF-Format erstellt"));
}
