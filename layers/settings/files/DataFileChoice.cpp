/*
 * Asks the user for an existing .txt file with a beep and a file dialog, then either lowercases
 * the chosen path or splits it into folder and file name. ChooseDataFile and ChooseDataFolder both
 * go through AskForTextFile, and both give nullopt after Cancel.
 */
#include "layers/settings/files/DataFileChoice.h"

#include "platform/text/Cp932Text.h"
#include "platform/text/StringOps.h"
#include "platform/ui/filedialogs/FileDialog.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/seam/Ui.h"

namespace {

std::optional<std::string> AskForTextFile()
{
    vd::ui::MessageBeep();
    vd::FileDialog dialog(true, "txt", "*.txt", vd::OFN_FILEMUSTEXIST, "txt files (*.txt)|*.txt|All files (*.*)|*.*||");
    if (dialog.DoModal() != vd::IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}

} // namespace

std::optional<std::string> ChooseDataFile()
{
    auto path = AskForTextFile();
    if (!path)
        return std::nullopt;
    return vd::toLowerAscii(*path);
}

std::optional<DataFolderChoice> ChooseDataFolder()
{
    auto path = AskForTextFile();
    if (!path)
        return std::nullopt;
    return SplitDataFolderPath(*path);
}

std::optional<DataFolderChoice> SplitDataFolderPath(std::string_view path)
{
    // The split is at the last backslash and the folder keeps it: "C:\data\ab123456.txt" gives
    // "C:\data\" and "ab123456.txt"; a path with no backslash gives nullopt.
    const auto slash = path.rfind('\\');
    if (slash == std::string_view::npos)
        return std::nullopt;
    return DataFolderChoice{std::string(path.substr(0, slash + 1)), std::string(path.substr(slash + 1))};
}

std::string DataFolderText(const DataFolderChoice& choice, int codeLength)
{
    // The file name is cut by cp932Left to codeLength, so the text is the folder followed by the
    // code in brackets.
    return choice.folder + "(" + vd::cp932Left(choice.fileName, codeLength) + ")";
}

std::string StoredPathForm(std::string_view typed)
{
    // Only text that starts with '/' is converted to Windows form; empty or other text is stored
    // as typed.
    if (typed.empty() || typed.front() != '/')
        return std::string(typed);
    return vd::ui::toWindowsForm(std::string(typed));
}
