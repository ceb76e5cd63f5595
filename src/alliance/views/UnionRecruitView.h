#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Label;
class SimpleVList;
class TEvent;

/// Candidates for the alliance, ten at a time from the server's list, each with an invitation; and the broadcast to
/// every player without an alliance, at most once a day.
class UnionRecruitView : public BaseCanvas {
public:
    static void Describe(Type<UnionRecruitView>& type);
    static constexpr char kTemplate[] = "ui/union/recruit/UnionRecruitView";
    static constexpr int kPageSize = 10;
    static constexpr char kDefaultMessage[] = "com@RecruitDefaultMessage";

    static Ref<UnionRecruitView> Create();

    /// What goes with invitations and broadcasts; a text key until the player writes one.
    static const std::string& RecruitMessage() { return g_RecruitMessage; }
    static void SetRecruitMessage(std::string message) { g_RecruitMessage = std::move(message); }

    void OnRefreshBtnClick(bool bToggleByUser);
    void OnRecruitBtnClick();
    void OnEditBtnClick();

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnRefreshPressed() { OnRefreshBtnClick(true); }
    void OnUserList(List<int> ids);
    void OnUserListFail();
    void OnSummaries(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex);
    void OnSummariesFail(int result, uint32_t uTransDex);
    void StopListeningForSummaries();
    void FailAndClose();
    void SetBusy(bool busy);

    static inline std::string g_RecruitMessage;

    Ref<SimpleVList> m_SimpleVList;
    Ref<Node> m_LoadingMask;
    Ref<Button> m_RefreshButton;
    /// Shown while nobody is looking for an alliance.
    Ref<Node> m_Empty;
    std::optional<List<int>> m_UserIDList;
    uint32_t m_TransDex = 0;
    /// The candidates came back empty: asking again would only go round.
    bool m_NoneLeft = false;
};

/// A candidate: name, level, strength, when last seen, and an invitation.
class UnionRecruitRender : public ARender {
public:
    static void Describe(Type<UnionRecruitRender>& type);

    void RefreshView() override;
    void OnRecruitBtnClick();

private:
    Ref<Label> m_NameText;
    Ref<Label> m_LevelText;
    Ref<Label> m_PowerText;
    Ref<Label> m_TimeText;
    Ref<Button> m_RecruitButton;
    int m_UserID = 0;
    Ptr<UserSimpleInfo> m_UserSimpleInfo;
};

} // namespace zen
