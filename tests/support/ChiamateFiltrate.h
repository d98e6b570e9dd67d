#pragma once
// Calls to the system that the kernel refuses this process, or ends it at,
// from the moment a test asks (a seccomp filter): what a writer's own seam
// cannot show, that the code made a call itself and on what, and a disk's
// refusal that no disk at hand makes. A filter lasts as long as the process
// and goes to the children it starts after, so a test sets it in a child
// process of its own (Processi.h). Each returns false where the system lets
// no filter be set.
#include <vector>

namespace corvana::test {

// Every call on extended attributes refused (EOPNOTSUPP), as a disk that
// keeps none refuses them: on the test's own disk, such a disk as ext4
// mounted nouser_xattr was, which kept unnamed files and birth times but no
// user extended attributes (today's kernels take that option no more, and
// ramfs, which keeps no extended attributes, keeps no birth times either).
bool RifiutaGliAttributi();

// The process killed (SIGSYS, leaving no core) as it syncs (fsync,
// fdatasync) any of the descriptors `fd`.
bool UccisoAlSyncDi(const std::vector<int>& fd);

}  // namespace corvana::test
