// Where the player's folder is: outside the build, in the user's data folder, unless
// KELVORA_ORDNER names another.
#include "platform/program_folder.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, LiesInTheUsersDataFolderOutsideTheBuildUnlessKelvoraOrdnerNamesOne)
{
    // EXPECT checks do not end the test on failure, so the restore at the end still runs.
    const QByteArray before = qgetenv("KELVORA_ORDNER");
    platform::setProgramFolder(QString());
    qunsetenv("KELVORA_ORDNER");
    const QString folder = platform::programFolder();
    EXPECT_EQ(folder, QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                      QStringLiteral("/KelvoraIII")));
    const QString build = platform::executableFolder();
    // The added slash keeps a sibling such as /a/build2 from counting as inside /a/build; neither
    // folder may contain the other.
    EXPECT_FALSE(folder == build || folder.startsWith(build + QLatin1Char('/')) || build.startsWith(folder + QLatin1Char('/')))
        << folder.toStdString();
    EXPECT_FALSE(platform::programFolderFromEnvironment());

    // The doubled and trailing slashes must be cleaned away, and the new value must take effect
    // although programFolder() has already been called.
    qputenv("KELVORA_ORDNER", "/srv/tipps//kv/");
    EXPECT_EQ(platform::programFolder(), QStringLiteral("/srv/tipps/kv"));
    EXPECT_TRUE(platform::programFolderFromEnvironment());
    // qgetenv gives an empty array for unset and empty alike, so both end up unset.
    if (before.isEmpty())
        qunsetenv("KELVORA_ORDNER");
    else
        qputenv("KELVORA_ORDNER", before);
}

} // namespace
