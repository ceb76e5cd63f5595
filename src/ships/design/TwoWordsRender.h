#pragma once

#include "ui/list/ARender.h"

namespace zen {

/// A row of a fleet's ships: the design's name and how many of it fly. Its data is an `ArmyDesc`.
class TwoWordsRender : public ARender {
public:
    static void Describe(Type<TwoWordsRender>&) {}

    void RefreshView() override;
};

} // namespace zen
