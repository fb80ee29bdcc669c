/*
 * Turns the menu definition into buttons, menus and actions and reports what the user does through
 * signals carrying button and entry numbers. The constructor loads the flags and calls
 * buildButtons, which fills buttons_ and ends with enableEntries. buttons_ is the shared state:
 * for a button with a menu, items runs parallel to the entries of the definition, so entry can
 * find an action by number, and the hint and flag methods go through it. applyLook may be called
 * repeatedly, as it starts from the stored style symbols each time.
 */
#include "shell/main_menu_bar.h"

#include "core/bettype_values.h"
#include "core/flags.h"
#include "shell/main_menu.h"
#include "shell/window_registry.h"
#include "widgets/popup_menu.h"
#include "widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace shell {

MainMenuBar::MainMenuBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("Coolbar1"));
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setMinimumHeight(widgets::twipsToPixels(1185));
    for (int i = 1; i <= 7; ++i)
        ImageList3232[i] = core::flagIcon(i);
    buildButtons();
}

void MainMenuBar::buildButtons()
{
    static const QStyle::StandardPixmap symbols[] = {
        QStyle::SP_FileIcon, QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogContentsView,
        QStyle::SP_DialogSaveButton, QStyle::SP_DialogApplyButton, QStyle::SP_DirIcon,
        QStyle::SP_FileDialogListView, QStyle::SP_DialogHelpButton, QStyle::SP_MessageBoxWarning,
    };

    const auto& def = mainMenuDefinition();
    for (int b = 1; b <= kButtonCount; ++b) {
        const MenuButton& k = def[b];
        Button& kn = buttons_[b];
        kn.button = new QToolButton(this);
        kn.button->setObjectName(k.sKey);
        kn.button->setText(k.caption);
        kn.symbol = style()->standardIcon(symbols[b - 1]);
        kn.button->setIcon(kn.symbol);
        kn.button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        kn.button->setAutoRaise(true);
        addWidget(kn.button);
        // The null pointer at index 0 keeps items in step with the definition. A button without a
        // menu keeps just this element, so entry returns null for it.
        kn.items.assign(1, nullptr);
        if (k.dropDown) {
            auto* menu = new widgets::PopupMenu(kn.button);
            kn.menu = menu;
            menu->setObjectName(k.sKey + QStringLiteral("_Menue"));
            menu->setToolTipsVisible(false);
            // Separators and hidden entries get an action as well; leaving one out would shift the
            // numbers of all that follow.
            for (std::size_t i = 1; i < k.entries.size(); ++i) {
                const MenuEntry& e = k.entries[i];
                QAction* a = new QAction(e.caption, menu);
                a->setObjectName(k.sKey + QLatin1Char('_') + QString::number(i));
                if (e.caption == QLatin1String("-")) {
                    a->setSeparator(true);
                    a->setText(QString()); // a separator with a text is drawn as a titled section
                }
                a->setVisible(!e.hidden);
                menu->addAction(a);
                kn.items.push_back(a);
                const int iItem = int(i);
                widgets::connectMenuItem(a, this, [this, b, iItem] { emit itemClicked(b, iItem); });
                connect(a, &QAction::hovered, this, [this, b, iItem] { emit itemHovered(b, iItem); });
            }
            connect(menu, &QMenu::aboutToShow, this, [this, b] { emit menuOpening(b); });
            // Told after the event that closed the menu, so that a chosen entry is known.
            connect(menu, &QMenu::aboutToHide, this, [this, b, menu] {
                // The highlight is cleared before menuClosed goes out, so a receiver that opens a
                // window does not leave the button looking pressed meanwhile.
                QTimer::singleShot(0, this, [this, b, menu] {
                    clearHighlight(b);
                    emit menuClosed(b, menu->itemChosen());
                });
            });
            kn.button->setMenu(menu);
            kn.button->setPopupMode(QToolButton::InstantPopup);
        } else {
            connect(kn.button, &QToolButton::clicked, this, [this, b] {
                // Directly connected receivers finish inside this emit. If one opens a modal
                // window, clearHighlight runs after it has closed, when the button may have missed
                // the mouse leaving.
                emit buttonClicked(b);
                clearHighlight(b);
            });
        }
        // No focus frame and no hover box left behind after a menu or a window opened from it
        // (set last: a menu gives its button click focus).
        kn.button->setFocusPolicy(Qt::NoFocus);
    }
    enableEntries();
}

// Sets the enabled state from the definition and the window registry alone. A new call overwrites
// what showBetTypeEntries and showSlipPrintEntries have set, so those have to run again after it.
void MainMenuBar::enableEntries()
{
    const auto& def = mainMenuDefinition();
    for (int b = 1; b <= kButtonCount; ++b) {
        const MenuButton& k = def[b];
        Button& kn = buttons_[b];
        if (!k.dropDown) {
            kn.button->setEnabled(isWindowOrCommandAvailable(k.requirement));
            continue;
        }
        for (std::size_t i = 1; i < k.entries.size(); ++i) {
            const MenuEntry& e = k.entries[i];
            // Ordinary separators are left alone; the one line marked disabled in the definition
            // goes on and is greyed.
            if (e.caption == QLatin1String("-") && !e.disabled)
                continue;
            // For a heading the first test already decides, and the registry is not asked.
            kn.items[i]->setEnabled(!e.disabled && isWindowOrCommandAvailable(e.requirement));
        }
    }
}

// Gives null for a button outside 1..9 and for an entry outside that button's menu, entry 0
// included. Separators and hidden entries are returned like others.
QAction* MainMenuBar::entry(int iButton, int iItem) const
{
    if (iButton < 1 || iButton > kButtonCount)
        return nullptr;
    const Button& kn = buttons_[iButton];
    return iItem >= 1 && iItem < int(kn.items.size()) ? kn.items[iItem] : nullptr;
}

QToolButton* MainMenuBar::button(int iButton) const
{
    return iButton >= 1 && iButton <= kButtonCount ? buttons_[iButton].button : nullptr;
}

namespace {
const char* const kHintProperty = "sHinweis";
}

void MainMenuBar::setEntryHint(int iButton, int iItem, const QString& sHinweis)
{
    if (QAction* a = entry(iButton, iItem))
        a->setProperty(kHintProperty, sHinweis);
}

QString MainMenuBar::entryHint(int iButton, int iItem) const
{
    const QAction* a = entry(iButton, iItem);
    // An entry that was never given a hint has no such property, which reads as an empty text.
    return a ? a->property(kHintProperty).toString() : QString();
}

void MainMenuBar::setFlag(const QString& sLandKZ, int iButton, int iItem)
{
    QAction* a = entry(iButton, iItem);
    if (!a)
        return;
    // The number indexes ImageList3232, which has flags at 1 to 7, so flagNumber must not give
    // more than 7. Zero or less clears the picture.
    const int iNr = flagNumber(sLandKZ);
    a->setIcon(iNr > 0 ? ImageList3232[iNr] : QIcon());
}

// iButton indexes buttons_ directly and must lie in 0..9; slot 0 has no button and returns at
// once.
void MainMenuBar::clearHighlight(int iButton)
{
    QToolButton* k = buttons_[std::size_t(iButton)].button;
    if (!k)
        return;
    k->setDown(false);
    // The leave event is made up only when the pointer really is elsewhere; otherwise a button
    // still under the mouse would lose its hover look. sendEvent delivers at once, which an event
    // on the stack needs.
    if (!k->rect().contains(k->mapFromGlobal(QCursor::pos()))) {
        QEvent verlassen(QEvent::Leave);
        QApplication::sendEvent(k, &verlassen);
    }
    k->update();
}

bool MainMenuBar::event(QEvent* event)
{
    // The press is only announced here and still goes to QToolBar for its normal handling.
    if (event->type() == QEvent::MouseButtonPress)
        emit surfacePressed();
    return QToolBar::event(event);
}

// The style sheet and fonts are set before the buttons are measured, since both affect the size
// hints from which the common size and the returned width come.
int MainMenuBar::applyLook(int iFarbschema, int iSchriftgroesse, bool logFett, int iSymbolgroesse, bool logSichtbar)
{
    setVisible(logSichtbar);
    const bool logGreen = iFarbschema == 1;
    const QString sVon = logGreen ? QStringLiteral("rgb(192,255,192)") : QStringLiteral("rgb(192,255,255)");
    const QString sBis = logGreen ? QStringLiteral("rgb(0,192,0)") : QStringLiteral("rgb(129,169,226)");
    // Colours as rgb(): a gradient given in "#RRGGBB" is painted black by the style sheet engine.
    // Greyed entries stay legible on both gradients (contrast above 3:1 against either end).
    setStyleSheet(QStringLiteral("QToolBar#Coolbar1 { border: none; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 %1, stop:1 %2); } QToolBar#Coolbar1 QToolButton:disabled { color: %3; } "
                                 "QToolBar#Coolbar1 QToolButton::menu-indicator { image: none; width: 0px; }")
                      .arg(sVon, sBis, QLatin1String(kDisabledCaptionColor)));
    QFont f = font();
    // Zero or a negative size keeps the size the bar has now, which may come from an earlier call.
    if (iSchriftgroesse > 0)
        f.setPointSize(iSchriftgroesse);
    f.setBold(logFett);
    setFont(f);
    for (int b = 1; b <= kButtonCount; ++b) {
        buttons_[b].button->setFont(f);
        if (buttons_[b].menu)
            buttons_[b].menu->setFont(f);
    }
    // Limited here as well as in iconPixels, so that symbolSize() reports the size in use: a
    // setting of 9 is stored as 4 and gives 52 pixels.
    symbolSize_ = (iSymbolgroesse >= 1 && iSymbolgroesse <= 4) ? iSymbolgroesse : 4;
    const int iPixel = iconPixels(symbolSize_);
    setIconSize(QSize(iPixel, iPixel));
    // The bar passes its symbol size on to its own actions only: every button gets it, and all
    // nine the same size, so the one without a menu does not sit higher with a smaller picture.
    QSize groesse;
    for (int b = 1; b <= kButtonCount; ++b) {
        QToolButton* k = buttons_[b].button;
        k->setIconSize(QSize(iPixel, iPixel));
        // A symbol without a picture of this size would be drawn smaller and its caption
        // placed higher: each button gets a picture of exactly the bar's size.
        QPixmap bild = buttons_[b].symbol.pixmap(QSize(iPixel, iPixel));
        // QIcon may return a picture smaller than requested. It is scaled with its proportions
        // kept and centred on a transparent square: at pixel ratio 1 and size 52, a 32 x 16
        // picture becomes 52 x 26 and is drawn 13 pixels down.
        if (!bild.isNull() && bild.deviceIndependentSize().toSize() != QSize(iPixel, iPixel)) {
            const qreal dpr = bild.devicePixelRatio();
            const QPixmap passend = bild.scaled(QSize(iPixel, iPixel) * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QPixmap quadrat(QSize(iPixel, iPixel) * dpr);
            quadrat.fill(Qt::transparent);
            QPainter maler(&quadrat);
            maler.drawPixmap((quadrat.width() - passend.width()) / 2, (quadrat.height() - passend.height()) / 2, passend);
            maler.end();
            // Set only after painting, because the offsets above are counted in the square's raw
            // pixels.
            quadrat.setDevicePixelRatio(dpr);
            bild = quadrat;
        }
        if (!bild.isNull())
            k->setIcon(QIcon(bild));
        // Lifts the fixed size left by an earlier call before the common size is worked out anew.
        k->setMinimumSize(0, 0);
        k->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        groesse = groesse.expandedTo(k->sizeHint());
    }
    // Needs a loop of its own, as the largest size hint is known only after all buttons have been
    // measured.
    for (int b = 1; b <= kButtonCount; ++b)
        buttons_[b].button->setFixedSize(groesse);
    // The bar is the main menu: the window never gets so narrow that a button hides in the
    // bar's overflow.
    const QMargins m = contentsMargins() + layout()->contentsMargins();
    const int spacing = layout()->spacing();
    const int handle = style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, this);
    // With buttons 100 wide and a spacing of 2 this is 9 * 102 + 8 = 926, plus margins and handle.
    return kButtonCount * (groesse.width() + spacing) + m.left() + m.right() + handle + 8;
}

} // namespace shell
