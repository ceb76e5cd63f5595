#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Animator;
class ChatVO;
class FadeGroup;
class Label;

/// A speech bubble over the chat strip in which the guide characters say their lines, one after another; a line
/// that leads to another plays that next. Its opening flourish waits until nothing covers the main screen.
class TipsPanel : public Component {
public:
    static void Describe(Type<TipsPanel>& type);

    /// The portrait's size in the bubble.
    static constexpr float kHeadScale = 0.7f;

    void Add(const Ptr<ChatVO>& line);
    void CheckList();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Task Open();
    bool ScreenShown() const;
    void DropHead();

    Ref<FadeGroup> m_RootGroup;
    Ref<Animator> m_Animator;
    Ref<Node> m_Panel;
    Ref<Node> m_Head;
    Ref<Label> m_Text;
    Ref<Node> m_HeadObject;
    List<Ptr<ChatVO>> m_ChatVOList;
};

} // namespace zen
