/*
 * Checks how a message is found by its key in the text catalogue and how it reaches the screen.
 * The first tests hand plain line lists or bytes to the lookup and need no file. One test then
 * reads the shipped catalogue and looks up a fixed list of keys in it. The fixture tests go the
 * whole way: they write a small catalogue into a temporary program folder, call the message
 * function and read back what the box responder recorded. They share the global placeholder table,
 * so its count is set to 0 before and after each of them.
 */
#include "core/message_box.h"
#include "core/message_catalog.h"
#include "platform/codec.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Input and expected lines both pass through here, so umlauts are decoded from UTF-8 the same way
// on either side of a comparison.
QStringList lines(std::initializer_list<const char*> l)
{
    QStringList out;
    for (const char* s : l)
        out << QString::fromUtf8(s);
    return out;
}

// The order of the lines matters, because a lookup takes the first line that holds the key and
// reads on from there. Inserting an entry can therefore change what an earlier key finds, and the
// last two lines must stay last for the cases that run into the end of the list.
const QStringList kFixture = lines({
    "<html><body>",
    "<!-- ZK-INF: ZUFALLSKÜRZUNG ALLGEMEIN -->",
    "<h1> Hinweis </h1>",
    "<p>   ",
    "Erste Zeile<br>",
    "</p><p>",
    "",
    "   ",
    "Zweite Zeile</p>",
    "Dritte<br>Zeile<br>  ",
    "</p>",
    "Text danach",
    "vor dem Schlüssel ZK-INF: ZUFALLSKÜRZUNG ALLGEMEIN [SEK] und dahinter",
    "eine Zeile ohne Titel",
    "<h1>Sekunden</h1>",
    "<p>",
    "Platz &amp; Halter #A# und #A#, #B#",
    "</p>",
    "TD-MSG: OHNE ABSATZ",
    "<h1>Kein Absatz</h1>",
    "Text ohne <p>",
    "</p>",
    "TD-MSG: OHNE ENDE",
    "<h1>Ohne Ende</h1>",
    "<p>",
    "letzte Zeile",
    "TITEL AM ENDE",
    "<h1>Zu spät</h1>",
});

TEST(MessageCatalog, EntryRules)
{
    // This key stands in two lines, in the comment at the top and inside the longer [SEK] key
    // further down. The first one wins.
    const core::Entry e = core::findEntry(kFixture, QStringLiteral("ZK-INF: ZUFALLSKÜRZUNG ALLGEMEIN"));
    ASSERT_EQ(e.status, core::Status::Found);
    // The blanks inside the title tags are trimmed.
    EXPECT_EQ(e.title, QStringLiteral("Hinweis"));
    // "</p><p>" is an empty line (one blank), empty lines are dropped, "<br>" goes,
    // a line ending in "</p>" keeps it and does not end the block.
    EXPECT_EQ(e.lines, lines({"Erste Zeile", " ", "Zweite Zeile</p>", "DritteZeile"}));

    // The key may stand inside other text; no entity is decoded.
    const core::Entry sek = core::findEntry(kFixture, QStringLiteral("ZK-INF: ZUFALLSKÜRZUNG ALLGEMEIN [SEK]"));
    // The line after this key has no title. The search passes over it to the next title line, so
    // key and title need not be neighbours.
    ASSERT_EQ(sek.status, core::Status::Found);
    EXPECT_EQ(sek.title, QStringLiteral("Sekunden"));
    // Placeholders come back untouched, since the lookup only reads. Filling them is left to the
    // message function.
    EXPECT_EQ(sek.lines, lines({"Platz &amp; Halter #A# und #A#, #B#"}));

    // Without an end line the text runs to the end of the file.
    const core::Entry open = core::findEntry(kFixture, QStringLiteral("TD-MSG: OHNE ENDE"));
    // Not even another title line ends an open block, which is why the last title shows up here as
    // text.
    ASSERT_EQ(open.status, core::Status::Found);
    EXPECT_EQ(open.lines, lines({"letzte Zeile", "TITEL AM ENDE", "<h1>Zu spät</h1>"}));

    // Neither the "<p>" at the end of a text line nor the one belonging to the following entry is
    // taken as this entry's paragraph.
    EXPECT_EQ(core::findEntry(kFixture, QStringLiteral("TD-MSG: OHNE ABSATZ")).status,
              core::Status::NoParagraph);
    EXPECT_EQ(core::findEntry(kFixture, QStringLiteral("GIBT ES NICHT")).status, core::Status::KeyMissing);
    // Case counts.
    EXPECT_EQ(core::findEntry(kFixture, QStringLiteral("td-msg: ohne ende")).status, core::Status::KeyMissing);
    // A title line with nothing after it counts as a missing key.
    EXPECT_EQ(core::findEntry(kFixture, QStringLiteral("TITEL AM ENDE")).status, core::Status::KeyMissing);
}

// A key matches as part of a line, so "KEY" already hits the line "KEY LANG". Of two keys where
// one begins the other, the shorter one has to stand first in the file to be reachable.
TEST(MessageCatalog, PrefixKeyFindsTheFirstEntry)
{
    const QStringList file = lines({"KEY LANG", "<h1>Lang</h1>", "<p>", "a", "</p>",
                                    "KEY", "<h1>Kurz</h1>", "<p>", "b", "</p>"});
    EXPECT_EQ(core::findEntry(file, QStringLiteral("KEY")).title, QStringLiteral("Lang"));
    EXPECT_EQ(core::findEntry(file, QStringLiteral("KEY LANG")).title, QStringLiteral("Lang"));
}

TEST(MessageCatalog, AtMostFortyLines)
{
    QStringList file = lines({"K", "<h1>T</h1>", "<p>"});
    for (int i = 1; i <= 45; ++i)
        file << QStringLiteral("Zeile %1<br>").arg(i);
    file << QStringLiteral("</p>");
    const core::Entry e = core::findEntry(file, QStringLiteral("K"));
    // An assertion rather than an expectation, because last() must not be called on an empty list.
    ASSERT_EQ(e.lines.size(), 40);
    EXPECT_EQ(e.lines.last(), QStringLiteral("Zeile 40"));
}

TEST(MessageCatalog, SplitsCp1252LinesAtAnyLineEnd)
{
    // One sample of each line end: CR LF, a lone LF and a lone CR. The final CR LF adds no empty
    // line, so four line ends give four lines.
    const QByteArray bytes("a\r\nb\nc\r\xfc\r\n");
    EXPECT_EQ(core::splitLines(bytes), lines({"a", "b", "c", "ü"}));
}

// Every key the program shows is in the shipped catalogue with a title and a text.
TEST(MessageCatalog, ShippedCatalogueHasEveryKey)
{
    // The checks at the end pick keys by position (18, 19, 31 and 32). A key added or removed in
    // the middle shifts them, so those indexes must be adjusted with it.
    const QStringList keys = lines({
        "DF-INF: DF-ALLGEMEIN", "DF-INF: DF-FILTERBLOCK", "KV-MSG: HINWEIS INITIALEN",
        "KV-MSG: HINWEIS NEUE SEVTOOLS", "KV-MSG: HINWEIS NEUINSTALLATION", "KV-MSG: INSTANZ HINWEIS",
        "KV-MSG: KELVORA.INI FEHLT", "KV-MSG: START VERBIETEN", "SP-INF: BUCHMACHER-QUOTEN",
        "SP-INF: HINWEIS SPIELPLAN-EINGABE", "SP-INF: INFO PROZENT", "SP-INF: NEUEINTRAG CLUBNAMEN AUSTAUSCH",
        "SQ-INF: SQ-ALLGEMEIN", "SQ-INF: SQ-FILTERBLOCK", "TD-INF: HINWEIS DRUCKPARAMETER-BERECHNUNG",
        "TD-INF: HINWEIS DRUCKPARAMETER-ZUSATZLOTTERIEN", "TD-INF: SCHEINDRUCK ALLGEMEIN",
        "TD-INF: SCHEINDRUCK PROBEDRUCK", "TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG",
        "TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE", "TD-MSG: SCHEINDRUCK MANUELLER MODUS",
        "TP-CMD: SYSTEM-LADEN", "TP-INF: TIPPPLAN-RANGFOLGE", "TP-MSG: EIGENSYSTEM-TIPPPLAN",
        "TP-MSG: IMPORTTIP-TIPPPLAN", "TP-MSG: NEUZUORDNUNG SPIELPLAN", "TP-MSG: SPIELERGEBNISSE SPEICHERN",
        "WA-MSG: WETTARTDATEI FEHLT", "WQ-INF: ANALYSE-HINWEIS", "WQ-INF: QUOTENFILTER",
        "WQ-INF: WAHRSCHEINLICHKEITSFILTER", "ZK-INF: ZUFALLSKÜRZUNG ALLGEMEIN",
        "ZK-INF: ZUFALLSKÜRZUNG ALLGEMEIN [SEK]",
    });
    // The data folder is a macro holding a string literal, joined to the file name when compiling.
    QFile f(QStringLiteral(KV_DATA_DIR "/INI/DEU-TEXTE.HTM"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains("\n\n")) << "every line ends in CR LF";
    // Equal counts mean that each LF has a CR before it.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    const QStringList file = core::splitLines(bytes);
    QStringList titles;
    for (const QString& key : keys) {
        const core::Entry e = core::findEntry(file, key);
        // The first key without a complete entry ends the test, and the message names it.
        ASSERT_EQ(e.status, core::Status::Found) << key.toStdString();
        EXPECT_FALSE(e.title.isEmpty()) << key.toStdString();
        EXPECT_FALSE(e.lines.isEmpty()) << key.toStdString();
        titles << e.title;
    }
    // Keys that begin another key find their own entry.
    EXPECT_NE(core::findEntry(file, keys.at(32)).lines, core::findEntry(file, keys.at(31)).lines);
    // Differing texts show that the key with "DE" at its end was not answered by the shorter key's
    // entry.
    EXPECT_NE(core::findEntry(file, keys.at(19)).lines, core::findEntry(file, keys.at(18)).lines);
}

// Gives each test its own program folder and box responder. A test announces a box with expect()
// before the call that opens it, then inspects it through last().
class CatalogMessages : public ::testing::Test {
protected:
    // The count outlives a test: the one on missing entries ends with a pair still pending, which
    // would otherwise be applied in the next test's message.
    void SetUp() override { g_YV_iAnzPlatzhalter = 0; }
    void TearDown() override { g_YV_iAnzPlatzhalter = 0; }
    kvtest::TempProgramFolder folder{false};
    kvtest::MessageBoxResponder boxes;

    void writeCatalogue()
    {
        // One entry with a repeated placeholder, a paragraph break and a placeholder in the second
        // paragraph. Its title holds a placeholder as well.
        folder.writeText(QStringLiteral("INI/DEU-TEXTE.HTM"),
                         QString::fromUtf8("<!-- KV-MSG: TEST -->\n<h1>Titel mit #A#</h1>\n<p>\n"
                                           "#A# und #A# sind #B#<br>\n</p><p>\n#C#\n</p>\n"));
    }
};

TEST_F(CatalogMessages, PlaceholdersAreReplacedAndUsedUp)
{
    writeCatalogue();
    // Rows count from 1 up to this number. Column 1 holds the text to look for, column 2 its
    // replacement.
    g_YV_iAnzPlatzhalter = 3;
    g_YV_sPlatzhalter[1][1] = QStringLiteral("#A#");
    g_YV_sPlatzhalter[1][2] = QStringLiteral("eins");
    g_YV_sPlatzhalter[2][1] = QStringLiteral("#B#");
    // The replacement itself contains the third placeholder, which makes the order of the pairs
    // visible in the result.
    g_YV_sPlatzhalter[2][2] = QStringLiteral("zwei #C#");
    g_YV_sPlatzhalter[3][1] = QStringLiteral("#C#");
    g_YV_sPlatzhalter[3][2] = QStringLiteral("drei");
    boxes.expect(QStringLiteral("KV-MSG: TEST"), vbYes);
    EXPECT_EQ(yvMsgBox(QStringLiteral("KV-MSG: TEST"), vbYesNo), vbYes);
    ASSERT_EQ(boxes.count(), 1);
    // Pairs apply in order, so the replacement of pair 2 is filled by pair 3.
    EXPECT_EQ(boxes.last().text, QStringLiteral("eins und eins sind zwei drei\r\n \r\ndrei"));
    // Only the text is filled, the title keeps its placeholder. Two blanks are put in front of it.
    EXPECT_EQ(boxes.last().title, QStringLiteral("  Titel mit #A#"));
    EXPECT_EQ(boxes.last().buttons, vbYesNo);
    // A shown message resets the count, so the pairs do not leak into the next one.
    EXPECT_EQ(g_YV_iAnzPlatzhalter, 0);
}

TEST_F(CatalogMessages, FileFoundWhateverTheCaseOfItsName)
{
    // Folder and file name differ in case from the usual spelling, which matters on file systems
    // that tell them apart. The key also stands bare here, without a comment around it.
    folder.writeText(QStringLiteral("ini/Deu-Texte.htm"),
                     QStringLiteral("KV-MSG: TEST\n<h1>Titel</h1>\n<p>\nText\n</p>\n"));
    boxes.expect(QStringLiteral("KV-MSG: TEST"));
    yvMsgBox(QStringLiteral("KV-MSG: TEST"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Text"));
}

TEST_F(CatalogMessages, CallerTitleReplacesCatalogueTitle)
{
    writeCatalogue();
    boxes.expect(QStringLiteral("KV-MSG: TEST"));
    yvMsgBox(QStringLiteral("KV-MSG: TEST"), vbOKOnly, QStringLiteral("Eigener Titel"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("  Eigener Titel"));
}

TEST_F(CatalogMessages, BoxWithoutTitleCarriesTheProgramName)
{
    // A null title and one of blanks only both count as no title.
    for (const QString& title : {QString(), QStringLiteral("   ")}) {
        boxes.expect(QStringLiteral("Es gibt nix zu tun"));
        yvMsgBoxText(QStringLiteral("Es gibt nix zu tun"), vbOKOnly, title);
        EXPECT_EQ(boxes.last().title, QStringLiteral("  KelvoraIII"));
    }
    // The entry is found but its title is empty, so the program name steps in here too.
    folder.writeText(QStringLiteral("INI/DEU-TEXTE.HTM"), QStringLiteral("KV-MSG: LEER\n<h1></h1>\n<p>\nText\n</p>\n"));
    boxes.expect(QStringLiteral("KV-MSG: LEER"));
    yvMsgBox(QStringLiteral("KV-MSG: LEER"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("  KelvoraIII"));
}

// The steps build on each other: no file at first, then a file without the key, then an entry
// without a paragraph, and last an empty key. Each call returns 0 instead of a button.
TEST_F(CatalogMessages, MissingFileKeyAndParagraph)
{
    // Only the count is set, because the test just watches whether it survives.
    g_YV_iAnzPlatzhalter = 1;
    boxes.expect(QStringLiteral("Installation ist unvollständig - 'DEU-TEXTE.HTM' fehlt!"));
    EXPECT_EQ(yvMsgBox(QStringLiteral("KV-MSG: TEST")), 0);
    EXPECT_EQ(boxes.last().text.split(QStringLiteral("\r\n")).size(), 5);
    // The folder named is the real one, as this system writes it.
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Es fehlt die Datei: 'DEU-TEXTE.HTM' im Ordner '") +
                                             QDir::toNativeSeparators(folder.path()) + QStringLiteral("/INI'.")))
        << boxes.last().text.toStdString();

    writeCatalogue();
    boxes.expect(QStringLiteral("Text fehlt in der DEU-TEXTE.HTM"));
    EXPECT_EQ(yvMsgBox(QStringLiteral("KV-MSG: FEHLT")), 0);
    EXPECT_TRUE(boxes.last().text.startsWith(
        QStringLiteral("Der Begriff für sPrompt: KV-MSG: FEHLT ist nicht in der DEU-TEXTE.HTM\r\n")));

    // Overwrites the catalogue, so the key now exists but has no "<p>" line.
    folder.writeText(QStringLiteral("INI/DEU-TEXTE.HTM"), QStringLiteral("KV-MSG: TEST\n<h1>T</h1>\nText\n</p>\n"));
    EXPECT_EQ(yvMsgBox(QStringLiteral("KV-MSG: TEST")), 0);   // silently

    boxes.expect(QStringLiteral("Programmfehler: Es ist kein sPrompt angegeben"));
    EXPECT_EQ(yvMsgBox(QString()), 0);
    // Four calls failed but only three boxes came up, as the missing paragraph shows none.
    EXPECT_EQ(boxes.count(), 3);
    // Nothing was shown from the catalogue, so the pair is still pending.
    EXPECT_EQ(g_YV_iAnzPlatzhalter, 1);
}

} // namespace
