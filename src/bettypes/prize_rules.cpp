/*
 * Carries prize rules between the numbered sections of a bet type's INI file and the Rule record,
 * validates the entries of a rule and finds the one with the latest begin. The reader and the
 * writer use the same key texts, so a key renamed in one must be renamed in the other. The check
 * works on the values passed in, touches no file and hands back the rank factors along with its
 * verdict. A rule exists only through a non-empty begin year; the search skips sections without
 * one.
 */
#include "bettypes/prize_rules.h"

#include "bettypes/master_file.h"
#include "core/ini_access.h"
#include "core/numbers.h"
#include "core/utilities.h"

#include <QDate>
#include <QStringList>
#include <tuple>

namespace bettypes {

namespace {


// Key names contain umlauts, so the literals are decoded as UTF-8.
QString k(const char* s) { return QString::fromUtf8(s); }
QString k(const char* s, int i) { return QString::fromUtf8(s) + QString::number(i); }

// The value is read as text and converted, so any non-zero number counts as true. A missing key
// yields "0" and therefore false.
bool flag(const QString& S, const QString& key, const QString& W)
{
    return YV_FUNC_iCIntOhneFehler(INI_FUNC_sGetString(S, key, QStringLiteral("0"), W)) != 0;
}

} // namespace

QString section(int n) { return QStringLiteral("Regelung ") + QString::number(n); }

// A missing key takes the default given in its call: empty text, 0 or false, but 1 for the
// jackpot. Index 0 of the rank arrays and of basis is never filled, because ranks count from 1.
Rule read(const QString& W, int n)
{
    const QString S = section(n);
    Rule r;
    r.beginYear = INI_FUNC_sGetString(S, k("Beginnjahr"), QString(), W);
    r.beginWeek = INI_FUNC_sGetString(S, k("Beginnwoche"), QString(), W);
    r.beginDate = INI_FUNC_sGetString(S, k("Beginndatum"), QString(), W);
    r.endYear = INI_FUNC_sGetString(S, k("Endejahr"), QString(), W);
    r.endWeek = INI_FUNC_sGetString(S, k("Endewoche"), QString(), W);
    r.endDate = INI_FUNC_sGetString(S, k("Endedatum"), QString(), W);
    r.currency = INI_FUNC_sGetString(S, k("Währung"), QString(), W);
    r.stakePerTip = INI_FUNC_dGetDouble(S, k("Einsatz je Tipp"), 0.0, W);
    r.minimumPayout = INI_FUNC_dGetDouble(S, k("Auszahlungsminimum"), 0.0, W);
    r.roundingStep = INI_FUNC_dGetDouble(S, k("Rundung Stufe"), 0.0, W);
    r.commercialRounding = flag(S, k("Rundung kaufmännisch"), W);
    r.roundDown = flag(S, k("Rundung abrunden"), W);
    r.extraDeductionLimit = INI_FUNC_dGetDouble(S, k("Grenze Zusatzabschlag"), 0.0, W);
    r.extraDeductionPercent = INI_FUNC_iGetInteger(S, k("Prozentsatz Zusatzabschlag"), 0, W);
    r.rankCount = INI_FUNC_iGetInteger(S, k("Anzahl Gewinnränge"), 0, W);
    r.payoutPercent = INI_FUNC_iGetInteger(S, k("Ausschüttungsprozentsatz"), 0, W);
    r.singleWinner = flag(S, k("Einzelgewinner"), W) ? 1 : 0;
    r.extraSecondRank = flag(S, k("Zusätzlich 2.Rang"), W) ? 1 : 0;
    for (int i = 1; i <= 7; ++i) {
        r.sharePercent[i] = INI_FUNC_iGetInteger(S, k("Prozent Anteil Rang ", i), 0, W);
        r.factor[i] = INI_FUNC_dGetDouble(S, k("Faktor Anteil Rang ", i), 0.0, W);
        // Goes through text because write can store an empty value here, when no choice from 1 to
        // 3 was made.
        r.jackpot[i] = YV_FUNC_iCIntOhneFehler(INI_FUNC_sGetString(S, k("JP Rang ", i), QStringLiteral("1"), W));
    }
    r.basis[1] = flag(S, k("Ausschüttungsbezug 1"), W);
    r.basis[2] = flag(S, k("Ausschüttungsbezug 2"), W);
    return r;
}

// A fresh Rule starts its jackpots at 0, whereas read gives 1 for a missing key. Setting them to 1
// makes the result equal to what read returns for a section without keys.
Rule emptyRule()
{
    Rule r;
    for (int i = 1; i <= 7; ++i)
        r.jackpot[i] = 1;
    return r;
}

// Stores each field even when it is empty, so that no value of an earlier rule survives under the
// same number. Written with emptyRule(), the section has no begin year and stops counting as a
// rule.
void write(const QString& W, int n, const Rule& r, const QString& sLandKZ, const QString& sLandname, int iAnzSpiele)
{
    const QString S = section(n);
    // Its scope spans the writes below, so it has to stay ahead of the first INI_Set call.
    IniWriteBatch batch;
    INI_SetString(kWettart, k("Land-Kennzeichen"), sLandKZ, W);
    INI_SetString(kWettart, k("Landname"), sLandname, W);
    INI_SetInteger(kWettart, k("Anzahl Spiele"), iAnzSpiele, W);
    INI_SetString(S, k("Beginnjahr"), r.beginYear, W);
    INI_SetString(S, k("Beginnwoche"), r.beginWeek, W);
    INI_SetString(S, k("Beginndatum"), r.beginDate, W);
    INI_SetString(S, k("Endejahr"), r.endYear, W);
    INI_SetString(S, k("Endewoche"), r.endWeek, W);
    INI_SetString(S, k("Endedatum"), r.endDate, W);
    INI_SetString(S, k("Währung"), r.currency, W);
    INI_SetDouble(S, k("Einsatz je Tipp"), r.stakePerTip, W);
    INI_SetDouble(S, k("Auszahlungsminimum"), r.minimumPayout, W);
    INI_SetDouble(S, k("Rundung Stufe"), r.roundingStep, W);
    INI_SetBoolean(S, k("Rundung kaufmännisch"), r.commercialRounding, W);
    INI_SetBoolean(S, k("Rundung abrunden"), r.roundDown, W);
    INI_SetDouble(S, k("Grenze Zusatzabschlag"), r.extraDeductionLimit, W);
    INI_SetInteger(S, k("Prozentsatz Zusatzabschlag"), r.extraDeductionPercent, W);
    INI_SetInteger(S, k("Anzahl Gewinnränge"), r.rankCount, W);
    INI_SetInteger(S, k("Ausschüttungsprozentsatz"), r.payoutPercent, W);
    INI_SetCheckBox(S, k("Einzelgewinner"), r.singleWinner, W);
    INI_SetCheckBox(S, k("Zusätzlich 2.Rang"), r.extraSecondRank, W);
    for (int i = 1; i <= 7; ++i)
        INI_SetInteger(S, k("Prozent Anteil Rang ", i), r.sharePercent[i], W);
    for (int i = 1; i <= 7; ++i)
        INI_SetDouble(S, k("Faktor Anteil Rang ", i), r.factor[i], W);
    // A jackpot value outside 1 to 3 is stored as empty text: 2 becomes "2", 0 becomes "".
    for (int i = 1; i <= 7; ++i)
        INI_SetString(S, k("JP Rang ", i), r.jackpot[i] >= 1 && r.jackpot[i] <= 3 ? QString::number(r.jackpot[i]) : QString(), W);
    INI_SetBoolean(S, k("Ausschüttungsbezug 1"), r.basis[1], W);
    INI_SetBoolean(S, k("Ausschüttungsbezug 2"), r.basis[2], W);
}

// The tests run in a fixed order and the first failure ends the check, so one message is reported
// at a time. Factors are filled only after the last test, which leaves them at 0 in a refused
// result.
RuleCheck check(const QString& sBeginnjahr, const QString& sRaenge, const QString& sAusschuettung,
               const std::array<int, 8>& share, bool logBezugEinsatz)
{
    RuleCheck p;
    const int n = YV_FUNC_iCIntOhneFehler(sRaenge);
    const int P = YV_FUNC_iCIntOhneFehler(sAusschuettung);
    // Works on p by reference and returns a copy of it; ok is still false at that point, so
    // setting the message is enough to refuse.
    auto ablehnen = [&](QStringList lines) {
        p.sMeldung = lines.join(QStringLiteral("\r\n"));
        return p;
    };
    if (sBeginnjahr.trimmed().isEmpty())
        return ablehnen({QStringLiteral("Für die Regelung ist kein Beginnjahr angegeben."),
                         QStringLiteral("Ohne Beginnjahr gilt die Regelung als gelöscht."),
                         QStringLiteral("Die Speicherung wird abgelehnt.")});
    const QString sKopf = QStringLiteral("Es ist ausgewählt, dass es ") + sRaenge + QStringLiteral(" Gewinnränge gibt.");
    // The bound of 7 keeps a larger rank count from reading past the end of the shares.
    for (int i = 1; i <= n && i <= 7; ++i)
        if (share[i] == 0)
            return ablehnen({sKopf, QStringLiteral("Für den ") + QString::number(i) + QStringLiteral(". Rang ist jedoch kein Prozentsatz angegeben."),
                             QStringLiteral("Die Speicherung wird abgelehnt.")});
    // With 5 ranks this looks at 6 and 7. The maximum keeps the start at 1 if the rank count is
    // negative, so index 0 is not read.
    for (int i = std::max(n + 1, 1); i <= 7; ++i)
        if (share[i] > 0)
            return ablehnen({sKopf, QStringLiteral("Für den ") + QString::number(i) + QStringLiteral(". Rang ist jedoch ein Prozentsatz angegeben."),
                             QStringLiteral("Die Speicherung wird abgelehnt")});
    // Here the shares are percentages of the stake itself and must add up to the payout
    // percentage: for 50, shares of 20, 15 and 15 pass, while 20, 15 and 10 are refused with a sum
    // of 45.
    if (logBezugEinsatz) {
        int S = 0;
        for (int i = 1; i <= 7; ++i)
            S += share[i];
        if (S != P)
            return ablehnen({QStringLiteral("Es ist ausgewählt, dass sich die Prozentangaben auf den Spieleinsatz beziehen."),
                             QStringLiteral("Als Gesamt-Prozentsatz für die Ausschüttung ist ") + sAusschuettung + QStringLiteral(" Prozent vorgegeben."),
                             QStringLiteral("Diese Summe muss durch die Addition der Prozentsätze je Rang erreicht werden."),
                             QStringLiteral("Das tut es jedoch nicht, die Summe in diesen Feldern ergibt ") + QString::number(S) + QStringLiteral(" Prozent."),
                             QStringLiteral("Entweder die Prozentsätze korrigieren oder unten 'Ausschüttung' als Bezug wählen."),
                             QStringLiteral("Die Speicherung wird abgelehnt.")});
        for (int i = 1; i <= n && i <= 7; ++i)
            p.factor[i] = share[i] / 100.0;
    } else {
        // Here a share is a percentage of the payout, which is itself a percentage of the stake,
        // hence the division by 100 * 100. A share of 40 at a payout of 50 gives 40 * 50 / 10000 =
        // 0.2. The cast avoids an integer division.
        for (int i = 1; i <= n && i <= 7; ++i)
            p.factor[i] = share[i] * static_cast<double>(P) / 10000.0;
    }
    p.ok = true;
    return p;
}

// Looks at all nine sections and does not stop at a gap, so a rule under 5 is found even when 4 is
// empty.
int newestRule(const QString& W)
{
    int iBeste = 0;
    std::tuple<int, int, QDate> beste;
    for (int n = 1; n <= kMaxRules; ++n) {
        const QString S = section(n);
        const QString sJahr = INI_FUNC_sGetString(S, k("Beginnjahr"), QString(), W);
        if (sJahr.isEmpty())
            continue;
        // Tuples compare from left to right: the week matters only for equal years and the date
        // only for equal weeks as well. Week 10 of 2024 therefore beats week 50 of 2023. A date
        // that does not parse becomes a null QDate, which sorts before valid ones.
        const std::tuple<int, int, QDate> beginn{
            YV_FUNC_iCIntOhneFehler(sJahr), YV_FUNC_iCIntOhneFehler(INI_FUNC_sGetString(S, k("Beginnwoche"), QString(), W)),
            QDate::fromString(INI_FUNC_sGetString(S, k("Beginndatum"), QString(), W), QStringLiteral("dd.MM.yyyy"))};
        // The first rule found is taken without comparison, since beste holds no begin yet. The
        // negated comparison also accepts equality, so of two equal begins under 2 and 5 the
        // result is 5.
        if (iBeste == 0 || !(beginn < beste)) {
            iBeste = n;
            beste = beginn;
        }
    }
    return iBeste;
}

} // namespace bettypes
