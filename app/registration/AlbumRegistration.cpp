// Album registration and update: the dialog library's album dialogs, bound on each call, and
// their answers turned into state words and point data file lines.
#include "app/registration/AlbumRegistration.h"

#include "app/registration/PointDataFileWrites.h"
#include "app/registration/PointRecordText.h"
#include "app/registration/SharedFileRemoval.h"
#include "contracts/bindings/TovendlgExports.h"
#include "contracts/tovendlg.h"
#include "platform/text/Numbers.h"
#include "platform/text/StringOps.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr const char* kCancelledRegistration = "4||||";

} // namespace

std::string RegisterAlbum(RepaintState& repaint, PointerState& pointer, const std::string& latitude,
                          const std::string& longitude, const std::string& albumPath, const std::string& albumNumber)
{
    auto* dialog = Tovendlg().OnDLLAlbumRegist.fn;
    if (!dialog)
        return "cancel";
    repaint.m_bDialogOpen = 1;
    const std::string answer = dialog(pointer.m_nMouseTool, longitude, latitude, albumPath, albumNumber);
    repaint.m_bDialogOpen = 0;
    if (answer == kCancelledRegistration || answer.empty())
        return "cancel";
    std::size_t at = 0;
    pointer.m_nMouseTool = vd::parseInt(NextField(answer, at, '|'));
    const std::string answerLongitude = NextField(answer, at, '|');
    const std::string answerLatitude = NextField(answer, at, '|');
    const std::string name = WithoutFieldBlanks(NextField(answer, at, '|'));
    std::string item = WithoutFieldBlanks(RestFrom(answer, at));
    if (answerLatitude.empty() && answerLongitude.empty())
        return "STOP";
    if (item.empty())
        item = "*****";
    return name + " " + item + " " + answerLatitude + " " + answerLongitude;
}

std::string UpdateAlbum(RepaintState& repaint, PointerState& pointer, RegisteredData& registered,
                        const EnvironmentSettings& environment, const AppFolders& folders,
                        const PointDataTarget& pointData, std::string& record, const std::string& title,
                        const std::string& item, const std::string& albumPath, const std::string& latitude,
                        const std::string& longitude, const std::string& albumState)
{
    auto* dialog = Tovendlg().OnAlbumUpdate.fn;
    if (!dialog)
        return "cancel";
    const std::string albumFile = ResolveAppPath(folders, albumPath);
    const int toolBefore = pointer.m_nMouseTool;
    repaint.m_bDialogOpen = 1;
    const std::string answer =
        dialog(pointer.m_nMouseTool, albumState, albumFile, title, item, longitude, latitude, environment.m_strEditor);
    repaint.m_bDialogOpen = 0;
    if (answer.empty())
        return "";
    std::size_t at = 0;
    pointer.m_nMouseTool = vd::parseInt(NextField(answer, at, '|'));
    const std::size_t actionAt = at;
    const int action = vd::parseInt(NextField(answer, at, '|'));
    const std::string answered = RestFrom(answer, at);
    // What was not written ends as a cancelled dialog would: the update mode as it was, and the
    // view showing what the file holds.
    const auto unwritten = [&](const std::string& stateWord) {
        pointer.m_nMouseTool = toolBefore;
        return stateWord;
    };
    if ((action == 1 || action == 2 || action == 3) && record.empty())
        return unwritten("cancel");
    switch (action) {
    case 1:
    case 2: {
        // The clicked point's own line, never another that shows the same album.
        const std::string written = answered + vd::toLowerAscii(albumPath);
        const RecordUpdate update =
            ReplaceChosenRecordOrTell(registered, pointData.Hold(DataFileUse::Write), -1, record, written);
        if (update != RecordUpdate::Written)
            return unwritten(UnwrittenUpdateAnswer(update, true));
        record = written;
        return action == 1 ? "update" : "update_end";
    }
    case 3: {
        // The album goes with its last point only: a point left in the file keeps it, also one
        // whose line another window changed meanwhile, and so does a point of any other point data
        // file of the application folder that shows it.
        std::vector<std::string> left;
        const RecordUpdate deletion =
            RemoveChosenRecordOrTell(registered, pointData.Hold(DataFileUse::Write), -1, record, &left);
        if (deletion == RecordUpdate::Unwritten)
            return unwritten("cancel");
        if (deletion == RecordUpdate::Gone)
            return unwritten(ListedRecordsHold(registered, albumPath) ? "cancel" : "deleate");
        const std::optional<FileOnDisk> album = FindFileOnDisk(albumFile);
        if (album && std::none_of(left.begin(), left.end(),
                                  [&](const std::string& line) { return RecordNamesFile(folders, line, *album); }))
            (void)RemoveFileNoPointNames(folders, albumFile);
        return "deleate";
    }
    default:
        return RestFrom(answer, actionAt);
    }
}
