#pragma once

#include "core/Callback.h"
#include "items/bag/ItemPrice.h"
#include "items/quickbuy/QuickBuyData.h"
#include "ui/list/ARender.h"

namespace zen {

class Button;
class Image;
class ItemEffect;
class ItemVO;
class Label;
class Widget;
struct ItemChoice;

/// The row of every quick purchase list: one item with its price and held count, and a button that uses, buys, or
/// buys and uses it. For a job or a hero a second button uses as many as cover what is missing. With a ProgressInfo
/// for data it is the free speed-up row of a build job.
///
/// Its rows share two values: only one batch request is in flight at a time, and only the row whose button was
/// pressed last offers the batch.
class QuickBuyItemRender : public ARender {
public:
    static void Describe(Type<QuickBuyItemRender>& type);

    void OnRenderClick();
    void OnBtnClick();
    void OnMultipleBtnClick();
    /// Sends the batch, for as many as are needed now.
    void OnMultipleConfirm(bool bBuyFirst);
    void RefreshCount();
    void RefreshMultiple();
    /// Whether the item can be used from this row.
    bool m_InventoryUse() const;

    const Ptr<ItemVO>& Item() const { return m_ItemVO; }
    int Price() const { return m_Price; }
    int MultipleCount() const { return m_MultipleCount; }
    static bool InMultipAction() { return g_InMultipAction; }
    static int MultipItemID() { return g_MultipItemID; }
    /// Forgets the shared values, as between two runs.
    static void ResetShared();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void OnSetData() override;

private:
    void SetItem(const Ptr<ItemVO>& item);
    void SetJob(const Ptr<ProgressInfo>& job);
    void ScheduleMultiple();
    void OnTrainingChange(const Ptr<TrainingInfo>& queue);
    void OnHeroExp(const Ptr<CmdRspAddHeroExp>& reply);
    void TickFree();
    int64_t MissingAmount();
    void HideMultiple();
    Ref<Node> Window() const;
    void Wait(uint32_t transaction);

    void Buy(const Ptr<ItemVO>& item);
    void Use(const Ptr<ItemVO>& item);
    void BuyAndUse(const Ptr<ItemVO>& item);
    void FreeSpeedUp(const Ptr<ItemVO>& item);

    void OnPackChange(const Ptr<DBItemInfo>& entry);
    void OnProgressUpdate(const Ptr<ProgressInfo>& job);
    void OnSelectChange(const ItemChoice& choice);

    Ptr<ItemVO> m_ItemVO;
    Ptr<ProgressInfo> m_ProgressInfo;
    int m_Count = 0;
    int m_Price = 0;
    bool m_HasMultiple = false;
    int m_MultipleCount = 0;
    Callback<Ptr<ItemVO>> m_BtnAction;

    Ref<zen::Button> m_SelectButton;
    Ref<Image> m_IconImage;
    Ref<Label> m_NameText;
    Ref<Label> m_CountText;
    Ref<Node> m_PricePanel;
    ItemPrice m_Prices;
    Ref<ItemEffect> m_ItemEffect;
    Ref<zen::Button> m_Button;
    Ref<Label> m_BtnText;
    Ref<zen::Button> m_MultipleButton;
    Ref<Label> m_MultipBtnText;

    static inline bool g_InMultipAction = false;
    static inline int g_MultipItemID = 0;
};

} // namespace zen
