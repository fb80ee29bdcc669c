#include "fixturewindow/window_settings.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"

#include <QStringList>

namespace fixturewindow {
namespace {

bool switchOn(const QString& section, const QString& key)
{
    return core::Val(INI_FUNC_sGetString(section, key, QStringLiteral("0"), g_WETTART_sUserIni).trimmed()) != 0;
}

QString switchWord(bool on) { return on ? QStringLiteral("ausschalten") : QStringLiteral("einschalten"); }

} // namespace

WindowSwitches readWindowSwitches()
{
    return {switchOn(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Floskelautomatik")),
            switchOn(QStringLiteral("ALLGEMEIN"), QStringLiteral("ToolTipps anzeigen"))};
}

QString completionItemCaption(bool on)
{
    return QStringLiteral("Automatische Vervollständigung der Ligen- und Mannschaftslisten ") + switchWord(on);
}

QString tooltipItemCaption(bool on) { return QStringLiteral("Tooltipps Anzeigefunktion ") + switchWord(on); }

bool askCompletionSwitch(bool& on)
{
    QStringList z{QString(),
                  QStringLiteral("Die Tabellen mit den Länderkennzeichen, Ligen und jew. zugehörige Mannschaften können automatisch"),
                  QStringLiteral("ergänzt werden. Dann wird der Inhalt des Textfeldes automatisch nach dem Verlassen in die jew."),
                  QStringLiteral("Tabelle aufgenommen. Wenn diese Funktion eingeschaltet ist, setzt dieses jedoch eine sorgfältige "),
                  QStringLiteral("Handhabung voraus, da auch Vertipper gespeichert werden. Bei Fehleingaben sollten anschließend die"),
                  QStringLiteral("Tabellen der Übersichtlichkeit wegen manuell gepflegt werden.\r\n"),
                  on ? QStringLiteral("Soll die Automatik ausgeschaltet werden?") : QStringLiteral("Soll die Automatik eingeschaltet werden?")};
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo,
                     QStringLiteral("Automatische Ergänzung der Tabellen für Länder, Ligen und Mannschaften")) != vbYes)
        return false;
    on = !on;
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Floskelautomatik"), on ? QStringLiteral("1") : QStringLiteral("0"),
                  g_WETTART_sUserIni);
    return true;
}

bool askTooltipSwitch(bool& on)
{
    QStringList z{QString(),
                  QStringLiteral("Für die meisten Eingabefelder können ergänzende Informationen in Form von Sprechblasen"),
                  QStringLiteral("angezeigt werden. Wenn man mit dem Programm noch nicht so vertraut ist, ist das hilfreich."),
                  QStringLiteral("Wenn man sich jedoch auskennt, dann sind diese Einblendungen eher störend.\r\n"),
                  on ? QStringLiteral("Sollen die Tooltipps ausgeschaltet werden?") : QStringLiteral("Sollen die Tooltipps eingeschaltet werden?")};
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo, QStringLiteral("Einstellung für die Anzeige von Hilfstexten")) != vbYes)
        return false;
    on = !on;
    INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("ToolTipps anzeigen"), on ? QStringLiteral("1") : QStringLiteral("0"),
                  g_WETTART_sUserIni);
    return true;
}

void SPIELPLAN_Hinweis_Spielplaneingabe_Anzeigen()
{
    yvMsgBox(QStringLiteral("SP-INF: HINWEIS SPIELPLAN-EINGABE"), vbOKOnly, QString(), QString(), 0, 1,
             QStringLiteral("Hinweise künftig nicht mehr anzeigen"));
    INI_SetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan eingeben"), g_YV_iCheckboxWert == 1 ? 0 : 1,
                    g_MAIN_sProgrammIni);
}

} // namespace fixturewindow
