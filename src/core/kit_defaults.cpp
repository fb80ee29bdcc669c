#include "core/kit_defaults.h"

#include "core/control_hints.h"
#include "core/numbers.h"
#include "widgets/control_tags.h"
#include "widgets/text_box.h"

namespace core {

void installKitDefaults()
{
    widgets::TextBoxDefaults d;
    d.focusColor = QColor(255, 255, 0);
    d.autoSelectClick = true;
    d.dateFormat = QStringLiteral("dd.mm.yyyy");
    d.format = [](double v, const QString& pattern) { return pattern.isEmpty() ? Str(v) : Format(v, pattern); };
    d.parse = [](const QString& text) { return parseInForce(text); };
    widgets::TextBox::setDefaults(d);
    widgets::setHintHandler(&showHint);
}

} // namespace core
