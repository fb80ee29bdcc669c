#include "bettypes/packages.h"

#include "bettypes/base_files.h"

#include "core/main_state.h"
#include "core/message_box.h"
#include "core/program_exit.h"
#include "core/progress_display.h"
#include "core/read_failure.h"
#include "platform/clock.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "platform/random.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <cstring>
#include <unistd.h>
#include <utility>
#include <vector>
#include <zip.h>

namespace bettypes {

namespace {

struct PackageEntry {
    QString sZiel;      // resolved path inside the target folder
    QByteArray content;
    bool logOrdner = false;
};

QString notAllowedMessage(const QString& sPaket, const QString& sName)
{
    return QStringLiteral("Das Paket ") + platform::fileNameOf(sPaket) + QStringLiteral(" enthält den Eintrag '") + sName +
           QStringLiteral("', der außerhalb des Zielordners liegen würde.\r\nDas Paket wird nicht installiert.");
}

QString damagedMessage(const QString& sPaket)
{
    return QStringLiteral("Das Paket ") + platform::fileNameOf(sPaket) +
           QStringLiteral(" ist beschädigt: seine Längenangaben passen nicht zur Datei.\r\nDas Paket wird nicht installiert.");
}

// Writes the checked entries as one set: a failure at any point leaves every file of the
// target folder as it was (only folders of the package may have been created).
QString writeEntries(const QString& sPaket, const QString& sZielordner, const std::vector<PackageEntry>& entries,
                     std::vector<std::pair<QString, QByteArray>> dateien = {})
{
    const auto fehler = [&sPaket](const QString& sDatei) {
        return QStringLiteral("Die Datei ") + sDatei + QStringLiteral(" aus dem Paket ") + platform::fileNameOf(sPaket) +
               QStringLiteral(" konnte nicht geschrieben werden.\r\nDas Paket wurde nicht installiert.");
    };
    platform::createFolder(sZielordner);
    for (const PackageEntry& e : entries) {
        const QString sOrdner = e.logOrdner ? e.sZiel : QFileInfo(e.sZiel).absolutePath();
        if (!platform::createFolder(sOrdner))
            return fehler(e.sZiel);
        if (!e.logOrdner)
            dateien.emplace_back(e.sZiel, e.content);
    }
    if (!platform::writeFilesTogether(dateien, platform::Durability::Flushed))
        return QStringLiteral("Die Dateien des Pakets ") + platform::fileNameOf(sPaket) + QStringLiteral(" konnten nicht nach ") +
               sZielordner + QStringLiteral(" geschrieben werden.\r\nDas Paket wurde nicht installiert.");
    return QString();
}

// Limits of a zip package: far above the libraries the program installs, far below what
// would fill the disk or the memory.
constexpr zip_uint64_t kZipMaxDatei = 64ull << 20;
constexpr zip_uint64_t kZipMaxGesamt = 512ull << 20;
constexpr zip_int64_t kZipMaxEintraege = 200000;
constexpr zip_uint64_t kZipVerhaeltnisAb = 1ull << 20;
constexpr zip_uint64_t kZipMaxVerhaeltnis = 100;

struct ZipEntry {
    zip_uint64_t index = 0;
    QString sZiel;
    zip_uint64_t size = 0;
    bool logOrdner = false;
};

QString tooLargeMessage(const QString& sPaket)
{
    return QStringLiteral("Das Paket ") + platform::fileNameOf(sPaket) +
           QStringLiteral(" ist zu groß: eine Datei darf ausgepackt höchstens 64 MB, alle zusammen höchstens 512 MB groß sein,"
                          " und keine darf mehr als hundertfach gepackt sein.\r\nDas Paket wird nicht installiert.");
}

// Reads one entry in pieces into `w` (or only checks it without `w`); never more than the
// size the archive states, and exactly that much.
QString readZipEntry(zip_t* za, const QString& sArchiv, const ZipEntry& e, const platform::PieceSink* put)
{
    zip_file_t* f = zip_fopen_index(za, e.index, 0);
    if (!f)
        return damagedMessage(sArchiv);
    std::vector<char> puffer(65536);
    zip_uint64_t nGelesen = 0;
    zip_int64_t gelesen;
    while ((gelesen = zip_fread(f, puffer.data(), puffer.size())) > 0) {
        nGelesen += zip_uint64_t(gelesen);
        if (nGelesen > e.size)
            break;
        if (put && !(*put)(puffer.data(), qsizetype(gelesen))) {
            zip_fclose(f);
            return QStringLiteral("Die Datei ") + e.sZiel + QStringLiteral(" aus dem Paket ") + platform::fileNameOf(sArchiv) +
                   QStringLiteral(" konnte nicht geschrieben werden.");
        }
    }
    zip_fclose(f);
    if (gelesen < 0 || nGelesen != e.size)
        return damagedMessage(sArchiv);
    return QString();
}

template <typename T>
bool readValue(const QByteArray& b, qsizetype& pos, T& value)
{
    if (pos < 0 || b.size() - pos < qsizetype(sizeof(T)))
        return false;
    std::memcpy(&value, b.constData() + pos, sizeof(T)); // the platform is little-endian like the format
    pos += sizeof(T);
    return true;
}

} // namespace

namespace {

// The entries of a package's bytes, each with its place inside the target folder. Empty
// result: read; otherwise the German reason (`sPaket` names the package in it).
QString readDatEntries(const QByteArray& b, const QString& sPaket, const QString& sZielordner, std::vector<PackageEntry>& entries)
{
    qsizetype pos = 0;
    qint32 nAnzahl = 0;
    if (!readValue(b, pos, nAnzahl) || nAnzahl < 0)
        return damagedMessage(sPaket);
    for (qint32 i = 0; i < nAnzahl; ++i) {
        qint16 iNameLaenge = 0;
        qint32 nInhaltLaenge = 0;
        if (!readValue(b, pos, iNameLaenge) || iNameLaenge <= 0 || b.size() - pos < iNameLaenge)
            return damagedMessage(sPaket);
        const QString sName = platform::fromCp1252(b.mid(pos, iNameLaenge));
        pos += iNameLaenge;
        if (!readValue(b, pos, nInhaltLaenge) || nInhaltLaenge < 0 || b.size() - pos < nInhaltLaenge)
            return damagedMessage(sPaket);
        PackageEntry e;
        e.sZiel = platform::resolveInside(sZielordner, sName);
        if (e.sZiel.isEmpty() || sName.contains(QChar(0)))
            return notAllowedMessage(sPaket, sName);
        e.content = b.mid(pos, nInhaltLaenge);
        pos += nInhaltLaenge;
        entries.push_back(std::move(e));
    }
    return QString();
}

// The entries of the package file, as readDatEntries gives them.
QString readPackage(const QString& sPaket, const QString& sZielordner, std::vector<PackageEntry>& entries)
{
    const platform::FileRead daten = platform::readFileAs(sPaket, platform::FileKind::Package);
    if (!daten.ok())
        return QStringLiteral("Das Paket ") + platform::displayPath(daten.localPath) + QStringLiteral("\r\n") + core::readFailureCause(daten);
    return readDatEntries(daten.bytes, sPaket, sZielordner, entries);
}

// The rule of every installation: when a file of the package (or archive) lies in its place,
// the package was unpacked there, and a file of it that is missing was deleted by the player.
template <class Entry>
bool anyUnpacked(const std::vector<Entry>& entries)
{
    return std::any_of(entries.cbegin(), entries.cend(), [](const Entry& e) { return !e.logOrdner && platform::fileExists(e.sZiel); });
}

} // namespace

namespace {

// The files a package holds, relative to the target folder, for the player to read.
QStringList relativeNames(const QString& sZielordner, const std::vector<QString>& paths)
{
    const QString root = platform::resolvePath(sZielordner);
    QStringList names;
    for (const QString& p : paths)
        names << QDir(root).relativeFilePath(p);
    return names;
}

QString installDat(const QString& sPaket, const QString& sZielordner, QStringList* added)
{
    std::vector<PackageEntry> entries;
    const QString sMeldung = readPackage(sPaket, sZielordner, entries);
    if (!sMeldung.isEmpty() || anyUnpacked(entries))
        return sMeldung;
    const QString sFehler = writeEntries(sPaket, sZielordner, entries);
    if (sFehler.isEmpty() && added) {
        std::vector<QString> paths;
        for (const PackageEntry& e : entries)
            if (!e.logOrdner)
                paths.push_back(e.sZiel);
        *added = relativeNames(sZielordner, paths);
    }
    return sFehler;
}

QString installZip(const QString& sArchiv, const QString& sZielordner, const QString& sPasswort, QStringList* added)
{
    int iFehler = 0;
    // Opened through the read door: a pipe or a device in its place never holds up the start.
    const int fd = platform::openLocalFileAs(platform::resolvePath(sArchiv), platform::FileKind::Package);
    zip_t* za = fd >= 0 ? zip_fdopen(fd, ZIP_RDONLY, &iFehler) : nullptr;
    if (!za) {
        if (fd >= 0)
            ::close(fd); // still ours when libzip refused it
        return QStringLiteral("Das Archiv ") + platform::fileNameOf(sArchiv) + QStringLiteral(" konnte nicht geöffnet werden.");
    }
    if (!sPasswort.isEmpty())
        zip_set_default_password(za, sPasswort.toUtf8().constData());
    // Names and sizes first, from the archive's directory: nothing is unpacked from an
    // archive with an entry outside the folder or beyond the limits.
    std::vector<ZipEntry> entries;
    QString sMeldung;
    zip_uint64_t nGesamt = 0;
    const zip_int64_t n = zip_get_num_entries(za, 0);
    if (n > kZipMaxEintraege)
        sMeldung = tooLargeMessage(sArchiv);
    for (zip_int64_t i = 0; i < n && sMeldung.isEmpty(); ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            sMeldung = damagedMessage(sArchiv);
            break;
        }
        const QString sName = QString::fromUtf8(st.name);
        ZipEntry e;
        e.index = zip_uint64_t(i);
        e.logOrdner = sName.endsWith(QLatin1Char('/'));
        e.sZiel = platform::resolveInside(sZielordner, e.logOrdner ? sName.chopped(1) : sName);
        if (e.sZiel.isEmpty()) {
            sMeldung = notAllowedMessage(sArchiv, sName);
            break;
        }
        if (!e.logOrdner) {
            if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE)) {
                sMeldung = damagedMessage(sArchiv);
                break;
            }
            e.size = st.size;
            nGesamt += st.size;
            // A package file is small and compresses moderately; a huge file or one packed far
            // more tightly than any real data is a bomb.
            const bool logVerdaechtig = st.size > kZipVerhaeltnisAb && st.size / std::max<zip_uint64_t>(st.comp_size, 1) > kZipMaxVerhaeltnis;
            if (st.size > kZipMaxDatei || nGesamt > kZipMaxGesamt || logVerdaechtig) {
                sMeldung = tooLargeMessage(sArchiv);
                break;
            }
        }
        entries.push_back(std::move(e));
    }
    // Installed there before: nothing is read or written.
    const bool logEntpackt = sMeldung.isEmpty() && anyUnpacked(entries);
    // Then every entry read once without keeping it, so that damaged data or a size that
    // does not match refuses the package before anything is written.
    for (const ZipEntry& e : entries) {
        if (!sMeldung.isEmpty() || logEntpackt)
            break;
        if (!e.logOrdner)
            sMeldung = readZipEntry(za, sArchiv, e, nullptr);
    }
    if (sMeldung.isEmpty() && !logEntpackt) {
        // Streamed entry by entry into temporary files, never held whole, and renamed into place
        // together only when every entry was written: a refused package changes no file.
        platform::createFolder(sZielordner);
        std::vector<platform::StreamedContent> dateien;
        std::vector<QString> paths;
        for (const ZipEntry& e : entries) {
            if (e.logOrdner) {
                platform::createFolder(e.sZiel);
                continue;
            }
            platform::createFolder(QFileInfo(e.sZiel).absolutePath());
            paths.push_back(e.sZiel);
            dateien.push_back({e.sZiel, [&, pe = &e](const platform::PieceSink& put) {
                                   if (sMeldung.isEmpty())
                                       sMeldung = readZipEntry(za, sArchiv, *pe, &put);
                                   return sMeldung.isEmpty();
                               }});
        }
        if (!platform::writeFilesTogether(dateien, platform::Durability::Flushed) && sMeldung.isEmpty())
            sMeldung = QStringLiteral("Die Dateien des Pakets ") + platform::fileNameOf(sArchiv) +
                       QStringLiteral(" konnten nicht geschrieben werden; es wurde nichts geändert.");
        if (sMeldung.isEmpty() && added)
            *added = relativeNames(sZielordner, paths);
    }
    zip_discard(za); // read only: nothing to write back, and unlike zip_close it always frees
    return sMeldung;
}

} // namespace

QString installPackage(const QString& sPaket, const QString& sZielordner, const QString& sPasswort, QStringList* added)
{
    if (added)
        added->clear();
    return sPaket.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive) ? installZip(sPaket, sZielordner, sPasswort, added)
                                                                        : installDat(sPaket, sZielordner, added);
}

QString followNewPackage(const QByteArray& oldPackage, const QString& sNeuesPaket, const QString& sPaket,
                         const QString& sZielordner, int* nDateien)
{
    if (nDateien)
        *nDateien = 0;
    const platform::FileRead neuesPaket = platform::readFileAs(sNeuesPaket, platform::FileKind::Package);
    if (!neuesPaket.ok())
        return QStringLiteral("Das Paket ") + platform::displayPath(neuesPaket.localPath) + QStringLiteral("\r\n") +
               core::readFailureCause(neuesPaket);
    std::vector<PackageEntry> alt, neu;
    QString sMeldung = readDatEntries(neuesPaket.bytes, sPaket, sZielordner, neu);
    if (sMeldung.isEmpty())
        sMeldung = readDatEntries(oldPackage, sPaket, sZielordner, alt);
    if (!sMeldung.isEmpty())
        return sMeldung;
    QHash<QString, QByteArray> vorher;
    for (const PackageEntry& e : alt)
        vorher.insert(e.sZiel, e.content);
    const bool logEntpackt = anyUnpacked(alt);
    const QString sPaketZiel = platform::resolvePath(sPaket);
    std::vector<PackageEntry> folgen;
    for (PackageEntry& e : neu) {
        if (e.sZiel == sPaketZiel)
            continue; // the package itself goes in as the new version
        // A library's package holds systems: each is read within a system's limit.
        const platform::FileRead jetzt = platform::readFileAs(e.sZiel, platform::FileKind::System);
        if (jetzt.failedThere())
            continue; // what lies there stays as it is; the start tells it
        const auto bisher = vorher.constFind(e.sZiel);
        // A missing file of the old package was removed by the player: it stays away.
        const bool logFolgt = jetzt.ok() ? (bisher != vorher.cend() && jetzt.bytes == *bisher && jetzt.bytes != e.content)
                                         : (bisher == vorher.cend() && logEntpackt);
        if (logFolgt)
            folgen.push_back(std::move(e));
    }
    sMeldung = writeEntries(sPaket, sZielordner, folgen, {{sPaket, neuesPaket.bytes}});
    if (nDateien && sMeldung.isEmpty())
        *nDateien = int(folgen.size());
    return sMeldung;
}

} // namespace bettypes

namespace {

bool& g_installationNotesShown = betTypeFilesState.installationNotesShown;
const QString kSystemeEntpacken = QStringLiteral("Systeme entpacken");

QString baseFilesFolder() { return platform::programFolder() + QStringLiteral("\\Basen\\"); }

void showPackageMessage(const QString& sMeldung)
{
    if (!sMeldung.isEmpty())
        yvMsgBoxText(sMeldung, vbOKOnly, QStringLiteral("Installation nicht möglich"));
}

// A non-empty caption replaces the wait notice's own text while the archive is unpacked.
void unpackArchive(const QString& sArchiv, const QString& sZiel, const QString& sAktion, const QString& sDetail,
                   const QString& sHinweis = QString())
{
    ANZEIGE_BitteWarten_Anzeigen(sAktion, sDetail);
    if (!sHinweis.isEmpty())
        core::setWaitNoticeCaption(sHinweis);
    const QString sMeldung = bettypes::installPackage(sArchiv, sZiel);
    ANZEIGE_BitteWarten_Anzeigen(QString());
    showPackageMessage(sMeldung);
}

} // namespace

void INSTALL_Paket_Auspacken(const QString& sPaket, const QString& sZielordner, const QString& sArt)
{
    if (sArt == QLatin1String("Sequenzen"))
        ANZEIGE_BitteWarten_Anzeigen(QStringLiteral("Sequenzen anlegen"));
    else
        ANZEIGE_BitteWarten_Anzeigen(QStringLiteral("Systeme anlegen"), sArt);
    const QString sMeldung = bettypes::installPackage(sPaket, sZielordner);
    ANZEIGE_BitteWarten_Anzeigen(QString());
    showPackageMessage(sMeldung);
}

bool INSTALL_FUNC_logStichprobeVorhanden(const QString& sArt, bool logBereich, const QString& sEndung)
{
    platform::randomize(platform::secondsSinceMidnight());
    int nn = 0, mm = 0;
    for (;;) {
        nn = int(platform::rnd() * 15);
        mm = int(platform::rnd() * 15);
        const int s = nn + mm;
        if (logBereich ? (s >= 8 && s <= 14) : (s >= 1 && s <= 7))
            break;
    }
    const int r = int(platform::rnd() * 3) + 2;
    const QString sName = sArt + QString::number(r) + QLatin1Char('-') + QString::number(nn).rightJustified(2, QLatin1Char('0')) +
                          QLatin1Char('-') + QString::number(mm).rightJustified(2, QLatin1Char('0')) + QLatin1Char('.') + sEndung;
    const QString& sOrdner = sArt == QLatin1String("S") ? g_SYSTEM_sStandardOrdner : g_SYSTEM_sProfiOrdner;
    return platform::fileExists(sOrdner + sName);
}

namespace {

// The question when a system library has neither its archive nor its package. Yes ends the
// program; "Nein" is the default button, so that a plain Enter goes on without the library.
void askAboutMissingLibrary(bool logStandard)
{
    QStringList z{QString()};
    // "..\StandardSysteme" / "..\KelvoraIII\ProfiSysteme": the box names the real folder, where the player looks.
    const QString sOrdner = platform::displayPath(logStandard ? g_SYSTEM_sStandardOrdner : g_SYSTEM_sProfiOrdner);
    if (logStandard)
        z << QStringLiteral("Die Datei STANDARDSYSTEME.DAT fehlt im Verzeichnis ") + sOrdner
          << QStringLiteral("Deswegen können die Standardsysteme nicht installiert werden.\r\n")
          << QStringLiteral("Die STANDARDSYSTEME.DAT ist in der KV3-Dropbox im Ordner \\StandardSysteme")
          << QStringLiteral("gespeichert. Beenden Sie KelvoraIII, holen sich diese Datei und starten")
          << QStringLiteral("Sie KelvoraIII neu. Es muss die Meldung kommen, dass die Systeme instal-");
    else
        z << QStringLiteral("Die Datei PROFISYSTEME.DAT fehlt im Verzeichnis ") + sOrdner + QLatin1Char('.')
          << QStringLiteral("Deswegen können die Profisysteme nicht installiert werden.\r\n")
          << QStringLiteral("Die PROFISYSTEME.DAT ist in der KV3-Dropbox im Ordner ..\\ProfiSysteme")
          << QStringLiteral("gespeichert. Beenden Sie KelvoraIII, holen sich diese Datei und starten")
          << QStringLiteral("Sie KelvoraIII erneut. Es muss die Meldung kommen, dass die Systeme instal-");
    z << QStringLiteral("liert werden. Wenn das nicht kommt, das Setup 'kv3setup.exe' ausführen.")
      << QStringLiteral("Wenn es immer noch nicht geht, die Programmbetreuung informieren.\r\n")
      << QStringLiteral("Beachten Sie, dass KelvoraIII ohne diese Systeme unter Umständen nicht")
      << QStringLiteral("richtig arbeiten kann und es zu Problemen/Abstürzen kommen kann!\r\n")
      << QStringLiteral("Soll KelvoraIII jetzt beendet werden?");
    const QString sTitel = logStandard ? QStringLiteral("Die Standard-Systembibliothek fehlt!")
                                       : QStringLiteral("Die Profi-Systembibliothek fehlt!");
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbDefaultButton2, sTitel) == vbYes)
        API_Programm_Beenden();
}

// One system library of the fallback: its package when the drawn sample is missing, which
// unpacks only into a folder where the library was never unpacked (the drawn name may be one the
// package does not hold, or a system the player deleted); without the package (the program ships
// both) the question, once per run.
void libraryFromPackage(bool logStandard)
{
    const QString& sOrdner = logStandard ? g_SYSTEM_sStandardOrdner : g_SYSTEM_sProfiOrdner;
    if (INSTALL_FUNC_logStichprobeVorhanden(logStandard ? QStringLiteral("S") : QStringLiteral("P"), logStandard,
                                            QStringLiteral("SYSTEM")))
        return;
    const QString sPaket = sOrdner + (logStandard ? QStringLiteral("STANDARDSYSTEME.DAT") : QStringLiteral("PROFISYSTEME.dat"));
    if (platform::fileExists(sPaket))
        INSTALL_Paket_Auspacken(sPaket, sOrdner, logStandard ? QStringLiteral("Standardsysteme") : QStringLiteral("Profisysteme"));
    else if (!g_installationNotesShown)
        askAboutMissingLibrary(logStandard);
}

} // namespace

void INSTALL_Pakete_Installieren()
{
    libraryFromPackage(true);
    libraryFromPackage(false);
    // A missing sequence package is not told: the program builds the tables itself, and the notice
    // "Die Datei KV-SEQUENZEN.DAT fehlt im Verzeichnis ..\KelvoraIII\Sequenzen." ... is never shown.
    const QString sSeq = g_SQ_sSequenzenOrdner + QStringLiteral("KV-SEQUENZEN.DAT");
    if (!platform::fileExists(g_SQ_sSequenzenOrdner + QStringLiteral("02\\KV-SQ-02-03-A.TXT")) && platform::fileExists(sSeq))
        INSTALL_Paket_Auspacken(sSeq, g_SQ_sSequenzenOrdner, QStringLiteral("Sequenzen"));
}

void INSTALL_Systeme_Und_Basen_Entpacken()
{
    bool logFallback = false;
    struct Library {
        const QString& sOrdner;
        const char* probeFile;
        const char* archive;
        const char* detail;
    };
    const Library systeme[2] = {
        {g_SYSTEM_sStandardOrdner, "S2-00-01.GAR", "StandardSysteme_01-13_Wege_4_Raenge.zip", "Standardsysteme"},
        {g_SYSTEM_sProfiOrdner, "P2-00-01.GAR", "ProfiSysteme_01-13_Wege_4_Raenge.zip", "Profisysteme"},
    };
    for (const Library& b : systeme) {
        if (platform::fileExists(b.sOrdner + QString::fromLatin1(b.probeFile)))
            continue;
        const QString sArchiv = b.sOrdner + QString::fromLatin1(b.archive);
        if (platform::fileExists(sArchiv))
            unpackArchive(sArchiv, b.sOrdner, kSystemeEntpacken, QString::fromUtf8(b.detail));
        else if (!logFallback) {
            // One run of the fallback covers both libraries and the sequences.
            INSTALL_Pakete_Installieren();
            logFallback = true;
        }
    }
    const QString sEigenArchiv = g_SYSTEM_sEigenOrdner + QStringLiteral("EigenSysteme_01-07_Wege_4_Raenge.zip");
    if (!platform::fileExists(g_SYSTEM_sEigenOrdner + bettypes::kEigenStichprobe) && platform::fileExists(sEigenArchiv))
        unpackArchive(sEigenArchiv, g_SYSTEM_sEigenOrdner, kSystemeEntpacken, QStringLiteral("Eigensysteme"),
                      QStringLiteral("Eigensysteme werden entpackt"));

    // The rank reduction builds a missing base file itself when it needs it: an archive is only
    // a shortcut, and its absence is nothing to report ("Es fehlen die Dateien im Ordner \BASEN" ...
    // would send the user for "\Basen\Basen.zip" that nothing needs).
    if (!platform::fileExists(baseFilesFolder() + QStringLiteral("R0200003.DAT"))) {
        const QString sArchiv = baseFilesFolder() + QStringLiteral("Basen.zip");
        if (platform::fileExists(sArchiv))
            unpackArchive(sArchiv, baseFilesFolder(), QStringLiteral("Basisdateien entpacken"), QStringLiteral("Rangkürzungsbasen"),
                          QStringLiteral("BASIS-Dateien für Rangkürzung werden entpackt"));
    }
    g_installationNotesShown = true;
}
