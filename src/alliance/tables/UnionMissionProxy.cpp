/*
 * Reads the tables of mission types, missions and legion buffs into records. A mission stores just
 * the number of its type and finds the type's record when first asked, so neither table has to be
 * parsed before the other. A buff collects its effects while its row is parsed, and its text is
 * put together from them on each call.
 */
#include "alliance/tables/UnionMissionProxy.h"

#include "items/awards/AwardVO.h"
#include "rules/tables/FuncDescVO.h"

namespace zen {

Ptr<UnionMissionTypeVO> UnionMissionTypeConfProxy::OnParserNode(const ConfRow& row) {
    const auto type = New<UnionMissionTypeVO>();
    type->ID = row.Int("mt_id");
    type->MissionLV = row.Int("mt_missionlevel");
    type->MinPlayer = row.Int("mt_minplayer");
    type->MaxPlaer = row.Int("mt_maxplayer");
    type->ReadyTime = row.Get<uint32_t>("mt_ready");
    type->ContinueTime = row.Get<uint32_t>("mt_continue");
    type->Tittle = row.Lang("mt_title");
    type->Des = row.Lang("mt_content");
    type->GoTO = row.Int("mt_goto");
    type->ResType = row.Int("mt_res");
    type->ResPoint = row.Int("mt_unionres");
    type->MaxAttribute = row.Int("mt_contribution");
    type->eventID = row.Int("mt_event");
    type->eventParam0 = row.Int("mt_evtparam0");
    type->eventParam1 = row.Int("mt_evtparam1");
    type->ShowID = row.Int("mt_showid");
    type->AwardList = AwardVO::Parse(row, "mt_droptype", "mt_dropid", "mt_dropcount");
    return type;
}

const Ptr<UnionMissionTypeVO>& UnionMissionVO::TypeVO() const {
    // Type has to be set before the first call, since a later change would not replace a record
    // already held. While the member is null, the lookup is repeated.
    if (!m_TypeVO) m_TypeVO = UnionMissionTypeConfProxy::GetInstance()->GetDataVOByID(Type);
    return m_TypeVO;
}

Ptr<UnionMissionVO> UnionMissionProxy::OnParserNode(const ConfRow& row) {
    const auto mission = New<UnionMissionVO>();
    mission->ID = row.Int("am_id");
    mission->Point = row.Int("am_param0");
    mission->ResID = row.Int("am_resid");
    mission->Type = row.Int("am_type");
    return mission;
}

std::string UnionLegionBuffVO::Desc() const {
    std::string text;
    for (const Ptr<FuncDescVO>& effect : FuncDescVOList) {
        // The break goes in front of a line and not after it, so the text never ends in one added
        // here: effects "A" and "B" give "A\nB". No effects give an empty string.
        if (!text.empty()) text += '\n';
        text += effect->GetDesc(true, true);
    }
    return text;
}

Ptr<UnionLegionBuffVO> UnionLegionBuffConfProxy::OnParserNode(const ConfRow& row) {
    const auto buff = New<UnionLegionBuffVO>();
    buff->ID = row.Int("corpsbuff_id");
    buff->ResID = row.Int("corpsbuff_resid");
    buff->Name = row.Lang("corpsbuff_name");
    // Each tuple names the columns of one effect slot. A slot that yields no effect is skipped, so
    // the list holds zero to two entries and an index in it need not be the slot's number.
    for (const auto& [func, value, param] : {std::tuple{"corpsbuff_funca", "corpsbuff_parama0", "corpsbuff_parama1"},
                                             std::tuple{"corpsbuff_funcb", "corpsbuff_paramb0", "corpsbuff_paramb1"}}) {
        if (const Ptr<FuncDescVO> effect = FuncDescVO::FromColumns(row, func, value, param)) {
            buff->FuncDescVOList.Add(effect);
        }
    }
    return buff;
}

} // namespace zen
