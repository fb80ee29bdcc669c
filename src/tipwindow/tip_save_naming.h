#pragma once
// What the save commands of the tip window decide about names and tell the user: the
// name counter after "#", the proposal that carries the number of played rows, the lines
// of the save-as report, the removed-row items of the save menu.
#include <QString>
#include <QStringList>
#include <optional>

namespace tipwindow {

// The name with its counter after the first "#" raised by one, written with three digits
// in place of the (up to three) characters after "#"; the number is the digits among
// those characters (0 when none). No "#": the name unchanged. nullopt when the counter
// stands at 999 (a thousandth name would need a fourth digit).
std::optional<QString> nextCountedName(const QString& sName);

// The save-as proposal that carries the played-row count: with a separator text, the name
// cut before its last separator, then separator, count and ".TIPP"; without one, the digits
// after the name's last non-digit replaced by the count and ".TIPP". A name of digits only
// (or none) stays as it is.
QString rowCountProposal(const QString& sName, const QString& sTrenntext, int nGespielt);

// Save variants of the save menu that keep only the played rows.
enum class PlayedOnly { No, WithoutInputsAndPrognosis, WithoutInputs, WithInputs };
PlayedOnly playedOnlyVariant(const QString& sSpeicherArt);

// The report of a save-as (message text lines, title): existing file overwritten or a new
// name, with the variant's lines for the played-only variants.
struct SaveReport {
    QStringList lines;
    QString title;
};
SaveReport saveAsReport(bool overwritten, const QString& sZielName, const QString& sAlterName, const QString& sTippname,
                        PlayedOnly variant);

// The menu keys of the removed-row items and the count each is enabled by.
struct RemovedItem {
    const char* key;
    int count;
};
QList<RemovedItem> removedItems();

} // namespace tipwindow
