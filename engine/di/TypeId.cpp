#include "engine/di/TypeId.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangleTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

std::string DemanglePointeeName(const char* mangledPointer) {
    std::string name = DemangleTypeName(mangledPointer);
    if (!name.empty() && name.back() == '*') name.pop_back();
    return name;
}

}  // namespace engine
