#include "tests/common/SyscallFilter.h"

#include <cstddef>
#include <cstdint>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <vector>

namespace {

using Program = std::vector<sock_filter>;

sock_filter Load(std::size_t offset) {
    return BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<__u32>(offset));
}

// Jumps over the rest of this call's block (`rest` instructions) unless the word equals `value`.
sock_filter UnlessEqual(std::uint32_t value, unsigned char rest) {
    return BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, rest);
}

// One block per call: the call number, then both halves of the pointer argument where one is
// given (little-endian: the low word first), then the error.
void AddBlock(Program& program, const FailingCall& call) {
    const bool matchesPath = call.pathArgument >= 0;
    program.push_back(Load(offsetof(seccomp_data, nr)));
    program.push_back(UnlessEqual(static_cast<std::uint32_t>(call.number), matchesPath ? 5 : 1));
    if (matchesPath) {
        const auto pointer = reinterpret_cast<std::uintptr_t>(call.path);
        const std::size_t argument = offsetof(seccomp_data, args) + 8 * call.pathArgument;
        program.push_back(Load(argument));
        program.push_back(UnlessEqual(static_cast<std::uint32_t>(pointer), 3));
        program.push_back(Load(argument + 4));
        program.push_back(UnlessEqual(static_cast<std::uint32_t>(pointer >> 32), 1));
    }
    program.push_back(
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (call.error & SECCOMP_RET_DATA)));
}

} // namespace

bool FailCalls(std::initializer_list<FailingCall> calls) {
    Program program;
    for (const FailingCall& call : calls)
        AddBlock(program, call);
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}
