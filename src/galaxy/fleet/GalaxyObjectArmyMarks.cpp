// The marks a galaxy fleet carries: its icon by kind and strength, the name label with the alliance tag, and the
// shield and hull bars.
#include "core/LM.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/PvPService.h"
#include "galaxy/fleet/GalaxyArmyShared.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/scene/GalaxyColor.h"
#include "social/model/SimpleInfoManager.h"
#include "tutorial/model/TutoSession.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {
using namespace galaxy_army;
namespace {

/// Kinds of server-run bands with their own icon sets.
constexpr int kEliteMonster = 2;
constexpr int kRevengeMonster = 3;
// Shares the icon set of kind 3.
constexpr int kRevengeMonster2 = 25;
constexpr int kSpecialMonster = 26;
constexpr int kRankBoss = 27;

} // namespace

// Tells whether this is the rank event's boss that belongs to the player. The two ids are joined
// as in the fleet's index, so 12 and 7 match "12_7". With the event closed or a record absent the
// answer is no.
bool GalaxyObjectArmy::IsSelfRankEventMonster() const {
    if (!_data || _data->type != kRankBoss || !Monster(*_data)) return false;
    if (!PvPService::HasInstance() || !PvPService::GetInstance()->IsBossRankEventOpen()) return false;
    const Ptr<CUserData>& home = LoginService::GetInstance()->Home();
    if (!home || !home->game_event_info || !home->game_event_info->rank_event_info) return false;
    const Ptr<RankMonsterInfo>& boss = home->game_event_info->rank_event_info->rank_monster_info;
    return boss && _data->index == fmt::format("{}_{}", boss->show_id, boss->show_inst_id);
}

// Needs `_data`. The kind is looked at only for server-run bands; any other fleet takes the common
// set whatever its type.
const List<Ptr<Picture>>& GalaxyObjectArmy::IconSet() const {
    const ArmyShowInfo& info = *_data;
    if (!Monster(info)) return m_ArmySprites;
    switch (info.type) {
    case kEliteMonster: return m_EliteArmySpritesIcon;
    case kRevengeMonster:
    case kRevengeMonster2: return m_RevengeArmySpritesIcon;
    case kSpecialMonster: return m_SpecialArmySpritesIcon;
    case kRankBoss: return m_BoosRankArmySpritesIcon;
    default: break;
    }
    // Bands of the remaining kinds are told apart by `army_show`, where 0 selects the working
    // ships.
    return info.army_show == 0 ? m_PirateWorkingShipSpritesIcon : m_ArmySpritesMonster;
}

// A colour held in `m_RefreshingIcon` overrides the rest. Without one, `_data` must be set.
Color GalaxyObjectArmy::IconColor() const {
    if (m_RefreshingIcon) return *m_RefreshingIcon;
    return IsSelfRankEventMonster() ? GalaxyColor::enemeyIconColor : GalaxyColor::GetIconColor(*_data, InInstance());
}

void GalaxyObjectArmy::refreshUI() {
    if (!_data) return;
    const ArmyShowInfo& info = *_data;
    const int tier = GalaxyColor::getArmyIconByArmyShow(info);
    const Color color = IconColor();
    // Compares with what was last painted here, not with the image itself, so a picture or colour
    // set from elsewhere would go unnoticed.
    const auto paint = [](const Ref<Image>& image, std::optional<PaintedImage>& painted, PaintedImage wanted) {
        if (!image || painted == wanted) return;
        image->SetPicture(wanted.picture);
        image->SetColor(wanted.color);
        painted = std::move(wanted);
    };
    // `tier` indexes whichever set is chosen, so each set needs an entry for every tier that can
    // occur.
    paint(m_pSmallIconImage, m_PaintedIcon, {IconSet()[tier], color});
    if (InFirstLesson() && m_pSmallIconImage) {
        m_pSmallIconImage->GetNode()->SetActive(TutoSession::GetInstance()->setGalaxyArmyFlag());
    }
    // The icon, the bars and the name share the colour, worked out once.
    PaintHpBars(info, color);
    if (FleetPowerImage)
        paint(FleetPowerImage, m_PaintedPower,
              {(Monster(info) ? m_VoidPowerNearIcon : m_FleetPowerNearIcon)[tier], color});
    RefreshLabel(color);
}

// Writes the name at once when it can. For a fleet of an alliance whose details are not held yet,
// it asks for them and leaves the old text standing until `OnGetUnionSimpleInfo` writes the new
// one.
void GalaxyObjectArmy::RefreshLabel(const Color& color) {
    if (!m_pNText) return;
    const ArmyShowInfo& info = *_data;
    if (m_PaintedLabel.color != color) {
        m_pNText->SetColor(color);
        if (m_pMText) m_pMText->SetColor(color);
        m_PaintedLabel.color = color;
    }
    if (Monster(info)) {
        // A band's name is a text key, looked up again only when the key or the revision of the
        // texts has changed.
        if (m_PaintedLabel.key == info.name && m_PaintedLabel.revision == LM::Revision()) return;
        // The revision is read before the text, so that texts let go of meanwhile are read again next time.
        const uint32_t revision = LM::Revision();
        SetLabel(LM::GetText(info.name));
        // Must follow `SetLabel`, which clears the key.
        m_PaintedLabel.key = info.name;
        m_PaintedLabel.revision = revision;
        return;
    }
    // Nick "ABC" and name "Nova" give "(ABC) Nova".
    if (unionsi && unionsi->union_id > 0 && unionsi->union_id == info.union_id)
        return SetLabel(fmt::format("({}) {}", unionsi->union_nick, info.name));
    if (info.union_id > 0 && (!unionsi || unionsi->union_id != info.union_id)) {
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(info.union_id,
                                                              {this, &GalaxyObjectArmy::OnGetUnionSimpleInfo});
        return;
    }
    SetLabel(info.name);
}

void GalaxyObjectArmy::SetLabel(const std::string& text) {
    // Forgets the key even when the text stays the same; otherwise a band with that key could
    // later be taken as already shown while the label reads something else.
    m_PaintedLabel.key.reset();
    if (m_PaintedLabel.text == text) return;
    if (m_pNText) m_pNText->SetText(text);
    if (m_pMText) m_pMText->SetText(text);
    m_PaintedLabel.text = text;
}

void GalaxyObjectArmy::OnGetUnionSimpleInfo(const Ptr<UnionSimpleInfo>& info) {
    // A late answer may be for the fleet this object showed before.
    if (m_Destroyed || !info || !_data || info->union_id != _data->union_id) return;
    // Kept so that later refreshes build the tag without asking again.
    unionsi = info;
    SetLabel(fmt::format("({}) {}", info->union_nick, _data->name));
}

// The colour comes from the fleet's own record when there is one, since `IconColor` reads it; the
// bars' lengths come from `info`.
void GalaxyObjectArmy::UpdateHpProgress(const ArmyShowInfo& info) {
    PaintHpBars(info, _data ? IconColor() : GalaxyColor::GetIconColor(info));
}

void GalaxyObjectArmy::PaintHpBars(const ArmyShowInfo& info, const Color& color) {
    // An empty whole gives 0 instead of a division by zero. Dividing as doubles keeps large 64-bit
    // counts from being rounded to float first.
    const auto fraction = [](uint64_t part, uint64_t whole) {
        return whole == 0 ? 0.0f : float(double(part) / double(whole));
    };
    // Negative hull values are raised to 0 before the cast, which would turn them into huge
    // numbers. With `begin_hp` 1000, `total_hp` 800 and `hp` 300, the hull bars stand at 0.8 and
    // 0.3.
    const PaintedBars wanted{.shield = fraction(info.shiled, info.total_shiled),
                             .hull = fraction(uint64_t(std::max<int64_t>(0, info.total_hp)), info.begin_hp),
                             .hullLeft = fraction(uint64_t(std::max<int64_t>(0, info.hp)), info.begin_hp),
                             .color = color};
    if (m_PaintedBars == wanted) return;
    for (const Ref<TProgressBar>& bar : m_SheildBars) {
        if (bar) bar->SetNormalizedValue(wanted.shield);
    }
    for (const Ref<TProgressBar>& bar : m_LifeBar1s) {
        if (!bar) continue;
        bar->SetNormalizedValue(wanted.hull);
        // A third of the fleet's colour sets this bar apart from the one for `hp`, and the alpha
        // is put back to 1 so that only the shade darkens.
        if (bar->forwardFillImage()) bar->forwardFillImage()->SetColor((color * 0.33f).WithAlpha(1));
    }
    for (const Ref<TProgressBar>& bar : m_LifeBar2s) {
        if (!bar) continue;
        bar->SetNormalizedValue(wanted.hullLeft);
        if (bar->forwardFillImage()) bar->forwardFillImage()->SetColor(color);
    }
    m_PaintedBars = wanted;
}

} // namespace zen
