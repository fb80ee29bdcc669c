// Saving: the played rows only as an imported tip, the save with its question.
#include "core/bettype_values.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "tipfiles/rows_file.h"
#include "tipfiles/tip_file_set.h"
#include "tipfiles/tip_fixture.h"
#include "tipfiles/tip_save.h"
#include "tipplan/tip_basis.h"
#include "core/recent_tips.h"

#include <QDir>

using namespace kvtest;

namespace {

// Holds a program folder of its own for the test, with the directories the saves write to. A test
// sets g_TIPP_sAktTippMitPfad through path(), saves, and then reads the written files back as text
// or bytes.
class TipSave : public ::testing::Test {
protected:
    TempProgramFolder folder{false};
    // The name is simply appended, so "../TIPPS-QUOTEN/X.TIPP" reaches the neighbouring folder;
    // SetUp makes that one too.
    QString path(const QString& name) const { return folder.path() + QStringLiteral("/TIPPS/DE13/") + name; }
    void SetUp() override
    {
        QDir().mkpath(folder.path() + QStringLiteral("/TIPPS/TIPPS-QUOTEN"));
        QDir().mkpath(folder.path() + QStringLiteral("/TIPPS/DE13"));
        QDir().mkpath(folder.path() + QStringLiteral("/INI"));
    }
    // The settings file is found through the stem of the tip's own path and comes back as one
    // text, so the checks look for section heads and "key=value" pieces in it.
    QString ini(const QString& name) const { return QString::fromLatin1(bytesOf(tipfiles::setStem(path(name)) + QStringLiteral(".INI"))); }
    // A 13-game tip of 729 plan rows; the rows 1, 61, 121, ... (12 of them) played, the
    // others removed by the tip-sign filter.
    void twelvePlayed()
    {
        // Six three-ways give 3^6 = 729 plan rows, the other seven games being banks.
        makeTip(13, planOf(13, 6, 0), 1, 10);
        // k runs from 0 to 11, so the last position is 1 + 60 * 11 = 661, still inside the 729.
        // vvPosNr turns a plan position into the row number that vvTipp is addressed with; state 0
        // means played.
        for (int k = 0; k < 12; ++k)
            vvTipp.state(vvPosNr[1 + 60 * k]) = 0;
        // The states were set directly, so the counters have to be worked out again before a save
        // relies on them.
        computeStageCounters();
    }
};

// Goes through the codes of the whole full variation, not only the plan rows: 0 is a played row,
// 255 one the tip does not hold.
int count(std::uint8_t code)
{
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (std::uint8_t c : allCodes())
        n += c == code;
    return n;
}

} // namespace

TEST_F(TipSave, ImportedTipKeepsThePlayedRowsOnly)
{
    twelvePlayed();
    g_TIPP_sAktTippMitPfad = path(QStringLiteral("IMPORT.TIPP"));
    TIPPDATEI_Als_Importierten_Tipp_Speichern(core::noProgress(), {});
    EXPECT_EQ(count(0), 12);
    // The rows a filter had removed become 255 as well. No filter code is left, as the 12 played
    // rows and these make up the whole variation.
    EXPECT_EQ(count(255), int(allCodes().size()) - 12);
    // With the filter results gone, the count before every filter stage is the 12 rows themselves.
    for (int n : {g_TIPP_nAnzTippsVorTZ, g_TIPP_nAnzTippsVorGT, g_TIPP_nAnzTippsVorSQ, g_TIPP_nAnzTippsVorDF, g_TIPP_nAnzTippsVorWQ,
                  g_TIPP_nAnzTippsVorRK, g_TIPP_nAnzTippsVorZK})
        EXPECT_EQ(n, 12);
    EXPECT_EQ(g_TIPP_nAnzEntfTZ + g_TIPP_nAnzEntfGesamt, 0);
    // 5 is the base system kind of an imported tip.
    EXPECT_EQ(g_TIPP_iBasisSystemart, 5);
    const QByteArray rows = bytesOf(g_TIPP_sAktTippMitPfad);
    // The rows file ends in 25 bytes, the first of which tells how the rows are stored. Before
    // them each row takes 5 bytes, so 12 rows give 60 + 25 = 85 bytes.
    EXPECT_EQ(int(std::uint8_t(rows.at(rows.size() - 25))), tipfiles::kKindPositions);
    EXPECT_EQ((rows.size() - 25) / 5, 12);
    const QString text = ini(QStringLiteral("IMPORT.TIPP"));
    EXPECT_TRUE(text.contains(QStringLiteral("Ursprung=Importierter Tipp")));
    // Without the opening bracket the search hits any section whose name ends in ERGEBNISSE, so
    // one check covers the results of all filters.
    EXPECT_FALSE(text.contains(QStringLiteral("ERGEBNISSE]")));
    // The TZ inputs are dropped while the GT inputs stay in the file.
    EXPECT_FALSE(text.contains(QStringLiteral("[TZ-FILTER EINGABEWERTE]")));
    EXPECT_TRUE(text.contains(QStringLiteral("[GT-FILTER EINGABEWERTE]")));

    // Every plan row played: the writer makes it a full combination, still imported.
    makeTip(13, planOf(13, 6, 0), 0, 0);
    g_TIPP_sAktTippMitPfad = path(QStringLiteral("IMPORT.TIPP"));
    TIPPDATEI_Als_Importierten_Tipp_Speichern(core::noProgress(), {});
    // The base system kind turns into 1, so only the Ursprung entry still tells that the tip was
    // imported.
    EXPECT_EQ(g_TIPP_iBasisSystemart, 1);
    EXPECT_TRUE(ini(QStringLiteral("IMPORT.TIPP")).contains(QStringLiteral("Ursprung=Importierter Tipp")));
}

TEST_F(TipSave, PlayedRowsOnlyKeepsTheInputsAsAskedExceptInControlTips)
{
    // keep is what the caller asks for; tzKept and gtKept are the input sections expected in the
    // file afterwards.
    struct Case {
        const char* name;
        bool keep;
        bool tzKept, gtKept;
    };
    // A "-Q" or "-KTR" in the file name drops the TZ inputs even when keeping was asked for, but
    // leaves the GT inputs. With keep false both go, whatever the name.
    const Case cases[] = {
        {"TIPP-A.TIPP", true, true, true},
        {"TIPP-Q1.TIPP", true, false, true},
        {"TIPP-KTR.TIPP", true, false, true},
        {"TIPP-B.TIPP", false, false, false},
        {"../TIPPS-QUOTEN/TIPP-C.TIPP", true, true, true}, // the folder's "-Q" does not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew in each round, because the save before it has already cut the tip in memory
        // down to its played rows.
        twelvePlayed();
        g_TIPP_sAktTippMitPfad = path(QString::fromLatin1(c.name));
        TIPPDATEI_Nur_Gespielte_Tippreihen_Speichern(core::noProgress(), {}, c.keep, true);
        EXPECT_EQ(count(0), 12);
        EXPECT_EQ(g_TIPP_nAnzTippsVorZK, 12);
        const QString text = ini(QString::fromLatin1(c.name));
        EXPECT_FALSE(text.contains(QStringLiteral("ERGEBNISSE]")));
        EXPECT_EQ(text.contains(QStringLiteral("[TZ-FILTER EINGABEWERTE]")), c.tzKept);
        EXPECT_EQ(text.contains(QStringLiteral("[GT-FILTER EINGABEWERTE]")), c.gtKept);
    }
}

namespace {

// The tip window as the save sees it: its Yes saves through the tip save.
class SaveWindowDouble : public tipfiles::TipSaveWindow {
public:
    // Shared by all rounds of the test, so a call made after Cancel or No would still show in the
    // final count.
    int saves = 0, saveAsCalls = 0;
    filters::SaveState saveState() override
    {
        // Only the name is filled in, which the question quotes; the other fields keep their
        // defaults.
        filters::SaveState s;
        s.name = g_TIPP_sAktTippOhnePfad;
        return s;
    }
    void saveTip() override
    {
        ++saves;
        // Runs the real save with this window, so a Yes leaves files on disk that the test can
        // look for.
        TIPPDATEI_Tipp_Speichern(*this);
    }
    void saveAs() override { ++saveAsCalls; }
};

} // namespace

TEST_F(TipSave, TheQuestionDecidesAndNoSavesNothing)
{
    twelvePlayed();
    g_WETTART_sUserIni = folder.file(QStringLiteral("INI/USER-DE13.INI"));
    g_TIPP_sAktTippMitPfad = path(QStringLiteral("FRAGE.TIPP"));
    g_TIPP_sAktTippOhnePfad = QStringLiteral("FRAGE");
    SaveWindowDouble w;
    // Cancel and No are held to the same outcome: no file, and the changed flag down.
    for (int answer : {vbCancel, vbNo}) {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Soll der Tipp FRAGE gespeichert werden?"), answer);
        TIPPDATEI_Tipp_Speichern_Mit_Abfrage(w, 1, QStringLiteral("mnuSpeichern"));
        EXPECT_FALSE(platform::fileExists(path(QStringLiteral("FRAGE.TIPP"))));
        EXPECT_FALSE(g_TIPP_logTippGeändert);
    }
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Soll der Tipp FRAGE gespeichert werden?"), vbYes).allowAny();
        TIPPDATEI_Tipp_Speichern_Mit_Abfrage(w, 1, QStringLiteral("mnuSpeichern"));
    }
    // One call in all, from the Yes; the two declined rounds made none.
    EXPECT_EQ(w.saves, 1);
    EXPECT_TRUE(platform::fileExists(path(QStringLiteral("FRAGE.TIPP"))));
    EXPECT_TRUE(platform::fileExists(path(QStringLiteral("FRAGE.TXT"))));
    // Entry 1 is the newest, kept in the program's own form of the path.
    EXPECT_EQ(TIPPDATEI_FUNC_sTipphistoryEintrag(1), programFormOfPath(path(QStringLiteral("FRAGE.TIPP"))));
    const QString user = QString::fromLatin1(bytesOf(g_WETTART_sUserIni));
    EXPECT_TRUE(user.contains(QStringLiteral("Letzter Tipp=FRAGE.TIPP")));
    // The bet type of the saved tip is marked True and another one False.
    EXPECT_TRUE(user.contains(QStringLiteral("Wettart13=True")));
    EXPECT_TRUE(user.contains(QStringLiteral("Wettart12=False")));

    // A save-as item only checks the tip and hands over to the window's dialog.
    TIPPDATEI_Tipp_Speichern_Mit_Abfrage(w, 3, QStringLiteral("mnuSpeichernOhneBasisMitFilter"));
    EXPECT_EQ(w.saveAsCalls, 1);
    // The name of the menu item stays in the global after the call, so it tells which kind of save
    // was chosen.
    EXPECT_EQ(g_TIPPDATEI_sSpeicherArt, QStringLiteral("mnuSpeichernOhneBasisMitFilter"));
}

// The user settings file is Windows-1252: a tip whose name holds a character outside it ("ŉ")
// is kept there with a '?' and must stay in the recent tips after the file is read again.
TEST_F(TipSave, ATipNamedOutsideWindows1252StaysInTheRecentTips)
{
    g_WETTART_sUserIni = folder.file(QStringLiteral("INI/USER-DE13.INI"));
    const QString odd = path(QStringLiteral("ŉ-WOCHE.TIPP")), plain = path(QStringLiteral("NORMAL.TIPP"));
    // Both files really exist, so the last check can hold the history entry against the disk.
    for (const QString& p : {odd, plain})
        ASSERT_TRUE(platform::writeFileAtomically(p, "x"));
    g_TIPP_sAktTippMitPfad = programFormOfPath(odd);
    TIPPDATEI_Tipphistory_Aktualisieren(true);
    // Without this the second update could work from cached text and never meet the '?' that
    // stands in the file.
    platform::profileClearCache();
    g_TIPP_sAktTippMitPfad = programFormOfPath(plain);
    TIPPDATEI_Tipphistory_Aktualisieren(true);
    EXPECT_EQ(g_TIPPDATEI_sTipphistory[1], programFormOfPath(plain));
    EXPECT_EQ(g_TIPPDATEI_sTipphistory[2], programFormOfPath(odd));
    // An entry read back with the '?' in its name would not lead to this file.
    EXPECT_TRUE(platform::fileExists(g_TIPPDATEI_sTipphistory[2]));
}
