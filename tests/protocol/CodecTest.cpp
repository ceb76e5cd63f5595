/*
 * Checks the codec from both ends: what Encode writes, what Decode accepts or refuses, and how
 * long decoded memory stays valid. Most inputs and results are hex text, which FromHex turns into
 * bytes and ToHex turns back, so that a failure shows the wire form. Reencode and Read send hex
 * through Decode and then through Encode or Dump, and Check compares whole tables of such results.
 * The lifetime tests keep pieces of a message, drop the message, and read the pieces afterwards.
 * Unknown fields, cloning and the masking done by Dump come last.
 */
#include "protocol/Codec.h"

#include "base/Error.h"
#include "base/Value.h"
#include "protocol/Envelope.h"
#include "protocol/WireReader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <thread>

namespace zen {
namespace {

// Reads tokens until the first one that is no hex number, so a typo in a test's hex silently
// shortens the input instead of failing. Empty text gives empty bytes.
std::string FromHex(const std::string& hex) {
    std::istringstream in(hex);
    std::string bytes;
    for (int byte = 0; in >> std::hex >> byte;) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// The bytes pass through uint8_t because a plain char may be signed, and FF must print as "FF",
// not as a negative number.
template <Record T>
std::string ToHex(const T& record) {
    const std::string bytes = Encode(record);
    return fmt::format("{:02X}", fmt::join(std::vector<uint8_t>(bytes.begin(), bytes.end()), " "));
}

// Shows what survives a round trip: the result differs from the input wherever Encode's order or
// form differs from the sender's.
template <Record T>
std::string Reencode(const std::string& hex) {
    return ToHex(*Decode<T>(FromHex(hex)));
}

// Goes through Dump rather than Encode, so it shows the values that were understood and the number
// of unknown bytes, which the hex alone would not tell apart.
template <Record T>
std::string Read(const std::string& hex) {
    return Dump(*Decode<T>(FromHex(hex)));
}

// The actual text is computed while the table is being built, so an exception in one row ends the
// test before any row is compared.
struct Case {
    const char* what;
    std::string actual;
    const char* expected;
};

void Check(std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
        EXPECT_EQ(each.actual, each.expected) << each.what;
    }
}

TEST(Codec, WritesTheExactBytes) {
    // In the overflow row, 10 BA EA 01 is command 30010 (58 + 106 * 128 + 16384), 9A 07 opens tag
    // 115 with 5 bytes, and DA 03 opens tag 59 within it with 2 bytes. A negative int32 is
    // sign-extended to 64 bits and so takes ten bytes. A value is left out when it equals its
    // field's default, not when it is zero: AutoLogin 0 is written because its default is 1.
    // Negative zero compares equal to zero, so y is left out.
    Check({
        {"required zero", ToHex(*MakeEnvelope(CmdID::ReqGetAward)), "08 00 10 FC 01"},
        {"negative number", ToHex(*MakeEnvelope(CmdID::RspHeart, -1)), "08 00 10 14 18 FF FF FF FF FF FF FF FF FF 01"},
        {"empty body", ToHex(*MakeEnvelope(CmdReqHeart{})), "08 00 10 13 62 00"},
        {"overflow envelope", ToHex(*MakeEnvelope(CmdReqGetVersion{.pla_id = 1})),
         "08 00 10 BA EA 01 9A 07 05 DA 03 02 08 01"},
        {"default award", ToHex(AwardInfo{.type = AwardType::AWARD_RES}), ""},
        {"other award", ToHex(AwardInfo{.type = AwardType::AWARD_ITEM}), "08 02"},
        {"default chat command", ToHex(CSChatInfo{.cmd = ChatCmdID::ReqChatBegin}), ""},
        {"zero that is no default", ToHex(UserData{.AutoLogin = 0}), "28 00"},
        {"empty text that is no default", ToHex(VersionData{.SourceVer = ""}), "0A 00"},
        {"empty text", ToHex(CmdReqSearchUnion{.key_word = ""}), ""},
        {"first tag is 2", ToHex(CmdRspGuideSet{.guide_id = 5}), "10 05"},
        {"float", ToHex(Position{.x = 1, .y = -0.0f}), "1D 00 00 80 3F"},
        {"list is not packed", ToHex(DBUserPicInfo{.pic_ids = {0, 300}}), "08 00 08 AC 02"},
    });
    // A null entry in a list of records cannot be written; dropping it would shift the entries
    // after it, so Encode throws.
    EXPECT_THROW(Encode(DBItemPack{.item_list = {Ptr<DBItemInfo>()}}), Error);
}

TEST(Codec, AbsentFieldsReadAsTheirDefaults) {
    EXPECT_EQ(Decode<AwardInfo>("")->type, AwardType::AWARD_RES);
    EXPECT_EQ(Decode<CSChatInfo>("")->cmd, ChatCmdID::ReqChatBegin);
    EXPECT_EQ(Decode<UserData>("")->AutoLogin, 1);
    EXPECT_EQ(Decode<VersionData>("")->SourceVer, "0.0.1");
    EXPECT_EQ(Decode<VersionData>("")->UpdatingVer, "0.0.1");
    // An absent sub-record stays null, while one sent with length 0 exists and is empty. Callers
    // can tell the two apart.
    EXPECT_FALSE(Decode<CUserData>("")->base_info);
    EXPECT_TRUE(Decode<CUserData>(FromHex("0A 00"))->base_info);
}

TEST(Codec, AcceptsWhatOtherWritersMaySend) {
    // Two sub-records of 2 bytes under tag 2 merge into one of 4, while of two plain values the
    // later wins. Unknown fields keep their raw bytes, so the overlong 81 00 is not shortened to
    // 01. In the wrong wire type row, 0A 01 05 and 18 01 do not fit their float fields and add up
    // to the 5 unknown bytes. Bad UTF-8 in a list still holds its place, as an empty text.
    Check({
        {"tags out of order", Reencode<DBItemInfo>("10 02 08 01"), "08 01 10 02"},
        {"last value wins", Reencode<DBItemInfo>("08 01 08 07"), "08 07"},
        {"sub-records merge", Reencode<CmdReqKick>("12 02 08 01 12 02 10 02"), "12 04 08 01 10 02"},
        {"packed list", Reencode<DBUserPicInfo>("08 01 0A 03 02 AC 02"), "08 01 08 02 08 AC 02"},
        {"unknown fields go last", Reencode<DBItemInfo>("18 81 00 08 01 22 01 78 29 01 02 03 04 05 06 07 08"),
         "08 01 18 81 00 22 01 78 29 01 02 03 04 05 06 07 08"},
        {"unknown field in a gap", Reencode<CmdRspGuideSet>("08 01 10 05"), "10 05 08 01"},
        {"unknown field in a sub-record", Reencode<CmdReqKick>("12 02 48 01"), "12 02 48 01"},
        {"wrong wire type", Read<Position>("0A 01 05 18 01 10 02"), "Position{s: 2, 5 unknown bytes}"},
        {"unnamed enumerator", Read<AwardInfo>("08 14"), "AwardInfo{type: 20}"},
        {"bad UTF-8", Read<WordInfo>("0A 01 FF 22 02 E6 98 22 01 61"), R"(WordInfo{param: ["", "a"]})"},
    });
}

// Numbers of every length, each read both with many bytes after it and as the last bytes of the input.
TEST(Codec, ReadsNumbersOfEveryLength) {
    List<uint64_t> numbers;
    // Each round adds the largest number of that many bits and the one after it: 7 bits give 127,
    // which fits one varint byte, and 128, which needs two. Shifting by 64 is undefined, so the
    // last round takes all ones directly and has no successor to add.
    for (int bits = 0; bits <= 64; ++bits) {
        const uint64_t top = bits == 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
        numbers.Add(top);
        if (bits < 64) numbers.Add(top + 1);
    }
    const Ptr<CmdRspGetUnionList> all = Decode<CmdRspGetUnionList>(Encode(CmdRspGetUnionList{.union_value = numbers}));
    EXPECT_EQ(all->union_value, numbers);
    for (const uint64_t number : numbers) {
        const std::string bytes = Encode(CmdRspGetUnionList{.union_value = {number}});
        EXPECT_EQ(Decode<CmdRspGetUnionList>(bytes)->union_value, List<uint64_t>{number}) << number;
        // Joining two encoded messages is the same as merging them, so the list holds the number
        // twice. The first copy is read with bytes following it, the second at the very end.
        EXPECT_EQ(Decode<CmdRspGetUnionList>(bytes + bytes)->union_value, (List<uint64_t>{number, number})) << number;
    }
    // These are sign-extended on the wire, so each of the first three takes ten bytes and must
    // come back as 32 bits.
    const List<int32_t> negative = {-1, -300, std::numeric_limits<int32_t>::min(), 7};
    EXPECT_EQ(Decode<CmdRspGetUnionList>(Encode(CmdRspGetUnionList{.union_id_list = negative}))->union_id_list,
              negative);
}

// A list is read in runs of entries with the same key; a long run, or one broken by other fields, loses nothing.
TEST(Codec, ListsOfNumbersKeepEveryEntry) {
    List<int32_t> many;
    for (int i = 0; i < 300; ++i) many.Add(i * 1000);
    EXPECT_EQ(Decode<CmdRspGetUnionList>(Encode(CmdRspGetUnionList{.union_id_list = many}))->union_id_list, many);

    // The first row breaks the run of tag 1 with tags 2 and 3, and the order within each list must
    // hold. In the last row 88 00 is the key 08 spread over two bytes; it must count as tag 1 even
    // though its bytes differ from the usual key.
    Check({
        {"broken run", Read<CmdRspGetUnionList>("08 01 08 02 10 05 08 03 18 04 08 04"),
         "CmdRspGetUnionList{union_id_list: [1, 2, 3, 4], rank_id: 5, union_value: [4]}"},
        {"packed after single", Read<CmdRspGetUnionList>("08 01 0A 02 02 03 08 04"),
         "CmdRspGetUnionList{union_id_list: [1, 2, 3, 4]}"},
        {"key written long", Read<CmdRspGetUnionList>("88 00 01 88 00 02 08 03"),
         "CmdRspGetUnionList{union_id_list: [1, 2, 3]}"},
    });
}

/// The entries of a list of T in a record of that one field, tag 1, read as the records' code reads it.
template <class T>
std::string ReadList(const std::string& hex) {
    const std::string bytes = FromHex(hex);
    size_t allowance = bytes.size() * 64;
    RecordPool pool(bytes.size());
    WireReader in(bytes, allowance, pool);
    List<T> values;
    std::string read;
    while (in.Next()) {
        // Read refuses a field whose wire type does not suit the list. The text returned here
        // matches no expected result, so such a refusal fails the test.
        if (!in.Read(values)) return "kept as unknown";
    }
    for (const T& value : values) {
        // An enumerator is printed by its number, which also works for a number that has no name,
        // such as 20.
        if constexpr (std::is_enum_v<T>) {
            read += fmt::format("{} ", static_cast<std::underlying_type_t<T>>(value));
        } else {
            read += fmt::format("{} ", value);
        }
    }
    return read;
}

// Whichever form another writer chose, each kind of number that a list may hold reads the same: one field an entry,
// all entries packed into one field, or both in turn.
TEST(Codec, ListsOfEveryKindOfNumberReadPackedOrNot) {
    // The expected text ends in a space, so that the result for both forms in turn is simply that
    // text twice.
    struct Kind {
        const char* what;
        std::string (*read)(const std::string&);
        const char* unpacked;
        const char* packed;
        const char* expected;
    };
    // A packed row's second byte is the total size of its entries: for int32, 0D is 1 + 10 + 2
    // bytes. In the int64 rows 80 80 80 80 80 20 is 32 shifted left by 35 bits, which is
    // 1099511627776.
    const Kind kinds[] = {
        {"int32", ReadList<int32_t>, "08 01 08 FF FF FF FF FF FF FF FF FF 01 08 AC 02",
         "0A 0D 01 FF FF FF FF FF FF FF FF FF 01 AC 02", "1 -1 300 "},
        {"uint32", ReadList<uint32_t>, "08 00 08 FF FF FF FF 0F", "0A 06 00 FF FF FF FF 0F", "0 4294967295 "},
        {"int64", ReadList<int64_t>, "08 FE FF FF FF FF FF FF FF FF 01 08 80 80 80 80 80 20",
         "0A 10 FE FF FF FF FF FF FF FF FF 01 80 80 80 80 80 20", "-2 1099511627776 "},
        {"uint64", ReadList<uint64_t>, "08 FF FF FF FF FF FF FF FF FF 01 08 05",
         "0A 0B FF FF FF FF FF FF FF FF FF 01 05", "18446744073709551615 5 "},
        {"enumeration", ReadList<AwardType>, "08 02 08 14", "0A 02 02 14", "2 20 "},
        {"float", ReadList<float>, "0D 00 00 80 3F 0D 00 00 20 C0", "0A 08 00 00 80 3F 00 00 20 C0", "1 -2.5 "},
    };
    for (const Kind& kind : kinds) {
        EXPECT_EQ(kind.read(kind.unpacked), kind.expected) << kind.what << " unpacked";
        EXPECT_EQ(kind.read(kind.packed), kind.expected) << kind.what << " packed";
        const std::string both = kind.read(std::string(kind.packed) + " " + kind.unpacked);
        EXPECT_EQ(both, std::string(kind.expected) + kind.expected) << kind.what << " packed, then not";
        EXPECT_EQ(kind.read(std::string(kind.unpacked) + " " + kind.packed), both) << kind.what << " not, then packed";
    }
    // A packed run of fixed-size numbers that is cut short is malformed.
    EXPECT_THROW(ReadList<float>("0A 03 00 00 80"), protozero::exception);
}

// Lists share the blocks of their records, yet outlive their message, move to the heap as they change and keep their
// entries while later messages take memory again.
TEST(Codec, ListsOutliveTheirMessage) {
    // Forty characters are more than the common standard libraries keep inside a string object, so
    // these texts own heap memory and a premature release would show.
    const std::string longText(40, 'x');
    const UnionLog written{
        .param = {"b", longText, "a"},
        .user = {Share(UnionLogUser{.id = 1, .user_name = longText}), Share(UnionLogUser{.id = 2})},
    };
    std::string logs;
    // Joined messages merge, so 2000 copies with three texts each decode into a single log with
    // 6000 texts.
    for (int i = 0; i < 2000; ++i) logs += Encode(written);
    // Messages of the same sizes, decoded meanwhile, must not take the memory of what is still held.
    const auto decodeOthers = [&] {
        for (int i = 0; i < 3; ++i) {
            // The list holds 23 and 23 from the packed part, then 7 and 7, so index 2 is the first
            // entry after the packed part.
            EXPECT_EQ(Decode<CmdRspGetUnionList>(FromHex("08 07 08 07 08 07 1A 02 17 17 18 07 18 07"))->union_value[2],
                      7u);
            EXPECT_EQ(Decode<ArmyShowInfo>(Encode(ArmyShowInfo{.army_model = {7, 7, 7}}))->army_model[0], 7);
            EXPECT_EQ(Decode<UnionLog>(logs)->param.Count(), 6000);
        }
    };

    Ptr<CmdRspGetUnionList> message = Decode<CmdRspGetUnionList>(FromHex("08 01 08 02 08 03 1A 02 10 11 18 05 18 06"));
    // Three ways of holding on to a list follow: moving it out, copying it, and keeping an
    // iterator into it. All three are read after the message is released.
    List<int32_t> ids = std::move(message->union_id_list);
    const List<uint64_t> values = message->union_value;
    List<uint64_t>::const_iterator walk = message->union_value.begin();
    message = nullptr;
    Ptr<ArmyShowInfo> fleet = Decode<ArmyShowInfo>(Encode(ArmyShowInfo{.army_model = {1, 2, 3}}));
    const List<uint8_t> model = fleet->army_model;
    List<uint8_t> movedModel = std::move(fleet->army_model);
    fleet = nullptr;
    // Must run after the releases and before the checks: memory given back too early would be
    // overwritten here and the checks below would see sevens.
    decodeOthers();
    EXPECT_EQ(*walk, 16u);
    EXPECT_EQ(walk[3], 6u);
    EXPECT_EQ(values, (List<uint64_t>{16, 17, 5, 6}));
    EXPECT_EQ(ids, (List<int32_t>{1, 2, 3}));
    // Growing the list far past its three decoded entries makes it need new room; the old entries
    // must come along.
    for (int i = 4; i <= 40; ++i) ids.Add(i);
    EXPECT_EQ(ids.Count(), 40);
    EXPECT_EQ(ids[39], 40);
    EXPECT_EQ(model, (List<uint8_t>{1, 2, 3}));
    EXPECT_EQ(movedModel, (List<uint8_t>{1, 2, 3}));

    Ptr<UnionLog> log = Decode<UnionLog>(Encode(written));
    List<std::string> texts = {"on the heap"};
    texts = std::move(log->param);
    List<Ptr<UnionLogUser>> users = std::move(log->user);
    const List<Ptr<UnionLogUser>> copied = users;
    // Removing from one list must not touch its copy: users is left with id 2, while copied still
    // begins with the user with the long name.
    users.RemoveAt(0);
    log->user = copied;
    const List<std::string> sorted = [&] {
        // The list that is sorted is a third copy. Both log->param and texts must stay in their
        // original order.
        List<std::string> list = log->param = texts;
        list.Sort();
        return list;
    }();
    log->param.Clear();
    log->param.Add("again");
    const Ptr<UnionLog> kept = log;
    log = nullptr;
    // The iterator is taken before the insertion and must still read "b" afterwards, although "b"
    // has moved to index 1 in the list itself.
    List<std::string>::const_iterator text = texts.begin();
    texts.Insert(0, "first");
    decodeOthers();
    EXPECT_EQ(*text, "b");
    EXPECT_EQ(texts, (List<std::string>{"first", "b", longText, "a"}));
    EXPECT_EQ(sorted, (List<std::string>{"a", "b", longText}));
    EXPECT_EQ(Dump(*kept), Dump(UnionLog{.param = {"again"}, .user = written.user}));
    ASSERT_EQ(users.Count(), 1);
    EXPECT_EQ(users[0]->id, 2);
    // The lists are read on another thread than the one that decoded them. The join must come
    // before the thread object is destroyed, or the program would terminate.
    std::thread elsewhere([moved = std::move(texts), copied] {
        EXPECT_EQ(moved.Count(), 4);
        EXPECT_EQ(copied[0]->user_name, std::string(40, 'x'));
    });
    elsewhere.join();
}

// Every kind of damage must surface as Error. ReadList above works without Decode, which is why
// that test expects protozero's own exception instead.
TEST(Codec, RejectsMalformedInput) {
    const char* const cases[] = {
        "08",                                  // no value
        "08 80",                               // half a varint
        "08 80 80 80 80 80 80 80 80 80 80 01", // a varint of eleven bytes
        "2A 05 10 01",                         // a length past the end
        "2A FF FF FF FF 0F",                   // a huge length
        "2A 02 1A 05 61 61 61 61 61",          // a length past the end of its own record
        "00 01",                               // tag 0
        "0B 0B 0B 0B 0B 0B",                   // groups
        "0F",                                  // no such wire type
        "F5 7F 01 02",                         // half an unknown fixed32
    };
    for (const char* hex : cases) {
        EXPECT_THROW(Decode<CsInfo>(FromHex(hex)), Error) << hex;
    }
    // 80 announces a further byte, but the packed run ends there.
    EXPECT_THROW(Decode<DBUserPicInfo>(FromHex("0A 01 80")), Error);
}

// Two bytes of input, 0A 00, already cost a whole sub-record in memory. A thousand of them are
// accepted, but doubling the 2000 bytes nine times gives 1,024,000 bytes with 512,000 empty
// records, and that is refused.
TEST(Codec, RefusesMemoryOutOfProportion) {
    const std::string emptyInstance = FromHex("0A 00");
    std::string flood;
    for (int i = 0; i < 1000; ++i) {
        flood += emptyInstance;
    }
    EXPECT_EQ(Decode<DBPveInstance>(flood)->pve_ins_list.Count(), 1000);

    while (flood.size() < 1'000'000) {
        flood += flood;
    }
    EXPECT_THROW(Decode<DBPveInstance>(flood), Error);
}

// Sub-records share blocks of memory with their neighbours, yet each must live exactly as long as its holders.
TEST(Codec, SubRecordsOutliveTheirMessageOneByOne) {
    std::string bytes;
    for (int i = 1; i <= 3000; ++i) {
        // Each entry is 6 bytes long: 2 for the id and 4 for the position that holds k. The
        // remainders stay below 128, so every number fits one byte. The loop starts at 1, so the
        // entry at index n has id (n + 1) % 100 and k (n + 2) % 100.
        bytes += FromHex(fmt::format("0A 06 08 {:02X} 12 02 08 {:02X}", i % 100, (i + 1) % 100));
    }
    Ptr<DBPveInstance> message = Decode<DBPveInstance>(bytes);
    ASSERT_EQ(message->pve_ins_list.Count(), 3000);
    List<Ptr<PveInstance>> kept;
    for (int i = 0; i < 3000; i += 7) {
        kept.Add(message->pve_ins_list[i]);
    }
    // Index 5 is no multiple of 7, so its record is not among those kept, and this Value alone
    // must keep the position alive. Its k is 5 + 2 = 7.
    const Value asValue = message->pve_ins_list[5]->start_pos;
    message = nullptr;

    EXPECT_EQ(asValue.As<Position>()->k, 7);
    std::thread elsewhere([half = kept.Slice(0, 100)] { EXPECT_EQ(half.Last()->id, (7 * 99 + 1) % 100); });
    for (int i = 0; i < kept.Count(); ++i) {
        EXPECT_EQ(kept[i]->id, (7 * i + 1) % 100);
        EXPECT_EQ(kept[i]->start_pos->k, (7 * i + 2) % 100);
    }
    elsewhere.join();
}

TEST(Codec, ExtensionObjectHoldsTheUnknownFields) {
    DBItemInfo item{.item_id = 1};
    EXPECT_FALSE(GetExtensionObject(item, false));
    // With true the object is created if there is none, and bytes appended to it are written as
    // they are after the known fields.
    GetExtensionObject(item, true)->append(FromHex("18 05"));
    EXPECT_EQ(ToHex(item), "08 01 18 05");
}

TEST(Codec, CloneSharesNothing) {
    const CmdReqKick original{.pos = Share(Position{.k = 1})};
    const Ptr<CmdReqKick> copy = Clone(original);
    // The increment yields the old value 1 and leaves 2 in the copy; the original would change too
    // if the position were shared.
    EXPECT_EQ(copy->pos->k++, 1);
    EXPECT_EQ(original.pos->k, 1);
}

TEST(Dump, IsReadableAndMasksSecrets) {
    Check({
        {"envelope", Dump(*MakeEnvelope(CmdReqLogin{.password = "hunter2", .language = "a\"\n"})),
         R"(CsInfo{id: 0, cmd: ReqNewLogin, req_login: {password: ***, language: "a\"\n"}})"},
        {"lists and bytes", Dump(DBPveInstance{.pve_ins_list = {New<PveInstance>(), {}}, .ins_step_list = {1, 254}}),
         "DBPveInstance{pve_ins_list: [{}, null], ins_step_list: <01 FE>}"},
        {"new password", Dump(CmdReqChangeAccoutInfo{.param = "x"}), "CmdReqChangeAccoutInfo{param: ***}"},
        {"token", Dump(CmdReqUpdateDeviceID{.new_device_id = "x"}), "CmdReqUpdateDeviceID{new_device_id: ***}"},
        {"receipt", Dump(CmdReqGetBuyResult{.session = "x"}), "CmdReqGetBuyResult{session: ***}"},
    });
    // Goes through every record type, so that a new field with such a name fails here until it is
    // marked secret. The names param and session fit none of these patterns, so they have rows of
    // their own above.
    for (const RecordType* type : kRecordTypes) {
        for (const FieldInfo& field : type->fields) {
            const std::string_view name = field.name;
            if (name.ends_with("password") || name == "Pwd" || name.ends_with("device_id")) {
                EXPECT_TRUE(field.secret) << type->name << "." << name;
            }
        }
    }
}

} // namespace
} // namespace zen
