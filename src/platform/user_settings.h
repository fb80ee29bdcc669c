#pragma once
// Per-user settings of the program (sort states of grids and the like): a
// settings file in the user's configuration folder, values by section and key.
#include <QString>

namespace platform {

QString userSetting(const QString& section, const QString& key, const QString& defaultValue = QString());
void setUserSetting(const QString& section, const QString& key, const QString& value);
void removeUserSetting(const QString& section, const QString& key);

} // namespace platform
