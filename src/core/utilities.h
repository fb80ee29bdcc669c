#pragma once
// Small operations every window and module shares: safe number conversions and amounts
// typed in German, Swiss or English notation, file-name and folder parts, semicolon texts
// of arrays for INI values, sorting, the year-and-week code of a date and the snapshot of
// a window's inputs that tells the settings windows whether anything changed.

#include "core/numbers.h"
#include "core/sorting.h"
#include "widgets/control_array.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include "core/fixture_slots.h"

class QWidget;
namespace widgets {
class DataGrid;
}

// ---- input snapshots ----
// All inputs of the window joined by ";": text boxes their text, option buttons and check
// boxes their value, grids every cell row by row; other controls give nothing.
QString YV_FUNC_sEingabenStand(QWidget* frm);
// The same for the inputs placed directly in the container, and for those placed directly
// in plain containers (picture boxes) that lie directly in it.
QString YV_FUNC_sEingabenStand_Direkt(QWidget* frm, QWidget* container);
// The same inputs as YV_FUNC_sEingabenStand, each under the object names of its path below
// the window (a path that occurs twice gets "#2" and so on). Two snapshots of one window
// compare equal whatever order its widgets are in: Qt moves a raised widget and a shown
// page to the end of their parent's children.
using InputState = QMap<QString, QStringList>;
InputState captureInputState(QWidget* frm);

// ---- dates ----
// Year and ISO week as six digits: 31.12.2024 gives "202501", 01.01.2021 gives "202053".
QString YV_FUNC_sJahrWoche(const QDate& dt);
// "JJJJ-WW" found in a text: "12/2023" gives "2023-12"; a file name holding "2023-15" gives "2023-15".
// "WW/JJJJ" names the form of such an input, not a text that is shown.
QString YV_FUNC_sJJJJ_WW_Aus_Text(const QString& sText);

// Number 1..16 of a federal state's name (any case), 1 when unknown, 0 for bet types that are not German.
int YV_FUNC_iBundeslandNr(const QString& sBundesland);

QString YV_FUNC_sText_Wiederholen(int nAnzahl, const QString& sText);

// ---- game numbers ----
// The number shown for each game of the fixture list in memory, games 1..15 (entry 0 unused);
// the fixture-list reader fills it, an empty first entry means no numbers are set yet.
inline auto& g_SPIELPLAN_sSpielnummer = fixtureState.g_SPIELPLAN_sSpielnummer;
// Numbers the main games "1", "2", ... when the first game has no number; for DE15 games
// 14 and 15 are always "H" and "G".
void YV_Spielnummern_Vorbelegen();
// Adds one row per game, labelled in the grid's fixed column with the game's number; the
// rows after the main games get a bold label in the active title-bar colour and, with
// logVerbergen, their cells hidden.
void YV_Grid_Spielzeilen_Fuellen(widgets::DataGrid* grid, bool logVerbergen);

// Sets the mouse pointer of the window and of all its controls back to the default.
void YV_Mauszeiger_Zuruecksetzen(QWidget* frm);

// ---- file names and folders ("\" or "/" as separator) ----
QString YV_FUNC_sDateiname(const QString& sPfad);   // C:\t\a.tipp -> A.TIPP
QString YV_FUNC_sOhneEndung(const QString& sDatei); // a.tipp -> A
QString YV_FUNC_sOrdner(const QString& sPfad);      // C:\T\A.INI -> C:\T\ ; C:\T\A stays

// ---- numbers ----
// German amounts: thousands separators and "'" removed, "." and "," as decimal sign:
// "1.234,5" gives 1234.5, "1.5" gives 15. Raises core::ConversionError when no number remains.
double YV_FUNC_dZahl_Aus_Text(const QString& sText);
// Blanks removed (empty gives 0), then "€", "Fr" and "%" removed and the rest read in the
// notation in force. Raises core::ConversionError when the rest is no number.
double YV_FUNC_dBetrag_Aus_Text(const QString& sText);

// 16-bit / 32-bit whole numbers (halves to even, texts in the notation in force);
// 0 when the value is no number or does not fit.
int YV_FUNC_iCIntOhneFehler(double dWert);
int YV_FUNC_iCIntOhneFehler(const QString& sWert);
int YV_FUNC_iCIntOhneFehler(const QVariant& vWert);
int YV_FUNC_nCLngOhneFehler(double dWert);
int YV_FUNC_nCLngOhneFehler(const QString& sWert);
int YV_FUNC_nCLngOhneFehler(const QVariant& vWert);

// The number as plain text with "," as decimal sign and no grouping.
QString YV_FUNC_sDouble_Mit_Komma(double dWert);
namespace core {
// The text YV_FUNC_sDouble_Mit_Komma gives, as Latin-1 into `out` (room for 24), made without a
// QString for whole hundredths below 10^12 (odds, stakes) and one-character number symbols;
// its length, or -1 for other values.
int hundredthsWithComma(double dWert, char* out);
}
// Every element's YV_FUNC_sDouble_Mit_Komma text followed by ";".
QString YV_FUNC_sDoubleArray_Als_Text(std::span<const double> dArray);

// The storage form of per-game lists: `von` times ";" then, for i = von..bis, element i and ";"
// (an empty element written as the filler when one is given). A one-dimensional array ignores
// the first index and the number of dimensions.
QString YV_FUNC_sArray_Als_Semikolontext(std::span<const QString> sArray, int iErsterIndex, int iDimensionen,
                                         int iVon, int iBis, const QString& sFueller = QString());
namespace core {
QString semicolonText(const std::function<QString(int)>& element, int iVon, int iBis, const QString& sFueller);
}
// Two dimensions: the elements (iErsterIndex, i) of a table of rows.
template <class Rows>
    requires std::ranges::random_access_range<Rows> &&
             (!std::is_convertible_v<std::ranges::range_value_t<Rows>, QString>) &&
             requires(const Rows& a) { QString(a[0][0]); }
QString YV_FUNC_sArray_Als_Semikolontext(const Rows& sArray, int iErsterIndex, int, int iVon, int iBis,
                                         const QString& sFueller = QString())
{
    const bool rowExists = iErsterIndex >= 0 && iErsterIndex < int(std::size(sArray));
    return core::semicolonText(
        [&](int i) {
            if (!rowExists)
                return QString();
            const auto& row = sArray[iErsterIndex];
            return i >= 0 && i < int(std::size(row)) ? QString(row[i]) : QString();
        },
        iVon, iBis, sFueller);
}

// The index of the first selected option of a group, -1 when none is.
template <class Option>
int YV_FUNC_iGewaehlteOption(const widgets::ControlArray<Option>& opt)
{
    for (const auto& [index, control] : opt)
        if (control && control->isChecked())
            return index;
    return -1;
}

template <class T>
void YV_Tauschen(T& a, T& b)
{
    using std::swap;
    swap(a, b);
}

// Sorts a[lo..hi] ascending in place (defaults: the array's first and last index; a
// highest index below the lowest is raised to it). Numbers by value, texts by character
// codes.
template <class Array>
void YV_Array_Sortieren(Array& a, std::optional<int> iUnten = std::nullopt, std::optional<int> iOben = std::nullopt)
{
    const int n = int(std::size(a));
    if (n == 0)
        return;
    const int lo = iUnten.value_or(0);
    const int hi = std::max(iOben.value_or(n - 1), lo);
    if (lo < 0 || hi >= n)
        return;
    core::quickSort(
        a, lo, hi, [](const auto& x, const auto& y) { return x < y; },
        [](int l, int h) { return int(std::nearbyint((l + h) / 2.0)); });
}

// ---- texts of arrays (snapshots that are only compared) ----
namespace core {

inline QString elementText(const QString& s) { return s; }
inline QString elementText(bool b) { return b ? QStringLiteral("Wahr") : QStringLiteral("Falsch"); }
template <class T>
    requires std::is_arithmetic_v<T>
QString elementText(T v)
{
    return core::Str(double(v));
}

template <class T>
concept TextRange = requires(const T& t) {
    std::begin(t);
    std::end(t);
} && !std::is_same_v<T, QString>;

template <class T>
void appendElements(QString& out, bool& first, const T& value)
{
    if constexpr (TextRange<T>) {
        for (const auto& e : value)
            appendElements(out, first, e);
    } else {
        if (!first)
            out += u' ';
        first = false;
        out += elementText(value);
    }
}

template <class T>
constexpr int dimensionsOf()
{
    if constexpr (TextRange<T>)
        return 1 + dimensionsOf<std::remove_cvref_t<decltype(*std::begin(std::declval<const T&>()))>>();
    else
        return 0;
}

void reportArrayDimensions(); // the plain message box for an array of the wrong shape

} // namespace core

// The number of dimensions of an array (nested containers; a text is one value), 0 for a
// value that is not an array.
template <class T>
constexpr int YV_FUNC_iAnzahlDimensionen(const T&)
{
    return core::dimensionsOf<T>();
}

// Every element of a one-, two- or three-dimensional array (nested containers) as text,
// separated by single blanks, the first index varying slowest; any other shape is told
// in a message box and gives the empty text.
template <class Array>
QString YV_FUNC_sMultiDimensionalesArray_To_String(const Array& a)
{
    constexpr int iDimensionen = core::dimensionsOf<Array>();
    if constexpr (iDimensionen < 1 || iDimensionen > 3) {
        core::reportArrayDimensions();
        return QString();
    } else {
        QString out;
        bool first = true;
        core::appendElements(out, first, a);
        return out;
    }
}
