// A new syndicate kept through a quarter from the main menu: members, tips, draw data,
// standing orders, a family booking, the leader's top-up, the merge, payments, sixteen
// roll-overs and the quarter split. The same quarter played twice gives the same files.
#include "core/main_state.h"
#include "platform/path_resolver.h"
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/ui_helpers.h"
#include "syndicate/frm3tgbuchungen.h"
#include "syndicate/frm3tgeinzahlungen.h"
#include "syndicate/frm3tgmitspieler.h"
#include "syndicate/frm3tgtippdaten.h"
#include "syndicate/frm3tgvadaten.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "widgets/data_grid.h"
#include "widgets/window_opener.h"
#include "syndicate/grid_columns.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QMap>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

using namespace syndicate;

namespace {

const QDateTime kStart(QDate(2021, 1, 5), QTime(10, 0, 0)); // Tuesday of week 1

template <class W>
W* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<W*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

template <class W>
W* openFromMenu(kvtest::StartedProgram& program, int item)
{
    program.chooseMenu(8, item);
    kvtest::processEvents();
    return shownWindow<W>();
}

// Closes through "Schließen"; the window deletes itself once closed.
void closeWindow(QWidget* w)
{
    QPointer<QWidget> p(w);
    const std::string name = w->objectName().toStdString();
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    EXPECT_TRUE(!p || !p->isVisible()) << name;
}

// Opens the window of the syndicate menu's `item`, lets `work` use it and closes it through
// "Schließen" unless the work closed it; false when the window did not open.
template <class W>
bool useWindow(kvtest::StartedProgram& program, int item, const std::function<void(W*)>& work = {})
{
    QPointer<W> w = openFromMenu<W>(program, item);
    EXPECT_NE(w.data(), nullptr) << "menu item " << item;
    if (!w)
        return false;
    if (work)
        work(w);
    if (w && w->isVisible())
        closeWindow(w);
    return true;
}

void chooseMember(QWidget* w, int index)
{
    auto* box = kvtest::control<QComboBox>(w, QStringLiteral("txtMitspielerName"));
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(index);
    emit box->activated(index);
    kvtest::processEvents();
}

// Every box the syndicate windows show on the road carries a title.
struct TitledBoxes : kvtest::MessageBoxResponder {
    ~TitledBoxes()
    {
        for (const kvtest::RecordedBox& b : boxes())
            EXPECT_FALSE(b.title.trimmed().isEmpty()) << b.text.toStdString();
    }
};

QString memberCode(int i) { return i == 0 ? QStringLiteral("00001-YV") : QStringLiteral("%1-MG").arg(10000 + i); }

// Every file of the syndicate tree with its bytes.
QMap<QString, QByteArray> treeFiles(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root + QStringLiteral("/KV3-TG"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.insert(path.mid(root.size()), f.readAll());
    }
    return files;
}

QMap<QString, QByteArray> playQuarter()
{
    kvtest::TempProgramFolder folder;
    kvtest::FixedClock clock(kStart);
    kvtest::StartedProgram program(folder);
    EXPECT_TRUE(program.started());
    g_TG_sDropBoxPfad = folder.path() + QLatin1Char('/');
    frm3Main* main = program.mainWindow();
    EXPECT_EQ(main->menuEntry(8, 5)->text(), QStringLiteral("Anteile buchen"));
    const QString q1 = QStringLiteral("/KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-");

    // Members: the leader and twenty players; storing a row makes the member's folders.
    {
        TitledBoxes boxes;
        boxes.expect(QStringLiteral("Neue TG-Ordner für 2021-01 wurden angelegt"))
            .expect(QStringLiteral("Änderungen speichern"), vbYes);
        const bool opened = useWindow<frm3TGMitspieler>(program, 6, [](frm3TGMitspieler* w) {
            for (int i = 0; i <= 20; ++i) {
                kvtest::click(w, QStringLiteral("cmdAddNew"));
                const int row = w->grid()->gridRowCount();
                w->grid()->setCellText(row, syndicate::columns::kKennung, memberCode(i));
                w->grid()->setCellText(row, syndicate::columns::kVorname, i == 0 ? QString() : QStringLiteral("Vor%1").arg(i));
                w->grid()->setCellChecked(row, syndicate::columns::kSpielvertrag, true);
                kvtest::typeIntoCell(w->grid(), row, syndicate::columns::kFamilienname,
                                     i == 0 ? QStringLiteral("_Marvento") : QStringLiteral("Spieler/%1").arg(i));
            }
        });
        if (!opened)
            return {};
    }
    EXPECT_TRUE(platform::folderExists(folder.path() + QStringLiteral("/KV3-TG/Spieler_7_Vor7/Dokumente_Spieler_7_Vor7")));
    EXPECT_EQ(folder.readText(q1 + QStringLiteral("Mitspieler.txt")).count(QStringLiteral("\r\n")), 21);

    // The week's syndicate tips and its draw line.
    {
        TitledBoxes boxes;
        boxes.expect(QStringLiteral("Änderungen speichern"), vbYes);
        const bool opened = useWindow<frm3TGTippdaten>(program, 9, [](frm3TGTippdaten* w) {
            for (const char* name : {"Q25A", "Q25B", "Q25C", "Q36A", "Q36B", "Q36C", "Q57A"}) {
                kvtest::click(w, QStringLiteral("cmdAddNew"));
                const int row = w->grid()->gridRowCount();
                if (QLatin1String(name).startsWith(QLatin1String("Q25")))
                    w->grid()->setCellText(row, syndicate::columns::kTGAnzDW, QStringLiteral("10DW"));
                kvtest::typeIntoCell(w->grid(), row, syndicate::columns::kTG_Name, QLatin1String(name));
            }
        });
        if (!opened)
            return {};
    }
    {
        TitledBoxes boxes;
        boxes.expect(QStringLiteral("Änderungen speichern"), vbYes);
        if (!useWindow<frm3TGVADaten>(program, 8, [](frm3TGVADaten* w) { kvtest::click(w, QStringLiteral("cmdAddNew")); }))
            return {};
    }
    // the tips entered have their places in the quarter's list of the statements
    EXPECT_EQ(folder.readText(q1 + QStringLiteral("Liste.txt")),
              QStringLiteral("1;Q25A;10DW\r\n2;Q25B;10DW\r\n3;Q25C;10DW\r\n4;Q36A;13DW\r\n5;Q36B;13DW\r\n6;Q36C;13DW\r\n7;Q57A;13DW\r\n"));
    EXPECT_TRUE(folder.readText(q1 + QStringLiteral("VA-Daten.txt")).startsWith(QStringLiteral("2021;01;08.01.2021;12.01.2021;08.01.2021;")));

    // Bookings: standing orders of every player, a family booking, the leader's top-up.
    {
        TitledBoxes boxes;
        boxes.allowAny(vbYes);
        const bool opened = useWindow<frm3TGBuchungen>(program, 5, [](frm3TGBuchungen* w) {
            for (int i = 1; i <= 20; ++i) {
                chooseMember(w, i + 1);
                kvtest::typeText(w, QStringLiteral("txtAnzahl"), QString::number(1 + i % 4));
                kvtest::click(w, QStringLiteral("cmdAnteile"));
            }
            EXPECT_EQ(w->grid()->gridRowCount(), 9);
            kvtest::click(w, QStringLiteral("cmdAddNew"));
            const int row = w->grid()->gridRowCount();
            kvtest::typeIntoCell(w->grid(), row, syndicate::columns::kTG_Name, QStringLiteral("Q36V"));
            EXPECT_EQ(w->grid()->gridRowCount(), 12); // the family booking became three shares
            EXPECT_EQ(w->grid()->cellText(12, syndicate::columns::kVerbundKZ), QStringLiteral("V"));
            chooseMember(w, 1); // the leader
            QPointer<QWidget> p(w);
            kvtest::click(w, QStringLiteral("cmdYVAnteile"));
            kvtest::processEvents();
            EXPECT_TRUE(!p || !p->isVisible());
        });
        if (!opened)
            return {};
    }
    // The merge moves the family share of Q36C onto Q36A and Q36B.
    {
        TitledBoxes boxes;
        boxes.allowAny(vbYes);
        if (!useWindow<frm3TGBuchungen>(program, 5, [](frm3TGBuchungen* w) { kvtest::click(w, QStringLiteral("cmdZusammenbau")); }))
            return {};
    }
    const QString merged = folder.readText(q1 + QStringLiteral("Buchungen.txt"));
    EXPECT_FALSE(merged.contains(QStringLiteral(";Q36C;13DW;   4;  V;")));
    EXPECT_TRUE(merged.contains(QStringLiteral(";Q36A;13DW;   6;  V;")));

    // Payments of every player, saved with their own button.
    qint64 paid = 0;
    {
        TitledBoxes boxes;
        boxes.expect(QStringLiteral("Änderungen speichern"), vbYes);
        const bool opened = useWindow<frm3TGEinzahlungen>(program, 7, [&paid](frm3TGEinzahlungen* w) {
            for (int i = 1; i <= 20; ++i) {
                kvtest::click(w, QStringLiteral("cmdAddNew"));
                const int row = w->grid()->gridRowCount();
                w->grid()->setCellText(row, syndicate::columns::kKennung, memberCode(i));
                const QString amount = QStringLiteral("1.%1,%2").arg(100 + i).arg(i % 10) + QStringLiteral("5 €");
                kvtest::typeIntoCell(w->grid(), row, syndicate::columns::kBetrag, amount);
                paid += parseCents(amount).value_or(0);
            }
            kvtest::click(w, QStringLiteral("cmdSpeichern"));
        });
        if (!opened)
            return {};
    }
    qint64 recount = 0;
    for (const QString& l : readTable(folder.file(q1.mid(1) + QStringLiteral("Einzahlungen.txt")), Table::Payments).lines)
        recount += parseCents(splitLine(l)[3]).value_or(0);
    EXPECT_EQ(recount, paid);

    // Sixteen weeks later: every week opened by the roll-over, then the quarter split.
    for (int week = 2; week <= 17; ++week) {
        clock.set(kStart.addDays(7 * (week - 1)));
        TitledBoxes boxes;
        boxes.allowAny(vbYes);
        const bool opened = useWindow<frm3TGBuchungen>(program, 5, [week](frm3TGBuchungen* w) {
            if (week == 17)
                kvtest::click(w, QStringLiteral("cmdQuartalSplitt"));
        });
        if (!opened)
            return {};
    }
    {
        TitledBoxes boxes;
        boxes.allowAny(vbYes);
        useWindow<frm3TGBuchungen>(program, 5);
    }
    // Each week's tip rows equal the shares booked on them, to the row.
    const TableFile tips = readTable(folder.file(q1.mid(1) + QStringLiteral("Tipp-Daten.txt")), Table::TipData);
    const TableFile bookings = readTable(folder.file(q1.mid(1) + QStringLiteral("Buchungen.txt")), Table::Bookings);
    EXPECT_TRUE(tips.ok && bookings.ok);
    EXPECT_EQ(tips.lines.size(), 7 * 16);
    for (const QString& t : tips.lines) {
        const QStringList f = splitLine(t);
        qint64 booked = 0;
        for (const QString& b : bookings.lines) {
            const QStringList g = splitLine(b);
            if (g[0] == f[0] && g[1] == f[1] && g[3] == f[2])
                booked += parseShare(g[5]).value_or(0);
        }
        EXPECT_EQ(parseShare(f[4]).value_or(-1), booked) << t.toStdString();
    }
    // The second quarter opened from the first one's last week.
    const QString q2 = QStringLiteral("KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q2/2021-Q2-");
    EXPECT_TRUE(folder.readText(q2 + QStringLiteral("Buchungen.txt")).contains(QStringLiteral("2021;17;00001-YV;")));
    EXPECT_EQ(folder.readText(q2 + QStringLiteral("Mitspieler.txt")), folder.readText(q1.mid(1) + QStringLiteral("Mitspieler.txt")));
    EXPECT_EQ(readTable(folder.file(q2 + QStringLiteral("Tipp-Daten.txt")), Table::TipData).lines.size(), 7);
    g_TG_sDropBoxPfad.clear();
    return treeFiles(folder.path());
}

} // namespace

TEST(SyndicateRoad, AQuarterKeptFromTheMenuTwiceGivesTheSameFiles)
{
    const widgets::OpenMode before = widgets::openMode();
    const auto first = playQuarter();
    const auto second = playQuarter();
    widgets::setOpenMode(before);
    EXPECT_EQ(first.size(), 12); // five tables and the list of tips in each quarter
    EXPECT_EQ(first.keys(), second.keys());
    for (auto it = first.begin(); it != first.end(); ++it)
        EXPECT_EQ(it.value(), second.value(it.key())) << it.key().toStdString();
}
