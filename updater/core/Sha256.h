#pragma once
// SHA-256 of the updater's payload and of the files it stages, as 64 lowercase hexadecimal
// digits. An installed program is some hundreds of megabytes and every update checksums it
// three times (the payload's image, the staged file read back, and the payload maker's
// manifest), so on processors with the SHA extensions the blocks go through them, at several
// times GLib's speed; elsewhere GLib's GChecksum computes the same digest.
//
// Sha256Stream takes the bytes in pieces of any size; Finish answers the digest of all of
// them and leaves the stream spent (a further Update or Finish is a fault of the caller).
#include <cstddef>
#include <cstdint>
#include <string>

namespace updater {

class Sha256Stream {
public:
    Sha256Stream();
    ~Sha256Stream();
    Sha256Stream(const Sha256Stream&) = delete;
    Sha256Stream& operator=(const Sha256Stream&) = delete;

    void Update(const void* bytes, size_t length);
    std::string Finish();

    // Whether this processor's SHA extensions compute the blocks (else GChecksum does).
    static bool UsesProcessorExtensions();

private:
    struct GLibSum;
    GLibSum* glib_ = nullptr;       // the fallback's GChecksum, when no extensions
    uint32_t state_[8];
    unsigned char pending_[64];     // a block begun and not yet whole
    size_t pendingLength_ = 0;
    uint64_t length_ = 0;           // bytes taken in all
};

// The whole buffer's digest.
std::string Sha256OfBytes(const void* bytes, size_t length);

// The digest GLib's GChecksum computes, whatever the processor: the reference the fast path
// is tested against.
std::string Sha256OfBytesByGLib(const void* bytes, size_t length);

} // namespace updater
