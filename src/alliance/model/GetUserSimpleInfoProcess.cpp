/*
 * Runs the request for member summaries as a component on a node of its own and calls back the
 * waiting callers when it is done. Run creates the node, OnStart shows the overlay, listens and
 * asks, OnInfoGot marks the answer, and OnUpdate ends the step once the transaction is over. The
 * static g_pInstance names the running step, and m_uTransIndex ties answers to the latest request.
 * A second, independent component destroys its node on the events of leaving an alliance.
 */
#include "alliance/model/GetUserSimpleInfoProcess.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "login/LoginService.h"
#include "net/SocketWrapper.h"
#include "startup/LevelNameEnum.h"
#include "startup/views/StageLoading.h"
#include "ui/view/Alert.h"

namespace zen {

void GetUserSimpleInfoProcess::Describe(Type<GetUserSimpleInfoProcess>& type) {
    type.Field("autoRetry", &GetUserSimpleInfoProcess::autoRetry);
}

void GetUserSimpleInfoProcess::Run(const Action& hCallBack) {
    // A step that is running starts over, and whoever waited on it goes on waiting for the new one.
    List<Action> waiting;
    if (g_pInstance) {
        // Taken before Destroy, because OnDestroy clears the list. Emptying g_pInstance afterwards
        // means the old step no longer counts as the running one.
        waiting = std::exchange(g_pInstance->m_hCallBacks, {});
        g_pInstance->GetNode()->Destroy();
        g_pInstance = {};
    }
    if (hCallBack) waiting.Add(hCallBack);
    // Callers taken over from a running step are called back here too if the alliance is gone by
    // now.
    if (!LoginService::GetInstance()->HasUnion()) return CallBack(std::move(waiting));
    const Ref<Node> node = Node::Create("GetAllianceUserSimpleInfoProcess");
    node->KeepAcrossScenes();
    g_pInstance = node->AddComponent<GetUserSimpleInfoProcess>();
    g_pInstance->m_hCallBacks = std::move(waiting);
}

void GetUserSimpleInfoProcess::CallBack(List<Action> waiting) {
    for (const Action& each : waiting) each();
}

void GetUserSimpleInfoProcess::OnStart() {
    StageLoading::Show();
    StageLoading::SetText(LM::GetText("login@getUnionInfo"));
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    // Both listeners are in place before the request goes out, so no answer can come unheard.
    alliance->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO, {this, &GetUserSimpleInfoProcess::OnInfoGot});
    alliance->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                     {this, &GetUserSimpleInfoProcess::OnInfoFail});
    m_uTransIndex = alliance->ReqMyUnionUserSimpleInfo();
    // autoRetry is read once, here; changing it later does not affect a step that has started.
    if (autoRetry) CallEvery(kRetryPeriod, kRetryPeriod, &GetUserSimpleInfoProcess::AskAgain);
}

void GetUserSimpleInfoProcess::AskAgain() {
    const auto login = LoginService::GetInstance();
    if (!login->IsLogined()) return;
    if (!login->HasUnion()) {
        GetNode()->Destroy();
        CallBack(std::exchange(m_hCallBacks, {}));
        return;
    }
    // The new number replaces the old one, so from here on only the answer to the latest request
    // is accepted.
    m_uTransIndex = UnionCreateAndJoinService::GetInstance()->ReqMyUnionUserSimpleInfo();
}

void GetUserSimpleInfoProcess::OnInfoGot(const List<Ptr<UserSimpleInfo>>&, uint32_t uTransDex) {
    // Other views ask for summaries too: only the answer to this step's own request ends it.
    if (uTransDex != m_uTransIndex) return;
    UnionCreateAndJoinService::GetInstance()->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                                                  {this, &GetUserSimpleInfoProcess::OnInfoGot});
    // Only marks the answer; OnUpdate ends the step after the socket has finished the transaction.
    m_bInfoGot = true;
}

void GetUserSimpleInfoProcess::OnInfoFail(int, uint32_t uTransDex) {
    if (uTransDex != m_uTransIndex) return;
    // The retry keeps everyone who waited.
    const List<Action> waiting = std::exchange(m_hCallBacks, {});
    // The button starts a new step through the static Run and needs nothing of this component,
    // which is destroyed below. The old callers travel by value in the lambda and become a single
    // callback of the new step.
    Alert::Show([waiting] { Run([waiting] { CallBack(waiting); }); }, LM::GetText("com@getUserSimpleInfoFail"), {},
                LM::GetText("com@retry"))
        ->SetCantDestroy();
    GetNode()->Destroy();
}

void GetUserSimpleInfoProcess::OnUpdate() {
    // Zero is what the request returns when it was not sent for want of an alliance. Clearing the
    // mark below keeps a further update from ending the step twice.
    if (!m_bInfoGot || m_uTransIndex == 0 || SocketWrapper::GetInTrans(m_uTransIndex)) return;
    m_bInfoGot = false;
    GetNode()->Destroy();
    CallBack(std::exchange(m_hCallBacks, {}));
}

void GetUserSimpleInfoProcess::OnDestroy() {
    if (const auto alliance = UnionCreateAndJoinService::Existing()) {
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                      {this, &GetUserSimpleInfoProcess::OnInfoGot});
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                                      {this, &GetUserSimpleInfoProcess::OnInfoFail});
    }
    // A step that took this one's place keeps the overlay.
    const bool replaced = g_pInstance && g_pInstance != this;
    // In the login scene the overlay stays up when the step ends.
    if (!replaced && !LevelNameEnum::GetActiveSceneIs(LevelNameEnum::LoginScene)) StageLoading::Hide();
    if (g_pInstance == this) g_pInstance = {};
    m_hCallBacks.Clear();
}

void DestroyWhenLeaveUnion::Describe(Type<DestroyWhenLeaveUnion>&) {}

void DestroyWhenLeaveUnion::OnStart() {
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    alliance->Listen(UnionCreateAndJoinService::ON_LEAVE_UNION, {this, &DestroyWhenLeaveUnion::OnLeave});
    alliance->Listen(UnionCreateAndJoinService::ON_LEAVE_UNION_FAIL, {this, &DestroyWhenLeaveUnion::OnLeave});
}

void DestroyWhenLeaveUnion::OnLeave() { GetNode()->Destroy(); }

void DestroyWhenLeaveUnion::OnDestroy() {
    // Goes through Existing with a null test, so taking down a view does not depend on the service
    // still being there.
    if (const auto alliance = UnionCreateAndJoinService::Existing()) {
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_LEAVE_UNION,
                                      {this, &DestroyWhenLeaveUnion::OnLeave});
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_LEAVE_UNION_FAIL,
                                      {this, &DestroyWhenLeaveUnion::OnLeave});
    }
}

} // namespace zen
