/*
 * Keeps one pop-up of received rewards and feeds later ones into it. Create extends the open view
 * or builds a new one, whose fields OnStart then displays. OnCreate claims g_Instance and
 * OnDestroy gives it up, with m_IsInDestroy marking a view that is on its way out.
 */
#include "items/awards/ShowAwardListView.h"

#include "engine/render/Particles.h"
#include "engine/ui/Label.h"
#include "mail/model/BattleRewardService.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

constexpr float kBoxDelay = 0.5f;
constexpr float kBoxRunsFor = 4.5f;

bool IsAllianceOnly(AwardType type) {
    return type == AwardType::AWARD_UNION_RES || type == AwardType::AWARD_UNION_SHIP ||
           type == AwardType::AWARD_UNION_ITEM;
}

} // namespace

void ShowAwardListView::Describe(Type<ShowAwardListView>& type) {
    type.Field("m_SimpleVList", &ShowAwardListView::m_SimpleVList)
        .Field("m_TitleText", &ShowAwardListView::m_TitleText)
        .Field("m_Effect_Box", &ShowAwardListView::m_Effect_Box);
}

Ref<ShowAwardListView> ShowAwardListView::Create(std::string strTitle, const List<Ptr<AwardInfo>>& pAwardInfoList,
                                                 const Callback<Value>& hCallBackAction, const Value& pParam) {
    // A closing view still holds the slot, so the flag is checked too; otherwise rewards would be
    // added to a list that is about to go.
    if (g_Instance && !g_Instance->m_IsInDestroy) {
        g_Instance->addAward(pAwardInfoList);
        return g_Instance;
    }
    const auto view = Instantiate<ShowAwardListView>(kTemplate);
    // These are set only after Instantiate has returned, which is why OnStart reads them and
    // OnCreate does not.
    view->m_Title = std::move(strTitle);
    view->m_AwardInfoList = pAwardInfoList;
    view->m_CallBackAction = hCallBackAction;
    view->m_Param = pParam;
    return view;
}

List<Ptr<AwardInfo>> ShowAwardListView::Shown(const List<Ptr<AwardInfo>>& awards) {
    return awards.Where([](const Ptr<AwardInfo>& award) { return award && !IsAllianceOnly(award->type); });
}

void ShowAwardListView::addAward(const List<Ptr<AwardInfo>>& pAwardInfoList) { StartTask(Append(pAwardInfoList)); }

// Takes the list by value, because the task resumes after the caller has returned and a reference
// could dangle by then.
Task ShowAwardListView::Append(List<Ptr<AwardInfo>> awards) {
    co_await Wait::EndOfFrame();
    for (const Ptr<AwardInfo>& award : Shown(awards)) m_SimpleVList->addData(award, true);
}

void ShowAwardListView::OnCreate() {
    BaseCanvas::OnCreate();
    g_Instance = this;
}

void ShowAwardListView::OnStart() {
    BaseCanvas::OnStart();
    m_TitleText->SetText(m_Title);
    m_SimpleVList->SetDataProvider(Shown(m_AwardInfoList));
    StartTask(PlayBox());
}

// The particles are paused 5 seconds after the start: 0.5 before the box appears and 4.5 while it
// plays.
Task ShowAwardListView::PlayBox() {
    co_await Wait::Seconds(kBoxDelay);
    m_Effect_Box->SetActive(true);
    co_await Wait::Seconds(kBoxRunsFor);
    for (const Ref<Particles>& sparks : m_Effect_Box->GetComponentsInChildren<Particles>()) sparks->Pause();
}

void ShowAwardListView::OnDestroy() {
    // Must be set before the callback runs, so that a Create from inside it builds a new view.
    m_IsInDestroy = true;
    const Callback<Value> callBack = std::exchange(m_CallBackAction, nullptr);
    if (callBack) callBack(m_Param);
    if (const auto rewards = BattleRewardService::Existing()) {
        rewards->DispatchEvent(BattleRewardService::SHOW_EXPLORE_REWARD);
    }
    // A view opened from the callback has taken the slot already; only this view's own entry is cleared.
    if (g_Instance == this) g_Instance = nullptr;
    BaseCanvas::OnDestroy();
}

} // namespace zen
