/*
 * Runs one guarantee computation from the global request to the stored result. The rows of a tip
 * or system are loaded into a local GuaranteeRows, computeGuarantee() works on them while a step
 * callback feeds the progress bar and polls for a cancel, and the cases go to the guarantee file
 * before the per-rank texts follow. The request globals supply path, ways and kind, and take back
 * the counts found while loading.
 */
#include "systems/guarantee_run.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "core/windows_helpers.h"
#include "platform/path_resolver.h"
#include "systems/guarantee_file.h"
#include "systems/guarantee_rows.h"
#include "systems/guarantee_texts.h"
#include "systems/system_structure.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"

namespace systems {
namespace {

// The texts go to the computed tip's own settings; the open tip takes them only
// when it is that tip.
void storeTipTexts(const QString& path)
{
    // Writing goes through the open tip's texts, so they are kept first; without the copy,
    // computing another tip would leave that tip's texts in the open one.
    const auto current = g_TIPP_sGarantieProRang;
    GARANTIE_Tippgarantie_Übertragen(false);
    TIPPINI_Garantie_Schreiben(path);
    const bool isCurrent = !g_TIPP_sAktTippMitPfad.isEmpty()
        && platform::resolvePath(g_TIPP_sAktTippMitPfad) == platform::resolvePath(path);
    if (!isCurrent)
        g_TIPP_sGarantieProRang = current;
}

} // namespace

RunResult computeAndStoreGuarantee(core::Progress& progress, int view, bool rankLimit, GuaranteeTable& table,
                                   const RunWaits& waits)
{
    // Calling an empty std::function throws, so a run without a callback, such as one with the
    // default RunWaits, passes over its hints.
    const auto hint = [&](bool wanted, const char* text) {
        if (wanted && waits.single && waits.hint)
            waits.hint(QString::fromUtf8(text));
    };
    if (g_GARANTIE_iBasisSystemKZ == 1)
        return RunResult::Skipped;
    const QString path = g_GARANTIE_sPfad;
    const int ways = g_GARANTIE_nAnzWege;
    GuaranteeRows rows;
    const RowsLoad load = g_GARANTIE_iBasisSystemKZ == 0 ? loadTipRows(path, ways, rows)
                                                         : loadSystemRows(progress, path, ways, rows);
    if (load != RowsLoad::Ok)
        return RunResult::Failed;
    if (g_GARANTIE_iBasisSystemKZ == 0)
        g_GARANTIE_nAnzTipps = int(rows.rows.size()); // the played rows the guarantee is computed over
    if (g_GARANTIE_iBasisSystemKZ != 0) {
        g_GARANTIE_nAnzBänke = rows.banks;
        g_GARANTIE_nAnzZW = rows.twoWays;
        g_GARANTIE_nAnzDW = rows.threeWays;
    }

    hint(true, "Berechnung läuft ...\r\n\r\nbitte warten ...");
    const int R = maxRankFor(ways, rankLimit, g_WETTART_iAnzRaenge);
    constexpr int kSteps = 12 * 64;
    progress.setHintColoured(QStringLiteral("Berechnung läuft"), 0xFF0000);
    progress.setHintVisible(true);
    progress.setRange(kSteps);
    progress.setValue(0);
    progress.setBarVisible(true);
    const auto step = [&](std::int64_t done, std::int64_t total) {
        // The integer division falls back to the last full twelfth: 100 of 1000 gives 76, 76 / 64
        // is 1, so the bar stands at 64 of 768. The floor of 1 under total avoids a division by
        // zero.
        progress.setValue(int(done * kSteps / std::max<std::int64_t>(total, 1)) / 64 * 64); // twelfths
        progress.yieldIfDue();
        return !progress.cancelRequested();
    };
    // A local table takes the result, so the caller's keeps its former cases when the computation
    // is cancelled or fails.
    GuaranteeTable computed;
    const GuaranteeResult result = computeGuarantee(rows.input(R, view), computed, step);
    progress.setValue(kSteps);
    progress.processEvents();
    API_Warten(kProgressPause);
    progress.setBarVisible(false);
    // Asked again because processEvents() above can still take in a cancel after the last step; a
    // finished result is then dropped as well.
    if (result == GuaranteeResult::Cancelled || progress.cancelRequested()) {
        progress.setHintColoured(QStringLiteral("Berechnung abgebrochen"), 0);
        return RunResult::Cancelled;
    }
    progress.setHintVisible(false);
    if (result != GuaranteeResult::Done) {
        yvMsgBoxText(result == GuaranteeResult::NoMemory
                         ? QStringLiteral("Für die Garantieberechnung reicht der Arbeitsspeicher nicht aus.")
                         : QStringLiteral("Ungültiges System"),
                     vbOKOnly, QStringLiteral("Abbruch"));
        return RunResult::Failed;
    }
    table = computed;
    hint(waits.casesBefore > kWaitThreshold, "Die Trefferfälle\r\nwerden sortiert -\r\n\r\nbitte warten ...");
    API_Warten(kWaitPause);
    hint(table.cases.size() > kWaitThreshold, "Die Garantietabelle\r\nwird gespeichert -\r\n\r\nbitte warten ...");

    // The file first: texts never claim a guarantee whose table was not stored.
    if (!storeGuaranteeView(guaranteeFilePath(path), view, table.cases))
        return RunResult::Failed;
    g_GARANTIE_sProRang = rankTexts(table, R);
    guaranteeState.rankLimit = rankLimit;
    GARANTIE_Mindestgarantie_Ermitteln();
    if (g_GARANTIE_iBasisSystemKZ == 0)
        storeTipTexts(path);
    else
        GARANTIE_Garantie_Daten_Schreiben(path);
    // Reached only once the table is stored, so a cancelled or failed run does not write the
    // counted structure either.
    if (rows.structureCounted)
        SYSTEM_Struktur_Errechnen(path, ways); // kept with the guarantee, as the system overview keeps it
    return RunResult::Stored;
}

} // namespace systems
