#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// The core of a story instance's galaxy, by the instance: what its centre star does when touched.
struct StoryGalaxyVO : TDataVO {
    int level = 0;
    /// 0 the centre cannot be touched, 9 it opens the star menu; anything else opens its resource menu.
    int coretype = 0;
};

class StoryGalaxyConfProxy : public TConfProxy<StoryGalaxyConfProxy, StoryGalaxyVO> {
public:
    StoryGalaxyConfProxy() : TConfProxy({"storymap_c", "StoryMap_Tab", "StoryMap", ConfBundle::kCommon}) {}

    /// The row of the player's current story instance; none when there is none.
    Ptr<StoryGalaxyVO> current();

private:
    Ptr<StoryGalaxyVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
