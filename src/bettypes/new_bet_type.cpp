/*
 * Creates a bet type by storing the same identity in two INI files, first a new master file, then
 * the program settings. The folder lock covers the existence check and the first write and is
 * released before the second. If the settings cannot be written, the master file is removed again.
 * createBetType() does not check the country code, so callers ask isValidCountryCode() first.
 */
#include "bettypes/new_bet_type.h"
#include "bettypes/master_file.h"

#include "core/ini_access.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"

namespace bettypes {

namespace {

bool writeIdentity(const QString& sDatei, const QString& sLandKZ, const QString& sLandname, int iAnzSpiele)
{
    // Must precede the setters; commit() gives the one result that stands for all three keys.
    platform::ProfileWriteBatch batch;
    INI_SetString(kWettart, QStringLiteral("Land-Kennzeichen"), sLandKZ, sDatei);
    INI_SetString(kWettart, QStringLiteral("Landname"), sLandname, sDatei);
    INI_SetInteger(kWettart, QStringLiteral("Anzahl Spiele"), iAnzSpiele, sDatei);
    return batch.commit();
}

} // namespace

QString newMasterFileName(const QString& sLandKZ, const QString& sSpiele)
{
    // Padding keeps the last two digits: 7 becomes "007", then "07". Numbers belong in 0 to 99, as
    // 113 would also give "13".
    const QString sZahl = sSpiele.trimmed().isEmpty() ? QString() : (QStringLiteral("00") + QString::number(sSpiele.trimmed().toInt())).right(2);
    return QStringLiteral("WETTART-") + sLandKZ + sZahl + QStringLiteral(".INI");
}

bool isValidCountryCode(const QString& sLandKZ)
{
    if (sLandKZ.size() != 2)
        return false;
    // Explicit ranges refuse lower case and umlauts, yet admit codes such as "1X".
    for (const QChar c : sLandKZ)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    return true;
}

NewBetType createBetType(const QString& sIniOrdner, const QString& sProgrammIni, const QString& sLandKZ, const QString& sLandname,
                         int iAnzSpiele)
{
    const QString sDatei = sIniOrdner + QStringLiteral("\\") + newMasterFileName(sLandKZ, QString::number(iAnzSpiele));
    {
        // Held from the look until the rename, so a second program cannot create the same
        // bet type in between.
        platform::FolderLock lock(platform::resolvePath(sIniOrdner));
        if (platform::fileExists(sDatei))
            return NewBetType::Exists;
        if (!writeIdentity(sDatei, sLandKZ, sLandname, iAnzSpiele))
            return NewBetType::Failed;
    }
    if (writeIdentity(sProgrammIni, sLandKZ, sLandname, iAnzSpiele))
        return NewBetType::Created;
    // A master file that the settings do not name would block the code for a second try.
    platform::removeFile(sDatei);
    return NewBetType::Failed;
}

} // namespace bettypes
