#include "platform/secrets.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace platform {

namespace {

const QString kService = QStringLiteral("KelvoraIII");

// Runs a keyring job to its end; true when it succeeded.
bool run(QKeychain::Job& job, const QString& key)
{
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
};

SecretStore* g_store = nullptr;

SecretStore& store()
{
    static KeyringStore keyring;
    return g_store ? *g_store : keyring;
}

} // namespace

void installSecretStore(SecretStore* s) { g_store = s; }
std::optional<QString> readSecret(const QString& key) { return store().read(key); }
bool writeSecret(const QString& key, const QString& secret) { return store().write(key, secret); }

} // namespace platform
