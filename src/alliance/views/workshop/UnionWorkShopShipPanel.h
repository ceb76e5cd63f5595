#pragma once

#include "engine/scene/Task.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Image;
class SimpleVList;
class Slider;
class TText;
class UnionShipBuild;
class UnionShipInfo;
class UnionShipVO;

/// The workshop's ship tab: every ship the workshop builds. Each row keeps itself current.
class UnionWorkShopShipPanel : public Component {
public:
    static void Describe(Type<UnionWorkShopShipPanel>& type);

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Ref<SimpleVList> m_List;
};

/// One workshop ship: its lock, stock, price, and the countdown of its build.
class UnionShopShipRender : public ARender {
public:
    static void Describe(Type<UnionShopShipRender>& type);

    void RefreshView() override;
    void OnBuyBtnClick();
    void OnDetailBtnClick();

    const Ptr<UnionShipVO>& ship() const { return shipVo; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSetData() override;

private:
    void Fill();
    void StartCountdown();
    void StopCountdown();
    Task Countdown();
    void SetStatus(const std::string& text, bool good);

    Ptr<UnionShipVO> shipVo;
    Ptr<UnionShipInfo> shipInfo;
    Ptr<UnionShipBuild> shipBuid;
    TaskHandle timer;
    Ref<TText> m_Name;
    Ref<TText> m_Status;
    Ref<TText> m_Stock;
    Ref<TText> m_Price;
    Ref<TText> m_Time;
    Ref<Image> m_Icon;
    Ref<Slider> m_Progress;
    Ref<Node> m_ProgressGroup;
    Ref<Button> m_BuyButton;
    Ref<Node> m_LockMask;
};

/// A workshop ship's base figures and, for officers, the way to have it built at once.
class UnionWorkShipView : public BaseCanvas {
public:
    static void Describe(Type<UnionWorkShipView>& type);
    static constexpr char kTemplate[] = "ui/union/shop/New/UnionWorkShipView";
    /// Alliance ranks above this may build at once.
    static constexpr int kQuickBuildRank = 2;

    static Ref<UnionWorkShipView> Creat(const Ptr<UnionShipVO>& ship);
    void OnQuickBuildBtnClick();
    void OnGoToHandBookBtnClick();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<TText> m_NameText;
    Ref<Image> m_IconImage;
    Ref<Image> m_RankImage;
    Ref<TText> m_AttackText;
    Ref<TText> m_HPText;
    Ref<TText> m_ShieldText;
    Ref<TText> m_PowerUpkeepText;
    Ref<TText> m_MineUpkeepText;
    Ref<TText> m_ArmorText;
    Ref<TText> m_CostText;
    Ref<Node> m_MineralIcon;
    Ref<Node> m_CrystalIcon;
    Ref<TText> m_TimeText;
    Ref<TText> m_StockText;
    Ref<Button> m_QuickBuildButton;
    Ptr<UnionShipVO> shipVo;
};

} // namespace zen
