// The common behaviour of the syndicate table windows: new rows, the customer-number check,
// deleting with its question, the name search, selection lists and the closing question, also
// on Escape and the title bar; what the grids show and the boxes tell.
#include "core/bettype_values.h"
#include "core/main_state.h"
#include "core/window_titles.h"
#include "platform/path_resolver.h"
#include "support/clock_random.h"
#include "support/desktop_user.h"
#include "support/edit_endings.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"
#include "syndicate/frm3tgbuchungen.h"
#include "syndicate/frm3tgeinzahlungen.h"
#include "syndicate/frm3tgmitspieler.h"
#include "syndicate/frm3tgtippdaten.h"
#include "syndicate/frm3tgvadaten.h"
#include "syndicate/leader_accounting.h"
#include "syndicate/member_account.h"
#include "syndicate/syndicate_grids.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "widgets/cell_input_delegate.h"
#include "widgets/data_grid.h"
#include "syndicate/grid_columns.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QClipboard>
#include <QPushButton>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <gtest/gtest.h>

using namespace syndicate;

namespace {

class SyndicateWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        syndicateState.reset();
        g_TG_sDropBoxPfad = folder.path() + QLatin1Char('/');
        platform::createFolder(folder.path() + QStringLiteral("/KV3-TG/_Marvento/2021-02-KV3-TG"));
    }
    void TearDown() override
    {
        g_TG_sDropBoxPfad.clear();
        syndicateState.reset();
    }
    QString table(const char* name) const
    {
        return QStringLiteral("KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-") + QLatin1String(name);
    }
    // Week 2 of 2021 with its draw line and one open tip, nothing booked yet.
    void openWeekWithoutBookings() const
    {
        folder.writeText(table("Tipp-Daten.txt"),
                         QStringLiteral("2021;02;Q25A;10DW;0   ;*;0  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n"));
        folder.writeText(table("VA-Daten.txt"),
                         QStringLiteral("2021;02;16.01.2021;17.01.2021;15.01.2021;18.01.2021;  ;        0,00;      0,00;     0,00;   0,00\r\n"));
        folder.writeText(table("Buchungen.txt"), QString());
    }
    kvtest::TempProgramFolder folder{false};
    kvtest::FixedClock clock{QDateTime(QDate(2021, 1, 12), QTime(9, 0))};
};

QLineEdit* shownEditor(widgets::DataGrid* g)
{
    for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

QMenu* shownMenu()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
            return m;
    return nullptr;
}


// Abel and Berg, both with a playing contract.
void writeMembers(const kvtest::TempProgramFolder& folder, const QString& path)
{
    QString text;
    for (const auto& [k, salutation, name, first] :
         {std::tuple{"11111-AA", "Herrn", "Abel", "Max"}, std::tuple{"22222-BB", "Frau", "Berg", "Eva"}})
        text += formatLine(Table::Members, {QLatin1String(k), QLatin1String(salutation), QLatin1String(name), QLatin1String(first),
                                            QString(), QStringLiteral("1"), QStringLiteral("1"), QString(), QString(), QString(),
                                            QString(), QString()})
                + QStringLiteral("\r\n");
    folder.writeText(path, text);
}

// Opens a window, the boxes of its week set-up answered No, and begins a new row.
template <class Window>
QPointer<Window> openAddingARow()
{
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    QPointer<Window> w = new Window;
    kvtest::showWindow(w);
    kvtest::click(w, QStringLiteral("cmdAddNew"));
    return w;
}

// Leaves an open cell editor as a person does (Escape), so that the next Escape reaches the window.
// The cell clicked and its editor open, its text selected; nullptr when no editor opens.
QLineEdit* editCell(widgets::DataGrid* g, int row, const widgets::ColumnKey& key)
{
    kvtest::clickCell(g, row, key);
    if (!shownEditor(g))
        kvtest::pressKey(g, Qt::Key_F2);
    QLineEdit* e = shownEditor(g);
    if (e)
        e->selectAll();
    return e;
}

// Ctrl+V with `text` on the clipboard.
void paste(QLineEdit* e, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(e, &ctrlV);
}

void leaveEditor(widgets::DataGrid* g)
{
    if (QLineEdit* e = shownEditor(g))
        kvtest::pressKey(e, Qt::Key_Escape);
    kvtest::processEvents();
}

// The booking of week 2 of 2021 that runs to week 40 of 2029, beside the week's open tip.
void writeBookingTo2029(const kvtest::TempProgramFolder& folder, const QString& path)
{
    folder.writeText(path, formatLine(Table::Bookings, {QStringLiteral("2021"), QStringLiteral("02"), QStringLiteral("11111-AA"),
                                                        QStringLiteral("Q25A"), QStringLiteral("10DW"), QStringLiteral("12"), QString(),
                                                        QStringLiteral("E-MAIL"), QStringLiteral("12.01.2021"), QStringLiteral("09:00:00"),
                                                        QStringLiteral("2029"), QStringLiteral("40")})
                               + QStringLiteral("\r\n"));
}

// A window shown, the boxes of its week set-up answered No.
template <class Window>
SyndicateTableWindow* shownTableWindow()
{
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    auto* w = new Window;
    kvtest::showWindow(w);
    return w;
}

// The value typed, or pasted, into the cell's editor, left open.
QLineEdit* enterInOpenEditor(widgets::DataGrid* g, int row, const widgets::ColumnKey& key, const QString& text, bool pasted)
{
    QLineEdit* e = editCell(g, row, key);
    if (!e)
        return nullptr;
    if (pasted)
        paste(e, text);
    else
        kvtest::typeKeys(e, text);
    return e;
}
} // namespace

TEST_F(SyndicateWindows, MembersNewRowsSearchDeleteAndClose)
{
    kvtest::MessageBoxResponder boxes;
    auto* w = new frm3TGMitspieler;
    QPointer<frm3TGMitspieler> alive(w);
    kvtest::showWindow(w);
    widgets::DataGrid* g = w->grid();
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 760);
    for (const auto& [name, code] : {std::pair{"Abel", "11111-AA"}, std::pair{"Bauer", "22222-BA"}, std::pair{"Berg", ""}}) {
        kvtest::click(w, QStringLiteral("cmdAddNew"));
        const int row = g->gridRowCount();
        EXPECT_EQ(g->cellText(row, syndicate::columns::kAnrede), QStringLiteral("Herrn"));
        g->setCellText(row, syndicate::columns::kFamilienname, QLatin1String(name));
        if (*code)
            g->setCellText(row, syndicate::columns::kKennung, QLatin1String(code));
    }
    // A new member needs a customer number other than 0.
    boxes.expect(QStringLiteral("Bitte zunächst eine Kundennummer eingeben!"));
    kvtest::typeIntoCell(g, 3, syndicate::columns::kKennung, QStringLiteral("abc"));
    EXPECT_EQ(g->cellText(3, syndicate::columns::kKennung), QStringLiteral("00000"));
    kvtest::typeIntoCell(g, 3, syndicate::columns::kKennung, QStringLiteral("12345-BE"));

    kvtest::typeText(w, QStringLiteral("txtSearch"), QStringLiteral("B"));
    EXPECT_EQ(g->currentRowNumber(), 2);
    // the new member left is kept, with its folders
    EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/Berg_/Dokumente_Berg_")));
    kvtest::click(w, QStringLiteral("cmdNext"));
    EXPECT_EQ(g->currentRowNumber(), 3);
    boxes.expect(QStringLiteral("Kein weiterer Eintrag gefunden!"));
    kvtest::click(w, QStringLiteral("cmdNext"));
    EXPECT_EQ(g->currentRowNumber(), 3);

    g->selectAll();
    boxes.expect(QStringLiteral("Es sind 3 Datensätze selektiert."), vbNo);
    kvtest::click(w, QStringLiteral("cmdDelete"));
    EXPECT_EQ(g->gridRowCount(), 3);

    g->setCurrentCell(1, syndicate::columns::kAnrede);
    kvtest::pressKey(g, Qt::Key_F10);
    QMenu* list = shownMenu();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->actions().size(), 7);
    EXPECT_EQ(list->actions()[3]->text(), QStringLiteral("An die"));
    list->actions()[5]->trigger();
    list->close();
    EXPECT_EQ(g->cellText(1, syndicate::columns::kAnrede), QStringLiteral("Frau"));

    // the right mouse button's menu: edit, delete, add
    emit g->customContextMenuRequested(kvtest::cellCentre(g, 2, syndicate::columns::kVorname));
    QMenu* popup = shownMenu();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->actions().size(), 3);
    EXPECT_EQ(popup->actions()[0]->text(), QStringLiteral("&Bearbeiten"));
    popup->close();
    // row 1 was changed by the list: leaving it asks
    boxes.expect(QStringLiteral("Änderung übernehmen?"), vbYes);
    popup->actions()[0]->trigger();
    QWidget* editor = nullptr; // the cell editor on the grid's viewport
    for (QWidget* c : g->viewport()->findChildren<QWidget*>())
        if (!c->isHidden())
            editor = c;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(g->currentRowNumber(), 2);
    kvtest::pressKey(editor, Qt::Key_Escape);
    emit g->customContextMenuRequested(kvtest::cellCentre(g, 2, syndicate::columns::kVorname));
    popup = shownMenu();
    ASSERT_NE(popup, nullptr);
    popup->actions()[2]->trigger();
    popup->close();
    EXPECT_EQ(g->gridRowCount(), 4);
    g->setCurrentCell(4, syndicate::columns::kVorname);
    emit g->customContextMenuRequested(kvtest::cellCentre(g, 4, syndicate::columns::kVorname));
    popup = shownMenu();
    ASSERT_NE(popup, nullptr);
    boxes.expect(QStringLiteral("Datensatz löschen?"), vbYes);
    popup->close();
    popup->actions()[1]->trigger();
    EXPECT_EQ(g->gridRowCount(), 3);

    boxes.expect(QStringLiteral("Änderungen speichern"), vbCancel);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    EXPECT_TRUE(w->isVisible());
    boxes.expect(QStringLiteral("Änderungen speichern"), vbYes);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    EXPECT_TRUE(!alive || !alive->isVisible());
    EXPECT_EQ(folder.readText(table("Mitspieler.txt")).count(QStringLiteral("\r\n")), 3);
    delete alive.data();
}

TEST_F(SyndicateWindows, BookingsCloseQuietlyUntilChangedAndKeepATableThatWouldShrink)
{
    QString lines;
    for (int i = 0; i < 25; ++i)
        lines += formatLine(Table::Bookings, {QStringLiteral("2021"), QStringLiteral("01"), QStringLiteral("%1-AA").arg(10000 + i),
                                              QStringLiteral("Q25A"), QStringLiteral("10DW"), QStringLiteral("12")}) +
                 QStringLiteral("\r\n");
    for (int i = 0; i < 2; ++i)
        lines += formatLine(Table::Bookings, {QStringLiteral("2021"), QStringLiteral("02"), QStringLiteral("%1-AA").arg(10000 + i),
                                              QStringLiteral("Q25A"), QStringLiteral("10DW"), QStringLiteral("12")}) +
                 QStringLiteral("\r\n");
    folder.writeText(table("Buchungen.txt"), lines);
    folder.writeText(table("Tipp-Daten.txt"),
                     QStringLiteral("2021;02;Q25A;10DW;24  ;*;0  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n"));
    folder.writeText(table("VA-Daten.txt"),
                     QStringLiteral("2021;02;16.01.2021;17.01.2021;15.01.2021;18.01.2021;  ;        0,00;      0,00;     0,00;   0,00\r\n"));
    const QByteArray before = folder.readFile(table("Buchungen.txt"));
    kvtest::MessageBoxResponder boxes;
    {
        auto* w = new frm3TGBuchungen;
        QPointer<frm3TGBuchungen> alive(w);
        kvtest::showWindow(w);
        EXPECT_EQ(w->grid()->gridRowCount(), 2);
        EXPECT_EQ(w->tipGrid()->cellText(1, syndicate::columns::kAnzTipps), QStringLiteral("24"));
        kvtest::click(w, QStringLiteral("cmdBeenden")); // nothing changed: no question
        kvtest::processEvents();
        EXPECT_TRUE(!alive || !alive->isVisible());
        delete alive.data();
    }
    auto* w = new frm3TGBuchungen;
    QPointer<frm3TGBuchungen> alive(w);
    kvtest::showWindow(w);
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 760); // 1280 x 800 less a panel
    EXPECT_LE(w->minimumSizeHint().height(), 760);
    w->grid()->setCurrentCell(1, syndicate::columns::kBuchungsart);
    kvtest::pressKey(w->grid(), Qt::Key_F10);
    QMenu* list = shownMenu();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->actions().size(), 4);
    list->close();
    boxes.expect(QStringLiteral("Sollen alle Anteile gelöscht werden"), vbYes);
    kvtest::click(w, QStringLiteral("cmdAlleLöschen"));
    EXPECT_EQ(w->grid()->gridRowCount(), 0);
    EXPECT_EQ(w->tipGrid()->cellText(1, syndicate::columns::kAnzTipps), QStringLiteral("0"));
    // 25 lines would be left of 27: written. A second window then deletes nothing more.
    boxes.expect(QStringLiteral("Änderungen speichern"), vbYes).expect(QStringLiteral("2021-02-Q25A-10DW-24   --> 0"), vbNo);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    EXPECT_TRUE(!alive || !alive->isVisible());
    delete alive.data();
    EXPECT_NE(folder.readFile(table("Buchungen.txt")), before);
    EXPECT_EQ(folder.readText(table("Buchungen.txt")).count(QStringLiteral("\r\n")), 25);
}

TEST(SyndicateCellInput, WhatACellOfEachKindAccepts)
{
    using S = QValidator::State;
    using K = widgets::ColumnKind;
    const struct {
        K kind;
        const char* text;
        S state;
    } cases[] = {
        {K::Date, "12.01.2021", S::Acceptable}, {K::Date, "12.01.", S::Intermediate},
        {K::Date, "31.02.2021", S::Intermediate}, {K::Date, "1a", S::Invalid},
        {K::Date, "", S::Acceptable},           {K::Time, "09:30:00", S::Acceptable},
        {K::Time, "09:3", S::Intermediate},     {K::Time, "9.30", S::Invalid},
        {K::Amount, "-1.234,56", S::Acceptable}, {K::Amount, "12,", S::Intermediate},
        {K::Amount, "12,345", S::Intermediate},      {K::Amount, "12 Euro", S::Invalid},
        {K::Text, "12 Euro", S::Acceptable},
    };
    for (const auto& c : cases) {
        widgets::CellKindValidator v(c.kind, nullptr);
        QString t = QString::fromUtf8(c.text);
        int pos = 0;
        EXPECT_EQ(v.validate(t, pos), c.state) << c.text;
    }
    EXPECT_EQ(inputKind(Table::Payments, syndicate::columns::kBetrag), K::Amount);
    EXPECT_EQ(inputKind(Table::Bookings, syndicate::columns::kBuchungszeit), K::Time);
    EXPECT_EQ(inputKind(Table::DrawData, syndicate::columns::kAbgabedatum), K::Date);
}

// The number cells of a new booking refuse letters as they are typed; a share keeps its decimals.
TEST_F(SyndicateWindows, TheNumberCellsOfABookingTakeNoLetters)
{
    openWeekWithoutBookings();
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    QPointer<frm3TGBuchungen> w = new frm3TGBuchungen;
    kvtest::showWindow(w);
    kvtest::click(w, QStringLiteral("cmdAddNew"));
    widgets::DataGrid* g = w->grid();
    const int row = g->gridRowCount();
    ASSERT_GE(row, 1);
    const struct {
        const widgets::ColumnKey& key;
        const char* typed;
        const char* shown; // nullptr: the cell keeps what it held
    } cases[] = {
        {syndicate::columns::kAnzTipps, "zwölf", nullptr}, {syndicate::columns::kAnzTipps, "6,5", "6,5"},
        {syndicate::columns::kVA_Jahr, "ab", nullptr},     {syndicate::columns::kVA_Woche, "x", nullptr},
        {syndicate::columns::kVA_Jahr_Bis, "abcd", nullptr}, {syndicate::columns::kVA_Woche_Bis, "wo", nullptr},
    };
    for (const auto& c : cases) {
        const QString before = g->cellText(row, c.key);
        kvtest::typeIntoCell(g, row, c.key, QString::fromUtf8(c.typed));
        leaveEditor(g);
        EXPECT_EQ(g->cellText(row, c.key), c.shown ? QString::fromUtf8(c.shown) : before) << c.key.text().toStdString() << " " << c.typed;
    }
    delete w.data();
}

// A new booking taken back with "Abbrechen" leaves the footer as it was before the row was added.
TEST_F(SyndicateWindows, ABookingTakenBackLeavesTheFooterAsItWas)
{
    openWeekWithoutBookings();
    writeMembers(folder, table("Mitspieler.txt"));
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    QPointer<frm3TGBuchungen> w = new frm3TGBuchungen;
    kvtest::showWindow(w);
    auto* footer = kvtest::control<QLabel>(w, QStringLiteral("lblBuchungenFooter"));
    const QString before = footer->text();
    kvtest::click(w, QStringLiteral("cmdAddNew"));
    widgets::DataGrid* g = w->grid();
    kvtest::typeIntoCell(g, g->gridRowCount(), syndicate::columns::kKennung, QStringLiteral("22222-BB"));
    leaveEditor(g);
    ASSERT_NE(footer->text(), before); // the typed row counts while it is there
    kvtest::click(w, QStringLiteral("cmdAbort"));
    EXPECT_EQ(g->gridRowCount(), 0);
    EXPECT_EQ(footer->text(), before);
    delete w.data();
}

// "Gehe zu Zeile" takes a row number only, and Enter goes there.
TEST_F(SyndicateWindows, TheRowNumberBoxTakesNoLetters)
{
    writeMembers(folder, table("Mitspieler.txt"));
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    QPointer<frm3TGMitspieler> w = new frm3TGMitspieler;
    kvtest::showWindow(w);
    auto* row = kvtest::control<QLineEdit>(w, QStringLiteral("txtRow"));
    kvtest::typeText(row, QStringLiteral("zwei"));
    EXPECT_EQ(row->text(), QString());
    kvtest::typeText(row, QStringLiteral("2"), true, false);
    kvtest::pressKey(row, Qt::Key_Return);
    EXPECT_EQ(row->text(), QStringLiteral("2"));
    EXPECT_EQ(w->grid()->currentRowNumber(), 2);
    delete w.data();
}

// A changed row is stored or taken back as a whole when it is left; Enter moves on like Tab.
// A prize pasted longer than its field, or a week the year does not have, is refused with a
// word, and the cell keeps its value: nothing is cut to another number.
TEST_F(SyndicateWindows, APrizeOrWeekThatTheLineCannotHoldIsRefused)
{
    folder.writeText(table("VA-Daten.txt"),
                     QStringLiteral("2021;02;16.01.2021;17.01.2021;15.01.2021;18.01.2021;  ;        0,00;      0,00;     0,00;   0,00\r\n"));
    kvtest::MessageBoxResponder boxes;
    auto* w = new frm3TGVADaten;
    QPointer<frm3TGVADaten> alive(w);
    kvtest::showWindow(w);
    widgets::DataGrid* g = w->grid();
    ASSERT_EQ(g->gridRowCount(), 1);
    const QString prize = g->cellText(1, syndicate::columns::k1_Rang);

    boxes.expect(QStringLiteral("17 Zeichen lang, das Feld fasst höchstens 12 Zeichen"));
    QLineEdit* e = editCell(g, 1, syndicate::columns::k1_Rang);
    ASSERT_NE(e, nullptr);
    paste(e, QStringLiteral("99999999999999,99"));
    kvtest::processEvents();
    EXPECT_EQ(boxes.count(), 1);
    leaveEditor(g);
    EXPECT_EQ(g->cellText(1, syndicate::columns::k1_Rang), prize);

    boxes.expect(QStringLiteral("Das Jahr 2021 hat nur 52 Wochen"));
    kvtest::typeIntoCell(g, 1, syndicate::columns::kVA_Woche, QStringLiteral("53"));
    kvtest::processEvents();
    leaveEditor(g);
    EXPECT_EQ(g->cellText(1, syndicate::columns::kVA_Woche), QStringLiteral("02"));
    EXPECT_EQ(boxes.count(), 2);

    boxes.allowAny(vbNo);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    delete alive.data();
}

// "Hinzufügen" and "Sortieren PLZ+Ort" with a cell editor still open end the edit as leaving the
// cell would: a value the cell takes is stored, a changed existing row asked about, before the
// button acts; a refused value is told once and stays in its editor, and no row is added.
TEST_F(SyndicateWindows, AddingOrSortingEndsTheOpenCellEditFirst)
{
    namespace c = syndicate::columns;
    openWeekWithoutBookings();
    const auto bookings = [this] {
        writeBookingTo2029(folder, table("Buchungen.txt"));
        return shownTableWindow<frm3TGBuchungen>();
    };
    const auto payments = [this] {
        folder.writeText(table("Einzahlungen.txt"),
                         formatLine(Table::Payments, {QStringLiteral("2021.01.05"), QStringLiteral("11111-AA"), QStringLiteral("KRB"),
                                                      QStringLiteral("10.00"), QStringLiteral("0.00")})
                             + QStringLiteral("\r\n"));
        return shownTableWindow<frm3TGEinzahlungen>();
    };
    const auto members = [this] {
        writeMembers(folder, table("Mitspieler.txt"));
        return shownTableWindow<frm3TGMitspieler>();
    };
    const auto addingAMember = [&members] {
        SyndicateTableWindow* w = members();
        kvtest::click(w, QStringLiteral("cmdAddNew"));
        return w;
    };
    const auto tips = [] { return shownTableWindow<frm3TGTippdaten>(); };
    const auto draws = [] { return shownTableWindow<frm3TGVADaten>(); };
    const char* const changed = "Änderung übernehmen?";
    const struct {
        const char* what;
        std::function<SyndicateTableWindow*()> open;
        int row;
        widgets::ColumnKey key;
        const char* text;
        bool pasted;
        const char* button;
        const char* told; // the one box: the row's question (answered Yes) or the refusal
        const char* reopened; // refused: what the editor holds again
    } cases[] = {
        {"bookings, week", bookings, 1, c::kVA_Woche_Bis, "30", false, "cmdAddNew", changed, nullptr},
        {"bookings, week 53", bookings, 1, c::kVA_Woche_Bis, "53", true, "cmdAddNew", "Das Jahr 2029 hat nur 52 Wochen", "53"},
        {"payments, amount", payments, 1, c::kBetrag, "50,00", false, "cmdAddNew", changed, nullptr},
        {"new member, number", addingAMember, 3, c::kKennung, "12345-BE", false, "cmdAddNew", nullptr, nullptr},
        {"new member, no number", addingAMember, 3, c::kKennung, "0", false, "cmdAddNew", "Bitte zunächst eine Kundennummer", "0"},
        {"tip data, week 53", tips, 1, c::kVA_Woche, "53", false, "cmdAddNew", "Das Jahr 2021 hat nur 52 Wochen", "53"},
        {"draw data, week 53", draws, 1, c::kVA_Woche, "53", true, "cmdAddNew", "Das Jahr 2021 hat nur 52 Wochen", "53"},
        {"members sorted, name", members, 1, c::kFamilienname, "Adler", false, "cmdSort", changed, nullptr},
        {"new member sorted, no number", addingAMember, 3, c::kKennung, "0", false, "cmdSort", "Bitte zunächst eine Kundennummer", "0"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const QPointer<SyndicateTableWindow> w = k.open();
        widgets::DataGrid* g = w->grid();
        const int rows = g->gridRowCount();
        const QString before = g->cellText(k.row, k.key);
        const QString text = QString::fromUtf8(k.text);
        ASSERT_NE(enterInOpenEditor(g, k.row, k.key, text, k.pasted), nullptr);
        {
            kvtest::MessageBoxResponder boxes;
            if (k.told)
                boxes.expect(QString::fromUtf8(k.told), vbYes);
            kvtest::click(w, QString::fromLatin1(k.button));
            for (int i = 0; i < 3; ++i)
                kvtest::processEvents();
            EXPECT_EQ(boxes.count(), k.told ? 1 : 0);
        }
        const bool adds = QLatin1String(k.button) == QLatin1String("cmdAddNew");
        if (!k.reopened) {
            EXPECT_EQ(g->cellText(k.row, k.key), text);
            EXPECT_EQ(g->gridRowCount(), rows + (adds ? 1 : 0));
        } else {
            EXPECT_EQ(g->cellText(k.row, k.key), before);
            EXPECT_EQ(g->gridRowCount(), rows);
            EXPECT_EQ(g->currentRowNumber(), k.row);
            EXPECT_EQ(g->currentColumnKey(), k.key);
            QLineEdit* again = shownEditor(g);
            EXPECT_EQ(again ? again->text() : QString(), QString::fromLatin1(k.reopened));
            leaveEditor(g);
        }
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        delete w.data();
    }
}

// On a desktop, where the box that tells a refusal takes the focus from the open cell editor:
// closing the window with a week its year does not have still in the editor, typed or pasted,
// by "Schließen" or the title bar, tells the refusal once and stops the closing; the week stays
// in its editor with the keyboard, and nothing is written.
class DesktopSyndicateWindows : public SyndicateWindows {};

TEST_F(DesktopSyndicateWindows, AWeekRefusedOnClosingIsToldOnceAndTheWindowStays)
{
    if (QApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs a desktop (xcb)";
    const QString line = QStringLiteral("2021;02;16.01.2021;17.01.2021;15.01.2021;18.01.2021;  ;        0,00;      0,00;     0,00;   0,00\r\n");
    const struct {
        bool pasted;
        bool titleBar;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto [pasted, titleBar] : cases) {
        SCOPED_TRACE(std::string(pasted ? "pasted" : "typed") + (titleBar ? ", title bar" : ", Schließen"));
        folder.writeText(table("VA-Daten.txt"), line);
        const QByteArray before = folder.readFile(table("VA-Daten.txt"));
        QPointer<frm3TGVADaten> w;
        {
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbNo);
            w = new frm3TGVADaten;
            kvtest::showWindow(w);
        }
        w->activateWindow();
        kvtest::waitUntil([&w] { return w->isActiveWindow(); });
        widgets::DataGrid* g = w->grid();
        QLineEdit* e = editCell(g, 1, syndicate::columns::kVA_Woche);
        ASSERT_NE(e, nullptr);
        if (pasted)
            paste(e, QStringLiteral("53"));
        else
            kvtest::typeKeys(e, QStringLiteral("53"));
        ASSERT_EQ(e->text(), QStringLiteral("53"));
        QStringList told;
        {
            kvtest::ShownBoxResponder boxes;
            boxes.expect(QStringLiteral("Das Jahr 2021 hat nur 52 Wochen"));
            if (titleBar)
                w->close();
            else
                kvtest::DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
            kvtest::waitUntil([&boxes, &w] { return !boxes.texts().isEmpty() && w->isActiveWindow(); });
            // A second box would come with the next passes of the event loop.
            for (int i = 0; i < 5; ++i)
                kvtest::processEvents();
            told = boxes.texts();
        }
        EXPECT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        ASSERT_TRUE(w && w->isVisible());
        QLineEdit* again = shownEditor(g);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->text(), QStringLiteral("53"));
        kvtest::waitUntil([again] { return again->hasFocus(); });
        EXPECT_EQ(g->cellText(1, syndicate::columns::kVA_Woche), QStringLiteral("02"));
        EXPECT_EQ(folder.readFile(table("VA-Daten.txt")), before);
        leaveEditor(g);
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        delete w.data();
    }
}

// On a desktop, where the press of a button takes the focus from an open cell editor: a click
// on "Hinzufügen" stores a week the cell takes and adds the row; a week its year does not have
// is told once, stays in its editor, and no row is added.
TEST_F(DesktopSyndicateWindows, AddingEndsTheOpenCellEditFirst)
{
    if (QApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs a desktop (xcb)";
    openWeekWithoutBookings();
    const struct {
        const char* week;
        const char* told;
        const char* answer;
        bool taken;
    } cases[] = {{"30", "Änderung übernehmen?", "cmdJa", true}, {"53", "Das Jahr 2029 hat nur 52 Wochen", "cmdOK", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.week);
        writeBookingTo2029(folder, table("Buchungen.txt"));
        const QPointer<SyndicateTableWindow> w = shownTableWindow<frm3TGBuchungen>();
        w->activateWindow();
        kvtest::waitUntil([&w] { return w->isActiveWindow(); });
        widgets::DataGrid* g = w->grid();
        const QString week = QString::fromLatin1(k.week);
        ASSERT_NE(enterInOpenEditor(g, 1, syndicate::columns::kVA_Woche_Bis, week, !k.taken), nullptr);
        QStringList told;
        {
            kvtest::ShownBoxResponder boxes;
            boxes.expect(QString::fromUtf8(k.told), QString::fromLatin1(k.answer));
            kvtest::DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdAddNew")));
            // A box the click leaves for later comes with the next passes of the event loop.
            for (int i = 0; i < 5; ++i)
                kvtest::processEvents();
            told = boxes.texts();
        }
        EXPECT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        EXPECT_EQ(g->cellText(1, syndicate::columns::kVA_Woche_Bis), k.taken ? week : QStringLiteral("40"));
        EXPECT_EQ(g->gridRowCount(), k.taken ? 2 : 1);
        if (!k.taken) {
            EXPECT_EQ(g->currentRowNumber(), 1);
            QLineEdit* again = shownEditor(g);
            EXPECT_EQ(again ? again->text() : QString(), week);
            leaveEditor(g);
        }
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        delete w.data();
    }
}

TEST_F(SyndicateWindows, DrawDataRowEditingByKeysAndDateOrder)
{
    folder.writeText(table("VA-Daten.txt"),
                     QStringLiteral("2021;02;16.01.2021;17.01.2021;15.01.2021;18.01.2021;  ;        0,00;      0,00;     0,00;   0,00\r\n"
                                    "2020;53;02.01.2021;03.01.2021;01.01.2021;04.01.2021;  ;        0,00;      0,00;     0,00;   0,00\r\n"
                                    "2021;01;09.01.2021;10.01.2021;08.01.2021;11.01.2021;  ;        0,00;      0,00;     0,00;   0,00\r\n"));
    kvtest::MessageBoxResponder boxes;
    auto* w = new frm3TGVADaten;
    QPointer<frm3TGVADaten> alive(w);
    kvtest::showWindow(w);
    widgets::DataGrid* g = w->grid();
    ASSERT_EQ(g->gridRowCount(), 3);
    EXPECT_TRUE(g->filterVisible());
    EXPECT_EQ(g->filterLabel(), QStringLiteral("Suche:"));
    auto* add = kvtest::control<QPushButton>(w, QStringLiteral("cmdAddNew"));
    auto* abort = kvtest::control<QPushButton>(w, QStringLiteral("cmdAbort"));
    const widgets::ColumnKey& begin = syndicate::columns::kVA_Beginn;

    // Dates sort as dates, not as the digits of dd.mm.yyyy.
    g->sortRows(g->columnNumber(begin));
    emit g->headerClicked(g->columnNumber(begin));
    EXPECT_EQ(g->cellText(1, syndicate::columns::kVA_Woche), QStringLiteral("53"));
    EXPECT_EQ(g->cellText(3, syndicate::columns::kVA_Woche), QStringLiteral("02"));

    // A letter never enters a date; Enter then moves on to the next cell's editor.
    kvtest::typeIntoCell(g, 1, begin, QStringLiteral("03x.01.2021"));
    EXPECT_EQ(g->cellText(1, begin), QStringLiteral("03.01.2021"));
    EXPECT_EQ(g->currentColumnKey(), syndicate::columns::kVA_Ende);
    ASSERT_NE(shownEditor(g), nullptr);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_TRUE(abort->isEnabled());
    // a half-typed date keeps its editor on Enter, and says why
    QLineEdit* e = shownEditor(g);
    e->selectAll();
    boxes.expect(QStringLiteral("\"04.01.\" ist noch nicht vollständig"));
    kvtest::typeKeys(e, QStringLiteral("04.01.\n"));
    kvtest::processEvents();
    EXPECT_EQ(shownEditor(g), e);
    // a whole date that the calendar does not have is no date at all
    e->selectAll();
    boxes.expect(QStringLiteral("\"31.02.2021\" ist kein gültiges Datum"));
    kvtest::typeKeys(e, QStringLiteral("31.02.2021\n"));
    kvtest::processEvents();
    EXPECT_EQ(shownEditor(g), e);
    kvtest::pressKey(e, Qt::Key_Escape);

    const struct {
        int answer;
        int rowAfter;
        const char* beginAfter;
    } leaving[] = {{vbCancel, 1, "03.01.2021"}, {vbNo, 2, "02.01.2021"}};
    for (const auto& c : leaving) {
        boxes.expect(QStringLiteral("Änderung übernehmen?"), c.answer);
        g->setCurrentCell(2, begin);
        kvtest::processEvents();
        EXPECT_EQ(g->currentRowNumber(), c.rowAfter) << c.answer;
        EXPECT_EQ(g->cellText(1, begin), QLatin1String(c.beginAfter)) << c.answer;
    }
    EXPECT_TRUE(add->isEnabled());

    kvtest::typeIntoCell(g, 1, begin, QStringLiteral("05.01.2021"));
    kvtest::pressKey(shownEditor(g), Qt::Key_Escape);
    kvtest::click(abort);
    EXPECT_EQ(g->cellText(1, begin), QStringLiteral("02.01.2021"));

    kvtest::typeIntoCell(g, 1, begin, QStringLiteral("06.01.2021"));
    kvtest::pressKey(shownEditor(g), Qt::Key_Escape);
    boxes.expect(QStringLiteral("Änderung übernehmen?"), vbYes);
    g->setCurrentCell(3, begin);
    kvtest::processEvents();
    EXPECT_EQ(g->cellText(1, begin), QStringLiteral("06.01.2021"));
    EXPECT_TRUE(add->isEnabled());

    // "Abbrechen" takes back a row being added.
    kvtest::click(add);
    EXPECT_EQ(g->gridRowCount(), 4);
    kvtest::click(abort);
    EXPECT_EQ(g->gridRowCount(), 3);

    boxes.expect(QStringLiteral("Änderungen speichern"), vbNo);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    delete alive.data();
}

// A new member or booking is never lost to Escape or the title bar: the window asks as
// "Schließen" does; "Abbrechen" stays with the row, "Nein" drops it, "Ja" writes it.
TEST_F(SyndicateWindows, EscapeAndTheTitleBarAskBeforeUnsavedRowsAreLost)
{
    openWeekWithoutBookings();
    writeMembers(folder, table("Mitspieler.txt"));
    struct Window {
        const char* name;
        std::function<syndicate::SyndicateTableWindow*()> make;
        std::function<void(widgets::DataGrid*)> addRow; // types a new row
        const char* file;
        const char* typed;     // what the new row writes into the file
        const char* afterSave; // the question that follows the writing, answered No
    };
    const Window windows[] = {
        {"members", [] { return new frm3TGMitspieler; },
         [](widgets::DataGrid* g) {
             kvtest::typeIntoCell(g, g->gridRowCount(), syndicate::columns::kKennung, QStringLiteral("33333-CC"));
             kvtest::typeIntoCell(g, g->gridRowCount(), syndicate::columns::kFamilienname, QStringLiteral("Neumann"));
         },
         "Mitspieler.txt", "33333-CC;Herrn", nullptr},
        {"bookings", [] { return new frm3TGBuchungen; },
         [](widgets::DataGrid* g) {
             kvtest::typeIntoCell(g, g->gridRowCount(), syndicate::columns::kKennung, QStringLiteral("22222-BB"));
             kvtest::typeIntoCell(g, g->gridRowCount(), syndicate::columns::kTG_Name, QStringLiteral("Q25A"));
         },
         "Buchungen.txt", "2021;02;22222-BB;Q25A", "Änderungen an der Belegung"},
    };
    const struct {
        const char* how;
        bool escape; // else the title bar's close
        const char* button;
        bool staysOpen, written;
    } answers[] = {{"Escape, Abbrechen", true, "cmdAbbrechen", true, false},
                   {"Escape, Nein", true, "cmdNein", false, false},
                   {"title bar, Abbrechen", false, "cmdAbbrechen", true, false},
                   {"title bar, Ja", false, "cmdJa", false, true}};
    for (const Window& win : windows)
        for (const auto& a : answers) {
            const std::string what = std::string(win.name) + ": " + a.how;
            const QByteArray before = folder.readFile(table(win.file));
            QPointer<syndicate::SyndicateTableWindow> w;
            {
                kvtest::MessageBoxResponder boxes;
                boxes.allowAny(vbNo);
                w = win.make();
                kvtest::showWindow(w);
                kvtest::click(w, QStringLiteral("cmdAddNew"));
                win.addRow(w->grid());
                leaveEditor(w->grid());
            }
            const int rows = w->grid()->gridRowCount();
            {
                kvtest::ShownBoxResponder shown;
                shown.expect(QStringLiteral("Änderungen speichern"), QLatin1String(a.button));
                if (a.written && win.afterSave)
                    shown.expect(QString::fromUtf8(win.afterSave), QStringLiteral("cmdNein"));
                if (a.escape)
                    kvtest::pressKey(w->grid(), Qt::Key_Escape);
                else
                    w->close();
                kvtest::processEvents();
            }
            ASSERT_FALSE(w.isNull()) << what;
            EXPECT_EQ(w->isVisible(), a.staysOpen) << what;
            if (a.staysOpen) {
                EXPECT_EQ(w->grid()->gridRowCount(), rows) << what;
            }
            const QString file = folder.readText(table(win.file));
            EXPECT_EQ(file.contains(QLatin1String(win.typed)), a.written) << what << "\n" << file.toStdString();
            if (!a.written) {
                EXPECT_EQ(folder.readFile(table(win.file)), before) << what;
            }
            {
                kvtest::MessageBoxResponder boxes;
                boxes.allowAny(vbNo);
                delete w.data();
            }
        }
}

// Each table window carries the program's full caption around its title, and all but the
// draw-data window name themselves as the active window.
TEST_F(SyndicateWindows, TableWindowsCarryTheFullCaption)
{
    openWeekWithoutBookings();
    writeMembers(folder, table("Mitspieler.txt"));
    const struct {
        std::function<syndicate::SyndicateTableWindow*()> make;
        const char* title;
        const char* code; // empty: the active window stays as it was
    } windows[] = {{[] { return new frm3TGMitspieler; }, "TG-Mitspieler Stammdaten", "TS"},
                   {[] { return new frm3TGTippdaten; }, "TG-Treffer und Textbau", "TT"},
                   {[] { return new frm3TGEinzahlungen; }, "TG-Einzahlungen", "TE"},
                   {[] { return new frm3TGBuchungen; }, "TG Buchungen", "BU"},
                   {[] { return new frm3TGVADaten; }, "VA-Datum und Quoten", ""}};
    for (const auto& win : windows) {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        g_MAIN_sFensterKZ = QStringLiteral("XX");
        QPointer<syndicate::SyndicateTableWindow> w = win.make();
        EXPECT_EQ(w->windowTitle(), core::windowCaption(QString::fromUtf8(win.title), false)) << win.title;
        EXPECT_NE(w->windowTitle(), QString::fromUtf8(win.title)) << win.title;
        EXPECT_EQ(g_MAIN_sFensterKZ, *win.code ? QString::fromUtf8(win.code) : QStringLiteral("XX")) << win.title;
        delete w.data();
    }
}

// A member's folders follow the member as kept, once: none for the cells typed on the way, none
// for a member dropped by Escape and "Nein", one pair for a member whose row is left.
TEST_F(SyndicateWindows, MemberFoldersFollowTheKeptMemberOnce)
{
    openWeekWithoutBookings();
    writeMembers(folder, table("Mitspieler.txt"));
    const auto folders = [&] {
        return QDir(folder.file(QStringLiteral("KV3-TG"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    };
    const QStringList before = folders();
    for (const bool leaveRow : {false, true}) {
        SCOPED_TRACE(leaveRow ? "row left" : "Escape, Nein");
        const QPointer<frm3TGMitspieler> w = openAddingARow<frm3TGMitspieler>();
        widgets::DataGrid* g = w->grid();
        const int row = g->gridRowCount();
        kvtest::typeIntoCell(g, row, syndicate::columns::kKennung, QStringLiteral("33333-CC"));
        kvtest::typeIntoCell(g, row, syndicate::columns::kFamilienname, QStringLiteral("Neumann"));
        kvtest::typeIntoCell(g, row, syndicate::columns::kVorname, QStringLiteral("Ute"));
        leaveEditor(g);
        EXPECT_EQ(folders(), before);
        if (leaveRow)
            g->setCurrentCell(1, syndicate::columns::kVorname);
        {
            kvtest::ShownBoxResponder shown;
            shown.expect(QStringLiteral("Änderungen speichern"), QStringLiteral("cmdNein"));
            kvtest::pressKey(w->grid(), Qt::Key_Escape);
            kvtest::processEvents();
        }
        EXPECT_EQ(folders(), leaveRow ? QStringList(before) << QStringLiteral("Neumann_Ute") : before);
        EXPECT_EQ(folder.exists(QStringLiteral("KV3-TG/Neumann_Ute/Dokumente_Neumann_Ute")), leaveRow);
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        delete w.data();
    }
}

// The member filter of both windows lists each member with his Kennung in a column of its own,
// so that namesakes can be told apart before one is chosen.
TEST_F(SyndicateWindows, TheMemberFilterShowsNamesakesWithTheirKennung)
{
    QString text;
    for (const char* k : {"11111-AA", "33333-CC"})
        text += formatLine(Table::Members, {QLatin1String(k), QStringLiteral("Herrn"), QStringLiteral("Abel"), QStringLiteral("Max"), QString(),
                                            QStringLiteral("1"), QStringLiteral("1"), QString(), QString(), QString(), QString(), QString()})
            + QStringLiteral("\r\n");
    folder.writeText(table("Mitspieler.txt"), text);
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    for (QWidget* w : std::initializer_list<QWidget*>{new frm3TGEinzahlungen, new frm3TGBuchungen}) {
        kvtest::showWindow(w);
        auto* chooser = kvtest::control<QComboBox>(w, QStringLiteral("txtMitspielerName"));
        const QAbstractItemModel* m = chooser->model();
        ASSERT_EQ(m->columnCount(), 2);
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Mitspieler"));
        EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Kennung"));
        ASSERT_EQ(m->rowCount(), 3);
        EXPECT_EQ(m->index(1, 0).data().toString(), m->index(2, 0).data().toString());
        EXPECT_EQ(m->index(1, 1).data().toString(), QStringLiteral("11111-AA"));
        EXPECT_EQ(m->index(2, 1).data().toString(), QStringLiteral("33333-CC"));
        EXPECT_EQ(chooser->itemData(2).toString(), QStringLiteral("33333-CC")); // what choosing the row filters by
        delete w;
    }
}

// Choosing a member in the payments filter reloads the table: typed payments are offered for
// saving first, and "Abbrechen" keeps them and the filter as it was.
TEST_F(SyndicateWindows, ThePaymentsFilterAsksBeforeItDropsTypedPayments)
{
    writeMembers(folder, table("Mitspieler.txt"));
    folder.writeText(table("Einzahlungen.txt"),
                     formatLine(Table::Payments, {QStringLiteral("2021.01.05"), QStringLiteral("11111-AA"), QStringLiteral("KRB"),
                                                  QStringLiteral("10.00"), QStringLiteral("0.00")})
                         + QStringLiteral("\r\n"));
    kvtest::MessageBoxResponder boxes;
    auto* w = new frm3TGEinzahlungen;
    kvtest::showWindow(w);
    widgets::DataGrid* g = w->grid();
    auto* chooser = kvtest::control<QComboBox>(w, QStringLiteral("txtMitspielerName"));
    const auto choose = [chooser](int index) {
        chooser->setCurrentIndex(index);
        emit chooser->activated(index);
        kvtest::processEvents();
    };
    choose(0); // "_Alle", nothing typed yet: no question
    EXPECT_EQ(boxes.count(), 0);
    kvtest::click(w, QStringLiteral("cmdAddNew"));
    kvtest::typeIntoCell(g, 2, syndicate::columns::kKennung, QStringLiteral("22222-BB"));
    kvtest::typeIntoCell(g, 2, syndicate::columns::kBetrag, QStringLiteral("50,00"));
    leaveEditor(g);
    ASSERT_EQ(g->gridRowCount(), 2);

    boxes.expect(QStringLiteral("Änderungen speichern"), vbCancel);
    choose(chooser->findData(QStringLiteral("11111-AA")));
    EXPECT_EQ(g->gridRowCount(), 2);
    EXPECT_EQ(g->cellText(2, syndicate::columns::kBetrag), QStringLiteral("50,00"));
    EXPECT_EQ(chooser->currentIndex(), 0); // still "_Alle"

    boxes.expect(QStringLiteral("Änderungen speichern"), vbYes);
    choose(chooser->findData(QStringLiteral("11111-AA")));
    EXPECT_TRUE(folder.readText(table("Einzahlungen.txt")).contains(QStringLiteral("22222-BB;Überweisung KRB")));
    EXPECT_EQ(g->gridRowCount(), 1); // Abel's payment only
    for (const kvtest::RecordedBox& b : boxes.boxes())
        EXPECT_FALSE(b.title.trimmed().isEmpty()) << b.text.toStdString();
    delete w;
}

// Escape closes the payments window from the editor that Enter opened in the next cell: the
// question covers the typed payment, and only the grid's own editor is stored (the grid itself,
// focused once the editor has gone, is none).
TEST_F(SyndicateWindows, EscapeFromAnOpenCellEditorKeepsTheTypedPayment)
{
    writeMembers(folder, table("Mitspieler.txt"));
    folder.writeText(table("Einzahlungen.txt"), QString());
    static QStringList viewWarnings;
    viewWarnings.clear();
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains(QLatin1String("does not belong to this view")))
            viewWarnings << message;
        if (previous)
            previous(type, context, message);
    });
    const QPointer<frm3TGEinzahlungen> w = openAddingARow<frm3TGEinzahlungen>();
    kvtest::typeIntoCell(w->grid(), 1, syndicate::columns::kKennung, QStringLiteral("22222-BB"));
    kvtest::typeIntoCell(w->grid(), 1, syndicate::columns::kBetrag, QStringLiteral("50,00"));
    {
        kvtest::ShownBoxResponder shown;
        shown.expect(QStringLiteral("Änderungen speichern"), QStringLiteral("cmdJa"));
        // The first Escape may only end the open editor; a person presses it again.
        for (int i = 0; i < 2 && w->isVisible(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            kvtest::pressKey(focused ? focused : w->grid(), Qt::Key_Escape);
            kvtest::processEvents();
        }
    }
    qInstallMessageHandler(previous);
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(viewWarnings.isEmpty()) << viewWarnings.join(u'\n').toStdString();
    const QString file = folder.readText(table("Einzahlungen.txt"));
    EXPECT_TRUE(file.contains(QStringLiteral(";22222-BB;")) && file.contains(QStringLiteral(" 50.00;"))) << file.toStdString();
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    delete w.data();
}

// A refused customer number keeps the cursor in its cell, with its editor open on what was
// typed, whether the user left it with Enter or with Tab. Keys a person types on into the
// refusal answer nothing and go nowhere: no cell of the row takes them, and the refusal comes once.
TEST_F(SyndicateWindows, ARefusedCustomerNumberKeepsTheCursorInItsCell)
{
    const struct {
        Qt::Key leave;
        const char* typedIntoTheBox;
        bool atOnce; // else one key per pass
    } cases[] = {{Qt::Key_Return, "", false}, {Qt::Key_Tab, "", false}, {Qt::Key_Tab, "Fra\tu", false}, {Qt::Key_Return, "Fra u", false},
                 {Qt::Key_Tab, "Fra\tu", true}, {Qt::Key_Return, "Fra u", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typedIntoTheBox) + (c.atOnce ? " all at once" : ""));
        const Qt::Key leave = c.leave;
        auto* w = new frm3TGMitspieler;
        kvtest::showWindow(w);
        widgets::DataGrid* g = w->grid();
        {
            kvtest::MessageBoxResponder adding;
            kvtest::click(w, QStringLiteral("cmdAddNew"));
        }
        kvtest::clickCell(g, 1, syndicate::columns::kKennung);
        kvtest::pressKey(g, Qt::Key_F2);
        QLineEdit* e = shownEditor(g);
        ASSERT_NE(e, nullptr);
        e->selectAll();
        kvtest::typeKeys(e, QStringLiteral("abc"));
        QStringList before;
        for (int col = 1; col <= g->gridColumnCount(); ++col)
            before << g->cellText(1, g->columnKey(col));
        {
            kvtest::ShownBoxResponder shown;
            shown.typeIntoBoxesAtOnce(c.atOnce).expect(QStringLiteral("Bitte zunächst eine Kundennummer eingeben!"), QStringLiteral("cmdOK"),
                         QString::fromUtf8(c.typedIntoTheBox));
            QTest::sendKeyEvent(QTest::Click, w->windowHandle(), leave, leave == Qt::Key_Tab ? QStringLiteral("\t") : QStringLiteral("\r"),
                                Qt::NoModifier);
            kvtest::waitUntil(kvtest::noBoxPending);
            kvtest::processEvents();
            ASSERT_EQ(shown.titles().size(), 1);
            EXPECT_FALSE(shown.titles().front().trimmed().isEmpty());
        }
        EXPECT_EQ(g->currentRowNumber(), 1) << leave;
        EXPECT_EQ(g->currentColumnKey(), syndicate::columns::kKennung) << leave;
        QLineEdit* again = shownEditor(g);
        ASSERT_NE(again, nullptr) << leave;
        EXPECT_EQ(again->text(), QStringLiteral("abc")) << leave;
        EXPECT_EQ(g->cellText(1, syndicate::columns::kKennung), QStringLiteral("00000")) << leave;
        for (int col = 1; col <= g->gridColumnCount(); ++col)
            if (g->columnKey(col) != syndicate::columns::kKennung) {
                EXPECT_EQ(g->cellText(1, g->columnKey(col)), before[col - 1]) << col;
            }
        leaveEditor(g);
        kvtest::MessageBoxResponder closing;
        closing.allowAny(vbNo);
        delete w;
    }
}

// Escape on the question before a member's row is deleted answers "Nein": the row stays.
TEST_F(SyndicateWindows, EscapeOnTheDeleteQuestionKeepsTheRow)
{
    writeMembers(folder, table("Mitspieler.txt"));
    auto* w = new frm3TGMitspieler;
    kvtest::showWindow(w);
    widgets::DataGrid* g = w->grid();
    const int rows = g->gridRowCount();
    ASSERT_GT(rows, 1);
    const QString name = g->cellText(2, syndicate::columns::kFamilienname);
    g->setCurrentCell(2, syndicate::columns::kFamilienname);
    {
        kvtest::ShownBoxResponder shown;
        shown.expect(QStringLiteral("Datensatz löschen?"), kvtest::ShownBoxResponder::kEscape);
        kvtest::click(w, QStringLiteral("cmdDelete"));
        kvtest::processEvents();
        EXPECT_EQ(shown.answers(), std::vector<int>{vbNo});
    }
    EXPECT_EQ(g->gridRowCount(), rows);
    EXPECT_EQ(g->cellText(2, syndicate::columns::kFamilienname), name);
    kvtest::MessageBoxResponder closing;
    closing.allowAny(vbNo);
    delete w;
}

// What the grids show: headings in their own spelling, the check boxes named, each tip of the
// week offered once.
TEST_F(SyndicateWindows, HeadingsAndTheTipNameList)
{
    folder.writeText(table("Tipp-Daten.txt"),
                     QStringLiteral("2021;02;MEGA;11DW;0   ;*;0  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n"
                                    "2021;02;Q25A;10DW;0   ;*;0  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n"));
    folder.writeText(table("VA-Daten.txt"),
                     QStringLiteral("2021;02;16.01.2021;17.01.2021;15.01.2021;18.01.2021;  ;        0,00;      0,00;     0,00;   0,00\r\n"));
    folder.writeText(table("Buchungen.txt"), QString());
    writeMembers(folder, table("Mitspieler.txt"));
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    {
        auto* members = new frm3TGMitspieler;
        auto* payments = new frm3TGEinzahlungen;
        const struct {
            widgets::DataGrid* grid;
            const widgets::ColumnKey& key;
            const char* caption;
        } headings[] = {{payments->grid(), syndicate::columns::kGebühren, "Gebühren"},
                        {members->grid(), syndicate::columns::kSpielvertrag, "Spielvertrag"},
                        {members->grid(), syndicate::columns::kAltersnachweis, "Altersnachweis"}};
        for (const auto& h : headings)
            EXPECT_EQ(h.grid->columnCaption(h.key), QString::fromUtf8(h.caption));
        delete members;
        delete payments;
    }
    auto* w = new frm3TGBuchungen;
    kvtest::showWindow(w);
    kvtest::click(w, QStringLiteral("cmdAddNew"));
    leaveEditor(w->grid());
    w->grid()->setCurrentCell(w->grid()->gridRowCount(), syndicate::columns::kTG_Name);
    kvtest::pressKey(w->grid(), Qt::Key_F10);
    QMenu* list = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(top); m && m->isVisible())
            list = m;
    ASSERT_NE(list, nullptr);
    QStringList offered;
    for (QAction* a : list->actions())
        offered << a->text();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("MEGA"), QStringLiteral("Q25V"), QStringLiteral("Q36V"), QStringLiteral("Q57V"),
                                    QStringLiteral("Q67V"), QStringLiteral("Q25A")}));
    list->close();
    delete w;
}

// Before the week has a draw line, the windows open without an internal name in a box; the
// roll-over says in one titled box what is missing and where to add it.
TEST_F(SyndicateWindows, AWeekWithoutDrawLineIsExplainedInGerman)
{
    writeMembers(folder, table("Mitspieler.txt"));
    folder.writeText(table("Buchungen.txt"),
                     formatLine(Table::Bookings, {QStringLiteral("2021"), QStringLiteral("01"), QStringLiteral("11111-AA"),
                                                  QStringLiteral("Q25A"), QStringLiteral("10DW"), QStringLiteral("12"), QString(),
                                                  QStringLiteral("E-MAIL"), QStringLiteral("05.01.2021"), QStringLiteral("10:00:00"),
                                                  QStringLiteral("2029"), QStringLiteral("52"), QString()})
                         + QStringLiteral("\r\n"));
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    auto* w = new frm3TGEinzahlungen;
    kvtest::showWindow(w);
    ASSERT_EQ(boxes.count(), 1);
    const kvtest::RecordedBox& told = boxes.last();
    EXPECT_EQ(told.title, QStringLiteral("  TG-Woche 02/2021"));
    EXPECT_TRUE(told.text.contains(QStringLiteral("\"VA-Datum und Quoten\""))) << told.text.toStdString();
    EXPECT_FALSE(told.text.contains(QStringLiteral("g_TG_"))) << told.text.toStdString();
    EXPECT_EQ(readTable(folder.file(table("Buchungen.txt")), Table::Bookings).lines.size(), 1); // nothing carried
    delete w;
}

// A syndicate tip's winnings are the same in every window: the tip data price the week with its
// fixture list and, for the ranks the list lacks, with the odds typed in "VA-Datum und Quoten",
// which the statements and the leader's accounting use.
TEST_F(SyndicateWindows, TipDataStatementsAndAccountingShowTheSameWinningsOfATip)
{
    const struct {
        const char* fixtureList; // the week's archived list; empty: none
        const char* what;
    } cases[] = {
        {"", "no fixture list of the week"},
        {"[SPIEL-PLAN]\r\nAnzahl Gewinner=;0;10;100;1000;;;;\r\n", "a list without odds"},
        {"[SPIEL-PLAN]\r\nAnzahl Gewinner=;0;10;100;1000;;;;\r\nGewinnquoten=;0;1234,50;;;;;;\r\n", "a list with rank 2 only"},
        {"[SPIEL-PLAN]\r\nAnzahl Gewinner=;0;10;100;1000;;;;\r\nGewinnquoten=;0;1234,50;45,60;12,30;;;;\r\n", "a list with all odds"},
    };
    g_WETTART_sWettartKZ = QStringLiteral("DE13");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(folder.file(QStringLiteral("SPIELPLAN/DE13/DE13-SPIELPLAN-2021-02.INI")));
        if (*c.fixtureList)
            folder.writeText(QStringLiteral("SPIELPLAN/DE13/DE13-SPIELPLAN-2021-02.INI"), QString::fromUtf8(c.fixtureList));
        // A finished tip of 720 rows with 0/1/3/12 winning rows, its winnings not yet known.
        QStringList tip{QStringLiteral("2021"), QStringLiteral("02"), QStringLiteral("Q25A"), QStringLiteral("10DW"),
                        QStringLiteral("720"), QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3"),
                        QStringLiteral("12")};
        for (int i = 0; i < 5; ++i)
            tip << QStringLiteral("0,00");
        folder.writeText(table("Tipp-Daten.txt"), formatLine(Table::TipData, tip) + QStringLiteral("\r\n"));
        folder.writeText(table("Buchungen.txt"),
                         formatLine(Table::Bookings, {QStringLiteral("2021"), QStringLiteral("02"), QStringLiteral("11111-AA"),
                                                      QStringLiteral("Q25A"), QStringLiteral("10DW"), QStringLiteral("720"), QString(),
                                                      QStringLiteral("E-MAIL"), QStringLiteral("08.01.2021"), QStringLiteral("10:00:00"),
                                                      QStringLiteral("2029"), QStringLiteral("52"), QString()})
                             + QStringLiteral("\r\n"));
        // the odds as typed in "VA-Datum und Quoten"
        folder.writeText(table("VA-Daten.txt"),
                         QStringLiteral("2021;02;16.01.2021;17.01.2021;15.01.2021;18.01.2021;  ;    25000,00;   1234,50;    45,60;  12,30\r\n"));
        {
            kvtest::MessageBoxResponder boxes;
            boxes.expect(QStringLiteral("Die Tippdaten wurden erweitert"));
            const std::unique_ptr<frm3TGTippdaten> w(new frm3TGTippdaten);
            EXPECT_EQ(w->grid()->cellText(1, syndicate::columns::kGewSumme).trimmed(), QStringLiteral("1.518,90"));
            EXPECT_EQ(w->grid()->cellText(1, widgets::ColumnKey::numbered(u"GewRang", 2)).trimmed(), QStringLiteral("1.234,50"));
        }
        {
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbNo);
            const std::unique_ptr<frm3TGBuchungen> w(new frm3TGBuchungen);
            const widgets::DataGrid* tips = w->tipGrid();
            ASSERT_TRUE(tips);
            EXPECT_EQ(tips->cellText(1, syndicate::columns::kGewSumme).trimmed(), QStringLiteral("1.518,90"));
        }
        StatementTables tables;
        tables.tipList = {QStringLiteral("Q25A")};
        tables.tipLines = readTable(folder.file(table("Tipp-Daten.txt")), Table::TipData).lines;
        tables.drawLines = readTable(folder.file(table("VA-Daten.txt")), Table::DrawData).lines;
        QStringList problems;
        EXPECT_EQ(centsGerman(buildWeeks(tables, 2021, 2, 2, problems).front().tips[1].winningsCents), QStringLiteral("1.518,90"));
        AccountingTables accounting;
        accounting.tipList = tables.tipList;
        accounting.tipLines = tables.tipLines;
        accounting.drawLines = tables.drawLines;
        const auto previousWeek = accountingWeek(accounting, 2021, 2, false, problems);
        ASSERT_TRUE(previousWeek);
        EXPECT_EQ(centsGerman(previousWeek->sumRankCents), QStringLiteral("1.518,90"));
    }
    g_WETTART_sWettartKZ.clear();
}

namespace {

// A row of each table in the grid's form, as its loader shows it.
QStringList sampleRow(Table table)
{
    switch (table) {
    case Table::Bookings:
        return {"2021", "02", "22222-BB", "Q25A", "10DW", "12", "", "E-MAIL", "12.01.2021", "09:00:00", "2029", "52", ""};
    case Table::TipData:
        return {"2021", "02", "Q25A", "10DW", "0", "*", "0", "0", "0", "0", "0,00", "0,00", "0,00", "0,00", "0,00"};
    case Table::DrawData:
        return {"2021", "02", "16.01.2021", "17.01.2021", "15.01.2021", "18.01.2021", "", "0,00", "0,00", "0,00", "0,00"};
    case Table::Payments:
        return {"12.01.2021", "22222-BB", "Einzahlung", "50,00", "0,00"};
    case Table::Members:
        break;
    }
    return {"22222-BB", "Frau", "Berg", "Eva", "", "1", "1", "", "", "", "", "12,50 €"};
}

// The table's own writer, file check and loader: the grid's row as it comes back from the disk.
std::optional<QStringList> savedAndReadBack(Table table, const QStringList& row, const QString& path)
{
    const std::vector<QStringList> rows{row};
    std::optional<QStringList> lines;
    switch (table) {
    case Table::Bookings: lines = bookingLines(rows, {}); break;
    case Table::TipData: lines = tipDataLines(rows, {}); break;
    case Table::DrawData: lines = drawDataLines(rows); break;
    case Table::Payments: lines = paymentLines(rows, {}, nullptr); break;
    case Table::Members: lines = memberLines(rows, nullptr); break;
    }
    if (!lines || !writeTable(path, *lines))
        return std::nullopt;
    const TableFile file = readTable(path, table);
    if (!file.ok)
        return std::nullopt;
    switch (table) {
    case Table::Bookings: return loadBookings(file, row[0], row[1], QString()).rows.at(0);
    case Table::TipData: return loadTipData(file, false, QString(), QString()).rows.at(0);
    case Table::DrawData: return loadDrawData(file).rows.at(0);
    case Table::Payments: return loadPayments(file, QString()).rows.at(0);
    case Table::Members: break;
    }
    return loadMembers(file).rows.at(0);
}

// The same value: amounts as cents, everything else as its trimmed text.
bool sameMeaning(widgets::ColumnKind kind, const QString& shown, const QString& read)
{
    if (kind == widgets::ColumnKind::Amount || kind == widgets::ColumnKind::Money)
        return parseCents(shown.trimmed().isEmpty() ? QStringLiteral("0") : shown) == parseCents(read.trimmed().isEmpty() ? QStringLiteral("0") : read);
    return shown.trimmed() == read.trimmed();
}

} // namespace

// A value accepted is a value kept: every cell of every syndicate table that has an input rule
// takes only what the table's writer saves and its own check reads back with the same meaning;
// letters and half values are refused as they are typed.
TEST_F(SyndicateWindows, AValueACellAcceptsIsAValueTheTableKeeps)
{
    using K = widgets::ColumnKind;
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(); // a value not yet complete is told on Enter
    const std::map<K, std::vector<const char*>> typings = {
        {K::Year, {"7", "2022", "abcd", "2o23", "0999"}},
        {K::Week, {"9", "0", "54", "w", "53", "07"}},
        {K::Whole, {"12", "x", "1a"}},
        {K::Decimal, {"6,5", "zwölf", "1,234"}},
        {K::Amount, {"-12,50", "12,5x", "1.234,56", "abc"}},
        {K::Money, {"12,50", "-5", "1.234,56", "1.2.3,45", "abc"}},
        {K::Date, {"12.02.2021", "31.02.2021", "1a.01.2021"}},
        {K::Time, {"09:30", "9x"}},
    };
    const QString path = folder.path() + QStringLiteral("/Tabelle.txt");
    for (Table table : {Table::Bookings, Table::TipData, Table::DrawData, Table::Payments, Table::Members}) {
        widgets::DataGrid grid;
        setUpColumns(&grid, table);
        grid.resize(1200, 300);
        kvtest::showWindow(&grid);
        const QStringList sample = sampleRow(table);
        ASSERT_TRUE(savedAndReadBack(table, sample, path)) << int(table);
        for (const Field& field : fields(table)) {
            const K kind = grid.columnKind(field.key);
            ASSERT_EQ(kind == K::Text || kind == K::CheckBox, !typings.count(kind)) << field.key.text().toStdString();
            if (!typings.count(kind))
                continue;
            const int index = fieldNumber(table, field.key);
            for (const char* typed : typings.at(kind)) {
                fillGrid(&grid, table, {sample});
                kvtest::typeIntoCell(&grid, 1, field.key, QString::fromUtf8(typed));
                if (QLineEdit* open = shownEditor(&grid)) // no value yet: Escape keeps the cell
                    kvtest::pressKey(open, Qt::Key_Escape);
                kvtest::processEvents();
                const QString shown = grid.cellText(1, field.key);
                EXPECT_FALSE(shown.contains(QRegularExpression(QStringLiteral("[a-zA-Zö]"))))
                    << field.key.text().toStdString() << " " << typed;
                const std::optional<QStringList> read = savedAndReadBack(table, gridRow(&grid, table, 1), path);
                ASSERT_TRUE(read) << int(table) << " " << field.key.text().toStdString() << " typed " << typed << " kept "
                                  << shown.toStdString();
                EXPECT_TRUE(sameMeaning(kind, shown, read->at(index)))
                    << field.key.text().toStdString() << " typed " << typed << " shown " << shown.toStdString() << " read "
                    << read->at(index).toStdString();
            }
        }
    }
}

// A tip typed into the tip data takes the kind its name fixes, as a booking on it does: the
// occupancy check matches the bookings by name and kind.
TEST_F(SyndicateWindows, ATipTypedIntoTheTipDataTakesTheKindOfItsName)
{
    openWeekWithoutBookings();
    const struct {
        const char* name;
        const char* kind;
    } cases[] = {{"Q25B", "10DW"}, {"MEGA", "11DW"}, {"KTRA", "13DW"}, {"Q36C", "13DW"}}; // Q36C: as entered
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    QPointer<frm3TGTippdaten> w = new frm3TGTippdaten;
    kvtest::showWindow(w);
    for (const auto& c : cases) {
        kvtest::click(w, QStringLiteral("cmdAddNew"));
        const int row = w->grid()->gridRowCount();
        kvtest::typeIntoCell(w->grid(), row, syndicate::columns::kTG_Name, QLatin1String(c.name));
        leaveEditor(w->grid());
        EXPECT_EQ(w->grid()->cellText(row, syndicate::columns::kTGAnzDW), QLatin1String(c.kind)) << c.name;
    }
    delete w.data();
}

// The occupancy check of the week's set-up overwrites the rows of finished tips: Return on its
// question keeps the tip data.
TEST_F(SyndicateWindows, TheOccupancyQuestionKeepsTheTipDataOnReturn)
{
    openWeekWithoutBookings();
    folder.writeText(table("Tipp-Daten.txt"),
                     QStringLiteral("2021;02;Q25A;13DW;720 ; ;0  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n"));
    const QByteArray before = folder.readFile(table("Tipp-Daten.txt"));
    QPointer<frm3TGTippdaten> w;
    {
        kvtest::ShownBoxResponder shown;
        shown.allowAny(); // each box answered with its default button, as Return does
        w = new frm3TGTippdaten;
        kvtest::showWindow(w);
        ASSERT_EQ(shown.texts().size(), 1);
        EXPECT_TRUE(shown.texts().first().contains(QStringLiteral("2021-02-Q25A-13DW-720  --> 0"))) << shown.texts().first().toStdString();
    }
    EXPECT_EQ(folder.readFile(table("Tipp-Daten.txt")), before);
    delete w.data();
}

// A finished tip whose bookings differ is told once per change: not again when the grid loses
// the focus, and "Schließen" then closes the window. A new row in a week with finished tips is
// told of once, as it begins: its cells then take their keys without a box.
TEST_F(SyndicateWindows, AFinishedTipsDifferenceIsToldOncePerChange)
{
    openWeekWithoutBookings();
    writeMembers(folder, table("Mitspieler.txt"));
    folder.writeText(table("Tipp-Daten.txt"),
                     QStringLiteral("2021;02;Q25A;10DW;720 ; ;0  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n"));
    const auto told = [](const kvtest::MessageBoxResponder& boxes) {
        QStringList texts;
        for (const kvtest::RecordedBox& b : boxes.boxes())
            if (b.title.contains(QStringLiteral("Bereits fertige TG")))
                texts << b.text;
        return texts;
    };
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    QPointer<frm3TGBuchungen> w = new frm3TGBuchungen;
    kvtest::showWindow(w);
    EXPECT_EQ(told(boxes), QStringList{QStringLiteral("TGQ25A Abweichung: bisher 720 - jetzt 0")});
    // A booking on the tip: said once as the row begins, not at its cells nor when the focus
    // leaves the grid.
    const QString begun = QStringLiteral("Bereits fertig in der Woche 02/2021: TG Q25A.\r\n"
                                         "Eine neue Buchung für eine dieser TG ändert ihre Belegung.");
    kvtest::click(w, QStringLiteral("cmdAddNew"));
    const int row = w->grid()->gridRowCount();
    kvtest::typeIntoCell(w->grid(), row, syndicate::columns::kKennung, QStringLiteral("11111-AA"));
    kvtest::typeIntoCell(w->grid(), row, syndicate::columns::kTG_Name, QStringLiteral("Q25A"));
    kvtest::typeIntoCell(w->grid(), row, syndicate::columns::kAnzTipps, QStringLiteral("24"));
    leaveEditor(w->grid());
    EXPECT_EQ(w->grid()->cellText(row, syndicate::columns::kTG_Name), QStringLiteral("Q25A"));
    EXPECT_EQ(w->grid()->cellText(row, syndicate::columns::kAnzTipps), QStringLiteral("24"));
    w->grid()->setFocus();
    kvtest::processEvents();
    kvtest::click(w, QStringLiteral("cmdAddNew")); // the focus leaves the grid, the next row begins
    leaveEditor(w->grid());
    EXPECT_EQ(told(boxes), (QStringList{QStringLiteral("TGQ25A Abweichung: bisher 720 - jetzt 0"), begun, begun}));
    // "Abbrechen" on the box: no row begins.
    const int rows = w->grid()->gridRowCount();
    boxes.expect(QStringLiteral("Bereits fertig in der Woche"), vbCancel);
    kvtest::click(w, QStringLiteral("cmdAbort"));
    kvtest::click(w, QStringLiteral("cmdAddNew"));
    EXPECT_EQ(w->grid()->gridRowCount(), rows - 1);
    delete w.data();
}

// After "VA Fertig" without booked shares the window opens with the difference told once and
// "Schließen" leaves it.
TEST_F(SyndicateWindows, ClosingAfterAFinishedWeekWithoutShares)
{
    openWeekWithoutBookings();
    folder.writeText(table("Tipp-Daten.txt"),
                     QStringLiteral("2021;02;Q25A;10DW;720 ; ;0  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n"));
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbOK);
    QPointer<frm3TGBuchungen> w = new frm3TGBuchungen;
    kvtest::showWindow(w);
    w->grid()->setFocus();
    kvtest::processEvents();
    const int shown = boxes.count();
    auto* close = w->findChild<QPushButton*>(QStringLiteral("cmdBeenden"));
    ASSERT_NE(close, nullptr);
    kvtest::clickAt(close, QPoint(close->width() / 2, close->height() / 2)); // takes the focus from the grid
    kvtest::processEvents();
    EXPECT_EQ(boxes.count(), shown);
    EXPECT_TRUE(!w || !w->isVisible());
    delete w.data();
}

namespace {

using kvtest::personClicks;

void personClicksCell(widgets::DataGrid* g, int row, const widgets::ColumnKey& key)
{
    personClicks(g->viewport(), kvtest::cellCentre(g, row, key));
}

using kvtest::typeAtSpeed;

// The draw line of week 2 of 2021.
const char* const kDrawLine = "2021;02;16.01.2021;17.01.2021;15.01.2021;18.01.2021;  ;        0,00;      0,00;     0,00;   0,00\r\n";

} // namespace

// Figures typed on through Tab or Enter replace what the cells reached held, at any speed: the
// prizes of a new draw line, and the amount of a new payment after its untouched text.
TEST_F(SyndicateWindows, TypingIntoACellReachedByTabOrEnterReplacesItsText)
{
    namespace c = syndicate::columns;
    const auto draws = [this] {
        folder.writeText(table("VA-Daten.txt"), QString::fromLatin1(kDrawLine));
        return shownTableWindow<frm3TGVADaten>();
    };
    const auto payments = [] { return shownTableWindow<frm3TGEinzahlungen>(); };
    const struct {
        const char* what;
        std::function<SyndicateTableWindow*()> open;
        widgets::ColumnKey clicked; // empty: the keyboard stays where "Hinzufügen" leaves it
        const char* keys;
        std::vector<std::pair<widgets::ColumnKey, const char*>> cells;
    } cases[] = {
        {"draw prizes by Tab", draws, c::k1_Rang, "25000\t1234,5\t45,6\t12,3\t",
         {{c::k1_Rang, "25000"}, {c::k2_Rang, "1234,5"}, {c::k3_Rang, "45,6"}, {c::k4_Rang, "12,3"}}},
        {"draw prizes by Enter", draws, c::k1_Rang, "25000\n1234,5\n45,6\n12,3\n",
         {{c::k1_Rang, "25000"}, {c::k2_Rang, "1234,5"}, {c::k3_Rang, "45,6"}, {c::k4_Rang, "12,3"}}},
        {"payment", payments, widgets::ColumnKey(), "M2\t\t12,34\t",
         {{c::kKennung, "M2"}, {c::kZahlungstext, "Überweisung KRB"}, {c::kBetrag, "12,34"}}},
        {"payment text", payments, widgets::ColumnKey(), "M2\tPayPal\t",
         {{c::kZahlungstext, "PayPal"}, {c::kBetrag, "100,00"}}},
    };
    for (const bool atOnce : {true, false})
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(k.what) + (atOnce ? ", all keys at once" : ", a key each pass"));
            const QPointer<SyndicateTableWindow> w = k.open();
            widgets::DataGrid* g = w->grid();
            personClicks(kvtest::control<QPushButton>(w, QStringLiteral("cmdAddNew")));
            const int row = g->gridRowCount();
            if (!k.clicked.isEmpty())
                personClicksCell(g, row, k.clicked);
            {
                kvtest::MessageBoxResponder boxes; // not a word: every key is taken
                typeAtSpeed(QString::fromUtf8(k.keys), atOnce);
            }
            for (const auto& [key, text] : k.cells)
                EXPECT_EQ(g->cellText(row, key), QString::fromUtf8(text)) << key.text().toStdString();
            leaveEditor(g);
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbNo);
            delete w.data();
        }
}

// Every way an edit ends passes the grid's one check: Tab, Enter, a click on another cell, a
// click on any control of the window, the title bar's closing. A refused value is told once,
// stays in its editor in its cell with the keyboard, nothing else happens (no row added, no
// window closed, no file written), and the next way finds it there again.
TEST_F(SyndicateWindows, ARefusedValueIsToldOnceAndStaysHoweverItsEditEnds)
{
    namespace c = syndicate::columns;
    openWeekWithoutBookings();
    folder.writeText(table("Einzahlungen.txt"),
                     formatLine(Table::Payments, {QStringLiteral("2021.01.05"), QStringLiteral("11111-AA"), QStringLiteral("KRB"),
                                                  QStringLiteral("10.00"), QStringLiteral("0.00")})
                         + QStringLiteral("\r\n"));
    writeMembers(folder, table("Mitspieler.txt"));
    const auto bookings = [this] {
        writeBookingTo2029(folder, table("Buchungen.txt"));
        return shownTableWindow<frm3TGBuchungen>();
    };
    const auto addingAMember = [] {
        SyndicateTableWindow* w = shownTableWindow<frm3TGMitspieler>();
        personClicks(kvtest::control<QPushButton>(w, QStringLiteral("cmdAddNew")));
        return w;
    };
    const struct {
        const char* what;
        std::function<SyndicateTableWindow*()> open;
        int row; // 0: the last
        widgets::ColumnKey key;
        const char* typed;
        const char* told;
    } cases[] = {
        {"bookings, week 60", bookings, 1, c::kVA_Woche_Bis, "60", "Das Jahr 2029 hat nur 52 Wochen"},
        {"bookings, no such date", bookings, 1, c::kBuchungsdatum, "31.02.2026", "kein gültiges Datum"},
        {"bookings, year emptied", bookings, 1, c::kVA_Jahr_Bis, "", "noch nicht vollständig"},
        {"payments, third decimal", [] { return shownTableWindow<frm3TGEinzahlungen>(); }, 1, c::kBetrag, "12,345",
         "kein gültiger Wert"},
        {"members, balance", [] { return shownTableWindow<frm3TGMitspieler>(); }, 1, c::kKontostand, "1.2.3", "kein gültiger Wert"},
        {"new member, no customer number", addingAMember, 0, c::kKennung, "Am Markt", "Bitte zunächst eine Kundennummer"},
        {"tip data, week 53", [] { return shownTableWindow<frm3TGTippdaten>(); }, 1, c::kVA_Woche, "53",
         "Das Jahr 2021 hat nur 52 Wochen"},
        {"draw data, week 53", [] { return shownTableWindow<frm3TGVADaten>(); }, 1, c::kVA_Woche, "53",
         "Das Jahr 2021 hat nur 52 Wochen"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const QPointer<SyndicateTableWindow> w = k.open();
        widgets::DataGrid* g = w->grid();
        const int row = k.row > 0 ? k.row : g->gridRowCount();
        const QString typed = QString::fromUtf8(k.typed);
        std::map<QString, QByteArray> files;
        for (const char* f : {"Buchungen.txt", "Einzahlungen.txt", "Mitspieler.txt", "Tipp-Daten.txt", "VA-Daten.txt"})
            files[QLatin1String(f)] = folder.readFile(table(f));
        personClicksCell(g, row, k.key);
        if (!shownEditor(g))
            kvtest::pressKey(g, Qt::Key_F2);
        QLineEdit* e = shownEditor(g);
        ASSERT_NE(e, nullptr);
        e->selectAll();
        if (typed.isEmpty())
            kvtest::pressKey(e, Qt::Key_Backspace);
        else
            kvtest::typeKeys(e, typed);
        ASSERT_EQ(e->text(), typed);
        kvtest::expectRefusedHoweverTheEditEnds(w, g, row, k.key, typed, QString::fromUtf8(k.told), row, g->columnKey(3));
        for (const auto& [name, bytes] : files)
            EXPECT_EQ(folder.readFile(table(name.toLatin1().constData())), bytes) << name.toStdString();
        leaveEditor(g);
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        delete w.data();
    }
}

// "2027" and "53" typed into a new draw line, the week first or the year, at any speed: the week
// that year does not have is told once however the entry ends, "Schließen" and the title bar
// included, whose closing stops before its question; the line keeps what it held and the file
// is not written.
TEST_F(SyndicateWindows, AYearWithoutTheTypedWeekStopsTheClosingOfANewDrawLine)
{
    namespace c = syndicate::columns;
    const struct {
        const char* what;
        const char* typed;          // after "Hinzufügen", into the year the new line offers
        widgets::ColumnKey clicked; // then clicked and typed into: the editor left open
        const char* then;
    } cases[] = {
        {"the week typed last", "2027\t53", c::kVA_Woche, "53"},
        {"the year typed last", "2026\t53\t", c::kVA_Jahr, "2027"},
    };
    for (const bool atOnce : {true, false})
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(k.what) + (atOnce ? ", all keys at once" : ", a key each pass"));
            folder.writeText(table("VA-Daten.txt"), QString::fromLatin1(kDrawLine));
            const QByteArray before = folder.readFile(table("VA-Daten.txt"));
            const QPointer<SyndicateTableWindow> w = shownTableWindow<frm3TGVADaten>();
            widgets::DataGrid* g = w->grid();
            personClicks(kvtest::control<QPushButton>(w, QStringLiteral("cmdAddNew")));
            const int row = g->gridRowCount();
            {
                kvtest::MessageBoxResponder boxes; // not a word while typing
                typeAtSpeed(QString::fromUtf8(k.typed), atOnce);
                if (k.clicked == c::kVA_Jahr) {
                    personClicksCell(g, row, k.clicked);
                    typeAtSpeed(QString::fromUtf8(k.then), atOnce);
                }
            }
            kvtest::expectRefusedHoweverTheEditEnds(w, g, row, k.clicked, QString::fromUtf8(k.then),
                                                    QStringLiteral("Das Jahr 2027 hat nur 52 Wochen: die Woche 53 gibt es darin nicht"), row,
                                                    c::k1_Rang);
            EXPECT_EQ(folder.readFile(table("VA-Daten.txt")), before);
            leaveEditor(g);
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbNo);
            delete w.data();
        }
}

// Keys typed after "Hinzufügen" go into the new row's first cell, wherever the keyboard was
// before (here on "Schließen", where "Abbrechen" left it); a member without a customer number
// is never written: closing with "Ja" names the row and keeps the window.
TEST_F(SyndicateWindows, ANewRowTakesTheKeyboardAndARowWithoutCustomerNumberIsNeverWritten)
{
    writeMembers(folder, table("Mitspieler.txt"));
    const QByteArray before = folder.readFile(table("Mitspieler.txt"));
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "all keys at once" : "a key each pass");
        const QPointer<SyndicateTableWindow> w = shownTableWindow<frm3TGMitspieler>();
        widgets::DataGrid* g = w->grid();
        for (const char* button : {"cmdAddNew", "cmdAbort", "cmdAddNew"})
            personClicks(kvtest::control<QPushButton>(w, QLatin1String(button)));
        ASSERT_EQ(g->gridRowCount(), 3);
        {
            kvtest::MessageBoxResponder boxes;
            boxes.expect(QStringLiteral("Bitte zunächst eine Kundennummer"));
            typeAtSpeed(QStringLiteral("Am Markt\n"), atOnce);
            kvtest::processEvents();
            EXPECT_EQ(boxes.count(), 1);
        }
        ASSERT_TRUE(w && w->isVisible());
        QLineEdit* e = shownEditor(g);
        EXPECT_EQ(e ? e->text() : QString(), QStringLiteral("Am Markt"));
        EXPECT_EQ(g->cellText(3, syndicate::columns::kKennung), QStringLiteral("00000"));
        leaveEditor(g);
        {
            kvtest::MessageBoxResponder boxes;
            boxes.expect(QStringLiteral("Änderungen speichern"), vbYes).expect(QStringLiteral("Die Zeile 3 hat keine Kundennummer"));
            personClicks(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
            kvtest::processEvents();
        }
        ASSERT_TRUE(w && w->isVisible());
        EXPECT_EQ(g->currentRowNumber(), 3);
        EXPECT_EQ(folder.readFile(table("Mitspieler.txt")), before);
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        delete w.data();
    }
}

// A new member whose customer number was refused, the refused value still in its cell, is taken
// back by "Abbrechen" and by "Schließen" (which then asks about the table as ever).
TEST_F(SyndicateWindows, AbortAndCloseTakeBackANewRowWhoseCustomerNumberWasRefused)
{
    writeMembers(folder, table("Mitspieler.txt"));
    const QByteArray before = folder.readFile(table("Mitspieler.txt"));
    for (const char* button : {"cmdAbort", "cmdBeenden"}) {
        SCOPED_TRACE(button);
        const QPointer<SyndicateTableWindow> w = shownTableWindow<frm3TGMitspieler>();
        widgets::DataGrid* g = w->grid();
        const int rows = g->gridRowCount();
        personClicks(kvtest::control<QPushButton>(w, QStringLiteral("cmdAddNew")));
        {
            kvtest::MessageBoxResponder boxes;
            boxes.expect(QStringLiteral("Bitte zunächst eine Kundennummer"));
            typeAtSpeed(QStringLiteral("abc\n"), true);
            kvtest::processEvents();
        }
        ASSERT_NE(shownEditor(g), nullptr);
        {
            kvtest::MessageBoxResponder boxes;
            if (QLatin1String(button) == QLatin1String("cmdBeenden"))
                boxes.expect(QStringLiteral("Änderungen speichern"), vbNo);
            personClicks(kvtest::control<QPushButton>(w, QLatin1String(button)));
            kvtest::processEvents();
        }
        ASSERT_TRUE(w);
        EXPECT_EQ(w->isVisible(), QLatin1String(button) == QLatin1String("cmdAbort"));
        EXPECT_EQ(g->gridRowCount(), rows);
        EXPECT_EQ(shownEditor(g), nullptr);
        EXPECT_EQ(folder.readFile(table("Mitspieler.txt")), before);
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        delete w.data();
    }
}

// Every table keeps a row without its key field from its file: Escape with no cell being edited
// asks to save, and "Ja" tells the row once and keeps it, the window open and the cursor in the
// field, for the player to complete or drop; the file stays as it was.
TEST_F(SyndicateWindows, ARowWithoutItsKeyFieldIsNeverWritten)
{
    namespace c = syndicate::columns;
    openWeekWithoutBookings();
    writeMembers(folder, table("Mitspieler.txt"));
    folder.writeText(table("Einzahlungen.txt"), QString());
    const struct {
        const char* what;
        const char* file;
        std::function<SyndicateTableWindow*()> open;
        widgets::ColumnKey key;
        const char* told;
    } cases[] = {
        {"payments", "Einzahlungen.txt", [] { return shownTableWindow<frm3TGEinzahlungen>(); }, c::kKennung, "hat keine Kennung"},
        {"bookings", "Buchungen.txt", [] { return shownTableWindow<frm3TGBuchungen>(); }, c::kKennung, "hat keine Kennung"},
        {"tip data", "Tipp-Daten.txt", [] { return shownTableWindow<frm3TGTippdaten>(); }, c::kTG_Name, "hat keine Bezeichnung"},
        {"draw data", "VA-Daten.txt", [] { return shownTableWindow<frm3TGVADaten>(); }, c::kVA_Woche, "hat keine Woche"},
        {"members", "Mitspieler.txt", [] { return shownTableWindow<frm3TGMitspieler>(); }, c::kKennung, "hat keine Kundennummer"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const QByteArray before = folder.readFile(table(k.file));
        const QPointer<SyndicateTableWindow> w = k.open();
        widgets::DataGrid* g = w->grid();
        {
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbNo);
            kvtest::click(w, QStringLiteral("cmdAddNew"));
        }
        const int row = g->gridRowCount();
        ASSERT_GE(row, 1);
        g->setCellText(row, k.key, QString()); // a new payment or booking has none without a member chosen
        g->setCurrentCell(row, g->columnKey(1));
        {
            kvtest::MessageBoxResponder boxes;
            boxes.expect(QStringLiteral("Änderungen speichern"), vbYes).expect(QString::fromUtf8(k.told));
            kvtest::pressKey(g, Qt::Key_Escape);
            kvtest::processEvents();
            EXPECT_EQ(boxes.count(), 2);
        }
        ASSERT_TRUE(w && w->isVisible());
        EXPECT_EQ(g->gridRowCount(), row);
        EXPECT_EQ(g->currentRowNumber(), row);
        EXPECT_EQ(g->currentColumnKey(), k.key);
        EXPECT_EQ(folder.readFile(table(k.file)), before);
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        delete w.data();
    }
}

// Opened and closed with "Ja" at once, a table window leaves its file as it was, byte for
// byte: the row counts the occupancy check wrote right-aligned stay so, and so does a balance
// written with fewer decimals.
TEST_F(SyndicateWindows, ClosingWithoutAChangeLeavesTheFileAsItWas)
{
    folder.writeText(table("Tipp-Daten.txt"),
                     QStringLiteral("2021;02;Q25A;10DW;  48;*;0  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n"
                                    "2021;02;Q36B;12DW;  12;*;0  ;0  ;0  ;0  ;        0,00;        0,00;        0,00;        0,00;        0,00\r\n"));
    folder.writeText(table("VA-Daten.txt"), QString::fromLatin1(kDrawLine));
    folder.writeText(table("Mitspieler.txt"),
                     QStringLiteral("11111-AA;Herrn   ;Abel                ;Max                 ;                                   ;1;1;"
                                    "                                   ;  ;     ;                                   ;12.5      \r\n"));
    const struct {
        const char* file;
        std::function<SyndicateTableWindow*()> open;
    } cases[] = {
        {"Tipp-Daten.txt", [] { return shownTableWindow<frm3TGTippdaten>(); }},
        {"VA-Daten.txt", [] { return shownTableWindow<frm3TGVADaten>(); }},
        {"Mitspieler.txt", [] { return shownTableWindow<frm3TGMitspieler>(); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        const QByteArray before = folder.readFile(table(k.file));
        const QPointer<SyndicateTableWindow> w = k.open();
        {
            kvtest::MessageBoxResponder boxes;
            boxes.expect(QStringLiteral("Änderungen speichern"), vbYes);
            personClicks(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
        }
        EXPECT_FALSE(w && w->isVisible());
        EXPECT_EQ(folder.readFile(table(k.file)), before);
        delete w.data();
    }
}
