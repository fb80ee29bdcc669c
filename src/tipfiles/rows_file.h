#pragma once
// The rows file NAME.TIPP as bytes: one state per plan row in one of four storage kinds,
// then a trailer of five 5-byte records (kind, plan code in three records, header).
// Plain functions over the row matrix, no Qt types in the loops.
#include <QString>

#include <cstddef>
#include <array>
#include <cstdint>
#include <vector>

namespace tipfiles {

constexpr int kRecord = 5;
constexpr int kKindConstant = 10, kKindRuns = 11, kKindBytes = 12, kKindPositions = 13;

struct Header {
    int games = 0, basisKind = 0, basisRank = 0, twoWays = 0, threeWays = 0;
};

// The plan rows in plan order: state of plan position k (1..plan) is
// matrix[posNr[k] * stride].
struct PlanRows {
    std::uint8_t* matrix = nullptr;
    int stride = 0;
    const std::int32_t* posNr = nullptr;
    std::int64_t plan = 0;
    bool natural = false; // posNr[k] == k for every plan row: the states can be taken as a block

    std::uint8_t state(std::int64_t k) const { return matrix[std::ptrdiff_t(posNr[k]) * stride]; }
    std::uint8_t& at(std::int64_t k) { return matrix[std::ptrdiff_t(posNr[k]) * stride]; }
};

// The plan rows of the current row matrix (vvTipp, vvPosNr, g_TIPP_nAnzKombiTippPlan).
PlanRows currentPlanRows();

// Storage kind for the rows: 10 when every row is in the tip plan's full variation with
// one state, else the smallest of 11, 12 and 13.
int chooseKind(const PlanRows& rows, bool fullSystem, std::int64_t rowsBeforeTZ);

// Appends the data records of `kind` and the trailer to `out` (cleared first).
void encodeRowsFile(const PlanRows& rows, int kind, const char (&planCode)[15], const Header& header,
                    std::vector<std::uint8_t>& out);

// chooseKind and encodeRowsFile in one, reading every plan row once in parallel parts: the
// same kind and the same bytes. `out` keeps its capacity between saves. Returns the kind.
int encodeRowsFileChoosingKind(const PlanRows& rows, bool fullSystem, std::int64_t rowsBeforeTZ,
                               const char (&planCode)[15], const Header& header, std::vector<std::uint8_t>& out);

// A rows file taken apart; data points into the bytes it was parsed from.
struct ParsedRowsFile {
    int kind = 0;
    std::uint8_t s1 = 0;
    std::int32_t q = 0;             // the count of the older kinds 1 and 2
    char planCode[15] = {};
    Header header;
    std::int64_t dataRecords = 0;
    const std::uint8_t* data = nullptr;
    // Kind 12: the plan rows per state code, counted by checkData while it checks them,
    // so that the reader only copies the states.
    bool counted = false;
    std::int64_t countedRows = 0;
    std::array<int, 256> perCode{};
};

// The trailer of the bytes; false with a German reason when they are no rows file.
bool parseTrailer(const std::uint8_t* bytes, std::size_t size, ParsedRowsFile& out, QString& reason);

// Checks the data records against a plan of `plan` rows and a full variation of
// `fullRows` rows before anything is changed; false with a German reason. Counts the
// states of kind 12 into the file (counted, perCode).
bool checkData(ParsedRowsFile& file, std::int64_t plan, std::int64_t fullRows, QString& reason);

// Gives the plan rows their states from a checked file. The rows already hold the
// kind's initial state (initialState()).
void applyData(const ParsedRowsFile& file, PlanRows& rows, std::uint8_t* matrix, int stride);

// applyData that also counts the plan rows per state code while it writes them, so that the
// reader needs no separate pass over the matrix. Every plan row must hold `initial` (the plan
// listing writes it), except for runs and bytes, which write every plan row once. Row numbers of kinds 13 and 0 count only up to
// `listedRows` (plan rows in natural order); false when one lies beyond: then the counts are
// not those of the plan and the caller recounts.
bool applyDataCounting(const ParsedRowsFile& file, PlanRows& rows, std::uint8_t* matrix, int stride,
                       std::uint8_t initial, std::int64_t listedRows, int (&perCode)[256]);

// The state every plan row gets before the data records are applied.
std::uint8_t initialState(const ParsedRowsFile& file, bool guaranteeWindow);

// Whether a state belongs to a stage of the state table (0, 1-128, 181-237, 240, 241, 255).
// A table, so that the check of a rows file of 14 million states stays a plain loop.
inline constexpr std::array<bool, 256> kKnownStates = [] {
    std::array<bool, 256> t{};
    for (int s = 0; s < 256; ++s)
        t[s] = s <= 128 || (s >= 181 && s <= 237) || s == 240 || s == 241 || s == 255;
    return t;
}();
inline bool knownState(std::uint8_t s) { return kKnownStates[s]; }

// Plan-code character of a base tip (exact spelling) and the base tip it stands for.
char planCodeChar(const QString& baseTip, QChar drawSymbol);
QString planCodeBaseTip(char c); // "0" for the draw; empty for an unknown character

} // namespace tipfiles

// The 15-character plan code of games 1..iAnzSpiele of the open tip's plan.
QString TIPPDATEI_FUNC_sTippPlanCode(int iAnzSpiele);

namespace tipfiles {
// The same code of any plan: base tips of games 1..games (index 0 unused).
QString planCode(const std::array<QString, 16>& baseTips, int games);
} // namespace tipfiles
