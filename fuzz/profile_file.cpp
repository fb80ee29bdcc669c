// The profile-file engine on any file: reads, then a write, a key delete and a section
// delete, each of which must change only what it names.
#include "fuzz_target.h"

#include "platform/codec.h"
#include "platform/profile_file.h"

KV_FUZZ_TARGET(profile_file)
{
    const QByteArray bytes = kvfuzz::bytesOf(data, size);
    kvfuzz::putFile(QStringLiteral("INI/FUZZ.INI"), bytes);
    const QString file = QStringLiteral("<KV3-ORDNER>\\INI\\FUZZ.INI");
    const QStringList sections = platform::profileSections(file);
    const QString section = sections.isEmpty() ? QStringLiteral("Neu") : sections.first();
    QStringList keys = platform::profileKeys(section, file);
    keys.removeIf([](const QString& k) { return k.compare(QLatin1String("FuzzKey"), Qt::CaseInsensitive) == 0; });
    QStringList valuesBefore;
    for (const QString& key : std::as_const(keys))
        valuesBefore << platform::profileGetString(section, key, QStringLiteral("<none>"), file);

    // A value of the input's last bytes, line breaks included: it must read back unchanged.
    const QString value = platform::fromCp1252(bytes.right(24));
    kvfuzz::check(platform::profileWriteString(section, QStringLiteral("FuzzKey"), value, file), "write");
    kvfuzz::check(platform::profileGetString(section, QStringLiteral("FuzzKey"), {}, file) == value, "value read back");
    platform::profileClearCache();
    kvfuzz::check(platform::profileGetString(section, QStringLiteral("FuzzKey"), {}, file) == value,
                  "value read back from disk");
    for (qsizetype i = 0; i < keys.size(); ++i)
        kvfuzz::check(platform::profileGetString(section, keys.at(i), QStringLiteral("<none>"), file) == valuesBefore.at(i),
                      "other key unchanged");

    kvfuzz::check(platform::profileDeleteKey(section, QStringLiteral("FuzzKey"), file), "delete key");
    kvfuzz::check(!platform::profileFindString(section, QStringLiteral("FuzzKey"), file), "key deleted");
    const int before = int(platform::profileSections(file).size());
    kvfuzz::check(platform::profileDeleteSection(section, file), "delete section");
    kvfuzz::check(int(platform::profileSections(file).size()) <= before, "nothing added by a delete");
    return 0;
}
