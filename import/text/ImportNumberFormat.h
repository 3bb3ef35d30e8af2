#pragma once
// The decimal and thousands characters of an import dialog, in force in the application's
// number format while one read runs and put back when it ends, whatever its outcome.
#include "foundation/globals/GlobalFlags.h"

class ImportNumberFormatScope {
public:
    // decimal: 1 point, 2 comma; thousands: 1 comma, 2 point, 3 none.
    ImportNumberFormatScope(int decimal, int thousands)
    {
        if (!TheGlobalApplicationFlags) return;
        savedDecimal_ = TheGlobalApplicationFlags->decimalSeparator;
        savedGrouping_ = TheGlobalApplicationFlags->groupingCharacter;
        TheGlobalApplicationFlags->decimalSeparator = decimal == 1 ? '.' : ',';
        TheGlobalApplicationFlags->groupingCharacter = thousands == 1 ? ',' : thousands == 2 ? '.' : 0;
        active_ = true;
    }
    ~ImportNumberFormatScope()
    {
        if (!active_ || !TheGlobalApplicationFlags) return;
        TheGlobalApplicationFlags->decimalSeparator = savedDecimal_;
        TheGlobalApplicationFlags->groupingCharacter = savedGrouping_;
    }
    ImportNumberFormatScope(const ImportNumberFormatScope&) = delete;
    ImportNumberFormatScope& operator=(const ImportNumberFormatScope&) = delete;

private:
    bool active_ = false;
    char savedDecimal_ = '.';
    char savedGrouping_ = ',';
};
