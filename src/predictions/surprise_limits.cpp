#include "predictions/surprise_limits.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "fixtures/prediction_state.h"

#include <QStringList>

#include <algorithm>

namespace predictions {

SurpriseDefaults readSurpriseDefaults()
{
    SurpriseDefaults d;
    for (int t = 1; t <= 6; ++t) {
        const QString S = QStringLiteral("Prognoseart ") + QChar(u'A' + t - 1);
        for (int o = 0; o <= 2; ++o) {
            const QString n = QString::number(o);
            d.kracherPercent[t][o] = INI_FUNC_iGetInteger(S, QStringLiteral("ProzentKracher ") + n, 24, g_WETTART_sUserIni);
            d.bombePercent[t][o] = INI_FUNC_iGetInteger(S, QStringLiteral("ProzentBombe ") + n, 15, g_WETTART_sUserIni);
            d.kracherQuote[t][o] = INI_FUNC_dGetDouble(S, QStringLiteral("QuotexKracher ") + n, 5.0, g_WETTART_sUserIni);
            d.bombeQuote[t][o] = INI_FUNC_dGetDouble(S, QStringLiteral("QuotexBombe ") + n, 10.0, g_WETTART_sUserIni);
        }
    }
    return d;
}

int kracherPercentLimit(int entered, int bombe)
{
    return std::min(entered <= bombe ? bombe + 1 : entered, 30);
}

int bombePercentLimit(int entered, int kracher)
{
    return std::max(entered >= kracher ? kracher - 1 : entered, 0);
}

int nextDisplayOption(int checked) { return checked < 0 ? -1 : (checked + 1) % 4; }

} // namespace predictions

void SPIELPLAN_Prozentgrenzwerte_Zurücksetzen(const predictions::SurpriseDefaults& d, int iVonArt, int iBisArt)
{
    for (int i = std::max(iVonArt, 1); i <= std::min(iBisArt, 6); ++i)
        for (int o = 0; o <= 2; ++o) {
            g_PROGNOSE_vvKracherProzent[i][o] = d.kracherPercent[i][o];
            g_PROGNOSE_vvBombeProzent[i][o] = d.bombePercent[i][o];
        }
}

void SPIELPLAN_Quotengrenzwerte_Zurücksetzen(const predictions::SurpriseDefaults& d, int iVonArt, int iBisArt)
{
    for (int i = std::max(iVonArt, 1); i <= std::min(iBisArt, 6); ++i)
        for (int o = 0; o <= 2; ++o) {
            g_PROGNOSE_vvKracherQuote[i][o] = d.kracherQuote[i][o];
            g_PROGNOSE_vvBombeQuote[i][o] = d.bombeQuote[i][o];
        }
}

bool runLimitsMenuItem(int iItem, int iArt, const predictions::SurpriseDefaults& d)
{
    if (iItem < 1 || iItem > 6)
        return false;
    const bool alle = iItem >= 4;
    const int art = (iItem - 1) % 3; // 0 percent, 1 odds, 2 both
    const QString wofuer = alle ? QStringLiteral("für alle Prognosearten") : QStringLiteral("für diese Prognoseart");
    QStringList z{QString()};
    if (art == 2)
        z << QStringLiteral("Sollen die Prozent-Grenzwerte und Quoten-Grenzwerte für Kracher")
          << QStringLiteral("und Bomben ") + wofuer + QStringLiteral(" auf die Standardwerte lt. der ");
    else
        z << (art == 0 ? QStringLiteral("Sollen die Prozent-Grenzwerte für Kracher und Bomben")
                       : QStringLiteral("Sollen die Quoten-Grenzwerte für Kracher und Bomben"))
          << wofuer + QStringLiteral(" auf die Standardwerte lt. der ");
    z << QStringLiteral("Wettart-Datei zurückgesetzt werden?");
    const QString sName = iArt >= 1 && iArt <= 6 ? g_PROGNOSE_sArtName[iArt] : QString();
    const QString titel = iItem == 1   ? QStringLiteral("Grenzewerte Prognoseart: ") + sName
                          : iItem <= 3 ? QStringLiteral("Grenzwerte Prognoseart: ") + sName
                          : iItem <= 5 ? QStringLiteral("Komplettlöschung der Grenzwerte")
                                       : QStringLiteral("Komplettlöschung der Grenzewerte aller Tabellen");
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbDefaultButton2, titel) != vbYes)
        return false;
    const int von = alle ? 1 : iArt, bis = alle ? 6 : iArt;
    if (art != 1)
        SPIELPLAN_Prozentgrenzwerte_Zurücksetzen(d, von, bis);
    if (art != 0)
        SPIELPLAN_Quotengrenzwerte_Zurücksetzen(d, von, bis);
    return true;
}
