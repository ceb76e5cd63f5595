/*
 * Ends a pending login that gets no outcome in time. The check method puts the component on a node
 * of its own, OnCreate subscribes to the outcomes and notes the start, and OnUpdate compares the
 * clock with it in each frame. An outcome destroys the node and with it the watch, so the action
 * runs only when none came first.
 */
#include "net/LoginTimeOut.h"

#include "base/Log.h"
#include "login/LoginService.h"
#include "net/SocketWrapper.h"
#include "platform/analytics/AnalyticsManager.h"

namespace zen {
namespace {

constexpr double kTimeOut = 10;

} // namespace

void LoginTimeOut::check(const Action& callBack) {
    Node::Create("LoginTimeOut")->AddComponent<LoginTimeOut>()->timeOutCallBack = callBack;
}

void LoginTimeOut::OnCreate() {
    const Ptr<LoginService> login = LoginService::GetInstance();
    login->Listen(LoginService::ON_GET_UNION_USER_SIMPLE_INFO, {this, &LoginTimeOut::End});
    login->Listen(LoginService::ON_LOGIN_FAIL, {this, &LoginTimeOut::End});
    login->Listen(LoginService::ON_MEET_NEW_VERSION, {this, &LoginTimeOut::End});
    SocketWrapper::GetInstance()->OnConnectFail.Add({this, &LoginTimeOut::End});
    SocketWrapper::GetInstance()->OnDisconnect.Add({this, &LoginTimeOut::End});
    _startTime = Time::Real();
}

void LoginTimeOut::OnUpdate() {
    // Exactly ten seconds is still in time.
    if (Time::Real() - _startTime <= kTimeOut) return;
    End();
    if (!timeOutCallBack) return;
    timeOutCallBack();
    Log::Warning("login time out !");
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("loginTimeOut");
}

void LoginTimeOut::OnDestroy() {
    timeOutCallBack = nullptr;
    // The socket wrapper can outlive this component, so it must not keep handlers that point to
    // it.
    if (SocketWrapper::HasInstance()) SocketWrapper::GetInstance()->RemoveListeners(this);
}

} // namespace zen
