#pragma once

#include "alliance/views/main/UnionMemberPanel.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Label;
class SimpleVList;
class TEvent;

/// An item of the alliance store: its name, how many the store holds and its price in personal alliance score.
class UnionShopItemRender : public ARender {
public:
    static void Describe(Type<UnionShopItemRender>& type);
    void OnBuyBtnClick();
    void OnItemBtnClick();

protected:
    void OnSetData() override;

private:
    Ref<Label> m_NameText;
    Ref<Image> m_Icon;
    Ref<Label> m_CountText;
    Ref<Label> m_CostText;
    Ptr<DBItemInfo> itemInfo;
};

/// What members have taken out of the alliance store, newest first.
class UnionShopLogView : public BaseCanvas {
public:
    static void Describe(Type<UnionShopLogView>& type);
    static constexpr char kTemplate[] = "ui/union/shop/UnionShopLogView";

    static Ref<UnionShopLogView> Create();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnHistory(List<Ptr<UnionStoreHistory>> entries);
    void OnHistoryFail();

    Ref<SimpleVList> m_List;
    Ref<Node> m_LoadingPanel;
    Ref<Node> m_EmptyPanel;
};

/// One purchase of the store's history: what, how many, who and when.
class UnionShopLogRender : public ARender {
public:
    static void Describe(Type<UnionShopLogRender>& type);

protected:
    void OnEnable() override { m_bDestroyed = false; }
    void OnDisable() override { m_bDestroyed = true; }
    void OnSetData() override;

private:
    Ref<Image> m_Icon;
    Ref<Label> m_NameText;
    Ref<Label> m_CountText;
    Ref<Label> m_ItemText;
    Ref<Label> m_TimeText;
    bool m_bDestroyed = true;
};

/// The members by the alliance score they have earned.
class UnionShopRankingView : public BaseCanvas {
public:
    static void Describe(Type<UnionShopRankingView>& type);
    static constexpr char kTemplate[] = "ui/union/shop/UnionShopRankingView";

    static Ref<UnionShopRankingView> Create();

    void OnStart() override;

private:
    Ref<SimpleVList> m_List;
};

/// A member row with the alliance score earned and spent.
class UnionShopRankingRender : public UnionMemberSimpleRender {
public:
    static void Describe(Type<UnionShopRankingRender>& type);

    void RefreshView() override;

private:
    Ref<Label> m_GotText;
    Ref<Label> m_UsedText;
};

} // namespace zen
