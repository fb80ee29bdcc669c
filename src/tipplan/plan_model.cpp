/*
 * Keeps the tip plan in the shared tipPlanState: changes to the base tips, marks and ranks, the
 * figures derived from them, and their storage in the tip's INI file. The base tip texts are the
 * source; ways per game, totals and sign table are computed from them by TIPPPLAN_Wege_Zählen and
 * TIPPPLAN_Wege_Auswerten. Several functions change the texts without recounting, while others
 * decide by the stored ways, so an evaluation has to run between the two. TIPPPLAN_Wege_Auswerten
 * also calls the installed view refresh.
 */
#include "tipplan/plan_model.h"
#include "tipplan/tipplan_state.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "tipplan/tip_window_link.h"

#include <algorithm>

namespace tipplan {

// A null pointer is allowed and switches the refresh off, since TIPPPLAN_Wege_Auswerten tests it
// before the call.
void setPlanViewsRefresh(PlanViewsRefresh refresh) { tipPlanState.planViewsRefresh = refresh; }

// Works on sign values, so "1X" equals "10", but "10" and "01" differ because the order counts.
bool sameSigns(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (signValue(a.at(i)) != signValue(b.at(i)))
            return false;
    return true;
}

// When two games hold the same rank, the lower game number keeps it: with a 3 in games 2 and 5,
// game 5 yields 0. The index g is not checked, so it must lie within the array.
int validRank(int g, int n)
{
    bool ok = false;
    const int r = g_TIPPPLAN_sRangfolge[g].trimmed().toInt(&ok);
    if (!ok || r < 1 || r > n)
        return 0;
    for (int h = 1; h < g; ++h) {
        bool okH = false;
        if (g_TIPPPLAN_sRangfolge[h].trimmed().toInt(&okH) == r && okH)
            return 0;
    }
    return r;
}

bool rankAccepted(int g, const QString& text, int n)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    bool ok = false;
    const int r = t.toInt(&ok);
    if (!ok || r < 1 || r > n)
        return false;
    for (int h = 1; h <= n; ++h)
        if (h != g && g_TIPPPLAN_sRangfolge[h].trimmed() == t)
            return false;
    return true;
}

} // namespace tipplan

// Clears the texts only. Ways, totals and sign table keep their old values until the plan is
// evaluated again.
void TIPPPLAN_Initialisieren()
{
    g_TIPPPLAN_sGrundtipp.fill(QString());
    g_TIPPPLAN_sKracher.fill(QString());
    g_TIPPPLAN_sBomben.fill(QString());
    g_TIPPPLAN_sRangfolge.fill(QString());
}

// The number of signs in a base tip is its number of ways, so "102" counts as a three-way. Games
// above the bet type's count keep their old way number. With 5 banks, 4 two-ways and 2 three-ways
// the result is 6 ways and 11 games.
void TIPPPLAN_Wege_Zählen()
{
    g_TIPP_iAnzBänke = g_TIPP_iAnzZweiwege = g_TIPP_iAnzDreiwege = 0;
    const int n = std::clamp(g_WETTART_iAnzSpiele, 0, 15);
    for (int g = 1; g <= n; ++g) {
        g_TIPP_iWegeJeSpiel[g] = int(g_TIPPPLAN_sGrundtipp[g].size());
        switch (g_TIPP_iWegeJeSpiel[g]) {
        case 1: ++g_TIPP_iAnzBänke; break;
        case 2: ++g_TIPP_iAnzZweiwege; break;
        case 3: ++g_TIPP_iAnzDreiwege; break;
        default: break;
        }
    }
    g_TIPP_iAnzWege = g_TIPP_iAnzZweiwege + g_TIPP_iAnzDreiwege;
    g_TIPP_iAnzSpiele = g_TIPP_iAnzWege + g_TIPP_iAnzBänke;
}

void TIPPPLAN_Wege_Auswerten()
{
    // The loop below only sets ones, so signs that have left the plan would remain without this
    // clearing.
    for (auto& line : g_TIPPPLAN_iZeichenImPlan)
        std::fill(std::begin(line), std::end(line), 0);
    const int n = std::clamp(g_WETTART_iAnzSpiele, 0, 15);
    for (int g = 1; g <= n; ++g)
        for (QChar c : g_TIPPPLAN_sGrundtipp[g]) {
            // A base tip "10" sets rows 1 and 0, and through its draw also row 3.
            const int v = tipplan::signValue(c);
            g_TIPPPLAN_iZeichenImPlan[v][g] = 1;
            if (v != 1)
                g_TIPPPLAN_iZeichenImPlan[3][g] = 1;
        }
    TIPPPLAN_Wege_Zählen();
    // Comes last, so that the views read the finished table and counts.
    if (tipPlanState.planViewsRefresh)
        tipPlanState.planViewsRefresh();
}

void TIPPPLAN_Änderung_Übernehmen(tipplan::TipWindowLink& oForm)
{
    oForm.resetTipFrom(QStringLiteral("TP"));
    const int n = std::clamp(g_WETTART_iLetzteSpielNr, 0, 15);
    for (int g = 1; g <= n; ++g) {
        // Cleared here because the recount covers g_WETTART_iAnzSpiele games, while this loop runs
        // to the last game number.
        g_TIPP_iWegeJeSpiel[g] = 0;
        g_TIPPPLAN_sGrundtipp[g].clear();
        g_TIPPPLAN_sKracher[g].clear();
        g_TIPPPLAN_sBomben[g].clear();
    }
    TIPPPLAN_Wege_Auswerten();
}

// Finds empty games by their stored ways, not by their text, so the counts must be up to date.
// Without a filled game there is no evaluation and no view refresh.
void TIPPPLAN_Leere_Spiele_Mit_Bank_Füllen()
{
    bool filled = false;
    const int n = std::clamp(g_WETTART_iLetzteSpielNr, 0, 15);
    for (int g = 1; g <= n; ++g)
        if (g_TIPP_iWegeJeSpiel[g] == 0) {
            g_TIPPPLAN_sGrundtipp[g] = QStringLiteral("1");
            g_TIPP_iWegeJeSpiel[g] = 1;
            filled = true;
        }
    if (filled)
        TIPPPLAN_Wege_Auswerten();
}

// Goes round from bank to two-way to three-way and back, keeping the signs already chosen: "1",
// "10", "102", then "1" again. A game without an entry starts with "1". The stored way number is
// not updated, so the plan must be evaluated before the next step, or the old kind would be used
// again.
void TIPPPLAN_Wegeart_Weiterschalten(int iSpiel)
{
    if (iSpiel < 1 || iSpiel > 15)
        return;
    QString s = g_TIPPPLAN_sGrundtipp[iSpiel];
    // The step table knows the draw only as "0"; the bet type's own symbol is put back at the end.
    s.replace(QLatin1Char('X'), QLatin1Char('0'));
    s.replace(QLatin1Char('N'), QLatin1Char('0'));
    static const struct { int ways; const char* alt; const char* neu; } kSteps[] = {
        {1, "1", "10"},   {1, "0", "02"},   {1, "2", "20"},
        {2, "10", "102"}, {2, "12", "120"}, {2, "01", "012"},
        {2, "02", "021"}, {2, "21", "210"}, {2, "20", "201"},
    };
    const int ways = g_TIPP_iWegeJeSpiel[iSpiel];
    QString neu = s;
    if (ways == 1 || ways == 2) {
        for (const auto& step : kSteps)
            if (step.ways == ways && s == QLatin1String(step.alt)) {
                neu = QLatin1String(step.neu);
                break;
            }
    } else if (ways == 3) {
        // Only the first choice remains as the bank, and the marks go because they need a
        // three-way.
        neu = s.left(1);
        g_TIPPPLAN_sKracher[iSpiel].clear();
        g_TIPPPLAN_sBomben[iSpiel].clear();
    } else {
        neu = QStringLiteral("1");
    }
    if (neu == s && (ways == 1 || ways == 2))
        return; // not in the table: the base tip stays as typed
    neu.replace(QLatin1Char('0'), g_WETTART_sTippzeichen[0].isEmpty() ? QStringLiteral("0") : g_WETTART_sTippzeichen[0]);
    g_TIPPPLAN_sGrundtipp[iSpiel] = neu;
}

// Moves everything that belongs to a game, including its entry in the swap record that carrying
// rows over relies on. The totals are unaffected, but the sign table still shows the old places
// until TIPPPLAN_Wege_Auswerten runs.
void TIPPPLAN_Spiele_Vertauschen(int iSpielA, int iSpielB)
{
    if (iSpielA == iSpielB || iSpielA < 1 || iSpielB < 1 || iSpielA > 15 || iSpielB > 15)
        return;
    std::swap(g_TIPPPLAN_sGrundtipp[iSpielA], g_TIPPPLAN_sGrundtipp[iSpielB]);
    std::swap(g_TIPPPLAN_sKracher[iSpielA], g_TIPPPLAN_sKracher[iSpielB]);
    std::swap(g_TIPPPLAN_sBomben[iSpielA], g_TIPPPLAN_sBomben[iSpielB]);
    std::swap(g_TIPPPLAN_sRangfolge[iSpielA], g_TIPPPLAN_sRangfolge[iSpielB]);
    std::swap(g_TIPP_iWegeJeSpiel[iSpielA], g_TIPP_iWegeJeSpiel[iSpielB]);
    std::swap(g_TIPPPLAN_iSpielReihenfolge[iSpielA], g_TIPPPLAN_iSpielReihenfolge[iSpielB]);
}

// Gives each main game a score and hands out ranks from the highest score down. The weights
// separate the way kinds: with ratings 50, 30 and 20 a bank scores 5,000,000,000, a two-way
// 50,300,000, a three-way 5,030.2 and a game without an entry about 0.05. Within a kind the first
// sign's rating weighs most.
void TIPPPLAN_Prognosegrid_Grundtipp_Anzeigen(const PlanRating& b)
{
    const int n = std::clamp(g_WETTART_iAnzHauptspiele, 0, 15);
    double score[16] = {};
    for (int g = 1; g <= n; ++g) {
        const QString& gt = g_TIPPPLAN_sGrundtipp[g];
        auto s = [&](int k) { return k < gt.size() ? tipplan::signValue(gt.at(k)) : 0; };
        // A prediction value outside 0..2 rates as 0 instead of reading beyond the table.
        auto R = [&](int v) { return (v >= 0 && v <= 2) ? b.rating[g][v] : 0.0; };
        switch (g_TIPP_iWegeJeSpiel[g]) {
        case 0:
            score[g] = R(b.prediction[g][0]) / 1000.0 + R(b.prediction[g][1]) / 1000000.0
                + R(b.prediction[g][2]) / 100000000.0;
            break;
        case 1: score[g] = R(s(0)) * 100000000.0; break;
        case 2: score[g] = R(s(0)) * 1000000.0 + R(s(1)) * 10000.0; break;
        case 3: score[g] = R(s(0)) * 100.0 + R(s(1)) + R(s(2)) / 100.0; break;
        default: score[g] = 0.0; break;
        }
    }
    for (int r = 1; r <= n; ++r) {
        double best = 0.0;
        int pick = 0;
        // The strict comparison lets the lower game number win a tie.
        for (int g = 1; g <= n; ++g)
            if (score[g] > best) {
                best = score[g];
                pick = g;
            }
        // With no positive score left the ranking ends, and the remaining games keep their rank
        // texts.
        if (pick == 0)
            return;
        g_TIPPPLAN_sRangfolge[pick] = QString::number(r);
        // Takes the game out of the further rounds, as only scores above 0 are picked.
        score[pick] = -1.0;
    }
}

namespace {
void showHint(const char* z1, const char* z2, const char* z3)
{
    QStringList lines{QString(), QString::fromUtf8(z1), QString::fromUtf8(z2), QString::fromUtf8(z3)};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 3), vbOKOnly,
                 QStringLiteral("Funktion hier nicht möglich"));
}
} // namespace

void TIPPPLAN_Hinweis_Eigensystem()
{
    showHint("Bei einem Tipp, der mit einem Eigensystem erstellt wird, ist diese",
                 "Funktion unzulässig, denn das Tippgerüst (Anzahl Bänke, Zwei- und",
                 "Dreiwege muss den Gegebenheiten im Eigensystem entsprechen.");
}

void TIPPPLAN_Hinweis_Importtipp()
{
    showHint("Bei einem importierten Tipp ist diese Funktion unzulässig",
                 "denn das Tippgerüst (Anzahl Bänke, Zwei- und Dreiwege) darf",
                 "bei einem importierten Tipp nicht verändert werden.");
}

namespace {
const QString kSektion = QStringLiteral("TIPP-PLAN");
const QString kEmptyFields = QStringLiteral(";;;;;;;;;;;;;;;");

// One stored value into a plan array: field i is entry i. A hand-edited value
// with fewer fields leaves the rest empty; fields beyond game 15 are dropped.
void readValue(std::array<QString, 16>& target, const QString& key, const QString& file)
{
    const QStringList fields = INI_FUNC_sGetString(kSektion, key, kEmptyFields, file, 2048).split(QLatin1Char(';'));
    for (int i = 0; i < 16; ++i)
        target[i] = i < fields.size() ? fields[i] : QString();
}

// Entry 0 is written too, so field i is entry i again when readValue splits the text.
bool writeValue(const std::array<QString, 16>& source, const QString& key, const QString& file)
{
    return INI_SetString(kSektion, key, QStringList(source.begin(), source.end()).join(QLatin1Char(';')), file);
}

bool systemOnly()
{
    return g_TIPP_sTippOderSystem == QLatin1String("System");
}
} // namespace

// For a system the marks and ranks in memory stay as they are. Nothing is counted here, so an
// evaluation has to follow before the ways are used.
void TIPPPLAN_Daten_Einlesen(const QString& sTippDatei)
{
    const QString f = INI_FUNC_sIniDatei(sTippDatei);
    readValue(g_TIPPPLAN_sGrundtipp, QStringLiteral("Grundtipp"), f);
    if (systemOnly())
        return;
    readValue(g_TIPPPLAN_sKracher, QStringLiteral("Kracher"), f);
    readValue(g_TIPPPLAN_sBomben, QStringLiteral("Bomben"), f);
    readValue(g_TIPPPLAN_sRangfolge, QStringLiteral("Rangfolge"), f);
}

bool TIPPPLAN_Daten_Schreiben(const QString& sTippDatei)
{
    const QString f = INI_FUNC_sIniDatei(sTippDatei);
    IniWriteBatch batch;
    bool ok = writeValue(g_TIPPPLAN_sGrundtipp, QStringLiteral("Grundtipp"), f);
    if (ok && !systemOnly())
        ok = writeValue(g_TIPPPLAN_sKracher, QStringLiteral("Kracher"), f)
            && writeValue(g_TIPPPLAN_sBomben, QStringLiteral("Bomben"), f)
            && writeValue(g_TIPPPLAN_sRangfolge, QStringLiteral("Rangfolge"), f);
    // Kept apart from the test of ok, because "ok && batch.commit()" would skip the commit after a
    // failed value.
    const bool written = batch.commit();
    return ok && written;
}
