/*
 * Builds what the export menu of the win rows needs and saves the listed rows as a tip file. Each
 * menu entry carries a format word, and the extension, export kind and title are chosen from that
 * word alone; a word that is neither "CSV" nor "Excel" counts as text. Saving works on the same
 * globals the open tip lives in: the rows are marked there, the path and count set, and the writer
 * called. An OpenTipKeeper on the stack takes its copies before the first change and puts them
 * back when the save returns.
 */
#include "tipwindow/win_row_export.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/startup_tables.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "core/typed_names.h"
#include "filters/run_context.h"
#include "tipfiles/tip_save.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_state.h"
#include "tipwindow/grid_columns.h"


namespace tipwindow {

const std::array<WinRowMenuItem, 8>& winRowMenuItems()
{
    // The position is the item number, so an entry put in between renumbers those behind it. Built
    // at the first call; the returned reference stays valid until the program ends.
    static const std::array<WinRowMenuItem, 8> items = {{
        {},
        {QStringLiteral("Angezeigte Tippreihen speichern als Kelvora-Tipp - wie importierter Tipp"), QString(), QString(), false},
        {QStringLiteral("Angezeigte Tippreihen exportieren im Text-Format (ohne Komma-Trennung)"), QStringLiteral("Text"), QString(),
         false},
        {QStringLiteral("Angezeigte Tippreihen exportieren im Text-Format mit Komma-Trennung (SUPERTOTO)"), QStringLiteral("Text"),
         QStringLiteral(","), false},
        {QStringLiteral("Angezeigte Tippreihen exportieren im EXCEL-Format"), QStringLiteral("Excel"), QString(), false},
        {QStringLiteral("Tabelle mit allen Angaben exportieren ins TEXT-Format"), QStringLiteral("Text"), QStringLiteral(";"), true},
        {QStringLiteral("Tabelle mit allen Angaben exportieren in CSV-Format"), QStringLiteral("CSV"), QStringLiteral(";"), true},
        {QStringLiteral("Tabelle mit allen Angaben exportieren ins EXCEL-Format"), QStringLiteral("Excel"), QString(), true},
    }};
    return items;
}

// Game g stands in column g + 4. For 13 games the signs alone give 5 to 17; the complete table
// puts 1, 2, 3 before them and the fixed columns behind. Column 4 is in neither list.
std::vector<int> winRowExportColumns(int n, bool complete)
{
    std::vector<int> c;
    if (complete)
        c = {1, 2, 3};
    for (int g = 1; g <= n && g <= 15; ++g)
        c.push_back(g + 4);
    // The cap of 15 games ends the sign columns at 19, so these fixed numbers cannot repeat one of
    // them.
    if (complete)
        c.insert(c.end(), {21, 22, 24, 26, 27, 28, 30, 31, 32, 34, 35});
    return c;
}

QString winRowExportExtension(const QString& format)
{
    if (format == QLatin1String("CSV"))
        return QStringLiteral(".CSV");
    if (format == QLatin1String("Excel"))
        return QStringLiteral(".XLS");
    return QStringLiteral(".TXT");
}

widgets::GridExportKind winRowExportKind(const QString& format)
{
    if (format == QLatin1String("CSV"))
        return widgets::GridExportKind::Csv;
    if (format == QLatin1String("Excel"))
        return widgets::GridExportKind::Excel;
    return widgets::GridExportKind::Text;
}

QString winRowExportTitle(const QString& format, bool complete)
{
    return complete ? QStringLiteral("Komplette Gewinnreihen-Tabelle ins ") + format + QStringLiteral("-Format exportieren")
                    : QStringLiteral("Angezeigte Tippreihen ins ") + format
                          + QStringLiteral("-Format exportieren - (nur Tippkennzeichen)");
}

QString winRowExportDone(int rows, const QString& format, const QString& path)
{
    QString lines[4] = {QString(),
                        core::Format(double(rows), u"#,###") + QStringLiteral(" Tippeihen wurden exportiert") + QStringLiteral("."),
                        QStringLiteral("Gespeichert wurden alle Tabelleninhalte im ") + format
                            + QStringLiteral("-Format in der Datei:"),
                        path};
    return YV_FUNC_sZeilen_Verbinden(std::span<QString>(lines, 4), 0);
}

QString winRowColumnTip(const widgets::ColumnKey& key)
{
    // The name in brackets is read from the global tables at each call, so the tooltip follows the
    // names in force at that moment.
    const auto counted = [](const QString& what, const QString& name) {
        return QStringLiteral("Anzahl ") + what + QStringLiteral(" (") + name + u')';
    };
    if (key == tipwindow::columns::kTZ_ANZ_1)
        return counted(QStringLiteral("Heimsiege"), g_TIPPREIHEN_sZeichenNamePlural[1]);
    if (key == tipwindow::columns::kTZ_ANZ_0)
        return counted(QStringLiteral("Unentschieden"), g_TIPPREIHEN_sZeichenNamePlural[0]);
    if (key == tipwindow::columns::kTZ_ANZ_2)
        return counted(QStringLiteral("Gastsiege"), g_TIPPREIHEN_sZeichenNamePlural[2]);
    if (key == tipwindow::columns::kGT_ANZ_A)
        return counted(QStringLiteral("Grundtipps"), g_TIPP_sGrundtippZeichen[1]);
    if (key == tipwindow::columns::kGT_ANZ_B)
        return counted(QStringLiteral("Ausweichtipps"), g_TIPP_sGrundtippZeichen[2]);
    if (key == tipwindow::columns::kGT_ANZ_C)
        return counted(QStringLiteral("Überraschungen"), g_TIPP_sGrundtippZeichen[3]);
    if (key == tipwindow::columns::kPWERT)
        return QStringLiteral("Wahrscheinlichkeit");
    if (key == tipwindow::columns::kQUOTE1)
        return QStringLiteral("1. Rang-Quote");
    return QString();
}

// The mark is looked for anywhere in the name and by exact case: "A" becomes "A-GEW", "A-GEW-2"
// stays, and "a-gew" gets the mark added.
QString winRowTipName(const QString& sDateiname)
{
    return sDateiname.contains(QStringLiteral("-GEW")) ? sDateiname : sDateiname + QStringLiteral("-GEW");
}

QString chosenPath(const QString& chosen, const QString& extension)
{
    if (chosen.isEmpty())
        return QString();
    QString p = core::storedName(chosen);
    const QString ext = extension.toUpper();
    // A doubled extension such as ".TIPP.TIPP": built from the extension, not written out.
    const QString doubled = ext + ext;
    // One pass is not enough: "X.TIPP.TIPP.TIPP" first becomes "X.TIPP.TIPP", then "X.TIPP". Each
    // pass shortens the path, which is what ends the loop, so the extension has to be non-empty.
    while (p.contains(doubled))
        p.replace(doubled, ext);
    // Only the file name is tested, so a dot in a folder does not count. A name with some other
    // ending keeps it: "ROWS.OLD" does not get ".TXT".
    if (!YV_FUNC_sDateiname(p).contains(u'.'))
        p += ext;
    return p;
}

namespace {

// What writing another tip file changes of the open tip, kept and given back.
class OpenTipKeeper {
public:
    OpenTipKeeper()
        : files_(tipFilesState), path_(g_TIPP_sAktTippMitPfad), name_(g_TIPP_sAktTippOhnePfad), origin_(g_TIPP_sUrsprung),
          kind_(g_TIPP_iBasisSystemart), guarantee_(g_TIPP_iBasisGarantie), plan_(g_TIPP_nAnzKombiTippPlan),
          full_(g_TIPP_logVollsystem), changed_(g_TIPP_logTippGeändert)
    {
        // Rows count from 1. Slot 0 of the copy stays unused so that index and row number agree;
        // an empty list copies no states.
        const std::ptrdiff_t last = vvTipp.empty() ? 0 : vvTipp.lastRow();
        states_.resize(std::size_t(last + 1));
        for (std::ptrdiff_t r = 1; r <= last; ++r)
            states_[std::size_t(r)] = vvTipp.state(r);
        for (int i = 0; i < kCounters; ++i)
            counters_[i] = *counter(i);
    }
    // Runs on every way out of the scope, an exception included. It writes to as many rows as were
    // copied, so vvTipp must not shrink while a keeper lives. Of the rows only their states come
    // back.
    ~OpenTipKeeper()
    {
        for (std::size_t r = 1; r < states_.size(); ++r)
            vvTipp.state(std::ptrdiff_t(r)) = states_[r];
        for (int i = 0; i < kCounters; ++i)
            *counter(i) = counters_[i];
        tipFilesState = files_;
        g_TIPP_sAktTippMitPfad = path_;
        g_TIPP_sAktTippOhnePfad = name_;
        g_TIPP_sUrsprung = origin_;
        g_TIPP_iBasisSystemart = kind_;
        g_TIPP_iBasisGarantie = guarantee_;
        g_TIPP_nAnzKombiTippPlan = plan_;
        g_TIPP_logVollsystem = full_;
        g_TIPP_logTippGeändert = changed_;
    }
    // A copy that ended early would put the old values back while the other tip is still being
    // written.
    OpenTipKeeper(const OpenTipKeeper&) = delete;
    OpenTipKeeper& operator=(const OpenTipKeeper&) = delete;

private:
    static constexpr int kCounters = 16;
    static int* counter(int i)
    {
        // Saving and restoring both go through this list, so they agree on the order. A counter
        // added here needs kCounters raised with it; a size larger than the list would leave null
        // pointers that the constructor reads through.
        int* const all[kCounters] = {&g_TIPP_nAnzTippsVorTZ, &g_TIPP_nAnzTippsVorGT, &g_TIPP_nAnzTippsVorSQ, &g_TIPP_nAnzTippsVorDF,
                                     &g_TIPP_nAnzTippsVorWQ, &g_TIPP_nAnzTippsVorRK, &g_TIPP_nAnzTippsVorZK, &g_TIPP_nAnzEntfTZ,
                                     &g_TIPP_nAnzEntfGT,     &g_TIPP_nAnzEntfSQ,     &g_TIPP_nAnzEntfDF,     &g_TIPP_nAnzEntfWQ,
                                     &g_TIPP_nAnzEntfRK,     &g_TIPP_nAnzEntfZK,     &g_TIPP_nAnzEntfGesamt, &g_TIPP_nAnzTippsGespielt};
        return all[i];
    }

    std::vector<std::uint8_t> states_;
    int counters_[kCounters] = {};
    TipFilesState files_;
    QString path_, name_, origin_;
    int kind_, guarantee_, plan_;
    bool full_, changed_;
};

} // namespace

bool saveWinRowsAsTip(const filters::RunContext& window, const QString& path, const std::vector<evaluation::TrfRecord>& rows)
{
    if (vvTipp.empty() || rows.empty())
        return false;
    // Has to stand before the first write to a state. Its destructor runs after the return
    // expression below is evaluated, so the writer still sees the replaced values.
    OpenTipKeeper keeper;
    const std::ptrdiff_t last = vvTipp.lastRow();
    for (std::ptrdiff_t r = 1; r <= last; ++r)
        vvTipp.state(r) = 255;
    int played = 0;
    // The range is checked before the state is read, and a row already at 0 is not counted again:
    // with ten rows, the numbers 3, 3, 5 and 40 give a count of 2.
    for (const evaluation::TrfRecord& rec : rows)
        if (rec.nPosNr >= 1 && rec.nPosNr <= last && vvTipp.state(rec.nPosNr) != 0) {
            vvTipp.state(rec.nPosNr) = 0;
            ++played;
        }
    g_TIPP_nAnzTippsGespielt = played;
    // The writer is passed neither path nor rows, so both have to be in the globals before the
    // call.
    g_TIPP_sAktTippMitPfad = path;
    g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(path));
    // The guarantee of the open tip does not belong to these rows.
    tipFilesState.loadedFrom.clear();
    return TIPPDATEI_Als_Importierten_Tipp_Speichern(window.progress(), tipfiles::frameLockOf(window.display()));
}

} // namespace tipwindow
