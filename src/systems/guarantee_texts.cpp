#include "systems/guarantee_texts.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/numbers.h"
#include "core/startup_tables.h"
#include "platform/file_io.h"
#include "tipfiles/tipfiles_state.h"

#include <QStringList>
#include <algorithm>

namespace {
const QString kGuaranteeSection = QStringLiteral("GARANTIE");
const QString kProRang = QStringLiteral("Pro Rang");
const QString kMindest = QStringLiteral("Mindestgarantie");

QString minimumText(const systems::RankTexts& t)
{
    for (int r = 1; r <= 7; ++r)
        if (t[std::size_t(r)] == systems::kHundred)
            return QString::number(r) + QStringLiteral(". Rang");
    return systems::kNone;
}
} // namespace

namespace systems {

RankTexts rankTexts(const GuaranteeTable& table, int maxRank)
{
    RankTexts t;
    for (int g = 1; g <= kMaxRanks; ++g) {
        const auto i = std::size_t(g);
        if (g > maxRank || table.total == 0)
            t[i] = QStringLiteral("-");
        else if (table.cumulative[i] == table.total)
            t[i] = kHundred;
        else
            t[i] = core::Format(double(table.cumulative[i]) * 100.0 / double(table.total), u"#,##0.00") + u'%';
    }
    t[0] = minimumText(t);
    return t;
}

} // namespace systems

void GARANTIE_Mindestgarantie_Ermitteln()
{
    auto& t = g_GARANTIE_sProRang;
    const bool unknown = t[1] == systems::kUnknown;
    g_GARANTIE_sMindestgarantie = minimumText(t);
    if (g_GARANTIE_sMindestgarantie == systems::kNone && unknown)
        g_GARANTIE_sMindestgarantie = systems::kUnknown;
    t[0] = g_GARANTIE_sMindestgarantie;
    // The limit follows the bet type's prize ranks (never a fixed four).
    const int limit = unknown ? 0 : guaranteeState.rankLimit ? std::clamp(g_WETTART_iAnzRaenge, 1, 7) : 7;
    for (int r = 1; r <= 7; ++r)
        if (r >= g_GARANTIE_nAnzWege + 2 || r > limit)
            t[std::size_t(r)] = QStringLiteral("-");
}

void GARANTIE_Garantie_Daten_Einlesen(const QString& sPfad)
{
    const QString ini = INI_FUNC_sIniDatei(sPfad);
    const QString fallback = QStringLiteral(";") + QStringLiteral("unbek.;").repeated(7);
    const QStringList f = INI_FUNC_sGetString(kGuaranteeSection, kProRang, fallback, ini).split(u';');
    for (int i = 0; i <= 7; ++i) // hand-edited values with missing fields read as unknown
        g_GARANTIE_sProRang[std::size_t(i)] = i < f.size() ? f[i] : (i == 0 ? QString() : systems::kUnknown);
    g_GARANTIE_sMindestgarantie = INI_FUNC_sGetString(kGuaranteeSection, kMindest, QString(), ini);
    if (g_GARANTIE_sProRang[0] != g_GARANTIE_sMindestgarantie || g_GARANTIE_sMindestgarantie.isEmpty()) {
        GARANTIE_Mindestgarantie_Ermitteln();
        GARANTIE_Garantie_Daten_Schreiben(sPfad);
    }
}

bool GARANTIE_Garantie_Daten_Schreiben(const QString& sPfad)
{
    const QString ini = INI_FUNC_sIniDatei(sPfad);
    QStringList parts;
    for (const QString& s : g_GARANTIE_sProRang)
        parts << s;
    return INI_SetString(kGuaranteeSection, kProRang, parts.join(u';'), ini)
        && INI_SetString(kGuaranteeSection, kMindest, g_GARANTIE_sMindestgarantie, ini);
}

void GARANTIE_Tippgarantie_Übertragen(bool logZumFenster)
{
    for (std::size_t i = 0; i <= 7; ++i) {
        if (logZumFenster)
            g_GARANTIE_sProRang[i] = g_TIPP_sGarantieProRang[i];
        else
            g_TIPP_sGarantieProRang[i] = g_GARANTIE_sProRang[i];
    }
}

void GARANTIE_Tippgarantie_Zurücksetzen()
{
    for (std::size_t i = 0; i <= 7; ++i)
        g_TIPP_sGarantieProRang[i] = i == 0 ? QString() : systems::kUnknown;
}

QString GARANTIE_FUNC_sSystemUrsprung()
{
    const platform::FileRead bytes = platform::readFileAs(g_GARANTIE_sPfad, platform::FileKind::System);
    const qsizetype records = bytes.bytes.size() / 5;
    if (records <= 5)
        return QStringLiteral("Fehler");
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.bytes.constData()) + (records - 5) * 5;
    const int author = p[0];
    const std::int32_t user = std::int32_t(std::uint32_t(p[1]) | std::uint32_t(p[2]) << 8
                                           | std::uint32_t(p[3]) << 16 | std::uint32_t(p[4]) << 24);
    if (author <= 200)
        return QStringLiteral("Eigensystem von User ") + QString::number(user);
    return g_SYSTEM_sAutor[std::size_t(author)];
}
