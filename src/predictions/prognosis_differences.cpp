/*
 * Compares, game by game, the result texts of the percentage table t with those of the odds table
 * t + 6 and words the differences for a message box. showDifferences checks the button and the
 * shown type, differenceText picks the kinds that belong to the button, and differenceList
 * collects the game numbers. The tables are only read. The colour key at the end is a fixed text
 * without any link to the comparison.
 */
#include "predictions/prognosis_differences.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "fixtures/prediction_state.h"

#include <QStringList>

namespace predictions {

namespace {

// Gives a reference to a whole array of 14 tables by 16 games, so nothing is copied and the caller
// sees the current values.
const QString (&texts(DifferenceKind kind))[14][16]
{
    auto& p = fixtures::g_prediction;
    switch (kind) {
    case DifferenceKind::SignOrder: return p.vvGrundtipp;
    case DifferenceKind::Ranking: return p.vvRangfolge;
    case DifferenceKind::Kracher: return p.vvKracher;
    default: return p.vvBombe;
    }
}

} // namespace

QString differenceList(DifferenceKind kind, int t)
{
    // Keeps both t and t + 6 on a matching pair, 1 with 7 up to 6 with 12.
    if (t < 1 || t > 6)
        return {};
    const auto& v = texts(kind);
    QString list;
    int count = 0;
    for (int g = 1; g <= 15; ++g)
        if (v[t + 6][g] != v[t][g]) {
            if (!list.isEmpty())
                list += QStringLiteral(", ");
            // Each number brings its own leading space, so the introductions need none at their
            // end; after a comma this makes two, as in "3,  12".
            list += QStringLiteral(" ") + QString::number(g);
            ++count;
        }
    if (count == 0)
        return {};
    return (count == 1 ? QStringLiteral("im Spiel:") : QStringLiteral("in den Spielen:")) + list;
}

// Button 1 joins two comparisons and drops one without differences; the line break belongs to the
// first part. Buttons 2 and 3 put their introduction before the list in any case.
QString differenceText(int index, int t)
{
    switch (index) {
    case 1: {
        QString text;
        const QString order = differenceList(DifferenceKind::SignOrder, t);
        if (!order.isEmpty())
            text = QStringLiteral("Unterschiede in der Grundtipp-Reihenfolge ") + order + QStringLiteral("\r\n");
        const QString rank = differenceList(DifferenceKind::Ranking, t);
        if (!rank.isEmpty())
            text += QStringLiteral("Unterschiede in der Rangfolge ") + rank;
        return text;
    }
    case 2: return QStringLiteral("Unterschiede bzgl. Kracher ") + differenceList(DifferenceKind::Kracher, t);
    case 3: return QStringLiteral("Unterschiede bzgl. Bomben ") + differenceList(DifferenceKind::Bombe, t);
    default: return {};
    }
}

void showDifferences(int index)
{
    const int t = g_PROGNOSE_iPrognTab;
    // Has to come before the message, whose title uses t as an index into the type names.
    if (index < 1 || index > 3 || t < 1 || t > 6)
        return;
    yvMsgBoxText(QStringLiteral("Die Prognose lt. prozentualer Einschätzung unterscheidet sich zur \r\n"
                                "Prognose aufgrund den Festquoten/Buchmacherquoten:\r\n\r\n")
                     + differenceText(index, t),
                 vbOKOnly, QStringLiteral("Unterschiede in Prognose-Art:  ") + g_PROGNOSE_sArtName[t]);
}

// The colours named here are those PrognosisGrid::colourRank gives the RF column; a change there
// needs a change here.
QString colourKeyText()
{
    QStringList z{QString(),
                  QStringLiteral("Sofern das Spielergebnis bekannt ist, können die Prognosen ausgewertet und"),
                  QStringLiteral("farblich dargestellt werden. Kelvora zeigt dabei folgende Farben für: \r\n"),
                  QStringLiteral("Grün - Das wahrscheinlichste Ergebnis traf ein = DE: 'Grundtipp', ES: 'Base')"),
                  QStringLiteral("Gelb - Das zweitwahrscheinlichste Ergebnis traf ein = DE: 'Ausweichtipp', ES: 'Probable'"),
                  QStringLiteral("Rot - Das am wenigsten erwartete Ergebnis traf ein = DE: 'Überraschung', ES: 'Posible'"),
                  QStringLiteral("Dunkelrot = DE: 'Kracher', ES: 'Dificil' oder 'Sorpresa'"),
                  QStringLiteral("Violett = DE: 'Bombe', ES: 'Bomba'")};
    return YV_FUNC_sZeilen_Verbinden(z, 0);
}

void showColourKey()
{
    yvMsgBoxText(colourKeyText(), vbOKOnly, QStringLiteral("Farbliche Darstellung bei der Auswertung der Prognosen"));
}

} // namespace predictions
