#pragma once

#include "engine/scene/Component.h"

namespace zen {

struct StarVO;

/// Greys the bodies of a galaxy in its server's last week: a sun vanishes, and every other body is drawn without
/// colour. Sits on the galaxy's star objects, which call `SetData` once they have their star; nothing undoes it.
class SetStarWithServerBoom : public Component {
public:
    static void Describe(Type<SetStarWithServerBoom>& type);

    void SetData();
    const Ptr<StarVO>& svo() const { return _svo; }
    void SetSvo(const Ptr<StarVO>& value);

private:
    void SetStar();

    Ptr<StarVO> _svo;
};

/// Tells a player who has just been moved off an ended server what happened, once a move of that kind has landed.
class ServerBoomStoryManager : public Component {
public:
    static void Describe(Type<ServerBoomStoryManager>& type);

    static constexpr int kTutorialGalaxy = 5734;

    void refreshView();

private:
    void OnStart() override;
};

} // namespace zen
