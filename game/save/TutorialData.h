#pragma once
#include <string>
#include <vector>

namespace game {

// Completed tutorials: the zoom flag and the ids of completed steps (each at most once, in order).
struct TutorialData {
    static constexpr bool kSaveRecord = true;

    bool ZoomIsCompleted = false;
    std::vector<std::string> Completed;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor&& visit) {
        visit("ZoomIsCompleted", self.ZoomIsCompleted);
        visit("Completed", self.Completed);
    }
};

}  // namespace game
