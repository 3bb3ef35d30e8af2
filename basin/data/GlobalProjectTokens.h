#pragma once
// The token steps the two halves of the global project data file's reader share: tokens
// into 128-byte buffers, keywords compared ignoring case, and the failure reports (a
// message in one or more log entries, optionally the position of the last token) that end
// a reading with their code.
#include "basin/data/GlobalObjectDataBase.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"

#include <cstring>

namespace gpf {

inline bool Is(const char* token, const char* keyword)
{
    return strcmpUpper(token, keyword) == 0;
}

// A token that could not be read: the reader's status line, its position, code −3.
inline int ReadFailure(FileObject* file)
{
    file->ErrorState();
    file->PositionOfLastDeliveredObject();
    return kGlobalReadFailure;
}

inline bool Next(FileObject* file, char* token)
{
    return file->GetSubString(token, kGlobalNameSize) == 1;
}

// The message, then the named token and the tail when given, then the position when asked.
inline int Fail(FileObject* file, int code, const char* message, const char* named = nullptr,
                const char* tail = nullptr, bool position = false)
{
    SendCharMessage(message);
    if (named) SendCharMessage(named);
    if (tail) SendCharMessage(tail);
    if (position) file->PositionOfLastDeliveredObject();
    return code;
}

// Reads a token that must be `brace` ("{" or "}"): 0, a read failure, or the code with the
// syntax message.
inline int Expect(FileObject* file, const char* brace, int code)
{
    char token[kGlobalNameSize];
    if (!Next(file, token)) return ReadFailure(file);
    if (std::strcmp(token, brace) == 0) return 0;
    const char* message = brace[0] == '{' ? "Syntax error:  {  expected " : "Syntax error:  }  expected ";
    return Fail(file, code, message, nullptr, nullptr, true);
}

} // namespace gpf
