/*
 * Parses the rows of the skill, set and armour type tables into their objects and builds the icon
 * paths of the first two. Each OnParserNode override turns one row into one new object, whose ID
 * field is inherited from TDataVO.
 */
#include "ships/tables/ShipDesignSkillProxy.h"

namespace zen {

std::string ShipDesignSkillVO::IconStr() const { return fmt::format("icon/shipskill/{}", ResID); }

Ptr<ShipDesignSkillVO> ShipDesignSkillProxy::OnParserNode(const ConfRow& row) {
    const auto skill = New<ShipDesignSkillVO>();
    skill->ID = row.Int("skills_ID");
    skill->ClassType = row.Int("skills_class");
    skill->ResID = row.Int("skills_resid");
    skill->NameStr = row.Lang("skills_name");
    skill->DescStr = row.Lang("skills_desc");
    skill->SourceStr = row.Lang("skills_unlockdesc");
    // The ids and both parameter lists are stored as read; their lengths are not compared, so
    // check them before using one index across all three.
    skill->FuncIDList = row.Ints("skills_func");
    skill->FuncParam_0_List = row.Ints("skills_param0");
    skill->FuncParam_1_List = row.Ints("skills_param1");
    skill->SuitID = row.Int("skills_suitid");
    skill->NeedNum = row.Int("skills_suitnum");
    return skill;
}

std::string SuitVO::IconStr() const { return fmt::format("icon/suit/{}", ResID); }

Ptr<SuitVO> SuitProxy::OnParserNode(const ConfRow& row) {
    const auto suit = New<SuitVO>();
    suit->ID = row.Int("suit_id");
    suit->ResID = row.Int("suit_resid");
    suit->NameStr = row.Lang("suit_name");
    // Ids only; the skill objects are not looked up while parsing.
    suit->SkillIDList = row.Ints("suit_skills");
    return suit;
}

Ptr<ShipArmorTypeVO> ShipArmorTypeProxy::OnParserNode(const ConfRow& row) {
    const auto armour = New<ShipArmorTypeVO>();
    armour->ID = row.Int("armor_id");
    armour->resid = row.Int("armor_resid");
    armour->NameStr = row.Lang("armor_type");
    return armour;
}

} // namespace zen
