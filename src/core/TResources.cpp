/*
 * Loads assets by a path that is split into bundle and asset name, and remembers which files
 * exist. The remembered answers last until Reset, which also runs as a singleton reset hook.
 */
#include "core/TResources.h"

#include "core/PathUtil.h"
#include "core/Singletons.h"
#include "engine/assets/AssetPath.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"

namespace zen {
namespace {

std::unordered_map<std::string, bool> g_PathDictionary;
const Singletons::ResetHook kReset(&TResources::Reset);

} // namespace

Ptr<Picture> TResources::LoadSprite(std::string_view strPath, std::string_view) {
    // SplitPath would throw on an empty path, so it is answered here.
    return strPath.empty() ? nullptr : Load<Picture>(strPath);
}

void TResources::LoadSprite(const Ref<Image>& pImage, std::string_view strPath, std::string_view, bool bSetNativeSize) {
    pImage->SetPicture(LoadSprite(strPath));
    if (bSetNativeSize) pImage->SizeToPicture();
}

std::string TResources::LoadText(std::string_view path, const std::string& bundleName) {
    if (path.empty()) return {};
    if (std::optional<std::string> text = ABLoader::ReadText(path, bundleName)) return *std::move(text);
    Log::Error("can't load {} from {}", path, bundleName);
    Fail("can't load {} from {}", path, bundleName);
}

bool TResources::CheckFileExists(const std::string& strPath) {
    // try_emplace adds an entry only for a new path. A "no" is kept as well, so a file that
    // appears later stays unseen until Reset.
    const auto [entry, isNew] = g_PathDictionary.try_emplace(strPath);
    if (isNew) entry->second = PathUtil::CheckFileExists(strPath);
    return entry->second;
}

void TResources::Reset() { g_PathDictionary.clear(); }

std::pair<std::string, std::string_view> TResources::SplitPath(std::string_view strPath) {
    if (!Contains(strPath, "/")) Fail("the asset path \"{}\" names no bundle", strPath);
    // The folder part, folded, names the bundle; the last part names the asset.
    return {AssetPath::Fold(AssetPath::Folder(strPath)), AssetPath::Name(strPath)};
}

} // namespace zen
