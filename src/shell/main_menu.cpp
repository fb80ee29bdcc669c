#include "shell/main_menu.h"

#include <algorithm>

namespace shell {

namespace {

Eintrag e(const QString& sCaption, const QString& sBenoetigt = QString())
{
    return Eintrag{sCaption, sBenoetigt, false, false};
}

Eintrag trenner()
{
    return Eintrag{QStringLiteral("-"), QString(), false, false};
}

Eintrag ueberschrift(const QString& sCaption)
{
    return Eintrag{sCaption, QString(), true, false};
}

std::vector<Knopf> aufbauen()
{
    const QString tippfenster = QStringLiteral("frm3TippErstellung");
    const QString spielplan = QStringLiteral("frm3SpielPlan");
    std::vector<Knopf> k(kAnzKnoepfe + 1);

    k[1] = Knopf{QStringLiteral("mnuDateien"), QStringLiteral("Tipps"), true, QString(), {Eintrag{}}};
    auto& tipps = k[1].eintraege;
    tipps.push_back(e(QStringLiteral("Neuen Tipp anlegen"), kBefehlNeuerTipp));
    tipps.push_back(e(QStringLiteral("Tipp öffnen - Windows-Dateiauswahl"), tippfenster));
    tipps.push_back(e(QStringLiteral("Tipp öffnen - Kelvora - Dateiauswahl"), QStringLiteral("frm3TippUebersicht")));
    tipps.push_back(trenner());
    tipps.push_back(e(QStringLiteral("ZULETZT VERWENDET:"), tippfenster));
    tipps.push_back(Eintrag{QStringLiteral("-"), QString(), true, false});
    for (int i = 1; i <= 20; ++i)
        tipps.push_back(Eintrag{QStringLiteral("Zuletzt verwendeter Tipp #") + QString::number(i), tippfenster, false, true});
    tipps.push_back(trenner());
    tipps.push_back(e(QStringLiteral("Importieren"), QStringLiteral("frm3TippImport")));
    tipps.push_back(trenner());
    tipps.push_back(e(QStringLiteral("Beenden")));

    k[2] = Knopf{QStringLiteral("mnuSpielpläne"), QStringLiteral("Spielpläne"), true, QString(), {Eintrag{}}};
    auto& sp = k[2].eintraege;
    sp.push_back(e(QStringLiteral("Spielplan der letzten Veranstaltung "), spielplan));
    sp.push_back(e(QStringLiteral("Spielplan der aktuellen Veranstaltung "), spielplan));
    sp.push_back(e(QStringLiteral("Spielplan der folgenden Veranstaltung "), spielplan));
    sp.push_back(e(QStringLiteral("Spielplan-Archiv"), spielplan));
    sp.push_back(trenner());
    sp.push_back(e(QStringLiteral("Neuen Spielplan anlegen"), spielplan));
    sp.push_back(trenner());
    sp.push_back(e(QStringLiteral("Spielpläne downloaden"), kBefehlSpielplanDownload));
    sp.push_back(Eintrag{QStringLiteral("-"), QString(), false, true});
    sp.push_back(Eintrag{QStringLiteral("Datenbank"), QStringLiteral("frm3Datenbank"), false, true});

    k[3] = Knopf{QStringLiteral("mnuFilter"), QStringLiteral("Filter"), true, QString(), {Eintrag{}}};
    auto& fi = k[3].eintraege;
    fi.push_back(e(QStringLiteral("Aktueller Tipp:"), tippfenster));
    fi.push_back(trenner());
    fi.push_back(ueberschrift(QStringLiteral("STANDARD-FILTER:")));
    fi.push_back(trenner());
    fi.push_back(e(QStringLiteral("Tippzeichen-Filter"), tippfenster));
    fi.push_back(e(QStringLiteral("Grundtipp-Filter"), tippfenster));
    fi.push_back(trenner());
    fi.push_back(ueberschrift(QStringLiteral("SPEZIAL-FILTER:")));
    fi.push_back(trenner());
    fi.push_back(e(QStringLiteral("Sequenzen-Filter"), tippfenster));
    fi.push_back(e(QStringLiteral("Differenzen-Filter"), tippfenster));
    fi.push_back(e(QStringLiteral("Wahrscheinlichkeits-Filter"), tippfenster));
    fi.push_back(e(QStringLiteral("Quoten-Filter"), tippfenster));
    fi.push_back(trenner());
    fi.push_back(ueberschrift(QStringLiteral("REDUKTIONS-VERFAHREN:")));
    fi.push_back(trenner());
    fi.push_back(e(QStringLiteral("Rangkürzung"), tippfenster));
    fi.push_back(e(QStringLiteral("Zufallskürzung"), tippfenster));

    k[4] = Knopf{QStringLiteral("mnuDrucken"), QStringLiteral("Drucken"), true, QString(), {Eintrag{}}};
    k[4].eintraege.push_back(e(QStringLiteral("Normalschein drucken"), QStringLiteral("frm3ScheinDruck")));
    k[4].eintraege.push_back(e(QStringLiteral("Tippschein-Druckparameter"), QStringLiteral("frm3Scheinparameter")));

    k[5] = Knopf{QStringLiteral("mnuGewinn"), QStringLiteral("Gewinne"), false, tippfenster, {Eintrag{}}};

    k[6] = Knopf{QStringLiteral("mnuSysteme"), QStringLiteral("Systeme"), true, QString(), {Eintrag{}}};
    auto& sy = k[6].eintraege;
    sy.push_back(e(QStringLiteral("Übersicht"), QStringLiteral("frm3SystemUebersicht")));
    sy.push_back(e(QStringLiteral("Garantieberechnung"), QStringLiteral("frm3Garantie")));
    sy.push_back(e(QStringLiteral("Eigensysteme erstellen"), QStringLiteral("frm3SystemImport")));
    sy.push_back(trenner());
    sy.push_back(e(QStringLiteral("Garantieberechnung aus KV2"), QStringLiteral("frm3GarantieBerechnen")));

    k[7] = Knopf{QStringLiteral("mnuWettarten"), QStringLiteral("Wettart"), true, QString(), {Eintrag{}}};
    auto& wa = k[7].eintraege;
    wa.push_back(e(QStringLiteral("Generelle Einstellungen"), QStringLiteral("frm3User")));
    wa.push_back(trenner());
    wa.push_back(e(QStringLiteral("Wettart-Stammdaten "), QStringLiteral("frm3Wettarten")));
    wa.push_back(e(QStringLiteral("Anwenderdaten und -Einstellungen"), QStringLiteral("frm3WettartUser")));
    wa.push_back(trenner());
    wa.push_back(ueberschrift(QStringLiteral("WETTART WECHSELN:")));
    wa.push_back(trenner());
    for (int i = 1; i <= 15; ++i)
        wa.push_back(Eintrag{QStringLiteral("Wettart ") + QString::number(i), kBefehlWettartWechseln, false, true});

    k[8] = Knopf{QStringLiteral("mnuHilfe"), QStringLiteral("Hilfe"), true, QString(), {Eintrag{}}};
    auto& hi = k[8].eintraege;
    hi.push_back(e(QStringLiteral("Info"), QStringLiteral("frm3About")));
    hi.push_back(e(QStringLiteral("Release Informationen")));
    hi.push_back(e(QStringLiteral("Update suchen")));
    hi.push_back(e(QStringLiteral("KV3-TG"), QStringLiteral("frm3TG")));
    hi.push_back(e(QStringLiteral("Anteile buchen"), QStringLiteral("frm3TGBuchungen")));
    hi.push_back(e(QStringLiteral("Mitspielerstamm"), QStringLiteral("frm3TGMitspieler")));
    hi.push_back(e(QStringLiteral("Ein-/Auszahlungen"), QStringLiteral("frm3TGEinzahlungen")));
    hi.push_back(e(QStringLiteral("VA-Datum und Quoten"), QStringLiteral("frm3TGVADaten")));
    hi.push_back(e(QStringLiteral("TG Tipps incl. Treffer"), QStringLiteral("frm3TGTippdaten")));

    k[9] = Knopf{QStringLiteral("mnuSpielsucht"), QStringLiteral("Spielsucht"), false, QStringLiteral("frm3Spielsucht"), {Eintrag{}}};
    return k;
}

} // namespace

const std::vector<Knopf>& MAIN_Menue_Definition()
{
    static const std::vector<Knopf> k = aufbauen();
    return k;
}

int MAIN_FUNC_iSymbolPixel(int iSymbolgroesse)
{
    switch (iSymbolgroesse) {
    case 1: return 20;
    case 2: return 28;
    case 3: return 36;
    default: return 52;
    }
}

QString MAIN_FUNC_sTippfensterTitel(const QString& sTeilKZ)
{
    static const struct { const char* kz; const char* titel; } titel[] = {
        {"TP", "Tipp-Plan und Tipp-Basis"}, {"TZ", "Tippzeichenfilter"}, {"GT", "Grundtipp-Filter"},
        {"SQ", "Sequenzenfilter"}, {"DF", "Differenzenfilter"}, {"WQ", "Wahrscheinlichkeits- und Quoten-Filter"},
        {"RK", "Rangkürzung"}, {"ZK", "Zufallskürzung"}, {"GW", "Gewinnauswertung"},
    };
    for (const auto& t : titel)
        if (sTeilKZ == QLatin1String(t.kz))
            return QString::fromUtf8(t.titel);
    return QString();
}

std::vector<ZuletztEintrag> MAIN_FUNC_ZuletztEintraege(const QStringList& sListe1bis20, int iAnzahl)
{
    std::vector<ZuletztEintrag> v;
    const int n = std::min({iAnzahl, 20, int(sListe1bis20.size())});
    for (int k = 1; k <= n; ++k) {
        const QString& s = sListe1bis20.at(k - 1);
        const int iPos = s.lastIndexOf(QLatin1Char('\\'));
        if (iPos < 0)
            continue;
        v.push_back(ZuletztEintrag{6 + k, s.mid(iPos + 1), QStringLiteral("Speicherort: ") + s.left(iPos + 1)});
    }
    return v;
}

} // namespace shell
