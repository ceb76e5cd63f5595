/*
 * Runs a player's ships from blueprint to dock: plans are saved and priced, shipyards build them
 * one at a time, and damaged or wrecked ships are mended. MakeOf adds up a plan's price, time and
 * hit points from the tables, and building, repair and recovery start from its figures. Requests
 * take payment and start a timed job; FinishShip and FinishRepair carry on when that job ends.
 * Ships are held as stacks, one plan to a stack, whose counts and hit points must change together.
 * Repair and Recycle share one job type, so only one of them can run at a time.
 */
#include "sandbox/features/Ships.h"

#include "sandbox/Features.h"
#include "sandbox/features/Bonuses.h"
#include "sandbox/features/Jobs.h"
#include "sandbox/features/Station.h"

#include <cmath>

namespace zen::sandbox {
namespace {

constexpr int kEngineeringPlan = 7;
// Plans made after the stock ones are numbered from this value plus a running number, which keeps
// them clear of the stock plans 1 to 7.
constexpr int kLastStockPlan = 8;
constexpr int kCivilShip = 11;
constexpr int kShipCost = 31;
constexpr int kSpecialSlots = 5;

/// The whole of one ship of a plan: its price, seconds and hit points before bonuses.
struct Make {
    Cost price;
    int64_t seconds = 0;
    uint64_t hp = 0;
    int shipType = 0;
};

// The prefix picks the columns: "modul" reads modul_buildcost and modul_buildtime. Hit points are
// left to the caller, because only modules and parts add them.
void AddRow(Make& make, const Row& row, std::string_view prefix) {
    make.price = make.price + Cost::FromList(row[fmt::format("{}_buildcost", prefix)]);
    make.seconds += row[fmt::format("{}_buildtime", prefix)].Long();
}

Make MakeOf(const WarShipPlanningInfo& plan) {
    Make make;
    make.shipType = Table::Named("startship_c").At(plan.start_ship_id)["startship_shiptype"].Int();
    const int sections = plan.module_list.Count();
    for (const Ptr<ModuleInfo>& module : plan.module_list) {
        // A plan of more than three sections gets no price, time or hit points from the modules
        // themselves; their weapons and parts still count.
        if (sections <= 3) {
            const Row& row = Table::Named("modul_c").At(module->module_id);
            AddRow(make, row, "modul");
            make.hp += row["modul_hp"].Long();
        }
        for (const int id : module->weapon_list) {
            // A weapon id of 0 is an empty mount and adds nothing.
            if (id != 0) AddRow(make, Table::Named("weapon_c").At(id), "weapon");
        }
        for (const int id : module->equip_list) {
            const Row& row = Table::Named("parts_c").At(id);
            AddRow(make, row, "parts");
            make.hp += row["parts_hp"].Long();
        }
    }
    if (const Ptr<WarShipComponent>& special = plan.war_ship_component) {
        for (const int id :
             {special->super_engine, special->sub_engine, special->detector, special->fight_ai, special->load_id}) {
            if (id >= 1) AddRow(make, Table::Named("components_c").At(id), "components");
        }
    }
    return make;
}

List<Ptr<WarShipPlanningInfo>>& Plans(const Player& player) { return player.Data().plan_info->planing_info; }

// Hands back the player's own stored plan, not a copy, so a change made through the result changes
// the list.
Ptr<WarShipPlanningInfo> PlanOf(const Player& player, int inst) {
    const Ptr<WarShipPlanningInfo> plan = Plans(player).FindBy(&WarShipPlanningInfo::inst_id, inst);
    Require(bool(plan), Result::NotFound);
    return plan;
}

/// The stock plan of a start ship.
Ptr<WarShipPlanningInfo> StockPlan(int inst, int startShip) {
    const Row& row = Table::Named("startship_c").At(startShip);
    const auto plan = New<WarShipPlanningInfo>(WarShipPlanningInfo{
        .inst_id = inst,
        .name = fmt::format("ship_class_name_{}", startShip),
        .first_inst_id = inst,
        .rare = row["startship_rare"].Int(),
        .power = kPowerPerShip,
        .start_ship_id = startShip,
    });
    const std::vector<int> special = row["startship_components"].Ints();
    // The five ids are read by index on the next line, so a row of another length has to be
    // stopped here. They fill WarShipComponent by position, which ties the column's order to the
    // order of its fields.
    Require(special.size() == kSpecialSlots);
    plan->war_ship_component = Share(WarShipComponent{special[0], special[1], special[2], special[3], special[4]});
    const std::vector<int> modules = row["startship_mconfig"].Ints();
    for (size_t k = 0; k < modules.size(); ++k) {
        // Module columns are numbered from 1: the module at index 0 takes its weapons from
        // startship_mw1 and its parts from startship_mp1.
        plan->module_list.Add(Share(ModuleInfo{
            .module_id = modules[k],
            .weapon_list = List<int>::From(row[fmt::format("startship_mw{}", k + 1)].Ints()),
            .equip_list = List<int>::From(row[fmt::format("startship_mp{}", k + 1)].Ints()),
        }));
    }
    return plan;
}

/// A default plan of each warship class, and the engineering ship.
void GiveStockPlans(Player& player) {
    DBShipPlanningInfo& plans = *player.Data().plan_info;
    // Plans 1 to 6 carry the same number as their start ship and begin as defaults. Plan 7 breaks
    // both habits: it is built on start ship 11 and is no default.
    for (int type = 1; type < kEngineeringPlan; ++type)
        plans.planing_info.Add(StockPlan(type, type))->default_build = 1;
    plans.planing_info.Add(StockPlan(kEngineeringPlan, kCivilShip));
    plans.base_inst = kLastStockPlan;
}

void SavePlan(const CmdReqSaveShipPlan& req, CmdRspSaveShipPlan& rsp, Player& player) {
    Require(req.plan_info && req.plan_info->start_ship_id > 0);
    const Ptr<WarShipPlanningInfo> original = PlanOf(player, req.plan_info->first_inst_id);
    // A design may change what is fitted but not the hull, which has to be that of the plan it
    // descends from.
    Require(original->start_ship_id == req.plan_info->start_ship_id);
    // The result is dropped; the call is made for its table lookups, which go through the plan's
    // ids before anything is stored.
    MakeOf(*req.plan_info);
    const Ptr<WarShipPlanningInfo> plan = Clone(*req.plan_info);
    // Saving adds a plan under a new id and leaves the original as it was. The id, default mark
    // and power are set here, so what the client sent for them has no effect.
    plan->inst_id = kLastStockPlan + player.NextId("plan");
    plan->default_build = 0;
    plan->power = kPowerPerShip;
    rsp.plan_info = Plans(player).Add(plan);
}

void DeletePlan(const CmdReqDelShipPlan& req, CmdRspDelShipPlan& rsp, Player& player) {
    const Ptr<WarShipPlanningInfo> plan = PlanOf(player, req.inst_id);
    // Stock plans name themselves as their first plan, so this test protects them; saved designs
    // point at the plan they came from and pass.
    Require(plan->first_inst_id != plan->inst_id, Result::NotAllowed);
    Require(plan->default_build != 1, Result::NotAllowed);
    Plans(player).Remove(plan);
    rsp.inst_id = req.inst_id;
}

void SetDefault(const CmdReqSetDefaultShip& req, CmdRspSetDefaultShip& rsp, Player& player) {
    const Ptr<WarShipPlanningInfo> chosen = PlanOf(player, req.new_inst_id);
    const int type = MakeOf(*chosen).shipType;
    // One default per ship type: the mark is cleared on every plan of the type, the chosen one
    // included, so it must be set after the loop.
    for (const Ptr<WarShipPlanningInfo>& plan : Plans(player)) {
        if (MakeOf(*plan).shipType == type) plan->default_build = 0;
    }
    chosen->default_build = 1;
    rsp.old_inst_id = req.old_inst_id;
    rsp.new_inst_id = req.new_inst_id;
}

void BuyPlanSlot(const CmdReqExpandShipPlanNumber& req, CmdRspExpandShipPlanNumber& rsp, Player& player) {
    DBShipPlanningInfo& plans = *player.Data().plan_info;
    // The client names the purchase it wants: with 2 slots bought only 3 is accepted, so the same
    // request sent twice is charged once.
    Require(req.buy_times == plans.gec_num + 1);
    Require(plans.gec_num < Table::Param("blueprint_enlarge_number").Int());
    // The price climbs with each slot bought: a base of 100 and an increment of 50 would make the
    // first slot 100 and the third 200.
    const int price = Table::Param("blueprint_enlarge_cost").Int() +
                      Table::Param("blueprint_enlarge_increment").Int() * plans.gec_num;
    player.Pay({.cash = price});
    plans.gec_num = req.buy_times;
    rsp.gec_num = plans.gec_num;
    player.Push(CmdNoticeCashChange{.cash = player.Cash()});
}

// A shipyard's queue is made on first use, so callers get one without checking.
Ptr<TrainingInfo> QueueOf(const Player& player, int shipyard) {
    List<Ptr<TrainingInfo>>& queues = player.Data().army_info->training_info;
    Ptr<TrainingInfo> queue = queues.FindBy(&TrainingInfo::ship_yard_id, shipyard);
    if (!queue) queue = queues.Add(Share(TrainingInfo{.ship_yard_id = shipyard}));
    return queue;
}

/// What one ship costs this player, and how long this shipyard takes.
Make PricedFor(const Player& player, const WarShipPlanningInfo& plan, int shipyard) {
    Make make = MakeOf(plan);
    const About ship{.shipType = make.shipType};
    make.price = Lowered(make.price, Bonus(player, {kShipCost}, ship));
    const Effects speed = Table::Param("shipbuild_speed_buff").Ints();
    // Naming the shipyard here lets bonuses tied to that building count for the time; the price
    // above is asked for by ship type alone.
    make.seconds =
        Lowered(make.seconds, Bonus(player, speed, About{.shipType = make.shipType, .buildingInst = shipyard}));
    return make;
}

// Adds up the full build time of each queued ship, without taking off what the ship in the yard
// has already had. Call it after any change to army_train_list.
void RecountLeft(TrainingInfo& queue) {
    int64_t total = 0;
    for (const Ptr<ArmyTrainInfo>& ship : queue.army_train_list) total += ship->need_time;
    queue.left_time = static_cast<uint32_t>(total);
}

// Starts the ship in place 0 but leaves it in the queue until it is finished. The job carries the
// shipyard id as its text, by which CancelTraining finds it and FinishShip finds the queue again.
// An empty queue gives null and starts nothing.
Ptr<ProgressInfo> StartNext(const Player& player, TrainingInfo& queue) {
    if (queue.army_train_list.Empty()) return nullptr;
    const Ptr<ArmyTrainInfo>& next = queue.army_train_list.First();
    queue.army_desc = Share(ArmyDesc{.soldier_type = next->soldier_type, .soldier_num = 1});
    return player.StartJob(ProgressType::TraningProgrss, std::to_string(queue.ship_yard_id), next->need_time);
}

void Train(const CmdReqTraining& req, CmdRspTraining& rsp, Player& player) {
    Require(req.army_desc && req.army_desc->soldier_num > 0);
    const Ptr<BuildingBaseInfo> shipyard = BuildingWithInst(player, req.ship_yard_id);
    const Ptr<WarShipPlanningInfo> plan = PlanOf(player, req.army_desc->soldier_type);
    const Ptr<TrainingInfo> queue = QueueOf(player, shipyard->inst);
    const int places = Table::Named("shipyard_c").At(shipyard->type)["shipyard_index"].Int();
    // The ship under construction takes a place too: with 5 places and 2 ships queued, an order of
    // 3 fits and one of 4 is refused.
    Require(queue->training_list.Count() + req.army_desc->soldier_num <= places, Result::Busy);
    const Make make = PricedFor(player, *plan, shipyard->inst);
    player.Pay(make.price * req.army_desc->soldier_num);
    // Must be read before the ships are added. A queue that already had ships has a job running,
    // and starting another would put two on one shipyard.
    const bool wasIdle = queue->training_list.Empty();
    for (int i = 0; i < req.army_desc->soldier_num; ++i) {
        // The two lists run in parallel, so an index means the same ship in both. The build time
        // is fixed at the order; bonuses gained later do not shorten ships already queued.
        queue->training_list.Add(plan->inst_id);
        queue->army_train_list.Add(
            Share(ArmyTrainInfo{.soldier_type = plan->inst_id, .need_time = static_cast<int>(make.seconds)}));
    }
    RecountLeft(*queue);
    if (wasIdle) rsp.progress_info = StartNext(player, *queue);
    rsp.training_info = queue;
    rsp.ship_yard_id = shipyard->inst;
    rsp.flag = req.flag;
    player.FillTotals(rsp);
}

void CancelTraining(const CmdReqCancelTraining& req, CmdRspCancelTraining& rsp, Player& player) {
    const Ptr<TrainingInfo> queue = QueueOf(player, req.ship_yard_id);
    Require(queue->training_list.HasIndex(req.index), Result::NotFound);
    const Ptr<WarShipPlanningInfo> plan = PlanOf(player, queue->training_list[req.index]);
    player.Gain(PricedFor(player, *plan, req.ship_yard_id).price);
    queue->training_list.RemoveAt(req.index);
    queue->army_train_list.RemoveAt(req.index);
    RecountLeft(*queue);
    // Only the ship in place 0 has a job. Cancelling one further back leaves the running job
    // alone.
    if (req.index == 0) {
        if (const Ptr<ProgressInfo> job =
                player.FindJob(ProgressType::TraningProgrss, std::to_string(req.ship_yard_id))) {
            player.CancelJob(job->progress_inst);
            rsp.progress_info =
                Share(ProgressInfo{.progress_inst = job->progress_inst, .type = ProgressType::DeleteProgress});
        }
        // When another ship follows, its new job takes the place of the deletion mark in the
        // reply; the mark is sent only if the queue is now empty.
        if (const Ptr<ProgressInfo> next = StartNext(player, *queue)) rsp.progress_info = next;
    }
    rsp.training_info = queue;
    rsp.ship_yard_id = req.ship_yard_id;
    player.FillTotals(rsp);
}

void AskQueue(const CmdReqTrainingInfo& req, Player& player) {
    player.Reply(CmdRspTraining{.training_info = QueueOf(player, req.ship_yard_id), .notice_flag = 1});
}

/// New ships of the plan, whole, join the dock.
void Dock(const Player& player, int planId, int count) {
    const uint64_t hp = MakeOf(*PlanOf(player, planId)).hp;
    List<Ptr<ArmyDesc>>& dock = player.Data().army_info->army;
    Ptr<ArmyDesc> stack = dock.FindBy(&ArmyDesc::soldier_type, planId);
    if (!stack) stack = dock.Add(Share(ArmyDesc{.soldier_type = planId, .per_hp = hp}));
    // These three move together, since damage is judged by total_hp against per_hp times
    // soldier_num. Two new ships of 500 hit points add 2, 2 and 1000.
    stack->soldier_num += count;
    stack->full_soldier += count;
    stack->total_hp += hp * static_cast<uint64_t>(count);
}

/// The station's notice of its dock, which is how the client learns of ships that arrive there.
void TellDock(const Player& player) {
    const List<Ptr<ArmyDesc>>& dock = player.Data().army_info->army;
    player.Push(
        CmdRspCityChange{.city_show_info = Share(CityShowInfo{
                             .id = player.Uin(), .army = dock.Map([](const Ptr<ArmyDesc>& it) { return Clone(*it); })}),
                         .souce_change_info = player.Resources(),
                         .city_army_fight_army = player.Data().army_info->city_army_fight_army});
}

/// Ships given as an award: the award names one of the player's plans, or a start ship whose stock plan the player
/// holds.
void GiveShips(Player& player, const AwardInfo& award) {
    Require(award.param > 0, Result::BadRequest);
    // A plan id wins over a start ship id: the second search runs only when no plan has that
    // number.
    Ptr<WarShipPlanningInfo> plan = Plans(player).FindBy(&WarShipPlanningInfo::inst_id, award.id);
    if (!plan) plan = Plans(player).FindBy(&WarShipPlanningInfo::start_ship_id, award.id);
    Require(bool(plan), Result::NotFound);
    Dock(player, plan->inst_id, award.param);
    TellDock(player);
}

/// The ship in place 0 joins the dock, and the next one is begun.
void FinishShip(Player& player, const ProgressInfo& job) {
    const Ptr<TrainingInfo> queue = QueueOf(player, SubjectOf(job));
    if (queue->training_list.Empty()) return;
    // The finished ship has to leave both lists before StartNext runs below, because that begins
    // whatever stands in place 0.
    const int planId = queue->training_list.RemoveAt(0);
    queue->army_train_list.RemoveAt(0);
    RecountLeft(*queue);
    // Cleared here and filled again by StartNext if a ship is waiting, so an empty queue shows
    // nothing under construction.
    queue->army_desc = nullptr;
    Dock(player, planId, 1);
    player.Did("ship-built", planId);
    // The queue's reply says nothing of the dock: the station's own notice brings the new ship home.
    TellDock(player);
    player.Push(CmdRspTraining{.cash = player.Cash(),
                               .progress_info = StartNext(player, *queue),
                               .source_change_info = player.Resources(),
                               .training_info = queue,
                               .notice_flag = 1});
}

/// The stacks with missing hit points among those asked for.
List<Ptr<ArmyDesc>> Damaged(const List<Ptr<ArmyDesc>>& stacks, int onlyPlan) {
    // An onlyPlan of 0 takes stacks of any plan. The result holds the same stack objects as the
    // list passed in.
    return stacks.Where([&](const Ptr<ArmyDesc>& stack) {
        return (onlyPlan == 0 || stack->soldier_type == onlyPlan) &&
               stack->total_hp < stack->per_hp * stack->soldier_num;
    });
}

struct RepairBill {
    Cost price;
    int64_t seconds = 0;
};

/// The share of a ship's price and build time that its lost hit points stand for, reckoned in single precision and
/// cut to whole units stack by stack, as the repair views show it.
RepairBill RepairOf(const Player& player, const ArmyDesc& stack) {
    RepairBill bill;
    // A stack above its full hit points wraps in the unsigned subtraction but turns negative in
    // the cast, and the max below makes that a loss of 0.
    const int64_t lostHp =
        static_cast<int64_t>(stack.per_hp * static_cast<uint64_t>(stack.soldier_num) - stack.total_hp);
    const auto lost = static_cast<float>(std::max<int64_t>(0, lostHp));
    const auto hp = static_cast<float>(stack.per_hp);
    // Without hit points per ship there is nothing to divide by, so the bill stays empty.
    if (hp == 0) return bill;
    const Make make = MakeOf(*PlanOf(player, stack.soldier_type));
    const float timeShare = static_cast<float>(Table::Param("repair_time_discount").Long()) / 10000.0f;
    const Effects speed = Table::Param("shiprepair_speed_buff").Ints();
    const auto buildTime =
        static_cast<float>(Lowered(make.seconds, Bonus(player, speed, About{.shipType = make.shipType})));
    // The loss is measured in ships, so it can exceed one: 600 seconds, a time share of 0.5 and
    // 1500 hit points lost at 1000 a ship give 600 * 0.5 * 1.5 = 450 seconds.
    bill.seconds = static_cast<int64_t>(std::max(0.0f, buildTime * timeShare * lost / hp));
    // Ships that are all still whole only lack hull, which costs nothing to mend.
    if (stack.soldier_num == stack.full_soldier) return bill;
    // The setting is in ten-thousandths, so 5000 is half. The price it applies to is the plan's
    // table price, without the player's ship cost bonus.
    const float priceShare = static_cast<float>(Table::Param("repair_minral_discount").Long()) / 10000.0f;
    const auto share = [&](int64_t amount) {
        return static_cast<int64_t>(static_cast<float>(amount) * priceShare * lost / hp);
    };
    bill.price = {.energy = share(make.price.energy),
                  .mineral = share(make.price.mineral),
                  .crystal = share(make.price.crystal),
                  .alloy = share(make.price.alloy)};
    return bill;
}

void Repair(const CmdReqRepair& req, CmdRspRepair& rsp, Player& player) {
    DBArmyDesc& army = *player.Data().army_info;
    Require(!player.FindJob(ProgressType::RepairProgrss), Result::Busy);
    List<Ptr<ArmyDesc>> stacks;
    if (req.army_inst != 0) {
        const Ptr<ArmyInfo> fleet = army.out_army_list.Find(
            [&](const Ptr<ArmyInfo>& out) { return out->show_info && out->show_info->inst_id == req.army_inst; });
        Require(bool(fleet), Result::NotFound);
        // For a fleet the requested ship type is not used: all its damaged stacks are mended
        // together.
        stacks = Damaged(fleet->army_desc, 0);
    } else {
        stacks = Damaged(army.army, req.soldier_type);
    }
    Require(!stacks.Empty(), Result::NotFound);
    int64_t seconds = 0;
    Cost price;
    for (const Ptr<ArmyDesc>& stack : stacks) {
        const RepairBill bill = RepairOf(player, *stack);
        seconds += bill.seconds;
        price = price + bill.price;
    }
    player.Pay(price);
    // Nothing is mended yet. The record keeps which stacks were paid for, and FinishRepair
    // restores them when the job ends.
    rsp.army_repair_info = army.army_repair_info = Share(
        ArmyRepairInfo{.repair_army_inst = req.army_inst, .repair_solider = req.soldier_type, .repair_army = stacks});
    // Cuts to whole seconds can leave 0, which is raised so that the job lasts at least one
    // second.
    rsp.progress_info = player.StartJob(ProgressType::RepairProgrss, "", std::max<int64_t>(1, seconds));
    player.FillTotals(rsp);
}

/// The job of a recovery from the repair bay: its ships are in the dock already, whole.
constexpr std::string_view kRecovery = "recycle";

void FinishRepair(Player& player, const ProgressInfo& job) {
    DBArmyDesc& army = *player.Data().army_info;
    if (!army.army_repair_info) return;
    // Recycle has already put its ships in the dock, so the end of its job only clears the record
    // and tells the client.
    if (job.param == kRecovery) {
        army.army_repair_info = New<ArmyRepairInfo>();
        return player.Push(CmdChangeArmyRepairInfo{.army_repair_info = army.army_repair_info});
    }
    const ArmyRepairInfo& repair = *army.army_repair_info;
    List<Ptr<ArmyDesc>> stacks = army.army;
    if (repair.repair_army_inst != 0) {
        for (const Ptr<ArmyInfo>& fleet : army.out_army_list) {
            if (fleet->show_info && fleet->show_info->inst_id == repair.repair_army_inst) stacks = fleet->army_desc;
        }
    }
    for (const Ptr<ArmyDesc>& repaired : repair.repair_army) {
        // Stacks are looked up afresh by plan, and one that has gone in the meantime is passed
        // over.
        if (const Ptr<ArmyDesc> stack = stacks.FindBy(&ArmyDesc::soldier_type, repaired->soldier_type)) {
            // Uses the number of ships now in the stack, so ships that joined during the repair
            // are made whole as well.
            stack->total_hp = stack->per_hp * stack->soldier_num;
            stack->full_soldier = stack->soldier_num;
        }
    }
    army.army_repair_info = New<ArmyRepairInfo>();
    player.Push(CmdChangeArmyRepairInfo{.army_repair_info = army.army_repair_info});
}

/// A recovery from the repair bay costs a hundredth of each wreck's build price in alloy, crystal and minerals and a
/// hundredth of its build time, each reckoned in single precision and rounded up stack by stack, as the bay shows it.
/// The ships come back whole at once; the recovery holds the repair queue for its time.
void Recycle(const CmdReqRecycle&, CmdRspRecycle& rsp, Player& player) {
    DBArmyDesc& army = *player.Data().army_info;
    const Ptr<ArmyHospital>& hospital = army.army_hospital;
    Require(hospital && !hospital->hos_army.Empty(), Result::NotFound);
    Require(!player.FindJob(ProgressType::RepairProgrss), Result::Busy);
    // Rounding up happens once per stack, after multiplying by the ships: 3 wrecks at 250 minerals
    // make 750, a hundredth is 7.5, and 8 is charged.
    const auto hundredth = [](int64_t amount, int ships) {
        return static_cast<int64_t>(std::ceil(static_cast<float>(amount * ships) * 0.01f));
    };
    Cost price;
    int64_t seconds = 0;
    for (const Ptr<ArmyDesc>& wreck : hospital->hos_army) {
        const Make make = MakeOf(*PlanOf(player, wreck->soldier_type));
        // Energy in the build price is left out and costs nothing here.
        price = price + Cost{.mineral = hundredth(make.price.mineral, wreck->soldier_num),
                             .crystal = hundredth(make.price.crystal, wreck->soldier_num),
                             .alloy = hundredth(make.price.alloy, wreck->soldier_num)};
        seconds += hundredth(make.seconds, wreck->soldier_num);
        wreck->total_hp = wreck->per_hp * static_cast<uint64_t>(wreck->soldier_num);
        wreck->full_soldier = wreck->soldier_num;
    }
    player.Pay(price);
    // The job's text is what tells FinishRepair that this record belongs to a recovery and needs
    // no mending.
    rsp.army_repair_info = army.army_repair_info = Share(ArmyRepairInfo{.repair_army = hospital->hos_army});
    rsp.progress_info =
        player.StartJob(ProgressType::RepairProgrss, std::string(kRecovery), std::max<int64_t>(1, seconds));
    for (const Ptr<ArmyDesc>& back : hospital->hos_army) {
        // Ships join the dock's stack of the same plan where there is one, which keeps later
        // lookups by plan finding all of them.
        if (const Ptr<ArmyDesc> docked = army.army.FindBy(&ArmyDesc::soldier_type, back->soldier_type)) {
            docked->soldier_num += back->soldier_num;
            docked->full_soldier += back->full_soldier;
            docked->total_hp += back->total_hp;
        } else {
            // A copy, because the original stack stays listed in the repair record and must not
            // change along with the dock.
            army.army.Add(Clone(*back));
        }
    }
    // The new hospital is empty and keeps only the old one's hos_inst. The name hospital refers to
    // this very field, so the old list can't be reached through it afterwards.
    army.army_hospital = rsp.army_hospital_info = Share(ArmyHospital{.hos_inst = hospital->hos_inst});
    player.FillTotals(rsp);
}

/// ships PLAN COUNT [WHOLE]: that many ships of the plan in the dock, all but WHOLE of them damaged by a third.
void SeedShips(Player& player, const SeedArgs& args) {
    const int planId = args[0].Int();
    const int count = args.Count() > 1 ? args[1].Int() : 1;
    const int whole = args.Count() > 2 ? std::min(args[2].Int(), count) : 0;
    const uint64_t hp = MakeOf(*PlanOf(player, planId)).hp;
    // With 3 ships of 900 hit points and 1 whole, the total is 900 + 1800 * 2 / 3 = 2100. The cap
    // on whole keeps the damaged count from going below zero.
    player.Data().army_info->army.Add(Share(ArmyDesc{.soldier_type = planId,
                                                     .soldier_num = count,
                                                     .total_hp = hp * whole + hp * (count - whole) * 2 / 3,
                                                     .full_soldier = whole,
                                                     .per_hp = hp}));
}

/// hospital PLAN COUNT: that many wrecked ships of the plan held in the hospital, one leadership each.
void SeedHospital(Player& player, const SeedArgs& args) {
    const int planId = args[0].Int();
    const int count = args.Count() > 1 ? args[1].Int() : 1;
    const uint64_t hp = MakeOf(*PlanOf(player, planId)).hp;
    ArmyHospital& hospital = player.Data().army_info->army_hospital.Ensure();
    // No hit points are given, so the wrecks stay at the default total until Recycle fills it.
    hospital.hos_army.Add(Share(ArmyDesc{.soldier_type = planId, .soldier_num = count, .per_hp = hp}));
    hospital.leader_ship += count;
}

} // namespace

// Draws its id from the same running number as SavePlan, so the two never clash. The plan is its
// own first plan, and DeletePlan therefore refuses it.
Ptr<WarShipPlanningInfo> AddStockPlan(const Player& player, int startShip) {
    return Plans(player).Add(StockPlan(kLastStockPlan + player.NextId("plan"), startShip));
}

void AddShips(Rulebook& rules) {
    rules.OnNewPlayer(GiveStockPlans);
    rules.On(SavePlan);
    rules.On(DeletePlan);
    rules.On(SetDefault);
    rules.On(BuyPlanSlot);
    rules.On(Train);
    rules.On(CancelTraining);
    // AskQueue sends its answer itself, in the same reply type as Train, so the reply's command is
    // named here.
    rules.On(AskQueue, CmdID::RspTraining);
    rules.OnJobDone(ProgressType::TraningProgrss, FinishShip);
    rules.OnAward(AwardType::AWARD_SHIP, GiveShips);
    rules.On(Repair);
    rules.OnJobDone(ProgressType::RepairProgrss, FinishRepair);
    rules.On(Recycle);
    rules.Seed("ships", SeedShips);
    rules.Seed("hospital", SeedHospital);
}

} // namespace zen::sandbox
