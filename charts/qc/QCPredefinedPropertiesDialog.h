#pragma once
// The predefined mean, standard deviation and control limits of one kind of control chart:
// a movable-modal dialog over the viewer (dialog 5510). Items: 1 OK (default), 2 Cancel,
// 4 mean, 5 standard deviation, 9 UCL, 10 LCL. Every hit goes to the viewer, which reads
// the values on OK and closes the dialog on OK and Cancel.
#include "app/window/BaseDialog.h"

#include <string>

inline constexpr short kQCPredefinedPropertiesDialogID = 5510;

// The four fields' texts read and checked as OK takes them: each pair given whole or left
// empty, a standard deviation above 0, a UCL above the LCL, every non-empty text a number.
// Answers an empty text when they may be stored (values in out, undefined where empty),
// else the message that names the field.
std::string CheckTheQualityControlFields(const char* const texts[4], double out[4]);

class QCPredefinedPropertiesDialog : public BaseDialog {
public:
    QCPredefinedPropertiesDialog(BaseWindow* parent, char* title);
    QCPredefinedPropertiesDialog(BaseWindow* parent, const char* title);
    ~QCPredefinedPropertiesDialog() override;
    virtual void ProvideValues(double mean, double deviation, double upper, double lower, double e, double f);
    // The four fields read back (undefined where empty or not a number), each pair whole or
    // undefined; the last two pointers are not written.
    virtual void GetValues(double* mean, double* deviation, double* upper, double* lower, double* e, double* f);
    // OK's check of the fields: true when they may be stored; otherwise an alert names the
    // field and false.
    bool TheFieldsMayBeStored();

    void HandleClick(EventRecord& event) override;
    void HandleItemHit(short item) override;

private:
    void Build(const char* title);
    void ReadTheTexts(std::string texts[4]);
    double values[6] = {};
};
