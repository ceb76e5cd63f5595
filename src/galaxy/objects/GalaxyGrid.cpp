/*
 * Sizes the galaxy's ground to the outermost radius of the current galaxy and sets degree labels
 * round it. OnStart begins the Building task, which picks disc or edge line through isPc, places
 * the labels and then listens to the session's zoom changes. From then on onZoonChange switches
 * the disc's lines on in the near view and off in the far one.
 */
#include "galaxy/objects/GalaxyGrid.h"

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldText.h"
#include "galaxy/objects/GalaxyCircle.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "map/galaxy/GalaxyDataParser.h"

namespace zen {
namespace {

constexpr float kSettle = 0.1f;
constexpr float kDiscMargin = 300;
constexpr float kEdgeMargin = 150;
constexpr float kLabelMargin = 250;
constexpr int kLabels = 12;
constexpr int kLabelStep = 30;

} // namespace

void GalaxyGrid::Describe(Type<GalaxyGrid>& type) { type.Field("degreeLabel", &GalaxyGrid::degreeLabel); }

void GalaxyGrid::OnStart() { StartTask(Building()); }

Task GalaxyGrid::Building() {
    co_await Wait::Seconds(kSettle);
    isPc = GalaxySession::isPC() || GalaxySession::isMiniGalaxyScene();
    model = GetNode()->Find("model");
    const std::string name = GalaxyCreator::currentGalaxyName();
    // Without a galaxy name nothing is sized and the zoom listener is not added either.
    if (name.empty()) co_return;
    const float outer = GalaxyDataParser(name, true).data()->maxRadius();
    if (model) {
        if (const auto disc = model->GetComponent<Drawable>()) {
            const float width = disc->WorldBounds().Size().x;
            // Dividing by measured width over wanted width brings the disc to the wanted size:
            // with outer 1000 the target is 2600, so a disc 100 wide has its scale multiplied by
            // 26.
            if (width > 0) model->SetLocalScale(model->LocalScale() / (width / (2 * (outer + kDiscMargin))));
            disc->OwnMaterial()->SetFloat("_Radius", outer + kEdgeMargin);
        }
        model->SetActive(!isPc);
    }
    _lineCircle = GetNode()->Find("GalaxyCircle");
    if (_lineCircle) {
        if (const auto edge = _lineCircle->GetComponent<GalaxyCircleForEdge>()) {
            edge->radius = outer + kEdgeMargin;
            // draw reads the radius, so it has to be set first.
            edge->draw();
        }
        _lineCircle->SetActive(isPc);
    }
    if (degreeLabel) {
        for (int i = 0; i < kLabels; ++i) {
            const float degrees = float(kLabelStep * i);
            const Ref<Node> label = degreeLabel->Instantiate(GetNode());
            const float r = outer + kLabelMargin;
            // Zero degrees lies on the +x axis and 90 on +z. The opposite yaw turns the label
            // along with its place on the circle, while the tilt stays that of the template.
            label->SetLocalPosition({std::cos(degrees * kDegToRad) * r, 0, std::sin(degrees * kDegToRad) * r});
            label->SetLocalEuler({label->LocalEuler().x, -degrees, 0});
            if (const auto text = label->GetComponentInChildren<WorldText>(Search::All))
                text->SetText(std::to_string(kLabelStep * i));
        }
    }
    if (const auto session = GalaxySession::GetInstance()) session->onZoonChange.Add({this, &GalaxyGrid::onZoonChange});
    // The listener hears later changes only, so the present zoom is applied once by hand.
    onZoonChange();
}

void GalaxyGrid::onZoonChange() {
    if (isPc || !model) return;
    const auto session = GalaxySession::GetInstance();
    if (const auto disc = model->GetComponent<Drawable>())
        disc->OwnMaterial()->SetFloat("_LineThickness", session && session->isNear() ? 1 : 0);
}

void GalaxyGrid::OnDestroy() {
    if (const auto session = GalaxySession::GetInstance())
        session->onZoonChange.Remove({this, &GalaxyGrid::onZoonChange});
}

} // namespace zen
