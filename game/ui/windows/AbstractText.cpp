#include "game/ui/windows/AbstractText.h"

#include "engine/scene/SceneObject.h"

namespace game {

void AbstractText::Awake() {
    if (!_text) _text.Reset(gameObject().GetComponent<engine::Text>());
}

}  // namespace game
