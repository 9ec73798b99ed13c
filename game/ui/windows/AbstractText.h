#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace game {

// Base of components that show something in the text on their object.
class AbstractText : public engine::Component {
  public:
    AbstractText() = default;
    AbstractText(const AbstractText& other) : engine::Component(other), _text(other._text) {}

  protected:
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override { _text.Remap(map); }

    engine::Ref<engine::Text> _text;
};

}  // namespace game
