#pragma once

#include "ui/list/ARender.h"

namespace zen {

class ChatVO;
class ColumnLayout;
class RowLayout;
class Picture;
class FadeGroup;
class Image;
class Label;
class TranslateVO;

/// What the three rows of the chat window share: the line they show, and the fade with which they come in.
class ChatRowBase : public ARender {
public:
    static void Describe(Type<ChatRowBase>& type);

    static constexpr float kFadeInSeconds = 0.6f;

protected:
    void OnEnable() override;
    void FadeIn();

    Ptr<ChatVO> m_ChatVO;
    Ref<Label> m_Time;
    Ref<Label> m_Message;
};

/// A player's line: portrait, name, alliance tag, title, power badge, time and words, laid out to the right for the
/// player's own lines and to the left for others'. Other players' lines switch to their translation by themselves.
class ChatViewRender : public ChatRowBase {
public:
    static void Describe(Type<ChatViewRender>& type);

    void ShowChatClickView();
    void OnPosBtnClick();
    void SwitchLanguage(bool bUserClick);
    bool IsTranslated() const { return m_IsTranslated; }

protected:
    void OnSetData() override;
    void OnEnable() override;
    void OnDisable() override { m_Destroyed = true; }

private:
    void SetSelfChat(bool self);
    void OnTranslated(const Ptr<TranslateVO>& result);
    void ShowTranslateButtons(bool shown);
    void SetTranslateIcon(bool translated);

    Ptr<TranslateVO> m_TranslateVO;
    bool m_IsTranslated = false;
    bool m_Destroyed = false;
    Ptr<Picture> m_SelfHeadBG;
    Ptr<Picture> m_OtherHeadBG;
    Ptr<Picture> m_SelfBG;
    Ptr<Picture> m_OtherBG;
    Ptr<Picture> m_TranslateSprite;
    Ptr<Picture> m_UnTranslateSprite;
    Ref<Node> m_Head;
    Ref<Image> m_HeadFrame;
    Ref<Image> m_HeadIcon;
    Ref<ColumnLayout> m_Body;
    Ref<RowLayout> m_TitleRow;
    Ref<Node> m_SelfPanel;
    Ref<Node> m_OtherPanel;
    Ref<Node> m_Plus;
    Ref<Label> m_UnionName;
    Ref<Label> m_Name;
    Ref<Image> m_Underline;
    Ref<Node> m_TitlePanel;
    Ref<Label> m_TitleText;
    Ref<Image> m_Power;
    Ref<Image> m_Bubble;
    Ref<Node> m_PosButton;
    /// On the player's own side and on the others'.
    List<Ref<Node>> m_TranslateButtons;
    List<Ref<Image>> m_TranslateIcons;
    Ref<Node> m_Highlight;
};

/// A notice of the server, with a button that goes where it speaks of.
class ChatViewNoticeRender : public ChatRowBase {
public:
    static void Describe(Type<ChatViewNoticeRender>& type);

    /// The template whose notice leads to the alliance window.
    static constexpr int kAllianceNotice = 2020;

    void OnGotoBtnClick();

protected:
    void OnSetData() override;

private:
    Ref<Label> m_Title;
    Ref<Node> m_Goto;
};

/// A line that a guide character said.
class ChatViewTipsRender : public ChatRowBase {
public:
    static void Describe(Type<ChatViewTipsRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Label> m_Title;
};

} // namespace zen
