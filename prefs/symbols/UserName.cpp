// The user's full name.
#include "prefs/symbols/UserName.h"

#include "foundation/log/ErrorLog.h"
#include "platform/core/System.h"

#include <cstring>
#include <vector>

int CopyUserNameIntoBuffer(const char* name, char* buffer)
{
    if (!buffer) return 0;
    buffer[0] = 0;
    if (!name) return 0;
    const size_t length = std::strlen(name);
    if (length > 1023) return 0;
    std::memcpy(buffer, name, length + 1);
    return 1;
}

int GetUserName(char* buffer)
{
    // Room enough to tell a name that does not fit the caller's 1,024 bytes.
    std::vector<char> name(4096);
    if (!PlatformUserFullName(name.data(), name.size())) {
        SendCharMessage("userNameCF failed");
        if (buffer) buffer[0] = 0;
        return 0;
    }
    return CopyUserNameIntoBuffer(name.data(), buffer);
}
