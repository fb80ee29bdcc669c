#include "core/bettype_values.h"
#include "support/ui_helpers.h"
#include "systems/system_editor_grid.h"
#include "systems/grid_columns.h"
#include "test_grid_columns.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

void key(QWidget* w, int code, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

// The rows as "s1 s2 s3|remark", empty cells as "_".
QStringList rows(const systems::SystemEditorGrid& g)
{
    QStringList out;
    for (int r = 1; r <= g.gridRowCount(); ++r) {
        QString s;
        for (int i = 1; i <= g.ways(); ++i) {
            const QString c = g.cellText(r, widgets::ColumnKey::numbered(u"System", i));
            s += c.isEmpty() ? QStringLiteral("_") : c;
        }
        out << s + QLatin1Char('|') + g.cellText(r, systems::columns::kBemerkung);
    }
    return out;
}

struct Editor {
    systems::SystemEditorGrid g;
    Editor()
    {
        g_WETTART_sTippzeichen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
        g.setWays(3);
        kvtest::showWindow(&g);
        g.setFocus();
    }
    void fill(const QStringList& signs)
    {
        for (const QString& s : signs)
            g.setRowSigns(g.appendRow(QStringLiteral("Datei")), s);
    }
    int column() const { return g.currentIndex().column() + 1; }
};

} // namespace

TEST(SystemEditorGrid, TypingFillsOneCellAfterTheOtherAndOpensTheNextRow)
{
    Editor e;
    int changes = 0;
    QObject::connect(&e.g, &systems::SystemEditorGrid::rowsChanged, [&] { ++changes; });
    e.g.setCurrentCell(e.g.appendRow(), systems::columns::kSystem1);
    key(&e.g, Qt::Key_X, QStringLiteral("x"));
    key(&e.g, Qt::Key_A, QStringLiteral("a")); // no sign: dropped, the cell stays current
    EXPECT_EQ(e.column(), 2);
    key(&e.g, Qt::Key_1, QStringLiteral("1"));
    key(&e.g, Qt::Key_N, QStringLiteral("n"));
    // The draw becomes the draw symbol; the last way keeps the letter; a new row follows.
    EXPECT_EQ(rows(e.g), (QStringList{"01N|manuelle Eingabe", "___|manuelle Eingabe"}));
    EXPECT_EQ(e.g.currentRowNumber(), 2);
    EXPECT_EQ(e.column(), 1);
    EXPECT_EQ(e.g.completeRows(), 1);
    EXPECT_EQ(e.g.incompleteRows(), 1);
    EXPECT_GE(changes, 3);

    // Enter moves on like Tab.
    key(&e.g, Qt::Key_Return);
    EXPECT_EQ(e.column(), 2);
}

TEST(SystemEditorGrid, BackspaceInsertDeleteAndEscape)
{
    struct Case {
        const char* row;
        int column;
        const char* after;
        int columnAfter;
    };
    // Backspace takes out the sign before the cell (in the first cell its own).
    for (const Case& c : {Case{"10", 3, "1__", 2}, Case{"102", 1, "02_", 1}, Case{"1", 1, "___", 1}, Case{"102", 2, "02_", 1}}) {
        Editor e;
        e.fill({QString::fromLatin1(c.row)});
        e.g.setCurrentCell(1, widgets::ColumnKey::numbered(u"System", c.column));
        key(&e.g, Qt::Key_Backspace);
        EXPECT_EQ(rows(e.g).value(0), QString::fromLatin1(c.after) + "|Datei") << c.row << " " << c.column;
        EXPECT_EQ(e.column(), c.columnAfter) << c.row << " " << c.column;
    }

    Editor e;
    e.fill({"111", "222", "102"});
    // Insert at row 2: an empty row there, its remark kept; the others move down.
    e.g.setCurrentCell(2, testgrid::kSystem2);
    key(&e.g, Qt::Key_Insert);
    EXPECT_EQ(rows(e.g), (QStringList{"111|Datei", "___|Datei", "222|Datei", "102|Datei"}));
    EXPECT_EQ(e.g.currentRowNumber(), 2);
    EXPECT_EQ(e.column(), 1);
    // Escape removes the empty rows; Delete the selected ones.
    key(&e.g, Qt::Key_Escape);
    EXPECT_EQ(rows(e.g), (QStringList{"111|Datei", "222|Datei", "102|Datei"}));
    e.g.selectRows({1, 3});
    key(&e.g, Qt::Key_Delete);
    EXPECT_EQ(rows(e.g), (QStringList{"222|Datei"}));
    key(&e.g, Qt::Key_Delete); // nothing selected: nothing changes
    EXPECT_EQ(e.g.gridRowCount(), 1);
}
