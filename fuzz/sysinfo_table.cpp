// The system-information table on any file: records of any content fill only the table.
#include "fuzz_target.h"

#include "core/tables.h"

KV_FUZZ_TARGET(sysinfo_table)
{
    static core::SysInfoTable table{};
    core::loadSysInfoRecords(kvfuzz::bytesOf(data, size), table);
    return 0;
}
