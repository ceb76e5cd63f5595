#include "alliance/model/GetUserSimpleInfoProcess.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/LM.h"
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
    // A step that is running starts over. Whoever waited on it is called back when this one ends, unless the new
    // caller brings a callback of its own (a new login does; joining an alliance does not).
    Action callBack = hCallBack;
    if (g_pInstance) {
        const Action waiting = std::exchange(g_pInstance->m_hCallBack, {});
        if (!callBack) callBack = waiting;
        g_pInstance->GetNode()->Destroy();
        g_pInstance = {};
    }
    if (!LoginService::GetInstance()->HasUnion()) {
        if (callBack) callBack();
        return;
    }
    const Ref<Node> node = Node::Create("GetAllianceUserSimpleInfoProcess");
    node->KeepAcrossScenes();
    g_pInstance = node->AddComponent<GetUserSimpleInfoProcess>();
    g_pInstance->m_hCallBack = callBack;
}

void GetUserSimpleInfoProcess::OnStart() {
    StageLoading::Show();
    StageLoading::SetText(LM::GetText("login@getUnionInfo"));
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    alliance->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO, {this, &GetUserSimpleInfoProcess::OnInfoGot});
    alliance->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                     {this, &GetUserSimpleInfoProcess::OnInfoFail});
    m_uTransIndex = alliance->ReqMyUnionUserSimpleInfo();
    if (autoRetry) CallEvery(kRetryPeriod, kRetryPeriod, &GetUserSimpleInfoProcess::AskAgain);
}

void GetUserSimpleInfoProcess::AskAgain() {
    const auto login = LoginService::GetInstance();
    if (!login->IsLogined()) return;
    if (!login->HasUnion()) {
        const Action callBack = m_hCallBack;
        GetNode()->Destroy();
        if (callBack) callBack();
        return;
    }
    m_uTransIndex = UnionCreateAndJoinService::GetInstance()->ReqMyUnionUserSimpleInfo();
}

void GetUserSimpleInfoProcess::OnInfoGot() {
    UnionCreateAndJoinService::GetInstance()->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                                                  {this, &GetUserSimpleInfoProcess::OnInfoGot});
    m_bInfoGot = true;
}

void GetUserSimpleInfoProcess::OnInfoFail() {
    const Action callBack = m_hCallBack;
    Alert::Show([callBack] { Run(callBack); }, LM::GetText("com@getUserSimpleInfoFail"), {}, LM::GetText("com@retry"))
        ->SetCantDestroy();
    GetNode()->Destroy();
}

void GetUserSimpleInfoProcess::OnUpdate() {
    if (!m_bInfoGot || m_uTransIndex == 0 || SocketWrapper::GetInTrans(m_uTransIndex)) return;
    const Action callBack = m_hCallBack;
    GetNode()->Destroy();
    if (callBack) callBack();
    m_bInfoGot = false;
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
    if (!replaced && !LevelNameEnum::GetActiveSceneIs(LevelNameEnum::LoginScene)) StageLoading::Hide();
    if (g_pInstance == this) g_pInstance = {};
    m_hCallBack = {};
}

void DestroyWhenLeaveUnion::Describe(Type<DestroyWhenLeaveUnion>&) {}

void DestroyWhenLeaveUnion::OnStart() {
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    alliance->Listen(UnionCreateAndJoinService::ON_LEAVE_UNION, {this, &DestroyWhenLeaveUnion::OnLeave});
    alliance->Listen(UnionCreateAndJoinService::ON_LEAVE_UNION_FAIL, {this, &DestroyWhenLeaveUnion::OnLeave});
}

void DestroyWhenLeaveUnion::OnLeave() { GetNode()->Destroy(); }

void DestroyWhenLeaveUnion::OnDestroy() {
    if (const auto alliance = UnionCreateAndJoinService::Existing()) {
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_LEAVE_UNION,
                                      {this, &DestroyWhenLeaveUnion::OnLeave});
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_LEAVE_UNION_FAIL,
                                      {this, &DestroyWhenLeaveUnion::OnLeave});
    }
}

} // namespace zen
