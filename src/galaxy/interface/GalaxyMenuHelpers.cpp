/*
 * Implements three independent helpers for galaxy menus: a button filter that follows radar
 * coverage, a hex distance between two galaxies, and a screen blocker. The distance is a static
 * calculation that goes from index to hex name to column and row. The blocker ties the main menu
 * and the quick hint to its own lifetime, so destroying it is what brings them back.
 */
#include "galaxy/interface/GalaxyMenuHelpers.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/hex/HexagonsUtil.h"
#include "radar/model/RadarService.h"
#include "starcloud/model/InfluenceService.h"
#include "startup/LevelNameEnum.h"
#include "ui/view/BaseCanvas.h"

#include <charconv>

namespace zen {
namespace {

/// The column and row of a hex name "<col>_<row>".
std::optional<std::pair<int, int>> ColumnAndRow(const std::string& name) {
    // Splits at the first underscore: "12_7" gives column 12 and row 7. A side that doesn't start
    // with a number, or whose number overflows an int, gives no result.
    const size_t cut = name.find('_');
    if (cut == std::string::npos) return std::nullopt;
    int col = 0, row = 0;
    const char* begin = name.data();
    if (std::from_chars(begin, begin + cut, col).ec != std::errc{}) return std::nullopt;
    if (std::from_chars(begin + cut + 1, begin + name.size(), row).ec != std::errc{}) return std::nullopt;
    return std::pair{col, row};
}

} // namespace

void GalaxyClickBtnShowWithRadar::Describe(Type<GalaxyClickBtnShowWithRadar>& type) {
    type.Field("BtnObj", &GalaxyClickBtnShowWithRadar::BtnObj);
}

void GalaxyClickBtnShowWithRadar::ShowBtnWithRadar() {
    // Without a record for the galaxy on show the buttons stay as the menu left them.
    const auto influence = InfluenceService::GetInstance()->GetMapSysInfo(GalaxyCreator::S());
    if (!influence || BtnObj.Empty()) return;
    if (RadarService::GetInstance()->IsInRadar(influence)) return;
    for (const Ref<Node>& button : BtnObj) {
        if (button && button->IsActive()) button->SetActive(false);
    }
}

int GalaxyDistanceHelper::getDistance(int s1, int s2) {
    const auto a = HexNameAndIndexUtil::getNameByIndex(s1);
    const auto b = HexNameAndIndexUtil::getNameByIndex(s2);
    if (!a || !b) return -1;
    const auto from = ColumnAndRow(*a);
    const auto to = ColumnAndRow(*b);
    // A name that can't be split counts as no hex, so callers must test for -1 before using the
    // distance.
    if (!from || !to) return -1;
    return HexagonsUtil::Distance(from->first, from->second, to->first, to->second, OffsetCoord::Q);
}

void GalaxyUIBlock::Describe(Type<GalaxyUIBlock>& type) { type.Handler("OnCloseBtn", &GalaxyUIBlock::OnCloseBtn); }

Ref<GalaxyUIBlock> GalaxyUIBlock::create(bool isSetCloseBtn) {
    const Ref<GalaxyUIBlock> block = Instantiate<GalaxyUIBlock>(kTemplate);
    if (const Ref<Node> close = block->GetNode()->Find("CloseBtn")) close->SetActive(isSetCloseBtn);
    return block;
}

void GalaxyUIBlock::OnCreate() {
    MainMenuView::Hide();
    QuickHintView::Hide();
}

void GalaxyUIBlock::OnDestroy() {
    MainMenuView::Show();
    QuickHintView::Show();
}

void GalaxyUIBlock::OnCloseBtn() {
    if (LevelNameEnum::GetActiveSceneIs(LevelNameEnum::_GalaxyScene)) {
        if (const auto camera = CamControler::Main()) camera->zoomOut();
    }
    const Ref<Node> root = GetNode();
    // Returning here keeps the root from being destroyed a second time after its canvas.
    if (const auto view = root->GetComponent<BaseCanvas>()) return view->Destroy();
    root->Destroy();
}

} // namespace zen
