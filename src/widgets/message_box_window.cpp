/*
 * Builds and runs a modal message box from a request whose button code packs the button set,
 * symbol, default button and Escape behaviour into one number. Small helpers decode that number
 * and the constructor lays out the widgets from it. Clicks, Escape and the countdown all end in
 * finish(), which records the chosen code and closes the dialog; a recorded code of 0 means not
 * answered yet. runMessageBox() goes the whole way: build, show, run the modal loop, read the
 * answer. An event filter keeps stray typing from answering the box.
 */
#include "widgets/message_box_window.h"
#include "widgets/held_keys.h"
#include "widgets/captions.h"
#include "widgets/screen_fit.h"

#include "platform/blocked_window_keys.h"
#include "platform/clock.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace widgets {

namespace {

struct ButtonDef {
    int code;
    const char* caption;
    const char* name;
};

// The order is both the order on screen, left to right, and the index that defaultIndexOf() picks
// from. The list is never empty, which defaultButtonOf() relies on.
std::vector<ButtonDef> buttonsOf(int buttons)
{
    switch (buttons & 0xF) {
    case vbOKCancel:
        return {{vbOK, "OK", "cmdOK"}, {vbCancel, "Abbrechen", "cmdAbbrechen"}};
    case vbYesNoCancel:
        return {{vbYes, "Ja", "cmdJa"}, {vbNo, "Nein", "cmdNein"}, {vbCancel, "Abbrechen", "cmdAbbrechen"}};
    case vbYesNo:
        return {{vbYes, "Ja", "cmdJa"}, {vbNo, "Nein", "cmdNein"}};
    default:    // 0 and the error notice 6 have one OK button
        return {{vbOK, "OK", "cmdOK"}};
    }
}

QStyle::StandardPixmap symbolOf(int buttons)
{
    if ((buttons & 0xF) == vbFehlerHinweis)
        return QStyle::SP_MessageBoxCritical;
    // The symbol is a number in these bits, not a set of flags, so the whole masked value is
    // compared.
    switch (buttons & 0x70) {
    case vbCritical:
        return QStyle::SP_MessageBoxCritical;
    case vbQuestion:
        return QStyle::SP_MessageBoxQuestion;
    case vbExclamation:
        return QStyle::SP_MessageBoxWarning;
    case vbInformation:
        return QStyle::SP_MessageBoxInformation;
    default:
        // SP_CustomBase stands for "no symbol" here; the constructor then leaves the picture label
        // out.
        return QStyle::SP_CustomBase;
    }
}

// The screen's free area where the box will show.
QRect availableArea(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}

int defaultIndexOf(int buttons)
{
    const int count = static_cast<int>(buttonsOf(buttons).size());
    // A default that the set does not have falls back to the first button: vbDefaultButton3 on a
    // Ja/Nein box gives index 2, but count is 2, so index 0 (Ja) is used.
    const int index = (buttons & vbDefaultButton3) ? 2 : (buttons & vbDefaultButton2) ? 1 : 0;
    return index < count ? index : 0;
}

} // namespace

int defaultButtonOf(int buttons)
{
    return buttonsOf(buttons)[std::size_t(defaultIndexOf(buttons))].code;
}

int escapeButtonOf(int buttons)
{
    // This answers vbCancel even when the box shows no cancel button, so a caller can get a code
    // that no button carries.
    if (buttons & vbEscapeNothing)
        return vbCancel;
    const std::vector<ButtonDef> defs = buttonsOf(buttons);
    const auto has = [&defs](int code) { return std::any_of(defs.begin(), defs.end(), [code](const ButtonDef& d) { return d.code == code; }); };
    if ((buttons & vbEscapeJa) && has(vbYes))
        return vbYes;
    // Cancel goes before No: Escape gives Cancel on Ja/Nein/Abbrechen and No on Ja/Nein. A box
    // with OK alone answers OK.
    for (const int safe : {vbCancel, vbNo})
        if (has(safe))
            return safe;
    return defs.size() == 1 ? defs.front().code : 0;
}

MessageBoxWindow::MessageBoxWindow(const MessageRequest& request, QWidget* parent)
    : QDialog(parent), request_(request)
{
    setObjectName(QStringLiteral("frmMeldung"));
    setWindowTitle(request.title);
    setModal(true);

    auto* top = new QHBoxLayout;
    const QStyle::StandardPixmap symbol = symbolOf(request.buttons);
    if (symbol != QStyle::SP_CustomBase) {
        auto* picSymbol = new QLabel(this);
        picSymbol->setObjectName(QStringLiteral("picSymbol"));
        picSymbol->setPixmap(style()->standardIcon(symbol).pixmap(32, 32));
        top->addWidget(picSymbol, 0, Qt::AlignTop);
    }
    if (!request.picture.isEmpty()) {
        auto* picBild = new QLabel(this);
        picBild->setObjectName(QStringLiteral("picBild"));
        picBild->setPixmap(QPixmap(request.picture));
        top->addWidget(picBild, 0, Qt::AlignTop);
    }
    // The program's lines are kept as they are: the box grows to the longest of them, and only
    // a line wider than the screen wraps. A text taller than the screen scrolls.
    const QRect area = availableArea(parent);
    const QFontMetrics fm(font());
    const int room = std::max(200, area.width() - 160);
    // A carriage return left at a line's end would be measured with the line below.
    const QString text = QString(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblText_ = new QLabel(this);
    lblText_->setObjectName(QStringLiteral("lblText"));
    lblText_->setTextFormat(Qt::PlainText);
    lblText_->setText(widgets::breakableText(text, fm, room));
    lblText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblText_->setWordWrap(true);
    int natural = 0;
    for (const QString& line : text.split(u'\n'))
        natural = std::max(natural, fm.horizontalAdvance(line) + 2);
    // On an area 1280 wide, room is 1120: a longest line of 300 gives a width of 302, one of 2000
    // gives 1120 and wraps. The minimum is set because a word-wrapping label left to itself may
    // choose a narrower shape.
    const int textWidth = std::min(natural, room);
    lblText_->setMinimumWidth(textWidth);
    lblText_->setMaximumWidth(room);
    const int roomHigh = std::max(120, area.height() - 220);
    if (lblText_->heightForWidth(textWidth) > roomHigh) {
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("scrollText"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(lblText_);
        scroll->setFixedHeight(roomHigh);
        // Sideways scrolling is off, so the vertical bar gets its own width on top of the text's;
        // otherwise it would take it from the text.
        scroll->setMinimumWidth(textWidth + scroll->verticalScrollBar()->sizeHint().width());
        top->addWidget(scroll, 1);
    } else {
        top->addWidget(lblText_, 1);
    }

    auto* layout = new QVBoxLayout(this);
    // Room for the title in the window's frame (with the frame's buttons), within the screen.
    const int titleWidth = titleBarWidth(request.title);
    // The strut sets the least width of the column: a title needing 200 gives 320, one needing
    // 1500 on an area 1280 wide gives 1240.
    layout->addStrut(std::min(std::max(320, titleWidth), area.width() - 40));
    layout->addLayout(top);

    chkCheckbox_ = new QCheckBox(request.checkBoxCaption, this);
    chkCheckbox_->setObjectName(QStringLiteral("chkCheckbox"));
    // The check box is made even when not wanted, because answer() reads it without a null test.
    chkCheckbox_->setVisible(request.showCheckBox);
    layout->addWidget(chkCheckbox_);

    lblCountdown_ = new QLabel(this);
    lblCountdown_->setObjectName(QStringLiteral("lblCountdown"));
    lblCountdown_->setVisible(request.countdownSeconds > 0);
    layout->addWidget(lblCountdown_);

    layout->addSpacing(6);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    const std::vector<ButtonDef> defs = buttonsOf(request.buttons);
    const int defaultIndex = defaultIndexOf(request.buttons);
    for (int i = 0; i < static_cast<int>(defs.size()); ++i) {
        const ButtonDef& def = defs[i];
        // Own captions for Yes and No apply in every set that has these buttons, the one for
        // Cancel only beside Yes and No. An empty one keeps the built-in caption.
        const QString own = def.code == vbYes ? request.yesCaption : def.code == vbNo ? request.noCaption
                          : def.code == vbCancel && request.buttons % 16 == vbYesNoCancel ? request.cancelCaption : QString();
        auto* button = new QPushButton(own.isEmpty() ? QString::fromUtf8(def.caption) : own, this);
        button->setObjectName(QString::fromLatin1(def.name));
        // The click comes long after defs is gone, so the lambda keeps a copy of the number.
        const int code = def.code;
        connect(button, &QPushButton::clicked, this, [this, code] { finish(code); });
        row->addWidget(button);
        if (i == defaultIndex) {
            button->setDefault(true);
            button->setFocus();
            defaultCode_ = code;
        }
    }
    escapeCode_ = escapeButtonOf(request.buttons);
    row->addStretch(1);
    layout->addLayout(row);

    // Smaller, the wrapped text would be cut; larger, it gains nothing. A box of fixed size
    // also gets no resize strip from the window manager along its bottom edge.
    adjustSize();
    setFixedSize(size());

    // Key events go to the child with the focus, so each child is filtered too. This must follow
    // the creation of all child widgets; one added later would escape the filter.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    if (request.countdownSeconds > 0) {
        // The countdown runs from construction, not from the moment the box shows.
        started_ = platform::now();
        secondsLeft_ = request.countdownSeconds;
        updateCountdownCaption();
        timer_ = new QTimer(this);
        timer_->setInterval(200);
        connect(timer_, &QTimer::timeout, this, &MessageBoxWindow::tick);
        timer_->start();
    }
}

MessageAnswer MessageBoxWindow::answer() const
{
    MessageAnswer a;
    a.button = pressed_;
    a.checkBox = chkCheckbox_->isChecked() ? 1 : 0;
    return a;
}

void MessageBoxWindow::tick()
{
    // Once an answer is recorded, a late tick must not replace it with the default button.
    if (request_.countdownSeconds <= 0 || pressed_ != 0)
        return;
    const qint64 elapsedMs = started_.msecsTo(platform::now());
    // Time left comes from the clock, not from counting ticks, so delayed ticks do not stretch the
    // countdown. With 10 seconds, 3400 ms elapsed count as 3 and leave 7; at 10000 ms nothing is
    // left and the default button answers.
    const qint64 left = request_.countdownSeconds - elapsedMs / 1000;
    secondsLeft_ = static_cast<int>(qMax<qint64>(0, left));
    updateCountdownCaption();
    if (secondsLeft_ <= 0)
        finish(defaultCode_);
}

void MessageBoxWindow::updateCountdownCaption()
{
    QString caption = request_.countdownCaption;
    // The singular must be replaced first, while the placeholder is still there: "#sec# Sekunden"
    // becomes "1 Sekunde". The caption starts from the request's template each time for the same
    // reason.
    if (secondsLeft_ == 1)
        caption.replace(QStringLiteral("#sec# Sekunden"), QStringLiteral("1 Sekunde"));
    caption.replace(QStringLiteral("#sec#"), QString::number(secondsLeft_));
    lblCountdown_->setText(caption);
}

void MessageBoxWindow::reject()
{
    // QDialog::reject() is not called: it would close the box without recording a code in
    // pressed_.
    if (escapeCode_ != 0)
        finish(escapeCode_);
}

bool MessageBoxWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A Tab after characters typed into the box belongs to that typing (the next cell), not
        // to the box: moving its focus would make the next Return press another button.
        // So does a Tab within a second of keys typed before the box showed: a person typing on
        // has not seen it yet.
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        const bool typingOn = typedBefore_.isValid() && typedBefore_.elapsed() < 1000;
        if (typesCharacter(key) || (tab && (typedInto_ || typingOn))) {
            // Only a press marks the box as typed into; the release may belong to a key pressed
            // before the box had the focus. Both are swallowed, since a button clicks on the
            // release of the space key.
            if (type == QEvent::KeyPress && typesCharacter(key))
                typedInto_ = true;
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool MessageBoxWindow::onScreen() const
{
    const QWindow* handle = windowHandle();
    // QWindow::winId() creates the native window if there is none, so handle() is tested first to
    // keep this a mere question.
    return isVisible() && handle && handle->handle() && platform::showingStamped(handle->winId());
}

void MessageBoxWindow::showEvent(QShowEvent* event)
{
    // Qt sends this event just before the window appears, so watching starts ahead of the showing
    // it waits for.
    platform::watchShowing(winId());
    QDialog::showEvent(event);
}

void MessageBoxWindow::hideEvent(QHideEvent* event)
{
    if (const QWindow* handle = windowHandle(); handle && handle->handle())
        platform::forgetShowing(handle->winId());
    QDialog::hideEvent(event);
}

void MessageBoxWindow::finish(int code)
{
    // Recorded before done() ends the modal loop, so that answer() finds it afterwards.
    pressed_ = code;
    if (timer_)
        timer_->stop();
    done(code);
}

MessageAnswer runMessageBox(const MessageRequest& request)
{
    MessageBoxWindow box(request, currentOwner());
    const BoxOnScreen onScreen(&box);
    showInFront(&box);
    execModal(&box);
    MessageAnswer a = box.answer();
    // If the loop ended without finish(), the default button counts as the answer, so callers do
    // not get 0 for an unanswered box.
    if (a.button == 0)
        a.button = box.defaultButtonCode();
    return a;
}

} // namespace widgets
