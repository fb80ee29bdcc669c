#include "core/typed_names.h"

#include "core/message_box.h"
#include "platform/codec.h"
#include "platform/path_resolver.h"

#include <QStringList>

namespace core {

namespace {

const QString kForbiddenInNames = QStringLiteral("\\/:*?\"<>|");

QString allowedText()
{
    return QStringLiteral("Erlaubt sind bis zu %1 Zeichen des westeuropäischen Zeichensatzes (Windows-1252), in dem Kelvora "
                          "seine Dateien schreibt: Buchstaben, Ziffern, Leerzeichen und Satzzeichen außer "
                          "\\ / : * ? \" < > |. Der Name darf nicht mit einem Punkt oder Leerzeichen beginnen oder enden.")
        .arg(kMaxTypedNameLength);
}

QString codeOf(char32_t cp) { return QStringLiteral("U+%1").arg(uint(cp), 4, 16, QLatin1Char('0')).toUpper(); }

// Marks that turn the text after them around: "TIPP\u202EPPIT.EXE" shows as "TIPPEXE.TIPP".
bool isDirectionMark(char32_t cp)
{
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

// Why one character cannot be part of a name (empty when it can). A tip's name is stored in
// Windows-1252 files and shown in lists and titles: a character without a code there reads
// back as "?", and an invisible one makes two names look alike or one look like another.
QString characterProblem(char32_t cp, QStringView written)
{
    if (QChar::isSurrogate(cp))
        return QStringLiteral("Der Name enthält ein unvollständiges Zeichen (%1).").arg(codeOf(cp));
    switch (QChar::category(cp)) {
    case QChar::Other_Control:
        return QStringLiteral("Der Name enthält das Steuerzeichen %1.").arg(codeOf(cp));
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return QStringLiteral("Der Name enthält einen Zeilen- oder Absatzumbruch (%1).").arg(codeOf(cp));
    case QChar::Other_Format:
        if (isDirectionMark(cp))
            return QStringLiteral("Der Name enthält das unsichtbare Schreibrichtungszeichen %1, das ihn anders zeigt, als er "
                                  "gespeichert wird.")
                .arg(codeOf(cp));
        return QStringLiteral("Der Name enthält das unsichtbare Zeichen %1.").arg(codeOf(cp));
    default:
        break;
    }
    if (written.size() == 1 && kForbiddenInNames.contains(written.front()))
        return QStringLiteral("Der Name enthält das nicht erlaubte Zeichen \"%1\".").arg(written);
    if (cp > 0xFFFF || platform::unicodeToCp1252(char16_t(cp)) < 0)
        return QStringLiteral("Der Name enthält das Zeichen \"%1\" (%2), das Kelvora in seinen Dateien nicht speichern kann.")
            .arg(written, codeOf(cp));
    return QString();
}

bool insideFolder(const QString& sPfad, const QString& sOrdner)
{
    const QString ordner = platform::normalizedPath(sOrdner);
    const QString pfad = platform::normalizedPath(sPfad);
    return pfad.startsWith(ordner + QLatin1Char('/'), Qt::CaseInsensitive);
}

} // namespace

QString typedNameProblem(const QString& sPfad)
{
    const QStringList parts = QString(sPfad).replace(u'\\', u'/').split(u'/');
    if (parts.contains(QStringLiteral("..")))
        return QStringLiteral("Der Name darf keine Ordnerwechsel wie \"..\" enthalten.");
    const QString name = parts.last();
    if (name.trimmed().isEmpty())
        return QStringLiteral("Der Name ist leer.");
    if (name.size() > kMaxTypedNameLength)
        return QStringLiteral("Der Name ist %1 Zeichen lang.").arg(name.size());
    if (name.toUtf8().size() > kMaxTypedNameBytes)
        return QStringLiteral("Der Name ist mit seinen Sonderzeichen zu lang.");
    for (qsizetype i = 0; i < name.size();) {
        // A pair of surrogates is one character; a half of a pair alone is refused as such.
        const bool pair = name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        const char32_t cp = pair ? QChar::surrogateToUcs4(name.at(i), name.at(i + 1)) : name.at(i).unicode();
        const qsizetype width = pair ? 2 : 1;
        if (const QString problem = characterProblem(cp, QStringView(name).mid(i, width)); !problem.isEmpty())
            return problem;
        i += width;
    }
    for (const QChar end : {name.front(), name.back()}) {
        if (end == u'.' || end == u' ')
            return QStringLiteral("Der Name beginnt oder endet mit einem Punkt oder Leerzeichen.");
        // The no-break space looks like a blank: a name ending in it looks like one without.
        if (end.isSpace())
            return QStringLiteral("Der Name beginnt oder endet mit dem geschützten Leerzeichen %1.").arg(codeOf(end.unicode()));
    }
    return QString();
}

void checkTypedName(platform::FileDialogRequest& request, const QString& sOrdner)
{
    request.accept = [sOrdner](const QString& sGewählt) {
        QString problem = typedNameProblem(sGewählt);
        if (problem.isEmpty() && !sOrdner.isEmpty() && !insideFolder(sGewählt, sOrdner))
            problem = QStringLiteral("Der Name führt aus dem Ordner %1 hinaus.").arg(platform::resolvePath(sOrdner));
        if (problem.isEmpty())
            return true;
        yvMsgBoxText(problem + QStringLiteral("\r\n\r\n") + allowedText(), vbOKOnly, QStringLiteral("Dieser Name ist nicht möglich"));
        return false;
    };
}

QString storedName(const QString& sName) { return platform::toUpperCp1252(sName); }

QString shownTipName(const QString& sPfad)
{
    QString name = storedName(platform::fileNameOf(sPfad));
    if (name.endsWith(QStringLiteral(".TIPP")))
        name.chop(5);
    return name;
}

} // namespace core
