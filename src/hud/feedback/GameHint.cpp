#include "hud/feedback/GameHint.h"

#include "core/Singletons.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Symbol.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/TAudioSource.h"
#include "ui/widgets/SimpleTab.h"

#include <algorithm>
#include <optional>

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/GameHint";

const Singletons::ResetHook kReset(&GameHint::ResetQueue);

/// How far below a window's top edge its title band ends, and the gap kept to a window's edge.
constexpr float kTitleBand = 56;
constexpr float kGap = 8;

/// A band across the screen that a toast must not cover, in units below the top of the toast's view: from its top
/// edge down to the line that the toast may rest under.
struct Band {
    float top = 0;
    float clear = 0;
};

/// The windows with a title band (the kit's window frame) and the rows of tabs, on active nodes, each once. The title
/// parts that show are kept in the index of names, so a window is found through them rather than by walking every
/// view's tree, which on the map means tens of thousands of plates each frame. A tab row is found among the groups of
/// tabs that were made. Their order does not count: the bands are sorted by where they begin, and bands that begin
/// at the same height push the toast as far whatever their order.
struct Headers {
    List<const Node*> windows;
    List<const Node*> tabs;
};

Headers ShownHeaders() {
    Headers headers;
    for (const std::string_view part : {"Text_Title", "TitleLine"}) {
        const detail::Symbol* name = detail::Symbol::Find(detail::Symbol::Name, part);
        for (const detail::Symbol::Link* each = name ? name->FirstBearer() : nullptr; each; each = each->next) {
            const Node* window = each->node->ParentNode();
            if (!window || !window->IsActive() || headers.windows.Contains(window)) continue;
            if (window->Find("Text_Title") && window->Find("TitleLine")) headers.windows.Add(window);
        }
    }
    for (const SimpleTab* tab : SimpleTab::Made()) {
        const Node* row = tab->GetNode().Get();
        if (!tab->IsDestroyed() && row && row->IsActive() && !headers.tabs.Contains(row)) headers.tabs.Add(row);
    }
    return headers;
}

/// The height on the screen, in pixels, of a point of a canvas's tree; none if its camera cannot see it.
std::optional<float> ScreenY(const Canvas& canvas, const Vec3& point) {
    const std::optional<Vec2> onScreen = canvas.WorldToScreen(point);
    return onScreen ? std::optional(onScreen->y) : std::nullopt;
}

/// The title bands of the open windows and the tab rows of the other views, the highest first. Each view may lie at
/// its own depth before its camera, so the headers are compared where they show on the screen.
List<Band> HeaderBands(const Node& root) {
    List<Band> bands;
    const Ref<Canvas> own = Canvas::RootOf(root);
    if (!own) return bands;
    const auto corners = root.WorldCorners();
    const std::optional<float> rootTop = ScreenY(*own, corners[1]);
    const std::optional<float> rootBottom = ScreenY(*own, corners[0]);
    if (!rootTop || !rootBottom || *rootTop <= *rootBottom) return bands;
    const float unitsPerPixel = root.Size().y / (*rootTop - *rootBottom);
    const Headers shown = ShownHeaders();
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        const Node& view = *canvas->GetNode();
        if (&view == &root) continue;
        const auto below = [&](const Vec3& corner) -> std::optional<float> {
            const std::optional<float> y = ScreenY(*canvas, corner);
            return y ? std::optional((*rootTop - *y) * unitsPerPixel) : std::nullopt;
        };
        for (const Node* window : shown.windows) {
            if (!window->IsWithin(view)) continue;
            const auto windowCorners = window->WorldCorners();
            const std::optional<float> windowTop = below(windowCorners[1]);
            const std::optional<float> windowBottom = below(windowCorners[0]);
            if (!windowTop || !windowBottom) continue;
            // The band is as high as the frame draws it, at the window's scale on the screen.
            const float scale = window->Size().y > 0 ? (*windowBottom - *windowTop) / window->Size().y : 1;
            bands.Add({*windowTop, *windowTop + kTitleBand * scale});
        }
        for (const Node* row : shown.tabs) {
            if (!row->IsWithin(view)) continue;
            const auto rowCorners = row->WorldCorners();
            const std::optional<float> rowTop = below(rowCorners[1]);
            const std::optional<float> rowBottom = below(rowCorners[0]);
            if (rowTop && rowBottom) bands.Add({*rowTop, *rowBottom});
        }
    }
    std::ranges::sort(bands, {}, &Band::top);
    return bands;
}

} // namespace

/// The toast rests just under the top bar. A window's title or a row of tabs in that band would be covered, so the
/// toast moves down under each header that it would lie on, where only content lies. It is placed anew each frame.
void GameHint::PlaceClearOfDialogs() {
    const Ref<Node> panel = m_PanelAnimator->GetNode();
    auto [min, max] = m_RestingAnchors;
    const Node& root = *GetNode();
    const float height = root.Size().y;
    const float panelHeight = panel->Size().y;
    // The panel's edges at rest, from the top of the screen: its resting place is that of its pivot.
    const float restBottom = height * (1 - max.y) - m_RestingY + panelHeight * panel->Pivot().y;
    float bottom = restBottom;
    for (const Band& band : HeaderBands(root)) {
        if (band.top < bottom + kGap && band.clear > bottom - panelHeight - kGap)
            bottom = std::max(bottom, band.clear + kGap + panelHeight);
    }
    const float drop = bottom - restBottom;
    if (height > 0 && drop > 0) {
        min.y -= drop / height;
        max.y -= drop / height;
    }
    panel->SetAnchors(min, max);
}

void GameHint::Describe(Type<GameHint>& type) {
    type.Field("m_strTitleText", &GameHint::m_strTitleText)
        .Field("m_strDescText", &GameHint::m_strDescText)
        .Field("m_pIconSprite", &GameHint::m_pIconSprite)
        .Field("m_bPlaySound", &GameHint::m_bPlaySound)
        .Field("m_pAudioClip", &GameHint::m_pAudioClip)
        .Field("m_PanelAnimator", &GameHint::m_PanelAnimator)
        .Field("m_IconImage", &GameHint::m_IconImage)
        .Field("m_TitlePanel", &GameHint::m_TitlePanel)
        .Field("m_TitleText", &GameHint::m_TitleText)
        .Field("m_Text", &GameHint::m_Text);
}

void GameHint::Show(std::string strTitle, std::string strDesc, const Ptr<Picture>& pIcon, bool bPlaySound,
                    const Ptr<SoundClip>& pClip) {
    // A toast with nothing in it is no toast.
    if (strTitle.empty() && strDesc.empty() && !pIcon) return;
    const auto hint = Instantiate<GameHint>(kTemplate);
    hint->m_strTitleText = std::move(strTitle);
    hint->m_strDescText = std::move(strDesc);
    hint->m_pIconSprite = pIcon;
    hint->m_bPlaySound = bPlaySound;
    hint->m_pAudioClip = pClip;
}

void GameHint::Show(std::string strDesc, const Ptr<Picture>& pIcon, bool bPlaySound, const Ptr<SoundClip>& pClip) {
    Show({}, std::move(strDesc), pIcon, bPlaySound, pClip);
}

void GameHint::OnCreate() {
    if (!std::exchange(g_ListensToLoads, true)) Scene::OnLoaded().Add(&GameHint::ClearQueue);
    const Ref<Node> panel = m_PanelAnimator->GetNode();
    m_RestingAnchors = {panel->AnchorMin(), panel->AnchorMax()};
    m_RestingY = panel->AnchoredPosition().y;
}

void GameHint::OnStart() {
    m_PanelAnimator->SetSpeed(0);
    g_pGameHintList.Add(GetNode());
}

void GameHint::OnUpdate() {
    // A window that opens with the toast takes its size in the frames after, and another may open while the toast
    // shows: the toast keeps clear of their titles as they stand now.
    if (m_bIsShow) return PlaceClearOfDialogs();
    g_pGameHintList.RemoveAll([](const Ref<Node>& hint) { return !hint; });
    if (!g_pGameHintList.Empty() && g_pGameHintList[0] == GetNode()) StartShowing();
}

void GameHint::StartShowing() {
    m_bIsShow = true;
    PlaceClearOfDialogs();
    m_PanelAnimator->SetSpeed(1);
    m_IconImage->GetNode()->SetActive(bool(m_pIconSprite));
    if (m_pIconSprite) m_IconImage->SetPicture(m_pIconSprite);
    m_TitlePanel->SetActive(!m_strTitleText.empty());
    if (!m_strTitleText.empty()) m_TitleText->SetText(m_strTitleText);
    m_Text->SetText(m_strDescText);
    PlayHintSound();
}

void GameHint::PlayHintSound() {
    if (!m_bPlaySound || !SoundManager::HasInstance() || SoundManager::GetInstance()->IsPlayingSound()) return;
    Ptr<SoundClip> clip = m_pAudioClip;
    if (!clip) {
        if (const auto source = GetComponent<TAudioSource>()) clip = source->AudioClip();
    }
    if (clip) SoundManager::PlaySound(clip, 0, 1);
}

void GameHint::OnDestroy() { g_pGameHintList.Remove(GetNode()); }

void GameHint::ClearQueue(const std::string& /*scene*/) { g_pGameHintList.Clear(); }

void GameHint::ResetQueue() {
    g_pGameHintList.Clear();
    g_ListensToLoads = false;
}

} // namespace zen
