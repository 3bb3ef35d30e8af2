#include "platform/icons/Icons.h"

OSErr RegisterIconRefFromIconFile(OSType, OSType, const FSSpec*, IconRef* theIconRef) {
    if (theIconRef) *theIconRef = nullptr;
    return noSuchIconErr;
}
OSErr RegisterIconRefFromFSRef(OSType, OSType, const FSRef*, IconRef* theIconRef) {
    if (theIconRef) *theIconRef = nullptr;
    return noSuchIconErr;
}
OSErr RegisterIconRefFromIconFamily(OSType, OSType, IconFamilyHandle, IconRef* theIconRef) {
    if (theIconRef) *theIconRef = nullptr;
    return noSuchIconErr;
}
OSErr UnregisterIconRef(OSType, OSType) { return noSuchIconErr; }
OSErr GetIconRef(int16_t, OSType, OSType, IconRef* theIconRef) {
    if (theIconRef) *theIconRef = nullptr;
    return noSuchIconErr;
}
OSErr AcquireIconRef(IconRef) { return invalidIconRefErr; }
OSErr ReleaseIconRef(IconRef) { return invalidIconRefErr; }
Boolean IsValidIconRef(IconRef) { return 0; }
int32_t GetIconRefReferenceCount(IconRef) { return 0; }
OSErr PlotIconRef(const Rect*, IconAlignmentType, IconTransformType, IconServicesUsageFlags, IconRef) {
    return invalidIconRefErr;
}
OSStatus PlotIconRefInContext(CGContextRef, const CGRect*, IconAlignmentType, IconTransformType, const RGBColor*,
                              PlotIconRefFlags, IconRef) {
    return invalidIconRefErr;
}
CIconHandle GetCIcon(int16_t) { return nullptr; }
void PlotCIcon(const Rect*, CIconHandle) {}
void DisposeCIcon(CIconHandle) {}
GdkPixbuf* CopyIconRefPixbuf(IconRef, int) { return nullptr; }
GdkPixbuf* CopyCIconPixbuf(CIconHandle) { return nullptr; }
int DrawIconRefInCairo(cairo_t*, double, double, double, double, IconAlignmentType, IconTransformType, IconRef) {
    return 0;
}
int DrawCIconInCairo(cairo_t*, double, double, double, double, CIconHandle) { return 0; }
