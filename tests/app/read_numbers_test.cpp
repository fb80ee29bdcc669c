// Numbers read from outside (files, pasted text, grid cells) become ints only through the checked
// conversions (core::FixOrZero, core::CLngOrZero, core::CLngChecked) or a reader that refuses.
// A cast of a read double overflows on "1e10"; a conversion that raises and is not caught ends
// the program on "#WERT!". Each finding names the file and the line.
#include "support/source_files.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace readnumbers {

// The readers that raise core::ConversionError on a text that is no number (or a value beyond
// its type); a call must lie inside a try block. Their own definitions raise on purpose.
const QRegularExpression& raisingReader()
{
    static const QRegularExpression re(QStringLiteral(
        R"(\b(?:YV_FUNC_dZahl_Aus_Text|YV_FUNC_dBetrag_Aus_Text|INI_FUNC_dDouble_Aus_Text|(?:core::)?C(?:Dbl|Int|Lng))\s*\()"));
    return re;
}
const QStringList kRaisingHomes = {QStringLiteral("core/numbers.cpp"), QStringLiteral("core/utilities.cpp"),
                                   QStringLiteral("core/ini_access.cpp")};

// Standard conversions that throw.
const QRegularExpression& standardThrowing()
{
    static const QRegularExpression re(QStringLiteral(R"(\bstd::sto(?:i|l|ll|ul|ull|f|d|ld)\s*\()"));
    return re;
}

// A whole-number cast (or an int initialised) straight from a reader of a double.
const QRegularExpression& castOfReadNumber()
{
    static const QString reader = QStringLiteral(
        R"((?:(?:core::)?(?:Fix|Int|RoundHalfUp|RoundHalfEven)\(\s*)*(?:core::)?(?:Val|YV_FUNC_dZahl_Aus_Text|YV_FUNC_dBetrag_Aus_Text|INI_FUNC_dGetDouble|INI_FUNC_dDouble_Aus_Text|numberField|CDbl)\s*\()");
    static const QString type = QStringLiteral(
        R"((?:unsigned\s+)?(?:int|long long|long|short|qint64|qlonglong|std::int64_t|std::int32_t|std::int16_t|int64_t|std::size_t|std::ptrdiff_t))");
    static const QRegularExpression re(
        QStringLiteral(R"((?:static_cast<\s*%1\s*>|(?<![\w:])%1|\(\s*%1\s*\))\s*\(\s*(?:%2|[^();]*\.toDouble\())"
                       R"(|(?<![\w:])%1\s+\w+\s*=\s*%2)")
            .arg(type, reader));
    return re;
}

// The text with comments, string and character literals blanked (line ends kept).
QString codeOnly(const QString& text)
{
    QString out = text;
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (out[k] != u'\n')
                out[k] = u' ';
    };
    while (i < n) {
        if (text.mid(i, 2) == QLatin1String("//")) {
            const qsizetype end = text.indexOf(u'\n', i);
            blank(i, end < 0 ? n : end);
            i = end < 0 ? n : end;
        } else if (text.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            blank(i, end < 0 ? n : end + 2);
            i = end < 0 ? n : end + 2;
        } else if (text.mid(i, 3) == QLatin1String("R\"(")) {
            const qsizetype end = text.indexOf(QLatin1String(")\""), i + 3);
            blank(i, end < 0 ? n : end + 2);
            i = end < 0 ? n : end + 2;
        } else if (text[i] == u'"' || (text[i] == u'\'' && (i == 0 || !text[i - 1].isLetterOrNumber()))) {
            const QChar quote = text[i];
            qsizetype k = i + 1;
            while (k < n && text[k] != quote && text[k] != u'\n')
                k += text[k] == u'\\' ? 2 : 1;
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// For each position of the code: whether it lies inside the block of a try.
std::vector<bool> insideTry(const QString& code)
{
    std::vector<bool> inside(std::size_t(code.size()), false);
    std::vector<bool> stack; // per open brace: a try block
    int tries = 0;
    static const QRegularExpression tryBefore(QStringLiteral(R"(\btry\s*$)"));
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == u'{') {
            const bool isTry = tryBefore.match(code.mid(std::max<qsizetype>(0, i - 16), i - std::max<qsizetype>(0, i - 16))).hasMatch();
            stack.push_back(isTry);
            tries += isTry;
        } else if (code[i] == u'}' && !stack.empty()) {
            tries -= stack.back();
            stack.pop_back();
        }
        inside[std::size_t(i)] = tries > 0;
    }
    return inside;
}

struct Finding {
    QString file;
    int line = 0;
    QString what;
    QString text;
};

std::vector<Finding> findingsIn()
{
    std::vector<Finding> out;
    for (const kvtest::SourceFile& file : kvtest::sourceFiles()) {
        const QString& rel = file.rel;
        const QString& text = file.text;
        const QString code = codeOnly(text);
        const std::vector<bool> tryAt = insideTry(code);
        const auto lineOf = [&](qsizetype pos) { return int(code.left(pos).count(u'\n')) + 1; };
        const auto lineText = [&](int line) { return text.section(u'\n', line - 1, line - 1).trimmed(); };
        const auto add = [&](qsizetype pos, const char* what) {
            const int line = lineOf(pos);
            out.push_back({rel, line, QString::fromLatin1(what), lineText(line)});
        };
        for (auto m = standardThrowing().globalMatch(code); m.hasNext();)
            add(m.next().capturedStart(), "throwing standard conversion");
        for (auto m = castOfReadNumber().globalMatch(code); m.hasNext();)
            add(m.next().capturedStart(), "cast of a read number");
        if (kRaisingHomes.contains(rel) || !rel.endsWith(QLatin1String(".cpp")))
            continue; // declarations are no calls
        for (auto m = raisingReader().globalMatch(code); m.hasNext();) {
            const qsizetype at = m.next().capturedStart();
            if (!tryAt[std::size_t(at)])
                add(at, "raising conversion outside a try block");
        }
    }
    return out;
}

} // namespace readnumbers


TEST(ReadNumbers, TheGuardSeesEachKindOfFinding)
{
    const QString code = QStringLiteral(
        "int a = int(core::Val(s));\n"
        "const int b = static_cast<int>(YV_FUNC_dZahl_Aus_Text(t));\n"
        "long c = std::stol(u);\n"
        "int d = INI_FUNC_dGetDouble(k, v, 0, f);\n"
        "double e = YV_FUNC_dZahl_Aus_Text(t);\n"
        "try {\n double g = core::CDbl(t);\n} catch (const core::ConversionError&) {}\n"
        "int h = core::FixOrZero(core::Val(s)); // int(core::Val(s))\n"
        "const char* i = \"int(core::Val(s))\";\n");
    const QString clean = readnumbers::codeOnly(code);
    EXPECT_EQ(readnumbers::castOfReadNumber().globalMatch(clean).hasNext(), true);
    int casts = 0;
    for (auto m = readnumbers::castOfReadNumber().globalMatch(clean); m.hasNext(); m.next())
        ++casts;
    EXPECT_EQ(casts, 3) << "a, b and d; not the checked conversion, the comment or the text";
    EXPECT_TRUE(readnumbers::standardThrowing().match(clean).hasMatch());
    const std::vector<bool> tryAt = readnumbers::insideTry(clean);
    std::vector<bool> readerInTry;
    for (auto m = readnumbers::raisingReader().globalMatch(clean); m.hasNext();)
        readerInTry.push_back(tryAt[std::size_t(m.next().capturedStart())]);
    EXPECT_EQ(readerInTry, (std::vector<bool>{false, false, true}));
}

TEST(ReadNumbers, NoReadNumberIsCastOrConvertedUncaught)
{
    for (const readnumbers::Finding& f : readnumbers::findingsIn())
        ADD_FAILURE() << "src/" << f.file.toStdString() << ":" << f.line << ": " << f.what.toStdString() << ": "
                      << f.text.toStdString();
}
