/*
 * Fills one row of the plunder list: the four amounts are set at once from the row's data, while
 * the name arrives later through a look-up by player id.
 */
#include "mail/views/MailDescRobRender.h"

#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "engine/ui/Label.h"
#include "social/model/SimpleInfoManager.h"

namespace zen {

void MailDescRobRender::Describe(Type<MailDescRobRender>& type) {
    type.Field("m_NameText", &MailDescRobRender::m_NameText).Field("m_ValueTexts", &MailDescRobRender::m_ValueTexts);
}

std::string MailDescRobRender::Amount(int64_t nValue) {
    // The limit itself is still written in full: 1000000 goes to GetFormat, 1000001 to
    // GetShortFormated.
    return nValue > kLongestWhole ? ResourceUtil::GetShortFormated(nValue) : LM::GetFormat(nValue);
}

void MailDescRobRender::RefreshView() {
    const auto rob = m_pData.As<MailRobInfo>();
    if (!rob) return;
    // Blanked so that no earlier name stays on the row while the look-up runs.
    m_NameText->SetText("");
    SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(rob->id, {this, &MailDescRobRender::getsimpleinfo});
    const int values[] = {rob->energy, rob->mineral, rob->crystal, rob->alloy};
    // Labels pair with values by position, and a shorter label list shows fewer of them.
    for (int i = 0; i < 4 && m_ValueTexts.HasIndex(i); ++i) {
        if (m_ValueTexts[i]) m_ValueTexts[i]->SetText(Amount(values[i]));
    }
}

void MailDescRobRender::getsimpleinfo(const Ptr<UserSimpleInfo>& pInfo) {
    if (pInfo) m_NameText->SetText(pInfo->name);
}

} // namespace zen
