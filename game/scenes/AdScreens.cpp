#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/BannerComponents.h"
#include "game/ads/FakeAdScreen.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/UiArt.h"

namespace game {
using namespace engine;

namespace {
// A full-screen backdrop with the advert's picture, a tag saying what it is, and a safe-area frame
// for its buttons; starts hidden.
RectTransform* FullScreenAdvert(RectTransform& root, const std::string& name, const std::string& picture,
                                const std::string& tag, RectTransform*& safe) {
    auto* screen = UiFactory::CreateImage(name, &root, Color::Rgb(8, 8, 14));
    screen->rectTransform()->Stretch();
    auto* art =
        UiFactory::CreateImage("Picture", screen->rectTransform(), Color::White(), UiArt::Get(picture));
    art->preserveAspect = true;
    art->raycastTarget = false;
    art->rectTransform()->Stretch();
    safe = UiFactory::CreateRect("Safe Area", screen->rectTransform());
    safe->Stretch();
    safe->gameObject().AddComponent<FakeAdSafeArea>();
    auto* label = UiFactory::CreateText("Tag", safe, tag, 40, Color::Rgb(255, 255, 255, 200));
    label->raycastTarget = false;
    label->rectTransform()->Place({0, 1}, {420, 70}, {250, -70});
    screen->gameObject().SetActive(false);
    return screen->rectTransform();
}

Button* CloseButton(RectTransform& parent, float size = 130) {
    auto* image = UiFactory::CreateImage("Close Button", &parent, Color::White(), UiArt::Get("close_button"));
    image->rectTransform()->Place({1, 1}, {size, size}, {-size * 0.7f, -size * 0.7f});
    auto* button = image->gameObject().AddComponent<Button>();
    button->targetGraphic = image;
    return button;
}
}  // namespace

SceneObject* BuildFakeAdScreenTemplate(SceneObject* holder) {
    auto* root = SceneObject::Create("Fake Ad Screen", holder);
    auto* rootRect = root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = 1500;  // above windows and the loading curtain
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    auto* screen = root->AddComponent<FakeAdScreen>();

    // The banner first: the full-screen adverts cover it.
    auto* banner = UiFactory::CreateImage("Banner", rootRect, Color::White(), UiArt::Get("ad_banner"));
    banner->rectTransform()->SetAnchors({0, 0}, {1, 0});
    banner->rectTransform()->SetPivot({0.5f, 0});
    banner->rectTransform()->SetSizeDelta({0, 150});
    banner->rectTransform()->SetAnchoredPosition({0, 0});
    screen->_closeBannerButton = CloseButton(*banner->rectTransform(), 64);
    banner->gameObject().SetActive(false);
    screen->_fakeBanner = &banner->gameObject();

    RectTransform* safe = nullptr;
    auto* inter = FullScreenAdvert(*rootRect, "Interstitial", "ad_interstitial", "Advert", safe);
    screen->_fakeInterstitialScreen = &inter->gameObject();
    screen->_closeInterstitialButton = CloseButton(*safe);

    auto* video = FullScreenAdvert(*rootRect, "Rewarded Video", "ad_video", "Rewarded video", safe);
    screen->_fakeRvScreen = &video->gameObject();
    screen->_closeRvButton = CloseButton(*safe);
    auto* countdown = UiFactory::CreateText("Countdown", safe, "Reward in 3", 56, Color::White());
    countdown->SetBold(true);
    countdown->raycastTarget = false;
    countdown->rectTransform()->Place({0.5f, 0}, {800, 100}, {0, 330});
    screen->_rvCountdownText = countdown;
    auto* reward = UiFactory::CreateButton("Reward Button", safe, "Get reward", {560, 150}, Color::White());
    if (auto* img = reward->gameObject().GetComponent<Image>()) {
        img->SetSprite(UiArt::Get("button_green"));
        img->type = Image::Type::Sliced;
    }
    reward->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0}, {560, 150}, {0, 330});
    reward->gameObject().SetActive(false);
    screen->_rewardRvButton = reward;

    return root;
}

}  // namespace game
