#include "tipwindow/auxiliary_menu.h"
#include "bettypes/master_file.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "core/startup_tables.h"
#include "core/typed_names.h"
#include "filters/sign_filter.h"
#include "filters/tip_window_state.h"
#include "platform/clipboard.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "reductions/random_reduction.h"
#include "reductions/rank_reduction.h"
#include "tipplan/tip_state.h"
#include "widgets/popup_menu.h"

#include <QFileInfo>

namespace tipwindow {

namespace {

using bettypes::kAllgemein;
const QString kHinweisLaden = QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen");

const char* const kCaptions[20] = {
    "Alle Filter-Einstellungen löschen",
    "Filter-Belegung anzeigen",
    "", "", "",
    "Alle Filterbedingungen aus anderem Tipp übernehmen",
    "Alle Tippzeichenfilterbedingungen aus einem anderen Tipp übernehmen",
    "Alle Grundtippfilterbedingungen aus einem anderen Tipp übernehmen",
    "Alle Sequenzenfilterbedingungen aus einem anderen Tipp übernehmen",
    "Alle Differenzenfilterbedingungen aus einem anderen Tipp übernehmen",
    "Alle Wahrscheinlichkeits- und Quoten-Filterbed. aus einem anderen Tipp übernehmen",
    "Die Rangkürzung-Filterbedingungen aus einem anderen Tipp übernehmen",
    "Die Zufallskürzungs-Filterbedingungen aus einem anderen Tipp übernehmen",
    "Beitrag für Toto-Forum erstellen - Text in Zwischenablage (copy/paste)",
    "...Spielpaarungen mit Tipp-Plan",
    "...Spielpaarungen mit Tipp-Plan und Tippreihen (verdeckt mit Schalter LOOK/HIDE)",
    "...Spielpaarungen mit Tipp-Plan und Tippreihen (verdeckt mit Schalter \"Text anzeigen\")",
    "...Spielpaarungen mit Tippstruktur absolut und prozentual",
    "...Spielpaarungen mit Tippstruktur absolut und prozentual und Tippreihen (verdeckt \"LOOK\"/\"HIDE\")",
    "...Spielpaarungen mit Tippstruktur absolut und prozentual und Tippreihen (verdeckt \"Text anzeigen\")",
};

bool hintAtLoading()
{
    return INI_FUNC_logGetBoolean(kAllgemein, kHinweisLaden, true, g_MAIN_sProgrammIni);
}

} // namespace

bool Filtereingabewerte_Kopieren(const QString& sTeilKZ, const QString& sQuellTipp, const QString& sZielTipp)
{
    const QString section = sTeilKZ + QStringLiteral("-FILTER EINGABEWERTE");
    const QString quelle = INI_FUNC_sIniDatei(sQuellTipp);
    const QString ziel = INI_FUNC_sIniDatei(sZielTipp);
    QStringList keys, values;
    for (const QString& key : platform::profileKeys(section, quelle)) {
        keys << key;
        values << INI_FUNC_sGetStringLang(section, key, QString(), quelle);
    }
    platform::ProfileWriteBatch batch;
    bool ok = iniDeleteSection(section, ziel);
    ok = iniDeleteSection(sTeilKZ + QStringLiteral("-FILTER ERGEBNISSE"), ziel) && ok;
    for (qsizetype i = 0; i < keys.size(); ++i)
        ok = INI_SetString(section, keys[i], values[i], ziel) && ok;
    return batch.commit() && ok;
}

AuxiliaryMenu::AuxiliaryMenu(AuxiliaryMenuHooks hooks, QWidget* parent) : widgets::PopupMenu(parent), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("mnuSonstigesX"));
    for (int n = 1; n <= 20; ++n) {
        QAction* a = addAction(QString::fromUtf8(kCaptions[n - 1]));
        a->setObjectName(QStringLiteral("mnuSonstiges_%1").arg(n));
        if (n == 14)
            a->setEnabled(false); // the heading of the forum items
        items_[std::size_t(n - 1)] = a;
        widgets::connectMenuItem(a, this, [this, n] { choose(n); });
        if (n == 2 || n == 5 || n == 13)
            addSeparator();
    }
    connect(this, &QMenu::aboutToShow, this, [this] {
        const QString part = g_MAIN_sFensterKZ;
        const bool blockPart = part == QLatin1String("TZ") || part == QLatin1String("GT") || part == QLatin1String("SQ")
                               || part == QLatin1String("DF");
        item(2)->setEnabled(blockPart && !(hooks_.filterBlocksShown && hooks_.filterBlocksShown()));
    });
    setLoadCaptions();
}

void AuxiliaryMenu::setLoadCaptions()
{
    refreshSwitchCaptions(true);
}

void AuxiliaryMenu::refreshSwitchCaptions(bool logLaden)
{
    const QString nicht = QStringLiteral(" nicht");
    item(3)->setText(QStringLiteral("Hinweise während den Filterungen") + (g_FILTERUNG_iErfolgSekunden > 0 ? nicht : QString())
                     + QStringLiteral(" anzeigen"));
    item(4)->setText(QStringLiteral("Hinweistext beim Laden eines Tipps") + (hintAtLoading() ? nicht : QString())
                     + QStringLiteral(" anzeigen"));
    item(5)->setText(QStringLiteral("Bearbeitung eines bestehenden Tipps") + (logLaden ? QStringLiteral(" künftig") : QString())
                     + (g_TIPP_logBearbeitungSofortFreigeben ? nicht : QString()) + QStringLiteral(" ohne Abfrage zulassen"));
}

void AuxiliaryMenu::choose(int n)
{
    switch (n) {
    case 1:
        if (hooks_.deleteAllFilters)
            hooks_.deleteAllFilters();
        break;
    case 2:
        if (hooks_.showFilterBlocks)
            hooks_.showFilterBlocks();
        break;
    case 3:
        // A stored 99 (boxes that wait) stands as 0 in memory: the first use sets 5; 99 is never written.
        g_FILTERUNG_iErfolgSekunden = g_FILTERUNG_iErfolgSekunden > 0 ? 0 : 5;
        g_FILTERUNG_logErfolgMeldung = g_FILTERUNG_iErfolgSekunden > 0;
        INI_SetInteger(kAllgemein, QStringLiteral("Filtererfolg-Anzeige Sekunden"), g_FILTERUNG_iErfolgSekunden, g_MAIN_sProgrammIni);
        break;
    case 4:
        INI_SetBoolean(kAllgemein, kHinweisLaden, !hintAtLoading(), g_MAIN_sProgrammIni);
        break;
    case 5:
        g_TIPP_logBearbeitungSofortFreigeben = !g_TIPP_logBearbeitungSofortFreigeben;
        INI_SetBoolean(kAllgemein, QStringLiteral("Bearbeitung sofort freigeben"), g_TIPP_logBearbeitungSofortFreigeben,
                       g_MAIN_sProgrammIni);
        if (g_TIPP_logBearbeitungSofortFreigeben && hooks_.releaseTipForEditing)
            hooks_.releaseTipForEditing();
        break;
    default:
        if (n >= 6 && n <= 13)
            takeOverConditions(n);
        else if (n >= 15 && n <= 20)
            forumTextToClipboard(n);
        return;
    }
    if (n >= 3)
        refreshSwitchCaptions(false);
}

void AuxiliaryMenu::takeOverConditions(int n)
{
    const QString title = QStringLiteral("Übernahme von Filterbedingungen");
    const QString partName = n == 6 ? QString() : g_FILTERUNG_sTeilName[std::size_t(n - 6)] + QStringLiteral("-");
    QString sPfad = hooks_.chooseTip ? hooks_.chooseTip(QStringLiteral("Einlesen der ") + partName
                                                        + QStringLiteral("Filterbedingungen aus einem anderen KelvoraIII-Tipp"))
                                     : QString();
    if (sPfad.isEmpty())
        return;
    sPfad = core::storedName(sPfad);
    if (sPfad.contains(QLatin1String(".INI"))) {
        const QString tip = QString(sPfad).replace(QLatin1String(".INI"), QLatin1String(".TIPP"));
        if (!platform::fileExists(tip)) {
            // Nothing is taken from a file that is no tip.
            yvMsgBoxText(QStringLiteral("Eine KelvoraIII-Tippdatei muss die Datei-Endung: .TIPP haben."), vbCritical,
                         QStringLiteral("Unzulässige Tippdatei"));
            return;
        }
        sPfad = tip;
    }
    if (sPfad == core::storedName(g_TIPP_sAktTippMitPfad)) {
        yvMsgBoxText(QStringLiteral("Es handelt sich bei dem ausgewählten Tipp um die den aktuellen\r\n"
                                    "Tipp. Eine Übernahme wird deshalb nicht durchgeführt."),
                     vbYesNo, title);
        return;
    }
    // Without the tip's settings file every condition would be cleared and nothing read.
    if (!platform::fileExists(INI_FUNC_sIniDatei(sPfad))) {
        yvMsgBoxText(QStringLiteral("Die Einstellungsdatei des Tipps\r\n") + platform::displayPath(INI_FUNC_sIniDatei(sPfad))
                         + QStringLiteral("\r\nist nicht vorhanden. Es werden keine Filterbedingungen übernommen."),
                     vbCritical, title);
        return;
    }
    QString text = QStringLiteral("Sollen aus der Tippdatei ") + platform::fileNameOf(sPfad) + QStringLiteral("\r\nalle ") + partName
                   + QStringLiteral("Filterbedingungen übernommen werden? \r\n")
                   + QStringLiteral("Alle betroffenen Filterbedingungen im aktuellen Tipp werden vorher gelöscht.");
    const bool blocks = n <= 10;
    bool byRank = false;
    if (blocks) {
        text += QStringLiteral("\r\n\r\nBei der Übertragung der ausgewählten Spiele ist die Umplatzierung aufgrund\r\n"
                               "der Tipp-Plan-Rangfolge des zur Übertragung ausgewählten Tipps möglich:\r\n"
                               "JA - Die ausgewählten Spiele sollen entsprechend der Rangfolge platziert werden\r\n"
                               "NEIN - Es erfolgt die starre Übertragung, also 1:1 Übernahme - keine Umstellung!");
        // Yes and No both clear the tip's conditions first: Return cancels.
        const int a = yvMsgBoxText(text, vbYesNoCancel | vbQuestion | vbDefaultButton3, title);
        if (a != vbYes && a != vbNo)
            return;
        byRank = a == vbYes;
    } else if (yvMsgBoxText(text, vbYesNo | vbDefaultButton2 | vbQuestion, title) != vbYes) {
        return;
    }
    const int from = n == 6 ? 1 : n - 6;
    const int to = n == 6 ? 6 : n - 6;
    for (int i = from; i <= to; ++i) {
        const QString part = g_FILTERUNG_sTeilKZ[std::size_t(i)];
        if (part != QLatin1String("RK") && part != QLatin1String("ZK")) {
            if (hooks_.takeOverPart)
                hooks_.takeOverPart(part, sPfad, byRank);
            continue;
        }
        if (hooks_.resetFromPart)
            hooks_.resetFromPart(part);
        if (!Filtereingabewerte_Kopieren(part, sPfad, g_TIPP_sAktTippMitPfad))
            continue;
        // The copied values take effect at once, not only when the tip is loaded again.
        if (part == QLatin1String("RK"))
            RK_Filterdaten_Einlesen(g_TIPP_sAktTippMitPfad, false);
        else
            ZK_Filterdaten_Einlesen(g_TIPP_sAktTippMitPfad, false);
    }
}

void AuxiliaryMenu::forumTextToClipboard(int n)
{
    const ForumKind kind = n <= 17 ? ForumKind::Plan : ForumKind::Structure;
    const int k = (n - 15) % 3;
    const ForumRows rows = k == 0 ? ForumRows::None : k == 1 ? ForumRows::Spoiler : ForumRows::Spoil;
    platform::setClipboardText(QString());
    const ForumText t = forumText(kind, rows, hooks_.homeTeams ? hooks_.homeTeams() : std::array<QString, 16>{},
                                  hooks_.awayTeams ? hooks_.awayTeams() : std::array<QString, 16>{},
                                  hooks_.playedRows ? hooks_.playedRows() : QString::number(g_TIPP_nAnzTippsGespielt),
                                  g_TIPP_sAktTippMitPfad);
    yvMsgBoxText(t.message, vbOKOnly, QStringLiteral("Text in Zwischenablage eingestellt - für Beitrag in Totoforum"));
    platform::setClipboardText(t.text);
}

} // namespace tipwindow
