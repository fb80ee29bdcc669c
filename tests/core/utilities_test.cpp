/*
 * Checks the general helpers: numbers from and to text, parts of paths, lists as semicolon text,
 * game numbers and grid rows, weeks, federal states, sorting, and snapshots of the inputs in a
 * window. Several helpers take no setting as an argument but read globals such as the number
 * symbols, the bet type code or the count of main games, so the tests set these before the call.
 * The grid and snapshot tests build real widgets and read them back without showing a window.
 */
#include "core/bettype_values.h"
#include "core/main_state.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "support/message_box_responder.h"
#include "widgets/data_grid.h"
#include "test_grid_columns.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace {

TEST(Amounts, BetragAndZahlFromText)
{
    // The period groups digits and the comma is the decimal symbol; a unit after the number is
    // dropped, and blank text counts as 0.
    const struct { const char* text; double amounts; } amounts[] = {
        {"12,50 \xE2\x82\xAC", 12.5}, {"5 %", 5}, {"", 0}, {"   ", 0}, {"1.234,5", 1234.5}, {"3 Fr", 3}};
    for (const auto& c : amounts)
        EXPECT_DOUBLE_EQ(YV_FUNC_dBetrag_Aus_Text(QString::fromUtf8(c.text)), c.amounts) << c.text;
    // Blank text is 0, but text without a number throws, so a caller that passes on user input has
    // to expect the exception.
    EXPECT_THROW(YV_FUNC_dBetrag_Aus_Text("abc"), core::ConversionError);

    // Grouping symbols are removed wherever they stand, without checking for groups of three:
    // "1.5" becomes 15. The apostrophe is treated the same way.
    const struct { const char* text; double numbers; } numbers[] = {
        {"1.234,5", 1234.5}, {"1.5", 15}, {"1'234,5", 1234.5}, {"2,5", 2.5}, {"", 0}};
    for (const auto& c : numbers)
        EXPECT_DOUBLE_EQ(YV_FUNC_dZahl_Aus_Text(QString::fromUtf8(c.text)), c.numbers) << c.text;
}

TEST(SafeConversions, GiveZeroInsteadOfFailing)
{
    // Halves are rounded to the even neighbour: 2,5 gives 2, while 3,5 gives 4 and 7.5 gives 8.
    EXPECT_EQ(YV_FUNC_iCIntOhneFehler(QStringLiteral("2,5")), 2);
    EXPECT_EQ(YV_FUNC_iCIntOhneFehler(QStringLiteral("3,5")), 4);
    EXPECT_EQ(YV_FUNC_iCIntOhneFehler(QStringLiteral("abc")), 0);
    // 40000 is beyond the 16-bit limit of 32767 and becomes 0 here; the nCLng variant below keeps
    // it.
    EXPECT_EQ(YV_FUNC_iCIntOhneFehler(40000.0), 0);
    EXPECT_EQ(YV_FUNC_iCIntOhneFehler(QVariant(7.5)), 8);
    // A number followed by other text is not read in part; the whole text counts as invalid.
    EXPECT_EQ(YV_FUNC_iCIntOhneFehler(QVariant(QStringLiteral("12abc"))), 0);
    EXPECT_EQ(YV_FUNC_nCLngOhneFehler(40000.0), 40000);
    EXPECT_EQ(YV_FUNC_nCLngOhneFehler(QStringLiteral("1.000.000")), 1000000);
    EXPECT_EQ(YV_FUNC_nCLngOhneFehler(QStringLiteral("")), 0);
}

TEST(NumberTexts, DoublesWithComma)
{
    EXPECT_EQ(YV_FUNC_sDouble_Mit_Komma(1234.5), "1234,5");
    const std::vector<double> d = {0, 1.5, 2};
    // Here every value is followed by a semicolon, the last one too, whereas the next function
    // puts blanks only between the values.
    EXPECT_EQ(YV_FUNC_sDoubleArray_Als_Text(d), "0;1,5;2;");
    const std::vector<std::vector<double>> m = {{1, 2}, {3, 4.5}};
    EXPECT_EQ(YV_FUNC_sMultiDimensionalesArray_To_String(m), "1 2 3 4,5");
    const std::vector<QString> s = {"", "x"};
    // An empty element still gets its separator, hence the leading blank.
    EXPECT_EQ(YV_FUNC_sMultiDimensionalesArray_To_String(s), " x");
}

// Whole hundredths are written in place; every value and every pair of number symbols gives the
// text of Str with the grouping symbol removed and the decimal symbol made a ",".
TEST(NumberTexts, DoublesWithCommaAsFromStr)
{
    // The symbols are globals shared with the other tests, so they are saved here and put back at
    // the end.
    const QString decimal = g_YV_sDezimalzeichen, grouping = g_YV_sTausenderzeichen;
    // The reference the fast path is compared with. The grouping symbol has to go first: with "."
    // as decimal and "," as grouping symbol, the reverse order would delete the comma just put in.
    const auto fromStr = [](double d) {
        QString s = core::Str(d);
        if (!g_YV_sTausenderzeichen.isEmpty())
            s.remove(g_YV_sTausenderzeichen);
        // Replacing an empty text would insert a comma at every position of the string.
        if (!g_YV_sDezimalzeichen.isEmpty())
            s.replace(g_YV_sDezimalzeichen, QStringLiteral(","));
        return s;
    };
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 rnd(12);
    std::vector<double> values = {0.0, -0.0, 0.01, -0.05, 0.1, 0.5, 1, 2.35, -2.35, 10, 100, 100.5, 1.005, 1.0 / 3, 1e11 + 0.01,
                                  999999999999.99, 1e12, 1e15, 1e-5, std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (int k = 0; k < 3000; ++k) {
        // Three kinds of values per round: hundredths up to about 10^12 in size, small ones from
        // 0.00 to 9.99, and full 53-bit numbers scaled by 2^-60 to 2^19, which are rarely whole
        // hundredths.
        values.push_back(double(std::int64_t(rnd() % 200000000000000ULL) - 100000000000000LL) / 100.0);
        values.push_back(double(rnd() % 1000) / 100.0);
        values.push_back(std::ldexp(double(rnd() >> 11), int(rnd() % 80) - 60));
    }
    // Besides the usual pairs there are equal symbols, empty ones, longer ones, and a digit or the
    // minus sign as symbol. In those last cases the replacement also hits characters of the number
    // itself, and the fast path has to give the same odd text.
    const std::pair<const char*, const char*> symbols[] = {{",", "."}, {".", ","}, {",", ""},   {".", " "}, {",", "'"},
                                                           {",", ","}, {"0", "."}, {",", "1"},  {",", "-"}, {"-", "."},
                                                           {"", "."},  {",", ".."}, {"\xC2\xB7", "."}, {"x", "x"}};
    for (const auto& [dec, group] : symbols) {
        g_YV_sDezimalzeichen = QString::fromUtf8(dec);
        g_YV_sTausenderzeichen = QString::fromUtf8(group);
        for (const double v : values)
            ASSERT_EQ(YV_FUNC_sDouble_Mit_Komma(v), fromStr(v)) << v << " decimal " << dec << " grouping " << group;
        // The first 40 values are the 22 fixed ones, with the infinities and the not-a-number
        // among them, and 18 random ones.
        const std::vector<double> row(values.begin(), values.begin() + 40);
        QString joined;
        for (const double v : row)
            joined += fromStr(v) + u';';
        EXPECT_EQ(YV_FUNC_sDoubleArray_Als_Text(row), joined);
    }
    g_YV_sDezimalzeichen = decimal;
    g_YV_sTausenderzeichen = grouping;
}

TEST(NumberTexts, DimensionsOfArrays)
{
    using Table = std::vector<std::vector<std::vector<std::vector<int>>>>;
    EXPECT_EQ(YV_FUNC_iAnzahlDimensionen(5), 0);
    EXPECT_EQ(YV_FUNC_iAnzahlDimensionen(QStringLiteral("text")), 0);
    // The count comes from the nesting of the type, not from the contents, so an empty vector has
    // its dimensions too.
    EXPECT_EQ(YV_FUNC_iAnzahlDimensionen(std::vector<QString>{}), 1);
    EXPECT_EQ(YV_FUNC_iAnzahlDimensionen(Table{}), 4);
    kvtest::MessageBoxResponder boxes;
    // Four dimensions are too many for the text form: the function reports this in a message box
    // and returns an empty text.
    boxes.expect("YV_FUNC_sMultiDimensionalesArray_To_String");
    EXPECT_EQ(YV_FUNC_sMultiDimensionalesArray_To_String(Table{{{{1}}}}), "");
}

TEST(FileNames, PartsOfPaths)
{
    // The folder ends with the last separator only if the last part has an ending; "C:\T\A" is
    // returned whole, and so is a name without any separator. The folder keeps its case, while the
    // file name is put in upper case.
    const struct { const char* in; const char* folder; const char* file; } cases[] = {
        {"C:\\T\\A.INI", "C:\\T\\", "A.INI"},
        {"C:\\T\\A", "C:\\T\\A", "A"},
        {"C:\\t\\a.tipp", "C:\\t\\", "A.TIPP"},
        {"a.tipp", "a.tipp", "A.TIPP"},
        {"<KV3-ORDNER>/Tipps/de13/x.tipp", "<KV3-ORDNER>/Tipps/de13/", "X.TIPP"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(YV_FUNC_sOrdner(c.in), c.folder) << c.in;
        EXPECT_EQ(YV_FUNC_sDateiname(c.in), c.file) << c.in;
    }
    EXPECT_EQ(YV_FUNC_sOhneEndung("a.tipp"), "A");
    // Only the last ending is cut off; earlier periods belong to the name.
    EXPECT_EQ(YV_FUNC_sOhneEndung("a.b.tipp"), "A.B");
    EXPECT_EQ(YV_FUNC_sOhneEndung("name"), "NAME");
}

TEST(SemicolonText, StorageFormOfPerGameLists)
{
    const std::vector<QString> a = {"", "a", "", "c"};
    // The range 1 to 3 leaves out element 0. Each entry is followed by a semicolon after a leading
    // one, and the last argument stands in for empty entries, here for element 2.
    EXPECT_EQ(YV_FUNC_sArray_Als_Semikolontext(a, 0, 1, 1, 3, "-"), ";a;-;c;");
    EXPECT_EQ(YV_FUNC_sArray_Als_Semikolontext(a, 0, 1, 1, 3, ""), ";a;;c;");
    const std::vector<std::vector<QString>> t = {{"x", "y", "z"}, {"", "b", ""}};
    EXPECT_EQ(YV_FUNC_sArray_Als_Semikolontext(t, 1, 2, 1, 2, "-"), ";b;-;"); // elements (1, i)
}

struct GameNumbers : ::testing::Test {
    // TearDown also runs after a failed check, so the bet type does not leak into later tests.
    void TearDown() override
    {
        g_SPIELPLAN_sSpielnummer = {};
        g_WETTART_sWettartKZ.clear();
        g_WETTART_iAnzHauptspiele = 0;
    }
};

TEST_F(GameNumbers, MainGamesNumberedAndDE15ExtrasAlwaysHAndG)
{
    // Numbering starts only when game 1 has no number yet. With "7" in place the main games stay
    // as they are, but DE15 still gets H and G in places 14 and 15.
    const struct { const char* code; const char* first; const char* numbers; } cases[] = {
        {"DE13", "", "1 2 3 4 5 6 7 8 9 10 11 12 13 - -"},
        {"DE15", "", "1 2 3 4 5 6 7 8 9 10 11 12 13 H G"},
        {"DE15", "7", "7 - - - - - - - - - - - - H G"},
        {"DE13", "7", "7 - - - - - - - - - - - - - -"},
    };
    for (const auto& c : cases) {
        // The numbers of the case before would otherwise count as already entered and stop the
        // numbering.
        g_SPIELPLAN_sSpielnummer = {};
        g_SPIELPLAN_sSpielnummer[1] = c.first;
        g_WETTART_sWettartKZ = c.code;
        g_WETTART_iAnzHauptspiele = 13;
        YV_Spielnummern_Vorbelegen();
        QStringList shown;
        for (int g = 1; g <= 15; ++g)
            shown << (g_SPIELPLAN_sSpielnummer[g].isEmpty() ? QStringLiteral("-") : g_SPIELPLAN_sSpielnummer[g]);
        EXPECT_EQ(shown.join(u' '), c.numbers) << c.code << " " << c.first;
    }
}

// DE15: thirteen main games and the two extra games "H" and "G", labelled in the fixed
// column; the extra rows stand out and, when asked, show no cells.
TEST(GameRows, LabelledInTheFixedColumnExtraGamesMarkedAndHidden)
{
    g_WETTART_sWettartKZ = QStringLiteral("DE15");
    g_WETTART_iAnzHauptspiele = 13;
    g_WETTART_iLetzteSpielNr = 15;
    for (bool logVerbergen : {false, true}) {
        widgets::DataGrid grid;
        grid.addColumn(testgrid::kTipp, QStringLiteral("Tipp"));
        grid.addColumn(testgrid::kQuote, QStringLiteral("Quote"));
        const int a = grid.addRow();   // a row of its own stays as it is
        grid.setCellText(a, testgrid::kTipp, QStringLiteral("x"));
        YV_Grid_Spielzeilen_Fuellen(&grid, logVerbergen);
        // The fill function appends its 15 game rows to the one row already there.
        ASSERT_EQ(grid.gridRowCount(), 16);
        QStringList labels;
        // Grid rows count from 1 and model rows from 0, hence z - 1. Game 1 is in grid row 2,
        // behind the test's own row.
        for (int z = 2; z <= 16; ++z)
            labels << grid.gridModel()->headerData(z - 1, Qt::Vertical, Qt::DisplayRole).toString();
        EXPECT_EQ(labels.join(u' '), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 H G"));
        EXPECT_EQ(grid.gridModel()->headerData(0, Qt::Vertical, Qt::DisplayRole).toInt(), 1);
        // Row 14 holds game 13, the last main game, and rows 15 and 16 hold H and G, so the loop
        // covers both sides of the boundary.
        for (int z : {14, 15, 16}) {
            const bool logExtra = z >= 15;
            EXPECT_EQ(grid.gridModel()->headerData(z - 1, Qt::Vertical, Qt::FontRole).value<QFont>().bold(), logExtra) << z;
            EXPECT_EQ(grid.gridModel()->headerData(z - 1, Qt::Vertical, Qt::BackgroundRole).isValid(), logExtra) << z;
            grid.setCellText(z, testgrid::kQuote, QStringLiteral("2,5"));
            const QVariant shown = grid.gridModel()->data(grid.gridModel()->index(z - 1, 1), Qt::DisplayRole);
            EXPECT_EQ(shown.toString().isEmpty(), logExtra && logVerbergen) << z;
            // Hiding affects only what the model displays; the stored text can still be read, so a
            // caller does not lose the value of an extra game.
            EXPECT_EQ(grid.cellText(z, testgrid::kQuote), QStringLiteral("2,5"));
        }
        EXPECT_EQ(grid.cellText(a, testgrid::kTipp), QStringLiteral("x"));
    }
}

TEST(Weeks, YearAndIsoWeek)
{
    // The year is that of the week, not of the date. The week of Monday, 29 December 2003 has its
    // Thursday on 1 January 2004, so it is 200401; 1 January 2021 is a Friday and still belongs to
    // 202053.
    const struct { QDate date; const char* code; } cases[] = {
        {QDate(2003, 12, 29), "200401"}, {QDate(2004, 1, 4), "200401"}, {QDate(2004, 1, 5), "200402"},
        {QDate(2024, 12, 31), "202501"}, {QDate(2021, 1, 1), "202053"}, {QDate(2023, 3, 1), "202309"},
        {QDate(2020, 12, 28), "202053"}, {QDate(2019, 12, 30), "202001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YV_FUNC_sJahrWoche(c.date), c.code) << c.date.toString().toStdString();
    // Around every year end from 2000 to 2040 the code is the ISO week-numbering year and week.
    for (int y = 2000; y <= 2040; ++y)
        for (QDate d(y, 12, 20); d <= QDate(y + 1, 1, 12); d = d.addDays(1)) {
            int isoYear = 0;
            // Qt also returns the year the week belongs to, which around New Year can differ from
            // d.year().
            const int week = d.weekNumber(&isoYear);
            ASSERT_EQ(YV_FUNC_sJahrWoche(d), QStringLiteral("%1%2").arg(isoYear).arg(week, 2, 10, QChar(u'0')))
                << d.toString(Qt::ISODate).toStdString();
        }
}

TEST(Weeks, YearAndWeekFromText)
{
    // Year and week may come in either order, and the 13 of a bet type code is not mistaken for
    // the week. A week of one digit is not accepted and gives an empty text, as does the year
    // 2031.
    const struct { const char* text; const char* result; } cases[] = {
        {"12/2023", "2023-12"}, {"/2023", ""}, {"1/2023", ""}, {"DE13-SPIELPLAN-2023-15.INI", "2023-15"},
        {"ohne Jahr", ""}, {"2031-01", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YV_FUNC_sJJJJ_WW_Aus_Text(c.text), c.result) << c.text;
}

TEST(FederalStates, NumberOfAName)
{
    g_WETTART_logDeutsch = true;
    // Names are compared without regard to case, umlauts included. An unknown name gives 1, the
    // same fallback as for a bad number in the settings, and outside the German bet types the
    // answer is 0.
    EXPECT_EQ(YV_FUNC_iBundeslandNr("bayern"), 2);
    EXPECT_EQ(YV_FUNC_iBundeslandNr(QString::fromUtf8("THÜRINGEN")), 16);
    EXPECT_EQ(YV_FUNC_iBundeslandNr("Atlantis"), 1);
    g_WETTART_logDeutsch = false;
    EXPECT_EQ(YV_FUNC_iBundeslandNr("Bayern"), 0);
}

TEST(Texts, Repeat)
{
    EXPECT_EQ(YV_FUNC_sText_Wiederholen(3, "ab"), "ababab");
    EXPECT_EQ(YV_FUNC_sText_Wiederholen(0, "ab"), "");
    // A negative count is treated like 0 instead of failing.
    EXPECT_EQ(YV_FUNC_sText_Wiederholen(-2, "ab"), "");
    EXPECT_EQ(YV_FUNC_sText_Wiederholen(2, ""), "");
}

TEST(Sorting, ValuesInNaturalOrder)
{
    std::vector<double> d = {3, 1, 2, 2, -5};
    YV_Array_Sortieren(d);
    EXPECT_EQ(d, (std::vector<double>{-5, 1, 2, 2, 3}));
    std::vector<int> p = {9, 4, 3, 1, 0};
    // Both bounds are inclusive, and the elements outside them keep their places.
    YV_Array_Sortieren(p, 1, 3); // entries 1..3 only
    EXPECT_EQ(p, (std::vector<int>{9, 1, 3, 4, 0}));
    std::vector<int> q = {5, 4};
    YV_Array_Sortieren(q, 1, 0); // highest below lowest is raised to it
    EXPECT_EQ(q, (std::vector<int>{5, 4}));
    QStringList s = {"b", "B", "a"};
    YV_Array_Sortieren(s);
    // Capital letters come before all small ones because the character codes are compared: B is
    // 66, a is 97.
    EXPECT_EQ(s, QStringList({"B", "a", "b"})); // case counts
    int x = 1, y = 2;
    YV_Tauschen(x, y);
    EXPECT_EQ(x, 2);
}

TEST(Options, FirstSelectedOption)
{
    QWidget w;
    widgets::ControlArray<QRadioButton> opt;
    for (int i = 0; i < 3; ++i)
        opt.set(i, new QRadioButton(&w));
    // No selection gives -1, since 0 is the index of a real option.
    EXPECT_EQ(YV_FUNC_iGewaehlteOption(opt), -1);
    opt(2)->setChecked(true);
    EXPECT_EQ(YV_FUNC_iGewaehlteOption(opt), 2);
}

// A window: a text box, a check box, a frame holding a text box, an option and a plain
// container with one more text box, a grid, a spin box and a label.
struct SnapshotWindow {
    // Members are initialised in the order they are declared, so the window must come before its
    // children, and each container before the widgets placed in it. That order also fixes the
    // order of the children, on which the plain snapshot depends. The window deletes all of them,
    // so the pointers need no cleanup.
    QWidget frm;
    QLineEdit* txtA = new QLineEdit("a", &frm);
    QCheckBox* chk = new QCheckBox(&frm);
    QGroupBox* frame = new QGroupBox(&frm);
    QLineEdit* txtB = new QLineEdit("b", frame);
    QRadioButton* opt = new QRadioButton(frame);
    QWidget* picture = new QWidget(frame);
    QLineEdit* txtC = new QLineEdit("c", picture);
    QGroupBox* inner = new QGroupBox(frame);
    QLineEdit* txtD = new QLineEdit("d", inner);
    QTableWidget* grid = new QTableWidget(2, 2, &frm);
    QSpinBox* spin = new QSpinBox(&frm);
    QLabel* lbl = new QLabel("nichts", &frm);
    SnapshotWindow()
    {
        chk->setChecked(true);
        // Each cell holds its row and column as text, so the snapshots show the order in which the
        // cells are read.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                grid->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1%2").arg(r).arg(c)));
        spin->setValue(5);
    }
};

TEST(Snapshot, AllInputsOfTheWindow)
{
    SnapshotWindow w;
    const QString before = YV_FUNC_sEingabenStand(&w.frm);
    // Containers are entered where they stand among the children, and the grid is read row by row.
    // A check box appears as a number, an option as a word; the label is no input and is left out.
    EXPECT_EQ(before, "a;1;b;Falsch;c;d;00;01;10;11;5");
    w.grid->item(1, 1)->setText("x");
    EXPECT_NE(YV_FUNC_sEingabenStand(&w.frm), before);
    QWidget empty;
    EXPECT_EQ(YV_FUNC_sEingabenStand(&empty), "");
}

TEST(Snapshot, CheckBoxCellsOfAGridCount)
{
    QWidget frm;
    auto* grid = new widgets::DataGrid(&frm);
    grid->addColumn(testgrid::kText, "Text");
    grid->addColumn(testgrid::kAn, "An", 0, widgets::ColumnKind::CheckBox);
    grid->setRowCount(1);
    grid->setCellText(1, testgrid::kText, "t");
    // A check box column has no text, so its state is written as 0 or 1; otherwise ticking a cell
    // would go unnoticed.
    EXPECT_EQ(YV_FUNC_sEingabenStand(&frm), "t;0");
    grid->setCellChecked(1, testgrid::kAn, true);
    EXPECT_EQ(YV_FUNC_sEingabenStand(&frm), "t;1");
}

// The snapshot window with every input and frame named, as the program's windows have them.
struct NamedSnapshotWindow : SnapshotWindow {
    // The base class has created all widgets by the time this body runs. The picture, the inner
    // frame and the label stay without a name.
    NamedSnapshotWindow()
    {
        for (auto [widget, name] : std::vector<std::pair<QWidget*, const char*>>{
                 {txtA, "txtA"}, {chk, "chk"}, {frame, "frame"}, {txtB, "txtB"}, {opt, "opt"},
                 {txtC, "txtC"}, {txtD, "txtD"}, {grid, "grid"}, {spin, "spin"}})
            widget->setObjectName(QString::fromLatin1(name));
    }
};

// Raising a widget or showing a page moves it to the end of its parent's children: the keyed
// snapshot stays the same then, and still sees every single changed value.
TEST(Snapshot, KeyedSnapshotIgnoresTheOrderOfTheWidgets)
{
    NamedSnapshotWindow w;
    const InputState before = captureInputState(&w.frm);
    // A key is the path of object names from the window down to the input, and its value lists the
    // contents, one entry for a text box and one per cell for a grid.
    EXPECT_EQ(before.value("/frame/txtC"), QStringList{"c"}); // the unnamed picture adds nothing
    EXPECT_EQ(before.value("/grid"), (QStringList{"00", "01", "10", "11"}));
    // These calls reorder siblings both in the window and inside the frame, so a key built from
    // positions would change at either level.
    w.txtA->raise();
    w.frame->lower();
    w.txtB->raise();
    w.picture->lower();
    EXPECT_EQ(captureInputState(&w.frm), before);
}

TEST(Snapshot, KeyedSnapshotSeesEverySingleChange)
{
    // One change for each kind of input, with the text box lying two frames deep to show that the
    // whole tree is searched.
    const std::vector<std::pair<const char*, std::function<void(SnapshotWindow&)>>> changes{
        {"nested text box", [](SnapshotWindow& w) { w.txtD->setText("x"); }},
        {"option", [](SnapshotWindow& w) { w.opt->setChecked(true); }},
        {"check box", [](SnapshotWindow& w) { w.chk->setChecked(false); }},
        {"grid cell", [](SnapshotWindow& w) { w.grid->item(0, 1)->setText("x"); }},
        {"spin box", [](SnapshotWindow& w) { w.spin->setValue(6); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // A new window for each change, so that no change is noticed only because of an earlier
        // one.
        NamedSnapshotWindow w;
        const InputState before = captureInputState(&w.frm);
        change(w);
        EXPECT_NE(captureInputState(&w.frm), before);
    }
}

// Inputs without a name of their own are kept apart, not folded into one entry.
TEST(Snapshot, KeyedSnapshotKeepsUnnamedInputsApart)
{
    SnapshotWindow w;
    const InputState before = captureInputState(&w.frm);
    // An input without a name is keyed by its class. The window has four such text boxes, and this
    // key must hold only the first.
    EXPECT_EQ(before.value("/QLineEdit"), QStringList{"a"});
    // The new text equals that of the first box, so the change would be lost if equal entries
    // under one class name were merged.
    w.txtD->setText("a");
    EXPECT_NE(captureInputState(&w.frm), before);
}

TEST(Snapshot, InputsDirectlyInAContainer)
{
    SnapshotWindow w;
    // The picture is a plain container, so its text box "c" counts as lying directly in the frame,
    // while the inner group box starts a level of its own and its "d" is left out.
    EXPECT_EQ(YV_FUNC_sEingabenStand_Direkt(&w.frm, w.frame), "b;Falsch;c");
    w.txtD->setText("changed"); // inside a nested frame: not in this snapshot
    EXPECT_EQ(YV_FUNC_sEingabenStand_Direkt(&w.frm, w.frame), "b;Falsch;c");
    w.opt->setChecked(true);
    EXPECT_EQ(YV_FUNC_sEingabenStand_Direkt(&w.frm, w.frame), "b;Wahr;c");
}

} // namespace
