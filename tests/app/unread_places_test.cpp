// Every place of the player's folder that the start and the main window read, holding what the
// read door cannot give as a file (a folder, a file it may not read, a link to a pipe, a file over
// its kind's limit): the program tells the place and its cause, and nothing in the folder is
// deleted, made or rewritten on the strength of that read. Compared with a start of the same
// folder with nothing placed, every other file ends byte for byte alike.
#include "core/message_box.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/program_start.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <map>
#include <sys/stat.h>

namespace {

constexpr const char* kPackage = "SPIELPLAN/KV3-LIGEN/KV3-LIGEN.DAT";

enum class Placed { Nothing, Folder, Unreadable, LinkToPipe, OverLimit };

const char* placedName(Placed p)
{
    switch (p) {
    case Placed::Nothing:
        return "nothing";
    case Placed::Folder:
        return "a folder";
    case Placed::Unreadable:
        return "a file it may not read";
    case Placed::LinkToPipe:
        return "a link to a pipe";
    case Placed::OverLimit:
        return "a sparse file of 3 GB";
    }
    return "";
}

// What the player's cause reads like in the message.
QString causeWord(Placed p)
{
    switch (p) {
    case Placed::Folder:
        return QStringLiteral("Ordner");
    case Placed::Unreadable:
        return QStringLiteral("Leserechte");
    case Placed::LinkToPipe:
        return QStringLiteral("Pipe");
    case Placed::OverLimit:
        return QStringLiteral("größer, als eine solche Datei sein kann");
    case Placed::Nothing:
        break;
    }
    return QString();
}

class UnreadPlacesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(outside.isValid());
        pipe = outside.filePath(QStringLiteral("pipe"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // A folder the program has started in once, with a stake of the player's own.
        kvtest::TempProgramFolder first;
        {
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbOK);
            kvtest::StartedProgram program(first);
            ASSERT_TRUE(program.started());
        }
        first.writeText(QStringLiteral("INI/USER-DE13.INI"),
                        QString::fromUtf8(first.readFile(QStringLiteral("INI/USER-DE13.INI"))) +
                            QStringLiteral("[ALLGEMEIN]\nBevorzugter Einsatz je Tipp=0,5\n"));
        ASSERT_TRUE(kvtest::copyFolder(first.path(), settled()));
    }
    void TearDown() override { platform::setFileFaultForTest({}); }

    QString settled() const { return outside.filePath(QStringLiteral("eingerichtet")); }

    // Starts the program in a copy of the settled folder with `placed` at `rel` (and the league
    // package a player copied in, unless that is the place), shows a box of the catalogue, and
    // gives the folder's files afterwards.
    std::map<QString, QByteArray> startWith(const QString& rel, Placed placed, kvtest::MessageBoxResponder& boxes)
    {
        kvtest::TempProgramFolder folder(false);
        EXPECT_TRUE(kvtest::copyFolder(settled(), folder.path()));
        const QString place = platform::resolvePath(folder.file(rel)); // the entry in its real letter case
        if (rel != QLatin1String(kPackage))
            folder.writeText(QString::fromLatin1(kPackage), QStringLiteral("[_DEU-Liganamen.txt]\nDE  ;01;1.Bundesliga\n"));
        QDir().mkpath(QFileInfo(place).absolutePath());
        switch (placed) {
        case Placed::Nothing:
            break;
        case Placed::Folder:
            QFile::remove(place);
            EXPECT_TRUE(QDir().mkpath(place));
            break;
        case Placed::Unreadable:
            if (!QFileInfo::exists(place))
                folder.writeText(rel, QStringLiteral("[A.TXT]\nx\n"));
            platform::setFileFaultForTest([place](platform::FileStep step, const QString& path) {
                return step == platform::FileStep::Read && path.compare(place, Qt::CaseInsensitive) == 0 ? EACCES : 0;
            });
            break;
        case Placed::LinkToPipe:
            QFile::remove(place);
            EXPECT_TRUE(QFile::link(pipe, place));
            break;
        case Placed::OverLimit: {
            QFile big(place);
            EXPECT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(qint64(3) << 30)); // sparse: no room taken
            break;
        }
        }
        const std::map<QString, QByteArray> before = kvtest::entriesBelow(folder.path());
        {
            kvtest::StartedProgram program(folder);
            EXPECT_TRUE(program.started());
            yvMsgBox(QStringLiteral("KV-MSG: HINWEIS NEUINSTALLATION"), vbFehlerHinweis);
        }
        platform::setFileFaultForTest({});
        std::map<QString, QByteArray> after = kvtest::entriesBelow(folder.path());
        // What lay at the place is still there as it was.
        const QString key = QDir(folder.path()).relativeFilePath(place);
        if (placed != Placed::Nothing) {
            EXPECT_EQ(after.count(key), 1u) << "the entry at the place is gone";
            if (after.count(key) == 1 && before.count(key) == 1) {
                EXPECT_EQ(after[key], before.at(key)) << "the entry at the place was rewritten";
            }
        }
        // The files a start writes into a folder name it; the place's own entries are compared above.
        for (auto it = after.begin(); it != after.end();)
            it = it->first == key || it->first.startsWith(key + QLatin1Char('/')) ? after.erase(it) : std::next(it);
        return after;
    }

    QTemporaryDir outside;
    QString pipe;
};

TEST_P(UnreadPlacesTest, IsToldAndNothingIsChangedOnItsStrength)
{
    {
        const QString rel = QString::fromLatin1(GetParam());
        std::map<QString, QByteArray> clean;
        {
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbOK);
            clean = startWith(rel, Placed::Nothing, boxes);
        }
        for (Placed placed : {Placed::Folder, Placed::Unreadable, Placed::LinkToPipe, Placed::OverLimit}) {
            SCOPED_TRACE((rel + QStringLiteral(" holds ") + QString::fromLatin1(placedName(placed))).toStdString());
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbOK);
            const std::map<QString, QByteArray> after = startWith(rel, placed, boxes);
            // Every other file as a start with nothing placed leaves it: nothing deleted, made or rewritten.
            for (const auto& [name, bytes] : clean) {
                const auto it = after.find(name);
                if (it == after.end())
                    ADD_FAILURE() << name.toStdString() << " is missing";
                else if (it->second != bytes && !(name == rel && placed == Placed::Unreadable))
                    ADD_FAILURE() << name.toStdString() << " differs";
            }
            for (const auto& [name, bytes] : after)
                if (!clean.count(name))
                    ADD_FAILURE() << name.toStdString() << " was made";
            // One box names the place and its cause.
            bool told = false;
            for (const kvtest::RecordedBox& box : boxes.boxes())
                told = told || (box.title.contains(QStringLiteral("nicht lesbar")) && box.text.contains(QFileInfo(rel).fileName(), Qt::CaseInsensitive) &&
                                box.text.contains(causeWord(placed)));
            EXPECT_TRUE(told) << "no box names the place and its cause; last: "
                              << (boxes.boxes().empty() ? std::string() : boxes.boxes().back().text.toStdString());
        }
    }
}

// The places the start and the main window read of a player's folder, the league package a
// player copies in and the texts of the messages among them.
INSTANTIATE_TEST_SUITE_P(EveryPlace, UnreadPlacesTest,
                         ::testing::Values(kPackage, "INI/USER-DE13.INI", "INI/WETTART-DE13.INI", "INI/SysInfoTab.ini",
                                           "INI/DEU-TEXTE.HTM", "SPIELPLAN/DEU-LIGEN/_DEU-Liganamen.txt",
                                           "SPIELPLAN/DEU-LIGEN/_DEU-Clubnamen.txt", "SPIELPLAN/DEU-LIGEN/_DEU-Clubnamen-USER.txt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace
