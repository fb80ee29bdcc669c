#include "platform/number_symbols.h"

#include <QLocale>

#include <optional>

namespace platform {

namespace {

std::optional<NumberSymbols> systemOverride;
std::optional<NumberSymbols> process;
bool switchFails = false;

} // namespace

NumberSymbols systemNumberSymbols()
{
    if (systemOverride)
        return *systemOverride;
    const QLocale locale = QLocale::system();
    NumberSymbols symbols{locale.decimalPoint(), locale.groupSeparator()};
    if (locale.numberOptions() & QLocale::OmitGroupSeparator)
        symbols.thousands.clear();
    return symbols;
}

NumberSymbols processNumberSymbols()
{
    return process ? *process : systemNumberSymbols();
}

bool setProcessNumberSymbols(const QString& decimal, const QString& thousands)
{
    if (switchFails)
        return false;
    process = NumberSymbols{decimal, thousands};
    return true;
}

void setSystemNumberSymbolsForTest(const NumberSymbols& symbols)
{
    if (symbols.decimal.isEmpty())
        systemOverride.reset();
    else
        systemOverride = symbols;
    process.reset();
}

void setNumberSymbolSwitchFailsForTest(bool fails)
{
    switchFails = fails;
}

} // namespace platform
