#include "game/sdk/VelmoraSDK.h"

#include "game/sdk/LocalAdvertisementManager.h"
#include "game/sdk/LocalAnalyticsManager.h"
#include "game/sdk/LocalPrivacyManager.h"

namespace game {

namespace {
struct Managers {
    std::shared_ptr<AdvertisementManager> advertisement;
    std::shared_ptr<AnalyticsManager> analytics;
    std::shared_ptr<PrivacyManager> privacy;
};
Managers& Current() {
    static Managers managers;
    return managers;
}
}  // namespace

AdvertisementManager& VelmoraSDK::Advertisement() {
    auto& m = Current().advertisement;
    if (!m) m = std::make_shared<LocalAdvertisementManager>();
    return *m;
}

AnalyticsManager& VelmoraSDK::Analytics() {
    auto& m = Current().analytics;
    if (!m) m = std::make_shared<LocalAnalyticsManager>();
    return *m;
}

PrivacyManager& VelmoraSDK::Privacy() {
    auto& m = Current().privacy;
    if (!m) m = std::make_shared<LocalPrivacyManager>();
    return *m;
}

void VelmoraSDK::SetManagers(std::shared_ptr<AdvertisementManager> advertisement,
                             std::shared_ptr<AnalyticsManager> analytics,
                             std::shared_ptr<PrivacyManager> privacy) {
    auto& m = Current();
    if (advertisement) m.advertisement = std::move(advertisement);
    if (analytics) m.analytics = std::move(analytics);
    if (privacy) m.privacy = std::move(privacy);
}

void VelmoraSDK::UseLocalSubstitute() {
    auto& m = Current();
    m.advertisement = std::make_shared<LocalAdvertisementManager>();
    m.analytics = std::make_shared<LocalAnalyticsManager>();
    m.privacy = std::make_shared<LocalPrivacyManager>();
}

}  // namespace game
