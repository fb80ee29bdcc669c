#pragma once
// The storage of the row matrix and of the processing order: contiguous blocks without
// per-row allocation.
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <memory>

namespace tipplan {

// Rows 0..3^n by columns 0..n. The signs (columns 1..n) are one contiguous row-major byte
// block, byte 0 of each row kept 0; the state codes (column 0) are a block of their own, one
// byte a row, so that passes over states stream 1/16 of the bytes.
// vvTipp(r, c) reads like the formulas; row(r) gives the row's signs (byte g = game g),
// state(r) the row's state code.
// Frees the blocks of the row matrix and the position list.
struct BlockFree {
    void operator()(void* p) const noexcept;
};

class RowMatrix {
public:
    RowMatrix() = default;
    RowMatrix(RowMatrix&&) noexcept = default;
    RowMatrix& operator=(RowMatrix&&) noexcept = default;

    std::uint8_t& operator()(std::ptrdiff_t row, int col) { return col == 0 ? states_[row] : data_[row * stride_ + col]; }
    std::uint8_t operator()(std::ptrdiff_t row, int col) const { return col == 0 ? states_[row] : data_[row * stride_ + col]; }
    std::uint8_t& state(std::ptrdiff_t row) { return states_[row]; }
    std::uint8_t state(std::ptrdiff_t row) const { return states_[row]; }
    // The state codes of rows 0..3^n.
    std::uint8_t* states() { return states_.get(); }
    const std::uint8_t* states() const { return states_.get(); }
    std::uint8_t* row(std::ptrdiff_t r) { return data_.get() + r * stride_; }
    const std::uint8_t* row(std::ptrdiff_t r) const { return data_.get() + r * stride_; }

    int games() const { return games_; }                     // n
    int stride() const { return stride_; }                    // n + 1 bytes a row
    std::ptrdiff_t rows() const { return rows_; }             // 3^n + 1 (row 0 included)
    std::ptrdiff_t lastRow() const { return rows_ - 1; }      // 3^n
    std::size_t bytes() const { return std::size_t(rows_) * std::size_t(stride_); } // of the signs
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
    std::unique_ptr<std::uint8_t[], BlockFree> states_;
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

    // Every access that may write forgets that the list is the identity.
    std::int32_t& operator()(std::ptrdiff_t k) { forget(); return data_[k]; }
    std::int32_t operator()(std::ptrdiff_t k) const { return data_[k]; }
    std::int32_t& operator[](std::ptrdiff_t k) { forget(); return data_[k]; }
    std::int32_t operator[](std::ptrdiff_t k) const { return data_[k]; }

    std::ptrdiff_t size() const { return size_; }             // 3^n + 1
    std::int32_t* data() { forget(); return data_.get(); }
    const std::int32_t* data() const { return data_.get(); }

    // Entries 1..last are known to hold 1..last since the caller wrote or checked them and
    // nothing could write since: a listing in natural order need not touch them again.
    void markIdentity(std::ptrdiff_t last) { identity_ = last; }
    std::ptrdiff_t knownIdentity() const { return data_ && identity_ < size_ ? identity_ : 0; }
    // A listing wrote entries 1..listed of a list whose entries 1..last were the identity: the
    // entries after `listed` still are, and setting the identity again need not touch them.
    void markIdentityAfter(std::ptrdiff_t listed, std::ptrdiff_t last)
    {
        identity_ = 0;
        listed_ = listed;
        listedIn_ = last;
    }
    // The entries 1..last that may differ from the identity: all of them unless known otherwise.
    std::ptrdiff_t differingUpTo(std::ptrdiff_t last) const
    {
        return data_ && listedIn_ == last && last < size_ ? std::min(listed_, last) : last;
    }

    // Size for entries 0..last; contents undefined; reuses a block of that size.
    void resize(std::ptrdiff_t last);
    void clear();
    void swap(PosNrList& other) noexcept;

private:
    void forget()
    {
        identity_ = 0;
        listedIn_ = 0;
    }

    std::unique_ptr<std::int32_t[], BlockFree> data_;
    std::ptrdiff_t size_ = 0;
    std::ptrdiff_t identity_ = 0;
    std::ptrdiff_t listed_ = 0, listedIn_ = 0;
};

} // namespace tipplan
