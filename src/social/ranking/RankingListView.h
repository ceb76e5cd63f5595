#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Label;
class SimpleTab;
class SimpleVList;
struct RankingListVO;
class TEvent;

/// What one cell of a ranking row shows, and in which column: columns 1, 3 to 6 are texts, column 2 a picture or
/// an alliance emblem.
class RankValueVO : public Object {
public:
    RankValueVO(int position, Value value) : ValuePos(position), ValueObj(std::move(value)) {}

    int ValuePos = 1;
    Value ValueObj;
};

/// One cell of a ranking row or of its header. A late placeholder never overwrites what a summary has filled in.
class RankValue : public Component {
public:
    const Ptr<RankValueVO>& data() const { return m_Data; }
    void SetData(const Ptr<RankValueVO>& value);
    void SetData(int position, const Value& value) { SetData(New<RankValueVO>(position, value)); }
    std::string Text() const;

protected:
    void OnCreate() override;

private:
    void ShowLabel(bool shown);

    Ptr<RankValueVO> m_Data;
    Ref<Label> m_Text;
    Ref<Node> m_Image;
    Ref<Node> m_UnionIcon;
};

/// The rankings of the player's server: six lists in tabs, the hundred leading entries of each, with names, levels
/// and alliances filled in from the summary cache as they come.
class RankingListView : public BaseCanvas {
public:
    static constexpr int kListCount = 6;
    static constexpr int kEntries = 100;
    /// The table's id of the alliance list.
    static constexpr int kAllianceList = 1;

    static Ref<RankingListView> create();
    Ref<RankingListView> initView(int nTabIndex, const Ref<Node>& pPreView = {});

    int currentRankIngID() const { return m_CurrentID; }
    void SetCurrentRankIngID(int id);
    const Ptr<RankingListVO>& currentRankingListVO() const { return m_CurrentRow; }
    bool SelfRenderVisiable() const { return m_SelfRenderVisiable; }
    /// True hides the player's own row.
    void SetSelfRenderVisiable(bool hidden);

    void OnTabChangeEvent(int nIndex);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnRankingList(const Ptr<CmdRspRankInfo>& reply);
    void OnRankingListFail();
    void Refresh();

    List<Ptr<CmdAllianceInfo>> m_Cache[kListCount];
    int m_CurrentID = 6;
    Ptr<RankingListVO> m_CurrentRow;
    Ref<SimpleTab> m_Tab;
    Ref<RankValue> m_Header[5];
    Ref<SimpleVList> m_List;
    Ref<Node> m_LoadingPanel;
    bool m_SelfRenderVisiable = false;
};

/// One entry of a ranking: a player's or an alliance's.
class RankingListRender : public ARender {
public:
    const Ptr<zen::UserSimpleInfo>& UserSI() const { return m_UserSI; }
    const Ptr<zen::UnionSimpleInfo>& UnionSI() const { return m_UnionSI; }

protected:
    void OnCreate() override;
    void OnSetData() override;

private:
    void Cell(int column, const Value& value);
    void ShowCells(bool shown);
    void OnUser(const Ptr<zen::UserSimpleInfo>& player);
    void OnUnion(const Ptr<zen::UnionSimpleInfo>& alliance);
    void OnAllianceEntry(const Ptr<zen::UnionSimpleInfo>& alliance);

    Ref<RankValue> m_Cells[6];
    Ptr<zen::UserSimpleInfo> m_UserSI;
    Ptr<zen::UnionSimpleInfo> m_UnionSI;
    Ptr<CmdAllianceInfo> m_Entry;
};

} // namespace zen
