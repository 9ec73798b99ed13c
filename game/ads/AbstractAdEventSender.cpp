#include "game/ads/AbstractAdEventSender.h"

#include "engine/core/Log.h"
#include "game/events/GameEvents.h"

namespace game {
namespace {
std::string Header() {
    return AbstractAdEventSender::EVENT_HEADER;
}

void Report(const char* name, const char* type, const std::string& placement) {
    GameEvents::Emit("ad", {{"name", name}, {"type", type}, {"placement", placement}});
}

void ReportFailure(const char* name, const char* type, const std::string& placement, AdFailReason reason) {
    GameEvents::Emit(
        "ad",
        {{"name", name}, {"type", type}, {"placement", placement}, {"reason", AdFailReasonName(reason)}});
}
}  // namespace

AbstractAdEventSender::AbstractAdEventSender(IAdController& c) {
    using engine::Log;
    _subscriptions.push_back(c.OnBeforeShowInterstitial.Subscribe([this](const std::string& p) {
        Log::Info(Header() + "Trying to show Inter. Placement:" + p + ".");
        Report("OnBeforeShowInterstitial", "interstitial", p);
        BeforeShowInter(p);
    }));
    _subscriptions.push_back(c.OnInterstitialClose.Subscribe([this](const std::string& p) {
        Log::Info(Header() + "Inter is shown. Placement:" + p + ".");
        Report("OnInterstitialClose", "interstitial", p);
        InterClose(p);
    }));
    _subscriptions.push_back(
        c.OnInterstitialShowFailed.Subscribe([this](const std::string& p, AdFailReason reason) {
            std::string name = AdFailReasonName(reason);
            Log::Error(Header() + "Inter showing failed! Placement:" + p + ". ErrorMessage:" + name);
            ReportFailure("OnInterstitialShowFailed", "interstitial", p, reason);
            InterFailed(p, name);
        }));
    _subscriptions.push_back(c.OnRvShown.Subscribe([this](bool earned, const std::string& p) {
        Log::Info(Header() + "RV is shown. Placement:" + p +
                  ". IsRewardReceived:" + (earned ? "True" : "False") + ".");
        GameEvents::Emit("ad", {{"name", "OnRvShown"}, {"type", "rv"}, {"placement", p}, {"reward", earned}});
        RvClose(earned, p);
    }));
    _subscriptions.push_back(c.OnRvShowFailed.Subscribe([this](const std::string& p, AdFailReason reason) {
        std::string name = AdFailReasonName(reason);
        Log::Error(Header() + "RV showing is failed! Placement:" + p + "!. ErrorMessage:" + name);
        ReportFailure("OnRvShowFailed", "rv", p, reason);
        RvFailed(p, name);
    }));
    _subscriptions.push_back(c.OnBeforeShowRv.Subscribe([this](const std::string& p) {
        Log::Info(Header() + "Trying to show RV. Placement:" + p + ".");
        Report("OnBeforeShowRv", "rv", p);
        BeforeShowRv(p);
    }));
    _subscriptions.push_back(c.OnBannerHide.Subscribe([this](const std::string& p) {
        Log::Info(Header() + "Banner is hided. Placement:" + p + ".");
        Report("OnBannerHide", "banner", p);
        BannerHide(p);
    }));
    _subscriptions.push_back(c.OnBeforeShowBanner.Subscribe([this](const std::string& p) {
        Log::Info(Header() + "Try to show Banner. Placement:" + p + ".");
        Report("OnBeforeShowBanner", "banner", p);
        BeforeShowBanner(p);
    }));
    _subscriptions.push_back(c.OnBannerShow.Subscribe([this](const std::string& p) {
        Log::Info(Header() + "Banner is shown. Placement:" + p + ".");
        Report("OnBannerShow", "banner", p);
        BannerShow(p);
    }));
    _subscriptions.push_back(
        c.OnBannerShowFailed.Subscribe([this](const std::string& p, AdFailReason reason) {
            std::string name = AdFailReasonName(reason);
            Log::Error(Header() + "Banner showing is failed! Placement:" + p + ". ErrorMessage:" + name);
            ReportFailure("OnBannerShowFailed", "banner", p, reason);
            BannerFailed(p, name);
        }));
}

SimpleAdEventSender::SimpleAdEventSender(IAdController& controller) : AbstractAdEventSender(controller) {
    engine::Log::Info(std::string(EVENT_HEADER) + "THERE`S NO CUSTOM EVENT SENDER FOR ADS!");
}

}  // namespace game
