/*
 * Carries a printout through one interface to a printer, a PDF file or a record of the drawing
 * calls. openPrinter and openPdfFile choose the target; the caller sets page and document data,
 * draws, calls newPage between pages and finishes with endDoc. On the Qt target painting begins
 * with the first drawing call, so page setup belongs before it. A PDF grows in a temporary file
 * and reaches its place only when endDoc gets that far. The chosen printer, the last PDF folder
 * and the substitutes for dialogs and devices share one state behind seams().
 */
#include "platform/print_target.h"

#include "platform/file_io.h"

#include "platform/file_dialog.h"
#include "platform/path_resolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace platform {

PrintTarget::~PrintTarget() = default;

// Draws at the cursor and moves it right by the measured width, so that consecutive calls join on
// one line. It neither wraps nor starts a new page; the caller has to compare with pageWidth and
// pageHeight.
void PrintTarget::print(const QString& text)
{
    drawText(x_, y_, text);
    x_ += textWidth(text);
}

void PrintTarget::newLine()
{
    x_ = 0;
    // The step is the height of the font set now, so a font change before this call alters the
    // distance to the next line.
    y_ += textHeight();
}

// ---- recording ----

QStringList PrintRecord::lines() const
{
    // The key orders by page, then by height on the page. Heights are compared exactly, so two
    // texts share a line only when their y is the same double.
    std::map<std::pair<int, double>, std::vector<const PrintItem*>> byLine;
    for (const PrintItem& item : items)
        if (item.kind == PrintItem::Text)
            byLine[{item.page, item.y}].push_back(&item);
    QStringList out;
    for (auto& [key, texts] : byLine) {
        // Texts may be recorded in any order across a line, so they are put in order from left to
        // right. The stable sort keeps the drawing order for equal x.
        std::stable_sort(texts.begin(), texts.end(), [](auto* a, auto* b) { return a->x < b->x; });
        QString line;
        // The pieces are joined without a separator: a gap between two columns on paper does not
        // appear in the string.
        for (const PrintItem* t : texts)
            line += t->text;
        out << line;
    }
    return out;
}

int PrintRecord::pages() const
{
    // An empty record gives 0. A page without drawing still counts once endDoc has run, since the
    // EndDoc item carries the number of the current page.
    int n = 0;
    for (const PrintItem& item : items)
        n = std::max(n, item.page);
    return n;
}

RecordingPrintTarget::RecordingPrintTarget(std::shared_ptr<PrintRecord> record, const QString& documentName)
    : record_(std::move(record))
{
    record_->documentName = documentName;
}

void RecordingPrintTarget::setOrientation(PrintOrientation orientation) { record_->orientation = orientation; }

void RecordingPrintTarget::drawText(double x, double y, const QString& text)
{
    PrintItem item;
    item.kind = PrintItem::Text;
    item.page = page_;
    item.x = x;
    item.y = y;
    item.text = text;
    item.font = font();
    item.colour = textColour();
    record_->items.push_back(item);
}

void RecordingPrintTarget::drawTextTurned(double x, double y, const QString& text, double degrees)
{
    drawText(x, y, text);
    // drawText has just appended the item, so the last one is the text to turn.
    record_->items.back().angle = degrees;
}

void RecordingPrintTarget::setPaperSize(double width, double height)
{
    record_->paperWidth = width;
    record_->paperHeight = height;
}

void RecordingPrintTarget::setDocumentInfo(const QString& title, const QString& author, const QString& subject)
{
    record_->title = title;
    // An empty author or subject leaves the earlier value in place, while the title is replaced
    // even by an empty one.
    if (!author.isEmpty())
        record_->author = author;
    if (!subject.isEmpty())
        record_->subject = subject;
}

void RecordingPrintTarget::setCreationDate(const QDateTime& when) { record_->creationDate = when; }

// Overwrites the date inside the finished PDF with one of exactly the same length. The file's
// cross-reference table holds byte offsets, and a longer or shorter stamp would shift the objects
// behind it. On false the bytes are unchanged.
bool stampPdfCreationDate(QByteArray& pdf, const QDateTime& when)
{
    static const QByteArray key("/CreationDate (D:");
    const qsizetype start = pdf.indexOf(key);
    if (start < 0 || !when.isValid())
        return false;
    const qsizetype value = start + key.size();
    const qsizetype close = pdf.indexOf(')', value);
    constexpr qsizetype kDigits = 14; // yyyyMMddhhmmss
    if (close < 0)
        return false;
    // Qt ends the date with "Z" or with an offset "+hh'mm'"; a UTC date fits either width.
    const qsizetype zoneWidth = close - value - kDigits;
    QByteArray stamp = when.toUTC().toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1();
    // A year outside four digits would change the length, so such a date is refused.
    if (stamp.size() != kDigits)
        return false;
    if (zoneWidth == 1)
        stamp += 'Z';
    else if (zoneWidth == 7)
        stamp += "+00'00'";
    else
        return false;
    pdf.replace(value, stamp.size(), stamp);
    return true;
}

namespace {

// A PDF text string: UTF-16 big-endian with its byte-order mark, in hexadecimal form.
QByteArray pdfText(const QString& text)
{
    QByteArray out("<FEFF");
    // Works on UTF-16 units, four digits for each: "A" becomes 0041, "Ä" becomes 00C4. A character
    // outside the basic plane is two units in QString already, which gives the surrogate pair that
    // the format wants.
    for (const QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + '>';
}

} // namespace

// Adds a new information object as an incremental update: object, cross-reference section and
// trailer go behind the existing bytes, so the old offsets stay valid. It needs a classic
// "trailer" section before the last "startxref". The checks come before the first change, so on
// false the bytes are as they were.
bool setPdfDocumentInfo(QByteArray& pdf, const QString& title, const QString& author, const QString& subject, const QString& creator)
{
    // The last occurrences count, because a file that has been updated before holds several
    // trailers and the newest one is in force.
    const qsizetype start = pdf.lastIndexOf("startxref");
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    if (start < 0 || trailer < 0 || trailer > start)
        return false;
    const QString tail = QString::fromLatin1(pdf.mid(trailer, start - trailer));
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(tail);
    const QRegularExpressionMatch root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(tail);
    const QRegularExpressionMatch previous =
        QRegularExpression(QStringLiteral("^startxref\\s+(\\d+)")).match(QString::fromLatin1(pdf.mid(start, 40)));
    if (!size.hasMatch() || !root.hasMatch() || !previous.hasMatch())
        return false;
    // /Size is one more than the highest object number, so it is itself the next free number. With
    // /Size 15 the new object is 15 and the new trailer says /Size 16.
    const QByteArray object = size.captured(1).toLatin1();
    // The creation date stays the one the document was written with.
    QByteArray created;
    // The new object replaces the old information as a whole, so the date entry has to be copied
    // into it or it would be lost. A date stamped before this call is therefore carried along.
    if (const qsizetype date = pdf.indexOf("/CreationDate ("); date >= 0 && date < trailer)
        if (const qsizetype close = pdf.indexOf(')', date); close > date)
            created = "\n" + pdf.mid(date, close + 1 - date);
    if (!pdf.endsWith('\n'))
        pdf += '\n';
    // Offsets count from the start of the file, so this is taken after the line break is added and
    // before the object is.
    const qsizetype objectAt = pdf.size();
    pdf += object + " 0 obj\n<<\n/Title " + pdfText(title) + "\n/Author " + pdfText(author) + "\n/Subject " + pdfText(subject)
         + "\n/Creator " + pdfText(creator) + "\n/Producer " + pdfText(QStringLiteral("Qt " QT_VERSION_STR)) + created
         + "\n>>\nendobj\n";
    const qsizetype xrefAt = pdf.size();
    // A cross-reference entry has a fixed 20 bytes: ten digits of offset, five of generation, the
    // letter and a two-character line end. That is why the offset is padded and a blank stands
    // before the line break. /Prev leads readers to the older section for the other objects.
    pdf += "xref\n" + object + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \ntrailer\n<<\n/Size "
         + QByteArray::number(object.toLongLong() + 1) + "\n/Root " + root.captured(1).toLatin1() + "\n/Info " + object + " 0 R\n/Prev "
         + previous.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return true;
}

void RecordingPrintTarget::drawLine(double x1, double y1, double x2, double y2, double)
{
    // The line width is not recorded.
    record_->items.push_back({PrintItem::Line, page_, x1, y1, x2, y2, {}, font()});
}

void RecordingPrintTarget::drawRect(double x, double y, double w, double h, bool)
{
    // Stored as two corners, not as a size: a 30 by 5 rectangle at (10, 20) ends at (40, 25).
    // Whether it is filled is not recorded.
    record_->items.push_back({PrintItem::Rect, page_, x, y, x + w, y + h, {}, font()});
}

double RecordingPrintTarget::textWidth(const QString& text) const
{
    // A fixed estimate without a real font, so that a recorded layout does not depend on the fonts
    // installed: 0.6 of the point size for each character, at 20 twips a point. Ten characters at
    // 10 points give 1200 twips.
    return fromTwips(text.size() * font().points * 20.0 * 0.6);
}

double RecordingPrintTarget::textHeight() const { return fromTwips(font().points * 20.0 * 1.2); }

// A4 portrait less 1/4 inch margins.
double RecordingPrintTarget::pageWidth() const
{
    // Measured from A4 whatever setPaperSize has recorded: 11186 by 16118 twips in portrait, with
    // the two exchanged in landscape.
    const double w = 11906 - 720, h = 16838 - 720;
    return fromTwips(record_->orientation == PrintOrientation::Portrait ? w : h);
}

double RecordingPrintTarget::pageHeight() const
{
    const double w = 11906 - 720, h = 16838 - 720;
    return fromTwips(record_->orientation == PrintOrientation::Portrait ? h : w);
}

void RecordingPrintTarget::newPage()
{
    // The item carries the number of the page being left, so it has to be recorded before the
    // counter goes up.
    record_->items.push_back({PrintItem::NewPage, page_, 0, 0, 0, 0, {}, font()});
    ++page_;
    setCurrentX(0);
    setCurrentY(0);
}

bool RecordingPrintTarget::endDoc()
{
    // Plays a printer that cannot be started: no EndDoc item is added and the record stays not
    // ended.
    if (record_->cannotStart)
        return false;
    record_->items.push_back({PrintItem::EndDoc, page_, 0, 0, 0, 0, {}, font()});
    record_->ended = true;
    return true;
}

void RecordingPrintTarget::abort() { record_->aborted = true; }

// ---- QPrinter ----

namespace {

// State shared by the functions below. A substitute that is unset means the real printers and
// dialogs are used.
struct PrintingSeams {
    // An empty list differs from no value: it stands for a computer without printers, while no
    // value asks Qt.
    std::optional<QStringList> installed;
    PrintDialogResponder responder;
    std::function<bool(QPrinter&)> dialogStandIn;
    std::shared_ptr<PrintRecord> record;
    // Read when a QtPrintTarget for a printer is constructed; a later change does not reach a
    // target that is already open.
    PrinterSettings current;
    QString pdfFolder; // where the PDF entry last wrote a file
};

PrintingSeams& seams()
{
    static PrintingSeams s;
    return s;
}

QPageLayout::Orientation qtOrientation(PrintOrientation o)
{
    return o == PrintOrientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// Paints through QPainter on a QPrinter, for paper and PDF alike. The painter starts lazily in
// ensureStarted, which leaves room for page setup after construction. After a failure failed_
// stays set, drawing calls do nothing and endDoc returns false.
class QtPrintTarget : public PrintTarget {
public:
    // pdfPath empty: the current printer.
    QtPrintTarget(const QString& documentName, const QString& pdfPath)
        : printer_(QPrinter::HighResolution), pdfPath_(pdfPath), title_(documentName), subject_(documentName),
          author_(QCoreApplication::applicationName())
    {
        printer_.setDocName(documentName);
        const PrinterSettings& cur = seams().current;
        if (pdfPath.isEmpty()) {
            if (!cur.deviceName.isEmpty())
                printer_.setPrinterName(cur.deviceName);
            printer_.setCopyCount(cur.copies);
            printer_.setColorMode(cur.colour ? QPrinter::Color : QPrinter::GrayScale);
            printer_.setDuplex(cur.duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
            orientation_ = cur.orientation;
        } else {
            // The PDF is drawn into a temporary file beside the target and copied over it
            // atomically. It is named and locked as the atomic writer's own, so one that a killed
            // run leaves behind is swept by the next write into that folder.
            const QFileInfo target(resolvePath(pdfPath));
            // Taken before the temporary file is created, so that the file does not exist in the
            // folder without its lock.
            lock_ = std::make_unique<FolderLock>(target.absolutePath());
            temp_.setFileTemplate(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".~kvXXXXXX"));
            if (temp_.open()) {
                // Opening creates the file and fixes its unique name. It is closed again because
                // the PDF engine opens it by name; temp_ still owns the file and removes it on
                // destruction.
                temp_.close();
                // The file name goes to Qt's PDF engine itself, not to a Windows PDF printer's user settings ("Dane Prairie Systems", key "PDFFileName").
                printer_.setOutputFormat(QPrinter::PdfFormat);
                printer_.setOutputFileName(temp_.fileName());
                // A file has no unprintable border: the origin is the corner of the paper.
                printer_.setFullPage(true);
            } else {
                failed_ = true;
            }
        }
        printer_.setPageSize(QPageSize(QPageSize::A4));
    }

    ~QtPrintTarget() override
    {
        // A target dropped before endDoc discards its document. For a PDF that leaves a file
        // already at the target path untouched.
        if (painter_.isActive())
            abort();
    }

    void setOrientation(PrintOrientation orientation) override
    {
        orientation_ = orientation;
        // Passed on at once while nothing is being painted, so that pageWidth and pageHeight
        // already measure the turned page. ensureStarted applies the remembered value once more
        // before painting.
        if (!painter_.isActive())
            printer_.setPageOrientation(qtOrientation(orientation));
    }

    void drawText(double x, double y, const QString& text) override
    {
        if (!ensureStarted())
            return;
        applyFont();
        const QFontMetricsF fm(painter_.font(), &printer_);
        // Callers give the top of the line, but QPainter places text by its baseline; the ascent
        // makes up the difference.
        painter_.drawText(QPointF(dx(x), dy(y) + fm.ascent()), text);
    }

    void drawTextTurned(double x, double y, const QString& text, double degrees) override
    {
        if (!ensureStarted())
            return;
        // The font is set before save, and restore takes back only the shift and the turn, so that
        // later drawing is not rotated.
        applyFont();
        painter_.save();
        painter_.translate(dx(x), dy(y));
        // QPainter turns clockwise for positive angles; the minus makes positive degrees turn
        // counter-clockwise. The text starts with its baseline at the given point, without the
        // ascent that drawText adds.
        painter_.rotate(-degrees);
        painter_.drawText(QPointF(0, 0), text);
        painter_.restore();
    }

    void setPaperSize(double width, double height) override
    {
        // The sheet is fixed once painting has begun, and a size of zero or less keeps the one set
        // before.
        if (painter_.isActive() || width <= 0 || height <= 0)
            return;
        // Twips to millimetres: 1440 twips are one inch of 25.4 mm. A slip of 2880 by 1440 twips
        // is 50.8 by 25.4 mm and is handed over as 25.4 by 50.8; it needs landscape to come out
        // wide.
        const QSizeF mm(toTwips(width) * 25.4 / 1440.0, toTwips(height) * 25.4 / 1440.0);
        // Qt wants the portrait form of a custom size; the orientation turns it.
        printer_.setPageSize(QPageSize(QSizeF(std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height())),
                                       QPageSize::Millimeter, QStringLiteral("Slip"), QPageSize::ExactMatch));
    }

    void setDocumentInfo(const QString& title, const QString& author, const QString& subject) override
    {
        printer_.setDocName(title);
        title_ = title;
        // An empty author or subject keeps what is there, at first the application name and the
        // document name from the constructor.
        if (!author.isEmpty())
            author_ = author;
        if (!subject.isEmpty())
            subject_ = subject;
    }

    void setCreationDate(const QDateTime& when) override { creationDate_ = when; }

    double printableOffsetX() const override
    {
        return fromTwips(printer_.pageLayout().paintRectPixels(printer_.resolution()).left() / scale());
    }

    double printableOffsetY() const override
    {
        return fromTwips(printer_.pageLayout().paintRectPixels(printer_.resolution()).top() / scale());
    }

    double paperWidth() const override
    {
        return fromTwips(printer_.pageLayout().fullRectPixels(printer_.resolution()).width() / scale());
    }

    double paperHeight() const override
    {
        return fromTwips(printer_.pageLayout().fullRectPixels(printer_.resolution()).height() / scale());
    }

    void drawLine(double x1, double y1, double x2, double y2, double width) override
    {
        if (!ensureStarted())
            return;
        QPen pen(Qt::black);
        // Width 0 gives Qt's cosmetic pen, the thinnest line of one device pixel, whatever the
        // resolution.
        pen.setWidthF(width > 0 ? toTwips(width) * scale() : 0);
        painter_.setPen(pen);
        painter_.drawLine(QPointF(dx(x1), dy(y1)), QPointF(dx(x2), dy(y2)));
    }

    void drawRect(double x, double y, double w, double h, bool filled) override
    {
        if (!ensureStarted())
            return;
        painter_.setPen(Qt::black);
        const QRectF r(dx(x), dy(y), toTwips(w) * scale(), toTwips(h) * scale());
        if (filled)
            painter_.fillRect(r, Qt::black);
        else
            painter_.drawRect(r);
    }

    double textWidth(const QString& text) const override
    {
        // Measured against the printer and not the painter, so that callers can lay out text
        // before painting has started. The result is in device pixels and is divided back into
        // twips.
        return fromTwips(QFontMetricsF(qtFont(), const_cast<QPrinter*>(&printer_)).horizontalAdvance(text) / scale());
    }

    double textHeight() const override
    {
        return fromTwips(QFontMetricsF(qtFont(), const_cast<QPrinter*>(&printer_)).height() / scale());
    }

    double pageWidth() const override
    {
        return fromTwips(printer_.pageLayout().paintRectPixels(printer_.resolution()).width() / scale());
    }

    double pageHeight() const override
    {
        return fromTwips(printer_.pageLayout().paintRectPixels(printer_.resolution()).height() / scale());
    }

    void newPage() override
    {
        // Called before any drawing, this starts the document first, so page one comes out blank.
        if (!ensureStarted())
            return;
        printer_.newPage();
        ++page_;
        setCurrentX(0);
        setCurrentY(0);
    }

    bool endDoc() override
    {
        // A document without any drawing is started here as well and yields one empty page.
        if (!ensureStarted())
            return false;
        // Ending the painter makes Qt complete the file, so the temporary PDF can be read only
        // after this. Nothing may be drawn later, since ensureStarted would begin the printer
        // anew.
        const bool ended = painter_.end();
        if (pdfPath_.isEmpty())
            return ended;
        if (!ended)
            return false;
        FileRead read = readLocalFileAs(temp_.fileName(), FileKind::Any);
        QByteArray& bytes = read.bytes;
        if (!read.ok() || bytes.isEmpty())
            return false;
        // The date has to be stamped before the document information is added, because that step
        // copies the date entry into the new object. If either step finds a form it does not know,
        // the bytes stay as they are and the PDF is still written.
        if (creationDate_.isValid())
            stampPdfCreationDate(bytes, creationDate_);
        // Qt's PDF carries a title only; author and subject come as an appended update.
        setPdfDocumentInfo(bytes, title_, author_, subject_, QCoreApplication::applicationName());
        return writeFileAtomically(pdfPath_, bytes, Durability::Flushed);
    }

    void abort() override
    {
        if (painter_.isActive()) {
            // The printer is told to drop the job while it is still active; ending the painter
            // first would complete it.
            printer_.abort();
            painter_.end();
        }
        failed_ = true;
    }

private:
    bool ensureStarted()
    {
        if (failed_)
            return false;
        if (!painter_.isActive()) {
            // Qt does not take a new orientation for a page already being painted, so it is set
            // right before begin.
            printer_.setPageOrientation(qtOrientation(orientation_));
            if (!painter_.begin(&printer_)) {
                failed_ = true;
                return false;
            }
        }
        return true;
    }

    QFont qtFont() const
    {
        QFont f(font().name);
        f.setPointSizeF(font().points);
        f.setBold(font().bold);
        f.setItalic(font().italic);
        f.setUnderline(font().underline);
        return f;
    }

    void applyFont()
    {
        painter_.setFont(qtFont());
        // Set anew for each text, since drawLine and drawRect leave their own black pen behind.
        painter_.setPen(QColor(QRgb(textColour())));
    }

    // At 600 dpi this is 600 / 1440, so 1440 twips, one inch, become 600 pixels.
    double scale() const { return printer_.resolution() / 1440.0; } // device pixels per twip
    // The origin set on the base class shifts positions only; widths and heights are scaled
    // without it.
    double dx(double x) const { return toTwips(x + originX_) * scale(); }
    double dy(double y) const { return toTwips(y + originY_) * scale(); }

    // Members are destroyed in reverse order, so the position matters: the lock comes before
    // temp_, and printer_ before painter_, which paints on it.
    std::unique_ptr<FolderLock> lock_; // released after the temporary file is gone
    QPrinter printer_;
    QPainter painter_;
    QString pdfPath_;
    QString title_, subject_, author_;
    QTemporaryFile temp_;
    QDateTime creationDate_;
    PrintOrientation orientation_ = PrintOrientation::Portrait;
    bool failed_ = false;
};

} // namespace

QStringList installedPrinters()
{
    if (seams().installed)
        return *seams().installed;
    return QPrinterInfo::availablePrinterNames();
}

QString defaultPrinterName()
{
    // An empty list gives an empty name.
    if (seams().installed)
        return seams().installed->value(0);
    return QPrinterInfo::defaultPrinterName();
}

const PrinterSettings& currentPrinter() { return seams().current; }

void setCurrentPrinter(const PrinterSettings& settings) { seams().current = settings; }

PrintDialogAnswer askPrinter(const PrintDialogRequest& request, QWidget* parent)
{
    if (seams().responder)
        return seams().responder(request);
    QPrinter printer(QPrinter::HighResolution);
    // The PDF entry is no printer name for Qt; with it, or with no name, the default printer stays
    // selected.
    if (!request.printer.isEmpty() && request.printer != pdfPrinterName())
        printer.setPrinterName(request.printer);
    printer.setFromTo(request.minPage, request.maxPage);
    bool accepted = false;
    if (seams().dialogStandIn) {
        accepted = seams().dialogStandIn(printer);
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(request.minPage, request.maxPage);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return PrintDialogAnswer{};
    return answerOfPrinter(printer, request);
}

PrintDialogAnswer answerOfPrinter(const QPrinter& printer, const PrintDialogRequest& request)
{
    PrintDialogAnswer answer;
    answer.status = PrintDialogAnswer::Chosen;
    answer.printer.deviceName = printer.printerName();
    // The dialog's "print to file" leaves the printer on PDF output with the chosen file.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        answer.printer.outputFile = printer.outputFileName();
    answer.printer.copies = printer.copyCount();
    answer.printer.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                                     ? PrintOrientation::Landscape
                                     : PrintOrientation::Portrait;
    answer.printer.colour = printer.colorMode() == QPrinter::Color;
    answer.printer.duplex = printer.duplex() != QPrinter::DuplexNone;
    // Page numbers count only when a range was chosen and filled in. With a request for 1 to 12, a
    // range of 3 to 5 gives 3 and 5, while printing all pages gives 1 and 12.
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    answer.fromPage = range ? printer.fromPage() : request.minPage;
    answer.toPage = range ? printer.toPage() : request.maxPage;
    return answer;
}

namespace {

// The file the PDF entry writes a document to, asked for with the document's name proposed.
QString askPdfFile(const QString& documentName, QWidget* parent)
{
    QString folder = seams().pdfFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("PDF schreiben...");
    request.filter = QStringLiteral("*.PDF|*.PDF|");
    request.startFolder = folder;
    // Characters that Windows does not allow in file names become "-", which also keeps a slash in
    // the name from being read as a folder: "A/B: 1" is proposed as "A-B- 1.PDF".
    request.fileName = QString(documentName).replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("-"))
                       + QStringLiteral(".PDF");
    const QString path = askFileName(request, parent);
    // Cancelling keeps the folder remembered so far.
    if (!path.isEmpty())
        seams().pdfFolder = QFileInfo(path).absolutePath();
    return path;
}

} // namespace

// Chooses the target in this order: the recorder if one is set, then a file named in the settings,
// then the file asked for when the PDF entry is current, and last the printer itself. The result
// is null when the user cancels the file dialog, so callers must check it.
std::unique_ptr<PrintTarget> openPrinter(const QString& documentName, QWidget* parent)
{
    PrinterSettings& current = seams().current;
    if (seams().record) {
        seams().record->printerName = current.deviceName;
        // Cleared here too, so that a file name is used up by one document as it is without the
        // recorder.
        current.outputFile.clear();
        return std::make_unique<RecordingPrintTarget>(seams().record, documentName);
    }
    // Taken out and cleared in one step: a "print to file" choice holds for one document, and the
    // next does not overwrite that file.
    QString file = std::exchange(current.outputFile, QString());
    if (file.isEmpty() && current.deviceName == pdfPrinterName()) {
        file = askPdfFile(documentName, parent);
        if (file.isEmpty())
            return nullptr;
    }
    if (file.isEmpty())
        return std::make_unique<QtPrintTarget>(documentName, QString());
    auto target = std::make_unique<QtPrintTarget>(documentName, file);
    // The constructor takes over the orientation of the current printer only when printing to
    // paper, so for a file it is passed on here.
    target->setOrientation(current.orientation);
    return target;
}

// Does not look at the current printer: the document starts in portrait until the caller sets
// another orientation.
std::unique_ptr<PrintTarget> openPdfFile(const QString& path, const QString& documentName)
{
    return std::make_unique<QtPrintTarget>(documentName, path);
}

void setInstalledPrintersForTest(const QStringList& names) { seams().installed = names; }

void setPrintDialogResponder(PrintDialogResponder responder) { seams().responder = std::move(responder); }

void setPrintDialogStandIn(std::function<bool(QPrinter&)> standIn) { seams().dialogStandIn = std::move(standIn); }

void recordPrintoutsForTest(std::shared_ptr<PrintRecord> record) { seams().record = std::move(record); }

// Also forgets the current printer and the remembered PDF folder, not just the substitutes.
void resetPrinting() { seams() = PrintingSeams{}; }

} // namespace platform
