#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Button;
class Image;
class Label;
class Material;
class MailVO;
class Picture;
class Toggle;

/// A row of the mail list. It has a highlighted look for the mail that is open and a normal one, a star that saves
/// the mail, and a check box that selects it.
class MailRender : public ARender {
public:
    static void Describe(Type<MailRender>& type);

    void RefreshView() override;
    void OnSelect() override { setSelect(true); }
    void OnDisSelect() override { setSelect(false); }
    void OnToggleChanged(bool bIsOn);
    void OnSaveBtnClick();
    void setSelect(bool bIsSelected);

    /// The sender and the title of a battle report's row, from its place and its opponent.
    std::string fromNameForBattleReport(const List<std::string>& pParams) const;
    std::string TitleStrForBattleReport(const List<std::string>& pParams) const;

    void OnCreate() override;

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    struct Look {
        Ref<Node> root;
        Ref<Image> icon;
        Ref<Label> title;
        Ref<Label> from;
        Ref<Label> date;
        Ref<Label> text;
    };
    Look Find(std::string_view name) const;
    void ShowRead(bool bIsRead);
    void SetIcons(bool bIsRead);
    void ChooseLook();

    Ptr<Picture> CollectSprite;
    Ptr<Picture> UnCollectSprite;
    Ptr<Material> ReadMaterial;
    Ptr<Material> UnReadMaterial;
    Ref<Button> m_StarButton;
    Ref<Image> m_StarImage;
    Ref<Toggle> m_Toggle;
    Look m_Highlighted;
    Look m_Normal;
    Ptr<MailVO> m_pMailVO;
    bool m_bNotSendToggleEvent = false;
};

} // namespace zen
