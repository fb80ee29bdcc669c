#include "printing/pdf_writer.h"

#include <cmath>
#include <utility>

namespace {

struct PaperPoints {
    int width, height;
};

PaperPoints paperPoints(int code)
{
    switch (code) {
    case 1: return {842, 1190};
    case 3: return {421, 595};
    case 4: return {792, 1224};
    case 5: return {1224, 792};
    case 6: return {612, 1008};
    case 7: return {396, 612};
    case 8: return {540, 720};
    default: return {595, 842};
    }
}

constexpr double kTwipsPerPoint = 20.0;

} // namespace

VB2PDF::VB2PDF() = default;
VB2PDF::~VB2PDF()
{
    if (target_)
        target_->abort();
}

void VB2PDF::useTargetForTest(std::unique_ptr<platform::PrintTarget> target) { target_ = std::move(target); }

platform::PrintFont VB2PDF::fontOf(int type, int points) const
{
    platform::PrintFont f;
    f.name = family_;
    f.points = points;
    f.italic = type == 2 || type == 4;
    f.bold = type == 3 || type == 4;
    return f;
}

bool VB2PDF::StartPDF()
{
    const PaperPoints p = paperPoints(PaperSize);
    // The family of the whole document: the file declares its fonts once.
    family_ = FontFace == 2 ? QStringLiteral("Helvetica") : QStringLiteral("Courier");
    pageWidth_ = LandScape ? p.height : p.width;
    pageHeight_ = LandScape ? p.width : p.height;
    if (!target_)
        target_ = platform::openPdfFile(FileName, Title);
    if (!target_)
        return false;
    target_->setUnit(platform::PrintUnit::Twips);
    target_->setDocumentInfo(Title, Author, Subject);
    if (CreationDate.isValid())
        target_->setCreationDate(CreationDate);
    // The portrait form of the paper; the orientation turns it.
    target_->setPaperSize(std::min(p.width, p.height) * kTwipsPerPoint, std::max(p.width, p.height) * kTwipsPerPoint);
    target_->setOrientation(pageWidth_ > pageHeight_ ? platform::PrintOrientation::Landscape
                                                     : platform::PrintOrientation::Portrait);
    pages_ = 0;
    NewPage();
    return true;
}

void VB2PDF::NewPage()
{
    if (!target_)
        return;
    if (pages_ > 0)
        target_->newPage();
    ++pages_;
    pageFontType_ = FontType;
    pageFontSize_ = FontSize;
    SetOrigin(LeftMargin, pageHeight_ - TopMargin, 0);
}

void VB2PDF::SetOrigin(int nStartX, int nStartY, int nDegree)
{
    originX_ = nStartX;
    originY_ = nStartY;
    degree_ = nDegree;
    // A PDF text matrix keeps three decimals; the lines step by the same rounded direction.
    const double turn = nDegree * 3.141592654 / 180.0;
    cos_ = std::round(std::cos(turn) * 1000.0) / 1000.0;
    sin_ = std::round(std::sin(turn) * 1000.0) / 1000.0;
    leading_ = VertSpace;
    down_ = 0;
    along_ = 0;
}

void VB2PDF::WritePDF(const QString& cText, bool bNewRow, int NewFont)
{
    if (!target_)
        return;
    if (bNewRow) {
        down_ += leading_;
        along_ = 0;
    }
    // A font type outside 1..4 has no face of its own and is drawn regular.
    const bool switched = NewFont != 0 && NewFont != FontType;
    target_->setFont(switched ? fontOf(NewFont, FontSize) : fontOf(pageFontType_, pageFontSize_));
    // The text's baseline start, turned with the text; the target counts from the upper left.
    const double x = originX_ + along_ * cos_ + down_ * sin_;
    const double y = originY_ + along_ * sin_ - down_ * cos_;
    target_->drawTextTurned(x * kTwipsPerPoint, (pageHeight_ - y) * kTwipsPerPoint, cText, degree_);
    along_ += target_->textWidth(cText) / kTwipsPerPoint;
    if (switched) {
        pageFontType_ = FontType;
        pageFontSize_ = FontSize;
    }
}

bool VB2PDF::EndPDF()
{
    if (!target_)
        return false;
    written_ = target_->endDoc();
    target_.reset();
    return written_;
}
