/*
 * Converts between the bytes of a system file and its rows, states and trailer, and loads the rows
 * for the rest of the program. The row count comes from the length alone, so the quick look at a
 * trailer and the full decode share systemKeyData and refuse the same lengths and way counts. The
 * full decode then checks each row number, and SYSTEM_Systemdatei_Einlesen replaces the global
 * rows only after that has passed.
 */
#include "tipplan/system_file.h"

#include "core/read_failure.h"
#include "core/message_box.h"
#include "core/progress_display.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"

#include <QFile>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tipplan {

namespace {

std::int32_t readInt32(const unsigned char* u)
{
    // Each byte is widened to 32 unsigned bits before its shift; a byte of 128 or more shifted by
    // 24 as a plain int would run into the sign bit.
    return std::int32_t(std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16
                        | std::uint32_t(u[3]) << 24);
}

void appendRecord(QByteArray& out, std::uint8_t status, std::int32_t value)
{
    const auto v = std::uint32_t(value);
    // Low byte first, the reverse of readInt32: row 300 with state 0 becomes the bytes 0, 44, 1,
    // 0, 0.
    const char rec[kSystemRecordSize] = {char(status), char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF),
                                         char(v >> 24 & 0xFF)};
    out.append(rec, kSystemRecordSize);
}

} // namespace

SystemTrailer SystemTrailer::make(int author, const QByteArray& planCode, int twoWays, int dw)
{
    SystemTrailer t;
    t.bytes[0] = std::uint8_t(author);
    // A longer plan code is cut at 15 bytes, a shorter one padded with blanks. Bytes 1 to 4 keep
    // the 0 from the array's initializer.
    for (int k = 0; k < 15; ++k)
        t.bytes[std::size_t(5 + k)] = std::uint8_t(k < planCode.size() ? planCode[k] : ' ');
    t.bytes[20] = std::uint8_t(twoWays + dw);
    t.bytes[21] = 4;
    t.bytes[22] = 0;
    t.bytes[23] = std::uint8_t(twoWays);
    t.bytes[24] = std::uint8_t(dw);
    return t;
}

std::optional<int> systemRowCount(qint64 length)
{
    if (length < kSystemTrailerBytes || length % kSystemRecordSize != 0)
        return std::nullopt;
    // 60 bytes are 12 records and so 7 rows; 25 bytes are a system without rows. The cap of 3^15 =
    // 14348907 also keeps the conversion to int in range.
    const qint64 rows = length / kSystemRecordSize - kSystemTrailerRecords;
    if (rows > fullCombinationRows(15))
        return std::nullopt;
    return int(rows);
}

std::optional<SystemKeyData> systemKeyData(qint64 length, const char* trailer)
{
    const auto rows = systemRowCount(length);
    if (!rows)
        return std::nullopt;
    const auto* u = reinterpret_cast<const unsigned char*>(trailer);
    SystemKeyData d{*rows, u[23], u[24], u[0]};
    if (d.twoWays + d.threeWays > 15)
        return std::nullopt;
    return d;
}

std::optional<SystemKeyData> readSystemKeyData(const QString& localPath)
{
    // One open, one stat and one read of the last 25 bytes: the list reads many files.
    const int fd = platform::openLocalFileAs(localPath, platform::FileKind::System);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    char trailer[kSystemTrailerBytes];
    // Only a regular file of at least 25 bytes is read, and a short read counts as failure. The
    // outcome is kept in ok so that the descriptor is closed either way.
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= kSystemTrailerBytes
        && ::pread(fd, trailer, kSystemTrailerBytes, st.st_size - kSystemTrailerBytes) == kSystemTrailerBytes;
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return systemKeyData(qint64(st.st_size), trailer);
}

std::optional<SystemFileContent> decodeSystemFile(const QByteArray& bytes)
{
    const auto key = systemKeyData(bytes.size(), bytes.constData() + bytes.size() - kSystemTrailerBytes);
    // Rows without ways have no combination to lie in; a file with neither rows nor ways still
    // passes.
    if (!key || (key->rows > 0 && key->twoWays + key->threeWays == 0))
        return std::nullopt;
    const std::int32_t last = fullCombinationRows(key->twoWays + key->threeWays);
    SystemFileContent c;
    c.status.resize(std::size_t(key->rows));
    c.rows.resize(std::size_t(key->rows));
    const auto* u = reinterpret_cast<const unsigned char*>(bytes.constData());
    // Starting at 0 forces the first row to be at least 1, and as each row must exceed the one
    // before, negatives and duplicates fail the same test. With three ways the highest row allowed
    // is 27.
    std::int32_t previous = 0;
    for (int i = 0; i < key->rows; ++i, u += kSystemRecordSize) {
        const std::int32_t r = readInt32(u + 1);
        // Rows ascend, each once, within the full combination of the system's ways.
        if (r <= previous || r > last)
            return std::nullopt;
        c.status[std::size_t(i)] = u[0];
        c.rows[std::size_t(i)] = previous = r;
    }
    std::memcpy(c.trailer.bytes.data(), u, kSystemTrailerBytes);
    return c;
}

QByteArray encodeSystemFile(const SystemFileContent& content)
{
    QByteArray out;
    out.reserve(qsizetype(content.rows.size() + kSystemTrailerRecords) * kSystemRecordSize);
    // A row without a state entry is written with state 0, so status may be shorter than rows.
    for (std::size_t i = 0; i < content.rows.size(); ++i)
        appendRecord(out, i < content.status.size() ? content.status[i] : 0, content.rows[i]);
    out.append(reinterpret_cast<const char*>(content.trailer.bytes.data()), kSystemTrailerBytes);
    return out;
}

QString damagedSystemFileText(const QString& sPfad)
{
    return QStringLiteral("Die Systemdatei ") + platform::displayPath(sPfad) + QStringLiteral(" ist beschädigt und kann nicht gelesen werden.");
}

} // namespace tipplan

bool SYSTEM_Systemdatei_Einlesen(core::Progress& progress, const QString& sPfad)
{
    if (sPfad.isEmpty()) {
        yvMsgBoxText(QStringLiteral("Der Systemname ist leer"));
        return false;
    }
    const platform::FileRead bytes = platform::readFileAs(sPfad, platform::FileKind::System);
    if (bytes.missing()) {
        yvMsgBoxText(QStringLiteral("Das System ") + platform::displayPath(sPfad) + QStringLiteral(" existiert nicht"));
        return false;
    }
    if (core::toldUnreadable(bytes))
        return false;
    auto content = bytes.ok() ? tipplan::decodeSystemFile(bytes.bytes) : std::nullopt;
    if (!content) {
        yvMsgBoxText(tipplan::damagedSystemFileText(sPfad));
        return false;
    }
    const int anzahl = int(content->rows.size());
    // Entry 0 is a filler, because the readers of the global list count rows from 1.
    std::vector<std::int32_t> reihen(std::size_t(anzahl) + 1, 0);
    if (anzahl > 0) {
        progress.setHint(QStringLiteral("System einlesen ..."));
        progress.setHintVisible(true);
        progress.setRange(anzahl);
        progress.setValue(0);
        progress.setBarVisible(true);
    }
    const int step = core::twelfthStep(anzahl); // at least 1 when there are rows
    for (int i = 1; i <= anzahl; ++i) {
        reihen[std::size_t(i)] = content->rows[std::size_t(i - 1)];
        if (i % step == 0) {
            progress.setValue(i);
            progress.yieldIfDue();
        }
    }
    g_SYSTEM_nReihenPosNr = std::move(reihen);
    g_SYSTEM_nAnzReihen = anzahl;
    progress.setBarVisible(false);
    progress.setHintVisible(false);
    return true;
}
