/*
 * Reads and writes the application clipboard's text through Qt; without a clipboard object,
 * reading gives an empty text and writing does nothing.
 */
#include "platform/clipboard.h"

#include "platform/file_io.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

QString clipboardText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? normalizedToCrLf(clipboard->text()) : QString();
}

void setClipboardText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace platform
