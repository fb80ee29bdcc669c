#include "shell/frm3main.h"

#include "bettypes/base_files.h"
#include "bettypes/bettype_context.h"
#include "bettypes/packages.h"
#include "bettypes/user_settings_file.h"
#include "core/control_hints.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/progress_display.h"
#include "core/main_state.h"
#include "core/program_exit.h"
#include "core/utilities.h"
#include "core/window_placement.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "shell/bettype_menu.h"
#include "shell/main_menu.h"
#include "shell/main_menu_bar.h"
#include "shell/main_menu_entries.h"
#include "shell/main_status_bar.h"
#include "shell/main_surface.h"
#include "core/fixture_slots.h"
#include "core/main_state.h"
#include "shell/program_settings.h"
#include "core/recent_tips.h"
#include "core/typed_names.h"
#include "shell/window_registry.h"
#include "fixtures/archive_roles.h"
#include "fixtures/fixture_list.h"
#include "filters/block_filter_ops.h"
#include "tipfiles/tip_data_reset.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipfiles/tip_save.h"
#include "widgets/twips.h"
#include "widgets/window_opener.h"
#include "widgets/screen_fit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QTimer>
#include <QScreen>
#include <QToolButton>

#include <cmath>

namespace {

frm3Main* g_mainWindow = nullptr;

// The one-time build of the full-system base files (hundreds of megabytes for 15 games): the
// wait notice names the file and how far the build is, the window keeps answering and its
// menu waits until the files are written.
class BaseFilesProgress : public core::Progress {
public:
    explicit BaseFilesProgress(QWidget* menu) : menu_(menu) {}
    ~BaseFilesProgress() override { setBarVisible(false); }

    void setBarVisible(bool visible) override
    {
        if (visible == locked_)
            return;
        if (visible)
            menuWasEnabled_ = menu_->isEnabled();
        menu_->setEnabled(!visible && menuWasEnabled_);
        locked_ = visible;
    }
    void setValue(int value) override
    {
        twelfths_ = value;
        show();
    }
    void setHint(const QString& text) override
    {
        hint_ = text;
        show();
    }
    void setHintVisible(bool visible) override
    {
        if (!visible)
            ANZEIGE_BitteWarten_Anzeigen(QString());
    }
    void processEvents() override { QCoreApplication::processEvents(); }

private:
    void show()
    {
        // At the very first start the build runs while the main window is still being loaded:
        // it is shown at once, so that the user sees how far the build is, not a hidden notice.
        if (!hint_.isEmpty() && !menu_->window()->isVisible())
            menu_->window()->show();
        if (!hint_.isEmpty())
            core::setWaitNoticeCaption(hint_ + QLatin1Char('\n') + QString::number(twelfths_ * 100 / 12)
                                       + QStringLiteral(" % - bitte warten ..."));
    }

    QWidget* menu_;
    QString hint_;
    int twelfths_ = 0;
    bool locked_ = false;
    bool menuWasEnabled_ = true;
};


} // namespace

frm3Main* theMainWindow()
{
    return g_mainWindow;
}

frm3Main::frm3Main(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frm3Main"));
    g_mainWindow = this;
    widgets::setMainWindow(this);
    // Every window stays clear of the status bar, where the hints show.
    widgets::setWindowKeeper(&core::keepAboveStatusBar);
    registerCommand(shell::kCommandSwitchBetType, [this](const QString& sNr) {
        const int j = sNr.toInt();
        if (j >= 1 && j <= shell::kMaxBetTypeEntries)
            MAIN_Wettart_Wechseln(betTypePath_[size_t(j)]);
    });

    surface_ = new shell::MainSurface(this);
    setCentralWidget(surface_);
    Coolbar1 = new shell::MainMenuBar(this);
    addToolBar(Qt::TopToolBarArea, Coolbar1);
    wireMenu();
    StatusBar1 = new shell::MainStatusBar(this);
    setStatusBar(StatusBar1);

    core::setCorrectionNotifier([this](const QString& sZeile) {
        if (QLabel* p = Panel(3))
            p->setText(sZeile);
    });

    resize(widgets::sizeOnScreen(this, QSize(widgets::twipsToPixels(13920), widgets::twipsToPixels(15600))));
    Form_Load();
}

frm3Main::~frm3Main()
{
    core::setCorrectionNotifier({});
    registerCommand(shell::kCommandSwitchBetType, {});
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
    if (widgets::mainWindow() == this)
        widgets::setMainWindow(nullptr);
}

// ---------------------------------------------------------------- building the window

void frm3Main::wireMenu()
{
    connect(Coolbar1, &shell::MainMenuBar::buttonClicked, this, &frm3Main::Coolbar1_ButtonClick);
    connect(Coolbar1, &shell::MainMenuBar::itemClicked, this, &frm3Main::Coolbar1_ItemClick);
    connect(Coolbar1, &shell::MainMenuBar::itemHovered, this, &frm3Main::Coolbar1_ItemHover);
    connect(Coolbar1, &shell::MainMenuBar::menuOpening, this, &frm3Main::Coolbar1_MenuAboutToOpen);
    // The logo is hidden only while the menu is open: closed without a choice, it comes
    // back; a chosen entry runs after the menu has closed and leaves the logo to its command.
    connect(Coolbar1, &shell::MainMenuBar::menuClosed, this, [this](int, bool itemChosen) {
        if (!itemChosen && !commandRunning_ && !surface_->releaseInformationShown() && Coolbar1->isEnabled())
            showLogo(true);
    });
    // A press on the bar's own surface leaves the release-information view.
    connect(Coolbar1, &shell::MainMenuBar::surfacePressed, this, &frm3Main::closeReleaseView);
}

// ---------------------------------------------------------------- shared elements

QLabel* frm3Main::Panel(int iPanel) const
{
    return StatusBar1->panel(iPanel);
}

QAction* frm3Main::menuEntry(int iButton, int iItem) const
{
    return Coolbar1->entry(iButton, iItem);
}

QToolButton* frm3Main::menuButton(int iButton) const
{
    return Coolbar1->button(iButton);
}

int frm3Main::symbolSize() const
{
    return Coolbar1->symbolSize();
}

int frm3Main::coolbarHeight() const
{
    return Coolbar1->isVisible() ? Coolbar1->height() : 0;
}

void frm3Main::showLogo(bool logSichtbar)
{
    if (logSichtbar)
        surface_->placeCentred([this](const QSize& size) { return centred(size); }, false);
    surface_->setLogoVisible(logSichtbar);
}

bool frm3Main::logoVisible() const
{
    return surface_->logoVisible();
}

QPoint frm3Main::centred(const QSize& size) const
{
    // Half the difference of the window's outer size and the element's size, integer part,
    // measured from the top left of the window's inside (where the menu bar starts).
    const QRect outer = frameGeometry();
    const QPoint p(int(std::floor((outer.width() - size.width()) / 2.0)),
                   int(std::floor((outer.height() - size.height()) / 2.0)));
    return p - centralWidget()->pos();
}

// ---------------------------------------------------------------- load, activation, close

void frm3Main::Form_Load()
{
    MAIN_Wettart_Neu_Einlesen();
    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    ANZEIGE_Hauptfenster_Position_Laden(this);
    update();
    MAIN_Menue_Darstellung_Einlesen();
}

void frm3Main::MAIN_Aktuelle_Wettartparameter_Einlesen_Und_Aufbauen()
{
    buildBetTypeContext(this);
    BaseFilesProgress progress(Coolbar1);
    buildingBaseFiles_ = true;
    MAIN_Vollbasisdateien_Aufbauen(progress);
    buildingBaseFiles_ = false;
}

void frm3Main::MAIN_Wettart_Neu_Einlesen()
{
    MAIN_Aktuelle_Wettartparameter_Einlesen_Und_Aufbauen();
    // The list in memory belongs to the bet type before: a new tip or list of this one
    // starts from its own list or from none.
    fixtures::forgetList();
    TIPP_Alle_Tippdaten_Initialisieren();
    shell::MAIN_Spielplan_Nummerierung_Einlesen();
    shell::readCancelledGames();
    // The preferred stake belongs to the bet type: a new tip after a switch must not take
    // the stake of the bet type before.
    USER_Bevorzugte_Einstellungen_Einlesen();
}

void frm3Main::MAIN_Menue_Wettarten_Aufbauen()
{
    betTypePath_ = shell::showBetTypeEntries(*Coolbar1);
}

void frm3Main::MAIN_Wettart_Wechseln(const QString& sPfad)
{
    const bool switched = shell::saveBetTypeSwitch(sPfad);
    // The switch has let go of the tip of the bet type left, also when it was refused: the
    // status bar no longer names it.
    TIPPDATEI_Dateiname_In_Statusleiste();
    if (!switched)
        return;
    showLogo(false);
    ANZEIGE_BitteWarten_Anzeigen(QStringLiteral("Wettart laden"), g_WETTART_sLandKZ);
    API_FUNC_logDateien_Loeschen(g_WETTART_sTippOrdner + QStringLiteral("*.TRF"));
    MAIN_Wettart_Neu_Einlesen();
    ANZEIGE_BitteWarten_Anzeigen(QString());
    Form_Activate();
}

void frm3Main::Form_Activate()
{
    // A window opened from the activation runs the activation that follows its closing in
    // this loop, never by re-entering it; a call while it runs asks for one more pass.
    if (activationRunning_) {
        activationAgain_ = true;
        return;
    }
    activationRunning_ = true;
    bool logBeendet = false;
    for (int iDurchlauf = 1; !logBeendet; ++iDurchlauf) {
        activationAgain_ = false;
        logBeendet = activationPass(iDurchlauf) && !activationAgain_;
    }
    activationRunning_ = false;
}

bool frm3Main::activationPass(int iDurchlauf)
{
    Coolbar1->setEnabled(false);
    g_MAIN_sFormName = QStringLiteral("frm3Main");

    if (g_MAIN_logTippFensterOeffnen) {
        g_MAIN_logTippFensterOeffnen = false;
        MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), false);
        Coolbar1->setEnabled(true);
        return true;
    }

    g_BLOCKFILTER_iMarkierteFunktion = 99;
    ANZEIGE_BitteWarten_Anzeigen(QString());
    g_MAIN_sFensterKZ = QStringLiteral("YV");
    ANZEIGE_Fenstertitel_Setzen(this, QString(), false);

    INSTALL_Systeme_Und_Basen_Entpacken();
    MAIN_Generelle_Einstellungen_Einlesen();

    // A user settings file without the name of prediction kind A lost its names: they are
    // repaired from the defaults, the user's other settings stay. A missing file is set up
    // by the bet type's user-settings window, or here when that window is not available or
    // has closed without it.
    bettypes::repairPredictionNames();
    // Only a missing file is set up: something there that cannot be read was told by the bet type's load.
    if (!platform::entryExists(g_WETTART_sUserIni)) {
        if (iDurchlauf == 1 && windowExists(QStringLiteral("frm3WettartUser"))) {
            // Modal, the activation that follows its closing is the next pass; a window that
            // does not block has set the file up on showing, and this activation goes on.
            openRegisteredWindow(QStringLiteral("frm3WettartUser"));
            if (widgets::openMode() == widgets::OpenMode::Modal)
                return false;
            if (!platform::entryExists(g_WETTART_sUserIni))
                return true;
        } else {
            bettypes::createMissing();
        }
    }

    Coolbar1->enableEntries(); // entries whose windows have become available since
    MAIN_Menue_Spielplaene_Aktualisieren();
    TIPPDATEI_Tipphistory_Aktualisieren(false);
    fillRecentTipsMenu();

    g_TIPP_sAktTippMitPfad = core::storedName(g_TIPPDATEI_sTipphistory[1]);
    g_TIPP_sAktTippOhnePfad = YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad);
    // The status bar names the current tip of the menu, or none when no tip is left.
    TIPPDATEI_Dateiname_In_Statusleiste();
    menuButton(3)->setEnabled(!g_TIPP_sAktTippOhnePfad.isEmpty());
    if (!g_TIPP_sAktTippOhnePfad.isEmpty())
        menuEntry(3, 1)->setText(QStringLiteral("Aktueller Tipp: ") + g_TIPP_sAktTippOhnePfad);

    surface_->setLogoVisible(false);
    showLogo(true);

    MAIN_Menue_Drucken_Einstellen();
    MAIN_Menue_Wettarten_Aufbauen();

    Coolbar1->setEnabled(true);
    return true;
}

void frm3Main::closeEvent(QCloseEvent* event)
{
    // The window answers while the base files are written; ending the program then would
    // leave a large unfinished temporary file behind.
    if (buildingBaseFiles_) {
        event->ignore();
        return;
    }
    ANZEIGE_Hauptfenster_Position_Speichern(this);
    API_Programm_Beenden();
    event->accept();
}

void frm3Main::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    surface_->placeCentred([this](const QSize& size) { return centred(size); }, true);
}

void frm3Main::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window system frames the window after it is shown; a frame larger than the one
    // estimated at loading must not push the status bar below the screen's edge.
    if (!event->spontaneous() && !fitted_) {
        fitted_ = true;
        QTimer::singleShot(300, this, [this] { fitMainWindow(this); });
    }
}

void frm3Main::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Another window of the program became active (a window or box opened from here): the
    // logo goes until the next activation. Switching to another program leaves it alone.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && QApplication::activeWindow())
        surface_->setLogoVisible(false);
}

// ---------------------------------------------------------------- menu appearance

void frm3Main::MAIN_ToogleCoolbar(int iFarbschema, int iSchriftgroesse, bool logFett, int iSymbolgroesse, bool logSichtbar)
{
    const int need = Coolbar1->applyLook(iFarbschema, iSchriftgroesse, logFett, iSymbolgroesse, logSichtbar);
    // The window never gets so narrow that a menu button hides, as far as the screen allows.
    setMinimumWidth(widgets::sizeOnScreen(this, QSize(need, 1)).width());

    const bool logGreen = iFarbschema == 1;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, logGreen ? QColor(0xC0, 0xFF, 0xC0) : QApplication::palette().color(QPalette::Button));
    setPalette(pal);
    update();
}

void frm3Main::MAIN_Menue_Darstellung_Einlesen()
{
    const QString& P = g_MAIN_sProgrammIni;
    const QString s = QStringLiteral("DARSTELLUNG");
    int iGroesse = 4;
    if (INI_FUNC_logGetBoolean(s, QStringLiteral("Menü Grafiken maximal"), false, P))
        iGroesse = 4;
    else if (INI_FUNC_logGetBoolean(s, QStringLiteral("Menü Grafiken groß"), false, P))
        iGroesse = 3;
    else if (INI_FUNC_logGetBoolean(s, QStringLiteral("Menü Grafiken mittel"), false, P))
        iGroesse = 2;
    else if (INI_FUNC_logGetBoolean(s, QStringLiteral("Menü Grafiken klein"), false, P))
        iGroesse = 1;
    const int iFarbe = INI_FUNC_logGetBoolean(s, QStringLiteral("Menü in blauer Farbe"), true, P) ? 2 : 1;
    const int iSchrift = INI_FUNC_iGetInteger(s, QStringLiteral("Menü Schriftgröße"), 12, P);
    const bool logFett = INI_FUNC_logGetBoolean(s, QStringLiteral("Menü in Fettschrift"), false, P);
    MAIN_ToogleCoolbar(iFarbe, iSchrift, logFett, iGroesse, true);
}

void frm3Main::MAIN_Menue_Landesflagge_Setzen(const QString& sLandKZ, int iButton, int iItem)
{
    Coolbar1->setFlag(sLandKZ, iButton, iItem);
}

// ---------------------------------------------------------------- entries changed at run time

void frm3Main::fillRecentTipsMenu()
{
    shell::showRecentTipEntries(*Coolbar1);
}

void frm3Main::MAIN_Menue_Spielplaene_Aktualisieren()
{
    shell::showFixtureListEntries(*Coolbar1);
}

void frm3Main::MAIN_Menue_Drucken_Einstellen()
{
    shell::showSlipPrintEntries(*Coolbar1);
}

// ---------------------------------------------------------------- dispatch

void frm3Main::closeReleaseView()
{
    if (surface_->releaseInformationShown()) {
        surface_->hideReleaseInformation();
        showLogo(true);
    }
}

void frm3Main::Coolbar1_ButtonClick(int iButton)
{
    closeReleaseView();
    switch (iButton) {
    case 2:
        MAIN_Menue_Spielplaene_Aktualisieren();
        break;
    case 5:
        MAIN_Tippfenster_Oeffnen(QStringLiteral("GW"), false);
        break;
    case 9:
        showLogo(false);
        openWindow(QStringLiteral("frm3Spielsucht"));
        break;
    default:
        break;
    }
}

void frm3Main::Coolbar1_MenuAboutToOpen(int iButton)
{
    if (iButton == 2)
        MAIN_Menue_Spielplaene_Aktualisieren();
    if (surface_->releaseInformationShown())
        closeReleaseView();
    else
        surface_->setLogoVisible(false);
}

void frm3Main::Coolbar1_ItemHover(int iButton, int iItem)
{
    if (iItem == 0)
        return;
    QAction* a = menuEntry(iButton, iItem);
    if (!a)
        return;
    ANZEIGE_Hinweis_In_Statuszeile(QStringLiteral("0,") + Coolbar1->entryHint(iButton, iItem));
}

void frm3Main::openWindow(const QString& sFensterName, bool logWettartNeu)
{
    if (!openRegisteredWindow(sFensterName)) {
        // Nothing opened: no wait notice may stay behind.
        ANZEIGE_BitteWarten_Anzeigen(QString());
        showLogo(true);
        return;
    }
    if (logWettartNeu) {
        // The reload builds the bet type's full variation in the place of the open tip's rows:
        // they are lent to it and given back, so that slips and lists printed afterwards are
        // still the tip's.
        tipplan::RowMatrixLoan openTip;
        MAIN_Aktuelle_Wettartparameter_Einlesen_Und_Aufbauen();
    }
    if (widgets::openMode() == widgets::OpenMode::Modal)
        Form_Activate();
}

void frm3Main::Coolbar1_ItemClick(int iButton, int iItem)
{
    const bool logVorher = commandRunning_;
    commandRunning_ = true;
    runCommand(iButton, iItem);
    commandRunning_ = logVorher;
}

void frm3Main::runCommand(int iButton, int iItem)
{
    closeReleaseView();
    // Part codes of the tip window behind the entries of "Filter".
    static const char* const filterParts[19] = {nullptr, "TP", nullptr, nullptr, nullptr, "TZ", "GT", nullptr, nullptr, nullptr,
                                                "SQ", "DF", "WQ", "WQ", nullptr, nullptr, nullptr, "RK", "ZK"};
    static const int fixtureView[7] = {0, 2, 1, 3, 4, 0, 99};

    if (iButton == 1 && iItem == 1) {
        MAIN_Neuen_Tipp_Anlegen();
    } else if (iButton == 1 && (iItem == 2 || iItem == 5)) {
        MAIN_Tippdatei_Oeffnen();
    } else if (iButton == 1 && iItem >= shell::kFirstRecentEntry && iItem <= shell::kLastRecentEntry) {
        g_TIPP_sAktTippMitPfad = core::storedName(g_TIPPDATEI_sTipphistory[iItem - 6]);
        MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), false);
    } else if (iButton == 1 && iItem == 30) {
        API_Programm_Beenden();
    } else if (iButton == 2 && iItem >= 1 && iItem <= 6 && fixtureView[iItem] != 0) {
        g_SPIELPLAN_iAnsicht = fixtureView[iItem];
        if (iItem == 4)
            MAIN_Spielplan_Datei_Oeffnen();
        else
            openWindow(QStringLiteral("frm3SpielPlan"));
    } else if (iButton == 2 && iItem == 8) {
        showLogo(false);
        if (executeCommand(shell::kCommandFixtureDownload, QStringLiteral("1;3")))
            Form_Activate();
    } else if (iButton == 3) {
        if (iItem >= 1 && iItem <= 18 && filterParts[iItem]) {
            g_TIPP_sAktTippMitPfad = core::storedName(g_TIPPDATEI_sTipphistory[1]);
            MAIN_Tippfenster_Oeffnen(QString::fromLatin1(filterParts[iItem]), false);
        }
    } else if (iButton == 7 && iItem >= shell::kFirstBetTypeEntry) {
        executeCommand(shell::kCommandSwitchBetType, QString::number(iItem - 7));
    } else if (iButton == 8 && iItem == 2) {
        MAIN_Release_Informationen_Anzeigen();
    } else if (iButton == 8 && iItem == 3) {
        MAIN_Update_Starten();
    } else if (iButton >= 1 && iButton <= shell::kButtonCount) {
        // Every other entry opens the window it names; after a "Systeme" window the bet type is loaded anew.
        const auto& entries = shell::mainMenuDefinition()[iButton].entries;
        if (iItem >= 1 && iItem < int(entries.size()) && entries[iItem].requirement.startsWith(QLatin1String("frm3"))) {
            showLogo(false);
            openWindow(entries[iItem].requirement, iButton == 6);
        }
    }
}

// ---------------------------------------------------------------- commands

void frm3Main::MAIN_Tippfenster_Oeffnen(const QString& sTeilKZ, bool logNeu)
{
    g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
    g_MAIN_sFensterKZ = sTeilKZ.left(2);
    const QString sTitel = shell::tipWindowTitle(sTeilKZ.left(2));
    if (!sTitel.isEmpty())
        g_MAIN_sFensterTitel = sTitel;

    if (!logNeu) {
        QString sZeile1;
        if (!g_TIPP_sAktTippMitPfad.isEmpty() && !platform::fileExists(g_TIPP_sAktTippMitPfad)) {
            sZeile1 = QStringLiteral("Der Tipp ") + YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad) +
                      QStringLiteral(" ist nicht vorhanden.");
            g_TIPP_sAktTippMitPfad.clear();
        } else if (g_TIPP_sAktTippMitPfad.isEmpty()) {
            sZeile1 = QStringLiteral("Es ist kein Tipp als 'aktueller Tipp' gekennzeichnet.");
        }
        if (g_TIPP_sAktTippMitPfad.isEmpty()) {
            showLogo(false);
            TIPPDATEI_Kein_Aktueller_Tipp_Melden(sZeile1);
            showLogo(true);
            return;
        }
    }
    showLogo(false);
    ANZEIGE_BitteWarten_Anzeigen(QStringLiteral("Tipp laden"));
    QApplication::processEvents();
    openWindow(QStringLiteral("frm3TippErstellung"));
}

void frm3Main::MAIN_Neuen_Tipp_Anlegen()
{
    const QString sVorher = g_TIPP_sAktTippMitPfad;
    showLogo(false);
    executeCommand(shell::kCommandNewTip);
    if (!g_TIPP_sAktTippMitPfad.isEmpty()) {
        if (!platform::fileExists(g_TIPP_sAktTippMitPfad)) {
            ANZEIGE_BitteWarten_Anzeigen(QStringLiteral("Neuer Tipp"));
            MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true);
            return;
        }
        if (programFormOfPath(g_TIPP_sAktTippMitPfad) != programFormOfPath(sVorher)) {
            QStringList z{QString(), QStringLiteral("Es existiert bereits ein Tipp mit dem Namen: ") + g_TIPP_sAktTippOhnePfad,
                          QStringLiteral("Soll dieser Tipp geöffnet werden?")};
            if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo, QStringLiteral("Neuanlage mit diesem Namen nicht möglich")) ==
                vbYes) {
                MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true);
                return;
            }
        }
    }
    showLogo(true);
}

void frm3Main::MAIN_Tippdatei_Oeffnen()
{
    showLogo(false);
    platform::FileDialogRequest r;
    r.title = QStringLiteral("Öffnen...");
    r.filter = QStringLiteral("*.TIPP|*.TIPP|");
    r.startFolder = g_WETTART_sTippOrdner;
    QString sPfad = programFormOfPath(platform::askFileName(r, this));
    if (sPfad.contains(QLatin1String(".INI"))) {
        sPfad.replace(QLatin1String(".INI"), QLatin1String(".TIPP"));
        if (!platform::fileExists(sPfad)) {
            yvMsgBoxText(QStringLiteral("Eine KelvoraIII-Tippdatei muss die Datei-Endung: .TIPP haben."), vbFehlerHinweis,
                         QStringLiteral("Unzulässige Tippdatei"));
            sPfad.clear();
        }
    }
    if (!sPfad.isEmpty()) {
        g_TIPP_sAktTippMitPfad = sPfad;
        TIPPDATEI_Tipphistory_Aktualisieren(true);
        MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), false);
    }
    showLogo(true);
}

void frm3Main::MAIN_Spielplan_Datei_Oeffnen()
{
    platform::FileDialogRequest r;
    r.title = QStringLiteral("Öffnen...");
    r.filter = QStringLiteral("*.INI|*.INI|");
    r.startFolder = g_WETTART_sSpielplanOrdner;
    const QString sPfad = platform::askFileName(r, this).toUpper();
    if (sPfad.isEmpty())
        return;
    SPIELPLAN_Aktualitätspfad_Speichern(g_SPIELPLAN_iAnsicht, sPfad);
    openWindow(QStringLiteral("frm3SpielPlan"));
}

void frm3Main::MAIN_Release_Informationen_Anzeigen()
{
    const QString sOrdner = platform::programFolder() + QStringLiteral("\\Dokumente");
    const QString sDatei = sOrdner + QStringLiteral("\\KelvoraIII-History.htm");
    if (platform::fileExists(sDatei)) {
        surface_->showReleaseInformation(sDatei);
        return;
    }
    surface_->setLogoVisible(false);
    // "'\Dokumente'": the box names the real folder, where the player looks.
    QStringList z{QString(), QStringLiteral("Die Datei 'KelvoraIII-History.htm' im Ordner '") + platform::displayPath(sOrdner) + QStringLiteral("' fehlt."),
                  QStringLiteral("Die Release-Informationen können deswegen nicht angezeigt werden."),
                  QStringLiteral("Holen Sie sich die Datei aus dem KV3-Dropbox-Ordner ")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Datei nicht vorhanden"));
    showLogo(true);
}

void frm3Main::MAIN_Update_Starten()
{
    // The program fetches and starts no update program: the entry tells which version is
    // installed where, and how a new one comes. So neither "Die Datei 'update.exe' ist nicht in
    // Ihrem Kelvora-Ordner" ... nor "Der sicherste Weg, um ein Update von KelvoraIII zu installieren
    // ist, wenn" ... is shown, and nothing runs the program folder's "update.exe" as "RunAs".
    showLogo(false);
    QStringList z{QString(),
                  QStringLiteral("Installiert ist KelvoraIII in der Version ") + g_MAIN_sProgrammVersion,
                  QStringLiteral("im Ordner ") + platform::displayPath(platform::executableFolder()) + QStringLiteral("."),
                  QStringLiteral("Ihre Dateien liegen im Ordner ") + platform::displayPath(platform::programFolder()) + QStringLiteral(".\r\n"),
                  QStringLiteral("KelvoraIII sucht nicht selbst nach Updates: Es lädt kein Programm"),
                  QStringLiteral("herunter und startet kein Update-Programm.\r\n"),
                  QStringLiteral("Eine neue Version entsteht aus einer neuen Fassung der Programmquellen:"),
                  QStringLiteral("'make run' baut sie, und beim Start bringt sie die mitgelieferten Dateien"),
                  QStringLiteral("in Ihren Ordner: Neue kommen hinzu, unveränderte folgen der neuen Version."),
                  QStringLiteral("Was Sie oder das Programm dort geändert haben (Einstellungen, Tipps,"),
                  QStringLiteral("Spielpläne, Quotenniveaus), wird nie ersetzt. 'make clean' und 'make run'"),
                  QStringLiteral("berühren Ihren Ordner nicht.")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly + vbInformation, QStringLiteral("KelvoraIII - Updateinfo"));
    showLogo(true);
}
