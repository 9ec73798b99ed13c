#include "engine/ui/GreyscaleEffect.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

void GreyscaleEffect::OnEnable() {
    if (auto* image = gameObject().GetComponent<Image>()) image->SetGreyscaleEffect(this);
}

void GreyscaleEffect::OnDisable() {
    if (auto* image = gameObject().GetComponent<Image>()) image->SetGreyscaleEffect(nullptr);
}

}  // namespace engine
