#pragma once
// The sequence files of the program's sequence folder, one sub-folder per length.
#include <QString>

// Letters "A".."I" of the nine-sequence files of length 4 ("04\KV-SQ-04-09-<X>.TXT") whose
// nine sequences block iBlockNr has all selected, in letter order; empty for none.
QString SQ_FUNC_sSequenzdateien_Erkennen(int iBlockNr);

// What the lines of a sequence file hold for length l of block iBlockNr: the sequences
// marked (marks[k] = 1, k = 1..3^l), lines already selected (a) or not yet (f), duplicates
// (u, the first as 'text') and unusable lines (x, the first with its line number e).
struct SequenceFileScan {
    int marks[730] = {};
    int a = 0, f = 0, u = 0, x = 0, e = 0;
    QString firstDuplicate, firstUnusable;
};
SequenceFileScan scanSequenceFile(const QString& text, int iBlockNr, int l);
