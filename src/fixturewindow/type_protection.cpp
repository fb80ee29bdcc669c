#include "fixturewindow/type_protection.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/utilities.h"

#include <QStringList>

namespace fixturewindow {

namespace {

QString section(int t) { return QStringLiteral("Prognoseart ") + QChar(u'A' + t - 1); }

bool askProtection(QStringList lines, const QString& title)
{
    lines.prepend(QString()); // the joiner skips entry 0
    return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 0), vbYesNo | vbQuestion, title) == vbYes;
}

} // namespace

QString bracketedLetter(int t) { return g_PROGNOSE_sArtName[t].left(3); }

QString designation(int t) { return g_PROGNOSE_sArtName[t].mid(4); }

QString protectionButtonCaption(int t, bool isProtected)
{
    const QString l = u'[' + QChar(u'A' + t - 1) + QStringLiteral("] ");
    return l + (isProtected ? QStringLiteral("Prognoseschutz aufheben") : QStringLiteral("Prognoseschutz aktivieren"));
}

QString protectionFrameCaption(bool isProtected)
{
    return isProtected ? QStringLiteral("Prognoseschutz aktiv - kein Überschreiben bei Download") : QStringLiteral("Prognose-Art:");
}

bool typeProtected(int t)
{
    return INI_FUNC_iGetCheckBox(section(t), QStringLiteral("Prognoseschutz"), 0, g_WETTART_sUserIni) != 0;
}

bool switchTypeProtection(int t, bool isProtected)
{
    const QString q = u' ' + g_PROGNOSE_sArtName[t].left(4) + u'"' + designation(t) + QStringLiteral("\" ");
    const QString title = QStringLiteral("Prognoseschutz für die Prognosetabellen") + q;
    const QStringList colours{
        QStringLiteral("Erkennbar ist ein Prognoseschutz im Schaltflächen-Block (oben) bei den Buchstaben A/B/C/D/E/F:"),
        QStringLiteral("Bei grauer Hintergrundfarbe eines Buchstabens sind keine Werte eingetragen. Hat der Buchstabe"),
        QStringLiteral("eine grüne Hintergrundfarbe, besteht kein Schutz, bei hellroter Farbe hingegen ist der Schutz aktiv."),
        QString()};
    bool now = isProtected;
    if (isProtected) {
        QStringList z{QStringLiteral("Für die Prognoseart") + q + QStringLiteral("ist der Prognoseschutz aktiv. Das bedeutet: Nur"),
                      QStringLiteral("sofern ein Spielplan noch nicht vorhanden ist, wird die Prognose") + q,
                      QStringLiteral("beim Download aus dem Internet heruntergeladen wird, bei nachfolgenden Downloads jedoch nicht!"),
                      QString(),
                      QStringLiteral("Diese Einstellung erlaubt es, dass man so seine eigenen Einschätzungen eingeben kann und"),
                      QStringLiteral("sicher ist, dass diese bei weiteren Downloads aus dem Internet nicht überschrieben werden!"),
                      QString()};
        z << colours << QStringLiteral("Soll der Prognoseschutz für") + q + QStringLiteral("aufgehoben werden?");
        if (!askProtection(z, title + QStringLiteral("aufheben?")))
            return isProtected;
        now = false;
    } else {
        QStringList z{QStringLiteral("Für die Prognoseart") + q + QStringLiteral("ist der Prognoseschutz nicht aktiv. Das "),
                      QStringLiteral("bedeutet, dass bei jedem Download der Spielpläne alle Angaben in der Prognosetabelle"),
                      q.mid(1) + (t == 1 ? QStringLiteral("überschrieben werden. Bei der Prognoseart [A] ist das auch empfehlenswert!")
                                         : QStringLiteral("überschrieben werden1")),
                      QString(),
                      QStringLiteral("Wenn man seine eigene Einschätzungen eingeben will, möchte man nicht, dass diese beim nächsten"),
                      QStringLiteral("Download überschrieben werden. Das kann man durch die Aktivierung des Prognoseschutzes verhindern!"),
                      QString()};
        z << colours << QStringLiteral("Soll der Prognoseschutz für") + q + QStringLiteral("aktiviert werden?");
        if (!askProtection(z, title + QStringLiteral("aktivieren?")))
            return isProtected;
        // Type A carries the data service's current odds: a German bet type asks once more.
        if (t == 1 && g_WETTART_logDeutsch &&
            !askProtection({QStringLiteral("Wirklich den Download von Prognoseart [A] sperren?"), QString(),
                  QStringLiteral("Die Prognoseart [A] wird beim Buchen des Datenservice immer in aktueller Form bereitgestellt."),
                  QStringLiteral("Durch diese Aktivierung verzichten Sie auf das Herunterladen der aktuellen Quoten. Wenn Sie"),
                  QStringLiteral("eigene Einschätzungen vornehmen, dafür bieten sich besonders die Tabellen D,E und F an!"), QString(),
                  QStringLiteral("Soll der Prognoseschutz für") + q + QStringLiteral("wirklich aktiviert werden?")},
                 title + QStringLiteral("aktivieren?")))
            return isProtected;
        now = true;
    }
    INI_SetCheckBox(section(t), QStringLiteral("Prognoseschutz"), now ? 1 : 0, g_WETTART_sUserIni);
    return now;
}

} // namespace fixturewindow
