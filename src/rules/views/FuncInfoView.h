#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class FuncDescVO;
class SimpleVList;

/// A small window that lists effects, one row each.
class FuncInfoView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/func/FuncInfoView";

    static Ref<FuncInfoView> Create();
    void InitView(const Ptr<FuncDescVO>& effect);
    void InitView(const List<Ptr<FuncDescVO>>& effects);

    void OnCreate() override;
    void OnStart() override;

private:
    Ref<SimpleVList> m_pSimpleVList;
    List<Ptr<FuncDescVO>> m_pFuncDescVOList;
};

} // namespace zen
