#pragma once

#include "core/Callback.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout.h"

namespace zen {

class ScrollView;
class SimpleVList;
class SoundClip;

/// A list in a scroll view that always comes to rest with one option in the middle. Spacer rows before and after the
/// options let the outermost ones get there. It sits at or above the list, and at or below the scroll view.
///
/// After each rebuild of the list call `refresh(true)`; a moment later, `setCurrentIndex`.
class Carousel : public Component {
public:
    static void Describe(Type<Carousel>& type);

    /// Makes the spacers anew: at once if `focus`, else shortly.
    void refresh(bool focus);
    void setCurrentIndex(int value, bool needTween);
    int getCurrentIndex() const { return _dex; }
    void onSelect(int renderOrder) { setCurrentIndex(renderOrder, true); }

    /// After each choice, also one that changes nothing.
    Callback<> onChange;

protected:
    Carousel(Axis axis, int spacersPerEnd, int firstIndex);

    /// How many row lengths the list has scrolled when option `index` is in the middle.
    virtual float RowsScrolled(int index) const { return static_cast<float>(index); }
    virtual void SizeRows() {}
    /// The place of a node among the options that can be tapped; -1 if it is none.
    virtual int OptionIndex(const Node& hit) const = 0;

    Ref<SimpleVList> _vList;
    Ref<ScrollView> _scrollRect;
    Ref<Node> center;
    int m_LeadingSpacers;
    int m_TrailingSpacers;
    /// The position of the first option among the rows.
    int dataDex;
    /// How far past the last option an index may be.
    int totalfakeRenderNum;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { onChange = nullptr; }

    void OnRefresh();
    void ScrollTo(int index, bool needTween);
    void OnPress();
    void OnRelease();
    Task Settle();
    int NearestIndex() const;

    Ptr<Template> fakeRenderPrefab;
    Ptr<SoundClip> m_SlideChooseSound;
    bool autoChooseFirst = false;
    int DefaultIndex = 0;

    int m_Axis;
    List<Ref<Node>> m_Spacers;
    Tween _tween;
    int _dex;
    int _forceRenderDex = -1;
    Vec2 _downPos;
    double _lastClickTime = -1;
    bool _isDraging = false;
    bool _isMouseMovedWhenDown = false;
};

/// The vertical carousel: three rows fill the viewport.
class SlideAlign : public Carousel {
public:
    SlideAlign() : Carousel(Axis::Y, 1, 1) {}

private:
    void SizeRows() override;
    int OptionIndex(const Node& hit) const override;
};

/// The horizontal carousel. Its rows keep their own width.
class SlideAlignHor : public Carousel {
public:
    static void Describe(Type<SlideAlignHor>& type);
    SlideAlignHor() : Carousel(Axis::X, 3, 3) {}

private:
    float RowsScrolled(int index) const override { return index + posoffset; }
    int OptionIndex(const Node& hit) const override;

    float posoffset = 1;
};

/// Marks the rows of a SlideAlignHor that a tap chooses.
class SlideAlignHorRender : public Component {};

/// Marks the rows of a SlideAlign that a tap chooses.
class SlideAlignRender : public Component {};

} // namespace zen
