#pragma once

#include "base/OrderedMap.h"
#include "core/ResourceEnum.h"
#include "core/TService.h"

namespace zen {

enum class LoginTypeEnum { NORMAL, FACE_BOOK, GOOGLE_PLAY, GAME_CENTER };

/// Logs the player in, and from then on holds the one copy of the player's state, which the other services read and
/// patch in place. It also keeps the server's clock and the resource amounts. It is initialised as soon as it exists.
class LoginService : public TService<LoginService> {
public:
    static constexpr Event<> ON_LOGIN_SUCCESS = "ON_LOGIN_SUCCESS";
    static constexpr Event<int> ON_LOGIN_FAIL = "ON_LOGIN_FAIL"; ///< The server's result code.
    static constexpr Event<> ON_GET_UNION_USER_SIMPLE_INFO = "ON_GET_UNION_USER_SIMPLE_INFO";
    static constexpr Event<> ON_REGISTER = "ON_REGISTER";
    static constexpr Event<int> ON_REGISTER_FAIL = "ON_REGISTER_FAIL";
    static constexpr Event<> ON_CHANGE_PWD_OR_MAIL = "ON_CHANGE_PWD_OR_MAIL";
    static constexpr Event<> ON_CHANGE_PWD_OR_MAIL_FAIL = "ON_CHANGE_PWD_OR_MAIL_FAIL";
    static constexpr Event<> ON_CHECK_LOGIN_SUCESS = "ON_CHECK_LOGIN_SUCESS";
    static constexpr Event<int> ON_CHECK_LOGIN_FAIL = "ON_CHECK_LOGIN_FAIL";
    static constexpr Event<int> ON_GET_VERSION = "ON_GET_VERSION"; ///< The result, or kNoVersionInReply.
    static constexpr Event<> ON_MEET_NEW_VERSION = "ON_MEET_NEW_VERSION";
    static constexpr Event<> ON_USER_NAME_CHANGE = "ON_USER_NAME_CHANGE";
    static constexpr Event<int> ON_USER_NAME_CHANGE_FAIL = "ON_USER_NAME_CHANGE_FAIL";
    static constexpr Event<int> ON_USER_ICON_CHANGE = "ON_USER_ICON_CHANGE"; ///< The portrait.
    static constexpr Event<int> ON_USER_ICON_CHANGE_FAIL = "ON_USER_ICON_CHANGE_FAIL";
    static constexpr Event<List<int>> ON_USER_ICON_UNLOCK = "ON_USER_ICON_UNLOCK"; ///< The portraits.
    static constexpr Event<int> ON_USER_ICON_UNLOCK_FAIL = "ON_USER_ICON_UNLOCK_FAIL";
    static constexpr Event<> ON_UNION_DATA_CHAGNE = "ON_UNION_DATA_CHAGNE";
    static constexpr Event<> ON_UNION_PIC_CHAGNE = "ON_UNION_PIC_CHAGNE";
    static constexpr Event<> ON_UNION_LANGUAGE_CHANGE = "ON_UNION_LANGUAGE_CHANGE";
    static constexpr Event<> ON_UNION_NAME_CHAGNE = "ON_UNION_NAME_CHAGNE"; ///< After a rename reply or notice.
    static constexpr Event<> ON_UNION_USER_DATA_CHAGNE = "ON_UNION_USER_DATA_CHAGNE";
    static constexpr Event<uint64_t> ON_ARMY_FIGHT_CHANGE = "ON_ARMY_FIGHT_CHANGE"; ///< The docked ships' power.
    static constexpr Event<> SERVER_DOWN = "SERVER_DOWN";
    static constexpr Event<> ON_MOVE_STATION = "ON_MOVE_STATION";
    static constexpr Event<> ON_MOVE_STATION_TO_OTHER_K = "ON_MOVE_STATION_TO_OTHER_K";
    static constexpr Event<int> ON_BASE_K_CHANGE = "ON_BASE_K_CHANGE";              ///< The new home server.
    static constexpr Event<ResourceEnum> ON_CASH_CHANGE = "ON_CASH_CHANGE";         ///< ResourceEnum::Cash.
    static constexpr Event<ResourceEnum> ON_RESOURCE_CHANGE = "ON_RESOURCE_CHANGE"; ///< All that changed.
    static constexpr Event<> ON_HEART_BEAT = "ON_HEART_BEAT";

    static constexpr int kNoVersionInReply = -9527;
    /// What ReqChangeAccoutInfo changes.
    static constexpr int kChangeMail = 1;
    static constexpr int kChangePassword = 2;

    // What the server last announced.
    int ServerPlatfromID = 0;
    std::string ServerSourceVer;
    std::string ServerAppVer;
    /// The version that is under review by the store.
    std::string ServerVerifyVer;

    /// The player has been made the alliance's leader, and has not been told yet.
    bool IamNewLeader = false;

    using Call = void (*)();
    /// What a login runs at that place once the services are started, before it announces success.
    static void AddLoginStep(int place, std::string name, Call step);
    static List<std::string> LoginStepNames();
    /// Takes a snapshot of resources, rates and caps that a reply carries; given by the rules.
    static void SetSourceChangeTaker(void (*take)(const Value& snapshot));
    /// Whether the alliance's own service takes the news of a new leader; given by the alliance.
    static void SetLeaderNewsTaken(bool (*taken)());
    /// Takes the player's items after a renaming used one; given by the bag.
    static void SetItemCountTaker(void (*take)(const Ptr<DBItemInfo>& items));
    /// Runs when the station moves to another server, before that is announced; given by the chat.
    static void SetOnOtherServer(Call moved);
    /// Told of each resource that changed; given by the rules.
    static void SetResourceChangeTaker(void (*changed)(ResourceEnum resource));

    LoginService();

    // The player's state.

    /// Empty before login and after CleanUserData.
    const Ptr<CmdRspLogin>& LoginInfo() const { return m_LoginInfo; }
    /// Short for `LoginInfo()->home_user_data` and its `base_info`; they throw when nobody is logged in.
    const Ptr<CUserData>& Home() const { return m_LoginInfo->home_user_data; }
    const Ptr<DBBaseInfo>& BaseInfo() const { return Home()->base_info; }
    bool IsLogined() const { return m_IsInit && m_LoginInfo; }
    /// From the end of a login until the connection is lost.
    bool InLoginStatus() const { return m_InLoginStatus; }
    void SetInLoginStatus(bool value) { m_InLoginStatus = value; }
    void CleanUserData();

    /// -1 when nobody is logged in.
    int UID() const;
    bool HasUnion() const;
    bool HasUnionBefore() const;
    /// -1 without an alliance.
    int UnionID() const;
    /// The station's place: the record itself, not a copy. All zero when nobody is logged in.
    Ptr<Position> UserPosition() const;
    void SetUserPosition(const Ptr<Position>& value);
    bool IsInTutoGalaxy() const;
    /// The home server; 0 when nobody is logged in.
    int BaseK() const;
    void SetBaseK(int value);
    /// Whether this build is under review by the iOS store, which hides a few functions.
    static bool IsVerifyVersion();

    // The server's clock, in whole seconds. Game rules go by this and never by the device's.

    int64_t ServerTimeInt64() const;
    int32_t ServerTimeInt32() const { return static_cast<int32_t>(ServerTimeInt64()); }
    uint32_t ServerTimeUInt32() const { return static_cast<uint32_t>(ServerTimeInt64()); }
    void SetServerTimeInt64(int64_t value);
    void SetServerTimeInt32(int32_t value) { SetServerTimeInt64(value); }
    void SetServerTimeUInt32(uint32_t value) { SetServerTimeInt64(value); }
    static double RealtimeSinceStartup();
    /// When the player last logged in; now, if that is not known.
    int64_t LoginStamp() const;

    // Resources as the screens show them. For those that grow by themselves, the record keeps the server's last word.

    int64_t GetResource(ResourceEnum resource);
    /// ON_RESOURCE_CHANGE follows a moment later.
    void UpdateResource(ResourceEnum resource, int64_t value);

    // Requests. Each gives its transaction id, or 0 when nothing was sent.

    uint32_t ReqVersion(int type);
    uint32_t ReqLogin(const std::string& strName, const std::string& strPwd, int nType, const std::string& strMail = {},
                      bool bIsRegister = false);
    /// Binds the account in use, strOriginalName, to a new one.
    uint32_t ReqRegist(int nType, const std::string& strName, const std::string& strPwd,
                       const std::string& strOriginalName, const std::string& strMail, int nThirdPart);
    uint32_t ReqChangeAccoutInfo(const std::string& strName, const std::string& strPwd, const std::string& strNewValue,
                                 int nType);
    /// Asks to switch from the remembered account to this one.
    uint32_t ReqCheckLogin(const std::string& strName, const std::string& strPwd);
    uint32_t ReqChangeUserName(const std::string& strName);
    uint32_t ReqChangeUserIcon(int nID);
    uint32_t ReqUnlockUserIcon(int nID, int nCash);
    uint32_t ReqChangeRateStatus(int nStatus);
    /// The address for push messages; sent only when it is new.
    uint32_t UpdateDeviceID(const std::string& strID);

    // Changes that other services hand in.

    /// Takes over the docked ships, if the station is the player's own.
    void HandleCityShowInfo(const Ptr<CityShowInfo>& pInfo);
    void UnlockPlayerIcon(const List<int>& ids);
    void UpdateSelfUnionData(const Ptr<CmdRspNoticeUnionInfoChange>& pNotice);
    /// pInfo is a CmdRspChangeUnionName or a CmdRspNoticeChangeUnionName; any nType but 0 does nothing.
    void UpdateUnionName(int nType, const Value& pInfo);
    void UpdateUnionUserData();
    void OnGetUnionUserSimpleInfo();

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnLoginReply(const Ptr<CsInfo>& pCsInfo);
    void OnLogined(const Ptr<CmdRspLogin>& pReply);
    void ReportLogin();
    void OnVersionReply(const Ptr<CsInfo>& pCsInfo);
    void OnVersionRefresh(const Ptr<CsInfo>& pCsInfo);
    void OnRegistered(const CmdRspRegist& reply);
    void OnAccountChanged(const CmdRspChangeAccoutInfo& reply);
    void OnAccountChecked(const CmdRspCheckLogin& reply);
    void OnSourceChange(const CmdNoticeSourceChange& notice);
    void OnUnionScoreChange(const CmdNoticeUserUnionInfoChange& notice);
    void OnCashChange(const CmdNoticeCashChange& notice);
    void OnStopServer(const CmdNoticeStopServer& notice);
    void OnIconUnlocked(const CmdNoticeUnlockUserPic& reply);
    void OnIconChanged(const CmdRspChangeUserPic& reply);
    void OnLeaderChanged(const CmdRspChangeLeader& reply);
    void OnCityChange(const CmdRspCityChange& reply);
    void OnGuideSet(const CmdRspGuideSet& reply);
    void OnNameChanged(const CmdRspChangeUserName& reply);
    void OnRateStatusChanged(const CmdRspChangeRateStatus& reply);
    void OnInstanceSteps(const CmdRspUpdateInsStep& reply);

    std::optional<int64_t> RecordedAmount(ResourceEnum resource) const;
    void RenameUnion(const std::string& name, const std::string& nick);

    Ptr<CmdRspLogin> m_LoginInfo;
    OrderedMap<ResourceEnum, int64_t> m_ResourceDictionary;
    bool m_InLoginStatus = false;
    /// The server's time when our real-time clock read m_ServerStartTime.
    int64_t m_ServerTime = 0;
    double m_ServerStartTime = 0;
};

} // namespace zen
