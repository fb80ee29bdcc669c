// The base-file reader of the rank reduction on any file: the first byte chooses the game
// count (1..7) and the mode (1..5), the rest is the file. A file is taken only whole: exactly
// 3^n bytes, every class within 1..K; otherwise a message and no classes.
#include "fuzz_target.h"

#include "reductions/rank_base_files.h"

KV_FUZZ_TARGET(rank_base_file)
{
    if (size < 1)
        return 0;
    const int games = 1 + data[0] % 7;
    const int mode = 1 + (data[0] / 7) % 5;
    const QString path = kvfuzz::putFile(QStringLiteral("Basen/FUZZ.DAT"), kvfuzz::bytesOf(data + 1, size - 1));
    std::vector<std::uint8_t> classes{7, 7};
    QString error;
    const bool ok = reductions::readBaseFile(path, games, mode, classes, error);
    if (ok) {
        const auto rows = std::size_t(reductions::power3(games));
        kvfuzz::check(size - 1 == rows, "whole file");
        kvfuzz::check(classes.size() == rows + 1 && error.isEmpty(), "one class per row");
        for (std::size_t r = 1; r <= rows; ++r)
            kvfuzz::check(classes[r] >= 1 && classes[r] <= reductions::classesOfMode(mode), "class within 1..K");
    } else {
        kvfuzz::check(classes.empty() && !error.isEmpty(), "refused with a message, no classes");
    }
    return 0;
}
