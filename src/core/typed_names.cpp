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
    return QStringLiteral("Erlaubt sind bis zu %1 Zeichen: Buchstaben, Ziffern, Leerzeichen und Satzzeichen außer "
                          "\\ / : * ? \" < > |. Der Name darf nicht mit einem Punkt oder Leerzeichen beginnen oder enden.")
        .arg(kMaxTypedNameLength);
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
    for (const QChar c : name) {
        if (c.unicode() < 32)
            return QStringLiteral("Der Name enthält ein Steuerzeichen.");
        if (kForbiddenInNames.contains(c))
            return QStringLiteral("Der Name enthält das nicht erlaubte Zeichen \"%1\".").arg(c);
    }
    if (name.startsWith(u'.') || name.startsWith(u' ') || name.endsWith(u'.') || name.endsWith(u' '))
        return QStringLiteral("Der Name beginnt oder endet mit einem Punkt oder Leerzeichen.");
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
