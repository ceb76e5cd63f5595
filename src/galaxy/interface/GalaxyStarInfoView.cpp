/*
 * Shows what a star gives, who owns it and how the alliances compete for it. OnStart fills the
 * bonus list, the owner and the influence rows, then hands the influence list to
 * GalaxyStarInfluencePanel. The panel requests each alliance's gains, sorts the reply, broadcasts
 * it to the rows and turns it into a sentence on who will overtake whom and when. Rows and panel
 * reach the open view through the static g_View, and the gains travel over a static event, so both
 * must be given up on destruction.
 */
#include "galaxy/interface/GalaxyStarInfoView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "alliance/views/info/PlayerUnionInfoView.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/tables/EventBuffProxy.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "map/tables/GalaxyTables.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyPointData.h"
#include "startup/LevelNameEnum.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

#include <cmath>

namespace zen {
namespace {

using view_parts::SetText;
using view_parts::Show;

// Owner classes as OwnerClass returns them. Class 0 and other values have no constant and fall
// through to the last case wherever they are tested.
constexpr int kPirates = 1;
constexpr int kFightZone = 2;
constexpr int kPlayerAlliance = -1;
/// Influence at or below this counts for nothing.
constexpr float kLeastInfluence = 1;

/// By key, as the template's own texts are.
void SetKey(const Ref<Label>& label, std::string_view key) {
    // A missing label is ignored. A TText receives the key itself, while a plain Label gets the
    // text already looked up.
    if (!label) return;
    if (const auto text = label->GetComponent<TText>()) return text->SetLangID(key);
    label->SetText(LM::GetText(key));
}

// In this scene the star comes from the point that was passed in; elsewhere it is the one
// GalaxyCreator currently shows.
bool InStarCloud() { return Scene::ActiveName() == LevelNameEnum::StarCloudScene; }

int OwnerClass(int unionID) { return GalaxyService::GetUnionType(unionID, -1); }

/// The name of an owner that is no player alliance.
std::string ClassName(int ownerClass) {
    if (ownerClass == kPirates) return LM::GetText("com@haidaoshili_01");
    if (ownerClass == kFightZone) return LM::GetText("com@FightEventZone");
    // The remaining classes, 0 among them, are named after the system on screen, with one wording
    // inside a protected zone and another outside.
    const bool protectedSpace = InfluenceService::GetInstance()->isInProtectZone(GalaxyCreator::S());
    return LM::GetText(protectedSpace ? "com@quyuanquantishi" : "com@quyuanquantishi1");
}

// The cast drops any fraction; Race rounds up beforehand, so nothing is lost there.
std::string Days(double days) { return LM::GetFormat(static_cast<int64_t>(days)); }
std::string Gain(double gain) { return LM::GetFormat(static_cast<float>(gain), 1); }

} // namespace

// The view.

void GalaxyStarInfoView::Describe(Type<GalaxyStarInfoView>& type) {
    type.Field("m_StarImage", &GalaxyStarInfoView::m_StarImage)
        .Field("m_StarNameText", &GalaxyStarInfoView::m_StarNameText)
        .Field("m_StarStatusText", &GalaxyStarInfoView::m_StarStatusText)
        .Field("m_InfoDescText", &GalaxyStarInfoView::m_InfoDescText)
        .Field("m_InfoSimpleVList", &GalaxyStarInfoView::m_InfoSimpleVList)
        .Field("m_InfoNoDataPanel", &GalaxyStarInfoView::m_InfoNoDataPanel)
        .Field("m_InfluenceSimpleVList", &GalaxyStarInfoView::m_InfluenceSimpleVList)
        .Field("m_InfluenceNoDataPanel", &GalaxyStarInfoView::m_InfluenceNoDataPanel)
        .Field("m_InfluencePanel", &GalaxyStarInfoView::m_InfluencePanel)
        .Handler("OnInfluenceBtnClick", &GalaxyStarInfoView::OnInfluenceBtnClick);
}

Ref<GalaxyStarInfoView> GalaxyStarInfoView::Create(const Ptr<StarVO>& pStarVO, const Ptr<zen::GalaxyPointData>& point) {
    const Ref<GalaxyStarInfoView> view = Instantiate<GalaxyStarInfoView>(kTemplate);
    // Star and point are set only after Instantiate, which is why OnCreate leaves them alone and
    // OnStart is the first to read them.
    view->m_StarVO = pStarVO;
    view->m_GalaxyPointData = point;
    return view;
}

// Made on first use and kept on the view's node, so the building rows share a single helper.
Ref<GalaxyDistanceHelper> GalaxyStarInfoView::gdh() { return GetNode()->GetOrAddComponent<GalaxyDistanceHelper>(); }

void GalaxyStarInfoView::OnCreate() {
    BaseCanvas::OnCreate();
    // The newest view becomes the one that the panel and rows find through View().
    g_View = this;
}

void GalaxyStarInfoView::OnStart() {
    BaseCanvas::OnStart();
    // Without a star there is nothing to show, so the canvas closes itself.
    if (!m_StarVO) return DestroyCanvas();
    // The point counts only in the star cloud scene; in any other, or without a point, the current
    // star node is used.
    const Ptr<StarNode> node =
        m_GalaxyPointData && InStarCloud() ? m_GalaxyPointData->node : GalaxyCreator::currentStarNode();
    // Stays null when there is no node, which leads to the no-data panel below.
    m_MapSysInfo = node ? InfluenceService::GetInstance()->GetMapSysInfo(node->name()) : nullptr;

    // The bonus row is keyed by subtype, colour and size together, so a star whose combination is
    // not in the table gets the no-data panel.
    const Ptr<GalaxyBuffVO> kind = GalaxyBuffConfProxy::GetInstance()->FindDataVO(
        GalaxyBuffVO::IdOf(m_StarVO->subType, m_StarVO->color, m_StarVO->size()));
    Show(m_InfoNoDataPanel, !kind);
    if (kind) {
        TResources::LoadSprite(m_StarImage, kind->Icon(), "png");
        SetText(m_InfoDescText, kind->Desc);
        m_InfoSimpleVList->SetDataProvider(kind->GetEventBuffBaseVOList());
    }
    SetText(m_StarNameText, m_StarVO->name);
    // Without a record neither owner, rows nor race can be worked out, so all three are skipped.
    if (!m_MapSysInfo) return Show(m_InfluenceNoDataPanel, true);
    ShowOwner();

    // The test is strict: an entry of 1.0 is dropped and one of 1.5 stays. The order of ifu_info
    // is kept, and Race takes entry 0 as the leader, so the record must arrive with the strongest
    // first.
    const List<Ptr<SysIfuInfo>> influence =
        m_MapSysInfo->ifu_info.Where([](const Ptr<SysIfuInfo>& entry) { return entry->value > kLeastInfluence; });
    Show(m_InfluenceNoDataPanel, influence.Empty());
    // The list shows at most kListedAlliances rows, but the panel below gets the full filtered
    // list, so the player's alliance can be in the race without having a row.
    m_InfluenceSimpleVList->SetDataProvider(influence.Slice(0, std::min(influence.Count(), kListedAlliances)));
    if (const auto panel = m_InfluencePanel->GetComponent<GalaxyStarInfluencePanel>()) panel->SetData(influence, 0);
}

void GalaxyStarInfoView::ShowOwner() {
    const MapSysInfo& record = *m_MapSysInfo;
    // The first id of at least 1 wins, in the order col_union_id, build_union, union_id. With 0,
    // 12 and 7 the owner is 12; with 0, 0 and 7 it is 7.
    const int owner = record.col_union_id >= 1  ? record.col_union_id
                      : record.build_union >= 1 ? record.build_union
                                                : record.union_id;
    // An unowned star leaves the status text as the template has it.
    if (owner == 0) return;
    const auto login = LoginService::GetInstance();
    // The player's own alliance is already in the login data, so its name needs no request.
    if (owner == login->UnionID() && login->LoginInfo()->union_data) {
        return SetText(m_StarStatusText, login->LoginInfo()->union_data->union_nick);
    }
    const int ownerClass = OwnerClass(owner);
    // Owners that are no player alliance have no summary worth asking for and are named by their
    // class.
    if (ownerClass != kPlayerAlliance) return SetText(m_StarStatusText, ClassName(ownerClass));
    // The answer can come after the view has closed, hence the test of m_Destroyed before the
    // label is touched.
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(owner, {this, [this](const Ptr<UnionSimpleInfo>& summary) {
                                                                      if (!m_Destroyed && summary)
                                                                          SetText(m_StarStatusText,
                                                                                  summary->union_nick);
                                                                  }});
}

void GalaxyStarInfoView::OnInfluenceBtnClick() { SendAnalyticsEvent("btn_view_influence"); }

void GalaxyStarInfoView::OnDestroy() {
    m_Destroyed = true;
    // Cleared only by the view that is still registered. If a newer one opened before this one was
    // destroyed, its entry must survive.
    if (g_View == this) g_View = {};
    BaseCanvas::OnDestroy();
}

// The race sentence.

void GalaxyStarInfluencePanel::Describe(Type<GalaxyStarInfluencePanel>& type) {
    type.Field("m_Text", &GalaxyStarInfluencePanel::m_Text);
}

void GalaxyStarInfluencePanel::OnCreate() {
    // Falls back to a label among the children when none was bound.
    if (!m_Text) m_Text = GetComponentInChildren<Label>(Search::All);
    const auto influence = InfluenceService::GetInstance();
    influence->Listen(InfluenceService::ON_GET_SYSTEM_VALUE, {this, &GalaxyStarInfluencePanel::OnSysValue});
}

// Shown again, the panel works its sentence out afresh on the next update.
void GalaxyStarInfluencePanel::OnEnable() { m_Invalidate = true; }

void GalaxyStarInfluencePanel::OnDestroy() { m_Destroyed = true; }

void GalaxyStarInfluencePanel::SetData(const List<Ptr<SysIfuInfo>>& list, int) {
    m_SysIfuInfoList = list;
    // Keeps "no list yet" apart from "an empty list", which m_SysIfuInfoList alone could not tell.
    m_HasList = true;
    m_Invalidate = true;
}

void GalaxyStarInfluencePanel::OnUpdate() {
    // Changes only raise the flag, so several within a frame lead to one Refresh. Without a list
    // the flag stays up and waits for SetData.
    if (m_Invalidate && m_HasList) {
        // Lowered before Refresh, so that a reply arriving during the call can raise it again and
        // is not lost.
        m_Invalidate = false;
        Refresh();
    }
}

void GalaxyStarInfluencePanel::Refresh() {
    // Runs in two rounds: the first has no gains and requests them, and the second, set off by the
    // reply, has them and writes the sentence.
    if (m_SysValueInfoList) return Race();
    if (m_SysIfuInfoList.Empty()) return;
    int s = GalaxyCreator::S();
    if (InStarCloud()) {
        // In the star cloud scene the wanted system is the view's point, not the one GalaxyCreator
        // holds.
        if (const auto view = GalaxyStarInfoView::View(); view && view->GalaxyPointData())
            s = view->GalaxyPointData()->node->index();
    }
    // Noted before the request goes out, so OnSysValue can match the reply against them.
    m_AskedK = NodeProxy::K();
    m_AskedS = s;
    InfluenceService::GetInstance()->ReqSysValue(m_SysIfuInfoList.Map(&SysIfuInfo::union_id), NodeProxy::K(), s);
}

void GalaxyStarInfluencePanel::OnSysValue(const Ptr<CmdRspSysValue>& reply) {
    if (!reply) return SetKey(m_Text, "com@LoadSystemValueFail");
    // The event reaches every listener, so replies for another system are dropped here.
    if (reply->k != m_AskedK || reply->s != m_AskedS) return;
    auto sorted = Share(List<Ptr<SysValueInfo>>(reply->value_list));
    // Highest gain first, which lets Race take gains[0] as the fastest alliance.
    sorted->Sort([](const auto& a, const auto& b) { return a->sys_value > b->sys_value; });
    m_SysValueInfoList = sorted;
    m_Invalidate = true;
    // The rows fill in their gains at once; the panel's own sentence follows on its next update.
    g_OnSysValueLoad(*sorted);
}

void GalaxyStarInfluencePanel::SayWithName(int unionID,
                                           const std::function<std::string(const std::string&)>& sentence) {
    // Owners with a class name get their sentence straight away, the others when their summary
    // arrives.
    if (const int ownerClass = OwnerClass(unionID); ownerClass != kPlayerAlliance)
        return SetText(m_Text, sentence(ClassName(ownerClass)));
    // Taken now and captured, so the name is formatted for the system the sentence is about even
    // if another is on screen by then.
    const int s = GalaxyCreator::S();
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
        unionID, {this, [this, sentence, s](const Ptr<UnionSimpleInfo>& summary) {
                      if (!m_Destroyed && summary) SetText(m_Text, sentence(LM::GetNameFormat(summary, s)));
                  }});
}

void GalaxyStarInfluencePanel::Race() {
    const List<Ptr<SysIfuInfo>>& influence = m_SysIfuInfoList;
    const List<Ptr<SysValueInfo>>& gains = *m_SysValueInfoList;
    const int mine = LoginService::GetInstance()->UnionID();
    const int at = influence.FindIndex([&](const Ptr<SysIfuInfo>& entry) { return entry->union_id == mine; });
    // The player's alliance is not in the race. A sole contender is named; with several, or none,
    // a general sentence is used.
    if (at < 0) {
        if (influence.Count() != 1) return SetKey(m_Text, "GalaxyStarInfluencePanel@Desc1");
        return SayWithName(influence[0]->union_id,
                           [](const std::string& name) { return LM::GetText("GalaxyStarInfluencePanel@Desc2", name); });
    }
    const auto gainOf = [&](int unionID) {
        // Null when the reply has no entry for that alliance; each caller then shows the failure
        // text.
        return gains.Find([&](const auto& gain) { return gain->union_id == unionID; });
    };
    const Ptr<SysValueInfo> myGain = gainOf(mine);
    if (!myGain || gains.Empty()) return SetKey(m_Text, "com@LoadSystemValueFail");
    const double myInfluence = influence[at]->value;
    if (at == 0) {
        // The only threat considered is the fastest gainer. If that is the player's own alliance,
        // the lead can only grow.
        const Ptr<SysValueInfo>& fastest = gains[0];
        if (fastest->union_id == mine) return SetKey(m_Text, "GalaxyStarInfluencePanel@Desc3");
        const Ptr<SysIfuInfo> chaser =
            influence.Find([&](const auto& entry) { return entry->union_id == fastest->union_id; });
        // The fastest gainer may be missing from the influence list, for instance because the
        // filter in OnStart dropped it, and then there is no gap to measure.
        if (!chaser) return SetKey(m_Text, "com@LoadSystemValueFail");
        // Never positive, since gains is sorted and the fastest comes first; the sentence shows it
        // with its sign.
        const double d = myGain->sys_value - fastest->sys_value;
        // Equal gains never meet; the sentence then says the lead holds.
        if (d == 0) return SetKey(m_Text, "GalaxyStarInfluencePanel@Desc3");
        // Days until the lead is gone, rounded up, plus one. A lead of 500 over 380 with gains of
        // 10 against 40 gives 120 / 30 = 4, so 5 days.
        const double days = std::ceil((myInfluence - chaser->value) / std::abs(d)) + 1;
        return SayWithName(fastest->union_id, [days, d](const std::string& name) {
            return LM::GetText("GalaxyStarInfluencePanel@Desc4", Days(days), name, Gain(d));
        });
    }
    // From here on the player's alliance trails, because the branch for index 0 has returned in
    // every case.
    const Ptr<SysIfuInfo>& leader = influence[0];
    const Ptr<SysValueInfo> leaderGain = gainOf(leader->union_id);
    if (!leaderGain) return SetKey(m_Text, "com@LoadSystemValueFail");
    const double d = myGain->sys_value - leaderGain->sys_value;
    // Gaining no faster than the leader means never catching up. This also keeps zero out of the
    // division below.
    if (d <= 0) {
        return SayWithName(leader->union_id, [d](const std::string& name) {
            return LM::GetText("GalaxyStarInfluencePanel@Desc5", name, Gain(d));
        });
    }
    // The same sum from the other side: 300 against the leader's 500 with a daily advantage of 30
    // gives 200 / 30 = 6.67, rounded up to 7, so 8 days.
    const double days = std::ceil((leader->value - myInfluence) / d) + 1;
    SayWithName(leader->union_id, [days, d](const std::string& name) {
        return LM::GetText("GalaxyStarInfluencePanel@Desc6", Days(days), name, Gain(d));
    });
}

// A bonus row.

void GalaxyStarInfoRender::Describe(Type<GalaxyStarInfoRender>& type) {
    type.Field("m_Image", &GalaxyStarInfoRender::m_Image)
        .Field("m_NameText", &GalaxyStarInfoRender::m_NameText)
        .Field("m_DescText", &GalaxyStarInfoRender::m_DescText);
}

void GalaxyStarInfoRender::RefreshView() {
    const Ptr<EventBuffBaseVO> buff = data().As<EventBuffBaseVO>();
    // A row whose data is not a bonus is given back instead of being shown blank.
    if (!buff) return Recycle();
    TResources::LoadSprite(m_Image, buff->IconStr(), "png");
    m_NameText->SetText(buff->NameStr());
    m_DescText->SetText(buff->DescStr());
}

// An influence row.

void GalaxyStarInfoInfluencRender::Describe(Type<GalaxyStarInfoInfluencRender>& type) {
    type.Field("m_SelfSprite", &GalaxyStarInfoInfluencRender::m_SelfSprite)
        .Field("m_EnemySprite", &GalaxyStarInfoInfluencRender::m_EnemySprite)
        .Field("m_OtherSprite", &GalaxyStarInfoInfluencRender::m_OtherSprite)
        .Field("InfoIconBtn", &GalaxyStarInfoInfluencRender::InfoIconBtn)
        .Field("InfoSVList", &GalaxyStarInfoInfluencRender::InfoSVList)
        .Field("m_Buildings", &GalaxyStarInfoInfluencRender::m_Buildings)
        .Field("m_NameText", &GalaxyStarInfoInfluencRender::m_NameText)
        .Field("m_Value1Text", &GalaxyStarInfoInfluencRender::m_Value1Text)
        .Field("m_Value2Text", &GalaxyStarInfoInfluencRender::m_Value2Text)
        .Field("m_BGImage", &GalaxyStarInfoInfluencRender::m_BGImage)
        .Handler("OnGoToUnionData", &GalaxyStarInfoInfluencRender::OnGoToUnionData);
}

void GalaxyStarInfoInfluencRender::OnCreate() {
    m_UnionIcon = GetComponentInChildren<UnionIcon>(Search::All);
    // Rows learn their gains from the panel's broadcast, so they have to be registered before the
    // reply comes.
    GalaxyStarInfluencePanel::OnSysValueLoad().Add({this, &GalaxyStarInfoInfluencRender::OnSysValueLoad});
}

void GalaxyStarInfoInfluencRender::OnDestroy() {
    m_Destroyed = true;
    // The event is static and outlives the row; left registered, it would go on calling a
    // destroyed target.
    GalaxyStarInfluencePanel::OnSysValueLoad().RemoveTarget(this);
}

void GalaxyStarInfoInfluencRender::OnSetData() {
    ARender::OnSetData();
    m_SysIfuInfo = data().As<SysIfuInfo>();
    if (!m_SysIfuInfo) return;
    const int unionID = m_SysIfuInfo->union_id;
    // The fraction is cut off, not rounded: 12.9 reads 12.
    SetText(m_Value1Text, std::to_string(static_cast<int64_t>(m_SysIfuInfo->value)));
    const bool enemy = UnionCreateAndJoinService::GetInstance()->IsEnemyUnion(unionID);
    const bool mine = unionID == LoginService::GetInstance()->UnionID();
    // Enemy is tested first and so wins over the player's own colour, with everyone else on the
    // third picture.
    m_BGImage->SetPicture(enemy ? m_EnemySprite : mine ? m_SelfSprite : m_OtherSprite);
    // Pirates and the like are named by their kind at once; an alliance by its tag once its summary is there.
    const int ownerClass = OwnerClass(unionID);
    // An alliance's name is blanked first, so a reused row does not show its former name while the
    // summary loads.
    SetText(m_NameText, ownerClass == kPlayerAlliance ? std::string() : ClassName(ownerClass));
    // Requested for every class, as the emblem comes from the summary too; only a player alliance
    // also takes its name from it.
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
        unionID, {this, [this, ownerClass](const Ptr<UnionSimpleInfo>& summary) {
                      if (m_Destroyed || !summary) return;
                      if (ownerClass == kPlayerAlliance) SetText(m_NameText, summary->union_nick);
                      if (m_UnionIcon) m_UnionIcon->SetData(summary->union_icon_info);
                  }});
}

void GalaxyStarInfoInfluencRender::OnSysValueLoad(const List<Ptr<SysValueInfo>>& values) {
    if (!m_SysIfuInfo) return;
    const Ptr<SysValueInfo> gain =
        values.Find([&](const Ptr<SysValueInfo>& value) { return value->union_id == m_SysIfuInfo->union_id; });
    // The reply has no gain for this owner. The row says so, and its building list is left as it
    // was.
    if (!gain) return SetKey(m_Value2Text, "com@NoData");
    SetText(m_Value2Text, LM::GetText("com@PlusPreDay", Gain(gain->sys_value)));
    InfoSVList->SetDataProvider(gain->build_list);
}

void GalaxyStarInfoInfluencRender::OnSVListClick() {
    SendAnalyticsEvent("btn_system_details");
    // With no buildings to list there is nothing to unfold, though the click has been reported
    // already.
    if (!InfoSVList || !InfoSVList->hasData() || !m_Buildings) return;
    // The state before the toggle also steers the arrow: opening turns it to -90 degrees in 0.5 s,
    // closing turns it back to 0 in 0.2 s.
    const bool shown = m_Buildings->ActiveSelf();
    m_Buildings->SetActive(!shown);
    Tween::RotateLocal(InfoIconBtn, FromEuler({0, 0, shown ? 0.f : -90.f}), shown ? 0.2f : 0.5f);
}

void GalaxyStarInfoInfluencRender::OnGoToUnionData() {
    if (!m_SysIfuInfo) return;
    const int unionID = m_SysIfuInfo->union_id;
    // Fetched before another window opens, then closed last, whichever branch was taken.
    const auto view = GalaxyStarInfoView::View();
    if (unionID == LoginService::GetInstance()->UnionID()) {
        UnionFiveViewBG::Create(0);
    } else if (const int ownerClass = OwnerClass(unionID); ownerClass == kPlayerAlliance) {
        PlayerUnionInfoView::Create()->InitView(unionID);
    } else {
        // Also the text for any class without a case of its own below.
        std::string key = "com@StartInfluencUnionAlert1";
        if (ownerClass == kPirates) key = "com@StartInfluencUnionAlert3";
        if (ownerClass == kFightZone) key = "com@StartInfluencUnionAlert4";
        // Class 0 depends on the system: a PvP node keeps the first text, any other node or an
        // unknown cloud gets the second.
        if (ownerClass == 0) {
            const auto cloud = NodeProxy::getProxyByK(NodeProxy::K());
            key = cloud && cloud->isPvPNode(GalaxyCreator::S()) ? "com@StartInfluencUnionAlert1"
                                                                : "com@StartInfluencUnionAlert2";
        }
        Alert::Show(nullptr, LM::GetText(key));
    }
    if (view) view->DestroyCanvas();
}

// A building row.

void GalaxyStarInfoInfluencInfoRender::Describe(Type<GalaxyStarInfoInfluencInfoRender>& type) {
    type.Field("Text_1", &GalaxyStarInfoInfluencInfoRender::Text_1)
        .Field("Text_2", &GalaxyStarInfoInfluencInfoRender::Text_2)
        .Field("Text_3", &GalaxyStarInfoInfluencInfoRender::Text_3)
        .Field("Text_4", &GalaxyStarInfoInfluencInfoRender::Text_4);
}

void GalaxyStarInfoInfluencInfoRender::RefreshView() {
    const Ptr<BuildValueInfo> building = data().As<BuildValueInfo>();
    if (!building) return Recycle();
    // A building id without a config row leaves the name blank but still shows its figures.
    const auto row = SpaceBuildingConfProxy::GetInstance()->FindDataVO(building->build_id);
    SetText(Text_1, row ? row->Name : std::string());
    const auto view = GalaxyStarInfoView::View();
    // Falls back to 0 when the view or its record is missing.
    const int galaxy = view && view->MapSysInfoData() ? view->MapSysInfoData()->inst : 0;
    // A negative distance is raised to 0, so it cannot turn the power below into a fraction.
    const int d = view ? std::max(view->gdh()->getDistance(building->s, galaxy), 0) : 0;
    // From distance 2 on the value is multiplied by 10^d / 100: a value of 50 stays 50 at distance
    // 2 and becomes 500 at 3. Below 2 it is taken as it is, because the formula would shrink it.
    const int64_t share =
        d < 2 ? building->sys_value : static_cast<int64_t>(building->sys_value * std::pow(10.0, d) / 100);
    SetText(Text_2, LM::GetFormat(share));
    SetText(Text_3, LM::GetFormat(static_cast<int64_t>(d)));
    // The unscaled value, next to the scaled one in Text_2.
    SetText(Text_4, LM::GetFormat(static_cast<int64_t>(building->sys_value)));
}

} // namespace zen
