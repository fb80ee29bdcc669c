#include "fixturewindow/prediction_commands.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "predictions/conversions.h"

namespace fixturewindow {

namespace {

// The lines joined by line breaks (the joiner skips entry 0).
QString joined(QStringList lines)
{
    lines.prepend(QString());
    return YV_FUNC_sZeilen_Verbinden(lines, 0);
}

bool ask(const QStringList& lines, const QString& title)
{
    return yvMsgBoxText(joined(lines), vbYesNo | vbQuestion, title) == vbYes;
}

void copyItems(std::vector<MenuItem>& menu, int first, int t, const QString& prefix)
{
    int item = first;
    for (int u = 1; u <= 6; ++u)
        if (u != t)
            menu[item++] = {prefix + g_PROGNOSE_sArtName[u], u};
}

// Copies type t into u after the question and tells that it was done.
void copyType(int t, int u)
{
    const QString from = QStringLiteral("Die Prozentwerte und Quoten der Prognoseart '") + g_PROGNOSE_sArtName[t] + u'\'';
    if (!ask({QStringLiteral("Sollen die Prozentwerte und Quoten der Prognoseart '") + g_PROGNOSE_sArtName[t] + u'\'',
              QStringLiteral("in die Prognoseart '") + g_PROGNOSE_sArtName[u] + QStringLiteral("' übertragen werden?")},
             QStringLiteral("Übertragung in andere Prognoseart")))
        return;
    PROGNOSE_Prognoseart_Kopieren(t, u);
    QStringList z{from, QStringLiteral("wurden komplett in die Prognoseart '") + g_PROGNOSE_sArtName[u] + QStringLiteral("' übertragen.")};
    yvMsgBoxText(joined(z), vbOKOnly, QStringLiteral("Übertragung wurde durchgeführt"));
}

} // namespace

int tendencyType()
{
    const int t = INI_FUNC_iGetInteger(QStringLiteral("Prognosearten"), QStringLiteral("Auslosung"), 3, g_WETTART_sUserIni);
    return t >= 1 && t <= 6 ? t : 3;
}

int tendenciesToPercentages()
{
    const int t = tendencyType();
    if (!ask({QStringLiteral("Die amtlichen Tendenzen können in Prozentwerte umgerechnet werden."),
              QStringLiteral("Lt. der Wettartdatei für ") + g_WETTART_sLandname + QStringLiteral(" korrespondiert die Prognoseart "),
              u'\'' + g_PROGNOSE_sArtName[t] + QStringLiteral("' mit den amtlichen Tendenzen."), QString(),
              QStringLiteral("Soll in die Prozent-Tabelle dieser Prognoseart übertragen werden?")},
             QStringLiteral("Umrechnung Tendenzen in Prozentwerte")))
        return 0;
    PROGNOSE_Tendenzen_In_Prozente(t);
    return t;
}

std::vector<MenuItem> percentMenu(int t)
{
    std::vector<MenuItem> menu(9);
    menu[1] = {QStringLiteral("Prozente in Quoten umrechnen für: ") + g_PROGNOSE_sArtName[t]};
    copyItems(menu, 2, t, QStringLiteral("Prozente && Quoten übertragen nach: "));
    if (t == tendencyType())
        menu[7] = {QStringLiteral("Umrechnung in Amtliche Tendenzen")};
    menu[8] = {QStringLiteral("Schließen")};
    return menu;
}

std::vector<MenuItem> oddsMenu(int t)
{
    std::vector<MenuItem> menu(9);
    menu[1] = {QStringLiteral("Quoten 1:1 in Prozente umrechnen")};
    menu[2] = {QStringLiteral("Quoten in Prozente umrechnen, Remis darf nicht niedrigster Wert werden")};
    copyItems(menu, 3, t, QStringLiteral("Quoten && Prozente übertragen nach: "));
    menu[8] = {QStringLiteral("Schließen ")};
    return menu;
}

After percentMenuClick(int t, int item)
{
    const auto menu = percentMenu(t);
    if (item == 1) {
        if (!ask({QStringLiteral("Sollen die Quoten aufgrund den Prozentwerten errechnet werden?")},
                 QStringLiteral("Umrechnung Prozentwerte in Buchmacherquoten")))
            return After::Nothing;
        // A game without a usable percentage is told and nothing changes.
        return PROGNOSE_Prozente_In_Quoten(t) ? After::ShowOdds : After::Nothing;
    }
    if (item >= 2 && item <= 6 && menu[item].target) {
        copyType(t, menu[item].target);
        return After::Nothing;
    }
    if (item == 7 && !menu[7].caption.isEmpty()) {
        PROGNOSE_Prozente_In_Tendenzen(t);
        return After::ShowAndEvaluate;
    }
    return After::Nothing;
}

After oddsMenuClick(int t, int item)
{
    const auto menu = oddsMenu(t);
    if (item == 1 || item == 2) {
        QStringList z;
        if (item == 2)
            z << QStringLiteral("Die Prozentwerte werden aufgrund der Buchmacher-Quoten errechnet. Dabei wird ")
              << QStringLiteral("jedoch so vorgegangen, dass der Prozentwert für das Unentschieden nicht der")
              << QStringLiteral("niedrigste der drei Werte sein darf.") << QString();
        z << QStringLiteral("Sollen die Prozentwerte aufgrund den Quoten errechnet werden?");
        if (!ask(z, QStringLiteral("Umrechnung Buchmacher-Quoten in Prozentwerte")))
            return After::Nothing;
        PROGNOSE_Quoten_In_Prozente(t, item == 1 ? predictions::OddsMode::OneToOne : predictions::OddsMode::DrawNotLowest);
        return After::ShowAndEvaluate;
    }
    if (item >= 3 && item <= 7 && menu[item].target)
        copyType(t, menu[item].target);
    return After::Nothing;
}

} // namespace fixturewindow
