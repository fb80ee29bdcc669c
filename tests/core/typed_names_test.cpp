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

// Stored names stay in the characters a tip file holds: no letter turns into one that
// Windows-1252 lacks, and no name changes its length.
TEST(TypedNames, StoredInUpperCaseWithinWindows1252)
{
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Größe Übung µTest", "GRÖßE ÜBUNG µTEST"},
        {"/home/anna/Kelvora/TIPPS/DE13/straße 11.tipp", "/HOME/ANNA/KELVORA/TIPPS/DE13/STRAßE 11.TIPP"},
        {"œuvre šal žal ÿ", "ŒUVRE ŠAL ŽAL Ÿ"},
        {"ƒ-Kurs àéîõü", "ƒ-KURS ÀÉÎÕÜ"},
        {"woche-11 #003", "WOCHE-11 #003"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(core::storedName(typed), QString::fromUtf8(c.stored)) << c.typed;
        EXPECT_EQ(core::storedName(core::storedName(typed)), core::storedName(typed)) << c.typed;
    }
}

} // namespace
