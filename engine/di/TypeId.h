#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// A key per type (no RTTI lookups on the hot path) and its readable name for error messages.
using TypeId = const void*;

template <typename T>
TypeId TypeIdOf() {
    static const char key = 0;
    return &key;
}

std::string DemangleTypeName(const char* mangled);

template <typename T>
std::string TypeNameOf() {
    return DemangleTypeName(typeid(T).name());
}

}  // namespace engine
