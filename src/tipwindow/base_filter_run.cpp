/*
 * Carries out the base-filter batch in three phases: it asks for the lines and a comparison file,
 * creates rows once per line, and finally makes the collected rows the tip. The rows found so far
 * live in one byte array that is written to the comparison file after each line, so the next
 * creation can be compared with them. Settings travel to the filter stages through global arrays
 * and the panels, and messages are silenced except around the questions and errors the user must
 * see.
 */
#include "tipwindow/base_filter_run.h"

#include "core/main_state.h"
#include "core/message_box.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "filters/block_filter_panel.h"
#include "filters/difference_filter.h"
#include "filters/run_context.h"
#include "filters/sign_filter.h"
#include "filters/structure_count.h"
#include "filters/tip_counts_panel.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"
#include "reductions/random_panel.h"
#include "reductions/random_reduction.h"
#include "tipfiles/tip_file.h"
#include "tipfiles/tip_save.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/tip_state.h"
#include "tipwindow/base_filter_batch.h"
#include "tipwindow/filter_area.h"
#include "tipwindow/filter_block_inputs.h"
#include "tipwindow/part_arrangement.h"
#include "tipwindow/part_commands.h"
#include "tipwindow/tip_file_area_state.h"
#include "tipwindow/tip_life_cycle.h"
#include "widgets/text_box.h"

#include <QFileInfo>
#include <QGroupBox>

namespace tipwindow {

BaseFilterRun::BaseFilterRun(const filters::RunContext& run, FilterArea& filter, PartCommands& commands, PartArrangement& parts,
                             TipLifeCycle& lifeCycle)
    : run_(run), filter_(filter), commands_(commands), parts_(parts), lifeCycle_(lifeCycle)
{
}

void BaseFilterRun::run()
{
    // Closing the window is no request to process its lines.
    if (!tipwindow::openBaseFilterWindow())
        return;
    // The lines are read from the INI that shares the tip's path and name, and the base parameters
    // go back into the same file at the end.
    const QString sIni = QString(g_TIPP_sAktTippMitPfad).replace(QStringLiteral(".TIPP"), QStringLiteral(".INI"));
    const QStringList lines = tipwindow::baseFilterLines(sIni);
    if (lines.isEmpty()) {
        yvMsgBoxText(QStringLiteral("Es gibt nix zu tun"), vbOKOnly);
        return;
    }
    const int nLines = int(lines.size());
    if (yvMsgBoxText(QStringLiteral("Sollen ") + QString::number(nLines) + QStringLiteral(" Filter  verarbeitet werden?"), vbYesNo)
        != vbYes)
        return;
    // The guard ends the silent mode on every way out of the run.
    SilentMessages silent(true);

    commands_.functionClicked(4);
    BLOCKFILTER_Filterblock_Anzeigen(run_, 1);
    bool logAbbruch = false;
    DF_Vergleichsdatei_Auswählen(run_, logAbbruch, false);
    const QString sSammeldatei = g_DF_sVergleichsdatei[1];
    // Without a comparison file the lines would not see each other's rows: no run.
    if (sSammeldatei.isEmpty())
        return;
    const QString sLokal = platform::resolvePath(sSammeldatei);
    // The chosen file may hold rows of the user's that the run would wipe out: asked first.
    if (QFileInfo(sLokal).size() > 0) {
        // Silent mode is lifted so that the question really appears, and it is taken up again only
        // when the run goes on.
        silent.end();
        const int antwort = yvMsgBoxText(QStringLiteral("Die Datei ") + sSammeldatei
                                             + QStringLiteral(" enthält bereits Tippreihen.\r\nSie wird für die Basisfilter geleert. Fortfahren?"),
                                         vbYesNo | vbDefaultButton2, QStringLiteral("Vergleichsdatei"));
        if (antwort != vbYes)
            return;
        silent.begin();
    }
    parts_.arrange(QStringLiteral("ZK"));
    reductions::RandomPanel* random = filter_.randomPanel();
    random->optZKFilterungOnOff_Click(2);
    random->optZKWunschPrz_Click(6);

    g_TIPPDATEI_logSchnellspeichern = true;
    QByteArray gesammelt;
    // Writing the empty array clears old rows out of the file and shows, before any line is worked
    // on, whether the file can be written at all.
    if (!platform::writeFileAtomically(sLokal, gesammelt)) {
        silent.end();
        yvMsgBoxText(QStringLiteral("Die Datei ") + sSammeldatei + QStringLiteral(" kann nicht angelegt werden."), vbOKOnly,
                     QStringLiteral("Vergleichsdatei"));
        return;
    }

    const int n = g_WETTART_iAnzSpiele;
    auto* counts = filter_.countsPanel();
    filters::BlockFilterPanel* blocks = filter_.blockPanel();
    QStringList verfehlt;
    for (int j = 1; j <= nLines; ++j) {
        counts->setSuccessCaption(QString::number(j) + QStringLiteral(" von ") + QString::number(nLines));
        commands_.functionClicked(2);
        // The base-tip blocks are cleared for each line, otherwise requirements of the line before
        // would still filter.
        GT_Filterblock_Löschen(run_, 1, 20, true);
        const tipwindow::BaseFilterLine line = tipwindow::splitBaseFilterLine(lines[j - 1], n);
        QString sMinDiff = line.minDifference;
        random->showTargetRows(line.target);
        // The target goes through the panel and comes back as a number; this number is what the
        // played count is compared with below.
        g_ZK_nAnzahlGewünscht = random->targetRows();
        int nSpiele = 0;
        // Each game with a requirement uses the block of its own number. For the line ";200;1;;0"
        // the target is 200, block 1 gets a minimum of 1 in row 1, block 3 gets it in row 2, game
        // 2 is skipped and nSpiele ends at 2.
        for (int g = 1; g <= std::min(n, filters::kBlocks); ++g) {
            if (line.games[g].isEmpty())
                continue;
            filter_.blockInputs()->gridFilterblöcke_Click(g, g);
            if (const int row = tipwindow::baseFilterCriterionRow(line.games[g])) {
                blocks->showMinimum(row, QStringLiteral("1"));
                // The minimum goes into the global array as well as onto the panel.
                g_BLOCKFILTER_sMinimum[filters::kKindGT][g][row] = QStringLiteral("1");
            }
            ++nSpiele;
        }
        // From seven required games on, the minimum difference is 1, whatever the line says.
        if (nSpiele > 6)
            sMinDiff = QStringLiteral("1");
        g_BLOCKFILTER_sMinimum[filters::kKindDF][1][14] = sMinDiff;
        commands_.createRows();

        // The rows must be taken over now, since the next pass creates new ones in the same tip
        // table.
        gesammelt += tipwindow::playedRowLines(n);
        // A file that cannot take the rows ends the loop; the rows so far still become the tip.
        if (!platform::writeFileAtomically(sLokal, gesammelt)) {
            silent.end();
            yvMsgBoxText(QStringLiteral("Die Datei ") + sSammeldatei + QStringLiteral(" kann nicht geschrieben werden."), vbOKOnly,
                         QStringLiteral("Vergleichsdatei"));
            silent.begin();
            break;
        }
        // A line that missed its target is only noted here; the list is printed once after the
        // loop.
        if (g_ZK_nAnzahlGewünscht != g_TIPP_nAnzTippsGespielt)
            verfehlt << QStringLiteral("Vorgabe %1, gespielt %2: %3").arg(g_ZK_nAnzahlGewünscht).arg(g_TIPP_nAnzTippsGespielt).arg(lines[j - 1]);

        silent.end();
        const int antwort = yvMsgBoxText(QStringLiteral("Fortfahren?"), vbYesNo,
                                         QString::number(j) + QStringLiteral(". von ") + QString::number(nLines) + QStringLiteral(" Filterungen"),
                                         QString(), 0, 0, QString(), -2, 2);
        // No ends the loop but not the run: the rows collected up to this line still become the
        // tip.
        if (antwort == vbNo)
            break;
        silent.begin();
    }
    counts->setSuccessCaption(QStringLiteral("Filter-Erfolge"));
    if (!verfehlt.isEmpty()) {
        if (auto target = platform::openPrinter(QStringLiteral("Basisfilter")))
            for (const QString& s : verfehlt)
                target->printLine(s);
    }

    // The tip table is rebuilt from the collected text alone: every row is first set to 255, then
    // the collected ones to 0, which means played. Rows found by several lines count once, so two
    // lines of 200 rows with 10 in common give 390.
    STRUKTUR_Initialisieren();
    for (std::ptrdiff_t r = 0; r <= vvTipp.lastRow(); ++r)
        vvTipp.state(r) = 255;
    const std::vector<int> rows = tipwindow::collectedRowNumbers(gesammelt, n);
    for (int r : rows)
        vvTipp.state(r) = 0;
    g_TIPP_nAnzTippsGespielt = int(rows.size());
    TIPPDATEI_Nur_Gespielte_Tippreihen_Speichern(run_.progress(), tipfiles::frameLockOf(run_.display()), false, false);
    TIPPINI_Basisparameter_Schreiben(sIni);
    // The change mark is cleared after rows and parameters have been written, and messages are
    // switched on again before the tip is opened anew.
    g_TIPP_logTippGeändert = false;
    silent.end();
    lifeCycle_.open();
}

} // namespace tipwindow
