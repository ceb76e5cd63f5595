#pragma once

#include "core/Callback.h"
#include "core/TEvent.h"
#include "core/TMonoInstance.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Task.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Label;
struct AwardInfo;

/// The station's light for the welcome of a returning player: off, then fading back in. When its scene starts it
/// opens the welcome that is due, the small gift's guide or the five days' window. A scene places it.
class BackFlowManager : public TMonoInstanceLite<BackFlowManager> {
public:
    static void Describe(Type<BackFlowManager>& type);

    void CloseLight();
    /// Over `aniTime` seconds; then switches `effctObj` on and calls `done`.
    Task FadeInLight(Callback<> done = {});
    void ShowLight(const Callback<>& done = {}) { StartTask(FadeInLight(done)); }

    Color baseEnvironmentColor{1, 1, 1, 1};
    Color baseSkyBoxColor{1, 1, 1, 1};
    float baseLightIntensity = 0.8f;
    Color offEnvironmentColor = Color::FromBytes(94, 94, 94);
    Color offSkyBoxColor = Color::FromBytes(64, 64, 64);
    float offLightIntensity = 0;
    float aniTime = 2;
    Ref<Node> effctObj;

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// The small welcome: the station goes dark, a first line types out, the light comes back, a second line, and the
/// gift that was asked for on opening. A tap runs the next step, or finishes a line that is still typing.
class BackFlowGuidView : public BaseCanvas {
public:
    static void Describe(Type<BackFlowGuidView>& type);
    static constexpr char kTemplate[] = "ui/backflow/BackFlowGuidView";
    static constexpr int kSteps = 3;

    static Ref<BackFlowGuidView> Create();

    void OnNext();
    void OnGetAwardSuccuss(const List<Ptr<AwardInfo>>& awards);
    void OnGetAwardFail();
    void OpenLight(bool on);
    Task DelayNext();

    int Step() const { return step; }
    bool CanOperation() const { return canOperation; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void RunStep();
    void TypeText(int index);
    void OnTyped();
    void TryFinish();
    void Close();

    Ref<Node> panel;
    Ref<Label> tipsLb;
    int step = 0;
    bool canOperation = true;
    Tween textTween;
    float DoTextTime = 0.3f;
    std::string currentStr;
    bool isOver = false;
    bool isClosing = false;
    std::optional<List<Ptr<AwardInfo>>> infos;
};

} // namespace zen
