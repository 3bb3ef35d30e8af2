#pragma once
// Shared by the tests that read what was logged: the error log file's whole text (empty when
// there is no file).
#include "foundation/log/ErrorLog.h"

#include <fstream>
#include <sstream>
#include <string>

inline std::string ErrorLogText()
{
    std::ifstream in(GetErrorLogFilePath());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
