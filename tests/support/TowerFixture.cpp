/*
 * Holds a world on the stage and fills its three towers by hand, so that tests can press floors
 * and step the world's passes themselves. SetUp() makes the Main before fresh() makes the world,
 * which is given a plain pointer to it. build() then stacks pieces in that empty world, and
 * press() aims from a floor's current x and y. swap() runs position passes only, while frame()
 * runs all the passes and then a tick.
 */
#include "support/TowerFixture.h"

#include <algorithm>

#include "sound/SoundManager.h"
#include "worlds/VisualEffect.h"

namespace testing_support {

using sound::SoundManager;
using worlds::Floor;
using worlds::World;

void TowerFixture::SetUp() {
    GameFixture::SetUp();
    main = std::make_shared<maingame::Main>();
    main->setState(maingame::Main::STATE_INVALID);  // keep the shell from starting a world of its own
    fresh();
}

void TowerFixture::fresh() {
    runtime->stage().removeAllChildren();
    world = std::make_shared<World>(main.get(), "", 1);
    runtime->stage().addChild(world);
}

void TowerFixture::build(const std::vector<std::vector<int>>& towers) {
    double space = (runtime->stage().stageWidth() - 2.0 * World::EMPTY_TOWER_BORDER) / 3;
    for (int t = 0; t < 3; ++t) {
        worlds::Tower& pieces = world->tower(t);
        pieces.setX(World::EMPTY_TOWER_BORDER + t * space + (space - 128) / 2);
        // The count includes the roof. Slots follow from the pieces already in the tower, so
        // build() needs empty towers, and its argument needs three lists.
        int n = static_cast<int>(towers[t].size()) + 1;
        auto place = [&](const worlds::TowerPiecePtr& p) {
            int i = static_cast<int>(pieces.size());
            // Pieces stand 91 apart with the last one lowest. With two floors n is 3, so the roof
            // (i = 0) gets an offset of 273 and the last floor (i = 2) one of 91.
            double y = runtime->stage().stageHeight() - p->getHeightExcess() - 25 - 91.0 * (n - i);
            p->x = pieces.x() - p->getWidthExcess();
            p->y = y;
            pieces.add(p);
            world->spriteBuildings()->addChild(p);
        };
        place(std::make_shared<worlds::Roof>(1, 0, world.get()));
        for (int type : towers[t]) {
            auto f = Floor::create(type, static_cast<int>(pieces.size()), world.get());
            place(f);
            world->connectTouch(f);
            world->objective().floorAdded();
        }
    }
}

std::shared_ptr<Floor> TowerFixture::floorAt(int t, int i) {
    return std::dynamic_pointer_cast<Floor>(world->tower(t)[i]);
}

void TowerFixture::press(int t, int i) {
    auto f = floorAt(t, i);
    runtime->stage().pointerDown(f->x + 64, f->y + 45);
    runtime->stage().pointerUp(f->x + 64, f->y + 45);
}

void TowerFixture::swap(std::pair<int, int> a, std::pair<int, int> b) {
    int before = world->getSwapsMade();
    press(a.first, a.second);
    press(b.first, b.second);
    // The limit of 60 passes turns a swap that does not complete into a failed assertion instead
    // of an endless loop.
    for (int p = 0; p < 60 && world->getSwapsMade() == before; ++p) world->updatePiecePositions();
    ASSERT_EQ(world->getSwapsMade(), before + 1);
}

void TowerFixture::passes() {
    world->applyGravity();
    world->updateEffects();
    world->updatePieceShapes();
    world->updatePiecePositions();
}

void TowerFixture::frame() {
    passes();
    runtime->runTick();
}

std::vector<int> TowerFixture::soundingEffects() {
    std::vector<int> out;
    for (int s = 0; s < SoundManager::NUMBER_SOUND_CHANNELS; ++s)
        if (SoundManager::soundSlotCode(s) != SoundManager::NO_SOUND) out.push_back(SoundManager::soundSlotCode(s));
    return out;
}

bool TowerFixture::sounding(int code) {
    auto s = soundingEffects();
    return std::find(s.begin(), s.end(), code) != s.end();
}

void TowerFixture::silence() {
    SoundManager::resetForTests();
    SoundManager::checkInstance();
}

std::vector<int> TowerFixture::effectTypes() {
    std::vector<int> out;
    if (world->visualEffects())
        for (auto& e : *world->visualEffects()) out.push_back(e->getEffectType());
    return out;
}

}  // namespace testing_support
