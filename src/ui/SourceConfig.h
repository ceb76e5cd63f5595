/*
 * Gathers compile-time colours, icon counts and path prefixes so that views use one set of values
 * instead of their own literals. The class holds no state: its members are static, and the lookup
 * functions turn a rank, a size, a kind or an amount into a colour. A view can read a constant
 * directly when it knows which one it needs, and go through a lookup when it only has a number.
 * Since the values sit in a header, changing one means rebuilding the code that includes it.
 */
#pragma once

#include "engine/math/Color.h"

#include <string>

namespace zen {

/// Colours and asset folders that the views of many features share.
class SourceConfig {
public:
    /// Map objects, by how their owner stands to the player.
    static constexpr Color GalaxySelfColor = Color::FromBytes(160, 197, 0);
    static constexpr Color GalaxyFriendlyColor = Color::FromBytes(30, 115, 231);
    static constexpr Color GalaxyEnemyColor = Color::FromBytes(182, 0, 19);
    // WithAlpha leaves red, green and blue as they are and sets only the opacity, so with ordinary
    // blending a neutral object lets 30 percent of what lies behind it show through.
    static constexpr Color GalaxyNeutralColor = Color::FromBytes(227, 124, 17).WithAlpha(0.7f);

    // The suffix is the quality that getRankColorByRank takes. This first colour is also its
    // fallback, so changing it alters how out-of-range qualities such as 0 or 7 look.
    static constexpr Color rankColor_1 = Color::FromBytes(221, 221, 221);
    static constexpr Color rankColor_2 = Color::FromBytes(0, 255, 126);
    static constexpr Color rankColor_3 = Color::FromBytes(0, 194, 255);
    static constexpr Color rankColor_4 = Color::FromBytes(181, 25, 239);
    static constexpr Color rankColor_5 = Color::FromBytes(255, 120, 17);
    static constexpr Color rankColor_6 = Color::FromBytes(255, 219, 155);
    /// Qualities 1 to 6; any other looks like 1.
    static Color getRankColorByRank(int rank);

    // Four colours serve the four item ranks 2 to 5, so the suffix is not simply the rank: rank 5
    // is valid although there is no quaColor_5. Go through GetItemColorByRank rather than matching
    // numbers by hand.
    static constexpr Color quaColor_1 = Color::FromBytes(204, 255, 169);
    static constexpr Color quaColor_2 = Color::FromBytes(152, 221, 255);
    static constexpr Color quaColor_3 = Color::FromBytes(218, 169, 255);
    static constexpr Color quaColor_4 = Color::FromBytes(255, 179, 111);
    /// Item ranks 2 to 5; any other is white.
    static Color GetItemColorByRank(int rank);

    // Here the suffixes cover the same range, 1 to 5, as the sizes. The white for other sizes is
    // not among these constants.
    static constexpr Color WeaponSizeColor_1 = Color::FromBytes(97, 130, 230);
    static constexpr Color WeaponSizeColor_2 = Color::FromBytes(110, 160, 23);
    static constexpr Color WeaponSizeColor_3 = Color::FromBytes(170, 63, 190);
    static constexpr Color WeaponSizeColor_4 = Color::FromBytes(230, 170, 62);
    static constexpr Color WeaponSizeColor_5 = Color::FromBytes(210, 0, 0);
    /// Sizes 1 to 5; any other is white.
    static Color getWeaponSizeColorBySize(int size);

    /// Red if the player has less than is needed. Kinds 1 to 4 are energy, mineral, crystal and alloy.
    static Color GetRepairColorByValveAndType(int64_t needed, int kind);
    /// Star kinds 1 to 7 have three colours each.
    static Color getSunType1ColorByParam(int kind, int position);

    // These counts are plain numbers that nothing here derives from the asset folders, so they
    // have to be kept in step by hand when icons are added or removed.
    static constexpr int ALLIANCE_ICON_NUM = 23;
    static constexpr int ALLIANCE_SECONDARY_ICON_NUM = 23;
    static constexpr int ALLIANCE_LEGION_ICON_NUM = 5;
    static constexpr int USER_ICON_NUM = 18;

    // An asset's path is one of these, followed by its name or number.
    static constexpr const char* RESOURCE_ICON_PATH = "icon/resource/";
    // The trailing slash belongs to the prefix, so a name is appended without another one:
    // "icon/resourceflat/" and "3" give "icon/resourceflat/3". These are C strings, and two of
    // them cannot be joined with +, so one side must first become a std::string.
    static constexpr const char* RESOURCE_FLAT_ICON_PATH = "icon/resourceflat/";
    static constexpr const char* ITEM_ICON_PATH = "icon/item/";
    static constexpr const char* OTHER_ICON_PATH = "icon/other/";
    static constexpr const char* PLAYER_ICON_PATH = "icon/head/";
    static constexpr const char* SHIPDESIGN_ICON_PATH = "icon/shipdesign/";
    // A folder beside "icon/shipdesign/", not inside it, so it cannot be reached by appending a
    // name to SHIPDESIGN_ICON_PATH.
    static constexpr const char* SHIPDESIGN_POWER_PART_ICON_PATH = "icon/shipdesignpowerpart/";
    static constexpr const char* SHIPDESIGN_WEAPON_ICON_PATH = "icon/shipdesignweapon/";
    // Ends within a file name instead of at a folder: 2 gives "icon/shipdesign/size_2", which lies
    // in the same folder as the pictures of SHIPDESIGN_ICON_PATH. A slash added here would break
    // the path.
    static constexpr const char* SLOT_SIZE_ICON_PATH = "icon/shipdesign/size_";
    static constexpr const char* BUILDING_ICON_PATH = "icon/building/";
    static constexpr const char* SPACE_BUILDING_ICON_PATH = "icon/spacebuilding/";
    static constexpr const char* RESEARCH_ICON_PATH = "icon/research/";
    static constexpr const char* HERO_ICON_PATH = "icon/heroicon/";
    static constexpr const char* HERO_SKILL_ICON_PATH = "icon/heroskill/";
    static constexpr const char* ALLIANCE_ICON_PATH = "icon/alliance/slogan/";
    static constexpr const char* ALLIANCE_ICON_SECONDARY_PATH = "icon/alliance/secondary/";
    // Folder names mix upper and lower case, as in "allianceLevel" beside "slogan". Keep the
    // spelling exact, since a lookup that tells case apart would miss the asset.
    static constexpr const char* ALLIANCE_RANK_PATH = "icon/alliance/allianceLevel/";
    static constexpr const char* ALLIANCE_LEGION_ICON_PATH = "icon/alliance/legion/";
    static constexpr const char* MONSTER_CLASS_ICON_PATH = "icon/monster/class/";
    static constexpr const char* DETECT_ICON_PATH = "icon/detect/";
    static constexpr const char* POWER_ICON_PATH = "icon/powerIcon/";
    static constexpr const char* ACHIEVE_ICON_PATH = "icon/achieve/achieve_icon/";
    static constexpr const char* ACHIEVE_TYPE_PATH = "icon/achieve/achieve_type_icon/";
    static constexpr const char* DAILY_TASK_ICON_PATH = "icon/dailytask/dailytask_icon/";
    static constexpr const char* DAILY_TASK_TYPE_PATH = "icon/dailytask/dailytask_type_icon/";
    static constexpr const char* MISSION_ICON_PATH = "icon/mission/";
    static constexpr const char* INSTANCE_MISSION_ICON_PATH = "icon/instancemission/main/";
    static constexpr const char* SHOP_ICON_PATH = "icon/shop/";
    static constexpr const char* SHOP_SMALL_ICON_PATH = "icon/shopTiny/";
    static constexpr const char* BUFF_PATH = "icon/buff/";
    static constexpr const char* PIECE_PATH = "icon/piece/";
    static constexpr const char* HERO_IMAGE_PATH = "icon/heroPortrait/";
    static constexpr const char* HERO_BG_PATH = "icon/herobox/";
    // Like the slot size prefix, this one and the next have no closing slash: chapter 2 is
    // "icon/story/chapter2" and section 2 is "icon/story/section2", both directly in
    // "icon/story/".
    static constexpr const char* STORY_CHAPTER = "icon/story/chapter";
    static constexpr const char* STORY_SECTION = "icon/story/section";
    static constexpr const char* FMD_HERO_RANK = "icon/fleetdockherorank/";
    static constexpr const char* AITIPS_IMAGE = "icon/aitips/";
    static constexpr const char* GALAXY_STAR_ICON = "icon/galaxystar/";
    static constexpr const char* COUNTRYBATTLE = "icon/countryBattle/";
    static constexpr const char* PICTORIALBOOK = "icon/pictorialbook/";
    static constexpr const char* MISSIONEVENT_ENTER_ICON = "icon/missionevent/enter/";
    static constexpr const char* MISSIONEVENT_EVENTVIEW_ICON = "icon/missionevent/eventview/";
    static constexpr const char* MISSIONEVENT_VIEW_BG = "icon/missionevent/viewbg/";
    static constexpr const char* EVENT = "icon/event/icon/";
    static constexpr const char* EVENT_AWARD = "icon/event/eventaward/";
    static constexpr const char* NEW_VERSION_SMALL = "icon/newVersion/small/";
    static constexpr const char* NEW_VERSION_LARGE = "icon/newVersion/large/";
    static constexpr const char* SHIP_SKILL = "icon/shipskill/";
    static constexpr const char* SUIT = "icon/suit/";
    static constexpr const char* SLOTBUDING_ICON_PATH = "icon/slotbuilding/";
    static constexpr const char* SLOTBUDING_BG_PATH = "icon/slotbuildingbg/";
    static constexpr const char* RADAR_PATH = "icon/radar/";
    // From here on the prefixes lead to "xmls/" instead of "icon/", so these are not picture
    // paths.
    static constexpr const char* STAR_CLOUD_MAP = "xmls/starcloud/";
    static constexpr const char* GALAXY_MAP = "xmls/galaxy/";
    // This folder and the instance one lie inside that of GALAXY_MAP, so moving the parent means
    // changing all three strings.
    static constexpr const char* GALAXY_MAP_PVP = "xmls/galaxy/pvp/";
    static constexpr const char* GALAXY_MAP_INSTANCE = "xmls/galaxy/instance/";
};

} // namespace zen
