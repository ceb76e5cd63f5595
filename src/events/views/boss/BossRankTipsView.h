#pragma once

#include "engine/anim/Tween.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Label;

/// The dreadnought of the boss rank event speaks: a small pop-up of one or more texts, shown in turn with each tap,
/// with a go-to button where there is somewhere to go. A state of 0 or 5 (the hunt begins, the boss is destroyed)
/// and a located boss show the boss; the states in between show the assistant.
class BossRankTipsView : public BaseCanvas {
public:
    static void Describe(Type<BossRankTipsView>& type);

    static constexpr int kHuntStarted = 0;
    static constexpr int kDestroyed = 5;
    static constexpr int kNoState = -1;

    /// Takes over the texts; a position makes the go-to button move the map there.
    static Ref<BossRankTipsView> Show(List<std::string> texts, const Ptr<Position>& position, bool useDoText,
                                      int statu);

    void OnClick();
    void OnGotoBtnClick();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowNext();
    void GoToPosition();

    Ref<Label> m_Text;
    Ref<Node> m_GotoButton;
    Ref<Node> bossObj;
    Ref<Node> aiObj;
    List<std::string> m_TextList;
    Ptr<Position> m_Position;
    bool m_UseDoText = false;
    Tween m_Tweener;
    int statu = kNoState;
};

} // namespace zen
