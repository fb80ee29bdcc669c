// Names typed by the user that become file names.
#include "core/typed_names.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedNames, RefusesWhatCannotBeSavedAndSaysWhy)
{
    struct Case {
        QString name;
        const char* problem; // part of the reason; nullptr when the name is fine
    };
    const Case cases[] = {
        {QStringLiteral("2026-11-KV-001"), nullptr},
        {QStringLiteral("/prog/TIPPS/DE13/Mein Tipp (Ümläut) & Co."), "Punkt"},
        {QStringLiteral("/prog/TIPPS/DE13/Mein Tipp (Ümläut) & Co"), nullptr},
        {QStringLiteral("C:\\PROG\\TIPPS\\DE13\\WOCHE 11"), nullptr},
        {QStringLiteral("/prog/TIPPS/DE13/../ausserhalb"), "\"..\""},
        {QStringLiteral("..\\ausserhalb"), "\"..\""},
        {QStringLiteral("/prog/TIPPS/DE13/") + QString(121, u'X'), "121 Zeichen"},
        {QString(120, u'X'), nullptr},
        {QString(101, QChar(0x20AC)), "Sonderzeichen"},
        {QStringLiteral("a:b"), "\":\""},
        {QStringLiteral("a*b"), "\"*\""},
        {QStringLiteral("a\"b"), "\"\"\""},
        {QStringLiteral("a<b"), "\"<\""},
        {QStringLiteral("a|b"), "\"|\""},
        {QStringLiteral("a\tb"), "Steuerzeichen"},
        {QStringLiteral(" vorn"), "Leerzeichen"},
        {QStringLiteral(".versteckt"), "Punkt"},
        {QStringLiteral("/prog/TIPPS/DE13/"), "leer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString problem = core::typedNameProblem(c.name);
        if (!c.problem)
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << problem.toStdString();
    }
}

} // namespace
