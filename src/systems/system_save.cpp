/*
 * Builds an own system from row flags, checks it, and writes the system file and then the INI keys
 * describing it. One pass over the flags collects the row numbers and the signs that occur at each
 * position; from these come the two-way and three-way counts and the plan text. The content checks
 * precede the first write, and the INI is touched only once the system file has been written.
 */
#include "systems/system_save.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "tipfiles/rows_file.h"
#include "tipplan/system_file.h"

#include <QStringList>
#include <array>

namespace systems {

namespace {

bool refuse(const QString& text)
{
    yvMsgBoxText(text, vbOKOnly, QStringLiteral("System speichern"));
    return false;
}

} // namespace

QString siblingPath(const QString& path, const QString& ext)
{
    return platform::withoutExtension(path) + ext;
}

std::optional<SavedSystem> saveOwnSystem(const QString& sSystemDatei, int W, const std::vector<bool>& flags, int iAutorKZ)
{
    // Index 0 of flags is unused, hence 3^W + 1 entries. W is tested first; the arrays below have
    // 16 slots, used from 1, so 15 is the highest W they can hold.
    if (W < 1 || W > 15 || flags.size() < std::size_t(tipplan::fullCombinationRows(W)) + 1) {
        refuse(QStringLiteral("Das System hat keine gültige Anzahl Wege."));
        return std::nullopt;
    }
    const std::int32_t last = tipplan::fullCombinationRows(W);
    tipplan::SystemFileContent content;
    bool occurs[16][3] = {}; // position, digit (0 "1", 1 draw, 2 "2")
    for (std::int32_t i = 1; i <= last; ++i) {
        if (!flags[std::size_t(i)])
            continue;
        content.rows.push_back(i);
        int code = i - 1;
        // The row number less one is read in base 3 with the last position as the lowest digit.
        // For W = 3, row 6 gives 5: digit 2 at position 3, 1 at position 2 and 0 at position 1,
        // that is "1", draw, "2".
        for (int j = W; j >= 1; --j, code /= 3)
            occurs[j][code % 3] = true;
    }
    const int N = int(content.rows.size());
    if (N == 0) {
        refuse(QStringLiteral("Das System enthält keine Tippreihen und wird nicht gespeichert."));
        return std::nullopt;
    }
    if (N > tipplan::kSystemMaxRows) {
        refuse(QStringLiteral("Das System hat ") + core::Format(N, u"#,##0")
               + QStringLiteral(" Tippreihen.\r\nEin System kann höchstens 32.767 Tippreihen haben und wird nicht gespeichert."));
        return std::nullopt;
    }
    int zw = 0, dw = 0;
    for (int j = 1; j <= W; ++j) {
        // With at least one row collected, kinds is 1 to 3; once 1 is refused, zw + dw equals W.
        const int kinds = int(occurs[j][0]) + int(occurs[j][1]) + int(occurs[j][2]);
        if (kinds < 2) {
            refuse(QStringLiteral("An Position ") + QString::number(j)
                   + QStringLiteral(" kommt nur ein Tippzeichen vor.\r\nDas System wird nicht gespeichert."));
            return std::nullopt;
        }
        (kinds == 2 ? zw : dw) += 1;
    }
    content.status.assign(std::size_t(N), 0);

    // The plan describes the system: base tips "1", draw, "2" in this order. It is the system's
    // own, so that the plan of an open tip stays as it is.
    std::array<QString, 16> plan{};
    for (int j = 1; j <= W; ++j) {
        QString& g = plan[std::size_t(j)];
        if (occurs[j][0])
            g += QLatin1Char('1');
        if (occurs[j][1])
            g += g_WETTART_sTippzeichen[0].isEmpty() ? QStringLiteral("0") : g_WETTART_sTippzeichen[0];
        if (occurs[j][2])
            g += QLatin1Char('2');
    }
    content.trailer = tipplan::SystemTrailer::make(iAutorKZ, tipfiles::planCode(plan, W).toLatin1(), zw, dw);
    // Has to be asked before the write, since afterwards the file exists in either case.
    const bool replacing = platform::fileExists(sSystemDatei);
    if (!platform::writeFileAtomically(sSystemDatei, tipplan::encodeSystemFile(content), platform::Durability::Flushed)) {
        refuse(QStringLiteral("Das System ") + platform::displayPath(sSystemDatei) + QStringLiteral(" konnte nicht gespeichert werden."));
        return std::nullopt;
    }
    const QString sIni = INI_FUNC_sIniDatei(sSystemDatei);
    if (replacing) {
        // Guarantees and structure belonged to the rows just replaced.
        platform::removeFile(siblingPath(sSystemDatei, QStringLiteral(".GAR")));
        iniDeleteSection(QStringLiteral("GARANTIE"), sIni);
        iniDeleteSection(QStringLiteral("STRUKTUR"), sIni);
    }
    const QString a = QStringLiteral("ALLGEMEIN");
    const QString e = QStringLiteral("ECKDATEN");
    bool ok = INI_SetInteger(a, QStringLiteral("Basis Systemart"), 4, sIni);
    // The call stands left of "&& ok" so that one failed key does not keep the following ones from
    // being written.
    ok = INI_SetString(a, QStringLiteral("System/Tipp"), QStringLiteral("System"), sIni) && ok;
    ok = INI_SetString(a, QStringLiteral("Notizen"), QStringLiteral("Notiz zu eigenem System"), sIni) && ok;
    ok = INI_SetInteger(e, QStringLiteral("Anzahl Bänke"), 0, sIni) && ok;
    ok = INI_SetInteger(e, QStringLiteral("Anzahl Zweiwege"), zw, sIni) && ok;
    ok = INI_SetInteger(e, QStringLiteral("Anzahl Dreiwege"), dw, sIni) && ok;
    ok = INI_SetInteger(e, QStringLiteral("Anzahl Spiele"), W, sIni) && ok;
    ok = INI_SetLong(e, QStringLiteral("Tippreihen Gesamt"), N, sIni) && ok;
    ok = INI_SetLong(e, QStringLiteral("Tippreihen Entf"), 0, sIni) && ok;
    ok = INI_SetLong(e, QStringLiteral("Tippreihen Rest"), N, sIni) && ok;
    // The empty first element makes the list index equal the position, so the value starts with a
    // semicolon. Two positions with 2 and 3 signs give ";2;3;0;0" and so on, as plan texts after W
    // are empty.
    QStringList wege{QString()};
    for (int p = 1; p <= 15; ++p)
        wege << QString::number(plan[std::size_t(p)].size());
    ok = INI_SetString(e, QStringLiteral("Wege"), wege.join(QLatin1Char(';')), sIni) && ok;
    // The system file is already in place at this point, so an empty result here does not mean
    // that nothing was written.
    if (!ok) {
        refuse(QStringLiteral("Die Einstellungen des Systems konnten nicht in ") + sIni
               + QStringLiteral(" gespeichert werden."));
        return std::nullopt;
    }
    return SavedSystem{zw, dw, N};
}

} // namespace systems
