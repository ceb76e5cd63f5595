/*
 * Fills one choice row from its list data and hands a click, with that data and the row's order,
 * to the InstanceStoryView under the root node; without data or that view, a click does nothing.
 */
#include "pve/views/StoryChoiceRender.h"

#include "engine/ui/Label.h"
#include "pve/tables/StoryConfProxy.h"
#include "pve/views/InstanceStoryView.h"

namespace zen {

void StoryChoiceRender::Describe(Type<StoryChoiceRender>& type) {
    type.Field("nameLb", &StoryChoiceRender::nameLb).Handler("OnBtnClick", &StoryChoiceRender::OnBtnClick);
}

void StoryChoiceRender::RefreshView() {
    dataVO = m_pData.As<StoryOptionContentData>();
    nameLb->SetText(dataVO ? dataVO->Option : "");
}

void StoryChoiceRender::OnBtnClick() {
    if (!dataVO) return;
    if (const auto story = GetNode()->Root()->GetComponentInChildren<InstanceStoryView>())
        story->OnOptionBtnClick(dataVO, renderOrder());
}

} // namespace zen
