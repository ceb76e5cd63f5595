/*
 * Makes the interface known to the engine and ties it into the frame. RegisterInterface defines
 * the named colours and the component types; InstallInterface clears the input state and gives a
 * stage the systems that handle events, fades and layout.
 */
#include "engine/ui/Interface.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Palette.h"
#include "engine/ui/PointerRelay.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace zen {
namespace {

// The names are looked up as text, so renaming one breaks whatever refers to it by that name.
constexpr std::pair<const char*, Color> kNamedColors[] = {
    {"text", Palette::kText},     {"muted", Palette::kMuted},     {"faint", Palette::kFaint},
    {"accent", Palette::kAccent}, {"premium", Palette::kPremium}, {"good", Palette::kGood},
    {"bad", Palette::kBad},       {"violet", Palette::kViolet},   {"azure", Palette::kAzure},
    {"panel", Palette::kPanel},   {"line", Palette::kLine},       {"space", Palette::kSpace},
};

} // namespace

void RegisterInterface() {
    for (const auto& [name, color] : kNamedColors) Color::Define(name, color);
    RegisterComponents<Drawable, Canvas, FadeGroup, Mask, Widget, Image>();
    RegisterComponents<LayoutGroup, LinearLayout, RowLayout, ColumnLayout, GridLayout, LayoutItem, SizeFitter,
                       AspectFitter, SizeCap>();
    RegisterComponents<Control, Button, DropDown, Toggle, ToggleGroup, SlideControl, Slider, ScrollBar, ScrollView,
                       PointerRelay>();
}

void InstallInterface(Stage& stage) {
    Input::Reset();
    stage.AddSystem(Stage::Phase::Input, [] {
        // Fitting comes first, so that events are handled with canvases that match the present
        // screen.
        Canvas::FitAll();
        EventRouter::Update();
    });
    stage.AddSystem(Stage::Phase::Animation, [] { Widget::AdvanceFades(Time::RealDelta()); });
    stage.AddSystem(Stage::Phase::Layout, [] {
        // Fitted again because handlers and animations may have changed canvases since the input
        // phase. The flush must follow, as layouts depend on the canvas sizes.
        Canvas::FitAll();
        Layout::Flush();
    });
}

} // namespace zen
