/*
 * Lists the captives held by the player's prison and lets the player look at their skills or
 * release them. PrisonView fills its list from PrisonService shortly after it starts and again on
 * every prison change notice. Each row is a PrisonRender: OnSetData takes the captive's record,
 * asks for the owner's name and builds a HeroVO from the record, and RefreshView then draws from
 * both. The owner's name comes back later through a callback, so it is checked against the captive
 * the row holds by then. Releasing only sends a request; the row does not change the list itself.
 */
#include "station/views/PrisonView.h"

#include "core/CP.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "heroes/model/HeroVO.h"
#include "heroes/views/HeroSkillAlert.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/model/SimpleInfoManager.h"
#include "station/model/BuildingService.h"
#include "station/model/PrisonService.h"
#include "station/tables/BuildingLevelTables.h"
#include "station/tables/PrisonProxy.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/SourceConfig.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {

void PrisonView::Describe(Type<PrisonView>& type) {
    type.Field("numText", &PrisonView::numText)
        .Field("SVList", &PrisonView::SVList)
        .Field("m_EmptyTips", &PrisonView::m_EmptyTips)
        .Field("m_TitleText", &PrisonView::m_TitleText);
}

Ref<PrisonView> PrisonView::create() { return Instantiate<PrisonView>(kTemplate); }

void PrisonView::initView(const Ptr<AdvancedBuildingVO>&, const Ref<Node>& pPreView) { SetPreView(pPreView, true); }

void PrisonView::initView(const Ref<Node>& pPreView) { SetPreView(pPreView, true); }

void PrisonView::OnCreate() {
    BaseCanvas::OnCreate();
    PrisonService::GetInstance()->Listen(PrisonService::RSP_PRISON_CHANGE, {this, &PrisonView::rspPrisonChange});
    HelpSystemManager::Announce(19);
}

void PrisonView::OnStart() {
    BaseCanvas::OnStart();
    m_TitleText->SetLangID("com@Prison");
    // The first fill waits for SHOW_VIEW_DELAY. A prison change notice that comes earlier calls
    // refreshView directly and fills the list without waiting.
    Reschedule(SHOW_VIEW_DELAY, &PrisonView::refreshView);
}

void PrisonView::OnDestroy() {
    HelpSystemManager::Withdraw();
    BaseCanvas::OnDestroy();
}

// The "prison" parameter gives the building type to look for, and the row ID of the first building
// found selects the configuration row whose Count is returned. Further prisons add nothing to the
// figure.
int PrisonView::Capacity() {
    const int prison = ParamConfProxy::GetInstance()->GetParam<int>("prison");
    const auto prisons = BuildingService::GetInstance()->GetBuildingListByType(prison);
    if (prisons.Empty() || !prisons[0]->BuildingVO()) return 0;
    return PrisonBuildingConfProxy::GetInstance()->GetDataVOByID(prisons[0]->BuildingVO()->ID)->Count;
}

void PrisonView::refreshView() {
    const auto captives = PrisonService::GetInstance()->GetCaptives();
    // With three captives and a Count of 5 this reads "3 / 5"; without a prison the right side is
    // 0.
    numText->SetText(fmt::format("{} / {}", captives.Count(), Capacity()));
    SVList->SetDataProvider(captives);
    m_EmptyTips->SetActive(captives.Empty());
}

void PrisonRender::Describe(Type<PrisonRender>& type) {
    type.Field("nameText", &PrisonRender::nameText)
        .Field("PlayerText", &PrisonRender::PlayerText)
        .Field("m_LevelText", &PrisonRender::m_LevelText)
        .Field("m_StateText", &PrisonRender::m_StateText)
        .Field("m_Portrait", &PrisonRender::m_Portrait)
        .Field("m_ExpBar", &PrisonRender::m_ExpBar)
        .Field("m_ShipsText", &PrisonRender::m_ShipsText)
        .Field("m_Skills", &PrisonRender::m_Skills)
        .Field("m_RansomIcon", &PrisonRender::m_RansomIcon)
        .Field("m_RansomText", &PrisonRender::m_RansomText)
        .Handler("heroSkillBtn", &PrisonRender::heroSkillBtn)
        .Handler("releaseBtn", &PrisonRender::releaseBtn);
}

void PrisonRender::OnSetData() {
    ARender::OnSetData();
    m_Captive = m_pData.As<DBPrisonInfo>();
    if (!m_Captive) return;
    // The name arrives only with the callback below, so the text is emptied first; otherwise a row
    // given another captive would go on showing the previous owner.
    PlayerText->SetText("");
    // The callback keeps the record it was asked for, so that OnOwnerName can tell whether the row
    // has moved on to another one.
    SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(
        m_Captive->uin, {this, [this, captive = m_Captive](const Ptr<UserSimpleInfo>& summary) {
                             if (summary) OnOwnerName(captive->uin, captive, summary->name);
                         }});
    // Built whenever m_Captive is set, which is why RefreshView tests only m_Captive before it
    // uses hvo.
    hvo = New<HeroVO>(Share(HeroInfo{.hero_inst_id = m_Captive->hero_inst_id,
                                     .hero_id = m_Captive->hero_id,
                                     .hero_level = m_Captive->hero_level,
                                     .name_id = m_Captive->name_id,
                                     .family_id = m_Captive->family_id,
                                     .pic_id = m_Captive->pic_id,
                                     .status = 2,
                                     .param = 1,
                                     .skill_id = m_Captive->skill_id,
                                     .prison_uin = LoginService::GetInstance()->UID()}),
                      false);
}

void PrisonRender::OnOwnerName(int nUin, const Ptr<DBPrisonInfo>& pAskedFor, const std::string& strName) {
    // Records are compared by pointer, so a late reply is dropped even when the row now holds
    // another captive of the same owner. That captive's own OnSetData has made its own request.
    if (!GetNode() || !m_Captive || m_Captive != pAskedFor || m_Captive->uin != nUin) return;
    PlayerText->SetText(strName);
}

void PrisonRender::RefreshView() {
    if (!m_Captive) return;
    m_LevelText->SetText(LM::GetText("com@Lv", LM::GetFormat(m_Captive->hero_level)));
    m_StateText->SetLangID("com@HeroCaught");
    m_Portrait->SetPicture(TResources::LoadSprite(hvo->iconStr(), "png"));
    const int need = hvo->nextLevelNeedExp();
    // The cast keeps the division from being a whole-number one: 50 of 200 gives 0.25 instead of
    // 0. When no experience is needed for a next level, the bar stays at 0 and nothing is divided
    // by zero.
    m_ExpBar->SetValue(need > 0 ? static_cast<float>(hvo->currentExp()) / need : 0.0f);
    nameText->SetText(hvo->nameStr());
    nameText->SetColor(SourceConfig::getRankColorByRank(hvo->rank()));
    m_ShipsText->SetText(LM::GetFormat(hvo->fleetLimit()));
    // The skill places the captain has filled; an empty place has no picture to show.
    m_Skills->SetDataProvider(
        hvo->_skillVOList.Where([](const Ptr<HeroSkillVO>& skill) { return skill && skill->id > 0; }));
    const int rank = hvo->rank();
    const RansomVO ransom = PrisonProxy::GetInstance()->GetTheRansomByLevelAndRank(m_Captive->hero_level, rank);
    // A money type outside 1 to 4 falls back to 1, so both 0 and 7 show the icon of resource 1.
    // The amount below is not affected.
    const int resource = ransom.MoneyType >= 1 && ransom.MoneyType <= 4 ? ransom.MoneyType : 1;
    const auto icon = ResourceUtil::GetResourceIconStr(ResourceUtil::GetResourceEnum(resource));
    // If the picture cannot be loaded, the icon keeps the one it had.
    if (const auto picture = TResources::LoadSprite(icon, "png")) {
        m_RansomIcon->SetPicture(picture);
    }
    m_RansomText->SetText(LM::GetFormat(ransom.Money));
}

// Names the pressed button for the click record by root node, row and tail. In the row with render
// order 2, the skill button gives a path ending in "-RenderIndex:2/PrisonRender/skillBtn".
std::string PrisonRender::ClickPath(std::string_view tail) const {
    return fmt::format("{}/Panel/contentPanel/Panel/mask/list/.../-RenderIndex:{}{}", GetNode()->Root()->Name(),
                       m_nRenderOrder, tail);
}

void PrisonRender::heroSkillBtn() {
    // Recorded before the captive is tested, so a press on a row without one still counts;
    // releaseBtn tests first.
    CP::Record(ClickPath("/PrisonRender/skillBtn"), "", "");
    if (!m_Captive) return;
    const auto captive = Share(HeroInfo{.hero_inst_id = m_Captive->hero_inst_id,
                                        .hero_id = m_Captive->hero_id,
                                        .hero_level = m_Captive->hero_level,
                                        .name_id = m_Captive->name_id,
                                        .family_id = m_Captive->family_id,
                                        .pic_id = m_Captive->pic_id,
                                        .status = 2,
                                        .param = 1,
                                        .skill_id = m_Captive->skill_id});
    // This local HeroVO hides the member of the same name, and its record leaves out prison_uin,
    // unlike the one made in OnSetData.
    const HeroVO hvo(captive, false);
    if (hvo._skillVOList.Empty()) return;
    HeroSkillAlert::create()->InitView(hvo._skillVOList);
}

void PrisonRender::releaseBtn() {
    if (!m_Captive) return;
    CP::Record(ClickPath("/PrisonRender/Panel_1_2/Button"), "", "");
    const int rank = hvo ? hvo->rank() : 0;
    // Places without a skill stay 0, so a captive whose only skill is 12 in the first place
    // reports 12, 0, 0. The event reads the first three entries, so kSkillPlaces must not fall
    // below three.
    std::array<int, HeroVO::kSkillPlaces> skills{};
    for (int i = 0; hvo && i < HeroVO::kSkillPlaces; ++i) {
        if (const Ptr<HeroSkillVO> skill = hvo->_skillVOList.GetOr(i)) skills[i] = skill->id;
    }
    const RansomVO ransom = PrisonProxy::GetInstance()->GetTheRansomByLevelAndRank(m_Captive->hero_level, rank);
    AnalyticsManager::GetInstance()->CustomEvent("prison_release_admiral", ransom.Money, rank, m_Captive->hero_level,
                                                 skills[0], skills[1], skills[2], ransom.MoneyType);
    // The request names the captive by inst_id, not by the hero_inst_id that goes into HeroInfo.
    PrisonService::GetInstance()->ReqReleaseHero(m_Captive->inst_id);
}

} // namespace zen
