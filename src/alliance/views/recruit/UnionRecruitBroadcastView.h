#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class CashButton;
class FadeGroup;
class InputField;
class Label;
class UISlideUtil;
class UnionIcon;

/// A recruit broadcast to players without an alliance, for a price: the levels and the strength it is meant for.
class UnionRecruitBroadcastView : public BaseCanvas {
public:
    static void Describe(Type<UnionRecruitBroadcastView>& type);
    static constexpr char kTemplate[] = "ui/union/recruit/UnionRecruitBroadcastView";
    static constexpr int L_MIN = 1;
    static constexpr int L_MAX = 6;
    static constexpr uint64_t S_MIN = 0;
    static constexpr uint64_t S_MAX = 900'000'000;

    static Ref<UnionRecruitBroadcastView> Create();

    void OnLevelMinEndEdit(const std::string& text);
    void OnLevelMaxEndEdit(const std::string& text);
    void OnStrengthMinEndEdit(const std::string& text);
    void OnStrengthMaxEndEdit(const std::string& text);
    void OnSendBtnClick();

    void OnStart() override;

private:
    Ref<InputField> m_pLevelMinInputField;
    Ref<InputField> m_pLevelMaxInputField;
    Ref<InputField> m_pStrengthMinInputField;
    Ref<InputField> m_pStrengthMaxInputField;
    Ref<Node> m_pRecruitButton;
    Ref<CashButton> m_pRecruitCashButton;
};

/// Edits the message that goes with invitations and broadcasts.
class UnionRecruitMessageView : public BaseCanvas {
public:
    static void Describe(Type<UnionRecruitMessageView>& type);
    static constexpr char kTemplate[] = "ui/union/recruit/UnionRecruitMessageView";

    static Ref<UnionRecruitMessageView> Create(Delegate<void(const std::string&)> hCallBack);

    void OnValueChanged();
    void OnButtonClick();

    void OnStart() override;

private:
    Ref<InputField> m_InputField;
    Ref<zen::Button> m_Button;
    Delegate<void(const std::string&)> m_CallBack;
    std::string m_Message;
};

/// What a player without an alliance sees of a recruit broadcast: the alliance, its message, and the ways to look
/// at it and to join it.
class UnionRecruitHintView : public BaseCanvas {
public:
    static void Describe(Type<UnionRecruitHintView>& type);
    static constexpr char kTemplate[] = "ui/union/recruit/UnionRecruitHintView";
    static constexpr float kFadeTime = 0.3f;

    static Ref<UnionRecruitHintView> Create(int nUnionID, std::string strMessage);

    void OnViewBtnClick();
    void OnJoinBtnClick();

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSummary(const Ptr<UnionSimpleInfo>& info);

    Ref<UISlideUtil> m_pUISlideUtil;
    Ref<UnionIcon> m_pUnionIcon;
    Ref<Label> m_pNameText;
    Ref<Label> m_pTitleText;
    Ref<Label> m_pDescText;
    int m_nUnionID = 0;
    std::string m_strMessage;
    bool m_bDestroyed = false;
};

} // namespace zen
