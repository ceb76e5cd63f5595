/*
 * Makes the component types of startup known to the engine through RegisterComponents, one call
 * for each group of related types.
 */
#include "startup/Configuration.h"
#include "startup/movie/MediaPlayTextCtrl.h"
#include "startup/movie/MediaPlayer.h"
#include "startup/movie/OpeningMovieControl.h"
#include "startup/scene/CheckHaveNewGameVersion.h"
#include "startup/scene/GameSplash.h"
#include "startup/scene/InitApplication.h"
#include "startup/scene/InitConfigScene.h"
#include "startup/scene/LoadFirstABs.h"
#include "startup/scene/SceneTimeRecorder.h"
#include "startup/scene/ThroughLoading.h"
#include "startup/scene/UIPreLoader.h"
#include "startup/views/GraphicsSettingView.h"
#include "startup/views/LoadingView.h"
#include "startup/views/NewVersionView.h"
#include "startup/views/StageLoading.h"
#include "startup/views/UpdatingView.h"

namespace zen {

// Nothing here registers by itself at static initialisation; the types are registered when this
// function is called.
void RegisterStartupComponents() {
    // Several types, such as InitCookie and GoInit here, have no include of their own name and
    // come in through another header of the list above.
    RegisterComponents<InitApplication, InitCookie, InitGraphics, InitLang, GoInit, GameSplash>();
    RegisterComponents<MediaPlayer, OpeningMovieControl, MediaPlayTextCtrl>();
    RegisterComponents<InitConfigScene, Configuration, LoadFirstABs, UIPreLoader, CheckHaveNewGameVersion>();
    RegisterComponents<LoadingView, StageLoading, UpdatingView, ThroughLoading, ThroughLoadingUI, SceneTimeRecorder>();
    RegisterComponents<GraphicsSettingView, StandaloneResolutionUtil, NewVersionView, NewVersionRender>();
}

} // namespace zen
