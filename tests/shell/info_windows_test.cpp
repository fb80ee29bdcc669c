// The two information windows: the gambling-addiction notice from its local document, the
// PDFs handed to the desktop (or a message when missing), the correction log with its offer.
#include "app/wiring.h"
#include "core/ini_access.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "platform/shell.h"
#include "shell/frm3about.h"
#include "shell/frm3spielsucht.h"
#include "shell/window_registry.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"

#include <QPushButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Both windows keep their browser under the same object name, so this one lookup serves the tests
// of either window.
QTextBrowser* document(QWidget& w)
{
    return kvtest::control<QTextBrowser>(&w, QStringLiteral("WebBrowser1"));
}

// Builds the double-click by hand and delivers it straight to the picture label. sendEvent is
// synchronous, so the window has finished reacting when this returns and the caller can check
// results at once.
void doubleClickPicture(QWidget& w)
{
    QLabel* picture = kvtest::control<QLabel>(&w, QStringLiteral("picIcon"));
    const QPointF p(5, 5);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, p, picture->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &dbl);
}

// Replaces the desktop's document opener with a recorder, so a test can check which paths would
// have been opened without starting a viewer.
class InfoWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setDocumentOpenerForTest([this](const QString& p) {
            opened << p;
            return true;
        });
    }
    // The installed function captures this fixture, which is destroyed after each test, so it must
    // be taken out again here.
    void TearDown() override { platform::setDocumentOpenerForTest({}); }

    kvtest::TempProgramFolder folder;
    QStringList opened;
};

TEST_F(InfoWindowsTest, GamblingNoticeShowsItsShippedDocument)
{
    EXPECT_TRUE(windowExists(QStringLiteral("frm3Spielsucht")));
    frm3Spielsucht w;
    kvtest::showWindow(&w);
    EXPECT_TRUE(document(w)->toPlainText().contains(QStringLiteral("Spielen mit Verantwortung")));
    EXPECT_EQ(w.windowTitle().contains(QStringLiteral("Spielsucht-Hinweise")), true);
    // QRect::right() is left + width - 1, so a value below the window's width means the last pixel
    // column still lies inside.
    EXPECT_LT(document(w)->geometry().right(), w.width());
}

TEST_F(InfoWindowsTest, PdfsGoToTheDesktopOrAreReportedMissing)
{
    EXPECT_TRUE(windowExists(QStringLiteral("frm3About")));
    frm3About w;
    kvtest::showWindow(&w);
    {
        kvtest::MessageBoxResponder boxes;
        // The expected boxes are listed in the order of the two clicks below; boxes()[0] is then
        // the manual's message and boxes()[1] the brochure's.
        boxes.expect(QStringLiteral("Handbuch-PDF fehlt")).expect(QStringLiteral("Prospekt-PDF fehlt"));
        kvtest::click(&w, QStringLiteral("cmdHandbuchPDF"));
        kvtest::click(&w, QStringLiteral("cmdProspektPDF"));
        EXPECT_EQ(boxes.boxes()[0].text.count(QStringLiteral("\r\n")), 3);
        EXPECT_EQ(boxes.boxes()[1].text.count(QStringLiteral("\r\n")), 2);
        // Both name the folder where the player puts the documents, as a path of this machine.
        for (const auto& box : boxes.boxes())
            EXPECT_TRUE(box.text.contains(folder.path(), Qt::CaseInsensitive)) << box.text.toStdString();
    }
    EXPECT_TRUE(opened.isEmpty());
    // The file appears while the window is already open, so the click itself has to look for it. A
    // bare header is enough content because the recorder never reads the file.
    folder.writeFile(QStringLiteral("Dokumente/kv3-handbuch.pdf"), "%PDF-1.4");
    kvtest::MessageBoxResponder boxes;
    kvtest::click(&w, QStringLiteral("cmdHandbuchPDF"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("kv3-handbuch.pdf"), Qt::CaseInsensitive));
}

// The window names the folder of the player's files as a person reads it, whole, below the terms.
TEST_F(InfoWindowsTest, InfoNamesTheFolderOfThePlayersFiles)
{
    frm3About w;
    kvtest::showWindow(&w);
    QLabel* l = kvtest::control<QLabel>(&w, QStringLiteral("lblProgrammordner"));
    EXPECT_TRUE(l->text().endsWith(QStringLiteral("liegen im Ordner: ") + platform::displayPath(platform::programFolder())))
        << l->text().toStdString();
    EXPECT_TRUE(l->isVisible());
    EXPECT_GE(l->geometry().top(), document(w)->geometry().bottom());
    EXPECT_LE(l->geometry().bottom(), w.height());
    // The contact lines name the documents folder as this system writes it, wrapped inside their place.
    QLabel* contact = kvtest::control<QLabel>(&w, QStringLiteral("lstDisclaimerA"));
    // Zero-width spaces are invisible break points that let a long path wrap; left in, they would
    // defeat the comparison with the plain path. text() returns a copy, so the label keeps its
    // own.
    const QString shown = contact->text().remove(QChar(0x200B));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("im Ordner: ") + platform::displayPath(platform::programFolder() + QStringLiteral("/Dokumente"))))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(u'\\')) << shown.toStdString();
    // heightForWidth gives the height the wrapped text needs at the label's present width; if it
    // were more than the actual height, the last lines would be cut off.
    EXPECT_LE(contact->heightForWidth(contact->width()), contact->height());
}

TEST_F(InfoWindowsTest, CorrectionLogIsShownAndDeletedOnlyWhenAsked)
{
    frm3About w;
    kvtest::showWindow(&w);
    {
        kvtest::MessageBoxResponder boxes;
        doubleClickPicture(w); // no log: nothing happens
    }
    folder.writeText(QStringLiteral("INI/PROTOKOLL.INI"), QStringLiteral("[KORREKTUR]\nZeile=Wert korrigiert\n"));
    // The order matters: vbNo leaves the log in place for the second pass, while vbYes first would
    // leave nothing to show.
    for (int antwort : {vbNo, vbYes}) {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Löschen der internen Protokoll-Datei"), antwort);
        doubleClickPicture(w);
        EXPECT_TRUE(document(w)->toPlainText().contains(QStringLiteral("Wert korrigiert")));
        // One comparison covers both answers: after vbNo the file must exist, after vbYes it must
        // be gone, although its text is still on display.
        EXPECT_EQ(folder.exists(QStringLiteral("INI/PROTOKOLL.INI")), antwort == vbNo);
    }
}

} // namespace
