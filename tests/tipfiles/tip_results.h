#pragma once
// The results stored beside a tip (guarantee file, guarantee texts, back-test sections),
// given to a tip and looked for in a tip's set.
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "tipfiles/tip_file_set.h"
#include "tipfiles/tip_fixture.h"

#include <gtest/gtest.h>

namespace kvtest {

inline const QString kResultSim = QStringLiteral("SIMULATION");
inline const QString kResultBrev = QStringLiteral("BREVALON");
inline const QString kResultGar = QStringLiteral("GARANTIE");

// A guarantee file, its texts and a back-test's result lines, each marked with `tag`, beside
// the stored tip; with them the back-test's parameters, the first year `tag` too.
inline void giveResults(const QString& rowsPath, const QString& tag)
{
    const QString stem = tipfiles::setStem(rowsPath);
    ASSERT_TRUE(platform::writeFileAtomically(stem + QStringLiteral(".GAR"), QByteArray("garantie ") + tag.toLatin1()));
    const QString ini = stem + QStringLiteral(".INI");
    platform::profileWriteString(kResultGar, QStringLiteral("Pro Rang"),
                                 QStringLiteral("2. Rang;97,50%;100,00%;unbek.;unbek.;unbek.;unbek.;unbek."), ini);
    platform::profileWriteString(kResultBrev, QStringLiteral("SIM von Jahr"), tag, ini);
    platform::profileWriteString(kResultSim, QStringLiteral("#0001"), QStringLiteral("2011;05;3;") + tag, ini);
    platform::profileClearCache();
}

// "" when the set of rowsPath holds no results; the tag when it holds all results of one
// giveResults; "mixed" otherwise. The back-test's parameters are no results.
inline QString resultsOf(const QString& rowsPath)
{
    platform::profileClearCache();
    const QString stem = tipfiles::setStem(rowsPath);
    const QString ini = stem + QStringLiteral(".INI");
    const QString gar = QString::fromLatin1(bytesOf(stem + QStringLiteral(".GAR"))).remove(QStringLiteral("garantie "));
    const bool texts =
        platform::profileGetString(kResultGar, QStringLiteral("Pro Rang"), {}, ini).contains(QStringLiteral("97,50%"));
    const QString sim = platform::profileGetString(kResultSim, QStringLiteral("#0001"), {}, ini).section(u';', 3);
    if (gar.isEmpty() && !texts && sim.isEmpty())
        return {};
    return gar == sim && texts ? gar : QStringLiteral("mixed");
}

// The tag of the back-test's parameters in the set of rowsPath ("" without them).
inline QString backtestParametersOf(const QString& rowsPath)
{
    platform::profileClearCache();
    return platform::profileGetString(kResultBrev, QStringLiteral("SIM von Jahr"), {},
                                      tipfiles::setStem(rowsPath) + QStringLiteral(".INI"));
}

} // namespace kvtest
