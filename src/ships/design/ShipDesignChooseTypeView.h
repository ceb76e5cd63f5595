#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedBuildingVO;
class Button;
class CashButton;
class TText;

/// Where ship design begins: the six warship classes, those the Design Bureau has opened enabled, and the count of
/// stock and own plans against the room for own plans, with a way to buy more room.
class ShipDesignChooseTypeView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/shipdesign/ShipDesignChooseTypeView";

    static void Describe(Type<ShipDesignChooseTypeView>& type);

    static Ref<ShipDesignChooseTypeView> create();
    /// From the Design Bureau on the station: its short name becomes the title.
    void initView(const Ptr<AdvancedBuildingVO>& pAdvancedBuildingVO, const Ref<Node>& preView);
    void initView(const Ref<Node>& preView);

    void chooseShipType(int cst);
    void OnAddPaperLimit();
    void setDesignNum();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// The entry of a hull class, from 1.
    Ref<Node> Entry(int type) const;

    Ptr<AdvancedBuildingVO> aBuildingVO;
    int AddLimitBaseGec = 0;
    int AddLimitPerGec = 0;
    int AddLimitMax = 0;
    Ref<Node> AddLimitBtn;
    Ref<TText> LimitText_1;
    Ref<TText> LimitText_2;
    Ref<TText> m_TitleText;
    /// The hull classes' entries, in the order of their ids.
    List<Ref<Node>> m_Entries;
};

/// Sells one more own-plan slot for premium currency; the price rises with each slot bought.
class ShipDesignAddLimitAlert : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/shipdesign/ShipDesignAddLimitAlert";

    static void Describe(Type<ShipDesignAddLimitAlert>& type);

    static Ref<ShipDesignAddLimitAlert> create();
    void InitView(int albg, int alpg);
    void RefreshView();
    void OnOkClick();
    void OnCancelClick();
    void setDesignNum();

    /// The price of the next slot, before any card discount.
    int Price() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    int AddLimitBaseGec = 0;
    int AddLimitPerGec = 0;
    Ref<Button> AddLimitBtn;
    Ref<TText> desc;
    Ref<CashButton> m_pRecruitCashButton;
};

} // namespace zen
