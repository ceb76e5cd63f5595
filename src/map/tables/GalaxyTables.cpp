/*
 * Turns rows of the resource and star-buff tables into value objects, and resolves a body's buff
 * ids through EventBuffProxy.
 */
#include "map/tables/GalaxyTables.h"

#include "events/tables/EventBuffProxy.h"

namespace zen {

Ptr<GalaxySourceVO> SourceConfigProxy::OnParserNode(const ConfRow& row) {
    const auto source = New<GalaxySourceVO>();
    source->ID = row.Int("res_id");
    source->resID = row.Int("res_resid");
    source->level = row.Int("res_rank");
    source->resType = row.Int("res_restype");
    source->Name = row.Lang("res_name");
    // Only 1 marks a mineral field; any other number makes a ruin, which StarAndSourcePos places
    // higher.
    source->isRuins = row.Int("res_ismineral") != 1;
    return source;
}

Ptr<GalaxyBuffVO> GalaxyBuffConfProxy::OnParserNode(const ConfRow& row) {
    const auto buff = New<GalaxyBuffVO>();
    buff->SubType = row.Int("star_type");
    buff->Color = row.Int("star_color");
    buff->Size = row.Int("star_size");
    // Computed from the three fields above, so they must be read first: type 2, colour 3 and size
    // 1 give 20301. Colour and size have to stay below 100 for ids to stay distinct.
    buff->ID = GalaxyBuffVO::IdOf(buff->SubType, buff->Color, buff->Size);
    buff->BuffIDList = row.Ints("star_buff");
    buff->ResID = row.Int("star_resid");
    buff->Desc = row.Lang("star_desc");
    return buff;
}

List<Ptr<EventBuffBaseVO>> GalaxyBuffVO::GetEventBuffBaseVOList() const {
    List<Ptr<EventBuffBaseVO>> buffs;
    for (const int id : BuffIDList) {
        if (const auto buff = EventBuffProxy::GetInstance()->FindDataVO(id)) buffs.Add(buff);
    }
    return buffs;
}

} // namespace zen
