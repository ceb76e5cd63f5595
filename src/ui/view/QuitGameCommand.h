#pragma once

#include "core/ACommand.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

/// Saves the preferences and leaves the game, in whatever way the platform allows.
class QuitGameCommand : public ACommand {
public:
    void Excute(const Value& pParam = {}) override;
};

/// Where a program may not end itself: drops the connections and asks the player to close the game.
class QuitGameAlert : public BaseCanvas {
public:
    static void Show();

    void OnCreate() override;
    void OnStart() override;
};

/// Ends the program as soon as it runs.
class QuitGame : public Component {
    void OnCreate() override { GetNode()->KeepAcrossScenes(); }
    void OnStart() override;
};

} // namespace zen
