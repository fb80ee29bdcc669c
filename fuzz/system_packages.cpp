// A system package's installation on any archive: the first byte chooses the menu item (kind,
// range and ranks), the rest is the ZIP archive in the kind's folder. The question is answered
// Yes. Nothing outside the kind's folder changes, and a refused archive installs nothing.
#include "fuzz_target.h"

#include "core/core_state.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "systems/system_packages.h"

#include <QDir>

KV_FUZZ_TARGET(system_packages)
{
    if (size < 1)
        return 0;
    kvfuzz::useBetType(13);
    const QString base = kvfuzz::folder();
    QDir(base + QStringLiteral("/PAKET")).removeRecursively();
    coreState.g_SYSTEM_sStandardOrdner = base + QStringLiteral("/PAKET/StandardSysteme/");
    coreState.g_SYSTEM_sProfiOrdner = base + QStringLiteral("/PAKET/ProfiSysteme/");
    coreState.g_SYSTEM_sEigenOrdner = base + QStringLiteral("/PAKET/EigenSysteme/");
    kvfuzz::putFile(QStringLiteral("INI/KelvoraIII.INI"), "[SYSTEMPAKETE]\r\nKennwort 7 R\xE4nge=geheim\r\n");
    static const int items[] = {3, 4, 6, 7, 9, 10, 12};
    const systems::PackageItem* p = systems::packageItem(items[data[0] % 7]);
    const QString kind = QString::fromLatin1(p->kind), range = QString::fromLatin1(p->range);
    const QString folder = systems::packageFolder(kind);
    const QString archive = systems::packageArchive(kind, range, p->ranks);
    kvfuzz::putFile(archive.mid(base.size() + 1), kvfuzz::bytesOf(data + 1, size - 1));
    const auto outside = [&] {
        auto all = kvfuzz::filesBelow(base);
        std::erase_if(all, [&](const auto& e) { return (base + u'/' + e.first).startsWith(folder); });
        return all;
    };
    const auto before = outside();

    int questions = 0;
    core::setPresenter([&](const widgets::MessageRequest&) {
        ++questions;
        return widgets::MessageAnswer{vbYes, 0};
    });
    const std::optional<int> files = systems::SYSTEM_ZIP_Archiv_Entpacken(kind, range, p->ranks);
    core::setPresenter([](const widgets::MessageRequest&) { return widgets::MessageAnswer{}; });

    kvfuzz::check(outside() == before, "nothing outside the kind's folder changes");
    kvfuzz::check(questions >= 2, "asked, then told the outcome");
    if (!files) {
        const auto left = kvfuzz::filesBelow(folder);
        kvfuzz::check(left.size() == 1, "a refused archive installs nothing");
    } else {
        kvfuzz::check(*files >= 0 && int(kvfuzz::filesBelow(folder).size()) <= *files + 1, "only the files it counts");
    }
    return 0;
}
