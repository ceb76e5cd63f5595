#pragma once

#include "core/TService.h"

namespace zen {

/// The player's timed jobs: building, training, repair, research, scans and module upgrades. They live in the login
/// state, from the reply that starts one until it is due or deleted. ProgressUpdateManager tells their times.
/// All but HasProgress throws before Initialize.
class ProgressService : public TService<ProgressService> {
public:
    /// The job, also when it has just left the list.
    static constexpr Event<Ptr<ProgressInfo>> ON_PROGRESS_UPDATE = "ON_PROGRESS_UPDATE";
    /// The job that was stopped.
    static constexpr Event<Ptr<ProgressInfo>> ON_PROGRESS_STOP_SUCCESS = "ON_PROGRESS_STOP_SUCCESS";
    static constexpr Event<int> ON_PROGRESS_STOP_FAIL = "ON_PROGRESS_STOP_FAIL"; ///< The server's result code.

    bool HasProgress() const;
    List<Ptr<ProgressInfo>> GetProgressInfoList() const;

    /// Empty if there is no such job.
    Ptr<ProgressInfo> GetProgressInfo(int nInstID) const;

    /// The first job of the type that is about `pParam`: a building's position, a shipyard's instance, a research's
    /// id. Without that, the first of the type.
    Ptr<ProgressInfo> GetProgressInfo(ProgressType pProgressType, const Value& pParam = {}) const;

    /// Takes in a job from the server; an absent one is ignored. One that is due leaves the list at once, and the
    /// server is asked for the finished building or research.
    void UpdateProgressInfo(const Ptr<ProgressInfo>& pProgressInfo);

    /// False only while the alliance can still be asked to help with the job.
    bool HasSendHelp(const Ptr<ProgressInfo>& pProgressInfo) const;

    /// Item 0 asks for the free finish.
    uint32_t ReqProgressSpeed(const Ptr<ProgressInfo>& pProgressInfo, int nItemID);
    uint32_t ReqProgressStop(const Ptr<ProgressInfo>& pProgressInfo);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void OnJobsChanged(const CmdRspProgressChange& notice);
    void OnSpedUp(const CmdRspProgressSpeed& reply);
    void OnStopped(const CmdRspProgressStop& reply);
};

} // namespace zen
