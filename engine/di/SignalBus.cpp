#include "engine/di/SignalBus.h"

#include "engine/core/Log.h"

namespace engine {

void SignalBus::ReportUndeclared(const char* what, const std::string& type) {
    Log::Error(std::string("SignalBus: cannot ") + what + " signal '" + type +
               "': it was never declared (DeclareSignal in an installer)");
}

}  // namespace engine
