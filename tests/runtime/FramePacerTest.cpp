// The window shows every tick's picture in play, and every other one once the player has been
// away for a while; whatever brings the player back brings the full rate back at once.
#include <gtest/gtest.h>

#include "runtime/FramePacer.h"

namespace {

using Kind = rt::InputEvent::Kind;

int shownIn(const rt::FramePacer& p, std::int64_t from, std::int64_t to) {
    int n = 0;
    for (std::int64_t t = from; t < to; ++t) n += p.shows(t);
    return n;
}

TEST(FramePacer, HalvesThePicturesOnlyAfterTheAbsenceHasSettled) {
    rt::FramePacer p;
    EXPECT_EQ(shownIn(p, 0, 100), 100);
    p.note(Kind::Blur, 100);
    EXPECT_EQ(shownIn(p, 100, 100 + rt::FramePacer::SETTLE_TICKS), rt::FramePacer::SETTLE_TICKS);  // the card slides in
    EXPECT_EQ(shownIn(p, 200, 300), 50);
    p.note(Kind::Blur, 300);  // a second loss does not restart the settling
    EXPECT_EQ(shownIn(p, 300, 310), 5);
}

TEST(FramePacer, TheLoopWakesForTwoTicksAtATimeOnlyWhileTheAbsenceLasts) {
    rt::FramePacer p;
    EXPECT_EQ(p.ticksPerWake(10), 1);
    p.note(Kind::Blur, 100);
    EXPECT_EQ(p.ticksPerWake(100 + rt::FramePacer::SETTLE_TICKS - 1), 1) << "the card slides in at the full rate";
    EXPECT_EQ(p.ticksPerWake(100 + rt::FramePacer::SETTLE_TICKS), 2);
    p.note(Kind::Focus, 400);
    EXPECT_EQ(p.ticksPerWake(401), 1);
}

TEST(FramePacer, ThePlayersReturnRestoresEveryPicture) {
    const struct { Kind kind; bool back; } cases[] = {
        {Kind::Focus, true}, {Kind::Press, true}, {Kind::Key, true}, {Kind::Pad, true},
        {Kind::Move, false}, {Kind::Release, false},
    };
    for (auto c : cases) {
        rt::FramePacer p;
        p.note(Kind::Blur, 0);
        p.note(c.kind, 500);
        EXPECT_EQ(p.away(), !c.back) << static_cast<int>(c.kind);
        EXPECT_EQ(shownIn(p, 500, 600), c.back ? 100 : 50) << static_cast<int>(c.kind);
    }
}

}  // namespace
