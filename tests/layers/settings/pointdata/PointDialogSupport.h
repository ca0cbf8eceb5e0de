/*
 * Opens the detailed-map and white-map point dialogs by calling the two exports loaded from the
 * Pelmora library, while a scripted ui answers each dialog. A test builds the settings string with
 * Integers and passes it to Detailed or White, together with the actions to perform on the open
 * dialog. It then parses the returned string with Answer. Slot finds the controls of a slot in the
 * page specs, so tests can address them by slot number.
 */
#pragma once
// Calling the point dialogs through Pelmora's exports as the program does, and reading their
// answer back by slot.
#include "contracts/pelmora.h"
#include "layers/settings/pointdata/PointDataDialogs.h"
#include "layers/settings/pointdata/PointPageSpecs.h"
#include "layers/settings/pointdata/PointSettingsInput.h"
#include "layers/settings/pointdata/PointTemplates.h"
#include "platform/sys/LibraryLoader.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/layers/settings/SettingsFilesSupport.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace point_test {

constexpr int kTabs = kPointTabControl;
constexpr int kNote = kPointNoteLine;

// The controls of slot k as its page lays them out on the detailed map or the white map.
inline const PointRowSpec& Slot(int k, bool white = false)
{
    // Pages are searched in this order and the first row that carries slot k is returned. Only the
    // pages that take white switch layout; the coast, prefecture and nationwide pages have a
    // single one.
    const PointPageSpec* pages[] = {&FacilitySpec(white),   &HydrologySpec(white),  &CoastSpec(),
                                    &LandPriceASpec(white), &LandPriceBSpec(white), &ByPrefectureSpec(),
                                    &NationwideSpec()};
    for (const PointPageSpec* page : pages)
        for (const PointRowSpec& row : page->rows)
            if (row.slot == k)
                return row;
    // An unknown slot throws instead of returning a reference, so a wrong slot number fails the
    // test at once.
    throw std::out_of_range("no point slot " + std::to_string(k));
}

// The 121 settings integers: the tab, then flag, colour, N and P of each slot, all 0 unless set.
struct Integers {
    int tab = 0;
    std::map<int, std::array<int, 4>> slots;
    std::string text() const
    {
        // Every value, the last one included, is followed by a bar. For example, tab 2 with only
        // slot 1 set to {1,5,0,0} gives "2|0|0|0|0|1|5|0|0|0|…".
        std::string out = std::to_string(tab) + "|";
        for (int k = 0; k < kPointSlotCount; ++k) {
            const auto it = slots.find(k);
            for (int i = 0; i < 4; ++i)
                out += std::to_string(it == slots.end() ? 0 : it->second[i]) + "|";
        }
        return out;
    }
};

// The answer by slot.
struct Answer {
    explicit Answer(const std::string& text)
    {
        size_t at = 0;
        auto next = [&] {
            const size_t bar = text.find('|', at);
            EXPECT_NE(bar, std::string::npos);
            std::string field = text.substr(at, bar - at);
            at = bar + 1;
            return field;
        };
        // Fields come in the same order that Integers writes them: the tab, four integers per
        // slot, then a name and a file per slot. A field that is not a number makes std::stoi
        // throw, which ends the test.
        tab = std::stoi(next());
        for (int k = 0; k < kPointSlotCount; ++k)
            for (int i = 0; i < 4; ++i)
                ints[k][i] = std::stoi(next());
        for (int k = 0; k < kPointSlotCount; ++k) {
            // kUnusedPointSlot carries no texts, so its name and file stay empty.
            if (k == kUnusedPointSlot)
                continue;
            name[k] = next();
            file[k] = next();
        }
        EXPECT_EQ(at, text.size()) << "nothing after the 58th text";
    }
    int flag(int k) const { return ints[k][0]; }
    int colour(int k) const { return ints[k][1]; }
    int n(int k) const { return ints[k][2]; }
    int p(int k) const { return ints[k][3]; }

    int tab = -1;
    std::array<std::array<int, 4>, kPointSlotCount> ints{};
    std::array<std::string, kPointSlotCount> name, file;
};

template <class Fn, size_t... I>
std::string CallWith(Fn* fn, const PointInputs& in, std::index_sequence<I...>)
{
    // Expands the inputs into separate arguments, index 0 first, in the order the export takes
    // them.
    return fn(in[I]...);
}

class PointDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        script = vd::ui::Script::install();
        vd::LibraryLoader::setOverride("Pelmora.DLL", vd::test::binDir() + "/libpelmora.so");
        detailed = vd::entryPoint<OnDlgDpSet_fn>("Pelmora.DLL", "OnDlgDpSet");
        white = vd::entryPoint<OnDlgWhtDpSet_fn>("Pelmora.DLL", "OnDlgWhtDpSet");
        ASSERT_NE(detailed, nullptr);
        ASSERT_NE(white, nullptr);
        // Only the settings string in inputs[1] changes between calls; inputs[0] keeps the
        // settings file's path for every call.
        inputs[0] = WinPathOf("DddPFile.dat");
    }
    std::string Detailed(std::string settings, std::function<void(vd::DialogDriver&)> actions)
    {
        inputs[1] = std::move(settings);
        // The answer must be registered before the export runs, because the dialog is shown inside
        // that call.
        script->answerDialog("Pelmora", CDlgPointDataSet::IDD, std::move(actions));
        return CallWith(detailed, inputs, std::make_index_sequence<kPointInputCount>());
    }
    std::string White(std::string settings, std::function<void(vd::DialogDriver&)> actions)
    {
        inputs[1] = std::move(settings);
        script->answerDialog("Pelmora", CDlgWhitePointDataSet::IDD, std::move(actions));
        return CallWith(white, inputs, std::make_index_sequence<kPointInputCount>());
    }
    std::filesystem::path SettingsFile() const { return HomeFolder() / "DddPFile.dat"; }

    std::shared_ptr<vd::ui::Script> script;
    OnDlgDpSet_fn* detailed = nullptr;
    OnDlgWhtDpSet_fn* white = nullptr;
    PointInputs inputs;
};

} // namespace point_test
