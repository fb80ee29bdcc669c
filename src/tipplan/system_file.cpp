#include "tipplan/system_file.h"

#include "core/message_box.h"
#include "core/progress_display.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"

namespace {
constexpr int kRecordSize = 5;
constexpr int kTrailer = 5;
constexpr std::int32_t kMaxRow = 14348907; // 3^15

std::int32_t readInt32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::int32_t(std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16
                        | std::uint32_t(u[3]) << 24);
}
} // namespace

bool SYSTEM_Systemdatei_Einlesen(core::Progress& progress, const QString& sPfad)
{
    if (sPfad.isEmpty()) {
        yvMsgBoxText(QStringLiteral("Der Systemname ist leer"));
        return false;
    }
    if (!platform::fileExists(sPfad)) {
        yvMsgBoxText(QStringLiteral("Das System ") + sPfad + QStringLiteral(" existiert nicht"));
        return false;
    }
    const auto bytes = platform::readWholeFile(sPfad);
    const qsizetype length = bytes ? bytes->size() : -1;
    auto damaged = [&] {
        yvMsgBoxText(QStringLiteral("Die Systemdatei ") + sPfad
                     + QStringLiteral(" ist beschädigt und kann nicht gelesen werden."));
        return false;
    };
    if (length < kRecordSize * kTrailer || length % kRecordSize != 0)
        return damaged();

    const int anzahl = int(length / kRecordSize) - kTrailer;
    std::vector<std::int32_t> reihen(std::size_t(anzahl) + 1, 0);
    progress.setHint(QStringLiteral("System einlesen ..."));
    progress.setHintVisible(true);
    progress.setRange(anzahl);
    progress.setValue(0);
    progress.setBarVisible(anzahl > 0);
    const char* p = bytes->constData();
    const int step = core::twelfthStep(anzahl); // at least 1 when there are rows
    std::int32_t previous = 0;
    for (int i = 1; i <= anzahl; ++i) {
        const std::int32_t r = readInt32(p + (i - 1) * kRecordSize + 1);
        // Rows ascend, each once, within the full combination of 15 games at most.
        if (r <= previous || r > kMaxRow) {
            progress.setBarVisible(false);
            progress.setHintVisible(false);
            return damaged();
        }
        reihen[std::size_t(i)] = previous = r;
        if (i % step == 0) {
            progress.setValue(i);
            progress.yieldIfDue();
        }
    }
    g_SYSTEM_nReihenPosNr = std::move(reihen);
    g_SYSTEM_nAnzReihen = anzahl;
    progress.setBarVisible(false);
    progress.setHintVisible(false);
    return true;
}
