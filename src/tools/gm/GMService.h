#pragma once

#include "core/TService.h"

namespace zen {

/// The game-master commands of a development server: the list that it offers, and one command sent as texts. It only
/// becomes ready when the build allows the console (`GameConfig::diableGM` false); until then every request throws.
class GMService : public TService<GMService> {
public:
    static constexpr Event<Ptr<CmdRspGetGmInfo>> GET_GM_INFO_SUCCESS = "GET_GM_INFO_SUCCESS";
    static constexpr Event<> GET_GM_INFO_FAIL = "GET_GM_INFO_FAIL";
    static constexpr Event<> ON_GM_SUCCESS = "ON_GM_SUCCESS";
    static constexpr Event<> ON_GM_FAIL = "ON_GM_FAIL";
    /// The echo of this command sets the player's premium currency to its argument.
    static constexpr std::string_view kAddCash = "Add Cash";

    uint32_t ReqGMList();
    /// The command's name and then its arguments.
    uint32_t ReqGMContent(const List<std::string>& content);

    /// The texts of a typed command line. A line that begins with "!" is split at ":", "|" and "!", so that a name
    /// may hold spaces; any other at ":" and " ". Empty pieces are dropped.
    static List<std::string> GetNeedStringList(std::string_view line);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;

private:
    void OnList(const Ptr<CsInfo>& pCsInfo);
    void OnEcho(const Ptr<CsInfo>& pCsInfo);
};

} // namespace zen
