#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Label;
class NumPanel;
class Picture;

/// The bag: the way to the shops, the items, the blueprint pieces and the chests, with counts of what is new.
class ItemMainView : public BaseCanvas {
public:
    static void Describe(Type<ItemMainView>& type);
    static constexpr char kTemplate[] = "ui/item/ItemMainView";

    static Ref<ItemMainView> Create();

    /// New chests, and the chests on sale for nothing that can still be had.
    static int ChestBadge();

    void OnShopBtnClick();
    void OnResourceBtnClick();
    void OnItemBtnClick();
    void OnPieceBtnClick();
    void OnTreasureChestClick();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void RefreshChests();
    void ShowChestIcon();
    void Report(std::string_view event);

    Ref<NumPanel> m_PieceBadge;
    Ref<NumPanel> m_ChestBadge;
    Ref<Label> m_ChestCountText;
    Ref<Image> m_ChestIcon;
    Ref<Label> m_ChestLabel;
    Ref<Node> m_ChestLabelFrame;
    Ptr<Picture> m_DefaultChest;
    bool m_OwnsSelection = false;
};

} // namespace zen
