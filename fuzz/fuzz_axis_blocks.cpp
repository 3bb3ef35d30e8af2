// Axis blocks of viewer files and templates read from any bytes: an item alone, a
// four-item description, the frame records and the viewer setup; the same bytes as fixed
// record images. A read either succeeds or leaves the record exactly as it was.
#include "fuzz/FuzzInputFile.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "platform/files/Files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

std::unique_ptr<BxFile_Handler> OpenForReading(const std::string& path)
{
    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    std::snprintf(spec.path, sizeof spec.path, "%s", path.c_str());
    int ok = 0;
    auto handler = std::make_unique<BxFile_Handler>(&spec, 'BXQv', kLittleEndian, "BX_BX_MAC_0008", &ok);
    if (!ok || !handler->Open(kBxFileRead))
        return nullptr;
    return handler;
}

// One frame record read as a block and decoded as an image: a failed block read leaves the
// record's image as it was; an image decodes or is refused for its length alone.
template <typename R>
void CheckFrameRecord(const std::string& path, const uint8_t* data, size_t size, void (*init)(R*),
                      int (*read)(BxFile_Handler*, R*), int (*encode)(const R*, uint8_t*, size_t),
                      int (*decode)(const uint8_t*, size_t, R*), size_t imageSize)
{
    R record;
    init(&record);
    std::vector<uint8_t> before(imageSize), after(imageSize);
    encode(&record, before.data(), before.size());
    if (auto file = OpenForReading(path)) {
        if (!read(file.get(), &record)) {
            encode(&record, after.data(), after.size());
            if (after != before) std::abort();
        }
    }
    R decoded;
    init(&decoded);
    const int result = decode(data, size, &decoded);
    if (result != (size >= imageSize ? 1 : 0)) std::abort();
    // Decoded texts are terminated: encoding again must not run past any field.
    encode(&decoded, after.data(), after.size());
}

const RGBColor kBlack = {0, 0, 0};
const RGBColor kGrey = {0x8FFF, 0x8FFF, 0x8FFF};
const RGBColor kLightGrey = {0xDFFF, 0xDFFF, 0xDFFF};

void InitTernary(TernaryAxisProperty* r) { SetTernaryAxisPropertyFactoryValues(r, kBlack, kLightGrey); }
void InitSpider(SpiderAxisProperty* r) { SetSpiderAxisPropertyFactoryValues(r, kBlack); }
void InitStruct(StructAxisProperty* r) { SetStructAxisPropertyFactoryValues(r, kBlack, kGrey, kLightGrey); }
void InitExtras(StructAxisPropertyExtraStuffWhenUsedForPolar* r) { SetStructAxisPropertyExtrasFactoryValues(r); }
void InitThreeD(ThreeDAxisProperty* r) { SetThreeDAxisPropertyFactoryValues(r, kBlack); }
void InitBarSeries(BarSeriesAxisProperty* r) { SetBarSeriesAxisPropertyFactoryValues(r, kBlack); }

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16)) return 0;
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;

    if (auto file = OpenForReading(path)) {
        AxisPropertyItem item;
        char keep[] = "Keep";
        item.SetAxisTitle(keep);
        item.SetMax(-1);
        if (!item.Read(file.get()) && (std::strcmp(item.GetPointerToTitle(), "Keep") != 0 || item.GetMax() != -1))
            std::abort();
    }
    if (auto file = OpenForReading(path)) {
        AxisProperty description;
        description.InsertLowerXAxis(new AxisPropertyItem);
        description.InsertLeftYAxis(new AxisPropertyItem);
        description.InsertUpperXAxis(new AxisPropertyItem);
        description.InsertRightYAxis(new AxisPropertyItem);
        description.SetAspectRatioYoverX(-7);
        if (!description.Read(file.get()) && (description.GetAspectRatioYoverX() != -7 ||
                                               std::strcmp(description.GetRightYAxis()->GetPointerToTitle(), "No Title") != 0))
            std::abort();
    }
    CheckFrameRecord<TernaryAxisProperty>(path, data, size, InitTernary, Read_TernaryAxisProperty,
                                          EncodeTernaryAxisPropertyImage, DecodeTernaryAxisPropertyImage,
                                          kTernaryAxisPropertyImageSize);
    CheckFrameRecord<SpiderAxisProperty>(path, data, size, InitSpider, Read_SpiderAxisProperty,
                                         EncodeSpiderAxisPropertyImage, DecodeSpiderAxisPropertyImage,
                                         kSpiderAxisPropertyImageSize);
    CheckFrameRecord<StructAxisProperty>(path, data, size, InitStruct, Read_StructAxisProperty,
                                         EncodeStructAxisPropertyImage, DecodeStructAxisPropertyImage,
                                         kStructAxisPropertyImageSize);
    CheckFrameRecord<StructAxisPropertyExtraStuffWhenUsedForPolar>(
        path, data, size, InitExtras, Read_StructAxisPropertyExtrasForPolar, EncodeStructAxisPropertyExtrasImage,
        DecodeStructAxisPropertyExtrasImage, kStructAxisPropertyExtrasImageSize);
    CheckFrameRecord<ThreeDAxisProperty>(path, data, size, InitThreeD, Read_ThreeDAxisProperty,
                                         EncodeThreeDAxisPropertyImage, DecodeThreeDAxisPropertyImage,
                                         kThreeDAxisPropertyImageSize);
    CheckFrameRecord<BarSeriesAxisProperty>(path, data, size, InitBarSeries, Read_BarSeriesAxisProperty,
                                            EncodeBarSeriesAxisPropertyImage, DecodeBarSeriesAxisPropertyImage,
                                            kBarSeriesAxisPropertyImageSize);
    if (auto file = OpenForReading(path)) {
        RGBColor colour = {1, 2, 3};
        Viewer_GridUnit unit = static_cast<Viewer_GridUnit>(1);
        Viewer_GridDensity density = static_cast<Viewer_GridDensity>(4);
        int a = 7, b = 7, c = 7, d = 7;
        double e = 7, f = 7, g = 7, h = 7, i = 7;
        if (!ReadViewerSetup(file.get(), colour, unit, density, a, b, c, d, e, f, g, h, i)
            && (colour.red != 1 || unit != 1 || density != 4 || a != 7 || d != 7 || e != 7 || i != 7))
            std::abort();
    }
    return 0;
}
