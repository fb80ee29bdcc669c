#pragma once
// The program's printer: one drawing interface with two backends, QPrinter (a real printer
// through CUPS, or a PDF file) and a recording target that tests read back. Printouts work
// in twips (1/1440 inch) or 1/100 mm like the forms they come from; the backend converts.
// A cursor (current x/y) lets printouts write line after line the way the old printer did.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QWidget;

namespace platform {

enum class PrintUnit { Twips, HundredthMm };
enum class PrintOrientation { Portrait, Landscape };

struct PrintFont {
    QString name = QStringLiteral("Courier New");
    double points = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const PrintFont&) const = default;
};

// Everything a printout draws goes through this; positions are in the target's unit,
// relative to the origin set with setOrigin (the corner of the printable area plus the offset).
class PrintTarget {
public:
    virtual ~PrintTarget();

    // Set up before the first drawing call.
    void setUnit(PrintUnit unit) { unit_ = unit; }
    PrintUnit unit() const { return unit_; }
    virtual void setOrientation(PrintOrientation orientation) = 0;
    // The origin lies this far right of and below the printable area's corner.
    void setOrigin(double right, double down) { originX_ = right; originY_ = down; }

    void setFont(const PrintFont& font) { font_ = font; }
    const PrintFont& font() const { return font_; }
    void setBold(bool on) { font_.bold = on; }
    void setUnderline(bool on) { font_.underline = on; }
    void setItalic(bool on) { font_.italic = on; }
    void setFontSize(double points) { font_.points = points; }
    // Colour of the following texts, 0xRRGGBB (a request: a printer without colour prints grey).
    void setTextColour(unsigned rgb) { colour_ = rgb; }
    unsigned textColour() const { return colour_; }

    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y) { y_ = y; }

    // Draws the text at the cursor and moves the cursor right by its width.
    void print(const QString& text);
    // Moves the cursor to the start of the next line (x 0, y one line height further).
    void newLine();
    // print() then newLine().
    void printLine(const QString& text) { print(text); newLine(); }
    // Draws the text with its left edge at x and its top at y; the cursor is not moved.
    virtual void drawText(double x, double y, const QString& text) = 0;
    // Draws the text turned counter-clockwise by the angle around its reference point (x, y).
    virtual void drawTextTurned(double x, double y, const QString& text, double degrees) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, double width = 0) = 0;
    virtual void drawRect(double x, double y, double w, double h, bool filled = false) = 0;

    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight() const = 0;
    // Size of the printable area in the target's unit.
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;

    // Paper of the given size in the target's unit instead of A4 (before the first drawing call).
    virtual void setPaperSize(double width, double height) = 0;
    // Title, author and subject of the document where the target keeps them (a PDF's
    // information); an empty author or subject keeps the one the target was opened with.
    virtual void setDocumentInfo(const QString& title, const QString& author, const QString& subject = QString()) = 0;
    // The creation date a PDF carries instead of the time of writing, so that the same data
    // gives the same file byte for byte. Printers ignore it.
    virtual void setCreationDate(const QDateTime& when) { (void)when; }
    // How far the printable area lies from the paper's corner, in the target's unit.
    virtual double printableOffsetX() const { return 0; }
    virtual double printableOffsetY() const { return 0; }
    // Size of the whole sheet (the printable area and the borders the printer cannot reach).
    virtual double paperWidth() const { return pageWidth(); }
    virtual double paperHeight() const { return pageHeight(); }

    virtual void newPage() = 0;
    // Ends the document; false when it could not be completed (nothing half-written is left
    // behind for a file target).
    virtual bool endDoc() = 0;
    // Drops the document: nothing is printed or written.
    virtual void abort() = 0;
    int page() const { return page_; }

protected:
    double toTwips(double v) const { return unit_ == PrintUnit::Twips ? v : v * 1440.0 / 2540.0; }
    double fromTwips(double v) const { return unit_ == PrintUnit::Twips ? v : v * 2540.0 / 1440.0; }
    double originX_ = 0, originY_ = 0;
    int page_ = 1;

private:
    PrintUnit unit_ = PrintUnit::Twips;
    PrintFont font_;
    unsigned colour_ = 0;
    double x_ = 0, y_ = 0;
};

// What a recording target drew, in order; positions are in the unit of the printout.
struct PrintItem {
    enum Kind { Text, Line, Rect, NewPage, EndDoc };
    Kind kind = Text;
    int page = 1;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    QString text;
    PrintFont font;
    unsigned colour = 0;  // text colour 0xRRGGBB
    double angle = 0;     // turned text
};

struct PrintRecord {
    QString documentName;
    QString printerName; // the current printer's device name when the document was opened
    QString title, author, subject;
    QDateTime creationDate;
    double paperWidth = 0, paperHeight = 0; // 0: A4
    PrintOrientation orientation = PrintOrientation::Portrait;
    std::vector<PrintItem> items;
    bool ended = false;
    bool aborted = false;
    // Set by a test: the printer cannot start, so every document's endDoc fails.
    bool cannotStart = false;
    // The texts of each line (same page and top), left to right, joined; one entry per line in
    // page and top order. Lets tests compare printed lines with expected text.
    QStringList lines() const;
    int pages() const;
};

// Records instead of printing. Every character is 0.6 em wide and a line is 1.2 em high,
// so positions in tests never depend on installed fonts.
class RecordingPrintTarget : public PrintTarget {
public:
    explicit RecordingPrintTarget(std::shared_ptr<PrintRecord> record, const QString& documentName = QString());
    void setOrientation(PrintOrientation orientation) override;
    void drawText(double x, double y, const QString& text) override;
    void drawTextTurned(double x, double y, const QString& text, double degrees) override;
    void drawLine(double x1, double y1, double x2, double y2, double width = 0) override;
    void drawRect(double x, double y, double w, double h, bool filled = false) override;
    double textWidth(const QString& text) const override;
    double textHeight() const override;
    void setPaperSize(double width, double height) override;
    void setDocumentInfo(const QString& title, const QString& author, const QString& subject = QString()) override;
    void setCreationDate(const QDateTime& when) override;
    double pageWidth() const override;
    double pageHeight() const override;
    void newPage() override;
    bool endDoc() override;
    void abort() override;

private:
    std::shared_ptr<PrintRecord> record_;
};

// ---- the current printer ----

// The printer entry that writes a PDF file instead of printing; the file is asked for when
// a document is opened on it.
inline QString pdfPrinterName() { return QStringLiteral("PDF-Datei"); }

struct PrinterSettings {
    QString deviceName; // empty: the system's default printer
    // A PDF file the next document is written to instead (the print dialog's file output);
    // it serves one document only.
    QString outputFile{};
    int copies = 1;
    PrintOrientation orientation = PrintOrientation::Portrait;
    bool colour = true;
    bool duplex = false;
};

// Device names of the installed printers, in the system's order, and the system's default
// printer (under a test's installed list: its first entry).
QStringList installedPrinters();
QString defaultPrinterName();
// The printer the next printout draws on.
const PrinterSettings& currentPrinter();
void setCurrentPrinter(const PrinterSettings& settings);

struct PrintDialogRequest {
    QString printer;   // preset device name
    int minPage = 1;
    int maxPage = 1;
};

struct PrintDialogAnswer {
    enum Status { Chosen, Cancelled, NoChoice };
    Status status = Cancelled;
    PrinterSettings printer;
    int fromPage = 1;
    int toPage = 1;
};

using PrintDialogResponder = std::function<PrintDialogAnswer(const PrintDialogRequest&)>;

// Shows the system's print dialog (or asks the test's responder).
PrintDialogAnswer askPrinter(const PrintDialogRequest& request, QWidget* parent = nullptr);
// What a print dialog left in its printer, as the program's answer.
PrintDialogAnswer answerOfPrinter(const QPrinter& printer, const PrintDialogRequest& request);

// A document on the current printer; a file target writes the PDF under a temporary name
// and renames it over the path only when endDoc succeeds. Null when the current printer is
// the PDF entry and no file was chosen. A PDF carries the document name as title and
// subject and the application's name as author until setDocumentInfo says otherwise.
std::unique_ptr<PrintTarget> openPrinter(const QString& documentName, QWidget* parent = nullptr);
// Tip lists and statements are written by Qt's PDF engine, not byte by byte, so none of the objects
// of a hand-made file ("%PDF-1.2" ..., "-BoldOblique" ..., "/WinAnsiEncoding" ..., "/Resources 9 0 R" ...,
// "endstream" ..., "/PageLayout /OneColumn" ...) is written here; the pages look the same.
std::unique_ptr<PrintTarget> openPdfFile(const QString& path, const QString& documentName);
// Adds title, author, subject and creator to a finished PDF as an appended update of its
// information dictionary; false when the file's trailer is not in the expected form.
bool setPdfDocumentInfo(QByteArray& pdf, const QString& title, const QString& author, const QString& subject, const QString& creator);
// Writes the date into the PDF's /CreationDate entry without changing the file's length, so the
// cross-reference offsets stay valid; false when the entry is missing or not in the expected form.
bool stampPdfCreationDate(QByteArray& pdf, const QDateTime& when);

// Test seams: installed printers, the dialog's answers and the targets that printouts get.
// Every seam set here is cleared by resetPrinting().
void setInstalledPrintersForTest(const QStringList& names);
void setPrintDialogResponder(PrintDialogResponder responder);
// Stands in for the real print dialog only: it sets the printer up as a person would in the
// dialog and returns false for "Abbrechen"; the answer is then read from the printer.
void setPrintDialogStandIn(std::function<bool(QPrinter& printer)> standIn);
// Printouts on the current printer go into this record instead (one record for all documents).
void recordPrintoutsForTest(std::shared_ptr<PrintRecord> record);
void resetPrinting();

} // namespace platform
