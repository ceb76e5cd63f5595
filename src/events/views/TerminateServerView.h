#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Label;
class TButton;
class TText;
struct ServerVO;
struct TerminateServerVO;

/// The closing of the player's home server: the time left, a message for the days left, and the move to another
/// server, high-level for a player whose station and fleets are strong enough, low-level otherwise. A move needs that
/// the player is in no alliance, has no ship outside and no fight at the station. In the scene that the game loads
/// once the server has closed, this is the screen the player stays on and cannot close.
class TerminateServerView : public BaseCanvas {
public:
    /// How long the fix buttons wait after a fix request, in seconds.
    static constexpr float kFixRest = 3;

    static void Describe(Type<TerminateServerView>& type);

    static Ref<TerminateServerView> Create();

    void OnHighLevelBtnClick();
    void OnLowLevelBtnClick();
    void OnFixBtnClick();

    /// The message for the days left before `end`: the first threshold at or below days + 1, else the last one.
    static std::string MessageFor(const TerminateServerVO& row, int64_t end, int64_t now);
    bool UserIsHighLevelUser() const { return m_UserIsHighLevelUser; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task Countdown();
    void ScheduleCheck();
    void CheckConditions();
    void AskToMove();
    void Move();

    Ref<Node> m_CloseButton;
    Ref<Label> m_HighTitleText;
    Ref<Label> m_LowTitleText;
    Ref<TText> m_TimeText;
    Ref<Label> m_MessageText;
    Ref<TButton> m_ShowLowServerBtn;
    Ref<TButton> m_GoHighLevelServer;
    Ref<TButton> m_HighLevelFix;
    List<Ref<TText>> m_HighConditionTexts;
    Ref<TButton> m_GoLowLevelServer;
    Ref<TButton> m_LowLevelFix;
    List<Ref<TText>> m_LowConditionTexts;
    Ptr<ServerVO> m_ServerVO;
    Ptr<TerminateServerVO> m_TerminateServerVO;
    bool m_UserIsHighLevelUser = false;
};

} // namespace zen
