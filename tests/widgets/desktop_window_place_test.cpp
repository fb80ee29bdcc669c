// Where a window stands once the window manager has framed it: a window moved or sized after
// it was shown, before its frame was known, is placed by its inside, and the move may land
// only after the framing; its title bar must stand on the screen all the same.
#include "support/desktop_user.h"
#include "widgets/window_opener.h"

#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(DesktopWindowPlace, AWindowPlacedAtTheTopAfterItShowsKeepsItsTitleBarOnTheScreen)
{
    KV_DESKTOP_ONLY();
    const struct {
        const char* name;
        std::function<void(QDialog&)> place;
    } cases[] = {
        {"moved at once", [](QDialog& d) { d.move(200, 0); }},
        {"its geometry set at once", [](QDialog& d) { d.setGeometry(200, 0, 600, 760); }},
        {"moved after a pass of the event loop", [](QDialog& d) {
             QTest::qWait(1);
             d.move(200, 0);
         }},
    };
    for (const auto& c : cases) {
        QDialog d;
        (new QVBoxLayout(&d))->addWidget(new QLabel(QStringLiteral("Inhalt")));
        d.resize(600, 700);
        widgets::showInFront(&d);
        c.place(d);
        const QRect area = d.screen()->availableGeometry();
        const auto framed = [&] { return d.frameGeometry().top() < d.geometry().top(); };
        (void)QTest::qWaitFor([&] { return framed() && d.frameGeometry().top() >= area.top(); }, 5000);
        ASSERT_TRUE(framed()) << c.name;
        EXPECT_GE(d.frameGeometry().top(), area.top()) << c.name << ": inside at " << d.geometry().top();
        d.hide();
    }
}

} // namespace
