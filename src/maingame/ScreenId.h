#pragma once
// Every screen the shell can put up, at most one of each. A new screen is one line here and its
// show… operation on Main.
namespace maingame {

enum class ScreenId {
    // The splash, the films and the closing credits.
    SplashKorvel,
    OpeningFilm,
    IntermissionFilm,
    FinalFilm,
    FinalCredits,
    FinalCreditsScene,
    // The title, the menus and their panels.
    TitleBackground,
    MainMenuBackground,
    OptionsMenu,
    LevelSelection,
    HowToPlay,
    Credits,
    SurvivalAnnouncement,
    // The overlays that stand over a world.
    Pause,
    Quit,
    Retry,
    AnnoucementWall,
    AnnoucementBomb,
    AnnoucementScaffold,
    AnnoucementGoal,
    AnnoucementFog,
    GameOver,
    Victory,
    EndSurvival,
    Count
};

inline constexpr int SCREEN_COUNT = static_cast<int>(ScreenId::Count);

}  // namespace maingame
