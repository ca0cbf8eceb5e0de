#pragma once
// The map view in a registration or update mode, as the point registration tests drive it: the
// dialog library's album dialogs and Surrick's picture chooser faked, a data file with one point,
// and a light map on screen.
#include "PointerTestSupport.h"
#include "tests/support/TestPaths.h"

#include "app/document/VeldoranDoc.h"
#include "platform/sys/ApplicationFolder.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace registrationview {

using namespace viewtest;

constexpr int ID_REGISTER_DATA = 32889;
constexpr int ID_UPDATE_DATA = 32893;
constexpr int ID_REGISTER_ALBUM = 33154;

class PointRegistrationView : public PointerView {
protected:
    void BeforeDocument() override
    {
        vd::LibraryLoader::setOverride("TOVENDLG.DLL", vd::test::fakeLibrary("fake-album-dialogs"));
        vd::LibraryLoader::setOverride("SURRICK.DLL", vd::test::fakeLibrary("fake-album-dialogs"));
    }

    void SetUp() override
    {
        PointerView::SetUp();
        std::filesystem::create_directories(doctest::Home() / "SOURCE");
        data = userdatatest::WriteFixture("SOURCE/history.dat",
                                          userdatatest::Cp932Lines({"寺 35.0000 139.0000 寺社 c:\\memo\\tera.txt"}));
        data.winPath = vd::applicationFolder() + "SOURCE\\history.dat";
        doc->registered.m_strDataFile = data.winPath;
        Points({});
        PaintMap();
    }

    void Click(int x, int y)
    {
        SendMouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
        SendMouse(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
    }

    static void Answer(const char* entry, const std::string& answer)
    {
        using Fn = void(const char*, const char*);
        vd::entryPoint<Fn>("TOVENDLG.DLL", "FakeAlbumSetAnswer")(entry, answer.c_str());
    }

    // A guide map of 800 x 600 pixels at the window's top left, its points in GUIDEMAP\park.dat.
    userdatatest::Fixture ShowGuideMap(const std::vector<std::string>& lines)
    {
        doc->position.m_nMapType = 4;
        std::filesystem::create_directories(doctest::Home() / "GUIDEMAP");
        userdatatest::Fixture guide = userdatatest::WriteFixture("GUIDEMAP/park.dat", userdatatest::Cp932Lines(lines));
        guide.winPath = vd::applicationFolder() + "GUIDEMAP\\park.dat";
        doc->menus.m_astrGuideMapCurrent[2] = guide.winPath;
        nav->m_nPictureLeft = 0;
        nav->m_nPictureTop = 0;
        nav->m_nPictureWidth = 800;
        nav->m_nPictureHeight = 600;
        nav->m_fPictureScale = 1;
        return guide;
    }

    std::string DataBytes() const { return doctest::ReadBytes(data.file); }
    std::string WithLines(std::vector<std::string> lines) const
    {
        lines.insert(lines.begin(), "寺 35.0000 139.0000 寺社 c:\\memo\\tera.txt");
        return userdatatest::Cp932Lines(lines);
    }

    userdatatest::Fixture data;
};

} // namespace registrationview
