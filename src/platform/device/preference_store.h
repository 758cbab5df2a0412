// The player's stored settings. Not for secrets: see `CredentialStore`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/params.h"

namespace casino {

/// The values in a preferences file; none unless it holds a JSON object.
std::optional<ParamObject> readPreferences(std::string_view text);

/// Every change is written at once, atomically.
class PreferenceStore {
public:
    /// A corrupt file is set aside as "<file>.corrupt". With no file, the values last as long as this object.
    explicit PreferenceStore(std::filesystem::path file = {});

    /// Empty or 0 when the key is absent.
    std::string getString(std::string_view key) const { return values_.findString(key).value_or(""); }
    int getInt(std::string_view key) const { return values_.findInt(key).value_or(0); }

    void set(std::string_view key, const ParamValue& value);
    void remove(std::string_view key);

private:
    void save() const;

    std::filesystem::path file_;
    ParamObject values_;
};

}  // namespace casino
