#pragma once
// What the registration tests share: a document built as the program builds it with the album
// and memo dialogs and the picture chooser faked, a scripted user interface, and a CP932 data
// file in the application folder.
#include "app/document/VeldoranDoc.h"
#include "app/registration/AlbumRegistration.h"
#include "app/registration/PointUpdate.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/sys/LibraryLoader.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/TestPaths.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace registrationtest {

// The entries of the update dialog's list (132), in order.
inline std::vector<std::string> ListTexts(vd::DialogDriver& d)
{
    auto& list = dynamic_cast<vd::ListBox&>(d.control(updatepointids::IDC_LIST));
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i)
        texts.push_back(list.GetText(i));
    return texts;
}

class Registration : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = userdatatest::MakeDocument(dialogLibrary);
        vd::LibraryLoader::setOverride("SURRICK.DLL", dialogLibrary);
        script = vd::ui::Script::install();
        doc->pointer.m_nMouseTool = 2;
    }

    // The data file SOURCE\history.dat with these lines (UTF-8, written as CP932 with CR LF).
    void WriteDataFile(const std::vector<std::string>& lines) { WriteDataBytes(userdatatest::Cp932Lines(lines)); }
    void WriteDataBytes(const std::string& bytes)
    {
        std::filesystem::create_directories(doctest::Home() / "SOURCE");
        data = userdatatest::WriteFixture("SOURCE/history.dat", bytes);
        data.winPath = vd::applicationFolder() + "SOURCE\\history.dat";
        doc->registered.m_strDataFile = data.winPath;
    }
    std::string DataBytes() const { return doctest::ReadBytes(data.file); }

    // The update and album commands on the document's parts. The clicked point's line (empty: the
    // dialog opened without one) becomes the line as written, in clickedAfter.
    std::string RegisterPointData(const std::string& regionName, const std::string& fileKey,
                                  const std::string& mouseState, const std::string& clickLongitude,
                                  const std::string& clickLatitude, const std::string& clickedRecord = {})
    {
        clickedAfter = clickedRecord;
        return ::RegisterPointData(doc->repaint, doc->pointer, doc->registered, doc->PointData(), regionName,
                                   fileKey, mouseState, clickLongitude, clickLatitude, clickedAfter);
    }
    std::string UpdatePointEntry(const std::string& record, const std::string& mouseState,
                                 const std::string& clickLongitude, const std::string& clickLatitude)
    {
        clickedAfter = record;
        return ::UpdatePointEntry(doc->repaint, doc->pointer, doc->entry, doc->registered, doc->PointData(),
                                  clickedAfter, mouseState, clickLongitude, clickLatitude);
    }
    std::string RegisterAlbum(const std::string& latitude, const std::string& longitude, const std::string& albumPath,
                              const std::string& albumNumber)
    {
        return ::RegisterAlbum(doc->repaint, doc->pointer, latitude, longitude, albumPath, albumNumber);
    }
    // The album clicked, `record`: its line as written afterwards in clickedAfter.
    std::string UpdateAlbum(const std::string& record, const std::string& title, const std::string& item,
                            const std::string& albumPath, const std::string& latitude, const std::string& longitude,
                            const std::string& albumState)
    {
        clickedAfter = record;
        return ::UpdateAlbum(doc->repaint, doc->pointer, doc->registered, doc->environment, doc->folders,
                             doc->PointData(), clickedAfter, title, item, albumPath, latitude, longitude, albumState);
    }

    static void Answer(const char* entry, const std::string& answer)
    {
        using Fn = void(const char*, const char*);
        vd::entryPoint<Fn>("TOVENDLG.DLL", "FakeAlbumSetAnswer")(entry, answer.c_str());
    }
    static std::string FakeLog()
    {
        using Fn = const std::string*();
        return *vd::entryPoint<Fn>("TOVENDLG.DLL", "FakeAlbumLog")();
    }

    // The dialog library and Surrick of the test, set before the document binds them.
    std::string dialogLibrary = vd::test::fakeLibrary("fake-album-dialogs");
    std::unique_ptr<CVeldoranDoc> doc;
    std::shared_ptr<vd::ui::Script> script;
    userdatatest::Fixture data;
    std::string clickedAfter;
};

} // namespace registrationtest
