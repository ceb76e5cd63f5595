#include "core/ConfRow.h"

#include "core/LMForConf.h"
#include "startup/Configuration.h"

namespace zen {

List<ConfRow> ConfRow::Load(const ConfSource& source) {
    return Parse(Configuration::LoadConfig(source.ConfName, source.BundleName), source);
}

List<ConfRow> ConfRow::Parse(std::string_view xml, const ConfSource& source) {
    return List<ConfRow>::From(XmlNode::Parse(xml).FindAll(source.TabName + ">0>" + source.NodeName));
}

std::optional<std::string_view> ConfRow::Find(std::string_view column) const {
    if (m_Shape == 0) m_Shape = HasRepeatedChildNames() ? 2 : 1;
    // Where a name repeats, the first element of it counts, so only a search from the start will do.
    if (m_Shape == 2 || column.find('>') != std::string_view::npos) return TextAt(column);
    return ChildText(column, m_Cursor);
}

std::string ConfRow::Lang(std::string_view column) const {
    return ReadCell(column, [this](std::string_view cell) { return LMForConf::CombinLang(cell, *this); });
}

void ConfRow::FailInColumn(std::string_view column, const Error& error) const {
    Fail("column {} of {} {}: {}", column, Name(), Children().GetOr(0).Text(), error.what());
}

} // namespace zen
