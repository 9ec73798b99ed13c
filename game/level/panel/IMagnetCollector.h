#pragma once

namespace game {

// What the collect effect needs of the magnet booster: whether it is pulling objects in right now (its
// picks then stay silent). Nothing implements it until the boosters exist, so an unbound one reads false.
class IMagnetCollector {
  public:
    virtual ~IMagnetCollector() = default;
    virtual bool Collecting() const = 0;
};

}  // namespace game
