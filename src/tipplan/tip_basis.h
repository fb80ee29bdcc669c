#pragma once
// The tip basis: from which rows a tip starts, the full combination of its plan
// or a betting system laid onto the plan's ways.
#include "core/progress.h"

#include <QString>
#include <array>

#include "tipplan/system_texts.h"
#include "tipplan/tip_window_link.h"
#include "tipplan/tipplan_state.h"

inline auto& g_TIPP_iBasisGarantie = tipPlanState.g_TIPP_iBasisGarantie; // guaranteed prize rank 1..7 (1 = full combination)
inline auto& g_TIPP_sUrsprung = tipPlanState.g_TIPP_sUrsprung; // "Vollsystem", the system file, "import..." or "unbekannt"

namespace tipplan {

// What the basis procedures change in the tip window. Every member has an empty
// default so the logic runs without a window.
class BasisView {
public:
    virtual ~BasisView() = default;
    virtual void showOptions() {}                 // option panel with the guarantee per rank
    virtual void showInfo() {}                    // counts, kind and rank texts, system table
    virtual void lockTip() {}                     // prediction choice disabled, window locked
    virtual void switchOffRankReduction() {}      // the rank reduction is not for a system basis
    virtual void enableRankReduction() {}
    virtual void setGuaranteeButtonEnabled(bool on) { guaranteeButton_ = on; }
    virtual bool guaranteeButtonEnabled() const { return guaranteeButton_; }
    virtual void showFileInfo() {}                // file information and the name in the status bar

private:
    bool guaranteeButton_ = false;
};

BasisView& noBasisView();

// Path of the standard (kind 2) or profi (kind 3) system of a rank for the
// given two-ways and three-ways, such as ...\S3-04-02.SYSTEM; empty for other kinds.
QString systemFile(int iArt, int iRang, int iZweiwege, int iDreiwege);

// For the smallest rank whose text is "100,00%", every later rank gets it too.
void guaranteeFrom100Percent(std::array<QString, 8>& texts);

// Texts of the basis information.
QString basisKindText(int iArt);                 // "Vollsystem", "Standardsys.", ...
QString basisRankText(int iRang, const QString& sUrsprung); // "3. Rang Gar." or "Garant. unbek"
int markedColumn(int iArt, int iRang);       // the column of the system-information table
QString systemOriginText(int iArt, const QString& sUrsprung);

// What the system-information boxes show: per column m (0 full combination,
// 1..4 standard ranks 2..5, 5..8 profi ranks 2..5, 9 own system) the rows of the
// basis for the plan's two-ways and three-ways, the marked column and the
// caption of column 9. Not available when the table was not read at start-up.
struct SystemInfo {
    bool available = false;
    std::array<int, 10> rows{};
    int markiert = 0;
    QString rankText9;
};
// Keeps the own system's count in the table at the rows before the first filter
// when the rank is not one of a system (as the information shows it).
SystemInfo systemInfo();

// Column of the system each game 1..n reads: banks first, then two-ways, then
// three-ways, each group in the order of the games' rank numbers (games without
// a valid rank after those with one, by game number). With ranks that already
// follow this layout the columns are the rank numbers themselves.
void systemColumns(int n, int (&column)[16]);

} // namespace tipplan

void TIPPBASIS_Basissystem_Laden(tipplan::BasisView& oForm = tipplan::noBasisView());
void TIPPBASIS_Eigensystem_Laden(tipplan::BasisView& oForm = tipplan::noBasisView());
bool TIPPBASIS_FUNC_logGarantieAnzeigen(tipplan::BasisView& oForm = tipplan::noBasisView());
// When the tip window shows a tip: its file information, the plan evaluated, the basis applied.
void TIPPBASIS_Tippbasis_Aktualisieren(tipplan::BasisView& oForm);

// Builds the tip's rows from a system: the plan's rows are listed with 255, then
// every system row is laid onto the plan and its tip row is played. False (rows
// untouched) when the file is missing or damaged, a game has no entry, or the
// system does not fit the plan's two-ways and three-ways.
bool TIPPBASIS_System_Auf_Tipp_Umstellen(core::Progress& progress, tipplan::TipWindowLink& link, const QString& sSystemDatei);

// The hint shown when a stored tip is opened in the plan part. Returns true
// when the user released the tip for editing at once.
bool TIPPBASIS_Hinweis_Tippbearbeitung_Anzeigen(const QString& sFensterKZ, bool logBearbeitungSofortFreigeben);
