// Generates the standard and pro system libraries that come with the program: the
// packages data/StandardSysteme/STANDARDSYSTEME.DAT and data/ProfiSysteme/PROFISYSTEME.dat
// and the row counts of data/INI/SysInfoTab.ini. Run by scripts/make-system-libraries.
#include "core/startup_tables.h"
#include "platform/file_io.h"
#include "systems/cover_search.h"
#include "systems/system_library.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Puts the row counts of the shipped systems into the fixed-width records of the
// system information table (planes 1..3 standard ranks 2..4, 5..7 pro ranks 2..4; no
// rank-5 systems are shipped, so planes 4 and 8 are 0).
QByteArray updatedSysInfo(QByteArray bytes, const QString& standard, const QString& pro)
{
    constexpr int kRecord = 80;
    static constexpr struct { int offset, width, plane; } kFields[] = {
        {14, 7, 1}, {21, 6, 2}, {27, 5, 3}, {32, 4, 4}, {39, 7, 5}, {46, 6, 6}, {52, 5, 7}, {57, 4, 8}};
    // A shorter rest at the end of the table is left as it is.
    for (qsizetype r = 0; r + kRecord <= bytes.size(); r += kRecord) {
        const int zw = bytes.mid(r, 2).trimmed().toInt();
        const int dw = bytes.mid(r + 2, 3).trimmed().toInt();
        for (const auto& f : kFields) {
            // The plane gives rank and library: plane 6 is (6 - 1) % 4 + 2 = rank 3, and being
            // above 4 it is looked up among the pro systems.
            const int rank = (f.plane - 1) % 4 + 2;
            const QString folder = f.plane <= 4 ? standard : pro;
            const char letter = f.plane <= 4 ? 'S' : 'P';
            const QString file = folder + QLatin1Char('/') + systems::librarySystemName(letter, rank, zw, dw) + QStringLiteral(".SYSTEM");
            // Five bytes count as one row, and five rows' worth is taken off: a file of 60 bytes
            // gives 12 - 5 = 7. A system without a file counts 0, which also fills the rank-5
            // fields.
            const qint64 rows = QFile::exists(file) ? QFile(file).size() / 5 - 5 : 0;
            // The padding keeps each field at its width, so later offsets stay right; a count must
            // fit its field, as rightJustified does not shorten a longer one.
            bytes.replace(r + f.offset, f.width, QByteArray::number(rows).rightJustified(f.width, ' '));
        }
    }
    return bytes;
}

} // namespace

// Searches the covers, writes the systems as single files into a temporary folder, and packs that
// folder into the two packages. The row counts are read from the sizes of those same files, so
// table and packages come from one run.
int main(int argc, char** argv)
{
    // Must be set before QApplication is built, which picks its platform then; so no desktop is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s <data folder> [max ways]\n", argv[0]);
        return 2;
    }
    const QString data = QDir(args[1]).absolutePath();
    const int maxWays = args.size() > 2 ? args[2].toInt() : 13;
    fillVocabularyTables();

    QElapsedTimer clock;
    clock.start();
    const systems::CoverLibrary lib = systems::buildCoverLibrary(maxWays, 32767, systems::kLibraryEffort);
    const double searched = clock.elapsed() / 1000.0;

    // Deleted with its contents when main returns, so packing, counting and the printed table all
    // have to happen before that.
    QTemporaryDir tmp;
    const QString standard = tmp.path() + QStringLiteral("/StandardSysteme");
    const QString pro = tmp.path() + QStringLiteral("/ProfiSysteme");
    QDir().mkpath(standard);
    QDir().mkpath(pro);
    QString error;
    if (!systems::writeSystemLibraries(lib, standard + QLatin1Char('\\'), pro + QLatin1Char('\\'), error)) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(error));
        return 1;
    }
    QDir().mkpath(data + QStringLiteral("/StandardSysteme"));
    QDir().mkpath(data + QStringLiteral("/ProfiSysteme"));
    const QString sysInfo = data + QStringLiteral("/INI/SysInfoTab.ini");
    const auto info = platform::readWholeFile(sysInfo);
    // The table is read first, so an unreadable one ends the run before a package is replaced.
    // Each write is atomic by itself only: when a later one fails, the earlier ones stay.
    if (!info || !platform::writeFileAtomically(data + QStringLiteral("/StandardSysteme/STANDARDSYSTEME.DAT"), systems::packFolder(standard))
        || !platform::writeFileAtomically(data + QStringLiteral("/ProfiSysteme/PROFISYSTEME.dat"), systems::packFolder(pro))
        || !platform::writeFileAtomically(sysInfo, updatedSysInfo(*info, standard, pro))) {
        std::fprintf(stderr, "failed: the packages could not be written to %s\n", qPrintable(data));
        return 1;
    }

    // Rows per mix and rank, for the notes.
    for (int radius = 1; radius <= 3; ++radius) {
        std::printf("rank %d (rows by two-ways 0..W)\n", radius + 1);
        for (int W = 1; W <= maxWays; ++W) {
            std::printf("W=%2d:", W);
            // b two-ways leave W - b for the other kind, so W=3 prints four columns, from 0 and 3
            // to 3 and 0.
            for (int b = 0; b <= W; ++b) {
                const QString f = standard + QLatin1Char('/') + systems::librarySystemName('S', radius + 1, b, W - b) + QStringLiteral(".SYSTEM");
                std::printf(" %6lld", QFile::exists(f) ? (long long)(QFile(f).size() / 5 - 5) : 0LL);
            }
            std::printf("\n");
        }
    }
    std::printf("search %.1f s, total %.1f s\n", searched, clock.elapsed() / 1000.0);
    return 0;
}
