#include "systems/system_library.h"

#include "core/ini_access.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "systems/guarantee_computation.h"
#include "systems/guarantee_file.h"
#include "systems/guarantee_state.h"
#include "systems/guarantee_texts.h"
#include "systems/system_save.h"
#include "tipplan/system_file.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace systems {

namespace {

// The digits of a point, position 1 first.
void pointDigits(const CoverSpec& spec, std::int32_t x, int* d)
{
    const int W = spec.twoWays + spec.threeWays;
    for (int j = W - 1; j >= 0; --j) {
        const int radix = j < spec.twoWays ? 2 : 3;
        d[j] = x % radix;
        x /= radix;
    }
}

std::int32_t digitsPoint(const CoverSpec& spec, const int* d)
{
    std::int32_t x = 0;
    for (int j = 0; j < spec.twoWays + spec.threeWays; ++j)
        x = x * (j < spec.twoWays ? 2 : 3) + d[j];
    return x;
}

// Writes one system and checks its guarantee as the guarantee window computes it.
bool writeOne(const QString& folder, char letter, int rank, const CoverSpec& spec, const CoverCode& code, QString& error)
{
    const int W = spec.twoWays + spec.threeWays;
    const QString name = librarySystemName(letter, rank, spec.twoWays, spec.threeWays);
    const QString path = folder + name + QStringLiteral(".SYSTEM");
    std::vector<bool> flags(std::size_t(tipplan::fullCombinationRows(W)) + 1, false);
    for (std::int32_t x : code)
        flags[std::size_t(coverRowNumber(spec.twoWays, spec.threeWays, x))] = true;
    const auto saved = saveOwnSystem(path, W, flags, kLibraryAuthor);
    if (!saved || saved->twoWays != spec.twoWays || saved->threeWays != spec.threeWays) {
        error = name + QStringLiteral(": the system could not be written as it is");
        return false;
    }
    const QString ini = INI_FUNC_sIniDatei(path);
    INI_SetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("Basis Systemart"), letter == 'S' ? 2 : 3, ini);
    INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Notizen"),
                  letter == 'S' ? QStringLiteral("Standardsystem der Programmbibliothek")
                                : QStringLiteral("Profisystem der Programmbibliothek"),
                  ini);

    // The rows as the file holds them; the outcomes are the plan of its ways.
    const platform::FileRead bytes = platform::readFileAs(path, platform::FileKind::System);
    const auto content = bytes.ok() ? tipplan::decodeSystemFile(bytes.bytes) : std::nullopt;
    if (!content) {
        error = name + QStringLiteral(": the written file does not read back");
        return false;
    }
    std::vector<std::uint8_t> states(std::size_t(outcomeCount(W)) + 1, 255);
    for (std::int64_t nr = 1; nr <= outcomeCount(W); ++nr) {
        std::int64_t rest = nr - 1;
        bool outcome = true;
        for (int p = W; p >= 1; --p, rest /= 3)
            outcome = outcome && (p > content->trailer.twoWays() || rest % 3 != 2);
        states[std::size_t(nr)] = outcome ? 0 : 255;
    }
    const int maxRank = std::min(W + 1, 4);
    GuaranteeTable table;
    const GuaranteeInput in{W, maxRank, kViewNormal, content->rows.data(), content->rows.size(), states.data()};
    if (computeGuarantee(in, table) != GuaranteeResult::Done || table.total != coverSpaceSize(spec.twoWays, spec.threeWays)
        || table.cumulative[std::size_t(rank)] != table.total) {
        error = name + QStringLiteral(": the guarantee computation does not confirm rank ") + QString::number(rank);
        return false;
    }
    if (!storeGuaranteeView(guaranteeFilePath(path), kViewNormal, table.cases)) {
        error = name + QStringLiteral(": the guarantee file could not be written");
        return false;
    }
    g_GARANTIE_sProRang = rankTexts(table, maxRank);
    g_GARANTIE_sMindestgarantie = g_GARANTIE_sProRang[0];
    if (!GARANTIE_Garantie_Daten_Schreiben(path)) {
        error = name + QStringLiteral(": the guarantee texts could not be written");
        return false;
    }
    return true;
}

} // namespace

QString librarySystemName(char letter, int rank, int twoWays, int threeWays)
{
    return QStringLiteral("%1%2-%3-%4")
        .arg(QLatin1Char(letter))
        .arg(rank)
        .arg(twoWays, 2, 10, QLatin1Char('0'))
        .arg(threeWays, 2, 10, QLatin1Char('0'));
}

CoverCode withEverySign(const CoverSpec& spec, CoverCode code)
{
    const int W = spec.twoWays + spec.threeWays;
    int d[16];
    for (int j = 0; j < W; ++j) {
        const int radix = j < spec.twoWays ? 2 : 3;
        for (int v = 0; v < radix; ++v) {
            bool shown = false;
            for (std::int32_t x : code) {
                pointDigits(spec, x, d);
                shown = shown || d[j] == v;
            }
            if (shown)
                continue;
            // Change a word whose digit at j is shown by another word, if the covering
            // holds; a few tries, then a word is added.
            bool done = false;
            for (std::size_t i = 0; i < code.size() && i < 24 && !done; ++i) {
                pointDigits(spec, code[i], d);
                int others = 0;
                for (std::int32_t x : code) {
                    int e[16];
                    pointDigits(spec, x, e);
                    others += e[j] == d[j];
                }
                if (others < 2)
                    continue;
                CoverCode trial = code;
                d[j] = v;
                trial[i] = digitsPoint(spec, d);
                std::sort(trial.begin(), trial.end());
                if (std::adjacent_find(trial.begin(), trial.end()) == trial.end() && coversSpace(spec, trial)) {
                    code = std::move(trial);
                    done = true;
                }
            }
            if (!done) {
                pointDigits(spec, code.front(), d);
                d[j] = v;
                code.push_back(digitsPoint(spec, d));
                std::sort(code.begin(), code.end());
            }
        }
    }
    return code;
}

bool writeSystemLibraries(const CoverLibrary& lib, const QString& standardFolder, const QString& proFolder, QString& error)
{
    for (int W = 1; W <= lib.maxWays; ++W)
        for (int b = 0; b <= W; ++b)
            for (int radius = 1; radius <= 3 && radius <= W; ++radius) {
                const CoverSpec spec{b, W - b, radius};
                const CoverCode& found = lib.at(b, W - b, radius);
                if (found.empty())
                    continue;
                const CoverCode standard = withEverySign(spec, found);
                if (std::int64_t(standard.size()) > tipplan::kSystemMaxRows)
                    continue;
                const std::int64_t extra = std::min<std::int64_t>((std::int64_t(standard.size()) + 3) / 4,
                                                                  tipplan::kSystemMaxRows - std::int64_t(standard.size()));
                const CoverCode pro = extendTowardsBetterRank(spec, standard, extra, 0x50726F ^ std::uint64_t(b << 8 | W << 16 | radius));
                if (!writeOne(standardFolder, 'S', radius + 1, spec, standard, error)
                    || !writeOne(proFolder, 'P', radius + 1, spec, pro, error))
                    return false;
            }
    return true;
}

QByteArray packFolder(const QString& localFolder)
{
    QStringList names = QDir(localFolder).entryList(QDir::Files, QDir::Name);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
    QByteArray out;
    const auto i32 = [&out](std::int32_t v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    i32(std::int32_t(names.size()));
    for (const QString& n : names) {
        const platform::FileRead read = platform::readLocalFileAs(localFolder + QLatin1Char('/') + n, platform::FileKind::System);
        if (!read.ok())
            return QByteArray();
        const QByteArray& content = read.bytes;
        const QByteArray latin = n.toLatin1();
        char b[2];
        qToLittleEndian(std::int16_t(latin.size()), b);
        out.append(b, 2);
        out.append(latin);
        i32(std::int32_t(content.size()));
        out.append(content);
    }
    return out;
}

} // namespace systems
