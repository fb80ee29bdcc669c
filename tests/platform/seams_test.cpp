#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/number_symbols.h"
#include "platform/random.h"
#include "platform/user_settings.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(RandomSeam, SameSeedSameSequenceWithinRange)
{
    auto draw = [](double seed) {
        randomize(seed);
        std::vector<double> v;
        for (int i = 0; i < 1000; ++i)
            v.push_back(rnd());
        return v;
    };
    const auto a = draw(36307);
    EXPECT_EQ(a, draw(36307));
    EXPECT_NE(a, draw(36308));
    for (double x : a) {
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

TEST(ClockSeam, ManualClockNeverSleeps)
{
    ManualClock clock(QDateTime(QDate(2026, 3, 14), QTime(0, 1, 40)));
    Clock* previous = installClock(&clock);
    EXPECT_EQ(today(), QDate(2026, 3, 14));
    EXPECT_EQ(secondsSinceMidnight(), 100);
    pause(60000); // a minute that passes at once
    EXPECT_EQ(secondsSinceMidnight(), 160);
    installClock(previous);
    EXPECT_GT(now().date().year(), 2000);
}

TEST(FileDialogSeam, FilterPairsBecomeQtFilters)
{
    EXPECT_EQ(qtFilterFromPairs(QStringLiteral("*.TIPP|*.TIPP|")), QStringLiteral("*.TIPP (*.TIPP)"));
    EXPECT_EQ(qtFilterFromPairs(QStringLiteral("Texte (*.txt)|*.txt;*.csv|Alle Dateien|*.*|")),
              QStringLiteral("Texte (*.txt) (*.txt *.csv);;Alle Dateien (*)"));
}

TEST(NumberSymbols, SwitchActsOnTheProcessOnly)
{
    setSystemNumberSymbolsForTest({QStringLiteral("."), QStringLiteral(",")});
    EXPECT_EQ(processNumberSymbols(), (NumberSymbols{".", ","}));
    EXPECT_TRUE(setProcessNumberSymbols(QStringLiteral(","), QStringLiteral(".")));
    EXPECT_EQ(processNumberSymbols(), (NumberSymbols{",", "."}));
    EXPECT_EQ(systemNumberSymbols(), (NumberSymbols{".", ","}));
    setNumberSymbolSwitchFailsForTest(true);
    EXPECT_FALSE(setProcessNumberSymbols(QStringLiteral("."), QStringLiteral(",")));
    EXPECT_EQ(processNumberSymbols(), (NumberSymbols{",", "."}));
    setNumberSymbolSwitchFailsForTest(false);
    setSystemNumberSymbolsForTest({});
}

TEST(UserSettings, RoundTrip)
{
    EXPECT_EQ(userSetting(QStringLiteral("gridSystemdateien"), QStringLiteral("SortCol"), QStringLiteral("1")), QStringLiteral("1"));
    setUserSetting(QStringLiteral("gridSystemdateien"), QStringLiteral("SortCol"), QStringLiteral("3"));
    EXPECT_EQ(userSetting(QStringLiteral("gridSystemdateien"), QStringLiteral("SortCol")), QStringLiteral("3"));
    removeUserSetting(QStringLiteral("gridSystemdateien"), QStringLiteral("SortCol"));
    EXPECT_EQ(userSetting(QStringLiteral("gridSystemdateien"), QStringLiteral("SortCol"), QStringLiteral("x")), QStringLiteral("x"));
}

TEST(ClipboardSeam, PastedTextHasCrLf)
{
    setClipboardText(QStringLiteral("a\nb\r\nc\rd"));
    const QString text = clipboardText();
    if (text.isEmpty())
        GTEST_SKIP() << "no clipboard on this platform";
    EXPECT_EQ(text, QStringLiteral("a\r\nb\r\nc\r\nd"));
}
