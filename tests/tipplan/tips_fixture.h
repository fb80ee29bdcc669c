#pragma once
// Shared set-up of the tip tests: a bet type of n games and a plan from base tips.
#include "bettypes/bettype_context.h"
#include "tipplan/tip_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"

#include <QString>
#include <QStringList>
#include <cstring>
#include <initializer_list>
#include <ostream>

QT_BEGIN_NAMESPACE
#include "support/qstring_printer.h"
QT_END_NAMESPACE

namespace tipstest {

inline void setBetType(int n, const QString& draw = QStringLiteral("0"), const QString& land = QStringLiteral("DE"))
{
    g_WETTART_sLandKZ = land;
    g_WETTART_iAnzSpiele = n;
    setDerivedBetTypeValues(draw);
}

// The plan of games 1.. from base tips, counted.
inline void setPlan(std::initializer_list<const char*> baseTips)
{
    TIPPPLAN_Initialisieren();
    g_TIPP_iWegeJeSpiel.fill(0);
    int g = 0;
    for (const char* gt : baseTips)
        g_TIPPPLAN_sGrundtipp[++g] = QString::fromUtf8(gt);
    TIPPPLAN_Wege_Zählen();
}

// Sign columns of a row as text, draw written "0".
inline QString signs(std::ptrdiff_t r)
{
    QString s;
    for (int g = 1; g <= vvTipp.games(); ++g)
        s += QChar(u'0' + vvTipp(r, g));
    return s;
}

// Row numbers of the rows a text names (through the row-text numbering).
inline int nr(const char* text)
{
    return MAIN_FUNC_nReihenNrAusText(QString::fromUtf8(text));
}

inline void allCodes(std::uint8_t code)
{
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
        vvTipp.state(r) = code;
}

// Rows coded 0, ascending.
inline QList<int> playedRows()
{
    QList<int> out;
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
        if (vvTipp.state(r) == 0)
            out << int(r);
    return out;
}

// Sign texts of the played rows, sorted.
inline QStringList gespielt()
{
    QStringList out;
    for (int r : playedRows())
        out << signs(r);
    out.sort();
    return out;
}

inline QStringList sortiert(QStringList l)
{
    l.sort();
    return l;
}

} // namespace tipstest
