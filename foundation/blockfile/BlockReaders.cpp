// The rectangle readers. A rectangle is stored as left, right, top, bottom.
#include "foundation/blockfile/BlockReaders.h"

// The Toolbox rectangle has 32-bit sides here, so it is read from the same four i_32
// items that writeRect stores.
int BxFile_Handler::readRect(const char* name, Rect* rect)
{
    int32_t v[4];
    if (!readblockrequirematch(name, v, kBlock_i_32, 4)) return 0;
    rect->left = v[0];
    rect->right = v[1];
    rect->top = v[2];
    rect->bottom = v[3];
    return 1;
}

int BxFile_Handler::readlongRect(const char* name, longRect* rect)
{
    int32_t v[4];
    if (!readblockrequirematch(name, v, kBlock_i_32, 4)) return 0;
    rect->left = v[0];
    rect->right = v[1];
    rect->top = v[2];
    rect->bottom = v[3];
    return 1;
}

int BxFile_Handler::readDFPRect(const char* name, DFPRect* rect)
{
    double v[4];
    if (!readblockrequirematch(name, v, kBlock_f_64, 4)) return 0;
    rect->left = v[0];
    rect->right = v[1];
    rect->top = v[2];
    rect->bottom = v[3];
    return 1;
}
