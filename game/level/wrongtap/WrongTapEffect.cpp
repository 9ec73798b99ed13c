#include "game/level/wrongtap/WrongTapEffect.h"

#include "engine/particles/ParticleGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/camera/InputHandler.h"
#include "game/level/wrongtap/WrongTapLogic.h"
#include "game/support/Random.h"

namespace game {

WrongTapEffect::~WrongTapEffect() = default;

void WrongTapEffect::Construct(WrongTapLogic& wrongTapLogic, engine::Optional<InputHandler> inputHandler) {
    tapSub_.Reset();
    _wrongTapLogic = &wrongTapLogic;
    input.Reset(inputHandler.get());
    if (_wrongTapLogic) tapSub_ = _wrongTapLogic->PlayTap.Subscribe([this] { PlayWrongTap(); });
}

void WrongTapEffect::Awake() {
    _rect.Reset(gameObject().GetComponent<engine::RectTransform>());
    _system.Reset(gameObject().GetComponentInChildren<engine::ParticleSystem>(true));
}

void WrongTapEffect::OnDestroy() {
    tapSub_.Reset();
}

void WrongTapEffect::PlayWrongTap() {
    if (!_rect) _rect.Reset(gameObject().GetComponent<engine::RectTransform>());
    if (!_system) _system.Reset(gameObject().GetComponentInChildren<engine::ParticleSystem>(true));
    engine::Vec2 at = input ? input->TouchPosition() : engine::Vec2{};
    // On the overlay canvas world positions are screen pixels.
    if (auto* rect = _rect.Get()) rect->transform().SetPosition({at.x, at.y, 0});
    if (auto* system = _system.Get()) {
        system->Stop(true);
        // The burst's scatter comes from the game's random source, so seeded runs repeat.
        system->SetSeed(Random::Game().NextU64());
        system->Play();
    }
    ++played_;
}

WrongTapEffect* WrongTapEffect::Create(engine::RectTransform* parent) {
    auto* rect = engine::UiFactory::CreateRect("WrongTapEffect", parent);
    rect->SetSizeDelta({0, 0});
    auto& object = rect->gameObject();
    auto* system = object.AddComponent<engine::ParticleSystem>();
    system->space = engine::ParticleSpace::Interface;
    auto& s = system->settings();
    s.burstCount = 24;
    s.lifetimeMin = 0.3f;
    s.lifetimeMax = 0.55f;
    s.speedMin = 380;
    s.speedMax = 760;
    s.drag = 4.5f;
    s.startSize = 44;
    s.endSize = 10;
    s.startColor = engine::Color::Rgb(255, 96, 72, 255);
    s.endColor = engine::Color::Rgb(255, 220, 120, 0);
    object.AddComponent<engine::ParticleGraphic>();
    return object.AddComponent<WrongTapEffect>();
}

}  // namespace game
