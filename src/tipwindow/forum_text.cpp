#include "tipwindow/forum_text.h"
#include "platform/codec.h"

#include "core/bettype_values.h"
#include "filters/structure_count.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include <QStringList>

namespace tipwindow {

namespace {

using platform::kCrLf;

QString symbol(int v)
{
    const QString& s = g_WETTART_sTippzeichen[std::size_t(v)];
    return s.isEmpty() ? (v == 0 ? QStringLiteral("0") : QString::number(v)) : s;
}

QString planSigns(int g)
{
    switch (g_TIPP_iWegeJeSpiel[std::size_t(g)]) {
    case 1:
        return g_TIPPPLAN_sGrundtipp[std::size_t(g)].left(1);
    case 2: {
        QString out;
        for (int v : {1, 0, 2})
            if (g_TIPPPLAN_iZeichenImPlan[v][g] != 0)
                out += symbol(v);
        return out;
    }
    case 3:
        return QStringLiteral("1") + symbol(0) + QStringLiteral("2");
    default:
        return QStringLiteral("?");
    }
}

// Right-aligned in 5 characters with the fill; a longer number is kept whole.
QString fillRight(const QString& s)
{
    return s.rightJustified(5, kForumFill, false);
}

} // namespace

QString Forumstext_Tippreihen(ForumRows style, const QString& sTippPfad)
{
    QString r;
    const int main = std::min(g_WETTART_iAnzHauptspiele, vvTipp.games());
    const std::int64_t last = std::min<std::int64_t>(g_WETTART_nAnzVollTipps, vvTipp.lastRow());
    for (std::int64_t i = 1; i <= last; ++i) {
        const std::uint8_t* row = vvTipp.row(i);
        if (vvTipp.state(i) != 0)
            continue;
        for (int g = 1; g <= main; ++g)
            r += QChar(u'0' + row[g]);
        r += kCrLf;
    }
    if (r.isEmpty() && !sTippPfad.isEmpty()) {
        QString txt = sTippPfad;
        const qsizetype dot = txt.lastIndexOf(u'.');
        txt = (dot > 0 ? txt.left(dot) : txt) + QStringLiteral(".TXT");
        if (platform::fileExists(txt))
            if (const platform::TextRead text = platform::readCp1252File(txt); text.ok())
                for (const QString& line : text.text.split(kCrLf, Qt::SkipEmptyParts))
                    r += line + kCrLf;
    }
    if (r.isEmpty())
        return QString();
    if (g_WETTART_sLandKZ != QLatin1String("DE"))
        r.replace(u'0', symbol(0));
    const bool spoiler = style == ForumRows::Spoiler;
    return (spoiler ? QStringLiteral("[SPOILER]") : QStringLiteral("[SPOIL]")) + kCrLf + r + kCrLf
           + (spoiler ? QStringLiteral("[/SPOILER]") : QStringLiteral("[/SPOIL]"));
}

QString forumFillToUnderscores(QString text)
{
    for (int k = 6; k >= 1; --k)
        text.replace(QString(k, kForumFill),
                     QStringLiteral("[/color][color=#E5E5E5]") + QString(k, u'_') + QStringLiteral("[/color][color=#000000]"));
    return text;
}

ForumText forumText(ForumKind kind, ForumRows rows, const std::array<QString, 16>& home,
                    const std::array<QString, 16>& away, const QString& sGespielt, const QString& sTippPfad)
{
    const int n = std::clamp(g_WETTART_iAnzSpiele, 0, 15);
    auto pairing = [&](int g) {
        return (home[std::size_t(g)] + QStringLiteral(" - ") + away[std::size_t(g)]).trimmed();
    };
    int W = 0;
    for (int g = 1; g <= n; ++g)
        W = std::max(W, int(pairing(g).size()));
    if (kind == ForumKind::Structure)
        W += 2;
    const QString head = QStringLiteral("Reihenanzahl: ") + sGespielt
                         + (g_TIPP_nAnzEntfGesamt != 0 ? QStringLiteral(" / gefiltert") : QString());
    QString text = QStringLiteral("[FONT=courier new][color=#000000]") + head + kCrLf + QStringLiteral("[/color]") + kCrLf;
    QStringList shown = {head};
    for (int g = 1; g <= n; ++g) {
        QString l = QStringLiteral("[color=#000000]") + (QString(kForumFill) + QString::number(g)).right(2) + QStringLiteral(": ")
                    + (pairing(g) + QStringLiteral(" ") + QString(W, u'.')).left(W);
        if (kind == ForumKind::Plan) {
            l += QStringLiteral(": ") + kForumFill + planSigns(g);
        } else {
            l += QStringLiteral("  ");
            for (int v : {1, 0, 2})
                l += fillRight(QString::number(g_STRUKTUR_nAnzDivStrukturen[6][g][v]));
            l += QString(2, kForumFill) + QStringLiteral(" - ");
            for (int v : {1, 0, 2}) {
                QString p = g_STRUKTUR_sPrzDivStrukturen[6][g][v];
                if (p.isEmpty())
                    p = QStringLiteral("0 %");
                p.remove(u' ');
                l += fillRight(p);
            }
        }
        shown << l;
        text += l + QStringLiteral("[/color]") + kCrLf;
    }
    if (rows != ForumRows::None)
        text += Forumstext_Tippreihen(rows, sTippPfad);
    text += QStringLiteral("[/FONT]");

    QStringList msg = kind == ForumKind::Plan
                          ? QStringList{QStringLiteral("In die Zwischenablage wurde der Tipp-Plan des Tipps in Textform eingesetzt. Dieser"),
                                        QStringLiteral("Text kann nun in einem Forumsbeitrag per Tastenkombination STRG+V eingefügt werden.")}
                          : QStringList{QStringLiteral("In die Zwischenablage (Puffer) wurde die Tippzeichenverteilung in Textform eingesetzt."),
                                        QStringLiteral("Dieser Text kann nun in einem Forumsbeitrag per Tastenkombination STRG+V eingefügt werden.")};
    msg << QStringLiteral("Keine Bange, der Text ist dort richtig formatiert, weil er dort mit der Schriftart")
        << QStringLiteral("Courier New angezeigt wird!") << QString() << shown;
    while (msg.size() > 22)
        msg.removeLast();
    return {forumFillToUnderscores(text), msg.join(kCrLf)};
}

} // namespace tipwindow
