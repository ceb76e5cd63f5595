#pragma once

#include "core/TService.h"

namespace zen {

class AdvancedDetectVO;
struct CmdRspExploreFinish;
struct ExploreInfo;
struct StarNode;

/// The player's explorations. They live in the login reply's `explore_info` and change by notices. Entries that
/// arrive without a star are given a free planet of the home galaxy or of a neighbour, the same one every time, so that
/// the map and the star cloud can mark them. It also holds how many explorations the player may start now.
class DetectService : public TService<DetectService> {
public:
    static constexpr Event<Ptr<ExploreInfo>> ON_DETECT_CHANGE = "ON_DETECT_CHANGE"; ///< the notice's exploration
    static constexpr Event<Ptr<CmdRspExploreFinish>> ON_DETECT_FINISH = "ON_DETECT_FINISH";
    static constexpr Event<> ON_DETECT_COUNT_CHANGE = "ON_DETECT_COUNT_CHANGE";

    static constexpr int kOpen = 1;
    static constexpr int kFinished = 2;
    static constexpr int kDone = 3;
    /// The event whose finished entries nobody has to take.
    static constexpr int kSilentEvent = 1001;

    int64_t DetectCount() const { return m_DetectCount; }
    /// A change is announced by ON_DETECT_COUNT_CHANGE a moment after the last one.
    void SetDetectCount(int64_t count);

    /// The record's own list; empty when nobody is logged in.
    List<Ptr<ExploreInfo>> ExploreInfoList() const;
    /// Finished entries whose result waits to be taken.
    List<Ptr<ExploreInfo>> FinishedExploreInfoList() const;
    List<Ptr<AdvancedDetectVO>> FinishedAdvancedDetectVOList() const;

    /// The entry at that star; an `s` of -1 matches any galaxy of that server, a `k` of 0 nothing.
    Ptr<ExploreInfo> GetExploreInfo(const Ptr<Position>& pos);
    bool HasUndonePosition(const Ptr<Position>& pos);
    /// Whether that galaxy, "<server>_<galaxy>", holds an open entry.
    bool HasUndonePosition(const std::string& key);
    bool HasDonePosition(const Ptr<Position>& pos);

    /// `nChoose` counts the choices from 1; 0 for an event without any.
    uint32_t ReqExploreFinish(int nInstID, int nChoose);
    void UpdateExploreInfo(const Ptr<ExploreInfo>& info, bool bIsRemove);
    /// Places the entries without a star and rebuilds the galaxies that hold open ones. Entries whose star cloud is
    /// not loaded yet are placed on a later question.
    void GenerateData();
    /// Gives the entry a star when it has none; true when it has one afterwards.
    bool InitPosition(const Ptr<ExploreInfo>& info) const;
    Ptr<Position> GetNearPosition(const AdvancedDetectVO& detect) const;
    /// The first free planet of one of those kinds in the node's galaxy, or in its neighbours'.
    Ptr<Position> FindStar(const Ptr<StarNode>& node, const List<int>& starTypes, int nDeep) const;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;
    void OnReset() override;

private:
    Ptr<DBExploreInfo> Record() const;
    void OnResetConf();
    void OnNotice(const Ptr<CsInfo>& pCsInfo);
    void OnFinished(const Ptr<CmdRspExploreFinish>& reply);
    bool IsFree(int s, float x, float z) const;
    /// Whether the star cloud that an entry is to be placed in can be read now.
    bool CloudLoaded(const Ptr<ExploreInfo>& info) const;

    bool m_NeedGenerateData = true;
    List<std::string> m_KSList;
    int64_t m_DetectCount = 0;
};

} // namespace zen
