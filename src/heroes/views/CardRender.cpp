/*
 * Draws one captain on a card and keeps the drawing in step with the captain's data. RefreshView
 * chooses between the entrance of a candidate and a plain redraw; both end in refresh, which
 * clears the masks, works out the shared texts and hands over to DrawFlat or DrawFlash. The card
 * also listens for deleted captains, gained experience and changed captains, and acts only when
 * its own captain is concerned. The effect component reads the captain from the card above it, so
 * the card's data must be set before the effect is enabled.
 */
#include "heroes/views/CardRender.h"

#include "core/CP.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/MotherPortSession.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/views/DrawCardView.h"
#include "heroes/views/HeroDetailAlert.h"
#include "social/model/SimpleInfoManager.h"
#include "tutorial/model/TutoSession.h"
#include "ui/camera/UICamera.h"
#include "ui/effects/UIDisappear.h"
#include "ui/motion/CameraHelpers.h"
#include "ui/text/TText.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {

namespace {

// Plays the node's own show or hide effect where it has one, and otherwise switches the node on or
// off. An empty node is skipped, so callers can pass m_Panel without checking that it was found.
void Fade(const Ref<Node>& node, bool bShow) {
    if (!node) return;
    if (const auto fade = node->GetComponent<UIDisappear>()) {
        bShow ? fade->Show() : fade->Hide();
    } else {
        node->SetActive(bShow);
    }
}

} // namespace

void CardRender::Describe(Type<CardRender>& type) {
    // m_Panel has no entry because OnCreate looks it up by its path.
    type.Field("OrangeEff", &CardRender::OrangeEff)
        .Field("PurpleEff", &CardRender::PurpleEff)
        .Field("LiuGuangEff", &CardRender::LiuGuangEff)
        .Field("headIcon_1", &CardRender::headIcon_1)
        .Field("headIcon_2", &CardRender::headIcon_2)
        .Field("lvText", &CardRender::lvText)
        .Field("expSlider", &CardRender::expSlider)
        .Field("nameTextAlone", &CardRender::nameTextAlone)
        .Field("stateText", &CardRender::stateText)
        .Field("leaderShipText", &CardRender::leaderShipText)
        .Field("SkillIcon_1", &CardRender::SkillIcon_1)
        .Field("SkillIcon_2", &CardRender::SkillIcon_2)
        .Field("SkillIcon_3", &CardRender::SkillIcon_3)
        .Field("BGImage", &CardRender::BGImage)
        .Field("BoxImage", &CardRender::BoxImage)
        .Field("IsForHeroDetailAlert", &CardRender::IsForHeroDetailAlert)
        .Field("RecruitedMaskObj", &CardRender::RecruitedMaskObj)
        .Field("RecruitedTextBGObj", &CardRender::RecruitedTextBGObj)
        .Field("CaughtTextBGObj", &CardRender::CaughtTextBGObj)
        .Field("RecruitedTextObj", &CardRender::RecruitedTextObj)
        .Field("LeaderIcon", &CardRender::LeaderIcon)
        .Field("LeaderIconPos_1", &CardRender::LeaderIconPos_1)
        .Field("LeaderIconPos_2", &CardRender::LeaderIconPos_2)
        .Field("m_LitCard", &CardRender::m_LitCard)
        .Field("m_FlatBG", &CardRender::m_FlatBG)
        .Field("m_FlatPortraitMask", &CardRender::m_FlatPortraitMask)
        .Field("m_FlatPortrait", &CardRender::m_FlatPortrait)
        .Field("m_FlatBox", &CardRender::m_FlatBox)
        .Field("m_FlatName", &CardRender::m_FlatName)
        .Field("m_FlatShips", &CardRender::m_FlatShips)
        .Field("m_FlatShipsText", &CardRender::m_FlatShipsText)
        .Field("m_FlatState", &CardRender::m_FlatState)
        .Field("m_FlatSkillPanel", &CardRender::m_FlatSkillPanel)
        .Field("m_FlatSkills", &CardRender::m_FlatSkills)
        .Handler("sendHero", &CardRender::sendHero);
}

void CardRender::OnCreate() {
    ARender::OnCreate();
    // The lessons point at a captain's card by this part of it.
    m_Panel = TExtensionMethods::GetTransform(this, "Panel_1_1");
    // The card listens from its creation on, whichever captain it shows, so each handler must
    // compare the event with the captain held at that moment.
    const auto service = DrawCardService::GetInstance();
    service->Listen(DrawCardService::DEL_HERO, {this, &CardRender::OnDelHero});
    service->Listen(DrawCardService::ADD_HERO_EXP, {this, &CardRender::OnAddHeroExp});
    service->Listen(DrawCardService::SINGLE_HERO_CHANGE, {this, &CardRender::OnSingleHeroChange});
}

void CardRender::RefreshView() {
    const Ptr<HeroVO> hero = Hero();
    // The flag is kept because OnDelHero reads it later to leave candidates alone. Empty data
    // counts as no candidate and goes to refresh, which then draws nothing.
    isShowForRecruit = hero && hero->isForRecruit;
    if (isShowForRecruit) {
        ShowRenderForRecruit();
    } else {
        refresh();
    }
}

Ptr<HeroVO> CardRender::Hero() const { return m_pData.As<HeroVO>(); }

int CardRender::getHeroState() const {
    const Ptr<HeroVO> hero = Hero();
    // A card without a captain answers 0 too, the same as an idle captain, so a caller that must
    // tell them apart has to check the data.
    return hero ? hero->heroState() : 0;
}

void CardRender::OnClickRender(const Vec3&) {
    // The card inside the captain's details must not open the details again.
    if (IsForHeroDetailAlert || !Hero()) return;
    HeroDetailAlert::create()->initView(Hero());
}

void CardRender::OnDelHero() {
    const Ptr<HeroVO> hero = Hero();
    if (!hero || isShowForRecruit) return;
    // The event does not say who was deleted, so the card looks for its own captain among those
    // owned, by instance id, and removes itself when there is no match. Candidates return above:
    // they are not owned yet and would otherwise remove themselves whenever some captain is
    // deleted.
    const auto owned = DrawCardService::GetInstance()->getOwnHeroVOList();
    if (!owned.Any([&](const Ptr<HeroVO>& other) { return other->instID == hero->instID; })) GetNode()->Destroy();
}

void CardRender::OnAddHeroExp(const Ptr<CmdRspAddHeroExp>& reply) {
    const Ptr<HeroVO> hero = Hero();
    if (!hero || !reply || !reply->hero_info || reply->hero_info->hero_inst_id != hero->instID) return;
    // The reply carries the captain's record, so a new HeroVO replaces the old one and nothing is
    // added up here. Calling refresh instead of RefreshView keeps a gain in experience from
    // playing the entrance.
    m_pData = New<HeroVO>(reply->hero_info, false);
    refresh();
}

void CardRender::OnSingleHeroChange(int instID) {
    const Ptr<HeroVO> hero = Hero();
    if (!hero || instID != hero->instID) return;
    m_pData = DrawCardService::GetInstance()->getOwnHeroVOByInstID(instID);
    refresh();
}

void CardRender::ShowRenderForRecruit() {
    // Everything is hidden first, so that the drawing functions at the end of refresh, which fade
    // the panel in and turn the lit card on where it is used, start from a hidden card. Without
    // this a card already on screen would just change its pictures.
    m_LitCard->SetActive(false);
    Fade(m_Panel, false);
    refresh();
}

bool CardRender::UsesFlatCard() const { return IsForHeroDetailAlert || !DrawCardView::HasNavySchool(); }

std::string CardRender::LeadershipText(const HeroVO& hero, bool* pPlusForm) {
    const int64_t bonus = hero.fleetLimitWithBuffIncrement();
    // The bonus is spelled out only for the player's own captain who is idle or serving. A limit
    // of 120 with a bonus of 30 gives "120 + 30"; with no bonus, for a candidate or for a captured
    // captain, the limit stands alone.
    const bool plain = bonus < 1 || !hero.itsMine() || (hero.heroState() != 0 && hero.heroState() != 1);
    if (pPlusForm) *pPlusForm = !plain;
    if (plain) return LM::GetFormat(hero.fleetLimit());
    return fmt::format("{} + {}", hero.fleetLimit(), bonus);
}

void CardRender::refresh() {
    const Ptr<HeroVO> hero = Hero();
    if (!hero || !GetNode()) return;
    RecruitedTextObj->SetText(LM::GetText("com@HasRecruited"));
    // A pooled card still has the masks of the captain it showed before. They are cleared here,
    // ahead of DrawState, which turns on those that the new state needs and does not clear them
    // all itself.
    for (const Ref<Node>& mask : {RecruitedMaskObj, RecruitedTextBGObj, CaughtTextBGObj}) {
        if (mask) mask->SetActive(false);
    }
    RecruitedTextObj->GetNode()->SetActive(false);

    const int need = hero->nextLevelNeedExp();
    // A captain at the top level shows a full bar whatever the experience. Below it, 30 of 120
    // gives 0.25, and a next level that needs nothing gives 0 instead of dividing by zero.
    expSlider->SetValue(hero->isMaxLevel() ? 1.0f
                        : need > 0         ? static_cast<float>(hero->currentExp()) / static_cast<float>(need)
                                           : 0.0f);
    lvText->SetText(std::to_string(hero->level));
    bool plusForm = false;
    const std::string leadership = LeadershipText(*hero, &plusForm);
    // Besides returning the label, this switches the masks on, so it must come after the reset
    // above.
    const std::string state = DrawState(*hero);
    const auto session = DrawCardSession::GetInstance();
    // While candidates are shown, a recruit from the batch puts the mask over the cards still
    // waiting as well, for which DrawState sets none.
    if (!session->IsManageHero && DrawCardService::GetInstance()->getThisBatchHasRecruit()) {
        RecruitedMaskObj->SetActive(true);
    }
    if (UsesFlatCard()) {
        m_FlatShipsText->SetText(leadership);
        DrawFlat(*hero, state);
    } else {
        leaderShipText->SetText(leadership);
        // The icon has a second place for the base and bonus form of the text, so it moves on each
        // redraw, in either direction.
        const Ref<Node> place = plusForm ? LeaderIconPos_2 : LeaderIconPos_1;
        if (place) LeaderIcon->SetLocalPosition(place->LocalPosition());
        DrawFlash(*hero, state, plusForm);
    }
}

std::string CardRender::DrawState(const HeroVO& hero) {
    // Shared by the serving and the captured states, in spite of the name of the background it
    // shows. The recruited background goes off because the two backgrounds exclude each other; the
    // text set by refresh is replaced by the given label.
    const auto caughtMask = [&](std::string_view label) {
        for (const Ref<Node>& mask : {RecruitedMaskObj, CaughtTextBGObj}) {
            if (mask) mask->SetActive(true);
        }
        if (RecruitedTextBGObj) RecruitedTextBGObj->SetActive(false);
        if (!RecruitedTextObj) return;
        RecruitedTextObj->GetNode()->SetActive(true);
        RecruitedTextObj->SetText(LM::GetText(label));
        RecruitedTextObj->SetColor(FontColorExtensionMethods::GetColor(FontColor::LIGHTRED));
    };
    // Ownership is tested before the state, so a candidate is labelled as waiting whatever
    // heroState says.
    if (!hero.itsMine()) return LM::GetText("com@WaitingForRecruit");
    switch (hero.heroState()) {
    case 0:
        // State 0 has two meanings. In the management list the captain is simply free, so there is
        // a label and no mask; among candidates an owned captain has just been taken, so the card
        // is masked as recruited.
        if (DrawCardSession::GetInstance()->IsManageHero) return LM::GetText("com@JustForHeroIdle");
        for (const Ref<Node>& mask : {RecruitedMaskObj, RecruitedTextBGObj}) {
            if (mask) mask->SetActive(true);
        }
        CaughtTextBGObj->SetActive(false);
        RecruitedTextObj->GetNode()->SetActive(true);
        return LM::GetText("com@HasRecruited");
    case 1:
        // A fleet that is found masks the card and lends its name to the label. If none is found
        // for the id, the label only says that the captain is working, and the card stays
        // unmasked.
        if (const Ptr<ArmyInfo> fleet = FleetManageService::GetInstance()->getFleetByInstID(hero.ServiceFleetID())) {
            caughtMask("com@working");
            return fleet->show_info ? fleet->show_info->fleet_name : LM::GetText("com@working");
        }
        return LM::GetText("com@working");
    case DrawCardService::kCaptured: caughtMask("com@HeroCaught"); return LM::GetText("com@HeroCaught");
    default: return {};
    }
}

void CardRender::ShowFlatParts(bool bShow) const {
    for (const Ref<Node>& part : {m_FlatBG->GetNode(), m_FlatPortraitMask, m_FlatBox->GetNode(), m_FlatName->GetNode(),
                                  m_FlatShips, m_FlatState->GetNode()})
        part->SetActive(bShow);
}

void CardRender::DrawFlat(const HeroVO& hero, const std::string& state) {
    m_LitCard->SetActive(false);
    ShowFlatParts(true);
    m_FlatBG->SetPicture(TResources::LoadSprite(hero.BGIconStr(), "png"));
    m_FlatPortrait->SetPicture(TResources::LoadSprite(hero.iconPortraitForDrawCardStr(), "png"));
    m_FlatBox->SetPicture(TResources::LoadSprite(hero.BoxIconStr(), "png"));
    m_FlatName->SetText(hero.nameStr());
    // The details leave the panel as it is; elsewhere it must be turned on again, because
    // DrawFlash turns it off.
    if (!IsForHeroDetailAlert) m_FlatSkillPanel->SetActive(true);
    // The loop stops at the shorter of the skill places and the icons in the layout. A place with
    // no skill, or a blank one with id 0, hides its icon, so a pooled card does not keep an
    // earlier captain's skill.
    for (int i = 0; i < std::min(HeroVO::kSkillPlaces, m_FlatSkills.Count()); ++i) {
        const Ptr<HeroSkillVO> skill = hero._skillVOList.GetOr(i);
        const bool has = skill && skill->id >= 1;
        if (has) m_FlatSkills[i]->SetPicture(TResources::LoadSprite(skill->iconStr(), "png"));
        m_FlatSkills[i]->GetNode()->SetActive(has);
    }
    m_FlatState->SetText(state);
    if (hero.itsMine() && hero.heroState() == DrawCardService::kCaptured)
        m_FlatState->SetColor(FontColorExtensionMethods::GetColor(FontColor::LIGHTRED));
    Fade(m_Panel, true);
}

void CardRender::DrawFlash(const HeroVO& hero, const std::string& state, bool) {
    ShowFlatParts(false);
    m_FlatSkillPanel->SetActive(false);
    const int rank = hero.rank();
    // Rarity 4 lights the purple effect, 5 the orange one, and both add the third; 1 to 3 turn all
    // three off. Each is set either way because the card may have shown another rarity before.
    PurpleEff->SetActive(rank == 4);
    OrangeEff->SetActive(rank == 5);
    LiuGuangEff->SetActive(rank == 4 || rank == 5);
    const Ptr<Picture> portrait = TResources::LoadSprite(hero.iconPortraitForDrawCardStr(), "png");
    headIcon_1->SetPicture(portrait);
    headIcon_2->SetPicture(portrait);
    const bool caught = hero.itsMine() && hero.heroState() == DrawCardService::kCaptured;
    stateText->SetColor(FontColorExtensionMethods::GetColor(caught ? FontColor::LIGHTRED : FontColor::GREEN));
    stateText->SetText(state);
    if (caught) {
        const Ref<TText> label = stateText;
        const int captor = hero.heroInfo->prison_uin;
        const int shown = hero.instID;
        // The captor's name has to be loaded, so the label reads as captured until the answer
        // comes and then changes to the name.
        SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(
            captor, {this, [this, label, shown](const Ptr<UserSimpleInfo>& info) {
                         // The card may show another captain by now.
                         const Ptr<HeroVO> now = Hero();
                         // The instance id noted at the time of asking is compared with the
                         // captain on the card now. If the card asked for instance 7 and shows 9
                         // when the answer arrives, the name is dropped.
                         if (label && info && now && now->instID == shown) label->SetText(info->name);
                     }});
    }
    nameTextAlone->SetText(hero.nameStr());
    const Ref<Image> icons[] = {SkillIcon_1, SkillIcon_2, SkillIcon_3};
    for (int i = 0; i < HeroVO::kSkillPlaces; ++i) {
        // A layout may leave out a skill icon; the others are still drawn.
        if (!icons[i]) continue;
        const Ptr<HeroSkillVO> skill = hero._skillVOList.GetOr(i);
        const bool has = skill && skill->id >= 1;
        if (has) icons[i]->SetPicture(TResources::LoadSprite(skill->iconStr(), "png"));
        icons[i]->GetNode()->SetActive(has);
    }
    BGImage->SetPicture(TResources::LoadSprite(hero.BGIconStr(), "png"));
    BoxImage->SetPicture(TResources::LoadSprite(hero.BoxIconStr(), "png"));
    // Turned on last, so a card hidden by ShowRenderForRecruit appears with its pictures and texts
    // already in place.
    m_LitCard->SetActive(true);
    Fade(m_Panel, true);
}

void CardRender::sendHero() {
    const Ptr<HeroVO> hero = Hero();
    if (!hero) return;
    TutoSession::GetInstance()->CustomAnalytics(GetNode()->Root()->Name() + "/" + GetNode()->Name());
    CP::Record("HeroDetailAlert/Panel/Panel/Panel_1_2/SendBtn", "", "");
    // Sending the fleet's own captain again takes the captain off the fleet.
    const auto session = MotherPortSession::GetInstance();
    const Ptr<ArmyInfo>& edited = session->BeingEditFleetArmyInfo();
    // A captain who serves in the fleet being edited is sent as empty. While fleet 3 is edited, a
    // captain of fleet 3 gives empty, and a captain of fleet 5 is sent as the new choice.
    const bool own = edited && edited->show_info && edited->show_info->inst_id == hero->ServiceFleetID();
    session->SetsendHeroVO(own ? Ptr<HeroVO>() : hero);
}

void OrangeHeroEffControl::Describe(Type<OrangeHeroEffControl>& type) {
    type.Handler("ShowOrangeEff", &OrangeHeroEffControl::ShowOrangeEff)
        .Handler("OrangeHeroShake", &OrangeHeroEffControl::OrangeHeroShake);
}

Ptr<HeroVO> OrangeHeroEffControl::ParentHero() const {
    // The search begins at the parent and goes upwards, so the effect may sit at any depth inside
    // the card. An effect outside a card gets no captain, and both callers then do nothing.
    const Ref<Node> parent = GetNode()->Parent();
    const auto card = parent ? parent->GetComponentInParent<CardRender>() : Ref<CardRender>();
    return card ? card->data().As<HeroVO>() : Ptr<HeroVO>();
}

void OrangeHeroEffControl::ShowOrangeEff() {
    const Ptr<HeroVO> hero = ParentHero();
    const auto& orange = DrawCardSession::GetInstance()->RecruitOrangeList;
    // The frame lights only for a candidate whose instance id is in the session's list; being of
    // the top rarity is not enough by itself.
    if (orange.Empty() || !hero || !hero->isForRecruit || !orange.Contains(hero->instID)) return;
    if (const Ref<Node> frame = GetNode()->Find("hero_biankuang")) frame->SetActive(true);
}

void OrangeHeroEffControl::OrangeHeroShake() {
    const Ptr<HeroVO> hero = ParentHero();
    if (!hero || !hero->isForRecruit || hero->rank() != DrawCardService::kTopRarity) return;
    // Enabling the effect again once the batch has a recruit no longer shakes the camera. The
    // camera and its shaker are both optional, and without either the call does nothing.
    if (DrawCardService::GetInstance()->getThisBatchHasRecruit() || !UICamera::HasInstance()) return;
    const Ref<Camera> camera = UICamera::GetInstance()->camera();
    if (!camera) return;
    if (const auto shaker = camera->GetNode()->GetComponent<ShakeCamera>()) shaker->shake();
}

} // namespace zen
