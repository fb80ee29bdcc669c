#pragma once
// For tests that need a main window but not the real one: a stand-in with the named parts
// the display services use: menu bar "Coolbar1", status bar "StatusBar1" with panels
// "StatusBar1_Panel1..7", the wait notice "cmdTmpHinweis". It is the registered main
// window while it lives.
#include "widgets/twips.h"
#include "widgets/window_opener.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

namespace kvtest {

class MainWindowStub : public QMainWindow {
public:
    MainWindowStub()
    {
        setObjectName(QStringLiteral("frm3Main"));
        coolbar = new QToolBar(this);
        coolbar->setObjectName(QStringLiteral("Coolbar1"));
        coolbar->setFixedHeight(widgets::twipsToPixels(1185));
        addToolBar(coolbar);
        auto* bar = new QStatusBar(this);
        bar->setObjectName(QStringLiteral("StatusBar1"));
        setStatusBar(bar);
        for (int i = 1; i <= 7; ++i) {
            auto* l = new QLabel(bar);
            l->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i));
            bar->addPermanentWidget(l);
        }
        auto* central = new QWidget(this);
        setCentralWidget(central);
        notice = new QPushButton(central);
        notice->setObjectName(QStringLiteral("cmdTmpHinweis"));
        notice->resize(widgets::twipsToPixels(3495), widgets::twipsToPixels(855));
        notice->hide();
        resize(800, 900);
        widgets::setMainWindow(this);
    }
    ~MainWindowStub() override { widgets::setMainWindow(nullptr); }

    QString panel(int i) const { return findChild<QLabel*>(QStringLiteral("StatusBar1_Panel%1").arg(i))->text(); }

    QToolBar* coolbar;
    QPushButton* notice;
};

} // namespace kvtest
