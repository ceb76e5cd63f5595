#pragma once

#include "ui/list/ARender.h"

namespace zen {

/// A row that shows its place in the list, for trying lists out.
class MyRender : public ARender {
public:
    void RefreshView() override;
};

} // namespace zen
