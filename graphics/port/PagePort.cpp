/*
 * Keeps a page rectangle in printer pixels and derives the screen rectangle from it. Each change
 * to the printer rectangle or to either resolution ends in DeriveScreenRect, so the two rectangles
 * stay in step. The screen rectangle is never set from outside or converted back, so its rounding
 * can't creep into the printer values.
 */
#include "graphics/port/PagePort.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"

// The rectangle is stored as given: scale is only remembered here, whereas ChangePsetup multiplies
// the sides by it.
BxPagePort::BxPagePort(long left, long top, long right, long bottom, double printerRes, double screenRes, int pages1, int pages2,
                       double scale)
    : printerLeft((int32_t)left),
      printerTop((int32_t)top),
      printerRight((int32_t)right),
      printerBottom((int32_t)bottom),
      printerResolution(printerRes),
      screenResolution(screenRes),
      pageScale(scale),
      numPages1(pages1),
      numPages2(pages2) {
    DeriveScreenRect();
}

void BxPagePort::DeriveScreenRect() {
    // Without a printer resolution there is no mapping; the screen page is left empty.
    if (!(printerResolution > 0)) {
        screenLeft = screenTop = screenRight = screenBottom = 0;
        return;
    }
    double s = screenResolution / printerResolution;
    screenLeft = Integer(printerLeft * s);
    screenTop = Integer(printerTop * s);
    // The size is scaled apart from the position and added to the whole-number left. From 300 to
    // 72 per inch s is 0.24, so printer sides 100 and 2500 give 24 and 24 + 576 = 600.
    screenRight = Integer(screenLeft + ((double)printerRight - printerLeft) * s);
    screenBottom = Integer(screenTop + ((double)printerBottom - printerTop) * s);
}

void BxPagePort::TakePrinterRect(double left, double top, double right, double bottom, double resolution) {
    printerLeft = Integer(left);
    printerTop = Integer(top);
    printerRight = Integer(right);
    printerBottom = Integer(bottom);
    printerResolution = resolution;
    DeriveScreenRect();
}

void BxPagePort::ChangePsetup(long left, long top, long right, long bottom, double resolution, double scale) {
    pageScale = scale;
    // The scale applies to the sides passed in, not to the stored ones, so repeated calls don't
    // compound.
    TakePrinterRect(left * scale, top * scale, right * scale, bottom * scale, resolution);
}

int BxPagePort::ChangePsetup(double resolution) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(resolution > 0) || !(printerResolution > 0)) {
        SendCharMessage("Page resolution refused", (long)resolution);
        return 0;
    }
    // Going from 300 to 600 gives a factor of 2: a width of 2400 becomes 4800, still 8 inches.
    double f = resolution / printerResolution;
    TakePrinterRect(printerLeft * f, printerTop * f, printerRight * f, printerBottom * f, resolution);
    return 1;
}

void BxPagePort::ChangeSsetup(double resolution) {
    screenResolution = resolution;
    DeriveScreenRect();
}

double BxPagePort::GetPrinterOverScreenRatio() const { return screenResolution > 0 ? printerResolution / screenResolution : 1.0; }

void BxPagePort::ChangeNumPages(int a, int b) {
    numPages1 = a;
    numPages2 = b;
}

void BxPagePort::GetNumPages(int* a, int* b) const {
    *a = numPages1;
    *b = numPages2;
}

void BxPagePort::GetPsetup(long* left, long* top, long* right, long* bottom, double* resolution) const {
    *left = printerLeft;
    *top = printerTop;
    *right = printerRight;
    *bottom = printerBottom;
    *resolution = printerResolution;
}

void BxPagePort::GetSsetup(long* left, long* top, long* right, long* bottom, double* resolution) const {
    *left = screenLeft;
    *top = screenTop;
    *right = screenRight;
    *bottom = screenBottom;
    *resolution = screenResolution;
}

void BxPagePort::GetDimensionOfPageInInches(double* width, double* height) const {
    *width = ((double)printerRight - printerLeft) / printerResolution;
    *height = ((double)printerBottom - printerTop) / printerResolution;
}

void BxPagePort::GetScreenPort(double x, double y, double w, double h, long* left, long* top, long* right, long* bottom) const {
    // The printer resolution cancels out, leaving inches times screen resolution: at 72, x = 1 and
    // w = 2 give 72 and 216. A printer resolution of 0 gives an empty rectangle at 0. The page's
    // own left and top are not added.
    double r = printerResolution, s = r != 0 ? screenResolution / r : 0;
    *left = Integer(r * x * s);
    *top = Integer(y * r * s);
    *right = Integer(w * r * s + *left);
    *bottom = Integer(h * r * s + *top);
}

void BxPagePort::GetPrinterPort(double x, double y, double w, double h, long* left, long* top, long* right, long* bottom) const {
    double r = printerResolution;
    *left = Integer(r * x);
    *top = Integer(y * r);
    *right = Integer(w * r + *left);
    *bottom = Integer(h * r + *top);
}
