#pragma once

#include "core/ACommand.h"
#include "engine/scene/Node.h"

namespace zen {

/// Clears the screen before a jump, a scene change or a new screen: every open view goes a moment later, except an
/// alert that must not be closed. Views opened within that moment stay. The station's focus is reset at once.
class DestroyAllPopupViewsCommand : public ACommand {
public:
    /// The parameter is ignored.
    void Excute(const Value& pParam = {}) override;

    /// What Excute waits before the views go.
    static constexpr float kDelay = 0.085f;

private:
    static void DestroyView(const Value& views);
};

} // namespace zen
