// Signals carry every click, tick and end notice of the game; most handlers tear down the screen
// that owns them, so the lifetime rules are what these cases pin down.
#include "runtime/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

TEST(SignalTest, HandlerIsNeverCalledOnceItsConnectionIsGone) {
    rt::Signal<int> sig;
    std::vector<int> got;
    {
        rt::Connection c = sig.connect([&](int v) { got.push_back(v); });
        sig.emit(1);
    }
    sig.emit(2);
    EXPECT_EQ(got, std::vector<int>{1});
    EXPECT_TRUE(sig.empty());
}

TEST(SignalTest, OwnerDestroyedEndsEveryConnectionItHeld) {
    // An object keeps its connections in one member: destroying the object cuts them all.
    struct Owner {
        rt::Connections links;
        int calls = 0;
    };
    rt::Signal<> a, b;
    auto owner = std::make_unique<Owner>();
    owner->links += a.connect([o = owner.get()] { ++o->calls; });
    owner->links += b.connect([o = owner.get()] { ++o->calls; });
    a.emit();
    owner.reset();
    a.emit();  // under ASan a stale call would be a use-after-free
    b.emit();
    EXPECT_TRUE(a.empty());
    EXPECT_TRUE(b.empty());
}

TEST(SignalTest, ClearingConnectionsIsRemoveAllEventListeners) {
    rt::Signal<> sig;
    rt::Connections links;
    int calls = 0;
    links += sig.connect([&] { ++calls; });
    links += sig.connect([&] { ++calls; });
    links.clear();
    sig.emit();
    EXPECT_EQ(calls, 0);
}

TEST(SignalTest, MovedConnectionKeepsTheLinkAndTheSourceNoLongerCutsIt) {
    rt::Signal<> sig;
    int calls = 0;
    rt::Connection kept;
    {
        rt::Connection c = sig.connect([&] { ++calls; });
        kept = std::move(c);
    }
    sig.emit();
    EXPECT_EQ(calls, 1);
    kept = rt::Connection();  // assigning over it cuts the old link
    sig.emit();
    EXPECT_EQ(calls, 1);
}

TEST(SignalTest, ConnectDuringEmitWaitsForTheNextEmit) {
    rt::Signal<> sig;
    std::vector<std::string> order;
    rt::Connection late;
    rt::Connection first = sig.connect([&] {
        order.push_back("first");
        if (!late.connected()) late = sig.connect([&] { order.push_back("late"); });
    });
    sig.emit();
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    sig.emit();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(SignalTest, DisconnectDuringEmitSkipsTheHandlerAtOnce) {
    rt::Signal<> sig;
    std::vector<int> order;
    rt::Connection second;
    rt::Connection first = sig.connect([&] {
        order.push_back(1);
        second.disconnect();
    });
    second = sig.connect([&] { order.push_back(2); });
    rt::Connection third = sig.connect([&] { order.push_back(3); });
    sig.emit();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(SignalTest, HandlerMayDestroyTheSignalItIsCalledFrom) {
    auto sig = std::make_unique<rt::Signal<>>();
    int calls = 0;
    rt::Connection a = sig->connect([&] {
        ++calls;
        sig.reset();
    });
    rt::Connection b = sig->connect([&] { ++calls; });
    sig->emit();
    EXPECT_EQ(calls, 2);  // the snapshot still calls the second handler
    EXPECT_FALSE(a.connected());
}

TEST(SignalTest, HandlerMayCutItsOwnConnectionWhileRunning) {
    rt::Signal<> sig;
    int calls = 0;
    std::optional<rt::Connection> self;
    self = sig.connect([&] {
        ++calls;
        self.reset();  // destroys the connection, and with it nothing the running call needs
    });
    sig.emit();
    sig.emit();
    EXPECT_EQ(calls, 1);
}

}  // namespace
