/*
 * Downloads the server list, reads the planned shutdown time from it and posts the minutes left to
 * the chat. Fetch runs at the start and on each SERVER_DOWN event; it starts Download, which
 * passes a complete answer to Parse, and Parse starts CountDown when the time is above 0. The
 * attempt number ties these together, so that only the latest download may set the time.
 */
#include "net/ServerDownManager.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/assets/HttpRequest.h"
#include "login/LoginService.h"
#include "net/ServerConfigXml.h"
#include "startup/GameConfig.h"

#include <cmath>

namespace zen {
namespace {

std::atomic<ServerDownManager::ChatPoster> g_ChatPoster = nullptr;
constexpr float kCheckInterval = 60;
/// While a count is due but the chat cannot show it yet.
constexpr float kUnsaidRetry = 1;
constexpr int kSystemChannel = 3;
constexpr int kShutdownWord = 1015;

} // namespace

void ServerDownManager::OnCreate() {
    if (g_Instance) return GetNode()->Destroy();
    g_Instance = this;
    GetNode()->KeepAcrossScenes();
    LoginService::GetInstance()->Listen(LoginService::SERVER_DOWN, {this, &ServerDownManager::Fetch});
}

void ServerDownManager::OnDestroy() {
    // A duplicate destroys itself in OnCreate, and its own OnDestroy must not clear the reference
    // to the first one.
    if (g_Instance == this) g_Instance = nullptr;
}

void ServerDownManager::Fetch() {
    _timeOut = false;
    StartTask(Download(++m_Attempt));
}

Task ServerDownManager::Download(uint64_t attempt) {
    const HttpRequest request(fmt::format("{}?a={}", GameConfig::SERVER_CONF_URL(), FormatShortest(Random::Unit())));
    const double deadline = Time::Now() + kFetchTimeOut;
    while (!request.IsDone() && Time::Now() < deadline && attempt == m_Attempt) co_await Wait::NextFrame();
    // A newer Fetch has raised m_Attempt while this one waited, so neither its timeout nor its
    // answer may count.
    if (attempt != m_Attempt) co_return;
    if (!request.IsDone()) {
        _timeOut = true;
        co_return;
    }
    if (request.ErrorText().empty()) Parse(request.Text());
}

void ServerDownManager::Parse(const std::string& text) {
    SDownTime = ServerConfigXml(text).DownTime();
    if (SDownTime > 0) StartTask(CountDown());
}

Task ServerDownManager::CountDown() {
    while (true) {
        bool unsaid = false;
        const int64_t remaining = SDownTime - LoginService::GetInstance()->ServerTimeInt64();
        if (remaining > 0) {
            const float minutes = static_cast<float>(remaining) / 60.0f;
            if (minutes <= kWarningMinutes) {
                // Rounded up, so 61 seconds left reads as 2 minutes and 60 as 1. The first count
                // is 15, at 900 seconds; at 901 nothing is said yet.
                const int count = static_cast<int>(std::ceil(minutes));
                if (count != thisTimeHasTalk) {
                    // A count counts as said only once the chat has shown it.
                    if (sendChatInfo(count)) {
                        thisTimeHasTalk = count;
                    } else {
                        unsaid = true;
                    }
                }
            }
        }
        co_await Wait::Seconds(unsaid ? kUnsaidRetry : kCheckInterval);
    }
}

void ServerDownManager::SetChatPoster(ChatPoster post) { g_ChatPoster = post; }

bool ServerDownManager::sendChatInfo(int minutes) {
    // Loaded once, so that the null check and the call below use the same pointer even if the
    // poster is replaced in between.
    const ChatPoster post = g_ChatPoster;
    if (!post) return false;
    const Ptr<LoginService> login = LoginService::GetInstance();
    const Ptr<ChatInfo> line = New<ChatInfo>(ChatInfo{
        .word_info = New<WordInfo>(WordInfo{.word_id = kShutdownWord, .param = {std::to_string(minutes)}}),
        .char_time = login->ServerTimeUInt32(),
        .k = login->BaseK(),
        .chatTypeForClient = kSystemChannel,
    });
    if (!post(line)) return false;
    Log::Info("ServerDownManager - The server goes down in {} minutes", minutes);
    return true;
}

} // namespace zen
