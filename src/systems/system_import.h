#pragma once
// Logic of the system import: the line grammar of system text files (TXT, CSV and the
// short notation KSW), the check of pasted text, row numbers, the expansion of short
// notation lines, the conformity analysis and normalisation of the rows to be saved, the
// proposed name of a new system and the export lines.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace systems {

enum class ImportKind { Txt = 0, Csv = 1, Ksw = 2, None = 3 };

QString importExtension(ImportKind kind); // ".TXT", ".CSV", ".KSW"

// Upper case, commas, tabs and blanks removed.
QString cleanedLine(const QString& line);

// Signs a character stands for: bit 0 "1", bit 1 the draw, bit 2 "2"; 0 when the
// character is not allowed (letters A to D and "3" only in the short notation).
int signMask(QChar c, bool shortNotation);

// What a file holds, by the grammar: listed when every line has exactly N allowed
// characters and the positions give N ways (banks, two-ways and three-ways).
struct FileScan {
    bool listed = false;
    int banks = 0, twoWays = 0, threeWays = 0;
    int estimate = 0; // rows estimated from the file length and the line length
};
FileScan scanSystemText(const QString& text, qint64 byteLength, int N, ImportKind kind);

// Row number of N signs ("1"; "0", "X", "N"; "2") in the full combination of N ways;
// nothing for another character or length.
std::optional<std::int32_t> rowNumberOf(const QString& signs, int N);

// The rows of a short notation line (cleaned, N characters), ascending.
std::vector<std::int32_t> expandShortNotation(const QString& cleaned, int N);

// Rows a cleaned line gives in the preview: one, or in the short notation the product of
// the ways its first N characters stand for (without expanding them).
std::int64_t previewRowCount(const QString& cleaned, int N, bool shortNotation);
// The preview and the import table hold at most this many rows: a short-notation line of
// fifteen three-ways alone stands for 14,348,907 rows, while a system file can store no
// more than 32,767. A transfer beyond it is refused with this message, nothing changed.
inline constexpr std::int64_t kMaxTableRows = 1'000'000;
QString tooManyRowsMessage(const QString& table, std::int64_t rows);

// The content box's view of one text file: "Datei: " and the name (37 characters at most),
// a line of "=", the first eight lines in upper case (then ">>>>> usw. <<<<<") and an
// empty line, each line ending in CR LF.
QString fileContentPreview(const QString& name, const QString& text);
// The base tip each character stands for ("A" gives "1" and the draw symbol).
QStringList shortNotationPlan(const QString& cleaned);

// Pasted text: lines up to the last line break; lines empty after cleaning are skipped;
// any other must hold N signs "1", "0", "2", "X", "N", or be a line of the short notation (N
// characters, capitals A to D or "3" among them), which gives the rows of its block as "1",
// "0", "2". The first fault is refused with its line number and the message of the transfer.
struct PasteCheck {
    bool ok = false;
    QStringList rows; // cleaned lines, as typed
    QString message;  // the refusal
};
PasteCheck checkPastedText(const QString& text, int N);

// Clipboard text for the editor: each line cleaned of its separators like a file line; of its
// first N characters the signs ("1"; "0", "X", "N" the draw; "2") become the bet type's symbols,
// in order, and any other character is skipped (the paste is then not fully suitable);
// characters after the first N are ignored. A line of the short notation (as for pasted text)
// gives every row of its block. The non-empty lines make the content shown.
struct ClipboardRows {
    QStringList rows;     // 1..N signs each, from the lines that hold a sign
    QString content;      // non-empty lines, each followed by CR LF
    QString fault;        // the refusal of a block too large for the table, else empty
    bool skipped = false; // some character was no sign
};
ClipboardRows clipboardRows(const QString& text, int N, const QString& draw, const QString& one, const QString& two);

// The conformity of the rows to be saved: banks, two-ways after a three-way (order fault),
// a two-way using "2" (mark fault), and how to normalise them.
struct RowAnalysis {
    int banks = 0, twoWays = 0, threeWays = 0;
    bool orderFault = false, markFault = false;
    std::vector<int> wayOrder;             // ways of the normal form: two-ways, then three-ways
    std::array<std::array<int, 3>, 16> map{}; // per way: sign value 0, 1, 2 -> new sign value
    bool conform() const { return banks == 0 && !orderFault && !markFault; }
    int ways() const { return twoWays + threeWays; }
};
RowAnalysis analyseRows(const QStringList& rows, int N);
QString conformityQuestion(const RowAnalysis& a);
// The rows in the normal form, as sign digits ("1", "0", "2"); distinct rows stay distinct.
QStringList normalisedRows(const QStringList& rows, const RowAnalysis& a);

// "EigenSysteme #000 [04-03-162].SYSTEM" for the own-systems folder setting.
QString proposedSystemName(const QString& sOrdner, int twoWays, int dw, int rows);

// One export line of a row: all N signs, with "," between them in comma mode.
QString exportLine(const QString& signs, int N, bool comma);

} // namespace systems
