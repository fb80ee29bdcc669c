// The common behaviour of the syndicate table windows: new rows, the customer-number check,
// deleting with its question, the name search, selection lists and the closing question.
#include "core/main_state.h"
#include "platform/path_resolver.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "syndicate/frm3tgbuchungen.h"
#include "syndicate/frm3tgmitspieler.h"
#include "syndicate/frm3tgvadaten.h"
#include "syndicate/syndicate_grids.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "widgets/data_grid.h"
#include "syndicate/grid_columns.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QPointer>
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
    for (const char* name : {"Abel", "Bauer", "Berg"}) {
        kvtest::click(w, QStringLiteral("cmdAddNew"));
        const int row = g->gridRowCount();
        EXPECT_EQ(g->cellText(row, syndicate::columns::kAnrede), QStringLiteral("Herrn"));
        g->setCellText(row, syndicate::columns::kFamilienname, QLatin1String(name));
    }
    // A new member needs a customer number other than 0.
    boxes.expect(QStringLiteral("Bitte zunächst eine Kundennummer eingeben!"));
    kvtest::typeIntoCell(g, 3, syndicate::columns::kKennung, QStringLiteral("abc"));
    EXPECT_EQ(g->cellText(3, syndicate::columns::kKennung), QStringLiteral("00000"));
    kvtest::typeIntoCell(g, 3, syndicate::columns::kKennung, QStringLiteral("12345-BE"));
    EXPECT_TRUE(folder.exists(QStringLiteral("KV3-TG/Berg_/Dokumente_Berg_")));

    kvtest::typeText(w, QStringLiteral("txtSearch"), QStringLiteral("B"));
    EXPECT_EQ(g->currentRowNumber(), 2);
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
    const struct {
        InputKind kind;
        const char* text;
        S state;
    } cases[] = {
        {InputKind::Date, "12.01.2021", S::Acceptable}, {InputKind::Date, "12.01.", S::Intermediate},
        {InputKind::Date, "31.02.2021", S::Intermediate}, {InputKind::Date, "1a", S::Invalid},
        {InputKind::Date, "", S::Acceptable},           {InputKind::Time, "09:30:00", S::Acceptable},
        {InputKind::Time, "09:3", S::Intermediate},     {InputKind::Time, "9.30", S::Invalid},
        {InputKind::Amount, "-1.234,56", S::Acceptable}, {InputKind::Amount, "12,", S::Intermediate},
        {InputKind::Amount, "12,345", S::Invalid},      {InputKind::Amount, "12 Euro", S::Invalid},
        {InputKind::Text, "12 Euro", S::Acceptable},
    };
    for (const auto& c : cases) {
        CellKindValidator v(c.kind, nullptr);
        QString t = QString::fromUtf8(c.text);
        int pos = 0;
        EXPECT_EQ(v.validate(t, pos), c.state) << c.text;
    }
    EXPECT_EQ(inputKind(Table::Payments, syndicate::columns::kBetrag), InputKind::Amount);
    EXPECT_EQ(inputKind(Table::Bookings, syndicate::columns::kBuchungszeit), InputKind::Time);
    EXPECT_EQ(inputKind(Table::DrawData, syndicate::columns::kAbgabedatum), InputKind::Date);
}

// A changed row is stored or taken back as a whole when it is left; Enter moves on like Tab.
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
    // a half-typed date keeps its editor on Enter
    QLineEdit* e = shownEditor(g);
    e->selectAll();
    kvtest::typeKeys(e, QStringLiteral("04.01.\n"));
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
