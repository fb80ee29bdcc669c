#pragma once
// The sequence files of the program's sequence folder, one sub-folder per length.
#include <QString>

// Letters "A".."I" of the nine-sequence files of length 4 ("04\KV-SQ-04-09-<X>.TXT") whose
// nine sequences block iBlockNr has all selected, in letter order; empty for none.
QString SQ_FUNC_sSequenzdateien_Erkennen(int iBlockNr);
