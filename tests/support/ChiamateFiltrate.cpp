#include "support/ChiamateFiltrate.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>

namespace corvana::test {

namespace {

// The low 32 bits of a call's first argument (a descriptor), as the filter
// reads them.
constexpr unsigned kPrimoArgomento = offsetof(struct seccomp_data, args[0])
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
                                     + 4
#endif
    ;

// `esito` for each of the calls `numeri` (on one of the descriptors `fd`,
// where any are given); every other call made. The filter reads no
// architecture: the calls a test makes are all of the process's own.
bool Filtra(const std::vector<long>& numeri, const std::vector<int>& fd, unsigned esito) {
    if (fd.size() > 250) return false;  // each descriptor's check jumps past the rest, 255 instructions at most
    std::vector<sock_filter> f;
    for (const long numero : numeri) {
        // the call's number; then, where descriptors are given, its first
        // argument among them; `esito` where both hold, the next call's
        // check otherwise
        const auto salto = [](std::size_t n) { return static_cast<unsigned char>(n); };
        f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)));
        f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(numero), 0, salto(fd.empty() ? 1 : fd.size() + 3)));
        if (!fd.empty()) {
            f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kPrimoArgomento));
            for (std::size_t i = 0; i < fd.size(); ++i)
                f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(fd[i]), salto(fd.size() - i), 0));
            f.push_back(BPF_STMT(BPF_JMP | BPF_JA | BPF_K, 1));
        }
        f.push_back(BPF_STMT(BPF_RET | BPF_K, esito));
    }
    f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog programma{static_cast<unsigned short>(f.size()), f.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programma) == 0;
}

}  // namespace

bool RifiutaGliAttributi() {
    return Filtra(
        {
            SYS_setxattr,
            SYS_lsetxattr,
            SYS_fsetxattr,
            SYS_getxattr,
            SYS_lgetxattr,
            SYS_fgetxattr,
            SYS_listxattr,
            SYS_llistxattr,
            SYS_flistxattr,
            SYS_removexattr,
            SYS_lremovexattr,
            SYS_fremovexattr,
#ifdef SYS_setxattrat
            SYS_setxattrat,
            SYS_getxattrat,
            SYS_listxattrat,
            SYS_removexattrat,
#endif
        },
        {}, SECCOMP_RET_ERRNO | EOPNOTSUPP);
}

bool UccisoAlSyncDi(const std::vector<int>& fd) {
    const rlimit senzaCore{0, 0};
    return !fd.empty() && ::setrlimit(RLIMIT_CORE, &senzaCore) == 0 && Filtra({SYS_fsync, SYS_fdatasync}, fd, SECCOMP_RET_KILL_PROCESS);
}

}  // namespace corvana::test
