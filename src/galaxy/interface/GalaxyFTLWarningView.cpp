/*
 * Lists fleets in hyperspace with a running countdown for each. The view only holds the fleets
 * until a delayed refresh hands them to the list; each row then names its fleet, runs its own
 * timer and removes itself when the time is up.
 */
#include "galaxy/interface/GalaxyFTLWarningView.h"

#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "galaxy/scene/GalaxyColor.h"
#include "login/LoginService.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {

void GalaxyFTLWarningView::Describe(Type<GalaxyFTLWarningView>& type) {
    type.Field("SVList", &GalaxyFTLWarningView::SVList);
}

Ref<GalaxyFTLWarningView> GalaxyFTLWarningView::create() { return Instantiate<GalaxyFTLWarningView>(kTemplate); }

void GalaxyFTLWarningView::OnStart() {
    BaseCanvas::OnStart();
    // Cancelling first leaves one refresh pending at most. The fleets must be given through
    // initView before it fires, since an empty list is not passed on.
    CancelCall(&GalaxyFTLWarningView::refreshView);
    CallLater(SHOW_VIEW_DELAY, &GalaxyFTLWarningView::refreshView);
}

void GalaxyFTLWarningView::refreshView() {
    if (!asiList.Empty()) SVList->SetDataProvider(asiList);
}

void GalaxyArmyInHyperRender::Describe(Type<GalaxyArmyInHyperRender>& type) {
    type.Field("nameTxt", &GalaxyArmyInHyperRender::nameTxt)
        .Field("timeTxt", &GalaxyArmyInHyperRender::timeTxt)
        .Field("reachTxt", &GalaxyArmyInHyperRender::reachTxt)
        .Field("bgObj", &GalaxyArmyInHyperRender::bgObj);
}

void GalaxyArmyInHyperRender::OnSetData() {
    ARender::OnSetData();
    m_ArmyShowInfo = m_pData.As<ArmyShowInfo>();
    if (!m_ArmyShowInfo) return Recycle();
    const ArmyShowInfo& army = *m_ArmyShowInfo;
    const auto login = LoginService::GetInstance();
    // A fleet of the player's own union takes the nick from the login data, so it needs no
    // request. Other unions' fleets show the bare name until the reply comes.
    if (army.ani_param == 0 && login->HasUnion() && army.union_id == login->UnionID()) {
        nameTxt->SetText(fmt::format("({}) {}", login->LoginInfo()->union_data->union_nick, army.name));
    } else if (army.ani_param != 0) {
        // Pirate names are text keys of the tables.
        nameTxt->SetText(LMForConf::GetText(LM::GetText(army.name)));
    } else if (army.union_id < 1) {
        // A commander chose this name: it is shown as written, never read as a key.
        nameTxt->SetText(army.name);
    } else {
        nameTxt->SetText(army.name);
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(army.union_id,
                                                              {this, &GalaxyArmyInHyperRender::OnGetUnionSimpleInfo});
    }
    nameTxt->SetColor(GalaxyColor::GetColor(army));
    reachTxt->SetLangID("com@FleetReachTime");
    bgObj->SetActive(renderOrder() % 2 == 0);
    // A row can be given new data, so the old countdown is stopped before another starts;
    // otherwise two would write the same label.
    m_Tick.Stop();
    m_Tick = StartTask(tick());
}

void GalaxyArmyInHyperRender::OnGetUnionSimpleInfo(const Ptr<UnionSimpleInfo>& info) {
    // Drops a reply meant for a fleet of another union that this row showed earlier.
    if (!info || !m_ArmyShowInfo || info->union_id != m_ArmyShowInfo->union_id) return;
    nameTxt->SetText(fmt::format("({}) {}", info->union_nick, m_ArmyShowInfo->name));
}

Task GalaxyArmyInHyperRender::tick() {
    while (true) {
        // Arrival time less server time: begun at 1000 with a total of 60, a fleet has 15 seconds
        // left at 1045, and at 1060 the result is 0 and the row closes. The cast makes the sum
        // 64-bit.
        const int64_t left = int64_t(m_ArmyShowInfo->total_time) + m_ArmyShowInfo->begin_time -
                             LoginService::GetInstance()->ServerTimeInt32();
        if (left < 1) {
            closeRender();
            co_return;
        }
        timeTxt->SetText(TimeUtil::GetTimeString(left));
        co_await Wait::NextFrame();
    }
}

void GalaxyArmyInHyperRender::closeRender() {
    m_Tick.Stop();
    const Ref<Node> parent = GetNode()->Parent();
    // A parent with one child means this is the last row, so the whole view goes. If the root
    // holds no canvas, only the row is destroyed.
    if (parent && parent->ChildCount() == 1) {
        if (const auto view = GetNode()->Root()->GetComponent<BaseCanvas>()) return view->Destroy();
    }
    GetNode()->Destroy();
}

void GalaxyArmyInHyperRender::OnClickRender(const Vec3&) {
    Log::Info("fleet in hyperspace {}", m_ArmyShowInfo ? m_ArmyShowInfo->inst_id : 0);
}

} // namespace zen
