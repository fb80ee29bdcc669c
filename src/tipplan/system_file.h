#pragma once
// The one reader and writer of the system file format; the systems folder builds its
// list, saving and views on it, the tip basis reads a system's rows through it.
//
// A system file is a list of 5-byte records (state byte, row number as 32-bit little
// endian), no header: the rows ascending, then a trailer of five records: the author
// record (code in the state byte), three records holding the 15 bytes of the plan letter
// code, and the ways record W, kind 4, 0, two-ways, three-ways.
#include "core/progress.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>
#include "tipplan/tipplan_state.h"

// Rows of the system read last: g_SYSTEM_nReihenPosNr[1..g_SYSTEM_nAnzReihen]
// hold the row numbers in the full combination of the system's ways.
inline auto& g_SYSTEM_nAnzReihen = tipPlanState.g_SYSTEM_nAnzReihen;
inline auto& g_SYSTEM_nReihenPosNr = tipPlanState.g_SYSTEM_nReihenPosNr;

namespace tipplan {

constexpr int kSystemRecordSize = 5;
constexpr int kSystemTrailerRecords = 5;
constexpr int kSystemTrailerBytes = kSystemRecordSize * kSystemTrailerRecords;
// The row counts of the system INI are 16-bit values.
constexpr int kSystemMaxRows = 32767;

// The trailer as stored, so that a file read and written again keeps every byte.
struct SystemTrailer {
    std::array<std::uint8_t, kSystemTrailerBytes> bytes{};

    int author() const { return bytes[0]; }
    int twoWays() const { return bytes[23]; }
    int threeWays() const { return bytes[24]; }
    int ways() const { return twoWays() + threeWays(); }
    QByteArray planCode() const { return QByteArray(reinterpret_cast<const char*>(bytes.data()) + 5, 15); }

    // A trailer as the program writes it: author code, plan code (15 bytes, blanks
    // after the last position) and the ways record.
    static SystemTrailer make(int author, const QByteArray& planCode, int twoWays, int dw);
};

struct SystemFileContent {
    std::vector<std::uint8_t> status;  // state byte of each row (0 as written)
    std::vector<std::int32_t> rows;    // row numbers, ascending
    SystemTrailer trailer;
};

// What the system list shows of a file without reading its rows.
struct SystemKeyData {
    int rows = 0;
    int twoWays = 0;
    int threeWays = 0;
    int author = 0;
};

// The number of rows of a file of `length` bytes, or nothing when the length is not
// that of a system file (shorter than the trailer, or not whole records).
std::optional<int> systemRowCount(qint64 length);

// The key data from a file's length and its last 25 bytes; nothing when the length is
// not that of a system file or its ways are outside 0..15.
std::optional<SystemKeyData> systemKeyData(qint64 length, const char* trailer);

// The key data of the file at a local path, reading only its trailer.
std::optional<SystemKeyData> readSystemKeyData(const QString& localPath);

// The whole file, checked: whole records, ways 1..15, rows ascending within the full
// combination of the ways. Nothing for a damaged file.
std::optional<SystemFileContent> decodeSystemFile(const QByteArray& bytes);
QByteArray encodeSystemFile(const SystemFileContent& content);

// The message shown for a damaged system file.
QString damagedSystemFileText(const QString& sPfad);

// 3^W, the rows of the full combination of W ways.
constexpr std::int32_t fullCombinationRows(int W)
{
    std::int32_t r = 1;
    for (int i = 0; i < W; ++i)
        r *= 3;
    return r;
}

} // namespace tipplan

// Reads the rows of a system file. Shows "System einlesen ..." while it runs.
// An empty path, a missing file or a damaged file give a message and false;
// the rows read before stay as they were.
bool SYSTEM_Systemdatei_Einlesen(core::Progress& progress, const QString& sPfad);
