// Where the PDF writer puts its lines: changed font and spacing wait for the next page, origin
// or font switch, and a turned origin turns the lines with it.
#include "printing/pdf_writer.h"
#include "support/tool_output.h"

#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <gtest/gtest.h>

namespace {

// A written text as the writer placed it: its baseline start in points from the page's lower
// left corner, its font and its direction.
struct Placed {
    QString text;
    double x = 0, y = 0;
    double points = 0;
    bool bold = false;
    double angle = 0;
    int page = 1;
    QString family = QStringLiteral("Courier");
};

std::vector<Placed> placedTexts(const std::function<void(VB2PDF&)>& write)
{
    auto record = std::make_shared<platform::PrintRecord>();
    VB2PDF pdf;
    pdf.useTargetForTest(std::make_unique<platform::RecordingPrintTarget>(record));
    EXPECT_TRUE(pdf.StartPDF());
    write(pdf);
    EXPECT_TRUE(pdf.EndPDF());
    std::vector<Placed> out;
    for (const platform::PrintItem& i : record->items)
        if (i.kind == platform::PrintItem::Text)
            out.push_back({i.text, i.x / 20.0, pdf.pageHeight() - i.y / 20.0, i.font.points, i.font.bold, i.angle, i.page, i.font.name});
    return out;
}

TEST(PdfWriter, ChangedSettingsTakeEffectWhereTheFileSaysAndTurnedLinesStepAcrossTheirAxis)
{
    // Courier is 0.6 em wide on the recording target: at 10 points a letter is 6 points.
    const struct {
        const char* what;
        std::function<void(VB2PDF&)> write;
        std::vector<Placed> expected;
    } cases[] = {
        {"defaults: one spacing below the margins' origin, then right after the text",
         [](VB2PDF& p) {
             p.WritePDF(QStringLiteral("AB"), true);
             p.WritePDF(QStringLiteral("C"), false);
             p.WritePDF(QStringLiteral("D"), true);
         },
         {{"AB", 50, 780, 10}, {"C", 62, 780, 10}, {"D", 50, 768, 10}}},
        {"spacing waits for the next origin or page",
         [](VB2PDF& p) {
             p.WritePDF(QStringLiteral("A"), true);
             p.VertSpace = 30;
             p.WritePDF(QStringLiteral("B"), true);
             p.SetOrigin(100, 500, 0);
             p.WritePDF(QStringLiteral("C"), true);
             p.WritePDF(QStringLiteral("D"), true);
             p.VertSpace = 5;
             p.NewPage();
             p.WritePDF(QStringLiteral("E"), true);
         },
         {{"A", 50, 780, 10}, {"B", 50, 768, 10}, {"C", 100, 470, 10}, {"D", 100, 440, 10}, {"E", 50, 787, 10, false, 0, 2}}},
        {"font size waits for a font switch or the next page",
         [](VB2PDF& p) {
             p.FontSize = 20;
             p.WritePDF(QStringLiteral("A"), true);
             p.SetOrigin(50, 700, 0);
             p.WritePDF(QStringLiteral("B"), true);
             p.WritePDF(QStringLiteral("C"), false, 3);
             p.WritePDF(QStringLiteral("D"), false);
             p.FontSize = 8;
             p.NewPage();
             p.WritePDF(QStringLiteral("E"), true);
         },
         {{"A", 50, 780, 10}, {"B", 50, 688, 10}, {"C", 56, 688, 20, true}, {"D", 68, 688, 20}, {"E", 50, 780, 8, false, 0, 2}}},
        {"a font number without a face of its own still ends in the page font at the new size",
         [](VB2PDF& p) {
             p.FontSize = 20;
             p.WritePDF(QStringLiteral("A"), true, 7);
             p.WritePDF(QStringLiteral("B"), false);
         },
         {{"A", 50, 780, 20}, {"B", 62, 780, 20}}},
        {"font waits for the next page or the end of a font switch; a switch to it changes nothing",
         [](VB2PDF& p) {
             p.FontType = 3;
             p.WritePDF(QStringLiteral("A"), true);
             p.WritePDF(QStringLiteral("B"), true, 3);
             p.WritePDF(QStringLiteral("C"), true, 1);
             p.WritePDF(QStringLiteral("D"), false);
             p.FontType = 1;
             p.NewPage();
             p.WritePDF(QStringLiteral("E"), true);
         },
         {{"A", 50, 780, 10}, {"B", 50, 768, 10}, {"C", 50, 756, 10}, {"D", 56, 756, 10, true}, {"E", 50, 780, 10, false, 0, 2}}},
        {"the family stays the one the document began with",
         [](VB2PDF& p) {
             p.FontFace = 2;
             p.NewPage();
             p.WritePDF(QStringLiteral("A"), true, 3);
         },
         {{"A", 50, 780, 10, true, 0, 2}}},
        {"a quarter turn: the text runs up the page and each line steps to the right",
         [](VB2PDF& p) {
             p.SetOrigin(300, 400, 90);
             p.WritePDF(QStringLiteral("AB"), true);
             p.WritePDF(QStringLiteral("C"), false);
             p.WritePDF(QStringLiteral("D"), true);
             p.WritePDF(QStringLiteral("E"), false, 3);
         },
         {{"AB", 312, 400, 10, false, 90}, {"C", 312, 412, 10, false, 90}, {"D", 324, 400, 10, false, 90},
          {"E", 324, 406, 10, true, 90}}},
        {"upside down: the lines step up the page and the text runs to the left",
         [](VB2PDF& p) {
             p.SetOrigin(300, 400, 180);
             p.WritePDF(QStringLiteral("A"), true);
             p.WritePDF(QStringLiteral("B"), false);
         },
         {{"A", 300, 412, 10, false, 180}, {"B", 294, 412, 10, false, 180}}},
        {"a new page goes back to the unturned origin of the margins",
         [](VB2PDF& p) {
             p.SetOrigin(300, 400, 270);
             p.WritePDF(QStringLiteral("A"), true);
             p.NewPage();
             p.WritePDF(QStringLiteral("B"), true);
         },
         {{"A", 288, 400, 10, false, 270}, {"B", 50, 780, 10, false, 0, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Placed> got = placedTexts(c.write);
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const Placed& e = c.expected[i];
            SCOPED_TRACE(e.text.toStdString());
            EXPECT_EQ(got[i].text, e.text);
            EXPECT_NEAR(got[i].x, e.x, 0.01);
            EXPECT_NEAR(got[i].y, e.y, 0.01);
            EXPECT_EQ(got[i].points, e.points);
            EXPECT_EQ(got[i].bold, e.bold);
            EXPECT_EQ(got[i].angle, e.angle);
            EXPECT_EQ(got[i].page, e.page);
            EXPECT_EQ(got[i].family, e.family);
        }
    }
}

// The word boxes pdftotext reads from the written file, by word.
std::map<QString, QRectF> wordBoxes(const QString& path)
{
    std::map<QString, QRectF> boxes;
    const QString html = kvtest::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        boxes[m.captured(5)] = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    return boxes;
}

TEST(PdfWriter, TheWrittenFileKeepsTheSpacingInForceAndTurnsLinesWithTheOrigin)
{
    QTemporaryDir out;
    VB2PDF pdf;
    pdf.FileName = out.filePath(QStringLiteral("lage.pdf"));
    pdf.Title = QStringLiteral("Lage");
    ASSERT_TRUE(pdf.StartPDF());
    pdf.WritePDF(QStringLiteral("Eins"), true);
    pdf.VertSpace = 40;
    pdf.WritePDF(QStringLiteral("Zwei"), true);
    pdf.SetOrigin(300, 300, 90);
    pdf.WritePDF(QStringLiteral("Drei"), true);
    pdf.WritePDF(QStringLiteral("Vier"), true);
    ASSERT_TRUE(pdf.EndPDF());

    const auto boxes = wordBoxes(pdf.FileName);
    for (const char* w : {"Eins", "Zwei", "Drei", "Vier"})
        ASSERT_TRUE(boxes.count(QString::fromLatin1(w))) << w;
    const QRectF eins = boxes.at(QStringLiteral("Eins")), zwei = boxes.at(QStringLiteral("Zwei"));
    const QRectF drei = boxes.at(QStringLiteral("Drei")), vier = boxes.at(QStringLiteral("Vier"));
    // pdftotext counts from the top: the second line one old spacing (12) lower
    EXPECT_NEAR(zwei.top() - eins.top(), 12, 0.5);
    EXPECT_NEAR(eins.left(), 50, 1);
    // turned lines: written upwards from y 300, the second one new spacing (40) to the right
    EXPECT_GT(drei.height(), drei.width());
    EXPECT_NEAR(vier.left() - drei.left(), 40, 0.5);
    EXPECT_NEAR(vier.bottom(), drei.bottom(), 0.5);
    EXPECT_NEAR(drei.bottom(), 842 - 300, 1);
    EXPECT_GT(drei.left(), 300);
    EXPECT_LT(drei.left(), 340);
}

} // namespace
