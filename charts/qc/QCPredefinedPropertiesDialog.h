#pragma once
// The predefined mean, standard deviation and control limits of one kind of control chart.
#include "dialogs/StubbedDialog.h"

class QCPredefinedPropertiesDialog : public StubbedDialog {
public:
    QCPredefinedPropertiesDialog(BaseWindow* parent, char* title);
    ~QCPredefinedPropertiesDialog() override;
    virtual void ProvideValues(double mean, double deviation, double lower, double upper, double e, double f);
    // The four predefined values (undefined where a field is empty) into the first four.
    virtual void GetValues(double* mean, double* deviation, double* lower, double* upper, double* e, double* f);
};
