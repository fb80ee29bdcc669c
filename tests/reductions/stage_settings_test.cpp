// Both reductions as stages of the pipeline driver; their settings and results round-trip
// through the tip INI sections; the precondition test, captions and report texts.
#include "rank_fixture.h"

#include "core/ini_access.h"
#include "core/program_settings_values.h"
#include "filters/pipeline.h"
#include "filters/stage.h"
#include "reductions/random_reduction.h"
#include "reductions/stages.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "platform/thread_pool.h"
#include "reductions/rank_base_files.h"

#include <QFile>

using namespace kvtest;
using namespace reductions;

namespace {

class StageTest : public ReductionTest {
protected:
    void SetUp() override
    {
        ReductionTest::SetUp();
        ZK_Filterdaten_Initialisieren(true, true);
        // The pipeline driver runs the stages that are registered, so both reductions must be
        // registered before a test calls it.
        registerStages();
    }
};

// Stands in for the form: it keeps the last caption, hint and button text, so that the text
// functions can be tested without a window.
struct CaptionView : RankView {
    QString caption, hint, button;
    void setGridCaption(const QString& s) override { caption = s; }
    void setHint(const QString& s) override { hint = s; }
    void setButtonCaption(const QString& s) override { button = s; }
};

void fillRankValues()
{
    // The values differ from the defaults as far as possible, so that a field lost in writing or
    // reading shows up as a difference.
    wantRank(3, 4, 95, 0);
    g_RK_iProzentstufe = 1;
    g_RK_iVorgabeProzVon = 80;
    g_RK_iZufallsverteilung = 2;
    g_RK_logModusOptimal = true;
    g_RK_iErreichteGarantie = 95;
    for (int p = 0; p <= 100; ++p) {
        // Gives each percentage its own number, from 1 at 0 % to 3701 at 100 %, so that a shifted
        // or swapped entry cannot go unnoticed.
        g_RK_nTippsJeProz[std::size_t(p)] = p * 37 + 1;
        g_RK_iProzAufwand[std::size_t(p)] = p;
        for (int k = 1; k <= 6; ++k)
            g_RK_nTrefferRang[std::size_t(p)][std::size_t(k)] = p * k;
    }
    g_RK_nErsttrefferTippreihe = {0, 0, 0, 12, 3, 1, 1};
    g_RK_sHinweis = QStringLiteral("Es wurde eine Rangkürzung bezogen auf den 3 .Rang durchgeführt.");
}

void fillRandomValues()
{
    g_ZK_iKürzungsart = 1;
    g_ZK_iWunschprozentArt = 5;
    g_ZK_iPrognoseTab = 3;
    g_ZK_iKürzungszielTipp = 1;
    g_ZK_iInterneMindestdifferenz = 2;
    // A fraction, because the file must hold it with a decimal comma, as 2,25.
    g_ZK_dPrognoseGewichtung[0] = 2.25;
    g_ZK_nAnzahlGewünscht = 40000;
    g_ZK_logReproduzierbar = true;
    for (int s = 0; s <= 2; ++s)
        for (int g = 1; g <= 15; ++g)
            g_ZK_iIndividuelleWP[std::size_t(s)][std::size_t(g)] = s * 10 + g;
    g_ZK_sHinweis = QStringLiteral("Durch die Zufallskürzung wurden 9 Tippreihen entfernt.");
    g_ZK_dAbdeckungProzent = 100;
    g_ZK_dAbweichungProzent = 4.17;
    g_ZK_iSimTippreihenVon = 20;
    g_ZK_sSimErgebnis[1] = QStringLiteral("erste Zeile");
    g_ZK_sSimErgebnis[2] = QStringLiteral("zweite Zeile");
}

} // namespace

TEST_F(StageTest, SettingsAndResultsRoundTripByteForByte)
{
    // Writes the values, resets the memory, reads the file back and writes what was read to a
    // second file. Equal bytes show that nothing was lost or changed on the way, without comparing
    // field by field.
    fillRankValues();
    fillRandomValues();
    const QString first = folder.file(QStringLiteral("TIPPS/DE13/ERSTER.TIPP"));
    const QString second = folder.file(QStringLiteral("TIPPS/DE13/ZWEITER.TIPP"));
    folder.writeFile(QStringLiteral("TIPPS/DE13/ERSTER.INI"), QByteArray());
    folder.writeFile(QStringLiteral("TIPPS/DE13/ZWEITER.INI"), QByteArray());
    ASSERT_TRUE(RK_Filterdaten_Schreiben(first));
    ASSERT_TRUE(ZK_Filterdaten_Schreiben(first));
    const QByteArray written = folder.readFile(QStringLiteral("TIPPS/DE13/ERSTER.INI"));
    // Entry 0 of the array is not stored: the list starts with a semicolon and holds entries 1 to
    // 6.
    EXPECT_TRUE(written.contains("Ersttreffer Tippreihe=;0;0;12;3;1;1\r\n"));
    EXPECT_TRUE(written.contains("Individuelle Wunschprozente 0=;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15\r\n"));
    EXPECT_TRUE(written.contains("QK-4-0002=zweite Zeile\r\n"));
    EXPECT_TRUE(written.contains("WP Interne Gewichtung=2,25\r\n"));

    // Without the reset the second file could be written from values still in memory, and the
    // comparison would pass even if reading did nothing.
    RK_Filterdaten_Initialisieren(true, true);
    ZK_Filterdaten_Initialisieren(true, true);
    // The simulation rows are emptied separately. The 10001 entries keep the indices 1 to 10000
    // valid.
    g_ZK_sSimErgebnis.assign(10001, QString());
    RK_Filterdaten_Einlesen(first, true);
    ZK_Filterdaten_Einlesen(first, true);
    EXPECT_EQ(g_ZK_iSimErgebnisAnzahl, 2);
    ASSERT_TRUE(RK_Filterdaten_Schreiben(second));
    ASSERT_TRUE(ZK_Filterdaten_Schreiben(second));
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/ZWEITER.INI")), written);
    g_ZK_sSimErgebnis.assign(10001, QString());
}

TEST_F(StageTest, MissingSectionsAndOutOfRangeValuesReadAsDefaults)
{
    // Rank 7, mode 9 and kind 12 are out of range and must read as 0, not as the nearest permitted
    // value. The list is too short: 4 and 5 go to entries 1 and 2 and the rest become 0. All other
    // keys are missing.
    folder.writeText(QStringLiteral("TIPPS/T.INI"), QStringLiteral("[RK-FILTER EINGABEWERTE]\nRang=7\nModus=9\n"
                                                                   "[RK-FILTER ERGEBNISSE]\nErsttreffer Tippreihe=;4;5\n"
                                                                   "[ZK-FILTER EINGABEWERTE]\nArt Zufallsermittlung=12\n"));
    const QString tip = folder.file(QStringLiteral("TIPPS/T.TIPP"));
    RK_Filterdaten_Einlesen(tip, true);
    ZK_Filterdaten_Einlesen(tip, true);
    EXPECT_EQ(g_RK_iRang, 0);
    EXPECT_EQ(g_RK_iModus, 0);
    EXPECT_EQ(g_RK_nErsttrefferTippreihe, (std::array<int, 7>{0, 4, 5, 0, 0, 0, 0}));
    EXPECT_EQ(g_RK_sHinweis, QStringLiteral("Es wurde keine Rangkürzung durchgeführt"));
    EXPECT_EQ(g_ZK_iWunschprozentArt, 0);
    EXPECT_EQ(g_ZK_iInterneMindestdifferenz, 1);
    EXPECT_DOUBLE_EQ(g_ZK_dPrognoseGewichtung[0], 9.0);
    // The default wishes of a game are 33, 34 and 33, which add up to 100, with the larger share
    // on the sign 1.
    for (int g = 1; g <= 15; ++g) {
        EXPECT_EQ(g_ZK_iIndividuelleWP[1][std::size_t(g)], 34);
        EXPECT_EQ(g_ZK_iIndividuelleWP[0][std::size_t(g)], 33);
        EXPECT_EQ(g_ZK_iIndividuelleWP[2][std::size_t(g)], 33);
    }
}

// The result note of a random reduction has lines: it is stored on one line and read back whole,
// and a save leaves no line of an earlier note behind, also of a note that an earlier version
// stored with its line breaks as they were.
TEST_F(StageTest, TheNoteOfLinesReadsBackWholeAndLeavesNothingBehind)
{
    // The note contains what an INI file would misread if the line breaks were stored as they are:
    // an empty line, a line that looks like the section Anteil and a line that looks like the key
    // Abweichung.
    const QString note = QStringLiteral("Abbruch, weil die Mindest-Prozentgrenze von 2,00% erreicht ist.\r\n"
                                        "(siehe Einstellung im Menü 'Wettart' - 'Generelle Einstellungen')\r\n\r\n"
                                        "[Anteil] Durch die Zufallskürzung wurden 9 Tippreihen entfernt.\r\n"
                                        "Abweichung=3,5 Prozent");
    // Here the lines of the note stand loose in the section, between the key Hinweis and the next
    // key. A save has to remove them together with the old value.
    const QString earlier = QStringLiteral("[ZK-FILTER ERGEBNISSE]\r\nHinweis=Vorzeitiger Abbruch durch Anwender!\r\n\r\n"
                                           "Durch die Zufallskürzung wurden 5 Tippreihen entfernt.\r\n"
                                           "Dadurch bleiben 20 Tippreihen übrig.\r\nAbdeckung Prozent=100\r\n");
    const struct {
        const char* what;
        QString before;
    } cases[] = {{"a new file", QString()}, {"a file of an earlier version", earlier}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.writeText(QStringLiteral("TIPPS/DE13/NOTIZ.INI"), c.before);
        // Both cases use the same path. The cache is emptied so that the text just written is read
        // and not the contents held from the case before.
        platform::profileClearCache();
        const QString tip = folder.file(QStringLiteral("TIPPS/DE13/NOTIZ.TIPP"));
        // The second save meets a file that already holds the note in its stored form; it must
        // neither add to it nor change it.
        for (int save = 1; save <= 2; ++save) {
            fillRandomValues();
            g_ZK_sHinweis = note;
            ASSERT_TRUE(ZK_Filterdaten_Schreiben(tip));
            ZK_Filterdaten_Initialisieren(true, true);
            ZK_Filterdaten_Einlesen(tip, true);
            EXPECT_EQ(g_ZK_sHinweis, note);
            const QString file = folder.readText(QStringLiteral("TIPPS/DE13/NOTIZ.INI"));
            const QStringList sections = platform::profileSections(folder.file(QStringLiteral("TIPPS/DE13/NOTIZ.INI")));
            // Neither the bracketed line nor the line with the equals sign may have become a
            // section or key of its own.
            EXPECT_FALSE(sections.contains(QStringLiteral("Anteil"))) << file.toStdString();
            EXPECT_EQ(platform::profileFindString(QStringLiteral("ZK-FILTER ERGEBNISSE"), QStringLiteral("Abweichung"),
                                                  folder.file(QStringLiteral("TIPPS/DE13/NOTIZ.INI"))),
                      std::nullopt);
            // The first two pieces belong to the earlier note. The last two would appear if the
            // new note were written with its real line breaks.
            for (const char* gone : {"Tippreihen übrig", "Anwender", "\r\n\r\n(siehe", "\r\nDurch die"})
                EXPECT_FALSE(file.contains(QString::fromUtf8(gone))) << gone << "\n" << file.toStdString();
            EXPECT_EQ(file.count(QStringLiteral("Durch die Zufallskürzung")), 1) << file.toStdString();
        }
    }
}

TEST_F(StageTest, PreconditionTextsAndButtonCaption)
{
    // Three games with all signs give 27 rows, the number used below for the rows before the rank
    // reduction.
    plan({"102", "102", "102"});
    CaptionView view;
    struct Case {
        int wanted, rank, mode, proz, tipps;
        bool optimal;
        int basis;
        int beforeRankReduction;
        bool ok;
        const char* hintPart;
        const char* button;
    };
    // Each row that fails is one reason for refusal. A limit of 27 tip rows is refused because
    // there are just 27, while 26 is accepted. Mode 0 is refused on its own but accepted with the
    // optimal search, which goes through the modes itself.
    for (const Case& c : {
             Case{0, 0, 0, 100, 0, false, 1, 27, false, "Es soll keine Rangkürzung durchgeführt werden!", "Rang- kürzung"},
             Case{0, 0, 0, 100, 0, false, 2, 27, false, "kein Vollsystem ist.", "Rang- kürzung"},
             Case{1, 1, 1, 100, 0, false, 1, 27, false, "werden alle Tippreihen benötigt", "Rang- kürzung"},
             Case{1, 2, 0, 100, 0, false, 1, 27, false, "wenn ein Kürzungsmodus (A-E)", "Rangkür- zung [1]"},
             Case{1, 2, 1, 100, 0, false, 1, 1, false, "ist nur eine Tippreihe vorhanden.", "Rangkür- zung [1]"},
             Case{1, 2, 1, 100, 0, false, 1, 0, false, "sind keine Tippreihen verfügbar.", "Rangkür- zung [1]"},
             Case{1, 2, 1, 0, 0, false, 1, 27, false, "weder eine gewünschte Prozentangabe", "Rangkür- zung [1]"},
             Case{1, 2, 1, 0, 27, false, 1, 27, false, "Zustand aller Filterungen (=27 Tippreihen).", "Rangkür- zung [1]"},
             Case{1, 2, 1, 0, 26, false, 1, 27, true, "nach max. 26 ermittelten Tippreihen", "Rangkür- zung [1]"},
             Case{1, 2, 0, 90, 0, true, 1, 27, true, "Es finden fünf Kürzungsläufe", "Rangkür- zung [1]"}}) {
        SCOPED_TRACE(c.hintPart);
        g_RK_iGewünscht = c.wanted;
        g_RK_iRang = c.rank;
        g_RK_iModus = c.mode;
        g_RK_iVorgabeProzBis = c.proz;
        g_RK_nVorgabeTipps = c.tipps;
        g_RK_logModusOptimal = c.optimal;
        g_TIPP_iBasisSystemart = c.basis;
        g_TIPP_nAnzTippsVorRK = c.beforeRankReduction;
        EXPECT_EQ(RK_FUNC_logRangkürzung_Möglich(view), c.ok);
        EXPECT_TRUE(view.hint.contains(QString::fromUtf8(c.hintPart))) << view.hint.toStdString();
        RK_Programmfunktion_Beschriften(view);
        // The mark [1] appears in the rows where a reduction is wanted and the rank is 2. Rank 1
        // leaves the plain caption even when a reduction is wanted.
        EXPECT_EQ(view.button, QString::fromUtf8(c.button));
    }
    // The caption left by the last case, rank 2 with the optimal search.
    EXPECT_EQ(view.caption, QStringLiteral("Rangkürzung - Kürzung auf den 2. Rang - optimaler Modus"));
}

TEST_F(StageTest, ReportTextsByPlanAndFilters)
{
    struct Case { QStringList plan; bool filtered; const char* condition; };
    // The condition in the report follows from the signs in the plan: one sign in a game is a
    // bank, two are a two-way, and all three add no condition. A filtered row adds the filter
    // condition to it.
    for (const Case& c : {Case{{"102", "102", "102"}, false, "beträgt 100%. Für diese"},
                          Case{{"102", "102", "102"}, true, "beträgt 100%, vorausgesetzt, alle Filterbedingungen treffen ein! Für"},
                          Case{{"1", "102", "102"}, true, "vorausgesetzt es gibt keine Bankfehler und alle Filterbedingungen treffen ein! "},
                          Case{{"1", "10", "102"}, false, "vorausgesetzt es gibt keine Bank- oder Zweiweg-Fehler. Für"},
                          Case{{"21", "10", "102"}, false, "vorausgesetzt es gibt keine Zweiwegfehler. Für"}}) {
        plan(c.plan);
        if (c.filtered) {
            // State 0 marks a row that is still in play. Taking out a single row is enough to
            // count as filtered, but the counters have to be computed again for it to be noticed.
            vvTipp.state(vvPosNr[1]) = 1;
            computeStageCounters();
        }
        wantRank(2, 1);
        RK_Rangkürzung_Durchführen(window);
        EXPECT_TRUE(g_RK_sHinweis.contains(QString::fromUtf8(c.condition))) << g_RK_sHinweis.toStdString();
        EXPECT_TRUE(g_RK_sHinweis.startsWith(QStringLiteral("Es wurde eine Rangkürzung bezogen auf den 2 .Rang durchgeführt.")));
    }
    // A desired percentage: the effort sentence follows.
    plan({"102", "102", "102", "102"});
    wantRank(2, 1, 50);
    RK_Rangkürzung_Durchführen(window);
    EXPECT_TRUE(g_RK_sHinweis.contains(QStringLiteral("Diese Anzahl entspricht einem Aufwand von ")));
    EXPECT_TRUE(g_RK_sHinweis.endsWith(QStringLiteral(" Tippreihen, die für die 100%-ige 2. Rang-Garantie benötigt werden.")));
}

TEST_F(StageTest, DriverRunsTheOptimalSearchAndTheRandomReduction)
{
    plan({"102", "102", "102", "102", "102"});
    wantRank(2, 0);
    g_RK_logModusOptimal = true;
    g_ZK_iKürzungsart = 1;
    g_ZK_nAnzahlGewünscht = 20;
    g_TIPP_logRKAusstehend = true;
    g_FILTERUNG_logErfolgMeldung = true;
    MessageBoxResponder boxes;
    boxes.allowAny(vbOK);
    // The random reduction at the end of the run draws from a fixed seed, so the run can be
    // repeated.
    fixNextRunSeed(5);
    TIPP_Gesamt_Filterung_Durchführen(window);
    // Five mode runs, then the best mode again when it was not the last.
    int rkBoxes = 0;
    for (const RecordedBox& b : boxes.boxes())
        rkBoxes += b.title.contains(QStringLiteral("Rang"));
    // Five boxes if the last mode is the best one, six if the best mode has to be run again; the
    // test accepts both.
    EXPECT_GE(rkBoxes, 5);
    EXPECT_GE(g_RK_iBesterModus, 1);
    // The search must leave the best mode set, and its result must be the one in force: the rows
    // that reach the random reduction are the fewest of the five modes.
    EXPECT_EQ(g_RK_iModus, g_RK_iBesterModus);
    int fewest = g_RK_nRestTippsJeModus[1];
    for (int m = 2; m <= 5; ++m)
        fewest = std::min(fewest, g_RK_nRestTippsJeModus[std::size_t(m)]);
    EXPECT_EQ(g_RK_nRestTippsJeModus[std::size_t(g_RK_iBesterModus)], fewest);
    EXPECT_EQ(g_TIPP_nAnzTippsVorZK, fewest);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 20);
    EXPECT_TRUE(boxes.saw(QStringLiteral("Ergebnis der Zufallskürzung")));
    // Cancel in a result message stops the search: no further mode runs.
    TIPP_Reduktionen_Zurücknehmen();
    computeStageCounters();
    g_RK_iModus = 0;
    g_TIPP_logRKAusstehend = true;
    MessageBoxResponder cancel;
    // The first result is confirmed and the second cancelled, so two boxes must be counted. The
    // random reduction must not follow a cancelled search.
    cancel.expect(QStringLiteral("Suche Optimal-Modus"), vbOK).expect(QStringLiteral("Suche Optimal-Modus"), vbCancel).allowAny();
    TIPP_Gesamt_Filterung_Durchführen(window);
    int searchBoxes = 0;
    for (const RecordedBox& b : cancel.boxes())
        searchBoxes += b.title.contains(QStringLiteral("Suche Optimal-Modus"));
    EXPECT_EQ(searchBoxes, 2);
    EXPECT_FALSE(cancel.saw(QStringLiteral("Ergebnis der Zufallskürzung")));
}

// The rank stage as registered, less the search over the modes sharing its work: each
// mode runs alone, as the plain form of the optimal search.
struct ModesOneByOne : filters::RankStage {
    // The overrides below pass their calls on to this stage, so settings and results are the real
    // ones. What is not overridden keeps the behaviour of filters::RankStage, and that is the
    // difference under test.
    filters::RankStage& real = rankStage();
    void run(const filters::RunContext& oForm, int iBisBlock) override { real.run(oForm, iBisBlock); }
    void clearResults() override { real.clearResults(); }
    void clearData(bool e, bool r, int iVon, int iBis) override { real.clearData(e, r, iVon, iBis); }
    bool possible(const filters::RunContext& oForm) override { return real.possible(oForm); }
    bool optimalMode(const filters::RunContext& oForm) const override { return real.optimalMode(oForm); }
    void setOptimalMode(const filters::RunContext& oForm, bool on) override { real.setOptimalMode(oForm, on); }
    int mode() const override { return real.mode(); }
    void setMode(const filters::RunContext& oForm, int m) override { real.setMode(oForm, m); }
    int bestMode() const override { return real.bestMode(); }
};

// The optimal search leaves the same rows, figures and tip file as its modes run one by one,
// with every base file at hand or with the files built as the modes come, on any number of
// threads.
TEST_F(StageTest, OptimalSearchLeavesWhatItsModesRunOneByOneLeave)
{
    // What two searches are compared by: the code of each row, the bytes of the written INI file,
    // the rows left by each mode and the best mode.
    struct Outcome {
        std::vector<std::uint8_t> rows;
        QByteArray file;
        std::array<int, 6> rest{};
        int best = 0;
        bool operator==(const Outcome&) const = default;
    };
    const QString tip = folder.file(QStringLiteral("TIPPS/DE13/OPTIMAL.TIPP"));
    bool filesAtHand = false;
    auto search = [&](int rank, int percent, filters::Stage* stage) {
        // Removes the base files for eight games before each search, so that the second search
        // does not find those the first one built.
        if (!filesAtHand)
            for (int m = 1; m <= kModes; ++m)
                QFile::remove(platform::resolvePath(baseFilePath(8, m)));
        // The stage is exchanged for this one run. The real one is registered again below, before
        // the results are written, so that the exchange does not outlast the search.
        filters::registerStage(filters::kStageRK, stage);
        TIPP_Reduktionen_Zurücknehmen();
        computeStageCounters();
        resetRankState();
        wantRank(rank, 0, percent);
        g_RK_logModusOptimal = true;
        g_TIPP_logRKAusstehend = true;
        TIPP_Gesamt_Filterung_Durchführen(window);
        filters::registerStage(filters::kStageRK, &rankStage());
        // Starts from an empty file each time; entries of the previous search could otherwise hide
        // or cause a difference.
        folder.writeFile(QStringLiteral("TIPPS/DE13/OPTIMAL.INI"), QByteArray());
        EXPECT_TRUE(RK_Filterdaten_Schreiben(tip));
        QFile f(folder.file(QStringLiteral("TIPPS/DE13/OPTIMAL.INI")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return Outcome{codes(), f.readAll(), g_RK_nRestTippsJeModus, g_RK_iBesterModus};
    };
    ModesOneByOne oneByOne;
    for (const bool atHand : {false, true}) {
        filesAtHand = atHand;
        plan(QStringList(8, QStringLiteral("102")));
        // Takes every fifth of the 6561 rows out beforehand, 1313 in all, so that the search works
        // on a plan with gaps.
        for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; k += 5)
            vvTipp.state(vvPosNr[k]) = 5;
        computeStageCounters();
        if (filesAtHand)
            ensureBaseFiles(8);
        for (const int rank : {2, 3})
            for (const int threads : {1, 2, 0}) {
                SCOPED_TRACE(std::to_string(rank) + " rank, " + std::to_string(threads) + " threads" +
                             (filesAtHand ? ", files at hand" : ""));
                platform::setPoolThreadLimit(threads);
                // The modes run one by one give the reference; the shared search must then give
                // the same outcome with the same rank, thread limit and files.
                const Outcome plain = search(rank, 90, &oneByOne);
                EXPECT_TRUE(search(rank, 90, &rankStage()) == plain);
            }
        // The thread limit applies to the whole process and would otherwise carry over to later
        // tests.
        platform::setPoolThreadLimit(0);
    }
}

TEST_F(StageTest, SimulationRowsOfTheTipHeldBeforeNeverPassIntoTheNextTip)
{
    // Reads three tips in turn with two, one and no simulation rows. Each has fewer than the one
    // before, so a row that is not cleared would remain visible.
    fillRandomValues();
    const QString first = folder.file(QStringLiteral("TIPPS/DE13/ERSTER.TIPP"));
    const QString second = folder.file(QStringLiteral("TIPPS/DE13/ZWEITER.TIPP"));
    const QString third = folder.file(QStringLiteral("TIPPS/DE13/DRITTER.TIPP"));
    folder.writeFile(QStringLiteral("TIPPS/DE13/ERSTER.INI"), QByteArray());
    folder.writeText(QStringLiteral("TIPPS/DE13/ZWEITER.INI"), QStringLiteral("[ZK-FILTER ERGEBNISSE]\r\nQK-4-0001=nur eine\r\n"));
    folder.writeFile(QStringLiteral("TIPPS/DE13/DRITTER.INI"), QByteArray());
    ASSERT_TRUE(ZK_Filterdaten_Schreiben(first));
    ZK_Filterdaten_Einlesen(first, true);
    ASSERT_EQ(g_ZK_iSimErgebnisAnzahl, 2);

    ZK_Filterdaten_Einlesen(second, true);
    EXPECT_EQ(g_ZK_iSimErgebnisAnzahl, 1);
    EXPECT_EQ(g_ZK_sSimErgebnis[1], QStringLiteral("nur eine"));
    // The second file has no row 2, so the one from the first tip must be gone and not just left
    // out of the count.
    EXPECT_TRUE(g_ZK_sSimErgebnis[2].isEmpty());

    ZK_Filterdaten_Einlesen(third, true);
    EXPECT_EQ(g_ZK_iSimErgebnisAnzahl, 0);
    // Writing the tip without rows shows that nothing is left in memory that could get into its
    // file.
    ASSERT_TRUE(ZK_Filterdaten_Schreiben(third));
    EXPECT_FALSE(folder.readFile(QStringLiteral("TIPPS/DE13/DRITTER.INI")).contains("QK-4-"));
}
