#pragma once

#include "core/TService.h"
#include "station/research/tables/ResearchVO.h"

namespace zen {

/// How far the player's research has got, and the requests that take it further. The login state holds the highest
/// finished level of each class; one research runs at a time, as a job of ProgressService.
class ResearchService : public TService<ResearchService> {
public:
    /// Comes last, after every reply that was applied.
    static constexpr Event<> ON_RESEARCH_CHANGE = "ON_RESEARCH_CHANGE";
    /// The server has accepted a request, timed or instant.
    static constexpr Event<> ON_RESEARCH_SUCCESS = "ON_RESEARCH_SUCCESS";
    static constexpr Event<int> ON_RESEARCH_FAIL = "ON_RESEARCH_FAIL"; ///< the result code
    /// The id of the finished row. IsResearchFinished does not know of it before ON_RESEARCH_CHANGE.
    static constexpr Event<int> ON_RESEARCH_COMPLETE = "ON_RESEARCH_COMPLETE";

    /// One entry for each class with a finished level.
    List<Ptr<ReaeachClassInfo>> FinishedReaeachInfoList() const;

    /// Those levels, the levels below them and their prerequisites, ascending.
    List<int> AllFinishedResearchIDList();

    bool IsResearchFinished(int nID);
    bool IsResearchFinished(const Ptr<ResearchVO>& pResearchVO);

    /// Those of the rows that are not finished. Ids without a row are passed over.
    List<Ptr<ResearchVO>> GetUnfinishedResearch(const List<int>& rowIDs);

    /// The level of a class that is next to be researched, or its last when all are finished.
    Ptr<ResearchVO> GetTopResearchVO(int nClass) const;

    /// The running job, if any. Its `param` is the id of the row.
    Ptr<ProgressInfo> ResearchProgressInfo() const;

    /// A timed research gives the seconds that the player was shown and no cash; an instant one, 0 and the price.
    uint32_t ReqReseach(int nID, int64_t lTime, int64_t lCash);
    uint32_t ReqReseachInfo();

    /// Makes the row the highest finished level of its class.
    void UpdateResearch(int nID);
    void GenerateAllFinishedResearchIDList();

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnReset() override;

private:
    void OnResearchAccepted(const CmdRspReseach& reply);
    void OnResearchState(const CmdRspReseachInfo& reply);
    const List<int>& FinishedIDs();

    List<int> m_pAllFinishedResearchIDList;
    /// The state that the list was made from; a new login brings another.
    Ptr<ReseachInfo> m_ListedState;
};

} // namespace zen
