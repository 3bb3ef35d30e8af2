// The port's text state, measuring and drawing of one string.
#include "graphics/port/GraphicsPort.h"
#include "graphics/text/FontDescription.h"

void GraphicsPort::SetFont(short) {}
void GraphicsPort::SetFont(const char*) {}
void GraphicsPort::SetFont(BxFontDescription*) {}
void GraphicsPort::SetFontStyle(BXFontStyle s) { fontStyle = s; }
void GraphicsPort::SetTextSize(int p) { textSize = p; }
void GraphicsPort::SetTextSizeUnscaled(int p) { textSize = p; }
int GraphicsPort::SetTextSizeToSubscriptSize() { return textSize; }
int GraphicsPort::SetTextSizeToSuperscriptSize() { return textSize; }
void GraphicsPort::RGBTextColor(const RGBColor* c) { if (c) textColour.colour = *c; }
void GraphicsPort::RGBTextColor(RGBColMod* c) { if (c) textColour.colour = c->colour; }
void GraphicsPort::SetTextRotationAngle(double d) { textRotationAngle = d; }
void GraphicsPort::SetPortATSUMode(short m) { atsuiTextMode = m; }
short GraphicsPort::GetPortATSUMode() { return atsuiTextMode; }
void GraphicsPort::SystemTextSetup() {}
void GraphicsPort::ApplicationTextSetup() {}
int GraphicsPort::GetStringWidth(const char*) { return 0; }
int GraphicsPort::GetStringHeight(const char*) { return 0; }
int GraphicsPort::GetStringAscent(const char*) { return 0; }
int GraphicsPort::GetStringDescent(const char*) { return 0; }
int GraphicsPort::GetStringWidthAndHeight(const char*, Rect*) { return 0; }
int GraphicsPort::GetStringWidthAndHeight(const char*, Rect*, unsigned long) { return 0; }
int GraphicsPort::GetStringWidth2(const char*) { return 0; }
int GraphicsPort::GetValueStringWidth(double) { return 0; }
void GraphicsPort::DrawCharStrOutPut(const char*) {}
void GraphicsPort::DrawCharStrSymbol(const char*, unsigned long) {}
int GraphicsPort::CreateGWorldsForText(const char*, OpaqueGrafPtr**, OpaqueGrafPtr**, long, long, longRect*, long*, long*, int) { return 0; }
void GraphicsPort::GetSizeOfRectAndStringOrigo(long, long, long*, long*, longRect*) {}
