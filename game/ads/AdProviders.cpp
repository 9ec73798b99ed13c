/*
 * Registers one advert backend in the dependency container. AdInstaller picks the provider, whose
 * InstallBindings keeps the container and runs its four binding steps against it. The factories
 * resolve their dependencies only when the container runs them, and each returns null if something
 * it needs is missing, so no controller or event sender is built on a null reference.
 */
#include "game/ads/AdProviders.h"

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/AbstractAdEventSender.h"
#include "game/ads/VelmoraAdController.h"

namespace game {

void AbstractAdProvider::InstallBindings(engine::DiContainer& container) {
    // Stored first because every binding step below reads this member instead of taking a
    // parameter.
    Container = &container;
    BindAdTimer();
    BindAdController();
    BindAnalytics();
    BindOthers();
}

void AbstractAdProvider::BindAdTimer() {
    Container->BindInterfacesAndSelfTo<SimpleAdTimer, IAdTimer>().AsSingle().WithArguments(Timers);
}

void VelmoraAdProvider::BindAdController() {
    // Copied to a local so the factory captures the number itself and does not depend on this
    // provider still existing when it runs.
    int retries = _maxInterstitialRetryCount;
    Container->BindInterfacesAndSelfTo<VelmoraAdController, IAdController, engine::IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([retries](engine::DiContainer& c) -> std::shared_ptr<VelmoraAdController> {
            auto* timer = c.Resolve<IAdTimer>();
            if (!timer) return nullptr;
            return std::make_shared<VelmoraAdController>(*timer, retries);
        });
}

void VelmoraAdProvider::BindAnalytics() {
    Container->Bind<VelmoraAdEventSender>().AsSingle().NonLazy().FromFactory(
        [](engine::DiContainer& c) -> std::shared_ptr<VelmoraAdEventSender> {
            auto* controller = c.Resolve<IAdController>();
            if (!controller) return nullptr;
            return std::make_shared<VelmoraAdEventSender>(*controller);
        });
}

void FakeAdProvider::BindAdController() {
    FakeAdAvailability availability = Availability;
    // The factory needs FakeAdScreen, which BindOthers binds after this step, so it must not run
    // until that binding is in place.
    Container->BindInterfacesTo<FakeAdController, IAdController>().AsSingle().FromFactory(
        [availability](engine::DiContainer& c) -> std::shared_ptr<FakeAdController> {
            auto* timer = c.Resolve<IAdTimer>();
            auto* screen = c.Resolve<FakeAdScreen>();
            if (!timer || !screen) return nullptr;
            return std::make_shared<FakeAdController>(*timer, *screen, availability);
        });
}

void FakeAdProvider::BindAnalytics() {
    Container->Bind<SimpleAdEventSender>().AsSingle().NonLazy().FromFactory(
        [](engine::DiContainer& c) -> std::shared_ptr<SimpleAdEventSender> {
            auto* controller = c.Resolve<IAdController>();
            if (!controller) return nullptr;
            return std::make_shared<SimpleAdEventSender>(*controller);
        });
}

void FakeAdProvider::BindOthers() {
    engine::SceneObject* original = _adScreen.Get();
    // Without a template FakeAdScreen stays unbound, so the controller's factory finds no screen
    // and gives null.
    if (!original) {
        engine::Log::Error("Fake Ad Provider has no advert screen template; adverts cannot be shown");
        return;
    }
    engine::SceneObject* copy = Container->Instantiate(*original);
    if (!copy) return;
    // The controller is a single instance that keeps using this screen, so the copy has to outlive
    // the scene it was made in.
    copy->DontDestroyOnLoad();
    auto* screen = copy->GetComponent<FakeAdScreen>();
    if (!screen) {
        engine::Log::Error("Fake Ad Provider: the advert screen template has no FakeAdScreen");
        return;
    }
    // The settings go onto the copy, which leaves the template's own values unchanged.
    screen->_answerWhenUntouched = AnswerWhenUntouched;
    screen->_rewardDelay = RewardDelay;
    Container->Bind<FakeAdScreen>().FromInstance(*screen);
}

AbstractAdProvider* AdInstaller::Chosen() const {
#ifdef HOG_DEVELOPMENT_BUILD
    // Other builds do not compile this line, so there a set _adInEditor has no effect.
    if (_adInEditor) return _adInEditor.get();
#endif
    return _adInBuild.get();
}

void AdInstaller::InstallBindings(engine::DiContainer& container) {
    if (AbstractAdProvider* provider = Chosen()) provider->InstallBindings(container);
}

}  // namespace game
