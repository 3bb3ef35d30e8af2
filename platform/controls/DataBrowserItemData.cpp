// The item-data record the callbacks fill: each Set keeps its value and notes that it was
// given, each Get hands it back.
#include "platform/controls/DataBrowserModel.h"

#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"
#include "platform/drag/Drag.h"
#include "platform/events/KeyMap.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <unordered_set>

using namespace controls_internal;

namespace {

// --- Item data -------------------------------------------------------------------------------


using ItemData = OpaqueDataBrowserItemDataRef;

// A field of the item-data record set, with the flag that says the callback gave it.
template <typename Field, typename Value>
OSStatus PutItemData(DataBrowserItemDataRef itemData, Field ItemData::*field, Value value, bool ItemData::*given = nullptr)
{
    if (!itemData) return paramErr;
    if (given) itemData->*given = true;
    itemData->*field = value;
    return noErr;
}

template <typename Field, typename Value>
OSStatus TakeItemData(DataBrowserItemDataRef itemData, Field ItemData::*field, Value* value)
{
    if (!itemData || !value) return paramErr;
    *value = itemData->*field;
    return noErr;
}

}  // namespace

OSStatus SetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef text)
{
    if (!itemData) return paramErr;
    return PutItemData(itemData, &ItemData::text, PlatformCFStringUTF8(text), &ItemData::hasText);
}

OSStatus SetDataBrowserItemDataLongDateTime(DataBrowserItemDataRef itemData, int64_t secondsSince1904)
{
    if (!itemData) return paramErr;
    // The platform clock counts from 1970; every date of the 64-bit range is shown as it
    // is, never clamped to the 32-bit clock.
    // A date stored in a file can be any 64-bit count; one too early to be moved to the 1970
    // count is no date the calendar holds, shown blank as the calendar's other refusals are.
    const bool movable = secondsSince1904 >= std::numeric_limits<int64_t>::min() + kSecondsFrom1904To1970;
    GDateTime* utc = movable ? g_date_time_new_from_unix_utc(secondsSince1904 - kSecondsFrom1904To1970) : nullptr;
    GDateTime* local = utc ? g_date_time_to_local(utc) : nullptr;
    gchar* text = local ? g_date_time_format(local, "%Y-%m-%d %H:%M:%S") : nullptr;
    itemData->hasText = true;
    itemData->text = text ? text : "";
    g_free(text);
    if (local) g_date_time_unref(local);
    if (utc) g_date_time_unref(utc);
    return noErr;
}

OSStatus GetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef* text)
{
    if (!itemData || !text) return paramErr;
    *text = PlatformCFStringCreateWithUTF8(itemData->text);  // the caller releases it
    return *text ? noErr : memFullErr;
}

OSStatus SetDataBrowserItemDataButtonValue(DataBrowserItemDataRef itemData, ThemeButtonValue value)
{
    return PutItemData(itemData, &ItemData::button, value, &ItemData::hasButton);
}

OSStatus GetDataBrowserItemDataButtonValue(DataBrowserItemDataRef itemData, ThemeButtonValue* value)
{
    return TakeItemData(itemData, &ItemData::button, value);
}

OSStatus SetDataBrowserItemDataIcon(DataBrowserItemDataRef itemData, IconRef icon)
{
    return PutItemData(itemData, &ItemData::icon, icon);
}

OSStatus SetDataBrowserItemDataValue(DataBrowserItemDataRef itemData, SInt32 value)
{
    return PutItemData(itemData, &ItemData::value, value, &ItemData::hasValue);
}

OSStatus GetDataBrowserItemDataValue(DataBrowserItemDataRef itemData, SInt32* value)
{
    return TakeItemData(itemData, &ItemData::value, value);
}

OSStatus SetDataBrowserItemDataMenuRef(DataBrowserItemDataRef itemData, MenuRef menu)
{
    return PutItemData(itemData, &ItemData::menu, menu);
}

OSStatus SetDataBrowserItemDataBooleanValue(DataBrowserItemDataRef itemData, Boolean value)
{
    return PutItemData(itemData, &ItemData::boolean, value, &ItemData::hasBoolean);
}

OSStatus GetDataBrowserItemDataBooleanValue(DataBrowserItemDataRef itemData, Boolean* value)
{
    return TakeItemData(itemData, &ItemData::boolean, value);
}

OSStatus GetDataBrowserItemDataProperty(DataBrowserItemDataRef itemData, DataBrowserPropertyID* property)
{
    return TakeItemData(itemData, &ItemData::property, property);
}

OSStatus GetDataBrowserItemDataItemID(DataBrowserItemDataRef itemData, DataBrowserItemID* item)
{
    return TakeItemData(itemData, &ItemData::item, item);
}
