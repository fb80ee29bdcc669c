#pragma once
// The row lists of the result views: which rows of the row matrix a stage view lists, the
// special evaluation of rows with prize hits or chances, the winning rows of the win
// evaluation, and the 16-byte records (TIPPREIHEN.TRF, GEWINNREIHEN.TRF) that carry a row's
// running number, slip, field, hits and row number.
#include "evaluation/hit_balance.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace evaluation {

struct TrfRecord {
    std::int32_t nLfdNr = 0;
    std::int32_t nScheinNr = 0;
    std::int16_t iTippfeld = 0;
    std::int16_t iTreffer = 0;
    std::int32_t nPosNr = 0;
    bool operator==(const TrfRecord&) const = default;
};
constexpr int kTrfRecordSize = 16;

// Rows per slip: the field count of the window, 12 (the program's default) when it is 0 or
// less, so that no slip number is ever divided by zero. One rule for every view.
int rowsPerSlip(int iAnzTippfelder);
// Record of the p-th row (from 1) with F rows per slip (F as rowsPerSlip gives it).
TrfRecord recordOf(int p, int F, int hits, int posNr);

QByteArray encodeRecords(const std::vector<TrfRecord>& records);
// Nothing when the bytes are no whole number of records.
std::optional<std::vector<TrfRecord>> decodeRecords(const QByteArray& bytes);
// Writes a list file whole (temporary file and rename), piece by piece: after each piece
// written(bytes written, all bytes) runs. False when it could not be written.
bool writeListFile(const QString& path, const std::vector<TrfRecord>& records,
                   const std::function<void(qint64 written, qint64 all)>& written = {});

// The rows of a stage view in processing order (the grid's mapping, entry k-1 = grid row k).
std::vector<std::int32_t> listViewRows(int iAnsicht);

// The special evaluation of the tip rows: rows with prize hits or chances (logMind) or with
// exactly iGenau hits; the rows are compacted in place, their records returned.
std::vector<TrfRecord> specialEvaluation(std::vector<std::int32_t>& rows, bool logMind, int iGenau, int F);

// The win evaluation: the played rows whose chance lies in [T, n] ("mind.") or is T
// ("genau"), in walk order or (logNachTreffern, "mind.") by chance from the highest down.
// The rows are walked twice in batches; after each batch walked(rows done, all) runs on the
// calling thread (all counts the rows of both walks).
std::vector<TrfRecord> selectWinRows(int T, bool logMind, bool logNachTreffern, int F,
                                     const std::function<void(std::size_t done, std::size_t all)>& walked = {});

// The winnings of one row with h hits at the stake factor, from its hits alone: the rank it
// reaches (country GE moves every level below all right one rank down), the quote in use of
// that rank, and for country AT the fifth rank's quote on top when games 1 to 5 are right.
// Nothing when the row reaches no rank. atBonus tells whether the AT bonus was added.
std::optional<double> rowWinnings(const std::uint8_t* row, int h, bool* atBonus = nullptr);

// Texts of the win evaluation.
QString winNoRowsHint(int o, bool logGenau, const QString& sSchwelle);
QString winUnitText(int count, int o);
QString winCaption(int o);

} // namespace evaluation
