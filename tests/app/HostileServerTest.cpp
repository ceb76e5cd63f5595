#include "engine/scene/Scene.h"
#include "hud/sidepanel/QuickHintInfoView.h"
#include "items/bag/ItemMainView.h"
#include "login/LoginService.h"
#include "protocol/Envelope.h"
#include "protocol/FieldValues.h"
#include "protocol/RandomFiller.h"
#include "startup/LevelNameEnum.h"
#include "station/model/BuildingService.h"
#include "station/research/views/ResearchView.h"
#include "station/views/BuildingDetailView.h"
#include "station/views/BuildingMainView.h"
#include "station/views/ResourceInfoView.h"
#include "support/game/ViewTest.h"

namespace zen {
namespace {

/// The station's world under the main screen, as the player sees it after logging in.
constexpr std::string_view kScene = R"(<Scene>
  <ui.SceneBasics/>
  <Node name="Camera" tag="MainCamera" pos="0 5.2 -17" rot="16 0 0"><Camera fieldOfView="40" sky="skies/Blue"/></Node>
  <Include template="ui/hud/MainScreen"/>
</Scene>)";

constexpr int kCore = 11;
/// Random bodies for each command; half of them come with a failing result.
constexpr int kRandomBodies = 4;
/// The length of each list in the last of them.
constexpr int kLongList = 200;

/// A game server that answers with nonsense: every command, with no body, an empty one and bodies of random and
/// extreme values, while the station's views are open. Errors may be logged; nothing may crash or hang.
class HostileServerTest : public ViewTest {
protected:
    HostileServerTest() {
        const auto reply = NewPlayer();
        reply->home_user_data->base_info->level = 3;
        reply->home_user_data->building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1011, .pos = kCore, .type = 103, .level = 3}));
        reply->home_user_data->building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1012, .pos = 12, .type = 203, .level = 3}));
        LogIn(reply);
        Scene::Define(LevelNameEnum::StationScene, New<Template>("Station", std::string(kScene)));
        Scene::Load(LevelNameEnum::StationScene);
        Settle();
    }

    /// The views that hold what the server sends; those that a message closed come back.
    void OpenViews() {
        BuildingMainView::Create();
        ItemMainView::Create();
        if (const auto core = BuildingService::GetInstance()->GetBuildingVOByPos(kCore)) {
            BuildingDetailView::Create(core);
        }
        ResearchView::Create(0);
        ResourceInfoView::Create();
        QuickHintInfoView::Create();
        Settle();
    }

    /// Every command of the game, named or not in the table of slots.
    static List<CmdID> Commands() {
        List<CmdID> commands;
        for (const Enumerator& value : kCmdIDType.values) commands.Add(static_cast<CmdID>(value.number));
        return commands;
    }

    /// Makes each list of the body long; its records are of the usual random kind, so the message stays small enough.
    static void Lengthen(RandomFiller& random, const EnvelopeSlot* slot, CsInfo& envelope) {
        if (!slot) return;
        void* body = slot->field->holder->open(OpenSlot(&envelope, *slot));
        for (const FieldInfo& field : slot->BodyType().fields) {
            if (!field.repeated) continue;
            for (int i = 0; i < kLongList; ++i) {
                VisitValueType(field, [&]<class T>() {
                    if constexpr (std::is_same_v<T, RecordType>) {
                        random.Fill(*field.holder->type, field.holder->open(field.In(body)));
                    } else if constexpr (std::is_same_v<T, std::string>) {
                        PutValue(field, body, std::string(i % 7 * 40, 'W'));
                    } else if constexpr (std::is_arithmetic_v<T>) {
                        PutValue(field, body, static_cast<T>(i % 2 == 0 ? i : -i * 7919));
                    }
                });
            }
        }
    }

    static Ptr<CsInfo> EmptyBody(CmdID cmd, int result) {
        Ptr<CsInfo> envelope = MakeEnvelope(cmd, result);
        if (const EnvelopeSlot* slot = SlotOf(cmd)) slot->field->holder->open(OpenSlot(envelope.Get(), *slot));
        return envelope;
    }
};

TEST_F(HostileServerTest, NonsenseForEveryCommandLeavesTheGameRunning) {
    const AllowErrors complaints;
    OpenViews();
    RandomFiller random(13);
    int round = 0;
    for (const CmdID cmd : Commands()) {
        SCOPED_TRACE(CommandName(cmd));
        Receive(MakeEnvelope(cmd));
        Receive(MakeEnvelope(cmd, -1));
        Receive(EmptyBody(cmd, 0));
        Receive(EmptyBody(cmd, 1));
        for (int body = 0; body < kRandomBodies; ++body) {
            Ptr<CsInfo> envelope = random.MakeMessage(cmd);
            if (body == kRandomBodies - 1) Lengthen(random, SlotOf(cmd), *envelope);
            envelope->result = body % 2 == 0 ? 0 : std::array{1, -1, 100, INT32_MAX}[(round + body) % 4];
            Receive(envelope);
        }
        Frame();
        if (++round % 40 == 0) OpenViews();
    }
    Pass(2);
    OpenViews();
    Pass(2);
    // A sound reply after all that still lands.
    Receive(CmdRspGetBuildingList{
        .building_list = {Share(BuildingBaseInfo{.inst = 1024, .pos = 24, .type = 203, .level = 2})}});
    const auto built = BuildingService::GetInstance()->GetBuildingVOByPos(24);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->BuildingVO()->ID, 203);
}

} // namespace
} // namespace zen
