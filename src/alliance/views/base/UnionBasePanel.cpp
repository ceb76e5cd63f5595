/*
 * Lists the alliance's building kinds, opens each into its placed buildings and shows figures,
 * cost and map access for the one chosen. The panel fills the outer list; each UnionBaseRender
 * counts what is placed and fills an inner list, whose UnionBaseSubRender entries hand a tap back
 * to OnChooseBuilding through the static instance. A choice is a building row together with a
 * Position, and after each choice DispatchPosition lets the entries compare their own position
 * with it. A position whose k or s is 0 stands for a kind not yet built, which changes both the
 * cost shown and the goto button.
 */
#include "alliance/views/base/UnionBasePanel.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "base/Log.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "map/hex/StarNode.h"
#include "rules/tables/FuncDescVO.h"
#include "rules/views/FuncInfoView.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "station/model/BuildingService.h"
#include "tutorial/help/HelpSystemManager.h"
#include "tutorial/help/HelpSystemView.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

/// The arrow of an open group points down, of a closed one up.
constexpr float kOpenArrow = 90;
constexpr float kClosedArrow = -90;

std::string Whole(double value) { return LM::GetFormat(Value(value), 0); }

} // namespace

// The panel.

void UnionBasePanel::Describe(Type<UnionBasePanel>& type) {
    type.Field("m_SimpleVList", &UnionBasePanel::m_SimpleVList)
        .Field("m_InfoPanel", &UnionBasePanel::m_InfoPanel)
        .Field("m_InfoHintPanel", &UnionBasePanel::m_InfoHintPanel)
        .Field("m_BuffPanel", &UnionBasePanel::m_BuffPanel)
        .Field("m_Picture", &UnionBasePanel::m_Picture)
        .Field("m_PictureImage", &UnionBasePanel::m_PictureImage)
        .Field("m_DescText", &UnionBasePanel::m_DescText)
        .Field("m_DamageText", &UnionBasePanel::m_DamageText)
        .Field("m_FireSpeedText", &UnionBasePanel::m_FireSpeedText)
        .Field("m_ArmorPierceText", &UnionBasePanel::m_ArmorPierceText)
        .Field("m_ShieldPierceText", &UnionBasePanel::m_ShieldPierceText)
        .Field("m_HPText", &UnionBasePanel::m_HPText)
        .Field("m_ArmorClassText", &UnionBasePanel::m_ArmorClassText)
        .Field("m_ShieldPointText", &UnionBasePanel::m_ShieldPointText)
        .Field("m_AttackRangeText", &UnionBasePanel::m_AttackRangeText)
        .Field("m_TrapRangeText", &UnionBasePanel::m_TrapRangeText)
        .Field("m_CoverRangeText", &UnionBasePanel::m_CoverRangeText)
        .Field("m_InfluencText", &UnionBasePanel::m_InfluencText)
        .Field("m_ResourcePanel", &UnionBasePanel::m_ResourcePanel)
        .Field("m_ResourceTypeText", &UnionBasePanel::m_ResourceTypeText)
        .Field("m_ResourceImage", &UnionBasePanel::m_ResourceImage)
        .Field("m_ResourceText", &UnionBasePanel::m_ResourceText)
        .Field("m_GotoButton", &UnionBasePanel::m_GotoButton)
        .Field("m_HelpEff", &UnionBasePanel::m_HelpEff)
        .Handler("OnGoBtnClick", &UnionBasePanel::OnGoBtnClick)
        .Handler("OnBuffBtnClick", &UnionBasePanel::OnBuffBtnClick)
        .Handler("OnHelpBtnClick", &UnionBasePanel::OnHelpBtnClick);
}

// Set before OnStart fills the list: entries look the panel up in their own OnCreate and would not
// subscribe to its choices if there were no instance.
void UnionBasePanel::OnCreate() { g_Instance = this; }

void UnionBasePanel::OnStart() {
    List<Ptr<SpaceBuildingVO>> kinds;
    // Keeping level 1 alone gives a kind one line instead of one per level. FillPreBuilding comes
    // last, so it runs just for rows that passed the other tests, and a false result drops the
    // row.
    for (const Ptr<SpaceBuildingVO>& row : SpaceBuildingConfProxy::GetInstance()->GetDataVOList())
        if (row && row->IsUnionBuilding && row->Level == 1 && row->FillPreBuilding()) kinds.Add(row);
    m_SimpleVList->SetDataProvider(kinds);
    // The panel opens with nothing chosen, so the hint is visible and the goto button is off until
    // an entry is tapped.
    OnChooseBuilding(nullptr, New<Position>());
    if (const auto help = HelpSystemManager::GetInstance(); help && help->IsFirstUnionBasePanel) {
        ShowFirstUnionBaseEff();
        help->SetFirstUnionBasePanel();
    }
}

void UnionBasePanel::OnDestroy() {
    // A newer panel may have put itself here already; clearing without the test would cut its
    // entries off from it.
    if (g_Instance == this) g_Instance = nullptr;
}

void UnionBasePanel::ShowFirstUnionBaseEff() {
    m_HelpEff->SetActive(true);
    // A timer left from an earlier call would switch the restarted effect off too early.
    m_EffOff.Cancel();
    m_EffOff = CallLater(HelpSystemManager::kFirstEffTime, &UnionBasePanel::CloseFirstEff);
}

void UnionBasePanel::CloseFirstEff() { m_HelpEff->SetActive(false); }

// Both members are stored before anything else, because the entries called by DispatchPosition at
// the end read the position back from the panel. A null position is accepted: the cost is then
// worked out from a default one and the goto button stays hidden.
void UnionBasePanel::OnChooseBuilding(const Ptr<SpaceBuildingVO>& row, const Ptr<Position>& position) {
    m_SpaceBuildingVO = row;
    m_Position = position;
    m_InfoPanel->SetActive(bool(row));
    m_InfoHintPanel->SetActive(!row);
    if (row) {
        m_DescText->SetText(row->Desc);
        // The fortress type number comes from the parameter table. That type shows its buffs in
        // the place where others show their picture.
        const bool buffs = row->Type == ParamConfProxy::GetInstance()->GetParam<int>("spacebuild_fortress");
        m_BuffPanel->SetActive(buffs);
        m_Picture->SetActive(!buffs);
        const Ptr<Picture> icon = TResources::LoadSprite(row->Icon(), "png");
        // An icon that cannot be loaded is replaced by the castle glyph.
        m_PictureImage->SetPicture(icon ? icon : TResources::LoadSprite("glyph/castle"));
        m_DamageText->SetText(Whole(row->Damage()));
        // Fire speed keeps two decimals, where the other figures are cut to none, so that 1.25 and
        // 1.5 remain distinguishable.
        m_FireSpeedText->SetText(LM::GetFormat(Value(static_cast<double>(row->FireSpeed())), 2));
        m_ArmorPierceText->SetText(LM::GetPercentText(Whole(row->ArmorPierce())));
        m_ShieldPierceText->SetText(LM::GetPercentText(Whole(row->ShieldPierce())));
        m_HPText->SetText(Whole(row->HP));
        m_ArmorClassText->SetText(Whole(row->ArmorClass));
        m_ShieldPointText->SetText(Whole(row->ShieldPoint));
        m_AttackRangeText->SetText(Whole(row->AttackRange));
        m_TrapRangeText->SetText(Whole(row->TrapRange));
        m_CoverRangeText->SetText(Whole(row->CoverRange));
        m_InfluencText->SetText(Whole(row->Influenc));
        ShowCost(*row, position ? *position : Position{});
        m_GotoButton->SetActive(position && IsRealPlace(*position));
    } else {
        m_GotoButton->SetActive(false);
    }
    DispatchPosition();
}

// A building at a real place shows the price of its next level, an unbuilt kind the price of its
// own row. So a level 3 building on the map shows what the row named by its NextBuildingID costs,
// while a level 1 kind without a place shows the cost of level 1. At the top level the resource
// panel is hidden and its contents are left alone.
void UnionBasePanel::ShowCost(const SpaceBuildingVO& row, const Position& position) {
    // The next level is looked up whether or not the kind is built: a row below its top without one is a fault.
    const Ptr<SpaceBuildingVO> next =
        row.IsMaxLevel() ? nullptr : SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(row.NextBuildingID);
    m_ResourcePanel->SetActive(!row.IsMaxLevel());
    if (!next) return;
    const SpaceBuildingVO& cost = IsRealPlace(position) ? *next : row;
    m_ResourceTypeText->SetText(
        LM::GetText(fmt::format("com@Consume{}", ResourceUtil::ResourceWord(cost.ResourceType))));
    m_ResourceImage->SetPicture(TResources::LoadSprite(ResourceUtil::GetResourceFlatIconStr(cost.ResourceType), "png"));
    m_ResourceText->SetText(ResourceUtil::GetShortFormated(static_cast<int64_t>(cost.ResourceCost)));
    // Owning exactly the cost is enough: 500 owned against 500 needed stays white, 499 turns red.
    const bool short_ = ResourceUtil::GetValue(cost.ResourceType) < cost.ResourceCost;
    const Color color = FontColorExtensionMethods::GetColor(short_ ? FontColor::RED : FontColor::WHITE);
    // The colour is set in both cases, since red from the previous choice would otherwise remain.
    m_ResourceText->SetColor(color);
    m_ResourceImage->SetColor(color);
}

void UnionBasePanel::DispatchPosition() {
    // The loop runs over a copy, so a handler that adds or removes subscriptions does not disturb
    // it.
    for (const RenderDelegate::Handler& handler : List<RenderDelegate::Handler>(m_RenderDelegate.Handlers())) {
        try {
            handler();
        } catch (const std::exception& error) {
            Log::Error("UnionBasePanel - a selection refresh failed: {}", error.what());
        }
    }
}

void UnionBasePanel::OnGoBtnClick() {
    if (!m_Position || !IsRealPlace(*m_Position)) return;
    // Held locally because destroying the root below takes this panel down with it, and the
    // position is still needed for the move afterwards.
    const Ptr<Position> position = m_Position;
    // When the galaxy scene is already active, the interface tree holding this panel is removed
    // first so that the map is free to be seen.
    if (Scene::ActiveName() == LevelNameEnum::GalaxyScene()) GetNode()->Root()->Destroy();
    New<HandleMoveToPosCommand>()->Excute(Value(position));
}

// The parameter holds one entry per buff, separated by commas, and each entry is split again at
// the bars. With three entries, indexes 0 to 2 open a description and 3 does nothing.
void UnionBasePanel::OnBuffBtnClick(int index) {
    const List<std::string> buffs = ParamConfProxy::GetInstance()->GetListParam<std::string>("union_buff", ',');
    if (index < 0 || index >= buffs.Count()) return;
    FuncInfoView::Create()->InitView(New<FuncDescVO>(buffs[index], '|'));
}

void UnionBasePanel::OnHelpBtnClick() { HelpSystemSpecialView27::create(); }

// A kind.

void UnionBaseRender::Describe(Type<UnionBaseRender>& type) {
    type.Field("m_FoldPanel", &UnionBaseRender::m_FoldPanel)
        .Field("m_UnfoldPanel", &UnionBaseRender::m_UnfoldPanel)
        .Field("m_IconImage", &UnionBaseRender::m_IconImage)
        .Field("m_NameText", &UnionBaseRender::m_NameText)
        .Field("m_CountText", &UnionBaseRender::m_CountText)
        .Field("m_FoldArrowImage", &UnionBaseRender::m_FoldArrowImage)
        .Field("m_SimpleVList", &UnionBaseRender::m_SimpleVList);
}

void UnionBaseRender::OnCreate() {
    // Existing is used so that a line neither needs nor creates the service. Whether it subscribed
    // is remembered for OnDestroy.
    if (const auto alliance = UnionCreateAndJoinService::Existing()) {
        alliance->Listen(UnionCreateAndJoinService::ON_UNION_BUILD_UPDATE, {this, &UnionBaseRender::Refresh});
        m_Listening = true;
    }
    // m_IsFold starts as true, so this brings the widgets into the closed state before the first
    // tap.
    Redraw();
}

void UnionBaseRender::OnDestroy() {
    if (const auto alliance = UnionCreateAndJoinService::Existing(); alliance && m_Listening)
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_UNION_BUILD_UPDATE,
                                      {this, &UnionBaseRender::Refresh});
}

void UnionBaseRender::OnSetData() {
    ARender::OnSetData();
    m_Row = data().As<SpaceBuildingVO>();
    // Data of another type leaves m_Row null, and Refresh then does nothing either.
    if (!m_Row) return;
    const Ptr<Picture> icon = TResources::LoadSprite(m_Row->Icon(), "png");
    m_IconImage->SetPicture(icon ? icon : TResources::LoadSprite("glyph/castle"));
    m_NameText->SetText(m_Row->Name);
    m_BuildingCount = 0;
    Refresh();
}

// Runs both when data is set and when the service reports a building update, which can come before
// there is a row. The label counts placed buildings of this Type, but the inner list takes all
// those of its Class: with three placed in the class, two of them of this type, and five allowed,
// the label reads 2 of 5 above three entries.
void UnionBaseRender::Refresh() {
    if (!m_Row) return;
    const auto buildings = BuildingService::GetInstance();
    const int allowed = buildings->GetTotalSpaceBuildingCount(m_Row->Type);
    // A kind with no allowance is recycled before any of its text or entries are written.
    if (allowed < 1) return Recycle();
    List<Ptr<AdvancedSpaceBuildingVO>> placed = buildings->GetSpaceBuildingListByClass(m_Row->Class);
    const int ofType = placed
                           .Where([&](const Ptr<AdvancedSpaceBuildingVO>& b) {
                               return b->SpaceBuildingVO && b->SpaceBuildingVO->Type == m_Row->Type;
                           })
                           .Count();
    m_CountText->SetText(LM::GetSlashText(ofType, allowed));
    // Rebuilt on every update: an upgrade changes an entry's level and cost, not how many there are.
    m_BuildingCount = placed.Count();
    List<Value> entries;
    if (placed.Empty()) {
        // The kind's own row is the single entry while nothing is placed; UnionBaseSubRender tells
        // the two cases apart by the type of the data.
        entries.Add(Value(m_Row));
    } else {
        // Walks backwards, so buildings delivered as A, B, C are listed as C, B, A.
        for (int i = placed.Count() - 1; i >= 0; --i) entries.Add(Value(placed[i]));
    }
    m_SimpleVList->SetDataProvider(entries);
}

void UnionBaseRender::OnClickRender(const Vec3&) {
    // With no entries there is nothing to open, so the tap leaves the fold state unchanged.
    if (!m_SimpleVList->hasData()) return;
    m_IsFold = !m_IsFold;
    Redraw();
}

// Derives every widget from m_IsFold alone, so the flag must be changed before the call and
// repeated calls end in the same picture. Only the arrow is animated; the panels and the inner
// list switch at once.
void UnionBaseRender::Redraw() {
    const bool open = !m_IsFold;
    m_NameText->SetColor(FontColorExtensionMethods::GetColor(open ? FontColor::BLACK : FontColor::WHITE));
    m_FoldPanel->SetActive(!open);
    m_UnfoldPanel->SetActive(open);
    m_SimpleVList->GetNode()->SetActive(open);
    Tween::RotateLocal(m_FoldArrowImage, FromEuler({0, 0, open ? kOpenArrow : kClosedArrow}), kFoldSeconds);
}

// An entry.

void UnionBaseSubRender::Describe(Type<UnionBaseSubRender>& type) {
    type.Field("m_pSelectPanel", &UnionBaseSubRender::m_pSelectPanel)
        .Field("m_pNameText", &UnionBaseSubRender::m_pNameText)
        .Field("m_pDescText", &UnionBaseSubRender::m_pDescText);
}

void UnionBaseSubRender::OnCreate() {
    // Subscribed here and not in OnSetData, where an entry given data again would be added twice.
    // OnDestroy removes the same pair of object and method.
    if (const auto panel = UnionBasePanel::GetInstance())
        panel->OnChange().Add({this, &UnionBaseSubRender::RefreshSelect});
}

// Opening a group enables its entries, so the highlight is worked out again at that moment.
void UnionBaseSubRender::OnEnable() { RefreshSelect(); }

void UnionBaseSubRender::OnDestroy() {
    // A destroyed entry hears no more of the panel's choices.
    if (const auto panel = UnionBasePanel::GetInstance())
        panel->OnChange().Remove({this, &UnionBaseSubRender::RefreshSelect});
}

// Accepts a placed building or a bare kind. Other data returns early and leaves the entry's texts
// and position as they were.
void UnionBaseSubRender::OnSetData() {
    ARender::OnSetData();
    if (const auto placed = data().As<AdvancedSpaceBuildingVO>()) {
        m_pData = placed->SpaceBuildingVO;
        m_pPosition = placed->ExBuildingInfo->pos;
    } else if (const auto row = data().As<SpaceBuildingVO>()) {
        // Type and ID go into x and y so that two unbuilt kinds never share a position in
        // RefreshSelect: Type 3 with ID 301 becomes x 3, y 301.
        m_pData = row;
        // No map place has server 0, so this stands for the kind itself.
        m_pPosition =
            Share(Position{.k = 0, .s = 0, .x = static_cast<float>(row->Type), .y = static_cast<float>(row->ID)});
    } else {
        return;
    }
    // This text stays unless the position is real and both the proxy and the star node are found.
    std::string name = LM::GetText("com@NotBuild");
    if (m_pPosition && UnionBasePanel::IsRealPlace(*m_pPosition))
        if (const Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(m_pPosition->k))
            if (const Ptr<StarNode> node = proxy->getNodeAnyWay(m_pPosition->s)) name = node->sysName;
    m_pNameText->SetText(name);
    m_pDescText->SetText(LM::GetText("com@LevelText", m_pData ? m_pData->Level : 0));
    RefreshSelect();
}

void UnionBaseSubRender::RefreshSelect() {
    const auto panel = UnionBasePanel::GetInstance();
    const Ptr<Position> chosen = panel ? panel->ChoosePosition() : nullptr;
    // Compared by value, since an update may bring new position objects for the same place. Exact
    // comparison of the floats works because the chosen position was handed over by an entry and
    // not computed.
    const bool selected = m_pData && chosen && m_pPosition && chosen->k == m_pPosition->k &&
                          chosen->s == m_pPosition->s && chosen->x == m_pPosition->x && chosen->y == m_pPosition->y;
    m_pSelectPanel->SetActive(selected);
}

void UnionBaseSubRender::OnClickRender(const Vec3&) {
    // The two are passed together: for an unbuilt kind the made-up position is what makes the
    // panel show the building price and hide the goto button.
    if (const auto panel = UnionBasePanel::GetInstance()) panel->OnChooseBuilding(m_pData, m_pPosition);
}

} // namespace zen
