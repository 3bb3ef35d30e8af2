// Picture files and graphics import. A PICT file is 512 header bytes (written as zeros,
// skipped unread) and then the picture; pictures are raster on this platform, so a PICT
// that holds vector drawing is refused with the reader's error. Image files of every kind
// the platform's loaders read, PDF files and PICT files can be picked for import.
#include "app/pictures/PictureFiles.h"

#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/DrawingUtilities.h"
#include "graphics/port/PDFContexts.h"
#include "platform/core/Memory.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/images/Images.h"
#include "platform/navigation/Navigation.h"
#include "platform/pict/Pict.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The Mac file types offered for import ('GIF ' stands twice in the list we were given;
// once is enough). Types no loader here reads ('8BPS', 'SGI ', '.SGI', 'PNTG', 'qtif') are
// left out: offering them would only lead to a failed import.
constexpr OSType kImportTypes[] = {'GIFf', 'GIF ', 'JPEG', 'JPG ', 'PICT', 'PNGf', 'BMPf', 'TPIC', 'TIFF', 'tif ', 'PDF '};

Boolean GraphicsFilter(AEDesc* item, void* info, void*, NavFilterModes)
{
    const auto* about = static_cast<const NavFileOrFolderInfo*>(info);
    if (about && about->isFolder) return true;
    std::string path(AEGetDescDataSize(item), '\0');
    if (path.empty() || AEGetDescData(item, path.data(), path.size()) != noErr) return false;
    FSSpec file{};
    if (FSPathMakeFSSpec(path.c_str(), &file) != noErr) return false;
    return IsOfferedForGraphicsImport(&file, about ? about->finderInfo.fdType : 0);
}

// The chooser offers a file by its first bytes; one that is damaged further on, or that
// no reader takes after all, gives nothing, and the chooser has closed: the person is told
// rather than left with no image and no word.
void ReportUnreadableGraphicsFile(FSSpec* file)
{
    SendCharMessage(AlertTheUserAboutTheFile(file, "could not be read as an image.",
                                             "It may be damaged, cut short or of a kind that cannot be placed.")
                        .c_str());
}

} // namespace

bool IsOfferedForGraphicsImport(const FSSpec* file, OSType type)
{
    if (std::find(std::begin(kImportTypes), std::end(kImportTypes), type) != std::end(kImportTypes)) return true;
    return file && CanImportImageFile(file);
}

PicHandle DoReadPICT(int refNum, short* error)
{
    short ignored = 0;
    if (!error) error = &ignored;
    *error = noErr;
    long length = 0;
    OSErr status = GetEOF(refNum, &length);
    if (status == noErr && length < kPICTFileHeaderSize) status = eofErr;
    if (status == noErr) status = SetFPos(refNum, fsFromStart, kPICTFileHeaderSize);
    if (status != noErr) {
        FSClose(refNum);
        *error = status;
        return nullptr;
    }
    long count = length - kPICTFileHeaderSize;
    std::vector<uint8_t> bytes;
    try {
        bytes.resize(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        FSClose(refNum);
        *error = memFullErr;
        return nullptr;
    }
    status = count > 0 ? FSRead(refNum, &count, bytes.data()) : noErr;
    FSClose(refNum);
    if (status != noErr) {
        *error = status;
        return nullptr;
    }
    OSErr readError = noErr;
    PicHandle picture = ReadPICTAsPicture(bytes.data(), bytes.size(), &readError);
    if (!picture) *error = readError != noErr ? readError : paramErr;
    return picture;
}

void TarnoLoadPictIntoPicHandle(PicHandle* picture, FSSpec* file)
{
    *picture = nullptr;
    int refNum = 0;
    if (!file || FSpOpenDF(file, fsRdPerm, &refNum) != noErr) return;
    short error = noErr;
    *picture = DoReadPICT(refNum, &error);
}

void TarnoQuickTimeLoadImageIntoPicHandle(PicHandle* picture, FSSpec* file)
{
    *picture = nullptr;
    if (!file || !CanImportImageFile(file)) return;
    PicHandle imported = nullptr;
    ImportedImageInfo info;
    if (ImportImageFileAsPicture(file, &imported, &info) == noErr) *picture = imported;
}

int DoOpenGraphicsFile(FSSpec* file, FInfo* info, PicHandle* picture, char*** pdf)
{
    if (info && info->fdType == 'PICT') {
        TarnoLoadPictIntoPicHandle(picture, file);
    } else if (IsThisAPDFFile(file)) {
        Handle document = CreateAndLoadPDFDocumentFromExistingFile(file);
        if (document) *pdf = ExtractPDFPageFromPDFAndKillOriginal(document, 1);
        // A page of an absurd size (a media box of 3e10 points has been met) is refused as
        // a file that cannot be read.
        if (*pdf && !IsAPlaceablePDFPage(*pdf)) {
            DisposeHandle(*pdf);
            *pdf = nullptr;
        }
    } else {
        TarnoQuickTimeLoadImageIntoPicHandle(picture, file);
    }
    InitCursor();
    return 0;
}

int DoOpenGraphicsDocument(PicHandle* picture, char*** pdf)
{
    NavDialogCreationOptions options;
    NavGetDefaultDialogCreationOptions(&options);
    options.optionFlags |= kNavAllFilesInPopup | kNavAllowPreviews;
    options.optionFlags &= ~kNavAllowMultipleFiles;
    NavObjectFilterUPP filter = NewNavObjectFilterUPP(GraphicsFilter);
    NavDialogRef dialog = nullptr;
    OSStatus status = NavCreateGetFileDialog(&options, nullptr, nullptr, nullptr, filter, nullptr, &dialog);
    if (status == noErr) status = NavDialogRun(dialog);
    if (status == noErr && NavDialogGetUserAction(dialog) != kNavUserActionOpen) status = userCanceledErr;
    NavReplyRecord reply;
    bool haveReply = false;
    if (status == noErr) {
        status = NavDialogGetReply(dialog, &reply);
        haveReply = status == noErr;
    }
    if (dialog) NavDialogDispose(dialog);
    DisposeNavObjectFilterUPP(filter);
    if (!haveReply) return status;
    long count = 0;
    if (reply.validRecord && AECountItems(&reply.selection, &count) == noErr) {
        for (long i = 1; i <= count; ++i) {
            FSSpec file{};
            AEKeyword key;
            DescType type;
            size_t size = 0;
            if (AEGetNthPtr(&reply.selection, i, typeFSS, &key, &type, &file, sizeof file, &size) != noErr) continue;
            FInfo info{};
            FSpGetFInfo(&file, &info);
            if (DoOpenGraphicsFile(&file, &info, picture, pdf) != 0) SendCharMessage("@ dzs34");
            if ((!picture || !*picture) && (!pdf || !*pdf)) ReportUnreadableGraphicsFile(&file);
        }
    }
    return NavDisposeReply(&reply);
}

int DoOpenGraphicsFileForColorThemeBackground(FSSpec* file, PicHandle* picture, char*** pdf)
{
    if (IsThisAPDFFile(file)) {
        Handle document = CreateAndLoadPDFDocumentFromExistingFile(file);
        if (document) *pdf = ExtractPDFPageFromPDFAndKillOriginal(document, 1);
        return 0;
    }
    int refNum = 0;
    if (FSpOpenDF(file, fsRdPerm, &refNum) != noErr) return 0;
    long length = 0;
    Handle raw = nullptr;
    if (GetEOF(refNum, &length) == noErr && length >= 0 && (raw = NewHandle(length)) != nullptr) {
        if (length > 0 && FSRead(refNum, &length, *raw) != noErr) {
            DisposeHandle(raw);
            raw = nullptr;
        }
    }
    FSClose(refNum);
    *picture = reinterpret_cast<PicHandle>(raw);
    return 0;
}

void ScaleImageToRect(const Rect* image, const Rect* area, Rect* result)
{
    *result = *image;
    const auto scale = [result](double factor) {
        result->left = static_cast<int16_t>(result->left * factor);
        result->top = static_cast<int16_t>(result->top * factor);
        result->right = static_cast<int16_t>(result->right * factor);
        result->bottom = static_cast<int16_t>(result->bottom * factor);
    };
    const int areaWidth = area->right - area->left, areaHeight = area->bottom - area->top;
    const int imageWidth = image->right - image->left;
    if (areaWidth < imageWidth && imageWidth > 0) scale(static_cast<double>(areaWidth) / imageWidth);
    const int resultHeight = result->bottom - result->top;
    if (areaHeight < resultHeight && resultHeight > 0) scale(static_cast<double>(areaHeight) / resultHeight);
    OffsetRect(result, area->left, area->top);
}
