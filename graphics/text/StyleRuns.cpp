// Style runs and placed text.
#include "graphics/port/GraphicsPort.h"

void GraphicsPort::DrawCharStr(const char*) {}
void GraphicsPort::DrawCharStrAngle(const char*, double) {}
void GraphicsPort::DrawCharStr(const char*, int) {}
void GraphicsPort::DrawValue(double) {}
void GraphicsPort::DrawValue(double, int) {}
void GraphicsPort::DrawCharStrShiftHalfDown(const char*) {}
int GraphicsPort::DrawCharStrAngleCenterReturnSW(const char*, double, double) { return 0; }
int GraphicsPort::DrawCharStrAngleCenterEndAtPosReturnSW(const char*, double, double) { return 0; }
void GraphicsPort::DrawPotentiallyCRSeparatedStringsAt90DegreesAtPosition(double, double, const char*, int) {}
void GraphicsPort::DrawCharStrWithShadow(const char*, int, const RGBColor*, double) {}
void GraphicsPort::GetCoordinatesOfTextBoxAtCurrentTextLocation(long, long, TextBoxStructure*) {}
