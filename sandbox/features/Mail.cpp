#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

constexpr int kInBox = 1;
constexpr int kSavedBox = 3;
constexpr int kToPlayer = 2;
constexpr int kPage = 20;

std::string BoxKey(int uin, int box) { return fmt::format("mail.{}.{}", uin, box); }

List<Ptr<MailInfo>>& Box(const Player& player, int box) {
    return player.GetWorld().Saved().Records<MailInfo>(BoxKey(player.Uin(), box));
}

Ptr<DBMailList>& Counter(const Player& player, int box) {
    DBMail& mail = *player.Data().db_mail;
    Ptr<DBMailList>* counters[] = {&mail.c2c_info, &mail.report_info, &mail.save_info, &mail.self_info};
    Ptr<DBMailList>& counter = *counters[box - 1];
    if (!counter) counter = Share(DBMailList{.type = box});
    return counter;
}

/// Counts a box anew from what it holds, and tells the player.
void Recount(const Player& player, int box) {
    const List<Ptr<MailInfo>>& mails = Box(player, box);
    Counter(player, box)->total_num = mails.Count();
    Counter(player, box)->recv_num = mails.CountIf([](const Ptr<MailInfo>& mail) { return mail->read_flag == 1; });
    player.Push(CmdRspNoticeMailChange{.mail_info = player.Data().db_mail});
}

void RequireBox(int box) { Require(box >= 1 && box <= 4, Result::BadRequest); }

void List_(const CmdReqGetMailSimpleInfo& req, CmdRspGetMailSimpleInfo& rsp, Player& player) {
    RequireBox(req.type);
    List<Ptr<MailInfo>> mails = Box(player, req.type);
    mails.Sort([](const Ptr<MailInfo>& a, const Ptr<MailInfo>& b) { return a->create_time > b->create_time; });
    const int begin = req.begin > 0 ? req.begin : 1;
    const int end = req.end > 0 ? req.end : begin + kPage - 1;
    rsp.maileInfo_list =
        mails.Slice(std::min(begin - 1, mails.Count()), std::max(0, std::min(end, mails.Count()) - begin + 1));
    rsp.type = req.type;
    rsp.having_num = mails.Count();
    rsp.begin = begin;
    rsp.end = begin + rsp.maileInfo_list.Count() - 1;
}

void Details(const CmdReqGetMailDesc& req, CmdRspGetMailDesc& rsp, Player& player) {
    RequireBox(req.type);
    Require(Box(player, req.type).Any([&](const Ptr<MailInfo>& mail) { return mail->index == req.index; }),
            Result::NotFound);
    rsp.index = req.index;
    rsp.type = req.type;
    rsp.desc = New<MailDesc>();
}

void Send(const CmdReqSendMail& req, CmdRspSendMail& rsp, Player& player) {
    Require(req.type == kToPlayer, Result::NotFound); // no alliance has been founded here
    const std::optional<Player> receiver = player.GetWorld().FindPlayer(req.to_uin);
    Require(receiver.has_value() && req.to_uin != player.Uin(), Result::NotFound);
    const int inst = player.GetWorld().Saved().Number("mail.next") += 1;
    Box(*receiver, kInBox)
        .Add(Share(MailInfo{.inst_id = int(inst),
                            .from_uin = player.Uin(),
                            .to_uin = req.to_uin,
                            .param = {req.title, req.content},
                            .index = int(inst),
                            .create_time = player.Now()}));
    Recount(*receiver, kInBox);
    rsp.to_uin = req.to_uin;
    rsp.from_uin = player.Uin();
    rsp.type = req.type;
}

void Mark(const CmdReqMarkMail& req, CmdRspMarkMail& rsp, Player& player) {
    RequireBox(req.type);
    for (const Ptr<MailInfo>& mail : Box(player, req.type)) {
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
    mail->save_flag = 1;
    Box(player, kSavedBox).Add(Share(MailInfo(*mail)));
    rsp.type = req.type;
    rsp.index = req.index;
    Recount(player, kSavedBox);
}

} // namespace

void AddMail(Rulebook& rules) {
    rules.On(List_);
    rules.On(Details);
    rules.On(Send);
    rules.On(Mark);
    rules.On(Delete);
    rules.On(Save);
}

} // namespace zen::sandbox
