// The gallery shows the whole kit. With ZEN_SHOTS set to a folder, its pages are saved there at each screen size.
#include "app/Features.h"
#include "base/Files.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace zen {
namespace {

// Wide, nearly square and very wide shapes, and one large size. Screenshots are named by width
// alone, so two entries of equal width would overwrite each other's files.
constexpr std::pair<int, int> kScreens[] = {{1280, 720}, {1024, 768}, {2560, 1080}, {3840, 2160}};

// The page name is both the file name and the template's name; a file that cannot be read throws
// here.
Ref<Node> Open(const std::string& page) {
    return Template(page, ReadFile(std::filesystem::path(GALLERY_FOLDER) / (page + ".xml")).value()).Instantiate();
}

TEST(GalleryTest, EveryTextFitsItsBoxOnEveryScreen) {
    Engine engine;
    RegisterFeatures();
    Open("Space");
    // Only the last page of each view is checked; those before it lie beneath, as Hud does under
    // Question.
    const List<std::string> views[] = {{"Hud"}, {"Shipyard"}, {"Pieces"}, {"Hud", "Question"}};
    for (const List<std::string>& pages : views) {
        const List<Ref<Node>> roots = pages.Map(Open);
        for (const auto& [width, height] : kScreens) {
            engine.Resize(width, height);
            engine.GetStage().Run(0.25);
            if (const Ref<DropDown> choice = roots.Last()->GetComponentInChildren<DropDown>()) {
                choice->Close();
                // The list is opened again only on a page taller than the design size; elsewhere
                // labels are measured with it closed.
                if (roots.Last()->Size().y > Canvas::kDesignSize.y) choice->Open();
            }
            for (const Ref<Label>& label : roots.Last()->GetComponentsInChildren<Label>()) {
                EXPECT_FALSE(label->Arranged().Overflows()) << label->Text() << " at " << width;
            }
            if (const char* folder = std::getenv("ZEN_SHOTS")) {
                engine.SaveScreenshot(fmt::format("{}/{}-{}.png", folder, pages.Last(), width));
            }
        }
        for (const Ref<Node>& root : roots) root->Destroy();
    }
}

} // namespace
} // namespace zen
