#pragma once
// The one document of a run: its state held in parts (the map position, the map
// display settings, the statistics selection, the registered data, ...) and the commands over them.
// It is built once at start, reads the registry profile with every default, writes the default
// data files that are missing, and writes the run's settings back to the profile when it is
// destroyed.
#include "app/document/AppFolders.h"
#include "app/document/ColourScheme.h"
#include "app/document/CurrentEntry.h"
#include "app/document/LatitudeRatios.h"
#include "app/document/MapDisplayMode.h"
#include "app/document/MapPosition.h"
#include "app/document/PointerState.h"
#include "app/document/ProfileWriter.h"
#include "app/document/RedrawAfter.h"
#include "app/document/RepaintState.h"
#include "app/document/SheetDrawState.h"
#include "app/document/UserMenus.h"
#include "app/layers/DepthSelection.h"
#include "app/layers/FineMeshLayerSelection.h"
#include "app/layers/GeologySelection.h"
#include "app/layers/LayerChoice.h"
#include "app/layers/LineLayerSelection.h"
#include "app/layers/MeshLayerSelection.h"
#include "app/layers/PointLayerSelection.h"
#include "app/layers/SeismicSelection.h"
#include "app/layers/SurfaceLayerSelection.h"
#include "app/placenames/PlaceNameSearchState.h"
#include "app/registration/PointDataFileHold.h"
#include "app/registration/RegisteredData.h"
#include "app/routes/RouteState.h"
#include "app/settings/EnvironmentSettings.h"
#include "app/settings/MapDisplaySettings.h"
#include "app/statistics/StatisticsRanking.h"
#include "app/statistics/StatisticsSelection.h"
#include "platform/dc/GdiObjects.h"
#include "platform/ui/windows/Document.h"
#include "userdata/PlaceNameClasses.h"
#include "userdata/TrackSelection.h"

#include <string>

class CVeldoranDoc : public vd::Document {
public:
    // Runs the start-up order: binds the library entry points, derives the folders, reads the
    // profile, writes the missing default files. Never fails: every failure is absorbed.
    CVeldoranDoc();
    // Writes the settings the run changed back to the profile.
    ~CVeldoranDoc();
    // The write-back of the destructor, in its order (also for tests with a recording writer).
    void WriteSettingsBack(ProfileWriter& profile) const;
    CVeldoranDoc(const CVeldoranDoc&) = delete;
    CVeldoranDoc& operator=(const CVeldoranDoc&) = delete;

    // The base behaviour: nothing to load, the document starts empty.
    bool OnNewDocument() override { return vd::Document::OnNewDocument(); }

    // The 1:200,000 sheets (VeldoranDocSheets.cpp): the current sheet and its eight neighbours in
    // m_astrMapEntry, looked up in the sheet index by name, by corner or by position.
    void FindSheetByName(const std::string& name, const std::string& indexPath);
    std::string FindNeighbourSheet(const std::string& latitude, const std::string& longitude, int dLatMinutes,
                                   int dLonMinutes, const std::string& indexPath) const;
    void ShowSheetByIndex(int entry);
    void ShowSheetAt(const std::string& longitude, const std::string& latitude);
    // Marked sheets of the index count only while the wide-area submarine layout is shown.
    bool MarkedSheetsAdmitted() const;
    // The commands that read or scale the draw frame, connected by the view that owns it and lends
    // it to them (a test lends its own).
    void ConnectFrameCommands(SheetDrawState& draw);
    // Asks every view of the frame to update (or, when set, repaint.m_fnUpdateAllViews: tests
    // without a frame).
    void UpdateAllViews();

    // Registered points (app/registration/): a record's entry, the point data file; and the
    // place-name search.
    std::string GetRecordWithFile(int index) const;
    void SetEntryFromRecord(const std::string& record);
    // The point data file the writers use (app/registration/PointDataFileWrites.h): the guide
    // map's own while a guide map is shown.
    std::string CurrentPointDataFile() const;
    // The same, found at each read or write: the data source's file by its title
    // (app/registration/PointDataFileHold.h).
    PointDataTarget PointData();
    // The data source looked up in the catalogue before the points are drawn: a title another
    // window (or, `changedBy` says, the window's own data-file dialog) renumbered is followed, one
    // deleted is told and the common area drawn instead.
    void FollowDataSource(CatalogueChangedBy changedBy = CatalogueChangedBy::AnotherWindow);
    // The place-name and public-facility search (app/placenames/PlaceNameSearchCommand.h) and the
    // sheet of the searched prefecture or municipality looked up.
    void RetrievePlaceNames();

    // The layer commands (VeldoranDocLayer*.cpp, VeldoranDocSeismic.cpp).
    void OnPointDataSettings();
    void OnLineDataSettings();
    void OnSurfaceDataSettings();
    void OnNatureMeshSettings();
    void OnIndustryMeshSettings();
    void OnFineMeshSettings();
    void OnGeologySettings();
    void OnLandClassSettings();
    void OnLayerAreaSelect();
    void OnLayerLegend();
    void OnGeologyLegend();
    void OnCancelAllLayers();
    void OnDragEnlargeSheet();
    void OnDragRouteMap();
    void OnLayerPreset();
    void OnBoundaryConversion();
    void OnSeismicSettings();
    void OnSeismicFileSummary();
    // 1 when a point, line or surface layer is on (level 0), or a mesh layer (1), or geology or
    // land classification (2 and above).
    int IsAnyLayerSelected(int level) const;
    static void SetMenuCheck(vd::CmdUI& ui, int value, int wanted);

    // The map type and the document commands of the File, View and Mapping menus
    // (DocumentCommandMap.cpp and the files it names).
    // VeldoranDocMapType.cpp: 1 when a map type was applied, -1 when cancelled or when a
    // prefecture map was asked for without a prefecture.
    int SelectMapType(int reset);
    void OnMapTypeDialog();
    void OnPrefectureMapKey();
    void OnOtherRegion();
    void OnTextBackground();
    void OnColourSet();
    void OnRouteAreaIndexMap();
    // VeldoranDocRegistration.cpp: the mouse's registration and update modes, data sources, sheets.
    void OnRegisterData();
    void OnRegisterAlbum();
    void OnUpdateDataAlbum();
    // The tool on goes off, whichever it is: the place-name tips a registration tool took away
    // come back, and the view is told (its prompt goes).
    void EndMouseTool();
    void OnDataSourceSelect();
    void OnRegisterSheets();
    // The prefecture map (VeldoranDocMapType.cpp) and a sheet by name (VeldoranDocSheets.cpp).
    void OnPrefectureMap();
    int SelectPrefectureMap(); // 1 when a prefecture map was chosen, -1 when not
    void ShowSheetByName(const std::string& name);
    // The user menus (app/document/UserMenuCommands.h) and the map drawn after them.
    void RegisterMenuFile(int kind); // 0 text menus, 1 picture menus, 2 picture maps
    void RunMenuBarEntry(int item, int menu);
    // VeldoranDocSubmarine.cpp: the submarine layer, depth files, picture maps, guide maps.
    void OnSubmarineSettings();
    void OnDepthFileStatus();
    void OnMakeDepthFile(int area);
    void OnRegisterPictureMaps();
    void OpenGuideMap(int n);
    void RestorePreviousDisplay();
    // The point file of a guide map: GUIDEMAP\ + the picture's base name + ".dat".
    std::string GuideMapPointFile(const std::string& picture) const;

    // Route and area maps (app/routes/RouteMaps.h: the choice of a registered map, kind 0 routes,
    // 1 areas, and the map a registered point's record names; the block's zooms in `draw` scaled
    // to the 3 x 3 block) and the views updated when one was loaded.
    void ShowRouteInformation(SheetDrawState& draw, int kind);
    void LoadRouteFromItem(SheetDrawState& draw, const std::string& record);
    // The text and picture selection of the registered points (app/routes/TextPictureSelection.h,
    // commands 32892, 32896; the dialog is handed the frame's bounds from `draw`) and the map
    // drawn or restored after it.
    void SelectText(const SheetDrawState& draw);
    void SelectPicture(const SheetDrawState& draw);

    // 地図の表示仕様 (app/settings/MapDisplaySpecCommands.h) and the map drawn again after it.
    // The dialog shows the number of place names `draw` holds.
    void EditMapDisplaySpec(const SheetDrawState& draw);

    // The document's state, in parts (each header says what it holds and who writes it). A caller
    // that needs one part takes a reference to that part, not the whole document.
    MapPosition position;
    RepaintState repaint;
    PointerState pointer;
    CurrentEntry entry;
    AppFolders folders;
    ColourScheme colours;
    LatitudeRatios latitudeRatios;
    UserMenus menus;
    EnvironmentSettings environment;
    MapDisplaySettings spec;
    StatisticsSelection statistics;
    StatisticsRanking ranking;
    RegisteredData registered;
    RouteState routes;
    PlaceNameClasses placeNameClasses;
    PlaceNameSearchState search;
    TrackSelection tracks;
    GeologySelection geology;
    SeismicSelection seismic;
    DepthSelection depth;
    LayerChoice layerChoice;
    PointLayerSelection pointLayers;
    LineLayerSelection lineLayers;
    SurfaceLayerSelection surfaceLayers;
    MeshLayerSelection meshLayers;
    FineMeshLayerSelection fineMeshLayers;

private:
    // The write-back's values; the regions are among them when `withRegions` is set.
    void WriteSettings(ProfileWriter& profile, bool withRegions) const;
    void RegisterLayerCommands();
    void RegisterDocumentCommands();
    // The first prefecture flag set: the whole country (0) or a prefecture's map (1-47) as map
    // type 2; -1, changing nothing, when none of the 48 is set.
    int ApplyPrefectureFlags(const std::string& flags);
    // Map mode 12 and all views updated: the map drawn anew after a map-type answer.
    void RedrawInMapType();
    // What a command on the parts answered it needs: the views updated or the previous display.
    void RedrawAfterCommand(RedrawAfter redraw);
    void UpdateMouseToolItem(vd::CmdUI& ui, int tool, bool allowed) const;
    // The preset's second half: rows of families switched on without rows, then the exclusions.
    void LoadPresetRows(const int (&firstRowFlagBefore)[8]);
    void ApplyPresetExclusions();
    void ReadRegions();
    void ReadDepartureCity();

    // What the write-back would have written right after the profile was read: a value still the
    // same at the end was not changed by this run, so another window's change of it is kept.
    RecordedProfileValues m_settingsAtStart;
};
