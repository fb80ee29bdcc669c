#pragma once
// The tip import without its window: the 19-byte import record, one text line made a row,
// the two parsers that fill the preview table (pasted text, selected files), the preview
// and import tables with their record files, the transfer without duplicates, the
// deletion of rows, and the imported tip built from the import table.
#include "core/progress.h"
#include "platform/file_io.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace tipfiles {

constexpr int kImportRecordSize = 19;

struct ImportRecord {
    std::array<char, 15> sReihe{}; // signs, blank padded
    std::int32_t nPosNr = 0;        // row number in the full combination, 1..3^n
};

// Row number of a row of n signs ("1", "2", a draw as "0", "X", "N" or the draw symbol).
std::int32_t importRowNumber(const QString& sReihe, int n);

// The line with every ",", tab and blank removed.
QString normalisedLine(const QString& line);

// A table kept in a record file of the tips folder; records 1..count are valid.
class ImportTable {
public:
    explicit ImportTable(const QString& sDateiname) : name_(sDateiname) {}
    QString path() const;
    int count() const { return count_; }
    // Empties the table: its file deleted, count 0.
    void clear();
    bool read(int k, ImportRecord& rec) const;
    // Appends a record; false when it could not be written (the count then stays).
    bool append(const ImportRecord& rec);
    // Keeps the records whose numbers are not in `drop` (1-based), in order. The file is
    // replaced in one step; a failure is told with its cause and leaves the table as it was.
    bool removeRecords(const std::set<int>& drop);

private:
    QString name_;
    int count_ = 0;
};

// The message of a rejected line (empty when none), lines joined.
struct ParseOutcome {
    bool ok = true;
    bool cancelled = false;
    QString message;
};

// Pasted text: every line is checked first; only when all are valid is the preview table
// refilled. A rejected text leaves the table as it was.
ParseOutcome parsePastedText(const QString& text, int n, ImportTable& preview);
// The lines of a text file as the import reads them (platform::textLines), with the door's answer
// when the file cannot be read. The file list counts them, the preview shows them, the transfer
// takes them.
struct ImportFileLines : platform::FileRead {
    QStringList lines;
};
ImportFileLines importFileLines(const QString& path);

// Files, in the order given: the preview table is refilled from them; the first rejected
// line (or a cancel) leaves it empty. Missing files are skipped.
ParseOutcome parseFiles(const QStringList& paths, int n, const QString& drawSymbol, ImportTable& preview,
                        const std::function<bool()>& cancelRequested = {});

// The preview and the import table of the import window and what the import table holds.
class ImportTables {
public:
    ImportTables();
    ImportTable preview{QStringLiteral("IMPORT-VORSCHAU.TMP")};
    ImportTable import{QStringLiteral("IMPORT-DATEI.TMP")};
    std::vector<std::uint8_t> m_logImportReihe;             // by row number 0..3^n
    std::array<std::array<bool, 3>, 16> m_logZeichenImSpiel{}; // game, sign value (0 draw, 1, 2)

    void clearPreview() { preview.clear(); }
    void clearImport();

    struct Transfer {
        int accepted = 0, rejected = 0;
        bool cancelled = false;
    };
    // Moves every preview row into the import table unless its row is there already; the
    // preview table is emptied afterwards. A cancel empties both tables.
    Transfer transfer(const std::function<bool()>& cancelRequested = {});
    // Deletes the import rows of these numbers (1-based).
    void removeRows(const std::set<int>& rows);
    // The current tip in memory made of the import table's rows.
    void buildTip(core::Progress& progress = core::noProgress());

private:
    void rebuildSignFlags();
};

// The lines of the transfer's report.
QString transferReport(const ImportTables::Transfer& t, int count);

// The current fixture list with its prognosis read into memory and written into the
// [SPIEL-PLAN] section of the tip's settings. False (nothing changed) when there is no
// current fixture list file.
bool copyCurrentFixtureList(const QString& tipPath);

} // namespace tipfiles
