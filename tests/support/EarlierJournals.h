#pragma once
// A deletion's journal as the earlier builds wrote it, from the record a deletion of today wrote
// (their moves were the same): version 1, the first build's, and version 2, the build before's.
// Neither noted the content the deletion writes, nor the entries.
#include "platform/fs/PathResolver.h"
#include "platform/fs/rewrite/DeletionJournalFile.h"

#include <filesystem>
#include <string>

namespace testsupport {

// The list's content before the deletion, then each move with its file's device, inode, size and
// hash and its two bare names.
inline std::string journalOfTheBuildBefore(const vd::DeletionRecord& today)
{
    const auto content = [](const vd::FileContent& c) {
        return std::to_string(c.size) + "\t" + std::to_string(c.hash);
    };
    std::string text = "Veldoran deletion journal 2\nlist\t" + content(*today.listContent) + "\n";
    for (const vd::RecordedMove& m : today.moves)
        text += std::string("move\t") + (m.move.discard ? "discard" : "keep") + "\t" + std::to_string(m.file.device) +
                "\t" + std::to_string(m.file.inode) + "\t" + (m.content ? content(*m.content) : "-\t-") + "\t" +
                m.move.from + "\t" + m.move.to + "\n";
    return text + "end\n";
}

// The list's identity before the deletion, then each move with its file's identity and its two
// whole Windows-form paths in `folder`.
inline std::string journalOfTheFirstBuild(const vd::DeletionRecord& today, const std::filesystem::path& folder,
                                          const vd::FileIdentity& list)
{
    const auto identity = [](const vd::FileIdentity& file) {
        return std::to_string(file.device) + "\t" + std::to_string(file.inode);
    };
    const auto path = [&](const std::string& name) { return vd::toWindowsPath((folder / name).string()).value_or(""); };
    std::string text = "Veldoran deletion journal 1\nlist\t" + identity(list) + "\n";
    for (const vd::RecordedMove& m : today.moves)
        text += std::string("move\t") + (m.move.discard ? "discard" : "keep") + "\t" + identity(m.file) + "\t" +
                path(m.move.from) + "\t" + path(m.move.to) + "\n";
    return text + "end\n";
}

} // namespace testsupport
