#pragma once
// The guarantee file NAME.GAR beside a system or tip: 5-byte records, a header of one
// record per view (view number, win cases), then the blocks of views 1..5, four records
// per win case (ranks 1/3/5, ranks 2/4/6, rank 7, class value and frequency).
#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

#include "systems/guarantee_computation.h"

namespace systems {

constexpr int kViews = 5;

struct GuaranteeFile {
    std::array<std::vector<WinCase>, kViews + 1> views; // views 1..5; index 0 unused
};

// The bytes taken apart; false with a German reason when they are no guarantee file.
bool parseGuaranteeFile(const QByteArray& bytes, GuaranteeFile& out, QString& reason);
QByteArray encodeGuaranteeFile(const GuaranteeFile& file);

// Whether every value of the cases fits its field of the file (ranks 1 and 2 and the
// class in a byte, ranks 3 to 6 in signed 16 bits); false with a German reason.
bool fitsGuaranteeFile(const std::vector<WinCase>& cases, QString& reason);

// The guarantee file beside a .SYSTEM or .TIPP path, an existing one found in any case.
QString guaranteeFilePath(const QString& requestPath);

enum class GuaranteeFileRead { Missing, Damaged, Ok };
// Reads a guarantee file; a damaged one is reported and reads as no table.
GuaranteeFileRead readGuaranteeFile(const QString& garPath, GuaranteeFile& out);

// The table of a view as the window holds it: the cases and their totals.
GuaranteeTable viewTable(const GuaranteeFile& file, int view);

// Stores the cases of one view; the other views are kept as they were. The file is
// replaced whole (a temporary file renamed over it), so a failure leaves the old file.
// False after a message when the old file is damaged, a count does not fit or the write fails.
bool storeGuaranteeView(const QString& garPath, int view, const std::vector<WinCase>& cases);

} // namespace systems
