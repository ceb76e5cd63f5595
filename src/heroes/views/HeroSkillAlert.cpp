/*
 * Fills the skill window's places and, in a separate list row, passes on which skill was tapped.
 * InitView only stores the list; OnStart books refreshView, which draws it after a delay. The
 * static s_Open holds the window on show, set by create and cleared by OnDestroy.
 */
#include "heroes/views/HeroSkillAlert.h"

#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "heroes/model/DrawCardService.h"
#include "ui/text/TText.h"

namespace zen {

void HeroSkillAlert::Describe(Type<HeroSkillAlert>& type) {
    type.Field("m_Places", &HeroSkillAlert::m_Places).Field("m_EmptyPlaces", &HeroSkillAlert::m_EmptyPlaces);
}

Ref<HeroSkillAlert> HeroSkillAlert::create() {
    // While a window is held here, a further call returns it instead of stacking a second one.
    if (!s_Open) s_Open = Instantiate<HeroSkillAlert>(kTemplate);
    return s_Open;
}

void HeroSkillAlert::OnStart() {
    BaseCanvas::OnStart();
    Reschedule(SHOW_VIEW_DELAY, &HeroSkillAlert::refreshView);
}

void HeroSkillAlert::OnDestroy() {
    // Only the window held here clears the reference, so another instance going away leaves it
    // alone.
    if (s_Open == this) s_Open = {};
    BaseCanvas::OnDestroy();
}

void HeroSkillAlert::refreshView() {
    // A captain has no more skills than the window has places.
    const int shown = std::min({m_SkillVOList.Count(), m_Places.Count(), m_EmptyPlaces.Count()});
    for (int i = 0; i < shown; ++i) {
        const Ptr<HeroSkillVO>& skill = m_SkillVOList[i];
        const Ref<Node>& place = m_Places[i];
        // A null entry counts as blank, just like id 0; real skills start at id 1.
        const bool has = skill && skill->id >= 1;
        place->SetActive(has);
        m_EmptyPlaces[i]->SetActive(!has);
        if (!has) continue;
        place->Find("icon")->GetComponent<Image>()->SetPicture(TResources::LoadSprite(skill->iconStr(), "png"));
        place->Find("Image/Text_1")->GetComponent<TText>()->SetText(skill->name);
        place->Find("Image/Text_2")->GetComponent<TText>()->SetText(skill->desc);
    }
}

void HeroSkillRender::Describe(Type<HeroSkillRender>& type) {
    type.Field("NoSkillSprite", &HeroSkillRender::NoSkillSprite);
}

void HeroSkillRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<HeroSkillVO> skill = m_pData.As<HeroSkillVO>();
    if (!skill) return;
    const auto image = GetNode()->Find("Image")->GetComponent<Image>();
    if (skill->id > 0) {
        image->SetPicture(TResources::LoadSprite(skill->iconStr(), "png"));
    } else if (skill->id == 0 && NoSkillSprite) {
        image->SetPicture(NoSkillSprite);
    }
    GetNode()->Find("Text")->GetComponent<TText>()->SetText(std::to_string(skill->id));
}

// A tap on a blank place passes on its id 0 too.
void HeroSkillRender::OnClickRender(const Vec3& position) {
    ARender::OnClickRender(position);
    if (const Ptr<HeroSkillVO> skill = m_pData.As<HeroSkillVO>())
        DrawCardSession::GetInstance()->SetclickedSkill(skill->id);
}

} // namespace zen
