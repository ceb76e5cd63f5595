#pragma once

#include "core/TConfProxy.h"
#include "core/TMonoInstance.h"

#include <map>
#include <unordered_map>

namespace zen {

enum class LocalNotificationType { JumpCoolDown = 998, JumpPower = 997 };

struct DBBaseInfo;
struct DBExploreInfo;
struct DBRadar;
struct DBReward;
struct ProgressInfo;
class BuffAdvancedVO;

/// One notification to schedule when the game goes to the background. Each source has its own constructor, which
/// works out when it is due and what it says; given no source, it fails. The feature that a source belongs to defines
/// its constructor.
struct LocalNotificationVO {
    static constexpr int kSoundAndVibration = 3;

    LocalNotificationVO() = default;
    /// When the timed job ends; a job that has already ended is due at once.
    explicit LocalNotificationVO(const Ptr<ProgressInfo>& job);
    /// When the next prize box may be taken.
    explicit LocalNotificationVO(const Ptr<DBReward>& prizeBox);
    /// When the jump cool-down ends, or when the jump power is full.
    LocalNotificationVO(const Ptr<DBBaseInfo>& base, LocalNotificationType type);
    /// When every exploration charge is back.
    explicit LocalNotificationVO(const Ptr<DBExploreInfo>& explore);
    /// When every radar charge is back.
    explicit LocalNotificationVO(const Ptr<DBRadar>& radar);
    /// When an active buff runs out.
    LocalNotificationVO(const Ptr<BuffAdvancedVO>& buff, int64_t nSecondsLeft);
    /// Any other type, due in the given time.
    LocalNotificationVO(int nType, int64_t nSeconds);

    /// The type, or a timed job's instance id.
    int ID = 0;
    /// From now; a negative one is never scheduled.
    int Second = 0;
    /// Below 2: not scheduled; 2: vibration only; 3: sound and vibration; above: silent.
    int PushFlag = kSoundAndVibration;
    std::string m_Title;
    std::string m_Message;

    const std::string& Title() const { return m_Title; }
    const std::string& Message() const { return m_Message; }
    bool SoundEnable() const { return PushFlag == kSoundAndVibration; }
    bool VibrationEnable() const { return PushFlag == 2 || PushFlag == kSoundAndVibration; }

private:
    void Due(int64_t seconds);
    /// The row's text of that type, with "#0#" filled when there is a name; else the fallback.
    static std::string Text(int type, std::string_view fallback, const std::string& name = {});
    static std::string Text(int type) { return Text(type, std::to_string(type)); }
    template <class Source>
    static const Source& Require(const Ptr<Source>& source, std::string_view what) {
        if (!source) Fail("创建本地推送失败,传入{} is missing", what);
        return *source;
    }
};

struct NotificationVO : TDataVO {
    int Type = 0;
    std::string Message;
};

/// The texts of the notifications, by type. A later row of a type takes the place of an earlier one.
class NotificationConfProxy : public TConfProxy<NotificationConfProxy, NotificationVO> {
public:
    NotificationConfProxy();

    /// Parses first if need be. Empty for a type without a row.
    Ptr<NotificationVO> GetNotificationVOByType(int nType);

private:
    Ptr<NotificationVO> OnParserNode(const ConfRow& row) override;
    void OnClearRows() override { m_TypeDictionary.clear(); }

    std::unordered_map<int, Ptr<NotificationVO>> m_TypeDictionary;
};

/// Schedules, while the game is away, a notification for everything that will finish or be ready meanwhile, and
/// cancels them all when it comes back.
class NotificationManager : public TMonoInstance<NotificationManager> {
public:
    /// Adds what it would schedule now, in order, to the list.
    using Source = void (*)(List<LocalNotificationVO>& notifications);

    /// A source of notifications, asked in the order of the places; each feature adds its own.
    static void AddSource(int place, std::string name, Source source);
    static List<std::string> SourceNames();
    /// Keeps the notification if it is due no sooner than `earliest` seconds from now.
    static void Schedule(List<LocalNotificationVO>& notifications, LocalNotificationVO notification, int64_t earliest);

    /// From the pause watch, which alone decides whether a pause counts: true when the game leaves, false when it is
    /// back. The engine's own pause hook is left alone.
    void OnAppPause(bool bIsPaused);
    /// The device's id of the scheduled notification, or 0 when nothing was scheduled.
    int SetLocalNotification(const LocalNotificationVO* pVO);
    int SetLocalNotification(const std::string& strTitle, const std::string& strMessage, int nSeconds, bool bSound,
                             bool bVibration);

    /// What a pause would schedule now, in order. Empty unless the player is logged in.
    static List<LocalNotificationVO> Build();
    /// The same, added in order to the list, so that a fault keeps what came before it.
    static void Build(List<LocalNotificationVO>& notifications);

    void OnDestroy() override;

protected:
    void OnInitialize() override;

private:
    void OnLogin();
    void Clean();
};

/// Carries out what a tapped push message asks for, once the home station is open.
class NotificationAction : public Component {
public:
    enum class NotificationActionEnum { None, Product };
    /// Offers the product with that id, which a tapped message asked for.
    using ProductOffer = void (*)(int product);

    /// Given by the store.
    static void SetProductOffer(ProductOffer offer);

    static Ref<NotificationAction> Create(const std::map<std::string, std::string>& pData);

    NotificationActionEnum Action() const { return m_ActionEnum; }
    int ActionValue() const { return m_ActionValue; }

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(const std::string& sceneName);

    std::map<std::string, std::string> m_MessageData;
    NotificationActionEnum m_ActionEnum = NotificationActionEnum::None;
    int m_ActionValue = 0;
};

} // namespace zen
