#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Label;

/// A gift of the gift box. The first row shows its gift at once.
class SystemAwardRender : public ARender {
public:
    static void Describe(Type<SystemAwardRender>& type);

    void OnSelect() override;
    void OnDisSelect() override;

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;
    void OnCreate() override { m_UpdateSelectRender = true; }

private:
    Ref<Node> m_Normal;
    Ref<Node> m_Chosen;
    /// The gift's title and date, on the plain and the chosen look alike.
    List<Ref<Label>> m_Titles;
    List<Ref<Label>> m_Dates;
};

} // namespace zen
