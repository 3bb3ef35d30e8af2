#pragma once
// The checks of the bytes the updater writes and of the copy it writes into, each on bytes
// in memory (they read outside files: an installed copy, a payload that may be damaged).
//
// - SHA-256 as 64 lowercase hexadecimal digits (Sha256.h).
// - The ELF header of an x86-64 Linux program: the magic "\x7f" "ELF", class 2 (64-bit),
//   data 1 (little-endian), header version 1, and the machine 62 (x86-64) in the 16-bit
//   field at offset 18; a whole 64-byte header must be there. A program to be written must
//   also have the type 2 (executable) or 3 (shared object: position-independent programs)
//   in the 16-bit field at offset 16.
// - The version file of an installed copy: a key file whose group [Quorel] has the key
//   Identifier=quorel. Files above kLargestVersionFile are not version files.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace updater {

inline constexpr size_t kElfHeaderSize = 64;
inline constexpr uint16_t kElfMachineX8664 = 62;
inline constexpr size_t kLargestVersionFile = 64 * 1024;

std::string Sha256Hex(const void* bytes, size_t length);
// The checksum of a whole open file read from its start, and its length; 1, or 0 with errno
// set when reading fails.
int Sha256OfOpenFile(int fileDescriptor, std::string* hex, off_t* length);

enum ElfProgramCheck : int {
    kElfAnyType = 0,        // an installed executable: its machine tells the copy's kind
    kElfProgramType = 1,    // a program to write: also an executable or a shared object
};
// 1 when the bytes begin with an ELF 64-bit little-endian x86-64 header, else 0.
int IsElfX8664(const unsigned char* bytes, size_t length, ElfProgramCheck check);

// Checks a stored executable read into an image (of length + 4 bytes): turns it back into
// the executable in place, then answers 1 when its SHA-256 is the expected one and it is an
// ELF x86-64 program, kUpdatePayloadDamaged for another checksum and
// kUpdatePayloadNotAProgram for another kind of file.
int CheckStoredExecutable(char* image, long length, const std::string& expectedSha256);

// 1 when the bytes are the version file of an installed copy of this application.
int VersionFileNamesQuorel(const char* bytes, size_t length);

} // namespace updater
