/*
 * Tests a path by opening it for reading; an empty path counts as missing.
 */
#include "app/document/FileExists.h"

#include "platform/fs/FileSource.h"

int FileExists(const std::string& path)
{
    vd::FileSource file;
    return !path.empty() && file.open(path) ? 1 : -1;
}
