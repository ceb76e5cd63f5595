#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class HeroVO;
class Image;
class SimpleVList;
struct ItemChoice;
class TProgressBar;
class TText;

/// Feeds experience items to one captain, the one in DrawCardSession::CurrentAddEXPHeroVO: its portrait, level and
/// bar, and the experience items that the player holds or can buy. The rows use them through the quick purchase,
/// which this view points at the captain; each gain advances the captain's experience here, and a level gained opens
/// the captain's result window.
class DrawCardAddExpView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/drawcard/DrawCardAddExpView";

    static void Describe(Type<DrawCardAddExpView>& type);

    /// The open view, or a new one.
    static Ref<DrawCardAddExpView> create();
    static bool HasInstnace() { return bool(_instance); }
    static const Ref<DrawCardAddExpView>& GetInstance() { return _instance; }
    static void SetInstance(const Ref<DrawCardAddExpView>& value) { _instance = value; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void DrawHeader(const HeroVO& hero);
    void OnItemChange(const Ptr<CmdRspAddHeroExp>& reply);
    void OnSelectItem(const ItemChoice& choice);
    void Close() { DestroyCanvas(); }

    Ref<Image> _image;
    Ref<TText> _text;
    Ref<TProgressBar> _progressBar;
    Ref<TText> _progressText;
    Ref<SimpleVList> _simpleVList;
    Ref<TText> _descText;
    bool m_OwnsSelection = false;
    bool m_Joined = false;

    static inline Ref<DrawCardAddExpView> _instance;
};

} // namespace zen
