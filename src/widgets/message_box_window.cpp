#include "widgets/message_box_window.h"

#include "platform/clock.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace widgets {

namespace {

struct ButtonDef {
    int code;
    const char* caption;
    const char* name;
};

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
        return QStyle::SP_CustomBase;
    }
}

} // namespace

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
    lblText_ = new QLabel(this);
    lblText_->setObjectName(QStringLiteral("lblText"));
    lblText_->setTextFormat(Qt::PlainText);
    lblText_->setText(QString(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(lblText_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addStrut(320);      // room for the title in the window's frame
    layout->addLayout(top);

    chkCheckbox_ = new QCheckBox(request.checkBoxCaption, this);
    chkCheckbox_->setObjectName(QStringLiteral("chkCheckbox"));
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
    int defaultIndex = 0;
    if (request.buttons & vbDefaultButton3)
        defaultIndex = 2;
    else if (request.buttons & vbDefaultButton2)
        defaultIndex = 1;
    if (defaultIndex >= static_cast<int>(defs.size()))
        defaultIndex = 0;
    for (int i = 0; i < static_cast<int>(defs.size()); ++i) {
        const ButtonDef& def = defs[i];
        auto* button = new QPushButton(QString::fromUtf8(def.caption), this);
        button->setObjectName(QString::fromLatin1(def.name));
        const int code = def.code;
        connect(button, &QPushButton::clicked, this, [this, code] { finish(code); });
        row->addWidget(button);
        if (i == defaultIndex) {
            button->setDefault(true);
            button->setFocus();
            defaultCode_ = code;
        }
        if (code == vbCancel)
            cancelCode_ = vbCancel;
    }
    if (defs.size() == 1)
        cancelCode_ = defs.front().code;
    row->addStretch(1);
    layout->addLayout(row);

    if (request.countdownSeconds > 0) {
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
    if (request_.countdownSeconds <= 0 || pressed_ != 0)
        return;
    const qint64 elapsedMs = started_.msecsTo(platform::now());
    const qint64 left = request_.countdownSeconds - elapsedMs / 1000;
    secondsLeft_ = static_cast<int>(qMax<qint64>(0, left));
    updateCountdownCaption();
    if (secondsLeft_ <= 0)
        finish(defaultCode_);
}

void MessageBoxWindow::updateCountdownCaption()
{
    QString caption = request_.countdownCaption;
    caption.replace(QStringLiteral("#sec#"), QString::number(secondsLeft_));
    lblCountdown_->setText(caption);
}

void MessageBoxWindow::reject()
{
    if (cancelCode_ != 0)
        finish(cancelCode_);
}

void MessageBoxWindow::finish(int code)
{
    pressed_ = code;
    if (timer_)
        timer_->stop();
    done(code);
}

MessageAnswer runMessageBox(const MessageRequest& request)
{
    MessageBoxWindow box(request, currentOwner());
    box.exec();
    MessageAnswer a = box.answer();
    if (a.button == 0)
        a.button = box.defaultButtonCode();
    return a;
}

} // namespace widgets
