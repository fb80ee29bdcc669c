/*
 * Passes a week's syndicate files from the desktop to the week's folders and on to the members'
 * folders, and later sorts those by quarter. moveDesktopOutputs has to run before
 * distributeFolders, which copies what the week's folder holds at that time. Member folders are
 * found by pairing the member table with the folder names derived from it, and inSyndicate checks
 * each name before a path is built on it. A failed copy or move of one item does not stop the
 * rest; it is missing from the returned count or listed in problems.
 */
#include "syndicate/member_distribution.h"

#include "core/main_state.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "syndicate/member_folders.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace syndicate {

namespace {

// Copies the files of a folder and, below it, of its sub-folders, overwriting; false when any
// copy failed.
bool copyFolderContents(const QString& from, const QString& to)
{
    // Created up front, so an empty source folder also gets its counterpart.
    platform::createFolder(to);
    bool ok = true;
    for (const QString& name : platform::listEntries(from, QStringLiteral("*"), platform::EntryKind::Files)) {
        const platform::FileRead bytes = platform::readFileAs(from + QLatin1Char('/') + name, platform::FileKind::Any);
        // ok stands last in the chain so that each file is still tried after an earlier failure;
        // in front, the first failure would short-circuit the remaining copies. The folder loop
        // below keeps the same order.
        ok = bytes.ok() && platform::writeFileAtomically(to + QLatin1Char('/') + name, bytes.bytes) && ok;
    }
    for (const QString& name : platform::listEntries(from, QStringLiteral("*"), platform::EntryKind::Folders))
        ok = copyFolderContents(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name) && ok;
    return ok;
}

struct MemberFolder {
    QString code, name; // name made safe
};

std::vector<MemberFolder> memberFolders()
{
    std::vector<MemberFolder> out;
    const QStringList lines = readTable(g_TG_sDateiMitspieler, Table::Members).lines;
    const QStringList names = memberFolderNames(lines);
    // Lines and names are paired by position, so memberFolderNames must return one name for each
    // line, in the same order.
    for (qsizetype i = 0; i < lines.size(); ++i)
        out.push_back({splitLine(lines[i]).value(0).trimmed(), names[i]});
    return out;
}

// A folder directly below the syndicate folder; empty for a name that would leave it.
QString inSyndicate(const QString& name) { return platform::resolveInside(g_TG_sTGOrdner, name); }

} // namespace

QString allFolderName(const QString& year, const QString& week)
{
    return year + QLatin1Char('-') + week + QStringLiteral("-KV3-TG-ALLE");
}

int moveDesktopOutputs(const AdminWeek& week, const QString& suffix)
{
    int n = 0;
    // File names are appended to this path without a separator, so it has to end in one; the same
    // holds for the desktop path below.
    const QString w = adminWeekFolder(week.year, week.week);
    for (const WeekTg& tg : week.tgs) {
        const QString f = safeFolderName(tg.fileName);
        const QString from = g_TG_sDesktopAufPC + f + suffix;
        // A TG without a readable desktop file is passed over: it gets no folder here and is not
        // counted.
        const platform::FileRead bytes = platform::readFileAs(from, platform::FileKind::Any);
        if (!bytes.ok())
            continue;
        platform::createFolder(w + f);
        // the desktop file goes only once its copy is on the disk
        if (platform::writeFileAtomically(w + f + QLatin1Char('/') + f + suffix, bytes.bytes, platform::Durability::Flushed)
            && platform::removeFile(from))
            ++n;
    }
    return n;
}

void distributeFolders(const AdminWeek& week, QStringList& problems)
{
    const QString w = adminWeekFolder(week.year, week.week);
    const std::vector<MemberFolder> members = memberFolders();
    for (const WeekTg& tg : week.tgs) {
        const QString f = safeFolderName(tg.fileName);
        for (const WeekMember& m : tg.members) {
            const auto it = std::find_if(members.begin(), members.end(), [&](const MemberFolder& x) { return x.code == m.code; });
            // A code that is not in the member table, or the one folder name excluded here, is
            // passed over without an entry in problems.
            if (it == members.end() || it->name == QStringLiteral("_Marvento"))
                continue;
            const QString target = inSyndicate(it->name);
            // The empty test must come first: an empty target joined with "/" would name a folder
            // at the root of the file system.
            if (target.isEmpty() || !copyFolderContents(w + f, target + QLatin1Char('/') + f))
                problems << it->name + QLatin1Char('/') + f;
        }
    }
    // The ALLE folder is the selected week's, beside its TG folders.
    const QString alle = allFolderName(week.year, week.week);
    // Without this exit the list of wanted files would be empty, and the clean-up below would
    // delete every file in the members' copies.
    if (!platform::folderExists(w + alle)) {
        problems << w + alle;
        return;
    }
    static const QStringList left = {QStringLiteral("_Diverse_Spieler"), QStringLiteral("_Marvento"),
                                     QStringLiteral("_Ehemalige Mitspieler")};
    // Goes by the folders on the disk and not by the member table, so a folder without a member
    // line also receives the copy.
    for (const QString& entry : platform::listEntries(g_TG_sTGOrdner, QStringLiteral("*"), platform::EntryKind::Folders)) {
        if (left.contains(entry))
            continue;
        const QString target = inSyndicate(entry);
        if (target.isEmpty())
            continue;
        const QString copy = target + QLatin1Char('/') + alle;
        // The copy is brought up to date file by file: what the week's folder no longer holds
        // goes, one listed file at a time, never a folder with its contents.
        const QStringList wanted = platform::listEntries(w + alle, QStringLiteral("*"), platform::EntryKind::Files);
        // Only files directly in the copy are compared; its sub-folders keep what they hold.
        // Removing comes before copying, so nothing just written can be deleted.
        for (const QString& old : platform::listEntries(copy, QStringLiteral("*"), platform::EntryKind::Files))
            if (!wanted.contains(old))
                platform::removeFile(copy + QLatin1Char('/') + old);
        if (!copyFolderContents(w + alle, copy))
            problems << entry + QLatin1Char('/') + alle;
    }
}

int copyInfoSheet()
{
    // The sheet is read once and written for each member; if it cannot be read, no member folder
    // is touched and the count is 0.
    const platform::FileRead bytes = platform::readFileAs(g_TG_sDropBoxPfad + QStringLiteral("KV3-TOTO-TG-INFO9.pdf"), platform::FileKind::Any);
    if (!bytes.ok())
        return 0;
    int n = 0;
    for (const MemberFolder& m : memberFolders()) {
        const QString p = inSyndicate(m.name);
        // A missing member folder is not created here; only the documents folder below an existing
        // one is.
        if (p.isEmpty() || !platform::folderExists(p))
            continue;
        const QString docs = p + QStringLiteral("/Dokumente_") + m.name;
        platform::createFolder(docs);
        if (platform::writeFileAtomically(docs + QStringLiteral("/KV3-TOTO-TG-INFO9.pdf"), bytes.bytes))
            ++n;
    }
    return n;
}

void cleanUpMemberFolders(const QString& tag, QStringList& problems)
{
    // Only the year of the tag selects week folders; its quarter matters for the name of the
    // statement PDF alone.
    const QString year = tag.left(4);
    const int currentQuarter = quarterOfWeek(g_TG_sAktWoche.toInt());
    for (const MemberFolder& m : memberFolders()) {
        const QString p = inSyndicate(m.name);
        if (p.isEmpty() || !platform::folderExists(p))
            continue;
        const QString docs = p + QStringLiteral("/Dokumente_") + m.name;
        const QString pdf = tag + QStringLiteral("-KV3-TG-Abrechnung-") + m.name + QStringLiteral(".pdf");
        if (platform::fileExists(p + QLatin1Char('/') + pdf)) {
            platform::createFolder(docs);
            // QFile::rename does not overwrite, so an earlier copy has to go first. This runs only
            // when a new PDF is there to replace it.
            platform::removeFile(docs + QLatin1Char('/') + pdf);
            if (!QFile::rename(platform::resolvePath(p + QLatin1Char('/') + pdf), platform::resolvePath(docs) + QLatin1Char('/') + pdf))
                problems << p + QLatin1Char('/') + pdf;
        }
        platform::removeFile(docs + QStringLiteral("/KV3-TOTO-TG-INFO8.pdf"));
        for (const QString& name : platform::listEntries(p, QStringLiteral("*"), platform::EntryKind::Folders)) {
            if (name.left(4) != year)
                continue;
            bool isWeek = false;
            // Characters 5 and 6 must be a week number: "2021-05-KV3-TG-ALLE" gives 5, while a
            // name starting "2021-Q1" fails the conversion and stays where it is.
            const int week = name.mid(5, 2).toInt(&isWeek);
            if (!isWeek || week < 1 || week > 53)
                continue;
            const int quarter = quarterOfWeek(week);
            // the running quarter's folders stay where the members look for them
            if (year == g_TG_sAktJahr && quarter == currentQuarter)
                continue;
            // The name does not begin with the year, so the year test above never picks a quarter
            // folder to be moved into another one.
            const QString quarterFolder = p + QStringLiteral("/TG-Tipps-") + year + QStringLiteral("-Q") + QString::number(quarter);
            platform::createFolder(quarterFolder);
            const QString to = platform::resolvePath(quarterFolder) + QLatin1Char('/') + name;
            // A week folder already present in the quarter folder is neither merged nor replaced;
            // the new one stays in place and is reported.
            if (QFileInfo::exists(to) || !QDir().rename(platform::resolvePath(p + QLatin1Char('/') + name), to))
                problems << p + QLatin1Char('/') + name;
        }
    }
}

} // namespace syndicate
