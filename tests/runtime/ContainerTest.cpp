// The order of children is the order of drawing and of hit testing; re-parenting must never
// leave an object in two places or free it on the way.
#include "runtime/Container.h"

#include <gtest/gtest.h>

#include <string>

#include "RuntimeTestSupport.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"

namespace {

using rt::Container;
using rt::DisplayObject;

std::shared_ptr<DisplayObject> named(const std::string& n) {
    auto o = std::make_shared<DisplayObject>();
    o->name = n;
    return o;
}

std::string order(const Container& c) {
    std::string s;
    for (auto& ch : c.children()) s += ch->name;
    return s;
}

TEST(ContainerTest, AddChildStacksOnTopAndAddChildAtZeroGoesToTheBottom) {
    Container c;
    auto a = named("a"), b = named("b"), z = named("z"), m = named("m");
    c.addChild(a);
    c.addChild(b);
    c.addChildAt(z, 0);
    EXPECT_EQ(order(c), "zab");
    c.addChildAt(m, 2);
    EXPECT_EQ(order(c), "zamb");
    c.addChildAt(named("x"), 99);  // past the end: on top
    EXPECT_EQ(order(c), "zambx");
    EXPECT_EQ(c.childIndex(a.get()), 1);
    EXPECT_EQ(c.getChildByName("m"), m);
    EXPECT_EQ(c.getChildByName("nobody"), nullptr);
}

TEST(ContainerTest, AddingAChildThatHasAParentMovesIt) {
    auto from = std::make_shared<Container>(), to = std::make_shared<Container>();
    auto a = named("a");
    from->addChild(a);
    from->addChild(named("b"));
    to->addChild(a);
    EXPECT_EQ(order(*from), "b");
    EXPECT_EQ(order(*to), "a");
    EXPECT_EQ(a->parent(), to.get());
    EXPECT_FALSE(from->hasChild(a.get()));
}

TEST(ContainerTest, AddingAnExistingChildAgainRestacksItWithoutDuplicating) {
    Container c;
    auto a = named("a"), b = named("b"), d = named("d");
    c.addChild(a);
    c.addChild(b);
    c.addChild(d);
    c.addChild(a);
    EXPECT_EQ(order(c), "bda");
    c.addChildAt(a, 0);
    EXPECT_EQ(order(c), "abd");
}

TEST(ContainerTest, MovingTheLastReferenceToAChildKeepsItAlive) {
    auto from = std::make_shared<Container>(), to = std::make_shared<Container>();
    from->addChild(named("only"));
    // The reference given is the old parent's own: removing it there must not free the child.
    to->addChild(from->children().front());
    ASSERT_EQ(to->numChildren(), 1);
    EXPECT_EQ(to->childAt(0)->name, "only");
    EXPECT_EQ(from->numChildren(), 0);
}

TEST(ContainerTest, AnObjectCannotBecomeItsOwnAncestor) {
    auto outer = std::make_shared<Container>(), inner = std::make_shared<Container>();
    outer->addChild(inner);
    inner->addChild(outer);
    outer->addChild(outer);
    EXPECT_EQ(outer->parent(), nullptr);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_EQ(outer->numChildren(), 1);
    EXPECT_TRUE(outer->contains(inner.get()));
    EXPECT_FALSE(inner->contains(outer.get()));
}

TEST(ContainerTest, RemovingAChildAndDestroyingAParentClearTheBackPointer) {
    auto kid = named("k");
    {
        auto c = std::make_shared<Container>();
        c->addChild(kid);
        c->removeChild(named("stranger"));  // not a child: nothing happens
        EXPECT_EQ(c->numChildren(), 1);
    }
    EXPECT_EQ(kid->parent(), nullptr);
    Container c;
    c.addChild(kid);
    kid->removeFromParent();
    EXPECT_EQ(kid->parent(), nullptr);
    EXPECT_EQ(c.numChildren(), 0);
}

TEST(ContainerTest, RemovingChildrenWhileWalkingThemIsSafe) {
    // A screen clearing itself from inside a walk over its own children (a tick listener doing
    // cleanup, say) walks a copy; every child leaves and none is freed under the walk.
    Container c;
    for (char n : std::string("abcd")) c.addChild(named(std::string(1, n)));
    std::string seen;
    const auto walk = c.children();
    for (const auto& ch : walk) {
        seen += ch->name;
        c.removeAllChildren();
        ch->name += "!";  // still alive: the walk's copy owns it
    }
    EXPECT_EQ(seen, "abcd");
    EXPECT_EQ(c.numChildren(), 0);
}

TEST(ContainerTest, PlayingClipRemovedByAnotherDuringTheTimelineStepDoesNotCrash) {
    rttest::addSolid("RtStrip", 10, 10, 0x102030, 5);
    // A clip that, on its own step, takes its sibling off the stage.
    struct Remover : rt::Clip {
        std::shared_ptr<DisplayObject> victim;
        Remover() : Clip("RtStrip") {}
        void advanceTimeline() override {
            Clip::advanceTimeline();
            if (victim) victim->removeFromParent();
            victim.reset();
        }
    };
    rt::Runtime runtime(1, ".");
    auto remover = std::make_shared<Remover>();
    auto victim = std::make_shared<rt::Clip>("RtStrip");
    remover->victim = victim;
    rt::stage().addChild(remover);
    rt::stage().addChild(victim);
    remover->play();
    victim->play();
    std::weak_ptr<rt::Clip> watch = victim;
    victim.reset();
    runtime.runTick();
    runtime.runTick();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(remover->currentFrame(), 3);
    EXPECT_EQ(rt::stage().numChildren(), 1);
}

TEST(ContainerTest, DrawnSizeCoversChildrenAndSettingItScales) {
    rttest::addSolid("RtBox", 100, 50, 0xFF0000);
    Container c;
    auto a = std::make_shared<rt::Clip>("RtBox");
    auto b = std::make_shared<rt::Clip>("RtBox");
    b->x = 50;
    b->y = 25;
    c.addChild(a);
    c.addChild(b);
    EXPECT_DOUBLE_EQ(c.width(), 150);
    EXPECT_DOUBLE_EQ(c.height(), 75);
    c.setWidth(300);
    EXPECT_DOUBLE_EQ(c.scaleX, 2);
    EXPECT_DOUBLE_EQ(c.width(), 300);
    Container empty;
    empty.setWidth(10);  // nothing drawn: nothing to scale
    EXPECT_DOUBLE_EQ(empty.scaleX, 1);
}

}  // namespace
