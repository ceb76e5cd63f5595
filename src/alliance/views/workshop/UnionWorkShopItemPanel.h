#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Task.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class SimpleVList;
class Slider;
class TText;
class UnionItemBuild;
class UnionItemVO;

/// The workshop's item build: what is being made, how many at once, and its countdown.
class UnionWorkShopItemBuildPanel : public Component {
public:
    static void Describe(Type<UnionWorkShopItemBuildPanel>& type);

    void OnSetData(const Ptr<UnionItemBuild>& build);
    /// Shows no build: the last one is over.
    void Clear();
    void OnInfoBtnClick();
    void OnIconClick();

    const Ptr<UnionItemVO>& item() const { return currentItemVo; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartCountdown();
    Task Countdown();

    Ptr<UnionItemBuild> currentBuild;
    Ptr<UnionItemVO> currentItemVo;
    TaskHandle timer;
    Ref<Image> m_Icon;
    Ref<Slider> m_Progress;
    Ref<TText> m_Name;
    Ref<TText> m_Time;
    Ref<TText> m_Count;
};

/// The workshop's item tab: the stock, one row per item however many workshop rows give it, and the build.
class UnionWorkShopItemPanel : public Component {
public:
    static void Describe(Type<UnionWorkShopItemPanel>& type);

    void Refresh();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<Node> m_Tips;
    Ref<SimpleVList> m_List;
    Ref<UnionWorkShopItemBuildPanel> m_BuildPanel;
};

/// One item in detail; from the build panel also what it costs the alliance and how many the stock holds.
class UnionWorkItemView : public BaseCanvas {
public:
    static void Describe(Type<UnionWorkItemView>& type);
    static constexpr char kTemplate[] = "ui/union/shop/New/UnionWorkItemView";

    /// `data` is a DBItemInfo of the stock or a UnionItemVO of the build.
    static Ref<UnionWorkItemView> Creat(const Value& data, bool isShowBuild);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<Image> m_IconImage;
    Ref<Image> m_RankImage;
    Ref<TText> m_NameText;
    Ref<TText> m_DescText;
    Ref<Node> m_BottomPanel;
    Ref<TText> m_CostText;
    Ref<Node> m_MineralIcon;
    Ref<Node> m_CrystalIcon;
    Ref<TText> m_RemainText;
    Value uItemVo;
    bool isShowBuild = false;
};

/// The items that the workshop makes at each alliance level, one level at a time.
class UnionWorkShopShowItemView : public BaseCanvas {
public:
    static void Describe(Type<UnionWorkShopShowItemView>& type);
    static constexpr char kTemplate[] = "ui/union/shop/New/UnionWorkShopShowItemView";

    static Ref<UnionWorkShopShowItemView> Creat();
    void OnLeftBtnClick();
    void OnRightBtnClick();
    int CurrentIndex() const { return currentIndex; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Show();

    List<List<Ptr<UnionItemVO>>> unionItemList;
    int currentIndex = 0;
    Ref<Node> m_LeftButton;
    Ref<Node> m_RightButton;
    Ref<SimpleVList> m_List;
    Ref<TText> m_Title;
};

/// An item of the level overview, its background coloured by its rank.
class UnionWorkShopShowItemRender : public ARender {
public:
    static void Describe(Type<UnionWorkShopShowItemRender>& type);

    /// The rank of an award: a piece's rarity, a hero's rank, an item's quality; 1 for what has no row.
    static int GetRank(int awardType, int id);
    /// The background of a rank from 1 to 5; others take the nearest.
    const Color& ColorOfRank(int rank) const;

    void RefreshView() override;

protected:
    void OnCreate() override;

private:
    Ref<TText> m_Name;
    Ref<TText> m_Count;
    Ref<Image> m_Icon;
    Ref<Image> m_Background;
    List<Color> colors;
};

} // namespace zen
