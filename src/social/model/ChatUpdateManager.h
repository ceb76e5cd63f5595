#pragma once

#include "core/TMonoInstance.h"

namespace zen {

class ChatVO;

/// Holds notices dated in the future and hands each to the chat service once its time has come, checking once a
/// second.
class ChatUpdateManager : public TMonoInstance<ChatUpdateManager> {
public:
    /// Holds what is not held yet.
    void AddChat(const Ptr<ChatVO>& line);
    void AddChat(const List<Ptr<ChatVO>>& lines);
    void Clear();
    const List<Ptr<ChatVO>>& Held() const { return m_ChatList; }

protected:
    void OnInitialize() override;

private:
    void Release();

    List<Ptr<ChatVO>> m_ChatList;
};

} // namespace zen
