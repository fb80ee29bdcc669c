// The tip-rows view: a large tip listed without copying its rows, and a broken line reported
// without ending the program.
#include "evaluation/tip_rows_view.h"
#include "evaluation_fixture.h"
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"

#include <QElapsedTimer>

using namespace kvtest;
using evaluation::TipRowsView;

namespace {

QString signsOfLine(const TipRowsView& view, int line, int n)
{
    QString s;
    for (int g = 1; g <= n; ++g)
        s += view.gridTippreihen->cellText(line, QStringLiteral("Tipp") + QString::number(g));
    return s;
}

QString signsOfRow(std::int32_t row, int n)
{
    QString s;
    for (int g = 1; g <= n; ++g)
        s += QString::number(vvTipp(row, g));
    return s;
}

} // namespace

TEST(TipRowsView, EveryRowOfAThirteenGameTipIsListedAndDrawnOnDemand)
{
    QStringList plan;
    for (int g = 1; g <= 13; ++g)
        plan << QStringLiteral("102");
    evaluationTip(plan, 4);
    TipRowsView view;
    view.show();
    view.TIPPREIHEN_GridTippreihen_Anzeigen(true);
    const int n = 1594323;
    ASSERT_EQ(view.listedRows(), n);
    EXPECT_EQ(view.gridTippreihen->gridRowCount(), n);
    // The last line and the first are built when asked for, straight from the row matrix.
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(signsOfLine(view, n, 13), signsOfRow(view.rowAt(n), 13));
    EXPECT_EQ(signsOfLine(view, 1, 13), signsOfRow(view.rowAt(1), 13));
    EXPECT_LT(t.elapsed(), 1000);
}

TEST(TipRowsView, ABrokenLineIsReportedOnceAndTheViewIsRebuilt)
{
    evaluationTip({"102", "102", "102", "102"}, 3);
    TipRowsView view;
    view.show();
    view.TIPPREIHEN_GridTippreihen_Anzeigen(true);
    ASSERT_EQ(view.listedRows(), 81);
    // The matrix changes under the view: its lines now name rows that no longer exist.
    kvtest::plan({"102", "102"});
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("BOCK m_TIPPREIHEN_vvPosNr"));
    EXPECT_TRUE(view.gridTippreihen->cellText(50, QStringLiteral("Tipp1")).isEmpty());
    view.gridTippreihen->cellText(60, QStringLiteral("Tipp1"));
    kvtest::processEvents();
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(view.listedRows(), 9);
    EXPECT_EQ(signsOfLine(view, 9, 2), signsOfRow(view.rowAt(9), 2));
}
