#include "items/bag/QualityFrame.h"

#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "ui/SourceConfig.h"

namespace zen {
namespace {

constexpr int kLowest = 1;
constexpr int kHighest = 6;

} // namespace

void ShowInQualityFrame(const Ref<Image>& icon, std::string_view picture, int quality) {
    if (!icon) return;
    icon->SetPicture(TResources::LoadSprite(picture));
    const Ref<Node> frame = icon->GetNode()->Parent();
    const auto image = frame ? frame->GetComponent<Image>() : nullptr;
    if (image && quality >= kLowest && quality <= kHighest) image->SetColor(SourceConfig::getRankColorByRank(quality));
}

} // namespace zen
