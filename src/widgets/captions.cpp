/*
 * Fits texts to the room they are shown in: one function joins captions written with a break in
 * them, the other adds invisible break chances to words too wide for a label.
 */
#include "widgets/captions.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>

namespace widgets {

QString oneLineCaption(const QString& caption)
{
    // The optional & on either side of the blank is captured and put back, so "Rang-& kürzung"
    // becomes "Rang&kürzung" and keeps its shortcut.
    static const QRegularExpression lowerAfterHyphen(QStringLiteral("(\\w)-(&?) (&?)(\\p{Ll})"));
    static const QRegularExpression upperAfterHyphen(QStringLiteral("(\\w\\.?)-(&?) (&?)(\\p{Lu})"));
    static const QRegularExpression afterAbbreviation(QStringLiteral("(\\w\\.)-(&?) (&?)(\\p{Ll})"));
    static const QRegularExpression shortcutBeforeBlank(QStringLiteral("(\\w)& (\\p{Ll})"));
    QString text = caption;
    text.replace(lowerAfterHyphen, QStringLiteral("\\1\\2\\3\\4"));
    text.replace(upperAfterHyphen, QStringLiteral("\\1-\\2\\3\\4"));
    text.replace(afterAbbreviation, QStringLiteral("\\1-\\2\\3\\4"));
    text.replace(shortcutBeforeBlank, QStringLiteral("\\1&\\2"));
    return text;
}

QString breakableText(const QString& text, const QFontMetrics& fm, int width)
{
    static const QString kSeparators = QStringLiteral("\\/_-.;,:");
    // The zero-width space lets a line break without showing; the result is therefore for display
    // and no longer equals the input.
    const QChar kBreak(0x200B);
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        QStringList words = line.split(u' ');
        for (QString& word : words) {
            if (fm.horizontalAdvance(word) <= width)
                continue;
            QString broken;
            int run = 0;
            for (const QChar c : word) {
                broken += c;
                ++run;
                // A separator restarts the count: 30 letters in a row get one break, after the
                // 24th.
                if (kSeparators.contains(c) || run >= 24) {
                    broken += kBreak;
                    run = 0;
                }
            }
            word = broken;
        }
        line = words.join(u' ');
    }
    return lines.join(u'\n');
}

} // namespace widgets
