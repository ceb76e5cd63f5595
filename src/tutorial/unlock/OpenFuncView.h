#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// A notice of newly opened functions: each slot's icon flies to its button and shrinks away there. Slots 1 and 2
/// always come together; slot 4, the daily tasks, flies to the supply box while those are still closed.
class OpenFuncView : public Component {
public:
    static void Describe(Type<OpenFuncView>& type);

    static constexpr char kTemplate[] = "ui/OpenFuncView";
    static constexpr float kAutoStart = 6;
    static constexpr int kLastSlot = 9;

    static Ref<OpenFuncView> GetInstance() { return g_pInstance; }
    static bool HasInstnace() { return bool(g_pInstance); }
    static Ref<OpenFuncView> create();

    void initView(int index);
    void CloseView();
    void ShowFuncOpen(int index);
    void MoveIndex(int index);
    void RecycleOpenIndex(int index);
    void showEffByIndex(int index);
    void SetImage();
    void CloseAndShowEff();
    void moveComplete();

    List<Ref<Node>> MoveObjList;
    List<Ref<Node>> TargetObjList;
    List<Ref<Node>> EffList;
    Ref<Node> PrizeBoxSTarget;
    float MoveDelay = 0.5f;
    List<int> openList;
    List<int> showingList;
    bool beDestroyed = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Fly(int index, const Ref<Node>& target);

    static inline Ref<OpenFuncView> g_pInstance;
};

} // namespace zen
