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
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::SetText;

/// The arrow of an open group points down, of a closed one up.
constexpr float kOpenArrow = 90;
constexpr float kClosedArrow = -90;

using view_parts::Part;

std::string Whole(double value) { return LM::GetFormat(Value(value), 0); }

} // namespace

// The panel.

void UnionBasePanel::Describe(Type<UnionBasePanel>& type) {
    type.Handler("OnGoBtnClick", &UnionBasePanel::OnGoBtnClick)
        .Handler("OnBuffBtnClick", &UnionBasePanel::OnBuffBtnClick)
        .Handler("OnHelpBtnClick", &UnionBasePanel::OnHelpBtnClick);
}

void UnionBasePanel::OnCreate() {
    g_Instance = this;
    const Ref<Node> root = GetNode();
    const auto stat = [&](std::string_view name) {
        return Part<Label>(root, fmt::format("Panel/Panel_R/Panel_Info/Panel/Panel/{}/Text", name));
    };
    m_SimpleVList = Part<SimpleVList>(root, "Panel/Panel_L/Panel/Scroll View/Viewport/Content");
    m_InfoPanel = root->Find("Panel/Panel_R/Panel_Info");
    m_InfoHintPanel = root->Find("Panel/Panel_R/Mask");
    m_BuffPanel = root->Find("Panel/Panel_R/Panel_Info/Panel_Buff");
    m_Picture = root->Find("Panel/Panel_R/Panel_Info/Panel/Picture");
    m_PictureImage = Part<Image>(root, "Panel/Panel_R/Panel_Info/Panel/Picture/Icon");
    m_DescText = Part<Label>(root, "Panel/Panel_R/Panel_Info/Panel_Desc/Panel/Text_Desc");
    m_DamageText = stat("Text_Damage");
    m_FireSpeedText = stat("Text_FiringRate");
    m_ArmorPierceText = stat("Text_ArmorPenetrationRate");
    m_ShieldPierceText = stat("Text_ShieldPenetrationRate");
    m_HPText = stat("Text_HP");
    m_ArmorClassText = stat("Text_Armor");
    m_ShieldPointText = stat("Text_Shield");
    m_AttackRangeText = stat("Text_AttackRange");
    m_TrapRangeText = stat("Text_TrapRange");
    m_CoverRangeText = stat("Text_CoverRange");
    m_InfluencText = stat("Text_Influenc");
    m_ResourcePanel = root->Find("Panel/Panel_R/Panel_Info/Panel/Panel_Cost");
    m_ResourceTypeText = Part<Label>(root, "Panel/Panel_R/Panel_Info/Panel/Panel_Cost/Panel/Text_Titel");
    m_ResourceImage = Part<Image>(root, "Panel/Panel_R/Panel_Info/Panel/Panel_Cost/Panel/Image");
    m_ResourceText = Part<Label>(root, "Panel/Panel_R/Panel_Info/Panel/Panel_Cost/Panel/Text");
    m_GotoButton = root->Find("Panel/Button");
    m_HelpEff = root->Find("Panel/Panel_L/HelpEff");
}

void UnionBasePanel::OnStart() {
    List<Ptr<SpaceBuildingVO>> kinds;
    for (const Ptr<SpaceBuildingVO>& row : SpaceBuildingConfProxy::GetInstance()->GetDataVOList())
        if (row && row->IsUnionBuilding && row->Level == 1 && row->FillPreBuilding()) kinds.Add(row);
    if (m_SimpleVList) m_SimpleVList->SetDataProvider(kinds);
    OnChooseBuilding(nullptr, New<Position>());
    if (const auto help = HelpSystemManager::GetInstance(); help && help->IsFirstUnionBasePanel) {
        ShowFirstUnionBaseEff();
        help->SetFirstUnionBasePanel();
    }
}

void UnionBasePanel::OnDestroy() {
    if (g_Instance == this) g_Instance = nullptr;
}

void UnionBasePanel::ShowFirstUnionBaseEff() {
    if (m_HelpEff) m_HelpEff->SetActive(true);
    m_EffOff.Cancel();
    m_EffOff = CallLater(HelpSystemManager::kFirstEffTime, &UnionBasePanel::CloseFirstEff);
}

void UnionBasePanel::CloseFirstEff() {
    if (m_HelpEff) m_HelpEff->SetActive(false);
}

void UnionBasePanel::OnChooseBuilding(const Ptr<SpaceBuildingVO>& row, const Ptr<Position>& position) {
    m_SpaceBuildingVO = row;
    m_Position = position;
    if (m_InfoPanel) m_InfoPanel->SetActive(bool(row));
    if (m_InfoHintPanel) m_InfoHintPanel->SetActive(!row);
    if (row) {
        SetText(m_DescText, row->Desc);
        const bool buffs = row->Type == ParamConfProxy::GetInstance()->GetParam<int>("spacebuild_fortress");
        if (m_BuffPanel) m_BuffPanel->SetActive(buffs);
        if (m_Picture) m_Picture->SetActive(!buffs);
        if (m_PictureImage) {
            const Ptr<Picture> icon = TResources::LoadSprite(row->Icon(), "png");
            m_PictureImage->SetPicture(icon ? icon : TResources::LoadSprite("glyph/castle"));
        }
        SetText(m_DamageText, Whole(row->Damage()));
        SetText(m_FireSpeedText, LM::GetFormat(Value(static_cast<double>(row->FireSpeed())), 2));
        SetText(m_ArmorPierceText, LM::GetPercentText(Whole(row->ArmorPierce())));
        SetText(m_ShieldPierceText, LM::GetPercentText(Whole(row->ShieldPierce())));
        SetText(m_HPText, Whole(row->HP));
        SetText(m_ArmorClassText, Whole(row->ArmorClass));
        SetText(m_ShieldPointText, Whole(row->ShieldPoint));
        SetText(m_AttackRangeText, Whole(row->AttackRange));
        SetText(m_TrapRangeText, Whole(row->TrapRange));
        SetText(m_CoverRangeText, Whole(row->CoverRange));
        SetText(m_InfluencText, Whole(row->Influenc));
        ShowCost(*row, position ? *position : Position{});
        if (m_GotoButton) m_GotoButton->SetActive(position && IsRealPlace(*position));
    } else if (m_GotoButton) {
        m_GotoButton->SetActive(false);
    }
    DispatchPosition();
}

void UnionBasePanel::ShowCost(const SpaceBuildingVO& row, const Position& position) {
    if (!m_ResourcePanel) return;
    // The next level is looked up whether or not the kind is built: a row below its top without one is a fault.
    const Ptr<SpaceBuildingVO> next =
        row.IsMaxLevel() ? nullptr : SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(row.NextBuildingID);
    m_ResourcePanel->SetActive(!row.IsMaxLevel());
    if (!next) return;
    const SpaceBuildingVO& cost = IsRealPlace(position) ? *next : row;
    SetText(m_ResourceTypeText,
            LM::GetText(fmt::format("com@Consume{}", ResourceUtil::ResourceWord(cost.ResourceType))));
    if (m_ResourceImage)
        m_ResourceImage->SetPicture(
            TResources::LoadSprite(ResourceUtil::GetResourceFlatIconStr(cost.ResourceType), "png"));
    SetText(m_ResourceText, ResourceUtil::GetShortFormated(static_cast<int64_t>(cost.ResourceCost)));
    const bool short_ = ResourceUtil::GetValue(cost.ResourceType) < cost.ResourceCost;
    const Color color = FontColorExtensionMethods::GetColor(short_ ? FontColor::RED : FontColor::WHITE);
    if (m_ResourceText) m_ResourceText->SetColor(color);
    if (m_ResourceImage) m_ResourceImage->SetColor(color);
}

void UnionBasePanel::DispatchPosition() {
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
    const Ptr<Position> position = m_Position;
    if (Scene::ActiveName() == LevelNameEnum::GalaxyScene()) GetNode()->Root()->Destroy();
    New<HandleMoveToPosCommand>()->Excute(Value(position));
}

void UnionBasePanel::OnBuffBtnClick(int index) {
    const List<std::string> buffs = ParamConfProxy::GetInstance()->GetListParam<std::string>("union_buff", ',');
    if (index < 0 || index >= buffs.Count()) return;
    FuncInfoView::Create()->InitView(New<FuncDescVO>(buffs[index], '|'));
}

void UnionBasePanel::OnHelpBtnClick() { HelpSystemSpecialView27::create(); }

// A kind.

void UnionBaseRender::Describe(Type<UnionBaseRender>& type) {}

void UnionBaseRender::OnCreate() {
    const Ref<Node> root = GetNode();
    m_FoldPanel = root->Find("Panel/Panel_Fold");
    m_UnfoldPanel = root->Find("Panel/Panel_Unfold");
    m_IconImage = Part<Image>(root, "Panel/Image");
    m_NameText = Part<Label>(root, "Panel/Text");
    m_CountText = Part<Label>(root, "Panel/Text_Count");
    m_FoldArrowImage = root->Find("Panel/Image_Fold");
    m_SimpleVList = Part<SimpleVList>(root, "Panel_List");
    if (const auto alliance = UnionCreateAndJoinService::Existing()) {
        alliance->Listen(UnionCreateAndJoinService::ON_UNION_BUILD_UPDATE, {this, &UnionBaseRender::Refresh});
        m_Listening = true;
    }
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
    if (!m_Row) return;
    if (m_IconImage) {
        const Ptr<Picture> icon = TResources::LoadSprite(m_Row->Icon(), "png");
        m_IconImage->SetPicture(icon ? icon : TResources::LoadSprite("glyph/castle"));
    }
    SetText(m_NameText, m_Row->Name);
    m_BuildingCount = 0;
    Refresh();
}

void UnionBaseRender::Refresh() {
    if (!m_Row) return;
    const auto buildings = BuildingService::GetInstance();
    const int allowed = buildings->GetTotalSpaceBuildingCount(m_Row->Type);
    if (allowed < 1) return Recycle();
    List<Ptr<AdvancedSpaceBuildingVO>> placed = buildings->GetSpaceBuildingListByClass(m_Row->Class);
    const int ofType = placed
                           .Where([&](const Ptr<AdvancedSpaceBuildingVO>& b) {
                               return b->SpaceBuildingVO && b->SpaceBuildingVO->Type == m_Row->Type;
                           })
                           .Count();
    SetText(m_CountText, LM::GetSlashText(ofType, allowed));
    if (!m_SimpleVList) return;
    // Rebuilt on every update: an upgrade changes an entry's level and cost, not how many there are.
    m_BuildingCount = placed.Count();
    List<Value> entries;
    if (placed.Empty()) {
        entries.Add(Value(m_Row));
    } else {
        for (int i = placed.Count() - 1; i >= 0; --i) entries.Add(Value(placed[i]));
    }
    m_SimpleVList->SetDataProvider(entries);
}

void UnionBaseRender::OnClickRender(const Vec3&) {
    if (!m_SimpleVList || !m_SimpleVList->hasData()) return;
    m_IsFold = !m_IsFold;
    Redraw();
}

void UnionBaseRender::Redraw() {
    const bool open = !m_IsFold;
    if (m_NameText)
        m_NameText->SetColor(FontColorExtensionMethods::GetColor(open ? FontColor::BLACK : FontColor::WHITE));
    if (m_FoldPanel) m_FoldPanel->SetActive(!open);
    if (m_UnfoldPanel) m_UnfoldPanel->SetActive(open);
    if (m_SimpleVList) m_SimpleVList->GetNode()->SetActive(open);
    if (m_FoldArrowImage)
        Tween::RotateLocal(m_FoldArrowImage, FromEuler({0, 0, open ? kOpenArrow : kClosedArrow}), kFoldSeconds);
}

// An entry.

void UnionBaseSubRender::Describe(Type<UnionBaseSubRender>& type) {}

void UnionBaseSubRender::OnCreate() {
    m_pSelectPanel = GetNode()->Find("Select");
    m_pNameText = Part<Label>(GetNode(), "Text_Name");
    m_pDescText = Part<Label>(GetNode(), "Text_Desc");
    if (const auto panel = UnionBasePanel::GetInstance())
        panel->OnChange().Add({this, &UnionBaseSubRender::RefreshSelect});
}

void UnionBaseSubRender::OnEnable() { RefreshSelect(); }

void UnionBaseSubRender::OnDestroy() {
    // A destroyed entry hears no more of the panel's choices.
    if (const auto panel = UnionBasePanel::GetInstance())
        panel->OnChange().Remove({this, &UnionBaseSubRender::RefreshSelect});
}

void UnionBaseSubRender::OnSetData() {
    ARender::OnSetData();
    if (const auto placed = data().As<AdvancedSpaceBuildingVO>()) {
        m_pData = placed->SpaceBuildingVO;
        m_pPosition = placed->ExBuildingInfo->pos;
    } else if (const auto row = data().As<SpaceBuildingVO>()) {
        m_pData = row;
        // No map place has server 0, so this stands for the kind itself.
        m_pPosition =
            Share(Position{.k = 0, .s = 0, .x = static_cast<float>(row->Type), .y = static_cast<float>(row->ID)});
    } else {
        return;
    }
    std::string name = LM::GetText("com@NotBuild");
    if (m_pPosition && UnionBasePanel::IsRealPlace(*m_pPosition))
        if (const Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(m_pPosition->k))
            if (const Ptr<StarNode> node = proxy->getNodeAnyWay(m_pPosition->s)) name = node->sysName;
    SetText(m_pNameText, name);
    SetText(m_pDescText, LM::GetText("com@LevelText", m_pData ? m_pData->Level : 0));
    RefreshSelect();
}

void UnionBaseSubRender::RefreshSelect() {
    const auto panel = UnionBasePanel::GetInstance();
    const Ptr<Position> chosen = panel ? panel->ChoosePosition() : nullptr;
    const bool selected = m_pData && chosen && m_pPosition && chosen->k == m_pPosition->k &&
                          chosen->s == m_pPosition->s && chosen->x == m_pPosition->x && chosen->y == m_pPosition->y;
    if (m_pSelectPanel) m_pSelectPanel->SetActive(selected);
}

void UnionBaseSubRender::OnClickRender(const Vec3&) {
    if (const auto panel = UnionBasePanel::GetInstance()) panel->OnChooseBuilding(m_pData, m_pPosition);
}

} // namespace zen
