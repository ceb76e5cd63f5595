#pragma once

#include "engine/scene/Component.h"

namespace zen {

struct ChatInfo;
class HttpRequest;

/// Counts down a planned shutdown in the system chat channel: in the last quarter of an hour, once a minute, a line
/// that says how many minutes are left. The time comes from the server list, which is read when this starts and each
/// time the server announces that it will stop. Place one in a scene after the login service exists; the first lives
/// on across scenes.
class ServerDownManager : public Component {
public:
    static constexpr float kFetchTimeOut = 10;
    /// From how far ahead the minutes are counted.
    static constexpr float kWarningMinutes = 15;

    static Ref<ServerDownManager> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    /// Server time of the shutdown; 0 or less when none is planned.
    int SDownTime = 0;

    /// Shows a line in the chat's system channel; false when the chat cannot show it yet. Given by the chat.
    using ChatPoster = bool (*)(const Ptr<ChatInfo>& line);
    static void SetChatPoster(ChatPoster post);

private:
    /// No count of minutes reaches it.
    static constexpr int kNothingSaid = 100;

    void OnCreate() override;
    void OnStart() override { Fetch(); }
    void OnDestroy() override;

    void Fetch();
    Task Download(uint64_t attempt);
    void Parse(const std::string& text);
    Task CountDown();
    /// Posts the notice; false when the chat cannot show it yet.
    bool sendChatInfo(int minutes);

    static inline Ref<ServerDownManager> g_Instance;

    /// The fetch that was started last; an older one's answer comes too late.
    uint64_t m_Attempt = 0;
    bool _timeOut = false;
    int thisTimeHasTalk = kNothingSaid;
};

} // namespace zen
