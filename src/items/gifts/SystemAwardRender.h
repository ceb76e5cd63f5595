#pragma once

#include "ui/list/ARender.h"

namespace zen {

/// A gift of the gift box. The first row shows its gift at once.
class SystemAwardRender : public ARender {
public:
    void OnSelect() override;
    void OnDisSelect() override;

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;
    void OnCreate() override { m_UpdateSelectRender = true; }

private:
    void SetText(std::string_view path, std::string_view text);
};

} // namespace zen
