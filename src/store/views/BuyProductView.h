#pragma once

#include "engine/scene/Task.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class ScrollView;
class SimpleVList;
class TEvent;
struct ProductVO;

/// The gift pack shop: the packs on sale, one a page, in their order. It can open on a given pack, pages with its
/// arrows and snaps to the nearest pack after a flick. It reloads after a purchase and when limits expire, but only
/// when the number of packs changed.
class BuyProductView : public BaseCanvas {
public:
    static void Describe(Type<BuyProductView>& type);

    static constexpr char kTemplate[] = "ui/product/BuyProductView";
    static constexpr float kPageTime = 0.3f;
    static constexpr float kSettledSpeed = 50;

    /// The pack may be none.
    static Ref<BuyProductView> Create(const Ptr<ProductVO>& product);
    /// The packs that the shop lists, and the place among them of the pack with that id (-1 if none).
    static List<Ptr<ProductVO>> ListedPacks(int productID, int& index);
    /// The row whose position is nearest, the first winning a tie.
    static int NearestIndex(const List<float>& positions, float at);

    void LoadProduct(bool bForce);
    void MoveToIndex(int index);
    void MoveToIndexInstant(int index);
    void MoveUp() { MoveToIndex(m_CurrentIndex - 1); }
    void MoveDown() { MoveToIndex(m_CurrentIndex + 1); }
    void OnPointerDown();
    void OnPointerUp();
    int CurrentIndex() const { return m_CurrentIndex; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnEvent();
    void LayOut();
    Task OpenOnPack();
    Task Snap();
    int Clamp(int index) const;

    Ref<ScrollView> m_ScrollRect;
    Ref<Node> m_ContentTransform;
    Ref<SimpleVList> m_SimpleVList;
    bool m_HasSetChildSize = false;
    bool m_HasSetChildCenter = false;
    List<float> m_ChildCenterList;
    int m_CurrentIndex = 0;
    TaskHandle m_Coroutine;
    Ptr<ProductVO> m_ProductVO;
    int m_MoveToIndex = -1;
};

} // namespace zen
