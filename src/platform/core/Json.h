#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Color.h"
#include "platform/core/Enum.h"
#include "platform/core/Error.h"
#include "platform/core/Fields.h"

namespace kd {

/// A place in a parsed JSON document. Whatever does not fit throws a DataError that names the source and the key.
class JsonValue {
public:
    /// Designer data refuses keys that no field has, which catches typing mistakes; saves and answers ignore them.
    enum class UnknownKeys { Ignore, Refuse };

    static JsonValue Parse(std::string_view text, std::string source, UnknownKeys unknown = UnknownKeys::Ignore);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t low, std::int64_t high) const;
    double AsNumber() const;
    float AsFloat() const;
    std::string AsString() const;

    std::vector<JsonValue> Items() const;
    std::vector<std::string> Keys() const;
    std::optional<JsonValue> Find(std::string_view key) const;
    JsonValue operator[](std::string_view key) const;
    /// Applies the document's rule for keys other than these.
    void CheckKeys(const std::vector<std::string>& known) const;

    /// A copy of this document in which the keys of `overrides` replace its own, object by object.
    /// An overriding key may be a dotted path, "promo.server".
    JsonValue MergedWith(const JsonValue& overrides) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;
    JsonValue(std::shared_ptr<const Document> document, const nlohmann::ordered_json& node, std::string path);

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* node_;
    std::string path_;
};

enum class JsonStyle { Compact, Pretty };

/// Writes JSON text piece by piece. Floats take their shortest exact form.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style = JsonStyle::Compact) : style_(style) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);

    template <class T>
    void Field(std::string_view key, const T& value);

    const std::string& Text() const { return text_; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void BeginValue();
    void BreakLine();

    JsonStyle style_;
    std::string text_;
    int depth_ = 0;
    bool firstItem_ = true;
    bool afterKey_ = false;
};

// ReadJson overwrites: a key that is absent leaves its field alone, and an array replaces the whole list.
// Enumerations are read by name or number and written by number; vectors are arrays; colours are "#rrggbb[aa]".
// A type with a form of its own overloads ReadJson and WriteJson beside its declaration.

void ReadJson(const JsonValue& json, bool& value);
void ReadJson(const JsonValue& json, int& value);
void ReadJson(const JsonValue& json, std::int64_t& value);
void ReadJson(const JsonValue& json, float& value);
void ReadJson(const JsonValue& json, double& value);
void ReadJson(const JsonValue& json, std::string& value);
void ReadJson(const JsonValue& json, Vec2& value);
void ReadJson(const JsonValue& json, Vec3& value);
void ReadJson(const JsonValue& json, Color& value);
int ReadEnumJson(const JsonValue& json, const EnumTable& table);

template <NamedEnum E>
void ReadJson(const JsonValue& json, E& value) {
    value = E(ReadEnumJson(json, TableOf(value)));
}

template <class T>
void ReadJson(const JsonValue& json, std::vector<T>& list) {
    std::vector<T> items;
    for (const JsonValue& item : json.Items()) {
        T value{};
        ReadJson(item, value);
        items.push_back(std::move(value));
    }
    list = std::move(items);
}

template <class T, std::size_t N>
void ReadJson(const JsonValue& json, std::array<T, N>& list) {
    const auto items = json.Items();
    if (items.size() != N) json.Fail("expected " + std::to_string(N) + " items");
    for (std::size_t i = 0; i < N; ++i) ReadJson(items[i], list[i]);
}

template <class T>
void ReadJson(const JsonValue& json, std::map<std::string, T>& map) {
    map.clear();
    for (const std::string& key : json.Keys()) ReadJson(json[key], map[key]);
}

template <class T>
void ReadJson(const JsonValue& json, std::optional<T>& value) {
    if (json.IsNull()) return value.reset();
    ReadJson(json, value.emplace());
}

template <Record T>
void ReadJson(const JsonValue& json, T& record) {
    json.CheckKeys(T::FieldNames());
    auto name = T::FieldNames().begin();
    const auto read = [&](auto& field) {
        if (const auto value = json.Find(*name++)) ReadJson(*value, field);
    };
    record.VisitFields([&](auto&... fields) { (read(fields), ...); });
}

void WriteJson(JsonWriter& out, Vec2 value);
void WriteJson(JsonWriter& out, Vec3 value);
void WriteJson(JsonWriter& out, Color value);
inline void WriteJson(JsonWriter& out, std::string_view value) {
    out.String(value);
}

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
void WriteJson(JsonWriter& out, T value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out.Number(value);
    } else {
        out.Integer(std::int64_t(value));
    }
}

template <class T>
void WriteJson(JsonWriter& out, const std::vector<T>& list) {
    out.BeginArray();
    for (const T& item : list) WriteJson(out, item);
    out.EndArray();
}

template <class T, std::size_t N>
void WriteJson(JsonWriter& out, const std::array<T, N>& list) {
    WriteJson(out, std::vector<T>(list.begin(), list.end()));
}

template <class T>
void WriteJson(JsonWriter& out, const std::map<std::string, T>& map) {
    out.BeginObject();
    for (const auto& [key, value] : map) out.Field(key, value);
    out.EndObject();
}

template <Record T>
void WriteJson(JsonWriter& out, const T& record) {
    auto name = T::FieldNames().begin();
    out.BeginObject();
    record.VisitFields([&](const auto&... fields) { (out.Field(*name++, fields), ...); });
    out.EndObject();
}

template <class T>
void JsonWriter::Field(std::string_view key, const T& value) {
    Key(key);
    WriteJson(*this, value);
}

template <class T>
T FromJson(const JsonValue& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
    JsonWriter out(style);
    WriteJson(out, value);
    return out.Text();
}

}  // namespace kd
