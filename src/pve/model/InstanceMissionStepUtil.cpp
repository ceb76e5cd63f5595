/*
 * Keeps one bit per passed step in the logged-in player's instance record and reports a newly set
 * bit to the server. HasStep and SetStep both go through HasData first, so a record and a byte
 * list exist before Steps() dereferences them.
 */
#include "pve/model/InstanceMissionStepUtil.h"

#include "login/LoginService.h"
#include "net/SocketWrapper.h"

namespace zen {
namespace {

constexpr int kInitialBytes = 8;

List<uint8_t> Zeros(int count) {
    List<uint8_t> bytes;
    for (int i = 0; i < count; ++i) bytes.Add(0);
    return bytes;
}

List<uint8_t>& Steps() { return LoginService::GetInstance()->Home()->db_pve_instance->ins_step_list; }

} // namespace

bool InstanceMissionStepUtil::HasData() {
    if (!LoginService::HasInstance() || !LoginService::GetInstance()->IsLogined()) return false;
    const Ptr<CUserData>& home = LoginService::GetInstance()->Home();
    if (!home) return false;
    if (!home->db_pve_instance) home->db_pve_instance = New<DBPveInstance>();
    if (home->db_pve_instance->ins_step_list.Empty()) home->db_pve_instance->ins_step_list = Zeros(kInitialBytes);
    return true;
}

bool InstanceMissionStepUtil::HasStep(int nStep) {
    if (nStep < 0 || !HasData()) return false;
    const List<uint8_t>& steps = Steps();
    // The lowest bit of a byte comes first, so step 70 is bit 6 of byte 8. A list of 8 bytes ends
    // at step 63, and later steps read as not passed.
    return nStep / 8 < steps.Count() && (steps[nStep / 8] >> (nStep % 8) & 1) != 0;
}

void InstanceMissionStepUtil::SetStep(int nStep) {
    if (nStep < 0 || !HasData() || HasStep(nStep)) return;
    List<uint8_t>& steps = Steps();
    if (nStep / 8 >= steps.Count()) {
        // Step 70 needs index 8, so 9 zeroed bytes are made and the old ones copied in, which
        // keeps the earlier steps.
        List<uint8_t> grown = Zeros(nStep / 8 + 1);
        for (int i = 0; i < steps.Count(); ++i) grown[i] = steps[i];
        steps = std::move(grown);
    }
    steps[nStep / 8] = uint8_t(steps[nStep / 8] | 1 << (nStep % 8));
    SocketWrapper::GetInstance()->SendData(MakeEnvelope(CmdReqUpdateInsStep{.ins_step = nStep}));
}

} // namespace zen
