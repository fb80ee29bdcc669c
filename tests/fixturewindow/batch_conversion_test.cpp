// The odds-to-percent batch over the archive against converting and saving each list on its
// own, on random archives and thread counts.
#include "fixtures/fixtures_fixture.h"

#include "fixtures/fixture_file.h"
#include "fixturewindow/batch_conversion.h"
#include "fixturewindow/fixture_window_logic.h"
#include "platform/file_io.h"
#include "platform/thread_pool.h"
#include "predictions/conversions.h"
#include "predictions/prediction_tables.h"
#include "support/program_folder_fixture.h"

#include <QDir>

#include <atomic>
#include <functional>
#include <map>
#include <random>

using namespace kvtest;

namespace {

// Builds a folder of random fixture lists, converts it list by list and then again with
// convertOlderLists, and demands the same counts, notes and file bytes from both. randomArchive
// writes the starting files, archive takes them as a map of bytes, and restore puts such a map
// back before the next run, because a conversion rewrites the folder. Single conversions go
// through the program's global list state, so convertOneByOne finishes one list before it reads
// the next. The second test makes one list's write fail and expects that file alone to keep its
// old bytes.
class BatchConversionTest : public FixtureTest {
protected:
    // The pool limit and the file fault outlive a test, so both are reset here even when an ASSERT
    // ended the test early.
    void TearDown() override
    {
        platform::setPoolThreadLimit(0);
        platform::setFileFaultForTest({});
        FixtureTest::TearDown();
    }

    QString folder() const { return platform::resolvePath(g_WETTART_sSpielplanOrdner); }

    // The archive's files by name.
    std::map<QString, QByteArray> archive() const
    {
        std::map<QString, QByteArray> files;
        // Hidden files count too, so a temporary file left behind shows up as a difference.
        for (const QString& name : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
            files[name] = kvtest::readWholeFile(folder() + u'/' + name).value_or(QByteArray("<unreadable>"));
        return files;
    }
    void restore(const std::map<QString, QByteArray>& files) const
    {
        // Everything is removed first, so files added since the snapshot go as well; an empty map
        // just empties the folder.
        for (const QString& name : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder() + u'/' + name);
        for (const auto& [name, bytes] : files)
            ASSERT_TRUE(platform::writeFileAtomically(folder() + u'/' + name, bytes));
        // The files changed behind the profile cache, so the next reading has to start from the
        // disk.
        platform::profileClearCache();
    }

    // Lists of random odds; some already converted (read and left alone), one without its
    // event key (skipped).
    void randomArchive(std::mt19937& rnd, int lists, int type)
    {
        for (int k = 0; k < lists; ++k) {
            fixturewindow::clearList();
            g_SPIELPLAN_sVAKennung = QStringLiteral("%1/2019").arg(k + 1, 2, 10, QChar(u'0'));
            // Odds run from 1.05 (remainder 0) to 10.04 (remainder 899).
            for (int g = 1; g <= 13; ++g)
                for (int o = 0; o <= 2; ++o)
                    g_PROGNOSE_vvQuote[type][g][o] = 1.05 + double(rnd() % 900) / 100.0;
            // About one list in four is stored with its percentages already worked out, to give
            // the run lists it finds unchanged.
            if (rnd() % 4 == 0)
                predictions::percentagesOfType(type, predictions::OddsMode::DrawNotLowest);
            // Cleared just before the write, so exactly one file lacks its key: with 10 lists k is
            // 5, which is list 06.
            if (k == lists / 2)
                g_SPIELPLAN_sVAKennung.clear();
            const QString name = QStringLiteral("DE13-SPIELPLAN-2019-%1.INI").arg(k + 1, 2, 10, QChar(u'0'));
            ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, g_WETTART_sSpielplanOrdner + name, 0));
            // Odd k means the even file numbers: 02, 04, 06 and so on.
            if (k % 2 == 1)
                unusualLines(folder() + u'/' + name, type);
        }
        platform::profileClearCache();
    }

    // Lines of the prediction part in forms a save rewrites or keeps: blanks before the key, the
    // "=" or after the value, a field too few or too many, a first field, quotes, a lower-case
    // key, a later twin, a missing key, a character beyond ASCII.
    static void unusualLines(const QString& path, int type)
    {
        QByteArray bytes = kvtest::readWholeFile(path).value_or(QByteArray());
        // Replaces the first line that starts with exactly this key, without its line end. A
        // missing key gives -1 + 1 = 0 and fails the check; that ASSERT leaves the lambda, not the
        // test.
        const auto edit = [&](const QByteArray& key, const std::function<QByteArray(const QByteArray&)>& change) {
            const qsizetype at = bytes.indexOf("\n" + key + '=') + 1;
            ASSERT_GT(at, 0) << key.constData();
            const qsizetype end = bytes.indexOf("\r\n", at);
            bytes.replace(at, end - at, change(bytes.mid(at, end - at)));
        };
        // The type after the converted one, with 6 wrapping to 1, so it never equals `own`: type 2
        // gives 3.
        const QByteArray other = "Prognose ProzentArt " + QByteArray::number(type % 6 + 1);
        const QByteArray own = "Prognose ProzentArt " + QByteArray::number(type);
        edit("Amtliche Tendenzen", [](const QByteArray& l) { return ' ' + l; });
        edit("Prozentsatz Faire Quote 2", [](QByteArray l) { return l.replace(l.indexOf('='), 1, " ="); });
        edit("Prognose-Ergebnis Grundtipp 1", [](const QByteArray& l) { return l.left(l.lastIndexOf(';')); });
        edit("Prognose-Ergebnis Rangfolge2", [](const QByteArray& l) { return l + ";9"; });
        // The value starts with an empty first field, and the X fills it.
        edit("Prognose-Ergebnis Kracher 3", [](QByteArray l) { return l.replace("=;", "=X;"); });
        edit("Prognose-Ergebnis Bombe 4", [](QByteArray l) { return l.replace("=", "=\"") + '"'; });
        edit("Prognose-Ergebnis Grundtipp 5", [](const QByteArray& l) { return l + ' '; });
        edit("Prognose-Ergebnis Grundtipp 6", [](const QByteArray& l) { return l.left(l.indexOf('=')).toLower() + l.mid(l.indexOf('=')); });
        // The original line stays in front of its twin, so a reader and a writer must agree on
        // which of the two counts.
        edit("Prognose-Ergebnis Grundtipp 7", [](const QByteArray& l) { return l + "\r\nPrognose-Ergebnis Grundtipp 7=;2;2;2;2;2;2;2;2;2;2;2;2;2;2;2"; });
        edit("Prognose-Ergebnis Kracher 8", [](const QByteArray&) { return QByteArray("; removed"); });
        // A lone byte E4 is not valid UTF-8; the edits work on raw bytes so that it reaches the
        // file as it is.
        edit("Prognose-Ergebnis Bombe 9", [](const QByteArray& l) { return l.left(l.lastIndexOf(';') + 1) + "\xE4"; });
        edit(other + "/0", [](QByteArray l) { return l.replace("=", "=\t"); });
        edit(other + "/2", [](const QByteArray& l) { return l + ";"; });
        edit(own + "/1", [](const QByteArray& l) { return l.left(l.lastIndexOf(';')); });
        ASSERT_TRUE(platform::writeFileAtomically(path, bytes));
    }
};

// The batch as a loop of single conversions, each list saved on its own.
fixturewindow::BatchResult convertOneByOne(const QString& path, int type)
{
    fixturewindow::BatchResult result;
    for (const QString& list : fixturewindow::olderLists(path)) {
        const QString name = platform::fileNameOf(list);
        if (!fixturewindow::readableList(list)) {
            result.damaged << name;
            continue;
        }
        int mitPrognose = 0;
        TIPPINI_Spielplan_Einlesen(fixtures::kAktuellerSpielplan, list, mitPrognose, false);
        // Taken after reading and before converting, so it holds the prediction as the file gave
        // it.
        QString shot = fixturewindow::prognosisSnapshot();
        // Copies the type's percentages into a flat list, three per game, so the states before and
        // after can be compared by value.
        const auto percentages = [type] {
            QStringList p;
            for (int g = 1; g <= predictions::games(); ++g)
                for (int o = 0; o <= 2; ++o)
                    p << fixtures::g_prediction.vvProzent[type][g][o];
            return p;
        };
        const QStringList before = percentages();
        // Notes are gathered before the comparison, so a list that turns out unchanged still
        // contributes its own.
        for (const QString& n : predictions::percentagesOfType(type, predictions::OddsMode::DrawNotLowest))
            result.notes << name + QStringLiteral(": ") + n;
        // An unchanged list is not saved, which leaves its unusual lines byte for byte as they
        // were.
        if (before == percentages()) {
            ++result.unchanged;
            continue;
        }
        if (fixturewindow::saveList(list, 4, shot))
            ++result.converted;
        else
            result.failed << name;
    }
    return result;
}

} // namespace

TEST_F(BatchConversionTest, WritesEveryListAsSavingItAloneDoes)
{
    // Number 99 lies beyond every list written here, and no such file is created.
    const QString newest = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2019-99.INI");
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rnd(seed);
        // Seeds 1, 2 and 3 give types 2, 3 and 4, with 10, 11 and 12 lists.
        const int type = 1 + int(seed % 6);
        randomArchive(rnd, 9 + int(seed), type);
        const std::map<QString, QByteArray> original = archive();
        const fixturewindow::BatchResult plain = convertOneByOne(newest, type);
        const std::map<QString, QByteArray> expected = archive();
        // These three checks make sure the archive really holds converted, unchanged and skipped
        // lists; without them the comparison below could pass on an empty case.
        ASSERT_GT(plain.converted, 0);
        ASSERT_GT(plain.unchanged, 0);
        ASSERT_EQ(plain.damaged.size(), 1);
        for (const int threads : {1, 2, 0}) {
            SCOPED_TRACE(threads);
            // The run before left converted files, which a second conversion would count as
            // unchanged.
            restore(original);
            platform::setPoolThreadLimit(threads);
            const fixturewindow::BatchResult batch = fixturewindow::convertOlderLists(newest, type);
            EXPECT_EQ(batch.converted, plain.converted);
            EXPECT_EQ(batch.unchanged, plain.unchanged);
            // Compared as lists, so the notes must also come in the same order whatever the thread
            // count.
            EXPECT_EQ(batch.notes, plain.notes);
            EXPECT_EQ(batch.damaged, plain.damaged);
            EXPECT_TRUE(batch.failed.isEmpty());
            EXPECT_EQ(archive(), expected) << "no list differs, no temporary file is left";
        }
        restore({});
    }
}

// A list whose write fails is named and left as it was; the others are written, and the folder
// is synced once for all of them.
TEST_F(BatchConversionTest, AFailedListIsNamedAndLeftAloneTheOthersAreWritten)
{
    std::mt19937 rnd(5);
    randomArchive(rnd, 8, 2);
    const std::map<QString, QByteArray> original = archive();
    const QString newest = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2019-99.INI");
    const fixturewindow::BatchResult plain = convertOneByOne(newest, 2);
    const std::map<QString, QByteArray> expected = archive();
    restore(original);
    QString failing;
    // Picks the last list by name whose bytes the conversion changed. An unchanged list would
    // never be written, so the fault could not hit it.
    for (const auto& [name, bytes] : expected)
        if (bytes != original.at(name))
            failing = name;
    ASSERT_FALSE(failing.isEmpty());
    // Atomic because the fault function may be called from pool threads.
    std::atomic<int> folderSyncs = 0;
    // Set after the single conversions, so their folder syncs are not counted.
    platform::setFileFaultForTest([&](platform::FileStep step, const QString& path) {
        folderSyncs += step == platform::FileStep::SyncFolder;
        // The dot in front of the name matches the temporary file's path, and ENOSPC makes its
        // write fail as on a full disk.
        return step == platform::FileStep::Write && path.contains(u'.' + failing) ? ENOSPC : 0;
    });
    const fixturewindow::BatchResult batch = fixturewindow::convertOlderLists(newest, 2);
    // The function refers to locals of this test, so it is taken out before they go.
    platform::setFileFaultForTest({});
    EXPECT_EQ(batch.failed, QStringList{failing});
    EXPECT_EQ(batch.converted, plain.converted - 1);
    EXPECT_EQ(folderSyncs, 1);
    std::map<QString, QByteArray> wanted = expected;
    wanted[failing] = original.at(failing);
    EXPECT_EQ(archive(), wanted);
}
