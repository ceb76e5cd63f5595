/*
 * Shows one captain in a window with the card, buffs and skills, and offers the actions that fit
 * the captain's state: recruit, upgrade, send to a fleet, dismiss or ransom. initView supplies the
 * captain and OnStart draws it through RefreshView, which ends in SetBtn; service events later
 * replace the captain or close the window. Actions either send a request or leave the captain in a
 * session for another view and close. The skill rows start with hidden icons, which the window
 * reveals by timed calls.
 */
#include "heroes/views/HeroDetailAlert.h"

#include "core/CP.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fleet/views/MotherPortSession.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/views/CardRender.h"
#include "items/quickbuy/HandleQuickBuyCommand.h"
#include "items/quickbuy/QuickBuyData.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "station/model/BuildingService.h"
#include "station/model/PrisonService.h"
#include "station/tables/PrisonProxy.h"
#include "tutorial/help/HelpSystemManager.h"
#include "tutorial/model/TutoSession.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {

namespace {

// Delays counted from a refresh. The icons appear at 0.15, pop at 0.5 when the skill effects are
// played, and the effects go off at 2.0.
constexpr float kSkillIconPop = 0.5f;
constexpr float kSkillEffectsEnd = 2.0f;
constexpr float kSkillIconShow = 0.15f;
/// The tutorial step after which the skill places no longer light up.
constexpr int kSkillTutorialStep = 1;

// Ties the resource a ransom is paid in to the text shown when the player has too little of it.
struct RansomResource {
    ResourceEnum resource;
    const char* shortage;
};

/// By the ransom's money type, 1 to 4.
constexpr RansomResource kRansomResources[] = {{ResourceEnum::Energy, "com@EnergyNotEnoughBuy"},
                                               {ResourceEnum::Mineral, "com@MineralNotEnoughBuy"},
                                               {ResourceEnum::Crystal, "com@CrystalNotEnoughBuy"},
                                               {ResourceEnum::Alloy, "com@AlloyNotEnoughBuy"}};

// Turns the money type, which starts at 1, into a table index: 2 gives index 1, Mineral. Types
// such as 0 or 5 give null, which each caller has to handle.
const RansomResource* RansomResourceOf(int moneyType) {
    return moneyType >= 1 && moneyType <= 4 ? &kRansomResources[moneyType - 1] : nullptr;
}

// The price follows from level and rank and is not stored, so each use reflects the captain as
// held at that moment.
RansomVO RansomOf(const HeroVO& hero) {
    return PrisonProxy::GetInstance()->GetTheRansomByLevelAndRank(hero.level, hero.rank());
}

List<Ptr<AdvancedBuildingVO>> NavySchools() {
    return BuildingService::GetInstance()->GetBuildingListByType(
        ParamConfProxy::GetInstance()->GetParam<int>("navy_school"));
}

// Gives one id for each skill place, with 0 where the captain has no entry, so callers can read
// the places without checking the list's length.
std::array<int, HeroVO::kSkillPlaces> SkillIDs(const HeroVO& hero) {
    std::array<int, HeroVO::kSkillPlaces> ids{};
    for (int i = 0; i < HeroVO::kSkillPlaces; ++i) {
        if (const Ptr<HeroSkillVO> skill = hero._skillVOList.GetOr(i)) ids[i] = skill->id;
    }
    return ids;
}

} // namespace

void HeroDetailAlert::Describe(Type<HeroDetailAlert>& type) {
    type.Field("SVList", &HeroDetailAlert::SVList)
        .Field("DamageBuffText", &HeroDetailAlert::DamageBuffText)
        .Field("DefenceText", &HeroDetailAlert::DefenceText)
        .Field("BtnObj", &HeroDetailAlert::BtnObj)
        .Field("HeroRankStartImg", &HeroDetailAlert::HeroRankStartImg)
        .Field("RedeemIMG", &HeroDetailAlert::RedeemIMG)
        .Field("RedeemText", &HeroDetailAlert::RedeemText)
        .Field("RedeemHeroBtn", &HeroDetailAlert::RedeemHeroBtn)
        .Field("UpGradeBtn", &HeroDetailAlert::UpGradeBtn)
        .Field("SendHeroBtn", &HeroDetailAlert::SendHeroBtn)
        .Field("DeleteHeroBtn", &HeroDetailAlert::DeleteHeroBtn)
        .Field("SkillEffObj_1", &HeroDetailAlert::SkillEffObj_1)
        .Field("SkillEffObj_2", &HeroDetailAlert::SkillEffObj_2)
        .Field("SkillEffObj_3", &HeroDetailAlert::SkillEffObj_3)
        .Field("cardRender", &HeroDetailAlert::cardRender)
        .Handler("OnRecruitBtnClick", &HeroDetailAlert::OnRecruitBtnClick)
        .Handler("addEXP", &HeroDetailAlert::addEXP)
        .Handler("sendHero", &HeroDetailAlert::sendHero)
        .Handler("delBtn", &HeroDetailAlert::delBtn)
        .Handler("RedeemHero", &HeroDetailAlert::RedeemHero)
        .Handler("Close", &HeroDetailAlert::Close);
}

Ref<HeroDetailAlert> HeroDetailAlert::create() { return Instantiate<HeroDetailAlert>(kTemplate); }

// Before OnStart this just stores the captain, as the drawing is left to OnStart; later calls
// redraw at once. For a captain not yet owned, the window also closes when a recruitment succeeds.
void HeroDetailAlert::initView(const Ptr<HeroVO>& pHero, const Ref<Node>&) {
    m_heroVO = pHero;
    if (pHero && !pHero->itsMine())
        DrawCardService::GetInstance()->Listen(DrawCardService::RECRUIT_A_NEW_HERO, {this, &HeroDetailAlert::Close});
    if (m_Drawn) RefreshView();
}

void HeroDetailAlert::OnCreate() {
    BaseCanvas::OnCreate();
    cardRender->IsForHeroDetailAlert = true;
    // Keeps the effects dark until RefreshView knows which places are filled.
    HideSkillEffects();
    // A change of resources affects whether the ransom can be paid, so recolouring the price is
    // enough and nothing else is redrawn.
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE, {this, &HeroDetailAlert::ColourRansom});
    const auto service = DrawCardService::GetInstance();
    service->Listen(DrawCardService::SINGLE_HERO_CHANGE, {this, &HeroDetailAlert::OnSingleHeroChange});
    service->Listen(DrawCardService::ADD_HERO_EXP, {this, &HeroDetailAlert::OnAddHeroExp});
    service->Listen(DrawCardService::DEL_HERO, {this, &HeroDetailAlert::Close});
    if (HelpSystemManager::HasInstance()) HelpSystemManager::GetInstance()->OnJustHideBtn();
}

void HeroDetailAlert::OnStart() {
    BaseCanvas::OnStart();
    m_Drawn = true;
    RefreshView();
}

// The delayed calls work on this window's nodes, so they are cancelled before it goes. The help is
// not shown again when addEXP closed the window, which it marks with isUpExp.
void HeroDetailAlert::OnDestroy() {
    m_SkillIconCall.Cancel();
    m_HideEffectsCall.Cancel();
    m_JustShowCall.Cancel();
    if (!isUpExp) HelpSystemManager::ShowAgain();
    BaseCanvas::OnDestroy();
}

// Draws everything from m_heroVO and does nothing without a captain. Setting the skill list makes
// the rows hide their icons, so JustShowSkillIcon is scheduled afresh each time; cancelling the
// previous call keeps a quick second refresh from revealing them early.
void HeroDetailAlert::RefreshView() {
    if (!m_heroVO) return;
    const HeroVO& hero = *m_heroVO;
    cardRender->SetData(m_heroVO);
    cardRender->refresh();
    HeroRankStartImg->SetPicture(TResources::LoadSprite(hero.AlertRankStartIconStr(), "png"));
    DamageBuffText->SetText(hero.CurrentDamageBuffPercentStrByLv(hero.level));
    DefenceText->SetText(hero.CurrentDefenseBuffPercentStrByLv(hero.level));
    SVList->SetDataProvider(hero._skillVOList);
    ShowSkillEffects();
    m_JustShowCall.Cancel();
    m_JustShowCall = CallLater(kSkillIconShow, &HeroDetailAlert::JustShowSkillIcon);
    SetBtn();
}

// Lights the effect of each filled place and switches all of them off later; once the tutorial
// step is in the list they stay dark. The effects array has three entries, so kSkillPlaces must
// not exceed three.
void HeroDetailAlert::ShowSkillEffects() {
    const auto& steps = LoginService::GetInstance()->BaseInfo()->step_list;
    if (steps.Contains(kSkillTutorialStep)) return HideSkillEffects();
    const Ref<Node> effects[] = {SkillEffObj_1, SkillEffObj_2, SkillEffObj_3};
    const auto ids = SkillIDs(*m_heroVO);
    for (int i = 0; i < HeroVO::kSkillPlaces; ++i) {
        if (effects[i]) effects[i]->SetActive(ids[i] > 0);
    }
    // The first place decides for the whole list: without a skill there, no row pops, and the
    // icons just appear through JustShowSkillIcon.
    if (ids[0] > 0) {
        m_SkillIconCall.Cancel();
        m_SkillIconCall = CallLater(kSkillIconPop, &HeroDetailAlert::ShowSkillIcon);
    }
    m_HideEffectsCall.Cancel();
    m_HideEffectsCall = CallLater(kSkillEffectsEnd, &HeroDetailAlert::HideSkillEffects);
}

void HeroDetailAlert::HideSkillEffects() {
    for (const Ref<Node>& effect : {SkillEffObj_1, SkillEffObj_2, SkillEffObj_3}) {
        if (effect) effect->SetActive(false);
    }
}

// Looks the rows up when the delay ends, not when it is set, so it reaches the rows that exist by
// then.
void HeroDetailAlert::ShowSkillIcon() {
    for (const Ref<HeroDetailAlertRender>& row : SVList->GetNode()->GetComponentsInChildren<HeroDetailAlertRender>())
        row->ShowIcon();
}

void HeroDetailAlert::JustShowSkillIcon() {
    for (const Ref<HeroDetailAlertRender>& row : SVList->GetNode()->GetComponentsInChildren<HeroDetailAlertRender>())
        row->JustShowIcon();
}

// A missing button or a button without a Text child is passed over, so callers need no check of
// their own.
void HeroDetailAlert::SetLabel(const Ref<Button>& button, std::string_view key) {
    if (!button) return;
    if (const Ref<Node> text = button->GetNode()->Find("Text")) text->GetComponent<TText>()->SetLangID(key);
}

// Chooses the controls by state. A captured captain gets the ransom; a free one of the player's
// gets upgrade and dismiss, and the send button while choosing for a fleet; a candidate gets the
// recruit button as long as nobody was taken from the batch. Needs a captain, which RefreshView
// has checked.
void HeroDetailAlert::SetBtn() {
    const HeroVO& hero = *m_heroVO;
    const auto show = [](const auto& control, bool bShow) {
        if (control) control->GetNode()->SetActive(bShow);
    };
    const bool captured = hero.heroState() == DrawCardService::kCaptured;
    const bool mine = hero.itsMine();
    const bool batchTaken = DrawCardService::GetInstance()->getThisBatchHasRecruit();
    show(RedeemHeroBtn, captured);
    show(UpGradeBtn, mine && !captured);
    show(DeleteHeroBtn, mine && !captured);
    show(SendHeroBtn, false);
    BtnObj->SetActive(!mine && !batchTaken);
    if (captured) {
        ShowRansom();
    } else if (mine) {
        SetLabel(UpGradeBtn, hero.isMaxLevel() ? "com@LevelIsMax" : "com@Upgrade");
        UpGradeBtn->SetInteractable(!hero.isMaxLevel());
        // A fleet id below 1 means that the captain serves in no fleet; one in service cannot be
        // dismissed.
        DeleteHeroBtn->SetInteractable(hero.ServiceFleetID() < 1);
        const auto session = MotherPortSession::GetInstance();
        if (session->CRendisSend()) {
            show(SendHeroBtn, true);
            const Ptr<ArmyInfo>& edited = session->BeingEditFleetArmyInfo();
            // The captain already leads the fleet being edited, so the same button offers removal,
            // which sendHero carries out by the same comparison.
            if (edited && edited->show_info && hero.ServiceFleetID() == edited->show_info->inst_id) {
                SetLabel(SendHeroBtn, "com@RemoveHeroFromFleet");
            } else {
                const bool idle = hero.ServiceFleetID() < 1;
                SetLabel(SendHeroBtn, idle ? "com@SendHero" : "com@working");
                SendHeroBtn->SetInteractable(idle);
            }
        }
    }
    // Outside the owned tab, once the batch has had its recruit, the window is for reading only.
    // This has to stay last, since it overrides what was shown above.
    if (!DrawCardSession::GetInstance()->IsManageHero && batchTaken) {
        show(UpGradeBtn, false);
        show(SendHeroBtn, false);
        show(DeleteHeroBtn, false);
        BtnObj->SetActive(false);
    }
}

void HeroDetailAlert::ShowRansom() {
    const RansomVO ransom = RansomOf(*m_heroVO);
    RedeemText->SetText(LM::GetFormat(ransom.Money));
    const RansomResource* resource = RansomResourceOf(ransom.MoneyType);
    const auto icon = ResourceUtil::GetResourceIconStr(resource ? resource->resource : ResourceEnum::Energy);
    RedeemIMG->SetPicture(TResources::LoadSprite(icon, "png"));
    ColourRansom();
}

// Runs from ShowRansom and on each change of resources, whoever is shown, hence the check for a
// captured captain. For a ransom of 500, holding 500 gives white and 499 gives red. An unknown
// money type counts as enough here, while okCallback stops on it.
void HeroDetailAlert::ColourRansom() {
    if (!m_heroVO || m_heroVO->heroState() != DrawCardService::kCaptured || !RedeemText) return;
    const RansomVO ransom = RansomOf(*m_heroVO);
    const RansomResource* resource = RansomResourceOf(ransom.MoneyType);
    const bool enough = !resource || ResourceUtil::GetValue(resource->resource) >= ransom.Money;
    RedeemText->SetFontColor(enough ? FontColor::WHITE : FontColor::RED);
}

// Takes the service's present object for this captain in place of the one held, then redraws.
// Changes to other captains are ignored.
void HeroDetailAlert::OnSingleHeroChange(int instID) {
    if (!m_heroVO || instID != m_heroVO->instID) return;
    m_heroVO = DrawCardService::GetInstance()->getOwnHeroVOByInstID(m_heroVO->instID);
    RefreshView();
}

// Builds the captain from the reply itself and redraws the card alone; buffs, skills and buttons
// are left as RefreshView drew them.
void HeroDetailAlert::OnAddHeroExp(const Ptr<CmdRspAddHeroExp>& reply) {
    if (!m_heroVO || !reply || !reply->hero_info || reply->hero_info->hero_inst_id != m_heroVO->instID) return;
    m_heroVO = New<HeroVO>(reply->hero_info, false);
    cardRender->SetData(m_heroVO);
    cardRender->refresh();
}

// Reports rank, academy level and the three skill ids. The level is that of the first academy in
// the list, and without an academy nothing is reported. Callers make sure that there is a captain.
void HeroDetailAlert::RecordCaptain(std::string_view event) const {
    const auto schools = NavySchools();
    if (schools.Empty()) return;
    const auto ids = SkillIDs(*m_heroVO);
    AnalyticsManager::GetInstance()->CustomEvent(event, m_heroVO->rank(), schools[0]->BuildingBaseInfo->level, ids[0],
                                                 ids[1], ids[2]);
}

// Refuses and closes when the roster is full: with a limit of 20, 20 captains are refused and 19
// pass. Otherwise the request is sent and the button shows it as loading; the window closes later,
// on the event that initView listens for.
void HeroDetailAlert::OnRecruitBtnClick() {
    if (!m_heroVO) return;
    const Ptr<DBHeroInfo> heroes = LoginService::GetInstance()->Home()->hero_info;
    if (heroes->hero_list.Count() >= heroes->hero_max) {
        Alert::Show(nullptr, LM::GetText("com@ReachRecruitLimit"));
        return Destroy();
    }
    CP::Record("HeroDetailAlert/Panel/Panel/Panel_1_2/Button", "", "");
    RecordCaptain("admiral_recruit");
    const uint32_t transaction = DrawCardService::GetInstance()->ReqRecruitHero(m_heroVO->instID);
    if (const auto button = BtnObj->GetComponent<Button>()) ButtonLoading::Show(transaction, button);
}

void HeroDetailAlert::addEXP() {
    // Set before Destroy, because OnDestroy reads it.
    isUpExp = true;
    CP::Record("HeroDetailAlert/Panel/Panel/Panel_1_2/upButton", "", "");
    DrawCardSession::GetInstance()->SetCurrentAddEXPHeroVO(m_heroVO);
    Destroy();
}

void HeroDetailAlert::sendHero() {
    TutoSession::GetInstance()->CustomAnalytics(GetNode()->Name() + "/" + GetNode()->Name());
    CP::Record("HeroDetailAlert/Panel/Panel/Panel_1_2/SendBtn", "", "");
    if (m_heroVO) {
        // Sending the fleet's own captain again takes the captain off the fleet.
        const auto session = MotherPortSession::GetInstance();
        const Ptr<ArmyInfo>& edited = session->BeingEditFleetArmyInfo();
        const bool own = edited && edited->show_info && edited->show_info->inst_id == m_heroVO->ServiceFleetID();
        // The session receives no captain at all when the fleet is to lose its own; otherwise it
        // receives this one.
        session->SetsendHeroVO(own ? Ptr<HeroVO>() : m_heroVO);
    }
    Destroy();
}

void HeroDetailAlert::delBtn() {
    CP::Record("HeroDetailAlert/Panel/Panel/delBtn", "", "");
    if (!m_heroVO) return;
    // Asks for confirmation when the captain is in no fleet, and otherwise explains the refusal.
    if (m_heroVO->ServiceFleetID() < 1) {
        Alert::Show(LM::GetText("com@ConfirmToDel"), {this, &HeroDetailAlert::comfirToDelHero}, {});
    } else {
        Alert::Show(nullptr, LM::GetText("com@BeServingCantFire"));
    }
}

// Sends the request without closing the window, which goes when the DEL_HERO event arrives.
void HeroDetailAlert::comfirToDelHero() {
    if (!m_heroVO) return;
    RecordCaptain("admiral_fire");
    DrawCardService::GetInstance()->ReqDelHero(m_heroVO->instID);
}

// Asks with the price named; whether the player can pay is checked in okCallback, after the
// answer.
void HeroDetailAlert::RedeemHero() {
    CP::Record("HeroDetailAlert/Panel/Panel/Panel_1_2/RedeemPanel", "", "");
    if (!m_heroVO) return;
    const RansomVO ransom = RansomOf(*m_heroVO);
    Alert::Show(LM::GetText("com@ComfirmToRedeemHero", LM::GetFormat(ransom.Money)),
                {this, &HeroDetailAlert::okCallback}, {});
}

// Works the ransom out again, since the captain may have been replaced while the question was
// open. A shortage leads to an offer to buy the lacking resource and ends the attempt, so the
// player has to start the ransom again afterwards. A money type outside 1 to 4 ends it without a
// request.
void HeroDetailAlert::okCallback() {
    if (!m_heroVO) return;
    const RansomVO ransom = RansomOf(*m_heroVO);
    const auto ids = SkillIDs(*m_heroVO);
    const RansomResource* resource = RansomResourceOf(ransom.MoneyType);
    if (!resource) return;
    if (ResourceUtil::GetValue(resource->resource) < ransom.Money) {
        // Copied into locals because the answer comes after this method has returned.
        const Ref<Node> self = GetNode();
        const ResourceEnum lacking = resource->resource;
        Alert::Show(LM::GetText(resource->shortage),
                    {this, [self, lacking] { HandleQuickBuyCommand().Excute(New<QuickBuyData>(lacking, self)); }}, {},
                    self);
        return;
    }
    AnalyticsManager::GetInstance()->CustomEvent("prison_pay_ransom", ransom.Money, m_heroVO->rank(), m_heroVO->level,
                                                 ids[0], ids[1], ids[2], ransom.MoneyType);
    PrisonService::GetInstance()->ReqRedeemHero(m_heroVO->instID);
}

void HeroDetailAlertRender::Describe(Type<HeroDetailAlertRender>& type) {
    type.Field("IconRT", &HeroDetailAlertRender::IconRT)
        .Field("m_Panel", &HeroDetailAlertRender::m_Panel)
        .Field("m_NoSkillText", &HeroDetailAlertRender::m_NoSkillText)
        .Field("m_Icon", &HeroDetailAlertRender::m_Icon)
        .Field("m_NameText", &HeroDetailAlertRender::m_NameText)
        .Field("m_DescText", &HeroDetailAlertRender::m_DescText);
}

// Prepares a row for a skill, with id 0 standing for an empty place that shows the no-skill text.
// The icon starts hidden at a fifth of its size and waits for JustShowIcon or ShowIcon. Data of
// another type leaves the row unchanged.
void HeroDetailAlertRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<HeroSkillVO> skill = m_pData.As<HeroSkillVO>();
    if (!skill) return;
    IconRT->SetActive(false);
    IconRT->SetLocalScale(Vec3(0.2f));
    const bool filled = skill->id != 0;
    m_Panel->SetActive(filled);
    m_NoSkillText->SetActive(!filled);
    if (!filled) return;
    m_Icon->SetPicture(TResources::LoadSprite(skill->iconStr(), "png"));
    m_NameText->SetText(skill->name);
    m_DescText->SetText(skill->desc);
}

void HeroDetailAlertRender::JustShowIcon() {
    IconRT->SetActive(true);
    IconRT->SetLocalScale(Vec3(1));
}

// Grows the icon to 1.2 in 0.1 and settles it at 1.0 in another 0.05. It starts from the scale the
// icon has: 0.2 after OnSetData, or 1 if JustShowIcon came first.
void HeroDetailAlertRender::ShowIcon() {
    IconRT->SetActive(true);
    Tween::Sequence(IconRT).Append(Tween::Scale(IconRT, 1.2f, 0.1f)).Append(Tween::Scale(IconRT, 1.0f, 0.05f));
}

} // namespace zen
