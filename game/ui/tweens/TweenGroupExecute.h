#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "game/ui/tweens/Executable.h"
#include "game/ui/tweens/TweenBase.h"

namespace game {

// Runs a set of tweens together and completes when the longest of them (by Duration; ties go to the
// earliest listed) completes.
class TweenGroupExecute : public Executable {
  public:
    HOG_CLONEABLE(TweenGroupExecute)
    TweenGroupExecute() = default;
    TweenGroupExecute(const TweenGroupExecute& other);

    bool GetTweensOnAwake = false;
    bool FindMaxDurationTweenOnExecute = false;

    void Execute(bool isStraight) override;
    // Returns to idle and stops every listed tween.
    void Stop() override;

    // Drops empty entries and appends every tween of this object and its active descendants, in
    // hierarchy order, that is not listed yet.
    void GetTweensFromChilds();

    std::vector<engine::Ref<TweenBase>> _tweensToExecute;
    TweenBase* MaxDurationTween() const { return _maxDurationTween.Get(); }

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnExecutionCompleted() override;
    void OnCloned(const engine::CloneMap& map) override;

  private:
    // The creation step (gather, measure), run by Awake or by an earlier Execute.
    void EnsureCreated();
    void FindMaxDurationTween();
    void Listen();

    engine::Ref<TweenBase> _maxDurationTween;
    engine::Ref<TweenBase> listened_;
    engine::Subscription maxCompleted_;
    bool created_ = false;
};

}  // namespace game
