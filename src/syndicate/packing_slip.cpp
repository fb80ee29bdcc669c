#include "syndicate/packing_slip.h"

#include "core/message_box.h"
#include "platform/print_target.h"
#include "syndicate/member_account.h"
#include "syndicate/round_mails.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"

#include <cmath>

namespace syndicate {

namespace {

constexpr qint64 kSlipCents = 635;

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

QString euros(qint64 cents) { return centsGerman(cents, false); }

bool currentDraw(const QStringList& row) { return row.value(0) == g_TG_sAktJahr && row.value(1) == g_TG_sAktWoche; }

} // namespace

SlipBundles bundlesOfRows(const QString& rowCount)
{
    SlipBundles b;
    // a started slip is a slip: no row of the tip may be left off
    b.slips = int(std::ceil(leadingDecimal(rowCount) / 12.0));
    b.count = (b.slips + 49) / 50;
    if (b.slips < 1 || b.slips > 500)
        return b;
    for (int k = 1; k <= b.count; ++k)
        b.sizes[k] = k < b.count ? 50 : b.slips - 50 * (b.count - 1);
    return b;
}

PrintedPage packingList(const std::vector<QStringList>& rows)
{
    PrintedPage page{{}, {}, {blanks(15) + g_TG_sLeiterAnschrift, 13, false, true}, {}};
    page.push_back({blanks(6) + QStringLiteral("      Abgabe der Toto-TG-Tipps über die Lotto-"), 16, true});
    page.push_back({blanks(6) + g_TG_sAnnahmestelle, 16, true});
    page.push_back({blanks(6) + QStringLiteral("            VA ") + g_TG_sAktWoche + QLatin1Char('/') + g_TG_sAktJahr
                        + QStringLiteral(" - ") + g_TG_sAktAbgabeDatum,
                    16, true});
    page.push_back({QString(), 16, true});
    page.push_back({QString(), 13, true});
    qint64 total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QStringList& r = rows[i];
        if (!currentDraw(r))
            continue;
        const SlipBundles b = bundlesOfRows(r.value(4));
        for (int k = 1; k <= 10; ++k) {
            if (b.sizes[k] <= 0)
                continue;
            total += b.sizes[k] * kSlipCents;
            page.push_back({blanks(4) + QStringLiteral("TG ") + leftIn(r.value(2), 4) + QLatin1Char('/') + QString::number(k)
                                + QStringLiteral("  (Teil %1 von %2)").arg(k).arg(b.count) + blanks(3)
                                + QString::number(b.sizes[k]) + QStringLiteral(" Scheine x 6,35 Euro = ")
                                + rightIn(euros(b.sizes[k] * kSlipCents), 8) + QStringLiteral(" Euro"),
                            13, true});
        }
        if (i + 1 < rows.size())
            page.push_back({QString(), 13, true});
    }
    page.push_back({blanks(57) + QStringLiteral("-------------"), 13, true});
    page.push_back({blanks(57) + rightIn(centsGerman(total), 8) + QStringLiteral(" Euro"), 13, true});
    page.push_back({blanks(57) + QStringLiteral("============="), 13, true});
    return page;
}

std::vector<PrintedPage> coverSheets(const QStringList& row)
{
    std::vector<PrintedPage> pages;
    const SlipBundles b = bundlesOfRows(row.value(4));
    for (int k = 1; k <= 10; ++k) {
        if (b.sizes[k] <= 0)
            continue;
        PrintedPage p(6, PrintedLine{});
        p.push_back({blanks(10) + QStringLiteral("TG ") + row.value(2), 36, true});
        p.push_back({QString(), 16});
        p.push_back({QString(), 16});
        p.push_back({blanks(21) + row.value(0) + QLatin1Char('-') + row.value(1) + QLatin1Char('-') + row.value(2) + QLatin1Char('-')
                         + row.value(3) + row.value(4),
                     16});
        p.push_back({QString(), 16});
        p.push_back({blanks(22) + QStringLiteral("  (Teil %1 von %2)").arg(k).arg(b.count), 16});
        p.push_back({QString(), 16});
        p.push_back({blanks(5) + QStringLiteral("               Tippscheine Nr. %1 - %2").arg(50 * (k - 1) + 1).arg(50 * (k - 1) + b.sizes[k]),
                     16});
        p.push_back({QString(), 16});
        p.push_back({blanks(12) + QString::number(b.sizes[k]) + QStringLiteral(" Scheine x 6,35 Euro = ")
                         + euros(b.sizes[k] * kSlipCents) + QStringLiteral(" Euro"),
                     16});
        pages.push_back(p);
    }
    return pages;
}

void printPackingSlip(const std::vector<QStringList>& rows)
{
    auto print = [](const QString& name, const std::vector<PrintedPage>& pages) {
        if (pages.empty())
            return;
        auto target = platform::openPrinter(name);
        if (!target)
            return;
        target->setUnit(platform::PrintUnit::Twips);
        target->setOrigin(900, 600);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                target->newPage();
            double y = 0;
            for (const PrintedLine& l : pages[i]) {
                target->setFont({QStringLiteral("Courier New"), l.points, l.bold, false, l.underline});
                target->drawText(0, y, l.text);
                y += target->textHeight();
            }
        }
        if (!target->endDoc())
            yvMsgBoxText(QStringLiteral("Der Packzettel konnte nicht gedruckt werden."), vbOKOnly | vbExclamation,
                         QStringLiteral("Packzettel drucken"));
    };
    // The list twice and the cover sheets as one document, so that a PDF file holds them all.
    const PrintedPage list = packingList(rows);
    std::vector<PrintedPage> pages{list, list};
    for (const QStringList& r : rows)
        if (currentDraw(r))
            for (const PrintedPage& sheet : coverSheets(r))
                pages.push_back(sheet);
    print(QStringLiteral("Packzettel"), pages);
}

} // namespace syndicate
