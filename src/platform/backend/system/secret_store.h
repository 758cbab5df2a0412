// The desktop's key store, through libsecret.
#pragma once

#include "platform/device/device.h"

namespace casino {

class SecretStore final : public CredentialStore {
public:
    std::optional<std::string> load(const std::string& key) override;
    void store(const std::string& key, const std::string& secret) override;
    void remove(const std::string& key) override;
};

}  // namespace casino
