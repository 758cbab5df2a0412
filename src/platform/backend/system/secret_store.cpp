/*
 * Keeps secrets in the desktop's key store with libsecret's blocking calls. Each method passes the
 * error slot of a local `Failure`, which logs and frees the error on return, so nothing is thrown
 * for it; in `load`, a failure and a missing secret both give `nullopt`.
 */
#include "platform/backend/system/secret_store.h"

#include <libsecret/secret.h>

#include "platform/backend/owned.h"
#include "platform/core/log.h"

namespace casino {
namespace {

// The one attribute identifies an item, so storing under an existing key replaces its secret.
const SecretSchema kSchema{"casino.Credential", SECRET_SCHEMA_NONE, {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Takes the error of one call, and logs it.
struct Failure {
    // GLib requires the slot to be null before a call.
    GError* error = nullptr;

    ~Failure() {
        if (error) logDebug(std::string("The key store does not answer: ") + error->message);
        g_clear_error(&error);
    }
};

}  // namespace

std::optional<std::string> SecretStore::load(const std::string& key) {
    Failure failure;
    const Owned<gchar, secret_password_free> secret(
        secret_password_lookup_sync(&kSchema, nullptr, &failure.error, "key", key.c_str(), nullptr));
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void SecretStore::store(const std::string& key, const std::string& secret) {
    Failure failure;
    // The final null ends the variable list of attributes.
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Casino login", secret.c_str(), nullptr,
                               &failure.error, "key", key.c_str(), nullptr);
}

void SecretStore::remove(const std::string& key) {
    Failure failure;
    secret_password_clear_sync(&kSchema, nullptr, &failure.error, "key", key.c_str(), nullptr);
}

}  // namespace casino
