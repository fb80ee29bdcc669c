#include "tipwindow/tip_save_naming.h"

#include "filters/structure_count.h"
#include "tipplan/tip_state.h"

namespace tipwindow {

std::optional<QString> nextCountedName(const QString& sName)
{
    const qsizetype hash = sName.indexOf(u'#');
    if (hash < 0)
        return sName;
    const qsizetype width = std::min<qsizetype>(3, sName.size() - hash - 1);
    int number = 0;
    for (qsizetype i = hash + 1; i <= hash + width && sName.at(i).isDigit() && sName.at(i).unicode() < 128; ++i)
        number = number * 10 + (sName.at(i).unicode() - '0');
    if (number >= 999)
        return std::nullopt;
    return sName.left(hash + 1) + QString::number(number + 1).rightJustified(3, u'0') + sName.mid(hash + 1 + width);
}

QString rowCountProposal(const QString& sName, const QString& sTrenntext, int nGespielt)
{
    const QString count = QString::number(nGespielt) + QStringLiteral(".TIPP");
    if (!sTrenntext.isEmpty()) {
        const qsizetype at = sName.lastIndexOf(sTrenntext);
        return (at >= 0 ? sName.left(at) : sName) + sTrenntext + count;
    }
    qsizetype last = sName.size() - 1;
    while (last >= 0 && sName.at(last) >= u'0' && sName.at(last) <= u'9')
        --last;
    if (last < 0)
        return sName;
    return sName.left(last + 1) + count;
}

PlayedOnly playedOnlyVariant(const QString& s)
{
    if (s == QLatin1String("mnuSpeichernOhneBasisOhneFilterOhnePrognose"))
        return PlayedOnly::WithoutInputsAndPrognosis;
    if (s == QLatin1String("mnuSpeichernOhneBasisOhneFilter"))
        return PlayedOnly::WithoutInputs;
    if (s == QLatin1String("mnuSpeichernOhneBasisMitFilter"))
        return PlayedOnly::WithInputs;
    return PlayedOnly::No;
}

SaveReport saveAsReport(bool overwritten, const QString& sZielName, const QString& sAlterName, const QString& sTippname,
                        PlayedOnly variant)
{
    SaveReport r;
    r.lines << QString(); // entry 0 unused
    if (overwritten) {
        r.lines << QStringLiteral("Der bisherige Tipp ") + sZielName + QStringLiteral(" wurde mit dem Tipp")
                << sAlterName + QStringLiteral(" überschrieben");
        r.title = QStringLiteral("Speicherung bzw. Überschreibung erfolgreich");
    } else {
        r.lines << QStringLiteral("Der Tipp ") + sTippname + QStringLiteral(" wurde unter dem Namen ")
                << sZielName + QStringLiteral(" gespeichert.\r\n")
                << QStringLiteral("Der Tipp ") + sTippname + QStringLiteral(" bleibt weiterhin erhalten.");
        r.title = QStringLiteral("Speicherung unter neuem Namen erfolgreich");
    }
    QString variantLine;
    switch (variant) {
    case PlayedOnly::WithoutInputsAndPrognosis:
        variantLine = QStringLiteral("Der Tipp wurde ohne Basissystem, ohne Filter und ohne Prognose gespeichert");
        break;
    case PlayedOnly::WithoutInputs:
        variantLine = QStringLiteral("Der Tipp wurde ohne Basissystem und ohne Filterbedingungen gespeichert");
        break;
    case PlayedOnly::WithInputs:
        variantLine = QStringLiteral("Der Tipp wurde ohne Basissystem aber mit Filterbedingungen gespeichert");
        break;
    case PlayedOnly::No:
        return r;
    }
    r.lines.resize(3);
    r.lines << QStringLiteral("\r\n") + variantLine
            << QStringLiteral("und kann deswegen nur wie ein importierter Tipp eingelesen und behandelt werden.");
    r.title = QStringLiteral("Speicherung bzw. Überschreibung erfolgreich");
    return r;
}

QList<RemovedItem> removedItems()
{
    return {{"mnu_nAnzEntfMenü", g_TIPP_nAnzEntfGesamt}, {"mnu_nAnzEntfGesamt", g_TIPP_nAnzEntfGesamt},
            {"mnu_nAnzEntfTZ", g_TIPP_nAnzEntfTZ},       {"mnu_nAnzEntfGT", g_TIPP_nAnzEntfGT},
            {"mnu_nAnzEntfSQ", g_TIPP_nAnzEntfSQ},       {"mnu_nAnzEntfDF", g_TIPP_nAnzEntfDF},
            {"mnu_nAnzEntfRK", g_TIPP_nAnzEntfRK},       {"mnu_nAnzEntfZK", g_TIPP_nAnzEntfZK},
            {"mnu_nAnzEntfWF", g_STRUKTUR_nAnzahlJeStufe[5]}, {"mnu_nAnzEntfQF", g_STRUKTUR_nAnzahlJeStufe[6]}};
}

} // namespace tipwindow
