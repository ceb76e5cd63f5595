#pragma once

#include "ui/list/ARender.h"

namespace zen {

/// A translation language in the alliance creation form; row 0 stands for any language.
class CreateULangRender : public ARender {
public:
    void RefreshView() override;
    void OnSelect() override;
    void OnDisSelect() override;

protected:
    void OnClickRender(const Vec3& position) override;
};

} // namespace zen
