#include "game/level/panel/CollectableMoveHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/camera/MovementArea.h"
#include "game/level/panel/CollectableObjectUI.h"
#include "game/level/panel/CollectableObjectsListUI.h"

namespace game {

void CollectableMoveHandler::Construct(engine::Optional<MovementArea> movementArea) {
    _movementArea.Reset(movementArea.get());
    _cam.Reset(engine::Camera::main());
}

std::string CollectableMoveHandler::NoSlotError(const engine::SpritePtr& icon) {
    return "No object with sprite " + (icon ? icon->name : std::string("null")) + " found";
}

engine::Camera* CollectableMoveHandler::Cam() const {
    // The camera taken at construction may be gone (a rebuilt scene); the main one then serves.
    if (auto* cam = _cam.Get()) return cam;
    return engine::Camera::main();
}

ICollectTargetProvider::TargetFunction CollectableMoveHandler::GetTargetPosition(
    const engine::SpritePtr& icon) {
    CollectableObjectsListUI* panel = Interface.Get();
    if (!panel) return {};
    const auto& items = panel->Items();
    auto found = std::find_if(items.begin(), items.end(), [&](const CollectableObjectUI* slot) {
        return slot && icon && slot->Sprite() == icon;
    });
    if (found == items.end()) {
        engine::Log::Error(NoSlotError(icon));
        return {};
    }
    CollectableObjectUI* slot = *found;
    panel->ShowUIObject(slot, 1);

    engine::Ref<CollectableObjectUI> slotRef(slot);
    return [this, slotRef](engine::Vec3 current) {
        const CollectableObjectUI* s = slotRef.Get();
        // The panel went away mid-flight: stay where we are and let the shrink finish.
        if (!s) return current;
        NoteAim(slotRef);
        return SlotWorldPoint(*s, current.z);
    };
}

void CollectableMoveHandler::NoteAim(const engine::Ref<CollectableObjectUI>& slot) {
    std::int64_t frame = engine::Time::frameCount();
    std::erase_if(aimedAt_, [](const auto& entry) { return !entry.first; });
    for (auto& [aimed, last] : aimedAt_)
        if (aimed == slot) {
            last = frame;
            return;
        }
    aimedAt_.emplace_back(slot, frame);
}

bool CollectableMoveHandler::IsFlightAimingAt(const CollectableObjectUI& slot) const {
    // A flight aims once a frame, in the task step: one that has not had its turn yet on this frame
    // aimed on the last one.
    std::int64_t frame = engine::Time::frameCount();
    for (const auto& [aimed, last] : aimedAt_)
        if (aimed.Get() == &slot) return last >= frame - 1;
    return false;
}

engine::Vec3 CollectableMoveHandler::SlotWorldPoint(const CollectableObjectUI& slot, float z) const {
    const engine::RectTransform* icon = nullptr;
    if (engine::Image* image = slot.Icon()) icon = image->rectTransform();
    if (!icon) icon = engine::RectTransform::Of(slot);
    engine::Camera* cam = Cam();
    if (!icon || !cam) return {0, 0, z};

    // On the overlay canvas world corners are screen pixels.
    engine::Vec2 screen = icon->worldRect().Center();
    // A slot scrolled out of view would pull the object off screen: aim at the nearest visible point.
    if (CollectableObjectsListUI* panel = Interface.Get())
        if (engine::ScrollRect* scroll = panel->Scroll())
            if (engine::RectTransform* view = scroll->viewRect()) {
                engine::Rect visible = view->worldRect();
                screen.x = std::clamp(screen.x, visible.x, visible.xMax());
                screen.y = std::clamp(screen.y, visible.y, visible.yMax());
            }
    engine::Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y, z};
}

engine::SceneObject* CollectableMoveHandler::CollectingTarget() {
    if (auto* target = _collectingTarget.Get()) return target;
    engine::SceneObject* target = engine::SceneObject::Create("Collect Target");
    engine::Vec3 center{0, 0, -10};
    if (auto* area = _movementArea.Get()) center = area->GetCenterPosition();
    center.z = -10;
    target->transform().SetPosition(center);
    _collectingTarget.Reset(target);
    return target;
}

}  // namespace game
