#pragma once
// The print runs of the slip-printing window: single print with its questions, the serial
// print with its pauses and stops, and the test print. They read the window's state through
// the roles it hands over and show slips through its callbacks; they never see the window.
#include "printing/slip_deck.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
namespace platform {
class PrintTarget;
}

namespace printing {

// The lines of a message, joined as the message box shows them.
QString messageText(QStringList lines);

class SlipTipPanel;
class SlipPreviewPanel;
class SlipPrintPanel;
class SlipLotteryPanel;
class SlipLayoutPanel;
class SlipPrinterPanel;
class SlipFineTuningPanel;

// What a print run uses of the slip window: its panels, the state it reads, and how a slip is shown.
struct SlipPrintRoles {
    QWidget* owner = nullptr; // of the file dialog of a PDF run
    SlipTipPanel* tip = nullptr;
    SlipPreviewPanel* preview = nullptr;
    SlipPrintPanel* print = nullptr;
    SlipLotteryPanel* lotteries = nullptr;
    SlipLayoutPanel* layout = nullptr;
    SlipPrinterPanel* printer = nullptr;
    SlipFineTuningPanel* fineTuning = nullptr;
    QString pdfPrinter; // the printer entry that writes a PDF file
    std::function<const StoredSlipLayout&()> stored;
    std::function<SlipSplit()> split;
    std::function<QString()> tipPath;
    std::function<int()> layoutNr;
    std::function<bool()> manual;
    // Makes a slip the current one and shows it.
    std::function<void(int slip)> showSlip;
    // Shows the current slip from the tip's rows again.
    std::function<void()> showCurrentSlip;
};

class SlipPrintRun {
public:
    explicit SlipPrintRun(SlipPrintRoles roles);

    void singlePrint();
    void serialPrint();
    void testPrint();
    // Asks a serial print to stop after the slip it prints.
    void requestStop() { stop_ = true; }
    bool running() const { return running_; }

private:
    // The print target of a document; a PDF run asks for its file once, proposing the tip's
    // name, and with `slip` given the slip's number after it.
    std::unique_ptr<platform::PrintTarget> openTarget(const QString& document, int slip = 0);
    SlipJob slipJob(int slip) const;
    // `tell`: a count or distance of 0 in the layout is told (the slip is printed all the same).
    bool printPage(platform::PrintTarget& target, int slip, const SlipSheet& sheet, bool tell = true);
    bool printOne(int slip);
    void writeRowsPerSlip();
    void enablePanels(bool on);

    SlipPrintRoles r_;
    bool stop_ = false;
    bool running_ = false; // a serial print is under way
};

} // namespace printing
