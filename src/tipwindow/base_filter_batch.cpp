#include "tipwindow/base_filter_batch.h"

#include "core/ini_access.h"

namespace tipwindow {

namespace {
std::function<void()> g_baseFilterWindowOpener;
}

void setBaseFilterWindowOpener(std::function<void()> opener)
{
    g_baseFilterWindowOpener = std::move(opener);
}

void openBaseFilterWindow()
{
    if (g_baseFilterWindowOpener)
        g_baseFilterWindowOpener();
}

QStringList baseFilterLines(const QString& sIni)
{
    QStringList lines;
    if (sIni.isEmpty())
        return lines;
    for (int i = 1; i <= 999; ++i) {
        const QString s = INI_FUNC_sGetString(QStringLiteral("BASIS"), QStringLiteral("#%1").arg(i, 3, 10, QLatin1Char('0')), QString(), sIni);
        if (s.isEmpty())
            break;
        lines << s;
    }
    return lines;
}

} // namespace tipwindow
