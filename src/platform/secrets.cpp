/*
 * Passes each read, write and removal of a secret to the store in force, looked up anew per call,
 * so an installed store takes effect at once. Keyring jobs are asynchronous; run() waits for them
 * in a local event loop, and callers get a plain result.
 */
#include "platform/secrets.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace platform {

namespace {

const QString kService = QStringLiteral("KelvoraIII");

// Runs a keyring job to its end; true when it succeeded.
bool run(QKeychain::Job& job, const QString& key)
{
    // The callers keep the job on their stack and read it after the run, so it must not delete
    // itself.
    job.setAutoDelete(false);
    job.setKey(key);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

class KeyringStore : public SecretStore {
public:
    std::optional<QString> read(const QString& key) override
    {
        QKeychain::ReadPasswordJob job(kService);
        if (!run(job, key))
            return std::nullopt;
        return job.textData();
    }

    bool write(const QString& key, const QString& secret) override
    {
        QKeychain::WritePasswordJob job(kService);
        job.setTextData(secret);
        return run(job, key);
    }

    bool remove(const QString& key) override
    {
        QKeychain::DeletePasswordJob job(kService);
        // A missing entry makes run() return false, yet the goal is reached, so it counts as
        // removed.
        return run(job, key) || job.error() == QKeychain::EntryNotFound;
    }
};

// The system's keyring, unless a test installed a store of its own.
struct SecretStores {
    KeyringStore keyring;
    // Not owned: must stay alive until replaced or reset.
    SecretStore* installed = nullptr;
};

SecretStores& secretStores()
{
    static SecretStores s;
    return s;
}

SecretStore& store()
{
    SecretStores& s = secretStores();
    return s.installed ? *s.installed : s.keyring;
}

} // namespace

void installSecretStore(SecretStore* s) { secretStores().installed = s; }
std::optional<QString> readSecret(const QString& key) { return store().read(key); }
bool writeSecret(const QString& key, const QString& secret) { return store().write(key, secret); }
bool removeSecret(const QString& key) { return store().remove(key); }

} // namespace platform
