#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

/// The story of a server's end: the player's station has been moved to another server. It can be closed only after
/// the first ten seconds, so that it is read.
class ServerBoomStoryView : public BaseCanvas {
public:
    static void Describe(Type<ServerBoomStoryView>& type);
    static Ref<ServerBoomStoryView> Create();

    static constexpr float kMinReadSeconds = 10;
    static constexpr float kTextDelay = 0.6f;

    /// Chooses the text for a server of that type (1 a normal one) and shows it a moment later.
    void initView(int type);
    void OnCloseView();
    const std::string& text() const { return txtstr; }

private:
    void OnCreate() override;
    void refreshView();

    int64_t awakeTime = 0;
    std::string txtstr;
};

} // namespace zen
