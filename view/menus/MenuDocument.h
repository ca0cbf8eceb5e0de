#pragma once
// What the menu bars, their item menus and the menu slide show reach of the document: the parts
// they read and write, and the document's commands a menu runs. The view builds it from its
// document and hands it to them (ViewFrame::MenuParts()).
#include <functional>
#include <string>

struct AppFolders;
struct CurrentEntry;
struct EnvironmentSettings;
struct MapPosition;
struct PointerState;
struct RegisteredData;
struct RepaintState;
struct UserMenus;

struct MenuDocument {
    const AppFolders& folders;
    UserMenus& menus;
    CurrentEntry& entry;
    EnvironmentSettings& environment;
    RepaintState& repaint;
    PointerState& pointer;
    MapPosition& position;
    const RegisteredData& registered; // the data file named at the foot of the main map

    // Item `item` of item menu `menu` taken into the entry (a text is shown at once).
    std::function<void(int item, int menu)> runMenuBarEntry;
    // The sheet of the name and its neighbours shown.
    std::function<void(const std::string& name)> showSheetByName;
    // Guide map `index` of the guide-map menu shown.
    std::function<void(int index)> openGuideMap;
};
