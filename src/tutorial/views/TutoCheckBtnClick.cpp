#include "tutorial/views/TutoCheckBtnClick.h"

#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "net/SocketWrapper.h"
#include "platform/analytics/AnalyticsManager.h"
#include "protocol/Envelope.h"

namespace zen {

void TutoCheckBtnClick::Describe(Type<TutoCheckBtnClick>& type) {
    type.Handler("FinishTutoByTutoID", &TutoCheckBtnClick::OnFinishClick);
}

bool TutoCheckBtnClick::RecordTuto(int tid) {
    const auto login = LoginService::GetInstance();
    // Views that record their lesson as they close may close after the logout, when there is no player to record for.
    if (!login->IsLogined()) return false;
    List<int>& steps = login->BaseInfo()->step_list;
    if (steps.Contains(tid)) return false;
    steps.Add(tid);
    SocketWrapper::GetInstance()->SendData(MakeEnvelope(CmdReqGuideSet{.guide_id = tid}));
    if (const auto analytics = AnalyticsManager::Existing()) analytics->OnTutoEnd(tid);
    return true;
}

void TutoCheckBtnClick::OnFinishClick(int tid) { FinishTutoByTutoID(tid); }

void TutoCheckBtnClick::FinishTutoByTutoID(int tid) {
    RecordTuto(tid);
    if (const Ref<Node> script = Scene::Find(fmt::format("{}{}", tutoStr, tid))) script->Destroy();
}

} // namespace zen
