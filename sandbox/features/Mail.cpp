/*
 * Keeps a player's mail in four saved boxes and answers the requests to list, open, send, mark,
 * delete and save it. The summary of a mail sits in its box, while longer contents sit in one list
 * per player and are matched to the summary by `index`. When a box gains, loses or opens mail,
 * Recount rebuilds its totals in the player's data and pushes them. Mail from the game itself goes
 * through Deliver, which leaves that recount to its caller.
 */
#include "sandbox/features/Mail.h"

#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

// Counter reads its array at `box - 1`, so these numbers must stay in step with that array and
// with the range in RequireBox.
constexpr int kInBox = 1;
constexpr int kReportBox = 2;
constexpr int kSavedBox = 3;
constexpr int kNoticeBox = 4;
/// The notice whose rewards come with its contents.
constexpr int kRewardNotice = 116;
/// Mail comes once the mail button is open to the player.
constexpr int kMailLevel = 4;
constexpr int kToPlayer = 2;
constexpr int kPage = 20;

std::string BoxKey(int uin, int box) { return fmt::format("mail.{}.{}", uin, box); }

// The list returned is the stored one, so adding, removing or flagging through it changes the
// saved box.
List<Ptr<MailInfo>>& Box(const Player& player, int box) {
    return player.GetWorld().Saved().Records<MailInfo>(BoxKey(player.Uin(), box));
}

Ptr<DBMailList>& Counter(const Player& player, int box) {
    DBMail& mail = *player.Data().db_mail;
    // The order follows the box numbers: kInBox, 1, takes `c2c_info` and kNoticeBox, 4, takes
    // `self_info`. The array holds the addresses of the fields, so a counter created below stays
    // in the player's data.
    Ptr<DBMailList>* counters[] = {&mail.c2c_info, &mail.report_info, &mail.save_info, &mail.self_info};
    Ptr<DBMailList>& counter = *counters[box - 1];
    if (!counter) counter = Share(DBMailList{.type = box});
    return counter;
}

/// Counts a box anew from what it holds, and tells the player.
void Recount(const Player& player, int box) {
    // Totals are counted from the box rather than adjusted, so a caller does no arithmetic but
    // must call this after its change. A mail enters `recv_num` once its read_flag is 1.
    const List<Ptr<MailInfo>>& mails = Box(player, box);
    Counter(player, box)->total_num = mails.Count();
    Counter(player, box)->recv_num = mails.CountIf([](const Ptr<MailInfo>& mail) { return mail->read_flag == 1; });
    player.Push(CmdRspNoticeMailChange{.mail_info = player.Data().db_mail});
}

// Handlers call this first, because Counter does no range check of its own before it indexes its
// four entries.
void RequireBox(int box) { Require(box >= 1 && box <= 4, Result::BadRequest); }

/// A box's places count from its oldest mail, 1, up to its newest, so the newest page has the highest numbers; a
/// page runs from `begin` down to `end`.
void List_(const CmdReqGetMailSimpleInfo& req, CmdRspGetMailSimpleInfo& rsp, Player& player) {
    RequireBox(req.type);
    // Sorting works on a copy of the list, so the saved box keeps its own order.
    List<Ptr<MailInfo>> mails = Box(player, req.type);
    mails.Sort([](const Ptr<MailInfo>& a, const Ptr<MailInfo>& b) { return a->create_time > b->create_time; });
    const int total = mails.Count();
    // With neither bound above zero the newest page is meant: of 45 mails that is places 45 down
    // to 26. Otherwise the two bounds may come in either order, and `begin` is cut to the total.
    const bool newest = req.begin <= 0 && req.end <= 0;
    const int begin = std::min(newest ? total : std::max(req.begin, req.end), total);
    const int end = std::max(newest ? begin - kPage + 1 : std::min(req.begin, req.end), 1);
    // The sorted copy has the newest mail first, so place 45 of 45 is `mails[0]` and place 26 is
    // `mails[19]`.
    for (int place = begin; place >= end; --place) rsp.maileInfo_list.Add(mails[total - place]);
    rsp.type = req.type;
    rsp.having_num = total;
    rsp.begin = begin;
    // An empty box gives begin 0 and end 1, so the loop adds nothing; the reply then carries 0 for
    // both.
    rsp.end = rsp.maileInfo_list.Empty() ? begin : end;
}

List<Ptr<CmdRspGetMailDesc>>& Contents(const Player& player) {
    return player.GetWorld().Saved().Records<CmdRspGetMailDesc>(fmt::format("mail.desc.{}", player.Uin()));
}

/// Rewards that come with a notice are the player's once its contents are opened.
void GiveAttachments(const Player& player, const MailInfo& mail, const MailDesc& desc) {
    if (mail.word_id != kRewardNotice || desc.award_list.Empty()) return;
    // The mark is kept per mail index, apart from the mail. It is set before the grant, so opening
    // the mail again, or opening its copy in the saved box, pays nothing more.
    int64_t& taken = player.Saved().Number(fmt::format("mail.taken.{}", mail.index));
    if (taken != 0) return;
    taken = 1;
    player.Push(CmdNoticeChangeAward{.award_info = player.Grant(desc.award_list)});
}

// Finds both the summary and the contents by `index`. A mail without stored contents is still
// answered, with an empty MailDesc, which also lets GiveAttachments dereference it.
void Details(const CmdReqGetMailDesc& req, CmdRspGetMailDesc& rsp, Player& player) {
    RequireBox(req.type);
    const Ptr<MailInfo> mail = Box(player, req.type).FindBy(&MailInfo::index, req.index);
    Require(bool(mail), Result::NotFound);
    const Ptr<CmdRspGetMailDesc> stored = Contents(player).FindBy(&CmdRspGetMailDesc::index, req.index);
    rsp.index = req.index;
    rsp.type = req.type;
    rsp.desc = stored && stored->desc ? stored->desc : New<MailDesc>();
    GiveAttachments(player, *mail, *rsp.desc);
    // Opening a mail's contents reads it.
    if (mail->read_flag != 1) {
        mail->read_flag = 1;
        Recount(player, req.type);
    }
}

void Send(const CmdReqSendMail& req, CmdRspSendMail& rsp, Player& player) {
    Require(req.type == kToPlayer, Result::NotFound); // no alliance has been founded here
    const std::optional<Player> receiver = player.GetWorld().FindPlayer(req.to_uin);
    Require(receiver.has_value() && req.to_uin != player.Uin(), Result::NotFound);
    // One counter for the whole world numbers the mail, shared with Deliver, so a number is not
    // repeated between players or boxes.
    const int inst = player.GetWorld().Saved().Number("mail.next") += 1;
    Box(*receiver, kInBox)
        .Add(Share(MailInfo{.inst_id = int(inst),
                            .from_uin = player.Uin(),
                            .to_uin = req.to_uin,
                            .param = {req.title, req.content},
                            .index = int(inst),
                            .create_time = player.Now()}));
    // The receiver's box grew, so it is the receiver who is recounted and told, not the sender.
    Recount(*receiver, kInBox);
    rsp.to_uin = req.to_uin;
    rsp.from_uin = player.Uin();
    rsp.type = req.type;
}

void Mark(const CmdReqMarkMail& req, CmdRspMarkMail& rsp, Player& player) {
    RequireBox(req.type);
    for (const Ptr<MailInfo>& mail : Box(player, req.type)) {
        // Ids that are not in this box are passed over and left out of the reply. If none match,
        // nothing has been changed by the time the request is refused below.
        if (req.index.Contains(mail->inst_id)) {
            mail->read_flag = 1;
            rsp.index.Add(mail->inst_id);
        }
    }
    Require(!rsp.index.Empty(), Result::NotFound);
    rsp.type = req.type;
    Recount(player, req.type);
}

void Delete(const CmdReqDelMail& req, CmdRspDelMail& rsp, Player& player) {
    RequireBox(req.type);
    // No ids empty the whole box.
    const int removed = Box(player, req.type).RemoveAll([&](const Ptr<MailInfo>& mail) {
        return req.index.Empty() || req.index.Contains(mail->inst_id);
    });
    // Emptying a box that is already empty succeeds; naming ids of which none are there does not.
    Require(removed > 0 || req.index.Empty(), Result::NotFound);
    rsp.type = req.type;
    rsp.index = req.index;
    rsp.having_num = Box(player, req.type).Count();
    Recount(player, req.type);
}

void Save(const CmdReqSaveMail& req, CmdRspSaveMail& rsp, Player& player) {
    RequireBox(req.type);
    const Ptr<MailInfo> mail = Box(player, req.type).FindBy(&MailInfo::inst_id, req.index);
    Require(bool(mail) && mail->save_flag != 1, Result::NotFound);
    // The flag is set before the copy is made, so both carry it and neither can be saved a second
    // time. The original stays in its box, and the copy keeps its `index`, so it opens the same
    // contents.
    mail->save_flag = 1;
    Box(player, kSavedBox).Add(Share(MailInfo(*mail)));
    rsp.type = req.type;
    rsp.index = req.index;
    Recount(player, kSavedBox);
}

/// Files a mail in one of the player's boxes, with its contents if it has any.
void Deliver(const Player& player, int box, MailInfo mail, const Ptr<MailDesc>& desc = {}) {
    // Overwrites whatever ids and receiver the caller filled in; `create_time` stays the caller's
    // to set. Contents are filed under the same number, which is how Details finds them later.
    const int inst = static_cast<int>(player.GetWorld().Saved().Number("mail.next") += 1);
    mail.inst_id = inst;
    mail.index = inst;
    mail.to_uin = player.Uin();
    Box(player, box).Add(Share(std::move(mail)));
    if (desc) Contents(player).Add(Share(CmdRspGetMailDesc{.index = inst, .type = box, .desc = desc}));
}

/// The commander who writes to every new player: made once for the world.
Player Correspondent(World& world) {
    // Zero means that no writer has been made yet. If the stored uin no longer finds a player, a
    // new writer is made and its uin replaces the old one.
    int64_t& uin = world.Saved().Number("mail.correspondent");
    if (const std::optional<Player> known = uin != 0 ? world.FindPlayer(int(uin)) : std::nullopt) return *known;
    Player writer = world.CreatePlayer();
    writer.Base().user_name = "Mira Solano";
    writer.Base().level = 12;
    writer.Base().score = 86'400;
    uin = writer.Uin();
    return writer;
}

Ptr<MailDesc> Supplies() {
    return Share(
        MailDesc{.award_list = {MakeAward(AwardType::AWARD_RES, 1, 5000), MakeAward(AwardType::AWARD_RES, 2, 5000),
                                MakeAward(AwardType::AWARD_CASH, 0, 50)}});
}

// The figures are fixed; only the uin, the name and `base_k` come from the player. The win flag
// agrees with the armies: the pirates have 0 ships left in both rows, the player 19 and 8.
Ptr<MailDesc> Battle(const Player& player) {
    const auto mine = Share(MailFightResult{
        .id = player.Uin(),
        .name = player.Base().user_name,
        .army_result = {Share(ArmyResult{.armytotal = 24, .armyleft = 19, .ship_id = 1}),
                        Share(ArmyResult{.armytotal = 8, .armyleft = 8, .ship_id = 2})},
        .total_fight_power = 18'400,
        .left_fight_power = 14'250,
    });
    const auto pirates = Share(MailFightResult{
        .name = "Void Corsairs",
        .army_result = {Share(ArmyResult{.type = 1, .armytotal = 30, .armyleft = 0}),
                        Share(ArmyResult{.type = 2, .armytotal = 6, .armyleft = 0})},
        .total_fight_power = 9'600,
        .ani_param = 1,
    });
    return Share(MailDesc{
        .type = 1,
        .fight_data =
            Share(FightData{.win_flag = 1,
                            .fight_pos = Share(Position{.k = player.Base().base_k, .s = 12, .x = 140.5f, .y = -62.25f}),
                            .rob_source1 = 3'200,
                            .rob_source2 = 2'750,
                            .rob_source3 = 900,
                            .fight_result = {mine, pirates},
                            .award_info = {MakeAward(AwardType::AWARD_RES, 3, 1'500)}}),
    });
}

// Shows three kinds of entry: ships with no fleet details, a fleet with a hero and a name, and one
// with nothing but its instance. The total of 48 is the 36 ships of the first plus the 12 of the
// second.
Ptr<MailDesc> Scouting() {
    const auto dock = Share(ScoutArmy{.army_desc = {Share(ScoutArmyDesc{.ship_id = 1, .num = 36})}});
    const auto wing = Share(ScoutArmy{
        .inst_id = 7,
        .army_desc = {Share(ScoutArmyDesc{.ship_id = 2, .num = 12}), Share(ScoutArmyDesc{.ship_id = 3, .num = 0})},
        .power = 21'700,
        .hero_info = Share(ScoutHeroInfo{.hero_id = 2, .hero_level = 14, .name_id = 3, .family_id = 4}),
        .fleet_name = "Ember Wing",
    });
    const auto hidden = Share(ScoutArmy{.inst_id = 9});
    return Share(MailDesc{.scout_info = Share(MailScoutInfo{
                              .army_info = {Share(ScoutArmyInfo{
                                  .total = 48, .army_info = {dock, wing, hidden}, .user_name = "Hale Dren"})}})});
}

Ptr<MailDesc> Exploration() {
    return Share(
        MailDesc{.explore_info = Share(MailExploreInfo{.award_info = {MakeAward(AwardType::AWARD_RES, 4, 800),
                                                                      MakeAward(AwardType::AWARD_RES, 2, 2'400)}})});
}

/// A few mails of each kind, once: a welcome with supplies, a word from another commander, and reports.
void SendFirstMail(Player& player) {
    if (player.Base().level < kMailLevel) return;
    // This runs on login and on ticks, so a player who reaches the level during play gets the mail
    // without logging in again. The saved mark keeps later runs from repeating it.
    int64_t& sent = player.Saved().Number("mail.first");
    if (sent != 0) return;
    sent = 1;
    const uint32_t now = player.Now();
    const std::string& name = player.Base().user_name;
    const Player writer = Correspondent(player.GetWorld());
    // Times are set back by differing amounts, from ten minutes to three days, and List_ orders by
    // them, not by the order of delivery.
    Deliver(player, kNoticeBox, {.word_id = 49, .create_time = now - 3 * 86'400});
    Deliver(player, kNoticeBox, {.word_id = kRewardNotice, .param = {name}, .create_time = now - 600}, Supplies());
    Deliver(player, kInBox,
            {.from_uin = writer.Uin(),
             .param = {"Welcome to the sector",
                       "Hello neighbour! I run a mining outpost two jumps from your station. The pirates here strike "
                       "at dawn, so keep your fleet docked at night. Write if you need a hand."},
             .create_time = now - 1'800});
    Deliver(player, kReportBox, {.word_id = 26, .param = {"1_12", "Void Corsairs"}, .create_time = now - 5'400},
            Battle(player));
    Deliver(player, kReportBox, {.word_id = 30, .param = {"Cinder Reach"}, .create_time = now - 7'200}, Scouting());
    Deliver(player, kReportBox, {.word_id = 22, .param = {"Cinder Reach", "two crates"}, .create_time = now - 90'000},
            Exploration());
    // Deliver does not recount, so each box is counted once here, after its last mail is in.
    for (const int box : {kInBox, kReportBox, kNoticeBox}) Recount(player, box);
}

} // namespace

void SendReport(const Player& player, MailInfo mail, const Ptr<MailDesc>& desc) {
    // Replaces any time the caller gave, so the report sorts as the newest.
    mail.create_time = player.Now();
    Deliver(player, kReportBox, std::move(mail), desc);
    Recount(player, kReportBox);
}

void AddMail(Rulebook& rules) {
    rules.OnLogin(SendFirstMail);
    rules.OnTick(SendFirstMail);
    rules.On(List_);
    rules.On(Details);
    rules.On(Send);
    rules.On(Mark);
    rules.On(Delete);
    rules.On(Save);
}

} // namespace zen::sandbox
