#pragma once
// The week of the weekly administration: the week's syndicate tips, their members with rows and
// shares, and the jobs on the tip files (member notes, EGO text files).
#include <QString>
#include <QStringList>

#include <vector>

namespace syndicate {

struct WeekMember {
    QString code;
    qint64 rows = 0;  // hundredths of a row
    qint64 share = 0; // thousandths of a percent
};

struct WeekTg {
    QString name;     // TG-Name as stored
    QString fileName; // "2021-09-Q25A-13DW720"
    std::vector<WeekMember> members; // in order of their first booking in the week
    qint64 rows = 0; // hundredths
};

struct AdminWeek {
    QString year, week;
    std::vector<WeekTg> tgs;
    bool finished = false;
    // Bookings of no TG of the week, and TGs whose bookings do not add up to their rows: the
    // jobs refuse a week that disagrees with itself.
    QStringList disagreements;
    QStringList zeroBookings; // Kennungen booked with 0 rows (the leader's own excepted)
};

// The week's TGs and members from the tip-data and bookings tables.
AdminWeek loadAdminWeek(const QString& year, const QString& week);
// The folder of the syndicate's tip files and the leader's week folder.
QString adminTipFolder();
// The same folder inside the Dropbox folder ("_Kelvora-3/Programmierung/Tipps/DE13").
QString adminTipFolderInDropbox();
QString adminWeekFolder(const QString& year, const QString& week);
// The members of the week whose own folder is missing.
QStringList missingMemberFolders(const AdminWeek& week);

// "Notizen" and "Notizen MEGA" of one TG, lines ending in CR LF.
QString memberNotes(const WeekTg& tg);
QString memberShareNotes(const WeekTg& tg);
// Writes the notes into every TG's tip; false when a Kennung is not eight characters (the job
// stops there). `skipped` collects the TGs whose tip files are missing.
bool writeMemberNotes(const AdminWeek& week, QStringList& skipped, QString* badCode);
// The three EGO files of the week; `missing` collects TGs without their text file.
bool writeEgoFiles(const AdminWeek& week, QStringList& missing);

// Copies the TGs' tip files into the week folder, their TG folders and the ALLE folder, and the
// special tips of the week; `missing` collects sources that are not there.
void copyTipFiles(const AdminWeek& week, QStringList& missing);
// Publishes the week's tip files into the publishing folder of the current week and, when a
// server is set up ([KV3-TG-VEROEFFENTLICHUNG]), uploads them there.
struct Publication {
    QString folder;        // the publishing folder
    int inFolder = 0;      // files put into it
    QStringList notCopied; // "<file>: <cause>" of the files that could not be put into it
    bool server = false;   // a server is set up
    int onServer = 0;      // files the server holds whole
    QStringList notUploaded; // "<file>: <cause>" of the files the server did not get
};
Publication publishTipFiles(const AdminWeek& week);
// What a publication did, in one line for the user: "veröffentlicht" only for files that
// reached every place they were meant for.
QString publicationSummary(const Publication& p);

} // namespace syndicate
