// What the fuzz targets share: reading the fuzzer's bytes, and stopping the run when an invariant fails.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/net/params.h"

namespace casino::fuzz {

/// A fault that is no crash: the fuzzer keeps the input that led to it, as for a crash.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

/// The fuzzer's bytes: a few leading bytes choose how a target runs, the rest is the message.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    /// 0 when the bytes have run out.
    std::uint8_t byte() {
        if (rest_.empty()) return 0;
        const auto first = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return first;
    }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

/// Whether an object in the value repeats a key, which the JSON reader refuses: the writer would keep only one.
inline bool repeatsAKey(const ParamValue& value) {
    if (const auto* array = value.as<ParamArray>()) {
        for (const ParamValue& element : *array) {
            if (repeatsAKey(element)) return true;
        }
    }
    const auto* object = value.as<ParamObject>();
    if (!object) return false;
    const auto& entries = object->entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (repeatsAKey(entries[i].value)) return true;
        for (std::size_t k = 0; k < i; ++k) {
            if (entries[k].key == entries[i].key) return true;
        }
    }
    return false;
}

/// The object that a message's text holds, or nothing.
inline std::optional<ParamObject> objectIn(std::string_view text) {
    const auto value = parseJson(text);
    if (!value || !value->as<ParamObject>()) return std::nullopt;
    return value->object();
}

/// One reader of a target and what it promises, run on an object of the fuzzer's.
using ObjectCheck = void (*)(const ParamObject&);

/// Runs the check that the first byte picks, on the object that the rest holds, if it holds one.
inline int checkPicked(const std::uint8_t* data, std::size_t size, std::initializer_list<ObjectCheck> checks) {
    Input input(data, size);
    const std::size_t which = input.byte() % checks.size();
    if (const auto params = objectIn(input.rest())) checks.begin()[which](*params);
    return 0;
}

/// A file of this process's own, for a target whose reader takes a path.
inline std::filesystem::path scratchFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("casino-fuzz-" + std::to_string(getpid()) + "-" + name);
}

/// Once for every target: the log would cost more than the decoding.
inline int quiet() {
    setLogLevel(LogLevel::Off);
    return 0;
}

}  // namespace casino::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return casino::fuzz::quiet();
}
