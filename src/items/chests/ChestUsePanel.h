#pragma once

#include "engine/scene/Component.h"

namespace zen {

class AwardEffctUI;
struct DBItemInfo;
class AwardVO;
class Button;
class CashButton;
class ChestOpenUI;
class FadeGroup;
class ItemVO;
class Label;
class SimpleVList;
class SoundClip;
struct ItemChoice;
class TText;
struct ChestForSaleVO;

/// The chosen chest of the chest view: held, it is opened one, ten or all at a time; on sale, it is bought and what
/// was bought is opened at once. Every opening ends, also one that gave nothing, failed or lost its reply, so the
/// screen never stays locked.
class ChestUsePanel : public Component {
public:
    static void Describe(Type<ChestUsePanel>& type);

    void ShowEmptyChest();
    void RefreshInfo();
    void ChooseChest(int nResID);
    void Hide(bool hide);
    void ShowMask(bool raise);

    /// 1 opens one; 0 opens all, ten at the most.
    void OnBtnClick(int nAll);
    void OnBuyBtnClick();
    void OnFreeBtnClick();
    void ShowChestInfo(int ignored);
    /// The end of an opening: the next choice when nothing is left, and the screen free again.
    void OnEffctOver();

    const Ptr<ItemVO>& CurrentItem() const { return currentSelctItem; }
    bool IsOpening() const { return m_Opening; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSelectChange(const ItemChoice& choice);
    void OnSaleSelected(Ref<Node> row);
    void Select(const Ptr<ItemVO>& item, const Ptr<ChestForSaleVO>& offer);
    void OnUseSuccess(const Ptr<CmdRspUseItem>& reply);
    void OnBought(const Ptr<DBItemInfo>& bought);
    void OnOpened();
    void Wait(uint32_t transaction, const Ref<zen::Button>& button);
    Task WatchReply(uint32_t transaction);
    Task EndCountdown();
    Task ResetCountdown();
    Task Mask(bool raise);
    int SelectIndex() const;

    Ptr<ItemVO> currentSelctItem;
    Ptr<ChestForSaleVO> currentSelectSaleItem;
    List<Ptr<AwardVO>> awardArray;
    Ref<ChestOpenUI> openUI;
    Ref<Node> m_ChestEffect;
    bool isShowEmpty = false;
    bool m_Opening = false;
    /// The request whose reply the opening waits for.
    uint32_t m_Awaited = 0;
    TaskHandle m_EndCountdown;
    TaskHandle m_ResetCountdown;

    Ref<FadeGroup> m_PanelChange;
    Ref<Label> m_NameLb;
    Ref<Node> m_UsePanel;
    Ref<zen::Button> m_OpenBtn;
    Ref<zen::Button> m_OpenAllBtn;
    Ref<Label> m_UseNumLb;
    Ref<Label> m_OpenAllText;
    Ref<Node> m_BuyPanel;
    Ref<CashButton> m_BuyBtn;
    Ref<zen::Button> m_FreeBtn;
    Ref<TText> m_BuyNumLb;
    Ref<Label> m_ResetTimeLb;
    Ref<Label> m_EndTimeLb;
    Ref<Node> m_NotPanel;
    Ref<Node> m_ChestRoot;
    Ref<AwardEffctUI> m_AwardEffect;
    Ptr<SoundClip> m_OpenSound;
    Ref<Node> m_GlobalMask;
    Ref<SimpleVList> m_SaleList;
};

} // namespace zen
