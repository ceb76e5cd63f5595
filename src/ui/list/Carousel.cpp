/*
 * Keeps one option centred by turning an option index into a scroll position. A press stops
 * whatever scroll is running; a release starts Settle, which waits for the list to slow down,
 * picks the tapped or nearest option and hands it to setCurrentIndex. Row positions count the
 * leading spacers and option indices do not, so dataDex converts between them. The spacers are
 * ordinary children of the list, so they have to be made again after each rebuild.
 */
#include "ui/list/Carousel.h"

#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/ScrollView.h"
#include "ui/list/ARender.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

constexpr float kRefreshDelay = 0.45f;
constexpr float kShortestSnap = 0.3f;
constexpr float kSecondsPerLength = 3;
constexpr double kDeafAfterTap = 0.32;
constexpr float kTapSlop = 15;
/// In units a second.
constexpr float kSnapSpeed = 150;

// The result is used as an option index, so spacers must not carry the marker: one marked leading
// spacer would shift each option by one. The hit node itself must hold the marker, not a child of
// it.
template <class Marker>
int IndexAmongMarked(const Node& hit) {
    const auto marker = hit.GetComponent<Marker>();
    return marker ? hit.Parent()->GetComponentsInChildren<Marker>().IndexOf(marker) : -1;
}

} // namespace

Carousel::Carousel(Axis axis, int spacersPerEnd, int firstIndex)
    : m_LeadingSpacers(spacersPerEnd), m_TrailingSpacers(spacersPerEnd), dataDex(spacersPerEnd),
      totalfakeRenderNum(2 * spacersPerEnd), m_Axis(static_cast<int>(axis)), _dex(firstIndex) {}

void Carousel::Describe(Type<Carousel>& type) {
    type.Field("fakeRenderPrefab", &Carousel::fakeRenderPrefab)
        .Field("center", &Carousel::center)
        .Field("autoChooseFirst", &Carousel::autoChooseFirst)
        .Field("DefaultIndex", &Carousel::DefaultIndex)
        .Field("m_SlideChooseSound", &Carousel::m_SlideChooseSound)
        .Handler("onSelect", &Carousel::onSelect);
    type.Optional({"center"});
}

void Carousel::OnCreate() {
    _vList = GetComponentInChildren<SimpleVList>();
    _scrollRect = GetComponentInParent<ScrollView>();
}

void Carousel::refresh(bool focus) {
    for (const Ref<Node>& spacer : std::exchange(m_Spacers, {})) {
        if (spacer) spacer->Destroy();
    }
    // Drops a delayed call that is still waiting, so that two quick refreshes do not add the
    // spacers twice.
    CancelCall(&Carousel::OnRefresh);
    focus ? OnRefresh() : void(CallLater(kRefreshDelay, &Carousel::OnRefresh));
}

void Carousel::OnRefresh() {
    for (int i = 0; i < m_LeadingSpacers + m_TrailingSpacers; ++i) {
        const Ref<Node> spacer = m_Spacers.Add(fakeRenderPrefab->Instantiate(_vList->GetNode()));
        // Trailing spacers stay where they were added, behind the options.
        if (i < m_LeadingSpacers) spacer->SetAsFirstSibling();
        // Disabled, so that a rebuild of the list does not take it for a spare option row.
        spacer->GetComponent<ARender>()->SetEnabled(false);
    }
    // With the pivot in the middle, a row's Position is its centre, which NearestIndex measures.
    for (const Ref<Node>& row : _vList->GetChildList()) row->SetPivot({0.5f, 0.5f});
    SizeRows();
    if (autoChooseFirst) setCurrentIndex(DefaultIndex, false);
}

void Carousel::setCurrentIndex(int value, bool needTween) {
    if (!_vList->hasData()) return;
    _dex = Clamp(value, 0, _vList->dataProvider()->Count() + totalfakeRenderNum);
    ScrollTo(_dex, needTween);
    // Listeners already read the new index here, but the rows are told of the selection only
    // afterwards.
    onChange.CallIfSet();

    int position = 0;
    // With dataDex 1 and index 2, the row at position 3 is selected: one spacer and two options
    // precede it.
    for (const Ref<ARender>& row : _vList->Rows()) position++ == dataDex + _dex ? row->OnSelect() : row->OnDisSelect();
    SoundManager::PlaySound(m_SlideChooseSound, &SoundManager::m_SlideChooseSound);
}

// For rows of 100, five options and two spacers make a list of 700. In a view of 300 the travel is
// 400, so index 1 has scrolled 100 / 400 = 0.25. A vertical view counts from the bottom, which
// turns this into 0.75.
void Carousel::ScrollTo(int index, bool needTween) {
    const bool vertical = m_Axis == static_cast<int>(Axis::Y);
    const float from = _scrollRect->NormalizedPosition()[m_Axis];
    const float travel = (_vList->GetNode()->Size() - _scrollRect->GetNode()->Size())[m_Axis];
    // A list no longer than its view cannot scroll: it stays at its start.
    const float scrolled = travel > 0 ? Divide(RowsScrolled(index) * _vList->getRenderSize()[m_Axis], travel) : 0;
    const float to = vertical ? 1 - scrolled : scrolled;

    // The time grows with the way: a quarter of the travel takes 0.75 seconds, and a third or more
    // takes the full second.
    const float natural = Clamp(kSecondsPerLength * std::abs(from - to), kShortestSnap, 1.0f);
    const auto scroll = [view = _scrollRect, vertical](float position) {
        vertical ? view->SetVerticalPosition(position) : view->SetHorizontalPosition(position);
    };
    _tween.Kill();
    // A tapped option uses the shortest time whatever the distance.
    _tween = Tween::To(_scrollRect, from, to, _forceRenderDex >= 0 ? kShortestSnap : natural, scroll);
    if (!needTween) _tween.Complete();
}

void Carousel::OnUpdate() {
    // Slightly longer than the scroll to a tapped option, so that a quick second press does not
    // stop it through OnPress.
    if (Time::Real() - _lastClickTime < kDeafAfterTap) return;
    if (Input::WasPointerPressed()) OnPress();
    if (_isDraging && glm::distance(Input::PointerPosition(), _downPos) > kTapSlop) _isMouseMovedWhenDown = true;
    if (Input::WasPointerReleased()) OnRelease();
}

void Carousel::OnPress() {
    const auto isOurs = [this](const Ref<Node>& hit) { return hit->IsWithin(*_scrollRect->GetNode()); };
    if (!HitTest::All(Input::PointerPosition()).Any(isOurs)) return;
    // Ends a Settle that still waits, which would otherwise move the list under the finger.
    StopTasks();
    _tween.Kill();
    _isDraging = true;
    _isMouseMovedWhenDown = false;
    _downPos = Input::PointerPosition();
}

void Carousel::OnRelease() {
    for (const Ref<Node>& hit : HitTest::All(Input::PointerPosition())) {
        // Only a release that stayed within the tap slop, on a node of this carousel, can choose
        // an option. The first hit that is one wins.
        const int option = _isMouseMovedWhenDown || !hit->IsWithin(*GetNode()) ? -1 : OptionIndex(*hit);
        if (option < 0) continue;
        _forceRenderDex = option;
        _lastClickTime = Time::Real();
        break;
    }
    // The exchange stands first so that the drag flag is cleared in either case.
    if (std::exchange(_isDraging, false) || _isMouseMovedWhenDown) StartTask(Settle());
}

Task Carousel::Settle() {
    do {
        // Waits at least one frame, even when the list is already slow.
        co_await Wait::NextFrame();
    } while (std::abs(_scrollRect->Velocity()[m_Axis]) >= kSnapSpeed);

    // Stays set until the next press on the scroll view, so a release whose press began elsewhere
    // is not taken for a tap on an option.
    _isMouseMovedWhenDown = true;
    setCurrentIndex(NearestIndex(), true);
    // Reset only after setCurrentIndex, because NearestIndex and ScrollTo both read it.
    _forceRenderDex = -1;
    _scrollRect->StopMovement();
}

int Carousel::NearestIndex() const {
    if (_forceRenderDex >= 0) return _forceRenderDex;
    const float middle = (center ? center : _scrollRect->GetNode())->Position()[m_Axis];
    const List<Ref<ARender>> rows = _vList->Rows();
    // Cuts the spacers off both ends: of seven rows with dataDex 1, the five from position 1
    // remain.
    List<Ref<ARender>> options = rows.Slice(dataDex, rows.Count() - 2 * dataDex);
    options.SortBy([&](const Ref<ARender>& row) { return std::abs(row->GetNode()->Position()[m_Axis] - middle); });
    return options.Empty() ? 1 : options.First()->renderOrder();
}

void SlideAlign::SizeRows() {
    const Node& viewport = *_scrollRect->GetNode();
    // One spacer of a third of the view is just enough to bring the first or last option to the
    // middle.
    const float height = viewport.Size().y / 3;
    for (const Ref<Node>& row : _vList->GetChildList())
        row->GetOrAddComponent<LayoutItem>()->SetPreferredHeight(height);
    if (!center) return;
    center->SetHeight(height);
    center->SetPosition(viewport.Position());
}

int SlideAlign::OptionIndex(const Node& hit) const { return IndexAmongMarked<SlideAlignRender>(hit); }

// A template gives the spacers of each end as a count.
void SlideAlignHor::Describe(Type<SlideAlignHor>& type) {
    type.Field("BeginFakeList", &SlideAlignHor::m_LeadingSpacers)
        .Field("EndFakeList", &SlideAlignHor::m_TrailingSpacers)
        .Field("dataDex", &SlideAlignHor::dataDex)
        .Field("totalfakeRenderNum", &SlideAlignHor::totalfakeRenderNum)
        .Field("posoffset", &SlideAlignHor::posoffset);
}

int SlideAlignHor::OptionIndex(const Node& hit) const { return IndexAmongMarked<SlideAlignHorRender>(hit); }

} // namespace zen
