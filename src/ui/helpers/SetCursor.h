#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Picture;

/// The game's own mouse cursor on a desktop: it pulses over buttons and changes while pressed. The first one stays
/// for good.
class SetCursor : public Component {
public:
    static void Describe(Type<SetCursor>& type);

private:
    enum class State { Normal, Over, Down };

    void OnStart() override;
    void OnUpdate() override;
    void Enter(State state);
    Task AnimateOver();

    static inline Ref<SetCursor> instance;

    Ptr<Picture> tex;
    List<Ptr<Picture>> overTxtList;
    Ptr<Picture> downTex;
    State m_State = State::Normal;
};

} // namespace zen
