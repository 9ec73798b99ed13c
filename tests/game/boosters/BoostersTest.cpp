/*
 * Covers booster counts, the free booster offered at intervals, and the buttons and shop views
 * built on them. The logic tests run on a bare save record that counts its own save requests. The
 * view tests bind one currency system, one counter and one offer in a container and inject them
 * into objects that are built inactive and then woken. A press goes through the coins or an advert
 * to the counter, and the changed counts and coins come back as texts, icons and greying. The
 * current time is a plain variable, so the delay between free boosters passes without waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GreyscaleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/FakeAdController.h"
#include "game/ads/RvBoosterHandler.h"
#include "game/boosters/BoostButton.h"
#include "game/boosters/BoosterShopView.h"
#include "game/boosters/BuyBoostButton.h"
#include "game/currency/CurrencySystemLogic.h"
#include "game/save/BoosterSaveData.h"
#include "game/save/CurrencySave.h"
#include "game/ui/windows/Window.h"
#include "tests/support/EngineFixture.h"

namespace {
using game::BoostData;
using game::BoostDataPtr;

// The currency may be left null by tests that sell nothing; the price then plays no part.
BoostDataPtr Boost(const std::string& id, int defaultValue, int cost = 300,
                   game::CurrencyDataPtr currency = nullptr) {
    auto b = std::make_shared<BoostData>();
    b->_id = id;
    b->DefaultValue = defaultValue;
    b->_costInShop = cost;
    b->_targetCurrency = std::move(currency);
    return b;
}

struct BoosterRecord {
    int saves = 0;
    // The callback captures this record's address, so a record must not be copied or moved once
    // made: the copy's callback would still count on the old one.
    game::BoosterSaveData save{[this] { ++saves; }};
    // Hands out access by reference rather than a copy, so the record has to outlive each handler
    // that was given it.
    game::BoostersHandler::SaveRecord Access() {
        return [this]() -> game::BoosterSaveData& { return save; };
    }
};

TEST(BoostersHandlerTest, ConfiguredBoostersStartAtTheirDefaultWithoutAWrite) {
    BoosterRecord record;
    record.save.BoosterCounts.Set("compass", 7);  // a player's saved count is kept
    // The saved 7 wins over the default 2 for compass, magnet has no saved count and takes its 2,
    // and magnifier is not configured and reads 0. The null entry shows that a gap in the list is
    // tolerated.
    game::BoostersHandler counter({Boost("compass", 2), Boost("magnet", 2), nullptr}, record.Access());
    std::vector<std::string> changed;
    auto sub = counter.OnCountChanged.Subscribe([&](const std::string& id) { changed.push_back(id); });
    EXPECT_EQ(counter.GetBoostCount("compass"), 7);
    EXPECT_EQ(counter.GetBoostCount("magnet"), 2);
    EXPECT_EQ(counter.GetBoostCount("magnifier"), 0);
    EXPECT_EQ(counter.GetBoostCount(static_cast<const BoostData*>(nullptr)), 0);
    EXPECT_EQ(record.saves, 0);
    EXPECT_TRUE(changed.empty());
}

// Count changes: clamped at 0, saturating at the 32-bit limit, ignored for ids not configured.
TEST(BoostersHandlerTest, CountArithmetic) {
    // When changes is false, neither a save nor an event is expected.
    struct Case {
        const char* what;
        std::string id;
        int start, amount, left;
        bool changes;
    };
    // 3 with -5 would be -2 and ends at 0. INT_MAX - 1 with 5 would overflow an int and stops at
    // INT_MAX.
    const Case cases[] = {
        {"a purchase", "compass", 3, 1, 4, true},
        {"spent to nothing", "compass", 1, -1, 0, true},
        {"more spent than held", "compass", 3, -5, 0, true},
        {"no upper bound short of the limit", "compass", INT_MAX - 1, 5, INT_MAX, true},
        {"a booster not configured", "gem", 0, 1, 0, false},
    };
    for (const auto& c : cases) {
        BoosterRecord record;
        // Setting the start count on the record is not itself counted as a save, so the single
        // save expected below comes from AddBoostCount.
        record.save.BoosterCounts.Set("compass", c.start);
        game::BoostersHandler counter({Boost("compass", 0)}, record.Access());
        std::vector<std::string> changed;
        auto sub = counter.OnCountChanged.Subscribe([&](const std::string& id) { changed.push_back(id); });
        counter.AddBoostCount(c.id, c.amount);
        EXPECT_EQ(counter.GetBoostCount(c.id), c.id == "compass" ? c.left : 0) << c.what;
        EXPECT_EQ(record.saves, c.changes ? 1 : 0) << c.what;
        EXPECT_EQ(changed, c.changes ? std::vector<std::string>{c.id} : std::vector<std::string>{}) << c.what;
    }
}

// A free booster at most once per 900 s, and only for a booster the player has none of.
TEST(RvBoosterHandlerTest, FreeBoostersAreSpacedByTheDelay) {
    using namespace std::chrono;
    BoosterRecord record;
    auto magnet = Boost("magnet", 0);
    game::BoostersHandler counter({magnet, Boost("compass", 1)}, record.Access());
    game::DateTime now = sys_days{year{2025} / 3 / 1} + hours{10};
    // The clock lambda captures now by reference, so changing the variable later moves the time
    // the offer sees.
    game::RvBoosterHandler offer(counter, 900, record.Access(), [&] { return now; });
    EXPECT_TRUE(offer.CanGetFreeBooster(magnet.get()));  // never granted yet
    EXPECT_FALSE(offer.CanGetFreeBooster("compass"));    // the player has one
    EXPECT_FALSE(offer.CanGetFreeBooster(static_cast<const BoostData*>(nullptr)));
    offer.AddBooster();  // no booster chosen: nothing
    EXPECT_EQ(counter.GetBoostCount("magnet"), 0);
    // The offer grants whichever booster was set last. Granting adds one to its count and stamps
    // the save with the current time, month first.
    offer.SetBooster(magnet);
    offer.AddBooster();
    EXPECT_EQ(counter.GetBoostCount("magnet"), 1);
    EXPECT_EQ(record.save.LastRvDate, "03/01/2025 10:00:00");
    // Spent again, so that the count no longer rules the offer out and only the delay is being
    // tested.
    counter.AddBoostCount("magnet", -1);
    // 14 minutes are 840 seconds, still short of 900. The further minute makes exactly 900, which
    // is already enough.
    now += minutes{14};
    EXPECT_FALSE(offer.CanGetFreeBooster("magnet"));
    now += minutes{1};
    EXPECT_TRUE(offer.CanGetFreeBooster("magnet"));
    // A last grant dated after now (the clock turned back) does not lock the offer.
    now -= hours{24};
    EXPECT_TRUE(offer.CanGetFreeBooster("magnet"));
}

// Views and buttons over one engine, with a currency, boosters, a fake windows controller and the
// substitute adverts.
class WindowsLog : public game::IWindowsController {
  public:
    // Records the request and returns null, so code that opens a window here must manage without
    // an instance.
    game::Window* OpenWindow(const game::WindowData* data) override {
        opened.push_back(data);
        return nullptr;
    }
    void CloseWindow(const game::WindowData*) override {}
    void CloseWindows(const std::vector<const game::WindowData*>*) override {}
    game::Window* GetWindowInstance(const game::WindowData*) override { return nullptr; }
    void AddActionAfterWindowOpen(const game::WindowData*, game::WindowActionPtr) override {}
    void RemoveActionAfterWindowOpen(const game::WindowData*, const game::WindowActionPtr&) override {}
    std::vector<const game::WindowData*> opened;
};

// Lets a test decide whether the booster may be applied and whether it starts. The applied counter
// rises with each attempt, including one that does not start.
class TestBoostButton : public game::BoostButton {
  public:
    bool canApply = true, starts = true;
    int applied = 0;
    bool CanApply() override { return canApply; }
    bool TryApply() override {
        ++applied;
        return starts;
    }
};

class BoosterViewsTest : public testing_support::EngineFixture {
  protected:
    // The currencies, counter and offer are built from the boosters and records, so those must
    // stay declared above them. The offer also takes the counter, which has to come before it.
    BoosterViewsTest()
        : currencies({coins}, [this]() -> game::CurrencySave& { return coinRecord; }),
          counter({compass, magnet}, boosterRecord.Access()),
          offer(counter, 900, boosterRecord.Access(), [this] { return now; }) {
        container.BindInterfacesTo<game::CurrencySystemLogic, game::ICurrencySystem>().FromInstance(
            currencies);
        container.Bind<game::BoostersHandler>().FromInstance(counter);
        container.Bind<game::RvBoosterHandler>().FromInstance(offer);
        container.BindInterfacesTo<WindowsLog, game::IWindowsController>().FromInstance(windows);
    }
    // An inactive object with a rect, to add components to before it is injected and woken.
    engine::SceneObject* Object(const std::string& name, engine::SceneObject* parent = nullptr) {
        auto* o = engine::SceneObject::Create(name, parent);
        // Only a root is switched off. Children stay active themselves and wake with their parent,
        // so a later activeSelf check on a child shows what the view did to it.
        if (!parent) o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        return o;
    }
    // The substitute advert screen and its controller, for the video buttons.
    void FakeScreen() {
        // Has to run before a video button is woken, because the button gets its controller by
        // injection.
        auto* o = engine::SceneObject::Create("Ads");
        screen = o->AddComponent<game::FakeAdScreen>();
        // Only the video part of the screen is filled in, without buttons, so a test ends the
        // video by calling CloseRv itself.
        screen->_fakeRvScreen = engine::SceneObject::Create("Video", o);
        ads = std::make_unique<game::FakeAdController>(timer, *screen);
        container.BindInterfacesTo<game::FakeAdController, game::IAdController>().FromInstance(*ads);
    }
    void Wake(engine::SceneObject* o) {
        // Injection comes before activation, so components find their dependencies when they wake.
        container.InjectHierarchy(*o);
        o->SetActive(true);
    }

    game::CurrencyDataPtr coins = [] {
        auto d = std::make_shared<game::CurrencyData>();
        d->_id = "Coins";
        return d;
    }();
    // Compass starts with one, ready to be used up, while magnet starts with none and so qualifies
    // for the free offer.
    BoostDataPtr compass = Boost("compass", 1, 300, coins);
    BoostDataPtr magnet = Boost("magnet", 0, 300, coins);
    game::CurrencySave coinRecord;
    BoosterRecord boosterRecord;
    game::DateTime now = std::chrono::sys_days{std::chrono::year{2025} / 3 / 1};
    game::CurrencySystemLogic currencies;
    game::BoostersHandler counter;
    game::RvBoosterHandler offer;
    WindowsLog windows;
    engine::DiContainer container;
    struct : game::IAdTimer {
        bool CanShowInterstitial() override { return true; }
        void OnInterstitialShow() override {}
        void OnRvShow(bool) override {}
    } timer;
    game::FakeAdScreen* screen = nullptr;
    std::unique_ptr<game::FakeAdController> ads;
};

// The count drives the whole look of the button: at 1 the plus is hidden and the icon normal, at 0
// the plus shows and both icon and background turn inactive. What a press does depends on the
// count too.
TEST_F(BoosterViewsTest, ABoostButtonSpendsItsLastOneThenOpensTheShop) {
    auto store = std::make_shared<game::WindowData>("Shop Window");
    auto* o = Object("Compass Button");
    o->AddComponent<engine::Button>();
    auto* back = o->AddComponent<engine::Image>();
    auto* plus = Object("Plus", o);
    auto* plusHandler = o->AddComponent<game::BoosterPlusIconHandler>();
    plusHandler->_plusIconObject = plus;
    auto* iconEffect = Object("Icon", o)->AddComponent<engine::GreyscaleEffect>();
    auto* changer = o->AddComponent<game::BoostButtonStateChanger>();
    changer->_icon = iconEffect;
    changer->_back = back;
    auto* count = Object("Count", o)->AddComponent<engine::Text>("", 30);
    auto* button = o->AddComponent<TestBoostButton>();
    button->_data = compass;
    button->_count = count;
    button->PlusIconHandler = plusHandler;
    button->StorePopup = store;
    Wake(o);
    EXPECT_EQ(count->text(), "1");
    EXPECT_FALSE(plus->activeSelf());
    EXPECT_EQ(iconEffect->mode, engine::GreyscaleEffect::Mode::None);

    button->OnButtonClick();  // starts, and costs the last one at once
    EXPECT_EQ(button->applied, 1);
    EXPECT_EQ(counter.GetBoostCount("compass"), 0);
    EXPECT_EQ(count->text(), "0");
    EXPECT_TRUE(plus->activeSelf());
    EXPECT_EQ(iconEffect->mode, engine::GreyscaleEffect::Mode::Greyscale);
    EXPECT_EQ(back->color, changer->_inactiveColor);

    button->OnButtonClick();  // none left: the shop, and the free offer told which booster
    EXPECT_EQ(button->applied, 1);
    EXPECT_EQ(windows.opened, std::vector<const game::WindowData*>{store.get()});
    EXPECT_EQ(offer.LastBooster(), compass);

    button->canApply = false;  // still running: ignored
    // With one booster held again, only canApply can be stopping the press. The background regains
    // its colour from the count change alone.
    counter.AddBoostCount("compass", 1);
    button->OnButtonClick();
    EXPECT_EQ(button->applied, 1);
    EXPECT_EQ(back->color, engine::Color::White());  // active again with its first colour

    button->canApply = true;
    button->_doCountMatters = false;  // a free booster: never spent, never the shop
    // Back to 0, where a counting button would open the shop. This one applies instead, and the
    // opened list keeps the single entry from before.
    counter.AddBoostCount("compass", -1);
    button->OnButtonClick();
    EXPECT_EQ(button->applied, 2);
    EXPECT_EQ(counter.GetBoostCount("compass"), 0);
    EXPECT_EQ(windows.opened.size(), 1u);
}

// The shop entry: who can pay sees an active buy button; who cannot sees it greyed, or, when a free
// booster may be offered, the video button in its place.
TEST_F(BoosterViewsTest, ShopEntryStates) {
    struct Case {
        const char* what;
        int coinsHeld, boostersHeld;
        bool buyShown, buyInteractable, videoShown;
        float grey;
    };
    // Magnet costs 300, so 300 coins are enough and 250 are not. The grey strength follows the
    // coins alone and stays 1 even where the buy button is hidden.
    const Case cases[] = {
        {"can pay", 400, 1, true, true, false, 0},
        {"pays exactly", 300, 0, true, true, false, 0},
        {"cannot pay, has one", 250, 1, true, false, false, 1},
        {"cannot pay, has none", 250, 0, false, false, true, 1},
    };
    for (const auto& c : cases) {
        // Coins and count are both set before the entry wakes, so each row checks the state in
        // which the view first appears.
        currencies.GetCurrency("Coins")->SetValue(c.coinsHeld);
        boosterRecord.save.BoosterCounts.Set("magnet", c.boostersHeld);
        auto* entry = Object("Entry");
        auto* buy = Object("Buy", entry)->AddComponent<engine::Button>();
        auto* effect = buy->gameObject().AddComponent<engine::GreyscaleEffect>();
        auto* videoObject = Object("Video", entry);
        videoObject->AddComponent<engine::Button>();
        auto* video = videoObject->AddComponent<game::HogRvButton>();
        auto* view = entry->AddComponent<game::BoosterShopView>();
        view->_targetBooster = magnet;
        view->_buyButton = buy;
        view->_rvButton = video;
        view->_effects = {effect};
        Wake(entry);
        EXPECT_EQ(buy->gameObject().activeSelf(), c.buyShown) << c.what;
        EXPECT_EQ(buy->interactable, c.buyInteractable) << c.what;
        EXPECT_EQ(videoObject->activeSelf(), c.videoShown) << c.what;
        EXPECT_EQ(effect->strength, c.grey) << c.what;
        // Removed before the next row starts, so that only one entry at a time follows the shared
        // coins and counts.
        engine::SceneObject::Destroy(entry);
        Step();
    }
}

// The video path runs from the click, which tells the offer which booster is wanted, through the
// screen's answer to the grant, the saved date and the hiding of the video button.
TEST_F(BoosterViewsTest, BuyingAndTakingOneByVideo) {
    FakeScreen();
    currencies.GetCurrency("Coins")->SetValue(300);
    auto* entry = Object("Entry");
    auto* buy = Object("Buy", entry)->AddComponent<engine::Button>();
    auto* videoObject = Object("Video", entry);
    videoObject->AddComponent<engine::Button>();
    auto* video = videoObject->AddComponent<game::HogRvButton>();
    auto* view = entry->AddComponent<game::BoosterShopView>();
    view->_targetBooster = magnet;
    view->_buyButton = buy;
    view->_rvButton = video;
    Wake(entry);
    buy->Click();  // exactly the price: bought, nothing left
    EXPECT_EQ(counter.GetBoostCount("magnet"), 1);
    // The balance goes from 300 to 0, so the second press has nothing to pay with and the count
    // stays at 1.
    EXPECT_EQ(currencies.GetValue("Coins"), 0.0f);
    buy->Click();  // cannot pay: nothing happens
    EXPECT_EQ(counter.GetBoostCount("magnet"), 1);

    counter.AddBoostCount("magnet", -1);  // used up in a level: the shop opened again offers one free
    // Switching the entry off and on stands for closing and reopening the shop.
    entry->SetActive(false);
    entry->SetActive(true);
    ASSERT_TRUE(videoObject->activeSelf());
    video->OnClick();
    EXPECT_EQ(offer.LastBooster(), magnet);
    // True is the answer of a player who watched to the end, so the reward is applied.
    screen->CloseRv(true);
    EXPECT_EQ(counter.GetBoostCount("magnet"), 1);
    EXPECT_FALSE(boosterRecord.save.LastRvDate.empty());
    // Two conditions now rule the offer out: the player holds a magnet, and no time has passed
    // since the grant because now has not moved.
    EXPECT_FALSE(videoObject->activeSelf());  // one free booster for now
}

// Guards against a button that loses its link to the currency when disabled: after being hidden
// and shown, it must still react to added coins.
TEST_F(BoosterViewsTest, ABuyButtonShownAgainStillFollowsTheCoins) {
    auto* o = Object("Buy");
    o->AddComponent<engine::Button>();
    auto* effect = o->AddComponent<engine::GreyscaleEffect>();
    auto* cost = Object("Cost", o)->AddComponent<engine::Text>("", 30);
    auto* button = o->AddComponent<game::BuyBoostButton>();
    // The button charges its own price of 10, not the 300 set on the compass data.
    button->_price = 10;
    button->_data = compass;
    button->_currencyData = coins;
    button->_cost = cost;
    button->_disabledEffect = effect;
    Wake(o);
    EXPECT_EQ(cost->text(), "10");
    EXPECT_EQ(effect->strength, 1.0f);
    o->SetActive(false);
    o->SetActive(true);
    // The balance goes from 0 to 10, exactly the price, and the greying clears at once without a
    // frame in between.
    currencies.Add("Coins", 10);
    EXPECT_EQ(effect->strength, 0.0f);
    button->OnButtonClick();
    // The default of 1 plus the one bought makes 2. The purchase brings the coins back to 0, so
    // the button greys again.
    EXPECT_EQ(counter.GetBoostCount("compass"), 2);
    EXPECT_EQ(effect->strength, 1.0f);
}

}  // namespace
