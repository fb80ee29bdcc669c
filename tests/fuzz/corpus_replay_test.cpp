// Every input of the fuzzing corpora (the seeds and each input that once found a fault)
// runs through its harness in the normal build: a fault found once stays found.
#include "../../fuzz/fuzz_target.h"

#include "platform/program_folder.h"
#include "support/message_box_responder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kCorpora = QStringLiteral(KV_SOURCE_DIR "/fuzz/corpus");

} // namespace

TEST(FuzzCorpus, EveryHarnessHasASeedCorpusAndEveryCorpusAHarness)
{
    const QStringList folders = QDir(kCorpora).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList names;
    for (const auto& [name, harness] : kvfuzz::harnesses())
        names << QString::fromStdString(name);
    EXPECT_EQ(folders, names);
}

TEST(FuzzCorpus, EveryInputRunsThroughItsHarness)
{
    for (const auto& [name, harness] : kvfuzz::harnesses()) {
        const QDir corpus(kCorpora + QLatin1Char('/') + QString::fromStdString(name));
        const QStringList files = corpus.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        EXPECT_FALSE(files.isEmpty()) << name;
        for (const QString& file : files) {
            QFile f(corpus.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
            const QByteArray bytes = f.readAll();
            SCOPED_TRACE(name + "/" + file.toStdString());
            kvfuzz::prepare();
            harness(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
        }
    }
    kvtest::installMessageBoxGuard();
    platform::setProgramFolder(QString());
    QDir(kvfuzz::folder()).removeRecursively();
}
