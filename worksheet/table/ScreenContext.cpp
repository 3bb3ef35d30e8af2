// The window's screen context: a Quartz context over the port's surface, flipped to the
// port's downward y, into which every cell text is drawn. The port's surface changes with
// the window's size, so the context is made again after every change of size.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"
#include "platform/windows/Windows.h"

// Drops the old context before making the new one and stores the result only at the end, so any
// failure leaves the member null, which the colour setter checks for.
void BXTableWindow::EnsureACleanCGContextForTableWindow()
{
    KillContentDrawingCGRefForTableWindow();
    if (!windowPort) return;
    CGContextRef context = nullptr;
    if (CreateCGContextForPort(windowPort, &context) != noErr || !context) return;
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    if (RgnHandle clip = NewRgn()) {
        GetPortClipRegion(windowPort, clip);
        ClipCGContextToRegion(context, &bounds, clip);
        DisposeRgn(clip);
    }
    SyncCGContextOriginWithPort(context, windowPort);
    // Moving by the height and then flipping turns y into height - y: in a port 400 high, y = 10
    // lands at 390. Swapping the two calls would push the drawing outside the port.
    CGContextTranslateCTM(context, 0, bounds.bottom - bounds.top);
    CGContextScaleCTM(context, 1, -1);
    if (CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB()) {
        CGContextSetFillColorSpace(context, space);
        CGContextSetStrokeColorSpace(context, space);
        // The context keeps its own reference to the colour space, so the local one is released.
        CGColorSpaceRelease(space);
    }
    // Setting a colour space resets the current colour, so black is set after it.
    CGContextSetRGBFillColor(context, 0, 0, 0, 1);
    CGContextSetRGBStrokeColor(context, 0, 0, 0, 1);
    contentDrawingContext = context;
}

// Returns 1 when the window is hidden or collapsed: the whole port is then marked for the next
// update and the caller can skip drawing. Without a window or port it returns 0 and marks nothing.
int BXTableWindow::LeaveTheDrawingForTheUpdateWhenOffScreen()
{
    if (!platformWindow || !windowPort) return 0;
    if (IsWindowVisible(platformWindow) && !IsWindowCollapsed(platformWindow)) return 0;
    Rect port;
    GetPortBounds(windowPort, &port);
    InvalWindowRect(platformWindow, &port);
    return 1;
}

// Nulling the member lets this be called again without a second release.
void BXTableWindow::KillContentDrawingCGRefForTableWindow()
{
    if (contentDrawingContext) CGContextRelease(contentDrawingContext);
    contentDrawingContext = nullptr;
}

void BXTableWindow::SetColorForTableWindCGRef(RGBColor* colour)
{
    if (!colour) return;
    // When the symbol glyph table exists, the colour is handed to the application's user data as
    // the next text colour and the context's fill stays as it was.
    if (TheGlobalApplicationClass && TheApplicationDrawingResources()->GetPointerToTheCFStringRefTableOfUnicodeGlyfsForSymbol()) {
        TheApplicationUserData()->SetExpectedNextTextColor(colour);
        return;
    }
    if (!contentDrawingContext) return;
    double red = 0, green = 0, blue = 0;
    GetRGBColorInNullToUnity(colour, &red, &green, &blue);
    CGContextSetRGBFillColor(contentDrawingContext, red, green, blue, 1);
}
