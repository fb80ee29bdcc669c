#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

void installQtTranslations()
{
    // The program speaks German whatever the user's locale, so the language is fixed here.
    static QTranslator* translator = nullptr;
    if (translator || !QCoreApplication::instance())
        return;
    // Month and day names of Qt's own controls follow the program's language too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return;
    }
    QCoreApplication::installTranslator(t);
    translator = t;
}

} // namespace app
