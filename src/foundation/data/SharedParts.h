#pragma once

#include "platform/core/Json.h"
#include "platform/core/Ref.h"

// How the parts that records share or merely point at go to and from a file.

namespace kd {

class GameObjectives;

/// Files hold records by value, so reading gives the holder a copy of its own.
template <class T>
void ReadJson(const JsonValue& json, std::shared_ptr<T>& part) {
    auto copy = part ? std::make_shared<T>(*part) : std::make_shared<T>();
    ReadJson(json, *copy);
    part = std::move(copy);
}

template <class T>
void WriteJson(JsonWriter& out, const std::shared_ptr<T>& part) {
    WriteJson(out, *part);
}

// A reference means nothing in another run: it is written as an empty object and never read.

inline void WriteReference(JsonWriter& out) {
    out.BeginObject();
    out.EndObject();
}
template <class T>
void WriteJson(JsonWriter& out, const Ref<T>&) {
    WriteReference(out);
}
inline void WriteJson(JsonWriter& out, const GameObjectives*) {
    WriteReference(out);
}
template <class T>
void ReadJson(const JsonValue&, Ref<T>&) {}
inline void ReadJson(const JsonValue&, GameObjectives*&) {}

}  // namespace kd
