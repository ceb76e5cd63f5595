/*
 * Shows a running drop event and, on request, its details. The main view picks the drop for its
 * type, uses the drop's inst_id to find the table row, fills the reward list from that row and
 * runs a countdown against the server time. The row is the shared state: the info button and the
 * reward cells both pass it on to the detail view. Both views fill themselves a moment after they
 * start, so InitView has to follow create() at once.
 */
#include "events/views/ConfEventView.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/PvPService.h"
#include "events/tables/ConfEventProxy.h"
#include "items/awards/AwardVO.h"
#include "login/LoginService.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/event/ConfEventView";
constexpr std::string_view kDetailTemplate = "ui/event/ConfEventDetailView";
constexpr float kFillDelay = 0.085f;
constexpr int kSecondKind = 7;

} // namespace

void ConfEventView::Describe(Type<ConfEventView>& type) {
    type.Field("m_Time", &ConfEventView::m_Time)
        .Field("m_Title", &ConfEventView::m_Title)
        .Field("m_Desc", &ConfEventView::m_Desc)
        .Field("m_List", &ConfEventView::m_List)
        .Field("BGType6", &ConfEventView::BGType6)
        .Field("BGType7", &ConfEventView::BGType7)
        .Handler("OnInfoClick", &ConfEventView::OnInfoClick)
        .Handler("Close", &ConfEventView::Close);
}

Ref<ConfEventView> ConfEventView::create() { return Instantiate<ConfEventView>(kTemplate); }

void ConfEventView::OnStart() { Reschedule(kFillDelay, &ConfEventView::Refresh); }

void ConfEventView::Refresh() {
    // Each type has its own background; a type other than 6 or 7 shows neither.
    BGType6->SetActive(m_Type == 6);
    BGType7->SetActive(m_Type == kSecondKind);
    m_Time->SetText("");
    // The type is part of the language key: 7 reads "com@ConfEventTitle_7".
    m_Title->SetText(LM::GetText(fmt::format("com@ConfEventTitle_{}", m_Type)));
    m_Desc->SetText(LM::GetText(fmt::format("com@ConfEventDesc_{}", m_Type)));
    const auto events = PvPService::GetInstance();
    // The first kind is the default. Type 7 moves to the second kind only when that has data, and
    // otherwise keeps the first kind's drop.
    m_Drop = events->ConfEventType_1_Data();
    if (m_Type == kSecondKind && events->ConfEventType_2_Data()) m_Drop = events->ConfEventType_2_Data();
    const int id = m_Drop ? static_cast<int32_t>(m_Drop->inst_id) : 0;
    m_Row = ConfEventProxy::GetInstance()->GetDataVOByID(id);
    m_List->SetDataProvider(m_Row->confEventAwardVOList());
    // The old task has to stop first, or two loops would write to m_Time after a second Refresh.
    m_Countdown.Stop();
    m_Countdown = StartTask(Countdown());
}

Task ConfEventView::Countdown() {
    while (true) {
        if (m_Drop) {
            const uint32_t now = LoginService::GetInstance()->ServerTimeUInt32();
            // Both ends are exclusive: with begin 100 and end 200 the time shows from 101 to 199,
            // and at 200 the label is cleared and the task ends.
            if (!(m_Drop->begin_time < now && now < m_Drop->end_time)) {
                m_Time->SetText("");
                co_return;
            }
            // The check above keeps the difference at 1 or more; end 200 and now 140 leave 60
            // seconds.
            m_Time->SetText(TimeUtil::GetTimeString(int64_t{m_Drop->end_time} - now));
        }
        co_await Wait::Seconds(1);
    }
}

void ConfEventView::OnInfoClick() {
    // The row is null until Refresh has run, so a tap before that opens nothing.
    if (m_Row) ConfEventDetailView::create()->InitView(m_Row);
}

void ConfEventRender::Describe(Type<ConfEventRender>& type) {
    type.Field("m_Icon", &ConfEventRender::m_Icon).Field("m_Name", &ConfEventRender::m_Name);
}

void ConfEventRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<ConfEventAwardVO> kind = m_pData.As<ConfEventAwardVO>();
    if (!kind) return;
    TResources::LoadSprite(m_Icon, kind->IconStr(), "png");
    // The short name comes from a language key built from IDType, while the detail cells take
    // their texts from the row itself.
    m_Name->SetText(LM::GetText(fmt::format("com@ConfEventAward_{}", kind->IDType)));
}

void ConfEventRender::OnClickRender(const Vec3&) {
    // The cell looks for its view on the root node alone. If ConfEventView sits anywhere else in
    // the tree, a touch does nothing.
    const auto view = GetNode()->Root()->GetComponent<ConfEventView>();
    // The whole event's row is passed, not this cell's kind, so every cell opens the same details.
    if (view && view->DataConfEventVO()) ConfEventDetailView::create()->InitView(view->DataConfEventVO());
}

void ConfEventDetailView::Describe(Type<ConfEventDetailView>& type) {
    type.Field("m_Kinds", &ConfEventDetailView::m_Kinds)
        .Field("m_Drops", &ConfEventDetailView::m_Drops)
        .Handler("Close", &ConfEventDetailView::Close);
}

Ref<ConfEventDetailView> ConfEventDetailView::create() { return Instantiate<ConfEventDetailView>(kDetailTemplate); }

void ConfEventDetailView::OnStart() { Reschedule(kFillDelay, &ConfEventDetailView::Refresh); }

void ConfEventDetailView::Refresh() {
    if (!confEventVO) return;
    // Both lists come from one row: the kinds with their explanations, and the single items that
    // can drop.
    m_Kinds->SetDataProvider(confEventVO->confEventAwardVOList());
    m_Drops->SetDataProvider(confEventVO->SubAwardInfoList());
}

void ConfEventDetailAwardRender::Describe(Type<ConfEventDetailAwardRender>& type) {
    type.Field("m_Icon", &ConfEventDetailAwardRender::m_Icon)
        .Field("m_Title", &ConfEventDetailAwardRender::m_Title)
        .Field("m_Desc", &ConfEventDetailAwardRender::m_Desc);
}

void ConfEventDetailAwardRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<ConfEventAwardVO> kind = m_pData.As<ConfEventAwardVO>();
    if (!kind) return;
    TResources::LoadSprite(m_Icon, kind->IconStr(), "png");
    m_Title->SetText(kind->TitleStr);
    m_Desc->SetText(kind->DescStr);
}

void ConfEventDetailRender::Describe(Type<ConfEventDetailRender>& type) {
    type.Field("m_Icon", &ConfEventDetailRender::m_Icon).Field("m_Count", &ConfEventDetailRender::m_Count);
}

void ConfEventDetailRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<AwardInfo> item = m_pData.As<AwardInfo>();
    if (!item) return;
    // The wrapper lives only for this call and supplies the icon path and the amount text of the
    // raw item.
    const AwardVO award(item);
    TResources::LoadSprite(m_Icon, award.Icon(), "png");
    m_Count->SetText(award.Text());
}

} // namespace zen
