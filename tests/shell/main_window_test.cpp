// The main window offscreen: menu bar, status bar, caption, activation, dispatch, close.
#include "bettypes/bettype_context.h"
#include "core/startup.h"
#include "platform/program_folder.h"
#include "shell/frm3main.h"
#include "shell/main_menu.h"
#include "shell/main_state.h"
#include "shell/recent_tips.h"
#include "shell/window_registry.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "widgets/window_opener.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

int g_iEnde = 0;
void endeZaehlen() { ++g_iEnde; }

const QString kProgrammIni = QStringLiteral("[Wettart]\nLand-Kennzeichen=DE\nLandname=Deutschland\nAnzahl Spiele=13\n"
                                             "[ALLGEMEIN]\nNamensvorschlag Initialen-Text=KV\n");

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!folder.exists(QStringLiteral("INI/SysInfoTab.ini")))
            folder.writeFile(QStringLiteral("INI/SysInfoTab.ini"), QByteArray());
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), kProgrammIni);
        g_iEnde = 0;
        API_Programm_Beenden_EndeSetzen(&endeZaehlen);
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
        g_MAIN_logTippFensterOeffnen = false;
        g_TIPP_sAktTippMitPfad.clear();
        ASSERT_TRUE(MAIN_Starten());
    }
    void TearDown() override
    {
        frm.reset();
        MAIN_Instanzsperre_Freigeben();
        API_Programm_Beenden_EndeSetzen(nullptr);
        widgets::setOpenMode(widgets::OpenMode::Modal);
    }

    frm3Main* oeffnen()
    {
        frm = std::make_unique<frm3Main>();
        kvtest::showWindow(frm.get());
        frm->Form_Activate();
        return frm.get();
    }

    kvtest::TempProgramFolder folder;
    kvtest::FixedClock uhr{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    kvtest::MessageBoxResponder boxes;
    std::unique_ptr<frm3Main> frm;
};

TEST_F(MainWindowTest, OpensWithMenuBarStatusBarAndCaption)
{
    frm3Main* f = oeffnen();
    EXPECT_TRUE(f->windowTitle().contains(QStringLiteral("3.0.70"))) << f->windowTitle().toStdString();
    EXPECT_TRUE(f->windowTitle().contains(QStringLiteral("Deutschland 13 Spiele"))) << f->windowTitle().toStdString();

    auto* bar = kvtest::control<QToolBar>(f, QStringLiteral("Coolbar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->isEnabled());
    const char* captions[] = {nullptr, "Tipps", "Spielpläne", "Filter", "Drucken", "Gewinne", "Systeme", "Wettart", "Hilfe", "Spielsucht"};
    for (int b = 1; b <= 9; ++b) {
        auto* k = kvtest::control<QToolButton>(f, mainmenu::MAIN_Menue_Definition()[b].sKey);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->text(), QString::fromUtf8(captions[b]));
    }

    auto* sb = kvtest::control<QStatusBar>(f, QStringLiteral("StatusBar1"));
    ASSERT_NE(sb, nullptr);
    for (int i = 1; i <= 7; ++i)
        ASSERT_NE(f->Panel(i), nullptr) << i;
    EXPECT_EQ(f->Panel(3)->toolTip(), QStringLiteral("Kurzbeschreibung der Programm-Funktion"));
    EXPECT_EQ(f->Panel(6)->toolTip(), QStringLiteral("Datum"));
    EXPECT_EQ(f->Panel(7)->toolTip(), QStringLiteral("Uhrzeit"));
    EXPECT_EQ(f->Panel(6)->text(), QStringLiteral("14.03.2026"));
    EXPECT_EQ(f->Panel(7)->text(), QStringLiteral("10:05"));
    EXPECT_TRUE(f->Panel(3)->text().startsWith(QStringLiteral("KelvoraIII-Ordner: ")));
    EXPECT_GT(f->Panel(3)->width(), f->Panel(2)->width());

    EXPECT_TRUE(f->LogoSichtbar());
    EXPECT_FALSE(f->WebBrowser1->isVisible());
    EXPECT_EQ(g_MAIN_sFormName, QStringLiteral("frm3Main"));
    EXPECT_EQ(g_MAIN_sFensterKZ, QStringLiteral("YV"));
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("DE13"));
}

TEST_F(MainWindowTest, EveryEntryPresentAndUnbuiltOnesDisabled)
{
    frm3Main* f = oeffnen();
    const auto& def = mainmenu::MAIN_Menue_Definition();
    for (int b = 1; b <= 9; ++b) {
        for (std::size_t i = 1; i < def[b].eintraege.size(); ++i) {
            const auto& e = def[b].eintraege[i];
            QAction* a = f->MenueEintrag(b, int(i));
            ASSERT_NE(a, nullptr) << b << "/" << i;
            if (e.sCaption == QLatin1String("-"))
                continue;
            if (!e.sBenoetigt.isEmpty())
                EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        }
    }
    struct Fall { int b, i; const char* caption; bool enabled; bool visible; };
    const Fall faelle[] = {
        {1, 1, "Neuen Tipp anlegen", false, true},
        {1, 3, "Tipp öffnen - Kelvora - Dateiauswahl", false, true},
        {1, 28, "Importieren", false, true},
        {1, 30, "Beenden", true, true},
        {2, 4, "Spielplan-Archiv", false, true},
        {2, 8, "Spielpläne downloaden", false, true},   // German bet type: offered
        {2, 10, "Datenbank", false, false},
        {3, 3, "STANDARD-FILTER:", false, true},
        {3, 13, "Quoten-Filter", false, true},
        {4, 1, "Normalschein drucken", false, true},    // slips printable, window not there yet
        {4, 2, "Tippschein-Druckparameter", false, true},
        {6, 5, "Garantieberechnung aus KV2", false, true},
        {7, 1, "Generelle Einstellungen", false, true},
        {7, 3, "DE13 - Wettart-Stammdaten ", false, true},
        {7, 4, "DE13 - Anwenderdaten und -Einstellungen", false, true},
        {7, 6, "WETTART WECHSELN:", false, true},
        {7, 8, "Wettart 1", false, false},
        {8, 1, "Info", false, true},
        {8, 2, "Release Informationen", true, true},
        {8, 3, "Update suchen", true, true},
        {8, 9, "TG Tipps incl. Treffer", false, true},
    };
    for (const Fall& c : faelle) {
        QAction* a = f->MenueEintrag(c.b, c.i);
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(a->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(a->isEnabled(), c.enabled);
        EXPECT_EQ(a->isVisible(), c.visible);
    }
    EXPECT_FALSE(f->MenueKnopf(5)->isEnabled()); // "Gewinne" needs the tip window
    EXPECT_FALSE(f->MenueKnopf(9)->isEnabled()); // "Spielsucht" needs its notice window
    EXPECT_FALSE(f->MenueKnopf(3)->isEnabled()); // no current tip
    EXPECT_FALSE(f->MenueEintrag(7, 3)->icon().isNull()); // German flag
}

TEST_F(MainWindowTest, RegisteredWindowIsEnabledAndOpensWithTheMainWindowAsOwner)
{
    QPointer<QDialog> geoeffnet;
    MAIN_Fenster_Registrieren(QStringLiteral("frm3About"), [&](QWidget* owner) {
        geoeffnet = new QDialog(owner);
        geoeffnet->setObjectName(QStringLiteral("frm3About"));
        return geoeffnet.data();
    });
    frm3Main* f = oeffnen();
    QAction* info = f->MenueEintrag(8, 1);
    EXPECT_TRUE(info->isEnabled());
    info->trigger();
    ASSERT_FALSE(geoeffnet.isNull());
    EXPECT_EQ(geoeffnet->parentWidget(), f);
    EXPECT_TRUE(geoeffnet->isVisible());
    geoeffnet->close();
    MAIN_Fenster_Registrieren(QStringLiteral("frm3About"), {});
    f->Form_Activate();
    EXPECT_FALSE(info->isEnabled());
}

TEST_F(MainWindowTest, ReleaseInformationViewAndItsEnd)
{
    frm3Main* f = oeffnen();
    f->MenueEintrag(8, 2)->trigger();
    EXPECT_TRUE(f->WebBrowser1->isVisible());
    EXPECT_FALSE(f->LogoSichtbar());
    EXPECT_TRUE(f->WebBrowser1->toPlainText().contains(QStringLiteral("Release-Informationen")));
    EXPECT_EQ(f->WebBrowser1->width(), f->centralWidget()->width());
    // A click on a menu-bar button leaves the view.
    f->Coolbar1_ButtonClick(1);
    EXPECT_FALSE(f->WebBrowser1->isVisible());
    EXPECT_TRUE(f->LogoSichtbar());

    folder.writeFile(QStringLiteral("Dokumente/KelvoraIII-History.htm"), QByteArray());
    QFile::remove(folder.file(QStringLiteral("Dokumente/KelvoraIII-History.htm")));
    boxes.expect(QStringLiteral("Die Datei 'KelvoraIII-History.htm' im Ordner '\\Dokumente' fehlt."));
    f->MAIN_Release_Informationen_Anzeigen();
    EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Datei nicht vorhanden"));
    EXPECT_FALSE(f->WebBrowser1->isVisible());
    EXPECT_TRUE(f->LogoSichtbar());
}

TEST_F(MainWindowTest, ClosingStoresPlacementAndRunsTheExitRoutine)
{
    frm3Main* f = oeffnen();
    f->close();
    EXPECT_EQ(g_iEnde, 1);
    EXPECT_TRUE(folder.readText(QStringLiteral("INI/KelvoraIII.INI")).contains(QStringLiteral("[MAINWINDOW]")));

    // "Beenden" runs the same routine.
    frm3Main* g = oeffnen();
    g->MenueEintrag(1, 30)->trigger();
    EXPECT_EQ(g_iEnde, 2);
}

TEST_F(MainWindowTest, PendingTipWindowOpensOnlyTheTipWindow)
{
    frm3Main* f = oeffnen();
    g_MAIN_logTippFensterOeffnen = true;
    g_TIPP_sAktTippMitPfad.clear();
    boxes.expect(QStringLiteral("Es ist kein Tipp als 'aktueller Tipp' gekennzeichnet."));
    f->Form_Activate();
    EXPECT_FALSE(g_MAIN_logTippFensterOeffnen);
    EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Funktion kann nicht ausgeführt werden"));
    EXPECT_EQ(g_MAIN_sFensterKZ, QStringLiteral("TP"));
    EXPECT_EQ(g_MAIN_sFensterTitel, QStringLiteral("Tipp-Plan und Tipp-Basis"));
    EXPECT_TRUE(f->Coolbar1->isEnabled());
}

TEST_F(MainWindowTest, RecentTipsFillTheMenuAndNameTheCurrentTip)
{
    folder.writeFile(QStringLiteral("TIPPS/DE13/2026-11-KV.TIPP"), "x");
    folder.writeFile(QStringLiteral("TIPPS/DE13/ALT.TIPP"), "x");
    QString user = folder.readText(QStringLiteral("INI/USER-DE13.INI"));
    user.replace(QStringLiteral("Aktueller Tipp=\r\n"),
                 QStringLiteral("Aktueller Tipp=\r\nZuletzt verwendet 1=<KV3-ORDNER>\\TIPPS\\DE13\\2026-11-KV.TIPP\r\n"
                                "Zuletzt verwendet 2=<KV3-ORDNER>\\TIPPS\\DE13\\WEG.TIPP\r\n"
                                "Zuletzt verwendet 3=<KV3-ORDNER>\\TIPPS\\DE13\\ALT.TIPP\r\n"));
    folder.writeText(QStringLiteral("INI/USER-DE13.INI"), user);

    frm3Main* f = oeffnen();
    EXPECT_EQ(f->MenueEintrag(1, 7)->text(), QStringLiteral("2026-11-KV.TIPP"));
    EXPECT_TRUE(f->MenueEintrag(1, 7)->isVisible());
    EXPECT_EQ(f->MenueEintrag(1, 8)->text(), QStringLiteral("ALT.TIPP")); // a vanished tip is dropped
    EXPECT_FALSE(f->MenueEintrag(1, 9)->isVisible());
    for (int i = 4; i <= 6; ++i)
        EXPECT_TRUE(f->MenueEintrag(1, i)->isVisible());
    EXPECT_TRUE(f->MenueEintrag(1, 7)->property("sHinweis").toString().startsWith(QStringLiteral("Speicherort: ")));
    EXPECT_TRUE(f->MenueEintrag(1, 7)->property("sHinweis").toString().endsWith(QStringLiteral("\\TIPPS\\DE13\\")));
    EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith(QStringLiteral("\\TIPPS\\DE13\\2026-11-KV.TIPP")));
    EXPECT_EQ(g_TIPP_sAktTippOhnePfad, QStringLiteral("2026-11-KV.TIPP"));
    EXPECT_TRUE(f->MenueKnopf(3)->isEnabled());
    EXPECT_EQ(f->MenueEintrag(3, 1)->text(), QStringLiteral("Aktueller Tipp: 2026-11-KV.TIPP"));
    // The list is stored back without the vanished tip.
    const QString gespeichert = folder.readText(QStringLiteral("INI/USER-DE13.INI"));
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("Zuletzt verwendet 2=<KV3-ORDNER>\\TIPPS\\DE13\\ALT.TIPP")));

    // Hovering an entry shows its hint in panel 3.
    f->Coolbar1_ItemHover(1, 7);
    EXPECT_TRUE(f->Panel(3)->text().startsWith(QStringLiteral("Speicherort: ")));
    EXPECT_EQ(f->Panel(2)->text(), QStringLiteral("Programm-Funktion: "));
}

TEST(RecentTipEntries, CountAndPathsDecideWhatIsShown)
{
    QStringList liste;
    for (int i = 1; i <= 20; ++i)
        liste << (i == 3 ? QStringLiteral("OHNE-ORDNER.TIPP") : QStringLiteral("C:\\K\\TIPPS\\T%1.TIPP").arg(i));
    struct Fall { int anzahl; std::size_t gezeigt; };
    for (const Fall& f : {Fall{0, 0}, Fall{2, 2}, Fall{3, 2}, Fall{25, 19}}) {
        const auto v = mainmenu::MAIN_FUNC_ZuletztEintraege(liste, f.anzahl);
        EXPECT_EQ(v.size(), f.gezeigt) << f.anzahl;
    }
    const auto v = mainmenu::MAIN_FUNC_ZuletztEintraege(liste, 20);
    EXPECT_EQ(v[2].iMenueEintrag, 10); // the third list entry had no "\": its menu entry stays hidden
    EXPECT_EQ(v[0].sCaption, QStringLiteral("T1.TIPP"));
    EXPECT_EQ(v[0].sHinweis, QStringLiteral("Speicherort: C:\\K\\TIPPS\\"));
}

TEST(MainMenuRules, SymbolSizesAndTipWindowTitles)
{
    struct Groesse { int s, px; };
    for (const Groesse& g : {Groesse{1, 20}, Groesse{2, 28}, Groesse{3, 36}, Groesse{4, 52}, Groesse{0, 52}, Groesse{7, 52}})
        EXPECT_EQ(mainmenu::MAIN_FUNC_iSymbolPixel(g.s), g.px) << g.s;
    struct Titel { const char* kz; const char* titel; };
    for (const Titel& t : {Titel{"SQ", "Sequenzenfilter"}, Titel{"GT", "Grundtipp-Filter"},
                           Titel{"WQ", "Wahrscheinlichkeits- und Quoten-Filter"}, Titel{"GW", "Gewinnauswertung"},
                           Titel{"XX", ""}})
        EXPECT_EQ(mainmenu::MAIN_FUNC_sTippfensterTitel(QString::fromLatin1(t.kz)), QString::fromUtf8(t.titel));
}

TEST_F(MainWindowTest, MenuAppearanceFromTheSettings)
{
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                     kProgrammIni + QStringLiteral("[DARSTELLUNG]\nMenü Grafiken klein=-1\nMenü Grafiken mittel=-1\n"
                                                   "Menü in blauer Farbe=0\nMenü Schriftgröße=10\nMenü in Fettschrift=-1\n"));
    frm3Main* f = oeffnen();
    EXPECT_EQ(f->SymbolGroesse(), 2); // the largest size switched on wins
    EXPECT_EQ(f->Coolbar1->iconSize(), QSize(28, 28));
    EXPECT_TRUE(f->MenueKnopf(1)->font().bold());
    EXPECT_EQ(f->MenueKnopf(1)->font().pointSize(), 10);
    EXPECT_TRUE(f->Coolbar1->styleSheet().contains(QStringLiteral("#00C000"))); // green

    for (const int s : {0, 7}) {
        f->MAIN_ToogleCoolbar(2, 12, false, s, true);
        EXPECT_EQ(f->Coolbar1->iconSize(), QSize(52, 52));
    }
    f->MAIN_ToogleCoolbar(2, 12, false, 1, false);
    EXPECT_FALSE(f->Coolbar1->isVisible());
}

TEST_F(MainWindowTest, UnusableUserSettingsFileIsDeleted)
{
    folder.writeText(QStringLiteral("INI/USER-DE13.INI"), QStringLiteral("[Prognoseart A]\nBezeichnung=\n"));
    frm3Main* f = oeffnen();
    EXPECT_FALSE(folder.exists(QStringLiteral("INI/USER-DE13.INI")));
    EXPECT_TRUE(f->Coolbar1->isEnabled());
}

TEST_F(MainWindowTest, NoSlipPrintingForTheBetType)
{
    QString w = folder.readText(QStringLiteral("INI/WETTART-DE13.INI"));
    w.replace(QStringLiteral("Tippscheindruck möglich=1"), QStringLiteral("Tippscheindruck möglich=0"));
    w.replace(QStringLiteral("Datenservice wird angeboten=1"), QStringLiteral("Datenservice wird angeboten=0"));
    folder.writeText(QStringLiteral("INI/WETTART-DE13.INI"), w);
    frm3Main* f = oeffnen();
    EXPECT_EQ(f->MenueEintrag(4, 1)->text(), QStringLiteral("Kein Tippscheindruck möglich"));
    EXPECT_FALSE(f->MenueEintrag(4, 1)->isEnabled());
    EXPECT_FALSE(f->MenueEintrag(4, 2)->isVisible());
    EXPECT_FALSE(f->MenueEintrag(2, 8)->isVisible());
    EXPECT_FALSE(f->MenueEintrag(2, 7)->isVisible());
}

TEST_F(MainWindowTest, UpdateWithoutTheUpdateProgramIsReported)
{
    frm3Main* f = oeffnen();
    boxes.expect(QStringLiteral("Die Datei 'update.exe' ist nicht in Ihrem Kelvora-Ordner"));
    f->MenueEintrag(8, 3)->trigger();
    EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("KelvoraIII - Updateinfo"));
    EXPECT_EQ(boxes.last().buttons, vbCritical);
    EXPECT_EQ(g_iEnde, 0);
}

} // namespace
