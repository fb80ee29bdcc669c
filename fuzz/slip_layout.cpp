// Slip layouts and their print settings from any user INI or bet-type file: a layout the check
// passes is computed and printed in bounded time with every cross at a finite place, and a
// standard layout the check refuses never becomes a user layout.
#include "fuzz_target.h"

#include "platform/print_target.h"
#include "platform/profile_file.h"
#include "printing/slip_deck.h"
#include "printing/slip_layout.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace printing;

namespace {

constexpr int kGames = 13;

int correction(int value) { return std::clamp(value, -kLargestSlip, kLargestSlip); }

// Computes and prints a sound layout: on the layout window's terms, and as a print with
// fine-tuning taken from the stored settings (within the inputs' bounds).
void printSound(const StoredSlipLayout& stored)
{
    const SlipPrintSettings& st = stored.settings;
    const SlipCorrections k{correction(st.iMaxDruckTippsJeSchein), correction(st.sIntervallSekunden.toInt()),
                            correction(st.sIntervallScheine.toInt()), correction(st.sKreuzleGroesse.toInt())};
    computeSlipPositions(stored.layout, stored.positions, {}, PositionUse::Layout, true);
    SlipJob job;
    job.layout = stored.layout;
    job.positions = stored.positions;
    job.corrections = k;
    job.superGameGap = st.iSchrittweiteIndex % 2 == 0;
    job.feed = SlipFeed{st.sScheindrucker, st.logEinzugWaagerecht, st.logEinzugMitte, st.iDruckSpiegeln == 1, crossPoints(st.sKreuzleGroesse)};
    job.lotteries = st.logZusatzJa;
    job.number = SlipNumberLine{slipNumberText(st.sScheinNrText, 999), st.iScheinNrRot != 0};
    // The Austrian spread with game numbers of any text.
    spreadGamesByNumber(job.positions, stored.layout.nStreckeSpiele, kGames, st.sScheinNrText.split(QLatin1Char(';')));
    auto record = std::make_shared<platform::PrintRecord>();
    platform::RecordingPrintTarget target(record);
    const int fields = stored.layout.nAnzTippfelder > 0 ? stored.layout.nAnzTippfelder : 12;
    if (!drawSlipPage(target, job, testSheet(kGames, fields)).drawn)
        return;
    std::size_t texts = 0;
    for (const auto& item : record->items) {
        if (item.kind != platform::PrintItem::Text)
            continue;
        ++texts;
        kvfuzz::check(std::isfinite(item.x) && std::isfinite(item.y), "a cross at no place");
    }
    kvfuzz::check(texts <= std::size_t(kGames * kMaxTipFields * 3 + kSlipBoxes), "more crosses than boxes");
}

} // namespace

KV_FUZZ_TARGET(slip_layout)
{
    kvfuzz::useBetType(kGames);
    const QByteArray bytes = kvfuzz::bytesOf(data, size);
    // The input as a user's layouts (Bavaria, layout 1) ...
    const QString userIni = kvfuzz::putFile(QStringLiteral("INI/USER-DE13.INI"), bytes);
    const StoredSlipLayout stored = readSlipLayout(QStringLiteral("DE"), 2, 1, userIni, kGames);
    if (damagedSlipLayout(stored, kGames).isEmpty())
        printSound(stored);

    // ... and as the bet type's standards: what is copied reads back sound.
    const QString betType = kvfuzz::putFile(QStringLiteral("INI/WETTART-DE13.INI"), bytes);
    const QString fresh = kvfuzz::putFile(QStringLiteral("INI/USER-NEU.INI"), QByteArray());
    const std::vector<int> created = createMissingSlipLayouts(QStringLiteral("DE"), true, betType, fresh, kGames);
    for (const int state : created) {
        const StoredSlipLayout copy = readSlipLayout(QStringLiteral("DE"), state, 1, fresh, kGames);
        kvfuzz::check(damagedSlipLayout(copy, kGames).isEmpty(), "a damaged standard became a user layout");
    }
    platform::profileClearCache();
    return 0;
}
