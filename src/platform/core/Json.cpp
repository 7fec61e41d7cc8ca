/*
 * Parses JSON into a shared tree, hands out typed views of it, and writes JSON text piece by
 * piece. A JsonValue holds a share of its document, a pointer to one node inside and the path that
 * led there, so it outlives the value it came from and its errors can name the place. The ReadJson
 * overloads go through the checked As methods, which report a misfit by throwing from Fail.
 * JsonWriter keeps no tree: commas and line breaks follow from flags the previous call left, so
 * calls must come in document order, each key right before its value.
 */
#include "platform/core/Json.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/Format.h"

namespace kd {
namespace {

using Node = nlohmann::ordered_json;

// Limits how deep parsed text can nest, and with it the recursion of code that walks the tree,
// such as Merge.
constexpr int MaxDepth = 64;

void Merge(Node& base, const Node& overrides) {
    for (const auto& [key, value] : overrides.items()) {
        Node* target = &base;
        // "promo.server" becomes "promo,server" and then two steps, each entered in turn from
        // `base`.
        for (const std::string& step : SplitList(ReplaceAll(key, ".", ","))) {
            // A plain value in the middle of a path gives way to an object. Indexing then adds the
            // step as null if it is absent.
            if (!target->is_object()) *target = Node::object();
            target = &(*target)[step];
        }
        // Only two objects are combined. Anything else, arrays and null included, replaces the old
        // value whole.
        if (target->is_object() && value.is_object()) {
            Merge(*target, value);
        } else {
            *target = value;
        }
    }
}

template <int N>
void ReadVector(const JsonValue& json, glm::vec<N, float>& value) {
    const auto parts = FromJson<std::array<float, N>>(json);
    for (int i = 0; i < N; ++i) value[i] = parts[i];
}

// JSON has no word for infinity or NaN, and a file that cannot be read back is worse than a zero.
template <class T>
std::string NumberText(T value) {
    std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    // 3 is written as "3.0" so that it still reads as a fraction type; "1e+20" already does.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

// Values point into `root`, so the tree must neither change nor move once the first JsonValue has
// been made from it.
struct JsonValue::Document {
    Node root;
    std::string source;
    UnknownKeys unknown;
};

// `node` must belong to the tree of `document`, whose shared ownership is what keeps the pointer
// valid.
JsonValue::JsonValue(std::shared_ptr<const Document> document, const Node& node, std::string path)
    : document_(std::move(document)), node_(&node), path_(std::move(path)) {}

JsonValue JsonValue::Parse(std::string_view text, std::string source, UnknownKeys unknown) {
    // Runs during parsing, so text nested too deeply is dropped before its whole tree is built.
    // The DataError is not a Node::exception and passes the catch below unchanged.
    const auto limitDepth = [&](int depth, Node::parse_event_t, Node&) {
        if (depth > MaxDepth) throw DataError(source + ": nested too deeply");
        return true;
    };
    try {
        Node root = Node::parse(text, limitDepth);
        const auto document = std::make_shared<const Document>(std::move(root), source, unknown);
        // The node has to come from the document's own root, as the local one has been moved from.
        return {document, document->root, ""};
    } catch (const Node::exception& error) {
        // The library's messages start with a bracketed tag. Cutting after the bracket leaves the
        // space that follows it, which is why the format has none after its last colon. With no
        // bracket, npos + 1 is 0 and the whole message stays.
        const std::string_view what = error.what();
        throw DataError(fmt::format("{}: not valid JSON:{}", source, what.substr(what.find(']') + 1)));
    }
}

bool JsonValue::IsNull() const {
    return node_->is_null();
}
bool JsonValue::IsObject() const {
    return node_->is_object();
}
bool JsonValue::IsArray() const {
    return node_->is_array();
}
bool JsonValue::IsString() const {
    return node_->is_string();
}
bool JsonValue::IsNumber() const {
    return node_->is_number();
}

bool JsonValue::AsBool() const {
    if (!node_->is_boolean()) Fail("expected true or false");
    return node_->get<bool>();
}

std::int64_t JsonValue::AsInteger(std::int64_t low, std::int64_t high) const {
    const double number = AsNumber();
    if (number != std::floor(number)) Fail("expected a whole number");
    // double(INT64_MAX) rounds up to 2^63, so comparing with `high` alone would let 2^63 through
    // to a conversion that cannot hold it.
    if (std::abs(number) >= 0x1p63 || number < double(low) || number > double(high)) {
        Fail(fmt::format("expected a number from {} to {}", low, high));
    }
    // Read from the node again, not from `number`: a double cannot hold 9007199254740993, but the
    // node can.
    return node_->get<std::int64_t>();
}

double JsonValue::AsNumber() const {
    if (!IsNumber()) Fail("expected a number");
    return node_->get<double>();
}

float JsonValue::AsFloat() const {
    const double number = AsNumber();
    // Converting a double beyond the range of float is undefined, so it is refused first.
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return float(number);
}

std::string JsonValue::AsString() const {
    if (!IsString()) Fail("expected a text");
    return node_->get<std::string>();
}

std::vector<JsonValue> JsonValue::Items() const {
    if (!IsArray()) Fail("expected an array");
    std::vector<JsonValue> items;
    items.reserve(node_->size());
    // The size before the push is the index of the item, giving paths such as "list[2]".
    for (const Node& item : *node_) items.push_back({document_, item, fmt::format("{}[{}]", path_, items.size())});
    return items;
}

std::vector<std::string> JsonValue::Keys() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::string> keys;
    for (const auto& item : node_->items()) keys.push_back(item.key());
    return keys;
}

// An absent key gives nothing, whereas a key holding null gives a value whose IsNull is true.
std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto found = node_->find(std::string(key));
    if (found == node_->end()) return std::nullopt;
    return JsonValue(document_, *found, path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key));
}

JsonValue JsonValue::operator[](std::string_view key) const {
    auto value = Find(key);
    if (!value) Fail(fmt::format("the key \"{}\" is missing", key));
    return *std::move(value);
}

void JsonValue::CheckKeys(const std::vector<std::string>& known) const {
    if (document_->unknown == UnknownKeys::Ignore) return;
    for (const std::string& key : Keys()) {
        // Failing on the child rather than on this object puts the unknown key into the path of
        // the error.
        if (std::ranges::find(known, key) == known.end()) (*this)[key].Fail("unknown key");
    }
}

JsonValue JsonValue::MergedWith(const JsonValue& overrides) const {
    if (!overrides.IsObject()) overrides.Fail("expected an object");
    // Copies the tree from this node down, so existing values keep seeing the old one. Errors will
    // name the source of the overrides, while the rule for unknown keys stays that of this
    // document.
    const auto merged = std::make_shared<Document>(*node_, overrides.document_->source, document_->unknown);
    Merge(merged->root, *overrides.node_);
    return {merged, merged->root, path_};
}

void JsonValue::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}{}{}", document_->source, path_, path_.empty() ? "" : ": ", problem));
}

void JsonWriter::Key(std::string_view key) {
    // A key is written as an ordinary string, which brings the comma and the line break. The flag
    // then keeps its value on the same line.
    String(key);
    text_ += style_ == JsonStyle::Pretty ? ": " : ":";
    afterKey_ = true;
}

void JsonWriter::Bool(bool value) {
    BeginValue();
    text_ += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    BeginValue();
    text_ += std::to_string(value);
}

void JsonWriter::Number(float value) {
    BeginValue();
    text_ += NumberText(value);
}

void JsonWriter::Number(double value) {
    BeginValue();
    text_ += NumberText(value);
}

void JsonWriter::String(std::string_view value) {
    BeginValue();
    // Text outside ASCII stays as UTF-8, and invalid bytes become the replacement character; by
    // default dump would throw on them.
    text_ += Node(value).dump(-1, ' ', false, Node::error_handler_t::replace);
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    text_ += bracket;
    ++depth_;
    firstItem_ = true;
}

void JsonWriter::Close(char bracket) {
    // Depth drops first so that the closing bracket lines up with the line that opened it. An
    // empty container gets no break and stays "[]".
    --depth_;
    if (!firstItem_) BreakLine();
    text_ += bracket;
    // The container just closed is itself an item of the one around it, so whatever follows needs
    // a comma.
    firstItem_ = false;
}

void JsonWriter::BeginValue() {
    // A value after a key, or at the top level, needs no separator. The exchange also clears the
    // flag, so it serves one value only.
    if (std::exchange(afterKey_, false) || depth_ == 0) return;
    if (!std::exchange(firstItem_, false)) text_ += ',';
    BreakLine();
}

void JsonWriter::BreakLine() {
    if (style_ == JsonStyle::Pretty) text_.append("\n").append(std::size_t(depth_) * 4, ' ');
}

void ReadJson(const JsonValue& json, bool& value) {
    value = json.AsBool();
}
void ReadJson(const JsonValue& json, int& value) {
    // The bounds keep the cast from losing bits.
    value = int(json.AsInteger(INT32_MIN, INT32_MAX));
}
void ReadJson(const JsonValue& json, std::int64_t& value) {
    value = json.AsInteger(INT64_MIN, INT64_MAX);
}
void ReadJson(const JsonValue& json, float& value) {
    value = json.AsFloat();
}
void ReadJson(const JsonValue& json, double& value) {
    value = json.AsNumber();
}
void ReadJson(const JsonValue& json, std::string& value) {
    value = json.AsString();
}
void ReadJson(const JsonValue& json, Vec2& value) {
    ReadVector(json, value);
}
void ReadJson(const JsonValue& json, Vec3& value) {
    ReadVector(json, value);
}

void ReadJson(const JsonValue& json, Color& value) {
    const auto color = Color::Parse(json.AsString());
    if (!color) json.Fail("expected a colour as #rrggbb or #rrggbbaa");
    value = *color;
}

// A number is taken as it stands, so that one odd value does not cost the player a whole save.
int ReadEnumJson(const JsonValue& json, const EnumTable& table) {
    if (!json.IsString()) return FromJson<int>(json);
    const auto value = table.Find(json.AsString());
    if (!value) json.Fail(fmt::format("unknown name \"{}\"", json.AsString()));
    return *value;
}

void WriteJson(JsonWriter& out, Vec2 value) {
    WriteJson(out, std::array{value.x, value.y});
}
void WriteJson(JsonWriter& out, Vec3 value) {
    WriteJson(out, std::array{value.x, value.y, value.z});
}

void WriteJson(JsonWriter& out, Color value) {
    const Color32 bytes = value;
    // Alpha is written even for an opaque colour, so the text has eight digits in every case.
    out.String(fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a));
}

}  // namespace kd
