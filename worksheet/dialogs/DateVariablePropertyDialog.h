#pragma once
// The properties of one date variable: the earliest, latest and mean date, the counts, the
// representation of its dates (extended date and time with a format number and custom
// text, or Mac OS date in one of three forms) and the look pane. A change of
// representation converts the three values at once and the whole column on OK, at most
// once, from the representation found when filling to the one shown.
//
// A sheet of the worksheet window titled "Properties for Variable: " and the name; OK
// writes the description (and converts the column) before the hit goes on. On a view of
// more than one worksheet the view converts no column, so the representation stays as it is.
#include "worksheet/dialogs/properties/DatedVariableSheet.h"

inline constexpr short kDateVariablePropertyDialogID = 3106;

class DateVariablePropertyDialog : public DatedVariableSheet {
public:
    DateVariablePropertyDialog(BaseWindow* parent, char* name);
    ~DateVariablePropertyDialog() override;

    void CopyResultsIntoTheVariableDescription() override;
    void HandleItemHit(short item) override;
    void Activate(EventRecord& event) override;

    // 1 extended, 2 Mac OS: as item 15 shows and as found when filling.
    int GetShownRepresentation();
    int GetFoundRepresentation() const { return foundRepresentation; }

protected:
    void FillTheFormat() override;
    void TakeTheValuesOverEveryRow() override;
    std::string ValueText(double value) override;

private:
    void EnableTheFormatGroups();
    int foundRepresentation = 1;
    bool valuesExtended = true;
};
