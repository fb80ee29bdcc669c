#pragma once
// Signals a panel gives, recorded as (what, number): each case of a table acts once and must
// give exactly its own signal.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace kvtest {

struct SignalCase {
    const char* what;
    int n; // the signal's number; 0 for a signal without one
    std::function<void()> act;
};

struct SignalLog {
    std::vector<std::pair<std::string, int>> got;

    std::function<void(int)> record(const char* what)
    {
        return [this, what](int n) { got.emplace_back(what, n); };
    }
    std::function<void()> recordPlain(const char* what)
    {
        return [this, what] { got.emplace_back(what, 0); };
    }
    void expectEach(const std::vector<SignalCase>& cases)
    {
        for (const SignalCase& c : cases) {
            SCOPED_TRACE(c.what);
            got.clear();
            c.act();
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0], std::make_pair(std::string(c.what), c.n));
        }
    }
};

} // namespace kvtest
