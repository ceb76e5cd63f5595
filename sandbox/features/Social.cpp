#include "sandbox/Features.h"
#include "sandbox/features/Alliance.h"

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

/// The sandbox speaks every language it is asked for, so a text comes back as it is, marked as already in the
/// language wanted.
void Translate(const CmdReqTranslator& req, CmdRspTranslator& rsp, Player&) {
    Require(req.trans_info && !req.trans_info->src_text.empty(), Result::BadRequest);
    const std::string& target = req.trans_info->to_lan;
    rsp.trans_info = Share(TranslatorInfo{.text = req.trans_info->src_text, .to_lan = target, .from_lan = target});
    rsp.param = target;
    rsp.key = req.trans_info->src_text;
}

void BaseCount(const CmdReqGetBaseCount& req, CmdRspGetBaseCount& rsp, Player& player) {
    const std::optional<Player> other = player.GetWorld().FindPlayer(req.uin);
    Require(other.has_value(), Result::NotFound);
    rsp.base_count = other->Data().base_count ? other->Data().base_count : New<DBBaseCount>();
}

/// What a ranking of players ranks them by, by the server's list id.
uint64_t RankedValue(int list, const Player& player) {
    const DBBaseInfo& base = player.Base();
    const Ptr<DBBaseCount>& counts = player.Data().base_count;
    switch (list) {
    case 12: return uint64_t(base.level);
    case 14: return counts ? counts->destory_power : 0;
    case 15:
        return counts ? counts->res_rob_num_mineral + counts->res_rob_num_energy + counts->res_rob_num_crystal +
                            counts->res_rob_num_alloy
                      : 0;
    case 13: return uint64_t(player.Data().building_info ? player.Data().building_info->building_list.Count() : 0);
    default: return base.score;
    }
}

constexpr int kAllianceRanking = 1;

Ptr<GameRankEventInfo> RankEventOf(const Player& player) {
    const Ptr<DBGameEventInfo>& events = player.Data().game_event_info;
    return events ? events->rank_event_info : nullptr;
}

/// The entries of one ranking of the player's world, best first.
Ptr<CmdAllianceRankInfo> Ranking(int list, Player& player) {
    const auto ranking = Share(CmdAllianceRankInfo{.rank_id = list});
    if (list == kAllianceRanking) {
        List<Ptr<DBUnionData>> alliances = Alliances(player.GetWorld());
        alliances.Sort(
            [](const Ptr<DBUnionData>& a, const Ptr<DBUnionData>& b) { return a->union_score > b->union_score; });
        for (const Ptr<DBUnionData>& alliance : alliances) {
            ranking->alliance_info.Add(Share(CmdAllianceInfo{.alliance_id = alliance->union_id,
                                                             .alliance_value = alliance->union_score,
                                                             .rank = ranking->alliance_info.Count() + 1}));
        }
        return ranking;
    }
    std::vector<std::pair<uint64_t, int>> ranked;
    // The world story ranks what each player gave to a chapter, or to its current section.
    const bool chapter = Table::Named("worldstoryactivity").Find(list) != nullptr;
    const bool section = Table::Named("mainstorylist").Find(list) != nullptr;
    for (const Player& other : player.GetWorld().Players()) {
        if (!chapter && !section) break;
        const Ptr<DBGameEventInfo>& events = other.Data().game_event_info;
        const Ptr<GameWorldEventInfo> story = events ? events->world_event_info : nullptr;
        if (story && (section || story->id == list))
            ranked.emplace_back(section ? story->main_point : story->point, other.Uin());
    }
    for (const Player& other : player.GetWorld().Players()) {
        if (chapter || section) break;
        // A rank event's ranking has the event's own id: it ranks those who take part, by their points.
        if (const Ptr<GameRankEventInfo> event = RankEventOf(other); event && event->id == list) {
            ranked.emplace_back(event->point, other.Uin());
        } else if (!RankEventOf(player) || RankEventOf(player)->id != list) {
            ranked.emplace_back(RankedValue(list, other), other.Uin());
        }
    }
    // Best first; on a tie, the older account.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (const auto& [value, uin] : ranked) {
        ranking->alliance_info.Add(Share(
            CmdAllianceInfo{.alliance_id = uin, .alliance_value = value, .rank = ranking->alliance_info.Count() + 1}));
    }
    return ranking;
}

Ptr<GameFightEventInfo> FightEventOf(const Player& player) {
    const Ptr<DBGameEventInfo>& events = player.Data().game_event_info;
    return events ? events->fight_event_info : nullptr;
}

/// The personal ranking of the war between servers has the war's own id and is asked of each server apart: the
/// players of that server who fight in it, by their points. Nothing when nobody fights in a war of that id.
Ptr<CmdAllianceRankInfo> FightRanking(int list, int server, Player& player) {
    std::vector<std::pair<uint64_t, int>> ranked;
    bool war = false;
    for (const Player& other : player.GetWorld().Players()) {
        const Ptr<GameFightEventInfo> fight = FightEventOf(other);
        if (!fight || fight->id != list) continue;
        war = true;
        if (other.Base().base_k == server) ranked.emplace_back(fight->point, other.Uin());
    }
    if (!war) return nullptr;
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    const auto ranking = Share(CmdAllianceRankInfo{.rank_id = list});
    for (const auto& [value, uin] : ranked)
        ranking->alliance_info.Add(Share(
            CmdAllianceInfo{.alliance_id = uin, .alliance_value = value, .rank = ranking->alliance_info.Count() + 1}));
    return ranking;
}

/// The server id of the ranking across all servers.
constexpr int kAllServers = 9999;

/// Only the entries of one server, ranked anew. Server 0 and the cross-server id keep them all.
void KeepServer(CmdAllianceRankInfo& ranking, int server, bool alliances, World& world) {
    if (server == 0 || server == kAllServers) return;
    const auto onServer = [&](const Ptr<CmdAllianceInfo>& entry) {
        if (alliances) {
            const Ptr<DBUnionData> alliance = Alliances(world).FindBy(&DBUnionData::union_id, entry->alliance_id);
            return alliance && alliance->union_k == server;
        }
        const std::optional<Player> other = world.FindPlayer(entry->alliance_id);
        return other && other->Base().base_k == server;
    };
    ranking.alliance_info = ranking.alliance_info.Where(onServer);
    for (int i = 0; i < ranking.alliance_info.Count(); ++i) ranking.alliance_info[i]->rank = i + 1;
}

void RankInfo(const CmdReqRankInfo& req, CmdRspRankInfo& rsp, Player& player) {
    for (const int list : req.rank_id) {
        Ptr<CmdAllianceRankInfo> ranking = FightRanking(list, req.server_id, player);
        if (!ranking) {
            ranking = Ranking(list, player);
            KeepServer(*ranking, req.server_id, list == kAllianceRanking, player.GetWorld());
        }
        while (ranking->alliance_info.Count() > std::max(req.rank_num, 0)) ranking->alliance_info.RemoveLast();
        rsp.alliance_rank_info.Add(ranking);
    }
    rsp.server_id = req.server_id;
}

void SpecialRank(const CmdReqSpecialRank& req, CmdRspSpecialRank& rsp, Player& player) {
    for (const int list : req.rank_id) {
        const Ptr<CmdAllianceRankInfo> ranking = Ranking(list, player);
        ranking->alliance_info = ranking->alliance_info.Where(
            [&](const Ptr<CmdAllianceInfo>& entry) { return entry->alliance_id == req.id; });
        rsp.alliance_rank_info.Add(ranking);
    }
}

/// Other commanders of the sector, who talk on the world channel now and then.
constexpr std::string_view kChatter[] = {"Anyone near the Ceto belt? I could use an escort for my haulers.",
                                         "Pirates spotted two jumps out from the relay. Keep your shields up.",
                                         "Selling spare alloy, ask me for a price.",
                                         "Does anyone know how long the core upgrade to level 5 takes?",
                                         "Good hunting tonight, commanders.",
                                         "Our alliance is recruiting. We help with research every day.",
                                         "That void creature near the nebula hits hard. Bring cruisers.",
                                         "o7 from the rim!"};
constexpr std::string_view kCast[] = {"Mara Quell", "Dorn Vesh", "Ilya Strand", "Teo Farrow"};
/// Seconds from login to the first line, and between two lines.
constexpr uint32_t kFirstChatter = 20;
constexpr uint32_t kChatterEvery = 90;

std::vector<Player> Speakers(Player& player) {
    std::vector<Player> others;
    for (const Player& other : player.GetWorld().Players()) {
        if (other.Uin() != player.Uin()) others.push_back(other);
    }
    if (!others.empty()) return others;
    // A sector is never quite empty.
    for (const std::string_view name : kCast) {
        Player other = player.GetWorld().CreatePlayer();
        other.Base().user_name = std::string(name);
        other.Base().score = 20000 + 9000 * uint64_t(others.size());
        other.Base().level = 3 + int(others.size());
        others.push_back(other);
    }
    return others;
}

void PlanChatter(Player& player) { player.Saved().Number("chat.next") = player.Now() + kFirstChatter; }

void Chatter(Player& player) {
    int64_t& next = player.Saved().Number("chat.next");
    if (next == 0 || player.Now() < next) return;
    next = player.Now() + kChatterEvery;
    const std::vector<Player> speakers = Speakers(player);
    const Player& speaker = speakers[size_t(player.GetWorld().Roll(int(speakers.size())))];
    const std::string_view words = kChatter[size_t(player.GetWorld().Roll(int(std::size(kChatter))))];
    const DBBaseInfo& base = speaker.Base();
    const int channel = 1;
    const int room = player.Base().position ? player.Base().position->k : base.base_k;
    const auto line = Share(ChatInfo{.user = speaker.Uin(),
                                     .word_info = Share(WordInfo{.word = std::string(words)}),
                                     .char_time = player.Now(),
                                     .uer_name = base.user_name,
                                     .user_pic = base.user_pic,
                                     .k = base.base_k,
                                     .chatTypeForClient = channel,
                                     .chatParamForClient = room,
                                     .user_score = base.score});
    List<Ptr<ChatInfo>>& history = player.GetWorld().Saved().Records<ChatInfo>(HistoryKey(channel, room));
    history.Add(line);
    if (history.Count() > kHistoryLength) history.RemoveAt(0);
    player.Push(CmdRspNoticeChat{.chat_type = channel, .chat_info = line, .param = room});
}

} // namespace

void AddSocial(Rulebook& rules) {
    rules.On(UserSummaries);
    rules.On(ChangeBlackForm);
    rules.On(Say);
    rules.On(History);
    rules.On(Translate);
    rules.On(BaseCount);
    rules.On(RankInfo);
    rules.On(SpecialRank);
    rules.OnLogin(PlanChatter);
    rules.OnTick(Chatter);
}

} // namespace zen::sandbox
