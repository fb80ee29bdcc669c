// The warning about a renaming note that the program did not write.
#include "core/foreign_notes.h"
#include "support/ui_helpers.h"
#include "widgets/message_box_window.h"

#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

// The warning's box fits the screen at the width of a readable letter: its paragraphs come in
// lines of their own, not as one line as wide as the screen; every line shows whole.
TEST(ForeignNotes, WarningFitsTheScreenAtAReadableWidth)
{
    widgets::MessageRequest r;
    r.text = core::foreignNoteMessage(QStringLiteral("/home/benutzer/Dropbox/KV3-TG/_Marvento/KV3-TG-Verwaltung/2026-Q4/.~kvset.~kv4f2a9c.set"));
    r.title = QStringLiteral("Fremde Datei im Ordner");
    r.buttons = vbOKOnly | vbExclamation;
    widgets::MessageBoxWindow box(r);
    kvtest::showWindow(&box);
    EXPECT_LE(box.width(), 760);
    EXPECT_LE(box.height(), box.screen()->availableGeometry().height());
    const auto* text = kvtest::control<QLabel>(&box, QStringLiteral("lblText"));
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
    EXPECT_TRUE(text->text().contains(QStringLiteral(".~kvset.~kv4f2a9c.set")));
}
