#include "events/views/ComingEventDetailView.h"

#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/ComingEventAwardVO.h"
#include "events/model/EventXMLVO.h"
#include "events/tables/EventWithXMLProxy.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/event/ComingEventDetailView";
constexpr float kFillDelay = 0.15f;

} // namespace

void ComingEventDetailView::Describe(Type<ComingEventDetailView>& type) {
    type.Handler("Close", &ComingEventDetailView::Close);
}

Ref<ComingEventDetailView> ComingEventDetailView::create() { return Instantiate<ComingEventDetailView>(kTemplate); }

void ComingEventDetailView::OnCreate() {
    m_Title = TExtensionMethods::GetTUI<Label>(this, "Panel/TitlePanel/Text_1");
    m_SubTitle = TExtensionMethods::GetTUI<Label>(this, "Panel/TitlePanel/Text_2");
    m_Desc = TExtensionMethods::GetTUI<Label>(this, "Panel/LeftPanel/Scroll View/Viewport/Content/Text");
    AwardSVList = TExtensionMethods::GetTUI<SimpleVList>(this, "Panel/LeftPanel/Scroll View/Viewport/Content/list");
}

void ComingEventDetailView::OnStart() { Reschedule(kFillDelay, &ComingEventDetailView::RefreshView); }

void ComingEventDetailView::RefreshView() {
    if (!eventXMLVO || !eventXMLVO->ClientVO) return;
    const Ptr<EventClientVO>& row = eventXMLVO->ClientVO;
    m_Title->SetText(row->Title);
    m_SubTitle->SetText(row->TitleSub);
    m_Desc->SetText(row->Desc);
    AwardSVList->SetDataProvider(row->CEAVOList());
}

void ComingEventDetailView::Close() { GetNode()->Destroy(); }

void ComingEventDetailRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<ComingEventAwardVO> reward = m_pData.As<ComingEventAwardVO>();
    if (!reward) return;
    TResources::LoadSprite(TExtensionMethods::GetTImage(this, "IconBg/Image"), reward->IconStr(), "png");
    TExtensionMethods::GetTImage(this, "IconBg")->SetColor(reward->RankColor());
    const auto name = TExtensionMethods::GetTUI<Label>(this, "Text_1");
    const auto count = TExtensionMethods::GetTUI<Label>(this, "Text_2");
    const auto special = TExtensionMethods::GetTUI<Label>(this, "Text");
    name->SetText(reward->NameStr());
    count->SetText(reward->NumStr());
    special->SetText(reward->NameStr());
    name->GetNode()->SetActive(!reward->isSecial);
    count->GetNode()->SetActive(!reward->isSecial);
    special->GetNode()->SetActive(reward->isSecial);
}

} // namespace zen
