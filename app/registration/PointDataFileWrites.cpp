#include "app/registration/PointDataFileWrites.h"

#include "platform/fs/TextWriter.h"
#include "platform/ui/Ui.h"
#include "userdata/KeyLineRewrite.h"

bool AppendRecord(const std::string& dataFile, const std::string& line)
{
    vd::TextWriter writer;
    if (dataFile.empty() || !writer.open(dataFile, vd::WriteMode::AppendExisting))
        return false;
    writer.writeLine(line);
    return writer.close();
}

bool ReplaceRecord(RegisteredData& registered, const std::string& dataFile, int mode, const std::string& text,
                   const std::string& key, vd::RewriteProblem* problem)
{
    return ReplaceKeyLine(dataFile, key, text, mode == 1, registered.m_astrPointRecord.all(), problem);
}

bool DeleteRecord(RegisteredData& registered, const std::string& path, const std::string& key,
                  const std::string& alternativeKey, const std::string& exactKey, vd::RewriteProblem* problem)
{
    return RemoveKeyLine(path, key.empty() ? alternativeKey : key, exactKey, &registered.m_astrPointRecord.all(),
                         problem) == KeyLineRemoval::Removed;
}

void TellRecordRewriteFailure(const std::string& path, const vd::RewriteProblem& problem)
{
    vd::ui::AfxMessageBox(vd::rewriteFailureMessage("データファイルを書き換えられません: " + path, problem),
                          vd::MB_OK | vd::MB_ICONEXCLAMATION);
}
