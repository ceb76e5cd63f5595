/*
 * Draws the achievements in two tabs, chains in progress and achievements already rewarded, and
 * lets the player claim a reward or open the platform's own achievements screen. AchieveView feeds
 * both lists from AchieveService after a short delay; AchieveRender draws a line from either a
 * single AchieveVO or a group, which it shows by its first member; AchieveAwardRender draws the
 * reward slots inside a line. The view and its lines listen to the same service events and share
 * the work: the view refills lists, while a line updates, advances or removes itself. Lines can
 * also hold daily task records, which are claimed through DailyService.
 */
#include "missions/views/achieve/AchieveView.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "items/awards/AwardVO.h"
#include "login/LoginService.h"
#include "missions/model/AchieveService.h"
#include "missions/model/DailyService.h"
#include "missions/tables/AchieveProxy.h"
#include "missions/tables/AchieveVO.h"
#include "platform/app/AppStatusManager.h"
#include "platform/social/SocialManager.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

// Delay between rebuilding the lists in the service and showing them, used at start and after an
// update.
constexpr float kRefreshDelay = 0.085f;
constexpr int kRewardSlots = 4;
/// Counts above this show in the short form.
constexpr int kPlainCountLimit = 9999;

// Changes only the alpha, and the node stays active, so a hidden group that can be clicked must
// have its input turned off separately, as setShow does for ObjComple.
void SetState(const Ref<FadeGroup>& group, bool shown) { group->SetAlpha(shown ? 1.f : 0.f); }

// A nonzero record type marks a daily task. A row without a record counts as an achievement.
bool IsDailyRecord(const Ptr<AchieveVO>& row) { return row && row->achInfo && row->achInfo->type != 0; }

Ptr<AchieveService> Achievements() { return AchieveService::Existing(); }

} // namespace

void AchieveView::Describe(Type<AchieveView>& type) {
    type.Field("INGSVList", &AchieveView::INGSVList)
        .Field("DoneSVList", &AchieveView::DoneSVList)
        .Field("m_pShowButton", &AchieveView::m_pShowButton)
        .Field("m_pShowBtnText", &AchieveView::m_pShowBtnText)
        .Field("titleText", &AchieveView::titleText)
        .Field("ingPanel", &AchieveView::ingPanel)
        .Field("donePanel", &AchieveView::donePanel)
        .Field("doneEmpty", &AchieveView::doneEmpty)
        .Field("tabButtons", &AchieveView::tabButtons)
        .Handler("OnShowButtonClick", &AchieveView::OnShowButtonClick)
        .Handler("OnTab", &AchieveView::OnTab);
}

Ref<AchieveView> AchieveView::Create() { return Instantiate<AchieveView>(kTemplate); }

void AchieveView::OnCreate() {
    BaseCanvas::OnCreate();
    if (const auto service = Achievements()) {
        service->Listen(AchieveService::RSP_ACHIEVE_AWARD, {this, &AchieveView::OnAchieveAward});
        service->Listen(AchieveService::UPDATE_ACHIEVE_INFO, {this, &AchieveView::OnAchieveUpdate});
    }
}

void AchieveView::OnStart() {
    BaseCanvas::OnStart();
    m_pShowButton->SetActive(true);
    m_pShowBtnText->SetText(LM::GetText("com@ShowGoogleAchievementsUI"));
    titleText->SetText(LM::GetText("com@Achieve"));
    // Rebuilds the service's lists before the delayed refreshView reads them.
    if (const auto service = Achievements()) service->InitAchieveVOList();
    OnTab(0);
    Reschedule(kRefreshDelay, &AchieveView::refreshView);
}

void AchieveView::refreshView() {
    const auto service = Achievements();
    if (!service) return;
    INGSVList->SetDataProvider(service->getINGAchieveGroupVOList());
    DoneSVList->SetDataProvider(service->DoneAchieveVOList);
    ShowEmpty();
    if (const auto button = m_pShowButton->GetComponent<Button>()) {
        const auto games = SocialManager::Existing();
        // The platform's screen can be opened only while connected. This is judged at each
        // refresh, so a later connection shows at the next one.
        button->SetInteractable(games && games->IsConnected());
    }
}

// Only the done list is refilled. The line in progress handles the same event in
// AchieveRender::OnAchieveAward, where it moves to its next level or removes itself.
void AchieveView::OnAchieveAward() {
    if (const auto service = Achievements()) DoneSVList->SetDataProvider(service->DoneAchieveVOList);
    ShowEmpty();
}

void AchieveView::ShowEmpty() { doneEmpty->SetActive(!DoneSVList->hasData()); }

void AchieveView::OnAchieveUpdate(const Ptr<AchieveVO>& row) {
    // Plain progress is drawn by the line itself. The lists are rebuilt only when the achievement
    // has become claimable.
    if (!row || !AchieveProxy::thisAchieveVOCanReceive(row)) return;
    if (const auto service = Achievements()) service->InitAchieveVOList();
    Reschedule(kRefreshDelay, &AchieveView::refreshView);
}

void AchieveView::OnShowButtonClick() {
    const auto games = SocialManager::Existing();
    if (!games) return;
    AppStatusManager::SetIgnoreOnce(true);
    games->ShowAchievementsUI();
}

// The panels treat a nonzero tab as the done tab, while the buttons compare the exact index. Tab 1
// hides ingPanel, shows donePanel and disables button 1, so the open tab cannot be chosen again.
void AchieveView::OnTab(int tab) {
    ingPanel->SetActive(tab == 0);
    donePanel->SetActive(tab != 0);
    for (int i = 0; i < tabButtons.Count(); ++i) tabButtons[i]->SetInteractable(i != tab);
}

void AchieveRender::Describe(Type<AchieveRender>& type) {
    type.Field("Icon", &AchieveRender::Icon)
        .Field("TypeIcon", &AchieveRender::TypeIcon)
        .Field("NameText", &AchieveRender::NameText)
        .Field("DescText", &AchieveRender::DescText)
        .Field("DescTextReceived", &AchieveRender::DescTextReceived)
        .Field("NumText", &AchieveRender::NumText)
        .Field("NumSlider", &AchieveRender::NumSlider)
        .Field("awardSVList", &AchieveRender::awardSVList)
        .Field("ObjING", &AchieveRender::ObjING)
        .Field("ObjReceived", &AchieveRender::ObjReceived)
        .Field("ObjComple", &AchieveRender::ObjComple)
        .Field("ObjINGCover", &AchieveRender::ObjINGCover)
        .Field("ObjRenderBG", &AchieveRender::ObjRenderBG)
        .Field("ObjRenderBGLight", &AchieveRender::ObjRenderBGLight)
        .Handler("OnReceiveRewardBtnClick", &AchieveRender::OnReceiveRewardBtnClick);
}

// The events reach every line, so each handler below first checks whether the ID, type or instance
// is that of its own data.
void AchieveRender::OnCreate() {
    if (const auto service = Achievements()) {
        service->Listen(AchieveService::RSP_ACHIEVE_AWARD, {this, &AchieveRender::OnAchieveAward});
        service->Listen(AchieveService::UPDATE_ACHIEVE_INFO, {this, &AchieveRender::OnAchieveUpdate});
    }
    if (const auto daily = DailyService::Existing())
        daily->Listen(DailyService::RSP_GET_DAILY_TASK_AWARD, {this, &AchieveRender::OnDailyTaskAward});
}

void AchieveRender::OnSetData() {
    ARender::OnSetData();
    // A single row is tried first; a group is drawn by its head instead.
    if (const Ptr<AchieveVO> row = m_pData.As<AchieveVO>()) return DrawRow(row);
    if (m_pData.As<AchieveGroupVO>()) DrawGroup();
}

// Runs for new data and again whenever the chain moves on or is updated, so the head is matched
// with its server record before each drawing.
void AchieveRender::DrawGroup() {
    const Ptr<AchieveGroupVO> group = m_pData.As<AchieveGroupVO>();
    if (!group || group->menberList.Empty()) return;
    const Ptr<AchieveVO>& head = group->menberList.First();
    const auto login = LoginService::GetInstance();
    if (login->LoginInfo() && login->Home()->db_achieve_info) {
        for (const Ptr<AchieveInfo>& record : login->Home()->db_achieve_info->achieve_list) {
            if (record->id == head->ID) {
                // Written to the shared head object, not to a copy, since OnReceiveRewardBtnClick
                // later claims with this record. If no record matches, the head keeps what it had.
                head->achInfo = record;
                break;
            }
        }
    }
    DrawRow(head);
}

void AchieveRender::DrawRow(const Ptr<AchieveVO>& row) {
    TResources::LoadSprite(Icon, row->IconStr(), "png");
    TResources::LoadSprite(TypeIcon, row->TypeIconStr(), "png");
    NameText->SetText(row->title);
    DescText->SetText(row->content);
    // Both labels get the same text because setShow displays one or the other, depending on
    // whether the reward was taken.
    DescTextReceived->SetText(row->content);
    // A record with id 0 counts as none, which gives a count of 0 and an empty bar.
    const bool hasRecord = row->achInfo && row->achInfo->id != 0;
    const int num = hasRecord ? row->achInfo->num : 0;
    NumText->SetText(FormatGrouped(num) + " / " + FormatGrouped(row->param0));
    // The test of param0 avoids a division by zero. A count of 30 towards 120 fills the bar to
    // 0.25.
    NumSlider->SetFraction(hasRecord && row->param0 > 0 ? float(double(num) / row->param0) : 0.f);
    List<Ptr<AwardVO>> slots;
    // Every line hands over exactly kRewardSlots entries, so the slots keep their places. With two
    // awards, slots 0 and 1 are replaced and 2 and 3 stay placeholders; of six awards the first
    // four are shown.
    for (int i = 0; i < kRewardSlots; ++i) slots.Add(New<AwardVO>(Share(AwardInfo{.type = AwardType::AWARD_RES})));
    const List<Ptr<AwardVO>> awards = row->awardVOList();
    for (int i = 0; i < std::min(kRewardSlots, awards.Count()); ++i) slots[i] = awards[i];
    awardSVList->SetDataProvider(slots);
    setShow(row);
}

// Puts the line in exactly one of three states: received, claimable or in progress. Received is
// tested first, so a reward already taken is never offered again.
void AchieveRender::setShow(const Ptr<AchieveVO>& row) {
    const bool received = row->isReceived();
    const bool claimable = !received && AchieveProxy::thisAchieveVOCanReceive(row);
    SetState(ObjING, !received && !claimable);
    SetState(ObjComple, claimable);
    SetState(ObjReceived, received);
    // ObjComple is only faded out when not claimable, so the button and the pointer blocking must
    // follow the state, or the invisible group could still catch clicks.
    if (const auto button = ObjComple->GetComponent<Button>()) button->SetInteractable(claimable);
    ObjComple->SetBlocksPointer(claimable);
    ObjINGCover->SetActive(!received && !claimable);
    ObjRenderBG->SetActive(!claimable);
    ObjRenderBGLight->SetActive(claimable);
    // Progress means nothing once the reward is taken, so the count, the bar and the usual
    // description give way to DescTextReceived.
    for (const Ref<Label>& label : {DescText, NumText}) label->GetNode()->SetActive(!received);
    NumSlider->GetNode()->SetActive(!received);
    DescTextReceived->GetNode()->SetActive(received);
}

// A chain's data is not an AchieveVO, so tapping a chain makes no sound and logs nothing.
void AchieveRender::OnClickRender(const Vec3& /*position*/) {
    const Ptr<AchieveVO> row = m_pData.As<AchieveVO>();
    if (!row) return;
    SoundManager::PlaySound(&SoundManager::m_popup_positive_click);
    Log::Info("AchieveRender - {}", row->ID);
}

// A single row needs a record with a nonzero id, and the record's type decides which service gets
// the claim. A chain claims for its head, using the record that DrawGroup attached. The line does
// not change here; that waits for the award events.
void AchieveRender::OnReceiveRewardBtnClick() {
    if (const Ptr<AchieveVO> row = m_pData.As<AchieveVO>()) {
        if (!row->achInfo || row->achInfo->id == 0) return;
        if (row->achInfo->type != 0) {
            if (const auto daily = DailyService::Existing()) daily->ReqDailtTaskAward(row->achInfo);
        } else if (const auto service = Achievements()) {
            service->ReqAchieveAward(row->achInfo);
        }
        return;
    }
    const Ptr<AchieveGroupVO> group = m_pData.As<AchieveGroupVO>();
    if (!group || group->menberList.Empty() || !group->menberList.First()->achInfo) return;
    if (const auto service = Achievements()) service->ReqAchieveAward(group->menberList.First()->achInfo);
    // Reached only by a chain's claim, since single rows return above.
    Preferences::SetInt("AchieveShowFlag", 1);
}

void AchieveRender::OnAchieveAward(int id) {
    if (const Ptr<AchieveVO> row = m_pData.As<AchieveVO>()) {
        // Daily tasks have their own event and are matched by inst_id in OnDailyTaskAward, so an
        // achievement's id must not remove them.
        if (IsDailyRecord(row)) return;
        if (row->ID == id) GetNode()->Destroy();
        return;
    }
    const Ptr<AchieveGroupVO> group = m_pData.As<AchieveGroupVO>();
    if (!group || group->menberList.Empty()) return;
    const Ptr<AchieveVO> head = group->menberList.First();
    if (IsDailyRecord(head) || head->ID != id) return;
    if (group->menberList.Count() == 1) {
        GetNode()->Destroy();
        return;
    }
    // The next level becomes the head. For a chain of 11, 12 and 13, an award for 11 leaves 12 and
    // 13 and draws 12; once 13 is alone, its award destroys the line above.
    group->menberList.RemoveAt(0);
    DrawGroup();
}

void AchieveRender::OnAchieveUpdate(const Ptr<AchieveVO>& updated) {
    if (!updated) return;
    if (const Ptr<AchieveVO> row = m_pData.As<AchieveVO>()) {
        if (updated->ID != row->ID) return;
        NumText->SetText(std::to_string(updated->achInfo->num) + " / " + std::to_string(updated->param0));
        // Without a positive goal there is no fraction to work out, and the bar keeps its last
        // position.
        if (updated->param0 > 0) NumSlider->SetFraction(float(double(updated->achInfo->num) / updated->param0));
        setShow(row);
        return;
    }
    // A chain of one level redraws too, rather than vanish while the service still lists it.
    const Ptr<AchieveGroupVO> group = m_pData.As<AchieveGroupVO>();
    // Compares the chain's type, not an ID, so an update to any of its levels redraws the head.
    if (group && group->TypeID() == updated->TypeID) DrawGroup();
}

void AchieveRender::OnDailyTaskAward(int nInstID) {
    const Ptr<AchieveVO> row = m_pData.As<AchieveVO>();
    // The line stays after a daily award and only changes its state, unlike an achievement, which
    // is removed.
    if (row && row->achInfo && row->achInfo->inst_id == nInstID) setShow(row);
}

void AchieveAwardRender::Describe(Type<AchieveAwardRender>& type) {
    type.Field("noAwardSprite", &AchieveAwardRender::noAwardSprite)
        .Field("TypeIcon", &AchieveAwardRender::TypeIcon)
        .Field("NumText", &AchieveAwardRender::NumText)
        .Field("background", &AchieveAwardRender::background);
}

void AchieveAwardRender::RefreshView() {
    const Ptr<AwardVO> award = m_pData.As<AwardVO>();
    if (!award) return;
    // An id of 0 is the placeholder from DrawRow. It gets the empty picture, no number and no
    // background.
    if (award->AwardInfo->id == 0) {
        TypeIcon->SetPicture(noAwardSprite);
        NumText->SetText("");
        background->SetActive(false);
        return;
    }
    TypeIcon->SetPicture(TResources::LoadSprite(award->Icon(), "png"));
    const int count = award->AwardInfo->param;
    // 9999 is still written out in full; 10000 is the first count to use the short form.
    NumText->SetText(count <= kPlainCountLimit ? std::to_string(count)
                                               : ResourceUtil::GetShortFormated(int64_t(count)));
    // Switched on again explicitly, because the same slot may have been drawn empty before.
    background->SetActive(true);
}

} // namespace zen
