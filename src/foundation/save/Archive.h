#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "foundation/amounts/BigValue.h"
#include "foundation/time/DateTime.h"

/// Writes a record as JSON or reads it back, both by the record's one list of fields:
///
///     void Fields(Archive& a) { a("Cash", Cash); a.InRange("Level", Level, 1, 99); }
///
/// Reading never fails: a missing or bad value leaves its field as it was, and a bad one is logged.
class Archive {
public:
    using Walk = std::function<void(Archive&)>;

    /// The text of an object with the fields that `walk` lists.
    static std::string Write(const Walk& walk);
    /// False, with nothing read, when the text is not a JSON object.
    static bool Read(std::string_view text, const Walk& walk);

    bool IsLoading() const { return !_path.empty(); }

    /// A number, bool, string, amount, date, span, enumeration (by number), anything with Fields, a pointer to such,
    /// a std::array (which keeps its length), or a std::vector or std::map by string (which are replaced).
    template <class T>
    void operator()(std::string_view key, T& value) {
        if (!Enter(key)) return;
        if (!Value(value)) Reject(key);
        Leave();
    }
    /// A date that is missing, null or empty reads as the trusted clock's time.
    void operator()(std::string_view key, DateTime& value);

    template <class T>
    void InRange(std::string_view key, T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        Checked(key, value, [&](const T& read) { return read >= min && read <= max; });
    }

    template <class T>
    void AtLeast(std::string_view key, T& value, std::type_identity_t<T> min) {
        Checked(key, value, [&](const T& read) { return read >= min; });
    }

    template <class T, class Check>
    void Checked(std::string_view key, T& value, Check isSound) {
        if (!IsLoading()) return (*this)(key, value);
        T read = value;
        (*this)(key, read);
        isSound(read) ? void(value = read) : Reject(key);
    }

    /// Checks each element by itself, so that a bad one does not take the others with it.
    template <class T, size_t N, class Check>
    void EachChecked(std::string_view key, std::array<T, N>& values, Check isSound) {
        std::array<T, N> read = values;
        (*this)(key, read);
        if (!IsLoading()) return;
        for (size_t i = 0; i < N; ++i) isSound(read[i]) ? void(values[i] = read[i]) : Reject(key);
    }

    template <NamedEnum E>
    void ByName(std::string_view key, E& value) {
        std::string name = EnumName(value);
        Checked(key, name, IsMember<E>);
        value = ParseEnum<E>(name).value_or(value);
    }

    /// Written for whoever reads the text, and never loaded.
    template <class T>
    void Note(std::string_view key, T value) {
        if (!IsLoading()) (*this)(key, value);
    }

    /// A key of the format that holds nothing.
    void Null(std::string_view key) {
        if (!IsLoading() && Enter(key)) _text += "null";
    }

    /// An array that keeps its length, whatever holds it.
    void Fixed(std::string_view key, auto& elements) {
        if (!Enter(key)) return;
        if (!Elements(elements)) Reject(key);
        Leave();
    }

    /// An array of an enumeration's names, which keeps its length.
    template <NamedEnum E, size_t N>
    void FixedByName(std::string_view key, std::array<E, N>& values) {
        std::array<std::string, N> names;
        for (size_t i = 0; i < N; ++i) names[i] = EnumName(values[i]);
        EachChecked(key, names, IsMember<E>);
        for (size_t i = 0; i < N; ++i) values[i] = ParseEnum<E>(names[i]).value_or(values[i]);
    }

    /// An object whose keys are the names of E's members, over a container that they index.
    template <NamedEnum E>
    void Keyed(std::string_view key, auto& elements) {
        Object(key, [&] {
            for (const E member : EnumValues<E>()) (*this)(EnumName(member), elements[ToInt(member)]);
        });
    }

    /// An object with the fields that `body` lists.
    void Object(std::string_view key, auto body) {
        if (!Enter(key)) return;
        if (!Members(body)) Reject(key);
        Leave();
    }

    /// While loading: whether the object being read has this key, and all of its keys.
    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const;

private:
    template <NamedEnum E>
    static bool IsMember(const std::string& name) {
        return name != "Max" && ParseEnum<E>(name);
    }

    // Each says whether the value was written or soundly read.
    bool Value(bool& value);
    bool Value(std::int64_t& value);
    bool Value(std::uint64_t& value);
    bool Value(float& value);
    bool Value(double& value);
    bool Value(std::string& value);
    bool Value(BigValue& value);
    bool Value(DateTime& value);
    bool Value(TimeSpan& value);

    template <std::integral T>
    bool Value(T& value) {
        std::int64_t wide = value;
        if (!Value(wide) || !std::in_range<T>(wide)) return false;
        value = static_cast<T>(wide);
        return true;
    }

    template <NamedEnum E>
    bool Value(E& value) {
        int number = ToInt(value);
        const bool sound = Value(number) && !EnumName(E{number}).empty() && EnumName(E{number}) != "Max";
        if (sound) value = E{number};
        return sound;
    }

    template <class T>
        requires requires(T& record, Archive& archive) { record.Fields(archive); }
    bool Value(T& record) {
        return Members([&] { record.Fields(*this); });
    }

    template <class Pointer>
        requires requires(Pointer& pointer, Archive& archive) { pointer->Fields(archive); }
    bool Value(Pointer& pointer) {
        return Value(*pointer);
    }

    template <class T, size_t N>
    bool Value(std::array<T, N>& elements) {
        return Elements(elements);
    }

    template <class T>
    bool Value(std::vector<T>& list) {
        if (!IsLoading()) return Elements(list);
        const std::optional<size_t> count = BeginArray(0);
        if (!count) return false;
        list.clear();
        for (size_t i = 0; i < *count; ++i) {
            if (T element{}; Element(i, element)) list.push_back(std::move(element));
        }
        return true;
    }

    template <class T, class Less>
    bool Value(std::map<std::string, T, Less>& entries) {
        return Members([&] {
            if (IsLoading()) entries.clear();
            for (const std::string& key : Keys()) entries[key];
            for (auto& [key, entry] : entries) (*this)(key, entry);
        });
    }

    bool Members(auto body) {
        if (!BeginObject()) return false;
        body();
        Close('}');
        return true;
    }

    bool Elements(auto& elements) {
        const std::optional<size_t> count = BeginArray(std::size(elements));
        if (!count) return false;
        for (size_t i = 0; i < std::min(*count, std::size(elements)); ++i) Element(i, elements[i]);
        Close(']');
        return true;
    }

    bool Element(size_t index, auto& element) {
        if (!EnterIndex(index)) return false;
        const bool sound = Value(element);
        Leave();
        if (!sound) Reject("an element of a list");
        return sound;
    }

    bool Enter(std::string_view key);
    bool EnterIndex(size_t index);
    void Leave();
    bool BeginObject();
    /// The number of elements; nothing when what is being read is no array.
    std::optional<size_t> BeginArray(size_t size);
    void Close(char bracket);
    void Quote(std::string_view text);
    static void Reject(std::string_view what);
    template <class T>
    bool Plain(T& value);
    template <class T>
    bool AsText(T& value);

    std::string _text;
    /// From the top of what is being read to the value in hand.
    std::vector<const nlohmann::ordered_json*> _path;
};
