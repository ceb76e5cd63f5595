#include "pve/views/StoryChoiceRender.h"

#include "engine/ui/Label.h"
#include "pve/tables/StoryConfProxy.h"
#include "pve/views/InstanceStoryView.h"
#include "ui/view/PartHelpers.h"

namespace zen {

void StoryChoiceRender::Describe(Type<StoryChoiceRender>& type) {
    type.Handler("OnBtnClick", &StoryChoiceRender::OnBtnClick);
}

void StoryChoiceRender::OnCreate() {
    ARender::OnCreate();
    nameLb = view_parts::Part<Label>(GetNode(), "content/namelb");
}

void StoryChoiceRender::RefreshView() {
    dataVO = m_pData.As<StoryOptionContentData>();
    if (nameLb) nameLb->SetText(dataVO ? dataVO->Option : "");
}

void StoryChoiceRender::OnBtnClick() {
    if (!dataVO) return;
    if (const auto story = GetNode()->Root()->GetComponentInChildren<InstanceStoryView>())
        story->OnOptionBtnClick(dataVO, renderOrder());
}

} // namespace zen
