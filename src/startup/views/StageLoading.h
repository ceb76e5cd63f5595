#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Label;

/// A small busy overlay with one line of text that keeps touches off the screen while the client waits. In the login
/// scene it only blocks touches: the login view shows the message itself, reading `Text`.
class StageLoading : public BaseCanvas {
public:
    static void Describe(Type<StageLoading>& type);

    /// A second Show keeps the one there is.
    static void Show();
    static void Hide();
    static bool HasInstance() { return bool(g_Instance); }

    /// Empty when there is no overlay; set without one, it is lost.
    static std::string Text();
    static void SetText(const std::string& message);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Ref<StageLoading> g_Instance;

    Ref<Label> m_Text;
    std::string m_Message;
};

} // namespace zen
