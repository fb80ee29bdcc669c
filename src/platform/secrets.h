#pragma once
// The secrets seam: passwords live in the desktop's keyring (QtKeychain), never in an INI
// file, a log or a status text. Tests install a fake store.
#include <QString>

#include <optional>

namespace platform {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // Nothing when the keyring holds no such entry or does not answer.
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual bool write(const QString& key, const QString& secret) = 0;
    // True when the entry is gone afterwards (also when there was none).
    virtual bool remove(const QString& key) = 0;
};

// Installs a store (not owned); nullptr goes back to the desktop's keyring.
void installSecretStore(SecretStore* store);

std::optional<QString> readSecret(const QString& key);
bool writeSecret(const QString& key, const QString& secret);
bool removeSecret(const QString& key);

} // namespace platform
