#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace game {

// The pop-up label of a collection: the kind's name and its count. It lives on the interface and keeps
// itself over a world point, so it stays on its object while the camera moves.
class Bubble : public engine::Component {
  public:
    HOG_CLONEABLE(Bubble)
    void Set(const std::string& name, const std::string& count);
    // Follows this world point (through the main camera) from now on.
    void SetWorldPosition(engine::Vec3 world);

    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _count;

    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Place();
    std::optional<engine::Vec3> _world;
};

}  // namespace game
