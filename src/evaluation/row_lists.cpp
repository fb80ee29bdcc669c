#include "evaluation/row_lists.h"

#include "core/bettype_values.h"
#include "fixtures/fixture_list.h"
#include "platform/file_io.h"
#include "tipplan/row_matrix.h"

#include <QtEndian>

namespace evaluation {

int rowsPerSlip(int iAnzTippfelder)
{
    return iAnzTippfelder > 0 ? iAnzTippfelder : 12;
}

TrfRecord recordOf(int p, int F, int hits, int posNr)
{
    F = rowsPerSlip(F);
    TrfRecord r;
    r.nLfdNr = p;
    r.nScheinNr = (p - 1 + F) / F;
    r.iTippfeld = std::int16_t(p - F * (r.nScheinNr - 1));
    r.iTreffer = std::int16_t(hits);
    r.nPosNr = posNr;
    return r;
}

QByteArray encodeRecords(const std::vector<TrfRecord>& records)
{
    QByteArray bytes(qsizetype(records.size()) * kTrfRecordSize, '\0');
    char* p = bytes.data();
    for (const TrfRecord& r : records) {
        qToLittleEndian<std::int32_t>(r.nLfdNr, p);
        qToLittleEndian<std::int32_t>(r.nScheinNr, p + 4);
        qToLittleEndian<std::int16_t>(r.iTippfeld, p + 8);
        qToLittleEndian<std::int16_t>(r.iTreffer, p + 10);
        qToLittleEndian<std::int32_t>(r.nPosNr, p + 12);
        p += kTrfRecordSize;
    }
    return bytes;
}

std::optional<std::vector<TrfRecord>> decodeRecords(const QByteArray& bytes)
{
    if (bytes.size() % kTrfRecordSize != 0)
        return std::nullopt;
    std::vector<TrfRecord> out(std::size_t(bytes.size() / kTrfRecordSize));
    const char* p = bytes.constData();
    for (TrfRecord& r : out) {
        r.nLfdNr = qFromLittleEndian<std::int32_t>(p);
        r.nScheinNr = qFromLittleEndian<std::int32_t>(p + 4);
        r.iTippfeld = qFromLittleEndian<std::int16_t>(p + 8);
        r.iTreffer = qFromLittleEndian<std::int16_t>(p + 10);
        r.nPosNr = qFromLittleEndian<std::int32_t>(p + 12);
        p += kTrfRecordSize;
    }
    return out;
}

bool writeListFile(const QString& path, const std::vector<TrfRecord>& records)
{
    return platform::writeFileAtomically(path, encodeRecords(records));
}

std::vector<std::int32_t> listViewRows(int iAnsicht)
{
    const ViewCodes codes = viewCodes(iAnsicht);
    std::vector<std::int32_t> rows;
    const int stride = vvTipp.stride();
    const std::uint8_t* base = vvTipp.data();
    for (int i = 1; i <= g_TIPP_nAnzKombiTippPlan; ++i) {
        const std::int32_t r = vvPosNr[i];
        if (codes.counts[base[std::ptrdiff_t(r) * stride]])
            rows.push_back(r);
    }
    return rows;
}

std::vector<TrfRecord> specialEvaluation(std::vector<std::int32_t>& rows, bool logMind, int iGenau, int F)
{
    const int n = vvTipp.games();
    const int u = g_WETTART_iAnzSpiele - g_WETTART_iAnzRaenge - g_TIPPREIHEN_iAnzOffeneSpiele;
    const WordHits hits(n, g_TIPPREIHEN_iTrefferTab.data(), vvTipp.data() + vvTipp.bytes());
    std::vector<TrfRecord> records;
    std::size_t j = 0;
    for (std::size_t l = 0; l < rows.size(); ++l) {
        const std::int32_t r = rows[l];
        const int h = hits(vvTipp.row(r));
        if (logMind ? h > u : h == iGenau) {
            rows[j++] = r;
            records.push_back(recordOf(int(l + 1), F, h, r));
        }
    }
    rows.resize(j);
    return records;
}

std::vector<TrfRecord> selectWinRows(int T, bool logMind, bool logNachTreffern, int F)
{
    const int n = vvTipp.games();
    const int o = g_TIPPREIHEN_iAnzOffeneSpiele;
    const int U = logMind ? g_WETTART_iAnzSpiele : T;
    const WordHits hits(n, g_TIPPREIHEN_iTrefferTab.data(), vvTipp.data() + vvTipp.bytes());
    const bool inWalkOrder = U == T || !logNachTreffern;
    if (U < T)
        return {};
    std::vector<TrfRecord> records;
    std::vector<TrfRecord> byChance[32];
    // The positions are read alongside the rows: in the usual order (position k holds row k)
    // both are walked straight through, and no separate pass has to find that out.
    const std::int32_t* pos = vvPosNr.data();
    const int stride = vvTipp.stride();
    const std::uint8_t* base = vvTipp.data();
    // A block of rows first in a tight loop: the chance of each played row, 255 for the others;
    // then one rarely taken branch per row. p counts the played rows.
    const unsigned span = unsigned(U - T);
    constexpr int kBlock = 4096;
    std::uint8_t chance[kBlock];
    int p = 0;
    for (int k0 = 1; k0 <= g_TIPP_nAnzKombiTippPlan; k0 += kBlock) {
        const int m = std::min(kBlock, g_TIPP_nAnzKombiTippPlan - k0 + 1);
        for (int i = 0; i < m; ++i) {
            const std::uint8_t* row = base + std::ptrdiff_t(pos[k0 + i]) * stride;
            chance[i] = row[0] == 0 ? std::uint8_t(o + hits(row)) : std::uint8_t(255);
        }
        for (int i = 0; i < m; ++i) {
            const int c = chance[i];
            p += c != 255;
            if (unsigned(c - T) <= span)
                (inWalkOrder ? records : byChance[c]).push_back(recordOf(p, F, c - o, pos[k0 + i]));
        }
    }
    if (!inWalkOrder)
        for (int c = std::min(U, 31); c >= std::max(T, 0); --c)
            records.insert(records.end(), byChance[c].begin(), byChance[c].end());
    return records;
}

std::optional<double> rowWinnings(const std::uint8_t* row, int h, bool* atBonus)
{
    if (atBonus)
        *atBonus = false;
    const int n = g_WETTART_iAnzSpiele;
    const int o = g_TIPPREIHEN_iAnzOffeneSpiele;
    int E = n - h + 1;
    if (g_WETTART_sLandKZ == QLatin1String("GE") && o == 0)
        E = E <= 1 ? (g_SPIELPLAN_dAnzGewinner[1] >= 2 ? 2 : 1) : E + 1;
    if (E < 1 || E > g_WETTART_iAnzGewinnraenge || E > 7)
        return std::nullopt;
    const double f = g_TIPPREIHEN_dEinsatzFaktor;
    double w = f * quoteInUse(E);
    if (g_WETTART_sLandKZ == QLatin1String("AT") && n >= 5 && h > n - g_WETTART_iAnzRaenge) {
        bool firstFiveRight = true;
        for (int g = 1; g <= 5; ++g)
            firstFiveRight = firstFiveRight && g_TIPPREIHEN_iTrefferTab[row[g] * 16 + g] != 0;
        if (firstFiveRight) {
            w += f * quoteInUse(5);
            if (atBonus)
                *atBonus = true;
        }
    }
    return w;
}

QString winNoRowsHint(int o, bool logGenau, const QString& sSchwelle)
{
    const QString head = o > 0 ? QStringLiteral("Es sind leider keine Treffer oder Treffer-Chancen vorhanden!")
                               : QStringLiteral("Es sind leider keine Treffer in den gespielten Tippreihen vorhanden!");
    return head + QStringLiteral("\r\n(Auswertung ") + (logGenau ? QStringLiteral("für genau ") : QStringLiteral("ab ")) + sSchwelle
           + QStringLiteral(" Richtige)");
}

QString winUnitText(int count, int o)
{
    if (o == 0)
        return count == 1 ? QStringLiteral("Trefferreihe") : QStringLiteral("Trefferreihen");
    return count == 1 ? QStringLiteral("Trefferchance") : QStringLiteral("Trefferchancen");
}

QString winCaption(int o)
{
    return o > 0 ? QStringLiteral("Treffer und Chancen in den gespielten Tippreihen") : QStringLiteral("Treffer in den gespielten Tippreihen");
}

} // namespace evaluation
