#pragma once

#include "engine/assets/HttpRequest.h"
#include "engine/scene/Component.h"

#include "base/OrderedMap.h"

namespace zen {

/// What a download is read as: a Picture, a Bundle, a string (the next three), a bundle's first Template, a SoundClip.
enum class LoadFileType { Image, Bundle, Binary, Text, Json, MainAsset, Audio };

struct LoadParam {
    std::string url;
    LoadFileType type = LoadFileType::Binary;
    int priority = 0; ///< Higher goes first.
    Delegate<void(const Value& result)> onComplete;
    Delegate<void(const std::string& error)> onError;
    Delegate<void(uint64_t bytes)> onProgress;
};

/// A queue of downloads by address, two at a time, that remembers the last hundred. Each ends with one call of
/// `onComplete` or `onError`.
class LoadManager : public Component {
public:
    void Load(const LoadParam& param);

private:
    struct LoadRequest {
        LoadParam param;
        Ptr<HttpRequest> download;
        int polls = 0;
    };

    void Poll();
    /// True once the request has ended.
    bool Advance(LoadRequest& request);
    void Remember(const std::string& url, const std::string& body);

    List<LoadParam> m_Waiting;
    List<Ptr<LoadRequest>> m_Running;
    OrderedMap<std::string, std::string> m_Bodies;
};

} // namespace zen
