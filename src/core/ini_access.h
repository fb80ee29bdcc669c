#pragma once
// Typed access to INI files: one reader and one writer per value type. The readers accept
// the variants hand-edited files contain; numbers typed with stray separators are cleaned,
// the correction is recorded in <program folder>\INI\PROTOKOLL.INI and the cleaned value
// is written back, so that a file corrects itself on first use.
//
// Every operation first passes its file through INI_FUNC_sIniDatei, so the path of a
// tip's rows file (".TIPP") reaches the tip's INI. Paths may use "\" or "/", any case and
// the "<KV3-ORDNER>" placeholder.
//
// Stored texts: check box "1"/"0"; Boolean "-1"/"0"; integers as plain decimal digits;
// doubles with up to 15 significant digits, "," as decimal sign, no grouping.
#include "platform/profile_file.h"

#include <QString>

#include <functional>
#include <optional>

// The path with everything from its last "." on replaced by ".INI"; unchanged when there
// is no "." or the only one is the first character.
QString INI_FUNC_sIniDatei(const QString& sPfad);

// Readers. Callers pass a buffer size (2048, 32768 for long texts) as they always did; a
// value is nevertheless read whole. A missing file, section or key gives the default.
QString INI_FUNC_sGetString(const QString& sSektion, const QString& sSchluessel, const QString& sDefault,
                            const QString& sDatei, int lPuffer = 2048);
QString INI_FUNC_sGetStringLang(const QString& sSektion, const QString& sSchluessel, const QString& sDefault,
                                const QString& sDatei, int lPuffer = 32768);

// 1 for "-1", "1", "true", "wahr"; 0 for "", "0", "false", "falsch" (any case); any other
// text shows a message and gives 0.
int INI_FUNC_iGetCheckBox(const QString& sSektion, const QString& sSchluessel, int iDefault,
                          const QString& sDatei, int lPuffer = 2048);
bool INI_FUNC_logGetBoolean(const QString& sSektion, const QString& sSchluessel, bool logDefault,
                            const QString& sDatei, int lPuffer = 2048);

// Integers: ".", "'" and "," are removed first (a correction that is logged and written
// back); out of range (-32767..32767, -2147483647..2147483647) shows a message and gives 0.
int INI_FUNC_iGetInteger(const QString& sSektion, const QString& sSchluessel, int iDefault,
                         const QString& sDatei, int lPuffer = 2048);
int INI_FUNC_nGetLong(const QString& sSektion, const QString& sSchluessel, int nDefault,
                      const QString& sDatei, int lPuffer = 2048);

// Doubles in German, Swiss or English notation. A value that is no number even after
// cleaning shows a message and gives the default.
double INI_FUNC_dGetDouble(const QString& sSektion, const QString& sSchluessel, double dDefault,
                           const QString& sDatei, int lPuffer = 2048);

// Converts a text as the double reader does. With logProtokoll true a cleaned text is
// logged and written back under the latest INI_FUNC_dGetDouble read. Raises
// core::ConversionError when the text is no number.
double INI_FUNC_dDouble_Aus_Text(const QString& sText, bool& logProtokoll);
double INI_FUNC_dDouble_Aus_Text(const QString& sText, bool&& logProtokoll);

namespace core {
// The value of "123" or "3,50" (the forms this program writes) as the double reader gives it,
// without its cleaning passes; nothing for any other text.
std::optional<double> plainDecimalValue(QStringView sText);
} // namespace core

// Writers. Each returns whether the value reached the file; a failed write is also told
// to the user (once per file until a write to it succeeds again). The section and the
// file are created when missing (the folder is not). Every value reads back as written, its
// line breaks (CR, LF, CR LF) included: the profile layer stores them escaped on one line.
bool INI_SetString(const QString& sSektion, const QString& sSchluessel, const QString& sWert, const QString& sDatei);
bool INI_SetCheckBox(const QString& sSektion, const QString& sSchluessel, int iWert, const QString& sDatei);
bool INI_SetBoolean(const QString& sSektion, const QString& sSchluessel, bool logWert, const QString& sDatei);
bool INI_SetInteger(const QString& sSektion, const QString& sSchluessel, int iWert, const QString& sDatei);
bool INI_SetLong(const QString& sSektion, const QString& sSchluessel, int nWert, const QString& sDatei);
bool INI_SetDouble(const QString& sSektion, const QString& sSchluessel, double dWert, const QString& sDatei);
// The text INI_SetDouble stores for a value.
QString iniDoubleText(double dWert);

namespace core {
// The notes' stored form: each line break (CR LF, CR or LF) as "//", the mark the tip's notes
// have always had; their writers put it in, their readers take it out.
inline const QString kLineBreakMark = QStringLiteral("//");
QString iniOneLine(QString sWert);
// The value of a key that may hold line breaks, with its marks turned back into CR LF.
QString iniLineBreaksRestored(QString sWert);
} // namespace core

// A folder or file the player chose: stored in the form platform::toStoredFolder gives (the
// "<KV3-ORDNER>" form inside the program folder), read as platform::fromStoredPath gives it and
// resolved to its real names (a missing key gives the default as it is).
QString iniGetPath(const QString& sSektion, const QString& sSchluessel, const QString& sDefault, const QString& sDatei);
bool iniSetPath(const QString& sSektion, const QString& sSchluessel, const QString& sPfad, const QString& sDatei);

// Removing a key (the profile write "with no value") and a whole section. An empty
// QString given to INI_SetString is written as an empty value, it never removes the key.
bool iniDeleteKey(const QString& sSektion, const QString& sSchluessel, const QString& sDatei);
bool iniDeleteSection(const QString& sSektion, const QString& sDatei);

// Gathers the INI writes made while it is open into one write per file (see
// platform::ProfileWriteBatch): the writers then return true for a pending change and
// every read sees it. commit() (or the destructor) writes; a file that could not be
// written is told to the user as a failed single write is, and commit() gives false.
class IniWriteBatch {
public:
    IniWriteBatch() = default;
    ~IniWriteBatch();
    IniWriteBatch(const IniWriteBatch&) = delete;
    IniWriteBatch& operator=(const IniWriteBatch&) = delete;

    bool commit();

private:
    platform::ProfileWriteBatch batch_;
    bool committed_ = false;
    bool ok_ = true;
};

// Within its scope the number readers correct a damaged value in memory only and leave the
// file as it is: for readers that were asked not to write back. Nests.
class IniCorrectionsInMemory {
public:
    IniCorrectionsInMemory();
    ~IniCorrectionsInMemory();
    IniCorrectionsInMemory(const IniCorrectionsInMemory&) = delete;
    IniCorrectionsInMemory& operator=(const IniCorrectionsInMemory&) = delete;
};

namespace core {

// The correction log: <program folder>\INI\PROTOKOLL.INI.
QString correctionLogPath();

// Receives the line of every correction (TABs shown as three blanks) for panel 3 of the
// main window's status bar; the main window installs it, empty = nobody shows it.
void setCorrectionNotifier(std::function<void(const QString&)> notifier);

} // namespace core
