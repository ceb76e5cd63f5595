/*
 * Holds the shared clips as plain members, so that code can name a sound without loading it. A
 * Slot is a pointer to such a member: &SoundManager::m_UiOpenSound can be passed even while no
 * manager exists, and SoundManager, which derives from this class, looks the clip up on its own
 * instance when it plays. An unfilled slot is silent, since PlaySound ignores a null clip. Some of
 * the manager's rules go by the clip's name and others by the slot, so putting another clip in a
 * slot can change how it overlaps with others.
 */
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace zen {

/// The clips that the whole game shares. The template "ui/SoundManager" fills them.
class SoundSlots : public Component {
public:
    using Slot = Ptr<SoundClip> SoundSlots::*;

    static void Describe(Type<SoundSlots>& type);

    /// The one piece of music that is there before any bundle.
    Ptr<SoundClip> m_Login;

    // The interface.
    Ptr<SoundClip> m_BtnClickSound;
    // Refused while it is itself still playing, or while m_UiOpenSound is. The rule compares clips
    // with these two slots, not names.
    Ptr<SoundClip> m_CloseBtnSound;
    // Holds back m_CloseBtnSound for as long as it plays.
    Ptr<SoundClip> m_UiOpenSound;
    Ptr<SoundClip> m_TabClickSound;
    Ptr<SoundClip> m_SlideChooseSound;
    Ptr<SoundClip> m_SliderChange;
    Ptr<SoundClip> m_ShowAlertSound;
    Ptr<SoundClip> m_popup_positive_click;
    Ptr<SoundClip> m_popup_negative_click;
    Ptr<SoundClip> m_Menu_in;
    Ptr<SoundClip> m_Menu_out;
    Ptr<SoundClip> m_Side_Menu_in;
    Ptr<SoundClip> m_Side_Menu_out;
    Ptr<SoundClip> m_bottom_right_menu;
    Ptr<SoundClip> m_shop_enter;
    Ptr<SoundClip> m_loading_screen_in;
    Ptr<SoundClip> m_loading_screen_out;
    Ptr<SoundClip> m_ProgressCompleteSound;
    Ptr<SoundClip> m_PurchaseSuccessSound;
    Ptr<SoundClip> m_UseItemSound;
    Ptr<SoundClip> m_BuyAndUseItemSound;
    Ptr<SoundClip> m_new_message;
    Ptr<SoundClip> m_delete_message;
    Ptr<SoundClip> m_daily_task_Complete;

    // The station.
    Ptr<SoundClip> m_BuildingComplete;
    Ptr<SoundClip> m_station_zoom_in;
    // StopBuildingChoosedSound spares a clip by the name "station_zoom_out", not by this slot, so
    // a clip of another name would be cut off.
    Ptr<SoundClip> m_station_zoom_out;
    Ptr<SoundClip> m_station_swipe;
    Ptr<SoundClip> m_In_building_details;
    Ptr<SoundClip> m_construction_button;
    Ptr<SoundClip> m_station_jump;
    Ptr<SoundClip> m_Building_defense;
    Ptr<SoundClip> m_Building_energy_plant;
    Ptr<SoundClip> m_Building_naval_academy;
    Ptr<SoundClip> m_Building_prison;
    Ptr<SoundClip> m_Building_radar;
    Ptr<SoundClip> m_Building_research;
    Ptr<SoundClip> m_Building_ship_design;
    Ptr<SoundClip> m_Building_shipyard;
    Ptr<SoundClip> m_Building_trading_post;

    // The galaxy.
    Ptr<SoundClip> m_galaxy_menu_in;
    Ptr<SoundClip> m_galaxy_zoom_in;
    Ptr<SoundClip> m_galaxy_zoom_out;
    Ptr<SoundClip> m_Star_Cloud_change_View;
    Ptr<SoundClip> m_ship_jump;
    // Played both for choosing a fleet and for choosing a ship.
    Ptr<SoundClip> m_ShipDeparture;
    Ptr<SoundClip> m_ShipArrival;
    Ptr<SoundClip> m_WarBeginSound;

    // Voice lines.
    Ptr<SoundClip> m_Welcome_Voice;
    // Standing in this group does not make a clip a voice line. SoundManager looks for "AI_01" in
    // its name; a clip without it neither dips the music nor waits for other lines to end.
    Ptr<SoundClip> m_FleetAttack_Voice;
    Ptr<SoundClip> m_WorkShipCollect_Voice;
    Ptr<SoundClip> m_FleetScan_Voice;
    Ptr<SoundClip> m_WorkShipBuild_Voice;
    Ptr<SoundClip> m_WorkShipRepair_Voice;
    Ptr<SoundClip> m_StationJump_Voice;
    Ptr<SoundClip> m_JumpNotReady_Voice;
    Ptr<SoundClip> m_StartBuild_Voice;
    Ptr<SoundClip> m_StartUpgrade_Voice;
    Ptr<SoundClip> m_BuildUpComplete_Voice;
    Ptr<SoundClip> m_StartBuildShip_Voice;
    Ptr<SoundClip> m_CancelBuild_Voice;
    Ptr<SoundClip> m_DisbandFleet_Voice;
    Ptr<SoundClip> m_CreateUnion_Voice;
    Ptr<SoundClip> m_JoinUnion_Voice;
    Ptr<SoundClip> m_CreateLegion_Voice;
    Ptr<SoundClip> m_ClickUnionHelp_Voice;
    Ptr<SoundClip> m_BeDeclared_Voice;
    Ptr<SoundClip> m_Recruit_Voice;
    Ptr<SoundClip> m_HeroBeCaptured_Voice;
    Ptr<SoundClip> m_ScanComplete_Voice;
    Ptr<SoundClip> m_GalaxyProbe_Voice;
    Ptr<SoundClip> m_NewMail_Voice;
    Ptr<SoundClip> m_RepairShipComplete_Voice;
    Ptr<SoundClip> m_ResearchComplete_Voice;
    // Played by PlayMissionCompleteVoice.
    Ptr<SoundClip> m_DailyTaskComplete_Voice;
    Ptr<SoundClip> m_AchieveCanGet_Voice;
    Ptr<SoundClip> m_PrizeBoxCanGet_Voice;
    Ptr<SoundClip> m_FleetIdle_Voice;
    Ptr<SoundClip> m_MoveToMe_Voice;
    Ptr<SoundClip> m_BeAttack_Voice;
    Ptr<SoundClip> m_BattleVictory_Voice;
    Ptr<SoundClip> m_BattleFail_Voice;
    Ptr<SoundClip> m_NotEnoughEnergy_Voice;
    Ptr<SoundClip> m_NotEnoughMinerals_Voice;
    Ptr<SoundClip> m_NotEnoughAlloy_Voice;
    Ptr<SoundClip> m_NotEnoughCrystals_Voice;
    Ptr<SoundClip> m_NotEnoughRes_Voice;
    Ptr<SoundClip> m_UnionWarBegin_Voice;
    Ptr<SoundClip> m_EventBegin_Voice;
    Ptr<SoundClip> m_UnionMenberBeAttack_Voice;
    Ptr<SoundClip> m_FractureOpen_Voice;
    Ptr<SoundClip> m_Unknow_Voice;
    Ptr<SoundClip> m_Warning_Voice;
    Ptr<SoundClip> m_Alert_Voice;

    // Two lines for each station building.
    List<Ptr<SoundClip>> m_Energy_Building_Voice;
    // PlayARandomBuildingVoice picks the list by its own table of kinds, so the order of these
    // members does not matter to it.
    List<Ptr<SoundClip>> m_Trade_Building_Voice;
    List<Ptr<SoundClip>> m_Shipyard_Building_Voice;
    List<Ptr<SoundClip>> m_Design_Building_Voice;
    List<Ptr<SoundClip>> m_Research_Building_Voice;
    List<Ptr<SoundClip>> m_Defence_Building_Voice;
    List<Ptr<SoundClip>> m_Academy_Building_Voice;
    List<Ptr<SoundClip>> m_Prison_Building_Voice;
    // All nine lists must have exactly two entries. A single list with one or three silences the
    // lines of every building.
    List<Ptr<SoundClip>> m_Radar_Building_Voice;
};

} // namespace zen
