#pragma once
// A text column handed to the clipboard's open session, made from the texts a copy or an
// outside text gives, so that both take the same steps and log the same failure.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "model/clipboard/InternalClipboard.h"

#include <cstdint>
#include <new>

// The count texts, textAt(i) the i-th (never null), become the column `name`: 1 when the
// clipboard took it; 0, the column freed, when a text could not be kept ("Bs 71l433m"
// logged) or the clipboard refused it.
template <class TextAt>
int AddTextColumnToTheClipboard(InternalClipboard* clipboard, const char* name, int32_t count, TextAt textAt)
{
    auto* texts = new (std::nothrow) SearchableBxNamedObjectList();
    if (!texts) return 0;
    for (int32_t i = 0; i < count; ++i) {
        int ok = 0;
        texts->Insert(textAt(i), &ok);
        if (!ok) {
            SendCharMessage("Bs 71l433m");
            delete texts;
            return 0;
        }
    }
    if (clipboard->AddTextColumn(name, texts)) return 1;
    delete texts;
    return 0;
}
