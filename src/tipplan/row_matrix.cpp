#include "tipplan/row_matrix.h"

#include "core/message_box.h"
#include "core/main_state.h"
#include "core/program_exit.h"
#include "core/startup_tables.h"
#include "core/bettype_values.h"
#include "platform/memory_block.h"
#include "platform/thread_pool.h"
#include "tipplan/tip_state.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <numeric>

namespace tipplan {

namespace {

std::ptrdiff_t power3(int n)
{
    std::ptrdiff_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 3;
    return p;
}

// Sign value of a base-3 digit in enumeration order 1, 0, 2.
constexpr std::uint8_t kSignOfDigit[3] = {1, 0, 2};

// Writes rows 0..3^n with their sign vectors, every state code 0.
// A row is at most 16 bytes: the signs of the leading games (the same for a
// block of 3^k rows) OR the signs of the last k games (a table of 3^k rows that
// stays in the first-level cache). Each row is stored as one 16-byte vector;
// with fewer than 15 games the bytes past the row spill into the next row, which
// is written right after (the block has 16 bytes of slack at its end).
void fillSigns(RowMatrix& m)
{
    using Vec = std::uint8_t __attribute__((vector_size(16)));
    const int n = m.games();
    const std::ptrdiff_t stride = m.stride();
    std::memset(m.row(0), 0, std::size_t(stride));
    std::uint8_t* const states = m.states();
    platform::parallelRanges(std::size_t(m.rows()), 1 << 20,
                             [states](std::size_t b, std::size_t e, int) { std::memset(states + b, 0, e - b); });

    const int k = std::min(n, 6);
    const int lead = n - k;
    const std::ptrdiff_t block = power3(k);

    alignas(64) Vec suffix[729];
    for (std::ptrdiff_t t = 0; t < block; ++t) {
        Vec v = {};
        std::ptrdiff_t rest = t;
        for (int g = n; g > lead; --g) {
            v[g] = kSignOfDigit[rest % 3];
            rest /= 3;
        }
        suffix[t] = v;
    }

    // Blocks in parallel parts, each from its own leading digits. A part's last row is
    // written at its own width: its vector's spill would reach the next part's first row.
    const std::ptrdiff_t blocks = power3(lead);
    std::uint8_t* const first = m.row(1);
    platform::parallelRanges(std::size_t(blocks), std::max<std::size_t>(1, 2048 / std::size_t(block)),
                             [&](std::size_t from, std::size_t to, int) {
        int digit[16] = {};
        Vec prefix = {};
        std::size_t rest = from;
        for (int g = lead; g >= 1; --g) {
            digit[g] = int(rest % 3);
            rest /= 3;
            prefix[g] = kSignOfDigit[digit[g]];
        }
        std::uint8_t* out = first + std::ptrdiff_t(from) * block * stride;
        for (std::size_t b = from; b < to; ++b) {
            const std::ptrdiff_t full = b + 1 == to ? block - 1 : block;
            for (std::ptrdiff_t t = 0; t < full; ++t) {
                const Vec v = prefix | suffix[t];
                std::memcpy(out + t * stride, &v, sizeof v);
            }
            if (full < block) {
                const Vec v = prefix | suffix[full];
                std::memcpy(out + full * stride, &v, std::size_t(stride));
            }
            out += block * stride;
            for (int g = lead; g >= 1; --g) {
                const bool carry = digit[g] == 2;
                digit[g] = carry ? 0 : digit[g] + 1;
                prefix[g] = kSignOfDigit[digit[g]];
                if (!carry)
                    break;
            }
        }
    });
}

} // namespace

void RowMatrix::reshape(int nGames)
{
    const std::ptrdiff_t rows = power3(nGames) + 1;
    // 16 bytes of slack: rows are written as 16-byte vectors.
    const std::size_t need = std::size_t(rows) * std::size_t(nGames + 1) + 16;
    if (need != capacity_) {
        data_.reset();
        states_.reset();
        capacity_ = 0;
        rows_ = 0;
        stride_ = 0;
        games_ = 0;
        data_.reset(static_cast<std::uint8_t*>(platform::obtainLargeBlock(need)));
        states_.reset(static_cast<std::uint8_t*>(platform::obtainLargeBlock(std::size_t(rows) + 16)));
        capacity_ = need;
    }
    rows_ = rows;
    stride_ = nGames + 1;
    games_ = nGames;
}

// Kept for the next matrix of the same size: its pages stay mapped.
void BlockFree::operator()(void* p) const noexcept
{
    platform::releaseLargeBlock(p);
}

void RowMatrix::clear()
{
    data_.reset();
    states_.reset();
    capacity_ = 0;
    rows_ = 0;
    stride_ = 0;
    games_ = 0;
}

void RowMatrix::swap(RowMatrix& other) noexcept
{
    std::swap(data_, other.data_);
    std::swap(states_, other.states_);
    std::swap(capacity_, other.capacity_);
    std::swap(rows_, other.rows_);
    std::swap(stride_, other.stride_);
    std::swap(games_, other.games_);
}

void PosNrList::resize(std::ptrdiff_t last)
{
    forget();
    if (last + 1 != size_) {
        data_.reset();
        size_ = 0;
        data_.reset(static_cast<std::int32_t*>(platform::obtainLargeBlock(std::size_t(last + 1) * sizeof(std::int32_t))));
        size_ = last + 1;
    }
}

void PosNrList::clear()
{
    forget();
    data_.reset();
    size_ = 0;
}

void PosNrList::swap(PosNrList& other) noexcept
{
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(identity_, other.identity_);
    std::swap(listed_, other.listed_);
    std::swap(listedIn_, other.listedIn_);
}

RowMatrixLoan::RowMatrixLoan()
    : planCombinations_(g_TIPP_nAnzKombiTippPlan), tipsBeforeTZ_(g_TIPP_nAnzTippsVorTZ),
      fullSystem_(g_TIPP_logVollsystem)
{
    tip_.swap(vvTipp);
    posNr_.swap(vvPosNr);
}

RowMatrixLoan::~RowMatrixLoan()
{
    giveBack();
}

void RowMatrixLoan::giveBack()
{
    if (!active_)
        return;
    active_ = false;
    vvTipp.swap(tip_);
    vvPosNr.swap(posNr_);
    tip_.clear();
    posNr_.clear();
    g_TIPP_nAnzKombiTippPlan = planCombinations_;
    g_TIPP_nAnzTippsVorTZ = tipsBeforeTZ_;
    g_TIPP_logVollsystem = fullSystem_;
}

} // namespace tipplan

bool TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(int iAnzSpiele)
{
    if (iAnzSpiele <= 0) {
        yvMsgBoxText(QStringLiteral("TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken"), vbFehlerHinweis,
                     QStringLiteral("iAnzSpiele=0"));
        API_Programm_Beenden();
        return false;
    }
    if (iAnzSpiele > 15)
        return false;
    const int n = iAnzSpiele;
    const std::ptrdiff_t N = tipplan::power3(n);
    try {
        vvTipp.reshape(n);
        vvPosNr.resize(N);
    } catch (const std::bad_alloc&) {
        vvTipp.clear();
        vvPosNr.clear();
        yvMsgBoxText(QStringLiteral("Für die Tippreihen von ") + QString::number(n)
                         + QStringLiteral(" Spielen reicht der Arbeitsspeicher nicht aus."),
                     vbOKOnly, QStringLiteral("Zu wenig Arbeitsspeicher"));
        return false;
    }

    std::fill(std::begin(g_TIPPBASIS_iZeichenVektor), std::end(g_TIPPBASIS_iZeichenVektor), 0);
    g_TIPPBASIS_iZeichenFolge[1] = 1;
    g_TIPPBASIS_iZeichenFolge[2] = 0;
    g_TIPPBASIS_iZeichenFolge[3] = 2;
    g_TIPPBASIS_iRekursionsTiefe = n;

    tipplan::fillSigns(vvTipp);
    std::int32_t* const pos = vvPosNr.data();
    pos[0] = 0;
    platform::parallelRanges(std::size_t(N), 1 << 18, [pos](std::size_t b, std::size_t e, int) {
        std::iota(pos + b + 1, pos + e + 1, std::int32_t(b + 1));
    });
    vvPosNr.markIdentity(N);
    g_TIPPBASIS_nReihe = int(N + 1);
    return true;
}

void TIPPBASIS_Vollvariation_Rekursiv_Bestücken(int iStufe)
{
    for (int i = 1; i <= 3; ++i) {
        g_TIPPBASIS_iZeichenVektor[iStufe] = g_TIPPBASIS_iZeichenFolge[i];
        if (iStufe < g_TIPPBASIS_iRekursionsTiefe) {
            TIPPBASIS_Vollvariation_Rekursiv_Bestücken(iStufe + 1);
        } else {
            const int r = g_TIPPBASIS_nReihe;
            for (int g = 1; g <= g_TIPPBASIS_iRekursionsTiefe; ++g)
                vvTipp(r, g) = std::uint8_t(g_TIPPBASIS_iZeichenVektor[g]);
            vvPosNr(r) = r;
            ++g_TIPPBASIS_nReihe;
        }
    }
}

int MAIN_FUNC_nReihenNrAusText(const QString& sReihe)
{
    QString s = sReihe;
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('_'));
    // The bet type's game count, even while a listing has raised g_WETTART_iAnzSpiele.
    const int n = g_WETTART_iLetzteSpielNr;
    if (n < 1 || n > 15 || s.size() != n)
        return 0;
    int nr = 1;
    for (int g = 1; g <= n; ++g) {
        const QChar c = s.at(g - 1);
        int v = 0;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            v = c.unicode() - '0';
        // Digits 3..9 are no sign at all: such a text names no row.
        if (v > 2)
            return 0;
        nr += g_TIPP_nReihenGewicht(n, g, v);
    }
    return nr;
}

void MAIN_vvPosNr_Nach_Filterkennziffer_Sortieren()
{
    int running[256] = {};
    std::fill(std::begin(g_STRUKTUR_nAnzahlJeCode), std::end(g_STRUKTUR_nAnzahlJeCode), 0);
    std::fill(std::begin(g_MAIN_nAnzahlVorCode), std::end(g_MAIN_nAnzahlVorCode), 0);
    // The sort walks the matrix as built; it never reads past it.
    const std::ptrdiff_t N = std::min<std::ptrdiff_t>(g_WETTART_nAnzVollTipps, vvTipp.lastRow());
    for (std::ptrdiff_t i = 1; i <= N; ++i)
        ++g_STRUKTUR_nAnzahlJeCode[vvTipp.state(i)];
    for (int z = 1; z <= 255; ++z)
        g_MAIN_nAnzahlVorCode[z] = g_MAIN_nAnzahlVorCode[z - 1] + g_STRUKTUR_nAnzahlJeCode[z - 1];
    for (std::ptrdiff_t i = 1; i <= N; ++i) {
        const int z = vvTipp.state(i);
        ++running[z];
        vvPosNr(g_MAIN_nAnzahlVorCode[z] + running[z]) = std::int32_t(i);
    }
}
