#pragma once
// A keyring in memory for the tests of the data-service transfers.
#include "core/main_state.h"
#include "fixtures/data_service.h"
#include "platform/secrets.h"
#include "support/program_folder_fixture.h"

#include <QString>

#include <map>
#include <optional>

namespace kvtest {

class FakeKeyring : public platform::SecretStore {
public:
    std::map<QString, QString> entries;
    std::optional<QString> read(const QString& key) override
    {
        const auto it = entries.find(key);
        return it == entries.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    bool write(const QString& key, const QString& secret) override
    {
        entries[key] = secret;
        return true;
    }
    bool remove(const QString& key) override
    {
        entries.erase(key);
        return true;
    }
};

// The settings lines of a server section that allow the local test server's plain FTP,
// its warning ticked off.
inline QString plainFtpAllowed() { return QStringLiteral("Unverschlüsselt erlauben=1\nHinweis unverschlüsselt anzeigen=0\n"); }

// The program INI names the local FTP server at `port` as the data service (plain FTP
// allowed), followed by `moreIni`; the keyring holds the password, a question for another is
// cancelled. Undo with
// platform::installSecretStore(nullptr).
inline void useLocalDataService(FakeKeyring& keyring, TempProgramFolder& folder, int port, const QString& moreIni)
{
    platform::installSecretStore(&keyring);
    fixtures::forgetSessionPassword();
    // A question for the password is cancelled, unless a test answers it itself.
    fixtures::setPasswordPrompt([](const QString&, const QString&) { return std::optional<QString>(); });
    g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                     QStringLiteral("[DATENSERVICE]\nServer=127.0.0.1\nPort=%1\nBenutzer=tipper\n").arg(port) + plainFtpAllowed() +
                         moreIni);
    keyring.entries[QStringLiteral("Datenservice/tipper@127.0.0.1")] = QStringLiteral("geheim");
}

} // namespace kvtest
