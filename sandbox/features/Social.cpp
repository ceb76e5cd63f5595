#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

/// Lines kept for each channel and room.
constexpr int kHistoryLength = 50;
constexpr int kBlock = 1;
constexpr int kUnblock = 2;

UserSimpleInfo SummaryOf(const Player& player) {
    const DBBaseInfo& base = player.Base();
    return {.uin = player.Uin(),
            .name = base.user_name,
            .score = base.score,
            .union_id = player.Login().union_data ? player.Login().union_data->union_id : 0,
            .server = base.base_k,
            .user_pic = base.user_pic,
            .last_login_time = base.last_login_time,
            .user_level = base.level};
}

void UserSummaries(const CmdReqGetUserSimpleInfo& req, CmdRspGetUserSimpleInfo& rsp, Player& player) {
    for (const int uin : req.uin_list) {
        if (const std::optional<Player> other = player.GetWorld().FindPlayer(uin)) {
            rsp.user_simplet_info_list.Add(Share(SummaryOf(*other)));
        }
    }
    rsp.trans_id = req.trans_id;
}

void ChangeBlackForm(const CmdReqChangeBlackForm& req, CmdRspChangeBlackForm& rsp, Player& player) {
    Require(req.flag == kBlock || req.flag == kUnblock, Result::BadRequest);
    Require(req.uin != player.Uin(), Result::BadRequest);
    List<int>& blocked = player.Base().black_form;
    if (req.flag == kBlock) {
        Require(blocked.Count() < Table::Param("blacklist_count").Int(), Result::LimitReached);
        blocked.Add(req.uin);
    } else {
        Require(blocked.Remove(req.uin), Result::NotFound);
    }
    rsp.uin = req.uin;
    rsp.flag = req.flag;
}

std::string HistoryKey(int channel, int room) { return fmt::format("chat.{}.{}", channel, room); }

void Say(const CmdReqChatSay& req, Player& player) {
    Require(req.word_info && (!req.word_info->word.empty() || req.word_info->pos), Result::BadRequest);
    const DBBaseInfo& base = player.Base();
    const auto line = Share(ChatInfo{.user = player.Uin(),
                                     .word_info = req.word_info,
                                     .char_time = player.Now(),
                                     .uer_name = base.user_name,
                                     .user_pic = base.user_pic,
                                     .k = base.base_k,
                                     .chatTypeForClient = req.chat_type,
                                     .chatParamForClient = req.param,
                                     .user_score = base.score});
    List<Ptr<ChatInfo>>& history = player.GetWorld().Saved().Records<ChatInfo>(HistoryKey(req.chat_type, req.param));
    history.Add(line);
    if (history.Count() > kHistoryLength) history.RemoveAt(0);
    for (const Player& listener : player.GetWorld().Players()) {
        listener.Push(CmdRspNoticeChat{.chat_type = req.chat_type, .chat_info = line, .param = req.param});
    }
}

void History(const CmdReqChat& req, CmdRspChat& rsp, Player& player) {
    static constexpr int kChannels[] = {1, 2, 3, 4, 5};
    SavedState& saved = player.GetWorld().Saved();
    const auto add = [&](int channel, int room) {
        for (const Ptr<ChatInfo>& line : saved.Records<ChatInfo>(HistoryKey(channel, room))) rsp.chat_info.Add(line);
    };
    if (req.chat_type == 0) {
        for (const int channel : kChannels) add(channel, req.param);
    } else {
        add(req.chat_type, req.param);
    }
    rsp.chat_type = req.chat_type;
    rsp.begin_index = req.begin_index;
    rsp.end_index = req.end_index;
    rsp.param = req.param;
    rsp.is_end = 1;
}

} // namespace

void AddSocial(Rulebook& rules) {
    rules.On(UserSummaries);
    rules.On(ChangeBlackForm);
    rules.On(Say);
    rules.On(History);
}

} // namespace zen::sandbox
