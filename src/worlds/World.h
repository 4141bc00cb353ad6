#pragma once
// One level of play: three towers of pieces side by side, the background behind them, the
// clouds and effects, and the HUD in front. Main creates one World per attempt at a world, lets
// it read its world file, fades it in, asks it to build its towers and then advances it once a
// tick.
//
// Its state lives in parts that keep their own data: the towers, the floor generator, the
// objective, the score, the swap selection, the bombs and the clouds. The world ties them
// together and owns the display layers and the HUD; everything is read through accessors. Its
// operations are split over several sources by concern (World.cpp: set-up, layers, background,
// getters; WorldFile.cpp: the world file; WorldSurvival.cpp: survival groups; and so on for
// generation, motion, swapping, matching, special floors, the end of a world and the effects).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Signal.h"
#include "worlds/CloudLayer.h"
#include "worlds/FloorGenerator.h"
#include "worlds/Bombs.h"
#include "worlds/Objective.h"
#include "worlds/SwapSelection.h"
#include "worlds/Score.h"
#include "worlds/Tower.h"

namespace worlds {

class WorldHost;
class TowerPiece;
class Floor;
class Roof;
class SymbolWorldBG;
class SymbolTimer;
class SymbolScore;
class SymbolBestScore;
class SymbolObjectiveMeter;
class SymboHUDTobo;
class VisualEffect;
class Combo;
class FloorCursor;

class World : public rt::Container {
public:
    // --- Constants
    static constexpr int MAX_FLOORS = 7;
    static constexpr int MAX_FLOOR_DIFFERENCE = FloorGenerator::MAX_FLOOR_DIFFERENCE;
    static constexpr double DEFAULT_FLOOR_TIME = FloorGenerator::DEFAULT_FLOOR_TIME;
    static constexpr int DEFAULT_TOWER_AMOUNT = 3;  // the towers of every world
    static constexpr int DEFAULT_MINIMUM_TO_DESTROY = Objective::DEFAULT_MINIMUM_TO_DESTROY;
    static constexpr int EMPTY_TOWER_BORDER = 70;
    static constexpr double PAPER_FRAME_HEIGHT = 25;
    static constexpr double BACKGROUND_ALPHA_STEP = 0.01;
    static constexpr double GRAVITY_ACCELERATION = 2;
    static constexpr double LAUNCH_UP_BASE_SPEED = 18;
    static constexpr double LAUNCH_UP_FACTOR = 0.02;
    static constexpr double LAUNCH_UP_ELIMINATION_BASE_SPEED = 6;
    static constexpr double SWAP_BASE_SPEED = 2;
    static constexpr double SWAP_SPEED_FACTOR = 0.2;
    static constexpr double SWAP_X_TOLERANCE = 20;
    static constexpr double SWAP_Y_TOLERANCE = 20;
    static constexpr double DEFAULT_WALL_COVER_CHANCE = FloorGenerator::DEFAULT_WALL_COVER_CHANCE;
    static constexpr double DEFAULT_CONSTRUCTION_CHANCE = FloorGenerator::DEFAULT_CONSTRUCTION_CHANCE;
    static constexpr double DEFAULT_BOMB_CHANCE = FloorGenerator::DEFAULT_BOMB_CHANCE;
    static constexpr int DEFAULT_BOMB_REQUIREMENT = FloorGenerator::DEFAULT_BOMB_REQUIREMENT;
    static constexpr int DEFAULT_BACK_CLOUD_WINDOW = 100;
    static constexpr double DEFAULT_BACK_CLOUD_SPEED = 1;
    static constexpr int DEFAULT_FRONT_CLOUD_WINDOW = 140;
    static constexpr double DEFAULT_FRONT_CLOUD_SPEED = 2;
    static constexpr double DEFAULT_FAST_FLOOR_TIME = FloorGenerator::DEFAULT_FAST_FLOOR_TIME;
    static constexpr int DEFAULT_FAST_TRIGGER_QUANTITY = FloorGenerator::DEFAULT_FAST_TRIGGER_QUANTITY;
    static constexpr double DEFAULT_FAST_TRIGGER_DURATION = FloorGenerator::DEFAULT_FAST_TRIGGER_DURATION;
    static constexpr double DEFAULT_FAST_EFFECT_DURATION = FloorGenerator::DEFAULT_FAST_EFFECT_DURATION;
    static constexpr double SURVIVAL_TIME_MULTIPLIER = Objective::SURVIVAL_TIME_MULTIPLIER;
    static constexpr double SURVIVAL_OBJECTIVE_MULTIPLIER = Objective::SURVIVAL_OBJECTIVE_MULTIPLIER;
    static constexpr int SURVIVAL_MINIMUM_OBJECTIVE = Objective::SURVIVAL_MINIMUM_OBJECTIVE;
    static constexpr int SURVIVAL_MINIMUM_GROUP = Objective::SURVIVAL_MINIMUM_GROUP;
    static constexpr int SURVIVAL_MAXIMUM_GROUP = Objective::SURVIVAL_MAXIMUM_GROUP;
    static constexpr int ALL_FLOOR_TYPES = 42;

    // maingame may be null; an empty file name makes the world ready at once; worldOrder −1
    // when not given. Returns at once: the file arrives on a later tick.
    World(WorldHost* maingame, const std::string& worldFilename, int worldOrder);
    ~World() override;

    // --- Set-up and state
    bool getWorldReady() const { return mWorldReady; }
    void setStageDependencies();
    void removeAllEventListeners();
    void pauseVisualSymbols(bool pause);
    WorldHost* getParent() const { return mParent; }
    std::shared_ptr<SymbolTimer> getSymbolTimer() const { return mSymbolTimer; }
    std::shared_ptr<rt::DisplayObject> getButtonPause() const { return mButtonPause; }
    int getWorldOrder() const { return mWorldOrder; }

    // --- The world file
    void fileJustRead(const std::string& text);
    void fileError(const std::string& error);

    // --- Background
    void createBackground(int worldNumber);
    void updateBackground();

    // --- Floors (generation)
    // Adds one piece to a tower: firstLoad places it at once at its destination; tower −1
    // lets the world choose; type −1 (or outside 1..42) draws a type.
    void addPiece(bool firstLoad, int towerIndex = -1, int floorType = -1);
    double getFloorTime() const { return mGenerator.getFloorTime(); }
    // The floor generator: tower and type draws, special floors, the bag, fast mode.
    const FloorGenerator& generator() const { return mGenerator; }
    FloorGenerator& generator() { return mGenerator; }

    // --- Survival
    void initializeSurvivalTypes();

    // --- Per-tick advance, called by Main in the flow state
    void applyGravity();
    void updateEffects();
    void updatePieceShapes();
    void updatePiecePositions();

    // --- Statistics, read when the world has ended
    int getMinutesElapsed() const { return mScore.minutes(); }
    int getSecondsElapsed() const { return mScore.seconds(); }
    int getPointsObtained() const { return mScore.points(); }
    int getSwapsMade() const { return mScore.swaps(); }
    int getCombosMade() const { return mScore.combos(); }
    int getSurvivalGroupNumber() const { return mObjective.survivalGroupNumber(); }
    const Score& score() const { return mScore; }
    Score& score() { return mScore; }
    // The objective: floors to destroy and destroyed, floors standing, survival groups.
    const Objective& objective() const { return mObjective; }
    Objective& objective() { return mObjective; }
    // Shows the objective's counters on the HUD meter (cheap when nothing changed).
    void refreshObjectiveMeter();

    // --- Clouds, rear and front
    const CloudLayer& cloudsBack() const { return mCloudsBack; }
    const CloudLayer& cloudsFront() const { return mCloudsFront; }
    CloudLayer& cloudsBack() { return mCloudsBack; }
    CloudLayer& cloudsFront() { return mCloudsFront; }

    // --- Towers, read by the pieces, the HUD and tests
    Tower& tower(int index) { return mTowers[static_cast<std::size_t>(index)]; }
    const Tower& tower(int index) const { return mTowers[static_cast<std::size_t>(index)]; }
    // What a player sees of the play: swaps across towers only along a row or a column, the
    // floors picked for a swap (the destination only while the two glide), a won world.
    bool manhattanMode() const { return mManhattanMode; }
    void setManhattanMode(bool on) { mManhattanMode = on; }
    const std::shared_ptr<Floor>& originFloor() const { return mSwap.originFloor(); }
    const std::shared_ptr<Floor>& destinationFloor() const { return mSwap.destinationFloor(); }
    // The picks of a swap with their places, and its sound.
    const SwapSelection& swapSelection() const { return mSwap; }
    SwapSelection& swapSelection() { return mSwap; }
    // The bomb waiting to be matched and a pending detonation.
    const Bombs& bombs() const { return mBombs; }
    Bombs& bombs() { return mBombs; }
    // Fog: a front layer of clouds over the towers, with its own music layer.
    bool fogMode() const { return mFogMode; }
    void setFogMode(bool on) { mFogMode = on; }
    // The combo label of the latest scored batch while it rises, else none.
    const std::shared_ptr<Combo>& combo() const { return mCombo; }
    bool controlCombo() const { return mControlCombo; }  // the label waits for its floor's destruction
    bool playerWon() const { return mObjective.playerWon(); }
    // The tower the latest addition grew, −1 when none could.
    int currentGrowingTower() const { return mCurrentGrowingTower; }

    // --- Display layers, bottom to top: background, rear clouds, towers, effects, front clouds
    // (in fog), HUD
    const rt::ContainerPtr& spriteBack() const { return mSpriteBack; }
    const rt::ContainerPtr& spriteCloudsBack() const { return mSpriteCloudsBack; }
    const rt::ContainerPtr& spriteBuildings() const { return mSpriteBuildings; }
    const rt::ContainerPtr& spriteEffects() const { return mSpriteEffects; }
    const rt::ContainerPtr& spriteCloudsFront() const { return mSpriteCloudsFront; }
    const rt::ContainerPtr& spriteFront() const { return mSpriteFront; }
    // The background shown, and the next one while it fades in over it (survival's groups).
    const std::shared_ptr<SymbolWorldBG>& symbolWorldBG() const { return mSymbolWorldBG; }
    const std::shared_ptr<SymbolWorldBG>& symbolNextBG() const { return mSymbolNextBG; }
    int backgroundNumber() const { return mBackgroundNumber; }

    // --- HUD (gone once play has ended)
    const rt::ClipPtr& symbolPaperFrame() const { return mSymbolPaperFrame; }
    const std::shared_ptr<SymboHUDTobo>& symbolHUDTobo() const { return mSymbolHUDTobo; }
    const std::shared_ptr<SymbolScore>& symbolScore() const { return mSymbolScore; }
    const std::shared_ptr<SymbolBestScore>& symbolBestScore() const { return mSymbolBestScore; }
    const std::shared_ptr<FloorCursor>& floorCursor() const { return mFloorCursor; }  // the keyboard's
    const std::shared_ptr<SymbolObjectiveMeter>& symbolObjectiveMeter() const { return mSymbolObjectiveMeter; }
    // The HUD leaves the stage: pause button, floor cursor, timer, hero, scores and meter.
    void removeHud();

    // --- Effects, and the end of a world
    const std::optional<std::vector<std::shared_ptr<VisualEffect>>>& visualEffects() const { return mVisualEffects; }
    const std::shared_ptr<VisualEffect>& constellationEffect() const { return mConstellationEffect; }
    bool roofsDestroyed() const { return mRoofsDestroyed; }
    bool showingVictoryScreen() const { return mShowingVictoryScreen; }

    // ===== Floor generation, tower motion, survival groups (WorldGeneration.cpp, WorldMotion.cpp,
    // WorldSurvival.cpp) =====
    // Generation (the draws are the generator's). The tower that should grow next (0, 1, 2),
    // or −1 when every tower is closed.
    int selectTowerToRaise();
    // A new floor of that type (1..42), else of a drawn type that avoids the forbidden one
    // (the type of the floor it will stand beneath); draws its special property and sound.
    std::shared_ptr<Floor> createFloor(int floorNumber = -1, int forbiddenFloorNumber = -1);
    // Draws a bomb, a wall or a scaffold for the new floor, before the objective is met.
    void rollSpecialFloor(const std::shared_ptr<Floor>& floor);
    // The explanation card of a special floor's kind, the first time a player meets one.
    void announceFirstSpecialFloor(const Floor& floor);
    // A new floor climbs in with one of three sounds.
    void playClimbSound();
    // A new roof of that type (1..3), else of a drawn type.
    std::shared_ptr<Roof> createRoof(int roofNumber = -1);
    // Refills the draw bag from the pool (or with 1..42 when there is no pool).
    void resetPendingTypes() { mGenerator.resetPendingTypes(); }
    // After the objective: without a type, narrows the pool to the types still standing; with
    // a type, drops it from pool and bag once no unmarked floor of it stands.
    void crippleDomain(int typeToRemove = -1);
    // Once per tick of play: counts towards fast mode while few floors stand, runs and ends it.
    void updateFastGeneration();
    // The hero's mood and music layer for a new floor, from the floors standing before it.
    void requestMood();

    // Motion. Throws the resting pieces of a tower at and above highestIndex upward (−1: the
    // whole tower, as a new piece arrives; else the pieces above a destroyed one), and shows or
    // takes down its alert.
    void launchPiecesUp(int towerIndex, int highestIndex = -1);
    // Takes the piece at that index out of its tower, keeping the selection on the same floors.
    void removePiece(int towerIndex, int pieceIndex);
    // Moves one piece by its speeds; true when it landed on destinationY in this call.
    bool movePieceWithinLimits(TowerPiece* piece, double destinationY);
    // The three towers' names, "first", "second", "third", as the alerts and scans know them.
    static const char* towerName(int index);

    // Survival. Starts the next group: faster floors, a higher objective, a bigger fresh pool,
    // the next background.
    void advanceSurvivalGroup();

    // ===== Swapping, matching and scoring, bombs, walls and scaffolds (WorldSwap.cpp,
    // WorldMatching.cpp, WorldSpecials.cpp) =====
    // Swapping. Every new floor gets the world's press handler here (roofs take no presses).
    void connectTouch(const std::shared_ptr<Floor>& floor);
    // A press on a floor: picks the origin, then the destination; ignored while a swap glides.
    void touchBegin(const std::shared_ptr<Floor>& floor);
    // One glide step of a floor being swapped; the position pass calls it instead of moving it.
    void swapPiece(const TowerPiecePtr& piece);
    void checkEndOfSwap();
    void clearFloorProperties();

    // Matching and scoring. Marks every run of free floors in the tower. Answers none for a
    // tower of a roof and at most one floor, else [floors marked], or, with an index to
    // include, [floors marked, size of the lowest run holding an included index].
    IntList checkMatchingFloors(int towerIndex, int firstIndexToInclude = -1, int secondIndexToInclude = -1);
    // As a launch begins: the pending batch becomes 50 × 2^(n − 1) points on the HUD score;
    // answers the points, 0 when nothing was pending.
    int settleScore();
    // For the first piece a launch throws up: prepares the combo clip of that points value
    // (with its match sound) while no clip exists.
    void prepareCombo(int points);
    // The destruction moment of a piece (stretch turned to collapse), after the launch of the
    // pieces above: its burst or explosion, and the prepared combo clip shown over it.
    void destructionMoment(TowerPiece& piece);
    void clearCombo();
    // Not being destroyed, swapped, covered or built: only such floors make runs or are blown.
    static bool isFreeFloor(const TowerPiece& piece);
    // Counts one floor marked destroyed (by a run or a blast) toward the objective and the
    // floors left; may reach the objective, win the world or start the next survival group.
    void countDestroyedFloor(const TowerPiece& floor);

    // Bombs and walls.
    void registerBombDetonation(const TowerPiece& bomb);
    // Resolves a pending detonation at the end of the position pass.
    void destroyBombTargets();
    // A covered floor at the end of its swap loses a brick, with its sound and falling bricks.
    void knockBrickOff(Floor& floor);
    // Plays a sound effect when the player's sound setting is on.
    void playSoundIfOn(int code) const;

    // ===== End of the world, visual effects and clouds (WorldEnd.cpp, WorldEffects.cpp) =====
    // An effect of a type centred on a point (the fuse needs its bomb floor as owner).
    // Effects go in under a combo label that is up, so that the label stays readable.
    void createEffect(int effectType, double centerX, double centerY, const TowerPiecePtr& ownerPiece = nullptr,
                      int variant = 0);
    // One tick of the rear clouds, and in fog of the front clouds and their music layer.
    void updateClouds();
    // One step of the ending sequence, each tick once the world is won.
    void checkEndOfWorld();
    // Leaving play: the HUD and clouds go, Main is asked for its overlay, the state is set.
    void showGameOverScreen();
    void showVictoryScreen();
    void showEndSurvivalScreen();
    // The HUD's time and score kept as the world's statistics, as it ends.
    void recordStatistics();

private:
    enum class Ending { GameOver, Victory, EndSurvival };
    // Leaving play: the HUD and clouds go, Main is asked for its overlay, the state is set.
    void leavePlay(Ending ending);

    WorldHost* mParent = nullptr;
    int mWorldOrder = -1;
    int mCurrentGrowingTower = -1;
    bool mWorldReady = false;
    bool mTextLoader = false;  // a file load is running

    rt::ContainerPtr mSpriteBack, mSpriteCloudsBack, mSpriteBuildings, mSpriteEffects, mSpriteCloudsFront, mSpriteFront;
    std::shared_ptr<SymbolWorldBG> mSymbolWorldBG, mSymbolNextBG;
    int mBackgroundNumber = -1;

    rt::ClipPtr mSymbolPaperFrame;
    std::shared_ptr<rt::DisplayObject> mButtonPause;
    std::shared_ptr<SymboHUDTobo> mSymbolHUDTobo;
    std::shared_ptr<SymbolTimer> mSymbolTimer;
    std::shared_ptr<SymbolScore> mSymbolScore;
    std::shared_ptr<SymbolBestScore> mSymbolBestScore;
    std::shared_ptr<FloorCursor> mFloorCursor;
    std::shared_ptr<SymbolObjectiveMeter> mSymbolObjectiveMeter;

    std::optional<std::vector<std::shared_ptr<VisualEffect>>> mVisualEffects;
    std::shared_ptr<VisualEffect> mConstellationEffect;
    bool mRoofsDestroyed = false;
    bool mShowingVictoryScreen = false;

    std::array<Tower, DEFAULT_TOWER_AMOUNT> mTowers;  // left, middle, right
    Score mScore;
    CloudLayer mCloudsBack{{DEFAULT_BACK_CLOUD_WINDOW, DEFAULT_BACK_CLOUD_SPEED, 4, 0.39, 100}};
    CloudLayer mCloudsFront{{DEFAULT_FRONT_CLOUD_WINDOW, DEFAULT_FRONT_CLOUD_SPEED, 6, 0.85, 50}};  // in fog only
    FloorGenerator mGenerator;
    Objective mObjective;
    SwapSelection mSwap;
    Bombs mBombs;
    bool mManhattanMode = true;  // swaps across towers only along a row or a column
    bool mFogMode = false;
    std::shared_ptr<Combo> mCombo;
    bool mControlCombo = false;  // the label waits to be shown over the first floor destroyed
    int mBurstsMade = 0;         // picks each floor's burst drawing in turn
    friend class FloorCursor;  // it keeps a weak hold of mAlive
    void applyLine(const std::vector<std::string>& words);
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);  // lets a late file load find the world gone
};

using WorldPtr = std::shared_ptr<World>;

}  // namespace worlds
