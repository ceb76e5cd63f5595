/*
 * Draws one slot of the server map. OnInit stores the server and sets the slot's name, tint and
 * joining line; OnFocus, OnUnfocus and OnGlobalView then change the name and the selection ring
 * but leave the tint alone. They work from the stored server, and before OnInit has run they reuse
 * whatever text the label holds. Scene parts that were not found are skipped. A separate component
 * turns its node to the camera and scales it every frame.
 */
#include "starcloud/servermap/ServerMapPointNew.h"

#include "core/FontColor.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "events/model/PvPService.h"
#include "login/LoginService.h"
#include "starcloud/servermap/ServerMapManager.h"
#include "starcloud/tables/ServerConfProxy.h"

namespace zen {
namespace {

constexpr std::string_view kNameCanvas = "ServerNameCanvas";
constexpr std::string_view kNameText = "ServerNameCanvas/Text";
constexpr std::string_view kEffect = "SelectEffct";
constexpr std::string_view kTint = "_TintColor";

const Color kEndedTint{58 / 255.0f, 58 / 255.0f, 58 / 255.0f, 128 / 255.0f};
const Color kOwnTint{0, 1, 0, 1};
const Color kEnemyTint{1, 0, 0, 1};
const Color kOtherTint{1, 1, 1, 1};

/// Labels shrink as the camera closes in, between a fifth of their size and their size at this field of view.
constexpr float kLabelFieldOfView = 40;
constexpr float kLeastLabelScale = 0.2f;

Color TextColor(FontColor color) { return FontColorExtensionMethods::GetColor(color); }

bool IsEnemy(int k) {
    const Ptr<PvPService> pvp = PvPService::Existing();
    return pvp && pvp->IsEnemyServer(k);
}

bool IsOwn(int k) {
    const Ptr<LoginService> login = LoginService::Existing();
    return login && login->BaseK() == k;
}

} // namespace

void ServerMapPointNew::OnCreate() {
    point = GetNode()->Find("point");
    if (const Ref<Node> text = point ? point->Find(kNameText) : nullptr) nameLb = text->GetComponent<Label>();
}

// The line hangs under the map's line root, not under this slot, so hiding the slot would leave it
// drawn. OnInit decides again whether it shows.
void ServerMapPointNew::OnDisable() {
    if (m_Line) m_Line->SetActive(false);
}

Ref<Node> ServerMapPointNew::NameCanvas() const { return point ? point->Find(kNameCanvas) : nullptr; }

Ref<Node> ServerMapPointNew::Effect() const {
    const Ref<Node> canvas = NameCanvas();
    return canvas ? canvas->Find(kEffect) : nullptr;
}

// Switches the label on as well, because OnUnfocus may have hidden it.
void ServerMapPointNew::ShowName(const std::string& text, const Color& color) {
    if (!nameLb) return;
    nameLb->SetText(text);
    nameLb->SetColor(color);
    nameLb->GetNode()->SetActive(true);
}

void ServerMapPointNew::OnInit(const Ptr<ServerVO>& server) {
    if (!server) return;
    serverData = server;
    ShowName(server->Name, TextColor(FontColor::WHITE));

    Color tint = kOtherTint;
    // The first match wins: an ended server is grey even when it is the player's own, and the own
    // server is never tested as an enemy.
    if (ServerConfProxy::GetInstance()->IsServerTerminated(server->ID)) {
        tint = kEndedTint;
        if (nameLb) nameLb->SetColor(TextColor(FontColor::GRAY));
    } else if (IsOwn(server->ID)) {
        tint = kOwnTint;
    } else if (IsEnemy(server->ID)) {
        tint = kEnemyTint;
    }
    if (const Ref<Drawable> body = point ? point->GetComponent<Drawable>() : nullptr)
        body->OwnMaterial()->SetColor(kTint, tint);

    if (m_Line) {
        const Ref<ServerMapManager> manager = ServerMapManager::Instance();
        m_Line->SetActive(manager && manager->isServerLineNeedShow(server));
    }
}

void ServerMapPointNew::OnFocus() {
    const Ref<Node> canvas = NameCanvas();
    if (!canvas) return;
    Ref<Node> effect = canvas->Find(kEffect);
    if (!effect) {
        const Ref<ServerMapManager> manager = ServerMapManager::Instance();
        effect = manager ? manager->GetSelectEffct() : nullptr;
        if (effect) {
            effect->SetParent(canvas, Keep::Local);
            effect->SetLocalScale(1);
            effect->SetLocalPosition({});
            // The name is what the lookup above finds on the next focus. Without it each focus
            // would add another ring.
            effect->SetName(std::string(kEffect));
        }
    }
    if (effect) effect->SetActive(true);
    if (!nameLb) return;
    const bool ended = serverData && ServerConfProxy::GetInstance()->IsServerTerminated(serverData->ID);
    // Server 12 named "Vega" reads "Vega [12]". It is built from the stored name, so repeated
    // focusing does not pile up numbers.
    const std::string text =
        serverData ? fmt::format("{} [{}]", serverData->Name, serverData->ID) : std::string(nameLb->Text());
    ShowName(text, TextColor(ended ? FontColor::GRAY : FontColor::ORANGE));
}

void ServerMapPointNew::OnUnfocus() {
    if (const Ref<Node> effect = Effect()) effect->SetActive(false);
    if (!nameLb) return;
    nameLb->GetNode()->SetActive(false);
    nameLb->SetColor(TextColor(FontColor::WHITE));
}

void ServerMapPointNew::OnGlobalView() {
    if (const Ref<Node> effect = Effect()) effect->SetActive(false);
    if (!nameLb) return;
    ShowName(serverData ? serverData->Name : std::string(nameLb->Text()), TextColor(FontColor::WHITE));
}

void ServerMapLookAtCamera::OnStart() {
    if (const Ref<Node> holder = Scene::Find("ServerCamera")) m_Camera = holder->GetComponent<Camera>();
}

void ServerMapLookAtCamera::OnLateUpdate() {
    if (!m_Camera) return;
    const Ref<Node> camera = m_Camera->GetNode();
    // Takes the camera's own directions instead of aiming at its position, so all labels stay
    // parallel to the screen.
    GetNode()->SetRotation(Facing(camera->Forward(), camera->Up()));
    // A field of view of 20 gives 0.5; 60 is held at 1, and 4 would give 0.1 but is held at 0.2.
    GetNode()->SetLocalScale(std::clamp(m_Camera->FieldOfView() / kLabelFieldOfView, kLeastLabelScale, 1.0f));
}

} // namespace zen
