#include "app/registration/PointDataFileWrites.h"

#include "platform/fs/TextWriter.h"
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
                   const std::string& key)
{
    return ReplaceKeyLine(dataFile, key, text, mode == 1, registered.m_astrPointRecord.all());
}

bool DeleteRecord(RegisteredData& registered, const std::string& path, const std::string& key,
                  const std::string& alternativeKey, const std::string& exactKey)
{
    return RemoveKeyLine(path, key.empty() ? alternativeKey : key, exactKey, &registered.m_astrPointRecord.all()) ==
           KeyLineRemoval::Removed;
}
