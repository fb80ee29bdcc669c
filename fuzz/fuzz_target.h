#pragma once
// One harness per parser of outside input. KV_FUZZ_TARGET(name) defines a harness: in the
// libFuzzer build (KV_FUZZ_ENTRY defined) it is the fuzzer's entry point; in the normal
// build it is registered by name, and the corpus replay test calls it with every file of
// fuzz/corpus/<name>/.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace kvfuzz {

using Harness = int (*)(const std::uint8_t*, std::size_t);

std::map<std::string, Harness>& harnesses();

struct Registration {
    Registration(const char* name, Harness harness) { harnesses()[name] = harness; }
};

// Prepares what every harness needs once per process: a program folder of its own, the
// German number symbols, and message boxes answered without showing anything.
void prepare();

// The program folder of the harnesses (no trailing separator).
QString folder();

// Writes bytes to a file below the harness folder and gives its local path.
QString putFile(const QString& relative, const QByteArray& bytes);

// A bet type of `games` games (code "DE13", country "DE") with its folders below the harness
// folder: the fixture folder SPIELPLAN/DE13/, the league folder, the user and bet-type INI.
void useBetType(int games);

// Every file below a folder, as relative path and bytes (for "nothing changed" checks).
std::map<QString, QByteArray> filesBelow(const QString& folder);

// Stops the run with a message when an invariant does not hold (the fuzzer keeps the input).
void check(bool ok, const char* what);

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace kvfuzz

#ifdef KV_FUZZ_ENTRY
#define KV_FUZZ_TARGET(name)                                                                      \
    static int kvFuzz_##name(const std::uint8_t*, std::size_t);                                    \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)              \
    {                                                                                              \
        kvfuzz::prepare();                                                                         \
        return kvFuzz_##name(data, size);                                                          \
    }                                                                                              \
    static int kvFuzz_##name(const std::uint8_t* data, std::size_t size)
#else
#define KV_FUZZ_TARGET(name)                                                                      \
    static int kvFuzz_##name(const std::uint8_t*, std::size_t);                                    \
    static const kvfuzz::Registration kvFuzzRegistration_##name(#name, kvFuzz_##name);             \
    static int kvFuzz_##name(const std::uint8_t* data, std::size_t size)
#endif
