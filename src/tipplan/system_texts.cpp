/*
 * Works out what a system guarantees per prize rank and keeps the result in two globals and the
 * INI. Reading splits the stored list and accepts it when its entry 0 agrees with the separately
 * stored minimum. Otherwise it either derives the minimum anew and writes both keys back, or
 * declares all texts unknown. A full system follows a fixed rule without touching the INI.
 */
#include "tipplan/system_texts.h"

#include "core/ini_access.h"

#include <QStringList>

namespace {
const QString kSection = QStringLiteral("GARANTIE");
const QString kProRang = QStringLiteral("Pro Rang");
const QString kMinimum = QStringLiteral("Mindestgarantie");
} // namespace

namespace tipplan {

void fullSystemTexts(std::array<QString, 8>& texts, int iWege)
{
    texts[0] = QStringLiteral("1. Rang");
    for (int r = 1; r <= 7; ++r)
        texts[std::size_t(r)] = r <= iWege ? kHundredPercent : QStringLiteral("-");
}

QString minimumGuarantee(std::array<QString, 8>& texts, int iWege)
{
    int r = 0;
    while (r <= 7 && texts[std::size_t(r)] != kHundredPercent)
        ++r;
    QString minimum;
    if (r >= 1 && r <= 7)
        minimum = QString::number(r) + QStringLiteral(". Rang");
    else
        minimum = texts[1] == kUnbekannt ? kUnbekannt : kKeine;
    texts[0] = minimum;
    // An unknown rank 1 means that nothing is known (last 0), an unknown rank 5 that only ranks 1
    // to 4 are; otherwise all seven stand as given. With last 0 the fill is "unbek.", since entry
    // 0 has just received the minimum, which is never "100,00%".
    const int last = texts[1] == kUnbekannt ? 0 : texts[5] == kUnbekannt ? 4 : 7;
    // Ranks after `last` follow the last known one: reached when it is reached.
    const QString fill = texts[std::size_t(last)] == kHundredPercent ? kHundredPercent : kUnbekannt;
    for (int k = last + 1; k <= 7; ++k)
        texts[std::size_t(k)] = fill;
    // Ranks a system of W ways cannot reach (no ways known: none).
    for (int k = iWege > 0 ? iWege + 2 : 8; k <= 7; ++k)
        texts[std::size_t(k)] = QStringLiteral("-");
    return minimum;
}

} // namespace tipplan

void SYSTEM_Mindestgarantie_Errechnen(const QString& sIniPfad, int iWege)
{
    // Has to run before the texts are joined: it completes them and puts the minimum into entry 0,
    // which a later read compares with the second key.
    g_SYSTEM_sMindestgarantie = tipplan::minimumGuarantee(g_SYSTEM_sGarantieProRang, iWege);
    QStringList fields;
    for (const QString& t : g_SYSTEM_sGarantieProRang)
        fields << t;
    INI_SetString(kSection, kProRang, fields.join(QLatin1Char(';')), sIniPfad);
    INI_SetString(kSection, kMinimum, g_SYSTEM_sMindestgarantie, sIniPfad);
}

void SYSTEM_Garantie_Daten_Einlesen(const QString& sSystemPfad, int iBasisSystemKZ, int iWege)
{
    using tipplan::kUnbekannt;
    auto& texte = g_SYSTEM_sGarantieProRang;
    if (iBasisSystemKZ == 1) {
        tipplan::fullSystemTexts(texte, iWege);
        g_SYSTEM_sMindestgarantie = texte[0];
        return;
    }
    const QString sIni = INI_FUNC_sIniDatei(sSystemPfad);
    const QStringList fields = INI_FUNC_sGetString(kSection, kProRang, QStringLiteral(";unbek.;unbek.;unbek.;unbek.;unbek.;unbek.;unbek.;"), sIni)
                                   .split(QLatin1Char(';'));
    for (int r = 0; r <= 7; ++r) {
        const bool present = r < fields.size() && (r == 0 || !fields[r].isEmpty());
        texte[std::size_t(r)] = present ? fields[r] : kUnbekannt;
    }
    g_SYSTEM_sMindestgarantie = INI_FUNC_sGetString(kSection, kMinimum, QString(), sIni);
    if (texte[0] == g_SYSTEM_sMindestgarantie && !g_SYSTEM_sMindestgarantie.isEmpty() && g_SYSTEM_sMindestgarantie != kUnbekannt)
        return;
    const QString& rang1 = texte[1];
    const int comma = int(rang1.indexOf(QLatin1Char(',')));
    // Counts the characters after the comma, percent sign included: "100,00%" has 3 and leads to a
    // derivation, while "12,5%" has 2 and, like a text without a comma, ends as unknown.
    if (comma >= 0 && rang1.size() - comma - 1 != 2) {
        SYSTEM_Mindestgarantie_Errechnen(sIni, iWege);
        return;
    }
    for (auto& t : texte)
        t = kUnbekannt;
    g_SYSTEM_sMindestgarantie = kUnbekannt;
}
