/*
 * Reads the captain tables from the configuration into keyed rows and serves lookups on them.
 * SetSource fills all of them in one go, and OnResetConf only empties them; the next lookup passes
 * through Loaded, which notices the empty table and reads everything again. Most getters throw on
 * a missing key, which is why HeroVO can use the rows it gets without testing them. The level rows
 * also work out where each level ends, so a total of experience can be turned back into a level.
 */
#include "heroes/tables/DrawCardProxy.h"

#include "core/KeyedRows.h"
#include "heroes/model/HeroVO.h"
#include "rules/model/CalculateBuffUtil.h"
#include "rules/tables/FuncDescVO.h"
#include "startup/Configuration.h"

namespace zen {
namespace {

// The number of rarity columns in the level table, and also the rarity that
// getHeroEXPVOByExpAndRank falls back on.
constexpr int kRarities = 5;
// The same effect number as in HeroVO.cpp, where it also goes to CalculateBuffUtil; the two must
// stay equal.
constexpr int kLeadership = 12;

template <class Row>
using Rows = DrawCardProxy::Rows<Row>;

template <class Row>
void Load(Ptr<Rows<Row>>& rows, ConfSource source, Ptr<Row> (*read)(const ConfRow&)) {
    LoadKeyedRows(rows, source, read, [](const Row& row) { return row.id; });
}

Ptr<HeroEXPVO> ReadLevel(const ConfRow& row) {
    const auto level = New<HeroEXPVO>();
    level->level = row.Int("exp_level");
    // Both arrays run in order of rarity, because index k is paired with the columns numbered k +
    // 1.
    int HeroEXPVO::*const totals[] = {&HeroEXPVO::rankEXP_1, &HeroEXPVO::rankEXP_2, &HeroEXPVO::rankEXP_3,
                                      &HeroEXPVO::rankEXP_4, &HeroEXPVO::rankEXP_5};
    int HeroEXPVO::*const nexts[] = {&HeroEXPVO::NextRankEXP_1, &HeroEXPVO::NextRankEXP_2, &HeroEXPVO::NextRankEXP_3,
                                     &HeroEXPVO::NextRankEXP_4, &HeroEXPVO::NextRankEXP_5};
    // The first column is the total at which the level starts and the second what the level takes:
    // 1000 and 600 make the level end at 1600.
    for (int k = 0; k < kRarities; ++k) {
        (*level).*totals[k] = row.Int(fmt::format("exp_rareall{}", k + 1));
        (*level).*nexts[k] = (*level).*totals[k] + row.Int(fmt::format("exp_rare{}", k + 1));
    }
    return level;
}

Ptr<HeroBaseVO> ReadKind(const ConfRow& row) {
    const auto kind = New<HeroBaseVO>();
    kind->id = row.Int("captain_id");
    kind->baseLeaderShip = row.Int("captain_baseleader");
    kind->leaderShipEachLevel = row.Int("captain_levelleader");
    kind->maxLevel = row.Int("captain_maxlevel");
    kind->raretype = row.Int("captain_raretype");
    kind->DamageBuffPreLevel = row.Int("captain_leveldmg");
    kind->DefenseBuffPreLevel = row.Int("captain_leveldr");
    return kind;
}

Ptr<HeroSkillVO> ReadSkill(const ConfRow& row) {
    const auto skill = New<HeroSkillVO>();
    skill->id = row.Int("trait_id");
    skill->name = row.Lang("trait_name");
    skill->rank = row.Int("trait_rarerank");
    skill->resID = row.Int("trait_resid");
    skill->classID = row.Int("trait_class");
    skill->desc = row.Lang("trait_desc");
    const List<int> funcs = row.Ints("trait_func");
    const List<int> values = row.Ints("trait_param0");
    const List<int> params = row.Ints("trait_param1");
    // The lists are parallel and trait_func decides the length. A mismatch is only logged: with
    // three effects and two values, the third effect gets GetOr's default, and surplus values are
    // ignored.
    if (values.Count() != funcs.Count() || params.Count() != funcs.Count()) {
        Log::Warning("Skill {} has {} effects but {} values and {} parameters", skill->id, funcs.Count(),
                     values.Count(), params.Count());
    }
    for (int i = 0; i < funcs.Count(); ++i) {
        skill->FuncDescVOList.Add(New<FuncDescVO>(funcs[i], values.GetOr(i), params.GetOr(i)));
    }
    return skill;
}

Ptr<HeroFirstnameVO> ReadFirstName(const ConfRow& row) {
    return Share(HeroFirstnameVO{.id = row.Int("name_id"), .firstname = row.String("name_firstname")});
}

Ptr<HeroFamilynameVO> ReadFamilyName(const ConfRow& row) {
    return Share(HeroFamilynameVO{.id = row.Int("family_id"), .familyname = row.String("family_familyname")});
}

Ptr<HeroIconVO> ReadPortrait(const ConfRow& row) {
    return Share(
        HeroIconVO{.id = row.Int("head_id"), .resID = row.Int("head_resid"), .gender = row.Int("head_gender")});
}

Ptr<GiftHeroVO> ReadGift(const ConfRow& row) {
    return Share(GiftHeroVO{
        .id = row.Int("startc_id"),
        .familyID = row.Int("startc_family"),
        .heroID = row.Int("startc_type"),
        .nameID = row.Int("startc_name"),
        .picID = row.Int("startc_resid"),
        .skList = row.Ints("startc_triat"),
    });
}

} // namespace

// A rarity outside 1 to 5 gives 0 instead of throwing, so callers must not take 0 as proof of a
// first level.
int HeroEXPVO::getExpByRank(int rank) const {
    switch (rank) {
    case 1: return rankEXP_1;
    case 2: return rankEXP_2;
    case 3: return rankEXP_3;
    case 4: return rankEXP_4;
    case 5: return rankEXP_5;
    default: return 0;
    }
}

// The total at which the level ends. It belongs to the next level already, so compare with less
// than.
int HeroEXPVO::getNextExpByRank(int rank) const {
    switch (rank) {
    case 1: return NextRankEXP_1;
    case 2: return NextRankEXP_2;
    case 3: return NextRankEXP_3;
    case 4: return NextRankEXP_4;
    case 5: return NextRankEXP_5;
    default: return 0;
    }
}

// Covers the base alone, without the part that grows by level and without a captain's skills;
// HeroVO works out the full figure.
int64_t HeroBaseVO::LeaderShipWithBuff() const { return CalculateBuffUtil::GetValue(baseLeaderShip, {kLeadership}); }

std::string HeroSkillVO::iconStr() const { return fmt::format("icon/heroskill/{}", resID); }

std::string HeroIconVO::iconStr() const { return fmt::format("icon/heroicon/{}", resID); }

// The gift's skills are not put into the record. HeroVO has a constructor that takes a skill list
// beside the record, which can carry them.
Ptr<HeroInfo> GiftHeroVO::hinfo() const {
    return Share(HeroInfo{.hero_id = heroID, .name_id = nameID, .family_id = familyID, .pic_id = picID});
}

DrawCardProxy::DrawCardProxy() {
    SetSource();
    Initialize();
}

void DrawCardProxy::OnInitialize() {
    TInstance::OnInitialize();
    Configuration::AddResetHandler({this, &DrawCardProxy::OnResetConf});
    m_IsInit = true;
}

void DrawCardProxy::SetSource() {
    // Levels are keyed by their level and not by an id, so this table bypasses the Load helper.
    LoadKeyedRows(_EXPDic, {"cardexp_c", "CaptainExp_Tab", "CaptainExp"}, &ReadLevel,
                  [](const HeroEXPVO& row) { return row.level; });
    Load(_BaseDic, {"captaincard_c", "Captain_Tab", "Captain", ConfBundle::kCommon}, &ReadKind);
    Load(_SkillDic, {"trait_c", "Trait_Tab", "Trait"}, &ReadSkill);
    Load(_FirstnameDic, {"captainname_c", "CaptainName_Tab", "CaptainName", ConfBundle::kCommon}, &ReadFirstName);
    Load(_FamilynameDic, {"captainfamily_c", "CaptainFamily_Tab", "CaptainFamily", ConfBundle::kCommon},
         &ReadFamilyName);
    _IconDic = New<Rows<HeroIconVO>>();
    // Lets a lookup of portrait 0 succeed with a blank row. It also means that this table is not
    // empty after a load, even if the configuration yields no portraits.
    _IconDic->Set(0, New<HeroIconVO>());
    for (const ConfRow& element :
         ConfRow::Load({"captainhead_c", "CaptainHead_Tab", "CaptainHead", ConfBundle::kCommon})) {
        const Ptr<HeroIconVO> row = ReadPortrait(element);
        _IconDic->Set(row->id, row);
    }
    Load(_GiftHeroDic, {"startcaptain_c", "StartCaptain_Tab", "StartCaptain", ConfBundle::kCommon}, &ReadGift);
}

// Empties every table, because Loaded tests just the one it is asked for: a table left filled
// would go on serving old rows. Nothing is read here; that waits for the next lookup.
void DrawCardProxy::OnResetConf() {
    if (_EXPDic) _EXPDic->Clear();
    if (_BaseDic) _BaseDic->Clear();
    if (_SkillDic) _SkillDic->Clear();
    if (_FirstnameDic) _FirstnameDic->Clear();
    if (_FamilynameDic) _FamilynameDic->Clear();
    if (_IconDic) _IconDic->Clear();
    if (_GiftHeroDic) _GiftHeroDic->Clear();
}

// The parameter must stay a reference to the member pointer. SetSource may put a new table into
// that member, as it does for the portraits, and a copy taken before would still point to the old
// one or to nothing. A table that stays empty after loading is read again at each lookup, along
// with all the others.
template <class Row>
const DrawCardProxy::Rows<Row>& DrawCardProxy::Loaded(const Ptr<Rows<Row>>& rows) {
    if (!rows || rows->Empty()) SetSource();
    return *rows;
}

template <class Row>
Ptr<Row> DrawCardProxy::Lookup(const Ptr<Rows<Row>>& rows, int nID, std::string_view rowName) {
    Ptr<Row> row = Loaded(rows).GetOr(nID);
    if (!row) Fail("找不到对应ID（{}）的{}", nID, rowName);
    return row;
}

// Does the same as Lookup but has its own message, which speaks of a level instead of an id.
Ptr<HeroEXPVO> DrawCardProxy::getHeroEXPVOByLevel(int nLevel) {
    Ptr<HeroEXPVO> row = Loaded(_EXPDic).GetOr(nLevel);
    if (!row) Fail("找不到对应等级（{}）的HeroEXPVO", nLevel);
    return row;
}

Ptr<HeroBaseVO> DrawCardProxy::getHeroBaseVOByID(int nID) { return Lookup(_BaseDic, nID, "HeroBaseVO"); }
Ptr<HeroSkillVO> DrawCardProxy::getHeroSkillVOByID(int nID) { return Lookup(_SkillDic, nID, " HeroSkillVO"); }

Ptr<HeroFirstnameVO> DrawCardProxy::getHeroFirstnameVOByID(int nID) {
    return Lookup(_FirstnameDic, nID, " HeroFirstnameVO");
}

Ptr<HeroFamilynameVO> DrawCardProxy::getHeroFamilynameVOByID(int nID) {
    return Lookup(_FamilynameDic, nID, " HeroFamilynameVO");
}

Ptr<HeroIconVO> DrawCardProxy::getHeroIconVOByID(int nID) { return Lookup(_IconDic, nID, " HeroIconVO"); }

Ptr<HeroIconVO> DrawCardProxy::findHeroIconVO(int nID) { return Loaded(_IconDic).GetOr(nID); }
Ptr<GiftHeroVO> DrawCardProxy::getGiftHeroVOByID(int nID) { return Lookup(_GiftHeroDic, nID, " GiftHeroVO"); }

Ptr<HeroEXPVO> DrawCardProxy::getHeroEXPVOByExpAndRank(int exp, int rank) {
    const int k = rank >= 1 && rank <= 4 ? rank : kRarities;
    for (const auto& [level, row] : Loaded(_EXPDic)) {
        // The start is included and the end is not: for a level from 1000 to 1600, totals of 1000
        // and 1599 match, while 1600 belongs to the next row. Experience below the first start
        // matches nothing and gives empty too.
        if (row->getExpByRank(k) <= exp && exp < row->getNextExpByRank(k)) return row;
    }
    return nullptr;
}

std::string DrawCardProxy::getHeroNameStrByTwoID(int nFirstID, int nFamilyID) {
    return getHeroFirstnameVOByID(nFirstID)->firstname + " " + getHeroFamilynameVOByID(nFamilyID)->familyname;
}

// Kind 0 is looked up like any other, and so are name, family and portrait 1, so all four rows
// must be in the tables or this throws. The param of 1 makes itsMine true. Each call makes a new
// captain, so changing one does not affect another.
Ptr<HeroVO> DrawCardProxy::getHeroVOZero() {
    const auto zero = Share(
        HeroInfo{.hero_id = 0, .hero_exp = 1, .hero_level = 1, .name_id = 1, .family_id = 1, .pic_id = 1, .param = 1});
    return New<HeroVO>(zero, false);
}

} // namespace zen
