// The scenes that the game is made of.
#pragma once

namespace rivetta {

class Scene;
class ScreenSet;

// "Splash": the picture and the bar that show while the main scene loads, and the terms on a first start.
void BuildSplashScene(Scene& scene);
// "MainUI": every screen and dialog of the game.
void BuildMainScene(Scene& scene);
// "Board": the level template and its copies, loaded beside the main scene for the first level.
void BuildBoardScene(Scene& scene);

// The level editor, the visualiser and their dialogs.
void AddEditorScreens(ScreenSet& screens);

// Makes them known to the current world, by those names.
void RegisterScenes();

}  // namespace rivetta
