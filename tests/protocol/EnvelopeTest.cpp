/*
 * Checks how commands and their bodies map onto the slots of an envelope, some of which lie in
 * nested records such as ext_info. MakeEnvelope puts a body in its slot, BodyOf takes it out
 * again, and SlotOf gives the slot for a command number. The later tests go through the generated
 * tables of types and commands, so that additions are covered without new cases.
 */
#include "protocol/Envelope.h"

#include "protocol/Codec.h"
#include "protocol/RandomFiller.h"

#include <gtest/gtest.h>

namespace zen {
namespace {

TEST(Envelope, BodiesLandInTheirOwnSlots) {
    EXPECT_TRUE(MakeEnvelope(CmdReqLogin{})->req_login);
    EXPECT_TRUE(MakeEnvelope(CmdReqUseItem{})->ext_info->req_use_item);
    EXPECT_TRUE(MakeEnvelope(CmdReqGift{})->ext_info1->req_gift);
    EXPECT_TRUE(MakeEnvelope(CmdReqHeartBeat{})->req_heart);

    const Ptr<CmdRspBuyBox> body = New<CmdRspBuyBox>();
    const Ptr<CsInfo> envelope = MakeEnvelope(body);
    EXPECT_EQ(envelope->cmd, CmdID::RspBuyBox);
    // The envelope holds the very object it was given, not a copy.
    EXPECT_EQ(envelope->ext_info2->rsp_buy_box.Get(), body.Get());
    EXPECT_EQ(BodyOf<CmdRspBuyBox>(*envelope).Get(), body.Get());
    // Asking for a body that is not there gives null, even if the nested record it would lie in is
    // missing, and does not create that record.
    EXPECT_FALSE(BodyOf<CmdReqBuyBox>(*envelope));
    EXPECT_FALSE(BodyOf<CmdRspGift>(*envelope));
    EXPECT_FALSE(envelope->ext_info1);

    // One body type may serve two commands: without a number CmdReqLogin goes out as ReqNewLogin,
    // so the older command must be named.
    const Ptr<CsInfo> renamed = MakeEnvelope(CmdID::ReqLogin, CmdReqLogin{.type = 2});
    EXPECT_EQ(renamed->cmd, CmdID::ReqLogin);
    EXPECT_EQ(BodyOf<CmdReqLogin>(*renamed)->type, 2);
}

TEST(Envelope, PairsCommandsWithBodies) {
    const std::pair<int, std::string_view> cases[] = {
        {21, "CmdReqBuild"},
        {129, "CmdAddUnionFight"},
        {229, "CmdNoiticeInstanceMonster"},
        {285, "CmdNoticeGiftAdd"},
        {333, "CmdRspMissionProgress"},
        {342, "CmdRspUserReflux"},
        {349, "CmdReachMarkRecord"},
        {370, "CmdNoticeUnlockUserPic"},
        {380, "CmdReqPlayerReturnReward"},
        {383, "CmdReqActiveKernelCore"},
        {384, "CmdRspActiveKernelCore"},
        {401, "CmdNoticeStationHPShield"},
        {20171, "CmdRspNoticeCityStatusChange"},
        {30002, "CmdReqLogin"},
        {30003, "CmdRspLogin"},
        {13, ""},
        {341, ""},
        {90001, ""},
    };
    // An empty name stands for a number without a slot, where SlotOf returns null.
    for (const auto& [number, body] : cases) {
        const EnvelopeSlot* slot = SlotOf(static_cast<CmdID>(number));
        EXPECT_EQ(slot ? slot->BodyType().name : "", body) << number;
    }
    EXPECT_EQ(SlotOf(ChatCmdID::ReqChatHeart)->BodyType().name, "CmdReqHeartBeat");
}

TEST(Envelope, EverySlotButOneHasACommand) {
    std::vector<std::string_view> without;
    for (const RecordType* envelope :
         {&CsInfo::kType, &CsExtInfo::kType, &CsExtInfo1::kType, &CsExtInfo2::kType, &CSChatInfo::kType}) {
        for (const FieldInfo& field : envelope->fields) {
            // Collects the bodies that have a place in an envelope but no command leading to it.
            if (field.holder && field.holder->type->name.starts_with("Cmd") && !field.holder->type->slot) {
                without.push_back(field.holder->type->name);
            }
        }
    }
    EXPECT_EQ(without, std::vector<std::string_view>{"CmdRspThirdAccountBind"});
}

TEST(Envelope, EveryCommandsBodySurvivesTheWire) {
    RandomFiller filler(1);
    for (const Enumerator& command : kCmdIDType.values) {
        const auto cmd = static_cast<CmdID>(command.number);
        if (const EnvelopeSlot* slot = SlotOf(cmd)) {
            const Ptr<CsInfo> received = Decode<CsInfo>(Encode(*filler.MakeMessage(cmd)));
            const void* member = FindSlot(received.Get(), *slot);
            // The slot must be reachable after decoding and hold exactly one value; the contents
            // of the random body are not compared here.
            EXPECT_TRUE(received->cmd == cmd && member && slot->field->holder->count(member) == 1) << command.name;
        }
    }
}

TEST(Envelope, KnowsWhichNumbersAreCommands) {
    EXPECT_EQ(kCmdIDType.values.size(), 975u);
    for (const int64_t number : {0, 13, 428, 20511, 60014, 90000, 90007, 100000}) {
        EXPECT_TRUE(IsCommand(number)) << number;
    }
    // The last number would become 90001 if it were cut to 32 bits, so it shows that the check
    // uses all 64.
    for (const int64_t number : {-1L, 12L, 74L, 128L, 259L, 429L, 20477L, 90008L, (1L << 32) + 90001}) {
        EXPECT_FALSE(IsCommand(number)) << number;
    }
    EXPECT_EQ(CommandName(CmdID::RspBuild), "RspBuild");
    EXPECT_EQ(CommandName(static_cast<CmdID>(128)), "128");
}

} // namespace
} // namespace zen
