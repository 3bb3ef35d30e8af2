// The internal clipboard and the system clipboard: putting text, pictures and PDF data
// there (as promises the application's keeper fulfils when another program asks), keeping
// those promises, noticing another program's copy, and reading text, pictures and PDF
// data back.
//
// Flavours: 'TEXT' is the UTF-8 text, 'utxt' the same as UTF-16 (made when asked for),
// 'PICT' the bytes of a picture and 'PDF ' the PDF data. Pictures here are recordings, so
// a picture's bytes are only known once written: 'PICT' is promised with an unknown size.
#include "model/clipboard/InternalClipboard.h"

#include "model/clipboard/ClipboardInternals.h"

#include "app/application/ApplicationClipboards.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"
#include "platform/pict/Pict.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cstring>
#include <string>
#include <vector>

namespace {
std::string HandleBytes(Handle h)
{
    if (!h || !*h) return std::string();
    return std::string(*h, static_cast<size_t>(GetHandleSize(h)));
}

Handle NewHandleWithBytes(const std::string& bytes)
{
    Handle h = NewHandle(static_cast<Size>(bytes.size()));
    if (h && !bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

std::string UTF16BytesOf(const std::string& utf8)
{
    std::u16string units;
    if (!UTF8ToUTF16(utf8, &units)) return std::string();
    return std::string(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t));
}

// Promises a flavour of known size; when the scrap refuses the promise the data go at once.
void Offer(ScrapRef scrap, ScrapFlavorType flavour, const std::string& bytes, const char* log)
{
    OSStatus status = PutScrapFlavor(scrap, flavour, kScrapFlavorMaskNone, static_cast<Size>(bytes.size()), nullptr);
    if (status == noErr) return;
    status = PutScrapFlavor(scrap, flavour, kScrapFlavorMaskNone, static_cast<Size>(bytes.size()), bytes.data());
    if (log) SendCharMessage(log, static_cast<long>(status));
}

// The system clipboard's text as UTF-8: 'utxt' first, else 'TEXT'.
Handle ReadScrapText(long* size)
{
    if (size) *size = 0;
    std::string bytes;
    std::string utf8;
    if (PlatformGetScrapFlavorBytes(kScrapFlavorTypeUnicode, &bytes) == noErr) {
        std::u16string units(bytes.size() / 2, u'\0');
        if (!units.empty()) std::memcpy(units.data(), bytes.data(), units.size() * 2);
        if (!UTF16ToUTF8(units, &utf8)) return nullptr;
    } else if (PlatformGetScrapFlavorBytes(kScrapFlavorTypeText, &bytes) == noErr) {
        utf8 = std::move(bytes);
    } else {
        return nullptr;
    }
    Handle h = NewHandleWithBytes(utf8);
    if (h && size) *size = static_cast<long>(utf8.size());
    return h;
}

bool ScrapHas(ScrapFlavorType flavour)
{
    ScrapRef scrap = nullptr;
    if (GetCurrentScrap(&scrap) != noErr) return false;
    ScrapFlavorFlags flags = 0;
    return GetScrapFlavorFlags(scrap, flavour, &flags) == noErr;
}

// The held scrap follows the current one.
void HoldTheCurrentScrap()
{
    ScrapRef scrap = nullptr;
    if (TheGlobalApplicationClass && GetCurrentScrap(&scrap) == noErr) TheApplicationClipboards()->SetTheCurrentScrap(scrap);
}

PicHandle CopyOfPicture(PicHandle picture)
{
    std::vector<uint8_t> bytes;
    if (!picture || !WritePICTFromPicture(picture, &bytes)) return nullptr;
    OSErr error = noErr;
    return ReadPICTAsPicture(bytes.data(), bytes.size(), &error);
}
} // namespace

// ---- putting data on the system clipboard ------------------------------------------------

int InternalClipboard::TakeTheCurrentScrapAndInstallTheKeeper(ScrapRef* scrap, const char* getLog,
                                                               const char* keeperLog)
{
    // The promises are the application's to keep: without it nothing is offered.
    OSStatus status = TheGlobalApplicationClass ? GetCurrentScrap(scrap) : static_cast<OSStatus>(paramErr);
    if (status != noErr) {
        SendCharMessage(getLog, static_cast<long>(status));
        return 0;
    }
    TheApplicationClipboards()->SetTheCurrentScrap(*scrap);
    status = SetScrapPromiseKeeper(*scrap, TheApplicationClipboards()->GetTheScrapPromiseKeeperUPP(),
                                   TheGlobalApplicationClass);
    if (status != noErr) {
        SendCharMessage(keeperLog, static_cast<long>(status));
        return 0;
    }
    return 1;
}

void InternalClipboard::OfferText(ScrapRef scrap)
{
    std::string utf8 = HandleBytes(text);
    Offer(scrap, kScrapFlavorTypeText, utf8, "@sj8j8");
    Offer(scrap, kScrapFlavorTypeUnicode, UTF16BytesOf(utf8), "@sj8j8");
}

int InternalClipboard::CopyAnyTextStuffToScrap()
{
    if (undoClipboardMark) return undoClipboardMark;
    OSStatus status = ClearCurrentScrap();
    if (status != noErr) return status;
    if (!BuildTheTextHandleScrap()) return 0;
    ScrapRef scrap = nullptr;
    if (!TakeTheCurrentScrapAndInstallTheKeeper(&scrap, "@sj8j8y", "@sj8j8x")) return 0;
    OfferText(scrap);
    return TheGlobalApplicationClass ? TheApplicationClipboards()->HasTheExternalScrapChanged() : 0;
}

int InternalClipboard::CopyThisTexthandleToScrapYouOwnHandle(Handle newText)
{
    if (undoClipboardMark) return undoClipboardMark;
    if (ClearCurrentScrap() != noErr) return 0;
    RemoveAllAllocations();
    text = newText;
    ScrapRef scrap = nullptr;
    if (!TakeTheCurrentScrapAndInstallTheKeeper(&scrap, "@sj8j8y", "@sj8j8x")) return 0;
    OfferText(scrap);
    return TheGlobalApplicationClass ? TheApplicationClipboards()->HasTheExternalScrapChanged() : 0;
}

int InternalClipboard::PutPictureOnClipboardAndGiveUpOwnership(PicHandle newPicture)
{
    RemoveAllAllocations();
    picture = newPicture;
    if (ClearCurrentScrap() != noErr) {
        SendCharMessage("@j8j8z");
        return 0;
    }
    ScrapRef scrap = nullptr;
    if (!TakeTheCurrentScrapAndInstallTheKeeper(&scrap, "@j8j8y", "@j8j8x")) return 0;
    OSStatus status = PutScrapFlavor(scrap, kScrapFlavorTypePicture, kScrapFlavorMaskNone, kScrapFlavorSizeUnknown,
                                     nullptr);
    if (status != noErr && !PutPictureBytes(scrap, picture)) SendCharMessage("@QQj8j8x", static_cast<long>(status));
    return TheGlobalApplicationClass ? TheApplicationClipboards()->HasTheExternalScrapChanged() : 0;
}

int InternalClipboard::PutPDFOnClipboardAndGiveUpOwnership(Handle pdf, const OpenCPicParams* parameters, CGrafPtr port,
                                                           int alsoPICT)
{
    if (parameters) pictureParameters = *parameters;
    picturePort = port;
    RemoveAllAllocations();
    pdfData = pdf;
    if (ClearCurrentScrap() != noErr) {
        SendCharMessage("@j8j8z");
        return 0;
    }
    ScrapRef scrap = nullptr;
    if (!TakeTheCurrentScrapAndInstallTheKeeper(&scrap, "@j8j8y", "@j8j8x")) return 0;
    Offer(scrap, kScrapFlavorTypePDF, HandleBytes(pdfData), "@QQj8j8x");
    if (alsoPICT) {
        OSStatus status = PutScrapFlavor(scrap, kScrapFlavorTypePicture, kScrapFlavorMaskNone, kScrapFlavorSizeUnknown,
                                         nullptr);
        if (status != noErr) SendCharMessage("@QQjXX8j8x", static_cast<long>(status));
    }
    return TheGlobalApplicationClass ? TheApplicationClipboards()->HasTheExternalScrapChanged() : 0;
}

// ---- keeping promises --------------------------------------------------------------------

int InternalClipboard::PutPictureBytes(ScrapRef scrap, PicHandle source)
{
    std::vector<uint8_t> bytes;
    if (!source || !WritePICTFromPicture(source, &bytes)) return 0;
    return PutScrapFlavor(scrap, kScrapFlavorTypePicture, kScrapFlavorMaskNone, static_cast<Size>(bytes.size()),
                          bytes.data()) == noErr;
}

OSStatus InternalClipboard::MyScrapPromiseKeeperRealThing(ScrapRef scrap, ScrapFlavorType flavour)
{
    switch (flavour) {
    case kScrapFlavorTypePDF: {
        if (!pdfData) return 0;
        std::string bytes = HandleBytes(pdfData);
        return PutScrapFlavor(scrap, flavour, kScrapFlavorMaskNone, static_cast<Size>(bytes.size()), bytes.data());
    }
    case kScrapFlavorTypePicture: {
        if (picture) return PutPictureBytes(scrap, picture) ? noErr : 0;
        if (!drawnObjects && pdfData) {
            // Drawn into a world of our own: the port the PDF came with may be gone by the
            // time another program asks.
            OpenCPicParams parameters = pictureParameters;
            Rect bounds{0, 0, static_cast<int16_t>(parameters.srcRect.bottom - parameters.srcRect.top),
                        static_cast<int16_t>(parameters.srcRect.right - parameters.srcRect.left)};
            if (bounds.bottom <= 0 || bounds.right <= 0) return 0;
            GWorldPtr world = nullptr;
            if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr || !world) return 0;
            PicHandle made = CreateUnlockedPictBitImageFromPDF(&parameters, pdfData, world);
            int put = made ? PutPictureBytes(scrap, made) : 0;
            if (made) KillPicture(made);
            DisposeGWorld(world);
            return put ? noErr : 0;
        }
        if (drawnObjects && drawnObjects->Howmany() == 1) {
            auto* object = static_cast<BXOtherPlotObjects*>(drawnObjects->GetFirst());
            PicHandle own = object ? object->GetPicHandleForObject() : nullptr;
            return own && PutPictureBytes(scrap, own) ? noErr : 0;
        }
        return 0;
    }
    case kScrapFlavorTypeText: {
        if (!text) return 0;
        std::string bytes = HandleBytes(text);
        return PutScrapFlavor(scrap, flavour, kScrapFlavorMaskNone, static_cast<Size>(bytes.size()), bytes.data());
    }
    case kScrapFlavorTypeUnicode: {
        if (!text) return 0;
        std::string bytes = UTF16BytesOf(HandleBytes(text));
        return PutScrapFlavor(scrap, flavour, kScrapFlavorMaskNone, static_cast<Size>(bytes.size()), bytes.data());
    }
    default: return 0;
    }
}

// ---- watching the system clipboard -------------------------------------------------------

void InternalClipboard::TheApphasBeenResumedSoCheckIfClipboardhasChanged(int)
{
    ScrapRef current = nullptr;
    if (!TheGlobalApplicationClass || GetCurrentScrap(&current) != noErr) return;
    bool changed = current != TheApplicationClipboards()->GetTheCurrentScrap();
    if (TheApplicationClipboards()->HasTheExternalScrapChanged()) changed = true;
    if (changed) RemoveAllAllocations();
    TheApplicationClipboards()->SetTheCurrentScrap(current);
}

void InternalClipboard::CheckTheClipboardForFlavorsWeUnderstand(int* pict, int* pdf, int* textFlavour, int* utxt)
{
    int found[4] = {0, 0, 0, 0};
    ScrapRef scrap = nullptr;
    UInt32 count = 0;
    if (GetCurrentScrap(&scrap) == noErr && GetScrapFlavorCount(scrap, &count) == noErr && count > 0) {
        std::vector<ScrapFlavorInfo> info(count);
        if (GetScrapFlavorInfoList(scrap, &count, info.data()) == noErr) {
            for (UInt32 i = 0; i < count; ++i) {
                switch (info[i].flavorType) {
                case kScrapFlavorTypePicture: found[0] = 1; break;
                case kScrapFlavorTypePDF: found[1] = 1; break;
                case kScrapFlavorTypeText: found[2] = 1; break;
                case kScrapFlavorTypeUnicode: found[3] = 1; break;
                default: break;
                }
            }
        }
    }
    if (pict) *pict = found[0];
    if (pdf) *pdf = found[1];
    if (textFlavour) *textFlavour = found[2];
    if (utxt) *utxt = found[3];
}

int InternalClipboard::IsThereAValidTextCopyObject()
{
    if (editText[0] || copyFinished) return 1;
    return ScrapHas(kScrapFlavorTypeText) || ScrapHas(kScrapFlavorTypeUnicode) ? 1 : 0;
}

int InternalClipboard::IsThereAValidPictOrPDFCopyObject()
{
    if (picture) return 1;
    if (pictureMode != kPICTPDFStatusPDF) return ScrapHas(kScrapFlavorTypePicture) ? 1 : 0;
    if (pdfData) return 1;
    return ScrapHas(kScrapFlavorTypePicture) || ScrapHas(kScrapFlavorTypePDF) ? 1 : 0;
}

int InternalClipboard::ScrapIsStillTheHeldOne()
{
    ScrapRef current = nullptr;
    if (GetCurrentScrap(&current) != noErr) return 0;
    return TheGlobalApplicationClass && current == TheApplicationClipboards()->GetTheCurrentScrap();
}

// ---- getting data from the system clipboard ----------------------------------------------

Handle InternalClipboard::ConvertExternalScrapToInternalClipboardIfRequired(long* size)
{
    if (size) *size = 0;
    // Another program can take the clipboard while this one stays in front, with no resume to
    // notice it: what it put there is pasted, not the copy made here before.
    if ((editText[0] || copyFinished) && !ScrapIsStillTheHeldOne()) RemoveAllAllocations();
    if (editText[0] || copyFinished) return nullptr;
    HoldTheCurrentScrap();
    return ReadScrapText(size);
}

Handle InternalClipboard::GetUnicodeOrTEXTDataFromExternalClipboard(long* size)
{
    HoldTheCurrentScrap();
    return ReadScrapText(size);
}

Handle InternalClipboard::GetATextHandleOfWhateverThereIsOnAnyClipboard(long* size, int* callerOwns)
{
    if (size) *size = 0;
    if (callerOwns) *callerOwns = 0;
    if (text) {
        if (size) *size = static_cast<long>(GetHandleSize(text));
        return text;
    }
    if (Handle fromScrap = ReadScrapText(size)) {
        if (callerOwns) *callerOwns = 1;
        return fromScrap;
    }
    if (!editText[0]) return nullptr;
    std::string line = std::string(editText) + '\r';
    Handle h = NewHandleWithBytes(line);
    if (!h) return nullptr;
    if (size) *size = static_cast<long>(line.size());
    if (callerOwns) *callerOwns = 1;
    return h;
}

PicHandle InternalClipboard::CreateACopyOfThePictureOnClipboardAndGiveMeOwnership()
{
    if (picture && ScrapIsStillTheHeldOne()) return CopyOfPicture(picture);
    HoldTheCurrentScrap();
    std::string bytes;
    if (PlatformGetScrapFlavorBytes(kScrapFlavorTypePicture, &bytes) == noErr && !bytes.empty()) {
        OSErr error = noErr;
        PicHandle read = ReadPICTAsPicture(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error);
        if (read) return read;
    }
    // Here the clipboard has changed hands since our copy. Ours stands in only when the new
    // owner lists a picture that could not be read; when it offers none, ours is an older
    // copy the user has since replaced, and pasting it would bring back what they did not copy.
    return picture && ScrapHas(kScrapFlavorTypePicture) ? CopyOfPicture(picture) : nullptr;
}

Handle InternalClipboard::CreateACopyOfThePDFDataOnClipboardAndGiveMeOwnership()
{
    if (pdfData && ScrapIsStillTheHeldOne()) return NewHandleWithBytes(HandleBytes(pdfData));
    HoldTheCurrentScrap();
    std::string bytes;
    if (PlatformGetScrapFlavorBytes(kScrapFlavorTypePDF, &bytes) == noErr) return NewHandleWithBytes(bytes);
    // As for pictures: ours stands in only for PDF data listed there that could not be read.
    return pdfData && ScrapHas(kScrapFlavorTypePDF) ? NewHandleWithBytes(HandleBytes(pdfData)) : nullptr;
}
