// The archive tools of the fixture-list window over a small generated archive: the files they
// write are compared byte for byte with files the window-driven form of the tools wrote for
// the same archive, and they must not depend on the number of threads.
#include "fixtures/fixtures_fixture.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/numbers.h"
#include "fixtures/fixture_file.h"
#include "fixtures/level_hit_classes.h"
#include "fixtures/odds_level_table.h"
#include "fixtures/results_history.h"
#include "fixturewindow/batch_conversion.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixturewindow/frm3spielplan.h"
#include "support/fixture_window_controls.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"
#include "platform/thread_pool.h"
#include "support/message_box_responder.h"
#include "support/recorded_printer.h"
#include "widgets/drop_down_button.h"
#include "support/ui_helpers.h"
#include "support/fixture_window_controls.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

using namespace kvtest;

namespace {

const QString kGoldenFolder = QStringLiteral(KV_TEST_DATA_DIR "/archive_tools/");

// One generated week. Its quirks: week 3 has no stake, week 5 misses a result, week 6 has
// incomplete odds of type 1, week 7 has no prize quotes (its stored level is void); game 3's
// league varies between the weeks.
QByteArray generatedWeek(int week, std::mt19937& rnd)
{
    const auto games = [](auto value) {
        QString s;
        for (int g = 0; g <= 15; ++g)
            s += (g == 0 || g > 13 ? QString() : value(g)) + u';';
        return s;
    };
    std::array<int, 16> sign{};
    for (int& s : sign)
        s = int(rnd() % 3);
    QString t = QStringLiteral("[SPIEL-PLAN]\r\nVA Kennung=%1/2019\r\n").arg(week + 10);
    t += QStringLiteral("VA Beginn Datum=%1.03.2019\r\nVA Ende Datum=%2.03.2019\r\n").arg(week + 1, 2, 10, QChar(u'0')).arg(week + 3, 2, 10, QChar(u'0'));
    const QString leagues[4] = {QStringLiteral("Bundesliga"), QStringLiteral("WM 2018"), QStringLiteral("EM-Quali"), QStringLiteral("Serie A")};
    t += QStringLiteral("Bemerkungen=") + games([&](int g) { return g == 3 ? leagues[week % 4] : QStringLiteral("Liga %1").arg(g); }) + "\r\n";
    t += QStringLiteral("Heim=") + games([](int g) { return QStringLiteral("Heim %1").arg(g); }) + "\r\n";
    t += QStringLiteral("Gast=") + games([](int g) { return QStringLiteral("Gast %1").arg(g); }) + "\r\n";
    const auto missing = [&](int g) { return week == 5 && g == 4; };
    t += QStringLiteral("Toto-Kennziffer=") + games([&](int g) { return missing(g) ? QString() : QString::number(sign[g]); }) + "\r\n";
    t += QStringLiteral("Tor-Ergebnis=") + games([&](int g) {
             return missing(g) ? QString() : sign[g] == 1 ? QStringLiteral("2:1") : sign[g] == 0 ? QStringLiteral("1:1") : QStringLiteral("0:2");
         }) + "\r\n";
    t += QStringLiteral("Gesamter Spieleinsatz=%1\r\n").arg(week == 3 ? QStringLiteral("0") : QStringLiteral("%1,50").arg(600000 + rnd() % 900000));
    t += QStringLiteral("Anzahl Gewinner=;%1;%2;%3;%4;;;\r\n").arg(rnd() % 4).arg(20 + rnd() % 400).arg(400 + rnd() % 4000).arg(3000 + rnd() % 30000);
    if (week != 7)
        t += QStringLiteral("Gewinnquoten=;%1,00;%2,40;%3,10;%4,70;;;\r\n").arg(200000 + rnd() % 500000).arg(1000 + rnd() % 9000).arg(100 + rnd() % 900).arg(10 + rnd() % 90);
    t += QStringLiteral("JP Vorwoche Rang 16=;%1,00;%2,00;;;;;\r\n").arg(week % 2 ? 0 : 150000 + rnd() % 10000).arg(rnd() % 5000);
    t += QStringLiteral("Quotenniveau=%1\r\n").arg(1 + rnd() % 7);
    for (int r = 1; r <= 7; ++r)
        t += QStringLiteral("Quotenniveau Rang %1=%2\r\n").arg(r).arg(r <= 4 ? 1 + int(rnd() % 7) : 0);
    t += QStringLiteral("Amtliche Tendenzen=") + games([&](int) {
             const int h = 2 + int(rnd() % 5), d = 1 + int(rnd() % 3);
             return QStringLiteral("%1-%2-%3").arg(h).arg(d).arg(10 - h - d);
         }) + "\r\n";
    int percent[16][3];
    for (auto& p : percent) {
        p[1] = 20 + int(rnd() % 40);
        p[0] = 15 + int(rnd() % 25);
        p[2] = 100 - p[1] - p[0];
    }
    for (int o = 0; o <= 2; ++o) {
        t += QStringLiteral("Prognose ProzentArt 1/%1=").arg(o) + games([&](int g) { return QString::number(percent[g][o]); }) + "\r\n";
        t += QStringLiteral("Prognose QuotenArt 1/%1=").arg(o) + games([&](int g) {
                 return week == 6 && g == 2 ? QStringLiteral("3,00") : QStringLiteral("%1,%2").arg(1 + rnd() % 6).arg(rnd() % 100, 2, 10, QChar(u'0'));
             }) + "\r\n";
    }
    return platform::toCp1252(t);
}

// The files each tool writes; the week details also write HIGH-RF.TXT.
struct ToolOutput {
    const char* name;
    QStringList files;
};

// Odds-level tables of 500 archived events without their class limits: every class lookup
// of a rating fails.
void writeLevelTablesWithoutLimits()
{
    const QString section = QStringLiteral("SPIEL-PLAN");
    INI_SetString(section, QStringLiteral("QUOTEN-NIVEAU SUMMEN"), QStringLiteral("100;400;800;1000;1200;1600;99999;"), g_WETTART_sWettartIni);
    for (int k = 1; k <= 4; ++k) {
        QString values;
        for (int i = 1; i < 500; ++i)
            values += QString::number(i * (k == 1 ? 1000 : k == 2 ? 100 : k == 3 ? 10 : 1)) + u';';
        INI_SetString(section, QStringLiteral("QUOTEN-NIVEAU RANG %1").arg(k), values + QStringLiteral("9999999999,9999;"), g_WETTART_sWettartIni);
    }
}

class ArchiveToolsTest : public FixtureTest {
protected:
    void SetUp() override
    {
        FixtureTest::SetUp();
        g_WETTART_iAnzRaenge = 4;
        std::mt19937 rnd(30);
        for (int w = 1; w <= 9; ++w)
            ASSERT_TRUE(platform::writeFileAtomically(
                g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2019-%1.INI").arg(w + 10), generatedWeek(w, rnd)));
        // The window shows the youngest list.
        own_ = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2019-22.INI");
        ASSERT_TRUE(platform::writeFileAtomically(own_, generatedWeek(12, rnd)));
        SPIELPLAN_Aktualitätspfad_Speichern(1, own_);
        g_SPIELPLAN_iAnsicht = 1;
    }
    void TearDown() override
    {
        platform::setPoolThreadLimit(0);
        FixtureTest::TearDown();
    }

    // Runs the three tools in the shown option and gives every file they wrote, by name. With
    // class errors in the ratings each run tells "NIVEAU-FEHLER" exactly once, else never.
    std::vector<std::pair<QString, QByteArray>> runTools(frm3SpielPlan& w, bool classErrors = false)
    {
        const QString import = platform::programFolder() + QStringLiteral("/TIPPS/IMPORT/");
        for (const QString& name : platform::listEntries(import, QStringLiteral("*.TXT")))
            platform::removeFile(import + name);
        const std::function<void()> tools[] = {
            [&] { fixturecontrols::pnlArchivwerkzeuge(w)->writeSpecialStatistics(); },
            [&] { fixturecontrols::runLevelFiles(w, 2, 1, 1, 7); },
            [&] { fixturecontrols::runLevelFiles(w, 1, 0, 2, 5); },
            [&] { fixturecontrols::runLevelFiles(w, 3, 1, 0, 7); },
            [&] { fixturecontrols::runLevelFiles(w, 3, 3, 2, 6); },
        };
        for (const auto& tool : tools) {
            // Every run asks to store the shown list first, which is refused.
            MessageBoxResponder boxes;
            boxes.allowAny(vbNo);
            tool();
            const auto& shown = boxes.boxes();
            EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const RecordedBox& b) { return b.text == u"NIVEAU-FEHLER"; }),
                      classErrors ? 1 : 0);
            for (const RecordedBox& b : shown)
                EXPECT_FALSE(b.title.trimmed().isEmpty()) << b.text.toStdString();
        }
        std::vector<std::pair<QString, QByteArray>> files;
        for (const QString& name : {QStringLiteral("DE13-Spezial.txt"), QStringLiteral("DE13-FKZ.txt")})
            files.emplace_back(name, kvtest::readWholeFile(g_WETTART_sSpielplanOrdner + name).value_or(QByteArray("missing")));
        for (const QString& name : platform::listEntries(import, QStringLiteral("*.TXT")))
            files.emplace_back(name, kvtest::readWholeFile(import + name).value_or(QByteArray("missing")));
        return files;
    }

    QString own_;
};

// The files written equal the stored ones (written by the window-driven tools); with
// KV_WRITE_GOLDEN set the test stores what it finds instead. Odds-level tables without class
// limits rate every level 0, which is written like any class.
TEST_F(ArchiveToolsTest, ToolsWriteTheSameFilesForEveryOptionAndThreadCount)
{
    const struct {
        int option;
        bool withoutLimits;
        const char* folder;
    } cases[] = {{2, false, "option2"}, {3, false, "option3"}, {2, true, "option2-without-limits"}};
    for (const auto& c : cases) {
        if (c.withoutLimits) {
            writeLevelTablesWithoutLimits();
            // The shown list has no stake: the window rates nothing of its own, so every
            // "NIVEAU-FEHLER" comes from the archive run.
            INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Gesamter Spieleinsatz"), QStringLiteral("0"), own_);
        }
        // The list shown was read in an older form: the window offers to store it, which is refused.
        MessageBoxResponder boxes;
        boxes.relaxed().allowAny(vbNo);
        frm3SpielPlan w;
        showWindow(&w);
        const QString shown = txtWWJJJJ(w)->text();
        optPrognoseArt(w, c.option)->setChecked(true);
        const QString folder = kGoldenFolder + QString::fromLatin1(c.folder) + u'/';
        for (int threads : {1, 2, 0}) {
            platform::setPoolThreadLimit(threads);
            const auto files = runTools(w, c.withoutLimits);
            ASSERT_GE(files.size(), 10u);
            for (const auto& [name, bytes] : files) {
                if (qEnvironmentVariableIsSet("KV_WRITE_GOLDEN")) {
                    platform::createFolder(folder);
                    ASSERT_TRUE(platform::writeFileAtomically(folder + name, bytes));
                    continue;
                }
                EXPECT_EQ(bytes, kvtest::readWholeFile(folder + name).value_or(QByteArray("no golden file")))
                    << name.toStdString() << " " << c.folder << " threads " << threads;
            }
        }
        // The window keeps showing its own list.
        EXPECT_EQ(txtWWJJJJ(w)->text(), shown);
        w.hide();
    }
}

// The runs over the whole archive (odds-level table, results history, odds-to-percent batch)
// write the same lists, bet-type file and history files and tell the same figures as the
// stored ones, with any number of threads; with KV_WRITE_GOLDEN set the test stores them.
TEST_F(ArchiveToolsTest, ArchiveRunsWriteTheSameFilesForEveryThreadCount)
{
    const QString archive = platform::resolvePath(g_WETTART_sSpielplanOrdner) + u'/';
    const auto archiveFiles = [&] {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(archive).entryList(QDir::Files | QDir::Hidden))
            files[name] = kvtest::readWholeFile(archive + name).value_or(QByteArray("unreadable"));
        return files;
    };
    const std::map<QString, QByteArray> generated = archiveFiles();
    const QByteArray betTypeFile = kvtest::readWholeFile(g_WETTART_sWettartIni).value_or(QByteArray());
    const QString folder = kGoldenFolder + QStringLiteral("archive-runs/");
    for (int threads : {1, 2, 0}) {
        for (const auto& [name, bytes] : archiveFiles())
            ASSERT_TRUE(platform::removeFile(archive + name));
        for (const auto& [name, bytes] : generated)
            ASSERT_TRUE(platform::writeFileAtomically(archive + name, bytes));
        ASSERT_TRUE(platform::writeFileAtomically(g_WETTART_sWettartIni, betTypeFile));
        platform::profileClearCache();
        platform::setPoolThreadLimit(threads);
        MessageBoxResponder boxes;
        boxes.relaxed().allowAny();
        ASSERT_TRUE(SPIELPLAN_Quotenniveau_Tabelle_Erstellen());
        ASSERT_TRUE(SPIELPLAN_Gewinnzahlen_Dateien_Schreiben());
        const fixturewindow::BatchResult batch = fixturewindow::convertOlderLists(archive + QStringLiteral("DE13-SPIELPLAN-9999-99.INI"), 1);
        fixturewindow::tellBatchResult(batch);
        ASSERT_GT(batch.converted, 0);
        QString told;
        for (const RecordedBox& b : boxes.boxes())
            told += b.title + u'|' + b.text + u'\n';
        std::map<QString, QByteArray> files = archiveFiles();
        files[QStringLiteral("bet-type.ini")] = kvtest::readWholeFile(g_WETTART_sWettartIni).value_or(QByteArray());
        files[QStringLiteral("told.txt")] = told.replace(platform::programFolder(), QStringLiteral("<folder>")).toUtf8();
        for (const auto& [name, bytes] : files) {
            if (qEnvironmentVariableIsSet("KV_WRITE_GOLDEN")) {
                platform::createFolder(folder);
                ASSERT_TRUE(platform::writeFileAtomically(folder + name, bytes));
                continue;
            }
            EXPECT_EQ(bytes, kvtest::readWholeFile(folder + name).value_or(QByteArray("no golden file")))
                << name.toStdString() << " threads " << threads;
        }
        EXPECT_EQ(platform::listEntries(folder, QStringLiteral("*")).size(), qsizetype(files.size())) << "threads " << threads;
    }
}

// The p-value of each week in the week details is the one the window's p-value label shows
// when that week is loaded into the window and its predictions derived: from the week's own
// predictions, so weeks of different predictions differ.
TEST_F(ArchiveToolsTest, WeekDetailsCarryThePValueOfEachWeeksOwnPredictions)
{
    MessageBoxResponder boxes;
    boxes.relaxed().allowAny(vbNo);
    const QString detailFile = platform::programFolder() + QStringLiteral("/TIPPS/IMPORT/RANG1-RF-NIV-01234567.TXT");
    frm3SpielPlan w;
    for (int option : {1, 2, 3}) {
        // Expected: each week in the window, then its label.
        QHash<QString, QString> expected;
        for (int week = 1; week <= 10; ++week) {
            SPIELPLAN_Aktualitätspfad_Speichern(
                1, week == 10 ? own_ : g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2019-%1.INI").arg(week + 10));
            if (!w.isVisible())
                showWindow(&w);
            else
                w.Form_Activate();
            optPrognoseArt(w, option)->setChecked(true);
            expected.insert(txtWWJJJJ(w)->text(), core::Format(fixtures::pValueOfLabel(lblPWert(w, 2)->text()), u"#0.00"));
        }
        // The tools run with the window on its own list.
        SPIELPLAN_Aktualitätspfad_Speichern(1, own_);
        w.Form_Activate();
        optPrognoseArt(w, option)->setChecked(true);
        fixturecontrols::runLevelFiles(w, 3, 1, 0, 7);
        const QStringList lines = platform::fromCp1252(kvtest::readWholeFile(detailFile).value_or(QByteArray()))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 2);
        QSet<QString> seen;
        for (const QString& line : lines) {
            // End date, event, league, three counts, a blank, 13 classes, then p.
            const QStringList f = line.split(u';');
            ASSERT_GT(f.size(), 21) << line.toStdString();
            ASSERT_TRUE(expected.contains(f[1])) << line.toStdString();
            EXPECT_EQ(f[20], expected[f[1]]) << "option " << option << " week " << f[1].toStdString();
            EXPECT_EQ(f[21], core::Format(167404 / fixtures::pValueOfLabel(f[20]), u"####0")) << line.toStdString();
            seen.insert(f[20]);
        }
        EXPECT_GE(seen.size(), 2) << "option " << option;
    }
    w.hide();
}

// The level-file menu of the window writes the hit-class rows of one favourite count and,
// per level, the rows that the filter statistics and the limit tables read; the statistics
// are printed from them.
TEST_F(ArchiveToolsTest, TheLevelFileMenuWritesTheRowsTheStatisticsRead)
{
    MessageBoxResponder boxes;
    boxes.relaxed().allowAny(vbNo);
    frm3SpielPlan w;
    showWindow(&w);
    const QString import = platform::programFolder() + QStringLiteral("/TIPPS/IMPORT/");
    control<QSpinBox>(&w, QStringLiteral("spnRang"))->setValue(2);
    control<QSpinBox>(&w, QStringLiteral("spnNiveauVon"))->setValue(1);
    control<QSpinBox>(&w, QStringLiteral("spnNiveauBis"))->setValue(7);
    control<QSpinBox>(&w, QStringLiteral("spnFavoriten"))->setValue(0);
    auto* menu = control<widgets::DropDownButton>(&w, QStringLiteral("cmdNiveauDateien"));
    ASSERT_NE(menu, nullptr);
    emit menu->itemClicked(1, QStringLiteral("1"));
    const auto rows = [](const QString& path) {
        QStringList r = platform::fromCp1252(kvtest::readWholeFile(path).value_or(QByteArray())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        r.sort();
        return r;
    };
    const QStringList all = rows(import + QStringLiteral("RANG2-RFc-NIV-1234567-0FAVX.TXT"));
    ASSERT_FALSE(all.isEmpty());
    QStringList perLevel;
    for (int l = 1; l <= 7; ++l)
        perLevel << rows(import + QStringLiteral("RANG2-RF-NIV-%1-0FAVX.TXT").arg(l));
    perLevel.sort();
    EXPECT_EQ(perLevel, all);
    // The filter statistics of these rows: for 13 games the first page banks the highest
    // favourite, the last selects the game at position 13.
    const auto paper = recordedPrinter();
    emit menu->itemClicked(4, QStringLiteral("4"));
    const QStringList printed = paper->lines();
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_TRUE(printed.filter(QStringLiteral("KV3-Spezial-Filterstatistik für die deutsche 13er-Wette")).size() > 0);
    EXPECT_TRUE(printed.filter(QStringLiteral(" 1 BK = Auswertung bei (richtiger) Bank auf den höchsten Favoriten")).size() > 0);
    EXPECT_TRUE(printed.filter(QStringLiteral(" 1 SP = Filterauswahl für das Spiel mit Rangfolge 13")).size() > 0);
    w.hide();
}

// The two printouts of the archive tools are A4 reports: the print dialog chooses a printer or
// a PDF file, no slip printer is asked for, and the chosen file gets the printout. Without what
// they read they ask for no printer and say what they need and where it comes from.
TEST_F(ArchiveToolsTest, ArchivePrintoutsGoWhereTheDialogSaysOrNameWhatTheyNeed)
{
    const QString import = platform::programFolder() + QStringLiteral("/TIPPS/IMPORT/");
    platform::createFolder(import);
    struct Case {
        const char* name;
        const char* input;     // file under TIPPS/IMPORT, with its rows
        const char* rows;
        std::function<void(frm3SpielPlan&)> print;
        const char* told;      // without the input
    };
    const Case cases[] = {
        {"Bankenstatistik", "857-VA.TXT", "1111111111111\r\n1021021021021\r\n",
         [](frm3SpielPlan& w) { click(control<QPushButton>(&w, QStringLiteral("Command3"))); },
         "Das Programm legt diese Datei nicht selbst an. Die Ergebniszeilen des Archivs schreibt"},
        {"Filterstatistik", "RANG2-RF-NIV-3-0FAVX.TXT", "1101210120101\r\n0112011201120\r\n",
         [](frm3SpielPlan& w) { emit control<widgets::DropDownButton>(&w, QStringLiteral("cmdNiveauDateien"))->itemClicked(4, QStringLiteral("4")); },
         "Diese Dateien schreibt 'Niveau-Dateien' > 'Trefferklassen-Serie mit 0 bis 3 Favoriten schreiben' mit demselben Rang."},
    };
    platform::setInstalledPrintersForTest({QStringLiteral("Laser")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = platform::programFolder() + QStringLiteral("/") + QLatin1String(c.name) + QStringLiteral(".pdf");
        int dialogs = 0;
        platform::setPrintDialogResponder([&](const platform::PrintDialogRequest&) {
            ++dialogs;
            platform::PrintDialogAnswer a;
            a.status = platform::PrintDialogAnswer::Chosen;
            a.printer.deviceName = platform::pdfPrinterName();
            a.printer.outputFile = pdf;
            return a;
        });
        frm3SpielPlan w;
        showWindow(&w);
        {
            MessageBoxResponder boxes;
            boxes.expect(QString::fromUtf8(c.told), vbOK);
            c.print(w);
        }
        EXPECT_EQ(dialogs, 0);
        ASSERT_TRUE(platform::writeFileAtomically(import + QLatin1String(c.input), QByteArray(c.rows)));
        {
            MessageBoxResponder boxes;
            c.print(w);
        }
        EXPECT_EQ(dialogs, 1);
        EXPECT_TRUE(kvtest::readWholeFile(pdf).value_or(QByteArray()).startsWith("%PDF"));
        w.hide();
    }
}

} // namespace
