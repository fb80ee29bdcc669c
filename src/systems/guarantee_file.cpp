#include "systems/guarantee_file.h"

#include "core/read_failure.h"
#include "core/message_box.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "tipfiles/tip_settings.h"

#include <cstdint>

namespace systems {
namespace {

constexpr int kRecord = 5;

std::int32_t i32(const unsigned char* p)
{
    return std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
                        | std::uint32_t(p[3]) << 24);
}
std::int16_t i16(const unsigned char* p) { return std::int16_t(std::uint16_t(p[0] | p[1] << 8)); }

void put32(QByteArray& out, std::uint8_t b, std::int32_t v)
{
    const auto u = std::uint32_t(v);
    const char rec[kRecord] = {char(b), char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
    out.append(rec, kRecord);
}
void put16x2(QByteArray& out, std::uint8_t b, std::int32_t v1, std::int32_t v2)
{
    const auto u1 = std::uint16_t(v1), u2 = std::uint16_t(v2);
    const char rec[kRecord] = {char(b), char(u1), char(u1 >> 8), char(u2), char(u2 >> 8)};
    out.append(rec, kRecord);
}

void tellDamaged(const QString& path, const QString& reason)
{
    yvMsgBoxText(QStringLiteral("Die Garantiedatei ") + platform::displayPath(path) + QStringLiteral(" ist beschädigt:\r\n") + reason,
                 vbOKOnly, QStringLiteral("Garantiedatei"));
}

} // namespace

bool parseGuaranteeFile(const QByteArray& bytes, GuaranteeFile& out, QString& reason)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (bytes.size() < kViews * kRecord || bytes.size() % kRecord != 0) {
        reason = QStringLiteral("Die Länge passt nicht zum Format.");
        return false;
    }
    std::int64_t records = kViews;
    std::array<std::int32_t, kViews + 1> count{};
    for (int v = 1; v <= kViews; ++v) {
        const unsigned char* h = p + (v - 1) * kRecord;
        count[std::size_t(v)] = i32(h + 1);
        if (h[0] != v || count[std::size_t(v)] < 0) {
            reason = QStringLiteral("Der Kopf der Datei ist ungültig.");
            return false;
        }
        records += 4 * std::int64_t(count[std::size_t(v)]);
    }
    if (records * kRecord != bytes.size()) {
        reason = QStringLiteral("Die Anzahl der Gewinnfälle passt nicht zur Länge.");
        return false;
    }
    GuaranteeFile f;
    const unsigned char* r = p + kViews * kRecord;
    for (int v = 1; v <= kViews; ++v) {
        auto& cases = f.views[std::size_t(v)];
        cases.resize(std::size_t(count[std::size_t(v)]));
        for (WinCase& w : cases) {
            const unsigned char *a = r, *b = r + 5, *c = r + 10, *d = r + 15;
            w.counts = {0, a[0], b[0], i16(a + 1), i16(b + 1), i16(a + 3), i16(b + 3), i32(c + 1)};
            w.classValue = d[0];
            w.frequency = i32(d + 1);
            r += 4 * kRecord;
            // Counts and frequencies are numbers of rows and outcomes: a negative one would
            // show as a negative percentage and a negative guarantee.
            bool negative = w.frequency < 0;
            for (const std::int32_t n : w.counts)
                negative = negative || n < 0;
            if (negative) {
                reason = QStringLiteral("Die Datei enthält negative Anzahlen oder Häufigkeiten.");
                return false;
            }
        }
    }
    out = std::move(f);
    return true;
}

QByteArray encodeGuaranteeFile(const GuaranteeFile& file)
{
    QByteArray out;
    for (int v = 1; v <= kViews; ++v)
        put32(out, std::uint8_t(v), std::int32_t(file.views[std::size_t(v)].size()));
    for (int v = 1; v <= kViews; ++v)
        for (const WinCase& w : file.views[std::size_t(v)]) {
            const auto& c = w.counts;
            put16x2(out, std::uint8_t(c[1]), c[3], c[5]);
            put16x2(out, std::uint8_t(c[2]), c[4], c[6]);
            put32(out, 0, c[7]);
            put32(out, std::uint8_t(w.classValue), w.frequency);
        }
    return out;
}

bool fitsGuaranteeFile(const std::vector<WinCase>& cases, QString& reason)
{
    for (const WinCase& w : cases) {
        const auto& c = w.counts;
        const bool fits = c[1] >= 0 && c[1] <= 255 && c[2] >= 0 && c[2] <= 255 && w.classValue >= 0
            && w.classValue <= 255 && c[3] <= 32767 && c[4] <= 32767 && c[5] <= 32767 && c[6] <= 32767;
        if (!fits) {
            reason = QStringLiteral("Eine Trefferzahl ist zu groß für die Garantiedatei.");
            return false;
        }
    }
    return true;
}

QString guaranteeFilePath(const QString& requestPath)
{
    return platform::resolvePath(tipfiles::guaranteePath(requestPath));
}

GuaranteeFileRead readGuaranteeFile(const QString& garPath, GuaranteeFile& out)
{
    out = GuaranteeFile();
    const platform::FileRead bytes = platform::readFileAs(garPath, platform::FileKind::Any);
    if (bytes.missing())
        return GuaranteeFileRead::Missing;
    QString reason = QStringLiteral("Die Datei ") + core::readFailureCause(bytes);
    if (!bytes.ok() || !parseGuaranteeFile(bytes.bytes, out, reason)) {
        tellDamaged(garPath, reason);
        return GuaranteeFileRead::Damaged;
    }
    return GuaranteeFileRead::Ok;
}

GuaranteeTable viewTable(const GuaranteeFile& file, int view)
{
    GuaranteeTable t;
    if (view >= 1 && view <= kViews)
        t.cases = file.views[std::size_t(view)];
    t.settleTotals();
    return t;
}

bool storeGuaranteeView(const QString& garPath, int view, const std::vector<WinCase>& cases)
{
    QString reason;
    if (!fitsGuaranteeFile(cases, reason)) {
        yvMsgBoxText(QStringLiteral("Die Garantietabelle kann nicht gespeichert werden.\r\n") + reason, vbOKOnly,
                     QStringLiteral("Fehler beim Speichern"));
        return false;
    }
    GuaranteeFile file;
    if (readGuaranteeFile(garPath, file) == GuaranteeFileRead::Damaged)
        return false; // the damaged file stays for the user to look at
    file.views[std::size_t(view)] = cases;
    if (!platform::writeFileAtomically(garPath, encodeGuaranteeFile(file), platform::Durability::Flushed)) {
        yvMsgBoxText(QStringLiteral("Fehler beim Speichern"), vbOKOnly, QStringLiteral("Fehler ") + garPath);
        return false;
    }
    return true;
}

} // namespace systems
