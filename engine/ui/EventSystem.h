#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

// The interface's input and drawing, driven by the frame loop. Each frame, before the world's press
// reports, it ray-casts the interface under every finger and delivers pointer down, up, click and
// drag events to the handler interfaces (EventHandlers.h). A finger that moves farther than dragThreshold
// points (x platform density) from its press starts a drag: the drag goes to the nearest drag handler up
// the hierarchy (a scroll view), and when that is not the pressed object the press is cancelled (pointer
// up, no click). A touch whose press landed on a world-blocking element is marked startedOverUi, so the
// world's colliders do not get it. After the world's sprites it draws every canvas by sorting order.
//
// One per engine, a runtime service (EngineService) made on first use (any canvas makes it).
class EventSystem : public EngineSystem {
  public:
    static EventSystem& Current();
    static EventSystem* CurrentOrNull();

    // Null engine: a system that does nothing (answered while the engine is shutting down).
    explicit EventSystem(Engine* engine);
    // As a runtime service, for the current engine.
    EventSystem() : EventSystem(Engine::CurrentOrNull()) {}
    ~EventSystem() override;

    float dragThreshold = 10;  // points
    bool sendPointerEvents = true;

    // Every element under the screen point that takes touches, topmost first (canvas sorting order, then
    // hierarchy order), honouring raycastTarget, canvas groups and rect masks.
    std::vector<RaycastResult> RaycastAll(Vec2 screen);
    void RaycastAll(Vec2 screen, std::vector<RaycastResult>& out);
    // Whether an element that blocks world presses covers the point. Elements on layers in ignoreLayers
    // do not count.
    bool IsPointerOverUI(Vec2 screen, LayerMask ignoreLayers = 0);
    // The state of a finger the interface is tracking (press target, drag), or null.
    const PointerEventData* GetPointer(int pointerId) const;
    float DragThresholdPixels() const;

    // Canvases register themselves while enabled.
    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // Detects changes and rebuilds dirty layouts of every root canvas.
    void UpdateCanvases();
    // Graphics drawn in the last frame.
    int lastDrawnGraphics() const { return lastDrawn_; }

    int Order() const override { return -100; }
    void OnInput() override;
    void OnRender(IRenderer& renderer) override;
    void OnSceneUnloading(Scene& scene) override;

    // A graphic in draw order with what it inherits (used for drawing and ray casts).
    struct DrawItem {
        Graphic* graphic;
        RectTransform* rect;
        float alpha;
        bool blocksRaycasts;
        bool hasClip;
        Rect clip;
        float canvasScale;
    };
    struct Layer {
        int sortingOrder;
        std::uint64_t order;  // canvas creation, then discovery
        std::vector<DrawItem> items;
    };
    // Every canvas layer, bottom first.
    void CollectLayers(std::vector<Layer>& out);

  private:
    struct PointerState {
        PointerEventData data;
        bool active = false;
    };
    void ProcessPress(PointerState& p, const Touch& touch);
    void ProcessMove(PointerState& p, const Touch& touch);
    void ProcessRelease(PointerState& p, const Touch& touch, bool cancelled);

    Engine* engine_;
    std::vector<Canvas*> canvases_;
    std::map<int, PointerState> pointers_;
    std::vector<Layer> layers_;
    std::vector<RaycastResult> hits_;
    int lastDrawn_ = 0;
};

}  // namespace engine
