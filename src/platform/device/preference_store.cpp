/*
 * Keeps the settings in memory and mirrors them to a JSON file. The constructor reads the file
 * once; from then on `set` and `remove` change `values_` and rewrite the whole file through
 * `save`.
 */
#include "platform/device/preference_store.h"

#include "platform/core/files.h"
#include "platform/core/log.h"

namespace casino {

std::optional<ParamObject> readPreferences(std::string_view text) {
    const auto json = parseJson(text);
    // Valid JSON of another kind, such as a list, is refused like broken text.
    if (!json || !json->as<ParamObject>()) return std::nullopt;
    return json->object();
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    const auto text = readFile(file_);
    if (!text) return;
    if (auto values = readPreferences(*text)) {
        values_ = std::move(*values);
        return;
    }
    // Moved away because the next `save` would overwrite it. A failed rename is ignored, and the
    // store starts empty either way.
    const std::string aside = file_.string() + ".corrupt";
    logError("The preferences are unreadable; setting them aside as " + aside);
    std::error_code ignored;
    std::filesystem::rename(file_, aside, ignored);
}

void PreferenceStore::set(std::string_view key, const ParamValue& value) {
    // An equal value costs no disk write.
    if (const ParamValue* old = values_.find(key); old && *old == value) return;
    values_.put(key, value);
    save();
}

void PreferenceStore::remove(std::string_view key) {
    if (!values_.contains(key)) return;
    values_.remove(key);
    save();
}

void PreferenceStore::save() const {
    if (!file_.empty() && !writeFileAtomically(file_, toJson(values_) + "\n")) {
        logError("Cannot write the preferences to " + file_.string());
    }
}

}  // namespace casino
