// The click on the tip-file name: the base-filter window over the tip window, then the stored
// base-filter lines of the tip.
#include "core/ini_access.h"
#include "core/recent_tips.h"
#include "support/message_box_responder.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class BaseFilterBatchTest : public kvtest::TipWindowFixture {
protected:
    void TearDown() override
    {
        kvtest::deleteWindows(QStringLiteral("frm3Basisfilter"));
        TipWindowFixture::TearDown();
    }
    static QWidget* shownBaseFilterWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frm3Basisfilter") && w->isVisible())
                return w;
        return nullptr;
    }
};

TEST_F(BaseFilterBatchTest, TipFileNameShowsTheBaseFilterWindowAndTellsWhenNoLineIsStored)
{
    startProgram();
    weekFixtureList();
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbYes);
    frm3TippErstellung* w = openTip(QStringLiteral("BASIS.TIPP"));
    ASSERT_NE(w, nullptr);

    struct Case { const char* name; QString line; bool nothingToDo; } const cases[] = {
        {"no line", QString(), true},
        {"one stored line", QStringLiteral("2;162;1;V;;;;;;;"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString ini = QString(g_TIPP_sAktTippMitPfad).replace(QStringLiteral(".TIPP"), QStringLiteral(".INI"));
        if (!c.line.isEmpty())
            INI_SetString(QStringLiteral("BASIS"), QStringLiteral("#001"), c.line, ini);
        const std::size_t before = boxes.boxes().size();
        kvtest::click(w->tipFilePanel()->cmdTippDateiName);
        QWidget* window = shownBaseFilterWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle().contains(QStringLiteral("Basisfilter")), true) << window->windowTitle().toStdString();
        bool told = false;
        for (std::size_t i = before; i < boxes.boxes().size(); ++i)
            told = told || boxes.boxes()[i].text == QLatin1String("Es gibt nix zu tun");
        EXPECT_EQ(told, c.nothingToDo);
        kvtest::deleteWindows(QStringLiteral("frm3Basisfilter"));
    }
}

} // namespace
