// What a tool of the fixture-list window wrote stays: after each archive tool that writes
// lists or files, every way of leaving the list (close button, Escape, view switch, archive
// step, bet-type switch), with every answer to every question, leaves the files the tool wrote
// as it wrote them, and no question offers to save over them.
#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "platform/codec.h"
#include "platform/program_folder.h"
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/ui_helpers.h"
#include "widgets/drop_down_button.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

namespace {

enum class WritingTool { OddsLevel, Batch, LevelFiles };
enum class WayOut { CloseButton, Escape, ViewSwitch, ArchiveStep, BetTypeSwitch };

QDialog* shownListWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == u"frm3SpielPlan")
            return qobject_cast<QDialog*>(w);
    return nullptr;
}

// Every file of the program folder with its bytes.
QMap<QString, QByteArray> programFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            files.insert(f.fileName(), f.readAll());
    }
    return files;
}

// A week of the archive with results, prize data, odds and the stored odds level `level`
// (0: not rated yet).
QByteArray weekWithPrizes(int week, int level)
{
    const auto games = [](auto value) {
        QString s;
        for (int g = 0; g <= 15; ++g)
            s += (g == 0 || g > 13 ? QString() : value(g)) + u';';
        return s;
    };
    const QString begin = week == 47 ? QStringLiteral("22.11.2025") : QStringLiteral("29.11.2025");
    const QString end = week == 47 ? QStringLiteral("23.11.2025") : QStringLiteral("30.11.2025");
    QString t = QStringLiteral("[SPIEL-PLAN]\r\nVA Kennung=%1/2025\r\n").arg(week);
    t += QStringLiteral("VA Beginn Datum=%1\r\nVA Beginn Uhrzeit=15:30\r\nVA Ende Datum=%2\r\nVA Ende Uhrzeit=17:30\r\n").arg(begin, end);
    t += QStringLiteral("Heim=") + games([](int g) { return QStringLiteral("Heim %1").arg(g); }) + QStringLiteral("\r\n");
    t += QStringLiteral("Gast=") + games([](int g) { return QStringLiteral("Gast %1").arg(g); }) + QStringLiteral("\r\n");
    t += QStringLiteral("Tor-Ergebnis=") + games([&](int g) { return (g + week) % 3 == 0 ? QStringLiteral("1:1") : QStringLiteral("2:0"); }) + QStringLiteral("\r\n");
    t += QStringLiteral("Toto-Kennziffer=") + games([&](int g) { return (g + week) % 3 == 0 ? QStringLiteral("0") : QStringLiteral("1"); }) + QStringLiteral("\r\n");
    t += QStringLiteral("Gesamter Spieleinsatz=%1\r\n").arg(week == 47 ? QStringLiteral("1234567,50") : QStringLiteral("987654,50"));
    t += QStringLiteral("Anzahl Gewinner=;%1;%2;%3;%4;;;\r\n").arg(week - 46).arg(week * 3).arg(week * 40).arg(week * 300);
    t += QStringLiteral("Gewinnquoten=;%1,00;%2,40;%3,10;%4,70;;;\r\n").arg(week * 2000).arg(week * 60).arg(week * 5).arg(week);
    t += QStringLiteral("Quotenniveau=%1\r\n").arg(level);
    for (int r = 1; r <= 4; ++r)
        t += QStringLiteral("Quotenniveau Rang %1=%2\r\n").arg(r).arg(level);
    for (int o = 0; o <= 2; ++o)
        t += QStringLiteral("Prognose QuotenArt 1/%1=").arg(o) + games([&](int g) { return o == 1 ? QStringLiteral("1,%1").arg(50 + g) : QStringLiteral("4,20"); }) + QStringLiteral("\r\n");
    return platform::toCp1252(t);
}

class ToolOutputStaysTest : public ::testing::TestWithParam<std::tuple<WritingTool, WayOut, int>> {
protected:
    void TearDown() override
    {
        for (const char* name : {"frm3SpielPlan", "frm3SpielplanAnlegenNeu", "frm3WettartUser"})
            kvtest::deleteWindows(QString::fromLatin1(name));
    }
    kvtest::TempProgramFolder folder;
    kvtest::FixedClock clock{QDateTime(QDate(2025, 12, 3), QTime(10, 5, 0))};
};

TEST_P(ToolOutputStaysTest, TheFilesTheToolWroteStayAndNothingOffersToSaveOverThem)
{
    const auto [tool, leave, answer] = GetParam();
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan anzeigen"), QStringLiteral("0"), g_MAIN_sProgrammIni);
    // The level files take the rated weeks; the odds level rates them first.
    const int level = tool == WritingTool::LevelFiles ? 4 : 0;
    for (int week : {47, 48})
        folder.writeFile(QStringLiteral("SPIELPLAN/DE13/DE13-SPIELPLAN-2025-%1.INI").arg(week), weekWithPrizes(week, level));
    const QString week48 = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2025-48.INI");

    kvtest::MessageBoxResponder boxes;
    boxes.relaxed().allowAny(answer);
    {
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(week48);
        program.chooseMenu(2, 4);
        kvtest::processEvents();
    }
    QDialog* w = shownListWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(kvtest::control<QWidget>(w, QStringLiteral("cmdSpielplanDatei")));

    const QMap<QString, QByteArray> before = programFiles(folder.path());
    switch (tool) {
    case WritingTool::OddsLevel:
        kvtest::click(w, QStringLiteral("cmdErrechneQuotenNiveau"));
        break;
    case WritingTool::Batch:
        kvtest::clickAt(kvtest::control<QWidget>(w, QStringLiteral("frameProzente")), QPoint(1, 1));
        break;
    case WritingTool::LevelFiles:
        kvtest::control<widgets::DropDownButton>(w, QStringLiteral("cmdNiveauDateien"))->item(1)->trigger();
        break;
    }
    kvtest::processEvents();
    const QMap<QString, QByteArray> written = programFiles(folder.path());
    QStringList wrote;
    for (auto it = written.constBegin(); it != written.constEnd(); ++it)
        if (before.value(it.key()) != it.value())
            wrote << it.key();
    // The tool's own question said yes (the level files ask none): it wrote something.
    if (answer == vbYes || tool == WritingTool::LevelFiles) {
        EXPECT_FALSE(wrote.isEmpty());
    }
    const int shownBefore = boxes.count();

    switch (leave) {
    case WayOut::CloseButton:
        kvtest::click(w, QStringLiteral("cmdBeenden"));
        break;
    case WayOut::Escape:
        kvtest::pressKey(w, Qt::Key_Escape);
        break;
    case WayOut::ViewSwitch:
        kvtest::click(w, QStringLiteral("cmdSpielplanWechsel_1"));
        break;
    case WayOut::ArchiveStep:
        kvtest::click(w, QStringLiteral("cmdSPArchivLaden_0"));
        break;
    case WayOut::BetTypeSwitch: {
        kvtest::click(w, QStringLiteral("cmdBeenden"));
        kvtest::processEvents();
        frm3Main* main = program.mainWindow();
        for (int k = 8; k < 23; ++k)
            if (QAction* a = main->menuEntry(7, k); a && a->isVisible() && a->text().startsWith(u"DE15")) {
                program.chooseMenu(7, k);
                break;
            }
        break;
    }
    }
    kvtest::processEvents();
    kvtest::processEvents();

    for (std::size_t i = std::size_t(shownBefore); i < boxes.boxes().size(); ++i)
        EXPECT_FALSE(boxes.boxes()[i].text.contains(QStringLiteral("Sollen die Änderungen gespeichert werden?")))
            << boxes.boxes()[i].title.toStdString();
    for (const QString& path : std::as_const(wrote)) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(f.readAll(), written.value(path)) << path.toStdString();
    }
}

const char* const kToolNames[] = {"OddsLevel", "Batch", "LevelFiles"};
const char* const kWayOutNames[] = {"CloseButton", "Escape", "ViewSwitch", "ArchiveStep", "BetTypeSwitch"};
void PrintTo(WritingTool t, std::ostream* os) { *os << kToolNames[int(t)]; }
void PrintTo(WayOut w, std::ostream* os) { *os << kWayOutNames[int(w)]; }

std::string toolRowName(const ::testing::TestParamInfo<std::tuple<WritingTool, WayOut, int>>& info)
{
    const int answer = std::get<2>(info.param);
    return std::string(kToolNames[int(std::get<0>(info.param))]) + kWayOutNames[int(std::get<1>(info.param))] +
           (answer == vbYes ? "Yes" : answer == vbNo ? "No" : "Cancel");
}

INSTANTIATE_TEST_SUITE_P(ToolByLeaveByAnswer, ToolOutputStaysTest,
                         ::testing::Combine(::testing::Values(WritingTool::OddsLevel, WritingTool::Batch, WritingTool::LevelFiles),
                                            ::testing::Values(WayOut::CloseButton, WayOut::Escape, WayOut::ViewSwitch, WayOut::ArchiveStep,
                                                              WayOut::BetTypeSwitch),
                                            ::testing::Values(vbYes, vbNo, vbCancel)),
                         toolRowName);

} // namespace
