/*
 * Keeps the effects handed to a small window and gives them to its list when the window starts.
 * InitView only stores them, so it has to run before OnStart, which reads the stored effects once.
 */
#include "rules/views/FuncInfoView.h"

#include "core/DataProviderUtil.h"
#include "rules/tables/FuncDescVO.h"
#include "ui/list/SimpleVList.h"

namespace zen {

Ref<FuncInfoView> FuncInfoView::Create() { return Instantiate<FuncInfoView>(kTemplate); }

void FuncInfoView::OnCreate() {
    BaseCanvas::OnCreate();
    if (const Ref<Node> list = GetNode()->Find("Panel/Panel"))
        m_pSimpleVList = list->GetComponentInChildren<SimpleVList>();
}

void FuncInfoView::InitView(const Ptr<FuncDescVO>& effect) {
    m_pFuncDescVOList.Clear();
    // A null effect leaves the stored list empty, and the window then has no rows to show.
    if (effect) m_pFuncDescVOList.Add(effect);
}

void FuncInfoView::InitView(const List<Ptr<FuncDescVO>>& effects) { m_pFuncDescVOList = effects; }

void FuncInfoView::OnStart() {
    BaseCanvas::OnStart();
    if (m_pSimpleVList) m_pSimpleVList->SetDataProvider(Share(DataProviderUtil::GetDataProvier(m_pFuncDescVOList)));
}

} // namespace zen
