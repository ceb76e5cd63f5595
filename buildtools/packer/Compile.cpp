/*
 * Sends each source down one path by its folder and extension: texts go into two text tables, CSV
 * files are held back, SVG files go to the pictures, and the rest goes straight into the asset
 * set. Tables are built only after that loop, when the conf texts have all been read. Files for
 * one server type are then laid over the shared tables. The reference check comes last, because it
 * is given the filled set.
 */
#include "Compile.h"

#include "Pictures.h"
#include "References.h"
#include "engine/assets/AssetPath.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace zen::packer {

namespace {

/// What lies here is packed once for each server type.
constexpr std::string_view kSharedFolder = "xmls/bundle_conf";
// GatherTables takes the last character of these names as the type, so "xmls/bundle_conf_2" gives
// ".type2". A new folder has to end in a single distinct character.
constexpr std::string_view kServerTypeFolders[] = {"xmls/bundle_conf_1", "xmls/bundle_conf_2"};

bool IsOfOneServerType(const Source& source) {
    return std::ranges::count(kServerTypeFolders, AssetPath::Folder(source.path)) > 0;
}

// "xmls/bundle_conf/a.xml" becomes "xmls/bundle_conf_1/a.xml" and "xmls/bundle_conf_2/a.xml"; a
// path in another folder comes back as it is.
std::vector<std::string> PackedPaths(const std::string& path) {
    if (AssetPath::Folder(path) != kSharedFolder) {
        return {path};
    }
    std::vector<std::string> paths;
    for (const std::string_view folder : kServerTypeFolders) {
        paths.push_back(fmt::format("{}/{}", folder, AssetPath::Name(path)));
    }
    return paths;
}

void CheckWellFormed(const Source& source, Report& report) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_string(source.text.c_str()); !parsed) {
        const auto line = std::ranges::count(source.text.substr(0, parsed.offset), '\n') + 1;
        report.Error(fmt::format("{}:{}", source.origin, line), parsed.description());
    }
}

/// The tables by the path of their asset.
std::map<std::string, Table> GatherTables(const std::vector<const Source*>& files, TextTable& texts, Report& report) {
    // Files that share a path apart from the extension share one table; the first of them creates
    // it.
    const auto tableFor = [&](std::map<std::string, Table>& tables, const Source& file) -> Table& {
        const std::string path(WithoutExtension(file.path));
        return tables.try_emplace(path + ".xml", std::string(AssetPath::Name(path)), texts, report).first->second;
    };
    std::map<std::string, Table> written;
    for (const Source* file : files) {
        if (!IsOfOneServerType(*file)) {
            tableFor(written, *file).Append(*file);
        }
    }
    std::map<std::string, Table> packed;
    // Each packed path gets a table of its own, so that an override for one server type stays out
    // of the other's.
    for (const auto& [path, table] : written) {
        for (const std::string& packedPath : PackedPaths(path)) {
            packed.emplace(packedPath, table);
        }
    }
    // A second pass, so that overrides meet complete tables whatever the order of the files.
    // Without a shared table, tableFor starts a new one here.
    for (const Source* file : files) {
        if (IsOfOneServerType(*file)) {
            tableFor(packed, *file).Override(*file, fmt::format(".type{}", AssetPath::Folder(file->path).back()));
        }
    }
    return packed;
}

} // namespace

AssetSet Compile(const std::vector<Source>& sources, const std::string& iconFont, Report& report) {
    AssetSet assets(report);
    Pictures pictures(iconFont, assets, report);
    TextTable uiTexts(report);
    TextTable confTexts(report);
    std::vector<const Source*> tableFiles;

    for (const Source& source : sources) {
        // The folders are tested before the extensions, so a .csv under "texts/" is read as texts
        // and not as a table.
        if (source.path.starts_with("texts/")) {
            uiTexts.Read(source);
        } else if (source.path.starts_with("conf_texts/")) {
            confTexts.Read(source);
        } else if (source.path.ends_with(".csv")) {
            // The pointers stay valid because `sources` outlives this call and is not changed.
            tableFiles.push_back(&source);
        } else if (source.path.ends_with(".svg")) {
            pictures.Add(source);
        } else {
            if (source.path.ends_with(".xml")) {
                CheckWellFormed(source, report);
            }
            for (std::string& path : PackedPaths(source.path)) {
                assets.Add({source.origin, std::move(path), source.text});
            }
        }
    }
    pictures.AddGlyphs();

    const std::map<std::string, Table> tables = GatherTables(tableFiles, confTexts, report);
    for (const auto& [path, table] : tables) {
        assets.Add({"the table " + table.Name(), path, table.Xml()});
    }
    uiTexts.Write(assets, {"xmls/bundle_lang/lang/", "lang/"});
    confTexts.Write(assets, {"xmls/bundle_lang/text/conf_"});

    References(assets, uiTexts, confTexts, report).Check(tables);
    return assets;
}

} // namespace zen::packer
