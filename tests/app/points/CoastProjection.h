#pragma once
// The projection a map's coast was drawn with, taken from the arguments of the drawing call
// itself: the whole country's and the regions' outline (band projection or Albers conic), a
// prefecture map's mesh coast (band projection, its own ratio at each degree or one fixed ratio)
// or a sheet map's coast (sheet units from the block's north-west corner). The tests ask it where
// the coast puts a place, and which place in whole seconds it puts near a pixel.
#include "basemap/projection/AlbersProjection.h"
#include "basemap/projection/SansonProjection.h"
#include "basemap/projection/SheetGrid.h"
#include "contracts/bindings/DovanneExports.h"

#include <QPoint>

#include <cmath>
#include <optional>

namespace coastprojection {

// A place in whole arc-seconds.
struct Seconds {
    int latitude = 0;
    int longitude = 0;
};

inline double TenThousandths(int seconds) { return seconds * 10000.0 / 3600.0; }

struct Projection {
    enum class Kind { Overview, Prefecture, Sheet };
    Kind kind = Kind::Overview;
    int mode = 0; // the outline's projection mode (2: the conic); a prefecture map's ratio mode
    int originX = 0, originY = 0;
    float lat0 = 0, lon0 = 0, scale = 1;
    float ratio = 1;              // a prefecture map's fixed ratio
    int west = 0, north = 0;      // a sheet map's north-west corner, arc-seconds
    float scaleX = 1, scaleY = 1; // a sheet map's pixels per sheet unit

    // The pixel where the coast puts the place.
    QPoint Place(Seconds place) const
    {
        const double latitude = TenThousandths(place.latitude), longitude = TenThousandths(place.longitude);
        PixelPoint p;
        switch (kind) {
        case Kind::Overview:
            p = mode >= 2 ? AlbersProjection(originX, lat0, lon0, scale).project(latitude, longitude)
                          : SansonProjection(originX, originY, lat0, lon0, scale).project(latitude, longitude);
            break;
        case Kind::Prefecture: {
            const SansonProjection band(originX, 0, lat0, lon0, scale);
            p = mode == 0 ? band.project(latitude, longitude) : band.project(latitude, longitude, ratio);
            break;
        }
        case Kind::Sheet: {
            const double u = double(place.longitude - west) * kSheetUnits / kMeshWidthSeconds;
            const double v = double(north - place.latitude) * kSheetUnits / kMeshHeightSeconds;
            p = {int(std::trunc(u * double(scaleX))) + originX, int(std::trunc(v * double(scaleY))) + originY};
            break;
        }
        }
        return {p.x, p.y};
    }

    // The place in whole seconds the coast puts near the middle of a pixel.
    Seconds Near(QPoint pixel) const
    {
        const double x = pixel.x() + 0.5, y = pixel.y() + 0.5;
        double latitude = 0, longitude = 0; // 1/10000 degree
        if (kind == Kind::Sheet) {
            const double seconds = 3600.0 / kSheetUnits;
            const Seconds at{int(std::lround(north - (y - originY) / scaleY * kMeshHeightSeconds / kSheetUnits)),
                             int(std::lround(west + (x - originX) / scaleX * seconds))};
            return at;
        }
        if (kind == Kind::Overview && mode >= 2) {
            const auto place = AlbersProjection(originX, lat0, lon0, scale).unproject(x, y);
            latitude = place ? place->latitude : 0;
            longitude = place ? place->longitude : 0;
        } else {
            latitude = lat0 - (y - originY) * scale;
            const SansonProjection band(originX, originY, lat0, lon0, scale);
            const double k = kind == Kind::Prefecture && mode != 0 ? ratio : band.ratioAt(latitude);
            longitude = lon0 + (x - originX) * scale * k;
        }
        return {int(std::lround(latitude * 0.36)), int(std::lround(longitude * 0.36))};
    }
};

// The last coast drawn, recorded by stand-ins that pass every call on to Dovanne's own.
class CoastRecorder {
public:
    // After the program has bound Dovanne (the document binds it as it is made).
    CoastRecorder()
    {
        DovanneExports& dovanne = Dovanne();
        overview_ = dovanne.OnJapanCoastLineDraw.fn;
        prefecture_ = dovanne.OnCoastPrfctr.fn;
        sheet_ = dovanne.OnWholeCoastLine.fn;
        dovanne.OnJapanCoastLineDraw.fn = &Overview;
        dovanne.OnCoastPrfctr.fn = &Prefecture;
        dovanne.OnWholeCoastLine.fn = &Sheet;
        last_.reset();
    }
    ~CoastRecorder()
    {
        DovanneExports& dovanne = Dovanne();
        dovanne.OnJapanCoastLineDraw.fn = overview_;
        dovanne.OnCoastPrfctr.fn = prefecture_;
        dovanne.OnWholeCoastLine.fn = sheet_;
    }
    CoastRecorder(const CoastRecorder&) = delete;
    CoastRecorder& operator=(const CoastRecorder&) = delete;

    const std::optional<Projection>& last() const { return last_; }

private:
    // An overview's or a prefecture map's projection from its reference point, scale and ratio.
    static Projection Outline(Projection::Kind kind, int mode, int originX, int originY, float lat0, float lon0,
                              float scale, float ratio = 1)
    {
        return {.kind = kind,
                .mode = mode,
                .originX = originX,
                .originY = originY,
                .lat0 = lat0,
                .lon0 = lon0,
                .scale = scale,
                .ratio = ratio};
    }
    static void Overview(vd::Dc* dc, int mode, int borders, int japanArea, int originX, int originY, int graticule,
                         float lat0, float lon0, float scale, std::string folder)
    {
        last_ = Outline(Projection::Kind::Overview, mode, originX, originY, lat0, lon0, scale);
        overview_(dc, mode, borders, japanArea, originX, originY, graticule, lat0, lon0, scale, std::move(folder));
    }
    static void Prefecture(vd::Dc* dc, int tableLine, int originX, int frameFlag, int height, int width, int ratioMode,
                           int penCode, float lat0, float lon0, float scale, float ratio, std::string coastFolder,
                           std::string meshCode, std::string label, std::string appFolder)
    {
        last_ = Outline(Projection::Kind::Prefecture, ratioMode, originX, 0, lat0, lon0, scale, ratio);
        prefecture_(dc, tableLine, originX, frameFlag, height, width, ratioMode, penCode, lat0, lon0, scale, ratio,
                    std::move(coastFolder), std::move(meshCode), std::move(label), std::move(appFolder));
    }
    static void Sheet(vd::Dc* dc, int mapMode, int sheetCount, int west, int south, int originX, int originY, int east,
                      int north, float scaleX, float scaleY, int penCode, std::string folder)
    {
        // One sheet, or a block of rings of sheets around it.
        const int rings = mapMode == 1 ? 0 : sheetCount == 49 ? 3 : sheetCount == 25 ? 2 : 1;
        last_ = Projection{.kind = Projection::Kind::Sheet,
                           .originX = originX,
                           .originY = originY,
                           .west = west - rings * kMeshWidthSeconds,
                           .north = south + (rings + 1) * kMeshHeightSeconds,
                           .scaleX = scaleX,
                           .scaleY = scaleY};
        sheet_(dc, mapMode, sheetCount, west, south, originX, originY, east, north, scaleX, scaleY, penCode,
               std::move(folder));
    }

    static inline OnJapanCoastLineDraw_fn* overview_ = nullptr;
    static inline OnCoastPrfctr_fn* prefecture_ = nullptr;
    static inline OnWholeCoastLine_fn* sheet_ = nullptr;
    static inline std::optional<Projection> last_;
};

} // namespace coastprojection
