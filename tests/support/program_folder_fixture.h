#pragma once
// A fresh program folder for one test: a temporary folder holding a copy of the shipped
// data/ folder (or nothing), made the program folder until the fixture ends.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <optional>

namespace kvtest {

class TempProgramFolder {
public:
    explicit TempProgramFolder(bool withShippedData = true);
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    // The folder, '/' separators, no trailing separator.
    QString path() const;
    // Local path of a file below the folder ("INI/KelvoraIII.INI"; "\" is accepted).
    QString file(const QString& relative) const;

    // Writes bytes as they are (creating folders); the program's files are cp1252 with CR LF.
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    // Writes text as cp1252, every line end made CR LF.
    void writeText(const QString& relative, const QString& text) const;
    QByteArray readFile(const QString& relative) const;
    QString readText(const QString& relative) const;   // decoded cp1252
    bool exists(const QString& relative) const;
    // Every sample file the installation at activation looks for (system libraries and
    // rank-reduction bases), as an installed program has them.
    void installLibrarySamples() const;

private:
    QTemporaryDir dir_;
    QByteArray previousEnv_;
    bool hadEnv_ = false;
};

// Writes the sample files of installLibrarySamples into the program folder `root`.
void installLibrarySamples(const QString& root);

// Copies a folder tree; returns false on the first failure.
bool copyFolder(const QString& from, const QString& to);

// The bytes this process has asked of read calls so far (from the disk or its cache).
qint64 bytesReadSoFar();

// The bytes of a file read through the door (any kind), for comparing what a test left; nothing
// when the door gives no file.
std::optional<QByteArray> readWholeFile(const QString& path);
std::optional<QByteArray> readLocalFile(const QString& localPath);
// Every entry below a folder (relative path -> bytes, read past the door, which a test's fault may
// close); a folder, a pipe, a link or a file over 1 GB is noted by its kind instead.
std::map<QString, QByteArray> entriesBelow(const QString& root);

} // namespace kvtest
