#pragma once
// The properties of one time variable: the earliest, latest and mean time of day, the
// counts, the type name and the look pane. OK writes the look only.
#include "worksheet/dialogs/properties/DatedVariableSheet.h"

inline constexpr short kTimeVariablePropertyDialogID = 3105;

class TimeVariablePropertyDialog : public DatedVariableSheet {
public:
    TimeVariablePropertyDialog(BaseWindow* parent, char* name);
    ~TimeVariablePropertyDialog() override;

protected:
    std::string ValueText(double value) override;
};
