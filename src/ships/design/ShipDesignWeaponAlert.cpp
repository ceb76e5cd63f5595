/*
 * Fills a detail window for one fitting, given as a weapon group, a power-part group or a single
 * special part. showWeaponAlert picks the path by the type of the data, and the three paths write
 * through SetRow into one shared table of thirteen rows and five columns. For a group, the variant
 * matching ShowSize decides which rows are visible, while the cells show all five places side by
 * side. OnCreate must have cached the cell texts and ShowSize must be set before the table is
 * filled. A second class draws one skill in the lists of this window.
 */
#include "ships/design/ShipDesignWeaponAlert.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "ships/tables/DesignPartGroupVO.h"
#include "ships/tables/ShipDesignSkillProxy.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

/// The table's rows, in the order of the template's list.
constexpr std::array<std::string_view, 13> kRows = {"1",   "2",   "3",   "4", "5",  "6", "7_1",
                                                    "7_2", "8_1", "8_2", "9", "10", "11"};

// Rounds to the nearest whole number, halves away from zero: 12.4 becomes 12 and 12.5 becomes 13.
int64_t Whole(float value) { return ToLong(std::round(value)); }

/// The cells of a row: each column its own variant, 1 to 5.
template <class Row>
ShipDesignWeaponAlert::Cells Across(const List<Ptr<Row>>& places, auto value) {
    // Reads five places without a check, so the list must hold five non-null entries even when the
    // class has fewer sizes. An unused place has an id below 1 and its column is hidden by
    // ShowColumns.
    return {value(*places[0]), value(*places[1]), value(*places[2]), value(*places[3]), value(*places[4])};
}

} // namespace

// m_Cells is not bound here, because OnCreate builds it from m_Rows.
void ShipDesignWeaponAlert::Describe(Type<ShipDesignWeaponAlert>& type) {
    type.Field("ShowSize", &ShipDesignWeaponAlert::ShowSize)
        .Field("m_Window", &ShipDesignWeaponAlert::m_Window)
        .Field("m_PartPicture", &ShipDesignWeaponAlert::m_PartPicture)
        .Field("m_PartName", &ShipDesignWeaponAlert::m_PartName)
        .Field("m_PartDesc", &ShipDesignWeaponAlert::m_PartDesc)
        .Field("UniqueObj", &ShipDesignWeaponAlert::UniqueObj)
        .Field("m_Headers", &ShipDesignWeaponAlert::m_Headers)
        .Field("m_Rows", &ShipDesignWeaponAlert::m_Rows)
        .Field("m_UpkeepTitle", &ShipDesignWeaponAlert::m_UpkeepTitle)
        .Field("m_ArmourTitle", &ShipDesignWeaponAlert::m_ArmourTitle)
        .Field("m_ArmourHint", &ShipDesignWeaponAlert::m_ArmourHint)
        .Field("m_ArmourRows", &ShipDesignWeaponAlert::m_ArmourRows)
        .Field("SpecialSkillSVList", &ShipDesignWeaponAlert::SpecialSkillSVList)
        .Field("m_SuitPanel", &ShipDesignWeaponAlert::m_SuitPanel)
        .Field("m_SuitTitle", &ShipDesignWeaponAlert::m_SuitTitle)
        .Field("SuitSVList", &ShipDesignWeaponAlert::SuitSVList);
}

Ref<ShipDesignWeaponAlert> ShipDesignWeaponAlert::create() { return Instantiate<ShipDesignWeaponAlert>(kTemplate); }

void ShipDesignWeaponAlert::OnCreate() {
    BaseCanvas::OnCreate();
    // Looks up the 13 × 5 = 65 value texts once and keeps them by row name, so that SetRow needn't
    // search the nodes. A template row that lacks one of its five cells would fail here.
    for (const std::string_view row : kRows) {
        List<Ref<TText>> cells;
        for (int column = 1; column <= kColumns; ++column) {
            cells.Add(Row(row)->Find(fmt::format("valueText_{}/Text", column))->GetComponent<TText>());
        }
        m_Cells.Set(std::string(row), cells);
    }
}

// The size has to be stored first, because showWeaponAlert uses it to choose the featured variant.
void ShipDesignWeaponAlert::initView(const Value& objVO, int ss, const Ref<Node>&) {
    ShowSize = ss;
    showWeaponAlert(objVO);
}

// Turns a row name into its position in kRows and takes the node at that position: "7_1" is the
// seventh name, so it gives m_Rows[6]. The template's list must therefore keep the order of kRows.
// An unknown name gives an empty reference, which the callers here use without a test, so pass
// only names from kRows.
Ref<Node> ShipDesignWeaponAlert::Row(std::string_view row) const {
    const auto at = std::ranges::find(kRows, row);
    return at == kRows.end() ? Ref<Node>() : m_Rows[static_cast<int>(at - kRows.begin())];
}

void ShipDesignWeaponAlert::SetLabel(std::string_view row, std::string_view key) {
    Row(row)->Find("Text")->GetComponent<TText>()->SetText(LM::GetText(key));
}

// Writes the values even when the row is hidden, so the texts always belong to the present part.
// An empty label key leaves the label as it is, which is how the cost rows keep theirs.
void ShipDesignWeaponAlert::SetRow(std::string_view row, bool shown, const Cells& cells, std::string_view labelKey) {
    Row(row)->SetActive(shown);
    if (!labelKey.empty()) SetLabel(row, labelKey);
    const auto& texts = m_Cells.At(std::string(row));
    for (int column = 0; column < kColumns; ++column) texts[column]->SetText(FormatGrouped(cells[column]));
}

void ShipDesignWeaponAlert::ShowHeader(int column, int size) {
    // Columns count from 1 and the header list from 0, so column 1 uses m_Headers[0].
    const Ref<Node> image = m_Headers[column - 1]->Find("Image");
    TResources::LoadSprite(image->GetComponent<Image>(), SizeIconPath(size), "png");
}

void ShipDesignWeaponAlert::ShowPart(const std::string& strIcon, const std::string& strName) {
    // An empty path keeps the picture already there; special parts come this way, as
    // ShowSpecialPart passes no icon.
    if (!strIcon.empty()) TResources::LoadSprite(m_PartPicture, strIcon, "png");
    m_PartName->SetText(strName);
    m_PartDesc->SetText(strName);
}

// Takes a column number from 1 to 5 and hides its header and its cell in each table row. SetRow
// switches whole rows and sets texts inside the cells, so a hidden column stays hidden whichever
// of the two runs first. The armour rows are separate and not affected.
void ShipDesignWeaponAlert::hidePanel(int dex) {
    const std::string cell = fmt::format("valueText_{}", dex);
    m_Headers[dex - 1]->SetActive(false);
    for (const Ref<Node>& row : m_Rows) row->Find(cell)->SetActive(false);
}

// Tries the three kinds of data in turn. Data of another kind fills no rows, but the window still
// opens.
void ShipDesignWeaponAlert::showWeaponAlert(const Value& waData) {
    if (const auto weapons = waData.As<DesignWeaponGroupVO>())
        ShowWeapons(*weapons);
    else if (const auto parts = waData.As<DesignPowerPartGroupVO>())
        ShowPowerParts(*parts);
    else if (const auto special = waData.As<DesignSpecialPartVO>())
        ShowSpecialPart(*special);
    // The build time and ship power rows are filled without a label key in all three paths, so
    // their labels are set here once for all.
    SetLabel("6", "com@BuildTime");
    SetLabel("11", "com@ShipPowerCost");
    // Must come after the rows are filled, since it reads their own active flags: with both upkeep
    // rows hidden, the title would stand over nothing.
    if (!Row("9")->ActiveSelf() && !Row("10")->ActiveSelf()) m_UpkeepTitle->SetActive(false);
    m_Window->SetActive(true);
}

// Fills the seven cost and upkeep rows for weapons and power parts alike. The featured variant
// alone decides whether a row shows: if it costs no alloy, row "8_2" is hidden even when another
// size costs 40. The pointer to member lets one lambda read the same cost field from each of the
// five places.
template <class Row>
static void ShowCosts(const Row& featured, const List<Ptr<Row>>& places, auto setRow) {
    const auto& cost = featured.CostUpkeepVO;
    const auto row = [&](std::string_view name, int64_t shownBy, int64_t ShipTypeCostAndUpkeepVO::*field) {
        setRow(name, shownBy > 0, Across(places, [&](const Row& part) { return part.CostUpkeepVO.*field; }));
    };
    row("6", cost.buildTime, &ShipTypeCostAndUpkeepVO::buildTime);
    row("7_1", cost.powerCost, &ShipTypeCostAndUpkeepVO::powerCost);
    row("7_2", cost.mineralCost, &ShipTypeCostAndUpkeepVO::mineralCost);
    row("8_1", cost.crystalCost, &ShipTypeCostAndUpkeepVO::crystalCost);
    row("8_2", cost.alloyCost, &ShipTypeCostAndUpkeepVO::alloyCost);
    row("9", cost.powerUpkeep, &ShipTypeCostAndUpkeepVO::powerUpkeep);
    row("10", cost.mineUpkeep, &ShipTypeCostAndUpkeepVO::mineUpkeep);
}

/// The variant of the wanted size, the last of the larger places that has it, or else the first.
template <class Row>
static Ptr<Row> Featured(const List<Ptr<Row>>& places, int showSize) {
    Ptr<Row> featured = places[0];
    // A size of 0 skips the loop and keeps the first place. The loop doesn't stop at a match, so
    // with sizes 1, 2 and 2 and a wanted size of 2 the third place wins. An unmatched size falls
    // back to the first place as well.
    for (int i = 1; i < places.Count() && showSize > 0; ++i) {
        if (places[i]->size == showSize) featured = places[i];
    }
    return featured;
}

/// Every size of the class gets its column and header, in the order of the variants; the featured one is named above
/// the table. A place the class lacks hides its column.
template <class Row>
void ShipDesignWeaponAlert::ShowColumns(const List<Ptr<Row>>& places) {
    // With ids 11, 12, 0, 0 and 0, columns 1 and 2 get the icon of their size and columns 3 to 5
    // are hidden.
    for (int column = 1; column <= kColumns; ++column) {
        const Row& part = *places[column - 1];
        if (places[column - 1]->id < 1)
            hidePanel(column);
        else
            ShowHeader(column, part.size);
    }
}

// Rows "1" to "5" get the weapon meanings here, from damage to shield penetration. The featured
// variant c decides whether each of them shows, and the cells take the values of all five places.
void ShipDesignWeaponAlert::ShowWeapons(const DesignWeaponGroupVO& group) {
    UniqueObj->SetActive(group.IsUnique());
    if (!group.skillList().Empty()) {
        SpecialSkillSVList->GetNode()->SetActive(true);
        SpecialSkillSVList->SetDataProvider(group.SkillVOList());
    }
    const auto places = group.Places();
    const auto c = Featured(places, ShowSize);
    ShowPart(c->iconStr(), c->name);
    // Gives the label key a default, so that ShowCosts can call it with three arguments and leave
    // the labels alone.
    const auto set = [&](std::string_view row, bool shown, const Cells& cells, std::string_view key = {}) {
        SetRow(row, shown, cells, key);
    };
    set("1", c->damageWithout32() > 0, Across(places, [](const DesignWeaponVO& w) { return Whole(w._damage); }),
        "com@Damage");
    set("2", c->ar() > 0, Across(places, [](const DesignWeaponVO& w) { return int64_t(w._ar); }), "com@HitRate");
    set("3", c->fireSpeed > 0, Across(places, [](const DesignWeaponVO& w) { return Whole(w.fireSpeed); }),
        "com@FiringRate");
    set("4", c->ap > 0, Across(places, [](const DesignWeaponVO& w) { return int64_t(w.ap); }),
        "com@ArmorPenetrationRate");
    set("5", c->sp > 0, Across(places, [](const DesignWeaponVO& w) { return int64_t(w.sp); }),
        "com@ShieldPenetrationRate");
    ShowCosts(*c, places, set);
    set("11", true, Across(places, [](const DesignWeaponVO& w) { return int64_t(w.shipPowerCost); }));
    const auto armours = ShipArmorTypeProxy::GetInstance()->GetDataVOList();
    const auto shares = c->DamageToArmorPercentStrList();
    // Stops at the shorter of the armour list and the nine template rows. With 6 armour types and
    // 4 shares, rows 1 to 4 show a share and rows 5 and 6 show a name with an empty value.
    for (int i = 1; i <= std::min(armours.Count(), kArmourRows); ++i) {
        const Ref<Node>& row = m_ArmourRows[i - 1];
        row->SetActive(true);
        row->Find("Text")->GetComponent<TText>()->SetText(armours[i - 1]->NameStr);
        row->Find("valueText_1/Text")->GetComponent<TText>()->SetText(i <= shares.Count() ? shares[i - 1] : "");
    }
    ShowColumns(places);
}

// Reuses rows "1" to "5" with other meanings, hit points to armour, which is why each of them
// passes its own label key. Skills go to the set panel with the set's name in the title, not to
// the weapon's skill list.
void ShipDesignWeaponAlert::ShowPowerParts(const DesignPowerPartGroupVO& group) {
    UniqueObj->SetActive(group.IsUnique());
    if (!group.skillList().Empty()) {
        m_SuitPanel->SetActive(true);
        m_SuitTitle->SetText(LM::GetText("com@SuitSkillWithParam", group.SuitName()));
        SuitSVList->SetDataProvider(group.SkillVOList());
    }
    const auto places = group.Places();
    const auto c = Featured(places, ShowSize);
    ShowPart(c->iconStr(), c->name);
    const auto set = [&](std::string_view row, bool shown, const Cells& cells, std::string_view key = {}) {
        SetRow(row, shown, cells, key);
    };
    set("1", c->hp() > 0, Across(places, [](const DesignPowerPartVO& p) { return int64_t(p._hp); }), "com@HP");
    set("2", c->hpRegain > 0, Across(places, [](const DesignPowerPartVO& p) { return int64_t(p.hpRegain); }),
        "com@HPRegain");
    set("3", c->shield() > 0, Across(places, [](const DesignPowerPartVO& p) { return int64_t(p._shield); }),
        "com@Shield");
    set("4", c->_PartEvade > 0, Across(places, [](const DesignPowerPartVO& p) { return int64_t(p._PartEvade); }),
        "com@Evade");
    set("5", c->ac() > 0, Across(places, [](const DesignPowerPartVO& p) { return int64_t(p._ac); }), "com@Armor");
    ShowCosts(*c, places, set);
    set("11", true, Across(places, [](const DesignPowerPartVO& p) { return int64_t(p.shipPowerCostOrAdd); }));
    // The damage against armour types belongs to weapons, so its rows, title and hint are switched
    // off for power parts.
    for (const Ref<Node>& row : m_ArmourRows) row->SetActive(false);
    m_ArmourTitle->SetActive(false);
    m_ArmourHint->SetActive(false);
    ShowColumns(places);
}

// A special part has no sizes, so its values go into the first column and the other four are
// hidden.
void ShipDesignWeaponAlert::ShowSpecialPart(const DesignSpecialPartVO& part) {
    ShowPart({}, part.name);
    for (int column = 2; column <= kColumns; ++column) hidePanel(column);
    const auto one = [](int64_t value) { return Cells{value, 0, 0, 0, 0}; };
    // One row serves both speeds and shows the larger with its label: FTLSpeed 0 and SOLSpeed 300
    // give 300 under "com@SOLSpeed". Equal values take the SOL label too.
    const bool warp = part.FTLSpeed > part.SOLSpeed;
    SetRow("1", part.FTLSpeed + part.SOLSpeed > 0, one(std::max(part.FTLSpeed, part.SOLSpeed)),
           warp ? "com@FTLSpeed" : "com@SOLSpeed");
    SetRow("2", part.FTLcd > 0, one(part.FTLcd), "com@FTLCD");
    SetRow("3", part.damage > 0, one(part.damage), "com@Damage");
    SetRow("4", part.evade > 0, one(part.evade), "com@Evade");
    // Hit rate and load share this row in the same way: ar 0 and load 50 show 50 as the loading
    // weight.
    SetRow("5", part.ar + part.load > 0, one(std::max(part.ar, part.load)),
           part.ar > part.load ? "com@HitRate" : "com@LoadingWeight");
    const auto& cost = part.CostUpkeepVO;
    SetRow("6", cost.buildTime > 0, one(cost.buildTime));
    SetRow("7_1", cost.powerCost > 0, one(cost.powerCost));
    SetRow("7_2", cost.mineralCost > 0, one(cost.mineralCost));
    SetRow("8_1", cost.crystalCost > 0, one(cost.crystalCost));
    SetRow("8_2", cost.alloyCost > 0, one(cost.alloyCost));
    SetRow("9", cost.powerUpkeep > 0, one(cost.powerUpkeep));
    SetRow("10", cost.mineUpkeep > 0, one(cost.mineUpkeep));
    SetRow("11", part.shipPowerCost > 0, one(part.shipPowerCost));
    // The larger speed and the hit rate or hold are plain numbers.
    m_Cells.At("1")[0]->SetText(std::to_string(std::max(part.FTLSpeed, part.SOLSpeed)));
    // These two texts are set after SetRow, which fills the same cells with grouped numbers and
    // would overwrite them if it ran later.
    m_Cells.At("5")[0]->SetText(std::to_string(std::max(part.ar, part.load)));
}

// A skill.

void ShipSkillRender::Describe(Type<ShipSkillRender>& type) {
    type.Field("m_Icon", &ShipSkillRender::m_Icon)
        .Field("m_Title", &ShipSkillRender::m_Title)
        .Field("m_Desc", &ShipSkillRender::m_Desc);
}

void ShipSkillRender::RefreshView() {
    const auto skill = m_pData.As<ShipDesignSkillVO>();
    // Data of another type leaves the icon and texts as they are.
    if (!skill) return;
    TResources::LoadSprite(m_Icon, skill->IconStr(), "png");
    m_Title->SetText(skill->NameStr);
    m_Desc->SetText(skill->DescStr);
}

} // namespace zen
