#include "tutorial/scripts/AccountTuto.h"

#include "core/Cookie.h"
#include "login/LoginService.h"
#include "tutorial/scripts/TutoSteps.h"

namespace zen {
namespace {

using namespace TutoSteps;

constexpr Vec3 kMenuButtonOffset{0, -42.5f, 0};
constexpr Vec3 kRegisterOffset{-120, -30, 0};

/// Both objects are shown; the panel decides which of the account window's pages is up.
Ref<Node> FoundOnPanel(std::string_view target, std::string_view panel) {
    return Found(panel) ? Found(target) : Ref<Node>();
}

} // namespace

void Tuto25::Describe(Type<Tuto25>& type) { type.Handler("closeThisTuto", &Tuto25::closeThisTuto); }

bool Tuto25::IsAccountSecured() {
    const Ptr<UserData> account = Cookie::GetData<UserData>(Cookie::USER_DATA);
    if (!account) return false;
    if (account->LoginType != static_cast<int>(LoginTypeEnum::NORMAL)) return true;
    return Cookie::HasPassword() && !account->Mail.empty();
}

void Tuto25::onStatusChange() {
    // The reply that secures the account also meets the goal, and the goal's end stops the lesson before its finish
    // test could see the account: a lesson under way ends on the account first.
    if (canStart() && IsAccountSecured()) return onTutoFinish();
    ATuto::onStatusChange();
}

void Tuto25::checkTutoFinish() {
    if (isAleadyFinished() || isBoundMissionCollected() || IsAccountSecured()) onTutoFinish();
}

void Tuto25::checkStepStart() {
    if (checkStep4() || checkStep3() || checkStep2() || checkStep1()) return;
    SetcurrentStep(0);
}

bool Tuto25::checkStep4() {
    const Ref<Node> button = FoundOnPanel(step4Path, step4PathObj);
    if (!button) return false;
    SetcurrentStep(4);
    highLightObj(button);
    return true;
}

bool Tuto25::checkStep3() {
    const Ref<Node> button = FoundOnPanel(step3Path, step3PathObj);
    if (!button) return false;
    SetcurrentStep(3);
    highLightObj(button, kRegisterOffset);
    return true;
}

bool Tuto25::checkStep2() { return PointStep(2, Found(step2Path)); }

bool Tuto25::checkStep1() { return PointStep(1, Found(step1Path), kMenuButtonOffset); }

} // namespace zen
