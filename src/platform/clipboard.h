#pragma once
// The clipboard (text only).
#include <QString>

namespace platform {

// The clipboard's text with every line end turned into CR LF; empty when it holds no text.
QString clipboardText();

void setClipboardText(const QString& text);

} // namespace platform
