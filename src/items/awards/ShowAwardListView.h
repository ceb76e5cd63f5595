#pragma once

#include "core/Callback.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Label;
class SimpleVList;
struct AwardInfo;

/// The pop-up of what the player has just received. There is one at a time: what comes in while it is open is added
/// to its list, under its first title. Alliance rewards are left out.
class ShowAwardListView : public BaseCanvas {
public:
    static void Describe(Type<ShowAwardListView>& type);
    static constexpr char kTemplate[] = "ui/ShowAwardListView";

    /// The open view, with this list added, or a new one. The callback runs with pParam when the view closes.
    static Ref<ShowAwardListView> Create(std::string strTitle, const List<Ptr<AwardInfo>>& pAwardInfoList,
                                         const Callback<Value>& hCallBackAction = {}, const Value& pParam = {});
    static bool HasInstance() { return bool(g_Instance); }
    static Ref<ShowAwardListView> GetInstance() { return g_Instance; }

    /// At the end of this frame, as a second Create would.
    void addAward(const List<Ptr<AwardInfo>>& pAwardInfoList);
    /// The awards that are shown, after the filter.
    static List<Ptr<AwardInfo>> Shown(const List<Ptr<AwardInfo>>& awards);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task Append(List<Ptr<AwardInfo>> awards);
    Task PlayBox();

    static inline Ref<ShowAwardListView> g_Instance;

    std::string m_Title;
    List<Ptr<AwardInfo>> m_AwardInfoList;
    Callback<Value> m_CallBackAction;
    Value m_Param;
    Ref<SimpleVList> m_SimpleVList;
    Ref<Label> m_TitleText;
    Ref<Node> m_Effect_Box;
    bool m_IsInDestroy = false;
};

} // namespace zen
