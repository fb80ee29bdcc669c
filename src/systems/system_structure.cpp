/*
 * Counts the signs at each position of a system, derives percentages and averages, and keeps both
 * in the system INI. The two global arrays are the shared state: countStructure fills the counts,
 * SYSTEM_Struktur_Errechnen completes and writes them, and SYSTEM_Struktur_Einlesen loads them
 * back. The counts of positions 1 to W must be in place before SYSTEM_Struktur_Errechnen is
 * called, as it does not count rows itself.
 */
#include "systems/system_structure.h"

#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/windows_helpers.h"

#include <QStringList>
#include <cstring>

namespace systems {

namespace {
const QString kSection = QStringLiteral("STRUKTUR");

QString countKey(int s)
{
    return QStringLiteral("Systemreihen Anzahl ") + QString::number(s);
}
QString percentKey(int s)
{
    return QStringLiteral("Systemreihen Prozent ") + QString::number(s);
}
// Decimal comma, no more digits than needed.
QString percentText(double d)
{
    return QString::number(d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}
QStringList fieldsOf(const QString& key, const QString& sIni)
{
    return INI_FUNC_sGetString(kSection, key, QStringLiteral(";;;;;;;;;;;;;;;;;;;;;"), sIni).split(QLatin1Char(';'));
}
} // namespace

void completeStructure(int W)
{
    auto& n = g_SYSTEM_nStrukturAnzahl;
    auto& d = g_SYSTEM_dStrukturProzent;
    double total[16] = {};
    for (int s = 0; s <= 2; ++s)
        n[s][0] = 0;
    for (int p = 1; p <= W; ++p)
        for (int s = 0; s <= 2; ++s) {
            n[s][0] += n[s][p];
            total[p] += n[s][p];
        }
    total[0] = double(n[0][0]) + n[1][0] + n[2][0];
    // Without any counted sign, which includes W = 0, the percentages keep their old values and
    // the division by W below is not reached.
    if (total[0] <= 0)
        return;
    for (int p = 0; p <= W; ++p) {
        if (total[p] <= 0)
            continue;
        // Adding 0.5 before Int rounds to hundredths of a percent. If each sign has 1 of 3 rows,
        // draw and "2" get 33.33 and "1" takes the remainder, 33.34.
        d[0][p] = core::Int(n[0][p] / total[p] * 10000 + 0.5) / 100;
        d[2][p] = core::Int(n[2][p] / total[p] * 10000 + 0.5) / 100;
        // The three always add up to 100.
        d[1][p] = core::Int((100 - d[0][p] - d[2][p]) * 100 + 0.5) / 100;
    }
    // Must follow the percentages, which need position 0 as a sum. Only now does it become the
    // rounded average per position: a sum of 100 over 3 positions is stored as 33.
    for (int s = 0; s <= 2; ++s)
        n[s][0] = int(core::Int(double(n[s][0]) / W + 0.5));
}

void countStructure(const int* rows, int count, int W)
{
    static const int signOfDigit[3] = {1, 0, 2}; // digit 0 "1", 1 draw, 2 "2"
    // Clears position 0 and the positions after W too; the percentages stay as they were until
    // completeStructure runs.
    std::memset(g_SYSTEM_nStrukturAnzahl, 0, sizeof g_SYSTEM_nStrukturAnzahl);
    for (int i = 0; i < count; ++i) {
        int code = rows[i] - 1;
        // The digit order differs from the index order of the array. Row 2 with W = 2 has code 1:
        // a draw (index 0) at position 2 and a "1" (index 1) at position 1.
        for (int p = W; p >= 1; --p, code /= 3)
            ++g_SYSTEM_nStrukturAnzahl[signOfDigit[code % 3]][p];
    }
}

} // namespace systems

void SYSTEM_Struktur_Errechnen(const QString& sSystemPfad, int iAnzSpiele)
{
    const int dot = int(sSystemPfad.lastIndexOf(QLatin1Char('.')));
    if (dot < 0) {
        yvMsgBoxText(QStringLiteral("Struktur errechnung ") + sSystemPfad);
        return;
    }
    systems::completeStructure(iAnzSpiele);
    SYSTEM_Struktur_Schreiben(sSystemPfad.left(dot + 1) + QStringLiteral("INI"));
}

void SYSTEM_Struktur_Schreiben(const QString& sSystemPfad)
{
    // The path is used as the INI itself here, unlike in SYSTEM_Struktur_Errechnen, which replaces
    // the extension first. Sixteen fields are written whatever the number of positions.
    for (int s = 0; s <= 2; ++s) {
        QStringList f;
        for (int p = 0; p <= 15; ++p)
            f << QString::number(g_SYSTEM_nStrukturAnzahl[s][p]);
        INI_SetString(systems::kSection, systems::countKey(s), f.join(QLatin1Char(';')), sSystemPfad);
    }
    for (int s = 0; s <= 2; ++s) {
        QStringList f;
        for (int p = 0; p <= 15; ++p)
            f << systems::percentText(g_SYSTEM_dStrukturProzent[s][p]);
        INI_SetString(systems::kSection, systems::percentKey(s), f.join(QLatin1Char(';')), sSystemPfad);
    }
}

void SYSTEM_Struktur_Einlesen(const QString& sSystemPfad)
{
    for (int s = 0; s <= 2; ++s) {
        const QStringList counts = systems::fieldsOf(systems::countKey(s), sSystemPfad);
        const QStringList percents = systems::fieldsOf(systems::percentKey(s), sSystemPfad);
        for (int p = 0; p <= 15; ++p) {
            // Fields missing at the end of a line become 0, so no value of a previously loaded
            // system survives.
            g_SYSTEM_nStrukturAnzahl[s][p] = p < counts.size() ? core::CLngOrZero(API_FUNC_dWert_Aus_Text(counts[p])) : 0;
            g_SYSTEM_dStrukturProzent[s][p] = p < percents.size() ? API_FUNC_dWert_Aus_Text(percents[p]) : 0;
        }
    }
}
