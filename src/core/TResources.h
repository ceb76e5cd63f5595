#pragma once

#include "startup/ABLoader.h"

namespace zen {

class Image;
class Picture;

/// Assets by a path that names their bundle or built-in folder: "icon/item/5". A path without a '/' throws.
/// Main thread only.
class TResources {
public:
    /// Empty when there is no such asset.
    template <class T>
    static Ptr<T> Load(std::string_view strPath) {
        const auto [bundle, asset] = SplitPath(strPath);
        return ABLoader::loadAsset<T>(asset, bundle);
    }

    /// Empty for an empty path or a missing picture. The format makes no difference.
    static Ptr<Picture> LoadSprite(std::string_view strPath, std::string_view strFormat = {});
    /// Shows that picture, or none.
    static void LoadSprite(const Ref<Image>& pImage, std::string_view strPath, std::string_view strFormat = {},
                           bool bSetNativeSize = false);

    /// Empty for an empty path. A missing asset is logged and throws.
    static std::string LoadText(std::string_view path, const std::string& bundleName);

    /// Asks the file system once for each path, until Reset.
    static bool CheckFileExists(const std::string& strPath);
    static void Reset();

private:
    static std::pair<std::string, std::string_view> SplitPath(std::string_view strPath);
};

} // namespace zen
