/*
 * Describes the main menu as one fixed table and works out small values for the code that displays
 * it. buildButtons fills the table through the helpers e, separator and heading, and
 * mainMenuDefinition hands it out. An entry carries no number: its place in the vector is its
 * number, which MainMenuBar reports in signals and main_menu_entries.cpp writes as literals.
 * Recent tips and bet types are therefore present as hidden placeholders that get their captions
 * at run time.
 */
#include "shell/main_menu.h"
#include "platform/path_resolver.h"

#include <algorithm>

namespace shell {

namespace {

// Without sRequires the requirement is empty, and MainMenuBar::enableEntries still passes that
// empty text to isWindowOrCommandAvailable.
MenuEntry e(const QString& sCaption, const QString& sRequires = QString())
{
    return MenuEntry{sCaption, sRequires, false, false};
}

// The caption "-" is the marker by which MainMenuBar makes a separator action. The line still
// takes up an entry number.
MenuEntry separator()
{
    return MenuEntry{QStringLiteral("-"), QString(), false, false};
}

MenuEntry heading(const QString& sCaption)
{
    return MenuEntry{sCaption, QString(), true, false};
}

std::vector<MenuButton> buildButtons()
{
    const QString tipWindow = QStringLiteral("frm3TippErstellung");
    const QString spielplan = QStringLiteral("frm3SpielPlan");
    // One slot more than there are buttons, so that button b is k[b]. The full size is set at once
    // because references such as tips below would dangle if the vector grew.
    std::vector<MenuButton> k(kButtonCount + 1);

    // The single MenuEntry{} fills index 0, so the first push_back becomes entry 1. Inserting or
    // removing an entry shifts all later ones, and the numbers in main_menu.h and
    // main_menu_entries.cpp must follow.
    k[1] = MenuButton{QStringLiteral("mnuDateien"), QStringLiteral("Tipps"), true, QString(), {MenuEntry{}}};
    auto& tips = k[1].entries;
    tips.push_back(e(QStringLiteral("Neuen Tipp anlegen"), kCommandNewTip));
    // "Tipp öffnen - Windows-Dateiauswahl": the dialog is the desktop's own file dialog, not a Windows one.
    tips.push_back(e(QStringLiteral("Tipp öffnen - System-Dateiauswahl"), tipWindow));
    tips.push_back(e(QStringLiteral("Tipp öffnen - Kelvora - Dateiauswahl"), QStringLiteral("frm3TippUebersicht")));
    tips.push_back(separator());
    tips.push_back(e(QStringLiteral("ZULETZT VERWENDET:"), tipWindow));
    // Entry 6. Being marked disabled, this line is not passed over by enableEntries but greyed
    // like a heading.
    tips.push_back(MenuEntry{QStringLiteral("-"), QString(), true, false});
    // i = 1 becomes entry 7 and i = 20 entry 26, the range kFirstRecentEntry to kLastRecentEntry
    // that showRecentTipEntries fills.
    for (int i = 1; i <= 20; ++i)
        tips.push_back(MenuEntry{QStringLiteral("Zuletzt verwendeter Tipp #") + QString::number(i), tipWindow, false, true});
    tips.push_back(separator());
    tips.push_back(e(QStringLiteral("Importieren"), QStringLiteral("frm3TippImport")));
    tips.push_back(separator());
    tips.push_back(e(QStringLiteral("Beenden")));

    k[2] = MenuButton{QStringLiteral("mnuSpielpläne"), QStringLiteral("Spielpläne"), true, QString(), {MenuEntry{}}};
    auto& sp = k[2].entries;
    // showFixtureListEntries sets entries 1 to 3 again with these same words plus week and year,
    // so a new wording has to be entered there too.
    sp.push_back(e(QStringLiteral("Spielplan der letzten Veranstaltung "), spielplan));
    sp.push_back(e(QStringLiteral("Spielplan der aktuellen Veranstaltung "), spielplan));
    sp.push_back(e(QStringLiteral("Spielplan der folgenden Veranstaltung "), spielplan));
    sp.push_back(e(QStringLiteral("Spielplan-Archiv"), spielplan));
    sp.push_back(separator());
    sp.push_back(e(QStringLiteral("Neuen Spielplan anlegen"), spielplan));
    sp.push_back(separator());
    sp.push_back(e(QStringLiteral("Spielpläne downloaden"), kCommandFixtureDownload));
    // Entries 9 and 10 start hidden, and showFixtureListEntries does not switch them on.
    sp.push_back(MenuEntry{QStringLiteral("-"), QString(), false, true});
    sp.push_back(MenuEntry{QStringLiteral("Datenbank"), QStringLiteral("frm3Datenbank"), false, true});

    k[3] = MenuButton{QStringLiteral("mnuFilter"), QStringLiteral("Filter"), true, QString(), {MenuEntry{}}};
    auto& fi = k[3].entries;
    fi.push_back(e(QStringLiteral("Aktueller Tipp:"), tipWindow));
    fi.push_back(separator());
    fi.push_back(heading(QStringLiteral("STANDARD-FILTER:")));
    fi.push_back(separator());
    fi.push_back(e(QStringLiteral("Tippzeichen-Filter"), tipWindow));
    fi.push_back(e(QStringLiteral("Grundtipp-Filter"), tipWindow));
    fi.push_back(separator());
    fi.push_back(heading(QStringLiteral("SPEZIAL-FILTER:")));
    fi.push_back(separator());
    fi.push_back(e(QStringLiteral("Sequenzen-Filter"), tipWindow));
    fi.push_back(e(QStringLiteral("Differenzen-Filter"), tipWindow));
    fi.push_back(e(QStringLiteral("Wahrscheinlichkeits-Filter"), tipWindow));
    fi.push_back(e(QStringLiteral("Quoten-Filter"), tipWindow));
    fi.push_back(separator());
    fi.push_back(heading(QStringLiteral("REDUKTIONS-VERFAHREN:")));
    fi.push_back(separator());
    fi.push_back(e(QStringLiteral("Rangkürzung"), tipWindow));
    fi.push_back(e(QStringLiteral("Zufallskürzung"), tipWindow));

    k[4] = MenuButton{QStringLiteral("mnuDrucken"), QStringLiteral("Drucken"), true, QString(), {MenuEntry{}}};
    k[4].entries.push_back(e(QStringLiteral("Normalschein drucken"), QStringLiteral("frm3ScheinDruck")));
    k[4].entries.push_back(e(QStringLiteral("Tippschein-Druckparameter"), QStringLiteral("frm3Scheinparameter")));

    k[5] = MenuButton{QStringLiteral("mnuGewinn"), QStringLiteral("Gewinne"), false, tipWindow, {MenuEntry{}}};

    k[6] = MenuButton{QStringLiteral("mnuSysteme"), QStringLiteral("Systeme"), true, QString(), {MenuEntry{}}};
    auto& sy = k[6].entries;
    sy.push_back(e(QStringLiteral("Übersicht"), QStringLiteral("frm3SystemUebersicht")));
    sy.push_back(e(QStringLiteral("Garantieberechnung"), QStringLiteral("frm3Garantie")));
    sy.push_back(e(QStringLiteral("Eigensysteme erstellen"), QStringLiteral("frm3SystemImport")));
    sy.push_back(separator());
    sy.push_back(e(QStringLiteral("Garantieberechnung aus KV2"), QStringLiteral("frm3GarantieBerechnen")));
    sy.push_back(e(QStringLiteral("Garantietabelle"), QStringLiteral("frm3GarantieTabelle")));

    k[7] = MenuButton{QStringLiteral("mnuWettarten"), QStringLiteral("Wettart"), true, QString(), {MenuEntry{}}};
    auto& wa = k[7].entries;
    wa.push_back(e(QStringLiteral("Generelle Einstellungen"), QStringLiteral("frm3User")));
    wa.push_back(separator());
    wa.push_back(e(QStringLiteral("Wettart-Stammdaten "), QStringLiteral("frm3Wettarten")));
    wa.push_back(e(QStringLiteral("Anwenderdaten und -Einstellungen"), QStringLiteral("frm3WettartUser")));
    wa.push_back(separator());
    wa.push_back(heading(QStringLiteral("WETTART WECHSELN:")));
    wa.push_back(separator());
    // Seven entries come before these, so i = 1 becomes entry 8 and i = 15 entry 22.
    // showBetTypeEntries reaches them as 7 + j and needs a placeholder for each j up to
    // kMaxBetTypeEntries.
    for (int i = 1; i <= 15; ++i)
        wa.push_back(MenuEntry{QStringLiteral("Wettart ") + QString::number(i), kCommandSwitchBetType, false, true});

    k[8] = MenuButton{QStringLiteral("mnuHilfe"), QStringLiteral("Hilfe"), true, QString(), {MenuEntry{}}};
    auto& hi = k[8].entries;
    hi.push_back(e(QStringLiteral("Info"), QStringLiteral("frm3About")));
    hi.push_back(e(QStringLiteral("Release Informationen")));
    hi.push_back(e(QStringLiteral("Update suchen")));
    hi.push_back(e(QStringLiteral("KV3-TG"), QStringLiteral("frm3TG")));
    hi.push_back(e(QStringLiteral("Anteile buchen"), QStringLiteral("frm3TGBuchungen")));
    hi.push_back(e(QStringLiteral("Mitspielerstamm"), QStringLiteral("frm3TGMitspieler")));
    hi.push_back(e(QStringLiteral("Ein-/Auszahlungen"), QStringLiteral("frm3TGEinzahlungen")));
    hi.push_back(e(QStringLiteral("VA-Datum und Quoten"), QStringLiteral("frm3TGVADaten")));
    hi.push_back(e(QStringLiteral("TG Tipps incl. Treffer"), QStringLiteral("frm3TGTippdaten")));

    k[9] = MenuButton{QStringLiteral("mnuSpielsucht"), QStringLiteral("Spielsucht"), false, QStringLiteral("frm3Spielsucht"), {MenuEntry{}}};
    return k;
}

} // namespace

const std::vector<MenuButton>& mainMenuDefinition()
{
    // Built on the first call; later calls return the same table, so callers may keep the
    // reference.
    static const std::vector<MenuButton> k = buildButtons();
    return k;
}

int iconPixels(int iSymbolgroesse)
{
    switch (iSymbolgroesse) {
    case 1: return 20;
    case 2: return 28;
    case 3: return 36;
    default: return 52;
    }
}

QString tipWindowTitle(const QString& sTeilKZ)
{
    static const struct { const char* kz; const char* title; } title[] = {
        {"TP", "Tipp-Plan und Tipp-Basis"}, {"TZ", "Tippzeichenfilter"}, {"GT", "Grundtipp-Filter"},
        {"SQ", "Sequenzenfilter"}, {"DF", "Differenzenfilter"}, {"WQ", "Wahrscheinlichkeits- und Quoten-Filter"},
        {"RK", "Rangkürzung"}, {"ZK", "Zufallskürzung"}, {"GW", "Gewinnauswertung"},
    };
    // The comparison is exact, so "tp" finds nothing. Titles go through fromUtf8 because some hold
    // umlauts; the codes are plain ASCII.
    for (const auto& t : title)
        if (sTeilKZ == QLatin1String(t.kz))
            return QString::fromUtf8(t.title);
    return QString();
}

std::vector<RecentEntry> recentMenuEntries(const QStringList& sListe1bis20, int iAnzahl)
{
    std::vector<RecentEntry> v;
    // A stored count of 30 with 12 paths gives n = 12. With a zero or negative count the loop does
    // not run and the result is empty.
    const int n = std::min({iAnzahl, 20, int(sListe1bis20.size())});
    for (int k = 1; k <= n; ++k) {
        const QString& s = sListe1bis20.at(k - 1);
        const platform::PathParts parts = platform::splitPath(s);
        if (parts.folder.isEmpty())
            continue;
        // The number follows the place in the list, not the count of entries found, so a skipped
        // path leaves a gap: of three paths with no folder in the second, entries 7 and 9 come
        // back.
        v.push_back(RecentEntry{6 + k, parts.name, QStringLiteral("Speicherort: ") + platform::displayPath(parts.folder)});
    }
    return v;
}

} // namespace shell
