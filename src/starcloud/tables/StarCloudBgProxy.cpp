/*
 * Loads the table that maps a star-cloud layout to its background and builds the template name
 * from the number found. The first call of `instance` reads the table, and later calls share it.
 */
#include "starcloud/tables/StarCloudBgProxy.h"

#include "core/TResources.h"

#include <pugixml.hpp>

namespace zen {
namespace {

constexpr char kTable[] = "starcloud_bg";
constexpr char kBundle[] = "xmls/bundle_s_starcloud";

} // namespace

std::string StarCloudBgVO::bgName() const { return fmt::format("StarCloudBg_{}", bgID); }

Ptr<StarCloudBgProxy> StarCloudBgProxy::instance() {
    if (g_Instance) return g_Instance;
    const std::string text = TResources::LoadText(kTable, kBundle);
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) Fail("{} is not a table", kTable);
    const pugi::xml_node root = document.child("StarCloud");
    if (!root) Fail("{} has no StarCloud", kTable);
    // Rows go into a local table that becomes the singleton only after the loop, so a failure on
    // the way leaves `g_Instance` empty.
    const auto table = New<StarCloudBgProxy>();
    for (const pugi::xml_node node : root.children("node")) {
        const auto row = New<StarCloudBgVO>();
        row->k = node.child("k").text().as_int();
        row->bgID = node.child("bg").text().as_int();
        // A repeated `k` replaces the earlier row.
        table->_dic[row->k] = row;
    }
    g_Instance = table;
    return g_Instance;
}

std::string StarCloudBgProxy::getBgNameByK(int k) const {
    const auto row = _dic.find(k);
    return row != _dic.end() ? row->second->bgName() : std::string(kDefaultBg);
}

} // namespace zen
