// Names typed by the user that become file names.
#include "core/typed_names.h"

#include <gtest/gtest.h>

namespace {

// Length, first and last character are judged on the part after the last separator, while ".." is
// refused anywhere in the path. Both slashes separate folders, and the colon of a drive is
// accepted although "a:b" is not.
TEST(TypedNames, RefusesWhatCannotBeSavedAndSaysWhy)
{
    struct Case {
        QString name;
        // Only a fragment is compared, so the wording around it may change, but the offending
        // character or its code has to appear where the case names it.
        const char* problem; // part of the reason; nullptr when the name is fine
    };
    // The limit is 120 characters for the last part, without its folders. The 101 euro signs stay
    // below it but take 303 bytes in UTF-8, and are refused with a reason of their own. A no-break
    // space is refused only at the ends, where it cannot be seen. Lone halves of a surrogate pair
    // count as incomplete, whereas a complete pair is reported as one character, U+1F600.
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
        // Characters a tip file cannot hold, or that show a name other than the stored one.
        {QStringLiteral("Größe Übung µTest"), nullptr},
        {QStringLiteral("Œuvre ƒ-Kurs ‰ €5 – Ÿ"), nullptr},
        {QStringLiteral("Tipp") + QChar(0x85) + u'A', "Steuerzeichen U+0085"},
        {QStringLiteral("Tipp") + QChar(0x81) + u'A', "Steuerzeichen U+0081"},
        {QStringLiteral("Tipp") + QChar(0x7F), "Steuerzeichen U+007F"},
        {QStringLiteral("Tipp") + QChar(0x2028) + u'A', "Zeilen- oder Absatzumbruch (U+2028)"},
        {QStringLiteral("Tipp") + QChar(0x2029) + u'A', "Zeilen- oder Absatzumbruch (U+2029)"},
        {QStringLiteral("TIPP") + QChar(0x202E) + QStringLiteral("PPIT.EXE"), "Schreibrichtungszeichen U+202E"},
        {QStringLiteral("Tipp") + QChar(0x200F) + u'A', "Schreibrichtungszeichen U+200F"},
        {QStringLiteral("Tipp") + QChar(0x2067) + u'A', "Schreibrichtungszeichen U+2067"},
        {QStringLiteral("Ti") + QChar(0x200B) + QStringLiteral("pp"), "unsichtbare Zeichen U+200B"},
        {QStringLiteral("Ti") + QChar(0x200D) + QStringLiteral("pp"), "unsichtbare Zeichen U+200D"},
        {QChar(0xFEFF) + QStringLiteral("Tipp"), "unsichtbare Zeichen U+FEFF"},
        {QStringLiteral("Ti") + QChar(0x00AD) + QStringLiteral("pp"), "unsichtbare Zeichen U+00AD"},
        {QStringLiteral("Tipp") + QChar(0xD83D) + u'A', "unvollständiges Zeichen (U+D83D)"},
        {QStringLiteral("Tipp") + QChar(0xDE00), "unvollständiges Zeichen (U+DE00)"},
        {QStringLiteral("Tipp-ŉ"), "\"ŉ\" (U+0149)"},
        {QStringLiteral("Tipp 😀"), "\"😀\" (U+1F600)"},
        {QStringLiteral("Tipp ／ A"), "\"／\" (U+FF0F)"},
        {QStringLiteral("Tipp ∕ A"), "\"∕\" (U+2215)"},
        {QStringLiteral("Tipp Μ"), "\"Μ\" (U+039C)"},
        {QStringLiteral("Tipp") + QChar(0xA0), "geschützten Leerzeichen U+00A0"},
        {QChar(0xA0) + QStringLiteral("Tipp"), "geschützten Leerzeichen U+00A0"},
        {QStringLiteral("Tipp") + QChar(0xA0) + u'A', nullptr},
    };
    for (const Case& c : cases) {
        // The name goes into the trace because several cases differ only in a character that is
        // not visible.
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
    // Plain Unicode upper-casing would break the rule: ß becomes SS and lengthens the name, while
    // µ and ƒ become letters that Windows-1252 lacks, so these three stay as typed. ÿ may change
    // because Ÿ is in the code page. Folders in front of the name are put in upper case as well.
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
        // The literals are UTF-8 bytes, so they have to be decoded before they are compared as
        // characters.
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(core::storedName(typed), QString::fromUtf8(c.stored)) << c.typed;
        // Storing a stored name again must change nothing; otherwise a name read back and saved
        // once more would point to another file.
        EXPECT_EQ(core::storedName(core::storedName(typed)), core::storedName(typed)) << c.typed;
    }
}

} // namespace
