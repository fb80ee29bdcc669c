#pragma once
// Runs a command-line tool of the machine (qpdf, pdftotext, pdfinfo) and returns what it
// printed; the exit code goes into `exitCode` when given.
#include <QString>
#include <QStringList>

namespace kvtest {

QString toolOutput(const QString& program, const QStringList& args, int* exitCode = nullptr);

} // namespace kvtest
