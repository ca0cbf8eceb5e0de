/*
 * Checks the start data before the first map is drawn: whether the application folder exists and
 * can be written to and entered, whether the sheet index can be read and holds a sheet line, and
 * which sheet stands in for a start sheet that the index lacks. A sheet line is one that is
 * neither empty nor a comment, has a name in its name columns and has a latitude that starts with
 * two digits and a dot. FirstIndexedSheet finds such a line, and the other two checks build on it.
 * Problems come back as messages for the user; the message is empty when nothing is wrong.
 */
#include "view/window/StartDataCheck.h"

#include "platform/text/StringOps.h"

#include <cctype>
#include <unistd.h>

namespace {

bool isDigit(char c)
{
    // The cast keeps bytes above 127 from reaching isdigit as negative values, which would be
    // undefined behaviour.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool usableFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    // The error_code form means a missing or unreadable folder does not throw; it just counts as
    // unusable. W_OK | X_OK asks for both writing in the folder and entering it.
    return std::filesystem::is_directory(folder, error) && access(folder.c_str(), W_OK | X_OK) == 0;
}

} // namespace

std::optional<SheetIndexLine> FirstIndexedSheet(const std::vector<SheetIndexLine>& lines, bool marked)
{
    for (const SheetIndexLine& line : lines) {
        // Marked lines count only when marked is true, and that is the default.
        if (line.IsEmpty() || line.IsComment() || (line.IsMarked() && !marked))
            continue;
        const std::string latitude = line.LatitudeText();
        const bool named = line.NameColumns().find_first_not_of(' ') != std::string::npos;
        // At least four characters with the dot third: "35.2000" passes, while "5.200" fails on
        // its second character.
        if (named && latitude.size() >= 4 && isDigit(latitude[0]) && isDigit(latitude[1]) && latitude[2] == '.')
            return line;
    }
    return std::nullopt;
}

bool SheetIndexHasSheets(const std::vector<SheetIndexLine>& lines) { return FirstIndexedSheet(lines).has_value(); }

std::optional<StartSheetStandIn> StartSheetStandInFor(const std::string& indexPath, const std::string& missingName)
{
    const auto index = ReadSheetIndex(indexPath);
    if (!index)
        return std::nullopt;
    const auto first = FirstIndexedSheet(*index, false);
    if (!first)
        return std::nullopt;
    StartSheetStandIn standIn;
    // The name columns are kept untrimmed, as the look-up by name takes them; only the message
    // trims them.
    standIn.sheetName = first->NameColumns();
    standIn.message = "図幅「" + vd::trimRight(missingName) + "」が1/20万地勢図の図幅索引「" + indexPath +
                      "」に見つかりません。索引が途中で切れているか、壊れている可能性があります。\n\n"
                      "代わりに索引の最初の図幅「" +
                      vd::trimRight(standIn.sheetName) + "」を表示します。";
    return standIn;
}

std::string StartDataProblem(const std::filesystem::path& appFolder, const std::string& indexPath)
{
    std::string problem;
    // Both problems can be reported together: the folder line comes first, then at most one line
    // about the index.
    if (!usableFolder(appFolder))
        problem = "アプリケーションフォルダ「" + appFolder.string() + "」を作成できないか、書き込めません。\n";
    const auto index = ReadSheetIndex(indexPath);
    if (!index)
        problem += "1/20万地勢図の図幅索引「" + indexPath + "」が見つかりません。\n";
    else if (!SheetIndexHasSheets(*index))
        problem += "1/20万地勢図の図幅索引「" + indexPath + "」は空か、壊れています。\n";
    // The closing advice is added only when some problem was found.
    if (problem.empty())
        return {};
    return problem + "\n地図は表示できません。データを用意してから「地図再表示」を選んでください。";
}
