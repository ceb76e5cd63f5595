#pragma once

#include "social/model/ChatVO.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class InputField;
class ScrollView;
class SimpleTab;
class TEvent;

/// The chat window's list, which gives every line a row of its own, of the kind that fits the line.
class ChatViewVList : public SimpleVList {
public:
    static void Describe(Type<ChatViewVList>& type);

    enum RowKind { kPlayerRow = 0, kTipsRow = 1, kNoticeRow = 2 };
    static RowKind KindOf(const ChatVO& line);

protected:
    void onInit() override;
    void OnCreate() override;
    Ptr<Template> getRenderPrefab(const Value& data) override;

private:
    List<Ptr<Template>> m_RenderPrefabs;
};

/// The chat window: one channel at a time, its lines as the chat service holds them plus what comes while the
/// window is open, older pages on request, and a line to write in. It opens on the tab that was used last.
class ChatView : public BaseCanvas {
public:
    static void Describe(Type<ChatView>& type);

    static constexpr int MAX_CHAT_RENDER = 500;
    /// Sends closer together than this are refused.
    static constexpr float kSendInterval = 5;
    /// How long the send button rests after a send.
    static constexpr float kSendRest = 2;
    static constexpr int kMaxAutoRequests = 2;
    /// Farther from the bottom than this, a new line of another player leaves the list where it is.
    static constexpr float kBottomSlack = 0.03f;

    static Ref<ChatView> Create();
    static int TabIndex() { return g_TabIndex; }
    /// Out-of-range values are clamped.
    static void SetTabIndex(int index);
    /// What a tab shows; anything out of range shows the world.
    static ChatType ChannelOfTab(int index);
    static void ResetStatics();

    ChatType CurrentChannel() const { return ChannelOfTab(m_TabIndex); }
    const Ref<ChatViewVList>& ChatList() const { return m_List; }

    void OnTabChangeEvent(int index);
    void OnSendBtnClick();
    void OnLoadBtnClick();
    void OnSharePosBtnClick();
    void OnValueChange(const std::string& text);
    void OnEndEdit(const std::string& text);
    /// A bookmark was picked to be shared in the channel shown.
    void OnSendAPosition(const Ptr<Position>& place);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnReceiveMessage(const Ptr<ChatVO>& line);
    void OnGetMoreChatRecord(const Ptr<CmdRspChat>& reply);
    void OnMoveStation() { DestroyCanvas(); }
    void GetChatRecordWhenTabChange();
    void ShowTabs();
    void RefreshEmpty();
    void ScrollToBottom();
    Task ScrollDown();
    /// The room or server that the channel shown is asked for by.
    int ParamOfChannel() const;
    bool NeedsAlliance() const;
    /// The alert for a channel that the player cannot use yet; false when there is none.
    bool WarnUnusable();
    List<Value> Lines() const;

    static inline int g_TabIndex = 0;
    static inline double g_LastTime = 0;

    Ref<SimpleTab> m_TabBar;
    Ref<ChatViewVList> m_List;
    Ref<ScrollView> m_ScrollView;
    Ref<Node> m_InputPanel;
    Ref<InputField> m_InputField;
    Ref<Button> m_SendBtn;
    Ref<Node> m_LoadBtn;
    Ref<Node> m_NoMessagePanel;
    Ref<Node> m_LoadingPanel;
    int m_TabIndex = 0;
    int m_ChatParam = 0;
    int m_ChatRecordNum = 10;
    int m_AutoMoreChatNum = 0;
    TaskHandle m_ScrollTask;
};

} // namespace zen
