#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

#include <deque>

namespace zen {

class AwardVO;
class Image;
class Label;

/// A panel that shows rewards one after another: picture, name, description, and count or rarity in the colour of
/// its quality. It folds away once nothing has been added for a while.
class AwardShowUI : public Component {
public:
    static void Describe(Type<AwardShowUI>& type);

    /// Waits for StartShow.
    void AddAward(const Ptr<AwardVO>& item);
    void StartShow();
    static Color GetQuatilyColorByQua(int qua);

    int Queued() const { return static_cast<int>(awardQueue.size()); }

    void OnCreate() override;

private:
    Task ShowQueue();
    void Show(const Ptr<AwardVO>& award);
    void Anim(bool isShow);

    std::deque<Ptr<AwardVO>> awardQueue;
    float itemShowTime = 0.1f;
    float iconShowTime = 3;
    Ref<Label> nameLb;
    Ref<Label> desLb;
    Ref<Label> quaLb;
    Ref<Image> icon;
    Ref<Image> bg;
    Tween animTween;
    TaskHandle queCor;
};

} // namespace zen
