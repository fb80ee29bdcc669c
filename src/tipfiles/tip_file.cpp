#include "tipfiles/tip_file.h"

#include "core/read_failure.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/program_exit.h"
#include "core/recent_tips.h"
#include "filters/block_filter_ops.h"
#include "tipfiles/tip_data_reset.h"
#include "filters/tip_window_state.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "tipfiles/rows_file.h"
#include "tipfiles/tip_file_set.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_state.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Frames locked under a key for the life of the object.
class FrameLock {
public:
    FrameLock(const tipfiles::LockFrames& lock, const QString& key) : lock_(lock), key_(key)
    {
        if (lock_)
            lock_(key_, true);
    }
    ~FrameLock()
    {
        if (lock_)
            lock_(key_, false);
    }

private:
    const tipfiles::LockFrames& lock_;
    QString key_;
};

void setMarker(int i) { g_TIPPDATEI_sEinlesePrüfung[i] = QStringLiteral("x"); }

void tellDamaged(const QString& sPfad, const QString& reason)
{
    yvMsgBoxText(QStringLiteral("Die Datei %1 ist beschädigt und wird nicht eingelesen:\r\n%2\r\n"
                                "Der geöffnete Tipp bleibt unverändert.").arg(sPfad, reason),
                 vbOKOnly, QStringLiteral("Fehler:"));
}

QChar drawSymbol()
{
    return g_WETTART_sTippzeichen[0].isEmpty() ? QChar(u'0') : g_WETTART_sTippzeichen[0].at(0);
}

QString withDraw(QString s)
{
    const QString d(drawSymbol());
    return s.replace(u'0', d).replace(u'X', d).replace(u'N', d);
}

// Reused between saves, so a save allocates nothing per row.
std::vector<std::uint8_t>& rowsBuffer()
{
    static std::vector<std::uint8_t> buffer;
    return buffer;
}

// A tip without its guarantee file has an unknown guarantee.
void forgetGuarantee()
{
    g_TIPP_sGarantieProRang.fill(QStringLiteral("unbek."));
}

void writeSettings(const QString& sZiel, const QString& sQuelle, bool withResults)
{
    if (withResults) {
        // The guarantee's texts go with its file: those stored beside it, not those in memory,
        // which a filter run clears even when its rows come out the same.
        TIPPINI_Garantie_Einlesen(sQuelle);
        tipfiles::writeAllSections(sZiel, sQuelle, true);
        return;
    }
    // The texts of the guarantee that does not go along are not stored either; the tip in
    // memory loses them only when the save succeeds.
    const auto texts = g_TIPP_sGarantieProRang;
    forgetGuarantee();
    tipfiles::writeAllSections(sZiel, sQuelle, false);
    g_TIPP_sGarantieProRang = texts;
}

// Writes the tip; `rowsOfSource`: the rows are those of the file they were read from, stored
// anew in a current kind, so its results stay theirs.
bool writeTip(core::Progress& progress, const tipfiles::LockFrames& lockFrames, const QString& sPfad, int iAnzSpiele,
              bool rowsOfSource);

} // namespace

bool TIPPDATEI_FUNC_logEinlesefehlerMelden()
{
    QString line = QStringLiteral(" - Fehler-Code ");
    bool any = false;
    for (int i = 1; i <= 50; ++i) {
        if (g_TIPPDATEI_sEinlesePrüfung[i].isEmpty())
            continue;
        line += QString::number(i) + QStringLiteral(", ");
        g_TIPPDATEI_sEinlesePrüfung[i].clear();
        any = true;
    }
    if (!any)
        return false;
    if (yvMsgBoxText(line + QStringLiteral("\r\nProgramm beenden?"), vbYesNo, QStringLiteral("Fehler Einlesen")) == vbYes)
        API_Programm_Beenden();
    return true;
}

bool TIPPDATEI_Tipp_Schreiben(core::Progress& progress, const tipfiles::LockFrames& lockFrames, const QString& sPfad,
                              int iAnzSpiele)
{
    return writeTip(progress, lockFrames, sPfad, iAnzSpiele, false);
}

namespace {

bool writeTip(core::Progress& progress, const tipfiles::LockFrames& lockFrames, const QString& sPfad, int iAnzSpiele,
              bool rowsOfSource)
{
    if (sPfad.isEmpty())
        return false;
    FrameLock lock(lockFrames, QStringLiteral("KVX-Speichern"));
    progress.setRange(12);
    progress.setValue(0);
    progress.setBarVisible(true);
    progress.setHint(QStringLiteral("Tipps speichern ..."));
    progress.setHintVisible(true);
    progress.processEvents();

    std::int64_t plan = 1;
    for (int g = 1; g <= iAnzSpiele && g <= 15; ++g)
        plan *= g_TIPP_iWegeJeSpiel[g];
    g_TIPP_nAnzKombiTippPlan = int(plan);
    if (g_TIPP_iBasisSystemart == 0 || g_TIPP_iBasisSystemart == 5) {
        g_TIPP_logVollsystem = plan == g_TIPP_nAnzTippsVorTZ;
        if (g_TIPP_logVollsystem)
            g_TIPP_iBasisSystemart = 1;
    }
    // The header carries the basis kind the settings file will hold.
    if (g_TIPP_iBasisSystemart < 1 || g_TIPP_iBasisSystemart > 4) {
        g_TIPP_sUrsprung = QStringLiteral("Importierter Tipp");
        g_TIPP_iBasisSystemart = 5;
    }

    const tipfiles::PlanRows rows = tipfiles::currentPlanRows();
    char code[15];
    const QString planCode = TIPPDATEI_FUNC_sTippPlanCode(iAnzSpiele);
    for (int i = 0; i < 15; ++i)
        code[i] = char(planCode.at(i).toLatin1());
    const tipfiles::Header header{g_TIPP_iAnzSpiele, g_TIPP_iBasisSystemart, g_TIPP_iBasisGarantie,
                                  g_TIPP_iAnzZweiwege, g_TIPP_iAnzDreiwege};
    std::vector<std::uint8_t>& bytes = rowsBuffer();
    tipfiles::encodeRowsFileChoosingKind(rows, g_TIPP_logVollsystem, g_TIPP_nAnzTippsVorTZ, code, header, bytes);
    progress.setValue(6);
    progress.processEvents();

    const QString source = tipFilesState.loadedFrom.isEmpty() ? sPfad : tipFilesState.loadedFrom;
    bool resultsKept = false;
    const bool ok = tipfiles::saveFileSet(sPfad, bytes.data(), bytes.size(), &writeSettings, source, rowsOfSource,
                                          &resultsKept);
    progress.setValue(12);
    progress.setBarVisible(false);
    if (!ok) {
        yvMsgBoxText(QStringLiteral("Der Tipp konnte nicht gespeichert werden:\r\n%1\r\n"
                                    "Die bisher gespeicherten Dateien des Tipps sind unverändert.").arg(sPfad),
                     vbOKOnly, QStringLiteral("Fehler:"));
        return false;
    }
    if (!resultsKept)
        forgetGuarantee();
    g_TIPP_sLetzteBearbeitung = tipfiles::modificationText(sPfad);
    tipFilesState.loadedFrom = sPfad;
    return true;
}

} // namespace

bool TIPPDATEI_Tipp_Einlesen(core::Progress& progress, const tipfiles::LockFrames& lockFrames, const QString& sPfad,
                             int iAnzSpiele, bool logMitIni, bool guaranteeWindow)
{
    FrameLock lock(lockFrames, QStringLiteral("KVX-Einlesen"));
    // Rows and settings are read under the set's folder lock, so that another instance's
    // save can neither be removed half done nor give rows of one save and settings of
    // another. Released before any box, so that a box never holds up the other instance.
    std::optional<platform::FolderLock> setLock;
    QByteArray bytes;
    if (sPfad.isEmpty()) {
        setMarker(1);
    } else {
        setLock.emplace(tipfiles::setFolder(sPfad));
        // A save that was cut off is finished or dropped first: the set is whole again.
        tipfiles::settlePendingSave(sPfad);
        const platform::FileRead read = platform::readFileAs(sPfad, platform::FileKind::Tip);
        if (read.missing())
            return false;
        if (!read.ok()) {
            setLock.reset();
            tellDamaged(sPfad, QStringLiteral("Die Datei ") + core::readFailureCause(read));
            return false;
        }
        bytes = read.bytes;
        const qsizetype n = (bytes.size() + 2) / tipfiles::kRecord;
        if (n < 5)
            setMarker(3);
        else if (bytes.size() == n * 5 && std::uint8_t(bytes.at(n * 5 - 5)) != iAnzSpiele)
            setMarker(4);
    }
    if (TIPPDATEI_FUNC_logEinlesefehlerMelden()) {
        setLock.reset();
        yvMsgBoxText(QStringLiteral("Fehler beim Einlesen der Datei %1\r\nfehlt - Das Einlesen wird abgebrochen.").arg(platform::displayPath(sPfad)),
                     vbOKOnly, QStringLiteral("Fehler:"));
        return false;
    }

    // Everything is checked before the open tip is touched.
    tipfiles::ParsedRowsFile file;
    QString reason;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    if (!tipfiles::parseTrailer(data, std::size_t(bytes.size()), file, reason)) {
        setLock.reset();
        tellDamaged(sPfad, reason);
        return false;
    }
    std::int64_t filePlan = 1, fullRows = 1;
    int fileWays[16] = {};
    QString fileBaseTips[16];
    for (int g = 1; g <= file.header.games; ++g) {
        fileBaseTips[g] = tipfiles::planCodeBaseTip(file.planCode[g - 1]);
        fileWays[g] = int(fileBaseTips[g].size());
        filePlan *= fileWays[g];
        fullRows *= 3;
    }
    if (!tipfiles::checkData(file, filePlan, fullRows, reason)) {
        setLock.reset();
        tellDamaged(sPfad, reason);
        return false;
    }

    // The matrix is reset just before the plan is listed, and only when the listing does not
    // write every row anyway: a pass over the whole matrix fewer for a full plan.
    if (logMitIni) {
        tipfiles::resetTipDataExceptRows();
        // The set's folder is locked: no other instance changes the settings file meanwhile.
        platform::ProfileReadScope scope;
        TIPPINI_Tipp_Komplett_Einlesen(sPfad);
    }
    setLock.reset();
    progress.setRange(int(std::min<std::int64_t>(file.dataRecords, INT32_MAX)));
    progress.setValue(0);
    progress.setBarVisible(true);
    progress.setHint(QStringLiteral("Tipps einlesen ..."));
    progress.setHintVisible(true);
    progress.processEvents();

    const tipfiles::Header& h = file.header;
    auto takeFromHeader = [](int& value, int fromFile, int marker) {
        if (value != fromFile) {
            value = fromFile;
            setMarker(marker);
        }
    };
    takeFromHeader(g_TIPP_iAnzSpiele, h.games, 3);
    takeFromHeader(g_TIPP_iBasisSystemart, h.basisKind, 4);
    takeFromHeader(g_TIPP_iBasisGarantie, h.basisRank, 5);
    takeFromHeader(g_TIPP_iAnzZweiwege, h.twoWays, 6);
    takeFromHeader(g_TIPP_iAnzDreiwege, h.threeWays, 7);
    takeFromHeader(g_TIPP_iAnzWege, h.twoWays + h.threeWays, 8);
    takeFromHeader(g_TIPP_iAnzBänke, h.games - g_TIPP_iAnzWege, 9);
    const bool tip = g_TIPP_sTippOderSystem == QLatin1String("Tipp");
    if (tip && fullRows != g_WETTART_nAnzVollTipps)
        setMarker(10);
    for (int g = 1; g <= h.games; ++g) {
        const QString decoded = withDraw(fileBaseTips[g]);
        g_TIPPPLAN_sGrundtipp[g] = withDraw(g_TIPPPLAN_sGrundtipp[g]);
        if (decoded != g_TIPPPLAN_sGrundtipp[g]) {
            g_TIPPPLAN_sGrundtipp[g] = decoded;
            setMarker(11);
        }
        takeFromHeader(g_TIPP_iWegeJeSpiel[g], fileWays[g], 12);
    }

    g_TIPP_nAnzTippsGespielt = 0;
    for (int* n : {&g_TIPP_nAnzEntfTZ, &g_TIPP_nAnzEntfGT, &g_TIPP_nAnzEntfSQ, &g_TIPP_nAnzEntfDF,
                   &g_TIPP_nAnzEntfWQ, &g_TIPP_nAnzEntfRK, &g_TIPP_nAnzEntfZK})
        *n = 0;
    if ((file.kind == 1 || file.kind == 2) && file.q != filePlan - file.dataRecords)
        yvMsgBoxText(file.kind == 1 ? QStringLiteral("ALTE SPEICHERART 1") : QStringLiteral("Alte Speicherart 2"));
    const std::uint8_t initial = tipfiles::initialState(file, guaranteeWindow);
    bool fullPlan = true;
    for (int g = 1; g <= h.games; ++g)
        fullPlan &= fileBaseTips[g] == QLatin1String("102");
    // Runs and bytes give every plan row its state: a plan of every row then needs only its order.
    const bool everyRowFromFile = file.kind == tipfiles::kKindRuns || file.kind == tipfiles::kKindBytes;
    if (!(fullPlan && everyRowFromFile && tipplan::listFullPlanOrder(h.games))) {
        if (!fullPlan)
            TIPP_Vollvariation_Zurücksetzen(true);
        VollVariationTippPlan(h.games, initial, progress);
        if (fullPlan && !g_TIPP_logVollsystem) {
            // The listing kept the rows outside the plan: they must be reset after all.
            fullPlan = false;
            TIPP_Vollvariation_Zurücksetzen(true);
            VollVariationTippPlan(h.games, initial, progress);
        }
    }
    // The stage counters are counted while the states are written; only row numbers that
    // may lie outside the plan need the recount.
    tipfiles::PlanRows rows = tipfiles::currentPlanRows();
    const std::int64_t listed = fullPlan ? std::min<std::int64_t>(rows.plan, g_TIPP_nAnzTippsVorTZ) : 0;
    int perCode[256];
    if (tipfiles::applyDataCounting(file, rows, vvTipp.states(), 1, initial, listed, perCode)
        && (!fullPlan || rows.plan <= listed))
        tipplan::setCountersFromCodes(perCode);
    else
        computeStageCounters();
    progress.setValue(progress.cancelRequested() ? 0 : int(std::min<std::int64_t>(file.dataRecords, INT32_MAX)));
    tipFilesState.loadedFrom = sPfad;

    if (g_TIPP_sTippOderSystem != QLatin1String("System")) {
        if (file.kind <= 2)
            writeTip(progress, lockFrames, sPfad, g_TIPP_iAnzSpiele, true);
        if (TIPPDATEI_FUNC_logEinlesefehlerMelden()) {
            // The rows file decides; its settings file is brought in line with it.
            TIPP_Rangfolge_Aus_Grundtipp_Errechnen();
            computeStageCounters();
            for (int k = 1; k <= 7; ++k)
                g_TIPP_sGarantieProRang[k] = g_TIPP_logVollsystem ? QStringLiteral("100 %") : QStringLiteral("unbek.");
            IniWriteBatch batch;
            TIPPINI_Allgemein_Schreiben(sPfad);
            TIPPINI_Eckdaten_Schreiben(sPfad);
            TIPPINI_TippPlan_Schreiben(sPfad);
        }
        progress.setBarVisible(false);
    }
    return true;
}
