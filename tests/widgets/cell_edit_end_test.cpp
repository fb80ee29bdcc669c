// However a cell edit ends, its value passes the grid's one check: a refused value is told once
// and stays in its editor in its cell, the click or button that ended the edit does nothing
// else and a closing window stays open; a value the cell takes is stored.
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "test_grid_columns.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct Told {
    widgets::CellRefusal why;
    QString text;
};

// What the grids tell, in place of the program's message.
class ToldRefusals {
public:
    ToldRefusals()
    {
        widgets::setCellRefusalHandler(
            [this](QWidget*, widgets::CellRefusal why, const QString& text, int, const QString&) { told.push_back({why, text}); });
    }
    ~ToldRefusals() { widgets::setCellRefusalHandler({}); }
    std::vector<Told> told;
};

// A window of one grid (year, week, date, amount, a text of at most 8 characters, the last
// four with their field's length) over a button that takes the focus on a click and one that
// does not.
class EditWindow {
public:
    EditWindow()
    {
        auto* layout = new QVBoxLayout(&dialog);
        grid = new widgets::DataGrid(&dialog);
        layout->addWidget(grid);
        focusing = new QPushButton(QStringLiteral("Weiter"), &dialog);
        still = new QPushButton(QStringLiteral("Still"), &dialog);
        still->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(focusing);
        layout->addWidget(still);
        const struct {
            const widgets::ColumnKey& key;
            widgets::ColumnKind kind;
            int length;
        } columns[] = {{testgrid::kJahr, widgets::ColumnKind::Year, 0},
                       {testgrid::kWoche, widgets::ColumnKind::Week, 2},
                       {testgrid::kDatum, widgets::ColumnKind::Date, 10},
                       {testgrid::kBetrag, widgets::ColumnKind::Amount, 12},
                       {testgrid::kText, widgets::ColumnKind::Text, 8}};
        for (const auto& c : columns) {
            grid->addColumn(c.key, c.key.text(), 1200, c.kind);
            grid->setColumnEditable(c.key, true);
            if (c.length > 0)
                grid->setColumnInput(c.key, QString(), c.length);
        }
        grid->setRowCount(2);
        for (int r = 1; r <= 2; ++r)
            for (const auto& [key, text] : {std::pair{testgrid::kJahr, "2027"}, std::pair{testgrid::kWoche, "12"},
                                            std::pair{testgrid::kDatum, "01.02.2027"}, std::pair{testgrid::kBetrag, "100,00"},
                                            std::pair{testgrid::kText, "Herrn"}})
                grid->setCellText(r, key, QString::fromLatin1(text));
        QObject::connect(focusing, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(still, &QPushButton::clicked, [this] { ++clicks; });
        dialog.resize(900, 400);
        kvtest::showWindow(&dialog);
    }
    ~EditWindow() { dialog.hide(); }

    // The cell's editor, opened as a person reaches it, its text replaced by `typed`.
    QLineEdit* type(const widgets::ColumnKey& key, const QString& typed)
    {
        grid->setFocus();
        grid->setCurrentCell(1, key);
        grid->edit(grid->currentIndex());
        QLineEdit* e = grid->openEditor();
        if (!e)
            return nullptr;
        e->selectAll();
        if (typed.isEmpty())
            kvtest::pressKey(e, Qt::Key_Backspace);
        else
            kvtest::typeKeys(e, typed);
        return e;
    }
    // A click as the window system brings it: the focus moves before the press arrives.
    void clickOn(QWidget* w, QPoint at = QPoint(-1, -1))
    {
        if (at == QPoint(-1, -1))
            at = w->rect().center();
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(&dialog, at));
        kvtest::processEvents();
    }

    QDialog dialog;
    widgets::DataGrid* grid;
    QPushButton* focusing;
    QPushButton* still;
    int clicks = 0;
};

enum class Way { Tab, Return, OtherCell, FocusingButton, StillButton, Closing, EndEdit };

const char* wayName(Way w)
{
    switch (w) {
    case Way::Tab: return "Tab";
    case Way::Return: return "Return";
    case Way::OtherCell: return "a click on another cell";
    case Way::FocusingButton: return "a button";
    case Way::StillButton: return "a button that takes no focus";
    case Way::Closing: return "closing";
    case Way::EndEdit: return "the owner ending it";
    }
    return "";
}

// Ends the edit in `e` that way; the owner's ending reports whether the value was taken.
std::optional<bool> endEditBy(EditWindow& w, QLineEdit* e, Way way)
{
    switch (way) {
    case Way::Tab:
        kvtest::pressKey(e, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        break;
    case Way::Return:
        kvtest::pressKey(e, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        break;
    case Way::OtherCell:
        w.clickOn(w.grid->viewport(), kvtest::cellCentre(w.grid, 2, testgrid::kText));
        break;
    case Way::FocusingButton:
        w.clickOn(w.focusing);
        break;
    case Way::StillButton:
        w.clickOn(w.still);
        break;
    case Way::Closing:
        w.dialog.close();
        break;
    case Way::EndEdit:
        return w.grid->endEdit();
    }
    return std::nullopt;
}

const Way kAllWays[] = {Way::Tab, Way::Return, Way::OtherCell, Way::FocusingButton, Way::StillButton, Way::Closing, Way::EndEdit};

} // namespace

TEST(DataGridEditEnd, ARefusedValueIsToldOnceAndStaysInItsCellHoweverTheEditEnds)
{
    using R = widgets::CellRefusal;
    const struct {
        const widgets::ColumnKey& key;
        const char* typed;
        R why;
    } cases[] = {
        {testgrid::kWoche, "60", R::WeekOfYear},          // no week of any year: not week 06
        {testgrid::kWoche, "53", R::WeekOfYear},          // 2027 has 52 weeks
        {testgrid::kDatum, "31.02.2026", R::NoDate},
        {testgrid::kJahr, "", R::Incomplete},             // a year emptied
        {testgrid::kBetrag, "2,345", R::NoValue},         // not cut to 2,34
        {testgrid::kText, "Am Marktplatz", R::TooLong},   // not cut to its field
    };
    for (const Way way : kAllWays)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(wayName(way)) + ": " + c.typed);
            const ToldRefusals refusals;
            EditWindow w;
            const QString typed = QString::fromUtf8(c.typed);
            const QString before = w.grid->cellText(1, c.key);
            const QPointer<QLineEdit> e = w.type(c.key, typed);
            ASSERT_TRUE(e);
            ASSERT_EQ(e->text(), typed);
            const std::optional<bool> taken = endEditBy(w, e, way);
            kvtest::processEvents();
            kvtest::processEvents();
            EXPECT_NE(taken, std::optional<bool>(true));
            ASSERT_EQ(refusals.told.size(), 1u);
            EXPECT_EQ(refusals.told[0].why, c.why);
            EXPECT_EQ(w.grid->cellText(1, c.key), before);
            EXPECT_EQ(w.grid->currentRowNumber(), 1);
            EXPECT_EQ(w.grid->currentColumnKey(), c.key);
            QLineEdit* open = w.grid->openEditor();
            ASSERT_NE(open, nullptr);
            EXPECT_EQ(open->text(), typed);
            EXPECT_TRUE(open->hasFocus());
            EXPECT_EQ(w.clicks, 0);
            EXPECT_TRUE(w.dialog.isVisible());
        }
}

TEST(DataGridEditEnd, AValueTheCellTakesIsStoredHoweverTheEditEnds)
{
    for (const Way way : kAllWays) {
        SCOPED_TRACE(wayName(way));
        const ToldRefusals refusals;
        EditWindow w;
        QLineEdit* e = w.type(testgrid::kWoche, QStringLiteral("7"));
        ASSERT_NE(e, nullptr);
        const std::optional<bool> taken = endEditBy(w, e, way);
        kvtest::processEvents();
        EXPECT_NE(taken, std::optional<bool>(false));
        EXPECT_TRUE(refusals.told.empty());
        // A button that takes no focus leaves a value the cell takes to its handler's ending.
        if (way == Way::StillButton) {
            EXPECT_TRUE(w.grid->endEdit());
        }
        EXPECT_EQ(w.grid->cellText(1, testgrid::kWoche), QStringLiteral("07"));
        EXPECT_EQ(w.clicks, way == Way::FocusingButton || way == Way::StillButton ? 1 : 0);
        EXPECT_EQ(w.dialog.isVisible(), way != Way::Closing);
    }
}

// An editor reached by Tab has its text selected, so that typing replaces it, as in an
// editor opened by typing on its cell; a cell's field length keeps it so.
TEST(DataGridEditEnd, TypingIntoACellReachedByTabReplacesItsText)
{
    const ToldRefusals refusals;
    const struct {
        const widgets::ColumnKey& from;
        const widgets::ColumnKey& to;
        const char* typed;
    } cases[] = {
        {testgrid::kDatum, testgrid::kBetrag, "12,34"},
        {testgrid::kBetrag, testgrid::kText, "Frau"},
        {testgrid::kJahr, testgrid::kWoche, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EditWindow w;
        QLineEdit* e = w.type(c.from, w.grid->cellText(1, c.from));
        ASSERT_NE(e, nullptr);
        kvtest::pressKey(e, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        kvtest::processEvents();
        ASSERT_EQ(w.grid->currentColumnKey(), c.to);
        QLineEdit* next = w.grid->openEditor();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->selectedText(), next->text());
        kvtest::typeKeys(next, QString::fromUtf8(c.typed));
        kvtest::pressKey(next, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        EXPECT_EQ(w.grid->cellText(1, c.to), c.to == testgrid::kWoche ? QStringLiteral("09") : QString::fromUtf8(c.typed));
    }
    EXPECT_TRUE(refusals.told.empty());
}

// Keys typed on at once after Tab or Return on a refused value, already waiting when it is
// refused, were meant for the cells after it: they go nowhere, so that the refused cell keeps
// what was typed for it, the cell after it keeps its value, and the refusal is told once.
TEST(DataGridEditEnd, KeysTypedOnPastARefusedValueGoNowhere)
{
    for (const char* ending : {"\t", "\n"}) {
        SCOPED_TRACE(ending[0] == '\t' ? "Tab" : "Return");
        const ToldRefusals refusals;
        EditWindow w;
        const QPointer<QLineEdit> e = w.type(testgrid::kWoche, QStringLiteral("60"));
        ASSERT_TRUE(e);
        kvtest::typeAllAtOnce(QString::fromLatin1(ending) + QStringLiteral("15.03.2027\tHerr\t"));
        kvtest::processEvents();
        EXPECT_EQ(refusals.told.size(), 1u);
        QLineEdit* open = w.grid->openEditor();
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text(), QStringLiteral("60"));
        EXPECT_EQ(w.grid->currentColumnKey(), testgrid::kWoche);
        EXPECT_EQ(w.grid->cellText(1, testgrid::kWoche), QStringLiteral("12"));
        EXPECT_EQ(w.grid->cellText(1, testgrid::kDatum), QStringLiteral("01.02.2027"));
        EXPECT_EQ(w.grid->cellText(1, testgrid::kText), QStringLiteral("Herrn"));
    }
}

// A window on its way out (hidden, or in its destructor with its owner half gone) asks the
// owner's cell rule nothing: the rule may read members that no longer exist.
TEST(DataGridEditEnd, AWindowOnItsWayOutAsksItsCellRuleNothing)
{
    EditWindow w;
    bool leaving = false;
    int askedWhileLeaving = 0;
    w.grid->setCellRule([&](int, const widgets::ColumnKey&, const QString&) -> std::optional<widgets::CellRuleRefusal> {
        if (leaving)
            ++askedWhileLeaving;
        return widgets::CellRuleRefusal{QStringLiteral("Nein"), QStringLiteral("Regel")};
    });
    ASSERT_TRUE(w.type(testgrid::kText, QStringLiteral("abc")));
    leaving = true;
    w.dialog.hide();
    kvtest::processEvents();
    EXPECT_EQ(askedWhileLeaving, 0);
}
