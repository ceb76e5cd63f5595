#pragma once

#include "engine/scene/Component.h"

namespace zen {

class ChatVO;
class TText;

/// The ticker in the chat strip: the notices that came, one after another; its label cuts a notice where the ticker
/// ends. It switches itself off when it has shown them all, and `Add` switches it on again.
class NoticePanel : public Component {
public:
    static void Describe(Type<NoticePanel>& type);

    /// How long a notice stays when others wait, and when it is the last.
    static constexpr float kNextAfter = 1;
    static constexpr float kLastFor = 3;

    void Add(const Ptr<ChatVO>& line);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Task Play();

    Ref<TText> m_Text;
    List<Ptr<ChatVO>> m_ChatVOList;
};

} // namespace zen
