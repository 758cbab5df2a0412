// The preferences file, JSON that the client writes and anything may have changed since. What is read is what the
// store gives, and once written it reads back the same.
#include <fstream>

#include "fuzz/fuzz.h"
#include "platform/device/preference_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto values = readPreferences(text);
    if (!values) return 0;
    FUZZ_CHECK(!fuzz::repeatsAKey(*values));
    FUZZ_CHECK(readPreferences(toJson(*values) + "\n") == values);

    static const auto file = fuzz::scratchFile("preferences.json");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(size));
    PreferenceStore store(file);
    for (const ParamEntry& entry : values->entries()) {
        FUZZ_CHECK(store.getString(entry.key) == values->findString(entry.key).value_or(""));
        FUZZ_CHECK(store.getInt(entry.key) == values->findInt(entry.key).value_or(0));
    }
    // A change writes the file anew, and a new store reads what the old one holds.
    store.set("cat", "Roulette");
    const PreferenceStore reread(file);
    FUZZ_CHECK(reread.getString("cat") == "Roulette");
    return 0;
}
