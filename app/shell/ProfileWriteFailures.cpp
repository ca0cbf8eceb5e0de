/*
 * Turns a failed profile write into a message. TellFailedProfileWrites installs a handler that
 * prints the message on stderr and then shows it in a box.
 */
#include "app/shell/ProfileWriteFailures.h"

#include "platform/sys/ProfileStore.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/WinConstants.h"

#include <cstdio>

std::string ProfileWriteFailureMessage(const std::filesystem::path& file, vd::ProfileStore::WriteFailure cause)
{
    // TooLarge needs no look at the disk: the save was refused and the file left as it was.
    if (cause == vd::ProfileStore::WriteFailure::TooLarge)
        return "設定ファイル「" + file.string() +
               "」は保存すると大きすぎて読めなくなります。設定は保存されていません。";
    std::error_code error;
    // With the error_code overload nothing throws; a failed status gives `none`, which like
    // not_found falls through to the later checks.
    const auto type = std::filesystem::status(file, error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular &&
        type != std::filesystem::file_type::none)
        return "設定ファイル「" + file.string() + "」は通常のファイルではありません。既定の設定を使い、設定は保存しません。";
    // Only a regular file is measured; if file_size fails, `error` is set and the size check is
    // skipped, giving the generic cannot-write text.
    const std::uintmax_t size = type == std::filesystem::file_type::regular ? std::filesystem::file_size(file, error) : 0;
    if (!error && size > vd::ProfileStore::kLargestFile)
        return "設定ファイル「" + file.string() + "」は大きすぎて読めません。既定の設定を使い、設定は保存しません。";
    return "設定ファイル「" + file.string() + "」に書き込めません。設定は保存されていません。";
}

void TellFailedProfileWrites()
{
    vd::ProfileStore::setWriteFailureHandler(
        [](const std::filesystem::path& file, vd::ProfileStore::WriteFailure cause) {
            const std::string message = ProfileWriteFailureMessage(file, cause);
            // Also where a session that ends without anyone at the screen leaves its trace.
            std::fprintf(stderr, "veldoran: %s\n", message.c_str());
            vd::ui::AfxMessageBox(message, vd::MB_OK | vd::MB_ICONEXCLAMATION);
        });
}
