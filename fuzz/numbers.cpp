// The number module on any text: reading, and formatting with any pattern.
#include "fuzz_target.h"

#include "core/numbers.h"

#include <cmath>

KV_FUZZ_TARGET(numbers)
{
    if (size > 256)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double v = core::Val(text);
    core::parseNumber(text, u",", u".");
    core::parseNumber(text, u".", u"'");
    if (const std::optional<double> w = core::parseInForce(text); w && std::isfinite(*w)) {
        // The plain text of a number reads back to it within its 15 digits.
        const std::optional<double> back = core::parseInForce(core::Str(*w));
        kvfuzz::check(back && std::abs(*back - *w) <= std::abs(*w) * 1e-14, "Str reads back");
    }
    core::Format(v, text);
    core::Format(-1234.5678, text);
    core::Format(0.0, text);
    core::CIntChecked(v);
    core::CLngChecked(v);
    return 0;
}
