/*
 * Reads, limits and stores the three game ranges of the prediction statistics and maps label
 * clicks to options. A range lives as box text such as "08-13" and as a pair of numbers;
 * applyAreaText turns the first into the second and corrects the text in place. Both reading from
 * and storing to the user's ini file end in it, so box and numbers agree on the limits it applies.
 */
#include "predictions/statistics_areas.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"

#include <QStringList>

namespace predictions {

namespace {

const QString kSection = QStringLiteral("SPIEL-PLAN");

// Pads to two digits, "8" to "08", since applyAreaText finds the numbers by position.
QString lastTwo(const QString& s) { return (QStringLiteral("00") + s).right(2); }

} // namespace

StatArea applyAreaText(QString& boxText, int n)
{
    StatArea a;
    // Characters 0 and 1 are the start, 3 and 4 the end; the separator at 2 is not examined. Both
    // are read before either correction rewrites the text.
    a.from = core::CLngOrZero(core::Int(core::Val(boxText.mid(0, 2))));
    a.to = core::CLngOrZero(core::Int(core::Val(boxText.mid(3, 2))));
    if (a.from < 1) {
        a.from = 1;
        boxText = QStringLiteral("01-") + boxText.mid(3);
    }
    // A one-digit n is padded with a blank, so the end keeps its two places: with n = 9, "01-12"
    // becomes "01- 9".
    if (a.to > n) {
        a.to = n;
        boxText = boxText.left(3) + (QStringLiteral(" ") + QString::number(n)).right(2);
    }
    return a;
}

std::array<AreaSetting, 4> readStatisticsAreas(int n)
{
    static const char* const names[4] = {"", "Alle", "Favor.", "Restl."};
    const QString all = QString::number(n);
    // Defaults are 1 to n, 1 to 7 and 8 to n; index 0 is unused, so the areas count from 1 like
    // their ini keys.
    const QString von[4] = {{}, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("8")};
    const QString bis[4] = {{}, all, QStringLiteral("7"), all};
    std::array<AreaSetting, 4> areas;
    for (int a = 1; a <= 3; ++a) {
        const QString i = QString::number(a);
        auto& s = areas[a];
        s.name = INI_FUNC_sGetString(kSection, QStringLiteral("Statistik Bezeichnung Bereich ") + i,
                                     QString::fromUtf8(names[a]), g_WETTART_sUserIni);
        s.boxText = lastTwo(INI_FUNC_sGetString(kSection, QStringLiteral("Statistik Von-Bereich ") + i, von[a], g_WETTART_sUserIni))
                    + QStringLiteral("-")
                    + lastTwo(INI_FUNC_sGetString(kSection, QStringLiteral("Statistik Bis-Bereich ") + i, bis[a], g_WETTART_sUserIni));
        // Limits the range to the current number of games, correcting the text in the returned
        // setting but not in the ini file.
        s.range = applyAreaText(s.boxText, n);
    }
    return areas;
}

StatArea storeAreaText(int index, QString& boxText, int n)
{
    const int dash = boxText.indexOf(u'-');
    const QString i = QString::number(index);
    // The text is stored as typed, before the limits apply: with n = 13, "08-18" saves 18 while
    // the box changes to "08-13". Without a dash the whole text goes to the start key and the end
    // key is emptied.
    INI_SetString(kSection, QStringLiteral("Statistik Von-Bereich ") + i, dash < 0 ? boxText : boxText.left(dash), g_WETTART_sUserIni);
    INI_SetString(kSection, QStringLiteral("Statistik Bis-Bereich ") + i, dash < 0 ? QString() : boxText.mid(dash + 1),
                  g_WETTART_sUserIni);
    return applyAreaText(boxText, n);
}

int optionOfLabelClick(EvaluationLabel label, int i)
{
    switch (label) {
    case EvaluationLabel::AreaHits3:
        return -1;
    case EvaluationLabel::Figure1:
    case EvaluationLabel::Figure2:
    case EvaluationLabel::Figure3:
        // For these three labels 0 is a heading and selects nothing, whereas for the others 0 is a
        // valid option.
        if (i <= 0)
            return -1; // the column head
        break;
    default:
        break;
    }
    // Indices 4 to 6 are a second row for options 1 to 3, so 5 gives 2; 7 becomes 4 and is turned
    // away below.
    if (i > 3)
        i -= 3;
    return i >= 0 && i <= 3 ? i : -1;
}

QString statisticsInfoText()
{
    QStringList z{QString(),
                  QStringLiteral("Sobald Ergebnisse eingetragen werden, kann ermittelt werden, wie gut"),
                  QStringLiteral("die jew. Prognosen abgeschnitten haben. Je mehr A-Treffer, desto besser"),
                  QStringLiteral("war die Prognose.\r\n"),
                  QStringLiteral("Wenn 'keine Prognose' ausgewählt ist, bezieht sich die Auswertung auf die"),
                  QStringLiteral("Anzahl der getroffenen Einser, Nullen(Xer) und Zweier.\r\n"),
                  QStringLiteral("Es gibt drei Auswertungsbereiche, in ersten Spalte für alle Spiele, in der "),
                  QStringLiteral("mittleren Spalte für einen einstellbaren Bereich (z.B. die Favoriten),"),
                  QStringLiteral("in der hinteren Spalte für einen weiteren Bereich (z.B: ausgeglichene Paarungen).\r\n"),
                  QStringLiteral("Hinweis: In KelvoraII wurde für die Darstellung der Grundtippreihenfolge die "),
                  QStringLiteral("Bezeichnung 'G-Ä-U' verwendet. Ab KelvoraIII wird sie mit 'A-B-C' bezeichnet:"),
                  QStringLiteral("A=Grundtipp, B=Ausweichtipp, C=Überraschung.")};
    return YV_FUNC_sZeilen_Verbinden(z, 0);
}

void showStatisticsInfo()
{
    yvMsgBoxText(statisticsInfoText(), vbOKOnly, QStringLiteral("Hinweise zur Statistik-Funktion"));
}

} // namespace predictions
