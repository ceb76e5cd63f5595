/*
 * Reads the galaxy core table and finds the row whose ID equals the instance id in the player's
 * home data.
 */
#include "pve/tables/StoryGalaxyConfProxy.h"

#include "login/LoginService.h"

namespace zen {

Ptr<StoryGalaxyVO> StoryGalaxyConfProxy::current() {
    const auto login = LoginService::Existing();
    // Without a login service this is null too, so one check below covers both.
    const auto& home = login ? login->Home() : nullptr;
    if (!home || !home->instance_monster) return nullptr;
    return FindDataVO(home->instance_monster->instance_id);
}

Ptr<StoryGalaxyVO> StoryGalaxyConfProxy::OnParserNode(const ConfRow& row) {
    const auto story = New<StoryGalaxyVO>();
    story->ID = row.Int("storymap_level");
    story->level = story->ID;
    story->coretype = row.Int("storymap_coretype");
    return story;
}

} // namespace zen
