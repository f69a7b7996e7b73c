/*
 * Lets one walk function both save and load a record. When saving, the calls append JSON to _text;
 * when loading, they move along _path, a stack of the JSON nodes entered so far, and read its top.
 * Each Enter or EnterIndex that returns true is paired with a Leave. A Value that returns false
 * has left the variable as it was, so defaults survive bad data.
 */
#include "foundation/save/Archive.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/time/TimeMgr.h"

using Json = nlohmann::ordered_json;

namespace {

/// No record is nearly this deep or long; a hostile text might be.
constexpr int DEEPEST = 32;
constexpr size_t LONGEST_SPARSE_ARRAY = 10'000;

template <class T>
bool Holds(const Json& json) {
    if constexpr (std::is_same_v<T, bool>) {
        return json.is_boolean();
    } else if constexpr (std::is_floating_point_v<T>) {
        return json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max();
    } else {
        // Unsigned numbers are read as such, so one above the signed range is refused rather than
        // wrapped. Likewise -1 does not fit an unsigned target, nor 1e300 a float.
        return json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                         : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    }
}

}  // namespace

std::string Archive::Write(const Walk& walk) {
    Archive archive;
    archive.Members([&] { walk(archive); });
    return std::move(archive._text);
}

bool Archive::Read(std::string_view text, const Walk& walk) {
    // With exceptions off, malformed text gives a discarded value, which the object test below
    // turns away. The callback drops what is nested too deep.
    const Json json = Json::parse(text, [](int depth, auto, auto&) { return depth < DEEPEST; }, false);
    if (!json.is_object()) return false;
    Archive archive;
    // The root must be on the path before the walk, as loading reads the path's top.
    archive._path.push_back(&json);
    walk(archive);
    return true;
}

bool Archive::Has(std::string_view key) const {
    // A null counts as absent.
    return IsLoading() && _path.back()->contains(key) && !_path.back()->at(std::string(key)).is_null();
}

std::vector<std::string> Archive::Keys() const {
    std::vector<std::string> keys;
    if (IsLoading()) {
        for (const auto& member : _path.back()->items()) keys.push_back(member.key());
    }
    return keys;
}

bool Archive::Enter(std::string_view key) {
    if (IsLoading()) {
        // Nothing has been pushed here, so a caller must not call Leave after a false.
        if (!Has(key)) return false;
        _path.push_back(&_path.back()->at(std::string(key)));
        return true;
    }
    // Only the first member follows its opening brace directly; the others need a comma.
    if (_text.back() != '{') _text += ',';
    Quote(key);
    _text += ':';
    return true;
}

// A hosted database may hand an array back as an object with number keys.
bool Archive::EnterIndex(size_t index) {
    if (!IsLoading()) {
        if (index > 0) _text += ',';
        return true;
    }
    // An object with keys 0 and 2 answers false for index 1, and that element is passed over. In a
    // real array the index must be below the size that BeginArray gave.
    if (!_path.back()->is_array()) return Enter(std::to_string(index));
    _path.push_back(&_path.back()->at(index));
    return true;
}

void Archive::Leave() {
    if (IsLoading()) _path.pop_back();
}

bool Archive::BeginObject() {
    if (IsLoading()) return _path.back()->is_object();
    _text += '{';
    return true;
}

std::optional<size_t> Archive::BeginArray(size_t size) {
    if (!IsLoading()) {
        _text += '[';
        return size;
    }
    if (_path.back()->is_array()) return _path.back()->size();
    if (!_path.back()->is_object()) return std::nullopt;
    size_t count = 0;
    for (const std::string& key : Keys()) {
        // The count is the highest index plus one, so keys 0 and 3 give 4. A key that is no number
        // falls back to the limit and is ignored, as is a larger index, so one huge key cannot ask
        // for a huge array.
        const size_t index = ParseNumber<size_t>(key).value_or(LONGEST_SPARSE_ARRAY);
        if (index < LONGEST_SPARSE_ARRAY) count = std::max(count, index + 1);
    }
    return count;
}

void Archive::Close(char bracket) {
    if (!IsLoading()) _text += bracket;
}

void Archive::Quote(std::string_view text) {
    // Plain printable ASCII needs no escaping and is copied straight in. Everything else goes
    // through the library, which escapes it and replaces invalid UTF-8 instead of throwing.
    if (std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; })) {
        _text.append(1, '"').append(text).append(1, '"');
    } else {
        _text += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

void Archive::Reject(std::string_view what) {
    Log::Warning("A saved value was not sound, and is left at its default: {:.60}", what);
}

template <class T>
bool Archive::Plain(T& value) {
    if (!IsLoading()) {
        // JSON has no infinity or NaN, so these are written as 0.
        fmt::format_to(std::back_inserter(_text), "{}", std::isfinite(static_cast<double>(value)) ? value : T{});
        return true;
    }
    const Json& json = *_path.back();
    if (!Holds<T>(json)) return false;
    value = json.get<T>();
    return true;
}

// Stored as a string, so that an amount keeps its exact digits whatever its size. On loading, the
// value changes only if the text parses.
template <class T>
bool Archive::AsText(T& value) {
    std::string text = IsLoading() ? "" : value.ToString();
    if (!Value(text)) return false;
    if (!IsLoading()) return true;
    const std::optional<T> parsed = T::Parse(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

bool Archive::Value(bool& value) {
    return Plain(value);
}

bool Archive::Value(std::int64_t& value) {
    return Plain(value);
}

bool Archive::Value(std::uint64_t& value) {
    return Plain(value);
}

bool Archive::Value(float& value) {
    return Plain(value);
}

bool Archive::Value(double& value) {
    return Plain(value);
}

bool Archive::Value(std::string& value) {
    if (!IsLoading()) {
        Quote(value);
        return true;
    }
    const Json& json = *_path.back();
    if (json.is_string()) value = json.get<std::string>();
    return json.is_string();
}

bool Archive::Value(BigValue& value) {
    return AsText(value);
}

void Archive::operator()(std::string_view key, DateTime& value) {
    // A missing time becomes the present one rather than a fixed default; without a clock it stays
    // as it was.
    if (IsLoading() && !Has(key)) {
        if (const TimeMgr* clock = TimeMgr::Find()) value = clock->CurrentTime;
        return;
    }
    if (!Enter(key)) return;
    if (!Value(value)) Reject(key);
    Leave();
}

bool Archive::Value(DateTime& value) {
    const TimeMgr* clock = TimeMgr::Find();
    if (!IsLoading() || !clock) return AsText(value);
    const Json& json = *_path.back();
    // A null or empty time that is present also means now. Nulls can come here as array elements,
    // since EnterIndex does not ask Has. The string test must precede get_ref, which throws on
    // another type.
    if (!json.is_null() && !(json.is_string() && json.get_ref<const std::string&>().empty())) return AsText(value);
    value = clock->CurrentTime;
    return true;
}

bool Archive::Value(TimeSpan& value) {
    return AsText(value);
}
