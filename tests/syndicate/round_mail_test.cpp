// The round-mail texts and the draw marks of the syndicate tip window.
#include "core/main_state.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "platform/clipboard.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/qstring_printer.h"
#include "support/ui_helpers.h"
#include "platform/print_target.h"
#include "syndicate/frm3tgtippdaten.h"
#include "syndicate/packing_slip.h"
#include "syndicate/round_mails.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "widgets/data_grid.h"
#include "syndicate/grid_columns.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace syndicate;

namespace {

// A row of cells as the tip table holds them, without its amounts: year, week, tip name, system,
// number of rows, an empty done mark, then one cell for each part of hits. "0/0/2/0" therefore
// fills cells 6 to 9, and fewer than four parts would leave the row short.
QStringList mailRow(const char* year, const char* week, const char* name, const char* rows, const char* hits = "0/0/0/0")
{
    QStringList r{QLatin1String(year), QLatin1String(week), QLatin1String(name), QStringLiteral("13DW"), QLatin1String(rows),
                  QString()};
    r << QString::fromLatin1(hits).split(QLatin1Char('/'));
    return r;
}

} // namespace

// hitsText picks its rows by the week given: Q25C of week 09 with 5/5/5/5 shows up neither as a
// line nor in the sum, which is 0/0/2/0 + 0/0/0/0 + 1/2/0/0 = 1/2/2/0. The text is compared to the
// letter, with the "und" left hanging after each tip's hits, the double blank before "nix" and the
// empty line between the Q25 tips and KTR1.
TEST(RoundMails, HitsOfThePreviousDraw)
{
    const std::vector<QStringList> rows{mailRow("2021", "08", "Q25A", "720", "0/0/2/0"), mailRow("2021", "08", "Q25B", "600"),
                                        mailRow("2021", "09", "Q25C", "600", "5/5/5/5"), mailRow("2021", "08", "KTR1", "100", "1/2/0/0")};
    EXPECT_EQ(hitsText(rows, QStringLiteral("08")),
              QStringLiteral("Unsere Treffer:\r\n\r\n"
                             "Q25A: 0/0/2/0 = 2 Elfer und \r\n"
                             "Q25B: 0/0/0/0 =  nix\r\n\r\n"
                             "KTR1: 1/2/0/0 = 1 Dreizehner und 2 Zwölfer und \r\n\r\n"
                             "Insgesamt: 1/2/2/0 =1 Dreizehner und 2 Zwölfer und 2 Elfer\r\n\r\nNachbetrachtung:\r\n"));
    // Ranks without hits are not named. With no Dreizehner the sum line has a blank after "=",
    // while the sum above, which starts with one, has none.
    EXPECT_TRUE(hitsText({mailRow("2021", "08", "Q25A", "720", "0/2/0/0")}, QStringLiteral("08"))
                    .contains(QStringLiteral("\r\nInsgesamt: 0/2/0/0 = 2 Zwölfer\r\n")));
    // Without rows the frame of the mail stays, and the sum shows zeros with nothing after "=".
    EXPECT_EQ(hitsText({}, QStringLiteral("08")), QStringLiteral("Unsere Treffer:\r\n\r\n\r\nInsgesamt: 0/0/0/0 =\r\n\r\nNachbetrachtung:\r\n"));
}

// The rows are given out of order on purpose: KTR1 comes first here but last in the text. Q25B is
// missing twice over, once for its 0 rows and once for week 08, so bank text " B" appears nowhere.
// Q25C of 2020 is listed, as the week alone decides. The sum is 720 + 600 + 12 + 100 = 1.432.
TEST(RoundMails, TipsOfTheCurrentDrawWithBanks)
{
    const std::array<QString, 3> banks{QStringLiteral(" A"), QStringLiteral(" B"), QStringLiteral(" C")};
    const std::vector<QStringList> rows{mailRow("2021", "09", "KTR1", "100"), mailRow("2021", "09", "Q25A", "720"),
                                        mailRow("2021", "09", "Q25B", "0"), mailRow("2020", "09", "Q25C", "600"),
                                        mailRow("2021", "08", "Q25B", "600"), mailRow("2021", "09", "X10A", "12")};
    EXPECT_EQ(tipsText(rows, QStringLiteral("09"), banks),
              QStringLiteral("Wir spielen in dieser Woche wie folgt:\r\n\r\n"
                             "2021-09-Q25A-13DW720 A\r\n2020-09-Q25C-13DW600 C\r\n\r\n"
                             "2021-09-X10A-13DW12\r\n\r\n"
                             "2021-09-KTR1-13DW100\r\n\r\nInsgesamt: 1.432 Tippreihen \r\n"));
    // With no tips the sum is left blank, not written as 0; hence the two blanks after
    // "Insgesamt:".
    EXPECT_EQ(tipsText({}, QStringLiteral("09"), banks),
              QStringLiteral("Wir spielen in dieser Woche wie folgt:\r\n\r\nInsgesamt:  Tippreihen \r\n"));

    // bankTexts takes no arguments and reads these global tables, so they are emptied before they
    // are filled, and again at the end so that later tests don't find these games.
    fixtures::g_prediction.reset();
    fixtures::g_fixtureList.reset();
    // Indexed by game number, so the first entry is a filler. Game 3 has rank 0 and is named in
    // none of the texts.
    const int ranks[] = {0, 3, 1, 0, 2, 4, 5};
    for (int g = 1; g <= 6; ++g) {
        g_PROGNOSE_vvRang[1][g] = ranks[g];
        g_SPIELPLAN_sHeim[g] = QStringLiteral("Heim%1").arg(g);
        g_SPIELPLAN_sGast[g] = QStringLiteral("Gast%1").arg(g);
        // Odd games get 50 against 30 and name the home side; even games get 30 against 30.
        g_PROGNOSE_vvProzent[1][g][1] = g % 2 ? QStringLiteral("50") : QStringLiteral("30");
        g_PROGNOSE_vvProzent[1][g][2] = QStringLiteral("30");
    }
    // ranks 1, 2: games 2 and 4 (equal percentages name the away side); 3, 4, 5: games 1, 5, 6
    const auto b = bankTexts();
    // The three texts share the games of ranks 1 and 2 and differ in the third: rank 3 for the
    // first, rank 4 for the second, rank 5 for the last.
    EXPECT_EQ(b[0], QStringLiteral("   (Bänke: Gast2 - Gast4 - Heim1)"));
    EXPECT_EQ(b[1], QStringLiteral("   (Bänke: Gast2 - Gast4 - Heim5)"));
    EXPECT_EQ(b[2], QStringLiteral("   (Bänke: Gast2 - Gast4 - Gast6)"));
    fixtures::g_prediction.reset();
    fixtures::g_fixtureList.reset();
}

// Reading stops at the first character that can't continue the number, and text without a leading
// number gives 0. The comma is such a character, so "3,5" is 3.
TEST(RoundMails, LeadingNumbersOfCells)
{
    const std::pair<const char*, double> cases[] = {{"12", 12}, {" 2.5x", 2.5}, {"", 0}, {"abc", 0}, {"3,5", 3}, {"7.", 7}};
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(leadingDecimal(QLatin1String(text)), value) << text;
}

// Drives the real window over table files on disk. The clock stands in week 9 of 2021, so the row
// of week 08 is the previous draw and the row of 2021/09 the current one; the row of 2020/09
// shares the week but not the year.
TEST(RoundMails, TheTipWindowsMarksAndTextsWorkOnTheGrid)
{
    syndicateState.reset();
    kvtest::TempProgramFolder folder{false};
    kvtest::FixedClock clock{QDateTime(QDate(2021, 3, 4), QTime(10, 0))};
    g_TG_sDropBoxPfad = folder.path() + QLatin1Char('/');
    const QString q = QStringLiteral("KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1/2021-Q1-");
    QDir().mkpath(folder.file(QStringLiteral("KV3-TG/_Marvento/KV3-TG-Verwaltung/2021-Q1")));
    for (const char* sub : {"Einzelabrechnungen", "Gesamtabrechnung"})
        QDir().mkpath(folder.file(QStringLiteral("KV3-TG/_Marvento/2021-09-KV3-TG/2021-09-KV3-TG-") + QLatin1String(sub)));
    // One stored line of the tip table: the same cells as mailRow, with the done mark settable,
    // followed by five amounts. Name and system are the same in each line, so the rows differ by
    // year, week and hits.
    auto tip = [](const char* year, const char* week, const char* done, const char* hits) {
        QStringList f{QLatin1String(year), QLatin1String(week), QStringLiteral("Q25A"), QStringLiteral("13DW"), QStringLiteral("720"),
                      QLatin1String(done)};
        f << QString::fromLatin1(hits).split(QLatin1Char('/'));
        for (int i = 0; i < 5; ++i)
            f << QStringLiteral("0,00");
        return formatLine(Table::TipData, f);
    };
    writeTable(folder.file(q + QStringLiteral("Tipp-Daten.txt")),
               {tip("2021", "08", "", "0/1/0/3"), tip("2021", "09", "", "0/0/0/0"), tip("2020", "09", "", "0/0/0/0")});
    writeTable(folder.file(q + QStringLiteral("VA-Daten.txt")),
               {formatLine(Table::DrawData, {QStringLiteral("2021"), QStringLiteral("09"), QStringLiteral("06.03.2021"),
                                             QStringLiteral("07.03.2021"), QStringLiteral("05.03.2021"), QStringLiteral("09.03.2021"),
                                             QString(), QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00"),
                                             QStringLiteral("0,00")})});
    // Boxes that come up while the window opens are answered with No; the steps below name the box
    // they expect before the click that opens it.
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    auto* w = new frm3TGTippdaten;
    kvtest::showWindow(w);
    boxes.clear();
    widgets::DataGrid* g = w->grid();
    ASSERT_EQ(g->gridRowCount(), 3);
    boxes.expect(QStringLiteral("VA 2021/09 freigeben?"), vbYes);
    kvtest::click(w, QStringLiteral("cmdVAFrei"));
    // Grid rows count from 1: row 2 is 2021/09, row 3 is 2020/09. Releasing the draw sets the
    // star, and declaring it finished below takes it away again.
    EXPECT_EQ(g->cellText(2, syndicate::columns::kKZ_Fertig), QStringLiteral("*"));
    EXPECT_EQ(g->cellText(3, syndicate::columns::kKZ_Fertig), QString()); // another year's week 9
    boxes.expect(QStringLiteral("Ist die VA 2021/09 fertig?"), vbYes);
    kvtest::click(w, QStringLiteral("cmdVAFertig"));
    EXPECT_EQ(g->cellText(2, syndicate::columns::kKZ_Fertig), QString());

    // A known text in the clipboard shows that No leaves it untouched; after Yes it holds the mail
    // text.
    platform::setClipboardText(QStringLiteral("vorher"));
    boxes.expect(QStringLiteral("Verwendung findet der Text in den Freitags-Rundmails"), vbNo);
    kvtest::click(w, QStringLiteral("cmdTextmodulMontag"));
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("vorher"));
    boxes.expect(QStringLiteral("Verwendung findet der Text in den Freitags-Rundmails"), vbYes);
    kvtest::click(w, QStringLiteral("cmdTextmodulMontag"));
    // The hits are those of week 08, the draw before the current one. Zehner is the last rank, so
    // no "und" follows it.
    EXPECT_TRUE(platform::clipboardText().contains(QStringLiteral("Q25A: 0/1/0/3 = 1 Zwölfer und 3 Zehner\r\n")))
        << platform::clipboardText().toStdString();
    delete w;
    g_TG_sDropBoxPfad.clear();
    syndicateState.reset();
}

// A slip holds 12 rows, and a started slip counts as a whole one: 102 rows give 8.5, so 9 slips.
// Bundles hold 50, so 612 rows make 51 slips in two bundles, the last with a single slip.
TEST(PackingSlip, BundlesOfFiftySlipsWithEveryRowOnASlip)
{
    const struct {
        const char* rows;
        int slips, count, last;
    } cases[] = {{"96", 8, 1, 8}, {"102", 9, 1, 9}, {"114", 10, 1, 10}, {"612", 51, 2, 1}, {"6000", 500, 10, 50},
                 {"5400", 450, 9, 50}, {"", 0, 0, 0}};
    for (const auto& c : cases) {
        const SlipBundles b = bundlesOfRows(QLatin1String(c.rows));
        EXPECT_EQ(b.slips, c.slips) << c.rows;
        EXPECT_EQ(b.count, c.count) << c.rows;
        // The sizes count from 1. With no bundle the index is held at 1, where the size must be 0.
        EXPECT_EQ(b.sizes[std::max(1, c.count)], c.last) << c.rows;
    }
    // 501 slips do not fit ten bundles: nothing is printed for them
    const SlipBundles over = bundlesOfRows(QStringLiteral("6012"));
    // 6012 / 12 = 501. The slip count is still reported, while the bundle sizes stay 0.
    EXPECT_EQ(over.slips, 501);
    EXPECT_EQ(over.sizes[1], 0);
}

// The list and the cover sheets take the draw, the hand-in date, the leader's address and the shop
// from the globals set here, so these must stand before the first call.
TEST(PackingSlip, ListAndCoverSheetsOfTheCurrentDraw)
{
    syndicateState.reset();
    g_TG_sAktJahr = QStringLiteral("2021");
    g_TG_sAktWoche = QStringLiteral("09");
    g_TG_sAktAbgabeDatum = QStringLiteral("05.03.2021");
    g_TG_sLeiterAnschrift = QStringLiteral("Max Muster, Weg 1, 12345 Ort");
    g_TG_sAnnahmestelle = QStringLiteral("Annahmestelle Kiosk am Markt");
    const std::vector<QStringList> rows{mailRow("2021", "09", "Q25ABC", "612"), mailRow("2021", "08", "Q25B", "96"),
                                        mailRow("2021", "09", "Q25B", "96")};
    const PrintedPage list = packingList(rows);
    QStringList texts;
    for (const PrintedLine& l : list)
        texts << l.text;
    EXPECT_EQ(texts.mid(0, 7), (QStringList{QString(), QString(), QStringLiteral("               Max Muster, Weg 1, 12345 Ort"), QString(),
                                            QStringLiteral("            Abgabe der Toto-TG-Tipps über die Lotto-"),
                                            QStringLiteral("      Annahmestelle Kiosk am Markt"),
                                            QStringLiteral("                  VA 09/2021 - 05.03.2021")}));
    const QString bundle = QStringLiteral("    TG Q25A/1  (Teil 1 von 2)   50 Scheine x 6,35 Euro =   317,50 Euro");
    // The list cuts the name Q25ABC to four characters and adds the bundle's number; the cover
    // sheet below carries the name in full.
    EXPECT_EQ(texts[9], bundle);
    EXPECT_EQ(bundle.indexOf(QStringLiteral("317,50")) + 6, 65); // the amount ends in column 65
    EXPECT_EQ(texts[10], QStringLiteral("    TG Q25A/2  (Teil 2 von 2)   1 Scheine x 6,35 Euro =     6,35 Euro"));
    EXPECT_EQ(texts[12], QStringLiteral("    TG Q25B/1  (Teil 1 von 1)   8 Scheine x 6,35 Euro =    50,80 Euro"));
    // 317,50 + 6,35 + 50,80 = 374,65. The 57 blanks and the two in the text bring the sum's end to
    // column 65 as well, under the first bundle's amount.
    EXPECT_EQ(texts[texts.size() - 2], QString(57, QLatin1Char(' ')) + QStringLiteral("  374,65 Euro"));
    EXPECT_TRUE(list[2].underline);

    const auto covers = coverSheets(rows[0]);
    // One cover sheet for each bundle of 51 slips; the numbering runs on, so the second sheet
    // starts at slip 51.
    ASSERT_EQ(covers.size(), 2u);
    EXPECT_EQ(covers[0][6].text, QStringLiteral("          TG Q25ABC"));
    EXPECT_EQ(covers[1][13].text, QStringLiteral("                    Tippscheine Nr. 51 - 51"));

    auto record = std::make_shared<platform::PrintRecord>();
    // Printing goes into the record from here until resetPrinting, so the redirection has to stand
    // before printPackingSlip is called.
    platform::recordPrintoutsForTest(record);
    printPackingSlip(rows);
    platform::resetPrinting();
    // one document: the list twice, then the cover sheets, the second tip's last
    EXPECT_TRUE(record->ended);
    EXPECT_EQ(record->documentName, QStringLiteral("Packzettel"));
    // Exactly one match shows two things: the cover sheets are printed once although the list
    // comes twice, and Q25B of week 08, whose 96 rows would also give slips 1 to 8, gets no sheet.
    EXPECT_EQ(record->lines().filter(QStringLiteral("Tippscheine Nr. 1 - 8")).size(), 1);
    syndicateState.reset();
}
