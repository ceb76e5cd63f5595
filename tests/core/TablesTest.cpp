/*
 * Checks the classes that turn configuration XML into row objects, and the cell, path and
 * preference helpers around them. A small table defined here takes its XML from a string: a test
 * sets the rows, then reads through the shared instance, and that first read parses them. Source
 * and rows are static and outlive a table, so tests call Dispose before reading with a changed
 * source, and the fixture assigns the source afresh for each test. The later tests use the game's
 * own language and parameter tables.
 */
#include "base/PendingWork.h"
#include "core/DeviceInfo.h"
#include "core/EnumUtil.h"
#include "core/LM.h"
#include "core/LocalizationConfProxy.h"
#include "core/ParamConfProxy.h"
#include "engine/assets/Preferences.h"
#include "startup/Configuration.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct PartVO : TDataVO {
    int weight = 0;
};

/// Its rows are whatever the test says. Weightless ones are skipped.
class PartTable : public TConfProxy<PartTable, PartVO> {
public:
    static inline ConfSource source;
    static inline std::string rows;
    std::thread::id finishedOn;

    PartTable() : TConfProxy(source) {}

private:
    // The root name matches the TabName that the fixture puts into source, as the Part elements
    // made by Row match its NodeName.
    std::string LoadText() const override { return "<Part_Tab>" + rows + "</Part_Tab>"; }

    Ptr<PartVO> OnParserNode(const ConfRow& row) override {
        const auto part = New<PartVO>();
        part->ID = row.Int("id");
        part->weight = row.Int("weight");
        // A busy cell makes the parse call into another table, the texts and this same table while
        // it is still running. The answers are dropped: the point is that the calls neither block
        // nor fail.
        if (row.Has("busy")) {
            LocalizationConfProxy::GetInstance()->GetDataVOByID(1);
            row.Lang("busy");
            HasDataVO(1);
        }
        return part->weight > 0 ? part : nullptr;
    }

    void SetSourceFinished() override {
        TConfProxy::SetSourceFinished();
        finishedOn = std::this_thread::get_id();
    }
};

class TablesTest : public GameTest {
protected:
    // Assigning the whole source also undoes single fields changed by an earlier test, such as
    // AllowGetNullDataVO. The rows are not reset, so a test that reads this table has to set them
    // itself.
    TablesTest() { PartTable::source = {"part_c", "Part_Tab", "Part"}; }

    // The weight is text, not a number, so that a test can write cells such as " +2 " or "heavy".
    static std::string Row(int id, std::string_view weight, std::string_view more = "") {
        return fmt::format("<Part><id>{}</id><weight>{}</weight>{}</Part>", id, weight, more);
    }
    static void UseManyRows() {
        PartTable::rows.clear();
        for (int id = 1; id <= 2000; ++id) PartTable::rows += Row(id, "1", "<busy>key</busy>");
    }
    static Ptr<PartTable> Parts() { return PartTable::GetInstance(); }
    static List<int> Weights() { return Parts()->GetDataVOList().Map(&PartVO::weight); }
};

TEST_F(TablesTest, ALaterRowTakesThePlaceOfAnEarlierOneWithItsId) {
    // The second row 7 lands in the position of the first, row 3 is dropped for its zero weight,
    // and " +2 " reads as 2 despite blanks and sign. That leaves 3, then 2.
    PartTable::rows = Row(7, "1") + Row(3, "0") + Row(5, " +2 ") + Row(7, "3");
    EXPECT_THAT(Weights(), ElementsAre(3, 2));
    EXPECT_FALSE(Parts()->FindDataVO(3));
    EXPECT_THAT([] { Parts()->GetDataVOByID(3); }, ThrowsMessage<Error>(HasSubstr("PartVO,ID : 3")));

    Parts()->Dispose();
    PartTable::source.AllowGetNullDataVO = true;
    EXPECT_FALSE(Parts()->GetDataVOByID(3));
}

TEST_F(TablesTest, AFaultEndsTheParseAndKeepsTheRowsBeforeIt) {
    // Row 2 has a weight that is no number, so the parse stops there and row 3 is not read. The
    // table still counts as done, with row 1 in it.
    PartTable::rows = Row(1, "1") + Row(2, "heavy") + Row(3, "3");
    const ExpectError badCell("column weight of Part 2");
    EXPECT_THAT(Weights(), ElementsAre(1));
    EXPECT_TRUE(Parts()->IsDone());

    Parts()->Dispose();
    PartTable::source.TabName.clear();
    const ExpectError unnamed("PartTable,TabName Unset!");
    EXPECT_THAT(Weights(), IsEmpty());
}

TEST_F(TablesTest, OnlyPerServerTablesAreReadAgainForANewServerType) {
    // Both rounds parse weight 1 and then change the text to weight 2. Setting server type 2 again
    // changes nothing; after SetServer the per-server table shows 2 and the common one keeps 1.
    for (const auto& [bundle, expected] : {std::pair(ConfBundle::kPerServer, 2), {ConfBundle::kCommon, 1}}) {
        Configuration::SetServerType(2);
        PartTable::source.BundleName = bundle;
        PartTable::rows = Row(1, "1");
        Parts()->ParseConfig();
        PartTable::rows = Row(1, "2");

        Configuration::SetServerType(2);
        EXPECT_THAT(Weights(), ElementsAre(1));
        Configuration::SetServer(-5); // no such server
        EXPECT_THAT(Weights(), ElementsAre(expected));
        Parts()->Dispose();
    }
}

TEST_F(TablesTest, AMissingTextNamesTheBundleOfTheServerType) {
    Configuration::SetServerType(2);
    const ExpectError error("Can't find nothing_c from xmls/bundle_conf_2");
    // Under CONF_PATH a missing text is reported and thrown. With an empty path the same name just
    // gives an empty string.
    EXPECT_THROW(Configuration::LoadConfig("nothing_c", Configuration::CONF_PATH), Error);
    EXPECT_EQ(Configuration::LoadConfig("nothing_c", ""), "");
}

TEST_F(TablesTest, ABackgroundParseMayUseOtherTablesAndFinishesOnTheMainThread) {
    UseManyRows();
    Parts()->ParseConfigAync();
    // This thread does nothing but make these calls until the table is done, so the finishing
    // step, whose thread is checked below, has to run inside one of them.
    while (!Parts()->IsDone()) {
        LocalizationConfProxy::GetInstance()->HasDataVO(2);
        LM::GetText("com@Day");
    }
    EXPECT_EQ(Weights().Count(), 2000);
    EXPECT_EQ(Parts()->finishedOn, std::this_thread::get_id());

    Parts()->ParseConfigAync();
    EXPECT_TRUE(Parts()->HasDataVO(2000)); // waits
}

TEST_F(TablesTest, DisposingStopsABackgroundParseAndUnsubscribes) {
    UseManyRows();
    // The test holds its own pointer, so that every later call reaches this one table, whatever
    // GetInstance would return after Dispose.
    const Ptr<PartTable> table = Parts();
    table->ParseConfigAync();
    table->Dispose();
    EXPECT_EQ(PendingWork::Count(), 0);

    table->ParseConfig();
    // A table that still listened for server types could lose its rows here, as the parameter
    // table does at the end of its test. Staying done shows that Dispose ended the subscription.
    Configuration::SetServerType(2);
    EXPECT_TRUE(table->IsDone());
}

TEST_F(TablesTest, CellsSplitIntoTypedLists) {
    // Empty pieces are skipped, so the doubled and the trailing separator add no zeros.
    EXPECT_THAT(SplitToList::Split("1|2||3|"), ElementsAre(1, 2, 3));
    EXPECT_THAT(SplitToList::Split(" "), IsEmpty());
    EXPECT_THAT(SplitToList::Split<float>("1.5_ -2", '_'), ElementsAre(1.5f, -2.0f));
    EXPECT_THAT(SplitToList::Split<std::string>("a, b", ','), ElementsAre("a", " b"));
    // A piece made of blanks next to a real one is an error, unlike a cell that is blank as a
    // whole. 2147483648 is one more than an int can hold.
    for (const char* bad : {"1|  ", "2147483648", "1.5"}) EXPECT_THROW(SplitToList::Split(bad), Error) << bad;
    EXPECT_THROW(SplitToList::Split<uint32_t>("-1"), Error);

    // A name is matched without regard to case against the pairs passed in, while a number needs
    // no pairs.
    EXPECT_EQ(EnumUtil::GetEnum<ResourceEnum>("cash", {{"Cash", ResourceEnum::Cash}}), ResourceEnum::Cash);
    EXPECT_EQ(EnumUtil::GetEnum<ResourceEnum>("2", {}), ResourceEnum::Mineral);
    EXPECT_THROW(EnumUtil::GetEnum<ResourceEnum>("gold", {}), Error);
}

TEST_F(TablesTest, XmlPathsCountElementsOfOneName) {
    const XmlNode xml = XmlNode::Parse("<S><login><ip>a</ip></login><chat/><login v='2'><ip>b</ip></login></S>");
    // The index counts elements of the same name only: the chat element in between does not count,
    // so login 1 is the second login.
    EXPECT_EQ(xml.TextAt("S>0>login>1>ip>0>_text"), "b");
    EXPECT_EQ(xml.FindAll("S>0>login")[1].Attribute("v"), "2");
    // An element that exists without text gives an empty text; one that does not exist gives no
    // text at all.
    EXPECT_EQ(xml.TextAt("S>0>chat"), "");
    EXPECT_FALSE(xml.TextAt("S>0>login>2>ip"));
    EXPECT_TRUE(xml.FindAll("T>0>login").Empty());
    EXPECT_THROW(XmlNode::Parse("<S>"), Error);

    const ConfRow row =
        ConfRow::Parse("<T><R><a>1</a><b>2</b><c>3</c><b>9</b></R></T>", {.TabName = "T", .NodeName = "R"})[0];
    // Reads jump backwards and repeat, so a cell must be found wherever the previous read ended.
    // Of the two b cells the first one counts, giving 2 and not 9.
    const List<int> read = {row.Int("c"), row.Int("a"), row.Int("b"), row.Int("b"), row.Int("c")};
    EXPECT_THAT(read, ElementsAre(3, 1, 2, 2, 3));
    EXPECT_FALSE(row.Has("d"));
    EXPECT_EQ(row.Int("a"), 1);
}

TEST_F(TablesTest, RowsCompareById) {
    const auto part = New<PartVO>();
    const auto language = LocalizationConfProxy::GetInstance()->GetDataVOByID(2);
    // Rows of different types compare by ID alone; nothing sorts before a row, so comparing with
    // it gives 1, and a value that is no row throws.
    EXPECT_EQ(part->CompareTo(language), -1);
    part->ID = 2;
    EXPECT_TRUE(part->Equals(language));
    EXPECT_NE(part->GetHashCode(), language->GetHashCode());
    EXPECT_EQ(part->CompareTo({}), 1);
    EXPECT_THROW(part->CompareTo(2), Error);
}

TEST_F(TablesTest, TheTranslationTargetFollowsTheSystemUntilOneIsChosen) {
    const auto languages = LocalizationConfProxy::GetInstance();
    DeviceInfo::PretendSystemLanguage("Chinese"); // a hidden row
    EXPECT_EQ(languages->CurrentLocalizationVO()->SystemLanguage, "ChineseTraditional");
    DeviceInfo::PretendSystemLanguage("Catalan");
    EXPECT_EQ(languages->CurrentTranslateCode(), "en");
    EXPECT_EQ(languages->GetLangIDBySystemLanguage("Catalan"), 0);
    // A stored code takes precedence over the system language, and an unknown one does not fall
    // back to English as an unknown system language does.
    Preferences::SetString("Translate_Target_Code", "xx");
    EXPECT_FALSE(languages->CurrentLocalizationVO());

    languages->SetIsTranslateEnable(true);
    EXPECT_EQ(Preferences::GetInt("Translate_Status"), 1);
}

TEST_F(TablesTest, ParametersAreTypedAndAMissingOneIsZero) {
    const auto params = ParamConfProxy::GetInstance();
    EXPECT_GT(params->GetParam<int>("shipyard"), 0);
    EXPECT_EQ(params->GetParam("shipyard"), std::to_string(params->GetListParam("shipyard").First()));

    const ExpectError error("ParamConfProxy - KeyError : nonsense");
    EXPECT_EQ(params->GetParam<float>("nonsense"), 0);
    EXPECT_THAT(params->GetListParam("nonsense"), IsEmpty());
    // A new server type discards the parsed parameters, so the table is no longer done.
    Configuration::SetServerType(2);
    EXPECT_FALSE(params->IsDone());
}

} // namespace
} // namespace zen
