#pragma once
// The row matrix of the full variation: one row per sign vector of n games,
// column 0 the row's state code (Filterkennziffer), columns 1..n the sign values
// (1, 0 for the draw, 2). Row 0 stands for no sign vector.
// vvPosNr lists the rows in processing order (entries 1..g_TIPP_nAnzKombiTippPlan).
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tipplan {

// Rows 0..3^n by columns 0..n, one contiguous row-major byte block.
// vvTipp(r, c) reads like the formulas; row(r) gives the row's first byte.
// Frees the blocks of the row matrix and the position list.
struct BlockFree {
    void operator()(void* p) const noexcept;
};

class RowMatrix {
public:
    RowMatrix() = default;
    RowMatrix(RowMatrix&&) noexcept = default;
    RowMatrix& operator=(RowMatrix&&) noexcept = default;

    std::uint8_t& operator()(std::ptrdiff_t row, int col) { return data_[row * stride_ + col]; }
    std::uint8_t operator()(std::ptrdiff_t row, int col) const { return data_[row * stride_ + col]; }
    std::uint8_t* row(std::ptrdiff_t r) { return data_.get() + r * stride_; }
    const std::uint8_t* row(std::ptrdiff_t r) const { return data_.get() + r * stride_; }

    int games() const { return games_; }                     // n
    int stride() const { return stride_; }                    // n + 1 bytes a row
    std::ptrdiff_t rows() const { return rows_; }             // 3^n + 1 (row 0 included)
    std::ptrdiff_t lastRow() const { return rows_ - 1; }      // 3^n
    std::size_t bytes() const { return std::size_t(rows_) * std::size_t(stride_); }
    std::uint8_t* data() { return data_.get(); }
    const std::uint8_t* data() const { return data_.get(); }
    bool empty() const { return rows_ == 0; }

    // Shape for n games. The contents are undefined afterwards; the block is
    // reused when it has the size already. Throws std::bad_alloc.
    void reshape(int nGames);
    void clear();
    void swap(RowMatrix& other) noexcept;

private:
    std::unique_ptr<std::uint8_t[], BlockFree> data_;
    std::size_t capacity_ = 0;
    std::ptrdiff_t rows_ = 0;
    int stride_ = 0;
    int games_ = 0;
};

// Entries 0..3^n of 32-bit row numbers, entry 0 unused.
class PosNrList {
public:
    PosNrList() = default;
    PosNrList(PosNrList&&) noexcept = default;
    PosNrList& operator=(PosNrList&&) noexcept = default;

    std::int32_t& operator()(std::ptrdiff_t k) { return data_[k]; }
    std::int32_t operator()(std::ptrdiff_t k) const { return data_[k]; }
    std::int32_t& operator[](std::ptrdiff_t k) { return data_[k]; }
    std::int32_t operator[](std::ptrdiff_t k) const { return data_[k]; }

    std::ptrdiff_t size() const { return size_; }             // 3^n + 1
    std::int32_t* data() { return data_.get(); }
    const std::int32_t* data() const { return data_.get(); }

    // Size for entries 0..last; contents undefined; reuses a block of that size.
    void resize(std::ptrdiff_t last);
    void clear();
    void swap(PosNrList& other) noexcept;

private:
    std::unique_ptr<std::int32_t[], BlockFree> data_;
    std::ptrdiff_t size_ = 0;
};

} // namespace tipplan

inline tipplan::RowMatrix vvTipp;
inline tipplan::PosNrList vvPosNr;

// Number of rows of the tip plan: the bound of every walk over vvPosNr.
inline int g_TIPP_nAnzKombiTippPlan = 0;
// The plan is the three-way 1, draw, 2 in every game (set by every listing).
inline bool g_TIPP_logVollsystem = false;

// Working state of the enumeration, shared by the builder and the recursive marking.
inline int g_TIPPBASIS_iZeichenFolge[4] = {0, 1, 0, 2};
inline int g_TIPPBASIS_iZeichenVektor[16] = {};
inline int g_TIPPBASIS_iRekursionsTiefe = 0;
inline int g_TIPPBASIS_nReihe = 0;
// Recursive marking: allowed signs per game (game 0..15, sign value 0..2),
// the code given to marked rows and the count marked so far.
inline int g_TIPPBASIS_iZeichenErlaubt[16][3] = {};
inline std::uint8_t g_TIPPBASIS_byKennziffer = 0;
inline int g_TIPPBASIS_nAnzMarkiert = 0;

// Rows per state code (the structure count writes the same array) and the
// number of rows with a smaller code, filled by the sort by state code.
inline int g_STRUKTUR_nAnzahlJeCode[256] = {};
inline int g_MAIN_nAnzahlVorCode[256] = {};

// Builds vvTipp and vvPosNr for n games (1..15): every row with its signs in
// row-number order, every state code 0, vvPosNr the identity.
// n = 0 shows the message and ends the program. Returns false (after a message,
// arrays left empty) when the memory cannot be obtained.
bool TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(int iAnzSpiele);

// The plain recursive enumeration (one sign vector per completed level).
// The builder fills the same bytes faster; kept as the reference it must equal.
void TIPPBASIS_Vollvariation_Rekursiv_Bestücken(int iStufe);

// Row number of a row text of the bet type's games ("1 0 2", "1X2", "1_N_2");
// blanks and "_" are ignored, non-digits count as the draw. 0 when the length
// does not fit or a digit 3 to 9 stands in it.
int MAIN_FUNC_nReihenNrAusText(const QString& sReihe);

// vvPosNr(1..3^n) = all rows grouped by state code, ascending within a code.
void MAIN_vvPosNr_Nach_Filterkennziffer_Sortieren();

namespace tipplan {

// A window that builds the matrix for another system or tip borrows the
// current tip's matrix and gives it back when done, so an open tip is never lost.
// The loan takes vvTipp, vvPosNr, the plan's row count and the rows before the
// first filter; the destructor gives them back.
class RowMatrixLoan {
public:
    RowMatrixLoan();
    ~RowMatrixLoan();
    RowMatrixLoan(const RowMatrixLoan&) = delete;
    RowMatrixLoan& operator=(const RowMatrixLoan&) = delete;

    void giveBack();               // idempotent
    bool active() const { return active_; }

private:
    RowMatrix tipp_;
    PosNrList posNr_;
    int anzKombiTippPlan_ = 0;
    int anzTippsVorTZ_ = 0;
    bool vollsystem_ = false;
    bool active_ = true;
};

} // namespace tipplan
