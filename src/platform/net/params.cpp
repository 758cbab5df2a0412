/*
 * Stores and looks up typed values under string keys. Lookups go through find, a linear search
 * over the entries, and then a check of the exact type held. The get methods turn a miss into a
 * ParamError, whereas the find methods return an empty optional or a null pointer. Pointers and
 * references handed out point into the object itself, so they must not be used after it is changed
 * or destroyed.
 */
#include "platform/net/params.h"

#include <algorithm>
#include <utility>

namespace casino {
namespace {

// Gives null both for a missing key and for another type, so callers cannot tell the two apart.
template <class T>
const T* typed(const ParamValue* value) {
    return value ? value->as<T>() : nullptr;
}

// Copies the value out, so the result stays valid when the object changes.
template <class T>
std::optional<T> copied(const ParamValue* value) {
    const T* found = typed<T>(value);
    return found ? std::optional<T>(*found) : std::nullopt;
}

[[noreturn]] void refuse(std::string_view key) {
    throw ParamError("key \"" + std::string(key) + "\" is missing or of another type");
}

// The reference points into the object. refuse does not return, so the dereference below never
// meets null.
template <class T>
const T& required(const ParamObject& object, std::string_view key) {
    const T* found = typed<T>(object.find(key));
    if (!found) refuse(key);
    return *found;
}

}  // namespace

// Defined here, not in the header, to keep the variant's code out of every file that sends a command.
ParamObject::ParamObject() = default;
// Takes the entries as they are, without the duplicate check of put. If a key is listed twice,
// find sees the first.
ParamObject::ParamObject(std::initializer_list<ParamEntry> entries) : entries_(entries) {}
ParamObject::ParamObject(const ParamObject&) = default;
ParamObject::ParamObject(ParamObject&&) noexcept = default;
ParamObject& ParamObject::operator=(const ParamObject&) = default;
ParamObject& ParamObject::operator=(ParamObject&&) noexcept = default;
ParamObject::~ParamObject() = default;
// Entries are compared in order, so the same keys put in a different order make unequal objects.
bool ParamObject::operator==(const ParamObject&) const = default;

ParamValue::ParamValue() = default;
ParamValue::ParamValue(bool value) : value_(value) {}
// Widened to 64 bits, so that ints and longs share one alternative and findLong finds both.
ParamValue::ParamValue(int value) : value_(std::int64_t{value}) {}
ParamValue::ParamValue(std::int64_t value) : value_(value) {}
ParamValue::ParamValue(double value) : value_(value) {}
// Without this overload a string literal would convert to bool, which C++ prefers to a conversion
// to a string class. The pointer must not be null.
ParamValue::ParamValue(const char* value) : value_(std::string(value)) {}
ParamValue::ParamValue(std::string_view value) : value_(std::string(value)) {}
ParamValue::ParamValue(std::string value) : value_(std::move(value)) {}
ParamValue::ParamValue(ParamObject value) : value_(std::move(value)) {}
ParamValue::ParamValue(ParamArray value) : value_(std::move(value)) {}
ParamValue::ParamValue(const ParamValue&) = default;
ParamValue::ParamValue(ParamValue&&) noexcept = default;
ParamValue& ParamValue::operator=(const ParamValue&) = default;
ParamValue& ParamValue::operator=(ParamValue&&) noexcept = default;
ParamValue::~ParamValue() = default;
// The alternatives must match as well as the values: the integer 1 and the double 1.0 are unequal,
// while two nulls are equal.
bool ParamValue::operator==(const ParamValue& other) const {
    return value_ == other.value_;
}

const ParamObject& ParamValue::object() const {
    const auto* found = as<ParamObject>();
    if (!found) throw ParamError("the value is not an object");
    return *found;
}

// A replaced value keeps its key's place in the order. Adding a key may move the entries in
// memory, which invalidates pointers from earlier lookups. Returning the object allows chained
// calls.
ParamObject& ParamObject::put(std::string_view key, ParamValue value) {
    const auto entry = std::ranges::find(entries_, key, &ParamEntry::key);
    if (entry == entries_.end()) {
        entries_.push_back({std::string(key), std::move(value)});
    } else {
        entry->value = std::move(value);
    }
    return *this;
}

void ParamObject::remove(std::string_view key) {
    std::erase_if(entries_, [key](const ParamEntry& entry) { return entry.key == key; });
}

const ParamValue* ParamObject::find(std::string_view key) const {
    const auto entry = std::ranges::find(entries_, key, &ParamEntry::key);
    return entry == entries_.end() ? nullptr : &entry->value;
}

const std::string& ParamObject::getString(std::string_view key) const {
    return required<std::string>(*this, key);
}

// Goes through findInt, so a number too large for an int is refused with the same error as a
// missing key.
int ParamObject::getInt(std::string_view key) const {
    const auto value = findInt(key);
    if (!value) refuse(key);
    return *value;
}

std::int64_t ParamObject::getLong(std::string_view key) const {
    return required<std::int64_t>(*this, key);
}

double ParamObject::getDouble(std::string_view key) const {
    return required<double>(*this, key);
}

bool ParamObject::getBool(std::string_view key) const {
    return required<bool>(*this, key);
}

const ParamObject& ParamObject::getObject(std::string_view key) const {
    return required<ParamObject>(*this, key);
}

const ParamArray& ParamObject::getArray(std::string_view key) const {
    return required<ParamArray>(*this, key);
}

std::optional<std::string> ParamObject::findString(std::string_view key) const {
    return copied<std::string>(find(key));
}

std::optional<int> ParamObject::findInt(std::string_view key) const {
    const auto value = findLong(key);
    // Out of range gives nothing instead of a truncated number: with a 32-bit int, 3000000000 is
    // found by findLong but not here.
    if (!value || !std::in_range<int>(*value)) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::int64_t> ParamObject::findLong(std::string_view key) const {
    return copied<std::int64_t>(find(key));
}

// An integer is not converted: a stored 20 gives nothing here, a stored 20.0 gives 20.0.
std::optional<double> ParamObject::findDouble(std::string_view key) const {
    return copied<double>(find(key));
}

std::optional<bool> ParamObject::findBool(std::string_view key) const {
    return copied<bool>(find(key));
}

// Unlike the scalar lookups, this returns a pointer into the object and copies nothing.
const ParamObject* ParamObject::findObject(std::string_view key) const {
    return typed<ParamObject>(find(key));
}

const ParamArray* ParamObject::findArray(std::string_view key) const {
    return typed<ParamArray>(find(key));
}

}  // namespace casino
