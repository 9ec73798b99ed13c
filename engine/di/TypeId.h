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
// Name of the type a pointer points to (the pointee may be incomplete where this is instantiated).
std::string DemanglePointeeName(const char* mangledPointer);

template <typename T>
std::string TypeNameOf() {
    return DemanglePointeeName(typeid(T*).name());
}

}  // namespace engine
