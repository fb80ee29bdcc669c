#include "bettypes/tip_plan_preset.h"

namespace bettypes {

PresetCounts balancePreset(PresetCounts c, PresetField left, int n)
{
    if (c.banks + c.twoWays + c.threeWays == n)
        return c;
    int* v[3] = {&c.banks, &c.twoWays, &c.threeWays};
    // For the field left: the partner that takes the rest, and the one that takes the rest when
    // the partner would go below zero.
    struct Roles { int partner, other; };
    static constexpr Roles roles[3] = {{1, 2}, {2, 0}, {1, 0}};
    const int l = static_cast<int>(left);
    const Roles r = roles[l];
    const int rest = n - *v[l] - *v[r.other];
    if (rest >= 0) {
        *v[r.partner] = rest;
    } else {
        *v[r.partner] = 0;
        *v[r.other] = n - *v[l];
    }
    return c;
}

QString presetUnit(PresetField f, int count)
{
    const bool one = count == 1;
    switch (f) {
    case PresetField::Banks:
        return one ? QStringLiteral("Bank") : QStringLiteral("Bänke");
    case PresetField::TwoWays:
        return one ? QStringLiteral("Zweiweg") : QStringLiteral("Zweiwege");
    case PresetField::ThreeWays:
        return one ? QStringLiteral("Dreiweg") : QStringLiteral("Dreiwege");
    }
    return QString();
}

} // namespace bettypes
