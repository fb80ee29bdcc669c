#pragma once
// Full-system base files \BASEN\VOLL<signs>-<nn>.TXT: every row of the full variation of n
// games as one 17-byte record (signs, blanks up to 15, CR LF), so that readers fetch row k
// with one seek. And the sequence tables: every sequence of 1..6 games as sign text and as
// base-tip class letters.

#include "bettypes/base_files_state.h"
#include "core/progress.h"

#include <QString>
#include <array>
#include <functional>

inline auto& g_SQ_sSequenzZeichen = betTypeFilesState.g_SQ_sSequenzZeichen;
inline auto& g_SQ_sSequenzGT = betTypeFilesState.g_SQ_sSequenzGT;

namespace bettypes {

inline constexpr int kSatzLaenge = 17;

// "VOLL" + signs 1, draw, 2 + "-" + two-digit n + ".TXT".
QString fileName(int iSpiele, QChar c1, QChar c0, QChar c2);

// Writes the file for n games (1..15) record by record through a temporary file and a
// rename; never more than a small buffer in memory. False when the file could not be
// written, in which case an older file of that name is untouched. `written` hears the
// number of records of every block handed to the file.
bool writeFullSystemFile(const QString& path, int iSpiele, char c1, char c0, char c2,
                         const std::function<void(long long records)>& written = {});

// Fills the sequence tables for lengths 1..iMaxLaenge (at most 6) with the sign symbols
// (s[0] draw, s[1], s[2]) and the class letters gt[1..3] of sign 1, draw and sign 2.
void fillSequenceTables(int iMaxLaenge, const std::array<QString, 4>& sZeichen, const QString& gt1,
                        const QString& gt0, const QString& gt2);

} // namespace bettypes

// Builds every missing base file for n = games down to 1 (notice before the first, message
// after the last) and sets g_WETTART_sVollBasisDatei. While the files are written, `progress`
// shows the file and how far the run is in twelfths, and the window gets its turns. A file
// that cannot be written is told and the build stops; nothing is called done that was not.
void MAIN_Vollbasisdateien_Aufbauen(core::Progress& progress = core::noProgress());

// Builds the sequence tables for the current bet type with the given class letters of
// sign 1, draw and sign 2. Nothing is done when they were built with the same draw symbol
// and letters.
void buildSequenceTables(const QString& gt1, const QString& gt0, const QString& gt2);
