#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "engine/scene/Component.h"

namespace zen {

struct UserSimpleInfo;

/// Fetches the summaries of all members of the player's alliance behind a loading overlay, asking again every half
/// minute until they come, and then calls back. The login waits for it; joining runs it without a callback.
class GetUserSimpleInfoProcess : public Component {
public:
    static void Describe(Type<GetUserSimpleInfoProcess>& type);
    static constexpr float kRetryPeriod = 30;

    /// Starts the step over, also one that is running; every caller that waits is called back once when it ends, at
    /// once without an alliance.
    static void Run(const Action& hCallBack);
    static bool HasInstance() { return bool(g_pInstance); }
    static Ref<GetUserSimpleInfoProcess> GetInstance() { return g_pInstance; }

    bool autoRetry = true;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnInfoGot(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex);
    void OnInfoFail(int nResult, uint32_t uTransDex);
    void AskAgain();

    static inline Ref<GetUserSimpleInfoProcess> g_pInstance;
    /// Calls back everyone who waits, once.
    static void CallBack(List<Action> waiting);

    List<Action> m_hCallBacks;
    bool m_bInfoGot = false;
    uint32_t m_uTransIndex = 0;
};

/// Put on an alliance view: it closes the view once the player has left the alliance, or tried to.
class DestroyWhenLeaveUnion : public Component {
public:
    static void Describe(Type<DestroyWhenLeaveUnion>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLeave();
};

} // namespace zen
