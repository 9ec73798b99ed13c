#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/ads/IAdController.h"

namespace game {

// Logs every advert event of the controller (failures as errors), reports it to the --events
// stream as `ad {name, type, placement[, reason][, reward]}`, then calls the matching hook, where a
// backend's analytics would go. Listens for as long as it lives.
class AbstractAdEventSender {
  public:
    static constexpr const char* EVENT_HEADER = "<color=#3098EC>Ad Controller:</color> ";

    explicit AbstractAdEventSender(IAdController& controller);
    virtual ~AbstractAdEventSender() = default;
    AbstractAdEventSender(const AbstractAdEventSender&) = delete;
    AbstractAdEventSender& operator=(const AbstractAdEventSender&) = delete;

  protected:
    virtual void BeforeShowInter(const std::string& placement) {}
    virtual void InterFailed(const std::string& placement, const std::string& reason) {}
    virtual void InterClose(const std::string& placement) {}
    virtual void BeforeShowRv(const std::string& placement) {}
    virtual void RvFailed(const std::string& placement, const std::string& reason) {}
    virtual void RvClose(bool result, const std::string& placement) {}
    virtual void BeforeShowBanner(const std::string& placement) {}
    virtual void BannerShow(const std::string& placement) {}
    virtual void BannerFailed(const std::string& placement, const std::string& reason) {}
    virtual void BannerHide(const std::string& placement) {}

  private:
    std::vector<engine::Subscription> _subscriptions;
};

// The event sender of the substitute adverts: logs only.
class SimpleAdEventSender : public AbstractAdEventSender {
  public:
    explicit SimpleAdEventSender(IAdController& controller);
};

// The event sender of the SDK adverts; its hooks are where the publisher's advert analytics go.
class VelmoraAdEventSender : public AbstractAdEventSender {
  public:
    using AbstractAdEventSender::AbstractAdEventSender;
};

}  // namespace game
