#include "sandbox/Features.h"
#include "sandbox/features/Alliance.h"

namespace zen::sandbox {
namespace {

/// Lines kept for each channel and room.
constexpr int kHistoryLength = 100;
constexpr int kBlock = 1;
constexpr int kUnblock = 2;

int AllianceIdOf(const Player& player) {
    return player.Data().union_user_info ? player.Data().union_user_info->union_id : 0;
}

void UserSummaries(const CmdReqGetUserSimpleInfo& req, CmdRspGetUserSimpleInfo& rsp, Player& player) {
    for (const int uin : req.uin_list) {
        if (const std::optional<Player> other = player.GetWorld().FindPlayer(uin)) {
            rsp.user_simplet_info_list.Add(Share(PlayerSummary(*other)));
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

constexpr int kWorldChannel = 1;
constexpr int kAllianceChannel = 2;
constexpr int kLegionChannel = 4;
constexpr int kServerChannel = 5;
constexpr int kChannels[] = {1, 2, 3, 4, 5};
/// Lines that a history reply holds at most, for one channel or for all.
constexpr int kPage = 20;

/// Where a channel's lines are kept: an alliance's channel by the alliance, whatever the client sends with it; the
/// others by the channel's parameter.
std::string HistoryKey(int channel, int room, const Player& player) {
    if (channel == kAllianceChannel) room = AllianceIdOf(player);
    return fmt::format("chat.{}.{}", channel, room);
}

/// Who hears a line of that channel and room said by `speaker`.
bool Hears(const Player& listener, const Player& speaker, int channel, int room) {
    switch (channel) {
    case kAllianceChannel: return AllianceIdOf(speaker) > 0 && AllianceIdOf(listener) == AllianceIdOf(speaker);
    case kLegionChannel: return room > 0 && LegionIdOf(listener) == room;
    case kServerChannel: return listener.Base().base_k == room;
    default: return true;
    }
}

/// A line of `speaker`'s, with the alliance that the speaker is in, so that a listener can find it.
Ptr<ChatInfo> LineOf(const Player& speaker, const Ptr<WordInfo>& words, int channel, uint32_t time, int room) {
    const DBBaseInfo& base = speaker.Base();
    auto line = Share(ChatInfo{.user = speaker.Uin(),
                               .word_info = words,
                               .char_time = time,
                               .uer_name = base.user_name,
                               .user_pic = base.user_pic,
                               .union_id = AllianceIdOf(speaker),
                               .k = base.base_k,
                               .chatTypeForClient = channel,
                               .chatParamForClient = room,
                               .user_score = base.score});
    if (line->union_id > 0) {
        if (const Ptr<DBUnionData> alliance =
                Alliances(speaker.GetWorld()).FindBy(&DBUnionData::union_id, line->union_id))
            line->union_nick_name = alliance->union_nick;
    }
    return line;
}

/// Keeps the line in its channel's history under the next number of the world's chat, which orders every kept line.
void Keep(const Player& speaker, const Ptr<ChatInfo>& line) {
    SavedState& saved = speaker.GetWorld().Saved();
    line->inst_id = static_cast<int>(++saved.Number("chat.index"));
    List<Ptr<ChatInfo>>& history =
        saved.Records<ChatInfo>(HistoryKey(line->chatTypeForClient, line->chatParamForClient, speaker));
    history.Add(line);
    if (history.Count() > kHistoryLength) history.RemoveAt(0);
}

void Tell(const Player& speaker, const Ptr<ChatInfo>& line) {
    Keep(speaker, line);
    const int channel = line->chatTypeForClient;
    const int room = line->chatParamForClient;
    for (const Player& listener : speaker.GetWorld().Players()) {
        if (Hears(listener, speaker, channel, room))
            listener.Push(CmdRspNoticeChat{.chat_type = channel, .chat_info = line, .param = room});
    }
}

/// A player speaks in the world, the server, the alliance or a legion; the system channel is the game's alone, and so
/// are the templates of its notices, so a player's line carries only its words or its place.
void Say(const CmdReqChatSay& req, Player& player) {
    Require(req.word_info && (!req.word_info->word.empty() || req.word_info->pos), Result::BadRequest);
    Require(req.chat_type == kWorldChannel || req.chat_type == kAllianceChannel || req.chat_type == kLegionChannel ||
                req.chat_type == kServerChannel,
            Result::NotAllowed);
    Require(req.chat_type != kAllianceChannel || AllianceIdOf(player) > 0, Result::NotAllowed);
    Require(req.chat_type != kLegionChannel || (req.param > 0 && LegionIdOf(player) == req.param), Result::NotAllowed);
    const auto words = Share(WordInfo{.word = req.word_info->word, .pos = req.word_info->pos});
    Tell(player, LineOf(player, words, req.chat_type, player.Now(), req.param));
}

/// The newest page of the channel's lines or, when the client already holds some, as many as it asks for of those
/// before the oldest it holds. Lines are numbered by the world's chat, so the next page begins where this one ends
/// even where other channels' lines come between: the client numbers a reply's lines on from `end_index`, which is
/// therefore the number before the oldest line sent.
void History(const CmdReqChat& req, CmdRspChat& rsp, Player& player) {
    SavedState& saved = player.GetWorld().Saved();
    List<Ptr<ChatInfo>> kept;
    int oldest = 0;
    for (const int channel : kChannels) {
        if (req.chat_type != 0 && channel != req.chat_type) continue;
        if (channel == kAllianceChannel && AllianceIdOf(player) <= 0) continue;
        // A legion's room is its own members' alone; asked for all channels, it is the player's legion.
        const int room = channel == kLegionChannel && req.chat_type == 0 ? LegionIdOf(player) : req.param;
        if (channel == kLegionChannel && (room <= 0 || LegionIdOf(player) != room)) continue;
        for (const Ptr<ChatInfo>& line : saved.Records<ChatInfo>(HistoryKey(channel, room, player))) {
            kept.Add(line);
            if (oldest == 0 || line->inst_id < oldest) oldest = line->inst_id;
        }
    }
    kept.Sort([](const Ptr<ChatInfo>& a, const Ptr<ChatInfo>& b) { return a->inst_id < b->inst_id; });
    const bool older = req.begin_index > 0;
    const int wanted = older ? std::clamp(req.begin_index - req.end_index, 1, kHistoryLength) : kPage;
    List<Ptr<ChatInfo>> page;
    for (int i = kept.Count() - 1; i >= 0 && page.Count() < wanted; --i) {
        if (!older || kept[i]->inst_id < req.begin_index) page.Insert(0, kept[i]);
    }
    rsp.chat_info = page;
    rsp.chat_type = req.chat_type;
    rsp.begin_index = req.begin_index;
    rsp.end_index = page.Empty() ? std::max(0, req.end_index) : page.First()->inst_id - 1;
    rsp.param = req.param;
    rsp.is_end = page.Empty() || page.First()->inst_id == oldest ? 1 : 0;
}

/// With no translation service at hand, a text comes back tagged with the language it was asked in, so that a
/// translation shows. The client decodes character references in a translation, so the text is sent encoded.
void Translate(const CmdReqTranslator& req, CmdRspTranslator& rsp, Player&) {
    Require(req.trans_info && !req.trans_info->src_text.empty() && !req.trans_info->to_lan.empty(), Result::BadRequest);
    const std::string& source = req.trans_info->src_text;
    const std::string& target = req.trans_info->to_lan;
    std::string encoded;
    for (const char c : fmt::format("[{}] {}", target, source)) {
        switch (c) {
        case '&': encoded += "&amp;"; break;
        case '<': encoded += "&lt;"; break;
        case '>': encoded += "&gt;"; break;
        case '"': encoded += "&quot;"; break;
        default: encoded += c;
        }
    }
    rsp.trans_info = Share(TranslatorInfo{.text = encoded, .to_lan = target});
    // The sector's players write in English.
    rsp.param = "en";
    rsp.key = source;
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
    const int room = player.Base().position ? player.Base().position->k : speaker.Base().base_k;
    const Ptr<ChatInfo> line =
        LineOf(speaker, Share(WordInfo{.word = std::string(words)}), kWorldChannel, player.Now(), room);
    Keep(speaker, line);
    player.Push(CmdRspNoticeChat{.chat_type = kWorldChannel, .chat_info = line, .param = room});
}

/// What the other members of an alliance say to each other in its channel.
constexpr std::string_view kAllianceTalk[] = {"Who needs help with research tonight?",
                                              "I donated crystal for the workshop.",
                                              "Keep your fleets home until the shields are up.",
                                              "Legion patrol leaves in ten minutes.",
                                              "Thanks for the speed-ups, everyone!",
                                              "Anyone seen pirates near the relay?",
                                              "Remember to ask for help on long upgrades.",
                                              "Good morning, Wardens."};

/// `alliance-chat N`: the other members of the player's alliance have said N lines in its channel, one a minute,
/// the last just now, the first a welcome.
void SeedAllianceChat(Player& player, const SeedArgs& args) {
    const int alliance = AllianceIdOf(player);
    Require(alliance > 0, Result::NotAllowed);
    std::vector<Player> members;
    for (const Player& other : player.GetWorld().Players()) {
        if (other.Uin() != player.Uin() && AllianceIdOf(other) == alliance) members.push_back(other);
    }
    Require(!members.empty(), Result::NotFound);
    const int count = static_cast<int>(args[0].Int());
    const int room = player.Base().position ? player.Base().position->k : player.Base().base_k;
    for (int i = 0; i < count; ++i) {
        const Player& speaker = members[size_t(i) % members.size()];
        // The first line, the oldest, is the founder's welcome.
        const std::string words = i == 0 ? "Welcome aboard, everyone. Read our notice first."
                                         : std::string(kAllianceTalk[size_t(i) % std::size(kAllianceTalk)]);
        Keep(speaker, LineOf(speaker, Share(WordInfo{.word = words}), kAllianceChannel,
                             player.Now() - uint32_t(60 * (count - 1 - i)), room));
    }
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
    rules.Seed("alliance-chat", SeedAllianceChat);
}

} // namespace zen::sandbox
