/*
 * Prepares a syndicate week for its members, from the tables to the published files. loadAdminWeek
 * joins the week's tips with their bookings into an AdminWeek, which the other steps take as input
 * and leave unchanged. The steps build on each other's files: writeMemberNotes changes the INI
 * files in the tip folder, copyTipFiles carries them into the week folder, and publishTipFiles
 * takes them from there to the publishing folder and the server. Calling them in another order
 * would pass on files without the current notes. Paths and the leader's code come from shared
 * globals.
 */
#include "syndicate/week_admin.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/numbers.h"
#include "fixtures/data_service.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "syndicate/member_folders.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "tipfiles/member_shares.h"

#include <QDir>

#include <algorithm>
#include <map>

namespace syndicate {

// Tips are read before bookings because each booking is attached to a tip already in the list.
// Year and week are compared untrimmed, so they must be passed exactly as the tables hold them. A
// damaged table yields no lines and therefore an empty result here, not an error.
AdminWeek loadAdminWeek(const QString& year, const QString& week)
{
    AdminWeek w;
    w.year = year;
    w.week = week;
    const TableFile tips = readTable(g_TG_sDateiTippDaten, Table::TipData);
    for (const QString& line : tips.lines) {
        const QStringList f = splitLine(line);
        if (f.size() < 6 || f[0] != year || f[1] != week || f[2].trimmed() == QStringLiteral("TGBO"))
            continue;
        WeekTg tg;
        tg.name = f[2];
        tg.fileName = f[0] + QLatin1Char('-') + f[1] + QLatin1Char('-') + f[2] + QLatin1Char('-') + f[3] + f[4].trimmed();
        w.tgs.push_back(tg);
        // Each matching line overwrites the flag, so the last tip of the week decides it.
        w.finished = f[5].trimmed() != QStringLiteral("*");
    }
    const TableFile bookings = readTable(g_TG_sDateiBuchungen, Table::Bookings);
    QStringList weekOrder; // members in the order of their first booking in the week
    for (const QString& line : bookings.lines) {
        const QStringList f = splitLine(line);
        if (f.size() < 6 || f[0] != year || f[1] != week)
            continue;
        // Rows are counted in hundredths: "2,4" becomes 240. Text that is no number counts as 0
        // and so also puts the member among the zero bookings, unless it is the leader.
        const qint64 rows = parseShare(f[5]).value_or(0);
        const QString kennung = f[2].trimmed();
        if (!weekOrder.contains(kennung))
            weekOrder << kennung;
        if (rows == 0 && kennung != g_TG_sLeiterKennung)
            w.zeroBookings << kennung;
        // Both names are compared with their padding, as the tables store them; trimming only one
        // side would break the match. A booking without a tip is reported and left out of the
        // sums.
        auto tg = std::find_if(w.tgs.begin(), w.tgs.end(), [&](const WeekTg& t) { return t.name == f[3]; });
        if (tg == w.tgs.end()) {
            w.disagreements << QStringLiteral("Buchung von %1 für %2: keine TG der Woche").arg(kennung, f[3].trimmed());
            continue;
        }
        auto m = std::find_if(tg->members.begin(), tg->members.end(), [&](const WeekMember& x) { return x.code == kennung; });
        // Several bookings of a member for the same tip are added up: 1200 and 240 give one entry
        // with 1440.
        if (m == tg->members.end())
            tg->members.push_back({kennung, rows, 0});
        else
            m->rows += rows;
    }
    for (WeekTg& tg : w.tgs) {
        // Done only after all bookings are summed, since a negative booking may cancel an earlier
        // one. It also guarantees that a tip with members has a positive total, which the division
        // below relies on.
        std::erase_if(tg.members, [](const WeekMember& m) { return m.rows <= 0; });
        // The order is that of the whole week, not of the single tip: a member who first booked
        // another tip earlier comes first here too, even if booked later for this one.
        std::stable_sort(tg.members.begin(), tg.members.end(), [&](const WeekMember& a, const WeekMember& b) {
            return weekOrder.indexOf(a.code) < weekOrder.indexOf(b.code);
        });
        tg.rows = 0;
        for (const WeekMember& m : tg.members)
            tg.rows += m.rows;
        // rows x 100 / all rows, to three decimals with halves up, in whole numbers
        for (WeekMember& m : tg.members)
            m.share = (m.rows * 200000 + tg.rows) / (2 * tg.rows);
        // The row count is read back from the file name. Year, week and three hyphens take 9 of
        // the 17 characters, which leaves 8 for the tip's name. A name ending in 120 stands for
        // 12000 hundredths; a remainder that is no number gives 0 and is reported if rows are
        // booked.
        const qint64 named = tg.fileName.mid(17).toLongLong() * 100;
        if (named != tg.rows)
            w.disagreements << QStringLiteral("%1: gebucht %2 Tippreihen").arg(tg.fileName, shareText(tg.rows));
    }
    return w;
}

// "_Kelvora-3\Programmierung\Tipps\" as a path of this system, with forward slashes.
QString adminTipFolderInDropbox()
{
    return QStringLiteral("_Kelvora-3/Programmierung/Tipps/") + safeFolderName(g_WETTART_sWettartKZ);
}

// Nothing is put between the two parts, so the global path has to end with a separator. The result
// ends with a slash, and callers append file names directly.
QString adminTipFolder() { return g_TG_sDropBoxPfad + adminTipFolderInDropbox() + QLatin1Char('/'); }

// Ends with a slash as well, and likewise needs a separator at the end of the global folder.
QString adminWeekFolder(const QString& year, const QString& week)
{
    return g_TG_sTGOrdner + QStringLiteral("_Marvento/") + year + QLatin1Char('-') + week + QStringLiteral("-KV3-TG/");
}

// Tells the codes of members with rows in the week whose folder cannot be found, each code once. A
// code absent from the member table counts as missing, so an unreadable table makes every such
// member appear here.
QStringList missingMemberFolders(const AdminWeek& week)
{
    std::map<QString, QString> folderOf;
    const QStringList lines = readTable(g_TG_sDateiMitspieler, Table::Members).lines;
    const QStringList names = memberFolderNames(lines);
    // Folder names are matched to members by position, so the lines must be passed to
    // memberFolderNames unfiltered and in the same order.
    for (qsizetype i = 0; i < lines.size(); ++i)
        folderOf[splitLine(lines[i]).value(0).trimmed()] = names[i];
    QStringList missing;
    for (const WeekTg& tg : week.tgs)
        for (const WeekMember& m : tg.members) {
            const auto it = folderOf.find(m.code);
            const QString folder = it == folderOf.end() ? QString() : platform::resolveInside(g_TG_sTGOrdner, it->second);
            if ((folder.isEmpty() || !platform::folderExists(folder)) && !missing.contains(m.code))
                missing << m.code;
        }
    return missing;
}

// Rows are rounded to whole ones for each member, halves to the even number: 250 becomes 2 and 350
// becomes 4. The printed counts therefore need not add up to the tip's total.
QString memberNotes(const WeekTg& tg)
{
    QString text = QStringLiteral("Kennung      Anteil an TG\r\n") + QString(25, QLatin1Char('-')) + QStringLiteral("\r\n");
    for (const WeekMember& m : tg.members)
        text += tipfiles::memberNoteLine(m.code, int(wholeRows(m.rows))) + QStringLiteral("\r\n");
    return text;
}

// Same rounding of the rows as in memberNotes, but without heading lines; the share passed on is
// the one computed from the unrounded rows.
QString memberShareNotes(const WeekTg& tg)
{
    QString text;
    for (const WeekMember& m : tg.members)
        text += tipfiles::memberShareLine(m.code, int(wholeRows(m.rows)), m.share) + QStringLiteral("\r\n");
    return text;
}

// Codes are checked tip by tip, directly before that tip is written, so a false result can follow
// tips that already have their notes. badCode must not be null, as it is set without a test.
bool writeMemberNotes(const AdminWeek& week, QStringList& skipped, QString* badCode)
{
    const QString folder = adminTipFolder();
    for (const WeekTg& tg : week.tgs) {
        for (const WeekMember& m : tg.members)
            if (m.code.size() != 8 || m.code.contains(QLatin1Char(' '))) {
                *badCode = m.code;
                return false;
            }
        const QString shortIni = folder + safeFolderName(tg.fileName.left(17)) + QStringLiteral(".INI");
        const QString ini = folder + safeFolderName(tg.fileName) + QStringLiteral(".INI");
        // Both INI files must exist, although only the one with the full name is written. When
        // both are absent, the short one is reported.
        if (!platform::fileExists(shortIni) || !platform::fileExists(ini)) {
            skipped << (platform::fileExists(shortIni) ? ini : shortIni);
            continue;
        }
        // An INI value takes up a single line, so the line breaks of the notes are stored as "//".
        INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Notizen MEGA"),
                      memberShareNotes(tg).replace(QStringLiteral("\r\n"), QStringLiteral("//")), ini);
        INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Notizen"),
                      memberNotes(tg).replace(QStringLiteral("\r\n"), QStringLiteral("//")), ini);
    }
    return true;
}

// Collects the tip rows of the week into three files. Unreadable sources are listed in `missing`
// and do not stop the run; the return value speaks only for the writing.
bool writeEgoFiles(const AdminWeek& week, QStringList& missing)
{
    QString all, kvtg, mega;
    const QString folder = adminTipFolder();
    for (std::size_t i = 0; i < week.tgs.size(); ++i) {
        const WeekTg& tg = week.tgs[i];
        if (tg.members.empty())
            continue;
        const QString source = folder + safeFolderName(tg.fileName) + QStringLiteral(".TXT");
        const platform::TextRead text = platform::readCp1252File(source);
        if (!text.ok()) {
            missing << source;
            continue;
        }
        // The position counts every tip of the week, including those skipped above, so a tip
        // without members does not move later ones into another file. Positions 11, 12 and those
        // from 14 on go into the complete file only.
        const int position = int(i) + 1;
        for (const QString& row : text.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            // A row "1020" becomes "1X2X11". The copy is needed because replace changes the string
            // in place.
            const QString line = QString(row).replace(QLatin1Char('0'), QLatin1Char('X')) + QStringLiteral("11\r\n");
            all += line;
            if (position <= 10)
                kvtg += line;
            if (position == 13)
                mega += line;
        }
    }
    const QString stem = adminWeekFolder(week.year, week.week) + week.year + QLatin1Char('-') + week.week;
    platform::createFolder(adminWeekFolder(week.year, week.week));
    // the three files belong together: all of them or none are replaced
    return platform::writeFilesTogether({{stem + QStringLiteral("-EGO-ALLE.TXT"), platform::toCp1252(all)},
                                         {stem + QStringLiteral("-EGO-KVTG.TXT"), platform::toCp1252(kvtg)},
                                         {stem + QStringLiteral("-EGO-MEGA.TXT"), platform::toCp1252(mega)}},
                                        platform::Durability::Flushed);
}

namespace {

// Copies a file over an existing one; false when the source is missing or the write failed.
bool copyOver(const QString& from, const QString& to)
{
    // The source is read completely before the target is touched, so an unreadable source leaves
    // the existing target as it was.
    const platform::FileRead bytes = platform::readFileAs(from, platform::FileKind::Any);
    return bytes.ok() && platform::writeFileAtomically(to, bytes.bytes);
}

const QString kTipExtensions[] = {QStringLiteral(".INI"), QStringLiteral(".TIPP"), QStringLiteral(".TXT")};

} // namespace

// Copies the files of each tip with members into the week folder, into the tip's own folder and
// into the collecting folder. A failed copy is noted by its source path and the remaining files
// are still tried.
void copyTipFiles(const AdminWeek& week, QStringList& missing)
{
    const QString t = adminTipFolder();
    const QString w = adminWeekFolder(week.year, week.week);
    // The ALLE folder is named after the week whose folder holds it, so that the distribution
    // finds it also when the previous week is chosen.
    const QString alle = w + week.year + QLatin1Char('-') + week.week + QStringLiteral("-KV3-TG-ALLE/");
    auto copy = [&](const QString& from, const QString& to) {
        if (!copyOver(from, to))
            missing << from;
    };
    for (const WeekTg& tg : week.tgs) {
        if (tg.members.empty())
            continue;
        const QString s = safeFolderName(tg.fileName.left(17));
        const QString f = safeFolderName(tg.fileName);
        const QString tgFolder = w + f + QLatin1Char('/');
        platform::createFolder(tgFolder);
        for (const QString& ext : kTipExtensions)
            copy(t + s + ext, w + s + ext);
        copy(t + f + QStringLiteral(".TIPP"), tgFolder + f + QStringLiteral(".TIPP"));
        copy(t + f + QStringLiteral(".INI"), tgFolder + f + QStringLiteral(".INI"));
        // The text file comes from the short name but is stored under the full one, unlike the two
        // copies before it.
        copy(t + s + QStringLiteral(".TXT"), tgFolder + f + QStringLiteral(".TXT"));
        platform::createFolder(alle);
        copy(t + f + QStringLiteral(".TIPP"), alle + f + QStringLiteral(".TIPP"));
        copy(t + f + QStringLiteral(".INI"), alle + f + QStringLiteral(".INI"));
    }
    const QString sel = week.year + QLatin1Char('-') + week.week;
    // The collecting folder is created only for a tip with members, but one left from an earlier
    // run also counts here.
    if (platform::folderExists(alle))
        for (const QString& ext : {QStringLiteral(".TIPP"), QStringLiteral(".INI"), QStringLiteral(".TXT")})
            copy(t + sel + QStringLiteral("-KV3-TG-ALLE") + ext, alle + sel + QStringLiteral("-KV3-TG-ALLE") + ext);
    for (const QString& special : {QStringLiteral("-KV3-TG-Q25"), QStringLiteral("-KV3-TG-Q36-Q57-Q67")})
        for (const QString& ext : kTipExtensions)
            if (platform::fileExists(t + sel + special + ext))
                copy(t + sel + special + ext, w + sel + special + ext);
}

// Sources come from the folder of the given week, while the target folder is named after the
// current week in the globals. Only files that reached the target folder are uploaded.
Publication publishTipFiles(const AdminWeek& week)
{
    const QString w = adminWeekFolder(week.year, week.week);
    const QString cur = g_TG_sAktJahr + QLatin1Char('-') + g_TG_sAktWoche;
    const QString p = g_TG_sTGOrdner + QStringLiteral("KV3-TG-Tipps/") + cur + QLatin1Char('/');
    Publication out;
    out.folder = p;
    platform::createFolder(p);
    QStringList published; // names in the publishing folder
    auto publish = [&](const QString& from, const QString& name) {
        // An absent source is no error, as not every tip has all its files; only a failed copy
        // enters notCopied.
        if (!platform::fileExists(from))
            return;
        if (copyOver(from, p + name))
            published << name;
        else
            out.notCopied << name + QStringLiteral(": nicht lesbar oder nicht zu schreiben");
    };
    for (const QString& ext : kTipExtensions)
        for (const WeekTg& tg : week.tgs) {
            const QString f = safeFolderName(tg.fileName);
            publish(w + f + QLatin1Char('/') + f + ext, f + ext);
        }
    for (const QString& special : {QStringLiteral("-KV3-TG-Q25"), QStringLiteral("-KV3-TG-Q36-Q57-Q67"), QStringLiteral("-KV3-TG-ALLE")})
        for (const QString& ext : kTipExtensions)
            publish(w + cur + special + ext, cur + special + ext);
    out.inFolder = int(published.size());
    // The members fetch the week's tips from the syndicate's server when one is set up.
    const QString section = QStringLiteral("KV3-TG-VEROEFFENTLICHUNG");
    out.server = !INI_FUNC_sGetString(section, QStringLiteral("Server"), QString(), g_MAIN_sProgrammIni).trimmed().isEmpty();
    if (!published.isEmpty() && out.server) {
        const QString remote = INI_FUNC_sGetString(section, QStringLiteral("Ordner"), QString(), g_MAIN_sProgrammIni).trimmed();
        // The connect's box names the first file it is made for.
        QString current = published.first();
        const fixtures::TransferView view{QStringLiteral("dlgUpload"), QStringLiteral("Tippdateien veröffentlichen"),
                                          [&](qint64 n) {
                                              return QStringLiteral("Übertrage ") + current + QStringLiteral(" auf den Server ...\r\n") +
                                                     fixtures::transferredAmount(n) + QStringLiteral(" gesendet");
                                          },
                                          QStringLiteral("Server der Tippgemeinschaft")};
        platform::FtpResult r;
        // Without a connection `ep` is empty and `r` keeps the reason. The loop still runs then,
        // so that every file is listed as not uploaded.
        const auto ep = fixtures::openServer(section, remote, view, r);
        for (const QString& name : published) {
            current = name;
            // A cancelled transfer leaves its result in `r`, which keeps all later files from
            // being tried. After another kind of failure the next file gets its own attempt.
            if (ep && r.stop != platform::FtpResult::Stop::Cancelled)
                r = fixtures::runTransfer(view, [&](const platform::FtpTransferLimits& limits) {
                    return platform::ftpUpload(*ep, p + name, remote, name, limits);
                });
            // With a connection the cause comes from the transfer; without one it is the
            // cancellation, a missing password when the status is empty, or else the status
            // itself.
            if (ep && r.ok)
                ++out.onServer;
            else
                out.notUploaded << name + QStringLiteral(": ") +
                                       (ep ? fixtures::transferCause(section, *ep, r, remote)
                                        : r.stop == platform::FtpResult::Stop::Cancelled ? QStringLiteral("Die Übertragung wurde abgebrochen.")
                                        : r.status.isEmpty() ? QStringLiteral("keine Verbindung (kein Passwort angegeben)")
                                                             : QStringLiteral("keine Verbindung (") + r.status + u')');
        }
    }
    return out;
}

// With a server, only uploaded files count as published: 6 in the folder and 4 on the server give
// one line for 4 and one for 2. Without a server all 6 count.
QString publicationSummary(const Publication& p)
{
    const int onlyLocal = p.server ? p.inFolder - p.onServer : 0;
    const int published = p.inFolder - onlyLocal;
    QStringList z;
    // The line also appears with 0 when there were no files at all, so the summary is not empty;
    // it is dropped only when every file missed the server.
    if (published > 0 || onlyLocal == 0)
        z << QString::number(published) + QStringLiteral(" Tippdateien wurden veröffentlicht");
    // Not "veröffentlicht" for files the server did not get: they lie in the folder only.
    if (onlyLocal > 0)
        z << QString::number(onlyLocal) + QStringLiteral(" Tippdateien wurden nur in den Ordner ") + platform::displayPath(p.folder) +
                 QStringLiteral(" gelegt; der Server hat sie nicht erhalten");
    return z.join(QStringLiteral("\r\n"));
}

} // namespace syndicate
