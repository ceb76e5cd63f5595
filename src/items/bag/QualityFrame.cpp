/*
 * Loads a picture into an icon and colours the frame around it, and supplies the row colours for
 * rewards.
 */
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
    // The frame is the icon's parent node; without a parent or an Image on it, only the picture
    // changes.
    const Ref<Node> frame = icon->GetNode()->Parent();
    const auto image = frame ? frame->GetComponent<Image>() : nullptr;
    if (image && quality >= kLowest && quality <= kHighest) image->SetColor(SourceConfig::getRankColorByRank(quality));
}

List<Color> RarityBackgrounds() {
    return {Color::FromBytes(131, 131, 131), Color::FromBytes(146, 212, 56), Color::FromBytes(55, 139, 221),
            Color::FromBytes(217, 67, 221), Color::FromBytes(219, 140, 39)};
}

} // namespace zen
