#include "support/destructive_defaults.h"

#include "widgets/message_box_types.h"

#include <QRegularExpression>

namespace kvtest {

namespace {

const QRegularExpression& destroyingWords()
{
    static const QRegularExpression words(
        QStringLiteral("lösch|überschreib|überschrieben|entleer|leeren\\b|geleert|verwerf|verworfen|verloren|zurücksetz|zurückgesetzt"),
        QRegularExpression::CaseInsensitiveOption);
    return words;
}

// "NEIN = überschreiben", "bei [NEIN] wird das Tor-Ergebnis gelöscht": the No answer destroys.
bool noDestroys(const QString& text)
{
    static const QRegularExpression no(QStringLiteral("\\[?nein\\]?\\s*(=|:|wird|werden)[^\\n]*(lösch|überschreib)"),
                                       QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression yes(QStringLiteral("\\[?ja\\]?\\s*(=|:)[^\\n]*(lösch|überschreib)"),
                                        QRegularExpression::CaseInsensitiveOption);
    return text.contains(no) && !text.contains(yes);
}

// The sentence that asks: from the end of the sentence before the last question mark to the
// end of its line (a question may run over two lines). The explanations around it may speak of deleting what
// the question does not touch.
QString askingSentence(const QString& text)
{
    const QString t = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const qsizetype mark = t.lastIndexOf(u'?');
    if (mark < 0) // no question mark: the last line asks
        return t.trimmed().section(u'\n', -1);
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?:]\\s|\\n\\s*\\n"));
    qsizetype begin = 0;
    for (auto it = sentenceEnd.globalMatch(t.left(mark)); it.hasNext();)
        begin = it.next().capturedEnd();
    const qsizetype lineEnd = t.indexOf(u'\n', mark); // with what its line adds: "(NEIN = überschreiben)"
    return t.mid(begin, (lineEnd < 0 ? t.size() : lineEnd) - begin);
}

} // namespace

QString destructiveDefault(const QString& text, const QString& title, int buttons, int defaultButton)
{
    const int kind = buttons & 0xF;
    if (kind != vbYesNo && kind != vbYesNoCancel && kind != vbOKCancel)
        return {};
    if (!askingSentence(text).contains(destroyingWords()))
        return {};
    // The tip's own text file of its played rows is written anew by default: appended, a
    // second save would list its rows twice. It holds nothing but what the tip gives again.
    if (title.trimmed() == QLatin1String("Diese TXT-Datei besteht bereits"))
        return {};
    if (noDestroys(text))
        return defaultButton == vbNo ? QStringLiteral("its default \"Nein\" destroys") : QString();
    if (defaultButton == vbYes)
        return QStringLiteral("its default \"Ja\" destroys");
    if (defaultButton == vbOK)
        return QStringLiteral("its default \"OK\" destroys");
    return {};
}

bool destroyingCaption(const QString& caption)
{
    return QString(caption).remove(u'&').contains(destroyingWords());
}

} // namespace kvtest
