/*
 * Fills the preview of an event that is still to come from the client row of its entry. The caller
 * creates the view and hands over the entry with InitView; the delayed RefreshView then sets the
 * texts and gives the award list its data. Each list cell receives one reward and draws itself in
 * OnSetData.
 */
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
    type.Field("m_Title", &ComingEventDetailView::m_Title)
        .Field("m_SubTitle", &ComingEventDetailView::m_SubTitle)
        .Field("m_Desc", &ComingEventDetailView::m_Desc)
        .Field("AwardSVList", &ComingEventDetailView::AwardSVList)
        .Handler("Close", &ComingEventDetailView::Close);
}

Ref<ComingEventDetailView> ComingEventDetailView::create() { return Instantiate<ComingEventDetailView>(kTemplate); }

// The delay gives the caller time to call InitView after create(); a fill made before that would
// find no entry.
void ComingEventDetailView::OnStart() { Reschedule(kFillDelay, &ComingEventDetailView::RefreshView); }

void ComingEventDetailView::RefreshView() {
    // Without an entry or its client row the labels and the list stay as the template has them.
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
    // Data of another type leaves the cell unfilled beyond what the base class does.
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
    // All three labels are set on every call, both on and off, so a cell that is given new data
    // shows no leftovers: either name and count, or the special text alone.
    name->GetNode()->SetActive(!reward->isSecial);
    count->GetNode()->SetActive(!reward->isSecial);
    special->GetNode()->SetActive(reward->isSecial);
}

} // namespace zen
