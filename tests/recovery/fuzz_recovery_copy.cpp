// Feeds arbitrary bytes to the recovery copy reader, as a copy left on the
// disk by an ended program may hold anything. A copy it accepts writes back
// to bytes that read again as the same copy.
#include "recovery_copy.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<mapsmith::RecoveryCopy> read = mapsmith::recoveryCopyFromBytes(bytes);
    if (!read)
        return 0;
    const QByteArray written = mapsmith::recoveryCopyToBytes(*read);
    const std::optional<mapsmith::RecoveryCopy> again = mapsmith::recoveryCopyFromBytes(written);
    if (!again || *again != *read || mapsmith::recoveryCopyToBytes(*again) != written)
        std::abort();
    return 0;
}
