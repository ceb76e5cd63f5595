// Draws models into a picture, each from ahead and from behind.

#include "base/Files.h"
#include "engine/Engine.h"
#include "engine/model/ModelComposer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshDrawable.h"

using namespace zen;

namespace {

constexpr int kPictureWidth = 1800;
constexpr float kCellHeight = 0.7f; // of its width
constexpr float kViewAngles[] = {125, -50};
constexpr float kTilt = -28;

Ptr<Mesh> LoadModel(const std::string& name) {
    // A file on disk wins over a packed model of the same name; its text goes straight to the
    // loader.
    if (const std::optional<std::string> text = ReadFile(name)) return AssetLoader<Mesh>::Load({name, *text});
    if (Ptr<Mesh> mesh = Resources::Load<Mesh>(name)) return mesh;
    Fail("there is no model {}", name);
}

/// Fits the mesh into a cell one unit wide.
void Show(const Ptr<Mesh>& mesh, Vec2 cell, float angle) {
    const Bounds& bounds = mesh->LocalBounds();
    const Ref<Node> stand = Node::Create("Stand");
    stand->SetLocalPosition({cell.x, -cell.y * kCellHeight, 0});
    // The rightmost factor applies first: the model turns about its own upright axis and is then
    // tilted towards the camera, so both views share one tilt.
    stand->SetLocalRotation(FromEuler({kTilt, 0, 0}) * FromEuler({0, angle, 0}));
    // Extents are half sizes, so their length is the radius of the sphere round the box. Extents
    // of (3, 4, 0) give 5 and a scale of 0.1, a radius of 0.5 at any angle.
    stand->SetLocalScale(0.5f / glm::length(bounds.Extents()));
    const Ref<Node> model = Node::Create("Model", stand);
    // Moves the middle of the box onto the stand's origin, so that the model turns in place.
    model->SetLocalPosition(-bounds.Center());
    model->AddComponent<MeshDrawable>()->SetMesh(mesh);
}

void AddCamera(Vec2 grid) {
    constexpr float kDistance = 20;
    const Ref<Node> node = Node::Create("Camera");
    // Cell centres run from 0 to grid.x - 1 across and downwards in y, so this is the middle of
    // the grid.
    node->SetLocalPosition({(grid.x - 1) / 2, -(grid.y - 1) / 2 * kCellHeight, -kDistance});
    const Ref<Camera> camera = node->AddComponent<Camera>();
    camera->SetNear(kDistance / 2);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(grid.y * kCellHeight / 2);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc < 3) Fail("usage: model_viewer PICTURE.png MODEL...");
    const int cells = (argc - 2) * 2;
    // An even number keeps both views of a model side by side. Three models make 6 cells, 4
    // columns and 2 rows, and a picture of 1800 x 630.
    const int columns = 2 * CeilToInt(std::sqrt(cells) / 2);
    const Vec2 grid(columns, (cells + columns - 1) / columns);
    Engine engine({.width = kPictureWidth, .height = ToInt(kPictureWidth * kCellHeight * grid.y / grid.x)});
    AddCamera(grid);

    int cell = 0;
    for (const std::string& name : std::vector<std::string>(argv + 2, argv + argc)) {
        const Ptr<Mesh> mesh = LoadModel(name);
        const Vec3 size = mesh->LocalBounds().Extents() * 2;
        fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f}\n", name, mesh->Indices().size() / 3, size.x, size.y,
                   size.z);
        for (const float angle : kViewAngles) {
            Show(mesh, Vec2(cell % columns, cell / columns), angle);
            ++cell;
        }
    }
    engine.Step();
    engine.SaveScreenshot(std::filesystem::absolute(argv[1]));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
