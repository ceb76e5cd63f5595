/*
 * Draws the list of blocked players and lets each row unblock its player. The view keeps no copy
 * of the ids: on start and on each change event it reads them and the limit from BlackListService
 * again. A row's button only sends the removal, and the rows are rebuilt once the service reports
 * the change.
 */
#include "social/blacklist/BlackListView.h"

#include "core/LM.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "social/model/BlackListService.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/more/BlackListView";

} // namespace

Ref<BlackListView> BlackListView::Create() { return Instantiate<BlackListView>(kTemplate); }

void BlackListView::OnCreate() {
    BaseCanvas::OnCreate();
    if (const Ref<Node> count = GetNode()->Find("Panel/Panel/Panel/Text_Count"))
        m_CountText = count->GetComponent<Label>();
    if (const Ref<Node> list = GetNode()->Find("Panel/Panel/Scroll View/Viewport/Content"))
        m_SimpleVList = list->GetComponent<SimpleVList>();
    m_MaskPanel = GetNode()->Find("Panel/Panel/Panel_Mask");
    BlackListService::Started()->Listen(BlackListService::ON_BLACK_LIST_CHANGE, {this, &BlackListView::Refresh});
}

void BlackListView::OnStart() {
    BaseCanvas::OnStart();
    Refresh();
}

void BlackListView::Refresh() {
    const auto service = BlackListService::Started();
    const List<int> ids = service->BlackList();
    // The mask is on exactly when the list is empty.
    if (m_MaskPanel) m_MaskPanel->SetActive(ids.Empty());
    if (m_CountText) m_CountText->SetText(LM::GetSlashText(ids.Count(), service->BlackListMaxCount()));
    // Rows are fed bare ids, not player records, which is the form OnRemoveBtnClick reads back.
    if (m_SimpleVList) m_SimpleVList->SetDataProvider(ids);
}

void BlackListRender::Describe(Type<BlackListRender>& type) {
    type.Handler("OnRemoveBtnClick", &BlackListRender::OnRemoveBtnClick);
}

void BlackListRender::OnCreate() {
    UserSimpleInfoRender::OnCreate();
    if (const Ref<Node> button = GetNode()->Find("Button")) m_RemoveButton = button->GetComponent<Button>();
}

void BlackListRender::OnRemoveBtnClick() {
    const int id = m_pData.Is<int>() ? m_pData.As<int>() : 0;
    const auto service = BlackListService::Started();
    // The player may already be off the list while the row is still on screen; then there is
    // nothing to send and the row only recycles itself.
    if (!service->IsInBlackList(id)) return Recycle();
    const uint32_t transaction = service->RemoveFromBlackList(id);
    if (m_RemoveButton) ButtonLoading::Show(transaction, m_RemoveButton);
}

} // namespace zen
