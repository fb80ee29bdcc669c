#include "systems/guarantee_list.h"

#include "core/ini_access.h"
#include "core/numbers.h"
#include "core/startup_tables.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "systems/guarantee_computation.h"
#include "systems/guarantee_state.h"
#include "systems/guarantee_texts.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace systems {

QString kindExtension(int kind)
{
    return kind == 0 ? QStringLiteral(".TIPP") : kind == 1 ? QStringLiteral("virtuell") : QStringLiteral(".SYSTEM");
}

QString ListEntry::path() const { return kind == 1 ? QString() : folder + name + kindExtension(kind); }

std::vector<ListEntry> fullSystemEntries(int mainGames)
{
    std::vector<ListEntry> out;
    for (int zw = 0; zw <= mainGames; ++zw)
        for (int dw = 0; dw <= mainGames; ++dw) {
            if (zw + dw < 1 || zw + dw > mainGames)
                continue;
            ListEntry e;
            e.kind = 1;
            e.folder = QStringLiteral("(Vollsystem hat keinen Pfad)");
            e.name = QStringLiteral("Vollsystem");
            e.twoWays = zw;
            e.threeWays = dw;
            e.rows = (std::int64_t(1) << zw) * outcomeCount(dw);
            e.texts[0] = QStringLiteral("1. Rang");
            for (int r = 1; r <= 7; ++r)
                e.texts[std::size_t(r)] = r <= std::min(zw + dw, 7) ? kHundred : QStringLiteral("-");
            e.designation = QStringLiteral("Vollsystem");
            out.push_back(e);
        }
    return out;
}

std::vector<ListEntry> fileEntries(int kind, const QString& folder, int mainGames, int games)
{
    std::vector<ListEntry> out;
    const QString ext = kindExtension(kind);
    for (const QString& file : platform::listMatchingFiles(folder + QStringLiteral("*") + ext)) {
        // Only the trailer is read: the last five records.
        QFile f(file);
        if (!platform::openFileAs(f, platform::FileKind::Tip))
            continue; // a file that cannot be read is left out
        const qint64 records = f.size() / 5;
        if (records < 6 || !f.seek((records - 5) * 5))
            continue;
        const QByteArray trailer = f.read(25);
        if (trailer.size() != 25)
            continue;
        const auto* t = reinterpret_cast<const unsigned char*>(trailer.constData());
        ListEntry e;
        e.kind = kind;
        e.folder = folder;
        e.twoWays = t[23];
        e.threeWays = t[24];
        if (e.twoWays + e.threeWays > mainGames)
            continue;
        // A tip file's records depend on how its rows are stored; its played rows are kept
        // in its settings, as the tip window and the tip overview count them.
        e.rows = kind == 0 ? INI_FUNC_nGetLong(QStringLiteral("ECKDATEN"), QStringLiteral("Tippreihen Rest"), 0, folder + platform::fileNameOf(file))
                           : records - 5;
        QString name = platform::fileNameOf(file);
        e.name = name.endsWith(ext, Qt::CaseInsensitive) ? name.left(name.size() - ext.size()) : name;
        e.banks = kind == 0 ? QString::number(games - e.twoWays - e.threeWays) : QStringLiteral("0");
        const QString path = folder + platform::fileNameOf(file);
        if (kind == 0) {
            const auto current = g_TIPP_sGarantieProRang;
            TIPPINI_Garantie_Einlesen(path);
            e.texts = g_TIPP_sGarantieProRang;
            g_TIPP_sGarantieProRang = current;
            e.designation = QStringLiteral("Tipp");
        } else {
            g_GARANTIE_nAnzWege = e.twoWays + e.threeWays;
            GARANTIE_Garantie_Daten_Einlesen(path);
            e.texts = g_GARANTIE_sProRang;
            const int author = t[0];
            const std::int32_t user = std::int32_t(std::uint32_t(t[1]) | std::uint32_t(t[2]) << 8
                                                   | std::uint32_t(t[3]) << 16 | std::uint32_t(t[4]) << 24);
            e.designation = kind == 4 ? (author <= 200 ? QStringLiteral("Eigensystem von User ") + QString::number(user)
                                                       : g_SYSTEM_sAutor[std::size_t(author)])
                                      : g_SYSTEM_sTippArt[std::size_t(kind)];
        }
        out.push_back(e);
    }
    return out;
}

} // namespace systems
