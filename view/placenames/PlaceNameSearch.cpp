// The place-name and public-facility search on the sheet map: each record of the table that
// passes the location, class and keyword tests goes into the result list (with its result-file
// line when a file was asked for) and, when it lies in the block shown, is drawn as a symbol with
// an optional label.
#include "view/placenames/PlaceNameLayer.h"

#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "app/placenames/PlaceNameSearchState.h"
#include "app/settings/EnvironmentSettings.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/dovanne.h"
#include "platform/dc/Dc.h"
#include "platform/fs/TextReader.h"
#include "platform/text/Cp932.h"
#include "platform/text/Numbers.h"
#include "platform/ui/seam/Ui.h"
#include "view/common/MapPalette.h"
#include "view/common/RenderContext.h"
#include "view/placenames/NameLabel.h"
#include "view/placenames/PlaceNameBlock.h"
#include "view/placenames/PlaceNameFonts.h"
#include "view/placenames/PlaceNameSymbols.h"
#include "view/placenames/PlaceNameTables.h"
#include "view/placenames/SearchProgressBox.h"
#include "view/placenames/SearchResultLines.h"
#include "view/placenames/SearchResultsFile.h"

#include <optional>

namespace {

// These are record counts between progress steps and end-request checks: annotation record 23350
// is the first step, facility record 5200 likewise.
constexpr int kAnnotationStep = 23350;
constexpr int kFacilityStep = 5200;
// Facility hits carry this as their major class, and it also sizes their symbols.
constexpr int kFacilityMajorClass = 7;

enum class Location { None, Area, Prefecture };

// What a search tests: where (area mesh or prefecture), how many class levels, or nothing passes.
struct SearchRule {
    // False only from FacilityRule; such a rule rejects every record.
    bool admits = true;
    Location location = Location::None;
    int classLevel = 0;
};

// The class level the kind values give: k1 alone, k1 and k2, all three (minorFrom: the least
// minor class that counts as given).
int ClassLevel(int k1, int k2, int k3, int minorFrom)
{
    // Traced: (5, -1, -1) gives 1; (5, 3, -1) gives 2; (5, 3, 0) gives 3 with minorFrom 0 and -1
    // with minorFrom 1; k2 -1 with k3 given gives -1.
    if (k1 < 1)
        return -1;
    if (k2 == -1 && k3 == -1)
        return 1;
    if (k2 > 0 && k3 == -1)
        return 2;
    if (k2 > 0 && k3 >= minorFrom)
        return 3;
    return -1;
}

SearchRule AnnotationRule(bool area, bool prefecture, int k1, int k2, int k3)
{
    const bool noClass = k1 == -1 && k2 == -1 && k3 == -1;
    // With both an area and a prefecture text, neither location nor class is tested.
    if (area && prefecture)
        return {true, Location::None, 0};
    const Location location = area ? Location::Area : prefecture ? Location::Prefecture : Location::None;
    if (noClass)
        return {true, location, 0};
    // A minor class of 0 counts as given only when there is no location test.
    const int level = ClassLevel(k1, k2, k3, location == Location::None ? 0 : 1);
    // Class values that form no level drop the location test as well, and every record passes.
    if (level < 0)
        return {true, Location::None, 0};
    return {true, location, level};
}

SearchRule FacilityRule(bool area, bool prefecture, int k, int k2)
{
    const bool noClass = k == -1 && k2 == -1;
    // With both texts, a facility search passes everything when no class is given and nothing
    // otherwise.
    if (area && prefecture)
        return noClass ? SearchRule{true, Location::None, 0} : SearchRule{false};
    const Location location = area ? Location::Area : prefecture ? Location::Prefecture : Location::None;
    int level = -1;
    // With no class and no location the level stays -1, so nothing passes. With k 4 and k2 -1 the
    // level is 1.
    if (noClass && location != Location::None)
        level = 0;
    else if (k > 0 && k2 == -1)
        level = 1;
    else if (k > 0 && k2 > 0)
        level = 2;
    if (level < 0)
        return {false};
    return {true, location, level};
}

struct SearchTexts {
    int area;        // the mesh code, -1 without an area text
    int prefecture;  // the prefecture (or municipality) number
    int codeSwitch;  // -1: the whole municipality code is compared
};

bool LocationPasses(const SearchRule& rule, const SearchTexts& texts, int meshCodeField, int municipality)
{
    switch (rule.location) {
    // Only the first four characters of the area text are parsed, so a code field of 123456 passes
    // for area text "1234…" since 123456 / 100 is 1234.
    case Location::Area: return meshCodeField / 100 == texts.area;
    case Location::Prefecture:
        // Otherwise the thousands are compared, e.g. municipality 13101 gives 13.
        return (texts.codeSwitch == -1 ? municipality : municipality / 1000) == texts.prefecture;
    default: return true;
    }
}

SearchTexts ReadSearchTexts(const std::string& area, const std::string& prefecture, int codeSwitch)
{
    // An empty area text gives -1 without parsing.
    return {area.empty() ? -1 : vd::parseInt(area.substr(0, 4)), vd::parseInt(prefecture), codeSwitch};
}

// One hit as the search keeps and draws it.
struct Hit {
    std::string name;
    double latitudeDms = 0;
    double longitudeDms = 0;
    std::array<int, 3> classes{};
    std::string fileLine;
};

// The loop both tables share: progress, result list, file lines and drawing. Each test gets the
// raw CP932 line and converts only what a hit keeps. The symbols are sized by `majorClass`.
template <class Test>
SearchDrawn SearchTable(const RenderContext& context, const std::string& path, int stepRecords, int majorClass,
                        bool labels, Test test)
{
    const RenderDocumentParts& doc = context.document;
    const PlaceNameSearchState& search = doc.search;
    SheetDrawState& draw = context.draw;
    vd::Dc& dc = context.dc;
    const vd::Font progressFont = PlaceNameFont(13);
    const vd::Font labelFont = PlaceNameFont(search.m_nGnpfValue8 + 11);
    // Selecting pen 0 and brush 0 returns the ones selected before, which are put back at the end.
    // Pen 12 is then the pen until a symbol selects its own.
    const vd::Pen pen = dc.SelectObject(RendererPen(0));
    const vd::Brush brush = dc.SelectObject(RendererBrush(0));
    dc.SelectObject(RendererPen(12));
    const vd::Font font = dc.SelectObject(labelFont);

    SearchProgressBox progress(context, progressFont);
    const PlaceNameBlock block(doc.position, draw, context.originX, context.originY);
    // The file lines are cleared for every search, so they always match this search's list.
    const bool wantFile = !search.m_strGnpfText0.empty();
    draw.m_astrResultFileLine.clear();
    // lastType starts at -1, so the first coloured symbol always selects its pen.
    NameLabelState symbols;

    SearchDrawn out;
    out.majorClass = majorClass;
    // found counts every hit, kept only those that fit in the result list, drawn only those inside
    // the shown block.
    int records = 0, found = 0, kept = 0, drawn = 0;
    vd::TextReader reader;
    if (reader.open(path)) {
        std::string_view line;
        while (reader.readRawLine(line)) {
            // With a step of 5200, the checks fall on records 5200, 10400, …, and the progress box
            // receives 1, 2, ….
            if (++records % stepRecords == 0) {
                // The end of the program asked for: the rest of the table is not searched.
                if ((out.stopped = vd::ui::endRequested()))
                    break;
                progress.Step(records / stepRecords);
            }
            // A file line is asked for only while the list has room, so hits past it skip the
            // UTF-8 rescan.
            std::optional<Hit> hit = test(line, wantFile && kept < kSearchResultRoom);
            if (!hit)
                continue;
            ++found;
            // A hit past the list's room is still counted and drawn, but not listed.
            if (kept < kSearchResultRoom) {
                out.records[std::size_t(kept)] = SearchResultEntry(hit->name, hit->latitudeDms, hit->longitudeDms);
                for (std::size_t c = 0; c < 3; ++c)
                    out.kinds[std::size_t(kept)][c] = std::int16_t(hit->classes[c]);
                if (wantFile)
                    draw.m_astrResultFileLine.push_back(std::move(hit->fileLine));
                ++kept;
            }
            // The record's positions are numbers in degrees, minutes and seconds; the block tests
            // seconds.
            const double latitude = DmsNumberToSeconds(hit->latitudeDms);
            const double longitude = DmsNumberToSeconds(hit->longitudeDms);
            if (!block.Contains(latitude, longitude))
                continue;
            const vd::Point at = block.Position(latitude, longitude);
            const NameSymbol symbol = SymbolOfClasses(doc.placeNameClasses, majorClass, hit->classes);
            DrawNameLabel(dc, symbols, at.x, at.y, symbol.size, symbol.colourType, symbol.kind);
            if (labels)
                dc.TextOut(at.x + 6, at.y - 6, hit->name);
            ++drawn;
        }
    }
    progress.Clear();
    out.found = found;
    // "999" marks the end of the list after the kept entries.
    out.records[std::size_t(kept)] = "999";
    out.listed = kept;
    out.drawn = drawn;
    // The font, pen and brush go back to those selected before the search.
    dc.SelectObject(font);
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    return out;
}

bool HoldsKeyword(const std::string& name, const std::string& keyword)
{
    // An empty keyword passes every name; otherwise the test looks for it as a substring of the
    // UTF-8 name.
    return keyword.empty() || name.find(keyword) != std::string::npos;
}

// The result-file line of a hit: its record scanned again from the line in UTF-8, which gives the
// same fields with their texts converted.
std::string AnnotationFileLine(std::string_view cp932Line, int form, OnZenkakuToHankaku_fn* halfWidth)
{
    const std::string utf8 = vd::cp932ToUtf8(cp932Line);
    const std::optional<AnnotationRecord> record = ParseAnnotationRecord(utf8);
    // A line that does not parse again gives an empty file line.
    if (!record)
        return {};
    // Without the half-width conversion the reading is written empty.
    const std::string reading = halfWidth ? halfWidth(std::string(record->reading)) : std::string();
    return AnnotationResultLine(*record, reading, form);
}

std::string FacilityFileLine(std::string_view cp932Line, int form)
{
    const std::string utf8 = vd::cp932ToUtf8(cp932Line);
    const std::optional<FacilityRecord> record = ParseFacilityRecord(utf8);
    return record ? FacilityResultLine(*record, form) : std::string();
}

SearchDrawn DrawAnnotationNames(const RenderContext& context, int k1, int k2, int k3, int codeSwitch,
                                const std::string& area, const std::string& prefecture, bool labels)
{
    const RenderDocumentParts& doc = context.document;
    auto* halfWidth = Dovanne().OnZenkakuToHankaku.fn;
    const SearchRule rule = AnnotationRule(!area.empty(), !prefecture.empty(), k1, k2, k3);
    const SearchTexts texts = ReadSearchTexts(area, prefecture, codeSwitch);
    const std::string& keyword = doc.search.m_strGnpfRest;
    const int form = doc.search.m_nGnpfValue2;
    // The annotation symbols are sized by the major class the search asks for, m_nGnpfValue3.
    return SearchTable(context, doc.environment.m_strAnnotationTable, kAnnotationStep, doc.search.m_nGnpfValue3, labels,
                       [&](std::string_view line, bool wantFileLine) -> std::optional<Hit> {
                           // The record is parsed from the raw CP932 line, and only its name is
                           // converted, after the location and class tests, so rejected records
                           // cost no conversion.
                           const std::optional<AnnotationRecord> record = ParseAnnotationRecord(line);
                           if (!record || !LocationPasses(rule, texts, record->code, record->municipality))
                               return std::nullopt;
                           // The class tests add up by level: level 2 compares the major and
                           // middle classes, level 3 the minor class too.
                           if ((rule.classLevel >= 1 && record->major != k1) ||
                               (rule.classLevel >= 2 && record->middle != k2) ||
                               (rule.classLevel >= 3 && record->minor != k3))
                               return std::nullopt;
                           std::string name = vd::cp932ToUtf8(record->name);
                           if (!HoldsKeyword(name, keyword))
                               return std::nullopt;
                           Hit hit{std::move(name),
                                   record->latitudeDms,
                                   record->longitudeDms,
                                   {record->major, record->middle, record->minor},
                                   {}};
                           if (wantFileLine)
                               hit.fileLine = AnnotationFileLine(line, form, halfWidth);
                           return hit;
                       });
}

SearchDrawn DrawPublicFacilities(const RenderContext& context, int k, int k2, int codeSwitch, const std::string& area,
                                 const std::string& prefecture, bool labels)
{
    const RenderDocumentParts& doc = context.document;
    const SearchRule rule = FacilityRule(!area.empty(), !prefecture.empty(), k, k2);
    const SearchTexts texts = ReadSearchTexts(area, prefecture, codeSwitch);
    const std::string& keyword = doc.search.m_strGnpfRest;
    const int form = doc.search.m_nGnpfValue2;
    return SearchTable(context, doc.environment.m_strPublicFacilityTable, kFacilityStep, kFacilityMajorClass, labels,
                       [&](std::string_view line, bool wantFileLine) -> std::optional<Hit> {
                           // A rule that admits nothing rejects each record unparsed, yet the
                           // whole table is still read and its progress shown.
                           if (!rule.admits)
                               return std::nullopt;
                           const std::optional<FacilityRecord> record = ParseFacilityRecord(line);
                           if (!record || !LocationPasses(rule, texts, record->code, record->municipality))
                               return std::nullopt;
                           if ((rule.classLevel >= 1 && record->facilityClass != k) ||
                               (rule.classLevel >= 2 && record->subClass != k2))
                               return std::nullopt;
                           std::string name = vd::cp932ToUtf8(record->name);
                           if (!HoldsKeyword(name, keyword))
                               return std::nullopt;
                           // The first class is always kFacilityMajorClass, so facility symbols
                           // are chosen as for that major class.
                           Hit hit{std::move(name),
                                   record->latitudeDms,
                                   record->longitudeDms,
                                   {kFacilityMajorClass, record->facilityClass, record->subClass},
                                   {}};
                           if (wantFileLine)
                               hit.fileLine = FacilityFileLine(line, form);
                           return hit;
                       });
}

} // namespace

SearchDrawn DrawPlaceNameSearch(const RenderContext& context)
{
    const RenderDocumentParts& doc = context.document;
    const PlaceNameSearchState& search = doc.search;
    // Labels stay off where they would crowd: display mode 1 on a block, 3 on any sheet map.
    const int labelMode = search.m_nGnpfValue7;
    // Traced: mode 1 on frame 2 and mode 3 on frames below 3 give no labels, mode 1 on frame 3
    // gives labels, mode 0 never does.
    const bool crowded =
        (labelMode == 1 && doc.position.m_nMapFrame == 2) || (labelMode == 3 && doc.position.m_nMapFrame < 3);
    const bool labels = labelMode > 0 && !crowded;
    // A layer above 0 searches the facilities, where values 4 and 5 are class and subclass;
    // otherwise the annotations, where 3, 4 and 5 are the major, middle and minor classes.
    SearchDrawn drawn =
        search.m_nPlaceNameLayer > 0
            ? DrawPublicFacilities(context, search.m_nGnpfValue4, search.m_nGnpfValue5, search.m_nGnpfValue6,
                                   search.m_strGnpfText4, search.m_strGnpfText5, labels)
            : DrawAnnotationNames(context, search.m_nGnpfValue3, search.m_nGnpfValue4, search.m_nGnpfValue5,
                                  search.m_nGnpfValue6, search.m_strGnpfText4, search.m_strGnpfText5, labels);
    // A search stopped part-way leaves the results file of the last whole one.
    if (!search.m_strGnpfText0.empty() && !drawn.stopped)
        WriteSearchResults(search, context.draw.m_astrResultFileLine, drawn.listed);
    return drawn;
}
