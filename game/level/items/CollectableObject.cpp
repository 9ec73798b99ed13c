#include "game/level/items/CollectableObject.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/async/LifetimeTokens.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/level/items/InteractiveObject.h"
#include "game/save/GameSaver.h"

namespace game {

namespace {
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

CollectableObject::CollectableObject(const CollectableObject& other)
    : engine::Component(other),
      Config(other.Config),
      id(other.id),
      _addToObjectsList(other._addToObjectsList),
      _scaleTween(other._scaleTween) {}

void CollectableObject::Construct(GameSaver& saver, engine::Optional<ICollectTargetProvider> uiObjectsList,
                                  engine::Optional<ILevelCompletionHandler> completionHandler) {
    _saver = &saver;
    _uiObjectsList = uiObjectsList.get();
    _completionHandler = completionHandler.get();
}

void CollectableObject::Awake() {
    if (!_scaleTween) _scaleTween.Reset(gameObject().GetComponentInChildren<ChangeScaleTween>(true));
}

void CollectableObject::OnEnable() {
    if (InteractiveObject* interactive = Interactive())
        _touchSubscription = interactive->OnTouched.Subscribe([this](InteractiveObject*) { OnTouched(); });
}

void CollectableObject::OnDisable() {
    _touchSubscription.Reset();
}

void CollectableObject::OnDestroy() {
    _touchSubscription.Reset();
}

void CollectableObject::OnCloned(const engine::CloneMap&) {
    _interactive.Reset();
}

InteractiveObject* CollectableObject::Interactive() {
    if (!_interactive) _interactive.Reset(gameObject().GetComponent<InteractiveObject>());
    return _interactive.Get();
}

engine::SpritePtr CollectableObject::Sprite() const {
    if (!Config) {
        engine::Log::Error(gameObject().name + " has null config!");
        return nullptr;
    }
    return Config->Icon;
}

float CollectableObject::FlightTime() const {
    ChangeScaleTween* tween = _scaleTween.Get();
    return tween ? tween->Duration() : SCALE_TIME;
}

bool CollectableObject::CheckSaves() {
    if (!_saver) {
        engine::Log::Error(gameObject().name + " has no saved game to check");
        return _isPicked;
    }
    auto& saved = _saver->Save().CollectableDatas;
    if (!id.empty() && std::find(saved.begin(), saved.end(), id) != saved.end()) {
        _isPicked = true;
        gameObject().SetActive(false);
    }
    if (IsBlank(id)) engine::Log::Error("EMPTY ID AT " + gameObject().name);
    return _isPicked;
}

void CollectableObject::OnTouched() {
    if (_isPicked) return;
    if (_saver && _saver->Save().Settings.IsHapticsEnabled)
        engine::Engine::Current().haptics().Play(engine::HapticType::MediumImpact);

    // Everything hanging on the pick (the registry, and on the last object the level's end) runs inside.
    engine::Ref<CollectableObject> self(this);
    _isPicked = true;
    StopTakingPresses();
    OnPicked.Raise(this);
    if (!self) return;

    // A finished level has handed its saved list over to the next one: an id saved now would make that
    // object start collected the next time this scene is played.
    bool levelOver = _completionHandler && _completionHandler->IsFinished();
    if (!levelOver && _saver) {
        auto& saved = _saver->Save().CollectableDatas;
        if (std::find(saved.begin(), saved.end(), id) == saved.end()) {
            saved.push_back(id);
            _saver->SaveChanged();
        }
    }

    TargetFunction target;
    if (_uiObjectsList) target = _uiObjectsList->GetTargetPosition(Sprite());
    if (InteractiveObject* interactive = Interactive())
        if (engine::SpriteRenderer* renderer = interactive->Renderer())
            renderer->sortingOrder = PICKED_SORTING_ORDER;
    PlayPickAnimation(std::move(target));
}

void CollectableObject::StopTakingPresses() {
    // While it grows and flies it is drawn, and would be ray cast, above everything: its colliders would
    // swallow the taps meant for its neighbours and for the map under its path.
    for (engine::Collider2D* collider : gameObject().GetComponentsInChildren<engine::Collider2D>(true))
        collider->SetEnabled(false);
}

void CollectableObject::PlayPickAnimation(TargetFunction target) {
    engine::Transform& t = transform();
    float startScale = t.localScale().x;
    engine::Ref<CollectableObject> self(this);
    engine::TransformTweens::Scale(t, engine::Vec3{startScale * 2, startScale * 2, startScale * 2},
                                   SCALE_TIME)
        .OnComplete([self, startScale, target = std::move(target)]() mutable {
            CollectableObject* me = self.Get();
            if (!me) return;
            engine::Ref<engine::SceneObject> object(&me->gameObject());
            float s = startScale * 0.5f;
            engine::TransformTweens::Scale(me->transform(), engine::Vec3{s, s, s}, SCALE_TIME)
                .OnComplete([object] {
                    if (auto* o = object.Get()) o->SetActive(false);
                });
            if (me->gameObject().activeInHierarchy())
                me->Flight(std::move(target), engine::GetCancellationTokenOnDestroy(*me)).Forget();
        });
}

engine::Task<> CollectableObject::Flight(TargetFunction target, engine::CancellationToken token) {
    if (!target) co_return;
    engine::Transform& t = transform();
    engine::Vec3 start = t.position();
    float startTime = engine::Time::time();
    float flightTime = FlightTime();
    while (gameObject().activeInHierarchy()) {
        float now = engine::Time::time();
        if (now > startTime + flightTime) {
            // Frame times rarely land on the end exactly: finish on the target, not a frame short.
            t.SetPosition(target(t.position()));
            gameObject().SetActive(false);
            co_return;
        }
        float fraction = flightTime > 0 ? std::clamp((now - startTime) / flightTime, 0.0f, 1.0f) : 1.0f;
        engine::Vec3 to = target(t.position());
        t.SetPosition(start + (to - start) * fraction);
        co_await engine::Wait::NextFrame(token);
    }
}

}  // namespace game
