#pragma once

#include "ui/list/ARender.h"

namespace zen {

class DesignModVO;
class Image;
class ScrollView;
class TText;

/// An entry of the design editor's weapon or power-part list, or a special part. A tap reports it to the design
/// session; a drag that is more sideways than upright scrolls the list, any other lifts the part, whose picture then
/// follows the pointer until the drag ends. The drag's direction is judged once, at its second movement.
class WeaponRender : public ARender, public DragHandler {
public:
    static void Describe(Type<WeaponRender>& type);

    void RefreshView() override;
    void resetBG();
    void drag();
    void dragEnd();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnClickRender(const Vec3& position) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void PassToList(void (ScrollView::*handler)(const PointerEvent&), const PointerEvent& event);
    void ShowLook(std::string_view strIcon, std::string_view strCaption);
    Ref<Image> PartImage() const;

    Ref<Node> m_BG;
    Ref<Node> m_PressBG;
    /// Each of these holds the resting look's part first, then the pressed look's.
    List<Ref<Image>> m_Pictures;
    List<Ref<TText>> m_Captions;
    List<Ref<Image>> m_SuitMarks;
    Ref<Node> trans;
    Ref<ScrollView> sdsr;
    bool touchthis = false;
    int dragPosIndex = 0;
    Vec2 pos1;
    bool isHorDragging = false;
    bool isDraggingS = false;
    bool isDrag = false;
};

/// An entry of a list of hull sections: the section's name and picture, and its slots by size in a menu that slides
/// open while the entry is chosen.
class ModRender : public ARender {
public:
    static void Describe(Type<ModRender>& type);

    void RefreshView() override;
    void OnSelect() override;
    void OnDisSelect() override;
    void canRoll();
    static void FadeOpenMenu(const Ref<Node>& target, float time);
    static void FadeCloseMenu(const Ref<Node>& target, float time);

protected:
    void OnClickRender(const Vec3&) override { OnSelect(); }

private:
    void SlideTo(const Ref<Node>& end);
    Ref<ScrollView> ModList() const;

    float animationTime = 0.25f;
    Ref<Node> m_BG;
    Ref<Node> m_PressBG;
    Ref<TText> m_NameText;
    Ref<Image> m_Picture;
    Ref<Node> m_OpenPlace;
    Ref<Node> m_ClosedPlace;
    Ref<Node> m_SlotMenu;
    /// The slot counts by size, from the smallest.
    List<Ref<Node>> m_WeaponSlots;
    List<Ref<Node>> m_PowerSlots;
};

} // namespace zen
