/*
 * Shows queued rewards one by one in a single panel. AddAward only fills awardQueue; StartShow
 * unfolds the panel if it is hidden and starts ShowQueue, which drains the queue, waits
 * iconShowTime and folds the panel. A reward added while the queue is still being drained is
 * picked up by the running task, but one added after that needs another StartShow.
 */
#include "items/awards/AwardShowUI.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/tables/PieceProxy.h"
#include "items/awards/AwardVO.h"
#include "items/bag/ItemConfProxy.h"
#include "ui/SourceConfig.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

constexpr float kFoldTime = 0.1f;
// In order of quality, starting from 1.
constexpr Color kQualityColors[] = {Color::FromBytes(152, 221, 255), Color::FromBytes(204, 255, 169),
                                    Color::FromBytes(218, 169, 255), Color::FromBytes(255, 179, 111)};

using view_parts::Part;

} // namespace

void AwardShowUI::Describe(Type<AwardShowUI>& type) {
    type.Field("itemShowTime", &AwardShowUI::itemShowTime).Field("iconShowTime", &AwardShowUI::iconShowTime);
}

void AwardShowUI::OnCreate() {
    nameLb = Part<Label>(GetNode(), "nameLb");
    icon = Part<Image>(GetNode(), "icon");
    desLb = Part<Label>(GetNode(), "desLb");
    quaLb = Part<Label>(GetNode(), "quaLb");
    bg = Part<Image>(GetNode(), "maskbg");
}

// Quality 2 reads entry 1, the green (204, 255, 169). Quality 5, the highest an AwardVO can have,
// lies past the four entries and gives white, as does anything below 1.
Color AwardShowUI::GetQuatilyColorByQua(int qua) {
    return qua >= 1 && qua <= std::ssize(kQualityColors) ? kQualityColors[qua - 1] : Color::White();
}

void AwardShowUI::AddAward(const Ptr<AwardVO>& item) {
    if (item) awardQueue.push_back(item);
}

void AwardShowUI::StartShow() {
    if (!GetNode()->ActiveSelf()) {
        GetNode()->SetActive(true);
        Anim(true);
    }
    // The earlier run has to end first. Otherwise two tasks would take rewards from the same
    // queue, and the older one would fold the panel on its own timer while the newer was still
    // showing.
    queCor.Stop();
    queCor = StartTask(ShowQueue());
}

Task AwardShowUI::ShowQueue() {
    while (!awardQueue.empty()) {
        const Ptr<AwardVO> award = awardQueue.front();
        awardQueue.pop_front();
        Show(award);
        co_await Wait::Seconds(itemShowTime);
    }
    co_await Wait::Seconds(iconShowTime);
    Anim(false);
    Log::Info("awardQueue.Count==>{}", awardQueue.size());
}

void AwardShowUI::Show(const Ptr<AwardVO>& award) {
    if (icon) icon->SetPicture(TResources::LoadSprite(award->Icon()));
    if (nameLb) nameLb->SetText(award->Text());
    if (desLb) desLb->SetText(award->Desc());
    const Ptr<AwardInfo>& info = award->AwardInfo;
    const std::string count = " x " + LM::GetFormat(info->param);
    switch (info->type) {
    case AwardType::AWARD_DEBRIS:
        // Pieces show their rarity in this label, where items and resources show their count.
        if (const Ptr<PieceVO> piece = PieceProxy::GetInstance()->FindDataVO(info->id); piece && quaLb) {
            quaLb->SetText(LM::GetText(fmt::format("com@buleprint_rare{}", piece->Rare)));
            quaLb->SetColor(SourceConfig::getRankColorByRank(piece->Rare));
        }
        break;
    case AwardType::AWARD_ITEM: {
        const Ptr<ItemVO> item = ItemConfProxy::GetInstance()->FindDataVO(info->id);
        const int quality = item ? item->Quality : 1;
        if (quaLb) {
            quaLb->SetText(count);
            quaLb->SetColor(SourceConfig::getRankColorByRank(quality));
        }
        if (bg) bg->SetColor(GetQuatilyColorByQua(quality));
        break;
    }
    case AwardType::AWARD_RES:
        if (quaLb) {
            quaLb->SetText(count);
            quaLb->SetColor(SourceConfig::getRankColorByRank(1));
        }
        if (bg) bg->SetColor(Color::White());
        break;
    default: break;
    }
}

void AwardShowUI::Anim(bool isShow) {
    // Ends a fold still in progress, so that two tweens do not drive the same scale.
    animTween.Kill();
    // The node stays active in both directions, since the folding has to be visible; it is hidden
    // only when the tween completes. The scale is set to its starting value first, 0 to open and 1
    // to fold.
    GetNode()->SetActive(true);
    const Ref<Node> node = GetNode();
    node->SetLocalScale({1, isShow ? 0.0f : 1.0f, 1});
    animTween = Tween::Scale(node, Vec3(1, isShow ? 1.0f : 0.0f, 1), kFoldTime).SetEase(Ease::Linear);
    animTween.OnComplete({this, [node, isShow] { node->SetActive(isShow); }});
}

} // namespace zen
