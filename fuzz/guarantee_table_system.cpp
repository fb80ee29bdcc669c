// The guarantee table on a chosen system: its settings file and guarantee file on any bytes
// (split at 0x1E). The ways come from the settings file whatever they hold; the window's texts
// and rows are made without ending the program, and a view's cumulative counts stay in its total.
#include "fuzz_target.h"

#include "core/core_state.h"
#include "core/display_helpers.h"
#include "systems/guarantee_sheet.h"
#include "systems/guarantee_table_view.h"

KV_FUZZ_TARGET(guarantee_table_system)
{
    if (size < 1)
        return 0;
    kvfuzz::useBetType(13);
    const QString own = kvfuzz::folder() + QStringLiteral("/EigenSysteme/");
    coreState.g_SYSTEM_sEigenOrdner = own;
    const QList<QByteArray> parts = kvfuzz::bytesOf(data + 1, size - 1).split('\x1e');
    const QString system = kvfuzz::putFile(QStringLiteral("EigenSysteme/FUZZ.SYSTEM"), QByteArray(24, '\0'));
    kvfuzz::putFile(QStringLiteral("EigenSysteme/FUZZ.INI"), parts.value(0));
    kvfuzz::putFile(QStringLiteral("EigenSysteme/FUZZ.GAR"), parts.value(1));

    const systems::SheetRequest request = systems::sheetRequestForFile(system);
    const int view = 1 + data[0] % systems::kViews;
    const systems::SheetView v = systems::loadSheetView(request, view);
    systems::sheetCaption(request, v.rows, view);
    systems::sheetFooter(v.rankTexts, 1 + data[0] / 8 % 7, request.ways);
    const int options = systems::summaryRankOptions(request.ways, 7, int(v.table.cases.size()), request.kind);
    kvfuzz::check(options >= 0 && options <= 7, "at most seven summary options");
    systems::guaranteedRank(v.rankTexts);
    ANZEIGE_FUNC_sSystemText(request.twoWays, request.threeWays, v.rows, 0, false);
    if (!v.found)
        return 0;
    for (int g = 1; g < int(v.table.cumulative.size()); ++g)
        kvfuzz::check(v.table.cumulative[std::size_t(g)] >= 0 && v.table.cumulative[std::size_t(g)] <= v.table.total,
                      "cumulative within the total");
    systems::TableOptions o;
    o.view = view;
    o.summary = data[0] / 4 % 9;
    o.shownRanks = 1 + data[0] / 36 % 7;
    o.ranges = (data[0] & 2) != 0;
    systems::buildTableRows(v.table, o);
    return 0;
}
