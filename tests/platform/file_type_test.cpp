#include "platform/file_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The open dialog names a file's type by its extension: a tip file whose bytes look like a
// TGA picture to a content check is no "TGA-Bild".
TEST(FileTypeName, ByExtensionNeverByContents)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The first bytes of a rows file that a content check takes for a TGA picture.
    const QByteArray tgaLike("\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x10\x00\x10\x00\x20\x00", 18);
    const struct {
        const char* name;
        const char* type;
    } files[] = {{"WOCHE12.TIPP", "TIPP-Datei"}, {"woche12.gar", "GAR-Datei"}, {"OHNEENDUNG", "Datei"}};
    for (const auto& f : files) {
        QFile file(dir.filePath(QString::fromLatin1(f.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(tgaLike);
        file.close();
        EXPECT_EQ(platform::fileTypeName(QFileInfo(file.fileName())), QString::fromLatin1(f.type)) << f.name;
    }
    // A known extension keeps the name the system gives it.
    QFile text(dir.filePath(QStringLiteral("LISTE.TXT")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    const QString expected = QMimeDatabase().mimeTypeForFile(QFileInfo(text.fileName()), QMimeDatabase::MatchExtension).comment();
    EXPECT_EQ(platform::fileTypeName(QFileInfo(text.fileName())), expected);
    EXPECT_NE(expected, QStringLiteral("TXT-Datei"));
}

} // namespace
