/*
 * Fills a list row's labels from a FuncDescVO. A row without either label, or given other data,
 * logs an error and destroys its node. Which labels are bound decides how the effect is split
 * between them.
 */
#include "rules/views/BaseFuncRender.h"

#include "base/Log.h"
#include "engine/ui/Label.h"
#include "rules/tables/FuncDescVO.h"

namespace zen {

void BaseFuncRender::Describe(Type<BaseFuncRender>& type) {
    type.Field("m_DescText", &BaseFuncRender::m_DescText)
        .Field("m_ValueText", &BaseFuncRender::m_ValueText)
        .Field("m_ShowParam", &BaseFuncRender::m_ShowParam);
}

void BaseFuncRender::OnCreate() {
    ARender::OnCreate();
    if (m_DescText || m_ValueText) return;
    Log::Error("BaseFuncRender - 控件缺失!");
    GetNode()->Destroy();
}

void BaseFuncRender::OnSetData() {
    if (!m_pData.As<FuncDescVO>()) {
        Log::Error("BaseFuncRender - 参数错误!");
        return GetNode()->Destroy();
    }
    ARender::OnSetData();
}

void BaseFuncRender::RefreshView() {
    const Ptr<FuncDescVO> effect = m_pData.As<FuncDescVO>();
    if (!effect) return;
    if (!m_ValueText) {
        if (m_DescText) m_DescText->SetText(effect->GetDesc(m_ShowParam, true));
        return;
    }
    // With a value label present the value is left out of the sentence, or it would appear twice.
    if (m_DescText) m_DescText->SetText(effect->GetDesc(m_ShowParam, false));
    m_ValueText->SetText(effect->GetValue());
}

} // namespace zen
