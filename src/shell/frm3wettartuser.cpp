#include "shell/frm3wettartuser.h"

#include "bettypes/tip_plan_preset.h"
#include "core/bettype_values.h"
#include "core/flags.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "core/window_placement.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "fixtures/club_names.h"
#include "fixtures/league_files.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "shell/program_settings.h"
#include "shell/window_registry.h"
#include "widgets/control_tags.h"
#include "widgets/screen_fit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using bettypes::PresetField;

namespace {

const QString kUserFrage = QStringLiteral("Sollen die Eingaben/Änderungen gespeichert werden?");
const QString kUserFrageTitel = QStringLiteral("Speicherungsabfrage");
const QString kArten = QStringLiteral("ABCDEF");

widgets::TextBox* userBox(QWidget* parent, const QString& name, int maxLength)
{
    auto* t = new widgets::TextBox(parent);
    t->setObjectName(name);
    t->setMaxLength(maxLength);
    t->setMaximumWidth(qMax(36, maxLength * 10));
    return t;
}

void hint(QWidget* w, const char* text) { widgets::setTag(w, QStringLiteral("0,") + QString::fromUtf8(text)); }

} // namespace

frm3WettartUser::frm3WettartUser(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3WettartUser"));
    buildUi();
    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    Image1->setPixmap(core::flagIcon(flagNumber(g_WETTART_sLandKZ)).pixmap(32, 32));
    const bool logZwischenablage = g_WETTART_sLandKZ == QLatin1String("1X") || g_WETTART_sLandKZ == QLatin1String("MB");
    lblZwischenAblage->setVisible(logZwischenablage);
    txtMaxTippsZwischenablage->setVisible(logZwischenablage);
    widgets::tagControlsFromCaptions(this);
    widgets::showCheckBoxHintsOnHover(this);
}

void frm3WettartUser::chooseFile(widgets::TextBox* target, const QString& sFilter, const QString& sOrdner)
{
    platform::FileDialogRequest r;
    r.title = QStringLiteral("Öffnen...");
    r.filter = sFilter;
    r.startFolder = sOrdner;
    const QString sPfad = platform::askFileName(r, this);
    // Cancelled: the field keeps its entry. Shown as the real path; saving stores it in stored form.
    if (!sPfad.isEmpty())
        target->setText(platform::displayPath(sPfad));
}

void frm3WettartUser::overwriteLeagues()
{
    if (yvMsgBoxText(QStringLiteral("Sollen alle Ligadateien, in denen sich die aktuell zugehörigen Mannschaften befinden,\r\n"
                                    "durch die von Kelvora bereitgestellten Standard-Dateien überschrieben werden?\r\n"
                                    "Alle eigenen Änderungen an den Mannschaftsdateien gehen dabei verloren!"),
                     vbYesNo, QStringLiteral("Einsetzen der Standarddateien von Kelvora")) != vbYes)
        return;
    SPIELPLAN_Ligadateien_Bereitstellen(true);
    if (yvMsgBoxText(QStringLiteral("Soll auch die Datei mit den persönlich vergebenen Kurznamen für die Mannschaften\r\n"
                                    "gelöscht werden? Es handelt sich um die Datei _DEU-Clubnamen-USER.TXT. Nach der\r\n"
                                    "Löschung wird sie mit den von Kelvora bereitgestellten Kurznamen neu aufgebaut."),
                     vbYesNo, QStringLiteral("Neuaufbau der persönlichen Kurznamen-Datei")) != vbYes)
        return;
    SPIELPLAN_Clubnamen_Gesamtdatei_Aufbauen();
    yvMsgBoxText(QStringLiteral("Clubnamendateien wurden lt. KV3-LIGEN eingesetzt"), vbOKOnly,
                 QStringLiteral("Standard-Dateien für Spielplan-Eingabe"), QString(), 0, 0, QString(), -2, 20);
}

void frm3WettartUser::buildUi()
{
    auto* inhalt = new QWidget(this);
    inhalt->setObjectName(QStringLiteral("picInhalt"));
    auto* haupt = new QVBoxLayout(inhalt);

    auto* frameWettart = new QGroupBox(QStringLiteral("Wettart"), inhalt);
    frameWettart->setObjectName(QStringLiteral("frameWettart"));
    auto* lw = new QHBoxLayout(frameWettart);
    cmdLand = new QPushButton(frameWettart);
    cmdLand->setObjectName(QStringLiteral("cmdLand"));
    cmdLand->setAutoDefault(false);
    lw->addWidget(cmdLand);
    txtBezeichnung = userBox(frameWettart, QStringLiteral("txtBezeichnung"), 30);
    txtLandKZ = userBox(frameWettart, QStringLiteral("txtLandKZ"), 2);
    txtSpieleProTipp = userBox(frameWettart, QStringLiteral("txtSpieleProTipp"), 2);
    for (auto* t : {txtBezeichnung, txtLandKZ, txtSpieleProTipp})
        t->setReadOnly(true);
    lw->addWidget(txtBezeichnung);
    lw->addWidget(txtLandKZ);
    lw->addWidget(new QLabel(QStringLiteral("Landescode"), frameWettart));
    lw->addWidget(txtSpieleProTipp);
    lw->addWidget(new QLabel(QStringLiteral("Anzahl Spiele"), frameWettart));
    lblZwischenAblage = new QLabel(QStringLiteral("Begrenzung für Zwischenablage:"), frameWettart);
    lw->addWidget(lblZwischenAblage);
    txtMaxTippsZwischenablage = userBox(frameWettart, QStringLiteral("txtMaxTippsZwischenablage"), 6);
    txtMaxTippsZwischenablage->setLimits(0, 999999);
    lw->addWidget(txtMaxTippsZwischenablage);
    Image1 = new QLabel(frameWettart);
    Image1->setObjectName(QStringLiteral("Image1"));
    lw->addWidget(Image1);
    lw->addStretch(1);
    haupt->addWidget(frameWettart);

    auto* frameUser = new QGroupBox(QStringLiteral("Anwender-Daten und -Einstellungen in dieser Wettart"), inhalt);
    frameUser->setObjectName(QStringLiteral("frameUserWettart"));
    auto* lu = new QVBoxLayout(frameUser);
    cmdWettartUser = new QPushButton(frameUser);
    cmdWettartUser->setObjectName(QStringLiteral("cmdWettartUser"));
    cmdWettartUser->setAutoDefault(false);
    lu->addWidget(cmdWettartUser, 0, Qt::AlignLeft);
    auto* zeile = new QHBoxLayout;
    lu->addLayout(zeile);
    chkTippplanVorschlagNeuanlageWettart = new widgets::CheckBox(QStringLiteral("Neuer Tipp: Tipp-Plan voreinstellen"), frameUser);
    chkTippplanVorschlagNeuanlageWettart->setObjectName(QStringLiteral("chkTippplanVorschlagNeuanlageWettart"));
    hint(chkTippplanVorschlagNeuanlageWettart, "Neuer Tipp: Voreinstellung mit");
    zeile->addWidget(chkTippplanVorschlagNeuanlageWettart);
    const char* anzahlNamen[3] = {"txtBevorzugteAnzahlBänke", "txtBevorzugteAnzahlZweiwege", "txtBevorzugteAnzahlDreiwege"};
    const char* anzahlHinweise[3] = {"Bei der Tipp-Neuanlage soll der Tipp-Plan so viele Bänke enthalten",
                                     "Bei der Tipp-Neuanlage soll der Tipp-Plan so viele Zweiwege enthalten",
                                     "Bei der Tipp-Neuanlage soll der Tipp-Plan so viele Dreiwege enthalten"};
    for (int i = 0; i < 3; ++i) {
        txtAnzahl[i] = userBox(frameUser, QString::fromUtf8(anzahlNamen[i]), 2);
        hint(txtAnzahl[i], anzahlHinweise[i]);
        txtAnzahl[i]->setLimits(0, 15);
        txtAnzahl[i]->installEventFilter(this);
        lblAnzahl[i] = new QLabel(frameUser);
        zeile->addWidget(txtAnzahl[i]);
        zeile->addWidget(lblAnzahl[i]);
        connect(txtAnzahl[i], &QLineEdit::textChanged, this, &frm3WettartUser::setUnits);
    }
    zeile->addStretch(1);
    zeile = new QHBoxLayout;
    lu->addLayout(zeile);
    txtBevorzugterEinsJeTipp = userBox(frameUser, QStringLiteral("txtBevorzugterEinsJeTipp"), 6);
    txtBevorzugterEinsJeTipp->setNumberFormat(QStringLiteral("0.00"));
    hint(txtBevorzugterEinsJeTipp, "Bevorzugter Einsatzpreis pro Tippreihe");
    zeile->addWidget(txtBevorzugterEinsJeTipp);
    zeile->addWidget(new QLabel(QStringLiteral("bevorzugter Einsatz je Tippreihe (sofern dies wählbar ist, z.B. bei Marathonbet)"), frameUser), 1);
    chkQuotenAutomatik = new widgets::CheckBox(
        QStringLiteral("Quoten-Automatik - Die Quoten werden autom. aufgr. Einsatz/Anzahl Gewinner errechnet"), frameUser);
    chkQuotenAutomatik->setObjectName(QStringLiteral("chkQuotenAutomatik"));
    hint(chkQuotenAutomatik, "Sollen die Quoten automatisch errechnet werden (aufgrund Spieleinsatz, JP Vorwoche und Anzahl Gewinner)");
    lu->addWidget(chkQuotenAutomatik);
    chk12XDarstellung = new widgets::CheckBox(
        QStringLiteral("Reihenfolge 12X bei Darstellung bei Prognose- und StrukturTabellen (nur bei Österreich!)"), frameUser);
    chk12XDarstellung->setObjectName(QStringLiteral("chk12XDarstellung"));
    hint(chk12XDarstellung, "Zeigt die Tippzeichen in Prognose- und Strukturtabellen in der Reihenfolge 1, 2, X");
    connect(chk12XDarstellung, &QCheckBox::clicked, this, [](bool on) { g_WETTART_log12XDarstellung = on; });
    lu->addWidget(chk12XDarstellung);

    // The six prediction kinds: name, short name, draw, protection and their twelve limits.
    auto* arten = new QGridLayout;
    lu->addLayout(arten);
    const QStringList koepfe{QStringLiteral("Prognoseart"), QStringLiteral("Kurzbez."), QStringLiteral("Auslosung"), QStringLiteral("PS"),
                             QStringLiteral("Prz. Kracher -1- -0- -2-"), QString(), QString(), QStringLiteral("Prz. Bombe -1- -0- -2-"),
                             QString(), QString(), QStringLiteral("Quote Kracher -1- -0- -2-"), QString(), QString(),
                             QStringLiteral("Quote Bombe -1- -0- -2-")};
    // Row 0: the heading buttons over the percentage and the odds limits (no command).
    Command6 = new QPushButton(QStringLiteral("Grenzwerte Prz."), frameUser);
    Command6->setObjectName(QStringLiteral("Command6"));
    cmdGWQuotex = new QPushButton(QStringLiteral("Grenzwerte Quo."), frameUser);
    cmdGWQuotex->setObjectName(QStringLiteral("cmdGWQuotex"));
    for (QPushButton* kopf : {Command6, cmdGWQuotex})
        kopf->setAutoDefault(false);
    arten->addWidget(Command6, 0, 5, 1, 6);
    arten->addWidget(cmdGWQuotex, 0, 11, 1, 6);
    // A limit heading stands over its three fields.
    for (int c = 0; c < koepfe.size(); ++c)
        if (!koepfe[c].isEmpty())
            arten->addWidget(new QLabel(koepfe[c], frameUser), 1, c + 1, 1, c >= 4 ? 3 : 1);
    const char* grenzNamen[4] = {"txtProzentKracher", "txtProzentBombe", "txtQuotexKracher", "txtQuotexBombe"};
    const char* elemente[3] = {"1", "0", "2"};
    const char* ausgaenge[3] = {"Heimsieg", "Unentschieden", "Auswärtssieg"};
    const char* grenzHinweise[4] = {"Bis incl. welchem Prozentsatz gilt ein %1 bei dieser Prognoseart als Kracher (=große Überraschung)",
                                    "Bis incl. welchem Prozentsatz gilt ein %1 bei dieser Prognoseart als Bombe (=Sensation)",
                                    "Bis incl. welcher Quote gilt ein %1 bei dieser Prognoseart als Kracher (=große Überraschung)",
                                    "Bis incl. welcher Quote gilt ein %1 bei dieser Prognoseart als Bombe (=Sensation)"};
    auto* auslosung = new QWidget(frameUser);   // the six draw options exclude each other
    for (int i = 1; i <= 6; ++i) {
        const QString L = kArten.mid(i - 1, 1);
        auto* kopf = new QPushButton(L, frameUser);
        kopf->setObjectName(QStringLiteral("cmdPrognoseart%1").arg(i));
        kopf->setAutoDefault(false);
        arten->addWidget(kopf, i + 1, 0);
        txtPrognoseart[i] = userBox(frameUser, QStringLiteral("txtPrognoseart") + L, 30);
        txtPrognoseart[i]->setMaximumWidth(200);
        hint(txtPrognoseart[i], "Bezeichnung/Überschrift für diese Prognose-Art");
        txtPrognoseartKurz[i] = userBox(frameUser, QStringLiteral("txtPrognoseartKurz") + L, 15);
        hint(txtPrognoseartKurz[i], "Kurzbezeichnung für diese Prognose-Art");
        arten->addWidget(txtPrognoseart[i], i + 1, 1);
        arten->addWidget(txtPrognoseartKurz[i], i + 1, 2);
        auto* o = new widgets::OptionButton(QString(), auslosung);
        o->setObjectName(QStringLiteral("optAuslosung%1").arg(i));
        hint(o, "Wird diese Prognose bei einer Auslosung herangezogen (Deutschland: Amtliche Tendenzen)");
        optAuslosung.set(i, o);
        arten->addWidget(o, i + 1, 3);
        auto* ps = new widgets::CheckBox(QString(), frameUser);
        ps->setObjectName(QStringLiteral("chkPrognoseSchutz%1").arg(i));
        hint(ps, i == 2 ? "Prognoseschutz: Angeklickt=keine Überschreibung der Prognose, sofern Spielplan schon besteht"
                        : "Bestimmen, ob die Prognosen überschrieben werden sollen, falls der heruntergeladene Spielplan schon besteht");
        chkPrognoseSchutz.set(i, ps);
        arten->addWidget(ps, i + 1, 4);
        for (int g = 0; g < bettypes::kAnzGrenzen; ++g) {
            const bool logQuote = g >= 6;
            auto* t = userBox(frameUser, QString::fromUtf8(grenzNamen[g / 3]) + L + QString::fromLatin1(elemente[g % 3]), logQuote ? 5 : 2);
            t->setLimits(logQuote ? 0 : 2, logQuote ? 99.99 : 32);
            if (logQuote)
                t->setNumberFormat(QStringLiteral("0.00"));
            widgets::setTag(t, QStringLiteral("0,") + QString::fromUtf8(grenzHinweise[g / 3]).arg(QString::fromUtf8(ausgaenge[g % 3])));
            txtGrenze[i][g] = t;
            arten->addWidget(t, i + 1, 5 + g);
        }
    }
    auto* stat = new QHBoxLayout;
    lu->addLayout(stat);
    stat->addWidget(new QLabel(QStringLiteral("Progn.-Auswertung:"), frameUser));
    const char* statistikHinweise[4][3] = {
        {},
        {"Bezeichnung für den Bereich, der ausgewählt werden soll (z.B. 'Alle')",
         "Auswertung ab dem Spiel mit der Rangfolge Nr. xxx (z.B. 1 bei Alle)",
         "Auswertung bis zu dem Spiel mit der Rangfolge Nr. xxx (z.B. 13 bei Alle)"},
        {"Bezeichnung für den Bereich, der ausgewählt werden soll (z.B. 'Favor')",
         "Auswertung ab dem Spiel mit der Rangfolge Nr. xxx (z.B. 1 bei Favoriten)",
         "Auswertung bis zum Spiel mit der Rangfolge Nr. xxx (z.B. 7 bei Favoriten)"},
        {"Bezeichnung für den Bereich, der ausgewählt werden soll (z.B. 'Restl.')",
         "Auswertung ab dem Spiel mit der Rangfolge Nr. xxx (z.B. 8 bei den restlichen Spielen)",
         "Auswertung bis zum Spiel mit der Rangfolge Nr. xxx (z.B.  13 bei den restlichen Spielen)"},
    };
    for (int i = 1; i <= 3; ++i) {
        txtStatistikBez[i] = userBox(frameUser, QStringLiteral("txtStatistikBez%1").arg(i), 6);
        txtStatistikVon[i] = userBox(frameUser, QStringLiteral("txtStatistikVon%1").arg(i), 2);
        txtStatistikBis[i] = userBox(frameUser, QStringLiteral("txtStatistikBis%1").arg(i), 2);
        txtStatistikVon[i]->setLimits(1, 15);
        txtStatistikBis[i]->setLimits(1, 15);
        hint(txtStatistikBez[i], statistikHinweise[i][0]);
        hint(txtStatistikVon[i], statistikHinweise[i][1]);
        hint(txtStatistikBis[i], statistikHinweise[i][2]);
        stat->addWidget(new QLabel(QStringLiteral("%1. Bereich  von -  bis").arg(i), frameUser));
        stat->addWidget(txtStatistikBez[i]);
        stat->addWidget(txtStatistikVon[i]);
        stat->addWidget(txtStatistikBis[i]);
    }
    stat->addStretch(1);
    auto* liga = new QHBoxLayout;
    lu->addLayout(liga);
    liga->addWidget(new QLabel(QStringLiteral("Spielplan-Eingaben prüfen:"), frameUser));
    auto* pruefen = new QWidget(frameUser);
    auto* lp = new QHBoxLayout(pruefen);
    lp->setContentsMargins(0, 0, 0, 0);
    for (auto [i, text] : {std::pair{0, "ja"}, std::pair{1, "nein"}}) {
        auto* o = new widgets::OptionButton(QString::fromUtf8(text), pruefen);
        o->setObjectName(QStringLiteral("optSPPrüfen%1").arg(i));
        hint(o, i == 0 ? "Überprüfen, ob Mannschaften im jew. Liga-Verzeichnis enthalten sind"
                       : "Keine überprüfung bei Mannschaftsnamen, ob diese im jew. Ligaverzeichnis gespeichert sind");
        o->setProperty(widgets::kHintOnFocusProperty, false); // under the mouse only
        optSPPrüfen.set(i, o);
        lp->addWidget(o);
    }
    liga->addWidget(pruefen);
    liga->addWidget(new QLabel(QStringLiteral("Liga-Ordner:"), frameUser));
    txtLigaOrdner = userBox(frameUser, QStringLiteral("txtLigaOrdner"), 20);
    hint(txtLigaOrdner, "Name des Ordners, in dem die Liga-Daten verwaltet werden sollen");
    liga->addWidget(txtLigaOrdner);
    cmdOverwriteKV3Ligen = new QPushButton(QStringLiteral("Standard-Ligadateien"), frameUser);
    cmdOverwriteKV3Ligen->setObjectName(QStringLiteral("cmdOverwriteKV3Ligen"));
    cmdOverwriteKV3Ligen->setAutoDefault(false);
    hint(cmdOverwriteKV3Ligen, "Standard-Ligadateien aus KV3-Ligen werden eingesetzt");
    connect(cmdOverwriteKV3Ligen, &QPushButton::clicked, this, &frm3WettartUser::overwriteLeagues);
    liga->addWidget(cmdOverwriteKV3Ligen);
    liga->addStretch(1);
    haupt->addWidget(frameUser);

    // Recent fixture lists and tips.
    auto* frameSP = new QGroupBox(QStringLiteral("Spielpläne"), inhalt);
    frameSP->setObjectName(QStringLiteral("frameSpielpläne"));
    auto* ls = new QGridLayout(frameSP);
    const char* spNamen[4] = {"", "txtSpielplanAktuell", "txtSpielplanVorwoche", "txtSpielplanFolgewoche"};
    const char* spTexte[4] = {"", "Aktuelle VA:", "Letzte Veranst.", "Folge Veranst."};
    const char* spHinweise[4] = {"", "Spielplan der aktuellen Woche - Dateiname incl. Speicherort",
                                 "Spielplan der Vorwoche - Dateiname incl. Speicherort", "Spielplan der Folgewoche - Dateiname incl. Speicherort"};
    // A row: label, path field, its search button (file dialog) and its delete button.
    auto zeileMitLoeschen = [this](QGridLayout* l, int r, QWidget* parent, const QString& label, widgets::TextBox* t, const QString& makeButton,
                                   const QString& suche, const char* sucheHinweis, const QString& filter, const QString& folder) {
        l->addWidget(new QLabel(label, parent), r, 0);
        t->setMaximumWidth(QWIDGETSIZE_MAX);
        l->addWidget(t, r, 1);
        auto* s = new QPushButton(QStringLiteral("..."), parent);
        s->setObjectName(suche);
        s->setAutoDefault(false);
        hint(s, sucheHinweis);
        connect(s, &QPushButton::clicked, this, [this, t, filter, folder] { chooseFile(t, filter, folder); });
        l->addWidget(s, r, 2);
        auto* b = new QPushButton(QStringLiteral("X"), parent);
        b->setObjectName(makeButton);
        b->setAutoDefault(false);
        hint(b, "Eintrag leeren - gespeichert wird erst mit 'User-Daten speichern'");
        connect(b, &QPushButton::clicked, t, &QLineEdit::clear);
        l->addWidget(b, r, 3);
    };
    const QString sSpielplanFilter = g_WETTART_sWettartKZ + QStringLiteral("*.INI|") + g_WETTART_sWettartKZ + QStringLiteral("*.ini|");
    const QString sTippFilter = g_WETTART_sWettartKZ + QStringLiteral("*.TIPP|*.TIPP|");
    for (int i = 1; i <= 3; ++i) {
        txtSpielplan[i] = userBox(frameSP, QString::fromUtf8(spNamen[i]), 100);
        hint(txtSpielplan[i], spHinweise[i]);
        zeileMitLoeschen(ls, i, frameSP, QString::fromUtf8(spTexte[i]), txtSpielplan[i], QStringLiteral("cmdSPEintragLöschen%1").arg(i),
                         QString::fromUtf8(spNamen[i]) + QStringLiteral("Suche"), "Spielplan laden und als aktuellen Spielplan definieren",
                         sSpielplanFilter, g_WETTART_sSpielplanOrdner);
    }
    chkTippnamenÜberprüfung = new widgets::CheckBox(
        QStringLiteral("Beim Laden eines Tipps überprüfen, ob JJJJ/WW im Tipp-Dateinamen mit dem Spielplan übereinstimmt!"), frameSP);
    chkTippnamenÜberprüfung->setObjectName(QStringLiteral("chkTippnamenÜberprüfung"));
    hint(chkTippnamenÜberprüfung, "Beim Laden eines Tipps wird geprüft, ob Jahr und Woche im Dateinamen zum Spielplan passen");
    ls->addWidget(chkTippnamenÜberprüfung, 4, 0, 1, 3);
    haupt->addWidget(frameSP);
    auto* frameTH = new QGroupBox(QStringLiteral("Tipp-Historie"), inhalt);
    frameTH->setObjectName(QStringLiteral("frameTippHistory"));
    auto* lt = new QGridLayout(frameTH);
    for (int i = 1; i <= 20; ++i) {
        const QString label = i == 1 ? QStringLiteral("Aktueller Tipp:")
                              : i == 2 ? QStringLiteral("Vorletzter Tipp:")
                                       : QStringLiteral("%1. letzter Tipp:").arg(i);
        txtAktuellerTipp[i] = userBox(frameTH, QStringLiteral("txtAktuellerTipp%1").arg(i), 100);
        zeileMitLoeschen(lt, i, frameTH, label, txtAktuellerTipp[i], QStringLiteral("cmdEintragLöschen%1").arg(i),
                         QStringLiteral("txtAktuellerTippSuchen%1").arg(i), "Einen Tipp auswählen und als aktuellen Tipp bestimmen",
                         sTippFilter, g_WETTART_sTippOrdner);
    }
    haupt->addWidget(frameTH);

    auto* aussen = widgets::scrollingContent(this, inhalt);
    auto* knoepfe = new QHBoxLayout;
    aussen->addLayout(knoepfe);
    auto makeButton = [this, knoepfe](const char* name, const QString& text, const char* tip) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setAutoDefault(false);
        hint(b, tip);
        knoepfe->addWidget(b);
        return b;
    };
    cmdStandard = makeButton("cmdStandard", QStringLiteral("Standardwerte"), "Standardwerte werden eingesetzt");
    cmdUserSpeichern = makeButton("cmdUserSpeichern", QStringLiteral("User-Daten speichern"),
                             "Speichern der Anwenderbezogenen Einstellungen für diese Wettart");
    cmdTippscheinParameter = makeButton("cmdTippscheinParameter", QStringLiteral("Einstellungen Tippscheindruck"),
                                   "Wechsel zu den Tippschein-Druckparametern");
    cmdTipphistorieLöschen = makeButton("cmdTipphistorieLöschen", QStringLiteral("Tipp-Historie löschen"), "Die gesamte Tipp-Historie löschen");
    cmdBeenden = makeButton("cmdBeenden", QStringLiteral("Schli&eßen"), "Programm beenden - Rückkehr ins Menü");
    // Leads on to the slip parameters only where that window exists: closing the settings
    // for a window that cannot open would leave the user nowhere.
    cmdTippscheinParameter->setEnabled(g_WETTART_logTippscheindruck && windowExists(QStringLiteral("frm3Scheinparameter")));

    connect(chkTippplanVorschlagNeuanlageWettart, &QCheckBox::clicked, this, &frm3WettartUser::proposalClicked);
    connect(cmdTipphistorieLöschen, &QPushButton::clicked, this, [this] {
        for (int i = 1; i <= 20; ++i)
            txtAktuellerTipp[i]->clear();
    });
    connect(cmdUserSpeichern, &QPushButton::clicked, this, [this] {
        if (yvMsgBoxText(kUserFrage, vbYesNo, kUserFrageTitel) == vbYes)
            WETTARTUSER_UserIni_Schreiben();
    });
    connect(cmdStandard, &QPushButton::clicked, this, [this] {
        if (yvMsgBoxText(QStringLiteral("Sollen die Standard-Einstellungen eingesetzt werden?"), vbYesNo,
                         QStringLiteral("Zurücksetzen auf die Standardwerte")) != vbYes)
            return;
        // The recent fixture lists and tips are the user's history, not settings: they stay.
        bettypes::Settings s = bettypes::defaults();
        showSettings(s, false);
    });
    connect(cmdBeenden, &QPushButton::clicked, this, [this] {
        if (!WETTARTUSER_FUNC_logSpeicherungsabfrage())
            return;
        closing_ = true;
        close();
    });
    connect(cmdTippscheinParameter, &QPushButton::clicked, this, [this] {
        if (!WETTARTUSER_FUNC_logSpeicherungsabfrage())
            return;
        closing_ = true;
        close();
        openRegisteredWindow(QStringLiteral("frm3Scheinparameter"));
    });

    resize(widgets::sizeOnScreen(this, inhalt->sizeHint() + QSize(40, 80)));
}

void frm3WettartUser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Anwenderdaten ") + YV_FUNC_sDateiname(g_WETTART_sUserIni);
    g_MAIN_sFensterKZ = QStringLiteral("WA");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel, false);
    txtLandKZ->setText(g_WETTART_sLandKZ);
    txtSpieleProTipp->setText(QString::number(g_WETTART_iAnzSpiele).rightJustified(2, QLatin1Char('0')));
    cmdWettartUser->setText(QStringLiteral("USER-") + g_WETTART_sWettartKZ + QStringLiteral(".INI"));
    cmdLand->setText(g_WETTART_sLandname);
    txtBezeichnung->setText(INI_FUNC_sGetString(QStringLiteral("Wettart"), QStringLiteral("Bezeichnung"), QString(), g_WETTART_sWettartIni));
    WETTARTUSER_UserIni_Einlesen();
    if (!closing_)
        chkTippplanVorschlagNeuanlageWettart->setFocus();
}

void frm3WettartUser::WETTARTUSER_UserIni_Einlesen()
{
    // A missing file is set up with every default; the window has nothing to edit then. It
    // closes once it is on the screen: closed while it is being shown, its modal state would
    // stay on and the main window would take no click or key any more.
    if (bettypes::createMissing()) {
        closing_ = true;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    lastRead_ = bettypes::read();
    showSettings(lastRead_, true);
    inputState_ = YV_FUNC_sEingabenStand(this);
}

void frm3WettartUser::showSettings(const bettypes::Settings& s, bool logMitListen)
{
    if (logMitListen) {
        for (int i = 1; i <= 20; ++i)
            txtAktuellerTipp[i]->setText(platform::displayPath(s.recentTips[i]));
        for (int i = 1; i <= 3; ++i)
            txtSpielplan[i]->setText(platform::displayPath(s.fixtureLists[i]));
    }
    chkTippnamenÜberprüfung->setChecked(s.checkTipNames != 0);
    txtMaxTippsZwischenablage->setText(QString::number(s.maxClipboardTips));
    txtAnzahl[0]->setText(s.bankers);
    txtAnzahl[1]->setText(s.twoWays);
    txtAnzahl[2]->setText(s.threeWays);
    const bool logVorschlag = (s.bankers.toInt() + s.twoWays.toInt() + s.threeWays.toInt()) > 0;
    chkTippplanVorschlagNeuanlageWettart->setChecked(logVorschlag);
    for (auto* t : txtAnzahl)
        t->setEnabled(logVorschlag);
    txtBevorzugterEinsJeTipp->setText(s.stake);
    txtBevorzugterEinsJeTipp->setEnabled(lastRead_.stakeEditable || s.stakeEditable);
    chkQuotenAutomatik->setChecked(s.oddsAutomation != 0);
    chkQuotenAutomatik->setEnabled(lastRead_.oddsAutomationAllowed || s.oddsAutomationAllowed);
    chk12XDarstellung->setChecked(s.display12X != 0);
    chk12XDarstellung->setEnabled(g_WETTART_sLandKZ == QLatin1String("AT"));
    txtLigaOrdner->setText(s.leagueFolder);
    optSPPrüfen(0)->setChecked(s.checkFixtureInputYes);
    if (s.checkFixtureInputNo)
        optSPPrüfen(1)->setChecked(true);
    for (int i = 1; i <= 6; ++i) {
        const bettypes::PredictionKind& a = s.predictionKinds[i];
        chkPrognoseSchutz(i)->setChecked(a.protection != 0);
        txtPrognoseart[i]->setText(a.name);
        txtPrognoseartKurz[i]->setText(a.shortName);
        for (int g = 0; g < bettypes::kAnzGrenzen; ++g)
            txtGrenze[i][g]->setText(a.limits[g]);
    }
    if (auto* o = optAuslosung(s.drawChoice))
        o->setChecked(true);
    for (int i = 1; i <= 3; ++i) {
        txtStatistikBez[i]->setText(s.statLabels[i]);
        txtStatistikVon[i]->setText(s.statFrom[i]);
        txtStatistikBis[i]->setText(s.statTo[i]);
    }
    setUnits();
}

bettypes::Settings frm3WettartUser::collectSettings() const
{
    bettypes::Settings s = lastRead_;
    for (int i = 1; i <= 20; ++i)
        s.recentTips[i] = txtAktuellerTipp[i]->text();
    for (int i = 1; i <= 3; ++i)
        s.fixtureLists[i] = txtSpielplan[i]->text();
    s.checkTipNames = chkTippnamenÜberprüfung->isChecked() ? 1 : 0;
    s.maxClipboardTips = txtMaxTippsZwischenablage->text().toInt();
    s.bankers = txtAnzahl[0]->text();
    s.twoWays = txtAnzahl[1]->text();
    s.threeWays = txtAnzahl[2]->text();
    s.stake = txtBevorzugterEinsJeTipp->text();
    s.oddsAutomation = chkQuotenAutomatik->isChecked() ? 1 : 0;
    s.display12X = chk12XDarstellung->isChecked() ? 1 : 0;
    s.leagueFolder = txtLigaOrdner->text();
    s.checkFixtureInputYes = optSPPrüfen(0)->isChecked();
    s.checkFixtureInputNo = optSPPrüfen(1)->isChecked();
    s.drawChoice = 0;
    for (int i = 1; i <= 6; ++i) {
        if (optAuslosung(i)->isChecked())
            s.drawChoice = i;
        bettypes::PredictionKind& a = s.predictionKinds[i];
        a.protection = chkPrognoseSchutz(i)->isChecked() ? 1 : 0;
        a.name = txtPrognoseart[i]->text();
        a.shortName = txtPrognoseartKurz[i]->text();
        for (int g = 0; g < bettypes::kAnzGrenzen; ++g)
            a.limits[g] = txtGrenze[i][g]->text();
    }
    for (int i = 1; i <= 3; ++i) {
        s.statLabels[i] = txtStatistikBez[i]->text();
        s.statFrom[i] = txtStatistikVon[i]->text();
        s.statTo[i] = txtStatistikBis[i]->text();
    }
    return s;
}

void frm3WettartUser::WETTARTUSER_UserIni_Schreiben()
{
    const bettypes::Settings s = collectSettings();
    if (bettypes::write(s))
        lastRead_ = s;
    inputState_ = YV_FUNC_sEingabenStand(this);
    USER_Bevorzugte_Einstellungen_Einlesen();
}

bool frm3WettartUser::WETTARTUSER_FUNC_logSpeicherungsabfrage()
{
    if (YV_FUNC_sEingabenStand(this) == inputState_)
        return true;
    const int iAntwort = yvMsgBoxText(kUserFrage, vbYesNoCancel, kUserFrageTitel);
    if (iAntwort == vbCancel)
        return false;
    if (iAntwort == vbYes)
        WETTARTUSER_UserIni_Schreiben();
    return true;
}

void frm3WettartUser::closeEvent(QCloseEvent* event)
{
    // The close userBox goes through the same question as the close button (nothing is lost).
    if (!closing_ && !WETTARTUSER_FUNC_logSpeicherungsabfrage()) {
        event->ignore();
        return;
    }
    closing_ = true;
    QDialog::closeEvent(event);
}

void frm3WettartUser::proposalClicked()
{
    const bool on = chkTippplanVorschlagNeuanlageWettart->isChecked();
    const int n = g_WETTART_iAnzSpiele;
    txtAnzahl[0]->setText(QString::number(on ? 1 : 0));
    txtAnzahl[1]->setText(QString::number(on ? 2 : 0));
    txtAnzahl[2]->setText(QString::number(on ? n - 3 : 0));
    for (auto* t : txtAnzahl)
        t->setEnabled(on);
}

void frm3WettartUser::countFieldLeft(int iFeld)
{
    bettypes::PresetCounts c{txtAnzahl[0]->text().toInt(), txtAnzahl[1]->text().toInt(), txtAnzahl[2]->text().toInt()};
    c = bettypes::balancePreset(c, static_cast<PresetField>(iFeld), g_WETTART_iAnzSpiele);
    txtAnzahl[0]->setText(QString::number(c.banks));
    txtAnzahl[1]->setText(QString::number(c.twoWays));
    txtAnzahl[2]->setText(QString::number(c.threeWays));
}

void frm3WettartUser::setUnits()
{
    for (int i = 0; i < 3; ++i)
        lblAnzahl[i]->setText(bettypes::presetUnit(static_cast<PresetField>(i), txtAnzahl[i]->text().toInt()));
}

bool frm3WettartUser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        for (int i = 0; i < 3; ++i)
            if (watched == txtAnzahl[i])
                countFieldLeft(i);
    return QDialog::eventFilter(watched, event);
}
