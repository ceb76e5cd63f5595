#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Label;

/// A place attached to a received mail; a tap takes the map there and closes the mail window.
class MailPositionRender : public ARender {
public:
    static void Describe(Type<MailPositionRender>& type);
    void RefreshView() override;

protected:
    void OnClickRender(const Vec3& position) override;

private:
    Ref<Label> m_NameText;
};

/// A place attached to the mail being written. Its delete button takes the place off the mail.
class SendMailPositionRender : public ARender {
public:
    static void Describe(Type<SendMailPositionRender>& type);
    void RefreshView() override;
    void delBtn();

private:
    Ref<Label> m_NameText;
};

} // namespace zen
