/*
 * Implements the scrap calls over one process-wide store, which holds either our own flavours, as
 * bytes or as promises, or a list of what another application offers, fetched on demand.
 * ChangeHands switches between the two and raises the change count from which a ScrapRef is made,
 * so older refs are refused. Callers clear the scrap, get a new ref and then put flavours. Each
 * new flavour is offered to the GTK clipboard, which asks for the bytes through GetFunc when
 * another program pastes. Reads go through FlavorBytes, which calls in a promise or fetches
 * foreign bytes first.
 */
#include "platform/scrap/Scrap.h"

#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/images/Images.h"
#include "platform/pict/Pict.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>

namespace {

// While promised is set, bytes is empty and promisedSize is the size announced, or
// kScrapFlavorSizeUnknown. A second PutScrapFlavor with data fills bytes and clears promised.
struct Flavor {
    ScrapFlavorType type = 0;
    ScrapFlavorFlags flags = 0;
    bool promised = false;
    long promisedSize = kScrapFlavorSizeUnknown;
    std::string bytes;
};

// A flavour read from another application's clipboard: its type and the MIME type it
// comes from; the bytes are fetched once per change of hands.
struct ForeignFlavor {
    ScrapFlavorType type = 0;
    std::string mime;
    // fetched with available still false means that the attempt was made and failed; it is not
    // repeated.
    bool fetched = false;
    bool available = false;
    std::string bytes;
};

// What we offer to other applications: a flavour under one MIME type.
struct Offer {
    ScrapFlavorType type;
    std::string mime;
};

// flavors, keeper and keeperData matter while foreign is false; foreignFlavors and, for the fake,
// fakeTargets while it is true. ChangeHands empties both sides, so they are never mixed.
struct ScrapState {
    UInt32 changeCount = 0;
    bool foreign = false;      // another application owns the clipboard
    bool fakeForeign = false;  // foreign contents put by the tests' fake
    bool foreignListed = false;
    std::vector<Flavor> flavors;                                   // ours
    std::vector<std::pair<std::string, std::string>> fakeTargets;  // (MIME type, bytes)
    std::vector<ForeignFlavor> foreignFlavors;
    ScrapPromiseKeeperUPP keeper = nullptr;
    void* keeperData = nullptr;
    GtkClipboard* clipboard = nullptr;
    // A bare object that serves only as an identity: GTK reporting it as the clipboard's owner
    // means the contents are ours.
    GObject* owner = nullptr;
    int offering = 0;
    // A position in this list is the info number GTK passes to GetFunc, so the list must match the
    // targets last handed over.
    std::vector<Offer> offers;
    PlatformPictToPNGProc toPNG = nullptr;
    PlatformImageToPictProc toPict = nullptr;
};

// The store is built on first use and lives as long as the process. References to it stay good,
// but those to its flavours do not survive a change of hands or a growing list.
ScrapState& ScrapStore()
{
    static ScrapState state;
    return state;
}

// Pictures between our PICT bytes and PNG (or any image a loader reads), through the
// picture and image modules unless a test put its own converters in.
int PictToPNG(const std::string& pict, std::string* png)
{
    if (ScrapStore().toPNG) return ScrapStore().toPNG(pict, png);
    Rect frame{};
    cairo_surface_t* pixels = nullptr;
    if (ReadPICTToSurface(reinterpret_cast<const uint8_t*>(pict.data()), pict.size(), &frame, &pixels) != noErr)
        return 0;
    std::vector<uint8_t> out;
    int ok = ExportSurfaceToImageData(pixels, kImageExportPNG, 72.0, &out);
    // Released before ok is looked at, so the surface is freed whether or not the export worked.
    // On failure png keeps its old contents.
    cairo_surface_destroy(pixels);
    if (ok) png->assign(out.begin(), out.end());
    return ok;
}

int ImageToPict(const std::string& image, std::string* pict)
{
    if (ScrapStore().toPict) return ScrapStore().toPict(image, pict);
    cairo_surface_t* pixels = nullptr;
    ImportedImageInfo info;
    if (ImportImageDataToSurface(reinterpret_cast<const uint8_t*>(image.data()), image.size(), &pixels, &info) != noErr)
        return 0;
    // A Rect is top, left, bottom, right, so the height comes before the width: an image 200 wide
    // and 100 high gives {0, 0, 100, 200}.
    Rect frame{0, 0, info.height, info.width};
    std::vector<uint8_t> out;
    int ok = WritePICTFromSurface(pixels, frame, &out);
    cairo_surface_destroy(pixels);
    if (ok) pict->assign(out.begin(), out.end());
    return ok;
}

// The ref is a number dressed as a pointer and is never dereferenced here. Adding 1 keeps it from
// being null while the count is still 0; at count 4 the ref is 5.
ScrapRef CurrentRef() { return reinterpret_cast<ScrapRef>(static_cast<uintptr_t>(ScrapStore().changeCount) + 1); }

bool IsTextMime(const std::string& mime)
{
    return mime == "UTF8_STRING" || mime == "text/plain;charset=utf-8" || mime == "text/plain" || mime == "STRING" ||
           mime == "TEXT" || mime == "COMPOUND_TEXT";
}

// Writes the code's characters from the highest byte down. PlatformScrapFlavorForMimeType reverses
// this, so the two must keep the same byte order.
std::string FourCC(ScrapFlavorType t)
{
    std::string s(4, ' ');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((t >> (24 - 8 * i)) & 0xFF);
    return s;
}

const char kInternalPrefix[] = "application/x-quorel-";

// The one place where contents are replaced. The keeper goes as well, so it has to be set again
// after each clear, and pointers to flavour bytes obtained earlier are dead. fakeForeign is reset
// too, which is why the tests' fake is installed after this call.
void ChangeHands(bool foreign)
{
    ScrapState& s = ScrapStore();
    ++s.changeCount;
    s.foreign = foreign;
    s.fakeForeign = false;
    s.foreignListed = false;
    s.flavors.clear();
    s.fakeTargets.clear();
    s.foreignFlavors.clear();
    s.keeper = nullptr;
    s.keeperData = nullptr;
}

// The bytes are in the machine's own order with no byte order mark. Text that cannot be converted
// gives an empty string, as empty text does.
std::string UTF16Bytes(const std::string& utf8)
{
    std::u16string units;
    if (!UTF8ToUTF16(utf8, &units)) return std::string();
    return std::string(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t));
}

int UTF8FromUTF16Bytes(const std::string& bytes, std::string* utf8)
{
    // An odd last byte is dropped: 5 bytes give 2 units. Copying avoids reading 16-bit units from
    // a buffer of chars.
    std::u16string units(bytes.size() / 2, u'\0');
    if (!units.empty()) std::memcpy(units.data(), bytes.data(), units.size() * 2);
    return UTF16ToUTF8(units, utf8);
}

// Line ends at the boundary with other programs: inside, text lines end with CR (the
// worksheets' and the text panes' convention); outside with LF. Our text goes out with CR
// and CR LF as LF, and text another program owns comes in with LF and CR LF as CR. Bytes
// put and read within this process are never touched.
void LineEndsToTarget(std::string* text, char target)
{
    // Works in place: at most one character is written for each one read, so out never overtakes
    // i. "a\r\nb" with target LF becomes "a\nb", and the length goes from 4 to 3.
    size_t out = 0;
    const size_t n = text->size();
    for (size_t i = 0; i < n; ++i) {
        char c = (*text)[i];
        if (c == '\r' || c == '\n') {
            // Skips the LF of a CR LF pair, so that the pair counts as one line end.
            if (c == '\r' && i + 1 < n && (*text)[i + 1] == '\n') ++i;
            c = target;
        }
        (*text)[out++] = c;
    }
    text->resize(out);
}

// ---- The GTK clipboard ----------------------------------------------------------------

void OnOwnerChange(GtkClipboard* clipboard, GdkEvent*, gpointer)
{
    ScrapState& s = ScrapStore();
    // GTK also reports the changes we cause ourselves, and acting on those would throw away the
    // flavours just put. The second test keeps a clipboard without an owner from matching an owner
    // of null.
    if (gtk_clipboard_get_owner(clipboard) == s.owner && s.owner) return;
    ChangeHands(true);
}

// Connects to the GTK clipboard on the first call that finds a display. Without one it answers
// null, and the scrap then works within this process only.
GtkClipboard* Clipboard()
{
    ScrapState& s = ScrapStore();
    if (!PlatformHasDisplay()) return nullptr;
    if (!s.clipboard) {
        s.clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
        if (!s.clipboard) return nullptr;
        s.owner = G_OBJECT(g_object_new(G_TYPE_OBJECT, nullptr));
        g_signal_connect(s.clipboard, "owner-change", G_CALLBACK(OnOwnerChange), nullptr);
        // Whatever is on the clipboard when we first look belongs to someone else.
        if (s.flavors.empty() && !s.fakeForeign) {
            // The change count is not raised here, so a ref made before the first look stays
            // valid.
            s.foreign = true;
            s.foreignListed = false;
        }
    }
    return s.clipboard;
}

OSStatus KeepPromise(size_t index);
const std::string* FlavorBytes(ScrapFlavorType type, OSStatus* status);

// Builds the targets in the order the flavours were put. It calls no promise keeper, so promised
// flavours are offered like the others.
std::vector<Offer> BuildOffers()
{
    ScrapState& s = ScrapStore();
    std::vector<Offer> offers;
    bool text = false;
    for (const Flavor& f : s.flavors) {
        // Sender-only flavours stay within this process.
        if (f.flags & kScrapFlavorMaskSenderOnly) continue;
        if (f.type == kScrapFlavorTypeText || f.type == kScrapFlavorTypeUnicode) {
            // Both text flavours map to the same MIME types, so only the first one met adds them.
            // With 'TEXT' and Unicode both present the result is six text offers, all read from
            // 'TEXT'.
            if (text) continue;
            text = true;
            // 'TEXT' is preferred as the source of the text targets when both exist.
            bool hasText = std::any_of(s.flavors.begin(), s.flavors.end(),
                                       [](const Flavor& g) { return g.type == kScrapFlavorTypeText; });
            ScrapFlavorType source = hasText ? kScrapFlavorTypeText : kScrapFlavorTypeUnicode;
            for (const std::string& mime : PlatformScrapMimeTypesForFlavor(kScrapFlavorTypeText))
                offers.push_back(Offer{source, mime});
            continue;
        }
        for (const std::string& mime : PlatformScrapMimeTypesForFlavor(f.type)) {
            offers.push_back(Offer{f.type, mime});
        }
    }
    return offers;
}

// Answers 0 when the flavour cannot be had or converted. Reading the flavour may run the promise
// keeper, so the bytes of a promise are made only when a program asks for them.
int BytesForOffer(const Offer& offer, std::string* out)
{
    std::string bytes;
    if (PlatformGetScrapFlavorBytes(offer.type, &bytes) != noErr) return 0;
    if (IsTextMime(offer.mime)) {
        // The Unicode flavour is kept as UTF-16 and is turned into UTF-8 here; 'TEXT' bytes go out
        // as they are, apart from line ends.
        if (offer.type == kScrapFlavorTypeUnicode) {
            if (!UTF8FromUTF16Bytes(bytes, out)) return 0;
        } else {
            *out = std::move(bytes);
        }
        LineEndsToTarget(out, '\n');
        return 1;
    }
    // A picture is offered under two types: image/png needs this conversion, while image/x-pict
    // falls through and sends the stored bytes.
    if (offer.mime == "image/png") return PictToPNG(bytes, out);
    *out = std::move(bytes);
    return 1;
}

void GetFunc(GtkClipboard*, GtkSelectionData* data, guint info, gpointer)
{
    ScrapState& s = ScrapStore();
    if (info >= s.offers.size()) return;
    // A copy, because fetching the bytes can run the promise keeper, and a new flavour put there
    // rebuilds s.offers.
    Offer offer = s.offers[info];
    std::string bytes;
    // Returning without setting data makes the request fail for the program that asked.
    if (!BytesForOffer(offer, &bytes)) return;
    // Text of any length goes over whole, with its size.
    if (IsTextMime(offer.mime)) {
        // GTK encodes the UTF-8 text for whichever text target was requested.
        gtk_selection_data_set_text(data, bytes.data(), static_cast<gint>(bytes.size()));
        return;
    }
    // The 8 is the number of bits per unit, which marks the data as plain bytes.
    gtk_selection_data_set(data, gdk_atom_intern(offer.mime.c_str(), FALSE), 8,
                           reinterpret_cast<const guchar*>(bytes.data()), static_cast<gint>(bytes.size()));
}

// Nothing to do here: OnOwnerChange is where the store learns that another program took the
// clipboard.
void ClearFunc(GtkClipboard*, gpointer) {}

// Hands the current flavours to the GTK clipboard (our own ones only).
void OfferToGtk()
{
    ScrapState& s = ScrapStore();
    GtkClipboard* clipboard = Clipboard();
    if (!clipboard || s.foreign) return;
    // Runs after every new flavour and replaces the whole offer. The list must be stored first,
    // since the entries below point into its strings.
    s.offers = BuildOffers();
    std::vector<GtkTargetEntry> targets;
    for (size_t i = 0; i < s.offers.size(); ++i)
        targets.push_back(GtkTargetEntry{const_cast<gchar*>(s.offers[i].mime.c_str()), 0, static_cast<guint>(i)});
    ++s.offering;
    // With nothing to offer, for instance when every flavour is sender-only, the GTK clipboard is
    // left as it was.
    if (!targets.empty())
        gtk_clipboard_set_with_owner(clipboard, targets.data(), static_cast<guint>(targets.size()), GetFunc, ClearFunc,
                                     s.owner);
    --s.offering;
}

// Keeps at most one entry per type; the first MIME type added for it wins.
void AddForeign(std::vector<ForeignFlavor>* list, ScrapFlavorType type, const std::string& mime)
{
    for (const ForeignFlavor& f : *list)
        if (f.type == type) return;
    ForeignFlavor f;
    f.type = type;
    f.mime = mime;
    list->push_back(f);
}

// The flavours another application offers, from its MIME types.
void ListForeign()
{
    ScrapState& s = ScrapStore();
    if (s.foreignListed) return;
    // Set before asking, because waiting for the targets runs the main loop and a nested call
    // should return at once. ChangeHands clears it when new contents arrive.
    s.foreignListed = true;
    s.foreignFlavors.clear();
    std::vector<std::string> mimes;
    if (s.fakeForeign) {
        for (const auto& t : s.fakeTargets) mimes.push_back(t.first);
    } else if (GtkClipboard* clipboard = Clipboard()) {
        GdkAtom* atoms = nullptr;
        gint count = 0;
        if (gtk_clipboard_wait_for_targets(clipboard, &atoms, &count) && atoms) {
            for (gint i = 0; i < count; ++i) {
                gchar* name = gdk_atom_name(atoms[i]);
                if (name) mimes.emplace_back(name);
                g_free(name);
            }
        }
        g_free(atoms);
    }
    std::string textMime, pictMime, imageMime;
    for (const std::string& mime : mimes) {
        if (IsTextMime(mime)) {
            // The text targets are different names for one text, so the first is enough.
            if (textMime.empty()) textMime = mime;
            continue;
        }
        ScrapFlavorType type = PlatformScrapFlavorForMimeType(mime);
        if (type == kScrapFlavorTypePicture) {
            // The native picture format is preferred wherever it stands in the list: with
            // image/png first and image/x-pict second, the picture is still read from
            // image/x-pict. Other image types need a conversion, and only the first is remembered.
            if (mime == "image/x-pict") pictMime = mime;
            else if (imageMime.empty()) imageMime = mime;
            continue;
        }
        // Type 0 means a MIME type with no flavour of ours; it is not listed.
        if (type) AddForeign(&s.foreignFlavors, type, mime);
    }
    if (!textMime.empty()) {
        // One text target serves both text flavours; ForeignBytes converts it to suit each.
        AddForeign(&s.foreignFlavors, kScrapFlavorTypeText, textMime);
        AddForeign(&s.foreignFlavors, kScrapFlavorTypeUnicode, textMime);
    }
    if (!pictMime.empty()) AddForeign(&s.foreignFlavors, kScrapFlavorTypePicture, pictMime);
    else if (!imageMime.empty()) AddForeign(&s.foreignFlavors, kScrapFlavorTypePicture, imageMime);
}

bool FetchMime(const std::string& mime, std::string* bytes)
{
    ScrapState& s = ScrapStore();
    if (s.fakeForeign) {
        for (const auto& t : s.fakeTargets)
            if (t.first == mime) {
                *bytes = t.second;
                return true;
            }
        return false;
    }
    GtkClipboard* clipboard = Clipboard();
    if (!clipboard) return false;
    // GTK negotiates the text target itself and answers UTF-8, so the particular MIME name is not
    // used for this request.
    if (IsTextMime(mime)) {
        gchar* text = gtk_clipboard_wait_for_text(clipboard);
        if (!text) return false;
        bytes->assign(text);
        g_free(text);
        return true;
    }
    return PlatformWaitForClipboardBytes(mime, bytes);
}

// Lists the contents on first use without fetching bytes. The pointer holds only until the list is
// rebuilt.
ForeignFlavor* FindForeign(ScrapFlavorType type)
{
    ListForeign();
    for (ForeignFlavor& f : ScrapStore().foreignFlavors)
        if (f.type == type) return &f;
    return nullptr;
}

const std::string* ForeignBytes(ForeignFlavor* f)
{
    if (!f->fetched) {
        // Marked before the attempt, so a failed fetch is neither repeated nor logged again until
        // the clipboard changes hands.
        f->fetched = true;
        std::string raw;
        if (FetchMime(f->mime, &raw)) {
            if (IsTextMime(f->mime)) {
                std::string utf8;
                if (IsValidUTF8(raw)) {
                    utf8 = std::move(raw);
                } else {
                    // Old-style STRING targets are Latin-1.
                    gchar* converted = g_convert(raw.data(), static_cast<gssize>(raw.size()), "UTF-8", "ISO-8859-1",
                                                 nullptr, nullptr, nullptr);
                    if (converted) utf8 = converted;
                    g_free(converted);
                }
                // Done while the text is still UTF-8, since the function compares single bytes and
                // could not work on UTF-16.
                LineEndsToTarget(&utf8, '\r');
                if (f->type == kScrapFlavorTypeUnicode) {
                    f->bytes = UTF16Bytes(utf8);
                } else {
                    f->bytes = std::move(utf8);
                }
                f->available = true;
            } else if (f->type == kScrapFlavorTypePicture && f->mime != "image/x-pict") {
                // From here on the flavour looks like native picture data, so readers need not
                // know which image format it came from.
                f->available = ImageToPict(raw, &f->bytes);
                if (!f->available) PlatformLog("The picture on the clipboard could not be read");
            } else {
                f->bytes = std::move(raw);
                f->available = true;
            }
        }
    }
    return f->available ? &f->bytes : nullptr;
}

// Answers -1 when the type is absent. PutScrapFlavor refuses duplicates, so the first match is the
// only one.
int FindOwn(ScrapFlavorType type)
{
    const std::vector<Flavor>& list = ScrapStore().flavors;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].type == type) return static_cast<int>(i);
    return -1;
}

// Calls the keeper, which is expected to deliver through PutScrapFlavor with the same ref and
// type. A flavour that is not promised succeeds at once; a promise without a keeper fails.
OSStatus KeepPromise(size_t index)
{
    ScrapState& s = ScrapStore();
    if (!s.flavors[index].promised) return noErr;
    if (!s.keeper) return scrapPromiseNotKeptErr;
    ScrapFlavorType type = s.flavors[index].type;
    UInt32 count = s.changeCount;
    OSStatus status = s.keeper(CurrentRef(), type, s.keeperData);
    // The keeper may have cleared the scrap, or another program may have taken it. The index and
    // the list then belong to other contents, so nothing more is read.
    if (s.changeCount != count) return scrapPromiseNotKeptErr;
    int now = FindOwn(type);
    // What counts is whether the data arrived, not what the keeper answered: a keeper that reports
    // noErr without putting data still gives scrapPromiseNotKeptErr.
    if (now < 0 || s.flavors[static_cast<size_t>(now)].promised) return status != noErr ? status : scrapPromiseNotKeptErr;
    return noErr;
}

// Answers a pointer into the store, or null with the reason in status. Use or copy the bytes
// before anything else touches the scrap, since a put or a change of hands can invalidate them.
const std::string* FlavorBytes(ScrapFlavorType type, OSStatus* status)
{
    ScrapState& s = ScrapStore();
    if (s.foreign) {
        ForeignFlavor* f = FindForeign(type);
        const std::string* bytes = f ? ForeignBytes(f) : nullptr;
        *status = bytes ? noErr : noTypeErr;
        return bytes;
    }
    int index = FindOwn(type);
    if (index < 0) {
        *status = noTypeErr;
        return nullptr;
    }
    *status = KeepPromise(static_cast<size_t>(index));
    if (*status != noErr) return nullptr;
    // Looked up again because the keeper ran in between and may have changed the list.
    index = FindOwn(type);
    if (index < 0) {
        *status = noTypeErr;
        return nullptr;
    }
    return &s.flavors[static_cast<size_t>(index)].bytes;
}

// Refuses null and any ref made before the last change of hands.
bool RefIsCurrent(ScrapRef scrap) { return scrap && scrap == CurrentRef(); }

} // namespace

// The UPP is the procedure pointer itself, so nothing is allocated and disposing of it has nothing
// to free.
ScrapPromiseKeeperUPP NewScrapPromiseKeeperUPP(ScrapPromiseKeeperProcPtr proc) { return proc; }
void DisposeScrapPromiseKeeperUPP(ScrapPromiseKeeperUPP) {}

OSStatus GetCurrentScrap(ScrapRef* scrap)
{
    if (!scrap) return paramErr;
    // The first call connects to the clipboard, so contents left there by another program are
    // noticed before the caller asks about them.
    Clipboard();
    *scrap = CurrentRef();
    return noErr;
}

OSStatus ClearCurrentScrap()
{
    // Must come before ChangeHands. The first look at the clipboard marks its contents as foreign;
    // the other way round, that would undo the clear and PutScrapFlavor would refuse every
    // flavour.
    Clipboard();
    ChangeHands(false);
    return noErr;
}

OSStatus PutScrapFlavor(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags flavorFlags, Size flavorSize,
                        const void* flavorData)
{
    ScrapState& s = ScrapStore();
    if (!RefIsCurrent(scrap)) return badScrapRefErr;
    if (s.foreign) return processStateIncorrectErr;  // the clipboard must be cleared first
    if (flavorType == 0) return illegalScrapFlavorTypeErr;
    if (flavorFlags & ~(kScrapFlavorMaskSenderOnly | kScrapFlavorMaskTranslated)) return illegalScrapFlavorFlagsErr;
    // With data the size may be 0 but not negative. Without data this is a promise, and
    // kScrapFlavorSizeUnknown is the lowest size allowed.
    if (flavorData ? flavorSize < 0 : flavorSize < kScrapFlavorSizeUnknown) return illegalScrapFlavorSizeErr;
    int index = FindOwn(flavorType);
    if (index >= 0) {
        Flavor& f = s.flavors[static_cast<size_t>(index)];
        // A type can be put a second time only to deliver the data of its promise.
        if (!f.promised || !flavorData) return duplicateScrapFlavorErr;
        // A promise that named a size must be kept exactly: if 100 bytes were announced, 99 are
        // refused and the promise stays open.
        if (f.promisedSize != kScrapFlavorSizeUnknown && f.promisedSize != flavorSize) return scrapFlavorSizeMismatchErr;
        f.bytes.assign(static_cast<const char*>(flavorData), static_cast<size_t>(flavorSize));
        f.promised = false;
        // No new offer to GTK is needed, since the type was offered when it was promised.
        return noErr;
    }
    Flavor f;
    f.type = flavorType;
    f.flags = flavorFlags;
    if (flavorData) {
        f.bytes.assign(static_cast<const char*>(flavorData), static_cast<size_t>(flavorSize));
    } else {
        f.promised = true;
        // A null pointer always means a promise, even with size 0; to put an empty flavour, pass a
        // non-null pointer and size 0.
        f.promisedSize = flavorSize;
    }
    s.flavors.push_back(std::move(f));
    OfferToGtk();
    return noErr;
}

OSStatus GetScrapFlavorFlags(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags* flavorFlags)
{
    if (!flavorFlags) return paramErr;
    if (!RefIsCurrent(scrap)) return badScrapRefErr;
    ScrapState& s = ScrapStore();
    if (s.foreign) {
        // Needs only the list, so no bytes are fetched. Foreign flavours carry no flags.
        if (!FindForeign(flavorType)) return noTypeErr;
        *flavorFlags = kScrapFlavorMaskNone;
        return noErr;
    }
    int index = FindOwn(flavorType);
    if (index < 0) return noTypeErr;
    *flavorFlags = s.flavors[static_cast<size_t>(index)].flags;
    return noErr;
}

OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount)
{
    if (!byteCount) return paramErr;
    if (!RefIsCurrent(scrap)) return badScrapRefErr;
    ScrapState& s = ScrapStore();
    if (!s.foreign) {
        int index = FindOwn(flavorType);
        if (index < 0) return noTypeErr;
        const Flavor& f = s.flavors[static_cast<size_t>(index)];
        // A promise with an announced size is answered without running the keeper. An unknown
        // size, like that of a foreign flavour, can only be found by getting the bytes.
        if (f.promised && f.promisedSize != kScrapFlavorSizeUnknown) {
            *byteCount = f.promisedSize;
            return noErr;
        }
    }
    OSStatus status = noErr;
    const std::string* bytes = FlavorBytes(flavorType, &status);
    if (!bytes) return status;
    *byteCount = static_cast<Size>(bytes->size());
    return noErr;
}

// byteCount is the room in the buffer on entry and the number of bytes copied on return. A short
// buffer is not an error: with 10 bytes of data and room for 4, 4 are copied and 4 is reported.
// GetScrapFlavorSize gives the full size.
OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount, void* destination)
{
    if (!byteCount || *byteCount < 0 || (!destination && *byteCount > 0)) return paramErr;
    if (!RefIsCurrent(scrap)) return badScrapRefErr;
    OSStatus status = noErr;
    const std::string* bytes = FlavorBytes(flavorType, &status);
    if (!bytes) return status;
    size_t n = std::min(bytes->size(), static_cast<size_t>(*byteCount));
    // Skipped for zero bytes, when destination may be null.
    if (n) std::memcpy(destination, bytes->data(), n);
    *byteCount = static_cast<Size>(n);
    return noErr;
}

OSStatus GetScrapFlavorCount(ScrapRef scrap, UInt32* infoCount)
{
    if (!infoCount) return paramErr;
    if (!RefIsCurrent(scrap)) return badScrapRefErr;
    ScrapState& s = ScrapStore();
    if (s.foreign) {
        // The foreign list is made on demand, so it has to be built before its size means
        // anything.
        ListForeign();
        *infoCount = static_cast<UInt32>(s.foreignFlavors.size());
    } else {
        *infoCount = static_cast<UInt32>(s.flavors.size());
    }
    return noErr;
}

OSStatus GetScrapFlavorInfoList(ScrapRef scrap, UInt32* infoCount, ScrapFlavorInfo info[])
{
    if (!infoCount || (!info && *infoCount > 0)) return paramErr;
    if (!RefIsCurrent(scrap)) return badScrapRefErr;
    ScrapState& s = ScrapStore();
    UInt32 n = 0;
    if (s.foreign) {
        ListForeign();
        for (const ForeignFlavor& f : s.foreignFlavors) {
            // infoCount holds the room in the caller's array. Extra flavours are left out, and the
            // number written goes back in the same variable.
            if (n >= *infoCount) break;
            info[n++] = ScrapFlavorInfo{f.type, kScrapFlavorMaskNone};
        }
    } else {
        for (const Flavor& f : s.flavors) {
            if (n >= *infoCount) break;
            info[n++] = ScrapFlavorInfo{f.type, f.flags};
        }
    }
    *infoCount = n;
    return noErr;
}

// The keeper belongs to the current contents only and is set for all their flavours together.
// userData is handed back to it unchanged.
OSStatus SetScrapPromiseKeeper(ScrapRef scrap, ScrapPromiseKeeperUPP upp, const void* userData)
{
    if (!RefIsCurrent(scrap)) return badScrapRefErr;
    ScrapState& s = ScrapStore();
    s.keeper = upp;
    s.keeperData = const_cast<void*>(userData);
    return noErr;
}

OSStatus CallInScrapPromises()
{
    ScrapState& s = ScrapStore();
    if (s.foreign) return noErr;
    OSStatus result = noErr;
    // Goes by index and reads the size each time, because a keeper may add flavours while the loop
    // runs.
    for (size_t i = 0; i < s.flavors.size(); ++i) {
        if (!s.flavors[i].promised) continue;
        UInt32 count = s.changeCount;
        OSStatus status = KeepPromise(i);
        // The contents were replaced during the call, so the remaining promises no longer exist.
        if (s.changeCount != count) return scrapPromiseNotKeptErr;
        // One failure does not stop the others; the last error is the one answered.
        if (status != noErr) result = status;
    }
    if (GtkClipboard* clipboard = Clipboard()) {
        std::vector<GtkTargetEntry> targets;
        for (size_t i = 0; i < s.offers.size(); ++i)
            targets.push_back(GtkTargetEntry{const_cast<gchar*>(s.offers[i].mime.c_str()), 0, static_cast<guint>(i)});
        if (!targets.empty()) {
            // Names the targets worth keeping, which has to precede the store request. Storing
            // lets a clipboard manager keep the contents after this process ends, which is why the
            // promises are called in first.
            gtk_clipboard_set_can_store(clipboard, targets.data(), static_cast<gint>(targets.size()));
            gtk_clipboard_store(clipboard);
        }
    }
    return result;
}

// Comparing two answers tells whether the contents were replaced. Adding a flavour or keeping a
// promise does not raise the count.
UInt32 PlatformScrapChangeCount() { return ScrapStore().changeCount; }

// Gives the caller a copy that later changes to the scrap cannot touch. It may run the promise
// keeper or wait for another program.
OSStatus PlatformGetScrapFlavorBytes(ScrapFlavorType flavorType, std::string* bytes)
{
    if (!bytes) return paramErr;
    OSStatus status = noErr;
    const std::string* found = FlavorBytes(flavorType, &status);
    if (!found) return status;
    *bytes = *found;
    return noErr;
}

std::vector<std::string> PlatformScrapMimeTypesForFlavor(ScrapFlavorType flavorType)
{
    switch (flavorType) {
    case kScrapFlavorTypeText:
    case kScrapFlavorTypeUnicode:
        return {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "STRING", "TEXT", "COMPOUND_TEXT"};
    case kScrapFlavorTypePDF: return {"application/pdf"};
    case kScrapFlavorTypePicture: return {"image/x-pict", "image/png"};
    default: break;
    }
    if (flavorType == 0) return {};
    // Types without a public MIME type travel under a private one that ends in the four
    // characters: 'abcd' becomes application/x-quorel-abcd.
    return {std::string(kInternalPrefix) + FourCC(flavorType)};
}

ScrapFlavorType PlatformScrapFlavorForMimeType(const std::string& mimeType)
{
    if (IsTextMime(mimeType)) return kScrapFlavorTypeText;
    if (mimeType == "application/pdf") return kScrapFlavorTypePDF;
    if (mimeType == "image/x-pict" || mimeType.rfind("image/", 0) == 0) return kScrapFlavorTypePicture;
    // sizeof counts the terminating zero, which is not part of the prefix.
    size_t prefix = sizeof kInternalPrefix - 1;
    // Exactly four characters must follow the prefix; anything shorter or longer is not a flavour
    // code and gives 0.
    if (mimeType.size() == prefix + 4 && mimeType.compare(0, prefix, kInternalPrefix) == 0) {
        ScrapFlavorType t = 0;
        for (size_t i = 0; i < 4; ++i) t = (t << 8) | static_cast<unsigned char>(mimeType[prefix + i]);
        return t;
    }
    return 0;
}

// Answers what another program would receive for this MIME type, conversions included, without
// going through GTK. The offers are built afresh, so it also works without a display.
int PlatformScrapBytesForMimeType(const std::string& mimeType, std::string* bytes)
{
    if (!bytes || ScrapStore().foreign) return 0;
    for (const Offer& offer : BuildOffers())
        if (offer.mime == mimeType) return BytesForOffer(offer, bytes);
    return 0;
}

// Passing null for either one brings back the conversion through the picture and image modules.
void PlatformSetScrapPictureConverters(PlatformPictToPNGProc toPNG, PlatformImageToPictProc toPict)
{
    ScrapStore().toPNG = toPNG;
    ScrapStore().toPict = toPict;
}

int PlatformConvertPictToPNG(const std::string& pict, std::string* png)
{
    return png && PictToPNG(pict, png);
}

int PlatformConvertImageToPict(const std::string& imageBytes, std::string* pict)
{
    return pict && ImageToPict(imageBytes, pict);
}

void PlatformScrapSetForeignContents(const std::vector<std::pair<std::string, std::string>>& targets)
{
    // Comes first because it clears fakeForeign and fakeTargets, which are then set for the new
    // contents.
    ChangeHands(true);
    ScrapState& s = ScrapStore();
    s.fakeForeign = true;
    s.fakeTargets = targets;
}

void PlatformScrapReset()
{
    ChangeHands(false);
    ScrapState& s = ScrapStore();
    // Empties the GTK clipboard only while it is still ours, so that another program's contents
    // are left alone.
    if (s.clipboard && gtk_clipboard_get_owner(s.clipboard) == s.owner) gtk_clipboard_clear(s.clipboard);
}

bool PlatformWaitForClipboardBytes(const std::string& mimeType, std::string* bytes)
{
    if (!bytes || !PlatformHasDisplay()) return false;
    // The toolkit's clipboard itself: asking leaves the scrap's own record of it alone.
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    if (!clipboard) return false;
    // Runs the main loop until the owner answers, so other events may be handled before this
    // returns.
    GtkSelectionData* data = gtk_clipboard_wait_for_contents(clipboard, gdk_atom_intern(mimeType.c_str(), FALSE));
    if (!data) return false;
    gint length = gtk_selection_data_get_length(data);
    const guchar* raw = gtk_selection_data_get_data(data);
    // GTK gives a negative length for a failed request. An empty answer is a success, even with a
    // null data pointer.
    bool ok = length >= 0 && (raw || length == 0);
    if (ok) bytes->assign(reinterpret_cast<const char*>(raw), static_cast<size_t>(length));
    gtk_selection_data_free(data);
    return ok;
}
