/*
 * Checks how an alliance emblem gets its colours and pictures, and how territory colours are
 * collected. The widget tests build an emblem from its template, hand it an alliance id or a ready
 * icon record, let frames run and then read the child images. An id above zero needs a round trip:
 * the request has to go out first, the test plays in the summaries as the reply, and drawing
 * follows in later frames. The colour table and the picker's conversions are called directly,
 * without a widget.
 */
#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/views/emblem/UnionColor.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "support/game/ViewTest.h"
#include "ui/widgets/ColorPicker.h"

namespace zen {
namespace {

class UnionEmblemTest : public ViewTest {
protected:
    UnionEmblemTest() {
        LogIn();
        // Empties the record of sent commands after login, so a later empty TakeSent() means that
        // the emblem itself asked for nothing.
        TakeSent();
    }
    static Ref<UnionIcon> NewEmblem() { return Instantiate<UnionIcon>(UnionIcon::kTemplate); }
    // The layer name must exist as a child node of the template, because the result of Find is
    // used without a check.
    static Color LayerColor(const Ref<UnionIcon>& icon, const char* layer) {
        return icon->GetNode()->Find(layer)->GetComponent<Image>()->GetColor();
    }
};

TEST_F(UnionEmblemTest, ColourFieldsReadAsOpaqueRgbAndAnythingOutsideIsBlack) {
    const struct {
        int32_t value;
        Color color;
    } cases[] = {
        {0x00FF00, Color::Hex(0x00FF00)}, {0xFFFFFF, Color::White()}, {0, Color::Black()},
        {16777216, Color::Black()},       {-1, Color::Black()},
    };
    // Three rows expect black for different reasons: 0 is the colour black, while 16777216
    // (0xFFFFFF + 1) and -1 lie outside 24 bits. The value is printed to tell them apart.
    for (const auto& c : cases) EXPECT_EQ(UnionIconVO::ToColor(c.value), c.color) << c.value;
}

TEST_F(UnionEmblemTest, AnAllianceBelowOneDrawsTheDefaultEmblemWithoutAsking) {
    const Ref<UnionIcon> icon = NewEmblem();
    // A negative id counts as having no alliance. The emblem is then drawn from local defaults,
    // which is why UnionIconInfo() stays null while uIconVO() still holds a record.
    icon->SetData(-5);
    Frame();
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(icon->UnionIconInfo(), nullptr);
    EXPECT_EQ(icon->uIconVO()->info->icon_1, UnionIconVO::kDefaultSlogan);
    EXPECT_EQ(LayerColor(icon, "img_3"), Color::White());
    EXPECT_TRUE(icon->GetNode()->Find("img_1")->GetComponent<Image>()->GetPicture());
}

TEST_F(UnionEmblemTest, NoSecondaryPictureLeavesThatLayerClearAndAMissingSloganFallsBack) {
    const Ref<UnionIcon> icon = NewEmblem();
    // Picture 999 is the missing slogan and is replaced by the fallback, but its layer keeps the
    // red from color_1. With icon_2 at 0 the second layer turns clear even though color_2 is
    // green.
    icon->SetUnionIconInfo(Share(
        UnionIconInfo{.color_1 = 0xFF0000, .color_2 = 0x00FF00, .color_3 = 0x0000FF, .icon_1 = 999, .icon_2 = 0}));
    Frame();
    EXPECT_EQ(LayerColor(icon, "img_1"), Color::Hex(0xFF0000));
    EXPECT_EQ(LayerColor(icon, "img_2"), Color::Clear());
    EXPECT_EQ(LayerColor(icon, "img_3"), Color::Hex(0x0000FF));
    EXPECT_EQ(icon->GetNode()->Find("img_1")->GetComponent<Image>()->GetPicture(),
              UnionIconVO(UnionIconVO::kFallbackSlogan).img_1_Sprite());
}

TEST_F(UnionEmblemTest, AnAllianceIdIsDrawnFromItsSummaryUnlessTheWidgetIsGone) {
    const Ref<UnionIcon> icon = NewEmblem();
    icon->SetData(20001);
    const Ref<UnionIcon> gone = NewEmblem();
    gone->SetData(20002);
    Pass(1);
    ASSERT_TRUE(LastSent<CmdReqGetUnionSimpleInfo>());
    // The widget goes away while its request is still open. The reply below names 20002 as well,
    // so it must be handled without touching the destroyed node, and the other emblem must still
    // get its colour.
    gone->GetNode()->Destroy();
    Frame();
    Server().Reply(CmdRspGetUnionSimpleInfo{
        .union_simple_info_list = {
            Share(UnionSimpleInfo{.union_id = 20001,
                                  .union_icon_info =
                                      Share(UnionIconInfo{.color_3 = 0x123456, .icon_1 = 3, .icon_2 = 2004})}),
            Share(UnionSimpleInfo{.union_id = 20002}),
        }});
    Frame();
    Frame();
    EXPECT_EQ(LayerColor(icon, "img_3"), Color::Hex(0x123456));
}

TEST_F(UnionEmblemTest, ALateSummaryIsDroppedOnceTheEmblemShowsAnotherAlliance) {
    // Reused rows first show one alliance each, then none or another, before the first summaries come back.
    struct Case {
        int first;
        int then;
        Ref<UnionIcon> icon;
    };
    // The first row is reused for no alliance, the second for one whose summary has not come back
    // yet.
    Case cases[] = {{20011, 0, NewEmblem()}, {20021, 20022, NewEmblem()}};
    for (Case& c : cases) c.icon->SetData(c.first);
    Pass(1);
    ASSERT_TRUE(LastSent<CmdReqGetUnionSimpleInfo>());
    for (Case& c : cases) c.icon->SetData(c.then);
    CmdRspGetUnionSimpleInfo reply;
    // Answers just the first ids, 20011 and 20021. Nothing arrives for 20022, so neither emblem
    // may end up with an icon record.
    for (const Case& c : cases) {
        reply.union_simple_info_list.Add(Share(UnionSimpleInfo{
            .union_id = c.first, .union_icon_info = Share(UnionIconInfo{.color_3 = 0x123456, .icon_1 = 3})}));
    }
    Server().Reply(reply);
    Frame();
    Frame();
    for (const Case& c : cases) {
        EXPECT_EQ(c.icon->UnionIconInfo(), nullptr) << c.first;
        EXPECT_NE(LayerColor(c.icon, "img_3"), Color::Hex(0x123456)) << c.first;
    }
}

TEST_F(UnionEmblemTest, TerritoryColoursCompleteOnlyWhenEveryAllianceHasArrived) {
    const auto colors = New<UnionColor>();
    int calls = 0;
    // With no ids there is nothing to wait for, so the callback runs before load() returns and no
    // request is sent.
    colors->load({}, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(TakeSent().empty());

    const auto summary = [](int id, int base) {
        return Share(UnionSimpleInfo{.union_id = id, .union_icon_info = Share(UnionIconInfo{.color_3 = base})});
    };
    colors->load({11, 12}, [&] { ++calls; });
    // Alliance 12 is absent from this reply, so the callback keeps waiting. The colour of 11 can
    // be read already, while 12 reads as white until its summary arrives.
    Server().Reply(CmdRspGetUnionSimpleInfo{.union_simple_info_list = {summary(11, 0x00FF00)}});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(colors->getColorByUnion(11), Color::Hex(0x00FF00));
    EXPECT_EQ(colors->getColorByUnion(12), Color::White());
    Server().Reply(CmdRspGetUnionSimpleInfo{.union_simple_info_list = {summary(11, 0x00FF00), summary(12, 0xFF0000)}});
    // The same complete reply comes twice, yet the count goes from 1 to 2 and not to 3: one load()
    // completes once.
    Server().Reply(CmdRspGetUnionSimpleInfo{.union_simple_info_list = {summary(11, 0x00FF00), summary(12, 0xFF0000)}});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(colors->getColorByUnion(12), Color::Hex(0xFF0000));
    // A new instance knows nothing of alliance 11, so loaded colours belong to the object that
    // loaded them.
    EXPECT_EQ(UnionColor().getColorByUnion(11), Color::White());
}

TEST_F(UnionEmblemTest, ThePickerTurnsHueSaturationAndValueIntoRgb) {
    // Hue is a fraction of the full circle, so 1/3 is green and 2/3 is blue. Half saturation is
    // not covered; the last row halves the value instead, giving 0.5 green and 0.5 blue.
    const struct {
        Vec3 hsv;
        Color rgb;
    } cases[] = {
        {{0, 1, 1}, {1, 0, 0}}, {{1.0f / 3, 1, 1}, {0, 1, 0}},      {{2.0f / 3, 1, 1}, {0, 0, 1}},
        {{0, 0, 1}, {1, 1, 1}}, {{0.5f, 1, 0.5f}, {0, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        const Color rgb = ColorPicker::FromHsv(c.hsv.x, c.hsv.y, c.hsv.z);
        EXPECT_NEAR(rgb.r, c.rgb.r, 1e-5);
        EXPECT_NEAR(rgb.g, c.rgb.g, 1e-5);
        EXPECT_NEAR(rgb.b, c.rgb.b, 1e-5);
        // The way back is compared as RGB rather than HSV, because a colour without saturation,
        // such as white, has no single hue.
        const Vec3 back = ColorPicker::ToHsv(c.rgb);
        EXPECT_NEAR(ColorPicker::FromHsv(back.x, back.y, back.z).g, c.rgb.g, 1e-5);
    }
}

} // namespace
} // namespace zen
