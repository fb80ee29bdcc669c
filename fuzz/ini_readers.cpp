// The typed INI readers on any file: a value that a reader corrected and wrote back reads
// the same the next time.
#include "fuzz_target.h"

#include "core/ini_access.h"
#include "platform/profile_file.h"

#include <cmath>

KV_FUZZ_TARGET(ini_readers)
{
    kvfuzz::putFile(QStringLiteral("INI/LESEN.INI"), kvfuzz::bytesOf(data, size));
    // Names the file just written through the folder placeholder, backslashes and the .TIPP
    // ending, so the translation of paths is exercised as well.
    const QString file = QStringLiteral("<KV3-ORDNER>\\INI\\LESEN.TIPP");
    const QStringList sections = platform::profileSections(file);
    int reads = 0;
    for (const QString& section : sections) {
        for (const QString& key : platform::profileKeys(section, file)) {
            // The limit counts keys across all sections: the 41st ends the run, which bounds the
            // time a file with very many keys can take.
            if (++reads > 40)
                return 0;
            // The first call may correct the stored text, the second must then agree. The long and
            // double readers follow on the same key and meet whatever was written back before
            // them.
            const int i = INI_FUNC_iGetInteger(section, key, 7, file);
            kvfuzz::check(INI_FUNC_iGetInteger(section, key, 7, file) == i, "integer read twice");
            const int n = INI_FUNC_nGetLong(section, key, 7, file);
            kvfuzz::check(INI_FUNC_nGetLong(section, key, 7, file) == n, "long read twice");
            const double d = INI_FUNC_dGetDouble(section, key, 7.5, file);
            const double again = INI_FUNC_dGetDouble(section, key, 7.5, file);
            // NaN is unequal even to itself, so two NaN results need their own test to count as
            // the same.
            kvfuzz::check(again == d || (std::isnan(d) && std::isnan(again)), "double read twice");
            // These three results are not compared; the calls only have to return on any text.
            INI_FUNC_iGetCheckBox(section, key, 1, file);
            INI_FUNC_logGetBoolean(section, key, true, file);
            INI_FUNC_sGetStringLang(section, key, {}, file);
        }
    }
    return 0;
}
