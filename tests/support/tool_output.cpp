/*
 * Blocks without a time limit until the program ends, then decodes only its standard output as
 * UTF-8.
 */
#include "support/tool_output.h"

#include <QProcess>

namespace kvtest {

QString toolOutput(const QString& program, const QStringList& args, int* exitCode)
{
    QProcess tool;
    tool.start(program, args);
    tool.waitForFinished(-1);
    if (exitCode)
        *exitCode = tool.exitCode();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace kvtest
