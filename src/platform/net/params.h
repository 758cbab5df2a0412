// The typed key/value objects that commands and their replies carry.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace casino {

/// A key is missing or holds another type.
class ParamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ParamValue;
struct ParamEntry;
using ParamArray = std::vector<ParamValue>;

/// Keeps its keys in the order they were put. Types are strict: 20 is no double, and "20" no int.
class ParamObject {
public:
    ParamObject();
    ParamObject(std::initializer_list<ParamEntry> entries);
    ParamObject(const ParamObject&);
    ParamObject(ParamObject&&) noexcept;
    ParamObject& operator=(const ParamObject&);
    ParamObject& operator=(ParamObject&&) noexcept;
    ~ParamObject();

    /// Replaces the key's value, or adds the key at the end.
    ParamObject& put(std::string_view key, ParamValue value);
    void remove(std::string_view key);

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    const std::vector<ParamEntry>& entries() const { return entries_; }

    // These throw ParamError when the key is missing or mistyped.
    const std::string& getString(std::string_view key) const;
    int getInt(std::string_view key) const;
    std::int64_t getLong(std::string_view key) const;
    double getDouble(std::string_view key) const;
    bool getBool(std::string_view key) const;
    const ParamObject& getObject(std::string_view key) const;
    const ParamArray& getArray(std::string_view key) const;

    // These give nothing instead.
    const ParamValue* find(std::string_view key) const;
    std::optional<std::string> findString(std::string_view key) const;
    std::optional<int> findInt(std::string_view key) const;
    std::optional<std::int64_t> findLong(std::string_view key) const;
    std::optional<double> findDouble(std::string_view key) const;
    std::optional<bool> findBool(std::string_view key) const;
    const ParamObject* findObject(std::string_view key) const;
    const ParamArray* findArray(std::string_view key) const;

    bool operator==(const ParamObject& other) const;

private:
    friend class JsonBuilder;
    std::vector<ParamEntry> entries_;
};

/// One value of an object or array. Ints and longs are one type on the wire.
class ParamValue {
public:
    using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string, ParamObject, ParamArray>;

    ParamValue();  ///< null
    ParamValue(bool value);
    ParamValue(int value);
    ParamValue(std::int64_t value);
    ParamValue(double value);
    ParamValue(const char* value);
    ParamValue(std::string_view value);
    ParamValue(std::string value);
    ParamValue(ParamObject value);
    ParamValue(ParamArray value);
    ParamValue(const ParamValue&);
    ParamValue(ParamValue&&) noexcept;
    ParamValue& operator=(const ParamValue&);
    ParamValue& operator=(ParamValue&&) noexcept;
    ~ParamValue();

    /// Null when the value has another type.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value_);
    }

    /// Throws ParamError when the value is no object.
    const ParamObject& object() const;
    const Variant& variant() const { return value_; }

    bool operator==(const ParamValue& other) const;

private:
    Variant value_;
};

struct ParamEntry {
    std::string key;
    ParamValue value;

    bool operator==(const ParamEntry&) const = default;
};

/// One line of JSON. A double always shows a fraction or an exponent, so that it reads back as a double.
std::string toJson(const ParamValue& value);

/// Nothing when the text is not UTF-8 JSON, is nested more than 32 levels deep, or holds a NUL byte, an integer that
/// a signed 64 bits cannot hold, or an object with a key twice.
std::optional<ParamValue> parseJson(std::string_view text);

}  // namespace casino
