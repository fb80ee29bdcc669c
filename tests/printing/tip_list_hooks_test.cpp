// The print items of the tip-creation window and of the tip overview reach the tip list on
// paper and as PDF.
#include "core/ini_access.h"
#include "core/main_state.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/recorded_printer.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_file_window_controls.h"
#include "support/tip_window_controls.h"
#include "tipfiles/frm3tippuebersicht.h"
#include "tipfiles/tip_file.h"
#include "tipfiles/tip_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>

using namespace kvtest;

namespace {

// The item of a print menu with this text.
QAction* menuItem(QWidget* window, const QString& text)
{
    for (QMenu* menu : window->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
    return nullptr;
}

class TipWindowPrinting : public TipWindowFixture {
protected:
    void SetUp() override
    {
        setup.allowAny(vbNo);
        startProgram();
    }
    MessageBoxResponder setup;
};

} // namespace

TEST_F(TipWindowPrinting, PrintMenuItemsPrintTheListAndWriteThePdf)
{
    frm3TippErstellung* w = tipWithNineRows(QStringLiteral("DRUCK.TIPP"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    auto record = recordedPrinter();

    QAction* paper = menuItem(w, QStringLiteral("Tippliste drucken"));
    QAction* pdf = menuItem(w, QStringLiteral("Tippliste als PDF erstellen"));
    ASSERT_TRUE(paper && pdf);
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Tippliste drucken"), vbYes);
        paper->trigger();
        processEvents();
    }
    ASSERT_TRUE(record->ended);
    const QStringList lines = record->lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("     Tippreihen 1 bis 9"))) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("12:  111000222"))) << lines.join(QLatin1Char('|')).toStdString();

    const QString target = folder.path() + QStringLiteral("/DRUCK-TIPPLISTE.PDF");
    {
        FileDialogResponder files;
        files.answer(target);
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Für den Tipp wurde die Tippliste im PDF-Format erstellt"));
        pdf->trigger();
        processEvents();
        ASSERT_EQ(files.requests().size(), 1u);
        EXPECT_EQ(files.requests()[0].fileName, QStringLiteral("DRUCK-TIPPLISTE.PDF"));
    }
    EXPECT_TRUE(platform::fileExists(target));
    EXPECT_TRUE(w->isVisible()) << "the tip window stays open";
}

TEST(TipOverviewPrinting, PrintItemsPrintTheListAndWriteThePdfOfTheCurrentTip)
{
    TempProgramFolder folder(false);
    QDir().mkpath(folder.path() + QStringLiteral("/TIPPS/DE13"));
    QDir().mkpath(folder.path() + QStringLiteral("/INI"));
    const QString tips = platform::programFolder().toUpper() + QStringLiteral("\\TIPPS\\DE13\\");
    makeTip(13, planOf(13, 2, 1), 3, 10);
    g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
    g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = 13;
    g_WETTART_iAnzRaenge = 4;
    g_WETTART_sWettartKZ = QStringLiteral("DE13");
    g_WETTART_sTippOrdner = tips;
    g_TIPP_sAktTippMitPfad = tips + QStringLiteral("LISTE.TIPP");
    g_TIPP_sAktTippOhnePfad = QStringLiteral("LISTE");
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, g_TIPP_sAktTippMitPfad, 13));
    ASSERT_GT(g_TIPP_nAnzTippsGespielt, 0);
    auto record = recordedPrinter();

    frm3TippUebersicht w;
    showWindow(&w);
    ASSERT_EQ(tipfilecontrols::gridTippdateien(w)->gridRowCount(), 1);
    ASSERT_EQ(tipfilecontrols::gridTippdateien(w)->currentRowNumber(), 1);
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Tippliste drucken"), vbYes);
        menuItem(&w, QStringLiteral("Tippliste drucken"))->trigger();
    }
    ASSERT_TRUE(record->ended);
    EXPECT_TRUE(record->lines().filter(QStringLiteral("KelvoraIII-Tippdatei: LISTE")).size() == record->pages());

    // The button itself writes the PDF of the listed tip.
    {
        FileDialogResponder files;
        files.answer(tips + QStringLiteral("LISTE-TIPPLISTE.PDF"));
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Für den Tipp wurde die Tippliste im PDF-Format erstellt"));
        click(tipfilecontrols::cmdDrucken(w));
    }
    EXPECT_TRUE(platform::fileExists(tips + QStringLiteral("LISTE-TIPPLISTE.PDF")));
}

// The list printed straight after the rows were created carries their sign distribution,
// without the structure view having been opened first.
TEST_F(TipWindowPrinting, ListRightAfterCreatingTheRowsShowsTheirDistribution)
{
    frm3TippErstellung* w = tipWithNineRows(QStringLiteral("VERTEILUNG.TIPP"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    auto record = recordedPrinter();
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Tippliste drucken"), vbYes);
        menuItem(w, QStringLiteral("Tippliste drucken"))->trigger();
        processEvents();
    }
    ASSERT_TRUE(record->ended);
    const QStringList lines = record->lines();
    // A bank "1" in game 1, a three-way in game 12: percentages of 1, 0, 2, then the rows.
    const struct {
        const char* start;
        const char* tail;
    } games[] = {{" 1:  Heim 1", "100%   0%   0%       9       0       0"}, {"12:  Heim 12", " 34%  33%  33%       3       3       3"}};
    for (const auto& g : games) {
        const QStringList found = lines.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(QString::fromUtf8(g.start)) + QStringLiteral(" ")));
        ASSERT_EQ(found.size(), 1) << g.start << "\n" << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(found[0].endsWith(QString::fromUtf8(g.tail))) << found[0].toStdString();
    }
}
