#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class InputField;
class Image;
class Label;

/// Invites a player who was never in an alliance to join one, for a reward in premium currency.
class JoinUnionView : public BaseCanvas {
public:
    static void Describe(Type<JoinUnionView>& type);
    static constexpr char kTemplate[] = "ui/union/JoinUnionView";

    static Ref<JoinUnionView> Create();
    /// Called with the player's answer.
    void SetOnCompleted(Delegate<void(bool)> handler) { m_hOnCompletedHandle = std::move(handler); }
    void OnButtonClick(bool bResult);

    void OnStart() override;

private:
    void OnJoin() { OnButtonClick(true); }
    void OnLater() { OnButtonClick(false); }

    Ref<Label> m_pTitleText;
    Delegate<void(bool)> m_hOnCompletedHandle;
};

/// Welcomes the player to the alliance just joined, with a greeting ready to send to its chat.
class UnionJoinSuccessView : public BaseCanvas {
public:
    static void Describe(Type<UnionJoinSuccessView>& type);
    static constexpr char kTemplate[] = "ui/union/UnionJoinSuccessView";

    static Ref<UnionJoinSuccessView> Create();
    void OnSendBtnClick();

    void OnStart() override;

private:
    Ref<Label> m_TitleText;
    Ref<InputField> m_InputField;
};

/// A glow on a menu button for as long as the player has never been in an alliance.
class JoinUnionPanel : public Component {
public:
    static void Describe(Type<JoinUnionPanel>& type);
    void RemoveEffect();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<Image> m_Image;
    Ref<Node> m_EffectObject;
};

} // namespace zen
