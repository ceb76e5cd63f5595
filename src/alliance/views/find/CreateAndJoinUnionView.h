#pragma once

#include "alliance/model/UnionCreateAndJoinService.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

#include <map>

namespace zen {

class Button;
class InputField;
class Label;
class ScrollView;
class SimpleVList;
class TEvent;
class UnionIcon;

/// The alliances of the player's server, busiest first with the two best matches on top, a search by name, and the
/// way to found one. Summaries come sixty at a time as the player scrolls to the end. It closes when the player has
/// joined or founded an alliance, and then opens the alliance screen.
class CreateAndJoinUnionView : public BaseCanvas {
public:
    static void Describe(Type<CreateAndJoinUnionView>& type);
    static constexpr char kTemplate[] = "ui/union/createandjoin/CreateAndJoinUnionView";
    static constexpr int eachReqNum = 60;
    static constexpr int kRecommended = 2;
    /// From this level on the player may found an alliance.
    static constexpr int kCreateLevel = 3;
    /// Galaxies held by alliances below this id are not the players' own.
    static constexpr int kTipsUnionBelow = 9000;
    static constexpr int kTerritoryUnionAbove = 10000;

    static Ref<CreateAndJoinUnionView> create();
    /// The open list, or none.
    static const Ref<CreateAndJoinUnionView>& View() { return g_View; }

    void initView(const Ref<Node>& pPreView = {});
    void search(const std::string& text);
    void searchU();
    void cancelSearch();
    void createU();
    void scrollbarValueChange();

    bool isTips() const;
    bool isHaveTerritory(int nUnionID) const { return unionTerritory.contains(nUnionID); }
    uint64_t GetActiviValue(int nUnionID) const;
    /// Whether the player may join that alliance at once.
    static bool CanJoinAtOnce(const UnionSimpleInfo& info);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void BuildTerritory();
    void AskSummaries(const List<int>& ids);
    void OnAllIds(const List<Ptr<UnionActivityItem>>& items);
    void OnSearchIds(const List<int>& ids);
    void OnSummaries(const List<Ptr<UnionSimpleInfo>>& summaries, uint32_t uTransDex);
    void OnCreateUnion();
    void OnMemberChange();
    int ShownRows() const;
    void ShowEmpty(bool empty);

    static inline Ref<CreateAndJoinUnionView> g_View;

    Ref<InputField> searchInputField;
    Ref<SimpleVList> svList;
    Ref<ScrollView> sbar;
    Ref<Node> tips;
    Ref<Node> m_CreateButton;
    Ref<Node> m_No3Button;
    Ref<Node> m_Empty;
    List<Ptr<UnionActivityItem>> allUnionList;
    std::map<int, int> unionTerritory;
    Ptr<MapSysInfo> MyMapSysInfo;
    uint32_t GetUnionSimpleInfoUint = 0;
};

/// One alliance of the list: emblem, names, level, members, power, the least power to join, language, and the button
/// that joins or applies.
class CAJUnionRender : public ARender {
public:
    static void Describe(Type<CAJUnionRender>& type);
    static constexpr float kIconDelay = 0.085f;

    void RefreshView() override;
    void refreshBtnText(const UnionSimpleInfo& info, int limit);
    void SetUnionIcon();
    void applicationToJoin();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnClickRender(const Vec3& position) override;

private:
    void OnSentListChange();
    int PopulationLimit() const;

    Ref<Label> btnText;
    Ref<Button> btn;
    Ref<UnionIcon> uicon;
    Ref<Node> building;
    Ref<Label> m_NameText;
    Ref<Label> m_LevelText;
    Ref<Label> m_PowerText;
    Ref<Label> m_NumText;
    Ref<Label> m_LimitText;
    Ref<Label> m_LangText;
    Ptr<UnionSimpleInfo> usi;
};

} // namespace zen
