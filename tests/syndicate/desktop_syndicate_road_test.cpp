// A syndicate's first week on a real desktop, every window opened from the menu bar and typed
// into with keys: the leader and a player filed, the week's syndicate tip and its draw line,
// the player's shares booked, his payment, and his statement made.
#include "core/main_state.h"
#include "platform/file_io.h"
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/paced_keys.h"
#include "support/program_start.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"
#include "syndicate/frm3tgbuchungen.h"
#include "syndicate/frm3tgeinzahlungen.h"
#include "syndicate/frm3tgmitspieler.h"
#include "syndicate/frm3tgtippdaten.h"
#include "syndicate/frm3tgvadaten.h"
#include "syndicate/syndicate_state.h"
#include "widgets/check_cell_delegate.h"
#include "widgets/data_grid.h"
#include "syndicate/grid_columns.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <gtest/gtest.h>

namespace {

class DesktopSyndicateRoad : public ::testing::Test {
protected:
    void SetUp() override { KV_DESKTOP_ONLY(); }
    void TearDown() override { g_TG_sDropBoxPfad.clear(); }
    kvtest::TempProgramFolder folder;
    kvtest::FixedClock clock{QDateTime(QDate(2021, 1, 5), QTime(10, 0, 0))}; // Tuesday of week 1
};

// A new row of the window's grid through "Hinzufügen"; its number.
int addRow(QWidget* w, widgets::DataGrid* grid)
{
    kvtest::DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdAddNew")));
    return grid->gridRowCount();
}

// Where a check-box cell draws its mark: the person clicks the mark, not the middle of a wide cell.
QPoint checkMark(widgets::DataGrid* grid, int row, const widgets::ColumnKey& key)
{
    // Where the grid's check cells draw their box: aligned as the column aligns its cells.
    const QModelIndex index = grid->indexAt(kvtest::cellCentre(grid, row, key));
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.widget = grid;
    option.rect = grid->visualRect(index);
    const QVariant align = index.data(Qt::TextAlignmentRole);
    if (align.isValid())
        option.displayAlignment = Qt::Alignment(align.toInt());
    return widgets::CheckCellDelegate::boxRect(option).center();
}

TEST_F(DesktopSyndicateRoad, MembersTipDrawBookingPaymentAndStatement)
{
    using kvtest::DesktopUser;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    g_TG_sDropBoxPfad = folder.path() + QLatin1Char('/');
    frm3Main* main = program.mainWindow();
    const QString q1 = QStringLiteral("KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-");
    kvtest::ShownBoxResponder boxes;
    DesktopUser user;
    const auto fromMenu = [&](const QString& caption) {
        user.in(QStringLiteral("frm3Main"), [main, caption](QWidget*) { kvtest::chooseMainMenu(main, 8, caption); });
    };
    const auto closeSaving = [&](QWidget* w) {
        boxes.expect(QStringLiteral("Änderungen speichern"), QStringLiteral("cmdJa"));
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
    };

    // ---- the members: the leader and one player ----
    fromMenu(QStringLiteral("Mitspielerstamm"));
    boxes.expect(QStringLiteral("Neue TG-Ordner für 2021-01 wurden angelegt"));
    user.in(QStringLiteral("frm3TGMitspieler"), [&](QWidget* window) {
        auto* w = static_cast<frm3TGMitspieler*>(window);
        const struct {
            const char *code, *first, *last;
        } members[] = {{"00001-YV", "", "_Marvento"}, {"10001-MG", "Hans", "Müller"}};
        for (const auto& m : members) {
            const int row = addRow(w, w->grid());
            kvtest::typeIntoGridCell(w->grid(), row, syndicate::columns::kKennung, QString::fromUtf8(m.code));
            if (*m.first)
                kvtest::typeIntoGridCell(w->grid(), row, syndicate::columns::kVorname, QString::fromUtf8(m.first));
            DesktopUser::click(w->grid()->viewport(), Qt::LeftButton, checkMark(w->grid(), row, syndicate::columns::kSpielvertrag));
            EXPECT_TRUE(w->grid()->cellChecked(row, syndicate::columns::kSpielvertrag)) << m.code;
            kvtest::typeIntoGridCell(w->grid(), row, syndicate::columns::kFamilienname, QString::fromUtf8(m.last));
        }
        closeSaving(w);
    });

    // ---- the week's syndicate tip and its draw line ----
    fromMenu(QStringLiteral("TG Tipps incl. Treffer"));
    user.in(QStringLiteral("frm3TGTippdaten"), [&](QWidget* window) {
        auto* w = static_cast<frm3TGTippdaten*>(window);
        kvtest::typeIntoGridCell(w->grid(), addRow(w, w->grid()), syndicate::columns::kTG_Name, QStringLiteral("Q36A"));
        closeSaving(w);
    });
    fromMenu(QStringLiteral("VA-Datum und Quoten"));
    user.in(QStringLiteral("frm3TGVADaten"), [&](QWidget* window) {
        auto* w = static_cast<frm3TGVADaten*>(window);
        addRow(w, w->grid());
        closeSaving(w);
    });

    // ---- three shares of the player, then his payment ----
    fromMenu(QStringLiteral("Anteile buchen"));
    user.in(QStringLiteral("frm3TGBuchungen"), [&](QWidget* window) {
        auto* w = static_cast<frm3TGBuchungen*>(window);
        auto* members = kvtest::control<QComboBox>(w, QStringLiteral("txtMitspielerName"));
        DesktopUser::click(members);
        DesktopUser::type(QStringLiteral("M\n"));
        EXPECT_TRUE(members->currentText().contains(QStringLiteral("Müller"))) << members->currentText().toStdString();
        kvtest::typeIntoField(kvtest::control(w, QStringLiteral("txtAnzahl")), QStringLiteral("3"));
        boxes.expect(QStringLiteral("2021-01-Q36A-13DW-0    --> 3"), QStringLiteral("cmdJa"));
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdAnteile")));
        EXPECT_GE(w->grid()->gridRowCount(), 1);
        closeSaving(w);
    });
    fromMenu(QStringLiteral("Ein-/Auszahlungen"));
    user.in(QStringLiteral("frm3TGEinzahlungen"), [&](QWidget* window) {
        auto* w = static_cast<frm3TGEinzahlungen*>(window);
        const int row = addRow(w, w->grid());
        kvtest::typeIntoGridCell(w->grid(), row, syndicate::columns::kKennung, QStringLiteral("10001-MG"));
        kvtest::typeIntoGridCell(w->grid(), row, syndicate::columns::kBetrag, QStringLiteral("50,00"));
        // Escape with the unsaved payment asks to save it; the first Escape may only end the
        // grid's open editor.
        const qsizetype asked = boxes.texts().size();
        boxes.expect(QStringLiteral("Änderungen speichern"), QStringLiteral("cmdJa"));
        for (int i = 0; i < 2 && w->isVisible() && boxes.texts().size() == asked; ++i)
            DesktopUser::key(Qt::Key_Escape);
    });
    // The player's statement is made as a PDF that holds his payment.
    fromMenu(QStringLiteral("Ein-/Auszahlungen"));
    user.in(QStringLiteral("frm3TGEinzahlungen"), [&](QWidget* w) {
        DesktopUser::click(kvtest::control<QComboBox>(w, QStringLiteral("txtMitspielerName")));
        DesktopUser::type(QStringLiteral("M\n"));
        // "alle" booked the standing set of tips; the week holds only Q36A, so the others are named.
        for (const char* tip : {"KTRA", "Q25A", "Q25B", "Q25C", "Q25K", "Q36B", "Q57A", "Q77A"})
            boxes.expect(QStringLiteral("Buchung %1 für Mitspieler 10001-MG nicht gefunden").arg(QLatin1String(tip)));
        boxes.expect(QStringLiteral("KV3-TG-Abrechnung"));
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdPDFErstellen")));
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
    });
    user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
    ASSERT_TRUE(user.run());

    const QString members = folder.readText(q1 + QStringLiteral("Mitspieler.txt"));
    EXPECT_TRUE(members.contains(QStringLiteral("10001-MG"))) << members.toStdString();
    EXPECT_TRUE(folder.readText(q1 + QStringLiteral("Buchungen.txt")).contains(QStringLiteral("10001-MG")));
    const QString payments = folder.readText(q1 + QStringLiteral("Einzahlungen.txt"));
    EXPECT_TRUE(payments.contains(QStringLiteral(";10001-MG;")) && payments.contains(QStringLiteral(" 50.00;"))) << payments.toStdString();
    QDirIterator pdfs(folder.path(), {QStringLiteral("*-KV3-TG-Abrechnung-*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(pdfs.hasNext()) << "no statement PDF";
    const QString text = kvtest::pdfTextOf(pdfs.next());
    EXPECT_TRUE(text.contains(QStringLiteral("50,00"))) << text.toStdString();
}

} // namespace

// A note of renames in the syndicate's shared folder that other hands put there (it names a file
// outside its folder): the first opening of "KV3-TG" after the week's roll-over finds it while its
// box about the new week opens. That box comes first and is answered (Escape), the note's box comes
// after it (a click), and the syndicate window opens; the note is left as it was.
TEST_F(DesktopSyndicateRoad, AForeignNoteFoundAsTheWeeksBoxOpensIsToldAfterIt)
{
    using kvtest::DesktopUser;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    g_TG_sDropBoxPfad = folder.path() + QLatin1Char('/');
    const QString note = folder.path() + QStringLiteral("/KV3-TG/.~kvset.~kvZZZZZZ.set");
    const QByteArray elsewhere = QFile::encodeName(folder.path() + QStringLiteral("/ANDERS/.A.TXT.~kvsetZZZZZZ"));
    const QByteArray records = QByteArray("F") + '\0' + elsewhere + '\0' + QFile::encodeName(folder.path() + QStringLiteral("/KV3-TG/A.TXT"))
        + '\0' + "E" + '\0';
    ASSERT_TRUE(QDir().mkpath(folder.path() + QStringLiteral("/KV3-TG")));
    {
        QFile f(note);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(records);
    }
    frm3Main* main = program.mainWindow();
    kvtest::ShownBoxResponder boxes;
    boxes.expect(QStringLiteral("TG-Woche"), kvtest::ShownBoxResponder::kEscape);
    boxes.expect(QStringLiteral("Fremde Datei im Ordner"), QStringLiteral("cmdOK"));
    boxes.allowAny(); // the window's own notes on the week that follow
    DesktopUser user;
    user.in(QStringLiteral("frm3Main"), [main](QWidget*) { kvtest::chooseMainMenu(main, 8, QStringLiteral("KV3-TG")); });
    kvtest::settleAfterBoxes(user, QStringLiteral("the boxes answered"));
    user.in(QStringLiteral("frm3TG"), [&](QWidget* w) {
        ASSERT_GE(boxes.titles().size(), 2) << boxes.titles().join(u'|').toStdString();
        EXPECT_TRUE(boxes.titles()[0].contains(QStringLiteral("TG-Woche"))) << boxes.titles().join(u'|').toStdString();
        EXPECT_TRUE(boxes.titles()[1].contains(QStringLiteral("Fremde Datei im Ordner"))) << boxes.titles().join(u'|').toStdString();
        static_cast<QDialog*>(w)->done(QDialog::Rejected);
    });
    user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
    ASSERT_TRUE(user.run(60));
    EXPECT_TRUE(QFile::exists(note));
}
