#include "platform/user_settings.h"

#include <QSettings>

#include <memory>

namespace platform {

namespace {

QString fullKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

// Opened per call: every change reaches the file when the object goes away.
std::unique_ptr<QSettings> settings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KelvoraIII"),
                                       QStringLiteral("KelvoraIII"));
}

} // namespace

QString userSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    return settings()->value(fullKey(section, key), defaultValue).toString();
}

void setUserSetting(const QString& section, const QString& key, const QString& value)
{
    settings()->setValue(fullKey(section, key), value);
}

void removeUserSetting(const QString& section, const QString& key)
{
    settings()->remove(fullKey(section, key));
}

} // namespace platform
