#pragma once
// The system list: one row per system of the ticked kinds with its ways, rows and
// guarantee texts. Full systems are generated per pair of way counts; standard, pro and
// own systems come from their folders, each file read for its key data only (the trailer).
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace systems {

// Kind numbers of the list, the check boxes and the tip basis.
enum SystemKind { kFull = 1, kStandard = 2, kPro = 3, kOwn = 4 };

struct ListFilter {
    std::array<bool, 5> kinds{}; // 1..4
    int twoWaysFrom = 0, twoWaysTo = 15, threeWaysFrom = 0, threeWaysTo = 15;
    int twoWaysMax = 15, threeWaysMax = 15; // bounds of the full-system generation
    bool accepts(int twoWays, int threeWays) const
    {
        return twoWays + threeWays > 0 && twoWays >= twoWaysFrom && twoWays <= twoWaysTo && threeWays >= threeWaysFrom &&
               threeWays <= threeWaysTo;
    }
};

struct SystemListRow {
    int kind = 0;
    int rank = 0;                 // guaranteed rank, 0 for "<keine>" or "unbek."
    QString folder;               // with its trailing "\", "Vollsystem" for a full system
    QString name;                 // file name without ".SYSTEM"
    int twoWays = 0, threeWays = 0, rows = 0;
    std::array<QString, 8> texts; // 0 the minimum guarantee, 1..7 the ranks
    QString description;

    QString path() const { return folder + name + QStringLiteral(".SYSTEM"); }
};

// Table title by the ticked kinds (full, standard, pro, own).
QString overviewTitle(bool v, bool s, bool p, bool e);

// The own-system folders by the mode of the user INI: 0 the folder, 1 its subfolders,
// 2 both.
QStringList ownSystemFolders();

// Rows of every ticked kind, in kind and folder order, files in directory order.
std::vector<SystemListRow> systemListRows(const ListFilter& filter);
void appendFullSystems(const ListFilter& filter, std::vector<SystemListRow>& out);
void appendFolderSystems(int kind, const QString& folder, const ListFilter& filter, std::vector<SystemListRow>& out);

// Sorted by two-ways, three-ways and rows (stable); the group number of each row
// (1 based, a new group where the ways change).
void sortByWays(std::vector<SystemListRow>& rows);
std::vector<int> wayGroups(const std::vector<SystemListRow>& rows);

// "#,###" as the list shows row counts.
QString rowsText(int rows);

// The number of rows of a system from "Tippreihen Rest" of its INI, checked against the
// length of its file: nothing (with a message) when the two differ or the file is damaged.
std::optional<int> checkedRowCount(const QString& sSystemPfad);

} // namespace systems
