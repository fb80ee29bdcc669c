/*
 * Works out the name a stored tip gets for the next week or number, then moves or copies its files
 * to that name. rolloverOf only computes: its result carries the new name, the copy flag and the
 * text pairs that copySettings swaps in the settings file. rollTip checks both names, writes the
 * new settings and guarantee files and puts the rows file in place last; a failure before that
 * step leaves the old set where it was.
 */
#include "tipfiles/week_rollover.h"
#include "core/typed_names.h"

#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/shell.h"
#include "tipfiles/tip_file_set.h"

#include <QDate>
#include <QFile>

namespace tipfiles {

namespace {

QString twoDigits(int v)
{
    return (QStringLiteral("00") + QString::number(v)).right(2);
}

bool isNumber(const QString& s)
{
    bool ok = false;
    s.toInt(&ok);
    return ok && !s.isEmpty();
}

// The number of ISO weeks of a year: 53 when 28 December falls in week 53.
int weeksOf(int year)
{
    // 28 December always lies in the last ISO week, so its week number is the count of weeks: 53
    // for 2020, 52 for 2024.
    return QDate(year, 12, 28).weekNumber();
}

QString withEnding(const QString& path, const QString& ending)
{
    return setStem(path) + ending;
}

// The settings file of `from` written as that of `to`, every line with the replacements.
bool copySettings(const QString& from, const QString& to, const Rollover& r)
{
    const QString src = withEnding(from, QStringLiteral(".INI"));
    // A tip without a settings file can still be rolled; a file that exists but cannot be read or
    // written stops it.
    if (!platform::fileExists(src))
        return true;
    const platform::TextRead text = platform::readCp1252File(src);
    if (!text.ok())
        return false;
    QStringList lines = text.text.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        line.replace(r.from1, r.to1, Qt::CaseInsensitive);
        // The template form leaves the second pair empty, and replacing an empty string would
        // insert text between the characters.
        if (!r.from2.isEmpty())
            line.replace(r.from2, r.to2, Qt::CaseInsensitive);
    }
    return platform::writeCp1252File(withEnding(to, QStringLiteral(".INI")), lines.join(QStringLiteral("\r\n")),
                                     platform::Durability::Flushed);
}

bool copyFile(const QString& from, const QString& to)
{
    const platform::FileRead bytes = platform::readFileAs(from, platform::FileKind::Any);
    return bytes.ok() && platform::writeFileAtomically(to, bytes.bytes, platform::Durability::Flushed);
}

} // namespace

Rollover rolloverOf(const QString& sName, const QString& sWettartKZ)
{
    Rollover r;
    const QString name = core::storedName(sName);
    // Tested before the week form because a name can fit both: "2024-05-XX07" becomes
    // "2024-05-YV08" as a copy, and its week stays.
    if (name.mid(8, 2) == QLatin1String("XX") && isNumber(name.mid(10, 2))) {
        const QString oldPart = name.mid(8, 4);
        const QString newPart = QStringLiteral("YV") + twoDigits(name.mid(10, 2).toInt() + 1);
        r.newName = name.left(8) + newPart + name.mid(12);
        r.copy = true;
        r.from1 = oldPart;
        r.to1 = newPart;
        return r;
    }
    if (name.size() < 7 || !isNumber(name.left(4)) || name.at(4) != u'-' || !isNumber(name.mid(5, 2)))
        return r;
    const int year = name.left(4).toInt();
    const int week = name.mid(5, 2).toInt();
    // Week 52 of 2024 leads to 2025-01, but week 52 of 2020 leads to 2020-53, and that one to
    // 2021-01.
    int newYear = year, newWeek = week + 1;
    // A year of 53 weeks has its week 53 before the turn of the year.
    if (week >= 53 || (week == 52 && weeksOf(year) == 52)) {
        newYear = year + 1;
        newWeek = 1;
    }
    const QString oldWeek = twoDigits(week), nextWeek = twoDigits(newWeek);
    r.newName = QString::number(newYear) + u'-' + nextWeek + name.mid(7);
    r.from1 = QStringLiteral("KELVORAIII-") + oldWeek;
    r.to1 = QStringLiteral("KELVORAIII-") + nextWeek;
    r.from2 = sWettartKZ.toUpper() + u'\\' + QString::number(year) + u'-' + oldWeek;
    r.to2 = sWettartKZ.toUpper() + u'\\' + QString::number(newYear) + u'-' + nextWeek;
    return r;
}

QString rollTip(const QString& sOrdner, const QString& sName, const QString& sWettartKZ)
{
    const Rollover r = rolloverOf(sName, sWettartKZ);
    // A listed name never holds a folder; anything else is no tip of this folder.
    if (r.newName.isEmpty() || sName.contains(u'/') || sName.contains(u'\\'))
        return {};
    const QString from = sOrdner + core::storedName(sName);
    const QString to = sOrdner + r.newName;
    // At the target only the rows file is tested, so settings left by a broken-off attempt do not
    // block the next one.
    if (platform::fileExists(to) || !platform::fileExists(from))
        return {};
    settlePendingSave(from);
    const QString garFrom = withEnding(from, QStringLiteral(".GAR")), garTo = withEnding(to, QStringLiteral(".GAR"));
    // The new set is complete before the old one goes: settings and guarantee first, the
    // rows file (which makes the tip visible) last.
    if (!copySettings(from, to, r))
        return {};
    if (platform::fileExists(garFrom) && !copyFile(garFrom, garTo))
        return {};
    if (r.copy)
        return copyFile(from, to) ? r.newName : QString();
    const QString target = platform::resolveInside(sOrdner, r.newName);
    // QFile::rename does not overwrite, so a target that has appeared since the check above ends
    // the roll-over with the old files still in place.
    if (target.isEmpty() || !QFile::rename(platform::resolvePath(from), target))
        return {};
    // Reached only after the rename succeeded; settings and guarantee, where the tip had them,
    // exist under the new name by now, while the .TXT is removed without a copy.
    platform::removeFile(withEnding(from, QStringLiteral(".INI")));
    platform::removeFile(withEnding(from, QStringLiteral(".GAR")));
    platform::removeFile(withEnding(from, QStringLiteral(".TXT")));
    return r.newName;
}

} // namespace tipfiles
