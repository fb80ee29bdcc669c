// The difference panel: a block with and without comparison file, the locked tip, and the
// deletion of one or all blocks after the question.
#include "filter_fixture.h"

#include "core/message_box.h"
#include "core/utilities.h"
#include "filters/block_filter_panel.h"
#include "filters/difference_filter.h"
#include "filters/difference_panel.h"
#include "support/filter_controls.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "widgets/control_tags.h"
#include "platform/path_resolver.h"

#include <QFileInfo>

using namespace filters;

namespace {

const QColor kChosen(192, 255, 255);

class DifferencePanelTest : public kvtest::FilterTest {
protected:
    void SetUp() override
    {
        FilterTest::SetUp();
        kvtest::plan({"1", "10", "102", "2"});
        g_BLOCKFILTER_iFilterArtNr = kKindDF;
        folder.writeFile(QStringLiteral("DF/VERGLEICH.TXT"), "1021\r\n1111\r\n");
        file = folder.file(QStringLiteral("DF/VERGLEICH.TXT")).toUpper();
    }
    // Block b compares with the file over every game.
    void withFile(int b)
    {
        g_DF_sVergleichsdatei[b] = file;
        for (int g = 1; g <= 4; ++g)
            g_BLOCKFILTER_iSpielauswahl[kKindDF][b][g] = 1;
    }
    // The panel's own controls and those of criterion row 14 it switches.
    std::vector<QWidget*> controls()
    {
        return {filtercontrols::chkDFGTDifferenzen(panel), filtercontrols::cmdDifferenzenFilterLöschen(panel), filtercontrols::frameDifferenzen(panel), filtercontrols::cmdDelBereich(panel, 14),
                frame.txtMin(14),         frame.txtMax(14),                 filtercontrols::chkDFSchnellmodus(panel),
                frame.optNegierung(0),    frame.optNegierung(1)};
    }

    kvtest::TempProgramFolder folder;
    QString file;
    BlockFilterPanel frame;
    DifferencePanel panel{frame};
};

} // namespace

TEST_F(DifferencePanelTest, ShowsABlockWithAndWithoutComparisonFileAndWhenLocked)
{
    withFile(2);
    g_BLOCKFILTER_iAktBlockNr[kKindDF] = 2;
    panel.DF_Filterblock_Anzeigen(2);
    EXPECT_EQ(filtercontrols::lblDifferenzenTipp(panel, 1)->text(), "VERGLEICH.TXT");
    EXPECT_TRUE(filtercontrols::lblDifferenzenTipp(panel, 1)->font().bold());
    EXPECT_TRUE(filtercontrols::lblDifferenzenTipp(panel, 2)->text().startsWith("Ort:   "));
    // the folder as the system writes it (the path is kept upper-cased)
    const QString shownFolder = filtercontrols::lblDifferenzenTipp(panel, 2)->text().mid(7).remove(QStringLiteral("..."));
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("DF/VERGLEICH.TXT"))).absolutePath().endsWith(shownFolder)) << shownFolder.toStdString();
    // Its status hint under the mouse names the file and its folder.
    EXPECT_EQ(widgets::tag(filtercontrols::lblDifferenzenTipp(panel, 2)),
              "4,Vergleich mit: " + YV_FUNC_sDateiname(file) + " - Speicherort: " + platform::displayPath(YV_FUNC_sOrdner(file)));
    EXPECT_EQ(filtercontrols::lblDFAnzTipps(panel)->text(), "2");
    EXPECT_EQ(frame.txtMin(14)->text(), "1"); // the default bound of a new block
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[kKindDF][2][0], 4);
    for (QWidget* w : controls())
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(frame.cmdRange(14)->isEnabled());

    // A block without file: the first step; negation and TZ/GT forced to 0 and disabled,
    // its selection cleared; only the file choice and the information buttons usable.
    g_BLOCKFILTER_iNegierung[kKindDF][3] = 1;
    g_DF_iTZoderGT[3] = 1;
    g_BLOCKFILTER_iSpielauswahl[kKindDF][3][2] = 1;
    g_BLOCKFILTER_iAktBlockNr[kKindDF] = 3;
    panel.DF_Filterblock_Anzeigen(3);
    EXPECT_EQ(filtercontrols::lblDifferenzenTipp(panel, 1)->text(), "<-- 1. Schritt: TXT-Vergleichsdatei auswählen!");
    EXPECT_FALSE(filtercontrols::lblDifferenzenTipp(panel, 1)->font().bold());
    EXPECT_EQ(filtercontrols::lblDifferenzenTipp(panel, 2)->text(), "Ort:");
    EXPECT_EQ(widgets::tag(filtercontrols::lblDifferenzenTipp(panel, 2)), "4,Differenzenfilter");
    EXPECT_EQ(filtercontrols::lblDFAnzTipps(panel)->text(), "keine");
    EXPECT_EQ(g_BLOCKFILTER_iNegierung[kKindDF][3], 0);
    EXPECT_EQ(g_DF_iTZoderGT[3], 0);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[kKindDF][3][2], 0);
    EXPECT_FALSE(filtercontrols::chkDFGTDifferenzen(panel)->isChecked());
    EXPECT_TRUE(frame.optNegierung(0)->isChecked());
    EXPECT_EQ(frame.optNegierung(0)->palette().color(QPalette::Button), kChosen);
    for (QWidget* w : controls())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(filtercontrols::txtFileDifferenzen(panel)->isEnabled());
    EXPECT_TRUE(frame.cmdFilterHinweis(0)->isEnabled());
    EXPECT_TRUE(frame.cmdFilterHinweis(6)->isEnabled());

    // Locked: block 0 acts on the current block; the block with a file is still shown with
    // its values, every control disabled but the information buttons, the file box as it was.
    g_BLOCKFILTER_iAktBlockNr[kKindDF] = 2;
    panel.DF_Filterblock_Anzeigen(2);
    g_TIPP_logTippGesperrt = true;
    panel.DF_Steuerelemente_Freigeben(0);
    EXPECT_EQ(filtercontrols::lblDFAnzTipps(panel)->text(), "2");
    for (QWidget* w : controls())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(filtercontrols::txtFileDifferenzen(panel)->isEnabled());
    EXPECT_TRUE(frame.cmdFilterHinweis(6)->isEnabled());
    EXPECT_EQ(g_DF_sVergleichsdatei[2], file); // locking forgets nothing
    // While a run is in progress nothing changes.
    g_TIPP_logTippGesperrt = false;
    g_TIPP_logFilterungLäuft = true;
    panel.DF_Steuerelemente_Freigeben(0);
    EXPECT_FALSE(filtercontrols::chkDFGTDifferenzen(panel)->isEnabled());
}

TEST_F(DifferencePanelTest, DeletesOneOrAllBlocksAfterTheQuestion)
{
    withFile(3);
    withFile(7);
    g_BLOCKFILTER_iAktBlockNr[kKindDF] = 3;
    const QString one = QStringLiteral("Soll der Filterblock Nr. 7 des Differenzenfilters gelöscht werden?");
    {
        // No: block 7 became current and is shown, nothing deleted.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(one, vbNo);
        panel.DF_Filterblöcke_Löschen(7, 7);
        EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[kKindDF], 7);
        EXPECT_EQ(g_DF_sVergleichsdatei[7], file);
        EXPECT_EQ(filtercontrols::lblDFAnzTipps(panel)->text(), "2");
    }
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(one, vbYes);
        panel.DF_Filterblöcke_Löschen(7, 7);
        EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[kKindDF], 7);
        EXPECT_TRUE(g_DF_sVergleichsdatei[7].isEmpty());
        EXPECT_EQ(g_DF_sVergleichsdatei[3], file);
        EXPECT_EQ(filtercontrols::lblDFAnzTipps(panel)->text(), "keine");
        EXPECT_FALSE(filtercontrols::cmdDifferenzenFilterLöschen(panel)->isEnabled());
    }
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Sollen alle Filterblöcke des Differenzenfilters gelöscht werden?"), vbYes);
        panel.DF_Filterblöcke_Löschen(1, 20);
        EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[kKindDF], 1);
        EXPECT_TRUE(g_DF_sVergleichsdatei[3].isEmpty());
    }
}

// The quick-mode box follows the setting without running its click handler, which would
// reset the tip and write the setting back.
TEST_F(DifferencePanelTest, ShowsTheQuickModeWithoutItsHandler)
{
    int toggles = 0;
    QObject::connect(filtercontrols::chkDFSchnellmodus(panel), &QCheckBox::toggled, [&toggles] { ++toggles; });
    for (bool on : {true, false, true}) {
        panel.setQuickMode(on);
        EXPECT_EQ(filtercontrols::chkDFSchnellmodus(panel)->isChecked(), on);
    }
    EXPECT_EQ(toggles, 0);
    panel.setQuickModeCaption(QStringLiteral("Schnellmodus (Test)"));
    EXPECT_EQ(filtercontrols::chkDFSchnellmodus(panel)->text(), "Schnellmodus (Test)");
}
