#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Image;
class Label;
class Picture;

/// A row of the lists in a mail: a resource amount (a list of two numbers, the resource's number from 1 and the
/// amount), an award, one of the player's heroes after a battle, or the ships lost of one design.
class MailResourceRender : public ARender {
public:
    static void Describe(Type<MailResourceRender>& type);

    /// The data of a resource row.
    static Value ResourcePair(int nResource, int nAmount) { return Share(List<int>{nResource, nAmount}); }

    void RefreshView() override;

protected:
    void OnClickRender(const Vec3& position) override;

private:
    void ShowResource(int nResource, int nAmount);
    void ShowAward(const Ptr<AwardInfo>& pAwardInfo);
    void ShowHero(const HeroResult& pHeroResult);
    void ShowLostShips(const DesArmyResult& pResult);
    void ShowPlain(const std::string& strIcon, const std::string& strName, int64_t nAmount);

    Ref<Image> m_IconImage;
    Ref<Image> m_RankImage;
    Ref<Image> m_ThirdImage;
    Ref<Label> m_NameText;
    Ref<Label> m_NumText;
    List<Ptr<Picture>> rankSpriteList;
    Ref<Node> m_CaptureMask;
    Ref<Node> m_ExpText;
    Ref<Node> m_CapturedText;
};

} // namespace zen
