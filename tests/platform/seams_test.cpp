/*
 * Checks the program's access to random numbers, clock, file dialog, number symbols, user settings
 * and clipboard. Much of this is state of the whole process, so a test that swaps the clock, the
 * default locale, the dialog responder or the system's number symbols undoes that at its end;
 * later tests in the same process would otherwise run with it. The detail view test opens a real
 * modal dialog and needs a running QApplication.
 */
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/number_symbols.h"
#include "platform/random.h"
#include "platform/user_settings.h"
#include "support/file_dialog_responder.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace platform;

TEST(RandomSeam, SameSeedSameSequenceWithinRange)
{
    // Seeding inside the helper makes each call start its sequence anew, whatever was drawn
    // before.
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
        // The upper bound is exclusive: at 1.0, scaling such as int(x * 6) would give 6 instead of
        // 0 to 5.
        EXPECT_LT(x, 1.0);
    }
}

TEST(ClockSeam, ManualClockNeverSleeps)
{
    // 00:01:40 is 60 + 40 = 100 seconds after midnight; pausing 60000 ms must then give 160.
    ManualClock clock(QDateTime(QDate(2026, 3, 14), QTime(0, 1, 40)));
    // The clock lives on this stack frame, so the previous one has to be back before the test
    // returns.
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
    // Patterns separated by semicolons become separated by spaces, and *.* becomes *, since as a
    // plain wildcard it would miss names without a dot. The closing bar must not add an empty
    // filter.
    EXPECT_EQ(qtFilterFromPairs(QStringLiteral("Texte (*.txt)|*.txt;*.csv|Alle Dateien|*.*|")),
              QStringLiteral("Texte (*.txt) (*.txt *.csv);;Alle Dateien (*)"));
}

// The detail view of the file dialog gives sizes and dates in German, whatever the system's locale.
TEST(FileDialogSeam, DetailViewShowsSizesAndDatesInGerman)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("A.TIPP")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(245, 'x'));
    // Bytes still buffered would be written at close and move the modification time to the
    // present, so they go out before the time is set.
    file.flush();
    const QDateTime changed(QDate(2026, 12, 16), QTime(10, 5));
    ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    file.close();
    const QLocale previous;
    QLocale::setDefault(QLocale::c()); // as on a system set to English
    QString size, date;
    int tries = 0;
    QTimer poll;
    // askFileName blocks in the dialog's own event loop, so only a timer firing there can inspect
    // and close it. The file model fills in the background; early ticks may find no row and try
    // again. The 101st tick, after about two seconds, rejects the dialog anyway, so a failure ends
    // instead of hanging.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* view = dialog ? dialog->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
        if (view && view->model()) {
            const QModelIndexList found = view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                                                               QStringLiteral("A.TIPP"), 1, Qt::MatchExactly);
            if (!found.isEmpty()) {
                // In Qt's file system model column 1 is the size and column 3 the modification
                // date.
                size = found.front().siblingAtColumn(1).data().toString();
                date = found.front().siblingAtColumn(3).data().toString();
            }
        }
        if (dialog && (!size.isEmpty() || ++tries > 100))
            dialog->reject();
    });
    poll.start(20);
    FileDialogRequest r;
    r.startFolder = dir.path();
    r.filter = QStringLiteral("*.TIPP|*.TIPP|");
    setFileDialogResponder({}); // the real dialog
    EXPECT_TRUE(askFileName(r, nullptr).isEmpty());
    kvtest::installFileDialogGuard();
    QLocale::setDefault(previous);
    EXPECT_EQ(size, QStringLiteral("245 Bytes"));
    // The expected date is formatted here, not spelled out, because the short format depends on
    // Qt's locale data.
    EXPECT_EQ(date, QLocale(QLocale::German, QLocale::Germany).toString(changed, QLocale::ShortFormat));
}

TEST(NumberSymbols, SwitchActsOnTheProcessOnly)
{
    setSystemNumberSymbolsForTest({QStringLiteral("."), QStringLiteral(",")});
    EXPECT_EQ(processNumberSymbols(), (NumberSymbols{".", ","}));
    EXPECT_TRUE(setProcessNumberSymbols(QStringLiteral(","), QStringLiteral(".")));
    EXPECT_EQ(processNumberSymbols(), (NumberSymbols{",", "."}));
    EXPECT_EQ(systemNumberSymbols(), (NumberSymbols{".", ","}));
    // A switch that fails must report it and leave the symbols of the last successful one in
    // force.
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
    // The default "x" differs from the stored "3", so getting it back proves the entry is gone.
    EXPECT_EQ(userSetting(QStringLiteral("gridSystemdateien"), QStringLiteral("SortCol"), QStringLiteral("x")), QStringLiteral("x"));
}

TEST(ClipboardSeam, PastedTextHasCrLf)
{
    // Mixes all three line endings; the existing CR LF must stay one line break, not become two.
    setClipboardText(QStringLiteral("a\nb\r\nc\rd"));
    const QString text = clipboardText();
    if (text.isEmpty())
        GTEST_SKIP() << "no clipboard on this platform";
    EXPECT_EQ(text, QStringLiteral("a\r\nb\r\nc\r\nd"));
}
