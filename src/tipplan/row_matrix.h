#pragma once
// The row matrix of the full variation: one row per sign vector of n games,
// column 0 the row's state code (Filterkennziffer, stored apart: vvTipp.state(r)),
// columns 1..n the sign values (1, 0 for the draw, 2). Row 0 stands for no sign vector.
// vvPosNr lists the rows in processing order (entries 1..g_TIPP_nAnzKombiTippPlan).
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "tipplan/row_storage.h"
#include "tipplan/tipplan_state.h"

inline auto& vvTipp = tipPlanState.vvTipp;
inline auto& vvPosNr = tipPlanState.vvPosNr;

// Number of rows of the tip plan: the bound of every walk over vvPosNr.
inline auto& g_TIPP_nAnzKombiTippPlan = tipPlanState.g_TIPP_nAnzKombiTippPlan;
// The plan is the three-way 1, draw, 2 in every game (set by every listing).
inline auto& g_TIPP_logVollsystem = tipPlanState.g_TIPP_logVollsystem;

// Working state of the enumeration, shared by the builder and the recursive marking.
inline auto& g_TIPPBASIS_iZeichenFolge = tipPlanState.g_TIPPBASIS_iZeichenFolge;
inline auto& g_TIPPBASIS_iZeichenVektor = tipPlanState.g_TIPPBASIS_iZeichenVektor;
inline auto& g_TIPPBASIS_iRekursionsTiefe = tipPlanState.g_TIPPBASIS_iRekursionsTiefe;
inline auto& g_TIPPBASIS_nReihe = tipPlanState.g_TIPPBASIS_nReihe;
// Recursive marking: allowed signs per game (game 0..15, sign value 0..2),
// the code given to marked rows and the count marked so far.
inline auto& g_TIPPBASIS_iZeichenErlaubt = tipPlanState.g_TIPPBASIS_iZeichenErlaubt;
inline auto& g_TIPPBASIS_byKennziffer = tipPlanState.g_TIPPBASIS_byKennziffer;
inline auto& g_TIPPBASIS_nAnzMarkiert = tipPlanState.g_TIPPBASIS_nAnzMarkiert;

// Rows per state code (the structure count writes the same array) and the
// number of rows with a smaller code, filled by the sort by state code.
inline auto& g_STRUKTUR_nAnzahlJeCode = tipPlanState.g_STRUKTUR_nAnzahlJeCode;
inline auto& g_MAIN_nAnzahlVorCode = tipPlanState.g_MAIN_nAnzahlVorCode;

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
    RowMatrix tip_;
    PosNrList posNr_;
    int planCombinations_ = 0;
    int tipsBeforeTZ_ = 0;
    bool fullSystem_ = false;
    bool active_ = true;
};

} // namespace tipplan
