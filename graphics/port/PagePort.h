#pragma once
// BxPagePort: the page geometry of one window: the printable page rectangle in printer
// pixels, the printer and screen resolutions that map it onto the screen (the screen
// rectangle is always derived from the printer one), and whether the window draws for the
// printer (0) or the screen (1).
#include <cstdint>

typedef int PrinterScreenClipboardState;

class BxPagePort {
public:
    BxPagePort(long left, long top, long right, long bottom, double printerResolution, double screenResolution, int pages1, int pages2,
               double pageScale);
    ~BxPagePort() = default;

    PrinterScreenClipboardState GetPagePortState() const { return state; }
    void SetPagePortState(PrinterScreenClipboardState s) { state = s; }
    // The page-setup result: the rectangle is scaled by the page scale.
    void ChangePsetup(long left, long top, long right, long bottom, double resolution, double scale);
    // A new printer resolution keeping the page's size in inches; 0 (nothing changed) for a
    // resolution of 0 or less, or while the stored one is 0 or less.
    int ChangePsetup(double resolution);
    void ChangeSsetup(double resolution);
    double GetPrinterResolution() const { return printerResolution; }
    double GetScreenResolution() const { return screenResolution; }
    // Printer resolution over screen resolution (1 when the screen resolution is not positive).
    double GetPrinterOverScreenRatio() const;
    void ChangeNumPages(int a, int b);
    void GetNumPages(int* a, int* b) const;
    void GetPsetup(long* left, long* top, long* right, long* bottom, double* resolution) const;
    void GetSsetup(long* left, long* top, long* right, long* bottom, double* resolution) const;
    void GetDimensionOfPageInInches(double* width, double* height) const;
    // A rectangle in inches (left, top, width, height) to screen or printer pixels.
    void GetScreenPort(double x, double y, double w, double h, long* left, long* top, long* right, long* bottom) const;
    void GetPrinterPort(double x, double y, double w, double h, long* left, long* top, long* right, long* bottom) const;

private:
    void DeriveScreenRect();
    // The printer rectangle and resolution taken (each side to a whole number), the screen
    // rectangle derived from them.
    void TakePrinterRect(double left, double top, double right, double bottom, double resolution);

    int32_t printerLeft, printerTop, printerRight, printerBottom;
    int32_t screenLeft = 0, screenTop = 0, screenRight = 0, screenBottom = 0;
    double printerResolution;
    double screenResolution;
    double pageScale;
    int32_t numPages1, numPages2;
    PrinterScreenClipboardState state = 1;
};
