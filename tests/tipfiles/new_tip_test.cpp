// A new tip's name: the proposal from the fixture lists at hand, the questions about a
// missing list of this week, the chosen name; the shortened folder of the file labels.
#include "core/bettype_values.h"
#include "core/main_state.h"
#include "core/recent_tips.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "tipfiles/new_tip.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/tip_state.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace kvtest;

namespace {

// Checks what a new tip is called and how it becomes the open tip, with the clock fixed at 14
// March 2026, 10:00. betType points the program's globals at folders below a temporary program
// folder; fixtureList reads the bet type back from these globals, so it has to follow betType. The
// tests then call newTipProposal directly, or TIPPDATEI_Neuen_Tipp_Anlegen with responders that
// answer its boxes and file dialog from a script. Two further tests without this fixture cover the
// shortened folder and the time of the last edit.
class NewTip : public ::testing::Test {
protected:
    TempProgramFolder folder{false};
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 0, 0))}; // calendar week 11 of 2026

    void betType(const QString& kz, const QString& land)
    {
        // The program's paths are built in upper case with backslashes, while fixtureList writes
        // through forward slashes; both have to end in the same folder, or the lists would not be
        // found.
        const QString root = platform::programFolder().toUpper();
        g_WETTART_sWettartKZ = kz;
        g_WETTART_sLandKZ = land;
        g_WETTART_logDeutsch = land == QLatin1String("DE");
        g_WETTART_sTippOrdner = root + QStringLiteral("\\TIPPS\\") + kz + u'\\';
        g_WETTART_sSpielplanOrdner = root + QStringLiteral("\\SPIELPLAN\\") + kz + u'\\';
        g_MAIN_sProgrammIni = root + QStringLiteral("\\INI\\KelvoraIII.INI");
        platform::createFolder(g_WETTART_sTippOrdner);
        platform::createFolder(g_WETTART_sSpielplanOrdner);
    }
    // A fixture list of the bet type with its event key and start.
    void fixtureList(const QString& part, const QString& key, const QString& start)
    {
        // The start has to look like "14.03.2026 15:30": the first ten characters are the date,
        // character 10 is the blank, and the rest from 11 on is the time.
        folder.writeText(QStringLiteral("SPIELPLAN/") + g_WETTART_sWettartKZ + u'/' + g_WETTART_sWettartKZ +
                             QStringLiteral("-SPIELPLAN-") + part + QStringLiteral(".INI"),
                         QStringLiteral("[SPIEL-PLAN]\nWoche/Jahr=") + key + QStringLiteral("\nVA Beginn Datum=") + start.left(10) +
                             QStringLiteral("\nVA Beginn Uhrzeit=") + start.mid(11) + u'\n');
    }
};

} // namespace

TEST_F(NewTip, ProposalFollowsTheFirstFixtureListNotBegunAmongTheLastTen)
{
    // File part and key are given apart because the proposal takes its name from the key: part
    // 0123 with key 123 gives "123--001", without the leading zero.
    struct Case {
        const char* name;
        const char* kz;
        const char* land;
        std::vector<std::array<const char*, 3>> lists; // file part, key, start
        const char* proposal;
        const char* fixturePart;
    };
    // At 10:00 the event of 14.03. at 15:30 has not begun, so week 11 wins over week 12. With
    // every event begun, a German bet type falls back to the calendar week, even though no such
    // list exists, and another one to its last list. In the last case 2025-01 lies in the future
    // but is the eleventh list from the end, so it does not count.
    const Case cases[] = {
        {"German: the list of the coming event", "DE13", "DE",
         {{"2026-10", "10/2026", "07.03.2026 15:30"}, {"2026-11", "11/2026", "14.03.2026 15:30"},
          {"2026-12", "12/2026", "21.03.2026 15:30"}},
         "2026-11--001", "2026-11"},
        {"German, every event begun: this week", "DE13", "DE",
         {{"2026-08", "8/2026", "21.02.2026 15:30"}, {"2026-09", "9/2026", "28.02.2026 15:30"}}, "2026-11--001", "2026-11"},
        {"numbered bet type without lists", "MB06", "MB", {}, "TIPP--001", "TIPP"},
        {"numbered bet type, every event begun: the last list", "MB06", "MB",
         {{"0122", "122", "01.03.2026 20:00"}, {"0123", "123", "08.03.2026 20:00"}}, "123--001", "0123"},
        {"an older list in the future is not among the last ten", "XY13", "XY",
         {{"2025-01", "1/2025", "01.01.2027 10:00"}, {"2025-02", "2/2025", "01.01.2025 10:00"},
          {"2025-03", "3/2025", "01.01.2025 10:00"}, {"2025-04", "4/2025", "01.01.2025 10:00"},
          {"2025-05", "5/2025", "01.01.2025 10:00"}, {"2025-06", "6/2025", "01.01.2025 10:00"},
          {"2025-07", "7/2025", "01.01.2025 10:00"}, {"2025-08", "8/2025", "01.01.2025 10:00"},
          {"2025-09", "9/2025", "01.01.2025 10:00"}, {"2025-10", "10/2025", "01.01.2025 10:00"},
          {"2025-11", "11/2025", "01.01.2025 10:00"}},
         "2025-11--001", "2025-11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lists of the case before would otherwise take part in the choice. betType creates the
        // folder again, so it has to come after the removal.
        QDir(folder.file(QStringLiteral("SPIELPLAN"))).removeRecursively();
        betType(QString::fromLatin1(c.kz), QString::fromLatin1(c.land));
        for (const auto& l : c.lists)
            fixtureList(QString::fromLatin1(l[0]), QString::fromLatin1(l[1]), QString::fromLatin1(l[2]));
        const tipfiles::NameProposal p = tipfiles::newTipProposal();
        EXPECT_EQ(p.name, QString::fromLatin1(c.proposal));
        // Just the end is compared, as the front is the temporary folder. The backslash makes sure
        // that the file name begins there.
        EXPECT_TRUE(p.fixtureList.endsWith(QStringLiteral("\\") + QString::fromLatin1(c.kz) + QStringLiteral("-SPIELPLAN-") +
                                           QString::fromLatin1(c.fixturePart) + QStringLiteral(".INI")))
            << p.fixtureList.toStdString();
    }
}

TEST_F(NewTip, ProposalTakesTheFirstFreeNumberAndTheInitials)
{
    betType(QStringLiteral("DE13"), QStringLiteral("DE"));
    fixtureList(QStringLiteral("2026-11"), QStringLiteral("11/2026"), QStringLiteral("14.03.2026 15:30"));
    // The name alone takes up number 001; the content is no valid tip.
    folder.writeFile(QStringLiteral("TIPPS/DE13/2026-11--001.TIPP"), "x");
    EXPECT_EQ(tipfiles::newTipProposal().name, QStringLiteral("2026-11--002"));
    // The initials go between the two hyphens that stand side by side without them. No file has
    // the new name yet, so the number starts at 001 again.
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                     QStringLiteral("[ALLGEMEIN]\nNamensvorschlag JJJJ-WW-INITIALEN=1\nNamensvorschlag Initialen-Text=AB\n"));
    EXPECT_EQ(tipfiles::newTipProposal().name, QStringLiteral("2026-11-AB-001"));
}

TEST_F(NewTip, MissingFixtureListIsAskedForAndTheChosenNameBecomesTheTip)
{
    betType(QStringLiteral("DE13"), QStringLiteral("DE"));
    // A marker: as long as no name is chosen, the open tip has to stay as it was.
    g_TIPP_sAktTippMitPfad = QStringLiteral("VORHER.TIPP");
    {
        MessageBoxResponder boxes;
        // Cancel ends the creation before the file dialog, for which no answer is prepared here.
        boxes.expect(QStringLiteral("DE13-SPIELPLAN-2026-11.INI fehlt. Er wird"), vbCancel);
        TIPPDATEI_Neuen_Tipp_Anlegen();
        EXPECT_EQ(g_TIPP_sAktTippMitPfad, QStringLiteral("VORHER.TIPP"));
    }
    {
        MessageBoxResponder boxes;
        // Two times No, in this order, skips both the download and the entry by hand and still
        // leads to the file dialog with this week's name.
        boxes.expect(QStringLiteral("Kalenderwoche 11 im Jahr 2026"), vbNo).expect(QStringLiteral("manuell angelegt"), vbNo);
        FileDialogResponder dialogs;
        dialogs.cancel();
        TIPPDATEI_Neuen_Tipp_Anlegen();
        EXPECT_EQ(g_TIPP_sAktTippMitPfad, QStringLiteral("VORHER.TIPP"));
        // An assertion, since the next lines read the first request and there has to be one.
        ASSERT_EQ(dialogs.requests().size(), 1u);
        EXPECT_EQ(dialogs.requests()[0].fileName, QStringLiteral("2026-11--001"));
        EXPECT_EQ(dialogs.requests()[0].title, QStringLiteral("Neuen Kelvora-Tipp anlegen"));
    }
    bool opened = false;
    tipfiles::setManualFixtureEntry([&] { opened = true; });
    {
        MessageBoxResponder boxes;
        // Yes to the second box calls the hook set above instead of asking for a file name.
        boxes.expect(QStringLiteral("Kalenderwoche"), vbNo).expect(QStringLiteral("manuell angelegt"), vbYes);
        TIPPDATEI_Neuen_Tipp_Anlegen();
        EXPECT_TRUE(opened);
        EXPECT_EQ(g_SPIELPLAN_iAnsicht, 99);
    }
    // The hook refers to the local variable opened, so it has to go before the test ends.
    tipfiles::setManualFixtureEntry({});
    // With this week's list nothing is asked; ".TIPP" typed twice gives one.
    fixtureList(QStringLiteral("2026-11"), QStringLiteral("11/2026"), QStringLiteral("14.03.2026 15:30"));
    FileDialogResponder dialogs;
    dialogs.answer(folder.path() + QStringLiteral("/TIPPS/DE13/abc.tipp.TIPP"));
    TIPPDATEI_Neuen_Tipp_Anlegen();
    // Both endings are cut whatever their case, and the name is stored in upper case:
    // abc.tipp.TIPP becomes ABC.TIPP.
    EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith(QStringLiteral("\\TIPPS\\DE13\\ABC.TIPP"))) << g_TIPP_sAktTippMitPfad.toStdString();
    EXPECT_EQ(g_TIPP_sAktTippOhnePfad, QStringLiteral("ABC"));
    EXPECT_TRUE(g_TIPPDATEI_sSpielplanNeuerTipp.endsWith(QStringLiteral("DE13-SPIELPLAN-2026-11.INI")));
}

// This bet type has no list of the week either, but the question depends on the German flag, so
// the file dialog comes at once.
TEST_F(NewTip, BetTypeNotGermanAsksNothing)
{
    betType(QStringLiteral("AT12"), QStringLiteral("AT"));
    FileDialogResponder dialogs;
    dialogs.cancel();
    TIPPDATEI_Neuen_Tipp_Anlegen(); // no box expected
    EXPECT_EQ(dialogs.requests().size(), 1u);
}

TEST(PathShortening, FoldersAreElidedFromTheLeftWhileTooLong)
{
    struct Case {
        const char* path;
        int max;
        const char* shown;
    };
    // The limit is not strict: the first path goes from 30 characters to 23 at a limit of 20, and
    // Spiele stays. In the third, A and BB stay because ".." would not make them shorter, while
    // Ordner and Weitere Ebene are replaced. A backslash at the end is dropped.
    const Case cases[] = {
        {"C:\\Programme\\Spiele\\TIPPS\\DE13\\", 20, "C:\\..\\Spiele\\TIPPS\\DE13"},
        {"C:\\Programme\\Spiele\\TIPPS\\DE13\\", 40, "C:\\Programme\\Spiele\\TIPPS\\DE13"},
        {"D:\\A\\BB\\Ordner\\Weitere Ebene\\TIPPS\\DE13", 20, "D:\\A\\BB\\..\\..\\TIPPS\\DE13"},
        {"", 20, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TIPPDATEI_FUNC_sPfadKürzen(QString::fromLatin1(c.path), c.max), QString::fromLatin1(c.shown)) << c.path;
}

// A stored tip shows the time of its last edit with its unit; without a time no lone "h".
TEST(TipFileInfo, TimeOfTheLastEditCarriesItsUnitOnlyWhenThereIsOne)
{
    TempProgramFolder folder{false};
    // Date and time are parted at the blank; a date alone has no time part and so gets no unit.
    const std::pair<const char*, const char*> cases[] = {{"14.03.2026 10:05", "10:05 h"}, {"14.03.2026", ""}, {"", ""}};
    g_TIPP_logBearbeitungGesperrt = true;
    for (const auto& [stored, shown] : cases) {
        g_TIPP_sLetzteBearbeitung = QString::fromLatin1(stored);
        EXPECT_EQ(tipfiles::fileInfo().time, QString::fromLatin1(shown)) << stored;
    }
    // Both globals outlive the test and would reach the tests after it.
    g_TIPP_logBearbeitungGesperrt = false;
    g_TIPP_sLetzteBearbeitung.clear();
}
