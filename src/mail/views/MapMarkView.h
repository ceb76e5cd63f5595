#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class FadeGroup;
class Label;
class MapMarkVO;
class SimpleVList;
class TEvent;

/// The list of the player's bookmarks. In browse mode each can be deleted, renamed or travelled to; in a pick mode
/// the player chooses one for the chat, the mail being written, or the legion.
class MapMarkView : public BaseCanvas {
public:
    static void Describe(Type<MapMarkView>& type);
    static constexpr char kTemplate[] = "ui/mapmark/MapMarkView";

    enum ShareTo { Browse = 0, Chat = 1, Mail = 2, Legion = 3 };

    static Ref<MapMarkView> create();
    Ref<MapMarkView> initView(int nShareTo, const Vec3& viewpos);
    int shareTo() const { return m_ShareTo; }
    /// "com@FavoritesLimit" with the count and the capacity.
    static std::string CountText();

    void OnCreate() override;
    void OnStart() override;

private:
    void Refresh();
    void OnDeleted();

    int m_ShareTo = Browse;
    Vec3 m_ViewPos;
    Ref<Label> m_CountText;
    Ref<SimpleVList> m_List;
    Ref<FadeGroup> m_Panel;
};

/// A bookmark of the list, with its buttons for the list's mode; in a pick mode a tap anywhere picks it.
class MapMarkRender : public ARender {
public:
    static void Describe(Type<MapMarkRender>& type);

    const Ptr<MapMarkVO>& mmvo() const { return m_mmvo; }

    void OnDeleteBtnClick();
    void OnRenameBtnClick();
    void OnGoToBtnClick();
    void OnChooseBtnClick();

    void RefreshView() override;
    void OnCreate() override;

protected:
    void OnClickRender(const Vec3& position) override;

private:
    int Mode() const;
    void Record(int nButton) const;
    void OnDeleted(int nID);
    void OnChanged(const Ptr<BookmarkInfo>& info);
    void CloseList();

    Ptr<MapMarkVO> m_mmvo;
    Ref<Label> m_Text;
    List<Ref<Button>> m_Buttons;
};

} // namespace zen
