#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Label;

/// A list row that shows one effect: either the whole sentence, or the sentence and its value apart.
class BaseFuncRender : public ARender {
public:
    static void Describe(Type<BaseFuncRender>& type);

    void OnCreate() override;
    void RefreshView() override;

protected:
    void OnSetData() override;

private:
    Ref<Label> m_DescText;
    Ref<Label> m_ValueText;
    bool m_ShowParam = true;
};

} // namespace zen
