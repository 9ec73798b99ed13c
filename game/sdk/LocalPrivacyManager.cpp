#include "game/sdk/LocalPrivacyManager.h"

#include "engine/core/Log.h"

namespace game {

void LocalPrivacyManager::ShowPrivacyForm(std::function<void()> onDismissed) {
    engine::Log::Info("SDK (local): no privacy form");
    if (onDismissed) onDismissed();
}

}  // namespace game
