// Folders are layers: a file of src/<folder>/ may include only its own folder and the
// folders below it in the layer order of the build. An include that runs upward fails here,
// naming the file, the line and the include.
#include "support/source_files.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList layerOrder()
{
    return QString::fromLatin1(KV_LAYERS).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

struct Include {
    QString file;
    int line = 0;
    QString text;
    QString from;
    QString to;
};

// Every #include "<folder>/..." of every source file below src/.
std::vector<Include> includesOf()
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([A-Za-z0-9_]+)/)"));
    std::vector<Include> out;
    for (const kvtest::SourceFile& file : kvtest::sourceFiles()) {
        const QStringList lines = file.text.split(u'\n');
        for (int n = 1; n <= lines.size(); ++n) {
            const QRegularExpressionMatch m = include.match(lines[n - 1]);
            if (m.hasMatch())
                out.push_back({file.rel, n, lines[n - 1].trimmed(), file.rel.section(QLatin1Char('/'), 0, 0), m.captured(1)});
        }
    }
    return out;
}

} // namespace

TEST(Layers, EveryFolderOfTheSourcesIsALayer)
{
    const QStringList layers = layerOrder();
    ASSERT_FALSE(layers.isEmpty());
    const QStringList folders = QDir(QStringLiteral(KV_SOURCE_DIR "/src")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders)
        EXPECT_TRUE(layers.contains(folder)) << "src/" << folder.toStdString() << " is no layer";
}

TEST(Layers, NoIncludeRunsUpward)
{
    const QStringList layers = layerOrder();
    const std::vector<Include> includes = includesOf();
    ASSERT_FALSE(includes.empty());
    for (const Include& inc : includes) {
        const qsizetype from = layers.indexOf(inc.from);
        const qsizetype to = layers.indexOf(inc.to);
        EXPECT_GE(to, 0) << inc.file.toStdString() << ":" << inc.line << " includes the unknown folder " << inc.to.toStdString();
        EXPECT_LE(to, from) << "src/" << inc.file.toStdString() << ":" << inc.line << " includes upward: "
                            << inc.text.toStdString();
    }
}
