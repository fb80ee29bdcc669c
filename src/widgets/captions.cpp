#include "widgets/captions.h"

#include <QRegularExpression>

namespace widgets {

QString oneLineCaption(const QString& caption)
{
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

} // namespace widgets
