/*
 * Builds the list of betting systems and the helpers around it: systemListRows() goes through the
 * ticked kinds, works out full systems by arithmetic and reads the others from the files in their
 * folders. Both ways append to one vector and use the same filter; sorting and grouping then work
 * on such a vector. Stored systems are read through g_SYSTEM_ globals, which are refilled per file
 * and copied into the row before the next file is read.
 */
#include "systems/system_list.h"

#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/main_state.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/startup_tables.h"
#include "platform/path_resolver.h"
#include "systems/systems_state.h"
#include "tipplan/system_file.h"
#include "tipplan/system_texts.h"

#include <QFileInfo>
#include <algorithm>
#include <tuple>

namespace systems {

QString overviewTitle(bool v, bool s, bool p, bool e)
{
    // Short forms for all but the only kind; the last kind follows "und": "Voll- und Standardsysteme".
    struct Piece {
        bool on;
        QString alone, shortForm, last;
    };
    // The order of the entries is their order in the title. Vollsysteme needs no last form, since
    // as the first entry it can end the title only when it stands alone; Eigensysteme needs no
    // short form, since nothing can follow it.
    const Piece pieces[4] = {
        {v, QStringLiteral("Vollsysteme"), QStringLiteral("Voll- "), QString()},
        {s, QStringLiteral("Standardsysteme"), QStringLiteral("Standard- "), QStringLiteral("und Standardsysteme")},
        {p, QStringLiteral("Profisysteme"), QStringLiteral("Profi- "), QStringLiteral("und Profisysteme")},
        {e, QStringLiteral("Eigensysteme"), QString(), QStringLiteral("und Eigensysteme")},
    };
    std::vector<const Piece*> on;
    for (const Piece& piece : pieces)
        if (piece.on)
            on.push_back(&piece);
    QString t = QStringLiteral("Übersicht: ");
    if (on.empty())
        return t + QStringLiteral("keine Systemart ausgewählt");
    if (on.size() == 1)
        return t + on[0]->alone;
    for (std::size_t i = 0; i + 1 < on.size(); ++i)
        t += (i == 0 ? QString() : QStringLiteral(", ")) + on[i]->shortForm;
    return t + on.back()->last;
}

QStringList ownSystemFolders()
{
    const int mode = INI_FUNC_iGetInteger(QStringLiteral("SYSTEMAUSWAHL"), QStringLiteral("Eigensysteme-Unterordner mitanzeigen"), 0,
                                          g_WETTART_sUserIni);
    // A mode other than 0, 1 or 2 leaves the list empty, so no own system is listed.
    QStringList folders;
    if (mode == 0 || mode == 2)
        folders << g_SYSTEM_sEigenOrdner;
    // Subfolders get a trailing backslash because SystemListRow::path() joins folder and name
    // without a separator.
    if (mode == 1 || mode == 2)
        for (const QString& sub : platform::listEntries(g_SYSTEM_sEigenOrdner, QStringLiteral("*"), platform::EntryKind::Folders))
            folders << g_SYSTEM_sEigenOrdner + sub + QLatin1Char('\\');
    return folders;
}

QString rowsText(int rows)
{
    return core::Format(rows, u"#,###");
}

void appendFullSystems(const ListFilter& f, std::vector<SystemListRow>& out)
{
    // Both bounds are inclusive; the pair 0/0 is dropped by accepts(), which wants at least one
    // way.
    for (int zw = 0; zw <= f.twoWaysMax; ++zw)
        for (int dw = 0; dw <= f.threeWaysMax; ++dw) {
            if (!f.accepts(zw, dw))
                continue;
            SystemListRow r;
            r.kind = kFull;
            r.rank = 1;
            r.folder = r.name = r.description = QStringLiteral("Vollsystem");
            r.twoWays = zw;
            r.threeWays = dw;
            // Two signs per two-way and three per three-way: 2 two-ways and 1 three-way give 4 * 3
            // = 12 rows.
            r.rows = (1 << zw) * tipplan::fullCombinationRows(dw);
            tipplan::fullSystemTexts(r.texts, zw + dw);
            out.push_back(std::move(r));
        }
}

void appendFolderSystems(int kind, const QString& folder, const ListFilter& f, std::vector<SystemListRow>& out)
{
    const QString local = platform::resolvePath(folder);
    // The slash is added only where the resolved folder does not already end in one.
    const QString separator = local.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    for (const QString& file : platform::listEntries(folder, QStringLiteral("*.SYSTEM"))) {
        // A file without a readable trailer is not listed with counts of its own.
        const auto key = tipplan::readSystemKeyData(local + separator + file);
        if (!key || !f.accepts(key->twoWays, key->threeWays))
            continue;
        SystemListRow r;
        r.kind = kind;
        r.folder = folder;
        // sizeof counts the closing zero, so 8 - 1 = 7 characters are cut off.
        r.name = file.left(file.size() - int(sizeof(".SYSTEM") - 1));
        r.twoWays = key->twoWays;
        r.threeWays = key->threeWays;
        r.rows = key->rows;
        // The guarantee texts come back in globals, so they are copied into the row before the
        // next file overwrites them.
        g_SYSTEM_iAuswahlWege = r.twoWays + r.threeWays;
        SYSTEM_Garantie_Daten_Einlesen(r.path(), kind, g_SYSTEM_iAuswahlWege);
        r.texts = g_SYSTEM_sGarantieProRang;
        // Slot 0 is set after the whole array was copied; the other way round the copy would
        // overwrite it.
        r.texts[0] = g_SYSTEM_sMindestgarantie;
        r.rank = core::CLngOrZero(core::Fix(core::Val(g_SYSTEM_sMindestgarantie)));
        // Own systems show their author, and only for author numbers from 201 on; the other kinds
        // show the fixed text of their kind.
        if (kind == kOwn)
            r.description = key->author >= 201 ? g_SYSTEM_sAutor[std::size_t(key->author)] : QString();
        else
            r.description = g_SYSTEM_sTippArt[std::size_t(kind)];
        out.push_back(std::move(r));
    }
}

std::vector<SystemListRow> systemListRows(const ListFilter& f)
{
    std::vector<SystemListRow> out;
    if (f.kinds[kFull])
        appendFullSystems(f, out);
    if (f.kinds[kStandard])
        appendFolderSystems(kStandard, g_SYSTEM_sStandardOrdner, f, out);
    if (f.kinds[kPro])
        appendFolderSystems(kPro, g_SYSTEM_sProfiOrdner, f, out);
    if (f.kinds[kOwn])
        for (const QString& folder : ownSystemFolders())
            appendFolderSystems(kOwn, folder, f, out);
    return out;
}

void sortByWays(std::vector<SystemListRow>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const SystemListRow& a, const SystemListRow& b) {
        return std::tie(a.twoWays, a.threeWays, a.rows) < std::tie(b.twoWays, b.threeWays, b.rows);
    });
}

std::vector<int> wayGroups(const std::vector<SystemListRow>& rows)
{
    std::vector<int> groups(rows.size());
    int g = 0;
    // Only neighbours are compared, so the rows must be sorted by ways first. Ways 1/2, 1/2, 2/0
    // give the groups 1, 1, 2; differing row counts open no new group.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == 0 || rows[i].twoWays != rows[i - 1].twoWays || rows[i].threeWays != rows[i - 1].threeWays)
            ++g;
        groups[i] = g;
    }
    return groups;
}

std::optional<int> checkedRowCount(const QString& sSystemPfad)
{
    const int stored = INI_FUNC_nGetLong(QStringLiteral("ECKDATEN"), QStringLiteral("Tippreihen Rest"), 0, sSystemPfad);
    const auto key = tipplan::readSystemKeyData(platform::resolvePath(sSystemPfad));
    // The file must be readable and agree with the INI. Otherwise the message tells the two cases
    // apart: a mismatch names both files, an unreadable trailer reports the system file as
    // damaged.
    if (key && key->rows == stored)
        return stored;
    yvMsgBoxText(key ? QStringLiteral("Die Anzahl der Tippreihen in ") + platform::displayPath(INI_FUNC_sIniDatei(sSystemPfad))
                           + QStringLiteral(" passt nicht zur Systemdatei ") + platform::displayPath(sSystemPfad) + QLatin1Char('.')
                     : tipplan::damagedSystemFileText(sSystemPfad));
    return std::nullopt;
}

} // namespace systems
