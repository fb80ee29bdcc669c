#pragma once
// Base files of the rank reduction: R<games><classes>.DAT in the program's \Basen\ folder,
// one class byte (1..K) per row of the full variation, in row-number order.
//
// The classes we ship are the cosets of a linear ternary code with m check digits
// (K = 3^m): the class of a row is its syndrome. The check columns are chosen so that the
// cosets have a small covering radius; for 13 games and 27 classes they are the thirteen
// points of the ternary projective plane, which gives the perfect Hamming code [13,10,3]:
// one coset covers every row within one wrong sign.
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace reductions {

constexpr int kModes = 5;   // A..E = 3, 9, 27, 81, 243 classes

// 3^n for n = 0..15.
std::int64_t power3(int n);

// Classes of mode m (1..5): 3^m.
int classesOfMode(int iModus);

// "R" + games (no leading zero) + classes as five digits + ".DAT": R1300027.DAT.
QString baseFileName(int iAnzSpiele, int iModus);
// The file in <program folder>\Basen\; with fewer than 10 games a file named with two digits
// ("R0900027.DAT") is found as well when the plain name is missing.
QString baseFilePath(int iAnzSpiele, int iModus);

// Check columns of the code: n columns of m ternary digits (digit j of column g at
// [g * m + j]), deterministic on every machine.
std::vector<std::uint8_t> checkColumns(int iAnzSpiele, int iModus);

// Class (1..K) of every row 1..3^n, written to out[0..3^n-1].
void computeClasses(int iAnzSpiele, int iModus, std::uint8_t* out);

// Writes the base file of n games and mode m when it is missing, streamed through a
// temporary file and a rename; `progress` hears the bytes written so far of the whole after
// each part. True when the file exists afterwards.
using BaseFileProgress = std::function<void(std::int64_t written, std::int64_t total)>;
bool ensureBaseFile(int iAnzSpiele, int iModus, const BaseFileProgress& progress = {});
// All five modes for n games (the game counts the bet types use).
bool ensureBaseFiles(int iAnzSpiele);

// Reads the classes of n games and mode m into `classes` (resized to 3^n + 1, entry 0
// unused). On failure `sFehler` holds the German message and `classes` is left empty:
// a missing file, a file that is not exactly 3^n bytes, or a class byte outside 1..K.
bool readBaseFile(const QString& sPfad, int iAnzSpiele, int iModus, std::vector<std::uint8_t>& classes,
                  QString& sFehler);

// The base files read so far, one per mode, each kept while its file stays the same (path,
// size and time of the last change): the modes of the optimal search, the run of the best
// mode after them and later runs read each file once.
class BaseFileReads {
public:
    // As readBaseFile; the classes stay valid until the next read of the same mode. Null
    // on failure, with `sFehler` set.
    const std::vector<std::uint8_t>* read(const QString& sPfad, int iAnzSpiele, int iModus, QString& sFehler);

private:
    struct Kept {
        QString path;
        int games = 0;
        std::int64_t size = -1;
        std::int64_t changed = 0;   // nanoseconds of the file's last change
        std::vector<std::uint8_t> classes;
    };
    Kept kept_[kModes + 1];
};

} // namespace reductions
