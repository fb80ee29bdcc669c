#pragma once
// The program's own sources, for the tests that hold rules over all of them (layers, state,
// numbers read from outside).
#include <QString>
#include <string>
#include <vector>

namespace kvtest {

struct SourceFile {
    QString rel;  // path below src/ ("tools/backtest_run.cpp")
    QString text; // UTF-8 decoded
};

// Every .h and .cpp file below src/.
std::vector<SourceFile> sourceFiles();

// The text with comments, literals and preprocessor lines blanked out; line breaks stay,
// so that positions keep their line numbers.
std::string codeOnly(const std::string& text);

} // namespace kvtest
