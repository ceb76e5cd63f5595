#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Button;
class ChatVO;
class FadeGroup;
class Label;
class NoticePanel;
class TEvent;
class TipsPanel;
class TranslateVO;

/// The newest chat line on the main screen, as one line of text, translated when the player wants that.
class ChatPanelText : public Component {
public:
    static void Describe(Type<ChatPanelText>& type);

    const Ptr<zen::ChatVO>& ChatVO() const { return m_ChatVO; }
    /// Tips lines are ignored; the label is redrawn on the next frame.
    void SetChatVO(const Ptr<zen::ChatVO>& line);

    /// The label's text for a line, with a translation when one is given.
    static std::string Compose(const zen::ChatVO& line, const Ptr<TranslateVO>& translation);

protected:
    void OnCreate() override;
    void OnEnable() override { m_Destroyed = false; }
    void OnDisable() override { m_Destroyed = true; }
    void OnUpdate() override;

private:
    void OnTranslated(const Ptr<TranslateVO>& result, const Ptr<zen::ChatVO>& line);

    Ref<Label> m_Text;
    Ptr<zen::ChatVO> m_ChatVO;
    bool m_Invalidate = false;
    bool m_Destroyed = false;
};

/// The main screen's chat strip: the newest line, a dot for lines that came since the chat window was last opened,
/// the notice ticker and the tips bubble. It shows only while the chat connection is up, and not while the player
/// looks at another server. A touch opens the chat window.
class ChatPanel : public Component {
public:
    static void Describe(Type<ChatPanel>& type);

    /// How long the strip takes to fade in or out with the connection.
    static constexpr float kFadeSeconds = 0.6f;

    void OnShowBtnClick();
    void OnReceiveMessage(const Ptr<zen::ChatVO>& line);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool ShowsOtherServer() const;
    void SetShown(bool shown, float seconds);
    void OnConnected() { SetShown(true, kFadeSeconds); }
    void OnConnectionLost() { SetShown(false, kFadeSeconds); }
    void Refresh(const Ptr<zen::ChatVO>& line);

    Ref<FadeGroup> m_CanvasGroup;
    Ref<ChatPanelText> m_TextPanel;
    Ref<Button> m_Button;
    Ref<Node> m_HintPanel;
    Ref<NoticePanel> m_NoticePanel;
    Ref<TipsPanel> m_TipsPanel;
};

} // namespace zen
