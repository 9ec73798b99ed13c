/*
 * Asks the running engine's platform on each call and caches nothing.
 */
#include "game/ads/InternetConnection.h"

#include "engine/Engine.h"

namespace game {

bool InternetConnection::HasConnection() {
    return engine::Engine::Current().platform().InternetReachable();
}

}  // namespace game
