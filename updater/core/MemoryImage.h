#pragma once
// Whole files in memory, and the one-byte rotation between an executable and the form the
// updater stores it in (its first byte moved to its end, every other byte in order).
//
// An image is a new[] block of the file's length plus 4 spare bytes, which the caller frees
// with delete[]. Files are open descriptors; nothing here opens or names a file.
#include <cstddef>

namespace updater {

// Reads the whole open file (from its start) into a new image and sets *length. A failed
// length query alerts "A Read Error Occurred (1)", a failed or short read (or no memory)
// "A Read Error Occurred (2)", each with "The Installer is corrupted"; both answer null.
char* CreateMemoryImage(int fileDescriptor, long* length);

// Moves the last byte to the front, every other byte one place towards the end: the
// stored executable back into the executable. An image of 0 or 1 bytes stays as it is.
void SetLittleEndianForSigned64BitBlock(char* buffer, long length);
// The inverse: the first byte to the end, which makes an executable's stored form.
void SetCorrectEndianForSigned64BitBlock(char* buffer, long length);

// Copies the whole content of one open file over another (from its start, cut to the
// image's length) through an image. 1, or 0 after the read alerts above or "A Write Error
// Occurred (3)" with "The Installer is corrupted".
int MoveTheFile(int sourceDescriptor, int destinationDescriptor);

// Writes all the bytes at the descriptor's position, going on after interruptions and
// short writes; 1, or 0 with errno set.
int WriteWholeBuffer(int fileDescriptor, const char* bytes, size_t length);

} // namespace updater
