// A fresh program folder started as a new user would: the initials notice, the general-settings
// window, a saved setting, and a second start without the notice. And the window's own rules.
#include "app/startup.h"
#include "core/control_hints.h"
#include "core/main_state.h"
#include "core/program_exit.h"
#include "core/ini_access.h"
#include "core/bettype_values.h"
#include "shell/frm3main.h"
#include "shell/main_menu_bar.h"
#include "shell/fixture_settings_frame.h"
#include "shell/frm3user.h"
#include "shell/more_settings_frame.h"
#include "shell/new_tip_settings_frame.h"
#include "shell/printer_settings_frame.h"
#include "shell/settings_bettype_frame.h"
#include "shell/main_menu.h"
#include "widgets/data_grid.h"
#include "widgets/twips.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "platform/print_target.h"
#include "widgets/window_opener.h"
#include "shell/grid_columns.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QCompleter>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QDir>
#include <QFileInfo>
#include "platform/print_target.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

int g_iEnden = 0;
void noExit() { ++g_iEnden; }

class FirstStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (withLibraries())
            folder.installLibrarySamples();
        g_iEnden = 0;
        setProgramExitFunction(&noExit);
        previousMode = widgets::openMode();
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
    }
    void TearDown() override
    {
        // Guarded: a settings window takes its own pop-ups (top-level too) with it.
        QList<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frm3User*>(w))
                fenster << w;
        for (const QPointer<QWidget>& w : fenster)
            delete w.data();
        frm.reset();
        releaseInstanceLock();
        setProgramExitFunction(nullptr);
        widgets::setOpenMode(previousMode);
    }
    virtual bool withLibraries() const { return true; }
    frm3Main* starten()
    {
        frm.reset();
        releaseInstanceLock();
        EXPECT_TRUE(runStartup());
        frm = std::make_unique<frm3Main>();
        kvtest::showWindow(frm.get());
        frm->Form_Activate();
        return frm.get();
    }
    // A program settings file of bet type DE13 with these [ALLGEMEIN] lines.
    void programIni(const QString& allgemein)
    {
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                         QStringLiteral("[Wettart]\nLand-Kennzeichen=DE\nLandname=Deutschland\nAnzahl Spiele=13\n[ALLGEMEIN]\n") + allgemein);
    }
    // Starts the program and opens the settings window over the main window.
    std::unique_ptr<frm3User> openWindow()
    {
        starten();
        auto u = std::make_unique<frm3User>(frm.get());
        kvtest::showWindow(u.get());
        return u;
    }
    frm3User* settingsWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* u = qobject_cast<frm3User*>(w); u && u->isVisible())
                return u;
        return nullptr;
    }

    widgets::OpenMode previousMode = widgets::OpenMode::NonBlocking;
    kvtest::TempProgramFolder folder;
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    std::unique_ptr<frm3Main> frm;
};

TEST_F(FirstStartTest, InitialsNoticeLeadsToTheSettingsWindowAndAfterSavingNotAgain)
{
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("KV-MSG: HINWEIS INITIALEN"));
        starten();
    }
    QPointer<frm3User> u = settingsWindow();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->betTypeFrame()->txtLandKZ()->text(), QStringLiteral("DE"));
    EXPECT_EQ(u->betTypeFrame()->txtSpieleProTipp()->text(), QStringLiteral("13"));
    EXPECT_TRUE(u->betTypeFrame()->txtLandName()->isReadOnly());
    EXPECT_EQ(u->tipFrame()->txtInitialen()->text(), QStringLiteral("INITIALEN"));
    // Missing keys show what the program uses: A-B-C, the name proposal on.
    EXPECT_TRUE(u->moreFrame()->optGrundtippSymbole(1)->isChecked());
    EXPECT_TRUE(u->tipFrame()->chkInitialen()->isChecked());

    {   // No initials yet: the window stays open.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Initialen eingeben!"));
        kvtest::click(kvtest::control<QPushButton>(&*u, QStringLiteral("cmdBeenden")));
        EXPECT_TRUE(u->isVisible());
    }
    kvtest::typeText(u->tipFrame()->txtInitialen(), QStringLiteral("ab-1"));
    EXPECT_EQ(u->tipFrame()->txtInitialen()->text(), QStringLiteral("AB-1"));
    {   // The save button saves: its click is the answer.
        kvtest::MessageBoxResponder boxes;
        kvtest::click(kvtest::control<QPushButton>(&*u, QStringLiteral("cmdUserIniSpeichern")));
    }
    {   // Saved: closing asks nothing (the closed window may already be gone).
        kvtest::MessageBoxResponder boxes;
        kvtest::click(kvtest::control<QPushButton>(&*u, QStringLiteral("cmdBeenden")));
        EXPECT_TRUE(u.isNull() || !u->isVisible());
    }
    const QString ini = folder.readText(QStringLiteral("INI/KelvoraIII.INI"));
    EXPECT_TRUE(ini.contains(QStringLiteral("Namensvorschlag Initialen-Text=AB-1\r\n")));
    EXPECT_TRUE(ini.contains(QStringLiteral("Namensvorschlag JJJJ-WW-INITIALEN=1\r\n")));

    // The second start shows no notice and opens no window.
    kvtest::MessageBoxResponder boxes;
    frm3Main* f = starten();
    EXPECT_EQ(settingsWindow(), nullptr);
    EXPECT_TRUE(f->coolbar()->isEnabled());
}

TEST_F(FirstStartTest, ChangedInputsAreAskedForAndUnchangedOnesWrittenBackUnchanged)
{
    programIni(QStringLiteral("Namensvorschlag JJJJ-WW-INITIALEN=0\nNamensvorschlag Initialen-Text=KV\nA-B-C=0\nG-A-Ü=-1\n"));
    kvtest::MessageBoxResponder boxes;
    auto u = openWindow();
    EXPECT_TRUE(u->moreFrame()->optGrundtippSymbole(2)->isChecked());
    EXPECT_FALSE(u->tipFrame()->chkInitialen()->isChecked());
    // The first save adds the keys the file lacked; from then on an unchanged save changes nothing.
    u->USER_Einstellungen_Schreiben();
    const QByteArray vorher = folder.readFile(QStringLiteral("INI/KelvoraIII.INI"));
    EXPECT_TRUE(QString::fromLatin1(vorher).contains(QStringLiteral("A-B-C=0\r\nG-A-\u00dc=-1\r\n")));

    kvtest::click(u->moreFrame()->optGrundtippSymbole(1));
    boxes.expect(QStringLiteral("Speicherungsabfrage"), vbCancel);
    kvtest::click(kvtest::control<QPushButton>(&*u, QStringLiteral("cmdBeenden")));
    EXPECT_TRUE(u->isVisible());
    boxes.expect(QStringLiteral("Speicherungsabfrage"), vbNo);
    u->close();
    EXPECT_FALSE(u->isVisible());
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")), vorher);

    // Standard values: the defaults in the fields, nothing written.
    kvtest::showWindow(u.get());
    boxes.expect(QStringLiteral("Zurücksetzen auf die Standardwerte"), vbYes);
    kvtest::click(kvtest::control<QPushButton>(&*u, QStringLiteral("cmdStandard")));
    EXPECT_EQ(u->tipFrame()->txtInitialen()->text(), QStringLiteral("INITIALEN"));
    EXPECT_TRUE(u->moreFrame()->optGrundtippSymbole(1)->isChecked());
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")), vorher);
}

// Every key through the window and back, byte for byte; keys the file lacks show what the
// program does without them; the stored values outside the window's ranges; the bet-type list.
TEST_F(FirstStartTest, EveryKeyRoundTripsAndMissingKeysShowWhatTheProgramUses)
{
    programIni(QStringLiteral("Namensvorschlag Initialen-Text=KV\nBevorzugtes Basissystem=3\nBevorzugter Garantierang=1\n"
                                "[DARSTELLUNG]\nMenü Schriftgröße=20\n"));
    kvtest::MessageBoxResponder boxes;
    auto u = openWindow();
    for (QCheckBox* c : {static_cast<QCheckBox*>(u->fixtureFrame()->chkSpielPlanArchivToTippAutomatik()), static_cast<QCheckBox*>(u->fixtureFrame()->chkSpielPlanArchivToTipp()),
                         static_cast<QCheckBox*>(u->fixtureFrame()->chkSpielPlanTippToArchiv()), static_cast<QCheckBox*>(u->moreFrame()->chkWQRundung()),
                         static_cast<QCheckBox*>(u->tipFrame()->chkDFSchnellmodus())})
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_TRUE(u->fixtureFrame()->chkPrognoseDatumAnzeigen()->isChecked());
    EXPECT_TRUE(u->printerFrame()->optDruckScheinNummer(2)->isChecked());
    EXPECT_EQ(u->printerFrame()->txtMaxStellenDateiname()->text(), QStringLiteral("30"));
    EXPECT_FALSE(u->printerFrame()->txtScheinNr()->isEnabled());
    EXPECT_EQ(u->moreFrame()->txtFontsize()->text(), QStringLiteral("8"));
    EXPECT_EQ(u->tipFrame()->txtBevorzugterGarantieRang()->text(), QStringLiteral("2"));
    EXPECT_TRUE(u->betTypeFrame()->txtBundesland()->isEnabled());
    EXPECT_EQ(u->betTypeFrame()->txtBundesland()->count(), 16);

    // The bet-type list: every master file, unticked ones written in row order.
    ASSERT_GE(u->fixtureFrame()->gridWettarten()->gridRowCount(), 11);
    EXPECT_EQ(u->fixtureFrame()->gridWettarten()->cellText(1, shell::columns::kWettartKZ), QStringLiteral("1X15"));
    for (int z = 1; z <= u->fixtureFrame()->gridWettarten()->gridRowCount(); ++z) {
        const QString kz = u->fixtureFrame()->gridWettarten()->cellText(z, shell::columns::kWettartKZ);
        if (kz == QLatin1String("DE15") || kz == QLatin1String("AT12"))
            u->fixtureFrame()->gridWettarten()->setCellChecked(z, shell::columns::kNehmen, false);
    }
    EXPECT_EQ(u->USER_FUNC_sAusgeblendeteWettarten(), QStringLiteral("AT12;DE15;"));
    u->USER_Einstellungen_Schreiben();
    const QByteArray einmal = folder.readFile(QStringLiteral("INI/KelvoraIII.INI"));
    const QString text = QString::fromLatin1(einmal);
    EXPECT_TRUE(text.contains(QStringLiteral("Im Men\u00fc nicht anzeigen=AT12;DE15;\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Men\u00fc Schriftgr\u00f6\u00dfe=8\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Bevorzugter Garantierang=2\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("WQ Rundung=0\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Spielplan ArchivToTipp Automatik=0\r\n")));

    // A second window changes nothing, byte for byte, and asks nothing when closed.
    u.reset();
    auto v = std::make_unique<frm3User>(frm.get());
    kvtest::showWindow(v.get());
    v->USER_Einstellungen_Schreiben();
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")), einmal);
    kvtest::click(kvtest::control<QPushButton>(v.get(), QStringLiteral("cmdBeenden")));
    EXPECT_EQ(boxes.count(), 0);

    // All bet types shown again: the key goes.
    v = std::make_unique<frm3User>(frm.get());
    kvtest::showWindow(v.get());
    for (int z = 1; z <= v->fixtureFrame()->gridWettarten()->gridRowCount(); ++z)
        v->fixtureFrame()->gridWettarten()->setCellChecked(z, shell::columns::kNehmen, true);
    v->USER_Einstellungen_Schreiben();
    EXPECT_FALSE(folder.readText(QStringLiteral("INI/KelvoraIII.INI")).contains(QStringLiteral("nicht anzeigen")));
}

TEST_F(FirstStartTest, DependentControlsFollowTheirOptions)
{
    programIni(QStringLiteral("Namensvorschlag Initialen-Text=KV\nBevorzugte Prognoseart=2\nBevorzugte Prognosetabelle=9\n"));
    kvtest::MessageBoxResponder boxes;
    starten();
    INI_SetString(QStringLiteral("Prognoseart D"), QStringLiteral("Bezeichnung"), QStringLiteral("Meine Tabelle"), g_WETTART_sUserIni);
    auto u = std::make_unique<frm3User>(frm.get());
    kvtest::showWindow(u.get());
    EXPECT_EQ(u->tipFrame()->txtBevorzugtePrognTab()->text(), QStringLiteral("A"));   // 9 is outside 1..6
    // The table field lists the six tables with the names of the bet type's user settings.
    kvtest::focusIn(u->tipFrame()->txtBevorzugtePrognTab());
    ASSERT_NE(u->tipFrame()->txtBevorzugtePrognTab()->completer(), nullptr);
    const QAbstractItemModel* liste = u->tipFrame()->txtBevorzugtePrognTab()->completer()->model();
    ASSERT_EQ(liste->rowCount(), 6);
    EXPECT_EQ(liste->index(0, 1).data().toString(), QStringLiteral("Buchmacher-Bestquoten"));
    EXPECT_EQ(liste->index(3, 0).data().toString(), QStringLiteral("D"));
    EXPECT_EQ(liste->index(3, 1).data().toString(), QStringLiteral("Meine Tabelle"));
    kvtest::click(u->printerFrame()->optDruckScheinNummer(1));
    EXPECT_EQ(u->printerFrame()->txtScheinNr()->text(), QStringLiteral("KV"));
    EXPECT_FALSE(u->printerFrame()->txtMaxStellenDateiname()->isEnabled());
    kvtest::click(u->tipFrame()->optBevorzugtesBasissystem(4));
    EXPECT_TRUE(u->tipFrame()->txtBevorzugterGarantieRang()->text().isEmpty());
    kvtest::click(u->tipFrame()->chkTippplanVorschlagNeuanlage());
    EXPECT_TRUE(u->tipFrame()->optBevorzugtesBasissystem(1)->isChecked());
    EXPECT_EQ(u->tipFrame()->txtBevorzugterGarantieRang()->text(), QStringLiteral("1"));
    EXPECT_TRUE(u->tipFrame()->optBevorzugtePrognArt(0)->isChecked());
    EXPECT_FALSE(u->tipFrame()->txtBevorzugtePrognTab()->isEnabled());
    // The menu preview reaches the main window at once.
    kvtest::click(u->moreFrame()->optButtonSize(0));
    EXPECT_TRUE(frm->coolbar()->isEnabled());
    EXPECT_EQ(frm->coolbar()->iconSize(), QSize(shell::iconPixels(1), shell::iconPixels(1)));
}

// The window's default size fits a 1280 x 800 screen (title bar and a panel left over): no
// scrolling, no control cut off by its frame or the window, no two controls on each other.
// Pictures of the pages: KV_SCREENSHOTS=<folder> QT_QPA_PLATFORM=xcb
//   xvfb-run -a -s "-screen 0 1280x800x24" build/test_shell --gtest_filter=FirstStartTest.Settings*
TEST_F(FirstStartTest, SettingsWindowFitsASmallScreenWithoutScrollingOrOverlaps)
{
    programIni(QStringLiteral("Namensvorschlag Initialen-Text=KV\n"));
    kvtest::MessageBoxResponder boxes;
    auto u = openWindow();
    EXPECT_LE(u->width(), 1270);
    EXPECT_LE(u->height(), 730);

    // Every page of the window in turn (pages hold whole frames).
    QList<QTabWidget*> seiten = u->findChildren<QTabWidget*>();
    const int iSeiten = seiten.isEmpty() ? 1 : seiten.first()->count();
    for (int s = 0; s < iSeiten; ++s) {
        if (!seiten.isEmpty())
            seiten.first()->setCurrentIndex(s);
        kvtest::processEvents();
        if (const QString ordner = qEnvironmentVariable("KV_SCREENSHOTS"); !ordner.isEmpty())
            u->grab().save(ordner + QStringLiteral("/frm3User-%1.png").arg(s + 1));
        QList<QWidget*> controls;
        for (QWidget* c : u->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(u.get()))
                continue;
            bool inner = false;   // parts of a grid, a list box or a scroll bar
            for (QWidget* p = c->parentWidget(); p && p != u.get(); p = p->parentWidget())
                if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QTabBar*>(p))
                    inner = true;
            if (inner)
                continue;
            if (qobject_cast<QScrollBar*>(c)) {
                ADD_FAILURE() << "scroll bar " << c->objectName().toStdString();
                continue;
            }
            const auto* label = qobject_cast<QLabel*>(c);
            if ((label && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c)
                || qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractItemView*>(c))
                controls << c;
        }
        ASSERT_GT(controls.size(), 20);
        auto rechteck = [&](QWidget* c) { return QRect(c->mapTo(u.get(), QPoint(0, 0)), c->size()); };
        auto name = [](QWidget* c) {
            const auto* b = qobject_cast<QAbstractButton*>(c);
            const auto* l = qobject_cast<QLabel*>(c);
            return (c->objectName() + QLatin1Char(' ') + (b ? b->text() : l ? l->text() : QString())).toStdString();
        };
        for (QWidget* c : controls) {
            const QRect r = rechteck(c);
            // Inside the window and inside every container up to it: nothing clipped.
            for (QWidget* p = c->parentWidget(); p; p = p->parentWidget()) {
                const QRect pr = p == u.get() ? u->rect() : rechteck(p);
                EXPECT_TRUE(pr.contains(r)) << name(c) << " cut off by " << p->objectName().toStdString();
                if (p == u.get())
                    break;
            }
            const auto* label = qobject_cast<QLabel*>(c);
            if (label && label->wordWrap()) {
                EXPECT_GE(c->height(), label->heightForWidth(c->width())) << name(c);
            } else if (label || qobject_cast<QAbstractButton*>(c)) {
                EXPECT_GE(c->width(), c->minimumSizeHint().width()) << name(c);
            }
        }
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                QWidget* a = controls[i];
                QWidget* b = controls[j];
                if (a->isAncestorOf(b) || b->isAncestorOf(a))
                    continue;
                EXPECT_FALSE(rechteck(a).intersects(rechteck(b))) << name(a) << " / " << name(b);
            }
    }
    // The expanded bet-type list lies over its frame's controls, inside the frame.
    u->showPage(u->fixtureFrame()->gridWettarten());
    kvtest::click(u->fixtureFrame()->gridWettarten()->horizontalHeader()->viewport());
    ASSERT_TRUE(u->isBetTypeListExpanded());
    const QRect liste(u->fixtureFrame()->gridWettarten()->mapTo(u->fixtureFrame(), QPoint(0, 0)), u->fixtureFrame()->gridWettarten()->size());
    EXPECT_TRUE(u->fixtureFrame()->rect().contains(liste));
    EXPECT_EQ(liste.height(), widgets::twipsToPixels(5460));
    if (const QString ordner = qEnvironmentVariable("KV_SCREENSHOTS"); !ordner.isEmpty())
        u->grab().save(ordner + QStringLiteral("/frm3User-Liste.png"));
}

// Both printer lists offer the printers of this PC and the PDF entry; with no printer at all
// the PDF entry is still there to choose.
TEST_F(FirstStartTest, PrinterListsOfferThePrintersOfThisPcAndThePdfEntry)
{
    programIni(QStringLiteral("Namensvorschlag Initialen-Text=KV\n"));
    for (const QStringList& installed : {QStringList{QStringLiteral("Laser"), QStringLiteral("Tinte")}, QStringList{}}) {
        SCOPED_TRACE(installed.join(u',').toStdString());
        platform::setInstalledPrintersForTest(installed);
        kvtest::MessageBoxResponder boxes;
        auto u = openWindow();
        for (const QComboBox* list : {u->printerFrame()->txtDruckerTippscheine(), u->printerFrame()->txtDruckerTipplisten()}) {
            QStringList offered;
            for (int i = 0; i < list->count(); ++i)
                offered << list->itemText(i);
            EXPECT_EQ(offered, QStringList(installed) << QStringLiteral("PDF-Datei"));
        }
        u.reset();
        platform::resetPrinting();
    }
}

// The hints of the two buttons that write the settings file name that file as the system shows
// it; the random-reduction option reads "lt Prognose".
TEST_F(FirstStartTest, SettingsFileHintsShowTheRealPath)
{
    programIni(QString());
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny();
    auto u = openWindow();
    const QString file = QDir::toNativeSeparators(folder.path() + QStringLiteral("/INI/KelvoraIII.INI"));
    const struct {
        QWidget* control;
        QString hint;
    } cases[] = {
        {kvtest::control<QPushButton>(&*u, QStringLiteral("cmdUserIniSpeichern")), QStringLiteral("Speichern der Eingaben/Änderungen (Datei: ") + file + u')'},
        {kvtest::control<QPushButton>(&*u, QStringLiteral("cmdStandard")), QStringLiteral("Standardwerte einsetzen (Datei: ") + file + u')'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        u->showPage(c.control);
        kvtest::hover(c.control);
        EXPECT_EQ(core::statusPanelText(3), c.hint);
    }
    EXPECT_EQ(kvtest::control<QRadioButton>(&*u, QStringLiteral("optBevorzugteZufallskürzung7"))->text(), QStringLiteral("lt Prognose"));
}

// Controls without a hint text of their own show the texts the user sees with them; given
// hints stay; check boxes show theirs under the mouse too.
TEST_F(FirstStartTest, EveryControlShowsAHintInTheStatusBar)
{
    programIni(QStringLiteral("Namensvorschlag Initialen-Text=KV\n"));
    kvtest::MessageBoxResponder boxes;
    auto u = openWindow();
    const struct {
        QWidget* control;
        bool hover;
        const char* hint;
    } cases[] = {
        {u->fixtureFrame()->chkFloskelautomatik(), true, "Automatische Ergänzungen bei Eingabe (Ligen/Mannschaften)"},
        {u->fixtureFrame()->chkFloskelautomatik(), false, "Automatische Ergänzungen bei Eingabe (Ligen/Mannschaften)"},
        {u->fixtureFrame()->optWASortierung(1), true, "Sortierung Wettart-Menü: Alpabetisch"},
        {u->moreFrame()->optCoolbarColor(0), false, "Hintergrund: grün"},
        {u->tipFrame()->txtTippHistory(), false, "Wie viele der zuletzt bearbeiteten Tippdateien sollen in der Datei-History angezeigt werden"},
        {u->printerFrame()->txtDruckerTippscheine(), true, "Drucker Tippscheine"},
        {u->betTypeFrame()->txtLandKZ(), true, "Landescode"},
        {u->betTypeFrame()->txtSpieleProTipp(), true, "Anzahl Spiele"},
        {u->fixtureFrame()->txtSpeichernUnterTrenntext(), false, "Trenntext:"},
        {kvtest::control<QPushButton>(&*u, QStringLiteral("cmdTippscheinParameter")), true, "Einstellungen Tippscheindruck"},
        {u->tipFrame()->chkInitialen(), false, "Bei der Neuanlage soll ein Tippname aus: Veranstaltungsjahr-, -woche und einem Text (Initialen) vorgeschlagen werden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        core::setStatusPanelText(2, QString());
        core::setStatusPanelText(3, QString());
        u->showPage(c.control);
        if (c.hover)
            kvtest::hover(c.control);
        else
            kvtest::focusIn(c.control);
        EXPECT_EQ(core::statusPanelText(2), QStringLiteral("Programm-Funktion: "));
        EXPECT_EQ(core::statusPanelText(3), QString::fromUtf8(c.hint));
    }
}

// A program folder as shipped: no system libraries, no bases. The program builds what it
// needs itself and works without the libraries, so the start says nothing about them (no
// shared folder, no setup program, no missing bases), and the road goes on by clicks: the
// settings window, initials saved, back in the main window, another bet type loaded.
class FreshInstallTest : public FirstStartTest {
protected:
    bool withLibraries() const override { return false; }
};

TEST_F(FreshInstallTest, StartSaysNothingUntrueAboutLibrariesAndBasesAndTheRoadGoesOn)
{
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("VOLL102-13.TXT")).expect(QStringLiteral("erfolgreich angelegt"))
            .expect(QStringLiteral("KV-MSG: HINWEIS INITIALEN"));
        starten();
        for (const kvtest::RecordedBox& b : boxes.boxes())
            for (const char* untrue : {"Systembibliothek", "Dropbox", "kv3setup", "Basen.Zip", "Folder not exists"})
                EXPECT_FALSE(b.text.contains(QString::fromLatin1(untrue), Qt::CaseInsensitive) ||
                             b.title.contains(QString::fromLatin1(untrue), Qt::CaseInsensitive))
                    << b.title.toStdString();
    }
    EXPECT_EQ(g_iEnden, 0);
    // The bet type's full-system base files, every one whole.
    for (int n = 1; n <= 13; ++n) {
        qint64 rows = 1;
        for (int g = 0; g < n; ++g)
            rows *= 3;
        EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("BASEN/VOLL102-%1.TXT").arg(n, 2, 10, QLatin1Char('0')))).size(), rows * 17) << n;
    }
    QPointer<frm3User> u = settingsWindow();
    ASSERT_NE(u, nullptr);

    // On to a working bet type, by clicks: the window opens on the page of the initials.
    EXPECT_TRUE(u->tipFrame()->txtInitialen()->isVisible());
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Initialen eingeben!"));
        kvtest::click(kvtest::control<QPushButton>(&*u, QStringLiteral("cmdBeenden")));
        ASSERT_TRUE(u->isVisible());
    }
    kvtest::typeText(u->tipFrame()->txtInitialen(), QStringLiteral("kv"));
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Speicherungsabfrage"), vbYes);
        kvtest::click(kvtest::control<QPushButton>(&*u, QStringLiteral("cmdBeenden")));
        EXPECT_TRUE(u.isNull() || !u->isVisible());
    }
    // Back in the main window (its activation): the menu answers, nothing more is asked.
    {
        kvtest::MessageBoxResponder boxes;
        frm->Form_Activate();
        EXPECT_EQ(settingsWindow(), nullptr);
    }
    EXPECT_TRUE(frm->coolbar()->isEnabled());
    EXPECT_TRUE(folder.readText(QStringLiteral("INI/KelvoraIII.INI")).contains(QStringLiteral("Namensvorschlag Initialen-Text=KV\r\n")));

    // Another bet type from the menu: its user settings are set up, it is loaded. Its base
    // files of 14 and 15 games (325 MB) stand as a program that has used DE15 has them, so
    // that nothing is built on the way.
    for (const char* name : {"VOLL102-14.TXT", "VOLL102-15.TXT"})
        folder.writeFile(QStringLiteral("BASEN/") + QLatin1String(name), "v");
    int j = 0;
    for (int k = 1; k <= 15; ++k)
        if (frm->menuEntry(7, 7 + k)->text().startsWith(QStringLiteral("DE15")))
            j = k;
    ASSERT_GT(j, 0);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("USER-DE15.INI fehlte")).expect(QStringLiteral("USER-DE15.INI wurde automatisch angelegt"));
        frm->menuEntry(7, 7 + j)->trigger();
        kvtest::processEvents();
    }
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("DE15"));
    EXPECT_EQ(g_iEnden, 0);
    EXPECT_TRUE(folder.exists(QStringLiteral("INI/USER-DE15.INI")));
    EXPECT_TRUE(frm->coolbar()->isEnabled());
    EXPECT_TRUE(frm->menuEntry(7, 3)->text().startsWith(QStringLiteral("DE15")));
}

} // namespace
