/*
 * Loads the model placements from XML into a map by art id at initialisation and answers lookups
 * from it. Reading is strict, so one bad cell fails the whole file, while a lookup of an unknown
 * id falls back to a fixed placement.
 */
#include "station/scene/BuildingPositionUtil.h"

#include "base/Strings.h"
#include "core/Xml.h"
#include "startup/Configuration.h"

namespace zen {
namespace {

// The error names the path of the cell, and for a bad number its text too, so the faulty entry can
// be found in the file.
float NumberAt(const XmlNode& record, std::string_view path) {
    const auto text = record.TextAt(path);
    if (!text) Fail("BuildingPosition has no {}", path);
    const auto number = ParseFloat(*text);
    if (!number) Fail("BuildingPosition: {} is no number: {}", path, *text);
    return *number;
}

} // namespace

List<BuildingPosition> BuildingPositionUtil::Parse(std::string_view xml) {
    const XmlNode document = XmlNode::Parse(xml);
    List<BuildingPosition> records;
    for (const XmlNode& record : document.FindAll("ArrayOfBuildingPosition>0>BuildingPosition")) {
        BuildingPosition position;
        // The id passes through a float, which holds whole numbers exactly up to 16,777,216.
        position.ID = int(NumberAt(record, "ID>0>_text"));
        position.Position = {NumberAt(record, "Position>0>x>0>_text"), NumberAt(record, "Position>0>y>0>_text"),
                             NumberAt(record, "Position>0>z>0>_text")};
        // The quaternion takes w first, then x, y and z.
        position.Rotation = Quat(NumberAt(record, "Rotation>0>w>0>_text"), NumberAt(record, "Rotation>0>x>0>_text"),
                                 NumberAt(record, "Rotation>0>y>0>_text"), NumberAt(record, "Rotation>0>z>0>_text"));
        position.Scale = NumberAt(record, "Scale>0>_text");
        records.Add(position);
    }
    return records;
}

void BuildingPositionUtil::OnInitialize() {
    Instance::OnInitialize();
    // Filled aside and moved in when complete: if parsing throws, the member stays empty and
    // lookups fail rather than answer from part of the file.
    std::unordered_map<int, BuildingPosition> records;
    for (const BuildingPosition& record :
         Parse(Configuration::LoadConfig("BuildingPosition", Configuration::CONF_COMMON_PATH)))
        records[record.ID] = record;
    m_DataVODictionary = std::move(records);
    m_IsInit = true;
}

BuildingPosition BuildingPositionUtil::GetBuildingPosition(int nID) const {
    // The map is empty before initialisation and again after OnDispose.
    if (!m_DataVODictionary) Fail("BuildingPositionUtil is used before it is initialised");
    if (const auto found = m_DataVODictionary->find(nID); found != m_DataVODictionary->end()) return found->second;
    // The fallback carries the id that was asked for, and a scale of 1 in place of the struct's
    // default 0.
    return {.ID = nID, .Position = {-100, -50, 800}, .Rotation = FromEuler({-30, 30, 0}), .Scale = 1};
}

} // namespace zen
