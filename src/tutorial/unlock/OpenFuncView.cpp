/*
 * Shows icons of newly opened functions, flies them to their targets, lights an effect there and
 * removes itself. initView queues slots in openList, SetImage shows them and copies them to
 * showingList, and CloseAndShowEff, scheduled in OnStart, sends them off. moveComplete then shows
 * what was queued meanwhile or ends the view. Slots count from 1, while the object lists are
 * indexed from 0.
 */
#include "tutorial/unlock/OpenFuncView.h"

#include "base/Log.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Template.h"
#include "tutorial/unlock/OpenFuncManager.h"

namespace zen {

void OpenFuncView::Describe(Type<OpenFuncView>& type) {
    type.Field("MoveObjList", &OpenFuncView::MoveObjList)
        .Field("TargetObjList", &OpenFuncView::TargetObjList)
        .Field("EffList", &OpenFuncView::EffList)
        .Field("PrizeBoxSTarget", &OpenFuncView::PrizeBoxSTarget)
        .Field("MoveDelay", &OpenFuncView::MoveDelay);
}

Ref<OpenFuncView> OpenFuncView::create() {
    if (g_pInstance) return g_pInstance;
    return Instantiate<OpenFuncView>(kTemplate);
}

void OpenFuncView::OnCreate() { g_pInstance = this; }

void OpenFuncView::OnStart() { Reschedule(kAutoStart, &OpenFuncView::CloseAndShowEff); }

void OpenFuncView::OnDestroy() {
    // Another view may have taken over g_pInstance in its OnCreate; only the current holder clears
    // it.
    if (g_pInstance == this) g_pInstance = {};
}

void OpenFuncView::initView(int index) {
    // Slots 1 and 2 open as a pair: asking for 2 queues both.
    if (index == 1 || index == 2) {
        openList.Add(1);
        openList.Add(2);
    } else {
        openList.Add(index);
    }
    // While icons are showing, a new slot only waits in openList until moveComplete calls
    // SetImage.
    if (showingList.Empty()) SetImage();
}

void OpenFuncView::CloseView() {
    beDestroyed = true;
    GetNode()->Destroy();
}

void OpenFuncView::SetImage() {
    showingList = {};
    // Rebuilds showingList from scratch. With four icons and slots 1 and 2 open, the first two are
    // shown and the others hidden.
    for (int index = 1; index <= MoveObjList.Count(); ++index) {
        const bool open = openList.IndexOf(index) >= 0;
        if (open) showingList.Add(index);
        if (MoveObjList[index - 1]) MoveObjList[index - 1]->SetActive(open);
    }
}

void OpenFuncView::CloseAndShowEff() {
    // Loops over a copy, because ShowFuncOpen removes each slot from showingList on the way.
    for (const int index : List<int>(showingList)) ShowFuncOpen(index);
}

void OpenFuncView::ShowFuncOpen(int index) {
    if (index < 1 || index > kLastSlot) return;
    Log::Info("openList Remove ------------------- dex : {}", index);
    MoveIndex(index);
    RecycleOpenIndex(index);
}

void OpenFuncView::MoveIndex(int index) {
    const auto effects = [this](List<int> slots) {
        CallLater(MoveDelay, {this, [this, slots] {
                                  // The delay equals the flight time, and CloseView may have ended
                                  // the view in between.
                                  if (beDestroyed) return;
                                  for (const int slot : slots) showEffByIndex(slot - 1);
                              }});
    };
    if (index == 1 || index == 2) {
        effects({1, 2});
        Fly(1, TargetObjList[0]);
        Fly(2, TargetObjList[1]);
    } else if (index == 4) {
        effects({4});
        // Slot 4 goes to the prize box while daily tasks are still closed; its effect is
        // EffList[3] in both cases.
        Fly(4, OpenFuncManager::getDailyTaskCanShow() ? TargetObjList[3] : PrizeBoxSTarget);
    } else {
        effects({index});
        Fly(index, TargetObjList[index - 1]);
    }
}

void OpenFuncView::Fly(int index, const Ref<Node>& target) {
    const Ref<Node>& icon = MoveObjList[index - 1];
    if (!icon || !target) return;
    Tween::Move(icon, target->Position(), MoveDelay);
    // Both tweens last equally long, and only this one reports the end, so each icon in flight
    // calls moveComplete once.
    Tween::Scale(icon, 0.1f, MoveDelay).OnComplete({this, &OpenFuncView::moveComplete});
}

void OpenFuncView::RecycleOpenIndex(int index) {
    // Slots leave the queue as soon as their flight starts, so whatever moveComplete finds in
    // openList is still waiting to be shown.
    openList.Remove(index);
    showingList.Remove(index);
}

void OpenFuncView::moveComplete() {
    for (const Ref<Node>& icon : MoveObjList) {
        if (icon) icon->SetActive(false);
    }
    if (!openList.Empty()) return SetImage();
    beDestroyed = true;
    // The view stays for another MoveDelay after the last flight before its node goes.
    GetNode()->DestroyAfter(MoveDelay);
}

void OpenFuncView::showEffByIndex(int index) {
    if (index >= 0 && index < EffList.Count() && EffList[index]) EffList[index]->SetActive(true);
}

} // namespace zen
