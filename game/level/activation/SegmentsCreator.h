#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "game/level/activation/Segment.h"

namespace game {

// On the map's root: the grid of cells and which hidden objects lie in each.
class SegmentsCreator : public engine::Component {
  public:
    SegmentsCreator() = default;
    SegmentsCreator(const SegmentsCreator& other);
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<SegmentsCreator>(*this);
    }
    void OnCloned(const engine::CloneMap& map) override;

    struct GridSize {
        int columns = 2;
        int rows = 4;
    };
    GridSize Size;
    // columns x rows cells; cell index = row + column x rows (columns from the left, rows from the top).
    std::vector<SegmentPtr> SegmentedObjects;

    static int CellIndex(int column, int row, int rows) { return row + column * rows; }

    // Sets every cell's centre from the map background's box collider.
    void PlaceSegmentPositions();
    // The map background: the WrongObject among the children, else the first child with a box collider.
    engine::BoxCollider2D* FindBackground() const;
};

}  // namespace game
