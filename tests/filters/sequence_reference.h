#pragma once
// The counting of the sequence filter's row test as described, on texts of "1", "0", "2":
// scanned from the left, the first listed sequence starting at a position counts, and with
// separate counting its characters are blanked.
#include <QStringList>

namespace ref {

inline int count(QString s, const QStringList& seqs, bool separate)
{
    int k = 0;
    for (int p = 0; s.size() - p >= 2; ++p)
        for (const QString& q : seqs)
            if (s.mid(p, q.size()) == q) {
                ++k;
                if (separate)
                    s.replace(p, q.size(), QString(q.size(), QLatin1Char('-')));
                break;
            }
    return k;
}

} // namespace ref
