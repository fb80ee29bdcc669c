#pragma once
// The program's small PDF writer for text documents (tip lists, syndicate statements): pages
// of text lines at a text origin, in the Courier or Helvetica family, with a document title
// and author. It draws through the print target's PDF backend.
#include "platform/print_target.h"

#include <QDateTime>
#include <QString>

#include <memory>

class VB2PDF {
public:
    // Properties, read where the calls below say.
    QString FileName;
    QString Producer;
    QString Title;
    QString Subject;
    QString Author;
    // The date the document is written for; empty: the time of writing. A repeated run with
    // the same date gives the same file.
    QDateTime CreationDate;
    int PaperSize = 2;     // 1 A3, 2 A4, 3 A5, 4 tabloid, 5 ledger, 6 legal, 7 statement, 8 executive
    bool LandScape = false;
    int TopMargin = 50;    // points
    int LeftMargin = 50;   // points
    // FontSize, FontType and VertSpace may change between calls: the font takes effect at the
    // next NewPage or font switch, the line spacing at the next NewPage or SetOrigin.
    int FontSize = 10;     // points
    int FontType = 1;      // 1 regular, 2 oblique, 3 bold, 4 bold oblique
    int VertSpace = 12;    // points between lines
    int FontFace = 1;      // 2 Helvetica, otherwise Courier; read by StartPDF only

    VB2PDF();
    ~VB2PDF();
    VB2PDF(const VB2PDF&) = delete;
    VB2PDF& operator=(const VB2PDF&) = delete;

    // False when the file cannot be opened for writing.
    bool StartPDF();
    // False when the file could not be completed (the old file is then left as it was).
    bool EndPDF();
    // True once EndPDF has completed the file; for callers that end the document in passing.
    bool written() const { return written_; }
    void NewPage();
    // bNewRow: start the next line first; NewFont other than 0 and FontType: this text only,
    // after which the page font is FontType at FontSize.
    void WritePDF(const QString& cText, bool bNewRow, int NewFont = 0);
    // The following lines start at (x, y) points from the page's lower left corner, turned
    // counter-clockwise by nDegree: text runs along the turned axis and each new line steps
    // one VertSpace across it.
    void SetOrigin(int nStartX, int nStartY, int nDegree);

    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }

    // Test seam: draw into this target instead of the file.
    void useTargetForTest(std::unique_ptr<platform::PrintTarget> target);

private:
    platform::PrintFont fontOf(int type, int points) const;
    std::unique_ptr<platform::PrintTarget> target_;
    int pageWidth_ = 595, pageHeight_ = 842;
    int pages_ = 0;
    bool written_ = false;
    QString family_;
    int pageFontType_ = 1, pageFontSize_ = 10; // the font in force on the page
    int leading_ = 12;                          // the line spacing in force since the origin
    double originX_ = 0, originY_ = 0;          // points from the lower left corner
    double cos_ = 1, sin_ = 0;                  // the text direction
    double down_ = 0, along_ = 0;               // the text position from the origin, in the turned axes
    int degree_ = 0;
};
