#include "platform/controls/TextViewAccess.h"

#include "platform/controls/ControlRecord.h"

#include <algorithm>

using namespace controls_internal;

namespace {

size_t OffCharacterInside(const std::string& text, size_t at)
{
    at = std::min(at, text.size());
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

OpaqueControlRef* TextControl(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c && IsTextKind(c->kind) ? c : nullptr;
}

} // namespace

int PlatformGetControlText(ControlRef control, std::string* utf8)
{
    OpaqueControlRef* c = TextControl(control);
    if (!c || !utf8) return 0;
    GtkPullText(c);
    *utf8 = c->text;
    return 1;
}

int PlatformGetControlTextSelection(ControlRef control, size_t* start, size_t* end)
{
    OpaqueControlRef* c = TextControl(control);
    if (!c || !start || !end) return 0;
    GtkPullText(c);
    size_t a = OffCharacterInside(c->text, c->selStart), b = OffCharacterInside(c->text, c->selEnd);
    if (b < a) std::swap(a, b);
    *start = a;
    *end = b;
    return 1;
}

int PlatformSetControlTextSelection(ControlRef control, size_t start, size_t end)
{
    OpaqueControlRef* c = TextControl(control);
    if (!c) return 0;
    GtkPullText(c);
    size_t a = OffCharacterInside(c->text, start), b = OffCharacterInside(c->text, end);
    if (b < a) std::swap(a, b);
    c->selStart = a;
    c->selEnd = b;
    GtkSyncSelection(c);
    return 1;
}
