/*
 * Decides by an item's ItemFunc what using it does, and hands the work to the matching service or
 * view. Run tries the kinds in a fixed order and falls back to a plain use request through
 * ItemService. Many function ids come from parameters, so changing one there moves items to
 * another branch. The helpers above Run hold the checks that can refuse a use or ask the player
 * first.
 */
#include "items/bag/HandleUseItemCommand.h"

#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "fleet/model/ArmyService.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/views/DrawCardView.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "items/bag/UseItemData.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/BuffAdvancedVO.h"
#include "rules/model/BuffService.h"
#include "rules/model/ProgressService.h"
#include "ships/model/ShipDesignService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignRows.h"
#include "social/profile/ChangeUserNameView.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/servermap/ServerMapMainView.h"
#include "tutorial/TutoManager.h"
#include "tutorial/unlock/OpenFuncManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// These are values of an item's Func, not of its ItemFunc; UseBuff reads both fields.
constexpr int kOverwritingBuffs[] = {60, 61};
constexpr int kPrisonBuff = 33;

int Param(std::string_view key) { return ParamConfProxy::GetInstance()->GetParam<int>(key); }

void Refuse(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }

// Looks for an active buff that came from an item with this function. Buffs without a positive
// item id are passed over, and so are those whose item is not in the table.
bool HasItemBuffOfFunction(int function) {
    for (const Ptr<BuffAdvancedVO>& buff : BuffService::GetInstance()->GetALLBuffAdvancedVO()) {
        if (!buff->IsActive() || !buff->ItemBuff || buff->ItemBuff->item_id <= 0) continue;
        const Ptr<ItemVO> source = ItemConfProxy::GetInstance()->FindDataVO(buff->ItemBuff->item_id);
        if (source && source->ItemFunc == function) return true;
    }
    return false;
}

bool HoldsPrisoners() {
    const auto login = LoginService::GetInstance();
    const Ptr<DBPrison>& prison = login->Home()->prision;
    return prison && !prison->hero_list_.Empty();
}

uint32_t Hurry(const UseItemData& data) {
    const int item = data.ItemVO->ID;
    // A fleet takes precedence when the data carries both a fleet and a job.
    if (data.ArmyInfo) return ArmyService::GetInstance()->ReqSpeed(data.ArmyInfo->show_info->inst_id, item);
    if (data.ProgressInfo) return ProgressService::GetInstance()->ReqProgressSpeed(data.ProgressInfo, item);
    Log::Warning("HandleUseItemCommand - a speed-up item needs the job or the fleet that it is for");
    return 0;
}

void UseBuff(const Ptr<ItemVO>& item) {
    // For these Funcs a buff already running from an item with the same ItemFunc blocks the new
    // one, and the ship type that FuncParam leads to must be buildable. An id without a ship row
    // skips the second check.
    if (std::ranges::find(kOverwritingBuffs, item->Func) != std::end(kOverwritingBuffs)) {
        if (HasItemBuffOfFunction(item->ItemFunc)) return Refuse("com@CantCoverKeLaKenBuff");
        const Ptr<DesignInitialShipVO> ship =
            ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(item->FuncParam);
        if (ship && !ShipDesignService::GetInstance()->ThisShipTypeCanBuildByType(ship->ShipType))
            return Refuse("com@CantBuildThisType");
    }
    // Holds its own pointer to the item, because the player may answer the question after this
    // method has returned.
    const auto activate = [item](const Value&) { BuffService::GetInstance()->UseBuffItem(item); };
    if (item->Func == kPrisonBuff && HoldsPrisoners()) {
        Alert::Show(LM::GetText("com@ConfirmToUse"), {activate}, nullptr, {}, LM::GetText("com@ContinueUse"));
        // The buff must not start here: activate now belongs to the confirm button.
        return;
    }
    activate({});
}

// Both refusals come before the map opens, so a player in a union or still in the tutorial never
// sees it from here.
void Transfer() {
    if (LoginService::GetInstance()->HasUnion()) return Refuse("com@xinshouchuansongtishi");
    if (!TutoManager::IsTutoFinished()) return Refuse("com@CantChangeServer");
    ServerMapMainView::Open(NodeProxy::K());
    SoundManager::PlaySound(&SoundManager::m_UseItemSound);
}

bool PowerIsFull() {
    const float most = ParamConfProxy::GetInstance()->GetParam<float>("base_max_power");
    // Power at or above the maximum is full: with a maximum of 100, both 100 and 120 count, and 99
    // does not.
    return most <= static_cast<float>(ResourceUtil::GetValue(ResourceEnum::Power));
}

} // namespace

bool HandleUseItemCommand::IsAccFunc(int nFuncID) {
    return nFuncID == Param("time_reduce") || nFuncID == Param("march_speedup") ||
           nFuncID == Param("repair_time_reduce");
}

bool HandleUseItemCommand::IsBuffFunc(int nFuncID) {
    return ParamConfProxy::GetInstance()->GetListParam<int>("buff_item_func").Contains(nFuncID);
}

bool HandleUseItemCommand::HasSpecialFunc(int nFuncID) {
    return nFuncID == Param("item_change_playername") || nFuncID == Param("hero_exp_item_func") ||
           nFuncID == Param("func_add_res5");
}

uint32_t HandleUseItemCommand::Run(const Value& pParam) {
    const Ptr<UseItemData> data = pParam.As<UseItemData>();
    if (!data || !data->ItemVO) return 0;
    const Ptr<ItemVO>& item = data->ItemVO;
    const int function = item->ItemFunc;
    // Reported before any check, so uses that are refused or left unconfirmed further down are
    // counted too.
    if (const auto analytics = AnalyticsManager::Existing()) {
        analytics->OnUseItem({item->ID, item->Type, item->ShowType, item->Price});
    }
    if (IsAccFunc(function)) return Hurry(*data);
    if (IsBuffFunc(function)) {
        UseBuff(item);
        // UseBuff may have refused or only asked a question, so there is no transaction to hand
        // back.
        return 0;
    }
    if (function == Param("item_change_playername")) {
        ChangeUserNameView::Create();
        SoundManager::PlaySound(&SoundManager::m_UseItemSound);
        return 0;
    }
    if (function == Param("noob_transport")) {
        Transfer();
        return 0;
    }
    if (function == ItemVO::kHeroExpFunc) {
        if (!data->HeroVO) return 0;
        // Fetched again by instance id, so the level check and the request work on the hero that
        // the service holds, not on the object passed in.
        const Ptr<HeroVO> hero = DrawCardService::GetInstance()->getOwnHeroVOByInstID(data->HeroVO->instID);
        if (hero->isMaxLevel()) {
            Refuse("com@HeroLevelMaxCantUp");
            return 0;
        }
        if (const auto analytics = AnalyticsManager::Existing())
            analytics->CustomEvent("use_admiral_experience", item->ID, hero->rank(), hero->level);
        return DrawCardService::GetInstance()->ReqAddHeroEXP(hero->instID, item->ID);
    }
    // With room for more power this test fails and the item carries on, reaching the plain use
    // request unless the next test matches.
    if (function == Param("func_add_res5") && PowerIsFull()) {
        Alert::Show(nullptr, LMForConf::GetText("errortips_jumppower_full"));
        return 0;
    }
    if (function == ItemVO::kRecruitFunc) {
        // Only opens the recruitment view or explains why it is closed; no use request is sent
        // from here.
        if (OpenFuncManager::getDrawCardCanShow()) {
            DrawCardView::create()->initView(DrawCardView::kRecruitTab, data->PreView);
        } else {
            Refuse("com@DailyTaskGoToDrawCard");
        }
        return 0;
    }
    // Uses one piece per call. BuyFirst is passed on as it came, since the held count is not
    // checked here.
    return ItemService::GetInstance()->UseItem(item->ID, data->BuyFirst, 1);
}

} // namespace zen
