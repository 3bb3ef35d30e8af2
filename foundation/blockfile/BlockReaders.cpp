// The rectangle readers. A rectangle is stored as left, right, top, bottom.
#include "foundation/blockfile/BlockReaders.h"

namespace {

// The four sides in their stored order from one leaf of four items of that kind. With
// nowhere to put them the leaf is still read past, and the answer is 0.
template <typename Side, typename Rectangle>
int ReadStoredSides(BxFile_Handler* file, const char* name, BlockType kind, Rectangle* rect)
{
    Side v[4];
    if (!file->readblockrequirematch(name, v, kind, 4) || !rect) return 0;
    rect->left = v[0];
    rect->right = v[1];
    rect->top = v[2];
    rect->bottom = v[3];
    return 1;
}

} // namespace

// The Toolbox rectangle has 32-bit sides here, so it is read from the same four i_32
// items that writeRect stores.
int BxFile_Handler::readRect(const char* name, Rect* rect)
{
    return ReadStoredSides<int32_t>(this, name, kBlock_i_32, rect);
}

int BxFile_Handler::readlongRect(const char* name, longRect* rect)
{
    return ReadStoredSides<int32_t>(this, name, kBlock_i_32, rect);
}

int BxFile_Handler::readDFPRect(const char* name, DFPRect* rect)
{
    return ReadStoredSides<double>(this, name, kBlock_f_64, rect);
}
