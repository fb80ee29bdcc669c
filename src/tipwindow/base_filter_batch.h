#pragma once
// The batch run over the base-filter lines starts with the base-filter window, which lives in
// a higher layer: the program installs the opener here.
#include <QStringList>
#include <functional>

namespace tipwindow {

// Shows the base-filter window modally (over the tip window) and returns when it is closed.
void setBaseFilterWindowOpener(std::function<void()> opener);
void openBaseFilterWindow();

// The base-filter lines of [BASIS] in the settings file sIni: "#001", "#002", ... up to the
// first empty value, at most 999.
QStringList baseFilterLines(const QString& sIni);

} // namespace tipwindow
