/*
 * Checks the two printer functions against a platform whose installed printers, current printer
 * and print dialog answers are set by the test itself, with the stored printer names in an INI
 * file inside a temporary program folder. One test runs a table of stored names through
 * DRUCKEN_FUNC_iDruckerWählen and looks at the result, the message box and the printer that is
 * current afterwards. The other answers the print dialog from a responder and follows one INI
 * entry from call to call, so its steps depend on their order.
 */
#include "core/printer_choice.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "platform/print_target.h"
#include "platform/program_folder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

namespace {

class PrinterChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The INI file starts empty, so neither printer is named until a test writes the entries.
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), QString());
        g_MAIN_sProgrammIni = platform::programFolder() + QStringLiteral("\\INI\\KelvoraIII.INI");
        platform::setInstalledPrintersForTest({QStringLiteral("Laser"), QStringLiteral("Tintenstrahl")});
        platform::setCurrentPrinter({QStringLiteral("Tintenstrahl")});
    }
    // Writes both entries on every call, so a case does not inherit a name from the case before
    // it; an empty text leaves that printer unnamed.
    void names(const QString& slip, const QString& list)
    {
        INI_SetString(QStringLiteral("DRUCKEN"), QStringLiteral("Drucker Tippscheine"), slip, g_MAIN_sProgrammIni);
        INI_SetString(QStringLiteral("DRUCKEN"), QStringLiteral("Drucker Tipplisten"), list, g_MAIN_sProgrammIni);
    }
    kvtest::TempProgramFolder folder{false};
};

TEST_F(PrinterChoice, BothPrintersMustBeNamedAndOnlyAnExactNameIsMadeCurrent)
{
    struct Case {
        const char* slip;
        const char* list;
        // 0 makes the list printer current, 1 the slip printer, and 2 leaves the current printer
        // alone.
        int kind;
        // 1 as soon as both names are present, even when the wanted printer is not found; 0 when
        // either is missing, including the one this kind does not need.
        int result;
        const char* box;     // title of the message, empty: none
        const char* current; // current printer afterwards
    } cases[] = {
        {"", "Laser", 0, 0, "Fehlender Spielscheindrucker", "Tintenstrahl"},
        {"Laser", "", 1, 0, "Fehlender Listendrucker", "Tintenstrahl"},
        {"Laser", "Tintenstrahl", 1, 1, "", "Laser"},
        {"Tintenstrahl", "Laser", 0, 1, "", "Laser"},
        {"Tintenstrahl", "laser", 0, 1, "", "Tintenstrahl"}, // other case: not found, stays
        {"Laser", "Laser", 2, 1, "", "Tintenstrahl"},         // check only
        {"Laser", "PDF-Datei", 0, 1, "", "PDF-Datei"},        // the program's PDF entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slip) + "/" + c.list + "/" + std::to_string(c.kind));
        // A successful case leaves another printer current, so each one has to start from the same
        // printer again.
        platform::setCurrentPrinter({QStringLiteral("Tintenstrahl")});
        names(QString::fromUtf8(c.slip), QString::fromUtf8(c.list));
        kvtest::MessageBoxResponder boxes;
        if (*c.box)
            boxes.expect(QString::fromUtf8(c.box));
        EXPECT_EQ(DRUCKEN_FUNC_iDruckerWählen(c.kind), c.result);
        EXPECT_EQ(platform::currentPrinter().deviceName, QString::fromUtf8(c.current));
        if (*c.box) {
            // It names the menu the printers are really chosen in.
            EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Menü \"Wettart\" unter \"Generelle Einstellungen\""))) << boxes.last().text.toStdString();
        }
    }
}

TEST_F(PrinterChoice, DialogAnswersGiveThePageRangeAndStoreANewPrinterOnlyUnderAKey)
{
    platform::PrintDialogAnswer answer;
    platform::PrintDialogRequest asked;
    // Both variables are captured by reference: changing the answer later affects the next dialog
    // without a new responder, and the last request can be inspected after the call.
    platform::setPrintDialogResponder([&](const platform::PrintDialogRequest& r) {
        asked = r;
        return answer;
    });
    // Reads the entry afresh with an empty default, so an empty text means that nothing was
    // stored.
    const auto stored = [] {
        return INI_FUNC_sGetString(QStringLiteral("DRUCKEN"), QStringLiteral("Drucker Tipplisten"), QString(), g_MAIN_sProgrammIni);
    };

    answer.status = platform::PrintDialogAnswer::Cancelled;
    EXPECT_EQ(DRUCKEN_FUNC_sDruckerAuswählen(nullptr, 1, QStringLiteral("Drucker Tipplisten")), QStringLiteral("ABBRUCH"));
    EXPECT_EQ(asked.printer, QStringLiteral("Tintenstrahl")) << "preset with the current printer";
    EXPECT_EQ(asked.maxPage, 1);
    EXPECT_EQ(platform::currentPrinter().deviceName, QStringLiteral("Tintenstrahl"));

    // The printer already current: nothing is written even with a key.
    answer.status = platform::PrintDialogAnswer::Chosen;
    answer.printer.deviceName = QStringLiteral("TINTENSTRAHL");
    // The result is the first and last page joined by a comma, here for a document of one page.
    EXPECT_EQ(DRUCKEN_FUNC_sDruckerAuswählen(nullptr, 1, QStringLiteral("Drucker Tipplisten")), QStringLiteral("1,1"));
    EXPECT_TRUE(stored().isEmpty());

    // Another printer, found without regard to case, stored in upper case.
    answer.printer.deviceName = QStringLiteral("laser");
    answer.printer.copies = 2;
    EXPECT_EQ(DRUCKEN_FUNC_sDruckerAuswählen(nullptr, 1, QStringLiteral("Drucker Tipplisten")), QStringLiteral("1,1"));
    // The name typed as "laser" is resolved to the installed spelling, and the number of copies is
    // taken over with it.
    EXPECT_EQ(platform::currentPrinter().deviceName, QStringLiteral("Laser"));
    EXPECT_EQ(platform::currentPrinter().copies, 2);
    EXPECT_EQ(stored(), QStringLiteral("LASER"));

    // Without a key the choice is not stored.
    answer.printer.deviceName = QStringLiteral("Tintenstrahl");
    EXPECT_EQ(DRUCKEN_FUNC_sDruckerAuswählen(nullptr, 1, QString()), QStringLiteral("1,1"));
    EXPECT_EQ(platform::currentPrinter().deviceName, QStringLiteral("Tintenstrahl"));
    // Still the entry from the step before, which shows that a call without a key neither
    // overwrites nor clears it.
    EXPECT_EQ(stored(), QStringLiteral("LASER"));
}

} // namespace
