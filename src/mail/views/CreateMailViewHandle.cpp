/*
 * Excute closes the mail content now open and puts up the panel that PanelFor picks, by sender
 * first and then by the message's nType. PanelFor answers with a template path, which Excute
 * compares to know which panel class to create.
 */
#include "mail/views/CreateMailViewHandle.h"

#include "core/MessageConfProxy.h"
#include "engine/scene/Template.h"
#include "mail/model/MailVO.h"
#include "mail/views/MailContentPanels.h"
#include "mail/views/MailSession.h"

namespace zen {
namespace {

constexpr int kNoticeType = 1;
constexpr int kReportType = 2;
constexpr int kGalaxyNoticeType = 3;

template <class Panel>
void Open(const CreateMailViewData& data) {
    const Ref<Node> node = Instantiate(Panel::kTemplate);
    if (data.parentTransform) node->SetParent(data.parentTransform, Keep::Local);
    node->GetComponent<Panel>()->InitView(data.pMailVO, data.pPreView, data.pCloseView);
}

} // namespace

std::string_view CreateMailViewHandle::PanelFor(const MailVO& pMailVO) {
    // The sender decides before nType is read: a mail with UID_From 7 gets MPanel_Normal even if
    // its nType is 2.
    if (pMailVO.UID_From != 0) return MPanel_Normal::kTemplate;
    switch (pMailVO.MessageVO()->nType) {
    case kNoticeType:
    case kGalaxyNoticeType: return MPanel_System::kTemplate;
    case kReportType: return MPanel_Report::kTemplate;
    default: return {};
    }
}

void CreateMailViewHandle::Excute(const Value& pParam) {
    const Ptr<CreateMailViewData> data = pParam.As<CreateMailViewData>();
    if (!data || !data->pMailVO) return;
    // Comes after the argument checks, so a bad argument leaves the open mail standing.
    MailSession::GetInstance()->DestroyMailContent();
    const std::string_view panel = PanelFor(*data->pMailVO);
    if (panel == MPanel_Normal::kTemplate) return Open<MPanel_Normal>(*data);
    if (panel == MPanel_System::kTemplate) return Open<MPanel_System>(*data);
    if (panel == MPanel_Report::kTemplate) return Open<MPanel_Report>(*data);
}

} // namespace zen
