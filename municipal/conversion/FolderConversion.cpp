/*
 * Converts each planned source file of a chosen folder into the theme's output folder, then words
 * the closing report. ConvertSourceFolder first completes the folder text, makes the output folder
 * and clears leftover replacement files. It then runs ConvertSourceFile on each file that
 * PlanSourceFolder lists, asking the observer before each file whether to stop and telling it of
 * each start and each header read. The report collects refused sources, unwritten outputs and
 * notes on links or area codes left out. KeepBundledFiles adds bundled Pg*.dat files beside the
 * outputs, and ClosingMessage turns the report into the user's text.
 */
#include "municipal/conversion/FolderConversion.h"

#include "platform/fs/rewrite/ReplacementFiles.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/PathResolver.h"
#include "platform/text/Format.h"
#include "platform/text/StringOps.h"

namespace municipal {

void ConversionObserver::fileStarted(const std::string&, int, int)
{
}

void ConversionObserver::headerRead(const SourceHeader&)
{
}

// The base observer never asks to stop, so only an override can end a conversion early.
bool ConversionObserver::stopRequested()
{
    return false;
}

FolderConversionReport ConvertSourceFolder(const std::string& folderText, SourceTheme theme,
                                           ConversionObserver* observer)
{
    FolderConversionReport report;
    if (folderText.empty()) {
        // Not the folder the program was started from: nothing is converted.
        report.folderSet = false;
        return report;
    }
    std::string folder = folderText;
    // Either slash counts as the end, so "C:\a/" stays as typed while "C:\a" becomes "C:\a\"
    // before source names are appended.
    if (!folder.ends_with('\\') && !folder.ends_with('/'))
        folder += '\\';
    const SourceColumns& columns = ColumnsOf(theme);
    const std::string outputFolder = folder + std::string(columns.outputFolder);
    (void)vd::makeFolder(outputFolder); // an existing folder is kept; a failure shows in each file
    // What a killed conversion left half-written there goes; the start clears the application
    // folder only, and a chosen folder may lie anywhere.
    if (const std::optional<std::string> linuxFolder = vd::resolvePath(outputFolder))
        vd::removeLeftReplacements(*linuxFolder);

    // The report's folder carries a final backslash for display; each output path below joins
    // folder and name with its own.
    report.outputFolder = outputFolder + "\\";
    SourcePlan plan = PlanSourceFolder(folder, theme);
    report.refused = std::move(plan.refused);
    report.prefectures = int(plan.files.size());
    int done = 0;
    for (const SourceFile& file : plan.files) {
        if (observer && observer->stopRequested()) {
            report.stopped = true;
            // With 10 files planned and a stop asked before the fourth, the count becomes 3: only
            // files begun are reported.
            report.prefectures = done;
            break;
        }
        const std::string outputPath = outputFolder + "\\" + file.outputName;
        // The counter rises before the callback, so the first file arrives as 1 of
        // report.prefectures.
        ++done;
        if (observer)
            observer->fileStarted(outputPath, done, report.prefectures);
        const FileConversionResult result =
            ConvertSourceFile(folder + file.name, outputPath, theme, [observer](const SourceHeader& header) {
                if (observer)
                    observer->headerRead(header);
            });
        // A failed write does not end the loop: the path is listed and the next file is still
        // converted.
        if (!result.written)
            report.failedOutputs.push_back(outputPath);
        // Links and area codes left out give separate notes, each naming the source file and the
        // limit that was passed.
        if (result.refusedLinks > 0)
            report.shortened.push_back(vd::format("%s: リンク %d 件 (上限 %d 件を超えた分)", file.name,
                                                  result.refusedLinks, columns.linkLimit));
        if (result.refusedAreaCodes > 0)
            report.shortened.push_back(vd::format("%s: エリア %d 件を台帳に使わず (上限 %d 件を超えた分)", file.name,
                                                  result.refusedAreaCodes, kAreaCodeLimit));
    }
    return report;
}

int KeepBundledFiles(const std::string& outputFolder, const std::string& bundledFolder)
{
    // ASCII case is ignored, so "C:\Data\" and "c:\data\" count as one folder and nothing is
    // copied.
    if (vd::toLowerAscii(outputFolder) == vd::toLowerAscii(bundledFolder))
        return 0;
    const auto bundled = vd::listFolder(bundledFolder + "Pg*.dat");
    // A listing that fails gives 0, the same as a folder with no match.
    if (!bundled)
        return 0;
    int kept = 0;
    for (const vd::FolderEntry& entry : *bundled)
        if (!entry.status.isFolder && vd::copyFileNew(bundledFolder + entry.name, outputFolder + entry.name))
            ++kept;
    return kept;
}

std::string ClosingMessage(const FolderConversionReport& report, SourceTheme theme)
{
    // With no folder set, the message names only what is missing: both folders for the
    // administrative-area theme, the coastline folder otherwise.
    if (!report.folderSet)
        return theme == SourceTheme::AdministrativeArea ? "行政界・海岸線のフォルダが指定されていません。"
                                                         : "海岸線のフォルダが指定されていません。";
    std::string text = vd::format("変換が終りました。  (都道府県数=%d)", report.prefectures);
    text += "\n\n書き込んだフォルダ:\n  " + report.outputFolder;
    if (report.bundledKept > 0)
        text += vd::format("\n(同梱の行政界ファイル %d 件も、このフォルダに写しました)", report.bundledKept);
    // Each section appears only when its list is non-empty, with one entry per line indented by
    // two spaces.
    if (!report.failedOutputs.empty()) {
        text += "\n\n書き込めなかったファイル:";
        for (const std::string& path : report.failedOutputs)
            text += "\n  " + path;
    }
    if (!report.refused.empty()) {
        text += "\n\n変換しなかったファイル:";
        for (const RefusedSource& source : report.refused)
            text += "\n  " + source.name + " (" + source.reason + ")";
    }
    if (!report.shortened.empty()) {
        text += "\n\n一部を除いたファイル:";
        for (const std::string& note : report.shortened)
            text += "\n  " + note;
    }
    return text;
}

} // namespace municipal
