/*
 * Checks currencies at three depths: one Currency working on a saved record, CurrencySystemLogic
 * finding currencies by id or by data, and a CurrencyView drawing an amount as text. Tests seed a
 * Record with amounts, build the currency or system on its accessor, then compare the value in
 * memory, the entry in the record, the number of saves and the events raised. The accessor and the
 * listeners point back into local helpers, so those helpers have to outlive whatever uses them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/currency/CurrencySystemLogic.h"
#include "game/currency/CurrencyView.h"
#include "game/save/CurrencySave.h"
#include "tests/support/EngineFixture.h"

namespace {
using game::Currency;
using game::CurrencyData;
using game::CurrencyDataPtr;

// The cap counts only when infinite is false: with the defaults max is 0, yet an infinite currency
// holding 5 still takes 1000000 more.
CurrencyDataPtr Data(const std::string& id, bool infinite = true, int max = 0) {
    auto d = std::make_shared<CurrencyData>();
    d->_id = id;
    d->_isInfinite = infinite;
    d->_maxCount = max;
    return d;
}

// A saved record of its own, counting the saves its hook asks for.
struct Record {
    int saves = 0;
    // The hook holds this Record's address, so the Record has to stay where it was built. The
    // counter is declared before the save, so it is already 0 whenever the hook can run.
    game::CurrencySave save{[this] { ++saves; }};
    // Hands out a function returning a reference, so writes made through it land in this very save
    // and the test can read them back.
    Currency::SaveRecord Access() {
        return [this]() -> game::CurrencySave& { return save; };
    }
};

// What one currency reported during an operation.
struct Heard {
    std::vector<std::string> order;
    // Zero cannot mean "not raised", because spending nothing succeeds and reports 0.
    int added = -1, spent = -1;
    // The handles go into the caller's vector, which keeps them for as long as it wants to hear
    // events. The lambdas write into this object, so declare the vector after it: locals are
    // destroyed in reverse order, and the handles then go first.
    void Listen(Currency& c, std::vector<engine::Subscription>& keep) {
        keep.push_back(c.OnValueChanged.Subscribe([this] { order.push_back("changed"); }));
        keep.push_back(c.OnAdd.Subscribe([this](int a) {
            order.push_back("add");
            added = a;
        }));
        keep.push_back(c.OnSpend.Subscribe([this](int a) {
            order.push_back("spend");
            spent = a;
        }));
    }
};

TEST(CurrencySystemTest, StartsFromTheSavedAmountsAndWritesAnEntryForEachCurrency) {
    Record record;
    record.save.CurrencyAmounts.Set("Coins", 250);
    // The null entry in the list is skipped, which is why three entries give two currencies.
    game::CurrencySystemLogic system({Data("Coins"), nullptr, Data("Tickets")}, record.Access());
    EXPECT_EQ(system.Currencies().size(), 2u);
    EXPECT_EQ(system.GetCurrency("Coins")->Value(), 250);
    EXPECT_EQ(system.GetValue("Coins"), 250.0f);
    // The currency the record did not know starts at 0 and is in the record now.
    EXPECT_EQ(system.GetValue("Tickets"), 0.0f);
    // Comparing the whole map also proves that nothing was written for the null entry.
    EXPECT_EQ(record.save.CurrencyAmounts, (game::StringIntMap{{"Coins", 250}, {"Tickets", 0}}));
    EXPECT_EQ(record.saves, 2);  // each currency writes its entry back once
    EXPECT_EQ(system.GetCurrency("Gems"), nullptr);
    EXPECT_EQ(system.GetValue("Gems"), 0.0f);
}

// Adding and spending, on a capped and an infinite currency: the result, the amount left, what
// OnAdd / OnSpend reported (-1: not raised) and whether anything changed at all.
TEST(CurrencySystemTest, AddAndSpendArithmetic) {
    struct Case {
        const char* what;
        bool infinite;
        int max, held;
        bool spend;
        int amount;
        bool result;
        int left, reported;
    };
    // Reported amounts are the real change, not the request: 95 + 10 under a cap of 100 stops at
    // 100 and reports 5, and INT_MAX - 5 plus 10 stops at INT_MAX and also reports 5. A held
    // amount of 120 above a cap of 100 is refused more but is not cut down. Spending 0 from 0
    // counts as a success, with its save and events.
    const Case cases[] = {
        {"add within the cap", false, 100, 20, false, 10, true, 30, 10},
        {"add cut to the cap", false, 100, 95, false, 10, true, 100, 5},
        {"add to a full currency", false, 100, 100, false, 10, false, 100, -1},
        {"add above a cap that was lowered", false, 100, 120, false, 1, false, 120, -1},
        {"infinite takes any add", true, 0, 5, false, 1000000, true, 1000005, 1000000},
        {"a negative add lowers the amount", true, 0, 30, false, -50, true, -20, -50},
        {"infinite saturates instead of wrapping", true, 0, INT_MAX - 5, false, 10, true, INT_MAX, 5},
        {"a negative add saturates too", true, 0, INT_MIN + 5, false, -10, true, INT_MIN, -5},
        {"spend exactly what is held", true, 0, 30, true, 30, true, 0, 30},
        {"spend one more than held", true, 0, 30, true, 31, false, 30, -1},
        {"spend nothing", true, 0, 0, true, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        Record record;
        // Seeded before the Currency is built, because the currency takes its starting amount from
        // the record.
        record.save.CurrencyAmounts.Set("X", c.held);
        Currency currency(Data("X", c.infinite, c.max), record.Access());
        // Building the currency already writes its entry back, so the baseline is taken afterwards
        // and only the operation's own save is counted.
        int savesBefore = record.saves;
        Heard heard;
        std::vector<engine::Subscription> keep;
        heard.Listen(currency, keep);
        bool result = c.spend ? currency.TrySpend(c.amount) : currency.Add(c.amount);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(currency.Value(), c.left) << c.what;
        // Checked next to Value() so that the amount in memory and the one in the record cannot
        // drift apart.
        EXPECT_EQ(*record.save.CurrencyAmounts.Find("X"), c.left) << c.what;
        EXPECT_EQ(c.spend ? heard.spent : heard.added, c.reported) << c.what;
        if (c.result) {
            // Saved first, then announced: changed, then add or spend.
            EXPECT_EQ(record.saves, savesBefore + 1) << c.what;
            EXPECT_EQ(heard.order, (std::vector<std::string>{"changed", c.spend ? "spend" : "add"}))
                << c.what;
        } else {
            // A refusal leaves no trace: no save and no event, not even "changed".
            EXPECT_EQ(record.saves, savesBefore) << c.what;
            EXPECT_TRUE(heard.order.empty()) << c.what;
        }
    }
}

TEST(CurrencySystemTest, FullnessAndCanSpend) {
    Record record;
    record.save.CurrencyAmounts.Set("Capped", 100);
    // 1 << 30 is 1073741824, far above the default max of 0, and an infinite currency still does
    // not count as full.
    record.save.CurrencyAmounts.Set("Free", 1 << 30);
    game::CurrencySystemLogic system({Data("Capped", false, 100), Data("Free")}, record.Access());
    EXPECT_TRUE(system.GetCurrency("Capped")->IsFullFilled());
    EXPECT_FALSE(system.GetCurrency("Free")->IsFullFilled());
    // The limit is inclusive: with 100 held, 100 can be spent and 101 cannot.
    EXPECT_TRUE(system.CanSpend("Capped", 100));
    EXPECT_FALSE(system.CanSpend("Capped", 101));
    EXPECT_TRUE(system.CanSpend("Capped", 0));
}

// Every refusal through the system is logged with its text and changes nothing.
TEST(CurrencySystemTest, AbsentDataAndUnknownIdsAreRefusedWithTheirMessages) {
    Record record;
    record.save.CurrencyAmounts.Set("Coins", 10);
    game::CurrencySystemLogic system({Data("Coins")}, record.Access());
    struct Case {
        const char* message;
        // Each call is reduced to a bool where false means refused, so a lookup returning a
        // pointer fits the same table as the operations.
        std::function<bool()> call;
    };
    const Case cases[] = {
        {"No currency data, can`t get currency!", [&] { return system.GetCurrency(nullptr) != nullptr; }},
        {"No currency data, can`t spend currency!", [&] { return system.TrySpend(nullptr, 1); }},
        {"No currency data, can`t check if can spend currency!", [&] { return system.CanSpend(nullptr, 1); }},
        {"No currency data, can`t add currency!", [&] { return system.Add(nullptr, 1); }},
        {"Cant`t add Gems, no such currency!", [&] { return system.Add("Gems", 1); }},
        {"Can`t spend Gems, no such currency!", [&] { return system.TrySpend("Gems", 1); }},
        {"Can`t check spending of Gems, no such currency!", [&] { return system.CanSpend("Gems", 1); }},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps earlier errors out of its counts. The two checks
        // together demand the expected text exactly once and no other error beside it.
        engine::LogCapture log;
        EXPECT_FALSE(c.call()) << c.message;
        EXPECT_EQ(log.CountErrors(c.message), 1) << c.message;
        EXPECT_EQ(log.Errors().size(), 1u) << c.message;
    }
    engine::LogCapture log;
    // The cast selects the overload taking a raw data pointer. Reading the value of absent data
    // gives 0 without logging, unlike the operations in the table.
    EXPECT_EQ(system.GetValue(static_cast<const CurrencyData*>(nullptr)), 0.0f);
    EXPECT_TRUE(log.Errors().empty());
    // Still the seeded 10, so none of the refused adds and spends touched the one real currency.
    EXPECT_EQ(system.GetValue("Coins"), 10.0f);
}

// A counter on a canvas, with the currency system injected from a container.
class CurrencyViewTest : public testing_support::EngineFixture {
  protected:
    CurrencyViewTest() : system({coins}, record.Access()) {
        container.BindInterfacesTo<game::CurrencySystemLogic, game::ICurrencySystem>().FromInstance(system);
        auto* canvas = engine::UiFactory::CreateCanvas("Canvas");
        auto* pill = engine::UiFactory::CreateRect("Pill", &canvas->gameObject());
        text = engine::UiFactory::CreateText("Amount", pill, "", 40);
        // Switched off before the view is added, so the view is not enabled until its text is set,
        // the system is injected and the test has chosen its data.
        pill->gameObject().SetActive(false);
        view = pill->gameObject().AddComponent<game::CurrencyView>();
        view->_currencyText = text;
        container.InjectHierarchy(pill->gameObject());
    }
    // Members are built in the order declared here, whatever the constructor's list says. The
    // system is built from coins and record, so both must stay above it.
    CurrencyDataPtr coins = Data("Coins");
    Record record;
    game::CurrencySystemLogic system;
    engine::DiContainer container;
    engine::Text* text = nullptr;
    game::CurrencyView* view = nullptr;
};

TEST_F(CurrencyViewTest, ShowsTheAmountAndFollowsItWhileEnabled) {
    view->_currencyData = coins;
    view->gameObject().SetActive(true);
    EXPECT_EQ(text->text(), "0");
    // From 1000 up the amount is shortened: 1500 reads "1.50K", while 500 below is shown in full.
    system.Add("Coins", 1500);
    EXPECT_EQ(text->text(), "1.50K");
    view->gameObject().SetActive(false);
    system.TrySpend("Coins", 1000);
    EXPECT_EQ(text->text(), "1.50K");  // not listening while disabled
    // Enabling draws the current amount at once, 1500 - 1000 = 500, without waiting for another
    // change.
    view->gameObject().SetActive(true);
    EXPECT_EQ(text->text(), "500");
    // A negative add may take the amount below zero; no counter shows it.
    system.Add("Coins", -800);
    // The currency really holds 500 - 800 = -300; only the text stops at 0.
    EXPECT_EQ(system.GetCurrency("Coins")->Value(), -300);
    EXPECT_EQ(text->text(), "0");
}

TEST_F(CurrencyViewTest, WithoutItsCurrencyShowsNothing) {
    view->gameObject().SetActive(true);  // no _currencyData yet
    system.Add("Coins", 5);
    EXPECT_EQ(text->text(), "");
    view->_currencyData = Data("Unknown");
    // Switching off and on makes the view look up its currency again, now with data whose id the
    // system does not hold.
    view->gameObject().SetActive(false);
    view->gameObject().SetActive(true);
    EXPECT_EQ(text->text(), "");
}

}  // namespace
