#include "shell/frm3main.h"

#include "bettypes/bettype_context.h"
#include "bettypes/packages.h"
#include "bettypes/user_settings_file.h"
#include "core/control_hints.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/progress_display.h"
#include "core/flags.h"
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
#include "core/fixture_slots.h"
#include "core/main_state.h"
#include "shell/program_settings.h"
#include "core/recent_tips.h"
#include "core/typed_names.h"
#include "shell/window_registry.h"
#include "fixtures/archive_roles.h"
#include "filters/block_filter_ops.h"
#include "tipplan/plan_model.h"
#include "widgets/popup_menu.h"
#include "widgets/twips.h"
#include "widgets/window_opener.h"
#include "widgets/screen_fit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QScreen>
#include <QToolButton>
#include <QUrl>

#include <cmath>

namespace {

frm3Main* g_mainWindow = nullptr;

const QString kHintProperty = QStringLiteral("sHinweis");

// The window surface: the colour gradient from cyan on the left to magenta on the right.
class GradientBackground : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        constexpr int kCyan = 0xFFFF00, kMagenta = 0xFF00FF; // &HBBGGRR
        for (const auto& band : core::gradientBands(width(), height(), kCyan, kMagenta, 3, core::gradientBandCount(depth())))
            p.fillRect(band.rect, band.color);
    }
};

QPixmap logoPixmap()
{
    // 6030 x 7065 twips.
    QPixmap pm(widgets::twipsToPixels(6030), widgets::twipsToPixels(7065));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(QPen(QColor(0x30, 0x30, 0x80), 4));
    p.drawRoundedRect(pm.rect().adjusted(4, 4, -4, -4), 30, 30);
    QFont f = p.font();
    f.setBold(true);
    f.setPointSize(36);
    p.setFont(f);
    p.drawText(pm.rect().adjusted(0, 0, 0, -120), Qt::AlignCenter, QStringLiteral("KelvoraIII"));
    f.setPointSize(14);
    f.setBold(false);
    p.setFont(f);
    p.drawText(pm.rect().adjusted(0, 120, 0, 0), Qt::AlignCenter, QStringLiteral("Toto-Systeme und Tipps"));
    return pm;
}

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
    registerCommand(shell::kCommandSwitchBetType, [this](const QString& sNr) {
        const int j = sNr.toInt();
        if (j >= 1 && j <= shell::kMaxBetTypeEntries)
            MAIN_Wettart_Wechseln(betTypePath_[size_t(j)]);
    });

    auto* surface = new GradientBackground(this);
    surface->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(surface);

    picKV3Logo = new QLabel(surface);
    picKV3Logo->setObjectName(QStringLiteral("picKV3Logo"));
    picKV3Logo->setPixmap(logoPixmap());
    picKV3Logo->adjustSize();
    picKV3Logo->hide();

    WebBrowser1 = new QTextBrowser(surface);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setOpenExternalLinks(true);
    WebBrowser1->hide();

    cmdTmpHinweis = new QPushButton(surface);
    cmdTmpHinweis->setObjectName(QStringLiteral("cmdTmpHinweis"));
    cmdTmpHinweis->resize(widgets::twipsToPixels(3495), widgets::twipsToPixels(855));
    cmdTmpHinweis->hide();

    txtDateiDialogButton = new QLineEdit(surface);
    txtDateiDialogButton->setObjectName(QStringLiteral("txtDateiDialogButton"));
    txtDateiDialogButton->hide();
    txtStatus = new QLineEdit(surface);
    txtStatus->setObjectName(QStringLiteral("txtStatus"));
    txtStatus->hide();

    buildFlags();
    buildMenu();
    buildStatusBar();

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

void frm3Main::buildFlags()
{
    for (int i = 1; i <= 7; ++i)
        ImageList3232[i] = core::flagIcon(i);
}

void frm3Main::buildMenu()
{
    Coolbar1 = new QToolBar(this);
    Coolbar1->setObjectName(QStringLiteral("Coolbar1"));
    Coolbar1->setMovable(false);
    Coolbar1->setFloatable(false);
    Coolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    Coolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Coolbar1->setMinimumHeight(widgets::twipsToPixels(1185));
    Coolbar1->installEventFilter(this);
    addToolBar(Qt::TopToolBarArea, Coolbar1);

    static const QStyle::StandardPixmap symbols[] = {
        QStyle::SP_FileIcon, QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogContentsView,
        QStyle::SP_DialogSaveButton, QStyle::SP_DialogApplyButton, QStyle::SP_DirIcon,
        QStyle::SP_FileDialogListView, QStyle::SP_DialogHelpButton, QStyle::SP_MessageBoxWarning,
    };

    const auto& def = shell::mainMenuDefinition();
    for (int b = 1; b <= shell::kButtonCount; ++b) {
        const shell::MenuButton& k = def[b];
        MenuButton& kn = buttons_[b];
        kn.button = new QToolButton(Coolbar1);
        kn.button->setObjectName(k.sKey);
        kn.button->setText(k.caption);
        kn.symbol = style()->standardIcon(symbols[b - 1]);
        kn.button->setIcon(kn.symbol);
        kn.button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        kn.button->setAutoRaise(true);
        Coolbar1->addWidget(kn.button);
        kn.items.assign(1, nullptr);
        if (k.dropDown) {
            kn.menu = new widgets::PopupMenu(kn.button);
            kn.menu->setObjectName(k.sKey + QStringLiteral("_Menue"));
            kn.menu->setToolTipsVisible(false);
            for (std::size_t i = 1; i < k.entries.size(); ++i) {
                const shell::MenuEntry& e = k.entries[i];
                QAction* a = new QAction(e.caption, kn.menu);
                a->setObjectName(k.sKey + QLatin1Char('_') + QString::number(i));
                if (e.caption == QLatin1String("-")) {
                    a->setSeparator(true);
                    a->setText(QString()); // a separator with a text is drawn as a titled section
                }
                a->setVisible(!e.hidden);
                kn.menu->addAction(a);
                kn.items.push_back(a);
                const int iItem = int(i);
                widgets::connectMenuItem(a, this, [this, b, iItem] { Coolbar1_ItemClick(b, iItem); });
                connect(a, &QAction::hovered, this, [this, b, iItem] { Coolbar1_ItemHover(b, iItem); });
            }
            connect(kn.menu, &QMenu::aboutToShow, this, [this, b] { Coolbar1_MenuAboutToOpen(b); });
            // The logo is hidden only while the menu is open: closed without a choice, it comes
            // back; a chosen entry runs after the menu has closed and leaves the logo to its command.
            connect(kn.menu, &QMenu::aboutToHide, this, [this, b, menu = static_cast<widgets::PopupMenu*>(kn.menu)] {
                QTimer::singleShot(0, this, [this, b, menu] {
                    clearButtonHighlight(b);
                    if (!menu->itemChosen() && !commandRunning_ && !WebBrowser1->isVisible() && Coolbar1->isEnabled())
                        showLogo(true);
                });
            });
            kn.button->setMenu(kn.menu);
            kn.button->setPopupMode(QToolButton::InstantPopup);
        } else {
            connect(kn.button, &QToolButton::clicked, this, [this, b] {
                Coolbar1_ButtonClick(b);
                clearButtonHighlight(b);
            });
        }
        // No focus frame and no hover box left behind after a menu or a window opened from it
        // (set last: a menu gives its button click focus).
        kn.button->setFocusPolicy(Qt::NoFocus);
    }
    enableEntries();
}

void frm3Main::enableEntries()
{
    const auto& def = shell::mainMenuDefinition();
    for (int b = 1; b <= shell::kButtonCount; ++b) {
        const shell::MenuButton& k = def[b];
        MenuButton& kn = buttons_[b];
        if (!k.dropDown) {
            kn.button->setEnabled(isWindowOrCommandAvailable(k.requirement));
            continue;
        }
        for (std::size_t i = 1; i < k.entries.size(); ++i) {
            const shell::MenuEntry& e = k.entries[i];
            if (e.caption == QLatin1String("-") && !e.disabled)
                continue;
            kn.items[i]->setEnabled(!e.disabled && isWindowOrCommandAvailable(e.requirement));
        }
    }
}

void frm3Main::buildStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);
    static const int widths[8] = {0, 12, 130, -1, 180, 12, 80, 50};
    for (int i = 1; i <= 7; ++i) {
        auto* l = new QLabel(StatusBar1);
        l->setObjectName(QStringLiteral("StatusBar1_Panel") + QString::number(i));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        if (widths[i] > 0)
            l->setFixedWidth(widths[i]);
        StatusBar1->addPermanentWidget(l, widths[i] > 0 ? 0 : 1);
        panels_[i] = l;
    }
    panels_[3]->setToolTip(QStringLiteral("Kurzbeschreibung der Programm-Funktion"));
    panels_[6]->setToolTip(QStringLiteral("Datum"));
    panels_[7]->setToolTip(QStringLiteral("Uhrzeit"));
    updateClock();
    auto* clock = new QTimer(this);
    clock->setObjectName(QStringLiteral("tmrUhr"));
    connect(clock, &QTimer::timeout, this, &frm3Main::updateClock);
    clock->start(1000);
}

void frm3Main::updateClock()
{
    const QDateTime t = platform::now();
    panels_[6]->setText(t.date().toString(QStringLiteral("dd.MM.yyyy")));
    panels_[7]->setText(t.time().toString(QStringLiteral("hh:mm")));
}

// ---------------------------------------------------------------- shared elements

QLabel* frm3Main::Panel(int iPanel) const
{
    return iPanel >= 1 && iPanel <= 7 ? panels_[iPanel] : nullptr;
}

QAction* frm3Main::menuEntry(int iButton, int iItem) const
{
    if (iButton < 1 || iButton > shell::kButtonCount)
        return nullptr;
    const MenuButton& kn = buttons_[iButton];
    return iItem >= 1 && iItem < int(kn.items.size()) ? kn.items[iItem] : nullptr;
}

QToolButton* frm3Main::menuButton(int iButton) const
{
    return iButton >= 1 && iButton <= shell::kButtonCount ? buttons_[iButton].button : nullptr;
}

int frm3Main::coolbarHeight() const
{
    return Coolbar1->isVisible() ? Coolbar1->height() : 0;
}

void frm3Main::showLogo(bool logSichtbar)
{
    if (logSichtbar)
        centreLogo();
    picKV3Logo->setVisible(logSichtbar);
}

bool frm3Main::logoVisible() const
{
    return !picKV3Logo->isHidden();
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

void frm3Main::centreLogo()
{
    picKV3Logo->move(centred(picKV3Logo->size()));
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
    // The full-system sign files (hundreds of megabytes for 15 games) are not built here: no
    // part of the program reads them, and the rank reduction builds its own base file of a
    // game count when it first needs it.
    buildBetTypeContext(this);
}

void frm3Main::MAIN_Wettart_Neu_Einlesen()
{
    MAIN_Aktuelle_Wettartparameter_Einlesen_Und_Aufbauen();
    TIPP_Alle_Tippdaten_Initialisieren();
    shell::MAIN_Spielplan_Nummerierung_Einlesen();
    shell::readCancelledGames();
    // The preferred stake belongs to the bet type: a new tip after a switch must not take
    // the stake of the bet type before.
    USER_Bevorzugte_Einstellungen_Einlesen();
}

void frm3Main::MAIN_Menue_Wettarten_Aufbauen()
{
    menuEntry(7, 3)->setText(g_WETTART_sWettartKZ + QStringLiteral(" - Wettart-Stammdaten "));
    menuEntry(7, 4)->setText(g_WETTART_sWettartKZ + QStringLiteral(" - Anwenderdaten und -Einstellungen"));
    MAIN_Menue_Landesflagge_Setzen(g_WETTART_sLandKZ, 7, 3);
    MAIN_Menue_Landesflagge_Setzen(g_WETTART_sLandKZ, 7, 4);

    const std::vector<shell::BetTypeEntry> eintraege = shell::betTypeMenuEntries();
    for (int j = 1; j <= shell::kMaxBetTypeEntries; ++j) {
        QAction* a = menuEntry(7, 7 + j);
        if (j <= int(eintraege.size())) {
            const shell::BetTypeEntry& e = eintraege[size_t(j - 1)];
            betTypePath_[j] = e.sPfad;
            a->setText(e.caption);
            a->setVisible(true);
            a->setEnabled(true);
            MAIN_Menue_Landesflagge_Setzen(e.sLandKZ, 7, 7 + j);
        } else {
            betTypePath_[j].clear();
            a->setText(QString());
            a->setVisible(false);
        }
    }
}

void frm3Main::MAIN_Wettart_Wechseln(const QString& sPfad)
{
    if (!shell::saveBetTypeSwitch(sPfad))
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
    if (!platform::fileExists(g_WETTART_sUserIni)) {
        if (iDurchlauf == 1 && windowExists(QStringLiteral("frm3WettartUser"))) {
            // Modal, the activation that follows its closing is the next pass; a window that
            // does not block has set the file up on showing, and this activation goes on.
            openRegisteredWindow(QStringLiteral("frm3WettartUser"));
            if (widgets::openMode() == widgets::OpenMode::Modal)
                return false;
            if (!platform::fileExists(g_WETTART_sUserIni))
                return true;
        } else {
            bettypes::createMissing();
        }
    }

    enableEntries(); // entries whose windows have become available since
    MAIN_Menue_Spielplaene_Aktualisieren();
    TIPPDATEI_Tipphistory_Aktualisieren(false);
    fillRecentTipsMenu();

    g_TIPP_sAktTippMitPfad = core::storedName(g_TIPPDATEI_sTipphistory[1]);
    g_TIPP_sAktTippOhnePfad = YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad);
    buttons_[3].button->setEnabled(!g_TIPP_sAktTippOhnePfad.isEmpty());
    if (!g_TIPP_sAktTippOhnePfad.isEmpty())
        menuEntry(3, 1)->setText(QStringLiteral("Aktueller Tipp: ") + g_TIPP_sAktTippOhnePfad);

    picKV3Logo->hide();
    showLogo(true);

    MAIN_Menue_Drucken_Einstellen();
    MAIN_Menue_Wettarten_Aufbauen();

    Coolbar1->setEnabled(true);
    return true;
}

void frm3Main::closeEvent(QCloseEvent* event)
{
    ANZEIGE_Hauptfenster_Position_Speichern(this);
    API_Programm_Beenden();
    event->accept();
}

void frm3Main::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const QWidget* f = centralWidget();
    centreLogo();
    cmdTmpHinweis->move(centred(cmdTmpHinweis->size()));
    WebBrowser1->setGeometry(0, 0, f->width(), f->height());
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
        picKV3Logo->hide();
}

bool frm3Main::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the bar's own surface leaves the release-information view.
    if (watched == Coolbar1 && event->type() == QEvent::MouseButtonPress)
        closeReleaseView();
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- menu appearance

void frm3Main::MAIN_ToogleCoolbar(int iFarbschema, int iSchriftgroesse, bool logFett, int iSymbolgroesse, bool logSichtbar)
{
    Coolbar1->setVisible(logSichtbar);
    const bool logGreen = iFarbschema == 1;
    const QString sVon = logGreen ? QStringLiteral("rgb(192,255,192)") : QStringLiteral("rgb(192,255,255)");
    const QString sBis = logGreen ? QStringLiteral("rgb(0,192,0)") : QStringLiteral("rgb(129,169,226)");
    // Colours as rgb(): a gradient given in "#RRGGBB" is painted black by the style sheet engine.
    // Greyed entries stay legible on both gradients (contrast above 3:1 against either end).
    Coolbar1->setStyleSheet(QStringLiteral("QToolBar#Coolbar1 { border: none; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                           "stop:0 %1, stop:1 %2); } QToolBar#Coolbar1 QToolButton:disabled { color: %3; } "
                                           "QToolBar#Coolbar1 QToolButton::menu-indicator { image: none; width: 0px; }")
                                .arg(sVon, sBis, QLatin1String(shell::kDisabledCaptionColor)));
    QFont f = Coolbar1->font();
    if (iSchriftgroesse > 0)
        f.setPointSize(iSchriftgroesse);
    f.setBold(logFett);
    Coolbar1->setFont(f);
    for (int b = 1; b <= shell::kButtonCount; ++b) {
        buttons_[b].button->setFont(f);
        if (buttons_[b].menu)
            buttons_[b].menu->setFont(f);
    }
    symbolSize_ = (iSymbolgroesse >= 1 && iSymbolgroesse <= 4) ? iSymbolgroesse : 4;
    const int iPixel = shell::iconPixels(symbolSize_);
    Coolbar1->setIconSize(QSize(iPixel, iPixel));
    // The bar passes its symbol size on to its own actions only: every button gets it, and all
    // nine the same size, so the one without a menu does not sit higher with a smaller picture.
    QSize groesse;
    for (int b = 1; b <= shell::kButtonCount; ++b) {
        QToolButton* k = buttons_[b].button;
        k->setIconSize(QSize(iPixel, iPixel));
        // A symbol without a picture of this size would be drawn smaller and its caption
        // placed higher: each button gets a picture of exactly the bar's size.
        QPixmap bild = buttons_[b].symbol.pixmap(QSize(iPixel, iPixel));
        if (!bild.isNull() && bild.deviceIndependentSize().toSize() != QSize(iPixel, iPixel)) {
            const qreal dpr = bild.devicePixelRatio();
            const QPixmap passend = bild.scaled(QSize(iPixel, iPixel) * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QPixmap quadrat(QSize(iPixel, iPixel) * dpr);
            quadrat.fill(Qt::transparent);
            QPainter maler(&quadrat);
            maler.drawPixmap((quadrat.width() - passend.width()) / 2, (quadrat.height() - passend.height()) / 2, passend);
            maler.end();
            quadrat.setDevicePixelRatio(dpr);
            bild = quadrat;
        }
        if (!bild.isNull())
            k->setIcon(QIcon(bild));
        k->setMinimumSize(0, 0);
        k->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        groesse = groesse.expandedTo(k->sizeHint());
    }
    for (int b = 1; b <= shell::kButtonCount; ++b)
        buttons_[b].button->setFixedSize(groesse);
    // The bar is the main menu: the window never gets so narrow that a button hides in the
    // bar's overflow, as far as the screen allows.
    const QMargins m = Coolbar1->contentsMargins() + Coolbar1->layout()->contentsMargins();
    const int spacing = Coolbar1->layout()->spacing();
    const int handle = Coolbar1->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, Coolbar1);
    const int need = shell::kButtonCount * (groesse.width() + spacing) + m.left() + m.right() + handle + 8;
    setMinimumWidth(widgets::sizeOnScreen(this, QSize(need, 1)).width());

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
    QAction* a = menuEntry(iButton, iItem);
    if (!a)
        return;
    const int iNr = flagNumber(sLandKZ);
    a->setIcon(iNr > 0 ? ImageList3232[iNr] : QIcon());
}

// ---------------------------------------------------------------- entries changed at run time

void frm3Main::fillRecentTipsMenu()
{
    for (int i = shell::kFirstRecentEntry; i <= shell::kLastRecentEntry; ++i)
        menuEntry(1, i)->setVisible(false);
    const int iAnzahl = INI_FUNC_iGetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("Anzahl Dateien Tipphistory"), 20,
                                             g_MAIN_sProgrammIni);
    QStringList recentList;
    for (int k = 1; k <= 20; ++k)
        recentList << g_TIPPDATEI_sTipphistory[k];
    const auto entries = shell::recentMenuEntries(recentList, iAnzahl);
    for (const auto& e : entries) {
        QAction* a = menuEntry(1, e.menuEntry);
        a->setText(e.caption);
        a->setProperty(kHintProperty.toUtf8().constData(), e.sHinweis);
        a->setVisible(true);
    }
    const bool logSichtbar = !entries.empty();
    for (int i = 4; i <= 6; ++i)
        menuEntry(1, i)->setVisible(logSichtbar);
}

void frm3Main::MAIN_Menue_Spielplaene_Aktualisieren()
{
    // Week/year texts of the current (1), previous (2) and next (3) list, and the entry that
    // opens each of them.
    static const int listEntry[4] = {0, 2, 1, 3};
    QString sText[4];
    if (!g_SPIELPLAN_logAktualitätAutomatisch) {
        for (int i = 1; i <= 3; ++i) {
            const QString sPfad = SPIELPLAN_FUNC_sAktualitätspfad(i);
            if (sPfad.isEmpty())
                continue;
            sText[i] = INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Woche/Jahr"), QString(), sPfad);
            const QString folder = platform::folderOf(sPfad);
            if (!folder.isEmpty())
                menuEntry(2, listEntry[i])
                    ->setProperty(kHintProperty.toUtf8().constData(), QStringLiteral("Speicherort: ") + platform::displayPath(folder));
        }
    }
    // With the automatic assignment the archive's dates decide which lists these are; the
    // assignment gives each role's menu item its folder as hint.
    else if (fixtures::archiveHasLists()) {
        fixtures::setRoleHintSink([this](int iNr, const QString& sHinweis) {
            if (iNr >= 1 && iNr <= 3)
                menuEntry(2, listEntry[iNr])->setProperty(kHintProperty.toUtf8().constData(), sHinweis);
        });
        const QStringList sKeys = SPIELPLAN_Aktualität_Automatisch_Zuordnen().split(u';');
        fixtures::setRoleHintSink({});
        for (int i = 1; i <= 3; ++i)
            sText[i] = sKeys.value(i);
    }
    menuEntry(2, 1)->setText(QStringLiteral("Spielplan der letzten Veranstaltung ") + sText[2]);
    menuEntry(2, 2)->setText(QStringLiteral("Spielplan der aktuellen Veranstaltung ") + sText[1]);
    menuEntry(2, 3)->setText(QStringLiteral("Spielplan der folgenden Veranstaltung ") + sText[3]);
    for (int i = 1; i <= 3; ++i)
        menuEntry(2, listEntry[i])->setVisible(!sText[i].isEmpty());
    const bool logDownload = INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Datenservice wird angeboten"),
                                                    g_WETTART_logDeutsch, g_WETTART_sWettartIni);
    menuEntry(2, 8)->setVisible(logDownload);
    menuEntry(2, 7)->setVisible(logDownload);
    for (int i : {1, 2, 3, 4, 6, 8})
        MAIN_Menue_Landesflagge_Setzen(g_WETTART_sLandKZ, 2, i);
}

void frm3Main::MAIN_Menue_Drucken_Einstellen()
{
    QAction* a1 = menuEntry(4, 1);
    QAction* a2 = menuEntry(4, 2);
    if (g_WETTART_logTippscheindruck) {
        a1->setText(QStringLiteral("Normalschein drucken"));
        a1->setEnabled(windowExists(QStringLiteral("frm3ScheinDruck")));
        a2->setVisible(true);
    } else {
        a1->setText(QStringLiteral("Kein Tippscheindruck möglich"));
        a1->setEnabled(false);
        a2->setVisible(false);
    }
}

// ---------------------------------------------------------------- dispatch

void frm3Main::closeReleaseView()
{
    if (WebBrowser1->isVisible()) {
        WebBrowser1->hide();
        showLogo(true);
    }
}

void frm3Main::clearButtonHighlight(int iButton)
{
    // While a menu or a modal window had the mouse, the button never saw it leave.
    QToolButton* k = buttons_[std::size_t(iButton)].button;
    if (!k)
        return;
    k->setDown(false);
    if (!k->rect().contains(k->mapFromGlobal(QCursor::pos()))) {
        QEvent verlassen(QEvent::Leave);
        QApplication::sendEvent(k, &verlassen);
    }
    k->update();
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
    if (WebBrowser1->isVisible())
        closeReleaseView();
    else
        picKV3Logo->hide();
}

void frm3Main::Coolbar1_ItemHover(int iButton, int iItem)
{
    if (iItem == 0)
        return;
    QAction* a = menuEntry(iButton, iItem);
    if (!a)
        return;
    ANZEIGE_Hinweis_In_Statuszeile(QStringLiteral("0,") + a->property(kHintProperty.toUtf8().constData()).toString());
}

void frm3Main::openWindow(const QString& sFensterName, bool logWettartNeu)
{
    if (!openRegisteredWindow(sFensterName)) {
        // Nothing opened: no wait notice may stay behind.
        ANZEIGE_BitteWarten_Anzeigen(QString());
        showLogo(true);
        return;
    }
    if (logWettartNeu)
        MAIN_Aktuelle_Wettartparameter_Einlesen_Und_Aufbauen();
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
    const QString sDatei = platform::programFolder() + QStringLiteral("\\Dokumente\\KelvoraIII-History.htm");
    if (platform::fileExists(sDatei)) {
        WebBrowser1->setGeometry(0, 0, centralWidget()->width(), centralWidget()->height());
        // The document is Windows-1252 like every text file of the program.
        const QString sLokal = platform::resolvePath(sDatei);
        WebBrowser1->document()->setBaseUrl(QUrl::fromLocalFile(sLokal));
        WebBrowser1->setHtml(platform::readCp1252File(sDatei).value_or(QString()));
        picKV3Logo->hide();
        WebBrowser1->show();
        WebBrowser1->raise();
        return;
    }
    picKV3Logo->hide();
    QStringList z{QString(), QStringLiteral("Die Datei 'KelvoraIII-History.htm' im Ordner '\\Dokumente' fehlt."),
                  QStringLiteral("Die Release-Informationen können deswegen nicht angezeigt werden."),
                  QStringLiteral("Holen Sie sich die Datei aus dem KV3-Dropbox-Ordner ")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Datei nicht vorhanden"));
    showLogo(true);
}

void frm3Main::MAIN_Update_Starten()
{
    // The program fetches and starts no update program: the entry tells which version is
    // installed where, and how a new one comes.
    showLogo(false);
    QStringList z{QString(),
                  QStringLiteral("Installiert ist KelvoraIII in der Version ") + g_MAIN_sProgrammVersion,
                  QStringLiteral("im Ordner ") + platform::displayPath(platform::programFolder()) + QStringLiteral(".\r\n"),
                  QStringLiteral("KelvoraIII sucht nicht selbst nach Updates: Es lädt kein Programm"),
                  QStringLiteral("herunter und startet kein Update-Programm.\r\n"),
                  QStringLiteral("Eine neue Version entsteht aus einer neuen Fassung der Programmquellen:"),
                  QStringLiteral("'make run' baut sie und stellt sie in den Programmordner. Was Sie dort"),
                  QStringLiteral("geändert haben (Einstellungen, Tipps, Spielpläne), bleibt erhalten.")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly + vbInformation, QStringLiteral("KelvoraIII - Updateinfo"));
    showLogo(true);
}
