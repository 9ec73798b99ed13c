#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;

// Draws the particles of the interface-space ParticleSystem on the same object, inside its canvas:
// particle positions and sizes are local units of this element's rectangle (pivot at the origin). Takes no
// touches.
class ParticleGraphic : public Graphic {
  public:
    HOG_CLONEABLE(ParticleGraphic)
    ParticleGraphic();

    void Draw(const UiDrawContext& context) override;
    // Particles drawn in the last Draw (tests look).
    int lastDrawn() const { return lastDrawn_; }

  private:
    int lastDrawn_ = 0;
};

}  // namespace engine
