// Saving pictures and asking for new PICT, PDF and viewer-attribute files. Pictures are
// written whole through WritePICTFile (a temporary file that then replaces the target), so
// a failed write leaves an older file as it was; the person is told with a stop alert.
#include "app/pictures/PictureFiles.h"
#include "app/window/BaseWindow.h"

#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/core/Memory.h"
#include "platform/core/NumberFormats.h"
#include "platform/navigation/Navigation.h"
#include "platform/pict/Pict.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr OSType kPreviewCreator = 'prvw';

OSErr RunPutFile(unsigned long creator, unsigned long type, NavReplyRecord* reply, const char* defaultName)
{
    NavDialogOptions options;
    NavGetDefaultDialogOptions(&options);
    options.dialogOptionFlags |= kNavSelectDefaultLocation;
    const size_t length = std::strlen(defaultName);
    options.savedFileName[0] = static_cast<unsigned char>(length);
    std::memcpy(options.savedFileName + 1, defaultName, length);
    const OSErr status = NavPutFile(nullptr, reply, &options, nullptr, static_cast<OSType>(type),
                                    static_cast<OSType>(creator), nullptr);
    if (status != noErr && status != userCanceledErr) SendCharMessage("@ 77791h", static_cast<long>(status));
    return status;
}

// The path, and below it the system's reason where `status` names one.
void AlertNotWritten(const char* what, const char* path, OSErr status)
{
    int16_t item = 0;
    const std::string explanation = PlatformExplanationWithTheReason(path ? path : "", status, "\n");
    Bx_StandardAlert(kAlertStopAlert, what, explanation.c_str(), nullptr, &item);
}

// Writes the picture; a failure is logged and shown. 1 when the file was written.
int WriteThePictureFile(PicHandle picture, const char* path, OSType creator)
{
    const OSErr status = picture ? WritePICTFile(path, picture, creator) : paramErr;
    if (status == noErr) return 1;
    SendCharMessage("Picture file not written", static_cast<long>(status));
    AlertNotWritten("The picture file could not be written.", path, status);
    return 0;
}

// The save dialog of a PICT file and the write; *file (when not null) names the file.
int SaveThePictureThroughTheDialog(BaseWindow* window, PicHandle picture, FSSpec* file, OSType creator)
{
    NavReplyRecord reply;
    if (window->NavPutFileBase(creator, 'PICT', &reply) != noErr) return 0;
    int written = 0;
    const std::string path = PlatformReplySavePath(&reply);
    if (reply.validRecord && !path.empty()) {
        written = WriteThePictureFile(picture, path.c_str(), creator);
        if (written && file) FSPathMakeFSSpec(path.c_str(), file);  // the file exists now
        reply.translationNeeded = false;
        NavCompleteSave(&reply, kNavTranslateInPlace);
    }
    NavDisposeReply(&reply);
    return written;
}

} // namespace

OSErr BaseWindow::NavPutFileBase(unsigned long creator, unsigned long type, NavReplyRecord* reply)
{
    return RunPutFile(creator, type, reply, "");
}

OSErr BaseWindow::NavPutFilePDF(unsigned long creator, unsigned long type, NavReplyRecord* reply)
{
    return RunPutFile(creator, type, reply, "untitled.pdf");
}

OSErr BaseWindow::NavPutFileViewerAttributes(unsigned long creator, unsigned long type, NavReplyRecord* reply)
{
    return RunPutFile(creator, type, reply, "untitled.vis");
}

OSErr BaseWindow::SaveUnlockedPICTFile(PicHandle picture, unsigned long creator)
{
    return SaveThePictureThroughTheDialog(this, picture, nullptr, static_cast<OSType>(creator)) ? noErr : ioErr;
}

OSErr BaseWindow::SaveUnlockedPICTFile(PicHandle picture)
{
    return SaveUnlockedPICTFile(picture, kPreviewCreator);
}

OSErr BaseWindow::SaveUnlockedPICTFileReturnFSSpec(PicHandle picture, FSSpec* file)
{
    return static_cast<OSErr>(SaveThePictureThroughTheDialog(this, picture, file, kPreviewCreator));
}

OSErr BaseWindow::SaveUnlockedPICTFileReturnFSSpec(PicHandle picture, FSSpec* file, unsigned long creator)
{
    return static_cast<OSErr>(SaveThePictureThroughTheDialog(this, picture, file, static_cast<OSType>(creator)));
}

OSErr BaseWindow::SaveUnlockedPICTFileToTemporaryStorageReturnFSSpec(PicHandle picture, FSSpec* file,
                                                                     unsigned long creator)
{
    FSSpec temporary{};
    if (CreatePrivateTemporaryFile("picture-", ".pct", &temporary) != noErr) return 0;
    if (!WriteThePictureFile(picture, temporary.path, static_cast<OSType>(creator))) {
        std::remove(temporary.path);
        return 0;
    }
    if (file) *file = temporary;
    return 1;
}

OSErr BaseWindow::TranslatePDFToPictAndSaveOnTemporaryFileReturnFSSpec(OpenCPicParams* params, char** pdf, FSSpec* file)
{
    if (!params || !pdf) return 0;
    PicHandle picture = CreateUnlockedPictBitImageFromPDF(params, pdf, windowPort);
    if (!picture) return 0;
    const OSErr written = SaveUnlockedPICTFileToTemporaryStorageReturnFSSpec(picture, file, kPreviewCreator);
    KillPicture(picture);
    return written;
}

OSErr BaseWindow::GetFSSpecForNewPDFFileToExport(FSSpec* file, unsigned long creator)
{
    NavReplyRecord reply;
    if (NavPutFilePDF(creator, 'PDF ', &reply) != noErr) return 0;
    int made = 0;
    const std::string path = PlatformReplySavePath(&reply);
    const OSErr named = path.empty() ? fnfErr : FSPathMakeFSSpec(path.c_str(), file);
    if (reply.validRecord && !path.empty() && named != noErr && named != fnfErr) {
        // A folder gone since the dialog chose it, or a name the disk cannot hold.
        AlertNotWritten("The PDF file could not be made.", path.c_str(), named);
    } else if (reply.validRecord && !path.empty()) {
        const OSErr status = FSpCreate(file, static_cast<OSType>(creator), 'PDF ', smSystemScript);
        made = status == noErr || status == dupFNErr;
        // Making the file proves the folder takes it; the writer makes it again when it has
        // its bytes, so a failed export leaves no empty file behind.
        if (status == noErr) FSpDelete(file);
        if (made) {
            reply.translationNeeded = false;
            NavCompleteSave(&reply, kNavTranslateInPlace);
        } else {
            AlertNotWritten("The PDF file could not be made.", path.c_str(), status);
        }
    }
    NavDisposeReply(&reply);
    return static_cast<OSErr>(made);
}

PicHandle BaseWindow::DoReadPICT(int refNum, short* error)
{
    return ::DoReadPICT(refNum, error);
}
