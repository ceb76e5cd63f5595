/*
 * Hands the widget, list and helper components to RegisterComponents in one function. It keeps no
 * state; the headers are included because the classes are named as template arguments, and some
 * classes, such as KeepRenderSibling and DragTarget, come in with the header of a related one.
 */
#include "ui/helpers/ArraySpawner.h"
#include "ui/helpers/Circle.h"
#include "ui/helpers/MyLineRender.h"
#include "ui/helpers/SetCursor.h"
#include "ui/helpers/SortingHelpers.h"
#include "ui/helpers/TRadarChart.h"
#include "ui/lang/NewLangRender.h"
#include "ui/list/ARender.h"
#include "ui/list/Carousel.h"
#include "ui/list/DisableRender.h"
#include "ui/list/MoveSimpleVListUtil.h"
#include "ui/list/MyRender.h"
#include "ui/list/SimpleVList.h"
#include "ui/widgets/ColorPicker.h"
#include "ui/widgets/Dragable.h"
#include "ui/widgets/NumPanel.h"
#include "ui/widgets/SimpleMultiSelect.h"
#include "ui/widgets/SimpleTab.h"
#include "ui/widgets/SliderInputBindUtil.h"
#include "ui/widgets/TProgressBar.h"
#include "ui/widgets/UISlideUtil.h"

namespace zen {

// Related classes share a line and each class is listed once, so a new one goes into a single
// list, with the header that declares it included above.
void RegisterWidgetComponents() {
    RegisterComponents<ARender, SimpleVList, KeepRenderSibling, MoveSimpleVListUtil, DisableRender>();
    RegisterComponents<Carousel, SlideAlign, SlideAlignHor, SlideAlignHorRender, SlideAlignRender>();
    RegisterComponents<SimpleTab, SimpleMultiSelect, SliderInputBindUtil, NumPanel, TProgressBar, UISlideUtil>();
    RegisterComponents<Dragable, DragTarget, DragThresholdUtil>();
    RegisterComponents<NewLangRender, ColorPicker>();
    RegisterComponents<SetCursor, SpriteMeshLayerUtil, SetSortingLayerForSkinnedMesh, ArraySpawner>();
    RegisterComponents<TRadarChart, MyLineRender, Circle, CircleManager, MyRender>();
}

} // namespace zen
