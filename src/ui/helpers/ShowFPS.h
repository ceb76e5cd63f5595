#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Label;

/// Shows the frame rate in the label below its node ("ui/ShowFPS"). A release build has it only while the log is on.
class ShowFPS : public Component {
    void OnStart() override;
    void OnUpdate() override;

    double m_LastInterval = 0;
    int m_Frames = 0;
};

} // namespace zen
