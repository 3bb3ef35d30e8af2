#pragma once
// The user's full name as UTF-8 (exported PDF files name it as their author).
#include <cstddef>

// Fills buffer (1,024 bytes) with the name and its NUL: 1, or 0 when the system knows no
// name for the user ("userNameCF failed" is logged) or the name needs more than 1,023 bytes.
int GetUserName(char* buffer);
// The same for a given name (what GetUserName does with the system's answer).
int CopyUserNameIntoBuffer(const char* name, char* buffer);
