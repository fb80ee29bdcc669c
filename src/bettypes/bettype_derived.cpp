// The values of the bet-type context that follow from the country code, the number of games
// and the draw symbol alone: no files, no messages.

#include "bettypes/bettype_context.h"
#include "core/startup_tables.h"

#include <tuple>

namespace {

constexpr int kMainGameColour = 0xFFFFFF; // white
// The byte order is blue, green, red: F8 is the blue part, E4 green and D8 red. Read as RRGGBB the
// same number would give a reddish tint.
constexpr int kExtraGameColour = 0xF8E4D8; // light blue (&HBBGGRR)

// Fills both filter tables by code number. The draw symbol d becomes part of short codes and
// texts, so with "X" code 2 is "TAX" and code 6 "TFX"; the tables therefore have to be refilled
// whenever the symbol changes.
void setFilterTexts(const QString& d)
{
    const QString q = QStringLiteral("\"");
    // Emptied first because the codes below have gaps: 129 to 180 and 221 to 232, for example, are
    // not assigned and stay empty.
    for (auto& s : g_FILTERUNG_sFilterKZ)
        s.clear();
    for (auto& s : g_FILTERUNG_sFilterText)
        s.clear();
    // The short code is put in front of the text as well, which is why each suffix starts with its
    // own colon.
    auto setCode = [](int iCode, const QString& sKZ, const QString& sSuffix) {
        g_FILTERUNG_sFilterKZ[iCode] = sKZ;
        g_FILTERUNG_sFilterText[iCode] = sKZ + sSuffix;
    };

    // Composed here: "OK!: Diese Tippreihe wird gespielt".
    setCode(0, QStringLiteral("OK!"), QStringLiteral(": Diese Tippreihe wird gespielt"));

    // The twelve criteria of blocks 1..3: short code and text up to the block number.
    struct Criterion { QString sKZ, sText; };
    const QString sTA = QStringLiteral(": Tippzeichen-Anzahl "), sTF = QStringLiteral(": Tippzeichen-Folge ");
    const QString sImBlock = QStringLiteral(" im Block ");
    // The position in the list is the code number: TZW stands ninth and so gets codes 9, 21 and 33
    // for blocks 1 to 3. Moving an entry renumbers the filter.
    const Criterion tipSigns[12] = {
        {QStringLiteral("TA1"), sTA + q + "1" + q + sImBlock},
        {QStringLiteral("TA") + d, sTA + q + d + q + sImBlock},
        {QStringLiteral("TA2"), sTA + q + "2" + q + sImBlock},
        {QStringLiteral("TAV"), QStringLiteral(": Tippzchn.-Anzahl Varianten") + sImBlock},
        {QStringLiteral("TF1"), sTF + q + "1" + q + sImBlock},
        {QStringLiteral("TF") + d, sTF + q + d + q + sImBlock},
        {QStringLiteral("TF2"), sTF + q + "2" + q + sImBlock},
        {QStringLiteral("TFV"), QStringLiteral(": Tippzchn.-Folge Varianten") + sImBlock},
        {QStringLiteral("TZW"), QStringLiteral(": Tippzeichen-Wechsel im Block ")},
        {QStringLiteral("TZK"), QStringLiteral(": Tippzeichen-Kracher im Block ")},
        {QStringLiteral("TZB"), QStringLiteral(": Tippzeichen-Bomben im Block ")},
        {QStringLiteral("TZV"), QStringLiteral(": Tippz. Kracher+Bomben im Block ")},
    };
    // Kept parallel to the tip-sign list, so that a base-tip code is its tip-sign counterpart plus
    // 64: TZW in block 1 is 9, GTW is 73.
    const Criterion baseTip[12] = {
        {QStringLiteral("GAG"), QStringLiteral(": Grundtipp-Anz. Grundtipp im Block ")},
        {QStringLiteral("GAA"), QStringLiteral(": Grundtipp-Anz. Ausweichtipp Block ")},
        {QStringLiteral("GAÜ"), QStringLiteral(": Grundtipp-Anz. Überraschung Block ")},
        {QStringLiteral("GAV"), QStringLiteral(": Grundtipp-Anz. Varianten im Block ")},
        {QStringLiteral("GFG"), QStringLiteral(": Grundtipp-Folge Grundtipp im Block ")},
        {QStringLiteral("GFA"), QStringLiteral(": Grund.-Folge Ausweichtipp im Block ")},
        {QStringLiteral("GFÜ"), QStringLiteral(": Grund.-Folge Überraschung im Block ")},
        {QStringLiteral("GFV"), QStringLiteral(": Grundtipp-Folge Varianten im Block ")},
        {QStringLiteral("GTW"), QStringLiteral(": Grundtipp-Wechsel im Block ")},
        {QStringLiteral("GTK"), QStringLiteral(": Grundtipp-Kracher im Block ")},
        {QStringLiteral("GTB"), QStringLiteral(": Grundtipp-Bomben im Block ")},
        {QStringLiteral("GTV"), QStringLiteral(": Grund. Kracher+Bomben im Block ")},
    };
    // Tip-sign codes 1..36 and the further tip-sign blocks 37..64; base-tip codes 65..100
    // and its further blocks 101..128.
    for (const auto& [iBasis, criteria, sKZ, sText] :
         {std::tuple{0, tipSigns, QStringLiteral("TZF"), QStringLiteral(": Tippzeichen-Filter im Block ")},
          std::tuple{64, baseTip, QStringLiteral("GTF"), QStringLiteral(": Grundtipp-Filter im Block ")}}) {
        // Twelve codes per block: base 64, block 2, third criterion gives 64 + 12 + 3 = 79, "GAÜ"
        // in block 2.
        for (int b = 1; b <= 3; ++b)
            for (int k = 1; k <= 12; ++k)
                setCode(iBasis + 12 * (b - 1) + k, criteria[k - 1].sKZ, criteria[k - 1].sText + QString::number(b));
        // Block numbers go on after the three above: offset 37 is block 4 and offset 64 is block
        // 31. These blocks share one short code, not one per criterion.
        for (int iCode = iBasis + 37; iCode <= iBasis + 64; ++iCode)
            setCode(iCode, sKZ, sText + QString::number(iCode - iBasis - 33));
    }

    for (int iCode = 181; iCode <= 200; ++iCode)
        setCode(iCode, QStringLiteral("SEQ"), QStringLiteral(": Sequenzen-Filter im Block ") + QString::number(iCode - 180));
    for (int iCode = 201; iCode <= 220; ++iCode)
        setCode(iCode, QStringLiteral("DIF"), QStringLiteral(": Differenzen-Filter im Block ") + QString::number(iCode - 200));
    setCode(233, QStringLiteral("WHR"), QStringLiteral(": Wahrscheinlichkeitsfilter"));
    setCode(237, QStringLiteral("QUO"), QStringLiteral(": Quotenfilter"));
    setCode(240, QStringLiteral("RGK"), QStringLiteral(": Rangkürzung"));
    setCode(241, QStringLiteral("ZFK"), QStringLiteral(": Zufallskürzung"));
}

// Needs g_TIPP_nReihenGewicht to be filled already; the loader calls MAIN_Reihengewichte_Aufbauen
// just before. Covers every game count from 1 to 15, not just the current one.
void setWeightDifferences()
{
    g_TIPP_nReihenGewichtDiff.fill(0);
    for (int n = 1; n <= 15; ++n)
        for (int p = 1; p <= n; ++p)
            for (int a = 0; a <= 2; ++a)
                for (int b = 0; b <= 2; ++b) {
                    // Equal signs differ by nothing and keep the 0 from the fill. Skipping them
                    // also keeps the index at 2047 or below, since the pair 2, 2 would start at
                    // 256 * 8 = 2048.
                    if (a == b)
                        continue;
                    // The index packs n into the low four bits, p into the next four and the sign
                    // pair above them, which works because n and p stay below 16. For n = 13, p =
                    // 2, a = 1, b = 0 it is 13 + 32 + 768 = 813. Swapping a and b gives the
                    // negated difference.
                    g_TIPP_nReihenGewichtDiff[n + 16 * p + 256 * (3 * a + b)] =
                        g_TIPP_nReihenGewicht(n, p, a) - g_TIPP_nReihenGewicht(n, p, b);
                }
}

} // namespace

// The order matters: the composed code decides the main games, and the German flag decides the
// sign names further down.
void setDerivedBetTypeValues(const QString& sRemissymbol)
{
    // Identity.
    g_WETTART_sWettartKZ = composeBetTypeCode(g_WETTART_sLandKZ, g_WETTART_iAnzSpiele);
    g_WETTART_iLetzteSpielNr = g_WETTART_iAnzSpiele;
    // Only DE15 has extra games: 14 and 15 are coloured as such, while elsewhere all games are
    // main games.
    g_WETTART_iAnzHauptspiele = g_WETTART_sWettartKZ == QLatin1String("DE15") ? 13 : g_WETTART_iAnzSpiele;
    for (int i = 1; i <= g_WETTART_iAnzSpiele && i <= 15; ++i)
        g_WETTART_nSpielFarbe[i] = i <= g_WETTART_iAnzHauptspiele ? kMainGameColour : kExtraGameColour;
    g_WETTART_logDeutsch = g_WETTART_sLandKZ == QLatin1String("DE") || g_WETTART_sLandKZ == QLatin1String("GE");

    // Rows and weights.
    int fullRows = 1;
    for (int i = 0; i < g_WETTART_iAnzSpiele; ++i)
        fullRows *= 3;
    g_WETTART_nAnzVollTipps = fullRows;
    // Fits a 32-bit int up to 15 games: 14348907 rows give 1434890700. With 16 games the product
    // would overflow.
    g_WETTART_nBasiswert100 = fullRows * 100;
    setWeightDifferences();

    // Signs and their names.
    const QString d = sRemissymbol;
    g_WETTART_sTippzeichen[0] = d;
    g_WETTART_sTippzeichen[1] = QStringLiteral("1");
    g_WETTART_sTippzeichen[2] = QStringLiteral("2");
    g_WETTART_sTippzeichen[3] = QStringLiteral("V");
    g_TIPPREIHEN_sZeichenName[0] = g_WETTART_logDeutsch ? QStringLiteral("Null") : QStringLiteral("'") + d + QStringLiteral("'");
    // The symbol N keeps its singular form as plural. Otherwise "X" outside the German bet types
    // gives 'X-er'.
    if (d == QLatin1String("N"))
        g_TIPPREIHEN_sZeichenNamePlural[0] = g_TIPPREIHEN_sZeichenName[0];
    else
        g_TIPPREIHEN_sZeichenNamePlural[0] = g_WETTART_logDeutsch ? QStringLiteral("Nullen") : QStringLiteral("'") + d + QStringLiteral("-er'");

    const QString e = QStringLiteral("1"), z = QStringLiteral("2");
    // Singles at 1 to 3, ordered pairs at 4 to 9, all three signs at 10 to 15, each group sorted
    // by 1, draw, 2. With draw symbol "X", 4 is "1X", 9 is "2X" and 10 is "1X2".
    const QString kombi[17] = {QString(), e, d, z, e + d, e + z, d + e, d + z, z + e, z + d,
                               e + d + z, e + z + d, d + e + z, d + z + e, z + e + d, z + d + e};
    for (int i = 1; i <= 16; ++i)
        g_WETTART_sZeichenKombi[i] = i <= 15 ? kombi[i] : QString();

    setFilterTexts(d);

    g_PROGNOSE_sTabellenName[0] = QStringLiteral("Prognose: keine");
    // One pass names both tables of a letter, six places apart: i = 3 fills 3 and 9 with letter C.
    for (int i = 1; i <= 6; ++i) {
        const QString sBuchstabe(QChar(u'A' + (i - 1)));
        g_PROGNOSE_sTabellenName[i] = QStringLiteral("Prognose: Proz. Chancen Tab. ") + sBuchstabe;
        g_PROGNOSE_sTabellenName[i + 6] = QStringLiteral("Prognose: Festquoten Tabelle ") + sBuchstabe;
    }
    g_PROGNOSE_sTabellenName[13] = QStringLiteral("Prognose: Amtliche Tendenzen");
}
