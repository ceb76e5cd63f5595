/*
 * Lists the saved bookmarks, either for managing them or for choosing one to share. The window
 * stays transparent until a delayed refresh has placed it and filled the list. Its rows find the
 * mode through the window above them: browsing offers delete, rename and go to, while the other
 * modes hand the chosen bookmark to the share session. Deletions and renames show up only when the
 * service reports them; each row then updates or removes itself, and the window renews the count.
 */
#include "mail/views/MapMarkView.h"

#include "core/CP.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "mail/model/MapMarkService.h"
#include "mail/model/MapMarkShareSession.h"
#include "mail/model/MapMarkVO.h"
#include "mail/views/MapMarkAlertView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

// The values are indexes into m_Buttons, so their order has to match the order in which the
// template lists the buttons.
enum Buttons { kDelete, kRename, kGoTo, kChoose };
/// A bookmark whose server is unknown leads nowhere.
constexpr int kNowhere = -1;

} // namespace

void MapMarkView::Describe(Type<MapMarkView>& type) {
    type.Field("m_CountText", &MapMarkView::m_CountText)
        .Field("m_List", &MapMarkView::m_List)
        .Field("m_Panel", &MapMarkView::m_Panel);
}

Ref<MapMarkView> MapMarkView::create() { return Instantiate<MapMarkView>(kTemplate); }

// Only stores the values. Refresh reads the position later, and the rows read the mode through
// shareTo, so this has to be called right after create.
Ref<MapMarkView> MapMarkView::initView(int nShareTo, const Vec3& viewpos) {
    m_ShareTo = nShareTo;
    m_ViewPos = viewpos;
    return {this};
}

std::string MapMarkView::CountText() {
    // Twelve bookmarks with room for fifty put "12 / 50" into the text. The bookmark alert shows
    // the same text.
    const auto service = MapMarkService::GetInstance();
    return LM::GetText("com@FavoritesLimit", fmt::format("{} / {}", service->Count(), service->Capacity()));
}

void MapMarkView::OnCreate() {
    BaseCanvas::OnCreate();
    // Invisible until Refresh sets the alpha to 1, so the panel is not seen at its old place or
    // without rows.
    m_Panel->SetAlpha(0);
    MapMarkService::Started()->Listen(MapMarkService::DELETE_MAPMARK_SUCCESS, {this, &MapMarkView::OnDeleted});
}

void MapMarkView::OnStart() {
    BaseCanvas::OnStart();
    Reschedule(REFRESH_VIEW_DELAY, &MapMarkView::Refresh);
}

void MapMarkView::Refresh() {
    // The panel sits where the opener asked, across; it is centred for (0, 0, 0).
    const Ref<Node> panel = m_Panel->GetNode();
    // Only x comes from the opener; y keeps the value it has.
    panel->SetAnchoredPosition({m_ViewPos.x, panel->AnchoredPosition().y});
    m_CountText->SetText(CountText());
    m_List->SetDataProvider(nullptr);
    m_List->SetDataProvider(MapMarkService::GetInstance()->getAllMapMarkVO());
    m_Panel->SetAlpha(1);
}

// The list is not filled again here, as the deleted bookmark's row destroys itself.
void MapMarkView::OnDeleted() { m_CountText->SetText(CountText()); }

void MapMarkRender::Describe(Type<MapMarkRender>& type) {
    type.Field("m_Text", &MapMarkRender::m_Text)
        .Field("m_Buttons", &MapMarkRender::m_Buttons)
        .Handler("OnDeleteBtnClick", &MapMarkRender::OnDeleteBtnClick)
        .Handler("OnRenameBtnClick", &MapMarkRender::OnRenameBtnClick)
        .Handler("OnGoToBtnClick", &MapMarkRender::OnGoToBtnClick)
        .Handler("OnChooseBtnClick", &MapMarkRender::OnChooseBtnClick);
}

void MapMarkRender::OnCreate() {
    ARender::OnCreate();
    const auto service = MapMarkService::Started();
    service->Listen(MapMarkService::DELETE_MAPMARK_SUCCESS, {this, &MapMarkRender::OnDeleted});
    service->Listen(MapMarkService::CHANGE_MAPMARK_SUCCESS, {this, &MapMarkRender::OnChanged});
}

int MapMarkRender::Mode() const {
    // Looked up when needed instead of being stored in the row. A row outside such a window
    // behaves as in browsing.
    const Ref<MapMarkView> list = GetNode()->GetComponentInParent<MapMarkView>();
    return list ? list->shareTo() : MapMarkView::Browse;
}

void MapMarkRender::RefreshView() {
    m_mmvo = m_pData.As<MapMarkVO>();
    m_Text->SetText(m_mmvo ? m_mmvo->title : std::string());
    // Browsing shows buttons 0 to 2 and hides 3; from Chat upwards only button 3 shows.
    const bool browse = Mode() < MapMarkView::Chat;
    for (int i = 0; i < m_Buttons.Count(); ++i) {
        if (m_Buttons[i]) m_Buttons[i]->GetNode()->SetActive(i == kChoose ? !browse : browse);
    }
}

void MapMarkRender::Record(int nButton) const {
    // The recorded names count from 1: kDelete is written as Button_1 and kChoose as Button_4.
    CP::Record(fmt::format("MapMarkView/Panel/mask/list-RenderIndex:{}/MapMarkRender/Panel/Button_{}", renderOrder(),
                           nButton + 1));
}

void MapMarkRender::CloseList() {
    if (const Ref<MapMarkView> list = GetNode()->GetComponentInParent<MapMarkView>()) list->Destroy();
}

void MapMarkRender::OnDeleteBtnClick() {
    Record(kDelete);
    if (!m_mmvo) return;
    const auto service = MapMarkService::GetInstance();
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("bookmark_delete", service->Count());
    // The row stays until OnDeleted hears of the success, so a failed request leaves it in place.
    const uint32_t request = service->reqDelMapMark(m_mmvo->id);
    if (m_Buttons.HasIndex(kDelete) && m_Buttons[kDelete]) ButtonLoading::Show(request, m_Buttons[kDelete]);
}

void MapMarkRender::OnRenameBtnClick() {
    Record(kRename);
    if (m_mmvo) MapMarkAlertView::create()->initView(m_mmvo);
}

void MapMarkRender::OnGoToBtnClick() {
    Record(kGoTo);
    // Without a usable target the list stays open; it closes only after the move has been ordered.
    if (!m_mmvo || !m_mmvo->pos || m_mmvo->pos->k == kNowhere) return;
    New<HandleMoveToPosCommand>()->Excute(m_mmvo->pos);
    CloseList();
}

void MapMarkRender::OnChooseBtnClick() {
    Record(kChoose);
    if (!m_mmvo) return;
    const auto relay = MapMarkShareSession::Started();
    // The mode decides which receiver gets the bookmark. In a mode without a case nothing is
    // handed over, yet the list still closes.
    switch (Mode()) {
    case MapMarkView::Legion: relay->SetSendAPosToLegion(m_mmvo); break;
    case MapMarkView::Mail: relay->SetSendAPosToMail(m_mmvo); break;
    case MapMarkView::Chat: relay->SetSendAPos(m_mmvo); break;
    default: break;
    }
    CloseList();
}

void MapMarkRender::OnClickRender(const Vec3& /*position*/) {
    // While choosing, a tap anywhere on the row counts as the choose button; while browsing it
    // does nothing.
    if (Mode() > MapMarkView::Browse) OnChooseBtnClick();
}

void MapMarkRender::OnDeleted(int nID) {
    // The event reaches the rows of other bookmarks too, so the id has to match before a row
    // removes itself.
    if (m_mmvo && nID == m_mmvo->id) GetNode()->Destroy();
}

void MapMarkRender::OnChanged(const Ptr<BookmarkInfo>& info) {
    if (!info || !m_mmvo || info->intst_id != m_mmvo->id) return;
    // The new title is written into the bookmark object as well as the label, so opening the
    // rename window again starts from it.
    m_mmvo->title = info->title;
    m_Text->SetText(info->title);
}

} // namespace zen
